#!/usr/bin/env bash
# The winget manifest typloom-pack writes for an installer validates against winget's own JSON
# schemas, names the file's SHA-256 and the installer's Apps & features entry, and a manifest
# winget would refuse is refused with nothing written:
# manifest_schema.sh TYPLOOM_PACK STUB FIXTURES
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
pack=$(realpath "$1") stub=$(realpath "$2") fixtures=$(realpath "$3")
# Beside the repository's folder; a clone made elsewhere on this machine finds them in /work.
schemas=$root/../shared/schemas/winget-1.10.0
[ -d "$schemas" ] || schemas=/work/shared/schemas/winget-1.10.0
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() {  # code, what, command...
  local want=$1 what=$2; shift 2
  "$@" >"$work/out" 2>"$work/err"; local got=$?
  [ "$got" = "$want" ] || { fail "$what: exit $got, expected $want"; cat "$work/err"; }
}
[ -d "$schemas" ] || { echo "FAIL: winget's schemas are not in $schemas"; exit 1; }

font=$(ls "$fixtures"/fonts/*.ttf | head -n 1)
printf 'SIL Open Font License, Version 1.1\r\n\r\nThis Font Software is licensed...\r\n' > "$work/license.txt"
# A title with what YAML must quote: ':', '#', an accent.
title='Prontel Sample Fonts: #1, café'
expect 0 "create" "$pack" create --stub "$stub" --out "$work/Setup.exe" --title "$title" \
  --id Prontel.SampleFonts --vendor Prontel --version 1.2.0 --license "$work/license.txt" "$font"
expect 0 "manifest" "$pack" manifest "$work/Setup.exe" --url https://downloads.prontel.example/Setup.exe \
  --out "$work/manifest"
"$pack" list --json "$work/Setup.exe" > "$work/list.json" || fail "the installer lists"

# Debian's python3 and its packages python3-jsonschema and python3-yaml, whatever else is on PATH.
/usr/bin/python3 - "$schemas" "$work/manifest" "$work/Setup.exe" "$work/list.json" "$title" <<'EOF' || failures=$((failures + 1))
import hashlib, json, os, sys
import jsonschema, yaml

schemas, folder, installer, listed, title = sys.argv[1:]
listed = json.load(open(listed, encoding="utf-8"))
ident = "Prontel.SampleFonts"
files = {"version": ident + ".yaml", "installer": ident + ".installer.yaml",
         "defaultLocale": ident + ".locale.en-US.yaml"}
problems = []
if sorted(os.listdir(folder)) != sorted(files.values()):
    problems.append("the folder holds %s" % sorted(os.listdir(folder)))
manifests = {}
for kind, name in files.items():
    schema = json.load(open(os.path.join(schemas, "manifest.%s.1.10.0.json" % kind), encoding="utf-8"))
    text = open(os.path.join(folder, name), encoding="utf-8").read()
    first = text.split("\n", 1)[0]
    if first.lower() != ("# yaml-language-server: $schema=" + schema["$id"]).lower():
        problems.append("%s opens with %r" % (name, first))
    manifest = yaml.safe_load(text)
    for error in jsonschema.Draft7Validator(schema).iter_errors(manifest):
        problems.append("%s: %s at %s" % (name, error.message, list(error.path)))
    if manifest.get("PackageIdentifier") != ident or manifest.get("PackageVersion") != "1.2.0":
        problems.append("%s names %r %r" % (name, manifest.get("PackageIdentifier"), manifest.get("PackageVersion")))
    manifests[kind] = manifest

sha256 = hashlib.sha256(open(installer, "rb").read()).hexdigest().upper()
installers = manifests["installer"]["Installers"]
if [i["InstallerSha256"] for i in installers] != [sha256, sha256]:
    problems.append("InstallerSha256 %s, the file's %s" % ([i["InstallerSha256"] for i in installers], sha256))
scopes = {i["Scope"]: i["InstallerSwitches"]["Custom"] for i in installers}
if scopes != {"machine": "/ALLUSERS", "user": "/CURRENTUSER"}:
    problems.append("scopes %r" % scopes)
entry = {"DisplayName": listed["title"], "Publisher": listed["branding"]["vendor"],
         "DisplayVersion": listed["branding"]["version"], "ProductCode": "Typloom." + listed["identity"]}
if manifests["installer"]["AppsAndFeaturesEntries"] != [entry] or listed["title"] != title:
    problems.append("AppsAndFeaturesEntries %r, the installer's %r" % (manifests["installer"]["AppsAndFeaturesEntries"], entry))
locale = manifests["defaultLocale"]
if (locale["PackageName"], locale["License"]) != (title, "SIL Open Font License, Version 1.1"):
    problems.append("PackageName %r, License %r" % (locale["PackageName"], locale["License"]))
for problem in problems:
    print("FAIL: " + problem)
sys.exit(1 if problems else 0)
EOF

# What winget would refuse is refused, and no file is written.
refused() {  # what, expected message, installer, url
  rm -rf "$work/refused"
  expect 1 "$1" "$pack" manifest "$3" --url "$4" --out "$work/refused"
  grep -qF -- "$2" "$work/err" || { fail "$1: the refusal says $(cat "$work/err")"; }
  [ -e "$work/refused" ] && fail "$1: a refused manifest writes nothing"
}
expect 0 "create without an identity" "$pack" create --stub "$stub" --out "$work/NoId.exe" --title T --version 1.2.0 "$font"
refused "a derived identity" "build it with typloom-pack create --id Publisher.Name" "$work/NoId.exe" https://a.example/NoId.exe
expect 0 "create without a version" "$pack" create --stub "$stub" --out "$work/NoVersion.exe" --title T --id Prontel.Sample "$font"
refused "no version" "carries no version; build it with typloom-pack create --version X.Y.Z" "$work/NoVersion.exe" https://a.example/NoVersion.exe
expect 0 "create with an identity of one part" "$pack" create --stub "$stub" --out "$work/OnePart.exe" --title T --id ProntelSample --version 1.2.0 "$font"
refused "an identity of one part" "is not of winget's form Publisher.Name" "$work/OnePart.exe" https://a.example/OnePart.exe
refused "an address without https" "is no https address" "$work/Setup.exe" http://downloads.prontel.example/Setup.exe
expect 2 "manifest without --url" "$pack" manifest "$work/Setup.exe"

[ "$failures" = 0 ] && echo "typloom-pack manifest: validates against winget's schemas; refusals write nothing"
[ "$failures" = 0 ]
