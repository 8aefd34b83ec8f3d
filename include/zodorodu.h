/* The chart library's interface: ZU functions and their constants. */
#ifndef ZODORODU_H
#define ZODORODU_H

#include "zodorodu_types.h"

#endif
