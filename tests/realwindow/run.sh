#!/usr/bin/env bash
# Runs a program in a real X window on a private Xvfb display and checks that it shows a window with the
# expected title, draws something, survives pointer input and quits cleanly on SIGTERM.
#   run.sh <program> <expected window title> [program args...]
# Screenshots go to $REALWINDOW_OUT (default: the current directory) as realwindow-<title>.png (the whole
# screen) and realwindow-<title>-window.png (the window, taken before any pointer input).
# With REALWINDOW_REFERENCE=<png> the window's screenshot must match that picture: same size and at most
# $REALWINDOW_TOLERANCE (default 0) pixels differing by more than 1 %. REALWINDOW_ACTIONS=<file> names a
# bash fragment (or several, separated by ':') run after that check, with $win, $out_dir, $log, $prog_pid,
# fail and the helpers below (wait_window, wait_gone, click_in, viewable). A fragment may end the run itself
# with `exit 0` once it has seen the program end as it should.
# The desktop: REALWINDOW_DPI=N starts Xvfb at N dots per inch (default 96); REALWINDOW_XRESOURCES="..."
# loads those X resources (for example "Xft.dpi: 144") before the program starts, as xrdb does;
# REALWINDOW_KESTO_DPI is handed to the program as KESTO_DPI (otherwise KESTO_DPI is cleared).
# REALWINDOW_AUDIODRIVER names SDL's audio driver (default dummy; disk writes the sound to a file).
set -u

prog=${1:?usage: run.sh <program> <title> [args...]}
title=${2:?usage: run.sh <program> <title> [args...]}
shift 2
out_dir=${REALWINDOW_OUT:-$PWD}
slug=$(printf '%s' "$title" | tr -c 'A-Za-z0-9' '-')
shot="$out_dir/realwindow-$slug.png"
wshot="$out_dir/realwindow-$slug-window.png"
log=$(mktemp /tmp/realwindow.XXXXXX)
xvfb_pid=""
prog_pid=""

fail() { echo "realwindow: FAIL: $*" >&2; [ -s "$log" ] && sed 's/^/  | /' "$log" >&2; exit 1; }

cleanup() {
  [ -n "$prog_pid" ] && kill -9 "$prog_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -f "$log"
}
trap cleanup EXIT

for tool in Xvfb xwininfo import convert identify compare; do
  command -v "$tool" >/dev/null || fail "missing tool: $tool"
done
[ -x "$prog" ] || fail "not an executable: $prog"
mkdir -p "$out_dir"

. "$(cd "$(dirname "$0")" && pwd)/xvfb_display.sh"
start_private_xvfb || fail "no free X display in :91..:120"
export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${REALWINDOW_AUDIODRIVER:-dummy}
# SDL's file driver plays at the pace of a sound card, into a file kept beside the screenshots.
[ "$SDL_AUDIODRIVER" = disk ] && export SDL_DISKAUDIOFILE="$out_dir/realwindow-$slug.raw"
# In sanitizer builds, what system libraries keep until exit is not ours to report.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-system-libraries.supp:print_suppressions=0}
unset KESTO_BACKEND KESTO_DPI
[ -n "${REALWINDOW_KESTO_DPI:-}" ] && export KESTO_DPI=$REALWINDOW_KESTO_DPI
# The resource database lives in the root window's RESOURCE_MANAGER property, where xrdb puts it.
if [ -n "${REALWINDOW_XRESOURCES:-}" ]; then
  command -v xprop >/dev/null || fail "missing tool: xprop"
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$REALWINDOW_XRESOURCES" || fail "cannot load X resources"
fi
# The pointer starts in the screen's corner, away from a centred window, so nothing shows a hover look.
command -v xdotool >/dev/null && xdotool mousemove 0 0 2>/dev/null

"$prog" "$@" >"$log" 2>&1 &
prog_pid=$!

# Helpers, also for REALWINDOW_ACTIONS scripts.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
# Prints the id of the viewable window with exactly this title, waiting up to 10 s for it.
wait_window() {
  local w
  for _ in $(seq 100); do
    kill -0 "$prog_pid" 2>/dev/null || { wait "$prog_pid"; rc=$?; prog_pid=""; fail "program exited early (status $rc)"; }
    for w in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\":" | awk '{print $1}'); do
      viewable "$w" && { echo "$w"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# Waits up to 5 s until a window is no longer viewable.
wait_gone() {
  for _ in $(seq 50); do viewable "$1" || return 0; sleep 0.1; done
  return 1
}
# Moves the pointer to a point of a window (its client coordinates) and clicks the left button there.
click_in() {
  local geo wx wy
  geo=$(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
  read -r wx wy <<<"$geo"
  xdotool mousemove $((wx + $2)) $((wy + $3)) sleep 0.15 click 1
  sleep 0.3
}

win=$(wait_window "$title") || fail "no window titled \"$title\" within 10 s"
sleep 1 # first paint and present

import -window "$win" "$wshot" 2>/dev/null || fail "screenshot of the window failed"
sd=$(convert "$wshot" -format '%[fx:standard_deviation]' info: 2>/dev/null)
awk -v s="${sd:-0}" 'BEGIN { exit !(s > 0.02) }' || fail "window looks blank (standard deviation ${sd:-?})"
if [ -n "${REALWINDOW_REFERENCE:-}" ]; then
  [ -s "$REALWINDOW_REFERENCE" ] || fail "no reference picture $REALWINDOW_REFERENCE"
  ref_size=$(identify -format '%wx%h' "$REALWINDOW_REFERENCE" 2>/dev/null)
  win_size=$(identify -format '%wx%h' "$wshot" 2>/dev/null)
  [ "$ref_size" = "$win_size" ] || fail "window is $win_size, reference $ref_size"
  diff_png="$out_dir/realwindow-$slug-diff.png"
  ae=$(compare -metric AE -fuzz 1% "$REALWINDOW_REFERENCE" "$wshot" "$diff_png" 2>&1 >/dev/null)
  ae=${ae%% *}
  awk -v a="${ae:-x}" -v t="${REALWINDOW_TOLERANCE:-0}" 'BEGIN { exit !(a ~ /^[0-9.e+]+$/ && a + 0 <= t + 0) }' ||
    fail "window differs from $REALWINDOW_REFERENCE in ${ae:-?} pixels (see $diff_png)"
  echo "realwindow: window matches $REALWINDOW_REFERENCE ($ae pixels differ)"
fi

# Scripted use of the program (clicks, keys) with the helpers above; several files, separated by ':', run in turn.
if [ -n "${REALWINDOW_ACTIONS:-}" ]; then
  command -v xdotool >/dev/null || fail "REALWINDOW_ACTIONS needs xdotool"
  IFS=: read -r -a action_files <<<"$REALWINDOW_ACTIONS"
  for action_file in "${action_files[@]}"; do
    # shellcheck source=/dev/null
    . "$action_file"
    kill -0 "$prog_pid" 2>/dev/null || fail "program died during the scripted actions ($action_file)"
  done
fi

# Pointer input over the window when xdotool is there (moves and a wheel turn; no clicks, which could open dialogs).
if command -v xdotool >/dev/null; then
  geo=$(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  read -r wx wy ww wh <<<"$geo"
  for f in 1 3 5 7 9; do
    xdotool mousemove $((wx + ww * f / 10)) $((wy + wh * f / 10)) 2>/dev/null
    sleep 0.05
  done
  xdotool click 4 click 5 2>/dev/null
  xdotool mousemove 1275 795 2>/dev/null
  sleep 0.3
  kill -0 "$prog_pid" 2>/dev/null || fail "program died under pointer input"
fi

import -window root "$shot" 2>/dev/null || fail "screenshot of the root window failed"

# Clean quit: SIGTERM becomes a quit request inside the program.
kill -TERM "$prog_pid"
rc=""
for _ in $(seq 100); do
  if ! kill -0 "$prog_pid" 2>/dev/null; then wait "$prog_pid"; rc=$?; break; fi
  sleep 0.1
done
[ -n "$rc" ] || fail "program did not quit within 10 s of SIGTERM"
prog_pid=""
[ "$rc" -eq 0 ] || fail "program exited with status $rc"
grep -qE 'AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:' "$log" && fail "sanitizer report"
echo "realwindow: OK \"$title\" on $display (window $win, sd $sd) -> $shot"
exit 0
