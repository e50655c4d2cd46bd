# A vendor's installer: the caption, the vendor link and the failure texts name the package's
# vendor and web address instead of the build's.

# The shell's open command for https addresses in the case's prefix, replaced by one that writes
# the address it is given into the file $1: what a click on a link had the shell open.
record_opened_addresses() {  # file
  wine reg add 'HKLM\Software\Classes\https\shell\open\command' /ve /f \
    /d "C:\\windows\\system32\\cmd.exe /c echo %1>$(e2e_windows_path "$1")" >/dev/null 2>&1
}
opened_address() {  # file, address
  [ "$(tr -d '\r\n"' < "$1" 2>/dev/null)" = "$2" ]
}
box_text_holds() {  # title, text
  e2e_window_text "$1" | grep -qF -- "$2"
}

case_branded() {
  e2e_begin branded
  local exe=$e2e_dir/app/Setup.exe opened=$e2e_dir/opened.txt address=https://fonts.velvet.example/
  local support="contact Velvet Type Technical Support"
  # The wizard's steps and checks look for the window by this caption.
  local main_title="Welcome to Velvet Type for $title"
  e2e_installer "$exe" --title "$title" --vendor "Velvet Type" --url "$address" --url-title "Velvet Type" \
    "${fonts[0]}" "${fonts[1]}"
  record_opened_addresses "$opened"
  block_first_font

  wizard_start "$exe" || { e2e_end; return; }
  e2e_shot "$e2e_win" branded-ready
  e2e_check "the vendor link shows its title in red" has_red branded-ready Image1
  # In place of the default picture, as wizard_ready, which runs before, shot it.
  if [ -f "$e2e_shots/page4-ready.png" ]; then
    crop_control page4-ready Image1 "$e2e_dir/picture.png"
    crop_control branded-ready Image1 "$e2e_dir/title.png"
    e2e_check "the vendor link's title is not the default picture" \
      pictures_differ "$e2e_dir/picture.png" "$e2e_dir/title.png"
  fi
  e2e_click_control "$e2e_win" Image1
  e2e_await 20 "a click on the vendor link opens $address" opened_address "$opened" "$address" ||
    echo "    (the shell was asked to open: $(cat "$opened" 2>/dev/null))" >&2
  run_step click:cmdNext && wait_failed &&
    e2e_check "the failure text names the vendor's support" e2e_shows "$main_title" "^Edit [0-9]+ .*$support\. Error: "
  e2e_shot "$e2e_win" branded-failed
  e2e_click_control "$e2e_win" cmdClose
  e2e_wait_exit 30
  e2e_check "the wizard closes with 0 (got $e2e_rc)" test "$e2e_rc" = 0

  e2e_start "$exe" /I
  e2e_await 30 "the silent failure's box names the vendor's support" box_text_holds Error "$support."
  e2e_answer Error Return 30 branded-error-box
  e2e_wait_exit 30
  e2e_check "the failed /I exits with 1 (got $e2e_rc)" test "$e2e_rc" = 1
  e2e_end
}
