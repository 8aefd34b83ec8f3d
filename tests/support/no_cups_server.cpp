// Linked into every test program but the CUPS tests': a developer's CUPS server, its queues
// and its default printer never reach a test, which sees no server at all.
#include <cstdlib>

namespace {
const bool kIsolated = [] {
  ::setenv("CUPS_SERVER", ZU_BINARY_DIR "/testtmp/no-cups-server.sock", 1);
  return true;
}();
}  // namespace
