#!/usr/bin/env bash
# Runs the real program as a Russian user under a window manager (openbox) on a 1366x768 Xvfb
# screen and checks what only a window manager shows:
#   - the main window's frame, title bar included, lies inside the screen;
#   - the window carries the program's icon and the class that the desktop entry's
#     StartupWMClass names, so docks and task switchers show it as Trevalo;
#   - Enter on the focused «Открыть файл...» opens the open dialog, titled in Russian by Qt's
#     own translation;
#   - after a file with data is chosen, the preview is a transient tool window of the main
#     window and stays above it when the main window is activated;
#   - a preview the user moved and closed comes back where it was moved to with the next file.
# Usage: window_manager_smoke.sh TREVALO-BINARY MAIN-TITLE IDX-FILE WINDOW-CLASS
set -euo pipefail
binary=$1 title=$2 idx=$3 window_class=$4

if [ -z "${TREVALO_WM_DISPLAY:-}" ]; then
  exec env TREVALO_WM_DISPLAY=1 xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$@"
fi
# The widget tests run offscreen with the C locale; this one wants X and a Russian user.
unset QT_QPA_PLATFORM LC_ALL LC_MESSAGES LANGUAGE
export LANG=ru_RU.UTF-8
screen_w=1366 screen_h=768

pids=()
work=$(mktemp -d)
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
detail=
fail() {
  echo "wm smoke: $*${detail:+ ($detail)}" >&2
  exit 1
}
# Polls COMMAND every 0.1 s for up to 20 s; fails with MESSAGE when it never succeeds.
poll() {
  local message=$1
  shift
  for _ in $(seq 200); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "$message"
}
# shellcheck source=../../../scripts/lib/x11-windows.sh
. "$(dirname "$0")/../../../scripts/lib/x11-windows.sh"
window_named() { steady_window "$1"; }
has_window() { has_steady_window "$1"; }

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
poll "openbox did not start" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

"$binary" &
pids+=($!)
poll "no window titled \"$title\"" has_window "$title"
main=$(window_named "$title")

# The frame: the client's place and size grown by the frame extents the window manager announces.
frame_inside() {
  local extents x y w h
  extents=$(xprop -id "$main" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' | tr -d ' ') || return 1
  [ -n "$extents" ] || return 1
  IFS=, read -r left right top bottom <<<"$extents"
  x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $NF}')
  y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $NF}')
  w=$(xwininfo -id "$main" | awk '/Width:/ {print $NF}')
  h=$(xwininfo -id "$main" | awk '/Height:/ {print $NF}')
  detail="frame $((x - left)),$((y - top)) to $((x + w + right)),$((y + h + bottom))"
  [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
    [ $((x + w + right)) -le $screen_w ] && [ $((y + h + bottom)) -le $screen_h ]
}
poll "the main window's frame is not inside the ${screen_w}x${screen_h} screen" frame_inside
echo "wm smoke: main window $detail inside the screen"
detail=

xprop -id "$main" WM_CLASS | grep -qF "\"$window_class\"" ||
  fail "the main window's class is not \"$window_class\": $(xprop -id "$main" WM_CLASS)"
# The icon in a title bar's size and a task switcher's. Read whole first: grep -q would stop
# reading at its match and end xprop, and the pipe, with SIGPIPE.
icons=$(xprop -id "$main" _NET_WM_ICON)
for size in 16 48; do
  grep -qF "Icon ($size x $size)" <<<"$icons" || fail "the main window has no ${size}x${size} icon"
done
echo "wm smoke: main window of class \"$window_class\" with the program's icon"

# The file view has the focus first; Tab goes on to «Открыть файл...».
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers Tab Return
poll "Enter on «Открыть файл...» showed no open dialog titled «Открыть»" has_window "Открыть"
dialog=$(window_named "Открыть")
xdotool windowactivate --sync "$dialog"
xdotool type --delay 10 "$idx"
xdotool key Return
preview_title="Выходной файл — $(basename "$idx")"
poll "no preview titled \"$preview_title\"" has_window "$preview_title"
preview=$(window_named "$preview_title")

xprop -id "$preview" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" ||
  fail "the preview is not a transient window of the main window"
xprop -id "$preview" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY ||
  fail "the preview is not a tool window: $(xprop -id "$preview" _NET_WM_WINDOW_TYPE)"

# Activating the main window must leave the preview above it.
xdotool windowactivate --sync "$main"
preview_above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do
    printf '%d\n' "$id"
  done)
  [ "$(grep -n -x "$preview" <<<"$order" | cut -d: -f1)" -gt "$(grep -n -x "$main" <<<"$order" | cut -d: -f1)" ]
}
poll "the preview went below the main window when the main window was activated" preview_above
echo "wm smoke: open dialog in Russian, preview kept above the main window"

# The user moves the preview off the status line and closes it (Alt+F4, openbox's binding).
place() { xwininfo -id "$1" | awk '/Absolute upper-left [XY]/ {printf "%s ", $NF}'; }
xdotool windowmove --sync "$preview" 40 300
moved=$(place "$preview")
xdotool windowactivate --sync "$preview"
xdotool key --clearmodifiers alt+F4
poll "the preview did not close" sh -c "! xwininfo -id $preview | grep -q IsViewable"
# The next file, chosen as before: «Открыть файл...» still has the focus.
next_idx=$work/next.idx
cp "$idx" "$next_idx"
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers Return
poll "no second open dialog" has_window "Открыть"
xdotool windowactivate --sync "$(window_named "Открыть")"
xdotool type --delay 10 "$next_idx"
xdotool key Return
poll "no preview of the next file" has_window "Выходной файл — next.idx"
preview=$(window_named "Выходной файл — next.idx")
at_moved_place() { detail="at $(place "$preview"), moved to $moved"; [ "$(place "$preview")" = "$moved" ]; }
poll "the preview did not come back where the user moved it" at_moved_place
echo "wm smoke: the preview came back where the user moved it"
