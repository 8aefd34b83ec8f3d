#!/usr/bin/env bash
# The layer check passes on this tree and fails on a copy with a planted upward include, a
# planted include of another module's private header, a planted call of an export from below
# the interface, a planted upward or undeclared link, a planted unused link, and planted calls
# (objects added to copies of the built static modules) upwards and into a module not linked,
# naming each.
#   tests/tools/layers-planted.sh BUILD C-COMPILER
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?build folder}
cc=${2:-cc}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
check=$src/tools/check-layers.sh
fail() { echo "layers-planted: $*" >&2; exit 1; }
fresh() {
  rm -rf "$tmp/tree" "$tmp/build" && mkdir -p "$tmp/tree" "$tmp/build/lib/static"
  cp -r "$src/src" "$src/include" "$src/CMakeLists.txt" "$tmp/tree/"
  cp "$build"/lib/static/libzu_*.a "$tmp/build/lib/static/"
}
expect() { # what, wanted text, check arguments...
  local what=$1 want=$2; shift 2
  out=$("$check" "$@" 2>&1) && fail "$what passed"
  grep -qF -- "$want" <<<"$out" || fail "$what: the failure does not say '$want': $out"
}

"$check" --build "$build" "$src" >/dev/null 2>&1 || fail "the check fails on the tree as it is"

cases=(
  "src/chartbase/planted.cpp|#include \"interface/chartapp.h\"|chartbase may not use interface"
  "src/graph3d/planted.h|#include <charts/Graph.h>|graph3d may not use charts"
  "src/platform/gdi/planted.cpp|  #  include \"platform/afx/wnd.h\"|gdi may not use afx"
  "src/containers/planted.h|#include \"chartbase/RBaseEnt.h\"|containers may not use chartbase"
  "src/platform/kernel/planted.cpp|#include <zodorodu_user.h>|kernel may not use user"
  "src/platform/gdi/planted.cpp|#include <zodorodu_host.h>|gdi may not use print"
  "src/platform/print/planted.cpp|#include \"platform/gdi/gdi_p.h\"|a private header of gdi"
  "src/platform/afx/planted.cpp|#include \"platform/user/dialog_p.h\"|a private header of user"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file text want <<<"$c"
  fresh
  mkdir -p "$(dirname "$tmp/tree/$file")"
  printf '%s\n' "$text" >"$tmp/tree/$file"
  expect "$file: a planted '$text'" "$file:1 includes" --sources-only "$tmp/tree"
  expect "$file: a planted '$text'" "$want" --sources-only "$tmp/tree"
done

fresh
printf 'void Planted() { ZUDebugOutput(50009); }\n' >"$tmp/tree/src/engine/planted.cpp"
expect "a planted call of an export from below the interface" "src/engine/planted.cpp:1:" --sources-only "$tmp/tree"

fresh
sed -i -E 's/^(zu_module\(engine[[:space:]]+src\/engine)/\1 PRIVATE interface/' "$tmp/tree/CMakeLists.txt"
expect "a planted upward link" "links engine to interface" --sources-only "$tmp/tree"

fresh
sed -i -E 's/^(zu_module\(resources[[:space:]]+src\/resources[[:space:]]+PRIVATE kernel)/\1 gdi/' "$tmp/tree/CMakeLists.txt"
grep -qE '^zu_module\(resources .*kernel gdi\)' "$tmp/tree/CMakeLists.txt" || fail "the resources line was not planted"
expect "a planted unused link" "links resources to gdi, which it does not use" --build "$tmp/build" "$tmp/tree"

# Calls the compiler cannot see: the callee is declared by hand, so only the static
# libraries' undefined symbols show them.
plant() { # module, C source
  printf '%s\n' "$2" >"$tmp/planted.c"
  "$cc" -c -o "$tmp/planted.o" "$tmp/planted.c" || fail "the planted call does not compile"
  ar r "$tmp/build/lib/static/libzu_$1.a" "$tmp/planted.o" 2>/dev/null || fail "ar failed"
}
fresh
plant kernel 'unsigned CreateWindowEx(); unsigned Planted(void) { return CreateWindowEx(); }'
expect "a planted upward call" "kernel calls CreateWindowEx of user: kernel may not use user" --build "$tmp/build" "$tmp/tree"
fresh
plant resources 'int Rectangle(); int Planted(void) { return Rectangle(); }'
expect "a planted call into a module not linked" "resources calls Rectangle of gdi, which it does not link" --build "$tmp/build" "$tmp/tree"
echo "layers-planted: every planted include, call and link fails the check"
