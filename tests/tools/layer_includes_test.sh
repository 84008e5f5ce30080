#!/bin/bash
# Every folder of src/ includes only the folders below it in the layer table
# of docs/ARCHITECTURE.md, and the drawing (chart) none of the ephemerides
# (solar, astrometry): it reads the scene of the instant instead.
# Usage: layer_includes_test.sh SRC_DIR
set -u
src=${1:?source folder}

declare -A allowed=(
    [core]="core"
    [platform]="core platform"
    [headless]="core platform headless"
    [astrometry]="core astrometry"
    [solar]="core solar"
    [catalog]="core platform catalog"
    [sky]="core platform astrometry solar catalog sky"
    [chart]="core platform catalog sky chart"
    [pointer]="core platform astrometry solar catalog sky chart pointer"
    [ui]="core platform astrometry solar catalog sky chart pointer ui"
    [controller]="core platform astrometry solar catalog sky chart pointer ui controller"
    [qt]="core platform headless astrometry solar catalog sky chart pointer ui controller qt"
)

failures=0
for dir in "$src"/*/; do
    folder=$(basename "$dir")
    if [[ -z ${allowed[$folder]+set} ]]; then
        echo "src/$folder is a folder the layer table does not know"
        failures=$((failures + 1))
        continue
    fi
    while IFS= read -r line; do
        file=${line%%:*}
        included=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
        if [[ " ${allowed[$folder]} " != *" $included "* ]]; then
            echo "${file#"$src"/} includes a header of $included/"
            failures=$((failures + 1))
        fi
    done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include "[a-z_]+/' "$dir" || true)
done

# Only src/qt includes Qt.
while IFS= read -r line; do
    echo "${line#"$src"/} includes Qt outside qt/"
    failures=$((failures + 1))
done < <(grep -rlE '^[[:space:]]*#[[:space:]]*include <Q' "$src" | grep -v "^$src/qt/" || true)

if ((failures > 0)); then
    echo "$failures include(s) across the layers"
    exit 1
fi
echo "every include keeps to its layer"
