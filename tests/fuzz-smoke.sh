#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each of them for a share of
# the given number of seconds (default 60), seeded from the stored-stream fixtures. The
# random seed is fixed, so that a bounded run repeats the same inputs as far as time allows.
#   tests/fuzz-smoke.sh [seconds]
# A finding leaves its input in build-fuzz/findings/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
total=${1:-60}
build=$root/build-fuzz
jobs=$(nproc 2>/dev/null || echo 4)

cmake -S . -B "$build" -G Ninja -DZU_FUZZ=ON -DZU_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 >/dev/null
# Every fuzz/*.cpp is a target.
targets=()
for src in "$root"/fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  targets+=("fuzz_$name")
done
cmake --build "$build" -j "$jobs" --target "${targets[@]}" >/dev/null

fixtures=$root/tests/data/streams
corpus=$build/corpus
findings=$build/findings
mkdir -p "$findings"
rm -rf "$corpus"
for t in "${targets[@]}"; do mkdir -p "$corpus/$t"; done

# le32 VALUE: four little-endian bytes.
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }

# Seeds: each fixture stream behind the selector byte of load_stream (type index, and the
# same plus 5 for the partial road), and as an object file behind its 44-byte header.
i=0
for name in graph piechart sgraph pgraph sgraph3d; do
  type=(300 302 304 308 312)
  f=$fixtures/$name.bin
  if [ -f "$f" ]; then
    { printf "\\x$(printf %02x $i)"; cat "$f"; } >"$corpus/fuzz_load_stream/$name"
    { printf "\\x$(printf %02x $((i + 5)))"; cat "$f"; } >"$corpus/fuzz_load_stream/$name-partial"
    len=$(stat -c %s "$f")
    { printf '\x03\x00\x00\x00'; le32 "${type[$i]}"; le32 "$len"; head -c 32 /dev/zero; cat "$f"; } \
      >"$corpus/fuzz_load_file/$name"
  fi
  i=$((i + 1))
done

# Seed of the profile reader: the sections and keys the library reads.
if [ -d "$corpus/fuzz_profile_read" ]; then
  printf '[windows]\ndevice=Zodorodu PDF,zupdf,FILE:\n[intl]\nsDecimal=,\nsThousand=.\niCountry=49\n' \
    >"$corpus/fuzz_profile_read/winini"
fi

share=$((total / ${#targets[@]}))
[ "$share" -ge 1 ] || share=1
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
  echo "fuzz-smoke: $t for ${share}s"
  if ! "$build/bin/$t" -seed=1 -max_total_time="$share" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
       -artifact_prefix="$findings/$t-" -print_final_stats=0 "$corpus/$t" >"$build/$t.log" 2>&1; then
    echo "fuzz-smoke: $t found a problem; see $build/$t.log and $findings/" >&2
    tail -n 40 "$build/$t.log" >&2
    status=1
  fi
done
exit $status
