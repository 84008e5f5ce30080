#!/usr/bin/env bash
# Starts the built program in a virtual X display and saves a screenshot of
# the whole screen as a PNG. Needs xvfb, x11-apps (xwd) and netpbm.
#   tools/screenshot.sh [program] [output.png] [seconds]
set -euo pipefail
program=${1:-build/release/src/qt/astrivo}
output=${2:-astrivo-screenshot.png}
wait=${3:-8}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
program=$(realpath "$program")
(cd "$scratch" && xvfb-run -a -s "-screen 0 1280x900x24" bash -c "
  '$program' & pid=\$!
  sleep $wait
  xwd -root -silent > '$scratch/screen.xwd'
  kill \$pid")
xwdtopnm "$scratch/screen.xwd" 2>/dev/null | pnmtopng > "$output"
echo "wrote $output"
