// One marker for paths that are not built yet: `ZU_NOT_BUILT("what")` says so once per
// process, on the debug output, and the caller then answers its failure result.
#pragma once

namespace zu::kernel {

void NotBuilt(const char* what);

}  // namespace zu::kernel

#define ZU_NOT_BUILT(what) ::zu::kernel::NotBuilt(what)
