#!/usr/bin/env bash
# Builds the Debian package of the program: build/zorvik_<version>_<arch>.deb.
# Install it with: apt install ./build/zorvik_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as_user.sh
bash scripts/deps.sh
as_user cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
as_user cmake --build build -j"$(nproc)" --target zorvik zorvik-install
(cd build && as_user cpack -G DEB >/dev/null)
ls build/zorvik_*.deb
