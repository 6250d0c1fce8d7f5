#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (all at once), starting from its kept
# corpus. A crash, leak or timeout fails the run and leaves the input under build-fuzz/fuzz-work/TARGET/.
#   tests/fuzz/run_all.sh [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/../.."
secs=${1:-60}
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not installed; skipped"
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTO_FUZZ=ON -DKESTO_BENCH=OFF \
  >/dev/null || exit 1
read -r -a targets < <(tr ';' ' ' < build-fuzz/fuzz-targets.txt)
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}" >/dev/null || exit 1

pids=()
for t in "${targets[@]}"; do
  work=build-fuzz/fuzz-work/$t
  rm -rf "$work" && mkdir -p "$work/corpus"
  cp -r tests/fuzz/corpus/$t/. "$work/corpus/"
  build-fuzz/tests/fuzz/$t -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1 &
  pids+=($!)
done

failed=0
printf '%-18s %12s %10s %8s %8s  %s\n' target executions "exec/s" cov rss_mb result
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  wait "${pids[$i]}"
  rc=$?
  log=build-fuzz/fuzz-work/$t/log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  result=ok
  if [ $rc -ne 0 ]; then result="FAILED (exit $rc)"; failed=1; fi
  printf '%-18s %12s %10s %8s %8s  %s\n' "$t" "${runs:--}" "${rate:--}" "${cov:--}" "${rss:--}" "$result"
  if [ $rc -ne 0 ]; then grep -E 'ERROR|SUMMARY|artifact' "$log" | head -20 | sed 's/^/  | /'; fi
done
exit $failed
