#!/usr/bin/env bash
# Configures and builds everything into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as_user.sh
bash scripts/deps.sh
as_user cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
as_user cmake --build build -j"$(nproc)"
