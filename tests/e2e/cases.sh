# The end-to-end cases; each leaves its screenshots in build/screenshots.
e2e_cases="extract damaged options silent_install silent_reinstall silent_failure
  wizard_decline wizard_install wizard_cancel wizard_close_box wizard_ready wizard_readme hover
  wizard_keyboard wizard_escape wizard_failure wizard_restart notice signed readonly_folder side_by_side
  full_disk opentype"

title="Sample Fonts"
main_title="Welcome to Prontel for $title"
font_names() { local f; for f in "${fonts[@]:0:2}"; do basename "$f"; done; }

full_installer() {
  e2e_installer "$1" --title "$title" --license "$license" --readme "$readme" "${fonts[0]}" "${fonts[1]}"
}

# Files of the packaged names in the temporary folder, put there before a run: the run must
# leave them, and everything else there, as they were.
temp_listing() { (cd "$e2e_temp" && find . -type d | sort && find . -type f -exec md5sum {} + | sort); }
plant_in_temp() {
  local f
  mkdir -p "$e2e_temp"
  for f in kernbox.dat license.txt readme.txt $(font_names); do
    printf 'another program'"'"'s %s\r\n' "$f" > "$e2e_temp/$f"
  done
  e2e_temp_before=$(temp_listing)
}
check_temp_as_before() {
  e2e_check "the temporary folder holds what it held before, unchanged" \
    test "$(temp_listing)" = "$e2e_temp_before"
}

case_extract() {
  e2e_begin extract
  local exe=$e2e_dir/app/Setup.exe f
  full_installer "$exe"
  plant_in_temp
  e2e_run "$exe" /e
  e2e_check "exit code 0 after /E (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_check "licence copied byte for byte" e2e_same_file "$license" "$e2e_dir/app/license.txt"
  e2e_check "readme copied byte for byte" e2e_same_file "$readme" "$e2e_dir/app/readme.txt"
  for f in "${fonts[@]:0:2}"; do
    e2e_check "$(basename "$f") copied byte for byte" e2e_same_file "$f" "$e2e_dir/app/$(basename "$f")"
  done
  e2e_check "no kernbox.dat next to the executable" test ! -e "$e2e_dir/app/kernbox.dat"
  check_temp_as_before
  e2e_end
}

case_damaged() {
  e2e_begin damaged
  local exe=$e2e_dir/app/Setup.exe size
  full_installer "$exe"
  size=$(stat -c %s "$exe")
  printf '99999' | dd of="$exe" bs=1 seek=$((size - 519)) conv=notrunc status=none
  plant_in_temp
  e2e_start "$exe" /E
  local id
  if id=$(e2e_window "Typloom Error" 30); then
    e2e_shot "$id" damaged-error-box
    # The first line, an empty line, then the cause.
    e2e_check "the box names the damage below its first line" \
      grep -Eiq '^Static -?[0-9]+ This Typloom contains no fonts\.\\n\\n.*damaged' <<< "$(e2e_window_text "Typloom Error")"
    e2e_key "$id" Return
  else
    e2e_fail "no \"Typloom Error\" box"
  fi
  e2e_wait_exit 20
  e2e_check "exit code 1 after the load failure (got $e2e_rc)" test "$e2e_rc" = 1
  e2e_check "nothing copied next to the executable" test "$(ls "$e2e_dir/app")" = Setup.exe
  check_temp_as_before
  e2e_end
}

case_options() {
  e2e_begin options
  local exe=$e2e_dir/app/Setup.exe id
  full_installer "$exe"
  plant_in_temp
  e2e_start "$exe" "/?"
  if id=$(e2e_window "Typloom Install" 30); then
    e2e_shot "$id" options-box
    e2e_key "$id" Return
  else
    e2e_fail "no \"Typloom Install\" box"
  fi
  e2e_wait_exit 20
  e2e_check "exit code 0 after /? (got $e2e_rc)" test "$e2e_rc" = 0
  check_temp_as_before
  e2e_end
}

check_installed() {
  local f
  for f in "${fonts[@]:0:2}"; do
    e2e_check "$(basename "$f") in the Fonts folder" e2e_same_file "$f" "$e2e_fontsdir/$(basename "$f")"
    e2e_check "$(basename "$f") registered" e2e_registered "$(basename "$f")"
  done
}

case_silent_install() {
  e2e_begin silent_install
  local exe=$e2e_dir/app/Setup.exe
  full_installer "$exe"
  plant_in_temp
  e2e_run "$exe" /I
  e2e_check "exit code 0 after /I (got $e2e_rc)" test "$e2e_rc" = 0
  check_installed
  check_temp_as_before
  e2e_end
}

case_silent_reinstall() {
  e2e_begin silent_reinstall
  local exe=$e2e_dir/app/Setup.exe
  full_installer "$exe"
  e2e_run "$exe" /I
  e2e_check "first /I exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  local second=${fonts[1]} before
  printf 'changed' > "$e2e_fontsdir/$(basename "$second")"
  before=$(md5sum < "$e2e_fontsdir/$(basename "$second")")
  e2e_start "$exe" /I
  # Yes for the first font, No for the second; then the system's restart question: No.
  local id
  if id=$(e2e_window "Overwrite" 30); then e2e_shot "$id" overwrite-box; e2e_key "$id" y; sleep 0.5; else e2e_fail "no first \"Overwrite\" box"; fi
  e2e_answer "Overwrite" n
  e2e_answer "Restart" n 30
  e2e_wait_exit 30
  e2e_check "second /I exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_check "Yes copied the first font" e2e_same_file "${fonts[0]}" "$e2e_fontsdir/$(basename "${fonts[0]}")"
  e2e_check "No left the second font as it was" test "$(md5sum < "$e2e_fontsdir/$(basename "$second")")" = "$before"
  e2e_end
}

# Starts the wizard and waits for its window: e2e_win.
wizard_start() {
  e2e_start "$1"
  if ! e2e_win=$(e2e_window "$main_title" 30); then
    e2e_fail "no wizard window"
    return 1
  fi
  sleep 1
}

case_wizard_decline() {
  e2e_begin wizard_decline
  local exe=$e2e_dir/app/Setup.exe
  full_installer "$exe"
  plant_in_temp
  wizard_start "$exe" || { e2e_end; return; }
  e2e_shot "$e2e_win" page1-license
  e2e_click_control "$e2e_win" cmdNext
  e2e_wait_exit 10
  e2e_check "Next on a declined licence stops at once with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_temp_as_before
  e2e_end
}

case_wizard_install() {
  e2e_begin wizard_install
  local exe=$e2e_dir/app/Setup.exe
  full_installer "$exe"
  plant_in_temp
  wizard_start "$exe" || { e2e_end; return; }
  e2e_click_control "$e2e_win" optAccept
  e2e_shot "$e2e_win" page1-license-accepted
  e2e_click_control "$e2e_win" cmdNext
  e2e_shot "$e2e_win" page2-readme
  crop_control page1-license-accepted picLicense "$e2e_dir/p1.png"
  crop_control page2-readme picLicense "$e2e_dir/p2.png"
  e2e_check "Next on an accepted licence shows another page" \
    pictures_differ "$e2e_dir/p1.png" "$e2e_dir/p2.png"
  e2e_click_control "$e2e_win" cmdNext
  sleep 3
  e2e_shot "$e2e_win" page3-installed
  check_installed
  local c
  for c in imgCopy imgRegister imgLinks; do
    e2e_check "$c shows the tick" has_red page3-installed "$c"
  done
  e2e_click_control "$e2e_win" cmdClose
  e2e_wait_exit 10
  e2e_check "Close stops with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_temp_as_before
  e2e_end
}

case_wizard_cancel() {
  e2e_begin wizard_cancel
  local exe=$e2e_dir/app/Setup.exe
  full_installer "$exe"
  plant_in_temp
  wizard_start "$exe" || { e2e_end; return; }
  e2e_click_control "$e2e_win" cmdCancel
  e2e_wait_exit 10
  e2e_check "Cancel stops at once with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_temp_as_before
  e2e_end
}

case_wizard_close_box() {
  e2e_begin wizard_close_box
  local exe=$e2e_dir/app/Setup.exe f
  full_installer "$exe"
  plant_in_temp
  wizard_start "$exe" || { e2e_end; return; }
  e2e_check "the run extracts into a folder of its own" \
    test -n "$(find "$e2e_temp" -mindepth 2 -name kernbox.dat)"
  e2e_key "$e2e_win" alt+F4
  e2e_wait_exit 10
  e2e_check "the close box ends with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_temp_as_before
  e2e_end
}

case_wizard_ready() {
  e2e_begin wizard_ready
  local exe=$e2e_dir/app/Setup.exe
  e2e_installer "$exe" --title "$title" "${fonts[0]}" "${fonts[1]}"
  wizard_start "$exe" || { e2e_end; return; }
  e2e_shot "$e2e_win" page4-ready
  # No control of the ready page takes the focus: the window keeps it and shows it on Next.
  e2e_check "the window itself has the focus" e2e_focus_on "$main_title" '^TyploomMain '
  e2e_check "Next shows the focus rectangle" has_focus_frame page4-ready cmdNext
  e2e_click_control "$e2e_win" cmdNext
  sleep 3
  e2e_shot "$e2e_win" page3-installed-from-ready
  check_installed
  e2e_click_control "$e2e_win" cmdClose
  e2e_wait_exit 10
  e2e_check "Close stops with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_end
}

case_wizard_readme() {
  e2e_begin wizard_readme
  local exe=$e2e_dir/app/Setup.exe
  e2e_installer "$exe" --title "$title" --readme "$readme" "${fonts[0]}"
  wizard_start "$exe" || { e2e_end; return; }
  e2e_shot "$e2e_win" page2-readme-first
  # Without a licence the readme page comes first: the page area is not the licence page's
  # (as wizard_decline, which runs before, shot it).
  if [ -f "$e2e_shots/page1-license.png" ]; then
    crop_control page1-license picLicense "$e2e_dir/licence.png"
    crop_control page2-readme-first picLicense "$e2e_dir/first.png"
    e2e_check "the first page is not the licence page" pictures_differ "$e2e_dir/licence.png" "$e2e_dir/first.png"
  fi
  e2e_click_control "$e2e_win" cmdCancel
  e2e_wait_exit 10
  e2e_check "Cancel on the readme page stops with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_end
}

# 1 when the picture holds red pixels (a tick, a cross, text), 0 when not; nothing when it
# cannot be read, so that neither check below passes then.
red_in() {  # picture, share of pixels
  convert "$1" -fx 'r > 0.6 && g < 0.3 ? 1 : 0' -format "%[fx:mean > $2]" info: 2>/dev/null
}
has_red() {  # shot, control
  crop_control "$1" "$2" "$e2e_dir/red.png" && [ "$(red_in "$e2e_dir/red.png" 0.02)" = 1 ]
}
lacks_red() {  # shot, control
  crop_control "$1" "$2" "$e2e_dir/red.png" && [ "$(red_in "$e2e_dir/red.png" 0.02)" = 0 ]
}

# Red in the lowest line of a box: the bottom 14 pixels of its rectangle.
has_red_at_bottom() {  # shot, control
  local r; r=$(awk -v n="$2" '$1 == n { print $4 "x14+" $2 + fl "+" $3 + $5 - 14 + ft }' fl=$e2e_frame_left ft=$e2e_frame_top "$e2e_work/layout.txt")
  convert "$e2e_shots/$1.png" -crop "$r" +repage "$e2e_dir/bottom.png" && [ "$(red_in "$e2e_dir/bottom.png" 0.005)" = 1 ]
}

# The focus rectangle: every other pixel of a control's top row inverted to a light grey.
# 1 or 0; nothing when the picture cannot be read.
focus_frame_in() {  # shot, control
  local r; r=$(awk -v n="$2" '$1 == n { print $4 "x1+" $2 + fl "+" $3 + ft }' fl=$e2e_frame_left ft=$e2e_frame_top "$e2e_work/layout.txt")
  convert "$e2e_shots/$1.png" -crop "$r" +repage -fx 'g > 0.6 ? 1 : 0' -format '%[fx:mean > 0.3]' info: 2>/dev/null
}
has_focus_frame() { [ "$(focus_frame_in "$1" "$2")" = 1 ]; }
lacks_focus_frame() { [ "$(focus_frame_in "$1" "$2")" = 0 ]; }

# compare's exit status: 0 alike, 1 different, 2 it could not compare.
pictures_differ() { compare -metric AE "$1" "$2" null: 2>/dev/null; [ $? = 1 ]; }
pictures_alike() { compare -metric AE "$1" "$2" null: 2>/dev/null; }

# Crops a control's rectangle out of a screenshot into a file.
crop_control() {  # shot, control, out
  local r; r=$(awk -v n="$2" '$1 == n { print $4 "x" $5 "+" $2 + fl "+" $3 + ft }' fl=$e2e_frame_left ft=$e2e_frame_top "$e2e_work/layout.txt")
  convert "$e2e_shots/$1.png" -crop "$r" +repage "$3"
}

case_hover() {
  e2e_begin hover
  local exe=$e2e_dir/app/Setup.exe xy
  full_installer "$exe"
  wizard_start "$exe" || { e2e_end; return; }
  e2e_shot "$e2e_win" hover-first
  xy=$(e2e_centre cmdNext)
  # shellcheck disable=SC2086
  e2e_hover "$e2e_win" $xy
  e2e_shot "$e2e_win" hover-next
  e2e_hover "$e2e_win" 300 292
  e2e_shot "$e2e_win" hover-none
  crop_control hover-next cmdNext "$e2e_dir/over.png"
  crop_control hover-none cmdNext "$e2e_dir/off.png"
  crop_control hover-first cmdNext "$e2e_dir/first.png"
  e2e_check "Next shows its hover picture under the pointer" \
    pictures_differ "$e2e_dir/over.png" "$e2e_dir/off.png"
  e2e_check "the bare window surface restores Next's normal picture" \
    pictures_alike "$e2e_dir/off.png" "$e2e_dir/first.png"
  e2e_click_control "$e2e_win" cmdCancel
  e2e_wait_exit 10
  e2e_check "Cancel after hovering stops with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_end
}

not_registered() { ! e2e_registered "$1"; }

# A folder of the font's name in the Fonts folder makes its copy fail.
block_first_font() { mkdir -p "$e2e_fontsdir/$(basename "${fonts[0]}")"; }

case_silent_failure() {
  e2e_begin silent_failure
  local exe=$e2e_dir/app/Setup.exe id
  full_installer "$exe"
  block_first_font
  e2e_start "$exe" /I
  if id=$(e2e_window "Error" 30); then
    e2e_shot "$id" silent-error-box
    e2e_key "$id" Return
  else
    e2e_fail "no \"Error\" box"
  fi
  e2e_wait_exit 20
  e2e_check "exit code 1 after a failed /I (got $e2e_rc)" test "$e2e_rc" = 1
  e2e_end
}

case_wizard_failure() {
  e2e_begin wizard_failure
  local exe=$e2e_dir/app/Setup.exe box
  e2e_installer "$exe" --title "$title" "${fonts[0]}" "${fonts[1]}"
  block_first_font
  wizard_start "$exe" || { e2e_end; return; }
  e2e_click_control "$e2e_win" cmdNext
  sleep 2
  e2e_shot "$e2e_win" page3-failed
  e2e_check "the copy stage shows the cross" has_red page3-failed imgCopy
  e2e_check "the register stage stays empty" lacks_red page3-failed imgRegister
  e2e_check "the error text is shown" has_red page3-failed lblInstall
  # The whole text: the number and the system's description after "Error: ", the copy's
  # source and destination in it. It is longer than the box, which scrolls.
  box=$(e2e_focused "$main_title")
  e2e_check "the error text has the focus" grep -q '^Edit ' <<< "$box"
  e2e_check "the error text gives the number and the cause" grep -Eq \
    " If the problem persists, contact Corvanta Technical Support\. Error: [0-9]+ Copying \"[^\"]*\\\\$(basename "${fonts[0]}")\" to \"[^\"]*\\\\Fonts\\\\$(basename "${fonts[0]}")\": [^ ].* lines=[0-9]+ end-shown=0 " <<< "$box"
  # From the keyboard to the text's end: the cause's last words are drawn.
  e2e_key "$e2e_win" ctrl+End
  e2e_shot "$e2e_win" page3-failed-end
  e2e_check "Ctrl+End shows the text's end" grep -q ' end-shown=1 \[focus\]$' <<< "$(e2e_focused "$main_title")"
  crop_control page3-failed lblInstall "$e2e_dir/start.png"
  crop_control page3-failed-end lblInstall "$e2e_dir/end.png"
  e2e_check "the box shows other lines at the end" pictures_differ "$e2e_dir/start.png" "$e2e_dir/end.png"
  e2e_check "the text's last line is drawn" has_red_at_bottom page3-failed-end lblInstall
  e2e_click_control "$e2e_win" cmdClose
  e2e_wait_exit 10
  e2e_check "Close after a failed installation stops (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_end
}

# The wizard from the keyboard alone: the access key, then Return on every page, Close included.
case_wizard_keyboard() {
  e2e_begin wizard_keyboard
  local exe=$e2e_dir/app/Setup.exe
  full_installer "$exe"
  plant_in_temp
  wizard_start "$exe" || { e2e_end; return; }
  e2e_check "the licence text has the focus first" \
    e2e_focus_on "$main_title" "^Edit [0-9]+ $(head -n 1 "$license" | tr -d '\r')"
  e2e_key "$e2e_win" alt+a
  sleep 0.3
  e2e_shot "$e2e_win" page1-license-keyboard
  e2e_check "Alt+A moves the focus to the accepting option" e2e_focus_on "$main_title" '^Button [0-9]+ I &accept the agreement '
  e2e_key "$e2e_win" Return
  sleep 0.5
  e2e_shot "$e2e_win" page2-readme-keyboard
  e2e_check "Return on the licence page shows the readme with the focus in it" \
    e2e_focus_on "$main_title" "^Edit [0-9]+ $(head -n 1 "$readme" | tr -d '\r')"
  e2e_key "$e2e_win" Return
  sleep 3
  e2e_shot "$e2e_win" page3-installed-keyboard
  check_installed
  e2e_check "the result text has the focus" \
    e2e_focus_on "$main_title" '^Edit [0-9]+ Your font was sucessfully installed and is ready to use! '
  e2e_check "Close has no focus rectangle while the text has the focus" lacks_focus_frame page3-installed-keyboard cmdClose
  e2e_key "$e2e_win" Return
  e2e_wait_exit 10
  e2e_check "Return on Close stops with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_temp_as_before
  e2e_end
}

# Escape on the licence page is Exit: the program stops and installs nothing.
case_wizard_escape() {
  e2e_begin wizard_escape
  local exe=$e2e_dir/app/Setup.exe f
  full_installer "$exe"
  plant_in_temp
  wizard_start "$exe" || { e2e_end; return; }
  e2e_key "$e2e_win" Escape
  e2e_wait_exit 10
  e2e_check "Escape stops at once with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  for f in $(font_names); do
    e2e_check "$f not in the Fonts folder" test ! -e "$e2e_fontsdir/$f"
    e2e_check "$f not registered" not_registered "$f"
  done
  check_temp_as_before
  e2e_end
}

# Installing over installed fonts: Yes to the question, then Close asks the system to restart.
case_wizard_restart() {
  e2e_begin wizard_restart
  local exe=$e2e_dir/app/Setup.exe
  e2e_installer "$exe" --title "$title" "${fonts[0]}"
  e2e_run "$exe" /I
  wizard_start "$exe" || { e2e_end; return; }
  e2e_click_control "$e2e_win" cmdNext
  e2e_answer "Overwrite" y
  sleep 1
  e2e_shot "$e2e_win" page3-installed-restart
  e2e_click_control "$e2e_win" cmdClose
  e2e_answer "Restart" n 20
  e2e_wait_exit 10
  e2e_check "Close after the restart question stops with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_end
}

# The notice shows while a large package is extracted: 3,000 small files, each a file to create,
# keep it on the screen for some seconds.
case_notice() {
  e2e_begin notice
  local exe=$e2e_dir/app/Setup.exe id
  mkdir -p "$e2e_dir/many"
  head -c 300000 /dev/zero | split -a 4 -d -b 100 - "$e2e_dir/many/f"
  # None of them is a font: the builder's warning for each is of no interest here.
  (cd "$e2e_dir/many" && e2e_installer "$exe" --title "$title" -- * 2>/dev/null)
  rm -rf "$e2e_dir/many"
  e2e_start "$exe" /?
  if id=$(e2e_window "Extracting" 30); then
    e2e_shot "$id" notice
    e2e_check "the notice shows its red text" test "$(red_in "$e2e_shots/notice.png" 0.01)" = 1
  else
    e2e_fail "no notice window"
  fi
  e2e_answer "Typloom Install" Return 60
  e2e_wait_exit 20
  e2e_check "/? after the notice stops with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_end
}

# A vendor signs the installer: the signature verifies, and /E, the wizard and /I work on it.
case_signed() {
  e2e_begin signed
  local exe=$e2e_dir/app/Setup.exe f
  full_installer "$e2e_dir/unsigned.exe"
  openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=Typloom-Test -days 2 \
    -keyout "$e2e_dir/key.pem" -out "$e2e_dir/cert.pem" >/dev/null 2>&1
  osslsigncode sign -certs "$e2e_dir/cert.pem" -key "$e2e_dir/key.pem" -n "$title" \
    -in "$e2e_dir/unsigned.exe" -out "$exe" >/dev/null
  e2e_check "the signed installer verifies" \
    osslsigncode verify -CAfile "$e2e_dir/cert.pem" -in "$exe" >/dev/null 2>&1
  e2e_check "typloom-pack lists the signed installer as the unsigned one" \
    test "$("$e2e_pack" list "$exe")" = "$("$e2e_pack" list "$e2e_dir/unsigned.exe")"
  e2e_run "$exe" /E
  e2e_check "/E of the signed installer exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  for f in "${fonts[@]:0:2}" "$license" "$readme"; do
    e2e_check "$(basename "$f") extracted byte for byte" e2e_same_file "$f" "$e2e_dir/app/$(basename "$f")"
  done
  wizard_start "$exe" || { e2e_end; return; }
  e2e_click_control "$e2e_win" optAccept
  e2e_click_control "$e2e_win" cmdNext
  e2e_click_control "$e2e_win" cmdNext
  sleep 3
  e2e_shot "$e2e_win" signed-installed
  check_installed
  e2e_click_control "$e2e_win" cmdClose
  e2e_wait_exit 10
  e2e_check "the signed wizard closes with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_start "$exe" /I
  e2e_answer "Overwrite" n 30
  e2e_answer "Overwrite" n
  e2e_wait_exit 30
  e2e_check "/I of the signed installer exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_end
}

# From a read-only folder (a CD, a share): /I installs and writes nothing beside the installer.
case_readonly_folder() {
  e2e_begin readonly_folder
  local exe=$e2e_dir/app/Setup.exe
  full_installer "$exe"
  chmod a-w "$e2e_dir/app"
  wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
  "${e2e_no_override[@]}" wineserver -p >/dev/null 2>&1
  e2e_unprivileged=1
  e2e_check "the folder is not writable for the installer" \
    "${e2e_no_override[@]}" sh -c "! touch '$e2e_dir/app/probe' 2>/dev/null"
  e2e_run "$exe" /I
  e2e_check "/I from a read-only folder exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_installed
  e2e_check "nothing written beside the installer" test "$(ls "$e2e_dir/app")" = Setup.exe
  chmod u+w "$e2e_dir/app"
  e2e_end
}

# Two installers in one folder, started at the same moment, both install.
case_side_by_side() {
  e2e_begin side_by_side
  local one=$e2e_dir/app/One.exe two=$e2e_dir/app/Two.exe pid rc1 rc2
  e2e_installer "$one" --title One --license "$license" "${fonts[0]}"
  e2e_installer "$two" --title Two --license "$license" "${fonts[1]}"
  e2e_start "$one" /I; pid=$e2e_pid
  e2e_start "$two" /I
  e2e_wait_exit 60; rc2=$e2e_rc
  e2e_pid=$pid; e2e_wait_exit 60; rc1=$e2e_rc
  e2e_check "the first /I exits with 0 (got $rc1)" test "$rc1" = 0
  e2e_check "the second /I exits with 0 (got $rc2)" test "$rc2" = 0
  check_installed
  e2e_end
}

# A temporary folder on a full disk: the failure names the disk, and no part of a font is
# installed.
case_full_disk() {
  e2e_begin full_disk
  local exe=$e2e_dir/app/Setup.exe big=$e2e_dir/TyploomBig.ttf
  /usr/bin/python3 - "${fonts[0]}" "$big" <<'PY'
import sys
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.DefaultTable import DefaultTable
font = TTFont(sys.argv[1])
pad = DefaultTable("zpad")
pad.data = bytes(300000)
font["zpad"] = pad
font.save(sys.argv[2])
PY
  e2e_installer "$exe" --title "$title" "$big"
  mkdir -p "$e2e_temp"
  if ! mount -t tmpfs -o size=64k tmpfs "$e2e_temp"; then
    e2e_fail "cannot mount a small tmpfs over the temporary folder"
    e2e_end
    return
  fi
  e2e_start "$exe" /I
  e2e_answer "Error" Return 30
  e2e_wait_exit 20
  umount "$e2e_temp"
  e2e_check "exit code 1 after /I on a full disk (got $e2e_rc)" test "$e2e_rc" = 1
  e2e_check "the error box names the file that did not fit" e2e_box_said "TyploomBig.ttf\\\": "
  # The system's text for a full disk: Wine's, or Windows' own.
  e2e_check "the error box says the disk is full" \
    sh -c "grep -a MSGBOX_OnInit '$e2e_dir/wine.log' | grep -qE 'Disk full|not enough space on the disk'"
  e2e_check "no font in the Fonts folder" test ! -e "$e2e_fontsdir/TyploomBig.ttf"
  e2e_check "no font registered" not_registered TyploomBig.ttf
  e2e_end
}

# A TrueType font, an OpenType font with PostScript outlines and a collection of two, made here:
# each in the Fonts folder, registered under the name Windows gives it, and usable.
case_opentype() {
  e2e_begin opentype
  local exe=$e2e_dir/app/Setup.exe made=$e2e_dir/fonts family="Typloom Mix" f
  "$e2e_root/scripts/make-test-fonts" "$made" 1 --first 1 --family "$family"
  "$e2e_root/scripts/make-test-fonts" "$made" 1 --first 2 --family "$family" --kind otf
  "$e2e_root/scripts/make-test-fonts" "$made" 1 --first 3 --family "$family" --kind ttc
  local files=(typloommix001.ttf typloommix002.otf typloommix003.ttc)
  e2e_installer "$exe" --title "$title" "${files[@]/#/$made/}"
  e2e_run "$exe" /I
  e2e_check "exit code 0 after /I (got $e2e_rc)" test "$e2e_rc" = 0
  for f in "${files[@]}"; do
    e2e_check "$f in the Fonts folder" e2e_same_file "$made/$f" "$e2e_fontsdir/$f"
  done
  # The system's probe gives the .ttf's face, which Wine damages (see WINE-NOTES): any face.
  e2e_check "typloommix001.ttf registered" e2e_registered typloommix001.ttf
  e2e_check "typloommix002.otf registered as OpenType" \
    e2e_registered_as "$family 002 (OpenType)" typloommix002.otf
  e2e_check "typloommix003.ttc registered under both full names" \
    e2e_registered_as "$family 003 & $family 003 Bold (TrueType)" typloommix003.ttc
  wine "$e2e_root/build/windows-tests/typloom-list-faces.exe" "$family 001" "$family 002" "$family 003" \
    2>/dev/null | tr -d '\r' > "$e2e_dir/faces.txt"
  local face  # family, a tab, full name
  for face in "$family 001	$family 001" "$family 002	$family 002" "$family 003	$family 003" \
      "$family 003	$family 003 Bold"; do
    e2e_check "the system lists the face ${face#*	}" grep -Fxq "$face" "$e2e_dir/faces.txt"
  done
  e2e_end
}
