#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a bounded
# time (seconds, first argument; 60 by default). Fails when a target finds a
# crash; the input that crashed is left in build-fuzz/ as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
CXX=clang++ cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz -j"$(nproc)" > /dev/null
for t in ini amount account bank_register whitelist packed statement archive tax_symbols; do
  work="build-fuzz/corpus-$t"
  mkdir -p "$work"
  echo "fuzz: $t (${SECONDS_EACH}s)"
  (cd build-fuzz && QT_QPA_PLATFORM=offscreen "./${t}_fuzzer" -max_total_time="$SECONDS_EACH" \
     -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "corpus-$t" "../fuzz/corpus/$t" 2>&1 | tail -n 2)
done
