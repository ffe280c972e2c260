#!/usr/bin/env bash
# The window program's command line where there is no display: --help and --version print their
# text to standard output and end the program with status 0, an unknown option is named on
# standard error with status 2; no window is made for any of them.
# Usage: command_line_smoke.sh TREVALO-BINARY VERSION
set -euo pipefail
binary=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() {
  echo "command line: $*" >&2
  exit 1
}

out=$("$binary" --version) || fail "--version ended with status $?"
[ "$out" = "trevalo $version" ] || fail "--version printed «$out»"
out=$("$binary" --help) || fail "--help ended with status $?"
grep -qx 'Использование: trevalo \[ФАЙЛ\]' <<<"$out" || fail "--help printed «$out»"
status=0
err=$("$binary" --bogus 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status"
grep -qF 'Неизвестный параметр «--bogus»' <<<"$err" || fail "an unknown option said «$err»"
echo "command line: --version, --help and an unknown option answered without a display"
