#!/usr/bin/env bash
# The window program's command line where there is no display: --help and --version print their
# text to standard output and end the program with status 0, an unknown option is named on
# standard error with status 2; no window is made for any of them. The usage and the message are
# in the user's language: Russian for a Russian user, English for another.
# Usage: command_line_smoke.sh TREVALO-BINARY VERSION
set -euo pipefail
binary=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LC_ALL LC_MESSAGES LANG LANGUAGE
fail() {
  echo "command line: $*" >&2
  exit 1
}

out=$("$binary" --version) || fail "--version ended with status $?"
[ "$out" = "trevalo $version" ] || fail "--version printed «$out»"
# LANG     USAGE-LINE     UNKNOWN-OPTION-MESSAGE
while IFS='|' read -r lang usage unknown; do
  out=$(LANG=$lang "$binary" --help) || fail "--help ended with status $? for LANG=$lang"
  grep -qxF "$usage" <<<"$out" || fail "--help printed «$out» for LANG=$lang"
  status=0
  err=$(LANG=$lang "$binary" --bogus 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] || fail "an unknown option ended with status $status"
  grep -qxF "$unknown" <<<"$err" || fail "an unknown option said «$err» for LANG=$lang"
done <<'USERS'
ru_RU.UTF-8|Использование: trevalo [ФАЙЛ]|Неизвестный параметр «--bogus».
C.UTF-8|Usage: trevalo [FILE]|Unknown option '--bogus'.
USERS
echo "command line: --version, --help and an unknown option answered without a display, in Russian and in English"
