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
