# What the set-up says when a step fails: one plain line of what went wrong and what to do.

[[ -v command_name ]] || command_name=./${0##*/}

fail() {
  echo "varnholm: $*" >&2
  exit 1
}

# Room that a first build takes, measured on Debian 12: build/ and the compiler's cache, for ./play.sh and ./test.sh.
readonly room_play="500 MB in build/ and 90 MB" room_test="1200 MB in build/ and 180 MB"
# Below this much free room no step can be trusted to finish.
readonly room_least_mb=200

# Where a build writes: build/, and the compiler's cache, which may be on another disk.
cache_folder() { ccache -k cache_dir 2>/dev/null || echo "${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"; }

# disk PATH: the mount point and free MB of the disk that PATH, or the nearest folder above it that exists, is on.
disk() {
  local path=$1
  until [[ -e $path ]]; do path=$(dirname "$path"); done
  df -Pm "$path" 2>/dev/null | awk 'NR == 2 { print $6, $4 }'
}

# The least room free where the build writes, in MB.
free_mb() {
  local cache
  cache=$(disk "$(cache_folder)")
  { disk build; echo "$cache"; } | awk 'NF == 2 && (least == "" || $2 < least) { least = $2 } END { print least }'
}

# Says how much is free in build/, and in the cache's folder when that is on another disk.
free_room() {
  local build cache folder
  build=$(disk build) folder=$(cache_folder)
  cache=$(disk "$folder")
  printf '%s MB are free in build/' "${build#* }"
  [[ -z $cache || ${cache% *} == "${build% *}" ]] || printf ' and %s MB in %s' "${cache#* }" "${folder/#"$HOME"/\~}"
}

room_needed() {
  local needed=$room_play
  [[ $command_name != ./test.sh ]] || needed=$room_test
  echo "a first build takes about $needed in ~/.cache/ccache (apt needs room in /var too)"
}

room_advice() {
  echo "the disk is full: $(free_room), and $(room_needed). Free some room, then run $command_name again."
}

# A game that is built starts on a nearly full disk too; a build with work to do would then fail, and says why.
check_room() {
  local free
  free=$(free_mb)
  [[ -z $free ]] || ((free >= room_least_mb)) ||
    echo "varnholm: only $(free_room), and $(room_needed); free some room before it builds anew." >&2
}

# The part of the log that the failed step wrote, and the part that this run wrote.
step_part() { awk '/^===? / { part = "" } { part = part $0 "\n" } END { printf "%s", part }' "$setup_log"; }
run_part() { awk '/^=== / { part = "" } { part = part $0 "\n" } END { printf "%s", part }' "$setup_log"; }

readonly unreachable='(Could not resolve|Temporary failure resolving|Could not connect|Connection failed|Connection timed out|Unable to connect|No route to host|Network is unreachable).*'

# Shows what the failed step's tools said that matters, then the plain line; returns the status given.
step_failed() {
  local part run line
  part=$(step_part)
  run=$(run_part)
  if [[ $(free_mb) -lt $room_least_mb ]] || grep -qE 'No space left on device|enough free space' <<<"$run"; then
    line=$(room_advice)
  elif grep -q '^FAILED: ' <<<"$part"; then
    compiler_said "$part" >&2
    line=$(grep -m 1 -E ': (fatal )?error: |undefined reference|multiple definition' <<<"$part") || line="a build command failed"
    line="the build stopped at: $(project_paths <<<"$line")"
    [[ $line =~ [.?!]$ ]] || line+="."
    line+=" If you changed that code, mend it; if not, git pull may bring a fix. Then run $command_name again."
  elif line=$(grep -m 1 -A 1 '^CMake Error' <<<"$part" | tail -n 1 | sed 's/^ *//') && [[ -n $line ]]; then
    line="cmake could not set up the build: $line If a package is missing, install it (scripts/packages/ lists them), then run $command_name again."
  elif grep -q 'Could not get lock' <<<"$part"; then
    line="another program is installing packages: wait until it is done, then run $command_name again."
  elif grep -q "dpkg --configure -a" <<<"$part"; then
    line="an earlier install was cut short: run sudo dpkg --configure -a, then $command_name again."
  elif line=$(grep -m 1 -oE "$unreachable" <<<"$part") || { grep -q 'Unable to locate package' <<<"$part" && line=$(grep -m 1 -oE "$unreachable" <<<"$run"); }; then
    line="Debian's package mirror cannot be reached ($line): check that this machine is online and that apt's sources in /etc/apt name a mirror that answers (sudo apt-get update tells), then run $command_name again."
  elif line=$(sed -n 's/^E: Unable to locate package //p' <<<"$part" | head -n 1) && [[ -n $line ]]; then
    line="apt does not know the package $line: check that apt's sources in /etc/apt name Debian 12 (bookworm) with its main part, then run $command_name again."
  else
    [[ ${CI:-} == true ]] || grep -v '^==' <<<"$part" | tail -n 15 >&2
    line="that step failed; the lines above are the end of what it printed."
  fi
  echo "varnholm: $line" >&2
  [[ ${CI:-} == true ]] || echo "All that the set-up printed is in $PWD/$setup_log." >&2
  return "$1"
}

# compiler_said PART: what the compiler said about ninja's first failed command, less the command itself.
compiler_said() {
  [[ ${CI:-} != true ]] || return 0
  awk '!on && /^FAILED: / { on = 1; getline; next }
       on && (/^\[[0-9]+\/[0-9]+\] / || /^FAILED: / || /^ninja: /) { exit }
       on { print }' <<<"$1" | project_paths | head -n 30
}

# The compiler names files from the build's folder, or in full: from the project's root reads better.
project_paths() { sed -E "s#$PWD/##g; s#(^|[ '\"])(\.\./)+#\1#g"; }
