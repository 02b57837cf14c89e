# Starts gnome-keyring's Secret Service on the current session bus with an unlocked "login" collection
# made from the password $1, and returns only once the bus name has its owner and the collection answers
# unlocked. The daemon takes the name a moment after `--unlock` returns: a client that asks earlier makes
# the bus start a second daemon, with no unlocked collection, which then waits for a prompt.
# Source it; exports what the daemon prints (GNOME_KEYRING_CONTROL, GNOME_KEYRING_PID).
tessaro_start_keyring() {
  local password=$1 deadline
  eval "$(printf '%s' "$password" | gnome-keyring-daemon --unlock --components=secrets)" || return 1
  # Bounded by time: on a busy machine each question to the bus takes long.
  deadline=$((${EPOCHREALTIME//[!0-9]/} + 30000000))
  while [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ]; do
    tessaro_keyring_ready && return 0
    sleep 0.05
  done
  echo "gnome-keyring did not answer on org.freedesktop.secrets with an unlocked collection" >&2
  return 1
}

# Asks the bus first, so a name without an owner is never activated by the question itself.
tessaro_keyring_ready() {
  local collection
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true || return 1
  collection=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.secrets /org/freedesktop/secrets \
    org.freedesktop.Secret.Service.ReadAlias string:default 2>/dev/null | tr -d ' ')
  case $collection in /org/freedesktop/secrets/collection/*) ;; *) return 1 ;; esac
  dbus-send --session --print-reply=literal --dest=org.freedesktop.secrets "$collection" \
    org.freedesktop.DBus.Properties.Get string:org.freedesktop.Secret.Collection string:Locked 2>/dev/null |
    grep -q false
}
