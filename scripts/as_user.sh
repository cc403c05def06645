# Sourced by the scripts the README names. When a desktop user started one through sudo,
# `as_user` runs a command as that user again (the packages are installed as root, nothing
# else is: the build stays the user's and the program never runs as root for a user). Run
# as root without sudo (a CI machine, a root login), commands run as root.
as_user() {
  if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
    runuser -u "$SUDO_USER" -- env HOME="$(getent passwd "$SUDO_USER" | cut -d: -f6)" "$@"
  else
    "$@"
  fi
}
