#!/usr/bin/env bash
# The showcase's time to its first frame against a minimal SDL program that opens one window and
# presents once, both on a private Xvfb display, run in turn from showcase/data.
#   bench/first_frame.sh [BUILD_DIR] [RUNS]   (defaults: build, 3)
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-3}
. "$here/../tests/realwindow/xvfb_display.sh"
trap '[ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null' EXIT
start_private_xvfb || { echo "first_frame: no free X display in :91..:120" >&2; exit 1; }
export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset KESTO_BACKEND
cd "$here/../showcase/data" && "$build/bench/kesto-firstframe" "$runs"
