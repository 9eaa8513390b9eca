# Sourced by the set-up and test.sh's report. terminal_width: the columns of the terminal, for a line that is redrawn.
# Some terminals (a pty that nobody sized) report 0 columns: too few to show anything, so those count as 80.
terminal_width() {
  local width
  width=$(stty size 2>/dev/null </dev/tty | cut -d ' ' -f 2)
  [[ $width =~ ^[0-9]+$ ]] && ((width >= 20)) || width=80
  echo "$width"
}
