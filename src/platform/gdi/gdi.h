// The GDI declarations live in the public header, which hosts that draw include too.
#pragma once

#include <zodorodu_gdi.h>
