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
echo "install-host: both hosts built against $prefix and ran"
