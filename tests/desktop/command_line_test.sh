#!/usr/bin/env bash
# The program's command line, as a shell meets it: --help and --version print
# on standard output and end with status 0 without opening a window; any
# other argument is named in one line on standard error and ends with status
# 2; output that cannot be written ends with status 1 and says so. No
# display is given, so a window that opened by mistake fails too.
#
# usage: command_line_test.sh PROGRAM VERSION
set -uo pipefail

program=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# check ARGS... : runs the program with ARGS and compares its status, its
# output's first line and the number of lines on each stream with the
# expectations in the variables status, first_out, out_lines (a test
# operator and a number), err_lines and err_pattern (a text standard error
# must hold, or empty).
check() {
    local got_status got_first
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" \
        >"$scratch/out" 2>"$scratch/err" </dev/null
    got_status=$?
    got_first=$(head -n1 "$scratch/out")
    local problem=""
    [ "$got_status" = "$status" ] || problem+=" status $got_status, not $status;"
    [ "$got_first" = "$first_out" ] || problem+=" first line \"$got_first\", not \"$first_out\";"
    # shellcheck disable=SC2086 # out_lines is an operator and a number
    [ "$(wc -l <"$scratch/out")" $out_lines ] || problem+=" $(wc -l <"$scratch/out") lines on stdout;"
    [ "$(wc -l <"$scratch/err")" -eq "$err_lines" ] || problem+=" $(wc -l <"$scratch/err") lines on stderr;"
    if [ -n "$err_pattern" ]; then
        grep -qF -e "$err_pattern" "$scratch/err" || problem+=" stderr lacks $err_pattern;"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: astrivo $*:$problem" >&2
        sed 's/^/  stdout: /' "$scratch/out" >&2
        sed 's/^/  stderr: /' "$scratch/err" >&2
        failures=$((failures + 1))
    fi
}

# Printing and ending well.
status=0 out_lines="-gt 3" err_lines=0 err_pattern=""
first_out="Usage: astrivo [--help | --version]"
check --help
first_out="astrivo $version" out_lines="-eq 1"
check --version
first_out="Usage: astrivo [--help | --version]" out_lines="-gt 3"
check --help --version

# Refused in one line that names the argument.
status=2 first_out="" out_lines="-eq 0" err_lines=1
for argument in -h --Help -help --versio -platform offscreen Sky1.sky "--help=1" ""; do
    err_pattern="\"$argument\""
    check "$argument"
done
err_pattern='"--bogus"'
check --help --bogus
check --bogus --version

# Output that cannot be written (a full disk): status 1 and one line that
# says why, not a silent success.
for argument in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$argument" >/dev/full 2>"$scratch/err" </dev/null
    got_status=$?
    expected="astrivo: cannot write to standard output: No space left on device"
    if [ "$got_status" != 1 ] || [ "$(cat "$scratch/err")" != "$expected" ]; then
        echo "FAIL: astrivo $argument >/dev/full: status $got_status, stderr: $(cat "$scratch/err")" >&2
        failures=$((failures + 1))
    fi
done

if ((failures)); then
    echo "$failures command lines failed" >&2
    exit 1
fi
echo "command line: --help and --version print and end with 0 (1 when the output cannot be written), other arguments end with 2"
