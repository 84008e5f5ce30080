#!/usr/bin/env bash
# The shipped condensed Bright Star file is what the program's own builder
# makes from the published catalogue shipped beside it: regenerated into a
# scratch folder, it comes out byte for byte.
#
#   regenerated_catalogue_test.sh GENERATOR DATA_DIR
set -euo pipefail
generator=$1
data=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$generator" "$data/BS_catalog.dat" "$scratch/BS_catalog_cond.dat"
if ! cmp "$data/BS_catalog_cond.dat" "$scratch/BS_catalog_cond.dat"; then
  echo "data/BS_catalog_cond.dat is not what the builder makes from data/BS_catalog.dat" >&2
  diff "$data/BS_catalog_cond.dat" "$scratch/BS_catalog_cond.dat" | head -n 10 >&2 || true
  exit 1
fi
lines=$(wc -l <"$scratch/BS_catalog_cond.dat")
[ "$lines" -eq 9110 ] || { echo "expected 9110 stars, got $lines" >&2; exit 1; }
echo "regenerated BS_catalog_cond.dat: $lines lines, identical"
