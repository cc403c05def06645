#!/usr/bin/env bash
# Installs, builds, checks the Debian package and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as_user.sh
bash scripts/build.sh
bash scripts/check_package.sh
as_user env QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
