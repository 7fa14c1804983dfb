#!/bin/sh
# The game's processor time during a game of five computers while a screen
# reader (Orca if installed, else an AT-SPI listener for every event) is on
# the accessibility bus. Not a test: figures to read.
#
#   bench/access_cost.sh [BUILD_DIR] [--listener orca|atspi] [--seconds N]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build="$root/build"
case "${1:-}" in
  ""|--*) ;;
  *) build=$1; shift ;;
esac
build=$(cd "$build" && pwd)
program="$build/app/ovilane"
[ -x "$program" ] || { echo "no $program: build the game first (make build)" >&2; exit 1; }
exec python3 "$here/access_cost/cost.py" --program "$program" "$@"
