# The wizard at the display scales Windows offers most after 100 %: 150 % and 200 %, set as Wine
# takes them (LogPixels, in dots per inch), in the case's copy of the prefix. It is scaled to
# them, is driven at the scaled places, and tells assistive technology what each page shows.

e2e_cases+=" scaled_144 scaled_192"

case_scaled_144() { scaled_wizard 144 662 446; }
case_scaled_192() { scaled_wizard 192 882 594; }

# What assistive technology finds in the wizard window (tests/e2e/accessible_tree.cpp).
e2e_accessible() { wine "$e2e_accessible_tree_exe" "$1" 2>/dev/null | tr -d '\r'; }
# True when every line given after the title is one of the tree's, leading blanks aside.
accessible_has() {  # title, lines...
  local tree line; tree=$(e2e_accessible "$1" | sed 's/^ *//'); shift
  for line in "$@"; do grep -Fxq -- "$line" <<< "$tree" || return 1; done
}
# Fails the case unless the tree holds each line; the tree goes into the case's folder.
check_accessible() {  # title, step, lines...
  local title=$1 step=$2; shift 2
  e2e_await 10 "assistive technology finds on the $step: $*" accessible_has "$title" "$@" ||
    e2e_accessible "$title" > "$e2e_dir/accessible-$step.txt"
}

scaled_wizard() {  # dots per inch, client width, client height
  local dpi=$1 width=$2 height=$3 exe shot=scaled-$1 key X Y WIDTH HEIGHT SCREEN WINDOW
  e2e_begin "scaled_$dpi"
  for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  done
  # The places to click and look at, at this scale; dynamic scoping hands them to the helpers.
  local e2e_layout=$e2e_dir/layout.txt
  "$e2e_root/build/native/typloom-layout" "$dpi" > "$e2e_layout"
  exe=$e2e_dir/app/Setup.exe
  full_installer "$exe"
  wizard_start "$exe" || { e2e_end; return; }
  e2e_check "the client area is ${width}x$height at $dpi dots per inch" \
    grep -Fxq "area: $width $height" <<< "$(e2e_accessible "$main_title")"
  # Wine's frame grows with the scale: the client area lies centred across, at the bottom.
  eval "$(xdotool getwindowgeometry --shell "$e2e_win" 2>/dev/null)"
  local e2e_frame_left=$(((WIDTH - width) / 2))
  local e2e_frame_top=$((HEIGHT - height - e2e_frame_left))
  e2e_shot "$e2e_win" "$shot-page1-license"
  check_accessible "$main_title" "licence page" "static text: Please read the License Agreement for $title" \
    "client: I accept the agreement" "client: I do not accept the agreement" \
    "link: Vendor's web site" "push button: Exit" "push button: Next"
  e2e_click_control "$e2e_win" optAccept && wait_accepted
  e2e_click_control "$e2e_win" cmdNext && wait_readme
  e2e_shot "$e2e_win" "$shot-page2-readme"
  check_accessible "$main_title" "readme page" "static text: Please read the following message for $title"
  e2e_click_control "$e2e_win" cmdNext && wait_installed
  e2e_shot "$e2e_win" "$shot-page3-installed"
  check_accessible "$main_title" "install page" "static text: Installing" \
    "graphic: Copy font to Font Folder: done" "graphic: Register font: done" "graphic: Create Web links: done" \
    "push button: Close"
  local c
  for c in imgCopy imgRegister imgLinks; do e2e_check "$c shows the tick" has_red "$shot-page3-installed" "$c"; done
  e2e_click_control "$e2e_win" cmdClose
  e2e_wait_exit 30
  e2e_check "Close ends the run with 0 (got $e2e_rc)" test "$e2e_rc" = 0

  # A title longer than the ready page is wide: its heading ends in an ellipsis.
  local title="Sample Fonts of the Prontel Type Foundry, Complete Family Edition"
  local main_title="Welcome to Prontel for $title"
  exe=$e2e_dir/app/Long.exe
  e2e_installer "$exe" --title "$title" "${fonts[0]}"
  wizard_start "$exe" || { e2e_end; return; }
  e2e_shot "$e2e_win" "$shot-page4-ready-long-title"
  check_accessible "$main_title" "ready page" "static text: Ready to Install $title" "push button: Next"
  e2e_click_control "$e2e_win" cmdCancel
  e2e_wait_exit 30
  e2e_check "Exit ends the run with 0 (got $e2e_rc)" test "$e2e_rc" = 0
  e2e_end
}
