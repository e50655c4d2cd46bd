# Fonts for one user. Wine's version is set to Windows 10, the first with fonts for one user.
# (Wine 8 loads no fonts from the user's Fonts key when a program starts, so a later program
# does not list them: what the installer wrote is checked instead.)
case_user_fonts() {
  e2e_begin user_fonts
  local exe=$e2e_dir/app/Setup.exe key='Software\Microsoft\Windows NT\CurrentVersion\Fonts'
  local user_dir user_win before f name values
  e2e_installer "$exe" --title "$title" "${fonts[0]}" "${fonts[1]}"
  wine winecfg /v win10 >/dev/null 2>&1
  user_dir=$WINEPREFIX/drive_c/users/$(whoami)/AppData/Local/Microsoft/Windows/Fonts
  user_win="C:\\users\\$(whoami)\\AppData\\Local\\Microsoft\\Windows\\Fonts"
  before=$(ls -A "$e2e_temp")

  e2e_run "$exe" /QUIET /CURRENTUSER "/LOG=C:\\user.log"
  e2e_check "/QUIET /CURRENTUSER exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_check "the log's first line names the user's folder" \
    sh -c "head -n 1 '$WINEPREFIX/drive_c/user.log' | grep -qF 'fonts go to: the current user ($user_win\\)'"
  values=$(e2e_values HKCU "$key")
  for f in "${fonts[@]:0:2}"; do
    name=$(basename "$f")
    e2e_check "$name copied into the user's fonts folder" e2e_same_file "$f" "$user_dir/$name"
    e2e_check "$name not in the Fonts folder" test ! -e "$e2e_fontsdir/$name"
    e2e_check "$name registered for the user by its full path" \
      grep -qE "^[^	]+ \(TrueType\)	$(printf '%s' "$user_win\\$name" | sed 's/[\\.]/\\&/g')\$" <<< "$values"
    e2e_check "$name not registered for all users" sh -c "! grep -qF '$name' <<'EOT'
$(e2e_font_values)
EOT"
  done

  e2e_run "$exe" /QUIET /U /CURRENTUSER
  e2e_check "/QUIET /U /CURRENTUSER exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  values=$(e2e_values HKCU "$key")
  for f in "${fonts[@]:0:2}"; do
    name=$(basename "$f")
    e2e_check "$name removed from the user's fonts folder" test ! -e "$user_dir/$name"
    e2e_check "$name's value removed" sh -c "! grep -qF '$name' <<'EOT'
$values
EOT"
  done
  e2e_check "the temporary folder holds what it held before" test "$(ls -A "$e2e_temp")" = "$before"
  e2e_end
}

# A user's font in use is replaced by a new file beside it, which its value then names: the
# system moves files at a restart for administrators only.
case_user_fonts_in_use() {
  e2e_begin user_fonts_in_use
  local exe=$e2e_dir/app/Setup.exe old=$e2e_dir/app/Old.exe key='Software\Microsoft\Windows NT\CurrentVersion\Fonts'
  local first beside release=$e2e_dir/release holder user_dir user_win before
  first=$(basename "${fonts[0]}")
  beside=${first%.ttf}~2.ttf
  e2e_installer "$old" --title "$title" "${fonts[0]}" "${fonts[1]}"
  make_package other "$exe"
  wine winecfg /v win10 >/dev/null 2>&1
  user_dir=$WINEPREFIX/drive_c/users/$(whoami)/AppData/Local/Microsoft/Windows/Fonts
  user_win="C:\\users\\$(whoami)\\AppData\\Local\\Microsoft\\Windows\\Fonts"
  before=$(ls -A "$e2e_temp")
  e2e_run "$old" /QUIET /CURRENTUSER
  e2e_check "the first installation exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0

  : > "$e2e_dir/hold.txt"
  wine "$e2e_hold_file_exe" "$user_win\\$first" "$(e2e_windows_path "$release")" >> "$e2e_dir/hold.txt" 2>/dev/null &
  holder=$!
  if e2e_await 30 "the helper holds $first" holder_said holding; then
    e2e_start_line "$exe" "/QUIET /CURRENTUSER"
    e2e_wait_exit 60
    e2e_check "exit code 3010 with a font in use (got $e2e_rc)" test "$e2e_rc" = 3010
    e2e_check "$first in use keeps its bytes" e2e_same_file "${fonts[0]}" "$user_dir/$first"
    e2e_check "$beside holds the new bytes" e2e_same_file "${other_fonts[0]}" "$user_dir/$beside"
    e2e_check "the value names $beside" grep -qF "	$user_win\\$beside" <<< "$(e2e_values HKCU "$key")"
    e2e_check "no move asked of the restart" test -z "$(pending_moves | grep -i "$first")"
  fi
  touch "$release"
  wait "$holder"
  e2e_check "the temporary folder holds what it held before" test "$(ls -A "$e2e_temp")" = "$before"
  e2e_end
}
