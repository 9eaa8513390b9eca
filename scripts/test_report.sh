#!/usr/bin/env bash
# Reads what ctest --output-on-failure prints and reports like a tool: one line of progress on a terminal, then each
# failed test with its own output and the command that reruns it alone, then how many passed and how long it took.
# The last line is "N passed, N failed" (", N skipped" when some were). With --verbose, ctest's own lines pass through.
# Usage: ctest ... | scripts/test_report.sh [--verbose] [RERUN_PREFIX]; exits 1 when a test failed.
set -uo pipefail

verbose=false
[[ ${1:-} != --verbose ]] || {
  verbose=true
  shift
}
rerun=${1:-./test.sh}
readonly most_lines=80

live=false
if [[ $verbose == false && -t 1 ]]; then
  live=true
  source "$(dirname "$0")/terminal_width.sh"
  width=$(terminal_width)
fi

declare -A names=() output=() results=()
failed_ids=()
passed=0 failed=0 skipped=0 done=0 total=0 owner="" seconds="" said=()
start=$SECONDS

status_line='^ *([0-9]+)/([0-9]+) +Test +#([0-9]+): (.*[^ ]) \.*(\*\*\*| {3})([A-Z].*[^ ]) +([0-9.]+) sec$'
start_line='^ +Start +([0-9]+): (.*)$'
# What GoogleTest says around a test's own output.
banner='^(Running main\(\) from |Note: Google Test filter = |\[(==========|----------| RUN      |       OK |  PASSED  |  FAILED  |  SKIPPED )\]| *[0-9]+ FAILED TESTS?$| *YOU HAVE [0-9]+ DISABLED TESTS?$)'
# What ctest says around the tests, which the report replaces.
ctest_noise='^(Internal ctest changing into directory|Test project |[0-9]+% tests passed|Total Test time|The following tests|Errors while running CTest|Output from these tests are in|Use "--rerun-failed|'$'\t'')'

while IFS= read -r line || [[ -n $line ]]; do
  [[ $verbose == false ]] || printf '%s\n' "$line"
  if [[ $line =~ $status_line ]]; then
    done=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
    id=${BASH_REMATCH[3]} names[$id]=${BASH_REMATCH[4]}
    case ${BASH_REMATCH[6]} in
      Passed) ((++passed)); owner="" ;;
      Skipped | Disabled) ((++skipped)); owner="" ;;
      *)
        ((++failed))
        failed_ids+=("$id")
        results[$id]="${BASH_REMATCH[6]} after ${BASH_REMATCH[7]} s"
        owner=$id
        ;;
    esac
    if [[ $live == true ]]; then
      progress="[$done/$total$( ((failed == 0)) || echo ", $failed failed")] ${names[$id]}"
      printf '\r\e[K%s' "${progress:0:width-1}"
    fi
  elif [[ $line =~ $start_line ]]; then
    # A test that cannot start says so before its result.
    owner=${BASH_REMATCH[1]}
  elif [[ $line =~ ^[0-9]+%\ tests\ passed ]]; then
    owner=""
  elif [[ $line =~ ^Total\ Test\ time\ \(real\)\ =\ *([0-9.]+) ]]; then
    seconds=${BASH_REMATCH[1]}
  elif [[ -n $owner ]]; then
    [[ $line =~ $banner ]] || output[$owner]+="$line"$'\n'
  elif [[ -n $line && ! $line =~ $ctest_noise ]]; then
    said+=("$line")
  fi
done

[[ $live == false ]] || printf '\r\e[K'
seconds=${seconds:-$((SECONDS - start))}
seconds=${seconds%.*}
if ((seconds >= 60)); then took="$((seconds / 60)) min $((seconds % 60)) s"; else took="$seconds s"; fi

if [[ $verbose == false ]]; then
  for id in "${failed_ids[@]}"; do
    name=${names[$id]}
    text=$(sed -e '/./,$!d' <<<"${output[$id]}" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}')
    count=$(wc -l <<<"$text")
    echo "FAILED $name: ${results[$id]}"
    [[ -z $text ]] || sed -n "1,${most_lines}p" <<<"$text" | sed 's/^/    /'
    ((count <= most_lines)) || echo "    ... $((count - most_lines)) more lines: $rerun -R '$name' --verbose shows them all."
    pattern=$(sed 's/[][\\^$*+?(){}|]/\\&/g' <<<"$name")
    echo "  Run it alone: $rerun -R '^$pattern\$'"
    echo
  done
  for line in "${said[@]}"; do echo "ctest: $line"; done
fi
ran=$((passed + failed + skipped))
echo "Ran $ran test$( ((ran == 1)) || echo s) in $took."
echo "$passed passed, $failed failed$( ((skipped == 0)) || echo ", $skipped skipped")"
((failed == 0 && passed + skipped > 0))
