# Installs the Debian packages that scripts/packages/ lists, as the dependencies of one small package of our own for
# each list (varnholm-play-needs, varnholm-test-needs). So apt marks them as installed for that package alone, and
# removing it, then `sudo apt autoremove`, takes away all that the set-up brought and nothing that was there before.

listed_packages() { grep -hv '^#' "${@/#/scripts/packages/}" | grep .; }

missing_packages() {
  # One grep for the whole list, so that a second run starts at once.
  grep -vxF -f <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p') <<<"$1" || true
}

# needs_package LIST: builds build/varnholm-LIST-needs.deb, which depends on what LIST names.
needs_package() {
  local folder=build/needs/varnholm-$1-needs
  rm -rf "$folder"
  mkdir -p "$folder/DEBIAN"
  cat >"$folder/DEBIAN/control" <<EOF
Package: varnholm-$1-needs
Version: 1.$(date +%s)
Architecture: all
Maintainer: Varnholm's set-up <nobody@invalid>
Description: Debian packages that Varnholm's set-up installed, for its $1.txt
 Remove this package, then run apt autoremove, to take them away again.
Depends: $(listed_packages "$1.txt" | paste -sd, | sed 's/,/, /g')
EOF
  dpkg-deb --root-owner-group --build "$folder" "$folder.deb" >/dev/null
  echo "$PWD/$folder.deb"
}

# install_packages LIST...: installs what the lists in scripts/packages/ name (play, test) and this machine lacks.
install_packages() {
  local lists=() list files
  if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    if [[ -n ${first_setup:-} ]]; then
      echo "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of:"
      listed_packages "${@/%/.txt}" | xargs | fold -s
    fi
    return
  fi
  for list; do
    [[ -z $(missing_packages "$(listed_packages "$list.txt")") ]] || lists+=("$list")
  done
  ((${#lists[@]})) || return 0
  local missing count as_root=() through="" debs=()
  missing=$(missing_packages "$(listed_packages "${lists[@]/%/.txt}")" | xargs)
  count=$(wc -w <<<"$missing")
  files=$(printf 'scripts/packages/%s.txt ' "${lists[@]}")
  files=${files% }
  # Built first, so that whoever installs for us installs them as the set-up does, and removing them stays true.
  for list in "${lists[@]}"; do debs+=("$(needs_package "$list")"); done
  local ask_root="ask someone who may use sudo to run $command_name, or to install what it needs in this folder with sudo apt-get install --no-install-recommends ${debs[*]/#"$PWD"/.}; then run $command_name again."
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "sudo is not installed, so nothing can be installed for you: $ask_root"
    as_root=(sudo)
    through=" through sudo"
  fi
  step "Installing $count Debian package$( ((count == 1)) || echo s) and what $( ((count == 1)) && echo it needs || echo they need)$through, as ${files// / and } list$( ((${#lists[@]} > 1)) || echo s)"
  # Asked here, so that the password prompt stands on its own line.
  ((EUID == 0)) || sudo -n true 2>/dev/null || sudo -v || fail "sudo refused, so nothing was installed: $ask_root"
  # In English, which is what the advice on a failure reads.
  logged "${as_root[@]}" env LC_ALL=C.UTF-8 apt-get update -q
  logged "${as_root[@]}" env LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${debs[@]}"
}
