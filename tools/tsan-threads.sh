#!/bin/sh
# Builds the interface tests with ThreadSanitizer in build-tsan/ (or the folder given) and runs
# the tests of independent objects on several threads there. Any race report fails the run.
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$src/build-tsan}
cmake -S "$src" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZU_TSAN=ON -DZU_EXAMPLES=OFF >/dev/null
cmake --build "$out" -j"${ZU_JOBS:-6}" --target test_interface
mkdir -p "$out/testtmp"
ZU_TEST_TMP="$out/testtmp" ZU_DISPLAY=headless TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  "$out/bin/test_interface" --gtest_filter='Threads.*'
