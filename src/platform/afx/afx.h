// The framework layer in one include: objects and class records, strings, files, archives,
// exceptions, collections and coordinates, and, where they exist, the window, device-context,
// menu and application classes.
#pragma once

#include "platform/afx/object.h"
#include "platform/afx/string.h"
#include "platform/afx/exceptions.h"
#include "platform/afx/file.h"
#include "platform/afx/archive.h"
#include "platform/afx/collections.h"
#include "platform/afx/coords.h"

#if __has_include("platform/afx/wnd.h")
#include "platform/afx/wnd.h"
#endif
#if __has_include("platform/afx/dc.h")
#include "platform/afx/dc.h"
#endif
#if __has_include("platform/afx/menu.h")
#include "platform/afx/menu.h"
#endif
#if __has_include("platform/afx/dialog.h")
#include "platform/afx/dialog.h"
#endif
#if __has_include("platform/afx/propsheet.h")
#include "platform/afx/propsheet.h"
#endif
#if __has_include("platform/afx/app.h")
#include "platform/afx/app.h"
#endif
