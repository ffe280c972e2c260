#!/bin/sh
# Runs a Qt program as on a screen of WIDTHxHEIGHT pixels at a display scale of SCALE per cent
# (QT_SCALE_FACTOR, as a desktop sets it): on an X server of its own (Xvfb), under the openbox
# window manager, which frames the windows as a desktop does.
# Usage: at_scale.sh SCALE WIDTHxHEIGHT PROGRAM [ARGUMENT...]
set -eu
if [ -z "${TREVALO_AT_SCALE_X:-}" ]; then
  exec env TREVALO_AT_SCALE_X=1 xvfb-run -a -s "-screen 0 ${2}x24" "$0" "$@"
fi
scale=$1
shift 2
openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
trap 'kill "$openbox" 2>/dev/null || true' EXIT
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && break
  sleep 0.1
done
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$(echo "$scale" | sed 's/\(.*\)\(..\)$/\1.\2/') "$@"
