#!/usr/bin/env bash
# Checks that includes run one way between the layers, and that the platform's headers stay where they belong.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../src"

status=0
# forbid PATTERN FOLDER...: spacing around the hash and leading ../ do not hide an include.
forbid() {
  local pattern=$1
  shift
  if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]([.]{1,2}/)*($pattern)" "$@"; then status=1; fi
}

forbid 'net/|server/|game/|app/' engine
forbid 'engine/|server/|game/|app/' net
forbid 'engine/|game/|app/' server
forbid 'server/|app/' game
forbid 'SDL|GLES|EGL' . --exclude-dir={platform,render,audio}
forbid 'boost/(asio|beast)' engine game app

((status == 0)) || echo "These includes cross the layers the wrong way: see docs/architecture.md." >&2
exit $status
