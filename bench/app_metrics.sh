#!/bin/sh
# Application metrics: launch to first painted board and memory at 1x and
# 2x in one run, peak memory, and the processor time over a minute of five
# computers and a minute with a person to move, each beside a minimal Qt
# window. Not a test: figures to read.
#
#   bench/app_metrics.sh [BUILD_DIR]      (default: build; the game must be built)
#   METRICS_ARGS="--scales 1,1.5,2 --minute 0" bench/app_metrics.sh   (start-up only)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program="$build/app/ovilane"
[ -x "$program" ] || { echo "no $program: build the game first (make build)" >&2; exit 1; }

yard_build="$build/bench/app_metrics"
cmake -S "$here/app_metrics" -B "$yard_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$yard_build" >/dev/null

exec python3 "$here/app_metrics/metrics.py" --program "$program" --yardstick "$yard_build/yardstick" ${METRICS_ARGS:-}
