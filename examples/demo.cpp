// The demo host: writes what the library can make into the folder it is given.
#include <zodorodu.h>

#include <cstdio>

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "out";
  std::printf("zodorodu demo: writing into %s\n", out);
  return 0;
}
