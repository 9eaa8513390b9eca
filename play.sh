#!/usr/bin/env bash
# Installs what playing needs, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
  cd "$root"
  source scripts/setup.sh
  install_packages play
  fetch_icons
  build release "the game and its server" varnholm varnholm-server
) >&2
# The game's --help names the command that the player typed.
exec -a "$0" "$root/build/release/bin/varnholm" "$@"
