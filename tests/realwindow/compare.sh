#!/usr/bin/env bash
# Renders a program's window headlessly, then runs the program for real under Xvfb and requires the
# window's screenshot to match that picture.
#   compare.sh <program> <expected window title> [program args...]
# The headless render is `<program> --snapshot <png> [args...]`, or, when REALWINDOW_SNAPSHOT is set,
# that command line (words split at spaces) with the picture's path appended.
set -u
prog=${1:?usage: compare.sh <program> <title> [args...]}
title=${2:?usage: compare.sh <program> <title> [args...]}
shift 2
out_dir=${REALWINDOW_OUT:-$PWD}
mkdir -p "$out_dir"
ref="$out_dir/realwindow-$(printf '%s' "$title" | tr -c 'A-Za-z0-9' '-')-headless.png"
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-system-libraries.supp:print_suppressions=0}
if [ -n "${REALWINDOW_SNAPSHOT:-}" ]; then
  read -r -a snap <<<"$REALWINDOW_SNAPSHOT"
  "${snap[@]}" "$ref" || { echo "compare: headless snapshot failed" >&2; exit 1; }
else
  "$prog" --snapshot "$ref" "$@" || { echo "compare: headless snapshot failed" >&2; exit 1; }
fi
REALWINDOW_REFERENCE=$ref exec "$(dirname "$0")/run.sh" "$prog" "$title" "$@"
