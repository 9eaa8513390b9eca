#!/usr/bin/env bash
# test.sh's report, fed the output of a canned ctest run: a failed one and a green one.
set -uo pipefail
here=$(dirname "$0")
report=scripts/test_report.sh
faults=0
expect() {
  local what=$1
  shift
  "$@" || {
    echo "FAILED: $what" >&2
    faults=$((faults + 1))
  }
}
# has TEXT PATTERN: the text has a line that matches the extended regex.
has() { grep -qE -- "$2" <<<"$1"; }

failed=$("$report" <"$here/failed_run.txt")
expect "a failed run ends with its status" test $? -eq 1
expect "the counts stand alone on the last line" test "$(tail -n 1 <<<"$failed")" = "2 passed, 4 failed, 1 skipped"
expect "the time comes from ctest" has "$failed" '^Ran 7 tests in 1 s\.$'
for name in On/Network.AClientGetsOverARestartOfTheServer/Tls Slow.TimesOut Crash.Segfaults Missing.Exe; do
  expect "$name is named" has "$failed" "^FAILED $name: "
  expect "$name can be run alone" has "$failed" "^  Run it alone: \./test\.sh -R '\^$name\\$'$"
done
expect "why each failed" has "$failed" '^FAILED Crash.Segfaults: Exception: SegFault after 0.01 s$'
expect "a failed test's own output is shown" test "$(grep -A 3 'x\.cpp:12' <<<"$failed")" = "$(printf '    %s\n' \
  'x.cpp:12: Failure' 'Value of: client.Connected()' '  Actual: false' 'Expected: true')"
expect "the test library's banner is not" bash -c '! grep -qE "\[(==========|----------| RUN      |  FAILED  )\]|Google Test|FAILED TEST|gtest_main" <<<"$1"' - "$failed"
expect "so is why a test could not start" has "$failed" '^    Could not find executable /nonexistent/x$'
expect "ctest's summary is not taken for a test's output" \
  bash -c '! grep -qE "tests passed|Errors while running|The following tests" <<<"$1"' - "$failed"
expect "passed tests are not listed" bash -c '! grep -q "Suite.Passes" <<<"$1"' - "$failed"

sanitized=$("$report" "PRESET=sanitize ./test.sh" <"$here/failed_run.txt")
expect "a rerun keeps the preset" has "$sanitized" "^  Run it alone: PRESET=sanitize \./test\.sh -R '\^Slow\.TimesOut\\$'$"

green=$("$report" <"$here/green_run.txt")
expect "a green run succeeds" test $? -eq 0
expect "a green run is two lines, names with spaces counted" test "$green" = $'Ran 3 tests in 1 min 15 s.\n3 passed, 0 failed'

one=$(printf '%s\n' '1/1 Test #1: Board.PlacesAHero ....   Passed    0.02 sec' 'Total Test time (real) =   0.03 sec' |
  "$report")
expect "one test is not tests" test "$one" = $'Ran 1 test in 0 s.\n1 passed, 0 failed'

verbose=$("$report" --verbose <"$here/failed_run.txt")
expect "--verbose keeps all that ctest printed" test "$(head -n -2 <<<"$verbose")" = "$(cat "$here/failed_run.txt")"
expect "--verbose still ends with the counts" test "$(tail -n 1 <<<"$verbose")" = "2 passed, 4 failed, 1 skipped"

none=$("$report" </dev/null)
expect "a run of no test is a failure" test $? -eq 1
expect "and says so" test "$(tail -n 1 <<<"$none")" = "0 passed, 0 failed"
exit $((faults > 0))
