#!/usr/bin/env bash
# Measures Formulant over databases of realistic size and prints one table:
# each figure beside a floor measured in the same run on this machine (a bare
# Qt window, the same SQL run by the sqlite3 tool, the same drawing painted
# straight onto a QPdfWriter) and their ratio. Times are CPU time (user and
# system), which other work on a shared machine disturbs far less than the
# wall clock; each is the median of several runs.
#
#   bash scripts/benchmarks.sh            # Release build in build-bench/
#   BUILD=other-folder RUNS=9 bash scripts/benchmarks.sh
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${BUILD:-build-bench}
RUNS=${RUNS:-7}
JOBS=${JOBS:-2}

bash scripts/setup.sh
echo "Buduję (Release, z pomiarami) w $BUILD ..." >&2
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DFORMULANT_TESTS=OFF -DFORMULANT_BENCHMARKS=ON >/dev/null
cmake --build "$BUILD" -j"$JOBS" >/dev/null

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Numbers with a decimal point for this script's own tools; the main
# program gets the regional settings it expects (decimal comma).
export LC_ALL=C
FORMULANT_ENV=(timeout 120 env LC_ALL=pl_PL.UTF-8 FORMULANT_ZAKONCZ_PO_STARCIE=1)

B="$BUILD/benchmarks"

echo "Buduję bazy danych ..." >&2
# 100,000 bank transfers; and the largest: 100,000 transfers, 50,000 ZUS and
# 50,000 tax payments, 20,000 incoming payments.
"$B/formulant_bench_db" "$WORK/100k" 100000 0 0 0
"$B/formulant_bench_db" "$WORK/200k" 100000 50000 50000 20000
for d in 100k 200k; do cp "$BUILD/apps/formulant" "$WORK/$d/"; done
DB100="$WORK/100k/dane/przelewy.mdb"
DB200="$WORK/200k/dane/przelewy.mdb"

# Median of the numbers on stdin.
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Milliseconds of CPU time (user + system) of a command, median of RUNS runs.
cpu_ms() {
  local i
  for ((i = 0; i < RUNS; i++)); do
    ("$@" >/dev/null 2>&1; times) | tail -1 | awk '
      function s(t, a) { split(t, a, "m"); sub("s", "", a[2]); return a[1] * 60 + a[2] }
      { print (s($1) + s($2)) * 1000 }'
  done | median | awk '{printf "%.1f", $1}'
}

# Peak resident memory of a command in MB.
peak_mb() {
  /usr/bin/time -f '%M' -o "$WORK/time.txt" "$@" >/dev/null 2>&1
  awk '{printf "%.1f", $1 / 1024}' "$WORK/time.txt"
}

# Milliseconds of CPU time of one benchmark (the median of its repetitions)
# from a benchmark program's JSON output: the benchmark named $2 (also with
# arguments, "$2/..."), or with "$2" ending in "*" the first whose name
# starts with the rest; empty when there is none.
run_bench() {
  local prog="$B/$1"
  [ -x "$prog" ] || return 0
  echo "Mierzę $1 ..." >&2
  "$prog" --benchmark_format=json --benchmark_repetitions="$RUNS" --benchmark_report_aggregates_only=true \
    >"$WORK/$1.json" 2>/dev/null
}
bench_ms() {
  local file="$WORK/$1.json"
  [ -f "$file" ] || return 0
  jq -r --arg p "$2" '[.benchmarks[] | select(.aggregate_name == "median")
    | select(if ($p | endswith("*")) then (.run_name | startswith($p | rtrimstr("*")))
             else (.run_name == $p or (.run_name | startswith($p + "/"))) end)][0] // empty
    | .cpu_time * ({"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1000}[.time_unit]) | . * 10 | round / 10' "$file"
}

sql_ms() { cpu_ms sqlite3 "$1" "$2"; }

# Nanoseconds of CPU time per item (an account checked) of one benchmark.
bench_ns_per_item() {
  local file="$WORK/$1.json"
  [ -f "$file" ] || return 0
  jq -r --arg p "$2" '[.benchmarks[] | select(.aggregate_name == "median") | select(.run_name == $p)][0] // empty
    | 1e9 / .items_per_second | . * 10 | round / 10' "$file"
}

TODAY=$(date +%F)
TWO_YEARS=$(date -d "-700 days" +%F)
YEAR=$(date -d "-364 days" +%F)

echo "Mierzę start programu i pamięć ..." >&2
START=$(cd "$WORK/100k" && cpu_ms "${FORMULANT_ENV[@]}" ./formulant)
START_FLOOR=$(cpu_ms "$B/bare_qt_window")
MEM=$(cd "$WORK/200k" && peak_mb "${FORMULANT_ENV[@]}" ./formulant)
MEM_FLOOR=$(peak_mb "$B/bare_qt_window")

run_bench register_benchmark
run_bench account_check_benchmark
run_bench statement_benchmark
run_bench transfer_pdf_benchmark
run_bench report_benchmark
run_bench statement_import_benchmark

REGISTER=$(bench_ms register_benchmark BM_OtwarcieGrupyWOknie)
REGISTER_FLOOR=$(sql_ms "$DB100" "SELECT data, kwota, dost_nazwa, tytulem, nr_id FROM kartoteka
  WHERE data BETWEEN '$TWO_YEARS' AND '$TODAY' AND bufor = 0 ORDER BY nr_id")

# "Pokaż !" in the reports window over the last 700 days (the benchmark
# builds its own 200,000 documents of the same kinds and spread).
REPORT=$(bench_ms report_benchmark BM_PokazWOknie/700)
RANGE="data BETWEEN '$TWO_YEARS' AND '$TODAY'"
REPORT_FLOOR=$(sql_ms "$DB200" "
  SELECT data, kwota, nazwaus, nazwaplatnik, identyfikacjazobowiazania, nr_id FROM kartotekaskarbowy
  WHERE $RANGE ORDER BY data, nr_id;
  SELECT data, kwota, dost_nazwa, my_nazwa, tytulem, nr_id FROM kartoteka WHERE $RANGE ORDER BY data, nr_id;
  SELECT data, kwota, NULL, nazwaplatnik, celkontozus, nr_id FROM kartotekazus WHERE $RANGE
  ORDER BY data, nr_id")

STATEMENT=$(bench_ms statement_benchmark BM_StanKontaRok)
RANGE="data BETWEEN '$YEAR' AND '$TODAY'"
STATEMENT_FLOOR=$(sql_ms "$DB200" "SELECT data, kwota, 'Podatki', identyfikacjazobowiazania, 2, nr_id, 0 AS rodzaj
  FROM kartotekaskarbowy WHERE id_platnik = 1 AND bufor = 0 AND $RANGE
  UNION ALL SELECT data, kwota, dost_nazwa, tytulem, 0, nr_id, 1 FROM kartoteka
  WHERE id_my = 1 AND bufor = 0 AND $RANGE
  UNION ALL SELECT data, kwota, CASE WHEN celkontozus IS NULL OR celkontozus = '' THEN NULL
  ELSE 'Zus - ' || celkontozus END, NULL, 1, nr_id, 2 FROM kartotekazus
  WHERE id_platnik = 1 AND bufor = 0 AND $RANGE ORDER BY rodzaj, nr_id;
  SELECT data, kwota, dost_nazwa, tytulem, 0, nr_id FROM kartotekawplywy
  WHERE id_my = 1 AND bufor = 0 AND $RANGE ORDER BY nr_id")

IMPORT=$(bench_ms statement_import_benchmark BM_WyciagImport)
IMPORT_FLOOR=$(bench_ms statement_import_benchmark BM_WyciagOdczyt)
KONTO=$(bench_ns_per_item account_check_benchmark BM_SprawdzKonto)
KONTO_FLOOR=$(bench_ns_per_item account_check_benchmark BM_SprawdzKontoPodloga)

PDF=$(bench_ms transfer_pdf_benchmark BM_Przelewy1000Pdf)
PDF_FLOOR=$(bench_ms transfer_pdf_benchmark BM_Przelewy1000PdfPodloga)

ratio() {
  if [ -z "$1" ] || [ -z "$2" ]; then echo "—"; else awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f×", a / b}'; fi
}
cell() { if [ -z "$1" ]; then echo "—"; else echo "$1 $2"; fi; }
row() { echo "| $1 | $(cell "$2" "$4") | $3: $(cell "$5" "$4") | $(ratio "$2" "$5") |"; }

echo
echo "Measured $(date '+%Y-%m-%d') on $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), QT_QPA_PLATFORM=$QT_QPA_PLATFORM; CPU time, medians of $RUNS runs."
echo
echo "| Measure | Formulant | Floor | Ratio |"
echo "|---|---|---|---|"
row "Start-up to a usable main window, 100,000 documents" "$START" "bare Qt window" ms "$START_FLOOR"
row "Opening a register group of 100,000 documents" "$REGISTER" "sqlite3, same SQL" ms "$REGISTER_FLOOR"
row "Report over 200,000 documents" "$REPORT" "sqlite3, same SQL" ms "$REPORT_FLOOR"
row "Account statement of a year (200,000 documents)" "$STATEMENT" "sqlite3, same SQL" ms "$STATEMENT_FLOOR"
row "Import of an MT940 statement of 10,000 movements" "$IMPORT" "reading the file alone" ms "$IMPORT_FLOOR"
row "1,000 full bank transfer forms into a PDF" "$PDF" "same drawing on QPdfWriter" ms "$PDF_FLOOR"
row "Checking a typed account number (NRB)" "$KONTO" "a bare loop over its digits" ns "$KONTO_FLOOR"
row "Peak memory of formulant, 220,000 documents" "$MEM" "bare Qt window" MB "$MEM_FLOOR"
