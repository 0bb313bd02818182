#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, ASan + UBSan) into
# build-fuzz/ and runs every target at once for SECONDS each (default 60).
# The corpus grows in build-fuzz/korpus/ from run to run; a finding (crash,
# failed invariant, hang, memory blow-up, a text the string table does not
# hold) is written to build-fuzz/funde/
# and fails the script. Replay one with: build-fuzz/fuzz/fuzz_ZIEL DATEI
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-60}"
scripts/deps.sh fuzz
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DTAD_FUZZ=ON

ziele=(einstellungsdatei datenblock profildatei tasten tadtool firmwareabfrage leitungswaechter bilddatei)
wurzel="$PWD"
mkdir -p build-fuzz/funde build-fuzz/logs
# The targets write scratch files; memory is faster and spares the disk.
# One folder for this run, gone afterwards even when a target aborted.
basis="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && basis=/dev/shm
scratch=$(mktemp -d "$basis/tad-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
pids=()
for z in "${ziele[@]}"; do
  mkdir -p "build-fuzz/korpus/$z"
  (cd build-fuzz && TMPDIR="$scratch" ASAN_OPTIONS=malloc_context_size=0 TAD_TEXTE_STRENG=1 \
    "./fuzz/fuzz_$z" -max_total_time="$sekunden" -timeout=10 -print_final_stats=1 \
      -dict="$wurzel/fuzz/tad.dict" -artifact_prefix="$wurzel/build-fuzz/funde/$z-" \
      "korpus/$z" "$wurzel/fuzz/corpus/$z" >"logs/$z.log" 2>&1) &
  pids+=($!)
done

fehler=0
printf '%-18s %14s %9s %6s %7s\n' Ziel Ausfuehrungen 'Ausf./s' cov ft
for i in "${!ziele[@]}"; do
  z="${ziele[$i]}"
  ergebnis=0
  wait "${pids[$i]}" || ergebnis=$?
  log="build-fuzz/logs/$z.log"
  laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  printf '%-18s %14s %9s %6s %7s\n' "$z" "${laeufe:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}"
  if [ "$ergebnis" -ne 0 ]; then
    fehler=1
    echo "FUND in $z (Ende $ergebnis), Protokoll: $log" >&2
    grep -E 'ERROR|invariant failed|SUMMARY|Test unit written' "$log" >&2 || tail -20 "$log" >&2
  fi
done
exit "$fehler"
