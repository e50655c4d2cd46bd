# A vendor's installer: the icon, the pictures and the version record the builder writes into the
# installer's resources, read back as the system reads them, through installs and a signature.
e2e_cases+=" branded branded_pictures branded_wizard"

branded_colours=(header:32,64,192 side:32,160,64 link:192,32,32)

# The vendor's files in $1: solid pictures of the layout's sizes (a JPEG, a BMP and a GIF), and
# an icon of three sizes.
branding_files() {  # folder
  convert -size 309x38 xc:'rgb(32,64,192)' -quality 95 "$1/header.jpg" &&
    convert -size 132x250 xc:'rgb(32,160,64)' BMP3:"$1/side.bmp" &&
    convert -size 153x18 xc:'rgb(192,32,32)' "$1/link.gif" &&
    convert -size 48x48 xc:'rgb(255,128,0)' -define icon:auto-resize=48,32,16 "$1/logo.ico"
}
branding_options() {  # folder
  printf '%s\n' --icon "$1/logo.ico" --header "$1/header.jpg" --side "$1/side.bmp" --link-picture "$1/link.gif"
}

# What the system reads of the program's version record and icon.
system_record() { wine "$e2e_version_record_exe" "$1" 2>/dev/null | tr -d '\r'; }

# The icon lines the file $1's images give, as typloom-version-record prints them.
icon_lines() {  # .ico
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
for i in range(struct.unpack_from('<H', data, 4)[0]):
    w, h, _, _, _, bits, size, at = struct.unpack_from('<BBBBHHII', data, 6 + 16 * i)
    fnv = 2166136261
    for b in data[at:at + size]:
        fnv = ((fnv ^ b) * 16777619) & 0xFFFFFFFF
    print('icon %d %d %d %d %08x' % (w or 256, h or 256, bits, size, fnv))
PY
}

branded_record="file version 2.1.0.7
product version 2.1.0.7
translation 0409 04b0
CompanyName=Kestrel Type
FileDescription=Kestrel Grotesk installer
FileVersion=2.1.0.7
InternalName=Setup
LegalCopyright=© 2026 Kestrel Type
OriginalFilename=Setup.exe
ProductName=Kestrel Grotesk
ProductVersion=2.1.0.7"

# Every branding option: the system reads the record and the icon given; a quiet install works;
# signed, the record, the icon and the listing stay, and the signed installer installs again.
case_branded() {
  e2e_begin branded
  local exe=$e2e_dir/app/Setup.exe signed=$e2e_dir/signed/Setup.exe record icons pictures
  mkdir -p "$e2e_dir/signed"
  branding_files "$e2e_dir" || { e2e_fail "no branding files made"; e2e_end; return; }
  mapfile -t pictures < <(branding_options "$e2e_dir")
  e2e_installer "$exe" --title "$title" --license "$license" --readme "$readme" \
    --url https://www.kestrel.example/ --url-title "Kestrel on the web" --vendor "Kestrel Type" \
    --product "Kestrel Grotesk" --version 2.1.0.7 --copyright "© 2026 Kestrel Type" "${pictures[@]}" \
    "${fonts[0]}" "${fonts[1]}" || { e2e_fail "the branded installer was not built"; e2e_end; return; }
  record=$(system_record "$exe")
  icons=$(icon_lines "$e2e_dir/logo.ico")
  e2e_check "the system reads the vendor's version record (got: $record)" \
    test "$(grep -v '^icon ' <<< "$record")" = "$branded_record"
  e2e_check "icon group 1 holds the .ico file's images (got: $(grep '^icon ' <<< "$record"))" \
    test "$(grep '^icon ' <<< "$record")" = "$icons"
  e2e_check "typloom-pack lists the record" \
    grep -qxF "record	CompanyName	\"Kestrel Type\"" <<< "$("$e2e_pack" list "$exe")"
  e2e_run "$exe" /QUIET
  e2e_check "/QUIET of the branded installer exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_installed
  e2e_run "$exe" /QUIET /U
  e2e_check "/QUIET /U of the branded installer exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0

  e2e_sign "$exe" "$signed" "Kestrel Grotesk"
  e2e_check "the signed branded installer verifies" e2e_signature_verifies "$signed"
  e2e_check "signed, the system reads the same record and icon" test "$(system_record "$signed")" = "$record"
  e2e_check "typloom-pack lists the signed installer as the unsigned one, but for the digest" \
    test "$("$e2e_pack" list "$signed" | grep -v '^sha-256')" = "$("$e2e_pack" list "$exe" | grep -v '^sha-256')"
  e2e_run "$signed" /QUIET
  e2e_check "/QUIET of the signed branded installer exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_installed
  e2e_end
}

# The wizard of an installer built with the pictures alone (the caption stays the installer's
# own): its header, side and link regions show the given pictures' colours.
case_branded_pictures() {
  e2e_begin branded_pictures
  local exe=$e2e_dir/app/Setup.exe entry place colour pictures
  branding_files "$e2e_dir" || { e2e_fail "no branding files made"; e2e_end; return; }
  mapfile -t pictures < <(branding_options "$e2e_dir")
  e2e_installer "$exe" --title "$title" "${pictures[@]}" "${fonts[0]}" "${fonts[1]}"
  wizard_start "$exe" || { e2e_end; return; }
  e2e_shot "$e2e_win" branded-pictures
  for entry in Image2:header imgSide:side Image1:link; do
    place=${entry%%:*}
    colour=$(printf '%s\n' "${branded_colours[@]}" | awk -F: -v n="${entry#*:}" '$1 == n { print $2 }')
    crop_control branded-pictures "$place" "$e2e_dir/$place.png"
    e2e_check "the ${entry#*:} picture shows rgb($colour) (got $(mean_colour "$e2e_dir/$place.png"))" \
      colour_near "$e2e_dir/$place.png" "$colour"
  done
  e2e_click_control "$e2e_win" cmdCancel
  e2e_wait_exit 20
  e2e_check "the wizard closes with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_end
}

mean_colour() { convert "$1" -resize 1x1\! -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info: 2>/dev/null; }
# True when the picture's mean colour is within 24 of r,g,b in each channel (JPEG's losses).
colour_near() {  # picture, r,g,b
  local got want i
  IFS=, read -ra got <<< "$(mean_colour "$1")"
  IFS=, read -ra want <<< "$2"
  [ "${#got[@]}" = 3 ] || return 1
  for i in 0 1 2; do
    [ $((got[i] > want[i] ? got[i] - want[i] : want[i] - got[i])) -le 24 ] || return 1
  done
}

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

# A vendor's installer: the caption, the vendor link and the failure texts name the package's
# vendor and web address instead of the build's.
case_branded_wizard() {
  e2e_begin branded_wizard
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
  else
    echo "    (not compared with the default link picture: wizard_ready's shot is not there; run every case)" >&2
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
