# The end-to-end cases; each leaves its screenshots in build/screenshots.
e2e_cases="extract damaged options silent_install silent_reinstall silent_failure
  wizard_decline wizard_install wizard_cancel wizard_close_box wizard_ready wizard_readme hover
  wizard_keyboard wizard_escape wizard_failure wizard_restart notice signed readonly_folder side_by_side
  full_disk opentype close_during_load unicode_folder real_family unicode_names long_path
  pack_refuses_unicode_name quiet_twice quiet_upgrade quiet_in_use quiet_keep quiet_unwritable
  uninstall_twice uninstall_shown norestart_overwrite bad_log bad_log_shown no_display
  killed_register quoted_log user_fonts user_fonts_in_use damaged_many
  invalid_line invalid_line_shown quoted_uninstall dash_quiet hung_window aside_other_face there_before
  shared_font bold_family_value quiet_no_downgrade repair_beside_stranger pending_overridden
  reinstall_before_removal killed_copy_uninstall killed_upgrade_uninstall killed_upgrade_repair
  ended_run_link"

title="Sample Fonts"
main_title="Welcome to Prontel for $title"
font_names() { local f; for f in "${fonts[@]:0:2}"; do basename "$f"; done; }
first_line() { head -n 1 "$1" | tr -d '\r'; }

full_installer() {
  e2e_installer "$1" --title "$title" --license "$license" --readme "$readme" "${fonts[0]}" "${fonts[1]}"
}

# Most cases are one run of an installer, a row each:
#   case | package | before the run | start | exit code | checks after the run | steps of the run
# package: a make_package kind. before: before_* functions. start: the command line's words,
# or "wizard" for none (the steps begin once the wizard window is up); the word @log stands for
# /LOG= and the case's file run.log, and a backslash is written twice. checks: check_*
# functions, NAME or NAME:ARGUMENT. steps, in order, separated by commas: click:CONTROL,
# key:KEYS, shot:NAME, answer:TITLE:KEY[:SHOT] (a message box), wait:STATE (wait_* functions),
# check:NAME[:ARGUMENT] (check_* functions). "-" for none; a row goes on over lines that end in a
# backslash.
e2e_table() {
  cat <<'TABLE'
extract          | full    | plant                  | /e     | 0 | extracted, temp_as_before | -
damaged          | damaged | plant                  | /E     | 1 | nothing_beside, temp_as_before | \
                   check:damage_named, answer:Typloom Error:Return:damaged-error-box
options          | full    | plant                  | /?     | 0 | temp_as_before | \
                   check:options_listed, answer:Typloom Install:Return:options-box
silent_install   | full    | plant                  | /I     | 0 | installed, temp_as_before | -
ended_run_link   | full    | plant, run_folder_link | /I     | 0 | installed, temp_as_before, link_untouched | -
silent_reinstall | full    | install, change_both   | /I     | 0 | first_replaced, second_kept | \
                   answer:Overwrite:y:overwrite-box, answer:Overwrite:n, answer:Restart:n
silent_failure   | full    | block                  | /I     | 1 | - | answer:Error:Return:silent-error-box
wizard_decline   | full    | plant                  | wizard | 0 | temp_as_before | shot:page1-license, click:cmdNext
wizard_install   | full    | plant                  | wizard | 0 | temp_as_before | \
                   click:optAccept, wait:accepted, shot:page1-license-accepted, \
                   click:cmdNext, wait:readme, shot:page2-readme, check:readme_after_licence, \
                   click:cmdNext, wait:installed, shot:page3-installed, check:installed, check:ticks, \
                   click:cmdClose
wizard_cancel    | full    | plant                  | wizard | 0 | temp_as_before | click:cmdCancel
wizard_close_box | full    | plant                  | wizard | 0 | temp_as_before | check:own_folder, key:alt+F4
wizard_ready     | fonts   | -                      | wizard | 0 | - | \
                   shot:page4-ready, check:ready_focus, \
                   key:shift+Tab, shot:page4-ready-tabbed, check:tabbed_focus, key:Tab, \
                   click:cmdNext, wait:installed, shot:page3-installed-from-ready, check:installed, \
                   click:cmdClose
wizard_readme    | readme  | -                      | wizard | 0 | - | \
                   shot:page2-readme-first, check:not_licence_page, click:cmdCancel
hover            | full    | -                      | wizard | 0 | - | check:hover, click:cmdCancel
wizard_keyboard  | full    | plant                  | wizard | 0 | temp_as_before | \
                   check:licence_focus, key:alt+a, check:accept_focus, shot:page1-license-keyboard, \
                   key:Return, check:readme_focus, shot:page2-readme-keyboard, \
                   key:Return, wait:installed, shot:page3-installed-keyboard, check:installed, \
                   check:result_focus, check:close_unframed, \
                   key:Return
wizard_escape    | full    | plant                  | wizard | 0 | not_installed, temp_as_before | key:Escape
wizard_failure   | fonts   | block                  | wizard | 0 | - | \
                   click:cmdNext, wait:failed, shot:page3-failed, check:failure_marks, check:error_text, \
                   key:ctrl+End, check:text_end, shot:page3-failed-end, check:end_drawn, \
                   click:cmdClose
wizard_restart   | first   | install, change_both   | wizard | 0 | - | \
                   click:cmdNext, answer:Overwrite:y, wait:installed, shot:page3-installed-restart, \
                   click:cmdClose, answer:Restart:n
real_family      | family  | -                      | /I     | 0 | family_names | \
                   answer:Overwrite:y, answer:Overwrite:y, answer:Overwrite:y, answer:Restart:n
unicode_names    | unicode | -                      | /I     | 0 | unicode_names | -
quiet_twice      | fonts   | plant, quiet_install   | /QUIET @log | 0 | \
                   installed, fonts_log:unchanged (the installed file is the same), log, temp_as_before | \
                   check:no_window
quiet_upgrade    | other   | plant, plain_installed | /QUIET @log | 3010 | \
                   other_installed, fonts_log:replaced, log_said:A restart is needed., log, temp_as_before | \
                   check:no_window
quiet_keep       | other   | plant, plain_installed | /QUIET /KEEP @log | 0 | \
                   installed, fonts_log:kept (installed already), log, temp_as_before | check:no_window
quiet_unwritable | fonts   | plant, block_second    | /QUIET @log | 1 | \
                   failed_on_second, taken_back, log, temp_as_before | check:no_window
uninstall_twice  | fonts   | plant, quiet_install, quiet_uninstall | /QUIET /U @log | 0 | \
                   not_installed, fonts_log:not installed, log, temp_as_before | check:no_window
uninstall_shown  | fonts   | plant, quiet_install   | /U @log | 0 | \
                   not_installed, fonts_log:removed, log, temp_as_before | check:no_window
norestart_overwrite | other | plant, plain_installed | /NORESTART /I @log | 3010 | \
                   other_installed, fonts_log:replaced, log, temp_as_before | \
                   answer:Overwrite:y:norestart-overwrite-box, answer:Overwrite:y, check:no_window
bad_log          | fonts   | plant                  | /QUIET /LOG=C:\\no\\such\\folder\\x.log | 1 | \
                   not_installed, temp_as_before | check:no_window
bad_log_shown    | fonts   | plant                  | /LOG=C:\\no\\such\\folder\\x.log /I | 1 | \
                   not_installed, temp_as_before, box_said:cannot be written | \
                   answer:Typloom:Return:bad-log-box, check:no_window
no_display       | fonts   | plant, no_display      | /QUIET @log | 0 | \
                   installed, fonts_log:installed, log, temp_as_before | -
invalid_line     | fonts   | plant                  | /QUIET /UNINSTALL @log | 1639 | \
                   not_installed, nothing_beside, temp_as_before, \
                   log_said:Failed: Unknown word on the command line: /UNINSTALL, log_said:Exit code: 1639 | \
                   check:no_window
invalid_line_shown | fonts | plant                  | /U /I /KEEP | 1639 | \
                   not_installed, nothing_beside, temp_as_before, \
                   box_said:A second action on the command line: /I\\r\\n\\r\\nCommand line options: | \
                   answer:Typloom Install:Return:invalid-line-box
quoted_uninstall | fonts   | plant, quiet_install   | "/U" /QUIET @log | 0 | \
                   not_installed, fonts_log:removed, log, temp_as_before | check:no_window
dash_quiet       | fonts   | plant                  | -quiet @log | 0 | \
                   installed, fonts_log:installed, log, temp_as_before | check:no_window
TABLE
}

# Runs case $1: its row of the table, or its own function case_$1.
e2e_run_case() {
  local row name package before start rc after steps
  if ! row=$(table_row "$1"); then
    "case_$1"
    return
  fi
  IFS='|' read -r name package before start rc after steps <<< "$row"
  run_row "$1" "$(trimmed "$package")" "$(trimmed "$before")" "$(trimmed "$start")" \
    "$(trimmed "$rc")" "$(trimmed "$after")" "$(trimmed "$steps")"
}
# The row of case $1, on one line.
table_row() {
  local line
  # A plain read: it joins the lines of a row that end in a backslash.
  # shellcheck disable=SC2162
  while read line; do
    [ "$(trimmed "${line%%|*}")" = "$1" ] && { printf '%s\n' "$line"; return 0; }
  done < <(e2e_table)
  return 1
}
trimmed() { local s; read -r s <<< "$1"; printf '%s' "$s"; }
# The items of a comma-separated list into the array named $1; none for "-".
list_items() {  # array name, list
  local -n into=$1
  local item
  into=()
  [ "$2" = - ] && return 0
  IFS=, read -ra into <<< "$2"
  for item in "${!into[@]}"; do into[item]=$(trimmed "${into[item]}"); done
}

# Loops over arrays, not over a stream: a wine process started in the loop would read the stream.
run_row() {  # case, package, before, start, exit code, checks after, steps
  local name=$1 package=$2 start=$4 rc=$5 exe item last=$4 befores afters steps
  list_items befores "$3"
  list_items afters "$6"
  list_items steps "$7"
  e2e_begin "$name"
  exe=$e2e_dir/app/Setup.exe
  make_package "$package" "$exe"
  for item in "${befores[@]}"; do "before_$item" "$exe"; done
  if [ "$start" = wizard ]; then
    wizard_start "$exe" || { e2e_end; return; }
  else
    start_words "$start" run.log
    e2e_start_line "$exe" "${e2e_words[*]}"
  fi
  # A step that does not reach its state leaves the rest meaningless.
  for item in "${steps[@]}"; do
    last=$item
    run_step "$item" || break
  done
  e2e_wait_exit 60
  e2e_check "exit code $rc after $last (got $e2e_rc)" test "$e2e_rc" = "$rc"
  for item in "${afters[@]}"; do run_check "$item"; done
  e2e_end
}

# A check of the table: NAME, or NAME:ARGUMENT, whose argument may hold colons itself.
run_check() {
  if [[ $1 == *:* ]]; then "check_${1%%:*}" "${1#*:}"; else "check_$1"; fi
}

# The words of a start field into e2e_words, unglobbed ("/?" stays): @log becomes /LOG= and the
# case's file $2, whose path e2e_log then holds.
start_words() {  # field, log file name
  local i
  read -ra e2e_words <<< "$1"
  for i in "${!e2e_words[@]}"; do
    [ "${e2e_words[i]}" = @log ] || continue
    e2e_log=$e2e_dir/$2
    e2e_words[i]=/LOG=$(e2e_windows_path "$e2e_log")
  done
}
# A run of the installer to its end with the words of a start field, its log the case's file $3;
# fails the case when the exit code is not $4.
run_words() {  # exe, start field, log file name, exit code
  start_words "$2" "$3"
  e2e_run "$1" "${e2e_words[@]}"
  e2e_check "$2 exits with $4 (got $e2e_rc)" test "$e2e_rc" = "$4"
}

run_step() {  # kind:argument
  local kind=${1%%:*} arg=${1#*:} box key shot
  case $kind in
    click) e2e_click_control "$e2e_win" "$arg" ;;
    key) e2e_key "$e2e_win" "$arg" ;;
    shot) e2e_shot "$e2e_win" "$arg" ;;
    answer)
      IFS=: read -r box key shot <<< "$arg"
      e2e_answer "$box" "$key" 30 "$shot"
      ;;
    wait) "wait_$arg" ;;
    check) run_check "$arg" ;;
    *) e2e_fail "no step $1"; return 1 ;;
  esac
}

# The installers of the table: full, the licence, the readme and two fonts; fonts, the two fonts
# alone; readme, the readme and the first font; first, the first font; damaged, the full one with
# a damaged directory of entries; family, the regular, bold and italic of a real family; unicode,
# a font with a Cyrillic full name and one with a Japanese one; other, the two fonts in other
# bytes (a later version of them: the same files and names).
make_package() {  # kind, out
  case $1 in
    family) e2e_installer "$2" --title "$title" "${family_fonts[@]}" ;;
    unicode) unicode_fonts && e2e_installer "$2" --title "$title" "${unicode_files[@]/#/$e2e_dir/}" ;;
    full) full_installer "$2" ;;
    fonts) e2e_installer "$2" --title "$title" "${fonts[0]}" "${fonts[1]}" ;;
    readme) e2e_installer "$2" --title "$title" --readme "$readme" "${fonts[0]}" ;;
    first) e2e_installer "$2" --title "$title" "${fonts[0]}" ;;
    other) make_other_fonts && e2e_installer "$2" --title "$title" "${other_fonts[@]}" ;;
    damaged)
      full_installer "$2"
      local size; size=$(stat -c %s "$2")
      printf '99999' | dd of="$2" bs=1 seek=$((size - 519)) conv=notrunc status=none
      ;;
    *) e2e_fail "no package kind $1"; return 1 ;;
  esac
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
before_plant() { plant_in_temp; }

# A link named as an ended run's folder, to a folder outside the temporary folder that holds a
# lock file as a run's does and a file of its own: a run removes ended runs' folders, and must
# never do so through a link.
linked_folder() { printf '%s' "$WINEPREFIX/drive_c/kept"; }
before_run_folder_link() {
  local kept; kept=$(linked_folder)
  mkdir -p "$kept" "$e2e_temp"
  : > "$kept/typloom.lock"
  printf 'kept' > "$kept/sentinel.txt"
  ln -s "$kept" "$e2e_temp/Typloom-0000ABCD"
}
check_link_untouched() {
  local kept; kept=$(linked_folder)
  e2e_check "the linked folder keeps its own file, unchanged" \
    test "$(cat "$kept/sentinel.txt" 2>/dev/null)" = kept
  e2e_check "the linked folder keeps its lock file" test -f "$kept/typloom.lock"
  e2e_check "the link is left as it was" test "$(readlink "$e2e_temp/Typloom-0000ABCD")" = "$kept"
}

# A folder of the font's name in the Fonts folder makes its copy fail.
block_first_font() { mkdir -p "$e2e_fontsdir/$(basename "${fonts[0]}")"; }
before_block() { block_first_font; }

# The fonts installed by a run before.
before_install() {  # exe
  e2e_run "$1" /I
  e2e_check "the first /I exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
}
# The installed files changed (an older version), so that a Yes replaces the first (an installed
# file that is the packaged one is left alone) and a No to the second shows.
before_change_both() {
  local f installed
  for f in "${fonts[@]:0:2}"; do
    installed=$e2e_fontsdir/$(basename "$f")
    [ -f "$installed" ] && printf 'changed' > "$installed"
  done
  installed=$e2e_fontsdir/$(basename "${fonts[1]}")
  [ -f "$installed" ] && e2e_second_before=$(md5sum < "$installed")
  return 0
}
check_first_replaced() {
  e2e_check "Yes copied the first font" e2e_same_file "${fonts[0]}" "$e2e_fontsdir/$(basename "${fonts[0]}")"
}
check_second_kept() {
  e2e_check "No left the second font as it was" \
    test "$(md5sum < "$e2e_fontsdir/$(basename "${fonts[1]}")")" = "$e2e_second_before"
}

check_extracted() {
  local f
  e2e_check "licence copied byte for byte" e2e_same_file "$license" "$e2e_dir/app/license.txt"
  e2e_check "readme copied byte for byte" e2e_same_file "$readme" "$e2e_dir/app/readme.txt"
  for f in "${fonts[@]:0:2}"; do
    e2e_check "$(basename "$f") copied byte for byte" e2e_same_file "$f" "$e2e_dir/app/$(basename "$f")"
  done
  e2e_check "no kernbox.dat next to the executable" test ! -e "$e2e_dir/app/kernbox.dat"
}
check_nothing_beside() {
  e2e_check "nothing written beside the installer" test "$(ls "$e2e_dir/app")" = Setup.exe
}

# The first line, an empty line, then the cause.
box_names_damage() {
  grep -Eiq '^Static -?[0-9]+ This Typloom contains no fonts\.\\n\\n.*damaged' <<< "$(e2e_window_text "Typloom Error")"
}
check_damage_named() { e2e_await 30 "the box names the damage below its first line" box_names_damage; }

# The full name in a fixture's own name table: typloomtestNNN.ttf is "Typloom Test NNN".
fixture_name() { local n=${1#typloomtest}; printf 'Typloom Test %s' "${n%.ttf}"; }
# Each font given in the Fonts folder byte for byte, registered under its fixture's name.
installed_as() {  # fonts...
  local font f name
  for font in "$@"; do
    f=$(basename "$font") name=$(fixture_name "$(basename "$font")")
    e2e_check "$f in the Fonts folder" e2e_same_file "$font" "$e2e_fontsdir/$f"
    e2e_check "$f registered as $name" e2e_registered_as "$name (TrueType)" "$f"
  done
}
check_installed() { installed_as "${fonts[@]:0:2}"; }
check_other_installed() { installed_as "${other_fonts[@]}"; }
not_registered() { ! e2e_registered "$1"; }
check_not_installed() {
  local f
  for f in $(font_names); do
    e2e_check "$f not in the Fonts folder" test ! -e "$e2e_fontsdir/$f"
    e2e_check "$f not registered" not_registered "$f"
  done
}

# A real family as a vendor ships it, each style with a full name of its own.
family_dir=/usr/share/fonts/truetype/liberation
family_fonts=("$family_dir"/LiberationSans-{Regular,Bold,Italic}.ttf)
family_names=("Liberation Sans" "Liberation Sans Bold" "Liberation Sans Italic")
# Wine lists the host's copy of the family under the same full names, so each style is already
# installed and Yes replaces it: each file is then named by one value alone, the system's entry
# for that name now naming the installed file.
check_family_names() {
  local i f
  for i in "${!family_fonts[@]}"; do
    f=$(basename "${family_fonts[i]}")
    e2e_check "the question to overwrite named ${family_names[i]}" \
      e2e_box_said "L\"${family_names[i]}\\r\\nThis font is already installed."
    e2e_check "$f in the Fonts folder" e2e_same_file "${family_fonts[i]}" "$e2e_fontsdir/$f"
    e2e_check "$f registered once, as ${family_names[i]} (got: $(e2e_values_naming "$f" | paste -sd ';'))" \
      e2e_registered_only_as "${family_names[i]} (TrueType)" "$f"
  done
}

# Fonts whose full names are not ASCII, in files whose names are: the builder takes no others.
unicode_files=(cyrillic.ttf japanese.ttf)
unicode_families=("Шрифт Тест 001" "フォント テスト 002")
unicode_fonts() {
  local made=$e2e_dir/made
  "$e2e_root/scripts/make-test-fonts" "$made/1" 1 --first 1 --family "Шрифт Тест" &&
    "$e2e_root/scripts/make-test-fonts" "$made/2" 1 --first 2 --family "フォント テスト" &&
    mv "$made"/1/*.ttf "$e2e_dir/${unicode_files[0]}" && mv "$made"/2/*.ttf "$e2e_dir/${unicode_files[1]}" ||
    { e2e_fail "the fonts with Unicode names could not be made"; return 1; }
}
check_unicode_names() {
  local i f faces
  for i in "${!unicode_files[@]}"; do
    f=${unicode_files[i]}
    e2e_check "$f in the Fonts folder" e2e_same_file "$e2e_dir/$f" "$e2e_fontsdir/$f"
    e2e_check "$f registered once, as ${unicode_families[i]} (got: $(e2e_values_naming "$f" | paste -sd ';'))" \
      e2e_registered_only_as "${unicode_families[i]} (TrueType)" "$f"
  done
  faces=$(wine "$e2e_root/build/windows-tests/typloom-list-faces.exe" "${unicode_families[@]}" 2>/dev/null)
  for f in "${unicode_families[@]}"; do
    e2e_check "the system lists the face $f (got: $(paste -sd ';' <<< "$faces"))" grep -Fxq "$f	$f" <<< "$faces"
  done
}

# A copy of the font $1 in $2 that is $3 bytes longer, in a table no system reads: other bytes,
# the same names.
padded_font() {  # font, out, bytes
  /usr/bin/python3 - "$@" <<'PY'
import sys
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.DefaultTable import DefaultTable
font = TTFont(sys.argv[1])
pad = DefaultTable("zpad")
pad.data = bytes(int(sys.argv[3]))
font["zpad"] = pad
font.save(sys.argv[2])
PY
}
make_other_fonts() {
  local f
  other_fonts=()
  mkdir -p "$e2e_dir/other"
  for f in "${fonts[@]:0:2}"; do
    other_fonts+=("$e2e_dir/other/$(basename "$f")")
    padded_font "$f" "${other_fonts[-1]}" 64 || { e2e_fail "no other bytes of $f"; return 1; }
  done
}

# The deployment's runs: quiet ones, their logs, installed fonts replaced or kept.
before_quiet_install() { run_words "$1" /QUIET "" 0; }
# The fonts in their first bytes, installed by their own installer.
before_plain_installed() {
  make_package fonts "$e2e_dir/app/Plain.exe" && before_quiet_install "$e2e_dir/app/Plain.exe"
}
before_quiet_uninstall() {
  run_words "$1" "/QUIET /U @log" uninstall.log 0
  check_not_installed
  check_fonts_log removed
}
# A folder of the second font's name in the Fonts folder makes its copy fail, after the first's.
before_block_second() { mkdir -p "$e2e_fontsdir/$(basename "${fonts[1]}")"; }
before_no_display() { e2e_no_display=1; }

# The texts of the run's log, without their times.
log_texts() {
  sed -E 's/^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3} //' "$e2e_log" | tr -d '\r'
}
# No grep -q after a pipe: it stops reading, and the writer's broken pipe fails the pipeline.
log_said() { log_texts | grep -Fx -- "$1" >/dev/null; }
check_log_said() { e2e_check "the log says \"$1\"" log_said "$1"; }
# Each font's line in the log says $1.
check_fonts_log() {
  local f
  for f in $(font_names); do
    check_log_said "$f as \"$(fixture_name "$f") (TrueType)\": $1"
  done
}
# The log's frame: UTF-8 lines ended by CR LF, each after its time; first the version and the
# command line, then where the fonts go and the package; last the exit code.
program_version=$(sed -nE 's/^project\(typloom VERSION ([0-9.]+) .*/\1/p' "$e2e_root/CMakeLists.txt")
check_log() {
  [ -s "$e2e_log" ] || { e2e_fail "no log $e2e_log"; return 1; }
  e2e_check "every line of the log ends in CR LF" \
    test "$(grep -c $'\r$' "$e2e_log")" = "$(wc -l < "$e2e_log")" -a "$(tail -c 2 "$e2e_log" | od -An -tx1)" = " 0d 0a"
  e2e_check "every line of the log begins with its time" \
    sh -c "! grep -avqE '^[0-9]{4}-[0-1][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]\.[0-9]{3} ' '$e2e_log'"
  e2e_check "the log is UTF-8" iconv -f UTF-8 -t UTF-8 "$e2e_log" -o /dev/null
  e2e_check "the log begins with the version, the command line and where the fonts go (got: $(log_texts | head -n 1))" \
    test "$(log_texts | head -n 1)" = "Typloom $program_version, command line: ${e2e_words[*]}; fonts go to: all users (C:\windows\Fonts\)"
  check_log_said "Package: $title"
  e2e_check "the log ends with the exit code $e2e_rc (got: $(log_texts | tail -n 1))" \
    test "$(log_texts | tail -n 1)" = "Exit code: $e2e_rc"
}
log_texts_match() { log_texts | grep -Ei -- "$1" >/dev/null; }

# The display's root window. Polled many times a second, the server sometimes turns the question
# away: it is asked again, so that the root is never taken for a window shown.
root_window() {
  local i id
  for i in 1 2 3 4 5; do
    id=$(xwininfo -root 2>/dev/null | awk '/Window id:/ { print $4 }')
    [ -n "$id" ] && break
    sleep 0.2
  done
  printf '%d\n' "${id:-0}"
}
# The X windows shown, one id a line: the screen's root window, which the search finds too, not.
shown_windows() {
  local root
  root=$(root_window)
  xdotool search --onlyvisible --name '' 2>/dev/null | grep -vx "$root"
}
shown_or_ended() { [ -n "$(shown_windows)" ] || e2e_ended; }
# The run goes on to its end without showing a window: a message box would wait for its answer.
check_no_window() {
  e2e_await 30 "the run ends without a window" shown_or_ended || return 1
  e2e_check "no window shown (shown: $(shown_windows | paste -sd ' '))" test -z "$(shown_windows)"
}
check_box_said() { e2e_check "a message box said \"$1\"" e2e_box_said "$1"; }
# The box's text as it shows (Wine's trace cuts a long text short).
options_list() { e2e_window_text "Typloom Install" | grep -F -- "\n$1 -- "; }
check_options_listed() {
  local word
  for word in /E /I /U /QUIET /NORESTART /KEEP /LOG=file /ALLUSERS /CURRENTUSER; do
    e2e_await 30 "the options box lists $word" options_list "$word" >/dev/null
  done
}

# The copy of the second font failed, and the log says why: its number, the file, the cause.
check_failed_on_second() {
  e2e_check "the log gives the failure of $(basename "${fonts[1]}") (got: $(log_texts | grep '^Failed' | paste -sd ';'))" \
    log_texts_match "^Failed: error [0-9]+: .*$(basename "${fonts[1]}").*: [^ ]"
}
# What the failed run had copied is gone again, and nothing is registered.
check_taken_back() {
  local f; f=$(basename "${fonts[0]}")
  check_log_said "Taken back after the failure: $f"
  e2e_check "$f no longer in the Fonts folder" test ! -e "$e2e_fontsdir/$f"
  for f in $(font_names); do e2e_check "$f not registered" not_registered "$f"; done
}

# Starts the wizard and waits for its window, shown and with the focus in it: e2e_win.
wizard_start() {
  e2e_start "$1"
  if ! e2e_win=$(e2e_window "$main_title" 30); then
    e2e_fail "no wizard window"
    return 1
  fi
  e2e_await 10 "the wizard window gives the focus" e2e_focused "$main_title" >/dev/null
}

# The states the wizard's steps wait for.
wait_accepted() {
  e2e_await 10 "the accepting option is checked" e2e_shows "$main_title" '^Button [0-9]+ I &accept the agreement checked'
}
wait_readme() {
  e2e_await 10 "the readme page is shown" e2e_shows "$main_title" "^Edit [0-9]+ $(first_line "$readme")"
}
wait_installed() {
  e2e_await 30 "the install page shows the result" \
    e2e_shows "$main_title" '^Edit [0-9]+ Your font was sucessfully installed'
}
wait_failed() {
  e2e_await 30 "the install page shows the failure" \
    e2e_shows "$main_title" '^Edit [0-9]+ There was an error installing the fonts\.'
}

check_readme_after_licence() {
  crop_control page1-license-accepted picLicense "$e2e_dir/p1.png"
  crop_control page2-readme picLicense "$e2e_dir/p2.png"
  e2e_check "Next on an accepted licence shows another page" \
    pictures_differ "$e2e_dir/p1.png" "$e2e_dir/p2.png"
}
check_ticks() {
  local c
  for c in imgCopy imgRegister imgLinks; do
    e2e_check "$c shows the tick" has_red page3-installed "$c"
  done
}
check_own_folder() {
  e2e_check "the run extracts into a folder of its own" \
    test -n "$(find "$e2e_temp" -mindepth 2 -name kernbox.dat)"
}
# No control of the ready page takes the focus: the window keeps it and shows it on Next.
check_ready_focus() {
  e2e_check "the window itself has the focus" e2e_focus_on "$main_title" '^TyploomMain '
  e2e_check "Next shows the focus rectangle" has_focus_frame page4-ready cmdNext
}
# Shift+Tab from Next: Exit shows the focus, Next no longer.
check_tabbed_focus() {
  e2e_check "the window itself keeps the focus" e2e_focus_on "$main_title" '^TyploomMain '
  e2e_check "Exit shows the focus rectangle" has_focus_frame page4-ready-tabbed cmdCancel
  e2e_check "Next shows none" lacks_focus_frame page4-ready-tabbed cmdNext
}
# Without a licence the readme page comes first: the page area is not the licence page's (as
# wizard_decline, which runs before, shot it).
check_not_licence_page() {
  [ -f "$e2e_shots/page1-license.png" ] || return 0
  crop_control page1-license picLicense "$e2e_dir/licence.png"
  crop_control page2-readme-first picLicense "$e2e_dir/first.png"
  e2e_check "the first page is not the licence page" pictures_differ "$e2e_dir/licence.png" "$e2e_dir/first.png"
}

# Next's picture under the pointer and off it, against the one it shows at first.
next_hovered() {
  e2e_shot "$e2e_win" hover-next && crop_control hover-next cmdNext "$e2e_dir/over.png" &&
    pictures_differ "$e2e_dir/over.png" "$e2e_dir/first.png"
}
next_restored() {
  e2e_shot "$e2e_win" hover-none && crop_control hover-none cmdNext "$e2e_dir/off.png" &&
    pictures_alike "$e2e_dir/off.png" "$e2e_dir/first.png"
}
check_hover() {
  local xy
  e2e_shot "$e2e_win" hover-first
  crop_control hover-first cmdNext "$e2e_dir/first.png"
  xy=$(e2e_centre cmdNext)
  # shellcheck disable=SC2086
  e2e_hover "$e2e_win" $xy
  e2e_await 10 "Next shows its hover picture under the pointer" next_hovered
  e2e_hover "$e2e_win" 300 292
  e2e_await 10 "the bare window surface restores Next's normal picture" next_restored
}

# The wizard from the keyboard alone: the access key, then Return on every page, Close included.
check_licence_focus() {
  e2e_check "the licence text has the focus first" \
    e2e_focus_on "$main_title" "^Edit [0-9]+ $(first_line "$license")"
}
check_accept_focus() {
  e2e_await 10 "Alt+A moves the focus to the accepting option" \
    e2e_focus_on "$main_title" '^Button [0-9]+ I &accept the agreement '
}
check_readme_focus() {
  e2e_await 10 "Return on the licence page shows the readme with the focus in it" \
    e2e_focus_on "$main_title" "^Edit [0-9]+ $(first_line "$readme")"
}
check_result_focus() {
  e2e_check "the result text has the focus" \
    e2e_focus_on "$main_title" '^Edit [0-9]+ Your font was sucessfully installed and is ready to use! '
}
check_close_unframed() {
  e2e_check "Close has no focus rectangle while the text has the focus" lacks_focus_frame page3-installed-keyboard cmdClose
}

check_failure_marks() {
  e2e_check "the copy stage shows the cross" has_red page3-failed imgCopy
  e2e_check "the register stage stays empty" lacks_red page3-failed imgRegister
  e2e_check "the error text is shown" has_red page3-failed lblInstall
}
# The whole text: the number and the system's description after "Error: ", the copy's source and
# destination in it. It is longer than the box, which scrolls.
check_error_text() {
  local box font; box=$(e2e_focused "$main_title") font=$(basename "${fonts[0]}")
  e2e_check "the error text has the focus" grep -q '^Edit ' <<< "$box"
  e2e_check "the error text gives the number and the cause" grep -Eq \
    " If the problem persists, contact Corvanta Technical Support\. Error: [0-9]+ Copying \"[^\"]*\\\\$font\" to \"[^\"]*\\\\Fonts\\\\$font\": [^ ].* lines=[0-9]+ end-shown=0 " <<< "$box"
}
# From the keyboard to the text's end: the cause's last words are drawn.
text_end_shown() { e2e_focused "$main_title" | grep -q ' end-shown=1 \[focus\]$'; }
check_text_end() { e2e_await 10 "Ctrl+End shows the text's end" text_end_shown; }
check_end_drawn() {
  crop_control page3-failed lblInstall "$e2e_dir/start.png"
  crop_control page3-failed-end lblInstall "$e2e_dir/end.png"
  e2e_check "the box shows other lines at the end" pictures_differ "$e2e_dir/start.png" "$e2e_dir/end.png"
  e2e_check "the text's last line is drawn" has_red_at_bottom page3-failed-end lblInstall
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
  local r; r=$(awk -v n="$2" '$1 == n { print $4 "x14+" $2 + fl "+" $3 + $5 - 14 + ft }' fl=$e2e_frame_left ft=$e2e_frame_top "${e2e_layout:-$e2e_work/layout.txt}")
  convert "$e2e_shots/$1.png" -crop "$r" +repage "$e2e_dir/bottom.png" && [ "$(red_in "$e2e_dir/bottom.png" 0.005)" = 1 ]
}

# The focus rectangle: every other pixel of a control's top row inverted to a light grey.
# 1 or 0; nothing when the picture cannot be read.
focus_frame_in() {  # shot, control
  local r; r=$(awk -v n="$2" '$1 == n { print $4 "x1+" $2 + fl "+" $3 + ft }' fl=$e2e_frame_left ft=$e2e_frame_top "${e2e_layout:-$e2e_work/layout.txt}")
  convert "$e2e_shots/$1.png" -crop "$r" +repage -fx 'g > 0.6 ? 1 : 0' -format '%[fx:mean > 0.3]' info: 2>/dev/null
}
has_focus_frame() { [ "$(focus_frame_in "$1" "$2")" = 1 ]; }
lacks_focus_frame() { [ "$(focus_frame_in "$1" "$2")" = 0 ]; }

# compare's exit status: 0 alike, 1 different, 2 it could not compare.
pictures_differ() { compare -metric AE "$1" "$2" null: 2>/dev/null; [ $? = 1 ]; }
pictures_alike() { compare -metric AE "$1" "$2" null: 2>/dev/null; }

# Crops a control's rectangle out of a screenshot into a file.
crop_control() {  # shot, control, out
  local r; r=$(awk -v n="$2" '$1 == n { print $4 "x" $5 "+" $2 + fl "+" $3 + ft }' fl=$e2e_frame_left ft=$e2e_frame_top "${e2e_layout:-$e2e_work/layout.txt}")
  convert "$e2e_shots/$1.png" -crop "$r" +repage "$3"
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
  local exe=$e2e_dir/app/Setup.exe f step
  full_installer "$e2e_dir/unsigned.exe"
  e2e_sign "$e2e_dir/unsigned.exe" "$exe" "$title"
  e2e_check "the signed installer verifies" e2e_signature_verifies "$exe"
  # The same package: every line but the file's own digest, which the signature changes.
  e2e_check "typloom-pack lists the signed installer's package as the unsigned one's" \
    test "$("$e2e_pack" list "$exe" | grep -v '^sha-256')" = "$("$e2e_pack" list "$e2e_dir/unsigned.exe" | grep -v '^sha-256')"
  e2e_check "and gives the two files' digests apart" \
    test "$("$e2e_pack" list "$exe" | grep '^sha-256')" != "$("$e2e_pack" list "$e2e_dir/unsigned.exe" | grep '^sha-256')"
  e2e_run "$exe" /E
  e2e_check "/E of the signed installer exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  for f in "${fonts[@]:0:2}" "$license" "$readme"; do
    e2e_check "$(basename "$f") extracted byte for byte" e2e_same_file "$f" "$e2e_dir/app/$(basename "$f")"
  done
  wizard_start "$exe" || { e2e_end; return; }
  for step in click:optAccept wait:accepted click:cmdNext wait:readme click:cmdNext wait:installed \
      shot:signed-installed check:installed click:cmdClose; do
    run_step "$step" || break
  done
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
  check_nothing_beside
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
  padded_font "${fonts[0]}" "$big" 300000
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
  e2e_check "typloommix001.ttf registered as TrueType" \
    e2e_registered_as "$family 001 (TrueType)" typloommix001.ttf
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

# What typloom-post-close printed, one line each; true when a whole line matches $1.
closer_lines() { tr -d '\r' < "$e2e_dir/post-close.txt"; }
closer_said() { closer_lines | grep -qx -- "$1"; }
closer_said_both() { closer_said "$1" && closer_said "$2"; }

# A close command (the system at log-off, another program) while the package is extracted, the
# installer started from a folder of the user's that holds files of the packaged names: the run
# ends, and touches nothing outside its own folder.
case_close_during_load() {
  e2e_begin close_during_load
  local exe=$e2e_dir/app/Setup.exe user=$e2e_dir/user entries=$e2e_dir/entries
  local closer_pid f
  mkdir -p "$user" "$entries" "$e2e_dir/kept"
  printf "the user's own readme\r\n" > "$user/README.TXT"
  printf "the user's own licence, not the package's\r\n" > "$user/LICENSE.TXT"
  cp "$user/README.TXT" "$user/LICENSE.TXT" "$e2e_dir/kept/"
  cp "$readme" "$entries/README.TXT"
  cp "$license" "$entries/LICENSE.TXT"
  # 300 MB keep the extraction going for a while: zeros in an entry that is no font, which the
  # builder takes with a warning.
  head -c 300000000 /dev/zero > "$entries/TyploomLarge.bin"
  if ! e2e_installer "$exe" --title "$title" --readme "$entries/README.TXT" --license "$entries/LICENSE.TXT" \
    "$entries/TyploomLarge.bin" "${fonts[0]}" "${fonts[1]}" 2>/dev/null; then
    e2e_fail "the installer could not be built"
    e2e_end
    return
  fi
  rm -rf "$entries"
  plant_in_temp
  # The helper posts the close the moment the notice is up: a script that waited for the notice
  # itself and then started a program to post it would come after the extraction's end.
  : > "$e2e_dir/post-close.txt"  # there to be read before the helper writes
  wine "$e2e_post_close_exe" TyploomNotice 60 >> "$e2e_dir/post-close.txt" 2>/dev/null &
  closer_pid=$!
  if ! e2e_await 30 "the close helper watches for the notice" closer_said waiting; then
    wait "$closer_pid"
    e2e_end
    return
  fi
  e2e_start_in "$user" "$exe"
  e2e_wait_exit 60
  wait "$closer_pid"
  # The caption comes once the package is read: without it the close came during the load.
  e2e_check "the close went to the notice and the uncaptioned main window (the helper: $(closer_lines | paste -sd ';'))" \
    closer_said_both 'posted TyploomNotice Extracting' 'posted TyploomMain '
  e2e_check "a close without a switch ends with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  for f in README.TXT LICENSE.TXT; do
    e2e_check "the user's $f is still there, as it was" e2e_same_file "$e2e_dir/kept/$f" "$user/$f"
  done
  e2e_check "nothing else in the user's folder" test "$(cd "$user" && echo *)" = "LICENSE.TXT README.TXT"
  check_temp_as_before
  check_not_installed
  e2e_check "TyploomLarge.bin not in the Fonts folder" test ! -e "$e2e_fontsdir/TyploomLarge.bin"
  e2e_end
}

# An installer in a folder named in three scripts, a temporary folder named in Cyrillic, and a
# package whose title and readme are not ASCII: /E, the wizard and /I all work, in that folder,
# and leave the temporary folder as it was.
case_unicode_folder() {
  e2e_begin unicode_folder
  local folder="$e2e_dir/app/Шрифты 字体 Café" text=$e2e_dir/readme.txt exe f
  # The wizard's steps and checks read these.
  local title="Café Шрифт 字体" readme=$text main_title
  main_title="Welcome to Prontel for $title"
  exe=$folder/Setup.exe
  mkdir -p "$folder"
  printf 'Шрифты для всех: прочтите меня.\r\nЁлка, щука, съезд.\r\n' > "$text"
  if ! e2e_installer "$exe" --title "$title" --readme "$text" "${fonts[0]}" "${fonts[1]}"; then
    e2e_fail "the installer could not be built"
    e2e_end
    return
  fi
  e2e_set_temp Временные
  plant_in_temp

  e2e_run "$exe" /E
  e2e_check "/E exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  for f in "${fonts[@]:0:2}"; do
    e2e_check "$(basename "$f") extracted next to the installer" e2e_same_file "$f" "$folder/$(basename "$f")"
  done
  # The builder marks a text outside ASCII as UTF-8; /E hands out the packaged text.
  { printf '\xef\xbb\xbf'; cat "$text"; } > "$e2e_dir/marked.txt"
  e2e_check "readme.txt extracted as packaged: the mark, then the text" \
    e2e_same_file "$e2e_dir/marked.txt" "$folder/readme.txt"
  check_temp_as_before

  if wizard_start "$exe"; then
    e2e_check "the window's title is \"$main_title\"" \
      test "$(e2e_window_text "$main_title" | head -n 1 | cut -d ' ' -f 3-)" = "$main_title"
    wait_readme
    e2e_shot "$e2e_win" unicode-readme
    check_own_folder
    e2e_click_control "$e2e_win" cmdCancel
  fi
  e2e_wait_exit 30
  e2e_check "the wizard's Cancel ends with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_temp_as_before

  e2e_run "$exe" /I
  e2e_check "/I exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_installed
  check_temp_as_before
  e2e_end
}

# An installer deep in folders, its path longer than MAX_PATH (260): /E and /I work there.
case_long_path() {
  e2e_begin long_path
  local folder=$e2e_dir/app i exe path f
  for i in 1 2 3 4 5 6; do folder=$folder/typloom-folder-$i-of-six-that-make-the-path-long; done
  exe=$folder/Setup.exe
  mkdir -p "$folder"
  full_installer "$exe"
  # The path Wine gives it on Z:, the root's drive (winepath stops at 260 characters).
  path=Z:${exe//\//\\}
  e2e_check "the installer's path is longer than 260 characters (${#path}: $path)" test "${#path}" -gt 260
  e2e_run "$exe" /E
  e2e_check "/E exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  for f in "${fonts[@]:0:2}" "$license" "$readme"; do
    e2e_check "$(basename "$f") extracted byte for byte" e2e_same_file "$f" "$folder/$(basename "$f")"
  done
  e2e_run "$exe" /I
  e2e_check "/I exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_installed
  e2e_end
}

# The builder refuses an entry file name outside printable ASCII, naming the cause, and writes
# nothing; the same font under an ASCII name it takes.
case_pack_refuses_unicode_name() {
  e2e_begin pack_refuses_unicode_name
  local named=$e2e_dir/Ñandú.ttf plain=$e2e_dir/Nandu.ttf out=$e2e_dir/app/Setup.exe rc
  cp "${fonts[0]}" "$named"
  cp "${fonts[0]}" "$plain"
  "$e2e_pack" create --stub "$e2e_stub" --out "$out" --title "$title" "$named" \
    > "$e2e_dir/pack.out" 2> "$e2e_dir/pack.err"
  rc=$?
  e2e_check "typloom-pack exits non-zero on Ñandú.ttf (got $rc)" test "$rc" != 0
  e2e_check "no installer written" test -z "$(ls -A "$e2e_dir/app")"
  e2e_check "the message names the file and a character outside ASCII (got: $(paste -sd ' ' "$e2e_dir/pack.err"))" \
    grep -q 'Ñandú\.ttf.*outside ASCII' "$e2e_dir/pack.err"
  e2e_check "the same font named Nandu.ttf is taken" \
    e2e_installer "$e2e_dir/app/Plain.exe" --title "$title" "$plain"
  e2e_end
}

# The moves the system is to make at the next restart, as reg query prints them.
pending_moves() {
  wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations \
    2>/dev/null | tr -d '\r'
}

# Another program has stopped taking its window's messages: the font change the installation
# tells every window of still reaches it, and is given a few seconds, not for ever.
case_hung_window() {
  e2e_begin hung_window
  local exe=$e2e_dir/app/Setup.exe release=$e2e_dir/release helper began seconds
  make_package fonts "$exe"
  plant_in_temp
  : > "$e2e_dir/hung.txt"  # there to be read before the helper writes
  wine "$e2e_hung_window_exe" "$(e2e_windows_path "$release")" >> "$e2e_dir/hung.txt" 2>/dev/null &
  helper=$!
  if ! e2e_await 30 "the helper's window is up (it said: $(paste -sd ';' "$e2e_dir/hung.txt"))" helper_hung; then
    kill "$helper"; wait "$helper"
    e2e_end
    return
  fi
  began=${EPOCHREALTIME//[!0-9]/}
  start_words "/QUIET @log" run.log
  e2e_start_line "$exe" "${e2e_words[*]}"
  e2e_wait_exit 60
  seconds=$(( (${EPOCHREALTIME//[!0-9]/} - began) / 1000000 ))
  e2e_check "exit code 0 beside a hung window (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_check "the run ended within 20 s beside a hung window (it took $seconds s)" test "$seconds" -lt 20
  check_installed
  check_fonts_log installed
  check_log
  check_temp_as_before
  touch "$release"
  wait "$helper"
  e2e_end
}
helper_hung() { tr -d '\r' < "$e2e_dir/hung.txt" | grep -x hung >/dev/null; }

holder_said() { tr -d '\r' < "$e2e_dir/hold.txt" | grep -x "$1" >/dev/null; }

# An upgrade over a font that a program holds open: its new bytes wait beside it until the
# restart moves them into place, and the value names the file meanwhile.
case_quiet_in_use() {
  e2e_begin quiet_in_use
  local exe=$e2e_dir/app/Setup.exe first second release=$e2e_dir/release holder
  first=$(basename "${fonts[0]}") second=$(basename "${fonts[1]}")
  make_package other "$exe"
  plant_in_temp
  before_plain_installed
  : > "$e2e_dir/hold.txt"  # there to be read before the helper writes
  wine "$e2e_hold_file_exe" "C:\\windows\\Fonts\\$first" "$(e2e_windows_path "$release")" >> "$e2e_dir/hold.txt" 2>/dev/null &
  holder=$!
  if ! e2e_await 30 "the helper holds $first (it said: $(paste -sd ';' "$e2e_dir/hold.txt"))" holder_said holding; then
    kill "$holder"; wait "$holder"
    e2e_end
    return
  fi
  start_words "/QUIET @log" run.log
  e2e_start_line "$exe" "${e2e_words[*]}"
  check_no_window
  e2e_wait_exit 60
  e2e_check "exit code 3010 with a font in use (got $e2e_rc)" test "$e2e_rc" = 3010
  check_log
  check_log_said "$first as \"$(fixture_name "$first") (TrueType)\": in use: replaced at the next restart"
  check_log_said "$second as \"$(fixture_name "$second") (TrueType)\": replaced"
  check_log_said "A restart is needed."
  e2e_check "$first in use keeps its bytes until the restart" e2e_same_file "${fonts[0]}" "$e2e_fontsdir/$first"
  e2e_check "$first.pending holds the new bytes" e2e_same_file "${other_fonts[0]}" "$e2e_fontsdir/$first.pending"
  e2e_check "the restart is to move $first.pending onto $first (got: $(pending_moves | grep REG_))" \
    grep -Fiq "\\??\\C:\\windows\\Fonts\\$first.pending\\0!\\??\\C:\\windows\\Fonts\\$first" <<< "$(pending_moves)"
  e2e_check "$first registered meanwhile" e2e_registered_as "$(fixture_name "$first") (TrueType)" "$first"
  e2e_check "$second replaced at once" e2e_same_file "${other_fonts[1]}" "$e2e_fontsdir/$second"

  touch "$release"
  wait "$holder"
  e2e_check "the helper let go of $first" holder_said released
  wine wineboot -r >/dev/null 2>&1
  check_other_installed
  e2e_check "no $first.pending after the restart" test ! -e "$e2e_fontsdir/$first.pending"
  e2e_check "no move left for the next restart (got: $(pending_moves | grep REG_))" test -z "$(pending_moves | grep -i "$first")"
  check_temp_as_before
  e2e_end
}

# The values of the many fonts: "name<TAB>file", sorted; as they are to be, and as they are.
many_values_due() {
  local f n
  for f in $(cd "$e2e_dir/many" && echo *.ttf); do
    n=${f#typloommany}
    printf 'Typloom Many %s (TrueType)\t%s\n' "${n%.ttf}" "$f"
  done | sort
}
many_values() { e2e_font_values | awk -F '\t' '$2 ~ /^typloommany[0-9]+\.ttf$/' | sort; }
registered_many() { many_values | wc -l; }
run_folders() { find "$e2e_temp" -mindepth 1 -maxdepth 1 -name 'Typloom-*' -printf '%f\n'; }
# A run killed while it registers 200 fonts leaves its folder and fonts without values: the
# next quiet run registers them all without a question and removes the folder.
case_killed_register() {
  e2e_begin killed_register
  local exe=$e2e_dir/app/Setup.exe left f
  "$e2e_root/scripts/make-test-fonts" "$e2e_dir/many" 200 --family "Typloom Many" >/dev/null
  e2e_installer "$exe" --title "$title" "$e2e_dir"/many/*.ttf
  plant_in_temp
  start_words "/QUIET @log" killed.log
  e2e_start "$exe" "${e2e_words[@]}"
  e2e_await 30 "the killed run's log is made" test -s "$e2e_log"
  e2e_check "the log's first line of a font registered comes" \
    e2e_await_line 60 "$e2e_log" '^[-0-9]+ [:.0-9]+ typloommany[0-9]+\.ttf as ".*": '
  kill -9 "$e2e_pid"
  { e2e_wait_exit 10; } 2>/dev/null  # without the shell's notice of the killed job
  e2e_check "the run was killed (exit code $e2e_rc)" test "$e2e_rc" = 137
  left=$(run_folders)
  e2e_check "the killed run left its folder in Temp (got: $left)" test "$(wc -w <<< "$left")" = 1
  e2e_check "the killed run left fonts unregistered ($(registered_many) of 200 registered)" \
    test "$(registered_many)" -lt 200
  e2e_check "the killed run's log has no exit code" sh -c "! grep -aq 'Exit code' '$e2e_log'"

  start_words "/QUIET @log" run.log
  e2e_start "$exe" "${e2e_words[@]}"
  check_no_window
  e2e_wait_exit 60
  e2e_check "the quiet run after the killed one exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  check_log
  e2e_check "each of the 200 fonts registered once, under its name (got $(registered_many))" \
    test "$(many_values)" = "$(many_values_due)"
  for f in "$e2e_dir"/many/*.ttf; do
    e2e_same_file "$f" "$e2e_fontsdir/$(basename "$f")" || e2e_fail "$(basename "$f") not in the Fonts folder as packaged"
  done
  e2e_check "each font's line says installed or unchanged" \
    test "$(log_texts | grep -Ec '^typloommany[0-9]+\.ttf as ".*": (installed|unchanged \(the installed file is the same\))$')" = 200
  e2e_check "the fonts the killed run had not registered are installed" log_texts_match '": installed$'
  check_log_said "Removed the folder of an ended run: C:\\users\\$(whoami)\\Temp\\$left"
  check_temp_as_before
  e2e_end
}

# A log in a folder with a blank, the word quoted whole or only its path, as written.
case_quoted_log() {
  e2e_begin quoted_log
  local exe=$e2e_dir/app/Setup.exe form
  make_package fonts "$exe"
  plant_in_temp
  mkdir -p "$WINEPREFIX/drive_c/a b"
  e2e_log="$WINEPREFIX/drive_c/a b/x.log"
  for form in '"/LOG=C:\a b\x.log"' '/LOG="C:\a b\x.log"'; do
    rm -f "$e2e_log"
    e2e_words=(/QUIET "$form")
    e2e_start_line "$exe" "${e2e_words[*]}"
    e2e_wait_exit 60
    e2e_check "/QUIET $form exits with 0 (got $e2e_rc)" test "$e2e_rc" = 0
    check_log
  done
  check_installed
  check_temp_as_before
  e2e_end
}
