// The exported calls' boundary: nothing a call throws crosses into a host.
#pragma once

namespace zu::kernel {

// Runs f at an exported boundary: whatever it throws ends as the failure answer.
template <class R, class F>
R Guard(R fail, F&& f) {
  try {
    return f();
  } catch (...) {
    return fail;
  }
}

}  // namespace zu::kernel
