#!/usr/bin/env bash
# The icon set's fetch without npm, from a registry on loopback that serves a package of our own: where npm's setting
# points, checked against the hash that the registry publishes and the checksum pinned, and nothing left of a refusal.
set -uo pipefail
command -v python3 >/dev/null || {
  echo "python3 serves the registry here; it is not installed"
  exit 77
}
root=$PWD
work=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$work"' EXIT
faults=0
fault() {
  echo "FAILED: $*" >&2
  faults=$((faults + 1))
}

# A package of one file, and a copy of its archive cut short.
mkdir -p "$work/package" "$work/served/@varnholm/icons/-"
echo '{"icons": {}}' >"$work/package/icons.json"
tar -czf "$work/served/@varnholm/icons/-/icons-1.0.0.tgz" -C "$work" package
head -c 100 "$work/served/@varnholm/icons/-/icons-1.0.0.tgz" >"$work/served/@varnholm/icons/-/icons-1.0.1.tgz"
sha256=$(sha256sum "$work/served/@varnholm/icons/-/icons-1.0.0.tgz" | cut -d ' ' -f 1)
integrity=$(python3 -c 'import base64, hashlib, sys
print("sha512-" + base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' \
  "$work/served/@varnholm/icons/-/icons-1.0.0.tgz")

python3 -u -m http.server --bind 127.0.0.1 --directory "$work/served" 0 >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
  port=$(sed -nE 's/.* port ([0-9]+).*/\1/p' "$work/server.log")
  [[ -z $port ]] || break
  sleep 0.1
done
[[ -n $port ]] || {
  echo "the registry did not start"
  exit 1
}
registry=http://127.0.0.1:$port/
for version in 1.0.0 1.0.1; do
  printf '{"name":"@varnholm/icons","version":"%s","dist":{"integrity":"%s","tarball":"%s"}}' \
    "$version" "$integrity" "$registry@varnholm/icons/-/icons-$version.tgz" >"$work/served/@varnholm/icons/$version"
done

# fetch VERSION SHA256 [VARIABLE=VALUE...]: fetches into $work/got.tgz, with npm's settings given; prints what it said.
fetch() {
  local version=$1 sha=$2
  shift 2
  rm -f "$work/got.tgz"
  env -i PATH="$PATH" HOME="$work/home" "$@" bash -c "cd '$root' && command_name=./play.sh && source scripts/setup/advice.sh &&
    source scripts/setup/icons.sh && fetch_npm_archive @varnholm/icons $version $sha '$work/got.tgz'" 2>&1
}
mkdir -p "$work/home"

# Each way of naming the registry, as npm reads its settings.
echo "registry=$registry" >"$work/home/.npmrc"
fetch 1.0.0 "$sha256" >/dev/null || fault "the registry in ~/.npmrc is not used"
echo "@varnholm:registry = \"$registry\"" >"$work/home/.npmrc"
fetch 1.0.0 "$sha256" >/dev/null || fault "the scope's registry in ~/.npmrc is not used"
rm "$work/home/.npmrc"
fetch 1.0.0 "$sha256" NPM_CONFIG_REGISTRY="$registry" >/dev/null || fault "NPM_CONFIG_REGISTRY is not used"
fetch 1.0.0 "$sha256" npm_config_registry="$registry" >/dev/null || fault "npm_config_registry is not used"
echo "registry=http://127.0.0.1:1/" >"$work/home/.npmrc"
fetch 1.0.0 "$sha256" npm_config_registry="$registry" >/dev/null || fault "the environment does not come before ~/.npmrc"
cmp -s "$work/got.tgz" "$work/served/@varnholm/icons/-/icons-1.0.0.tgz" || fault "the archive fetched is not the one served"

# A cut archive, and one that the registry vouches for but that is not the one pinned.
refusals=("1.0.1 $sha256 cut short or changed: it does not match the hash that the registry publishes"
  "1.0.0 ${sha256//?/0} is not the archive that this version of the game was made with")
for refusal in "${refusals[@]}"; do
  read -r version sha expected <<<"$refusal"
  said=$(fetch "$version" "$sha" NPM_CONFIG_REGISTRY="$registry") && fault "$version with $sha was taken"
  grep -qF "$expected" <<<"$said" || fault "$version with $sha: no plain line, it said: $said"
  [[ $(wc -l <<<"$said") -le 2 ]] || fault "$version with $sha said more than a line or two: $said"
  [[ -z $(find "$work" -maxdepth 1 -name 'got.tgz*') ]] || fault "$version with $sha left a file behind"
done
exit $((faults > 0))
