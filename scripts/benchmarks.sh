#!/usr/bin/env bash
# Measures Formulant over databases of realistic size and prints one table:
# each figure beside a floor measured in the same run on this machine (a bare
# Qt window; for a list, the same SQL for the rows it shows prepared and
# stepped in-process through the sqlite3 C API, with the sqlite3 tool's
# figure beside it for reference; the same drawing painted straight onto a
# QPdfWriter) and their ratio. The lists are measured at 100,000 and
# 1,000,000 documents, each with the peak memory of its benchmark, and so is
# the start-up, its peak memory beside the bare window's (which loads the
# same Polish translations and fonts). Times are CPU time (user and
# system), which other work on a shared machine disturbs far less than the
# wall clock; each is the median of several runs. The program on a
# PostgreSQL server is measured beside the same program on its file, in wall-
# clock time (the server works in processes of its own), inside the
# throw-away server of scripts/pg_cluster.sh, its floor psql running the
# same SQL.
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
# 100,000 and 1,000,000 bank transfers; and the largest mix: 100,000
# transfers, 50,000 ZUS and 50,000 tax payments, 20,000 incoming payments.
"$B/formulant_bench_db" "$WORK/100k" 100000 0 0 0
"$B/formulant_bench_db" "$WORK/1m" 1000000 0 0 0
"$B/formulant_bench_db" "$WORK/200k" 100000 50000 50000 20000
for d in 100k 1m 200k; do cp "$BUILD/apps/formulant" "$WORK/$d/"; done
DB100="$WORK/100k/dane/przelewy.mdb"
DB1M="$WORK/1m/dane/przelewy.mdb"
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

# Peak resident memory of a command in MB, median of three runs.
peak_mb() {
  local i
  for i in 1 2 3; do
    /usr/bin/time -f '%M' -o "$WORK/time.txt" "$@" >/dev/null 2>&1
    awk '{print $1 / 1024}' "$WORK/time.txt"
  done | median | awk '{printf "%.1f", $1}'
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
# The bare window is started the same way as the program (through timeout
# and env, in the Polish locale), so neither pays for a start the other
# does not.
START=$(cd "$WORK/100k" && cpu_ms "${FORMULANT_ENV[@]}" ./formulant)
START_1M=$(cd "$WORK/1m" && cpu_ms "${FORMULANT_ENV[@]}" ./formulant)
START_FLOOR=$(cpu_ms "${FORMULANT_ENV[@]}" "$B/bare_qt_window")
START_MEM=$(cd "$WORK/100k" && peak_mb "${FORMULANT_ENV[@]}" ./formulant)
START_MEM_1M=$(cd "$WORK/1m" && peak_mb "${FORMULANT_ENV[@]}" ./formulant)
MEM=$(cd "$WORK/200k" && peak_mb "${FORMULANT_ENV[@]}" ./formulant)
MEM_FLOOR=$(peak_mb "${FORMULANT_ENV[@]}" "$B/bare_qt_window")

run_bench register_benchmark
run_bench account_check_benchmark
run_bench statement_benchmark
run_bench transfer_pdf_benchmark
run_bench report_benchmark
run_bench statement_import_benchmark
run_bench contractor_list_benchmark

# The program on a PostgreSQL server beside the same program on its file,
# inside the throw-away server of scripts/pg_cluster.sh (the benchmark makes
# its own database there), which flushes its commits to the disk as the file
# does; without the PostgreSQL programs its rows stay empty. Three
# repetitions: its thousand stores with a flush each take seconds.
if [ -x "$B/database_server_benchmark" ]; then
  echo "Mierzę database_server_benchmark (serwer PostgreSQL) ..." >&2
  FORMULANT_PG_FSYNC=on bash scripts/pg_cluster.sh "$B/database_server_benchmark" --benchmark_format=json \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    >"$WORK/database_server_benchmark.json" 2>/dev/null || true
fi

# Milliseconds of wall-clock time of one benchmark, like bench_ms: for the
# figures where a server's processes do part of the work.
bench_wall_ms() {
  local file="$WORK/$1.json"
  [ -f "$file" ] || return 0
  jq -r --arg p "$2" '[.benchmarks[] | select(.aggregate_name == "median")
    | select(.run_name == $p or (.run_name | startswith($p + "/")))][0] // empty
    | .real_time * ({"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1000}[.time_unit]) | . * 10 | round / 10' "$file"
}

# The peak memory in MB of one benchmark's process and, in brackets, how far
# it rose while the benchmark ran (its user counters), like bench_ms.
bench_mb() {
  local file="$WORK/$1.json"
  [ -f "$file" ] || return 0
  jq -r --arg p "$2" '[.benchmarks[] | select(.aggregate_name == "median")
    | select(.run_name == $p)][0] // empty | select(.szczyt_MB)
    | "\(.szczyt_MB * 10 | round / 10) (+\(.przyrost_MB * 10 | round / 10))"' "$file"
}

# The sqlite3 tool's figure of the same SQL, for reference: the register
# group's count and first page.
register_sql() {
  echo "SELECT COUNT(*) FROM kartoteka WHERE data BETWEEN '$TWO_YEARS' AND '$TODAY' AND bufor = 0;
  SELECT data, kwota, dost_nazwa, tytulem, nr_id FROM kartoteka WHERE (+data BETWEEN '$TWO_YEARS' AND '$TODAY'
  AND +bufor = 0) ORDER BY nr_id ASC LIMIT 256 OFFSET 0;
  SELECT COUNT(*) FROM kartoteka WHERE data BETWEEN '$TODAY' AND '$TODAY' AND bufor = 0;
  SELECT data, kwota, dost_nazwa, tytulem, nr_id FROM kartoteka WHERE (data BETWEEN '$TODAY' AND '$TODAY'
  AND bufor = 0) ORDER BY nr_id ASC LIMIT 256 OFFSET 0"
}
REGISTER_TOOL_100=$(sql_ms "$DB100" "$(register_sql)")
REGISTER_TOOL_1M=$(sql_ms "$DB1M" "$(register_sql)")
RANGE="data BETWEEN '$YEAR' AND '$TODAY'"
STATEMENT_TOOL=$(sql_ms "$DB200" "SELECT data, kwota, 'Podatki', identyfikacjazobowiazania, 2, nr_id, 0 AS rodzaj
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
# What the import takes over reading the file, both measured in the same
# iterations (the benchmark's counter ponad_odczyt_ms).
IMPORT_OVER=$(jq -r '[.benchmarks[] | select(.aggregate_name == "median")
  | select(.run_name == "BM_WyciagImport")][0].ponad_odczyt_ms // empty | . * 10 | round / 10' \
  "$WORK/statement_import_benchmark.json" 2>/dev/null || true)
KONTO=$(bench_ns_per_item account_check_benchmark BM_SprawdzKonto)
KONTO_FLOOR=$(bench_ns_per_item account_check_benchmark BM_SprawdzKontoPodloga)

ratio() {
  if [ -z "$1" ] || [ -z "$2" ]; then echo "—"; else awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f×", a / b}'; fi
}
cell() { if [ -z "$1" ]; then echo "—"; else echo "$1 $2"; fi; }
# A row: measure, Formulant's figure, the floor's name and figure, the unit,
# then the peak memory of both (MB) and the sqlite3 tool's figure, when
# there are such.
row() {
  local memory=""
  if [ -n "${6:-}${7:-}" ]; then memory="$(cell "${6:-}" MB) / $(cell "${7:-}" MB)"; fi
  echo "| $1 | $(cell "$2" "$4") | $3: $(cell "$5" "$4") | $(ratio "$2" "$5") | $memory | $(cell "${8:-}" ms) |"
}
# A list benchmark and its floor, by name, from a benchmark program.
list_row() {
  local prog=$1 measure=$2 bench=$3 floor=$4 tool=${5:-}
  row "$measure" "$(bench_ms "$prog" "$bench")" "C API, same SQL" ms "$(bench_ms "$prog" "$floor")" \
    "$(bench_mb "$prog" "$bench")" "$(bench_mb "$prog" "$floor")" "$tool"
}

echo
echo "Measured $(date '+%Y-%m-%d') on $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), QT_QPA_PLATFORM=$QT_QPA_PLATFORM; CPU time, medians of $RUNS runs."
echo
echo "| Measure | Formulant | Floor | Ratio | Peak memory (+ growth while measured), Formulant / floor | sqlite3 tool |"
echo "|---|---|---|---|---|---|"
row "Start-up to a usable main window, 100,000 documents" "$START" "bare Qt window" ms "$START_FLOOR" \
  "$START_MEM" "$MEM_FLOOR"
row "Start-up to a usable main window, 1,000,000 documents" "$START_1M" "bare Qt window" ms "$START_FLOOR" \
  "$START_MEM_1M" "$MEM_FLOOR"
list_row register_benchmark "Opening a register group, 100,000 documents" \
  BM_OtwarcieGrupyWOknie/100000 BM_OtwarcieGrupyPodloga/100000 "$REGISTER_TOOL_100"
list_row register_benchmark "Opening a register group, 1,000,000 documents" \
  BM_OtwarcieGrupyWOknie/1000000 BM_OtwarcieGrupyPodloga/1000000 "$REGISTER_TOOL_1M"
list_row register_benchmark "To the end of the register list and back, 100,000 documents" \
  BM_KoniecListy/100000 BM_KoniecListyPodloga/100000
list_row register_benchmark "To the end of the register list and back, 1,000,000 documents" \
  BM_KoniecListy/1000000 BM_KoniecListyPodloga/1000000
list_row report_benchmark "Report of two years, 100,000 documents" \
  BM_PokazWOknie/100000/700 BM_PokazPodloga/100000/700
list_row report_benchmark "Report of two years, 1,000,000 documents" \
  BM_PokazWOknie/1000000/700 BM_PokazPodloga/1000000/700
list_row statement_benchmark "Account statement of a year (220,000 documents)" \
  BM_StanKontaRok BM_StanKontaRokPodloga "$STATEMENT_TOOL"
list_row contractor_list_benchmark "Opening the contractor list, 20,000 contractors" \
  BM_OtwarcieListy BM_OtwarcieListyPodloga
list_row contractor_list_benchmark "A keystroke in the contractor list's name filter, 20,000 contractors" \
  BM_FiltrSzybki BM_FiltrSzybkiPodloga
# A counter of one benchmark (median of its repetitions), like bench_wall_ms.
bench_counter() {
  local file="$WORK/$1.json"
  [ -f "$file" ] || return 0
  jq -r --arg p "$2" --arg c "$3" '[.benchmarks[] | select(.aggregate_name == "median")
    | select(.run_name == $p or (.run_name | startswith($p + "/")))][0] // empty
    | .[$c] // empty | . * 100 | round / 100' "$file"
}

# The same measures on the file and on the server, wall clock; the file's
# floor is the C API, the server's psql running the same SQL (the stores'
# floor commits each store as the program does); the stores' row also gives
# the 99th percentile of one store, the program's beside its floor's.
for engine in "0 SQLite file|C API, same SQL" "1 PostgreSQL server|psql, same SQL"; do
  arg=${engine%% *}
  rest=${engine#* }
  name=${rest%%|*}
  floor=${rest#*|}
  for measure in "BM_GrupaRejestru|Opening a register group, 100,000 documents" \
    "BM_Raport|Report of two years, 200,000 documents" \
    "BM_Zapis|Storing 1,000 bank transfers one by one"; do
    bench=${measure%%|*}
    label="${measure#*|}, $name (wall clock)"
    if [ "$bench" = BM_Zapis ]; then
      label="$label; 99th percentile of one store $(cell "$(bench_counter database_server_benchmark \
        "$bench/$arg" p99_ms)" ms), floor $(cell "$(bench_counter database_server_benchmark \
        "${bench}Podloga/$arg" p99_ms)" ms)"
    fi
    row "$label" "$(bench_wall_ms database_server_benchmark "$bench/$arg")" \
      "$floor" ms "$(bench_wall_ms database_server_benchmark "${bench}Podloga/$arg")"
  done
done
row "1,000 full bank transfer forms into a PDF" "$(bench_ms transfer_pdf_benchmark BM_Przelewy1000Pdf)" \
  "same drawing on QPdfWriter" ms "$(bench_ms transfer_pdf_benchmark BM_Przelewy1000PdfPodloga)"
row "Import of an MT940 statement of 10,000 movements (over reading the file: $(cell "$IMPORT_OVER" ms))" \
  "$IMPORT" "reading the file alone" ms "$IMPORT_FLOOR"
row "Checking a typed account number (NRB)" "$KONTO" "a bare loop over its digits" ns "$KONTO_FLOOR"
row "Peak memory of formulant, 220,000 documents" "$MEM" "bare Qt window" MB "$MEM_FLOOR"
