# Helpers of the end-to-end tests: a fresh Wine prefix per case, installers built with
# typloom-pack, windows found by title and driven with xdotool at the layout's pixel places.

e2e_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
e2e_work=$e2e_root/build/e2e
e2e_shots=$e2e_root/build/screenshots
e2e_pack=$e2e_root/build/native/typloom-pack
e2e_stub=$e2e_root/build/windows/typloom.exe
e2e_window_text_exe=$e2e_root/build/windows-tests/typloom-window-text.exe
e2e_fonts_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
e2e_failures=0
e2e_case=""

e2e_fail() {
  echo "    FAIL [$e2e_case]: $*" >&2
  e2e_failures=$((e2e_failures + 1))
  e2e_case_failed=1
}
e2e_check() {  # description, command...
  local what=$1; shift
  if "$@"; then :; else e2e_fail "$what"; fi
}

# A case runs in its own copy of the master prefix, with a persistent wineserver so that the
# registry can be read before it stops.
e2e_begin() {
  e2e_case=$1
  e2e_case_failed=0
  echo "  - $e2e_case"
  e2e_dir=$e2e_work/$e2e_case
  e2e_unprivileged=0
  rm -rf "$e2e_dir"
  mkdir -p "$e2e_dir/app"
  typloom_wine_copy "$typloom_master_prefix" "$e2e_dir/prefix"
  e2e_temp=$WINEPREFIX/drive_c/users/$(whoami)/Temp
  e2e_fontsdir=$WINEPREFIX/drive_c/windows/Fonts
}
e2e_end() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  [ "$e2e_case_failed" = 0 ] && rm -rf "$e2e_dir"
  return 0
}

e2e_installer() {  # out, typloom-pack options and fonts...
  local out=$1; shift
  "$e2e_pack" create --stub "$e2e_stub" --out "$out" "$@" >/dev/null
}

# Starts the installer in the background: e2e_pid is its wine process. The texts of its
# message boxes go to the case's log (Wine traces them), for e2e_box_said. With
# e2e_unprivileged=1 it runs without root's power to ignore file modes.
e2e_start() {
  local run=()
  [ "${e2e_unprivileged:-0}" = 1 ] && run=("${e2e_no_override[@]}")
  local log=/dev/null
  [ -n "${e2e_dir:-}" ] && log=$e2e_dir/wine.log
  (cd "$(dirname "$1")" && WINEDEBUG=-all,trace+msgbox exec "${run[@]}" wine "$@") >/dev/null 2>>"$log" &
  e2e_pid=$!
}
e2e_no_override=(setpriv --bounding-set -dac_override,-dac_read_search,-fowner --)
# True when a message box of the case showed text holding $1.
e2e_box_said() { grep -F 'MSGBOX_OnInit' "$e2e_dir/wine.log" 2>/dev/null | grep -qF -- "$1"; }
# Waits for the started installer to end; e2e_rc is its exit code, 124 after the timeout.
e2e_wait_exit() {
  local timeout=${1:-30} i
  for i in $(seq 1 $((timeout * 10))); do
    if ! kill -0 "$e2e_pid" 2>/dev/null; then
      wait "$e2e_pid"; e2e_rc=$?
      return 0
    fi
    sleep 0.1
  done
  kill "$e2e_pid" 2>/dev/null; wait "$e2e_pid" 2>/dev/null
  e2e_rc=124
}
e2e_run() {  # runs the installer to its end: exe args...
  e2e_start "$@"
  e2e_wait_exit 60
}

# The window whose title is exactly $1, waiting up to $2 seconds; prints its id.
e2e_window() {
  local title=$1 timeout=${2:-20} i id
  for i in $(seq 1 $((timeout * 10))); do
    id=$(xdotool search --name "^$(printf '%s' "$title" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null | tail -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}
e2e_key() {  # window, key: typed into the window after giving it the focus
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2" 2>/dev/null
  xdotool keyup "$2" 2>/dev/null || true
}
# Answers the message box titled $1 with key $2; fails the case when no such box appears.
e2e_answer() {
  local id
  if id=$(e2e_window "$1" "${3:-20}"); then
    sleep 0.3
    e2e_key "$id" "$2"
    sleep 0.3
    return 0
  fi
  e2e_fail "no \"$1\" box"
  return 1
}

# Wine draws the frame itself: the client area starts 3 px right and 22 px below the X window.
e2e_frame_left=3
e2e_frame_top=22
e2e_click() {  # window, client x, client y
  xdotool mousemove --window "$1" $(($2 + e2e_frame_left)) $(($3 + e2e_frame_top))
  sleep 0.2
  xdotool click 1
  sleep 0.5
}
e2e_hover() {
  xdotool mousemove --window "$1" $(($2 + e2e_frame_left)) $(($3 + e2e_frame_top))
  sleep 0.5
}
# The centre of a control in client pixels, from the layout table: "x y".
e2e_centre() {
  awk -v n="$1" '$1 == n { print int($2 + $4 / 2), int($3 + $5 / 2) }' "$e2e_work/layout.txt"
}
e2e_click_control() {  # window, control
  local xy; xy=$(e2e_centre "$2")
  [ -n "$xy" ] || { e2e_fail "no control $2 in the layout"; return 1; }
  # shellcheck disable=SC2086
  e2e_click "$1" $xy
}
e2e_shot() {  # window, name
  mkdir -p "$e2e_shots"
  sleep 0.3
  # The screen under the window, cut out: import of the window itself now and then waits for
  # ever on a window that is going away (the notice), and a shot of the screen does not.
  local X Y WIDTH HEIGHT SCREEN WINDOW
  if eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" && [ -n "${WIDTH:-}" ]; then
    timeout 20 import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$e2e_shots/$2.png"
  else
    timeout 20 import -window root "$e2e_shots/$2.png"
  fi
}
# The colour of one client pixel of a screenshot, as srgb(r,g,b).
e2e_pixel() {  # shot, client x, client y
  convert "$e2e_shots/$1.png" -format "%[pixel:p{$(($2 + e2e_frame_left)),$(($3 + e2e_frame_top))}]" info:
}

e2e_same_file() { cmp -s "$1" "$2"; }
e2e_reg_query() { wine reg query "$e2e_fonts_key" 2>/dev/null | tr -d '\r'; }
# True when the Fonts key holds "<face> (TrueType)" = file for the given file name.
e2e_registered() {
  e2e_reg_query | grep -E "^ +.+ \(TrueType\) +REG_SZ +$1\$" >/dev/null
}
# True when the Fonts key holds exactly the value $1 = $2.
e2e_registered_as() {
  e2e_reg_query | grep -Fx "    $1    REG_SZ    $2" >/dev/null
}

# What the window titled $1 shows, one line per window (tests/e2e/window_text.cpp): xdotool
# cannot read text, the system can.
e2e_window_text() { wine "$e2e_window_text_exe" "$1" 2>/dev/null | tr -d '\r'; }
# The line of the window that has the keyboard focus.
e2e_focused() { e2e_window_text "$1" | grep ' \[focus\]$'; }
# True when the focused window's line matches the extended regular expression $2.
e2e_focus_on() { e2e_focused "$1" | grep -Eq -- "$2"; }
