/* A first chart: two lines of twelve points with titles, written as a BMP file. */
#include <zodorodu.h>
#include <stdio.h>

int main(int argc, char **argv) {
  const char *out = argc > 1 ? argv[1] : "first_chart.bmp";
  RECT rect = {0, 0, 640, 480};
  int32_t chart = ZUcreate(ZUOT_GRAPH, 0, &rect, 0, 1); /* no window: a rectangle and an id */
  float y[2 * 12];
  for (int i = 0; i < 12; i++) {
    y[i] = 10.0f + i * i / 4.0f;        /* subset 1 */
    y[12 + i] = 40.0f - 2.5f * i;       /* subset 2 */
  }
  ZUnset(chart, ZUP_nSUBSETS, 2);
  ZUnset(chart, ZUP_nPOINTS, 12);
  ZUvset(chart, ZUP_faYDATA, y, 2 * 12); /* subset by subset */
  ZUszset(chart, ZUP_szMAINTITLE, "First chart");
  ZUszset(chart, ZUP_szSUBTITLE, "two subsets of twelve points");
  ZUreinitialize(chart);
  SIZE size = {640, 480};
  int ok = ZUcopybitmaptofile(chart, &size, out);
  ZUdestroy(chart);
  printf("%s %s\n", ok ? "wrote" : "could not write", out);
  return ok ? 0 : 1;
}
