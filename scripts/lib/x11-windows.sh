# Sourced by the scripts and tests that drive windows on an X server with xdotool.
# Wine (and sometimes a toolkit) maps short-lived windows under the title a lasting one will have,
# so a window is taken only once it is visible and the same window is found twice in a row, and a
# key sent to a window that has gone meanwhile is sent again to the window found then.

# Prints the id of the visible window titled exactly TITLE (an extended regular expression), when
# the same window is found twice 0.1 s apart; fails otherwise.
steady_window() {
  local first second
  first=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
  [ -n "$first" ] || return 1
  sleep 0.1
  second=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
  [ "$first" = "$second" ] || return 1
  echo "$first"
}

# Succeeds when a steady window titled TITLE exists and is not the window EXCEPT (optional).
has_steady_window() {
  local id
  id=$(steady_window "$1") || return 1
  [ "$id" != "${2:-}" ]
}

# Sends KEY to the steady window titled TITLE that is not EXCEPT (optional; "" for none), within
# 20 s: polled until such a window exists, and sent again when xdotool finds it gone. Prints the
# id of the window that took the key.
send_key_to_window() {
  local title=$1 key=$2 except=${3:-} id
  for _ in $(seq 100); do
    if id=$(steady_window "$title") && [ "$id" != "$except" ] &&
      xdotool key --window "$id" "$key" 2>/dev/null; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window titled \"$title\" took the key $key within 20 s" >&2
  return 1
}
