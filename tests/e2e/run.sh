#!/usr/bin/env bash
# End-to-end tests of typloom.exe under Wine: installers built with typloom-pack from the
# fixtures, run with each switch and through the wizard in Xvfb. Needs scripts/build first,
# DISPLAY set (scripts/test starts Xvfb) and the master prefix from scripts/lib/wine.sh.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/wine.sh"
source "$here/lib.sh"
source "$here/cases.sh"
source "$here/user_cases.sh"
source "$here/worker_cases.sh"
source "$here/hardening_cases.sh"
source "$here/ownership_cases.sh"
source "$here/scale_cases.sh"
source "$here/branding_cases.sh"
source "$here/entry_cases.sh"

typloom_wine_prefix
typloom_master_prefix=$WINEPREFIX
mkdir -p "$e2e_work" "$e2e_shots"
for helper in "$e2e_window_text_exe" "$e2e_list_values_exe" "$e2e_hold_file_exe" "$e2e_hung_window_exe" \
  "$e2e_probe_value_exe" "$e2e_accessible_tree_exe" "$e2e_version_record_exe"; do
  [ -f "$helper" ] || { echo "no $helper: run scripts/build first" >&2; exit 2; }
done
"$e2e_root/build/native/typloom-layout" > "$e2e_work/layout.txt"

fonts=("$e2e_root"/tests/fixtures/fonts/*.ttf)
license=$e2e_root/samples/license.txt
readme=$e2e_root/samples/readme.txt

only=${1:-}
if [ -n "$only" ] && ! grep -qw -- "$only" <<< "$e2e_cases"; then
  echo "no end-to-end case named $only; the cases: $e2e_cases" >&2
  exit 2
fi
for c in $e2e_cases; do
  [ -z "$only" ] || [ "$only" = "$c" ] || continue
  e2e_run_case "$c"
done
export WINEPREFIX=$typloom_master_prefix

if [ "$e2e_failures" -gt 0 ]; then
  echo "End-to-end: $e2e_failures check(s) failed (work folders kept under build/e2e)." >&2
  exit 1
fi
echo "End-to-end: all cases passed; screenshots in build/screenshots."
