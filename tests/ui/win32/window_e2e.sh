#!/usr/bin/env bash
# End to end under Wine, on the X server in DISPLAY: starts trevalo.exe, presses «Открыть файл...»,
# gives a path with Cyrillic letters to the open dialog, waits for the preview window, saves the
# TXT list through the save dialog and compares its bytes with the Linux converter's output for
# the same file. trevalo-driver.exe does every step with Win32 messages inside the Wine session;
# each step waits for its state with a time-out.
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

rm -rf "$work"
folder="$work/съёмка 2024"
mkdir -p "$folder"
input="$folder/участок №1.idx"
cp "$root/tests/fixtures/cyrillic_ids_and_awkward_numbers_cp1251.idx" "$input"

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

"$convert" --codepage 1251 --classes meas --txt "$work/linux.txt" "$input"
if ! cmp "$work/linux.txt" "$folder/вывод.txt"; then
  echo "window_e2e: the TXT saved by trevalo.exe differs from trevalo-convert's (see $work)" >&2
  exit 1
fi
driver close "$main"
wait "$program"
trap - EXIT
echo "window_e2e: trevalo.exe opened, previewed and saved «$input» as the converter does"
