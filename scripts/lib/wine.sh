# Wine in the project's own prefix under build/, never the user's ~/.wine.
# Sourced by the scripts; the prefix is made on first use.

typloom_root=${typloom_root:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
# A prefix set by the caller is kept only when it is one of ours under build/.
case ${WINEPREFIX:-} in
  "$typloom_root"/build/*) ;;
  *) WINEPREFIX=$typloom_root/build/wine/prefix ;;
esac
export WINEPREFIX
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree=;mshtml=;winemenubuilder.exe=d"}

# Switches to a fresh copy of the master prefix at DEST, with its wineserver running.
typloom_wine_copy() {  # master, dest
  export WINEPREFIX=$2
  rm -rf "$WINEPREFIX"
  cp -a "$1" "$WINEPREFIX"
  wineserver -p >/dev/null 2>&1
}

typloom_wine_prefix() {
  [ -f "$WINEPREFIX/.typloom-ready" ] && return 0
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  wineboot -i >/dev/null 2>&1
  wineserver -w
  # Wine draws its own frames (no 2 s wait on hiding a window without a window manager),
  # and Arial and Arial Narrow are shown with the metric-compatible Liberation faces.
  cat > "$WINEPREFIX/typloom.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
"Decorated"="Y"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Arial Narrow"="Liberation Sans Narrow"
REG
  wine regedit /S "$(winepath -w "$WINEPREFIX/typloom.reg")" >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.typloom-ready"
}
