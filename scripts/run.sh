#!/usr/bin/env bash
# Installs, builds and starts the program. On the first start the installation step
# creates the data folder (an existing one is left as it is).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as_user.sh
bash scripts/build.sh
as_user ./build/tools/zorvik-install "$@"
as_user ./build/app/zorvik
