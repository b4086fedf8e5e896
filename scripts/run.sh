#!/usr/bin/env bash
# Installs what is missing, builds Tessagram and starts it in the current folder (where it
# keeps its settings file tessagram.cfg).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target tessagram -j "$(nproc)"
exec "$root/build/tessagram"
