#!/usr/bin/env bash
# Takes a picture of every window of formulant, Archiwizator and Bazolog
# into docs/screens under a virtual display, with a little sample data.
# The pictures are made by this script only; run it again after a change
# to a window. The windows are listed in tools/screens/ScreenList.cpp.
#
#   bash scripts/screens.sh [FOLDER]        # default docs/screens
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${BUILD:-build}
JOBS=${JOBS:-2}
OUT=${1:-docs/screens}

bash scripts/setup.sh
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DFORMULANT_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target formulant_screens >/dev/null

mkdir -p "$OUT"
# Same look on every machine: no desktop theme, the Fusion style.
env -u QT_QPA_PLATFORM -u QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME= \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$BUILD/tools/formulant_screens" "$OUT" -style Fusion
