#!/usr/bin/env bash
# Times the silent installation (/I) of 1, 20 and 200 generated fonts under Wine, beside the
# NSIS installer of the same fonts, in the same run. Each run gets a fresh copy of the prefix
# with its wineserver already running; an empty i686 program is timed the same way and its time
# is subtracted. Both run on a private Xvfb display. Run by hand: bench/install_bench.sh [SIZES...]
#
# Needs:
#   - the NSIS peer: a folder beside the repository's own, ../shared/peers/nsis (or the folder
#     TYPLOOM_NSIS_PEER names), whose build.sh FONTS OUT builds OUT/installer-store.exe of the
#     fonts in FONTS; the script stops at once when it is missing;
#   - Debian's nsis, Wine, Xvfb, mingw-w64 and python3-fonttools (installed when missing, as
#     scripts/build does);
#   - build/native/typloom-pack and build/windows/typloom.exe (scripts/build runs when either
#     is missing).
# RUNS (5) sets the number of runs of which the median is taken.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
peer=${TYPLOOM_NSIS_PEER:-$root/../shared/peers/nsis}
if [ ! -x "$peer/build.sh" ]; then
  echo "bench/install_bench.sh: the NSIS peer is missing: no executable $peer/build.sh." >&2
  echo "It times the Typloom installer beside the NSIS installer of the same fonts, which that" >&2
  echo "folder builds; put the peer there or name its folder in TYPLOOM_NSIS_PEER." >&2
  exit 1
fi
runs=${RUNS:-5}
sizes=("${@:-1 20 200}")
read -r -a sizes <<< "${sizes[*]}"
work=$root/build/bench/install
source "$root/scripts/lib/setup.sh"
typloom_setup nsis
source "$root/scripts/lib/wine.sh"
source "$root/scripts/lib/xvfb.sh"
# Both installers run on a private X display: Wine creates no window without one.
typloom_xvfb_start
[ -x "$root/build/native/typloom-pack" ] && [ -f "$root/build/windows/typloom.exe" ] || "$root/scripts/build"
typloom_wine_prefix
master=$WINEPREFIX
mkdir -p "$work"
i686-w64-mingw32-gcc -O2 -s -o "$work/noop.exe" -x c - <<< 'int main(void) { return 0; }'

timed() {  # exe args...: sets t (seconds) after a fresh prefix with a running wineserver
  export WINEPREFIX=$work/prefix
  wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true
  typloom_wine_copy "$master" "$work/prefix"; sync
  wine "$work/noop.exe" >/dev/null 2>&1
  local s=$EPOCHREALTIME
  wine "$@" >/dev/null 2>&1 || { echo "$* failed" >&2; exit 1; }
  local e=$EPOCHREALTIME
  t=$(awk -v a="$s" -v b="$e" 'BEGIN { printf "%.4f", b - a }')
  wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true
}
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
measure() {  # label exe args...: sets m, the median of $runs runs
  local ts=() r
  for ((r = 1; r <= runs; r++)); do timed "${@:2}"; ts+=("$t"); done
  m=$(median "${ts[@]}")
}

measure floor "$work/noop.exe"; floor=$m
printf 'floor (empty i686 program): %.3f s\n' "$floor"
printf '%6s %12s %12s %8s %14s %14s\n' fonts typloom nsis ratio "typloom bytes" "nsis bytes"
for n in "${sizes[@]}"; do
  fonts=$work/fonts-$n
  rm -rf "$fonts"; "$root/scripts/make-test-fonts" "$fonts" "$n" >/dev/null
  "$root/build/native/typloom-pack" create --stub "$root/build/windows/typloom.exe" \
    --out "$work/typloom-$n.exe" --title "Bench $n" "$fonts"/*.ttf >/dev/null
  "$peer/build.sh" "$fonts" "$work/nsis-$n" > "$work/nsis-$n.log" 2>&1 ||
    { echo "$peer/build.sh failed for $n fonts; its output is in $work/nsis-$n.log" >&2; exit 1; }
  measure typloom "$work/typloom-$n.exe" /I; ours=$(awk -v a="$m" -v f="$floor" 'BEGIN { print a - f }')
  measure nsis "$work/nsis-$n/installer-store.exe" /S; theirs=$(awk -v a="$m" -v f="$floor" 'BEGIN { print a - f }')
  printf '%6s %11.3fs %11.3fs %8.2f %14s %14s\n' "$n" "$ours" "$theirs" \
    "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print (b > 0) ? a / b : 0 }')" \
    "$(stat -c %s "$work/typloom-$n.exe")" "$(stat -c %s "$work/nsis-$n/installer-store.exe")"
done
