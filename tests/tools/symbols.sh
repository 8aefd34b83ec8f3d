#!/usr/bin/env bash
# The shared library exports exactly the functions the public headers declare, both ways:
# the ZU... functions and the zuw_ forms of the platform calls; no unprefixed Windows name.
# With ZU_NO_WINDOWS_NAMES the headers leave no Windows name defined.
#   tests/tools/symbols.sh LIBRARY INCLUDE_DIR [C_COMPILER]
set -uo pipefail
lib=$1 inc=$2 cc=${3:-cc}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

printf '#include <zodorodu.h>\n#include <zodorodu_host.h>\n#include <zodorodu_gdi.h>\n' >"$tmp/all.c"
# Every function the headers declare for a host: the name before the first "(" of each
# declaration marked for export.
"$cc" -E -P -I"$inc" "$tmp/all.c" | tr '\n' ' ' | sed 's/;/;\n/g; s/}/}\n/g' |
  grep 'visibility("default")' | sed -E 's/.*__attribute__ *\(\(visibility *\("default"\)\)\)//' |
  grep -oE '^[^(]*\(' | grep -oE '[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\($' | tr -d ' (' | sort -u >"$tmp/declared"
nm -D --defined-only "$lib" | awk '{print $NF}' | sort -u >"$tmp/exported"

if [ "$(wc -l <"$tmp/declared")" -lt 100 ]; then
  echo "symbols: only $(wc -l <"$tmp/declared") declarations found; the header scan is broken" >&2
  exit 1
fi
if comm -23 "$tmp/declared" "$tmp/exported" | grep . >"$tmp/missing"; then
  echo "symbols: declared by the headers but not exported by $lib:" >&2
  sed 's/^/  /' "$tmp/missing" >&2
  fail=1
fi
if comm -13 "$tmp/declared" "$tmp/exported" | grep . >"$tmp/extra"; then
  echo "symbols: exported by $lib but declared by no header:" >&2
  sed 's/^/  /' "$tmp/extra" >&2
  fail=1
fi
if grep -vE '^(ZU|zuw_)' "$tmp/exported" >"$tmp/unprefixed"; then
  echo "symbols: exported without the library's prefix:" >&2
  sed 's/^/  /' "$tmp/unprefixed" >&2
  fail=1
fi
# A host that asks for the prefixed forms only: no macro maps a Windows name any more.
printf '#define ZU_NO_WINDOWS_NAMES\n' | cat - "$tmp/all.c" >"$tmp/bare.c"
if "$cc" -E -dM -I"$inc" "$tmp/bare.c" | grep -E '^#define [A-Za-z_0-9]+ zuw_|^#define CreateWindow\(' >"$tmp/left"; then
  echo "symbols: ZU_NO_WINDOWS_NAMES still defines:" >&2
  sed 's/^/  /' "$tmp/left" >&2
  fail=1
fi
if "$cc" -E -P -I"$inc" "$tmp/bare.c" | tr '\n' ' ' | sed 's/;/;\n/g' | grep 'visibility("default")' |
   grep -E '\)\)\)[^(]*[^A-Za-z0-9_](Rectangle|CreateWindowEx|GlobalAlloc)[[:space:]]*\(' >/dev/null; then
  echo "symbols: ZU_NO_WINDOWS_NAMES declares unprefixed functions" >&2
  fail=1
fi
[ "$fail" -eq 0 ] && echo "symbols: $(wc -l <"$tmp/exported") exported names, each declared, all prefixed"
exit "$fail"
