#!/usr/bin/env bash
# Installs the built library into a temporary prefix and builds a C host against it twice,
# through find_package(zodorodu CONFIG) and through pkg-config, then runs both; a third host
# takes only the prefixed names. Extra C flags (the sanitizers of the build) are passed on.
#   tests/tools/install-host.sh BUILD_DIR C_COMPILER [C_FLAGS]
set -uo pipefail
build=$1 cc=$2 cflags=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "install-host: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log" >&2; fail "cmake --install failed"; }
for f in include/zodorodu.h include/zodorodu_host.h include/zodorodu_gdi.h include/zodorodu_names.h \
         include/zodorodu_kernel.h include/zodorodu_user.h include/zodorodu_display.h include/zodorodu_print.h \
         include/zodorodu_types.h; do
  [ -f "$prefix/$f" ] || fail "$f was not installed"
done
lib=$(find "$prefix" -name 'libzodorodu.so.*.*.*' | head -n 1)
[ -n "$lib" ] || fail "no versioned libzodorodu.so was installed"
soname=$(readelf -d "$lib" | sed -nE 's/.*SONAME.*\[(.*)\]/\1/p')
[ -e "$(dirname "$lib")/$soname" ] || fail "the soname link $soname is missing"
libdir=$(dirname "$lib")

# 1. find_package
cmake -S "$here/host" -B "$tmp/cmake-host" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_EXE_LINKER_FLAGS="$cflags" >"$tmp/cmake.log" 2>&1 ||
  { cat "$tmp/cmake.log" >&2; fail "configuring the find_package host failed"; }
cmake --build "$tmp/cmake-host" >"$tmp/build.log" 2>&1 || { cat "$tmp/build.log" >&2; fail "building the find_package host failed"; }
LD_LIBRARY_PATH=$libdir "$tmp/cmake-host/host" || fail "the find_package host failed"

# 2. pkg-config
export PKG_CONFIG_PATH=$libdir/pkgconfig
[ "$(pkg-config --modversion zodorodu)" = "$(sed -nE 's/^project\(zodorodu VERSION ([0-9.]+).*/\1/p' "$here/../../CMakeLists.txt")" ] ||
  fail "pkg-config reports version $(pkg-config --modversion zodorodu)"
# shellcheck disable=SC2046,SC2086
"$cc" $cflags -o "$tmp/pc-host" "$here/host/host.c" $(pkg-config --cflags --libs zodorodu) ||
  fail "building the pkg-config host failed"
LD_LIBRARY_PATH=$libdir "$tmp/pc-host" || fail "the pkg-config host failed"
# shellcheck disable=SC2046,SC2086
"$cc" $cflags -Wall -Wextra -Werror -o "$tmp/bare-host" "$here/host/bare.c" $(pkg-config --cflags --libs zodorodu) $(pkg-config --cflags x11) ||
  fail "building the prefixed-names host failed"
LD_LIBRARY_PATH=$libdir "$tmp/bare-host" || fail "the prefixed-names host failed"

# 4. The README's first chart, from the installed examples, built as the README says: through
# pkg-config with the run-time path (run without LD_LIBRARY_PATH), and through CMake.
readme=$here/../../README.md
block() { # the indented lines after the marker, up to the first blank line
  awk -v m="<!-- first-chart:$1 -->" '$0 == m { on = 1; next } on && /^$/ { exit } on { sub(/^    /, ""); print }' "$readme"
}
example=$prefix/share/doc/zodorodu/examples/first_chart.c
[ -f "$example" ] || fail "the examples' sources were not installed"
awk '$0 == "<!-- first-chart:source -->" { on = 1; next } on && /^```c$/ { copy = 1; next } copy && /^```$/ { exit } copy' "$readme" >"$tmp/readme-source.c"
cmp -s "$tmp/readme-source.c" "$example" || fail "the README's first chart is not examples/first_chart.c"
check_bmp() { # file: a 640 × 480 BMP
  [ "$(head -c 2 "$1")" = BM ] || fail "$1 is no BMP"
  [ "$(od -An -tu4 -j18 -N8 "$1" | tr -s ' ')" = " 640 480" ] || fail "$1 is not 640 × 480: $(od -An -tu4 -j18 -N8 "$1")"
}
mkdir -p "$tmp/first-pc" "$tmp/first-cmake"
cp "$example" "$tmp/first-pc/" && cp "$example" "$tmp/first-cmake/"
block pkg-config | sed "s|/opt/zodorodu|$prefix|g; s|^cc |$cc $cflags |" >"$tmp/first-pc/build.sh"
grep -q 'rpath' "$tmp/first-pc/build.sh" || fail "the README's pkg-config line gives no run-time path"
(cd "$tmp/first-pc" && env -u LD_LIBRARY_PATH bash -e build.sh) >"$tmp/first-pc.log" 2>&1 || { cat "$tmp/first-pc.log" >&2; fail "the README's pkg-config first chart failed"; }
check_bmp "$tmp/first-pc/first_chart.bmp"
block cmake >"$tmp/first-cmake/CMakeLists.txt"
cmake -S "$tmp/first-cmake" -B "$tmp/first-cmake/build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_EXE_LINKER_FLAGS="$cflags" >"$tmp/first-cmake.log" 2>&1 &&
  cmake --build "$tmp/first-cmake/build" >>"$tmp/first-cmake.log" 2>&1 || { cat "$tmp/first-cmake.log" >&2; fail "the README's CMake first chart does not build"; }
(cd "$tmp/first-cmake" && env -u LD_LIBRARY_PATH ./build/first_chart chart.bmp) >/dev/null || fail "the CMake first chart failed"
check_bmp "$tmp/first-cmake/chart.bmp"
cmp -s "$tmp/first-pc/first_chart.bmp" "$tmp/first-cmake/chart.bmp" || fail "the two first charts differ"

# 5. Debug output one setting away: a first failing call says why on stderr, with no other call.
printf '#include <zodorodu.h>\nint main(void) { return ZUcreate(ZUOT_GRAPH, 0, NULL, 0, 0) != 0; }\n' >"$tmp/debug.c"
# shellcheck disable=SC2046,SC2086
"$cc" $cflags -o "$tmp/debug-host" "$tmp/debug.c" $(pkg-config --cflags --libs zodorodu) || fail "building the debug host failed"
LD_LIBRARY_PATH=$libdir ZU_DEBUG_STDERR=1 "$tmp/debug-host" 2>"$tmp/debug.err" || fail "the debug host's ZUcreate did not fail"
grep -qxF "ZODORODU.DLL Invalid arguments passed to ZUcreate." "$tmp/debug.err" || fail "ZU_DEBUG_STDERR=1 printed: $(cat "$tmp/debug.err")"
LD_LIBRARY_PATH=$libdir "$tmp/debug-host" 2>"$tmp/debug.err"
[ ! -s "$tmp/debug.err" ] || fail "without ZU_DEBUG_STDERR the debug host printed: $(cat "$tmp/debug.err")"
if [ -e "$build/bin/zu_view" ]; then
  [ -x "$prefix/bin/zu_view" ] || fail "zu_view was built but not installed"
  env -u LD_LIBRARY_PATH "$prefix/bin/zu_view" --capture "$tmp/view.png" "$here/../../docs/gallery/graph-line.zuc" >/dev/null ||
    fail "the installed zu_view does not run"
  [ "$(head -c 4 "$tmp/view.png" | tail -c 3)" = PNG ] || fail "the installed zu_view wrote no PNG"
fi
echo "install-host: the hosts and the README's first chart built against $prefix and ran"
