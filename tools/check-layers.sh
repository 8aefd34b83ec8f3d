#!/usr/bin/env bash
# Checks that every module uses only the layers below it, and only those it links:
#  - includes: no file includes a header of a module above its own (the public headers
#    include/zodorodu_<module>.h count as their module's, zodorodu_host.h as print's, the highest
#    platform module it gathers), nor another module's private header
#    (*_p.h, *_internal.h);
#  - calls: no module calls an exported ZU... function from below the interface;
#  - links: CMakeLists.txt links each module (zu_module lines) only downwards, and every link is
#    used by an include or a call;
#  - symbols: every symbol a module's static library leaves undefined is defined by the module
#    itself, by one it links (directly or through the modules below), or outside the project.
# The layers, lowest first, are the order of the zu_module lines in CMakeLists.txt; graph3d
# stands beside charts, not on it.
#
#   tools/check-layers.sh [--build DIR | --sources-only] [ROOT]
# ROOT holds src/ and CMakeLists.txt (default: this tree). The symbols are read from the static
# libraries of the build folder DIR; without one the static modules are built into
# ROOT/build-layers first (a library-only configuration).
set -euo pipefail
build="" symbols=1
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --sources-only) symbols=0; shift ;;
    *) break ;;
  esac
done
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The module lines: "name dir dep..." with the scope keywords dropped.
sed -nE 's/^[[:space:]]*zu_module\(([^)]*)\).*/\1/p' "$root/CMakeLists.txt" |
  sed -E 's/[[:space:]]+(PUBLIC|PRIVATE)([[:space:]]|$)/ \2/g; s/[[:space:]]+/ /g' >"$tmp/modules"
layers=$(awk '{ printf "%s%s", (NR > 1 ? " " : ""), $1 }' "$tmp/modules")
# Links between modules only: "module dep" per line.
awk 'NR == FNR { m[$1] = 1; next } { for (i = 3; i <= NF; i++) if ($i in m) print $1, $i }' \
  "$tmp/modules" "$tmp/modules" >"$tmp/links"
# What each module may use: itself and everything it links, transitively ("module dep").
awk -v order="$layers" '
  { link[$1] = link[$1] " " $2 }
  END {
    n = split(order, l, " ")
    for (i = 1; i <= n; i++) {
      m = l[i]; reach[m, m] = 1; print m, m
      k = split(link[m], ds, " ")
      for (j = 1; j <= k; j++)
        for (x = 1; x <= n; x++) if ((ds[j], l[x]) in reach && !((m, l[x]) in reach)) { reach[m, l[x]] = 1; print m, l[x] }
    }
  }' "$tmp/links" >"$tmp/reach"

bad=0
fail() { echo "check-layers: $*" >&2; bad=1; }

# ---- includes ----
# One awk pass over every include line: "src/<file>:<line>:<text>". Uses between modules are
# kept in $tmp/uses ("module dep") for the link check.
if ! (cd "$root" && grep -rnE --include='*.h' --include='*.cpp' --include='*.c' --include='*.inc' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*/|zodorodu_[a-z]+\.h)' src || true) |
    awk -v order="$layers" -v uses="$tmp/uses" '
      BEGIN { n = split(order, l, " "); for (i = 1; i <= n; i++) r[l[i]] = i }
      function layer(p) { sub(/^src\//, "", p); sub(/^platform\//, "", p); sub(/\/.*/, "", p); return p }
      {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
        inc = rest; sub(/^[^<"]*[<"]/, "", inc); sub(/[">].*/, "", inc)
        own = layer(file)
        if (inc ~ /^zodorodu_[a-z]+\.h$/) {
          top = inc; sub(/^zodorodu_/, "", top); sub(/\.h$/, "", top)
          if (top == "host") top = "print"  # it gathers every platform part, print the highest
          if (!(top in r)) next        # _types and _names belong to no module
        } else top = layer(inc)
        if (!(own in r) || !(top in r)) next
        if (own != top) print own, top > uses
        if (r[top] > r[own] || (own == "graph3d" && top == "charts")) {
          printf "check-layers: %s:%s includes %s: %s may not use %s\n", file, line, inc, own, top > "/dev/stderr"
          failed = 1
        } else if (own != top && inc ~ /(_p|_internal)\.h$/) {
          printf "check-layers: %s:%s includes %s: a private header of %s\n", file, line, inc, top > "/dev/stderr"
          failed = 1
        }
      }
      END { exit failed }'; then
  bad=1
fi
touch "$tmp/uses"

# ---- calls of the exported functions ----
# The exported functions (ZU... of include/zodorodu.h) belong to the interface layer: code
# below it reaches the library frame through hooks the frame installs (chartbase/framelink.h).
if [ -f "$root/include/zodorodu.h" ]; then
  exports=$(sed -nE 's/^ZU_API[^(]*[^A-Za-z0-9_](ZU[A-Za-z0-9_]+)[[:space:]]*\(.*/\1/p' "$root/include/zodorodu.h" | sort -u | paste -sd'|')
  if [ -n "$exports" ]; then
    if (cd "$root" && grep -rnE --include='*.h' --include='*.cpp' --include='*.c' "(^|[^A-Za-z0-9_])($exports)[[:space:]]*\(" src |
        grep -v '^src/interface/' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//') >"$tmp/calls"; then
      sed 's/^/check-layers: /; s/$/   <- calls an exported function from below the interface/' "$tmp/calls" >&2
      bad=1
    fi
  fi
fi

# ---- links ----
rank() { awk -v m="$1" '$1 == m { print NR; exit }' "$tmp/modules"; }
while read -r name dep; do
  a=$(rank "$name") b=$(rank "$dep")
  if [ "$dep" = "$name" ] || [ "$b" -gt "$a" ] || { [ "$name" = graph3d ] && [ "$dep" = charts ]; }; then
    fail "CMakeLists.txt links $name to $dep: $name may not use $dep"
  fi
done <"$tmp/links"
if grep -nE 'target_link_libraries\(zu_[a-z0-9]+' "$root/CMakeLists.txt" >/dev/null; then
  grep -nE 'target_link_libraries\(zu_[a-z0-9]+' "$root/CMakeLists.txt" | sed 's/^/check-layers: CMakeLists.txt:/; s/$/: modules link through zu_module only/' >&2
  bad=1
fi

# ---- symbols ----
if [ "$symbols" -eq 1 ]; then
  if [ -z "$build" ]; then
    build=$root/build-layers
    echo "check-layers: building the static modules in $build" >&2
    gen=()
    if command -v ninja >/dev/null; then gen=(-G Ninja); fi
    [ -f "$build/CMakeCache.txt" ] && gen=()
    cmake -S "$root" -B "$build" "${gen[@]}" -DCMAKE_BUILD_TYPE=Debug -DZU_TESTS=OFF -DZU_EXAMPLES=OFF >/dev/null
    # shellcheck disable=SC2046
    cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 4)}" --target $(printf 'zu_%s ' $layers) >/dev/null
  fi
  lib() { echo "$build/lib/static/libzu_$1.a"; }
  for m in $layers; do
    [ -f "$(lib "$m")" ] || { fail "no static library of $m in $build (build it first)"; continue; }
    # Every definition, weak ones included: "symbol module".
    nm -g --defined-only "$(lib "$m")" 2>/dev/null | awk -v m="$m" 'NF == 3 { print $3, m }' >>"$tmp/defs"
    nm -g --undefined-only "$(lib "$m")" 2>/dev/null | awk -v m="$m" 'NF == 2 { print m, $2 }' >>"$tmp/undef"
  done
  touch "$tmp/defs" "$tmp/undef"
  # "module symbol definer" for each undefined symbol defined by no module it may use but by
  # some other module; and the uses between modules, for the link check.
  awk -v uses="$tmp/uses" '
    FILENAME == ARGV[1] { ok[$1, $2] = 1; next }
    FILENAME == ARGV[2] { def[$1] = def[$1] " " $2; next }
    {
      m = $1; s = $2
      if (!(s in def)) next
      k = split(def[s], ds, " "); good = 0
      for (i = 1; i <= k; i++) { if (ds[i] == m) { good = 1; break } }
      if (good) next
      for (i = 1; i <= k; i++) if ((m, ds[i]) in ok) { good = 1; print m, ds[i] >> uses }
      if (!good) print m, s, ds[1]
    }' "$tmp/reach" "$tmp/defs" "$tmp/undef" | sort -u >"$tmp/stray"
  while read -r m s d; do
    a=$(rank "$m") b=$(rank "$d")
    what=$(echo "$s" | c++filt 2>/dev/null || echo "$s")
    if [ "$b" -gt "$a" ] || { [ "$m" = graph3d ] && [ "$d" = charts ]; }; then
      fail "$m calls $what of $d: $m may not use $d"
    else
      fail "$m calls $what of $d, which it does not link"
    fi
  done <"$tmp/stray"
  # A link that neither an include nor a call uses.
  sort -u "$tmp/uses" >"$tmp/used"
  while read -r name dep; do
    grep -qx "$name $dep" "$tmp/used" || fail "CMakeLists.txt links $name to $dep, which it does not use"
  done <"$tmp/links"
fi

if [ "$bad" -eq 0 ]; then echo "check-layers: no upward or undeclared include, call or link"; fi
exit "$bad"
