# Helpers of the end-to-end tests: a fresh Wine prefix per case, installers built with
# typloom-pack, windows found by title and driven with xdotool at the layout's pixel places.

e2e_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
e2e_work=$e2e_root/build/e2e
e2e_shots=$e2e_root/build/screenshots
e2e_pack=$e2e_root/build/native/typloom-pack
e2e_stub=$e2e_root/build/windows/typloom.exe
e2e_window_text_exe=$e2e_root/build/windows-tests/typloom-window-text.exe
e2e_post_close_exe=$e2e_root/build/windows-tests/typloom-post-close.exe
e2e_list_values_exe=$e2e_root/build/windows-tests/typloom-list-values.exe
e2e_hold_file_exe=$e2e_root/build/windows-tests/typloom-hold-file.exe
e2e_hung_window_exe=$e2e_root/build/windows-tests/typloom-hung-window.exe
e2e_probe_value_exe=$e2e_root/build/windows-tests/typloom-probe-value.exe
e2e_accessible_tree_exe=$e2e_root/build/windows-tests/typloom-accessible-tree.exe
e2e_version_record_exe=$e2e_root/build/windows-tests/typloom-version-record.exe
e2e_fonts_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
e2e_failures=0
e2e_case=""
e2e_code_file=""

e2e_fail() {
  echo "    FAIL [$e2e_case]: $*" >&2
  e2e_failures=$((e2e_failures + 1))
  e2e_case_failed=1
}
e2e_check() {  # description, command...
  local what=$1; shift
  if "$@"; then :; else e2e_fail "$what"; fi
}

# Waits up to $1 seconds for a line of the file $2 that matches the extended regular expression
# $3, reading the lines as they are written, without a pause: a tenth of a second between looks
# is longer than some stages of a run (200 fonts are registered in some 40 ms). False when the
# line does not come in time.
e2e_await_line() {  # seconds, file, regex
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000)) fd line part=""
  exec {fd}< "$2" || return 1
  while [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ]; do
    # At the end of what is written, read gives the start of a line that is still being written.
    if IFS= read -r line <&"$fd"; then
      line=$part$line part=""
      [[ $line =~ $3 ]] && { exec {fd}<&-; return 0; }
    else
      part+=$line
    fi
  done
  exec {fd}<&-
  return 1
}

# Runs the command every tenth of a second until it succeeds, for up to $1 whole seconds; false
# when it never did. What the command prints is passed on: one that prints only what it found
# hands that out once.
e2e_poll() {  # seconds, command...
  local limit=$1; shift
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + limit * 1000000))
  until "$@"; do
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
# A check of a state the program reaches in its own time: fails the case when the command is
# not true within $1 seconds.
e2e_await() {  # seconds, description, command...
  local seconds=$1 what=$2; shift 2
  e2e_poll "$seconds" "$@" && return 0
  e2e_fail "$what (not so within $seconds s)"
  return 1
}

# A case runs in its own copy of the master prefix, with a persistent wineserver so that the
# registry can be read before it stops.
e2e_begin() {
  e2e_case=$1
  e2e_case_failed=0
  echo "  - $e2e_case"
  e2e_dir=$e2e_work/$e2e_case
  e2e_unprivileged=0
  e2e_no_display=0
  e2e_code_file=""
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

# Starts the installer in the background, in the executable's folder: e2e_pid is its wine
# process. The texts of its message boxes go to the case's log (Wine traces them), for
# e2e_box_said. With e2e_unprivileged=1 it runs without root's power to ignore file modes; with
# e2e_no_display=1 without an X display.
e2e_start() { e2e_start_in "$(dirname "$1")" "$@"; }
# The same with another current folder, as when the installer is started from a shell or a link.
e2e_start_in() {  # folder, exe, args...
  local folder=$1; shift
  local run=()
  [ "${e2e_unprivileged:-0}" = 1 ] && run=("${e2e_no_override[@]}")
  [ "${e2e_no_display:-0}" = 1 ] && run=(env -u DISPLAY "${run[@]}")
  local log=/dev/null
  [ -n "${e2e_dir:-}" ] && log=$e2e_dir/wine.log
  (cd "$folder" && WINEDEBUG=-all,trace+msgbox exec "${run[@]}" wine "$@") >/dev/null 2>>"$log" &
  e2e_pid=$!
}
e2e_no_override=(setpriv --bounding-set -dac_override,-dac_read_search,-fowner --)
# Starts the installer as e2e_start does, through a batch file of one command line: the
# executable and the tail $2 exactly as written (Wine quotes the words of its own command line
# anew). e2e_wait_exit then reads the whole exit code that the batch wrote: a Unix exit status
# keeps its low 8 bits only (3010 comes out as 194). cmd reads the batch in its code page: ASCII
# paths only.
e2e_start_line() {  # exe, tail
  local bat=$e2e_dir/start.bat
  e2e_code_file=$e2e_dir/exit-code.txt
  rm -f "$e2e_code_file"
  printf '@"%s" %s\r\n@>"%s" echo %%errorlevel%%\r\n' "$(e2e_windows_path "$1")" "${2//%/%%}" \
    "$(e2e_windows_path "$e2e_code_file")" > "$bat"
  e2e_start_in "$(dirname "$1")" cmd /c "$(e2e_windows_path "$bat")"
}
# The path of a host file as Wine's programs see it, on the root's drive Z:.
e2e_windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# True when a message box of the case showed text holding $1.
e2e_box_said() { grep -F 'MSGBOX_OnInit' "$e2e_dir/wine.log" 2>/dev/null | grep -qF -- "$1"; }
e2e_ended() { ! kill -0 "$e2e_pid" 2>/dev/null; }
# Waits for the started installer to end; e2e_rc is its exit code, 124 after the timeout.
e2e_wait_exit() {
  if e2e_poll "${1:-30}" e2e_ended; then
    wait "$e2e_pid"; e2e_rc=$?
    [ -z "${e2e_code_file:-}" ] || e2e_rc=$(tr -d '\r\n ' < "$e2e_code_file" 2>/dev/null || echo "no code written")
  else
    kill "$e2e_pid" 2>/dev/null; wait "$e2e_pid" 2>/dev/null
    e2e_rc=124
  fi
  e2e_code_file=""
}
e2e_run() {  # runs the installer to its end: exe args...
  e2e_start "$@"
  e2e_wait_exit 60
}

# The shown window whose title is exactly $1: prints its id. Shown: Wine makes the X window of
# the main window while that is still hidden.
e2e_find_window() {
  local id
  id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null | tail -n 1)
  [ -n "$id" ] && echo "$id"
}
# The same, waiting up to $2 seconds for it.
e2e_window() { e2e_poll "${2:-20}" e2e_find_window "$1"; }
# True when the X window $1 is no longer shown (destroyed or unmapped).
e2e_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
e2e_key() {  # window, key: typed into the window after giving it the focus
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2" 2>/dev/null
  xdotool keyup "$2" 2>/dev/null || true
}
# Answers the message box titled $1 with key $2, waiting up to $3 seconds for it, after a shot
# named $4 if given; fails the case when no such box appears or when it stays.
e2e_answer() {  # title, key, [seconds], [shot]
  local title=$1 key=$2 seconds=${3:-20} shot=${4:-} id
  if ! id=$(e2e_window "$title" "$seconds"); then
    e2e_fail "no \"$title\" box"
    return 1
  fi
  # The box takes keys once its button has the focus.
  e2e_await 10 "a button of the \"$title\" box has the focus" e2e_focus_on "$title" '^Button ' || return 1
  [ -z "$shot" ] || e2e_shot "$id" "$shot"
  e2e_key "$id" "$key"
  # Gone before the caller looks for what comes next, which may be a box of the same title.
  e2e_await 10 "$key closes the \"$title\" box" e2e_gone "$id"
}

# Wine draws the frame itself: the client area starts 3 px right and 22 px below the X window.
e2e_frame_left=3
e2e_frame_top=22
# The click comes once the pointer is seen at its place, and X hands the program the move before
# the click. What a click or a move does is the caller's to wait for.
e2e_click() {  # window, client x, client y
  local place="$1 $2 $3"
  [ "$place" = "${e2e_click_place:-}" ] && e2e_double_click_wait
  e2e_hover "$@" || return 1
  xdotool click 1
  e2e_click_place=$place
  e2e_click_time=${EPOCHREALTIME//[!0-9]/}
}
# Two clicks at one place within the system's double-click time (500 ms) are a double click,
# whose second press clicks nothing, as for a person: a click where the last one was waits out
# the rest of that time, and a little more. Only the clock tells when it has passed.
e2e_double_click_wait() {
  local left=$((e2e_click_time + 600000 - ${EPOCHREALTIME//[!0-9]/}))
  [ "$left" -le 0 ] || sleep "$(printf '0.%06d' "$left")"
}
# (Not mousemove --sync: it waits for a move, and there is none when the pointer is there already.)
e2e_hover() {  # window, client x, client y
  local X Y WIDTH HEIGHT SCREEN WINDOW x=$(($2 + e2e_frame_left)) y=$(($3 + e2e_frame_top))
  xdotool mousemove --window "$1" "$x" "$y"
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
  e2e_await 5 "the pointer at $2,$3 of the window" e2e_pointer_at $((${X:-0} + x)) $((${Y:-0} + y))
}
e2e_pointer_at() {  # screen x, y
  [ "$(xdotool getmouselocation 2>/dev/null | cut -d ' ' -f 1,2)" = "x:$1 y:$2" ]
}
# The centre of a control in client pixels, from the layout table: "x y".
e2e_centre() {
  awk -v n="$1" '$1 == n { print int($2 + $4 / 2), int($3 + $5 / 2) }' "${e2e_layout:-$e2e_work/layout.txt}"
}
e2e_click_control() {  # window, control
  local xy; xy=$(e2e_centre "$2")
  [ -n "$xy" ] || { e2e_fail "no control $2 in the layout"; return 1; }
  # shellcheck disable=SC2086
  e2e_click "$1" $xy
}
# A shot of the window into build/screenshots/NAME.png, once the window has drawn itself: shots
# are taken until two in a row are alike.
e2e_shot() {  # window, name
  mkdir -p "$e2e_shots"
  rm -f "$e2e_shots/$2.png"
  e2e_await 10 "the window stops changing for the shot $2" e2e_steady_shot "$1" "$e2e_shots/$2.png"
}
# Takes a shot of the window; true when it is alike the one in $2 (a .png), which it replaces
# either way.
e2e_steady_shot() {  # window, file
  local new=${2%.png}.new.png same=1
  e2e_take_shot "$1" "$new" || return 1
  [ -f "$2" ] && compare -metric AE "$2" "$new" null: 2>/dev/null && same=0
  mv -f "$new" "$2"
  return "$same"
}
e2e_take_shot() {  # window, file
  # The screen under the window, cut out: import of the window itself now and then waits for
  # ever on a window that is going away (the notice), and a shot of the screen does not.
  local X Y WIDTH HEIGHT SCREEN WINDOW
  if eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" && [ -n "${WIDTH:-}" ]; then
    timeout 20 import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
  else
    timeout 20 import -window root "$2"
  fi
}
# The colour of one client pixel of a screenshot, as srgb(r,g,b).
e2e_pixel() {  # shot, client x, client y
  convert "$e2e_shots/$1.png" -format "%[pixel:p{$(($2 + e2e_frame_left)),$(($3 + e2e_frame_top))}]" info:
}

e2e_same_file() { cmp -s "$1" "$2"; }
# Signs the program $1 into $2 under the name $3, with a certificate made for the case, against
# which e2e_signature_verifies checks.
e2e_sign() {  # in, out, name
  openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=Typloom-Test -days 2 \
    -keyout "$e2e_dir/key.pem" -out "$e2e_dir/cert.pem" >/dev/null 2>&1
  osslsigncode sign -certs "$e2e_dir/cert.pem" -key "$e2e_dir/key.pem" -n "$3" -in "$1" -out "$2" >/dev/null
}
e2e_signature_verifies() { osslsigncode verify -CAfile "$e2e_dir/cert.pem" -in "$1" >/dev/null 2>&1; }
e2e_reg_query() { wine reg query "$e2e_fonts_key" 2>/dev/null | tr -d '\r'; }
# True when the Fonts key holds "<face> (TrueType)" = file for the given file name.
e2e_registered() {
  e2e_reg_query | grep -E "^ +.+ \(TrueType\) +REG_SZ +$1\$" >/dev/null
}
# True when the Fonts key holds exactly the value $1 = $2.
e2e_registered_as() {
  e2e_reg_query | grep -Fx "    $1    REG_SZ    $2" >/dev/null
}
# The values of a key as the system holds them, "name<TAB>data" a line in UTF-8
# (tests/e2e/list_values.cpp): reg query prints through the console, which loses what its code
# page lacks.
e2e_values() {  # HKLM|HKCU, key path below it
  wine "$e2e_list_values_exe" "$1" "$2" 2>/dev/null | tr -d '\r'
}
e2e_font_values() { e2e_values HKLM "${e2e_fonts_key#HKLM\\}"; }
# The Fonts key's values whose data is the file name $1, one line each.
e2e_values_naming() { e2e_font_values | awk -F '\t' -v file="$1" '$2 == file'; }
# True when the file $2 is named by exactly one value of the Fonts key, and that is $1.
e2e_registered_only_as() { test "$(e2e_values_naming "$2")" = "$1	$2"; }

# Points TEMP and TMP of the case's user at the new folder C:\users\<user>\$1, in the prefix's
# registry, where Wine takes a process's environment from; e2e_temp follows. Fails the case when
# the registry does not hold the folder afterwards.
e2e_set_temp() {  # folder name
  local user v win; user=$(whoami)
  win="C:\\users\\$user\\$1"
  e2e_temp=$WINEPREFIX/drive_c/users/$user/$1
  mkdir -p "$e2e_temp"
  for v in TEMP TMP; do
    wine reg add 'HKCU\Environment' /v "$v" /t REG_EXPAND_SZ /d "$win" /f >/dev/null 2>&1
    e2e_check "$v is $win" grep -Fxq "$v	$win" <<< "$(e2e_values HKCU Environment)"
  done
}

# What the window titled $1 shows, one line per window (tests/e2e/window_text.cpp): xdotool
# cannot read text, the system can.
e2e_window_text() { wine "$e2e_window_text_exe" "$1" 2>/dev/null | tr -d '\r'; }
# The line of the window that has the keyboard focus.
e2e_focused() { e2e_window_text "$1" | grep ' \[focus\]$'; }
# True when the focused window's line matches the extended regular expression $2.
e2e_focus_on() { e2e_focused "$1" | grep -Eq -- "$2"; }
# True when a shown window's line matches the extended regular expression $2.
e2e_shows() { e2e_window_text "$1" | grep -v ' hidden$' | grep -Eq -- "$2"; }
