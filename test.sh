#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests but for the long ones, reporting in a few lines.
# Arguments go to ctest in place of that choice: try -L long, or -R NAME. --verbose (or CI=true) shows all that
# ctest prints: its line for each test, and a failed test's output in full.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
# Given the options, so that the log records them all.
source scripts/setup.sh "$@"
verbose=()
if [[ ${1:-} == --verbose ]]; then
  verbose=(--verbose)
  shift
fi
[[ ${CI:-} != true ]] || verbose=(--verbose)
install_packages play test
fetch_icons
preset=${PRESET:-release}
build "$preset" everything
(($#)) || set -- --label-exclude long
rerun=./test.sh
[[ $preset == release ]] || rerun="PRESET=$preset $rerun"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@" 2>&1 |
  scripts/test_report.sh "${verbose[@]}" "$rerun"
