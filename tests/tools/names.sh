#!/usr/bin/env bash
# The public headers' names: with ZU_NO_WINDOWS_NAMES they declare and define nothing without
# the library's prefix (macros by the preprocessor's list, declarations by clang's syntax tree);
# without it every prefixed type and constant has its Windows name; and they compile before and
# after Xlib, Xutil and the C and C++ standard headers, in C and C++, warning-free.
#   tests/tools/names.sh INCLUDE_DIR [C_COMPILER] [CXX_COMPILER] [CLANG]
set -uo pipefail
inc=$1 cc=${2:-cc} cxx=${3:-c++} clang=${4:-clang}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
say() { echo "names: $*" >&2; fail=1; }
headers='#include <zodorodu.h>
#include <zodorodu_host.h>'
x11=$(pkg-config --cflags x11 2>/dev/null)

# 1. Macros: those the headers add with ZU_NO_WINDOWS_NAMES, against the same file without them.
printf '#include <stdint.h>\n#include <stddef.h>\n' >"$tmp/base.c"
{ printf '#define ZU_NO_WINDOWS_NAMES\n'; cat "$tmp/base.c"; printf '%s\n' "$headers"; } >"$tmp/bare.c"
"$cc" -E -dM "$tmp/base.c" | awk '{ sub(/\(.*/, "", $2); print $2 }' | sort -u >"$tmp/base.macros"
"$cc" -E -dM -I"$inc" "$tmp/bare.c" | awk '{ sub(/\(.*/, "", $2); print $2 }' | sort -u >"$tmp/bare.macros"
comm -13 "$tmp/base.macros" "$tmp/bare.macros" | grep -vE '^(ZU|zuw_|ZODORODU_|ZU_NO_WINDOWS_NAMES$)' >"$tmp/left" &&
  { say "ZU_NO_WINDOWS_NAMES still defines $(wc -l <"$tmp/left") macros without the prefix:"; head -20 "$tmp/left" | sed 's/^/  /' >&2; }
[ "$(comm -13 "$tmp/base.macros" "$tmp/bare.macros" | wc -l)" -gt 900 ] || say "only a few macros found; the scan is broken"

# 2. Declarations: every type, tag, function, enumerator and variable of the headers.
"$clang" -fsyntax-only -Xclang -ast-dump -I"$inc" "$tmp/bare.c" >"$tmp/ast" 2>"$tmp/ast.err" || { cat "$tmp/ast.err" >&2; say "clang cannot read the headers"; }
awk -v inc="$inc" '
  /^[|`]-/ {
    s = $0
    while (match(s, /[^ <>,:]+\.h:[0-9]+/)) { f = substr(s, RSTART, RLENGTH); sub(/:[0-9]+$/, "", f); cur = f; s = substr(s, RSTART + RLENGTH) }
    if (index(cur, inc "/") != 1 && cur !~ /(^|\/)zodorodu[a-z_]*\.h$/) next
    kind = substr($1, 3)
    name = ""
    if (kind == "RecordDecl" || kind == "EnumDecl") {
      if (match($0, /(struct|union|enum) [A-Za-z_][A-Za-z0-9_]*( definition)?$/)) { split(substr($0, RSTART), w, " "); name = w[2] }
    } else if (kind ~ /^(TypedefDecl|FunctionDecl|VarDecl|EnumConstantDecl)$/) {
      if (match($0, /> (.*) [A-Za-z_][A-Za-z0-9_]* '\''/)) { t = substr($0, RSTART, RLENGTH); sub(/ '\''$/, "", t); n = split(t, w, " "); name = w[n] }
    }
    if (name != "") print kind, name
  }' "$tmp/ast" | sort -u >"$tmp/decls"
[ "$(wc -l <"$tmp/decls")" -gt 400 ] || say "only $(wc -l <"$tmp/decls") declarations found; the scan is broken"
grep -vE ' (ZU|zu|zuw_)' "$tmp/decls" >"$tmp/undecl" &&
  { say "ZU_NO_WINDOWS_NAMES still declares $(wc -l <"$tmp/undecl") names without the prefix:"; head -20 "$tmp/undecl" | sed 's/^/  /' >&2; }

# 3. Without ZU_NO_WINDOWS_NAMES each prefixed type and constant has its Windows name.
{ cat "$tmp/base.c"; printf '%s\n' "$headers"; } >"$tmp/named.c"
"$cc" -E -dM -I"$inc" "$tmp/named.c" >"$tmp/named.macros"
{ sed -nE 's/^#define (ZUW_|zuw_)([A-Za-z_0-9]+)[ (].*/\1\2 \2/p' "$tmp/named.macros"
  awk '$1 == "TypedefDecl" && $2 ~ /^zuw_/ { n = $2; sub(/^zuw_/, "", n); print $2, n }' "$tmp/decls"; } | sort -u |
  while read -r prefixed name; do
    grep -qE "^#define $name $prefixed\$" "$tmp/named.macros" || echo "$prefixed"
  done >"$tmp/unnamed"
[ -s "$tmp/unnamed" ] && { say "$(wc -l <"$tmp/unnamed") prefixed names have no Windows name:"; head -20 "$tmp/unnamed" | sed 's/^/  /' >&2; }

# 4. Beside Xlib and the standard headers, in either order, in C and C++.
orders=("x11 zu std" "zu x11 std" "std zu x11" "zu std x11")
part() { case $1 in
  x11) printf '#include <X11/Xlib.h>\n#include <X11/Xutil.h>\n' ;;
  zu) printf '%s\n' "$headers" ;;
  std) if [ "$2" = c ]; then printf '#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n#include <math.h>\n#include <time.h>\n'
       else printf '#include <cstdio>\n#include <string>\n#include <vector>\n#include <map>\n#include <algorithm>\n#include <iostream>\n'; fi ;;
esac; }
for lang in c c++; do
  for mode in named bare; do
    for order in "${orders[@]}"; do
      f=$tmp/order.$([ $lang = c ] && echo c || echo cpp)
      { [ $mode = bare ] && printf '#define ZU_NO_WINDOWS_NAMES\n'
        for p in $order; do part "$p" "$lang"; done
        printf 'int main(void) { return (int)sizeof(%s); }\n' "$([ $mode = bare ] && echo zuw_RECT || echo RECT)"; } >"$f"
      for std in $([ $lang = c ] && echo "c99 c11" || echo "c++11 c++17"); do
        comp=$([ $lang = c ] && echo "$cc" || echo "$cxx")
        # shellcheck disable=SC2086
        "$comp" -std=$std -pedantic -Wall -Wextra -Werror -fsyntax-only -I"$inc" $x11 "$f" 2>"$tmp/err" ||
          { say "$lang -std=$std, $mode, order '$order' does not compile:"; head -5 "$tmp/err" >&2; }
      done
    done
  done
done
[ "$fail" -eq 0 ] && echo "names: $(wc -l <"$tmp/decls") declarations and $(comm -13 "$tmp/base.macros" "$tmp/bare.macros" | wc -l) macros, all prefixed; every one named; beside Xlib in every order"
exit "$fail"
