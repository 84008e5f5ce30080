#!/usr/bin/env bash
# What an installation puts on the desktop, installed into a scratch prefix
# from the build: the desktop entry and the AppStream metainfo pass their
# validators without a word, both and the icon are named after the desktop
# id, the metainfo launches that entry and names the built version, and the
# manual pages astrivo(1) and astrivo-chart(1) format without warnings.
#
# usage: packaging_test.sh BUILD_DIR DESKTOP_ID VERSION
set -euo pipefail

build=$1
id=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    fail "install: $(cat "$scratch/install.log")"

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icon="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
manual="$prefix/share/man/man1/astrivo.1"
chart_manual="$prefix/share/man/man1/astrivo-chart.1"
for file in "$desktop" "$metainfo" "$icon" "$manual" "$chart_manual" "$prefix/bin/astrivo" \
    "$prefix/bin/astrivo-chart"; do
    [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done

# Clean means no error, no warning and no hint either (say, a second main
# category).
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate is not silent: $report"
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $report"

grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=astrivo" "$desktop" || fail "the desktop entry does not start astrivo"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names no release $version"
grep -q "<screenshot type=\"default\">" "$metainfo" || fail "the metainfo has no screenshot"
grep -q "<content_rating type=\"oars-1.1\"" "$metainfo" || fail "the metainfo has no content rating"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >"$scratch/manual.txt") ||
    fail "man: $warnings"
[ -z "$warnings" ] || fail "the manual page formats with warnings: $warnings"
grep -q -- "--version" "$scratch/manual.txt" || fail "the manual page does not tell --version"
grep -q "astrivo $version" "$scratch/manual.txt" || fail "the manual page is not of version $version"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$chart_manual" 2>&1 >"$scratch/chart.txt") ||
    fail "man: $warnings"
[ -z "$warnings" ] || fail "the chart maker's manual page formats with warnings: $warnings"
grep -q -- "--list-bodies" "$scratch/chart.txt" || fail "the chart maker's page does not tell --list-bodies"
grep -q "astrivo-chart $version" "$scratch/chart.txt" ||
    fail "the chart maker's page is not of version $version"

echo "packaging: desktop entry, metainfo, icon and manual page installed and valid"
