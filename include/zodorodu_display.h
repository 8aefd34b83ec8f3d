/* The display part of the platform layer a host calls: which display the library shows on.
 * zodorodu_host.h gathers it with the other parts. */
#ifndef ZODORODU_DISPLAY_H
#define ZODORODU_DISPLAY_H

#ifndef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_OWNER 6
#endif
#include "zodorodu_names.h"

#include "zodorodu_types.h"

/* The display, chosen once when the library starts: headless when the environment variable
 * ZU_DISPLAY is "headless", when DISPLAY is not set or when its server does not answer
 * (one debug message says so); else the X display of DISPLAY, on which each top-level
 * window shows as an X window of its own, painted from the same surfaces the capture reads,
 * and input from it arrives as messages. When the X server goes away the library is
 * headless from then on. */
#define ZUW_HOST_DISPLAY_HEADLESS 0
#define ZUW_HOST_DISPLAY_X11 1
ZU_API int HostDisplayKind(void);
/* The X window that shows a top-level window (for a child: its top-level window's); 0 when
 * headless, for a hidden window never shown, or a bad handle. */
ZU_API UINT_PTR HostGetNativeWindow(HWND hwnd);

#if ZODORODU_NAMES_OWNER == 6
#undef ZODORODU_NAMES_OWNER
#define ZODORODU_NAMES_DONE
#include "zodorodu_names.h"
#undef ZODORODU_NAMES_DONE
#endif

#endif
