#!/usr/bin/env bash
# The Linux builder and the Windows one (under Wine) write the same installer, byte for byte, for
# the same inputs, a title and folder in Japanese and an accented readme among them:
# pack_same_bytes.sh TYPLOOM_PACK TYPLOOM_PACK_EXE FIXTURES
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
native=$(realpath "$1") windows=$(realpath "$2") fixtures=$(realpath "$3")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
source "$root/scripts/lib/wine.sh"
typloom_wine_prefix
# Wine hands the Windows program the command line decoded from this locale.
export LC_ALL=C.UTF-8

printf 'MZstub' > "$work/stub.exe"
mkdir "$work/書体"
cp "$(ls "$fixtures"/fonts/*.ttf | head -n 1)" "$work/書体/Sample.ttf"
printf 'Lisez-moi : caractères accentués, déjà vus.\r\n' > "$work/readme.txt"
title='見本フォント Café'
stub=stub.exe branding=()
build() {  # output, builder...
  local out=$1; shift
  (cd "$work" && "$@" create --stub "$stub" --out "$out" --title "$title" --readme readme.txt "${branding[@]}" \
    書体/Sample.ttf) >"$work/out" 2>"$work/err" || { fail "$out was not built"; cat "$work/err"; }
}
build native.exe "$native"
build windows.exe "$root/scripts/wine-run" "$windows"
cmp "$work/native.exe" "$work/windows.exe" || fail "the two builders wrote different installers"
# The branding rewrites the stub's resources alike on both, texts outside ASCII among them.
if [ -f "$root/build/windows/typloom.exe" ]; then
  cp "$root/build/windows/typloom.exe" "$work/typloom.exe"
  convert -size 309x38 xc:navy "$work/header.gif"
  convert -size 48x48 xc:orange -define icon:auto-resize=48,16 "$work/logo.ico"
  stub=typloom.exe
  branding=(--vendor 'Kestrel Café' --product '見本 Grotesk' --version 2.1.0 --copyright '© 2026 Kestrel'
    --icon logo.ico --header header.gif)
  # One name for both: the version record holds it.
  mkdir "$work/native" "$work/windows"
  build native/Setup.exe "$native"
  build windows/Setup.exe "$root/scripts/wine-run" "$windows"
  cmp "$work/native/Setup.exe" "$work/windows/Setup.exe" || fail "the two builders wrote different branded installers"
fi
grep -qF "$title" "$work/native.exe" || fail "the title is in the installer in UTF-8"
"$native" list "$work/windows.exe" >"$work/list" || fail "the Windows builder's installer lists"

[ "$failures" = 0 ] && echo "typloom-pack on Linux and on Windows: the same installer"
[ "$failures" = 0 ]
