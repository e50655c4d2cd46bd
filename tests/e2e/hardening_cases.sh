# Runs that fail as failures, and runs that exclude each other.

e2e_cases+=" replace_full_disk no_fonts damaged_log install_remove_together"

# A replacement larger than the room left in the Fonts folder: the installed font stays whole,
# registered, and the run fails.
case_replace_full_disk() {
  e2e_begin replace_full_disk
  local small=$e2e_dir/app/Small.exe big=$e2e_dir/app/Big.exe name saved=$e2e_dir/fonts-saved
  name=$(basename "${fonts[0]}")
  mkdir -p "$e2e_dir/big"
  padded_font "${fonts[0]}" "$e2e_dir/big/$name" 300000
  e2e_installer "$small" --title "$title" "${fonts[0]}"
  e2e_installer "$big" --title "$title" "$e2e_dir/big/$name"
  plant_in_temp
  e2e_run "$small" /QUIET
  e2e_check "the first install exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  cp -a "$e2e_fontsdir" "$saved"
  if ! mount -t tmpfs -o size=128k tmpfs "$e2e_fontsdir"; then
    e2e_fail "cannot mount a small tmpfs over the Fonts folder"
    e2e_end
    return
  fi
  cp -a "$saved/." "$e2e_fontsdir/"
  start_words "/QUIET @log" run.log
  e2e_run "$big" "${e2e_words[@]}"
  local installed=1 pending=0
  e2e_same_file "${fonts[0]}" "$e2e_fontsdir/$name" || installed=0
  [ -e "$e2e_fontsdir/$name.pending" ] && pending=1
  umount "$e2e_fontsdir"
  e2e_check "the replacement that does not fit exits with 1 (got $e2e_rc)" test "$e2e_rc" = 1
  e2e_check "the installed font is whole, as it was" test "$installed" = 1
  e2e_check "no part of the replacement is left" test "$pending" = 0
  e2e_check "the installed font is still registered" e2e_registered "$name"
  check_log
  e2e_check "the log gives the failure" sh -c "grep -aq 'Failed: error ' '$e2e_log'"
  check_temp_as_before
  e2e_end
}

# A package that holds no font, or whose count field says none, installs nothing and says so.
case_no_fonts() {
  e2e_begin no_fonts
  local empty=$e2e_dir/app/Empty.exe zero=$e2e_dir/app/Zero.exe exe
  e2e_installer "$empty" --title "$title" --readme "$readme" 2>/dev/null
  e2e_installer "$zero" --title "$title" "${fonts[0]}" "${fonts[1]}"
  # The count field: 5 bytes before the 514-byte tail.
  python3 - "$zero" <<'PY'
import sys
exe = bytearray(open(sys.argv[1], 'rb').read())
at = len(exe) - 514 - 5
exe[at:at + 5] = b'    0'
open(sys.argv[1], 'wb').write(exe)
PY
  plant_in_temp
  for exe in "$empty" "$zero"; do
    start_words "/QUIET @log" "$(basename "$exe").log"
    e2e_run "$exe" "${e2e_words[@]}"
    e2e_check "$(basename "$exe") exits with 1 (got $e2e_rc)" test "$e2e_rc" = 1
    e2e_check "$(basename "$exe")'s log says the package holds no font" \
      sh -c "grep -aq 'The package holds no font file' '$e2e_log'"
  done
  check_not_installed
  check_temp_as_before
  e2e_end
}

# A damaged package's names quoted in the log: every line stays one line of UTF-8.
case_damaged_log() {
  e2e_begin damaged_log
  local exe=$e2e_dir/app/Setup.exe
  full_installer "$exe"
  # The readme's name field: CR, a control byte and Latin-1 bytes that are no UTF-8.
  python3 - "$exe" <<'PY'
import sys
exe = bytearray(open(sys.argv[1], 'rb').read())
at = exe.rfind(b'readme.txt')
assert at > 0
exe[at:at + 10] = b're\x01d\xe9\xe9e\rtx'
open(sys.argv[1], 'wb').write(exe)
PY
  plant_in_temp
  start_words "/QUIET @log" run.log
  e2e_run "$exe" "${e2e_words[@]}"
  e2e_check "the damaged package exits with 1 (got $e2e_rc)" test "$e2e_rc" = 1
  [ -s "$e2e_log" ] || e2e_fail "no log"
  e2e_check "the log is UTF-8" iconv -f UTF-8 -t UTF-8 "$e2e_log" -o /dev/null
  e2e_check "every line of the log begins with its time" \
    sh -c "! grep -avqE '^[0-9]{4}-[0-1][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]\.[0-9]{3} ' '$e2e_log'"
  e2e_check "no line holds a control byte but its CR LF end" \
    sh -c "! tr -d '\r' < '$e2e_log' | grep -aqP '[\x00-\x08\x0B-\x1F\x7F]'"
  # Read in the ANSI code page, the package's bytes arrive as characters; its controls stay escaped.
  e2e_check "the name's control bytes are quoted escaped" \
    sh -c "grep -aqF 're\\x01d' '$e2e_log' && grep -aqF 'e\\x0Dtx' '$e2e_log'"
  check_temp_as_before
  e2e_end
}

# An install and a removal of one package started together: they take turns, and the fonts end
# up all installed or all removed, never half.
case_install_remove_together() {
  e2e_begin install_remove_together
  local exe=$e2e_dir/app/Setup.exe pid_install rc_install installed files
  "$e2e_root/scripts/make-test-fonts" "$e2e_dir/many" 40 --family "Typloom Many" >/dev/null
  e2e_installer "$exe" --title "$title" "$e2e_dir"/many/*.ttf
  e2e_run "$exe" /QUIET
  e2e_check "the first install exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  plant_in_temp
  e2e_start "$exe" /QUIET
  pid_install=$e2e_pid
  e2e_start "$exe" /QUIET /U
  e2e_wait_exit 120
  e2e_check "the removal exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_pid=$pid_install
  e2e_wait_exit 120
  rc_install=$e2e_rc
  e2e_check "the install exits with 0 (got $rc_install)" test "$rc_install" = 0
  installed=$(registered_many)
  files=$(find "$e2e_fontsdir" -maxdepth 1 -name 'typloommany*' | wc -l)
  e2e_check "all 40 fonts or none are registered (got $installed)" test "$installed" = 0 -o "$installed" = 40
  e2e_check "as many files as values (got $files files, $installed values)" test "$files" = "$installed"
  check_temp_as_before
  e2e_end
}
