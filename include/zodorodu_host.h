/* What a Linux host needs of the library's platform layer: global memory, debug output,
 * device contexts and metafiles, printing, windows and the message loop, input, the
 * clipboard, automation of modal loops and capture. Functions keep their Windows names
 * and signatures, so that a host written for Windows keeps its calls. */
#ifndef ZODORODU_HOST_H
#define ZODORODU_HOST_H

#include "zodorodu_types.h"

/* ---- kernel: global memory, files, profile, debug output ---- */

/* ---- drawing: device contexts, GDI objects, metafiles ---- */

/* ---- printing ---- */

/* ---- windows, messages, input, scroll bars, timers, menus, cursors ---- */

/* ---- clipboard, message boxes, help ---- */

/* ---- automation of modal loops and capture ---- */

#endif
