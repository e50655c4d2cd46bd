# Whose font lies where a packaged font goes: the record every installation keeps under
# Software\Typloom\<identity>, files of other fonts, fonts there before, fonts two packages share,
# versions, cut-off runs and the restart.

# A run of the installer to its end with the words of a start field, through e2e_start_line (the
# whole exit code), its log the case's file $3: nothing may be shown, and the exit code is $4.
run_line() {  # exe, start field, log file name, exit code
  start_words "$2" "$3"
  e2e_start_line "$1" "${e2e_words[*]}"
  check_no_window
  e2e_wait_exit 60
  e2e_check "$2 exits with $4 (got $e2e_rc)" test "$e2e_rc" = "$4"
}

# The data of the Fonts key's value named $1, nothing when there is none.
value_of() { e2e_font_values | awk -F '\t' -v name="$1" '$1 == name { print $2 }'; }
no_value() { test -z "$(e2e_font_values | awk -F '\t' -v name="$1" '$1 == name')"; }
# The record's value of the packaged font $2 in the package $1's record; nothing when none.
record_of() {  # identity, font
  e2e_values HKLM "Software\\Typloom\\$1\\Fonts" | awk -F '\t' -v name="$2" '$1 == name { print $2 }'
}
# True when the record of the package $1 holds the font $2 as state|found ($3), its file $4.
recorded_as() {  # identity, font, state|found, file
  local fields; IFS='|' read -ra fields <<< "$(record_of "$1" "$2")"
  test "${fields[0]:-}|${fields[1]:-}" = "$3" -a "${fields[4]:-}" = "$4"
}
no_record() { ! wine "$e2e_list_values_exe" HKLM "Software\\Typloom\\$1" >/dev/null 2>&1; }
# The font's line of the log, for the fixtures: typloomtestNNN.ttf is "Typloom Test NNN".
check_font_said() {  # file, what
  check_log_said "$1 as \"$(fixture_name "$1") (TrueType)\": $2"
}
no_box_shown() { ! grep -aqF MSGBOX_OnInit "$e2e_dir/wine.log" 2>/dev/null; }

# The first fixture in versions that differ in the head table's revision alone: $e2e_dir/vN/ for
# N = 1 (the fixture itself, 1.000) to $1, each with an installer $e2e_dir/app/SetupN.exe of the
# same title and file name, so of one identity.
versions_made() {  # count
  local n first; first=$(basename "${fonts[0]}")
  for n in $(seq 1 "$1"); do
    mkdir -p "$e2e_dir/v$n"
    if [ "$n" = 1 ]; then
      cp "${fonts[0]}" "$e2e_dir/v1/$first"
    else
      /usr/bin/python3 - "${fonts[0]}" "$e2e_dir/v$n/$first" "$n" <<'PY' || { e2e_fail "no version $n"; return 1; }
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
font.recalcTimestamp = False
font["head"].fontRevision = float(sys.argv[3])
font.save(sys.argv[2])
PY
    fi
    e2e_installer "$e2e_dir/app/Setup$n.exe" --title "$title" "$e2e_dir/v$n/$first"
  done
}

# True when the restart is to delete the Fonts folder's file $1: a move of it to nowhere, its
# source's end not followed by a destination's "!".
deletion_pending() {
  local moves; moves=$(pending_moves)
  grep -Fiq "\\??\\C:\\windows\\Fonts\\$1\\0" <<< "$moves" &&
    ! grep -Fiq "\\??\\C:\\windows\\Fonts\\$1\\0!" <<< "$moves"
}

# Holds the Fonts folder's file $1 open (tests/e2e/hold_file.cpp) until release_font.
hold_font() {
  e2e_release=$e2e_dir/release
  : > "$e2e_dir/hold.txt"  # there to be read before the helper writes
  wine "$e2e_hold_file_exe" "C:\\windows\\Fonts\\$1" "$(e2e_windows_path "$e2e_release")" >> "$e2e_dir/hold.txt" 2>/dev/null &
  e2e_holder=$!
  e2e_await 30 "the helper holds $1 (it said: $(paste -sd ';' "$e2e_dir/hold.txt"))" holder_said holding && return 0
  kill "$e2e_holder"; wait "$e2e_holder"
  return 1
}
release_font() {
  touch "$e2e_release"
  wait "$e2e_holder"
  e2e_check "the helper let go of the font" holder_said released
}

# The other font's file, of the packaged name $2, as it was, and named by its value alone.
other_face_kept() {  # other font, file
  e2e_check "the other font's $2 is as it was" e2e_same_file "$1" "$e2e_fontsdir/$2"
  e2e_check "$2 named by the other font's value alone (got: $(e2e_values_naming "$2" | paste -sd ';'))" \
    e2e_registered_only_as "Typloom Other 001 (TrueType)" "$2"
}
# The fixture $1 in the Fonts folder as it was, registered under its name alone.
fixture_kept() {  # fixture, when
  local f; f=$(basename "$1")
  e2e_check "$f kept as it was, $2" e2e_same_file "$1" "$e2e_fontsdir/$f"
  e2e_check "$f still registered, $2" e2e_registered_only_as "$(fixture_name "$f") (TrueType)" "$f"
}

# A file of the packaged name that another face's value names is that font's: the package's font
# goes under a free name, and neither the installation nor /U touches the other.
case_aside_other_face() {
  e2e_begin aside_other_face
  local exe=$e2e_dir/app/Setup.exe first second aside other=$e2e_dir/other/typloomother001.ttf
  first=$(basename "${fonts[0]}") second=$(basename "${fonts[1]}")
  aside=${first%.ttf}_1.ttf
  "$e2e_root/scripts/make-test-fonts" "$e2e_dir/other" 1 --family "Typloom Other" >/dev/null
  make_package fonts "$exe"
  plant_in_temp
  cp "$other" "$e2e_fontsdir/$first"
  wine reg add "$e2e_fonts_key" /v "Typloom Other 001 (TrueType)" /d "$first" /f >/dev/null 2>&1

  run_line "$exe" "/QUIET @log" install.log 0
  check_log
  check_font_said "$first" "installed as \"$aside\" (a file of its name is another font's)"
  check_font_said "$second" installed
  e2e_check "$aside holds the packaged font" e2e_same_file "${fonts[0]}" "$e2e_fontsdir/$aside"
  e2e_check "$aside registered as $(fixture_name "$first") (got: $(e2e_values_naming "$aside" | paste -sd ';'))" \
    e2e_registered_only_as "$(fixture_name "$first") (TrueType)" "$aside"
  installed_as "${fonts[1]}"
  other_face_kept "$other" "$first"

  run_line "$exe" "/QUIET /U @log" uninstall.log 0
  check_log
  check_font_said "$first" removed
  e2e_check "$aside removed" test ! -e "$e2e_fontsdir/$aside"
  e2e_check "no value of $(fixture_name "$first")" no_value "$(fixture_name "$first") (TrueType)"
  e2e_check "$second removed" test ! -e "$e2e_fontsdir/$second"
  e2e_check "$second not registered" not_registered "$second"
  other_face_kept "$other" "$first"
  check_temp_as_before
  e2e_end
}

# The packaged bytes, installed before by another product: the installation leaves them as they
# are and records them as there before, and /U, once or twice, never removes them.
case_there_before() {
  e2e_begin there_before
  local exe=$e2e_dir/app/Setup.exe first second n id=Typloom.Before
  first=$(basename "${fonts[0]}") second=$(basename "${fonts[1]}")
  e2e_installer "$exe" --id "$id" --title "$title" "${fonts[0]}" "${fonts[1]}"
  plant_in_temp
  cp "${fonts[0]}" "$e2e_fontsdir/$first"
  wine reg add "$e2e_fonts_key" /v "$(fixture_name "$first") (TrueType)" /d "$first" /f >/dev/null 2>&1

  run_line "$exe" "/QUIET @log" install.log 0
  check_log
  check_font_said "$first" "unchanged (the installed file is the same)"
  check_font_said "$second" installed
  e2e_check "the record has $first as there before (got: $(record_of "$id" "$first"))" \
    recorded_as "$id" "$first" "done|before" "$first"
  e2e_check "the record has $second as new (got: $(record_of "$id" "$second"))" \
    recorded_as "$id" "$second" "done|new" "$second"
  fixture_kept "${fonts[0]}" "after the installation"

  for n in 1 2; do
    run_line "$exe" "/QUIET /U @log" "uninstall$n.log" 0
    check_log
    check_font_said "$first" "left alone: it was there before this package installed it"
    fixture_kept "${fonts[0]}" "after /U number $n"
  done
  e2e_check "$second removed" test ! -e "$e2e_fontsdir/$second"
  e2e_check "$second not registered" not_registered "$second"
  check_temp_as_before
  e2e_end
}

# Two packages of one font: the first one's /U leaves it to the second, whose /U removes it.
case_shared_font() {
  e2e_begin shared_font
  local one=$e2e_dir/app/One.exe two=$e2e_dir/app/Two.exe f
  e2e_installer "$one" --id Typloom.One --title "$title" "${fonts[0]}" "${fonts[1]}"
  e2e_installer "$two" --id Typloom.Two --title "$title" "${fonts[0]}" "${fonts[1]}"
  plant_in_temp

  run_line "$one" "/QUIET @log" one.log 0
  check_log
  check_fonts_log installed
  run_line "$two" "/QUIET @log" two.log 0
  check_log
  check_fonts_log "unchanged (the installed file is the same)"
  for f in $(font_names); do
    e2e_check "Two's record has $f as ours (got: $(record_of Typloom.Two "$f"))" recorded_as Typloom.Two "$f" "done|ours" "$f"
  done

  run_line "$one" "/QUIET /U @log" one-uninstall.log 0
  check_log
  check_fonts_log "left alone: the package Typloom.Two holds it too"
  check_installed
  e2e_check "One's record is gone" no_record Typloom.One
  run_line "$two" "/QUIET /U @log" two-uninstall.log 0
  check_log
  check_fonts_log removed
  check_not_installed
  e2e_check "Two's record is gone" no_record Typloom.Two
  check_temp_as_before
  e2e_end
}

# A Bold whose family's value exists, naming the regular's file: under the family's name, and
# under the name the system's probe gives the Bold (tests/e2e/probe_value.cpp; earlier versions
# registered fonts so, and under Wine the probe damages the name). The Bold is not installed
# yet: /I asks nothing and installs it.
case_bold_family_value() {
  e2e_begin bold_family_value
  local exe=$e2e_dir/app/Setup.exe duo=$e2e_dir/duo regular=typloomduo001.ttf bold=typloomduo001bold.ttf probed
  "$e2e_root/scripts/make-test-fonts" "$duo" 1 --family "Typloom Duo" --kind ttc >/dev/null
  /usr/bin/python3 - "$duo/typloomduo001.ttc" "$duo/$regular" "$duo/$bold" <<'PY' || e2e_fail "no Bold made"
import sys
from fontTools.ttLib import TTCollection
fonts = TTCollection(sys.argv[1]).fonts
fonts[0].save(sys.argv[2])
fonts[1].save(sys.argv[3])
PY
  e2e_installer "$exe" --title "$title" "$duo/$bold"
  plant_in_temp
  cp "$duo/$regular" "$e2e_fontsdir/$regular"
  wine reg add "$e2e_fonts_key" /v "Typloom Duo 001 (TrueType)" /d "$regular" /f >/dev/null 2>&1
  if ! probed=$(wine "$e2e_probe_value_exe" "$(e2e_windows_path "$duo/$bold")" \
      "$regular" 2>/dev/null | tr -d '\r'); then
    e2e_fail "the probe's value of the Bold not written"
  fi

  run_line "$exe" "/I @log" run.log 0
  e2e_check "no question asked" no_box_shown
  check_log
  check_log_said "$bold as \"Typloom Duo 001 Bold (TrueType)\": installed"
  e2e_check "$bold in the Fonts folder" e2e_same_file "$duo/$bold" "$e2e_fontsdir/$bold"
  e2e_check "$bold registered as Typloom Duo 001 Bold (got: $(e2e_values_naming "$bold" | paste -sd ';'))" \
    e2e_registered_only_as "Typloom Duo 001 Bold (TrueType)" "$bold"
  e2e_check "the regular's file is as it was" e2e_same_file "$duo/$regular" "$e2e_fontsdir/$regular"
  e2e_check "the family's value still names the regular" test "$(value_of "Typloom Duo 001 (TrueType)")" = "$regular"
  [ -z "$probed" ] || e2e_check "the probe's value \"$probed\" still names the regular" \
    test "$(value_of "$probed")" = "$regular"
  check_temp_as_before
  e2e_end
}

# An older version run quietly after a newer one keeps the newer font, and its log says both
# versions; /I asks, naming both.
case_quiet_no_downgrade() {
  e2e_begin quiet_no_downgrade
  local first; first=$(basename "${fonts[0]}")
  versions_made 2 || { e2e_end; return; }
  plant_in_temp
  run_line "$e2e_dir/app/Setup2.exe" "/QUIET @log" v2.log 0
  check_font_said "$first" installed
  run_line "$e2e_dir/app/Setup1.exe" "/QUIET @log" v1.log 0
  check_log
  check_font_said "$first" "kept (the installed version 2.000 is newer than this package's 1.000)"
  e2e_check "$first is still version 2" e2e_same_file "$e2e_dir/v2/$first" "$e2e_fontsdir/$first"
  e2e_check "$first registered" e2e_registered_only_as "$(fixture_name "$first") (TrueType)" "$first"
  e2e_start "$e2e_dir/app/Setup1.exe" /I
  e2e_answer Overwrite n 30
  e2e_wait_exit 30
  e2e_check "/I answered No exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_box_said "L\"$(fixture_name "$first")\\r\\nInstalled: version 2.000; this package: version 1.000\\r\\nThis font is already installed."
  e2e_check "$first is still version 2 after No" e2e_same_file "$e2e_dir/v2/$first" "$e2e_fontsdir/$first"
  check_temp_as_before
  e2e_end
}

# A run cut off during its copies left the record's intent for the first font and part of its
# file, and another product's file has the second font's name. The next quiet run completes the
# first, puts the second under a free name and leaves the other file as it is.
case_repair_beside_stranger() {
  e2e_begin repair_beside_stranger
  local exe=$e2e_dir/app/Setup.exe first second aside id=Typloom.Repair key intent
  local stranger=$e2e_dir/other/typloomother001.ttf
  first=$(basename "${fonts[0]}") second=$(basename "${fonts[1]}")
  aside=${second%.ttf}_1.ttf
  key="HKLM\\Software\\Typloom\\$id"
  "$e2e_root/scripts/make-test-fonts" "$e2e_dir/other" 1 --family "Typloom Other" >/dev/null
  e2e_installer "$exe" --id "$id" --title "$title" "${fonts[0]}" "${fonts[1]}"
  plant_in_temp
  # As the cut-off run left them: the package noted, the first font's intent, half its file.
  intent="intent|new|0|$(sha256sum < "${fonts[0]}" | cut -d ' ' -f 1)|$first||$(fixture_name "$first") (TrueType)"
  wine reg add "$key" /v Title /d "$title" /f >/dev/null 2>&1
  wine reg add "$key" /v Installed /d "2026-01-02 03:04:05" /f >/dev/null 2>&1
  wine reg add "$key\\Fonts" /v "$first" /d "$intent" /f >/dev/null 2>&1
  e2e_check "the intent is planted (got: $(record_of "$id" "$first"))" test "$(record_of "$id" "$first")" = "$intent"
  head -c $(($(stat -c %s "${fonts[0]}") / 2)) "${fonts[0]}" > "$e2e_fontsdir/$first"
  cp "$stranger" "$e2e_fontsdir/$second"

  run_line "$exe" "/QUIET @log" run.log 0
  check_log
  check_font_said "$first" installed
  check_font_said "$second" "installed as \"$aside\" (a file of its name is another font's)"
  installed_as "${fonts[0]}"
  e2e_check "$aside holds the packaged font" e2e_same_file "${fonts[1]}" "$e2e_fontsdir/$aside"
  e2e_check "$aside registered as $(fixture_name "$second")" \
    e2e_registered_only_as "$(fixture_name "$second") (TrueType)" "$aside"
  e2e_check "the other product's $second is as it was" e2e_same_file "$stranger" "$e2e_fontsdir/$second"
  e2e_check "no value names the other product's $second" test -z "$(e2e_values_naming "$second")"
  e2e_check "the record has $first done (got: $(record_of "$id" "$first"))" recorded_as "$id" "$first" "done|new" "$first"
  check_temp_as_before
  e2e_end
}

# A font in use: version 2, then version 3, wait for the restart to replace it; version 1 run
# again leaves the installed version 1 as it is, and the restart with it.
case_pending_overridden() {
  e2e_begin pending_overridden
  local first; first=$(basename "${fonts[0]}")
  versions_made 3 || { e2e_end; return; }
  plant_in_temp
  run_line "$e2e_dir/app/Setup1.exe" "/QUIET @log" v1.log 0
  hold_font "$first" || { e2e_end; return; }
  run_line "$e2e_dir/app/Setup2.exe" "/QUIET @log" v2.log 3010
  check_font_said "$first" "in use: replaced at the next restart"
  e2e_check "$first.pending holds version 2" e2e_same_file "$e2e_dir/v2/$first" "$e2e_fontsdir/$first.pending"
  e2e_check "the restart is to move $first.pending onto $first (got: $(pending_moves | grep REG_))" \
    grep -Fiq "\\??\\C:\\windows\\Fonts\\$first.pending\\0!\\??\\C:\\windows\\Fonts\\$first" <<< "$(pending_moves)"
  run_line "$e2e_dir/app/Setup3.exe" "/QUIET @log" v3.log 3010
  check_font_said "$first" "in use: replaced at the next restart"
  e2e_check "$first.pending holds version 3" e2e_same_file "$e2e_dir/v3/$first" "$e2e_fontsdir/$first.pending"
  run_line "$e2e_dir/app/Setup1.exe" "/QUIET @log" again.log 0
  check_log
  check_font_said "$first" "unchanged (the installed file is the same)"
  e2e_check "no $first.pending left" test ! -e "$e2e_fontsdir/$first.pending"
  release_font
  wine wineboot -r >/dev/null 2>&1
  e2e_check "$first is version 1 after the restart" e2e_same_file "$e2e_dir/v1/$first" "$e2e_fontsdir/$first"
  e2e_check "$first registered" e2e_registered_only_as "$(fixture_name "$first") (TrueType)" "$first"
  e2e_check "no $first.pending after the restart" test ! -e "$e2e_fontsdir/$first.pending"
  check_temp_as_before
  e2e_end
}

# A font in use removed by /U goes at the restart; installed again before that, it is there
# after the restart all the same, under the file its value names.
case_reinstall_before_removal() {
  e2e_begin reinstall_before_removal
  local exe=$e2e_dir/app/Setup.exe first file
  first=$(basename "${fonts[0]}")
  make_package first "$exe"
  plant_in_temp
  run_line "$exe" "/QUIET @log" install.log 0
  hold_font "$first" || { e2e_end; return; }
  run_line "$exe" "/QUIET /U @log" uninstall.log 3010
  check_font_said "$first" "in use: removed at the next restart"
  e2e_check "the restart is to delete $first (got: $(pending_moves | grep REG_))" deletion_pending "$first"
  run_line "$exe" "/QUIET @log" again.log 0
  check_log
  release_font
  wine wineboot -r >/dev/null 2>&1
  file=$(value_of "$(fixture_name "$first") (TrueType)")
  e2e_check "the font is registered after the restart" test -n "$file"
  e2e_check "its value names a file that holds it (\"$file\")" e2e_same_file "${fonts[0]}" "$e2e_fontsdir/${file:-none}"
  check_temp_as_before
  e2e_end
}

# The fonts of the folder $1 in $2, each $3 MB longer in a table no system reads (copies of them
# take long enough to be cut off), of the head table's revision $4 if given.
large_fonts() {  # from, to, megabytes, [revision]
  mkdir -p "$2"
  /usr/bin/python3 - "$@" <<'PY' && return 0
import os, sys
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.DefaultTable import DefaultTable
for name in sorted(os.listdir(sys.argv[1])):
    font = TTFont(os.path.join(sys.argv[1], name))
    font.recalcTimestamp = False
    pad = DefaultTable("zpad")
    pad.data = bytes(int(sys.argv[3]) << 20)
    font["zpad"] = pad
    if len(sys.argv) > 4:
        font["head"].fontRevision = float(sys.argv[4])
    font.save(os.path.join(sys.argv[2], name))
PY
  e2e_fail "no large fonts made"
  return 1
}

# A run killed while it copies many large fonts leaves some of them, whole or in part: /U
# removes every font file it made and ends with 0.
case_killed_copy_uninstall() {
  e2e_begin killed_copy_uninstall
  local exe=$e2e_dir/app/Setup.exe id=Typloom.Many made deadline f lines files
  "$e2e_root/scripts/make-test-fonts" "$e2e_dir/small" 40 --family "Typloom Many" >/dev/null
  large_fonts "$e2e_dir/small" "$e2e_dir/many" 3 || { e2e_end; return; }
  e2e_installer "$exe" --id "$id" --title "$title" "$e2e_dir"/many/*.ttf
  plant_in_temp
  start_words "/QUIET @log" killed.log
  e2e_start "$exe" "${e2e_words[@]}"
  # Killed once the sixth font file appears: a look in a loop of the shell's own, without a pause
  # (an unmatched pattern stays one word).
  deadline=$((${EPOCHREALTIME//[!0-9]/} + 120000000))
  until files=("$e2e_fontsdir"/typloommany*); [ "${#files[@]}" -ge 6 ] ||
    [ "${EPOCHREALTIME//[!0-9]/}" -gt "$deadline" ]; do :; done
  kill -9 "$e2e_pid"
  { e2e_wait_exit 10; } 2>/dev/null  # without the shell's notice of the killed job
  e2e_check "the run was killed (exit code $e2e_rc)" test "$e2e_rc" = 137
  made=$(cd "$e2e_fontsdir" && compgen -G 'typloommany*')
  lines=$(log_texts | grep -c '^typloommany.* as ')
  e2e_check "the killed run made font files (got: $(wc -w <<< "$made"))" test -n "$made"
  e2e_check "the killed run was cut off during its copies ($lines fonts logged)" test "$lines" = 0

  run_line "$exe" "/QUIET /U @log" uninstall.log 0
  check_log
  for f in $made; do
    e2e_check "the log says $f removed" log_texts_match "^$f as \".*\": removed$"
  done
  e2e_check "each other font's line says not installed" \
    test "$(log_texts | grep -Ec '^typloommany[0-9]+\.ttf as ".*": not installed$')" = $((40 - $(wc -w <<< "$made")))
  e2e_check "no font file of the package left (got: $(cd "$e2e_fontsdir" && compgen -G 'typloommany*' | paste -sd ' '))" \
    sh -c "! ls '$e2e_fontsdir' | grep -q '^typloommany'"
  e2e_check "no font of the package registered (got $(registered_many))" test "$(registered_many)" = 0
  e2e_check "the package's record is gone" no_record "$id"
  check_temp_as_before
  e2e_end
}

# Old.exe installs ten small fonts of the package Typloom.Upgrade; Setup.exe's quiet upgrade,
# to their version 2, 12 MB longer, is killed while it copies the first one over the installed file (the
# fonts are replaced one after another). False when it did not come to that.
upgrade_killed() {
  local first=$e2e_fontsdir/typloommany001.ttf size deadline
  "$e2e_root/scripts/make-test-fonts" "$e2e_dir/small" 10 --family "Typloom Many" >/dev/null
  large_fonts "$e2e_dir/small" "$e2e_dir/many" 12 2 || return 1
  e2e_installer "$e2e_dir/app/Old.exe" --id Typloom.Upgrade --title "$title" "$e2e_dir"/small/*.ttf
  e2e_installer "$e2e_dir/app/Setup.exe" --id Typloom.Upgrade --title "$title" "$e2e_dir"/many/*.ttf
  plant_in_temp
  run_line "$e2e_dir/app/Old.exe" "/QUIET @log" old.log 0
  size=$(stat -c %s "$first")
  start_words "/QUIET @log" killed.log
  e2e_start "$e2e_dir/app/Setup.exe" "${e2e_words[@]}"
  # Killed once the new version of the first font is being written beside it.
  deadline=$((${EPOCHREALTIME//[!0-9]/} + 120000000))
  until [ "$(stat -c %s "$first.pending" 2>/dev/null || echo 0)" -gt 0 ] ||
    [ "${EPOCHREALTIME//[!0-9]/}" -gt "$deadline" ]; do :; done
  kill -9 "$e2e_pid"
  { e2e_wait_exit 10; } 2>/dev/null  # without the shell's notice of the killed job
  e2e_check "the run was killed (exit code $e2e_rc)" test "$e2e_rc" = 137
  e2e_check "the killed run had begun to replace the first font ($(stat -c %s "$first.pending" 2>/dev/null) bytes)" \
    test -e "$first.pending" -a "$(stat -c %s "$first")" = "$size" || return 1
  e2e_check "the killed run was cut off during its copies" test "$(log_texts | grep -c '^typloommany.* as ')" = 0
}

# After the killed upgrade, /U removes every font of the package: the one part copied, those
# replaced before it and those not reached yet.
case_killed_upgrade_uninstall() {
  e2e_begin killed_upgrade_uninstall
  upgrade_killed || { e2e_end; return; }
  run_line "$e2e_dir/app/Setup.exe" "/QUIET /U @log" uninstall.log 0
  check_log
  e2e_check "each font's line says removed (got: $(log_texts | grep '^typloommany' | grep -v ': removed$' | paste -sd ';'))" \
    test "$(log_texts | grep -Ec '^typloommany[0-9]+\.ttf as ".*": removed$')" = 10
  e2e_check "no font file of the package left (got: $(cd "$e2e_fontsdir" && compgen -G 'typloommany*' | paste -sd ' '))" \
    sh -c "! ls '$e2e_fontsdir' | grep -q '^typloommany'"
  e2e_check "no font of the package registered (got $(registered_many))" test "$(registered_many)" = 0
  e2e_check "the package's record is gone" no_record Typloom.Upgrade
  check_temp_as_before
  e2e_end
}

# After the killed upgrade, the old version run quietly again (a deployment tool taking the
# upgrade back) completes the font the upgrade was copying, in its own version, unasked; every
# font file is then a whole font of one of the two versions, registered.
case_killed_upgrade_repair() {
  e2e_begin killed_upgrade_repair
  local first=typloommany001.ttf f
  upgrade_killed || { e2e_end; return; }
  # The new bytes go into a file of their own first: the installed font is whole, the copy beside.
  e2e_check "$first is the old version, whole, while the killed run copied beside it" \
    e2e_same_file "$e2e_dir/small/$first" "$e2e_fontsdir/$first"
  run_line "$e2e_dir/app/Old.exe" "/QUIET @log" repair.log 0
  check_log
  check_log_said "$first as \"Typloom Many 001 (TrueType)\": unchanged (the installed file is the same)"
  e2e_check "$first is the old version, whole" e2e_same_file "$e2e_dir/small/$first" "$e2e_fontsdir/$first"
  e2e_check "no part of the killed run's copy is left" test ! -e "$e2e_fontsdir/$first.pending"
  for f in $(cd "$e2e_dir/small" && echo *.ttf); do
    e2e_same_file "$e2e_dir/small/$f" "$e2e_fontsdir/$f" || e2e_same_file "$e2e_dir/many/$f" "$e2e_fontsdir/$f" ||
      e2e_fail "$f is neither version whole"
  done
  e2e_check "each font registered once, under its name (got $(registered_many))" test "$(many_values)" = "$(many_values_due)"
  check_temp_as_before
  e2e_end
}
