# Sourced by play.sh and test.sh from the project's root: installs what is missing and defines `build`.

readonly icon_package=@iconify-json/game-icons@1.2.4
readonly icon_sha256=f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4

fail() {
  echo "varnholm: $*" >&2
  exit 1
}

listed_packages() { grep -v '^#' scripts/packages.txt; }

missing_packages() {
  local wanted
  wanted=$(listed_packages)
  # Node.js from elsewhere brings an npm of its own, which Debian's would conflict with.
  if command -v npm >/dev/null; then wanted=$(grep -vx npm <<<"$wanted"); fi
  # One grep for the whole list, so that a second run starts at once.
  grep -vxF -f <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p') <<<"$wanted" || true
}

install_packages() {
  if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    if [[ ! -d build ]]; then
      echo "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of:"
      listed_packages | xargs | fold -s
    fi
    return
  fi
  local missing as_root=()
  missing=$(missing_packages | xargs)
  [[ -n $missing ]] || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "install these as root, then try again: apt-get install $missing"
    as_root=(sudo)
  fi
  echo "Installing $missing"
  "${as_root[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

fetch_icons() {
  [[ -f build/icons/icons.json ]] && return
  echo "Fetching the icon set"
  mkdir -p build/icons
  local archive
  archive=$(cd build/icons && npm pack --silent "$icon_package") || fail "cannot fetch $icon_package; are you online?"
  sha256sum --check --status <<<"$icon_sha256  build/icons/$archive" || fail "$icon_package has the wrong checksum"
  tar -xzOf "build/icons/$archive" package/icons.json >build/icons/icons.part
  mv build/icons/icons.part build/icons/icons.json
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  if [[ ! -f build/$preset/build.ninja ]]; then
    cmake --preset "$preset" --log-level=WARNING -DVARNHOLM_WERROR="${CI:-false}"
  fi
  cmake --build --preset "$preset" --target "${@:-all}"
}

install_packages
fetch_icons
