#!/usr/bin/env bash
# The layer check passes on this tree and fails on a copy with a planted upward include and
# a planted upward link, naming each.
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
check=$src/tools/check-layers.sh
fail() { echo "layers-planted: $*" >&2; exit 1; }

"$check" "$src" >/dev/null 2>&1 || fail "the check fails on the tree as it is"

cases=(
  "src/chartbase/planted.cpp|#include \"interface/chartapp.h\"|chartbase may not use interface"
  "src/graph3d/planted.h|#include <charts/Graph.h>|graph3d may not use charts"
  "src/platform/gdi/planted.cpp|  #  include \"platform/afx/wnd.h\"|gdi may not use afx"
  "src/containers/planted.h|#include \"chartbase/RBaseEnt.h\"|containers may not use chartbase"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file text want <<<"$c"
  rm -rf "$tmp/tree" && mkdir -p "$tmp/tree" && cp -r "$src/src" "$src/include" "$src/CMakeLists.txt" "$tmp/tree/"
  mkdir -p "$(dirname "$tmp/tree/$file")"
  printf '%s\n' "$text" >"$tmp/tree/$file"
  out=$("$check" "$tmp/tree" 2>&1) && fail "$file: a planted '$text' passed"
  grep -qF "$file:1 includes" <<<"$out" || fail "$file: the failure does not name the file: $out"
  grep -qF "$want" <<<"$out" || fail "$file: the failure does not say '$want': $out"
done

rm -rf "$tmp/tree" && mkdir -p "$tmp/tree" && cp -r "$src/src" "$src/include" "$src/CMakeLists.txt" "$tmp/tree/"
printf 'void Planted() { ZUDebugOutput(50009); }\n' >"$tmp/tree/src/engine/planted.cpp"
out=$("$check" "$tmp/tree" 2>&1) && fail "a planted call of an export from below the interface passed"
grep -qF "src/engine/planted.cpp:1:" <<<"$out" || fail "the call failure does not name the file: $out"
rm -f "$tmp/tree/src/engine/planted.cpp"
sed -i -E 's/^(zu_module\(engine[[:space:]]+src\/engine)/\1 interface/' "$tmp/tree/CMakeLists.txt"
out=$("$check" "$tmp/tree" 2>&1) && fail "a planted upward link passed"
grep -qF "links engine to interface" <<<"$out" || fail "the link failure does not name it: $out"
echo "layers-planted: every planted upward include, call and link fails the check"
