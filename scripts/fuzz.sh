#!/bin/bash
# Builds the libFuzzer targets with clang (own build folder build-fuzz) and
# runs each of them for a while on a scratch copy of its seed corpus.
#
#   scripts/fuzz.sh [--seconds N] [--jobs J] [TARGET...] [-- LIBFUZZER-OPTION...]
#
# N seconds per target (default 10); J targets at once (default 6, at most
# the number of processors); options after "--" go to every target. Fails
# when a target finds a crash, a leak, a timeout or runs out of memory; the
# input is kept in build-fuzz/artifacts/TARGET/, the output in build-fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=10
jobs=6
targets=()
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --) shift; extra=("$@"); break ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_definition fuzz_picture fuzz_numbers fuzz_colour_frame fuzz_movie fuzz_parse_line fuzz_relations fuzz_coordinates fuzz_picture_list)
[ "$jobs" -gt "$(nproc)" ] && jobs="$(nproc)"

# clang with libFuzzer and the sanitizer runtimes; llvm-14 for llvm-symbolizer,
# which turns the addresses of a report into source lines.
scripts/install-deps.sh clang libclang-rt-14-dev llvm-14
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZK_FUZZ=ON -DZK_SANITIZE=ON -DZK_TESTS=OFF -DZK_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

run_target() {
  local target="$1"
  local corpus="$build/corpus/$target" artifacts="$build/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  # The seeds are copied in; what the run adds stays in the scratch corpus.
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  local dict=()
  [ -f fuzz/dict/"$target".dict ] && dict=(-dict=fuzz/dict/"$target".dict)
  "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    "${dict[@]}" "${extra[@]}" -artifact_prefix="$artifacts" "$corpus" >"$build/logs/$target.log" 2>&1
}

declare -A pids
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
  pids[$target]=$!
done

failed=0
printf '%-18s %-6s %12s %8s %7s %7s %7s\n' target result executions exec/s cov ft corpus
for target in "${targets[@]}"; do
  result=ok
  wait "${pids[$target]}" || result=FAILED
  log="$build/logs/$target.log"
  fuzz_stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
  # The last status line of libFuzzer holds the coverage reached.
  status_line="$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)"
  field() { sed -n "s/.* $1: \([0-9]*\).*/\1/p" <<<"$status_line"; }
  printf '%-18s %-6s %12s %8s %7s %7s %7s\n' "$target" "$result" "$(fuzz_stat number_of_executed_units)" \
    "$(fuzz_stat average_exec_per_sec)" "$(field cov)" "$(field ft)" "$(field corp)"
  if [ "$result" != ok ]; then
    failed=1
    grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz check failed|artifact_prefix|Test unit written)' "$log" | head -8 | sed 's/^/    /'
  fi
done
[ "$failed" -eq 0 ] || { echo "fuzz.sh: a target found a fault; see $build/logs and $build/artifacts" >&2; exit 1; }
