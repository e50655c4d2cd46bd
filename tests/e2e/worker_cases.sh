# Fonts are probed and copied on several threads at once.

names_only() {  # font, text
  grep -qF "$1" <<< "$2" && test "$(grep -o 'typloombad[0-9]*\.ttf' <<< "$2" | sort -u | wc -l)" = 1
}

# Many damaged fonts among good ones, each failing on whichever thread probes it: the run fails
# as it would one font after another, on the first damaged font of the list, and leaves nothing.
case_damaged_many() {
  e2e_begin damaged_many
  local exe=$e2e_dir/app/Setup.exe failed
  "$e2e_root/scripts/make-test-fonts" "$e2e_dir/many" 60 --family "Typloom Many" >/dev/null
  "$e2e_root/scripts/make-test-fonts" "$e2e_dir/bad" 40 --first 10 --family "Typloom Bad" >/dev/null
  e2e_installer "$exe" --title "$title" "$e2e_dir"/many/typloommany00[1-5].ttf "$e2e_dir"/bad/*.ttf \
    "$e2e_dir"/many/typloommany0[1-6]?.ttf
  # The packer refuses damaged fonts: their table directories are damaged inside the package.
  python3 - "$exe" "$e2e_dir"/bad/*.ttf <<'PY'
import sys
exe = bytearray(open(sys.argv[1], 'rb').read())
for name in sys.argv[2:]:
    font = open(name, 'rb').read()
    at = exe.find(font)
    assert at > 0, name
    exe[at + 12:at + 12 + 16 * 4] = b'\xff' * 64
open(sys.argv[1], 'wb').write(exe)
PY
  plant_in_temp
  start_words "/QUIET @log" run.log
  e2e_start "$exe" "${e2e_words[@]}"
  check_no_window
  e2e_wait_exit 60
  e2e_check "the run exits with 1 (got $e2e_rc)" test "$e2e_rc" = 1
  check_log
  failed=$(log_texts | grep -a '^Failed: ')
  e2e_check "the failure names the first damaged font and no other (got: $failed)" names_only typloombad010.ttf "$failed"
  e2e_check "the failure gives the installer's own number, not a system code" \
    grep -Eq '^Failed: error 0x2000011[0-4]: Reading the face name of the font ' <<< "$failed"
  e2e_check "no font of the package registered (got $(registered_many))" test "$(registered_many)" = 0
  e2e_check "no font of the package in the Fonts folder" \
    test -z "$(find "$e2e_fontsdir" -maxdepth 1 \( -name 'typloommany*' -o -name 'typloombad*' \))"
  check_temp_as_before
  e2e_end
}
