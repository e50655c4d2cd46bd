#!/usr/bin/env bash
# Times `Setup.exe /E` under Wine against plain copies of the same bytes, and reports the
# installer's peak memory. Two cases: one entry of 256 MiB, and 4,096 entries of 16 KiB. The
# extraction writes every byte once, into the run's own folder, and renames each file next to
# the installer; so its peers are one copy in 1 MiB pieces and a rename: a plain i686 program
# under the same Wine, and dd and mv on the host (which pay nothing for Wine's file creation). Each run gets a fresh copy of
# the prefix with its wineserver running; the empty program's time is subtracted.
# Run by hand: bench/extract_wine_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
work=$root/build/bench/extract
source "$root/scripts/lib/setup.sh"
typloom_setup time
source "$root/scripts/lib/wine.sh"
source "$root/scripts/lib/xvfb.sh"
typloom_xvfb_start
[ -x "$root/build/native/typloom-pack" ] || "$root/scripts/build"
typloom_wine_prefix
master=$WINEPREFIX
rm -rf "$work"
mkdir -p "$work"
i686-w64-mingw32-gcc -O2 -s -o "$work/noop.exe" -x c - <<< 'int main(void) { return 0; }'

fresh() {
  export WINEPREFIX=$work/prefix
  wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true
  typloom_wine_copy "$master" "$work/prefix"; sync
  wine "$work/noop.exe" >/dev/null 2>&1
}
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", b - a }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One extraction: sets t (seconds) and kb (the installer's peak resident memory).
extract() {  # folder holding Setup.exe
  fresh
  local s e
  s=$EPOCHREALTIME
  (cd "$1" && /usr/bin/time -f %M -o "$work/rss" wine Setup.exe /E >/dev/null 2>&1)
  e=$EPOCHREALTIME
  t=$(seconds "$s" "$e"); kb=$(cat "$work/rss")
  find "$1" -mindepth 1 ! -name Setup.exe -delete
  wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true
}
# The peer: every source copied in 1 MiB pieces by a plain i686 program under the same Wine into
# the prefix's temporary folder, and renamed from there beside it: what the extraction has to do
# at least, with Wine's cost of each file included.
i686-w64-mingw32-gcc -O2 -s -o "$work/copy2.exe" -x c - <<'C'
#include <windows.h>
#include <stdio.h>
static char piece[1 << 20];
static int copy(const char* from, const char* to) {
    HANDLE in = CreateFileA(from, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    HANDLE out = CreateFileA(to, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD got, put;
    if (in == INVALID_HANDLE_VALUE || out == INVALID_HANDLE_VALUE) return 1;
    while (ReadFile(in, piece, sizeof piece, &got, NULL) && got) WriteFile(out, piece, got, &put, NULL);
    CloseHandle(in);
    CloseHandle(out);
    return 0;
}
int main(int argc, char** argv) {  /* source folder, temporary folder, output folder */
    char mask[MAX_PATH], a[MAX_PATH], b[MAX_PATH], c[MAX_PATH];
    WIN32_FIND_DATAA f;
    snprintf(mask, sizeof mask, "%s\\*", argv[1]);
    HANDLE find = FindFirstFileA(mask, &f);
    if (find == INVALID_HANDLE_VALUE) return 1;
    do {
        if (f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        snprintf(a, sizeof a, "%s\\%s", argv[1], f.cFileName);
        snprintf(b, sizeof b, "%s\\%s", argv[2], f.cFileName);
        snprintf(c, sizeof c, "%s\\%s", argv[3], f.cFileName);
        if (copy(a, b) || !MoveFileExA(b, c, MOVEFILE_REPLACE_EXISTING)) return 1;
    } while (FindNextFileA(find, &f));
    return 0;
}
C
copies() {  # sources folder: sets t
  fresh
  local temp=$WINEPREFIX/drive_c/users/$(whoami)/Temp/copy out=$work/copied s e
  rm -rf "$temp" "$out"; mkdir -p "$temp" "$out"; sync
  s=$EPOCHREALTIME
  wine "$work/copy2.exe" "$(winepath -w "$1")" "$(winepath -w "$temp")" "$(winepath -w "$out")" >/dev/null 2>&1
  e=$EPOCHREALTIME
  t=$(awk -v a="$(seconds "$s" "$e")" -v f="$floor" 'BEGIN { print a - f }')
  rm -rf "$temp" "$out"
  wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true
}

dd_copies() {  # sources folder: sets t
  local temp=$work/dd-temp out=$work/dd-out s e f
  rm -rf "$temp" "$out"; mkdir -p "$temp" "$out"; sync
  s=$EPOCHREALTIME
  for f in "$1"/*; do
    dd if="$f" of="$temp/${f##*/}" bs=1M status=none
    mv "$temp/${f##*/}" "$out/${f##*/}"
  done
  e=$EPOCHREALTIME
  t=$(seconds "$s" "$e")
  rm -rf "$temp" "$out"
}

ts=()
for ((r = 1; r <= runs; r++)); do
  fresh; s=$EPOCHREALTIME; wine "$work/noop.exe" >/dev/null 2>&1; e=$EPOCHREALTIME; ts+=("$(seconds "$s" "$e")")
done
floor=$(median "${ts[@]}")
printf 'floor (empty i686 program): %.3f s\n' "$floor"
printf '%-18s %11s %11s %6s %11s %6s %12s\n' case extraction "copy+move" ratio "dd+mv" ratio "peak memory"

for c in "1 268435456" "4096 16384"; do
  read -r n size <<< "$c"
  src=$work/src-$n app=$work/app-$n
  rm -rf "$src" "$app"; mkdir -p "$src" "$app"
  if [ "$n" = 1 ]; then
    head -c "$size" /dev/urandom > "$src/big.bin"
  else
    head -c $((n * size)) /dev/urandom | split -a 4 -d -b "$size" - "$src/f"
  fi
  (cd "$src" && "$root/build/native/typloom-pack" create --stub "$root/build/windows/typloom.exe" \
    --out "$app/Setup.exe" --title "Bench" -- * >/dev/null 2>&1)
  xs=() ks=() cs=() ds=()
  for ((r = 1; r <= runs; r++)); do
    extract "$app"; xs+=("$(awk -v a="$t" -v f="$floor" 'BEGIN { print a - f }')"); ks+=("$kb")
    copies "$src"; cs+=("$t")
    dd_copies "$src"; ds+=("$t")
  done
  x=$(median "${xs[@]}") cp=$(median "${cs[@]}") d=$(median "${ds[@]}") k=$(median "${ks[@]}")
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0) ? a / b : 0 }'; }
  printf '%-18s %10.3fs %10.3fs %6.2f %10.3fs %6.2f %8.1f MiB\n' "$n x $((size / 1024)) KiB" "$x" "$cp" \
    "$(ratio "$x" "$cp")" "$d" "$(ratio "$x" "$d")" "$(awk -v k="$k" 'BEGIN { print k / 1024 }')"
  rm -rf "$src" "$app"
done
