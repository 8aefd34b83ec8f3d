#!/usr/bin/env bash
# Fails when a file includes a module of a layer above its own, or when CMakeLists.txt links a
# module to one above it. Layers, lowest first:
#   kernel < gdi < user < display < print < afx < resources < containers < chartbase < engine < plotting
#   < charts < graph3d < dialogs < interface
# graph3d stands beside charts, not on it: it may not include charts.
#   tools/check-layers.sh [ROOT]    (ROOT holds src/ and CMakeLists.txt; default: this tree)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
layers=(kernel gdi user display print afx resources containers chartbase engine plotting charts graph3d dialogs interface)

rank() { # layer name -> its place, or nothing
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
}
# allowed FROM TO: whether layer FROM may use layer TO.
allowed() {
  [ "$1" = graph3d ] && [ "$2" = charts ] && return 1
  local a b
  a=$(rank "$1") b=$(rank "$2")
  [ -n "$a" ] && [ -n "$b" ] && [ "$b" -le "$a" ]
}
# The layer of a path below src/ ("platform/gdi/dc.cpp" -> gdi, "charts/Graph.h" -> charts).
layer_of() {
  local p=$1
  case $p in platform/*) p=${p#platform/} ;; esac
  echo "${p%%/*}"
}

bad=0
# One awk pass over every include line: "src/<file>:<line>:<text>".
if ! (cd "$root" && grep -rnE --include='*.h' --include='*.cpp' --include='*.c' --include='*.inc' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]*/' src || true) |
    awk -v order="${layers[*]}" '
      BEGIN { n = split(order, l, " "); for (i = 1; i <= n; i++) r[l[i]] = i }
      function layer(p) { sub(/^src\//, "", p); sub(/^platform\//, "", p); sub(/\/.*/, "", p); return p }
      {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
        inc = rest; sub(/^[^<"]*[<"]/, "", inc); sub(/[">].*/, "", inc)
        own = layer(file); top = layer(inc)
        if (!(own in r) || !(top in r)) next
        if (r[top] > r[own] || (own == "graph3d" && top == "charts")) {
          printf "check-layers: %s:%s includes %s: %s may not use %s\n", file, line, inc, own, top > "/dev/stderr"
          failed = 1
        }
      }
      END { exit failed }'; then
  bad=1
fi

# The exported functions (ZU... of include/zodorodu.h) belong to the interface layer: code
# below it reaches the library frame through hooks the frame installs (chartbase/framelink.h).
if [ -f "$root/include/zodorodu.h" ]; then
  exports=$(sed -nE 's/^ZU_API[^(]*[^A-Za-z0-9_](ZU[A-Za-z0-9_]+)[[:space:]]*\(.*/\1/p' "$root/include/zodorodu.h" | sort -u | paste -sd'|')
  if [ -n "$exports" ]; then
    if (cd "$root" && grep -rnE --include='*.h' --include='*.cpp' --include='*.c' "(^|[^A-Za-z0-9_])($exports)[[:space:]]*\(" src |
        grep -v '^src/interface/' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//') >"${TMPDIR:-/tmp}/zu-layers.$$"; then
      sed 's/^/check-layers: /; s/$/   <- calls an exported function from below the interface/' "${TMPDIR:-/tmp}/zu-layers.$$" >&2
      bad=1
    fi
    rm -f "${TMPDIR:-/tmp}/zu-layers.$$"
  fi
fi

# The module targets: zu_module(NAME DIR DEPS...) links NAME to each DEP that is a module.
if [ -f "$root/CMakeLists.txt" ]; then
  while read -r name _dir deps; do
    for dep in $deps; do
      [ -n "$(rank "$dep")" ] || continue
      if [ "$dep" = "$name" ] || ! allowed "$name" "$dep"; then
        echo "check-layers: CMakeLists.txt links $name to $dep: $name may not use $dep" >&2
        bad=1
      fi
    done
  done < <(sed -nE 's/^[[:space:]]*zu_module\(([^)]*)\).*/\1/p' "$root/CMakeLists.txt")
  if grep -nE 'target_link_libraries\(zu_[a-z0-9]+' "$root/CMakeLists.txt" >/dev/null; then
    grep -nE 'target_link_libraries\(zu_[a-z0-9]+' "$root/CMakeLists.txt" | sed 's/^/check-layers: CMakeLists.txt:/; s/$/: modules link through zu_module only/' >&2
    bad=1
  fi
fi

if [ "$bad" -eq 0 ]; then echo "check-layers: no upward include or link"; fi
exit "$bad"
