#!/usr/bin/env bash
# Rewrites the gallery section of the README (between its two gallery markers) from the index
# the demo writes: one picture per row with the commands that made it and open it, and the
# rows the library or the gallery has not built yet.
#   tools/gallery-readme.sh INDEX README
set -euo pipefail
index=$1 readme=$2
section=$(mktemp)
trap 'rm -f "$section"' EXIT
{
  echo '<!-- gallery:start -->'
  echo 'Made by `./zu demo` (into `out/gallery/`) and copied here by `./zu gallery`; each chart picture'
  echo 'is a 640 × 480 chart window as the library draws it today, each dialog picture the dialog as it'
  echo 'opens over its chart, from one row of the table in `examples/demo.cpp`.'
  echo
  while IFS=$'\t' read -r name caption state opens; do
    [ -n "$name" ] || continue
    echo "### $caption"
    echo
    if [ -f "$(dirname "$index")/$name.png" ]; then
      echo "![$caption](docs/gallery/$name.png)"
      echo
      if [ -n "${opens:-}" ]; then
        echo "\`./zu demo\` → \`out/gallery/$name.png\`; open its chart: \`build/bin/zu_view docs/gallery/$name.zuc\`"
        echo "on a display, and $opens."
      else
        echo "\`./zu demo\` → \`out/gallery/$name.png\`; open it: \`build/bin/zu_view docs/gallery/$name.zuc\`"
        echo "(or \`build/bin/zu_view --capture $name.png docs/gallery/$name.zuc\` without a display)."
      fi
      case $state in "not built: "*) echo; echo "The library said while drawing it: ${state}." ;; esac
    else
      echo "Not built: ${state#not built: }."
    fi
    echo
  done <"$index"
  echo '<!-- gallery:end -->'
} >"$section"
if grep -q '<!-- gallery:start -->' "$readme"; then
  awk -v f="$section" '
    /<!-- gallery:start -->/ { while ((getline l < f) > 0) print l; skip = 1; next }
    /<!-- gallery:end -->/ { skip = 0; next }
    !skip' "$readme" >"$readme.new"
else
  { cat "$readme"; echo; echo "## Gallery"; echo; cat "$section"; } >"$readme.new"
fi
mv "$readme.new" "$readme"
