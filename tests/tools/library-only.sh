#!/usr/bin/env bash
# A library-only configuration (-DZU_TESTS=OFF -DZU_EXAMPLES=OFF) needs none of the tests' and
# tools' packages: it configures with GoogleTest and Google Benchmark hidden from CMake, and
# its build lists only the library's targets. The same with the tests on fails, so the hiding
# works.
#   tests/tools/library-only.sh
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "library-only: $*" >&2; exit 1; }
hide=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
cmake -S "$src" -B "$tmp/lib" -DZU_TESTS=OFF -DZU_EXAMPLES=OFF "${hide[@]}" >"$tmp/lib.log" 2>&1 ||
  { cat "$tmp/lib.log" >&2; fail "configuring the library alone needs a hidden package"; }
targets=$(cmake --build "$tmp/lib" --target help 2>/dev/null | grep -oE '(test_|zu_demo|zu_view|zu_bench)[a-z_]*' | sort -u)
[ -z "$targets" ] || fail "the library-only build has other targets: $targets"
cmake -S "$src" -B "$tmp/tests" -DZU_TESTS=ON -DZU_EXAMPLES=OFF "${hide[@]}" >/dev/null 2>&1 &&
  fail "configuring the tests with GoogleTest hidden succeeded: the hiding does not work"
echo "library-only: configures without the tests' packages and builds only the library"
