#!/bin/sh
# Runs a Windows program under Wine as on a screen of WIDTHxHEIGHT pixels at DPI dots per inch
# (120 for 125 %, 144 for 150 %): on an X server of its own (Xvfb), in the Wine prefix
# $WINEPREFIX, which must be one of its own, since the scaling is the prefix's
# (HKCU\Control Panel\Desktop\LogPixels) and every program started there meanwhile takes it. The
# prefix's Wine session ends with the program, as it belongs to this X server.
# Usage: at_dpi.sh DPI WIDTHxHEIGHT PROGRAM.exe [ARGUMENT...]
set -eu
if [ -z "${TREVALO_AT_DPI_X:-}" ]; then
  exec env TREVALO_AT_DPI_X=1 xvfb-run -a -s "-screen 0 ${2}x24" "$0" "$@"
fi
dpi=$1
shift 2
wine_run=$(dirname "$0")/../../../cmake/wine-run
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
wineserver -k 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
"$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$wine_run" "$@"
