#!/usr/bin/env bash
# Runs clang-tidy over the files named, or over every source file, which takes a quarter of an hour.
# Needs Debian's clang-tidy-16, which `apt-get install clang-tidy-16` brings: the default version cannot read this
# standard library's ranges.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
cmake -S . -B build/tidy -G Ninja --log-level=WARNING -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
(($#)) || mapfile -t files < <(find src tools tests -name '*.cpp')
printf '%s\0' "${files[@]-$@}" |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" "${CLANG_TIDY:-clang-tidy-16}" -p build/tidy --quiet --extra-arg=-w
