#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests but for the long ones, reporting in a few lines.
# Arguments go to ctest in place of that choice: try -L long, or -R NAME. --verbose (or CI=true) shows all that
# ctest prints.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
verbose=()
if [[ ${1:-} == --verbose ]]; then
  verbose=(--verbose)
  shift
fi
[[ ${CI:-} != true ]] || verbose=(--verbose)
source scripts/setup.sh
install_packages play test
fetch_icons
preset=${PRESET:-release}
build "$preset" everything
(($#)) || set -- --label-exclude long
rerun=./test.sh
[[ $preset == release ]] || rerun="PRESET=$preset $rerun"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@" 2>&1 |
  scripts/test_report.sh "${verbose[@]}" "$rerun"
