/* What a Linux host needs of the library's platform layer: global memory, debug output,
 * device contexts and metafiles, printing, windows and the message loop, input, the
 * clipboard, automation of modal loops and capture. Functions keep their Windows names
 * and signatures, so that a host written for Windows keeps its calls. */
#ifndef ZODORODU_HOST_H
#define ZODORODU_HOST_H

#ifndef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_OWNER 8
#endif
#include "zodorodu_names.h"

#include "zodorodu_types.h"

/* ---- the parts, lowest layer first ---- */
#include "zodorodu_kernel.h"
#include "zodorodu_gdi.h"
#include "zodorodu_user.h"
#include "zodorodu_display.h"
#include "zodorodu_print.h"

#define ZODORODU_HOST_DONE

#if ZODORODU_NAMES_OWNER == 8
#undef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_DONE
#include "zodorodu_names.h"
#undef ZODORODU_NAMES_DONE
#endif

#endif
