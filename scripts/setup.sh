# Sourced by play.sh and test.sh from the project's root: installs what is missing and defines `build`.
# Each step that has work prints one line; what its tools print goes to the log, shown when a step fails (and in CI).

readonly icon_package=@iconify-json/game-icons@1.2.4
readonly icon_sha256=f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4
readonly setup_log=build/setup.log
[[ -d build ]] || readonly first_setup=true
mkdir -p build
: >"$setup_log"

fail() {
  echo "varnholm: $*" >&2
  exit 1
}

# step MESSAGE: says what comes, and heads its part of the log.
step() {
  echo "$*"
  printf '\n== %s\n' "$*" >>"$setup_log"
}

# logged COMMAND...: runs it with its output in the log; if it fails, shows the output's end and returns its status.
logged() { logged_until_work "" "$@"; }

# logged_until_work MESSAGE COMMAND...: the same, saying MESSAGE once the command shows that it has work to do.
logged_until_work() {
  local - message=$1 status=0
  shift
  set -o pipefail
  "$@" 2>&1 | tee -a "$setup_log" | relay "$message" || status=$?
  ((status == 0)) || step_failed "$status"
}

# relay MESSAGE: prints the output in CI; on a terminal, the latest line of it stands below the step's line.
relay() {
  local message=$1 line width live="" held=()
  if [[ ${CI:-} != true && -t 1 ]]; then
    live=true
    width=$(stty size </dev/tty 2>/dev/null | cut -d ' ' -f 2)
    [[ $width =~ ^[0-9]+$ ]] || width=80
  fi
  while IFS= read -r line || [[ -n $line ]]; do
    if [[ -n $message ]]; then
      if is_idle "$line"; then
        held+=("$line")
        continue
      fi
      echo "$message"
      message=
    fi
    if [[ ${CI:-} == true ]]; then
      printf '%s\n' "${held[@]}" "$line"
      held=()
    elif [[ -n $live ]]; then
      printf '\r\e[K  %s' "${line:0:width-3}"
    fi
  done
  if [[ ${CI:-} == true && ${#held[@]} -gt 0 ]]; then printf '%s\n' "${held[@]}"; fi
  [[ -z $live ]] || printf '\r\e[K'
}

# What ninja prints when it has nothing to build: sources are looked for, and none has changed.
is_idle() {
  [[ $1 =~ ^\[0/[0-9]+\]\ Re-checking\ globbed\ directories || $1 == "ninja: no work to do." ]]
}

# Shows the failed step's output, from ninja's first failed command less the other commands' progress where there is
# one, or else its last lines; returns the status given.
step_failed() {
  local part
  part=$(awk '/^== / { part = ""; next } { part = part $0 "\n" } END { printf "%s", part }' "$setup_log")
  if [[ ${CI:-} != true ]]; then
    if grep -q '^FAILED: ' <<<"$part"; then
      sed -n '/^FAILED: /,$p' <<<"$part" | grep -vE '^\[[0-9]+/[0-9]+\] ' | head -n 80 >&2
    else
      tail -n 25 <<<"$part" >&2
    fi
  fi
  echo "varnholm: that step failed; all that it printed is in $PWD/$setup_log" >&2
  return "$1"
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
    if [[ -n ${first_setup:-} ]]; then
      echo "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of:"
      listed_packages | xargs | fold -s
    fi
    return
  fi
  local missing count as_root=() through=
  missing=$(missing_packages | xargs)
  [[ -n $missing ]] || return 0
  count=$(wc -w <<<"$missing")
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "install these as root, then try again: apt-get install $missing"
    as_root=(sudo)
    through=" through sudo"
  fi
  step "Installing $count Debian package$( ((count == 1)) || echo s)$through, as scripts/packages.txt lists"
  # Asked here, so that the password prompt stands on its own line.
  ((EUID == 0)) || sudo -v || fail "sudo refused; install these as root, then try again: apt-get install $missing"
  logged "${as_root[@]}" apt-get update -q
  # shellcheck disable=SC2086
  logged "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

fetch_icons() {
  [[ -f build/icons/icons.json ]] && return
  step "Fetching the icon set"
  mkdir -p build/icons
  local archive errors
  errors=$(mktemp)
  # One retry: npm's default two wait more than a minute before a refused certificate is told.
  if ! archive=$(cd build/icons && npm pack --loglevel=error --fetch-retries=1 "$icon_package" 2>"$errors"); then
    cat "$errors" >>"$setup_log"
    icons_unfetched "$errors"
  fi
  rm -f "$errors"
  sha256sum --check --status <<<"$icon_sha256  build/icons/$archive" || fail "$icon_package has the wrong checksum"
  tar -xzOf "build/icons/$archive" package/icons.json >build/icons/icons.part
  mv build/icons/icons.part build/icons/icons.json
}

# Quotes npm's reason, then says what to do about it.
icons_unfetched() {
  local code reason registry host advice
  code=$(sed -nE 's/^npm (ERR!|error) code //p' "$1" | head -n 1)
  reason=$(sed -nE 's/^npm (ERR!|error) (network )?//p' "$1" |
    grep -vE '^(code|errno|syscall) |^A complete log|^This is a problem|^In most cases|^If you are behind|^$' | head -n 1)
  registry=$(npm config get registry 2>/dev/null) || registry=
  host=${registry#*://}
  host=${host%%/*}
  case $code in
    ENOTFOUND | EAI_AGAIN)
      advice="The name $host, npm's registry, does not resolve: check that this machine is online, and that npm's
registry setting is right (npm config get registry)." ;;
    *CERT* | *SELF_SIGNED* | ERR_TLS*)
      advice="A certificate was refused. Behind a proxy that shows its own certificate, give that to npm:
npm config set cafile FILE." ;;
    ETIMEDOUT | ECONNREFUSED | ECONNRESET | EHOSTUNREACH | ENETUNREACH)
      advice="$host, npm's registry, cannot be reached: check that this machine is online; behind a proxy, give it
to npm: npm config set proxy URL." ;;
    *)
      advice="Check that npm reaches its registry, $registry: npm ping." ;;
  esac
  echo "varnholm: cannot fetch the icon set, $icon_package, with npm:" >&2
  echo "  ${reason:-npm failed, and said no more}" >&2
  echo "$advice Then run ./${0##*/} again." >&2
  exit 1
}

# build PRESET [TARGET...]: says nothing when all is up to date.
build() {
  local preset=$1
  shift
  local message="Building ${*:-everything} with the $preset preset" announce
  announce=$message
  if [[ ! -f build/$preset/build.ninja ]]; then
    step "$message; the first time takes some minutes"
    logged cmake --preset "$preset" --log-level=WARNING -DVARNHOLM_WERROR="${CI:-false}"
    announce=
  fi
  printf '\n== %s\n' "$message" >>"$setup_log"
  logged_until_work "$announce" cmake --build --preset "$preset" --target "${@:-all}"
}

install_packages
fetch_icons
