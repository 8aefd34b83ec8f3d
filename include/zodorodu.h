/* The chart library's interface: ZU functions and their constants.
 * All handles and results are 32-bit; buffers and records are native pointers. */
#ifndef ZODORODU_H
#define ZODORODU_H

#include "zodorodu_types.h"

/* ---- object types, object life and the registry ---- */

/* ---- property ids (ZUP_*) and related constants ---- */

/* ---- property access ---- */

/* ---- persistence ---- */

/* ---- output, printing and launchers ---- */

/* ---- serial dates ---- */

/* ---- library services: debug output, help, host-loop hooks ---- */

#endif
