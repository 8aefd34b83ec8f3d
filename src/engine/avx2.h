// Loops built a second time for AVX2, and whether this processor can run them: the extent
// scans and a dense line's column passes pick their lanes at run time, so the library runs
// on any x86-64 and uses the wider registers where they exist.
#pragma once

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ZU_AVX2_BUILD 1
// Around code to be built for AVX2 (code that calls only what it defines, so that no shared
// inline code is built with AVX2 instructions).
#if defined(__clang__)
#define ZU_AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define ZU_AVX2_END _Pragma("clang attribute pop")
#else
#define ZU_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define ZU_AVX2_END _Pragma("GCC pop_options")
#endif

namespace zu::engine {

inline bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace zu::engine
#endif
