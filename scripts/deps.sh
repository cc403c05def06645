#!/usr/bin/env bash
# Installs what building, testing, packaging and running need (Debian 12). Packages are
# installed as root, through sudo when an ordinary user runs this.
set -euo pipefail
pkgs=(build-essential cmake ccache qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev libsqlite3-dev
      libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core poppler-utils
      desktop-file-utils qt6-translations-l10n)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Brak pakietów: ${missing[*]}" >&2
    echo "Zainstaluj je jako root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
