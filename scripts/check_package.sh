#!/usr/bin/env bash
# Builds the Debian package and checks what it holds: the program, the installation step,
# the reference data, the menu entry and its icon, and dependencies on the Qt runtime.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(bash scripts/package.sh | tail -n 1)
contents=$(dpkg-deb -c "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
failed=0
need() {
  if ! grep -q -- "$2" <<<"$3"; then
    echo "package check: $1 missing ($2)" >&2
    failed=1
  fi
}
need "program" "/usr/bin/zorvik$" "$contents"
need "installation step" "/usr/bin/zorvik-install$" "$contents"
for f in data/*.csv; do need "reference data" "/usr/share/zorvik2008/refdata/$(basename "$f")$" "$contents"; done
need "desktop entry" "/usr/share/applications/zorvik.desktop$" "$contents"
need "icon" "/usr/share/icons/hicolor/scalable/apps/zorvik.svg$" "$contents"
for p in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6printsupport6 fonts-liberation2 fonts-dejavu-core; do
  need "dependency" "\b$p\b" "$depends"
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
desktop-file-validate "$tmp/usr/share/applications/zorvik.desktop" || failed=1
grep -q "^Name=Zorvik 2008 — rozliczenie roczne PIT$" "$tmp/usr/share/applications/zorvik.desktop" || failed=1
[ "$failed" -eq 0 ] || { echo "package check: failed ($deb)" >&2; exit 1; }
echo "package check: $deb ok (Depends: $depends)"
