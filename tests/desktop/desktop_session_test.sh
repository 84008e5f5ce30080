#!/usr/bin/env bash
# Runs the real program on a desktop as a new user meets it: an X server of
# its own (Xvfb) with the openbox window manager, an empty working folder,
# the window maximised by the window manager. Each start must plot its first
# sky at the pane's real size and fill the pane; the arrows pan it without a
# click first, at start and after a dialog closes; after a right click on the
# map (the info box opens beside it without taking the focus) an accelerator
# still steps the time, and it does so from the info box too. Then a
# catalogue of Hipparcos's size is loaded from the menu, and the map is drawn
# again at once, after the load and after a turn of the wheel.
#
# usage: desktop_session_test.sh PROGRAM GEN_RAW_CATALOGS GEN_CONDENSED
# The program reports sizes and entries on standard error (ASTRIVO_TRACE);
# the two tools write synthetic published catalogues and condense them with
# the program's own builder.
set -euo pipefail

program=$(realpath "$1")
gen_raw=$(realpath "$2")
gen_condensed=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
xvfb_pid=""
wm_pid=""
app_pid=""

# Ends what the test started, each by its own process id.
cleanup() {
    set +e
    for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command until it succeeds, for at most about $1 seconds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    while ! "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# An X server on a free display, which it names on descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 10 test -s "$scratch/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$scratch/display")"
unset XAUTHORITY

# openbox with its default settings, from a home of its own.
mkdir -p "$scratch/home"
HOME="$scratch/home" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start"

export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/home/.config"
export LC_ALL=C.UTF-8

# The last trace line of the running program that names command $1.
trace_of() {
    grep "^trace: command $1 " "$err" | tail -n1
}

# Starts the program from an empty folder and waits for its first plot;
# sets `first` to the trace line of that plot.
start_program() {
    local folder="$scratch/work$1"
    mkdir "$folder"
    err="$scratch/err$1"
    : >"$err"
    (cd "$folder" && exec env ASTRIVO_TRACE=1 "$program" 2>"$err") &
    app_pid=$!
    wait_for 30 trace_of 0 || fail "start $1: no first plot; $(cat "$err")"
    first=$(trace_of 0)
}

stop_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

# Words of a trace line: "trace: command ID canvas WxH pane WxH at X,Y gmt H:MM date M/D/Y
# plotms MS", MS the milliseconds the last plot on the screen took.
field() {
    awk -v name="$2" '{ for (i = 1; i < NF; ++i) if ($i == name) print $(i + 1) }' <<<"$1"
}

# Whether the pane, as the screen shows it, is plotted all over: every cell
# of a 3 x 3 grid over it has lit pixels (the stale first plot filled the
# top-left corner only). $1 is the scale factor from pane to screen pixels.
pane_is_plotted() {
    local at size
    at=$(field "$first" at)
    size=$(field "$first" pane)
    import -window root -depth 8 "ppm:$scratch/shot.ppm" 2>/dev/null || return 1
    python3 "$here/pane_coverage.py" "$scratch/shot.ppm" "${at%,*}" "${at#*,}" \
        "${size%x*}" "${size#*x}" "$1"
}

scales=(1 1 1.5)
for run in 0 1 2; do
    scale=${scales[$run]}
    QT_SCALE_FACTOR=$scale start_program "$run"
    canvas=$(field "$first" canvas)
    pane=$(field "$first" pane)
    [ "$canvas" = "$pane" ] || fail "start $run (scale $scale): first plot at $canvas in a pane of $pane"
    # The screen is 1280 pixels wide, that is 1280 / scale of the program's.
    awk -v w="${pane%x*}" -v s="$scale" 'BEGIN { exit !(w * s > 1250) }' ||
        fail "start $run (scale $scale): the pane of $pane is not maximised"
    wait_for 20 pane_is_plotted "$scale" || fail "start $run (scale $scale): the plot does not fill the pane"
    if ((run < 2)); then stop_program; fi
done

# The last start runs on: a right click on the map opens the info box beside
# it, and the map keeps the focus.
main=$(xdotool search --onlyvisible --name '^Bright Star$' | head -n1)
[ -n "$main" ] || fail "no main window titled Bright Star"
at=$(field "$first" at)
size=$(field "$first" pane)
cx=$(python3 -c "print(round((${at%,*} + ${size%x*} / 2) * $scale))")
cy=$(python3 -c "print(round((${at#*,} + ${size#*x} / 2) * $scale))")
# Takes a screenshot into $1.
shot() {
    import -window root -depth 8 "ppm:$1" 2>/dev/null
}

# Whether the pane on the screen differs from the screenshot $1.
pane_changed_from() {
    shot "$scratch/now.ppm" &&
        python3 "$here/pane_changed.py" "$1" "$scratch/now.ppm" "${at%,*}" "${at#*,}" \
            "${size%x*}" "${size#*x}" "$scale"
}

# Waits until two screenshots a moment apart show the same pane; leaves it in $1.
settled_shot() {
    local deadline=$((SECONDS + 10))
    shot "$1"
    while sleep 0.3 && pane_changed_from "$1"; do
        ((SECONDS < deadline)) || return 1
        shot "$1"
    done
}

# Without a click first the arrows pan the map: it has the keyboard focus
# from the start, and again after a dialog (Find, closed by Escape) closes.
settled_shot "$scratch/start.ppm" || fail "the map does not settle"
xdotool key Left
wait_for 10 pane_changed_from "$scratch/start.ppm" || fail "Left at start did not pan the map"
settled_shot "$scratch/panned.ppm" || fail "the map does not settle after Left"
xdotool key ctrl+f
wait_for 10 xdotool search --onlyvisible --name '^Find' || fail "Ctrl-F opened no Find dialog"
xdotool key Escape
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Find'" || fail "Escape left Find open"
# A key typed before the window manager hands the focus back from the closed
# dialog goes nowhere, whatever the program does: press once it has.
wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" = $main ]" ||
    fail "the main window was not active again after Find closed"
xdotool key Right
wait_for 10 pane_changed_from "$scratch/panned.ppm" || fail "Right after Find closed did not pan the map"

xdotool mousemove "$cx" "$cy" click 3
wait_for 10 xdotool search --onlyvisible --name '^Astrivo Info' || fail "no info box after a right click"
info=$(xdotool search --onlyvisible --name '^Astrivo Info' | head -n1)
[ "$(xdotool getactivewindow)" = "$main" ] || fail "the info box took the focus"
eval "$(xdotool getwindowgeometry --shell "$info")"
((X > cx || X + WIDTH < cx || Y > cy || Y + HEIGHT < cy)) || fail "the info box covers the map's centre"

# Minutes from the time of trace line $1 to that of trace line $2.
minutes_between() {
    python3 - "$(field "$1" date) $(field "$1" gmt)" "$(field "$2" date) $(field "$2" gmt)" <<'PY'
import sys
from datetime import datetime
a, b = (datetime.strptime(t, "%m/%d/%Y %H:%M") for t in sys.argv[1:3])
print(round((b - a).total_seconds() / 60))
PY
}

expect_step() {
    local moved
    moved=$(minutes_between "$2" "$3")
    ((moved == $4)) || fail "$1 moved the time by $moved minutes, not $4"
}

# An hour later by Ctrl-H while the info box is open.
xdotool key ctrl+h
wait_for 10 trace_of 147 || fail "Ctrl-H with the info box open did nothing"
expect_step Ctrl-H "$first" "$(trace_of 147)" 60

# A day later by Ctrl-D with the focus in the info box.
xdotool windowactivate --sync "$info"
[ "$(xdotool getactivewindow)" = "$info" ] || fail "could not activate the info box"
xdotool key ctrl+d
wait_for 10 trace_of 149 || fail "Ctrl-D in the info box did nothing"
expect_step Ctrl-D "$(trace_of 147)" "$(trace_of 149)" 1440

# A catalogue of Hipparcos's size in the working folder, loaded by "Load Hip
# Cat" (its default magnitude limit 7 once made it wait for Plot): the map
# is drawn again with it, and again at once after a turn of the wheel.
mkdir "$scratch/raw"
"$gen_raw" --dir "$scratch/raw" --bright 0 --tycho 0 >/dev/null
"$gen_condensed" --hipparcos "$scratch/raw/hip_main.dat" "$scratch/work2/hip_main_cond.dat" >/dev/null
xdotool windowactivate --sync "$main"
settled_shot "$scratch/bright.ppm" || fail "the map does not settle"
xdotool key alt+c h
wait_for 30 trace_of 183 || fail "Load Hip Cat did nothing"
wait_for 10 pane_changed_from "$scratch/bright.ppm" || fail "the map was not drawn again after Load Hip Cat"
settled_shot "$scratch/hipparcos.ppm" || fail "the map does not settle after the load"
loaded_plot=$(field "$(trace_of 183)" plotms)
xdotool mousemove "$cx" "$cy" click 4
if ((loaded_plot <= 500)); then
    wait_for 10 pane_changed_from "$scratch/hipparcos.ppm" || fail "a turn of the wheel left the map as it was"
else
    # Only a machine too busy to plot in half a second leaves the wheel's
    # view to Plot.
    sleep 2
    ! pane_changed_from "$scratch/hipparcos.ppm" ||
        fail "after a plot of $loaded_plot ms the wheel did not wait for Plot"
    xdotool key ctrl+p
    wait_for 10 pane_changed_from "$scratch/hipparcos.ppm" || fail "Plot did not draw the wheel's view"
    echo "desktop session: the load's plot took $loaded_plot ms, so the wheel waited for Plot"
fi
stop_program
echo "desktop session: 3 starts plotted at the pane's size, accelerators work beside the info box," \
    "a Hipparcos-size catalogue drawn at once after its load and a wheel turn"
