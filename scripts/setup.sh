#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the printing service need.
# Safe to run again: apt-get is called only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ccache clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-translations-l10n qt6-qpa-plugins
  libgl-dev libxcb1-dev libzip-dev libsqlite3-dev zipcmp zipmerge ziptool unzip
  libgtest-dev libgmock-dev libbenchmark-dev
  cups cups-client cups-bsd printer-driver-cups-pdf
  fonts-liberation2 fonts-dejavu-core
  sqlite3 poppler-utils xvfb xauth x11-utils imagemagick
  libqt6sql6-psql postgresql postgresql-client libqrencode-dev zbar-tools libxml2-utils desktop-file-utils
  libarchive-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Instaluję brakujące pakiety: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
