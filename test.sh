#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests but for the long ones.
# Arguments go to ctest in place of that choice: try -L long, or -R NAME.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh
preset=${PRESET:-release}
build "$preset"
(($#)) || set -- --label-exclude long
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
