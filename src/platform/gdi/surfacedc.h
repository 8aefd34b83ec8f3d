// The layer's own ways of making device contexts, for the modules that own surfaces:
// metafile recording (a DC with a sink), window DCs of the window platform, printer pages
// and memory bitmaps.
#pragma once

#include <zodorodu_types.h>

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/metasink.h"

namespace zu::gdi {

// What GetDeviceCaps answers for a device.
struct DeviceCaps {
  int horzRes = 1024;  // pixels
  int vertRes = 768;
  int logPixelsX = 96;
  int logPixelsY = 96;
  int horzSizeMM = 271;  // horzRes / logPixelsX × 25.4, rounded
  int vertSizeMM = 203;
  int technology = DT_RASDISPLAY;
  int rasterCaps = RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV |
                   RC_BIGFONT | RC_STRETCHBLT | RC_STRETCHDIB;
  int bitsPixel = 32;
  int planes = 1;
  int numColors = -1;
  // Printers: the whole sheet and the printable area's offset, in pixels.
  int physicalWidth = 0;
  int physicalHeight = 0;
  int physicalOffsetX = 0;
  int physicalOffsetY = 0;
};

// The reference screen: fixed metrics, so that layouts are the same on every machine.
const DeviceCaps& ReferenceCaps();

// A DC with the reference screen's metrics that records into the sink instead of drawing.
// The DC owns the sink; GetSink lends it (null for a DC without one).
HDC CreateSinkDC(std::unique_ptr<MetaSink> sink);
MetaSink* GetSink(HDC hdc);

// A DC drawing onto a cairo surface (a reference is taken). Image surfaces (ARGB32 or
// RGB24) are drawn on directly. Other surfaces (PDF pages, in points) are drawn on as
// vectors, one device pixel being 72 / caps.logPixels points, with a raster page of
// caps.horzRes × caps.vertRes beside them for what reads pixels back.
HDC CreateSurfaceDC(cairo_surface_t* surface, const DeviceCaps& caps);
cairo_surface_t* GetDCSurface(HDC hdc);
// For a DC on a non-image surface: ends the page on the surface and clears the raster page
// to white; false when the surface failed.
BOOL ShowSurfacePage(HDC hdc);

// A DC on the reference screen (what GetDC(NULL) resolves to): a 1024 × 768 white surface.
HDC CreateScreenDC();

// The device frame of a window DC: device coordinates are shifted by origin (the window's
// place on its surface) and all drawing stays inside visible (device coordinates before the
// shift; null = the whole surface). Reset by nothing but another call.
BOOL SetDeviceFrame(HDC hdc, POINT origin, const RECT* visible);

// A pattern brush's own pattern as a packed DIB (BITMAPINFOHEADER, colour table, bits):
// 1 bit per pixel with a black-and-white table for monochrome patterns, else 24 bits.
// Empty for any other brush.
std::vector<uint8_t> BrushPatternDib(HBRUSH brush);

// The bytes a packed DIB (header, colour table, bits) takes, when the first avail bytes at
// dib hold all of it and describe a DIB this layer reads; else 0. bitsOffset, when given,
// receives where the bits start. Readers of stored DIBs check with it before handing the
// bits on.
size_t PackedDibSize(const void* dib, size_t avail, UINT usage, size_t* bitsOffset = nullptr);

// Printer DCs: CreateDC with a driver or device other than "DISPLAY" asks this factory.
using PrinterDCFactory = HDC (*)(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devMode,
                                 BOOL infoOnly);
void SetPrinterDCFactory(PrinterDCFactory factory);

}  // namespace zu::gdi
