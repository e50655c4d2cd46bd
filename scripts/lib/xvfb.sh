# A private X display for Wine's windows, without key repeat (xdotool can leave a key down).
# Sourced; typloom_xvfb_start exports DISPLAY and stops the server when the shell exits.

typloom_xvfb_start() {
  local n
  for n in $(seq 91 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -ardelay 30000 -arinterval 30000 >/dev/null 2>&1 &
    typloom_xvfb_pid=$!
    local i
    for i in $(seq 1 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      sleep 0.1
    done
    if kill -0 "$typloom_xvfb_pid" 2>/dev/null; then
      export DISPLAY=":$n"
      trap 'kill "$typloom_xvfb_pid" 2>/dev/null || true' EXIT
      return 0
    fi
  done
  echo "could not start Xvfb" >&2
  return 1
}
