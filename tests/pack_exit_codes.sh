#!/usr/bin/env bash
# typloom-pack's exit codes and streams, as scripts see them: pack_exit_codes.sh TYPLOOM_PACK FIXTURES
set -u
pack=$1 fixtures=$2
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
failures=0
expect() {  # code, what, command...
  local want=$1 what=$2; shift 2
  "$@" >"$work/out" 2>"$work/err"; local got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: exit $got, expected $want"; cat "$work/err"; failures=$((failures + 1))
  fi
}
printf 'MZstub' > "$work/stub.exe"
font=$(ls "$fixtures"/fonts/*.ttf | head -n 1)

expect 2 "no command" "$pack"
grep -q "typloom-pack --help" "$work/err" || { echo "FAIL: a usage error points at --help"; failures=$((failures + 1)); }
expect 0 "--help" "$pack" --help
grep -q "^list" "$work/out" || { echo "FAIL: --help prints the help on stdout"; failures=$((failures + 1)); }
expect 2 "create without --out" "$pack" create --stub "$work/stub.exe" --title T "$font"
expect 0 "create" "$pack" create --stub "$work/stub.exe" --out "$work/Setup.exe" --title T "$font"
expect 0 "list" "$pack" list "$work/Setup.exe"
grep -q "kernbox.dat" "$work/out" || { echo "FAIL: list prints the descriptor entry"; failures=$((failures + 1)); }
expect 1 "create refused" "$pack" create --stub "$work/stub.exe" --out "$work/Bad.exe" --title 'say "hi"' "$font"
test -e "$work/Bad.exe" && { echo "FAIL: a refused create writes no installer"; failures=$((failures + 1)); }
grep -q "double quote" "$work/err" || { echo "FAIL: the refusal says why on stderr"; failures=$((failures + 1)); }
printf 'MZ: a program, not a font' > "$work/bad.otf"
expect 1 "create refuses an .otf that is no OpenType font" "$pack" create --stub "$work/stub.exe" --out "$work/Bad.exe" --title T "$work/bad.otf"
grep -q '"bad.otf" cannot be installed: it is no OpenType font' "$work/err" || { echo "FAIL: the refusal names the font and why"; failures=$((failures + 1)); }
printf 'Read me.\r\n' > "$work/notes.ttf"
expect 1 "create refuses a readme named as a font" "$pack" create --stub "$work/stub.exe" --out "$work/Bad.exe" --title T --readme "$work/notes.ttf" "$font"
grep -q 'the readme "notes.ttf" is named as a font' "$work/err" || { echo "FAIL: the refusal names the readme"; failures=$((failures + 1)); }
expect 1 "create refuses a title of blanks" "$pack" create --stub "$work/stub.exe" --out "$work/Bad.exe" --title '  ' "$font"
grep -q 'the title "  " is empty or only blanks' "$work/err" || { echo "FAIL: the refusal says the title is empty"; failures=$((failures + 1)); }
expect 1 "list of a file that is no installer" "$pack" list "$work/stub.exe"
expect 1 "list of a missing file" "$pack" list "$work/missing.exe"

# Sizes come from the files' lengths: two fonts of 1.1 GiB are refused before either is read, and
# a large font is checked by its directory and names alone and copied in pieces, in far less
# memory than its size (sparse files: no disk used).
truncate -s 1100M "$work/huge1.ttf" "$work/huge2.ttf"
expect 1 "two fonts too large together" bash -c 'ulimit -v 300000; "$@"' - "$pack" create --stub "$work/stub.exe" --out "$work/Big.exe" --title T "$work/huge1.ttf" "$work/huge2.ttf"
grep -q "the package would take .* bytes; an installer reads at most 2147483647" "$work/err" || { echo "FAIL: the refusal gives the size and the limit"; cat "$work/err"; failures=$((failures + 1)); }
cp "$font" "$work/large.ttf" && truncate -s 400M "$work/large.ttf"
expect 0 "a 400 MiB font in 300 MB of memory" bash -c 'ulimit -v 300000; "$@"' - "$pack" create --stub "$work/stub.exe" --out "$work/Large.exe" --title T "$work/large.ttf"
cmp -s -n 419430400 -i 0:6 "$work/large.ttf" "$work/Large.exe" || { echo "FAIL: the large font is copied whole"; failures=$((failures + 1)); }
expect 0 "list of an installer of a 400 MiB font in 300 MB of memory" bash -c 'ulimit -v 300000; "$@"' - "$pack" list "$work/Large.exe"
rm -f "$work/Large.exe"

[ "$failures" = 0 ] && echo "typloom-pack exit codes: all passed"
[ "$failures" = 0 ]
