#!/usr/bin/env bash
# Starts the real program on an X server of its own (Xvfb), waits for a window of the expected
# title (the main window's, or the preview's when a file is given), takes a screenshot of the
# screen and ends the program.
# Usage: window_smoke.sh TREVALO-BINARY EXPECTED-TITLE SCREENSHOT.xwd [ARGUMENT...]
set -euo pipefail
binary=$1 title=$2 shot=$3

if [ -z "${TREVALO_SMOKE_DISPLAY:-}" ]; then
  exec env TREVALO_SMOKE_DISPLAY=1 xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
# The widget tests run offscreen; this one wants the real X server.
unset QT_QPA_PLATFORM
shift 3

# Started with SIGPIPE and SIGXFSZ at their default, whatever the caller ignores: the program
# must ignore them itself.
env --default-signal=PIPE,XFSZ "$binary" "$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

for _ in $(seq 200); do
  if xwininfo -root -tree | grep -qF "\"$title\""; then
    # A save beyond a file-size limit or into a FIFO whose reader left must fail with a message,
    # not end the program: SIGPIPE (13) and SIGXFSZ (25) are ignored.
    ignored=$((16#$(awk '/^SigIgn:/ { print $2 }' "/proc/$pid/status")))
    if (((ignored >> 12 & 1) == 0 || (ignored >> 24 & 1) == 0)); then
      echo "smoke: trevalo does not ignore SIGPIPE and SIGXFSZ" >&2
      exit 1
    fi
    xwd -root -silent -out "$shot"
    [ -s "$shot" ] || { echo "smoke: the screenshot is empty" >&2; exit 1; }
    kill -TERM "$pid"
    wait "$pid" || true
    trap - EXIT
    echo "smoke: window \"$title\" shown; screenshot in $shot"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || { echo "smoke: trevalo ended before its window showed" >&2; exit 1; }
  sleep 0.1
done
echo "smoke: no window titled \"$title\" within 20 s" >&2
exit 1
