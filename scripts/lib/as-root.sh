# Sourced by the scripts that change the machine (its packages, its locales).

# Runs COMMAND... as root: through sudo, unless the script already runs as root (in a container).
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Makes the UTF-8 locale NAME (ru_RU, en_US, ...) when the machine lacks it.
ensure_locale() {
  locale -a | grep -qx "$1.utf8" || as_root localedef -i "$1" -f UTF-8 "$1.UTF-8"
}
