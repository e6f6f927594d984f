#!/usr/bin/env bash
# Takes a picture of every window of formulant, Archiwizator and Bazolog
# into docs/screens, and of every kind of printout into docs/printouts,
# under a virtual display, with a little sample data. The pictures are
# made by this script only; run it again after a change to a window or a
# layout. The windows are listed in tools/screens/ScreenList.cpp, the
# printouts in tools/screens/PrintoutList.cpp.
#
#   bash scripts/screens.sh [FOLDER [PRINTOUT_FOLDER]]   # default docs/screens docs/printouts
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${BUILD:-build}
JOBS=${JOBS:-2}
OUT=${1:-docs/screens}
PRINTOUTS=${2:-docs/printouts}

bash scripts/setup.sh
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DFORMULANT_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target formulant_screens >/dev/null

mkdir -p "$OUT" "$PRINTOUTS"
# Same look on every machine: no desktop theme, the Fusion style.
run() {
  env -u QT_QPA_PLATFORM -u QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME= \
    xvfb-run -a -s "-screen 0 ${SCREEN:-1280x1024}x24" \
    "$BUILD/tools/formulant_screens" "$@" -style Fusion
}
run "$OUT"
# The same windows at 200% (a high-density display), beside the others.
mkdir -p "$OUT/200"
QT_SCALE_FACTOR=2 SCREEN=2560x2048 run "$OUT/200"

# The printouts go to PDF through the print dialog, then the first page of
# each becomes a picture.
run --wydruki "$PRINTOUTS"
for pdf in "$PRINTOUTS"/*.pdf; do
  pdftoppm -png -r 70 -singlefile "$pdf" "${pdf%.pdf}"
  rm -f "$pdf"
done
