# Fetches the icon set, an npm package, into build/icons: with npm where it is installed, else straight from the
# registry that npm would use. Either way the archive must match the checksum pinned here.

readonly icon_name=@iconify-json/game-icons icon_version=1.2.4
readonly icon_sha256=f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4
readonly default_registry=https://registry.npmjs.org/

fetch_icons() {
  [[ -f build/icons/icons.json ]] && return
  step "Fetching the icon set"
  mkdir -p build/icons
  local archive=build/icons/iconify-json-game-icons-$icon_version.tgz
  if command -v npm >/dev/null; then
    fetch_with_npm "$archive"
    pinned "$archive" "$icon_sha256" "$icon_name@$icon_version" "npm's registry"
  else
    fetch_npm_archive "$icon_name" "$icon_version" "$icon_sha256" "$archive"
  fi
  tar -xzOf "$archive" package/icons.json >build/icons/icons.part || {
    rm -f build/icons/icons.part "$archive"
    fail "the icon set's archive cannot be unpacked; run $command_name again to fetch it anew."
  }
  mv build/icons/icons.part build/icons/icons.json
}

# npm_setting KEY: what npm's configuration says for KEY, read as npm reads it: the environment, ~/.npmrc, then
# /etc/npmrc. A package's scope may have a registry of its own.
npm_setting() {
  local key=${1//./\\.} value file
  value=$(env | sed -n "s/^npm_config_${key//-/_}=//Ip" | tail -n 1)
  for file in "${NPM_CONFIG_USERCONFIG:-$HOME/.npmrc}" "${NPM_CONFIG_GLOBALCONFIG:-/etc/npmrc}"; do
    [[ -z $value && -r $file ]] || continue
    value=$(sed -nE "s/^[[:space:]]*$key[[:space:]]*=[[:space:]]*\"?([^\"[:space:]]*)\"?.*/\\1/p" "$file" | tail -n 1)
  done
  printf '%s' "$value"
}

# registry PACKAGE: the registry that npm would fetch PACKAGE from.
registry() {
  local scope=${1%%/*} url
  url=$(npm_setting "$scope:registry")
  [[ -n $url ]] || url=$(npm_setting registry)
  url=${url:-$default_registry}
  printf '%s' "${url%/}/"
}

# fetch_npm_archive PACKAGE VERSION SHA256 FILE: fetches the archive of PACKAGE@VERSION into FILE, checked against
# the integrity hash that the registry publishes for it and against SHA256. A failure says why and leaves no FILE.
fetch_npm_archive() {
  local package=$1 version=$2 sha256=$3 file=$4 registry metadata integrity tarball expected
  registry=$(registry "$package")
  local cafile curl=(curl --fail --silent --show-error --location --retry 1 --connect-timeout 20 --max-time 300)
  cafile=$(npm_setting cafile)
  [[ -z $cafile ]] || curl+=(--cacert "$cafile")
  metadata=$(registry_get "$registry" "${curl[@]}" "$registry${package/\//%2f}/$version") || exit 1
  integrity=$(grep -oE '"integrity" *: *"[^"]*"' <<<"$metadata" | head -n 1 | grep -oE 'sha512-[A-Za-z0-9+/=]+')
  tarball=$(grep -oE '"tarball" *: *"[^"]*"' <<<"$metadata" | head -n 1 | sed -E 's/.*: *"(.*)"/\1/')
  [[ -n $integrity && -n $tarball ]] ||
    fail "$registry, npm's registry, gave no sha512 integrity hash and archive for $package@$version, so nothing" \
      "was fetched. Check that it is an npm registry (NPM_CONFIG_REGISTRY, ~/.npmrc), then run $command_name again."
  rm -f "$file.part"
  registry_get "$registry" "${curl[@]}" --output "$file.part" "$tarball" >/dev/null || {
    rm -f "$file.part"
    exit 1
  }
  expected=$(base64 -d <<<"${integrity#sha512-}" | od -An -vtx1 | tr -d ' \n')
  if ! sha512sum --check --status <<<"$expected  $file.part" 2>/dev/null; then
    rm -f "$file.part"
    fail "the archive of $package@$version from $registry is cut short or changed: it does not match the hash that" \
      "the registry publishes for it, so it was not used. Run $command_name again; if this comes back, tell us."
  fi
  pinned "$file.part" "$sha256" "$package@$version" "$registry"
  mv "$file.part" "$file"
}

# pinned FILE SHA256 PACKAGE SOURCE: refuses an archive that is not the one this version of the game was made with.
pinned() {
  sha256sum --check --status <<<"$2  $1" && return
  rm -f "$1"
  fail "$3 from $4 is not the archive that this version of the game was made with (its checksum differs), so it" \
    "was not used. Tell us; the registry may have been tampered with."
}

# registry_get REGISTRY CURL...: runs curl; on a failure says in one line what it means.
registry_get() {
  local registry=$1 errors status=0 host advice
  shift
  errors=$(mktemp)
  "$@" 2>"$errors" || status=$?
  ((status == 0)) && rm -f "$errors" && return 0
  host=${registry#*://}
  host=${host%%/*}
  case $status in
    6) advice="The name $host, npm's registry, does not resolve: check that this machine is online, and that npm's
registry setting is right (NPM_CONFIG_REGISTRY, ~/.npmrc, /etc/npmrc)." ;;
    35 | 51 | 58 | 59 | 60 | 77 | 83 | 90 | 91) advice="A certificate was refused. Behind a proxy that shows its own
certificate, give that to npm's setting: cafile=FILE in ~/.npmrc." ;;
    22) advice="The registry, $registry, does not have it: check npm's registry setting (NPM_CONFIG_REGISTRY,
~/.npmrc, /etc/npmrc)." ;;
    *) advice="$host, npm's registry, cannot be reached: check that this machine is online; behind a proxy, set
https_proxy=URL." ;;
  esac
  echo "varnholm: cannot fetch the icon set, $icon_name, from npm's registry:" >&2
  echo "  $(sed 's/^curl: ([0-9]*) //' "$errors" | head -n 1)" >&2
  echo "$advice Then run $command_name again." >&2
  rm -f "$errors"
  return 1
}

# With npm, which knows its own proxy and certificate settings.
fetch_with_npm() {
  local archive=$1 errors name
  errors=$(mktemp)
  # One retry: npm's default two wait more than a minute before a refused certificate is told.
  if ! name=$(cd build/icons && npm pack --loglevel=error --fetch-retries=1 "$icon_name@$icon_version" 2>"$errors"); then
    cat "$errors" >>"$setup_log"
    icons_unfetched "$errors"
  fi
  rm -f "$errors"
  [[ build/icons/$name == "$archive" ]] || mv "build/icons/$name" "$archive"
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
  echo "varnholm: cannot fetch the icon set, $icon_name, with npm:" >&2
  echo "  ${reason:-npm failed, and said no more}" >&2
  echo "$advice Then run $command_name again." >&2
  exit 1
}
