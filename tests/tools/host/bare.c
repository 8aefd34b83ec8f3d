/* A host that takes only the library's prefixed names (ZU_NO_WINDOWS_NAMES) and has names of
 * its own that the Windows names would take: Xlib's Status macro, a type BOOL, a function
 * Rectangle and a constant ERROR. */
#include <X11/Xlib.h>
typedef char BOOL;

#define ZU_NO_WINDOWS_NAMES
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <X11/Xutil.h>
#include <stdio.h>

enum { OK, ERROR };
static int rectangles;
int Rectangle(int n) { return rectangles += n; }

int main(void) {
  zuw_HDC mdc = zuw_CreateMetaFile(NULL);
  if (!mdc || !zuw_Rectangle(mdc, 1, 1, 5, 5)) return 1;
  zuw_HMETAFILE hmf = zuw_CloseMetaFile(mdc);
  if (!hmf) return 1;
  zuw_DeleteMetaFile(hmf);

  zuw_RECT rc = {0, 0, 400, 300};
  int32_t chart = ZUcreate(ZUOT_GRAPH, 0, &rc, 0, 1);
  if (!chart || ZUdestroy(chart) != 1) return 1;

  Status status = 0;  /* Xlib's: int */
  BOOL mine = 1;      /* the host's: one byte */
  if (sizeof mine != 1 || sizeof status != sizeof(int) || ERROR != 1 || ZUW_RGB(1, 2, 3) != 0x030201u ||
      ZUW_WM_PAINT != 0x000F)
    return 1;
  printf("bare: %d rectangle of its own, one metafile and one chart of the library's\n", Rectangle(1));
  return 0;
}
