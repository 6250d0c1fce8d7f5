# Sourced by the scripts that need a private X display. start_private_xvfb starts Xvfb on the first
# free display in :91..:120 (1280 x 800, 24 bits, $REALWINDOW_DPI dpi, 96 unless set) and sets $display and
# $xvfb_pid; it returns 1 when none could be started.
start_private_xvfb() {
  display=""
  xvfb_pid=""
  local n
  # A free display: no socket and no lock file; a server that dies at once lost a race, so try the next.
  for n in $(seq 91 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    # 96 dpi unless asked otherwise, so a program that scales by the screen's resolution draws at its designed
    # size. -noreset: the server keeps the root window's properties (the X resources) when a client leaves.
    Xvfb ":$n" -screen 0 1280x800x24 -dpi "${REALWINDOW_DPI:-96}" -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && DISPLAY=":$n" xwininfo -root >/dev/null 2>&1; then
      display=":$n"
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""
  done
  return 1
}
