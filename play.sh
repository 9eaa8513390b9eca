#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
  cd "$root"
  source scripts/setup.sh
  build release varnholm varnholm-server
) >&2
exec "$root/build/release/bin/varnholm" "$@"
