#!/usr/bin/env bash
# Writes the README's "Layout of the source" section from the zu_module lines of
# CMakeLists.txt (name, folder, links and the comment after each line), so that the README
# describes the layers the build and tools/check-layers.sh use.
#   tools/layout-readme.sh [--check] [ROOT]   (--check: fail when the section is not current)
set -euo pipefail
check=0
if [ "${1:-}" = --check ]; then check=1; shift; fi
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
readme=$root/README.md
start='<!-- layout:start -->' end='<!-- layout:end -->'
grep -qxF "$start" "$readme" && grep -qxF "$end" "$readme" || { echo "layout-readme: $readme has no $start … $end" >&2; exit 1; }

section=$(mktemp)
trap 'rm -f "$section" "$section.new"' EXIT
{
  echo "$start"
  echo "Made by \`tools/layout-readme.sh\` from the \`zu_module\` lines of \`CMakeLists.txt\`. Every"
  echo "folder is one static library (\`zu_<name>\`), listed here lowest layer first; a module may"
  echo "include, call and link only the modules below it that it links (directly or through them),"
  echo "and \`tools/check-layers.sh\` checks that by the includes, by the undefined symbols of each"
  echo "static library and by the links. \`graph3d\` stands beside \`charts\`, not on it. Headers"
  echo "named \`*_p.h\` are private to their module. The public headers in \`include/\` are"
  echo "\`zodorodu.h\` (the chart interface) and \`zodorodu_host.h\`, which gathers the platform"
  echo "modules' parts \`zodorodu_kernel.h\`, \`zodorodu_gdi.h\`, \`zodorodu_user.h\`,"
  echo "\`zodorodu_display.h\` and \`zodorodu_print.h\`."
  echo
  echo "| Module | Folder | Public links | Private links | What it holds |"
  echo "|---|---|---|---|---|"
  sed -nE 's/^[[:space:]]*zu_module\(([^)]*)\)[[:space:]]*(#[[:space:]]*(.*))?$/\1|\3/p' "$root/CMakeLists.txt" |
    awk -F'|' '
      NR == FNR { split($1, w, /[[:space:]]+/); mod[w[1]] = 1; next }
      {
        n = split($1, w, /[[:space:]]+/); pub = ""; priv = ""; scope = ""
        for (i = 3; i <= n; i++) {
          if (w[i] == "PUBLIC" || w[i] == "PRIVATE") { scope = w[i]; continue }
          if (!(w[i] in mod)) continue
          if (scope == "PUBLIC") pub = pub (pub == "" ? "" : ", ") "`" w[i] "`"
          else priv = priv (priv == "" ? "" : ", ") "`" w[i] "`"
        }
        if (pub == "") pub = "–"
        if (priv == "") priv = "–"
        printf "| `%s` | `%s/` | %s | %s | %s |\n", w[1], w[2], pub, priv, $2
      }' <(sed -nE 's/^[[:space:]]*zu_module\(([^)]*)\).*/\1/p' "$root/CMakeLists.txt") -
  echo "$end"
} >"$section"

awk -v start="$start" -v end="$end" -v file="$section" '
  $0 == start { while ((getline l < file) > 0) print l; skip = 1; next }
  $0 == end { skip = 0; next }
  !skip' "$readme" >"$section.new"
if [ "$check" -eq 1 ]; then
  if ! cmp -s "$section.new" "$readme"; then
    echo "layout-readme: the README's layout section is not current; run tools/layout-readme.sh" >&2
    diff "$readme" "$section.new" >&2 || true
    exit 1
  fi
  echo "layout-readme: the README's layout section is current"
else
  cp "$section.new" "$readme"
fi
