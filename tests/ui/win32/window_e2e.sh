#!/usr/bin/env bash
# End to end under Wine, on the X server in DISPLAY: first trevalo.exe --version, which answers in
# a message box and ends; then starts trevalo.exe, presses «Открыть файл...»,
# gives a path with Cyrillic letters to the open dialog, waits for the preview window, saves the
# TXT list through the save dialog and compares its bytes with the Linux converter's output for
# the same file. Then it opens the same table from a path too long for the status line, with long
# lines before it, and checks what the screen shows: the status line ends with the same count as
# before, and End in the file view scrolls to the end of the longest line, where a line whose tab
# stops at column 1008 looks exactly like one padded with spaces to it. trevalo-driver.exe does
# every step with Win32 messages inside the Wine session; each step waits for its state with a
# time-out.
# Usage: window_e2e.sh WINDOWS-BUILD-DIR LINUX-TREVALO-CONVERT WORK-DIR   (WINEPREFIX set)
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
build=$1 convert=$2 work=$3

version=$(sed -n 's/^project(Trevalo VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
main="Trevalo — версия $version"
label=1001 memo=1002 btnOpen=1004 btnSaveTxt=1005  # ui/win32/design_win.h

driver() { "$root/cmake/wine-run" "$build/tests/ui/win32/trevalo-driver.exe" "$@"; }
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }  # Wine's drive Z: is the root
expect() {  # WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "window_e2e: $1: expected «$2», got «$3»" >&2
    exit 1
  fi
}
fail() {
  echo "window_e2e: $*" >&2
  exit 1
}
# Runs COMMAND... until it succeeds, at most 100 times (each driver step takes a moment).
poll() {  # WHAT COMMAND...
  local what=$1
  shift
  for _ in $(seq 100); do
    "$@" && return 0
  done
  fail "$what"
}

rm -rf "$work"
folder="$work/съёмка 2024"
mkdir -p "$folder"
input="$folder/участок №1.idx"
cp "$root/tests/fixtures/cyrillic_ids_and_awkward_numbers_cp1251.idx" "$input"

"$root/cmake/wine-run" "$build/app/trevalo.exe" --version &
program=$!
expect "the version's message box" "trevalo $version" "$(driver box Trevalo)"
wait "$program" || fail "trevalo.exe --version ended with status $?"

"$root/cmake/wine-run" "$build/app/trevalo.exe" &
program=$!
trap 'driver close "$main" >/dev/null 2>&1 || true; wait "$program" 2>/dev/null || true' EXIT

driver wait "$main"
expect "label at start" "  Файл не выбран" "$(driver text "$main" "$label")"
driver click "$main" "$btnOpen"
driver file-dialog "$main" "$(windows_path "$input")"
driver wait "Выходной файл — участок №1.idx"
expect "lines in the file view" "$(tr -cd '\n' <"$input" | wc -c)" "$(driver count "$main" "$memo")"
case $(driver text "$main" "$label") in
  "Файл: $(windows_path "$input")   (подготовлено строк данных: "*")") ;;
  *) echo "window_e2e: unexpected label «$(driver text "$main" "$label")»" >&2; exit 1 ;;
esac

driver click "$main" "$btnSaveTxt"
driver file-dialog "$main" "$(windows_path "$folder/вывод")"  # the dialog adds .txt
expect "confirmation" "Сохранено: $(windows_path "$folder/вывод.txt")" "$(driver message "$main")"
# What the status line shows ends with the count (the last 60 pixels of its text).
driver text-end "$main" "$label" 60 "$work/status-short.pixels" >/dev/null

"$convert" --codepage 1251 --classes meas --txt "$work/linux.txt" "$input"
if ! cmp "$work/linux.txt" "$folder/вывод.txt"; then
  echo "window_e2e: the TXT saved by trevalo.exe differs from trevalo-convert's (see $work)" >&2
  exit 1
fi
long_folder="$work/Исходные данные съёмки участка № 17 в масштабе 1-500 для проектирования"
long_folder+="/полевой сезон 2024 года, бригада Петрова, окончательная редакция"
mkdir -p "$long_folder"
long_input="$long_folder/участок №1 (полный).idx"
long_line=$(printf 'a%.0s' $(seq 1003))
{
  printf '%s\tEND;\r\n' "$long_line"  # line 0, the longest: 1012 columns
  printf '%s\tEND\r\n' "$long_line"   # line 1: the tab from column 1003 stops at 1008
  printf '%s     END\r\n' "$long_line" # line 2: spaces to column 1008
  cat "$input"
} >"$long_input"
driver click "$main" "$btnOpen"
driver file-dialog "$main" "$(windows_path "$long_input")"
preview="Выходной файл — участок №1 (полный).idx"
driver wait "$preview"
read -r text_end width < <(driver text-end "$main" "$label" 60 "$work/status-long.pixels")
[ "$text_end" -le "$width" ] || fail "the status line's text runs past its edge"
cmp -s "$work/status-short.pixels" "$work/status-long.pixels" ||
  fail "with a long path the status line does not end with the count as with a short one"

# The preview goes aside so that the file view is seen whole.
driver move "$preview" 1440 182
driver key "$main" "$memo" END
scrolled_to_end() {
  local scroll end
  read -r scroll end < <(driver sideways "$main" "$memo")
  [ "$scroll" -gt 0 ] && [ "$scroll" = "$end" ]
}
poll "End in the file view did not scroll to the end of the longest line" scrolled_to_end
[ "$(driver row "$main" "$memo" 1 "$work/tabbed.pixels")" -gt 0 ] || fail "line 1 shows nothing"
driver row "$main" "$memo" 2 "$work/spaced.pixels" >/dev/null
cmp -s "$work/tabbed.pixels" "$work/spaced.pixels" ||
  fail "at the end of the lines the tabbed line looks unlike the one padded with spaces"

driver close "$main"
wait "$program"
trap - EXIT
echo "window_e2e: trevalo.exe opened, previewed and saved «$input» as the converter does," \
  "kept the count in sight with a long path and scrolled to the end of a long tabbed line"
