/* A host that takes only the library's prefixed names (ZU_NO_WINDOWS_NAMES) and has a
 * function of its own called Rectangle. */
#define ZU_NO_WINDOWS_NAMES
#include <zodorodu.h>
#include <zodorodu_host.h>

#include <stdio.h>

static int rectangles;
int Rectangle(int n) { return rectangles += n; }

int main(void) {
  HDC mdc = zuw_CreateMetaFile(NULL);
  if (!mdc || !zuw_Rectangle(mdc, 1, 1, 5, 5)) return 1;
  HMETAFILE hmf = zuw_CloseMetaFile(mdc);
  if (!hmf) return 1;
  zuw_DeleteMetaFile(hmf);
  printf("bare: %d rectangle of its own, one metafile of the library's\n", Rectangle(1));
  return 0;
}
