# The Apps & features entry an installation writes, and the uninstaller it keeps for it: the
# values as the system holds them, the uninstall commands run exactly as the entry gives them.
e2e_cases+=" entry_all_users entry_one_user entry_twice entry_own_folder entry_none"

entry_id=Acme.Sample
entry_key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Typloom.$entry_id"
# The entry's value $2 in the hive $1 (HKLM or HKCU), as UTF-8; nothing when there is none.
entry_value() { e2e_values "$1" "$entry_key" | awk -F '\t' -v name="$2" '$1 == name { print $2 }'; }
no_entry() { ! wine "$e2e_list_values_exe" "$1" "$entry_key" >/dev/null 2>&1; }
# The KiB the fonts $@ take together, rounded up.
fonts_kib() { local bytes; bytes=$(cat "$@" | wc -c); echo $(((bytes + 1023) / 1024)); }

# Runs a command line exactly as written, through a batch file (e2e_start_line's way), in the
# host folder $2: e2e_rc is its whole exit code.
run_command_line() {  # command line, folder
  local bat=$e2e_dir/command.bat
  e2e_code_file=$e2e_dir/exit-code.txt
  rm -f "$e2e_code_file"
  printf '@%s\r\n@>"%s" echo %%errorlevel%%\r\n' "${1//%/%%}" "$(e2e_windows_path "$e2e_code_file")" > "$bat"
  e2e_start_in "$2" cmd /c "$(e2e_windows_path "$bat")"
  e2e_wait_exit 60
}

# The installer of the two fonts, of the identity, vendor and version (none when $2 is empty).
entry_installer() {  # out, version
  e2e_installer "$1" --title "$title" --id "$entry_id" --vendor Acme ${2:+--version "$2"} "${fonts[0]}" "${fonts[1]}"
}

# The entry for the place: HKLM or HKCU, the kept folder's Windows path.
check_entry() {  # hive, kept folder (Windows path), scope word, version, KiB
  local hive=$1 kept=$2 word=$3
  e2e_check "DisplayName is the title" test "$(entry_value "$hive" DisplayName)" = "$title"
  e2e_check "Publisher is the vendor" test "$(entry_value "$hive" Publisher)" = Acme
  e2e_check "DisplayVersion is $4 (got $(entry_value "$hive" DisplayVersion))" \
    test "$(entry_value "$hive" DisplayVersion)" = "$4"
  e2e_check "DisplayIcon is the kept uninstaller" test "$(entry_value "$hive" DisplayIcon)" = "$kept\\uninstall.exe,0"
  e2e_check "InstallDate is today" test "$(entry_value "$hive" InstallDate)" = "$(date +%Y%m%d)"
  e2e_check "EstimatedSize is $5 KiB (got $(entry_value "$hive" EstimatedSize))" \
    test "$(entry_value "$hive" EstimatedSize)" = "$5"
  e2e_check "NoModify is 1" test "$(entry_value "$hive" NoModify)" = 1
  e2e_check "NoRepair is 1" test "$(entry_value "$hive" NoRepair)" = 1
  e2e_check "UninstallString runs the kept uninstaller" \
    test "$(entry_value "$hive" UninstallString)" = "\"$kept\\uninstall.exe\" /U $word"
  e2e_check "QuietUninstallString runs it quietly" \
    test "$(entry_value "$hive" QuietUninstallString)" = "\"$kept\\uninstall.exe\" /U $word /QUIET"
}

# The kept uninstaller at the host path $1: the installer's program, with a package of the same
# identity and no fonts.
check_kept() {  # kept file, installer
  local size listed
  e2e_check "the uninstaller is kept in its folder" test -f "$1"
  [ -f "$1" ] || return
  size=$(stat -c %s "$1")
  e2e_check "it begins with the installer's program" cmp -s -n $((size - 1024)) "$1" "$2"
  listed=$("$e2e_pack" list "$1" 2>&1)
  e2e_check "its package is of the identity (got: $(paste -sd ';' <<< "$listed"))" \
    grep -qx "identity	$entry_id" <<< "$listed"
  e2e_check "its package holds no font" sh -c "! grep -q 'font	' <<'EOT'
$listed
EOT"
}

# After the uninstall: fonts, entry, record and kept files gone.
check_all_gone() {  # hive, fonts folder (host), kept folder (host), Fonts key
  local f values
  values=$(e2e_values "$1" "$4")
  for f in "${fonts[@]:0:2}"; do
    e2e_check "$(basename "$f") removed" test ! -e "$2/$(basename "$f")"
    e2e_check "$(basename "$f")'s value removed" sh -c "! grep -qF '$(basename "$f")' <<'EOT'
$values
EOT"
  done
  e2e_check "the entry is gone" no_entry "$1"
  e2e_check "the record is gone" sh -c "! wine '$e2e_list_values_exe' $1 'Software\\Typloom\\$entry_id' >/dev/null 2>&1"
  e2e_check "the kept folder is gone" test ! -e "$3"
  e2e_check "the Typloom folder is gone" test ! -e "$(dirname "$3")"
}

case_entry_all_users() {
  e2e_begin entry_all_users
  local exe=$e2e_dir/app/Setup.exe command
  local kept="C:\\Program Files\\Typloom\\Typloom.$entry_id" host=$WINEPREFIX/drive_c/Program\ Files/Typloom/Typloom.$entry_id
  entry_installer "$exe" 1.2.0
  e2e_run "$exe" /QUIET
  e2e_check "/QUIET exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_entry HKLM "$kept" /ALLUSERS 1.2.0 "$(fonts_kib "${fonts[0]}" "${fonts[1]}")"
  check_kept "$host/uninstall.exe" "$exe"

  command=$(entry_value HKLM QuietUninstallString)
  run_command_line "$command" "$e2e_dir"
  e2e_check "$command exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_all_gone HKLM "$e2e_fontsdir" "$host" "${e2e_fonts_key#HKLM\\}"
  # The running uninstaller was moved into its run's folder; the restart deletes it, if the run's
  # end could not.
  e2e_check "no uninstall.exe left but in a run's folder or for the restart" sh -c \
    "! find '$e2e_temp' -name uninstall.exe | grep -q . || wine reg query 'HKLM\\System\\CurrentControlSet\\Control\\Session Manager' /v PendingFileRenameOperations 2>/dev/null | grep -qi uninstall.exe"
  e2e_end
}

case_entry_one_user() {
  e2e_begin entry_one_user
  local exe=$e2e_dir/app/Setup.exe command user_dir
  local kept="C:\\users\\$(whoami)\\AppData\\Local\\Programs\\Typloom\\Typloom.$entry_id"
  local host=$WINEPREFIX/drive_c/users/$(whoami)/AppData/Local/Programs/Typloom/Typloom.$entry_id
  user_dir=$WINEPREFIX/drive_c/users/$(whoami)/AppData/Local/Microsoft/Windows/Fonts
  wine winecfg /v win10 >/dev/null 2>&1
  entry_installer "$exe" ""
  e2e_run "$exe" /QUIET /CURRENTUSER
  e2e_check "/QUIET /CURRENTUSER exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_entry HKCU "$kept" /CURRENTUSER "" "$(fonts_kib "${fonts[0]}" "${fonts[1]}")"
  e2e_check "no entry for all users" no_entry HKLM
  check_kept "$host/uninstall.exe" "$exe"

  command=$(entry_value HKCU QuietUninstallString)
  run_command_line "$command" "$e2e_dir"
  e2e_check "$command exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_all_gone HKCU "$user_dir" "$host" 'Software\Microsoft\Windows NT\CurrentVersion\Fonts'
  e2e_end
}

# A second installation of the identity updates the entry; the installer's own /U removes it
# with the kept uninstaller.
case_entry_twice() {
  e2e_begin entry_twice
  local one=$e2e_dir/app/One.exe two=$e2e_dir/app/Two.exe
  local host=$WINEPREFIX/drive_c/Program\ Files/Typloom/Typloom.$entry_id
  e2e_installer "$one" --title "$title" --id "$entry_id" --vendor Acme --version 1.0.0 "${fonts[0]}"
  entry_installer "$two" 2.0.0
  e2e_run "$one" /QUIET
  e2e_check "the first installation exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_check "the first's version" test "$(entry_value HKLM DisplayVersion)" = 1.0.0
  e2e_check "the first's size" test "$(entry_value HKLM EstimatedSize)" = "$(fonts_kib "${fonts[0]}")"
  e2e_run "$two" /QUIET
  e2e_check "the second installation exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_entry HKLM "C:\\Program Files\\Typloom\\Typloom.$entry_id" /ALLUSERS 2.0.0 \
    "$(fonts_kib "${fonts[0]}" "${fonts[1]}")"
  check_kept "$host/uninstall.exe" "$two"
  e2e_check "only the kept uninstaller in its folder" test "$(ls -A "$host")" = uninstall.exe

  e2e_run "$two" /QUIET /U
  e2e_check "the installer's /U exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_all_gone HKLM "$e2e_fontsdir" "$host" "${e2e_fonts_key#HKLM\\}"
  e2e_end
}

# The kept uninstaller started in its own folder, which it then holds as its current one: it
# leaves it, and the folder goes all the same.
case_entry_own_folder() {
  e2e_begin entry_own_folder
  local exe=$e2e_dir/app/Setup.exe host=$WINEPREFIX/drive_c/Program\ Files/Typloom/Typloom.$entry_id
  entry_installer "$exe" 1.2.0
  e2e_run "$exe" /QUIET
  e2e_check "/QUIET exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_run "$host/uninstall.exe" /U /ALLUSERS /QUIET
  e2e_check "the kept uninstaller's /U exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_all_gone HKLM "$e2e_fontsdir" "$host" "${e2e_fonts_key#HKLM\\}"
  e2e_end
}

case_entry_none() {
  e2e_begin entry_none
  local exe=$e2e_dir/app/Setup.exe
  entry_installer "$exe" 1.2.0
  e2e_run "$exe" /QUIET /NOENTRY
  e2e_check "/QUIET /NOENTRY exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_check "the fonts are installed" test -f "$e2e_fontsdir/$(basename "${fonts[0]}")"
  e2e_check "no entry" no_entry HKLM
  e2e_check "no kept uninstaller" test ! -e "$WINEPREFIX/drive_c/Program Files/Typloom"
  e2e_end
}
