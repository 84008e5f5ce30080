#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it on the
# shipped data files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release --target astrivo
exec build/release/src/qt/astrivo "$@"
