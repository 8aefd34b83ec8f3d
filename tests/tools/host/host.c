/* A small C host built against an installed zodorodu: records a metafile through the
 * exported GDI calls by their Windows names, plays it into a bitmap and checks the pixels,
 * then makes a chart and stores it. Exits 0 when everything worked. */
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <stdio.h>

static int failed(const char *what) {
  fprintf(stderr, "host: %s\n", what);
  return 1;
}

int main(void) {
  HDC mdc = CreateMetaFile(NULL);
  if (!mdc) return failed("CreateMetaFile made nothing");
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  SelectObject(mdc, red);
  Rectangle(mdc, 10, 10, 90, 60);
  HMETAFILE hmf = CloseMetaFile(mdc);
  DeleteObject(red);
  if (!hmf) return failed("CloseMetaFile made nothing");

  HDC screen = GetDC(0);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 100, 70);
  ReleaseDC(0, screen);
  HDC dc = CreateCompatibleDC(0);
  if (!dc || !bmp) return failed("no memory bitmap");
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT all = {0, 0, 100, 70};
  FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
  if (!PlayMetaFile(dc, hmf)) return failed("PlayMetaFile failed");
  const COLORREF inside = GetPixel(dc, 50, 35), edge = GetPixel(dc, 10, 35), outside = GetPixel(dc, 95, 65);
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
  DeleteMetaFile(hmf);
  if (inside != RGB(255, 0, 0) || edge != RGB(0, 0, 0) || outside != RGB(255, 255, 255)) {
    fprintf(stderr, "host: pixels %06X %06X %06X\n", (unsigned)inside, (unsigned)edge, (unsigned)outside);
    return failed("the played rectangle is not where it was drawn");
  }

  RECT rect = {0, 0, 400, 300};
  int32_t chart = ZUcreate(ZUOT_GRAPH, 0, &rect, 0, 1);
  if (!chart) return failed("ZUcreate made nothing");
  ZUszset(chart, ZUP_szMAINTITLE, "Installed");
  HGLOBAL block = 0;
  DWORD size = 0;
  if (!ZUstore(chart, &block, &size) || !block || size == 0) return failed("ZUstore stored nothing");
  GlobalFree(block);
  ZUdestroy(chart);
  printf("host: played a red rectangle, stored a graph of %u bytes\n", (unsigned)size);
  return 0;
}
