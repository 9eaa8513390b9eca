# Sourced by play.sh and test.sh from the project's root: defines the steps of the set-up and `build`.
# Each step that has work prints one line; what its tools print goes to the log, which keeps every run, the newest last.
# A step that fails says in one line what went wrong and what to do.

readonly setup_log=build/setup.log
readonly command_name="./${0##*/}"
[[ -d build ]] || readonly first_setup=true

source scripts/terminal_width.sh
source scripts/setup/advice.sh
source scripts/setup/packages.sh
source scripts/setup/icons.sh

# step MESSAGE: says what comes, and heads its part of the log.
step() {
  echo "$*"
  printf '\n== %s (%s)\n' "$*" "$(date +%H:%M:%S)" >>"$setup_log"
}

# logged COMMAND...: runs it with its output in the log; if it fails, says why and returns its status.
logged() { logged_until_work "" "$@"; }

# logged_until_work MESSAGE COMMAND...: the same, saying MESSAGE once the command shows that it has work to do.
logged_until_work() {
  local - message=$1 status=0
  shift
  set -o pipefail
  "$@" 2>&1 | tee -a "$setup_log" | relay "$message" || status=$?
  ((status == 0)) || step_failed "$status"
}

# relay MESSAGE: prints the output in CI; on a terminal, the latest line of it stands below the step's line.
relay() {
  local message=$1 line width live="" held=()
  if [[ ${CI:-} != true && -t 1 ]]; then
    live=true
    width=$(terminal_width)
  fi
  while IFS= read -r line || [[ -n $line ]]; do
    # A tool that redraws its line (dpkg's progress) shows its latest state.
    line=${line##*$'\r'}
    if [[ -n $message ]]; then
      if is_idle "$line"; then
        held+=("$line")
        continue
      fi
      echo "$message"
      message=
    fi
    if [[ ${CI:-} == true ]]; then
      printf '%s\n' "${held[@]}" "$line"
      held=()
    elif [[ -n $live ]]; then
      printf '\r\e[K  %s' "${line:0:width-3}"
    fi
  done
  if [[ ${CI:-} == true && ${#held[@]} -gt 0 ]]; then printf '%s\n' "${held[@]}"; fi
  [[ -z $live ]] || printf '\r\e[K'
}

# What ninja prints when it has nothing to build: sources are looked for, and none has changed.
is_idle() {
  [[ $1 =~ ^\[0/[0-9]+\]\ Re-checking\ globbed\ directories || $1 == "ninja: no work to do." ]]
}

# build PRESET WHAT [TARGET...]: builds the targets (all without), saying "Building WHAT" when there is work.
build() {
  local preset=$1 what=$2
  shift 2
  local message="Building $what" announce
  [[ $preset == release ]] || message+=" with the $preset preset"
  announce=$message
  # The tests are left out of a build made before GoogleTest was installed.
  if [[ ! -f build/$preset/build.ninja || ($# -eq 0 && ! -f build/$preset/tests/CTestTestfile.cmake) ]]; then
    step "$message; the first time takes some minutes"
    logged env LC_ALL=C.UTF-8 cmake --preset "$preset" --log-level=WARNING -DVARNHOLM_WERROR="${CI:-false}"
    announce=
  fi
  printf '\n== %s\n' "$message" >>"$setup_log"
  # In English, which is what the advice on a failure reads.
  logged_until_work "$announce" env LC_ALL=C.UTF-8 cmake --build --preset "$preset" --target "${@:-all}"
}

# Room is looked for first: with a full disk even the log cannot be written, and every tool fails its own way.
mkdir -p build 2>/dev/null || true
check_room
printf '\n=== %s, %s\n' "$command_name${*:+ $*}" "$(date '+%Y-%m-%d %H:%M:%S')" >>"$setup_log" 2>/dev/null || true
