# Installs what the build and the tests need from Debian's archive, once per machine.
# Sourced by scripts/build, scripts/test and the install benchmark.

typloom_packages=(
  cmake make g++ googletest
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386
  xvfb xdotool imagemagick fontconfig
  python3-fonttools fonts-liberation
  python3-jsonschema python3-yaml
  osslsigncode openssl
  clang libclang-rt-14-dev llvm-14
)

typloom_sudo() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

typloom_setup() {  # [extra packages...]
  local missing=() p
  for p in "${typloom_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    typloom_sudo dpkg --add-architecture i386
  fi
  typloom_sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive typloom_sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
