#!/usr/bin/env bash
# Starts the CUPS scheduler when it is not running (no systemd needed) and
# adds the PDF printer queue Formulant_PDF that the printing tests print
# through. Its files land in /var/spool/cups-pdf/formulant, as the queue's own
# cups-pdf settings (/etc/cups/cups-pdf-formulant.conf) say. Without root, or
# without the packages of scripts/setup.sh, it only says why and leaves the
# printing test to skip.
set -uo pipefail

KOLEJKA=Formulant_PDF
INSTANCJA=formulant
KATALOG=/var/spool/cups-pdf/$INSTANCJA

if [ "$(id -u)" -ne 0 ]; then
  echo "cups_pdf: bez uprawnień root - kolejka PDF nie zostanie przygotowana"
  exit 0
fi
if ! command -v cupsd >/dev/null || [ ! -x /usr/lib/cups/backend/cups-pdf ]; then
  echo "cups_pdf: brak pakietów cups / printer-driver-cups-pdf (scripts/setup.sh)"
  exit 0
fi

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  cupsd || { echo "cups_pdf: nie udało się uruchomić cupsd"; exit 0; }
  for _ in $(seq 1 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  echo "cups_pdf: cupsd nie odpowiada"
  exit 0
fi

# A separate cups-pdf instance with its own settings and output folder.
mkdir -p "$KATALOG"
chmod 1777 "$KATALOG"
cat > /etc/cups/cups-pdf-$INSTANCJA.conf <<CONF
Out $KATALOG
AnonDirName $KATALOG
Label 0
UserUMask 0000
Grp lpadmin
CONF

if ! lpstat -v "$KOLEJKA" >/dev/null 2>&1; then
  PPD=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null | head -n1)
  if [ -z "$PPD" ]; then
    echo "cups_pdf: brak pliku PPD drukarki CUPS-PDF"
    exit 0
  fi
  lpadmin -p "$KOLEJKA" -E -v "cups-pdf:/$INSTANCJA" -P "$PPD" -o PageSize=A4 2>/dev/null ||
    { echo "cups_pdf: lpadmin nie dodał kolejki"; exit 0; }
fi
# The queue takes PostScript; pdftocairo keeps the text of the printed PDF
# readable on its way through PostScript.
lpadmin -p "$KOLEJKA" -o pdftops-renderer-default=pdftocairo 2>/dev/null
cupsenable "$KOLEJKA" 2>/dev/null
cupsaccept "$KOLEJKA" 2>/dev/null
echo "cups_pdf: kolejka $KOLEJKA gotowa, wydruki w $KATALOG"
