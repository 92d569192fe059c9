#!/usr/bin/env bash
# Kill soak of the journal: three long searches, each killed again and again at random moments
# and started again on the same journal, then killed again and again with the end of its journal
# cut off as a write torn by a crash leaves it, must each end by printing exactly what a run
# never stopped prints (seconds figures aside), with status 0 and nothing on standard error but
# the one line a journal with a cut-off last record may give when it is opened.
#
# Usage: kill_soak.sh HARNESS [--kills N] [--seed S] [NAME=CUT ...]
#   HARNESS    the long-search-harness executable: it runs a long search to a cut and takes a
#              checkpoint after every item, so a kill at any moment finds one to go on from.
#   --kills N  kills in a series, and journal cuts in the torn series (default 20).
#   --seed S   seed of the delays and the cut lengths (default: a random one). Printed first, so
#              that a failure can be replayed with the same delays and cuts (where a kill lands
#              in the search still depends on the machine's speed).
#   NAME=CUT   the cut of one search, as its run_until reads it: sq5-type-f-cell-search the last
#              square (default 200000), sq5-all-by-centre the number of work items (300),
#              cube4-symmetric-pan-search the one value of C it searches (49, the cheapest C with
#              cubes; 33, 57, 61, 63 and 64 take longer).
# The defaults take about a minute in all under the sanitizers on two cores. A larger soak:
#   kill_soak.sh build/asan-ubsan/long-search-harness --kills 100 \
#     sq5-type-f-cell-search=1000000 sq5-all-by-centre=1000 cube4-symmetric-pan-search=63
#
# For each search:
# 1. a run never stopped, on a fresh journal: its output, seconds figures blanked, is what every
#    other run must print; then a run on its finished journal, which must print it again and
#    search no item (the harness reports the items it searched);
# 2. a series of N kills on one fresh journal: a run started, killed (SIGKILL) after a random
#    delay, started again on the same journal, ...; then a run to the end;
# 3. a series of N torn writes on another fresh journal: a run killed as above, then the
#    journal's last 1 to max(256, size / 100) bytes cut off, never into its header (its first
#    line), the run started again, ...; then a run to the end.
# A delay is drawn from [0, R + 2 D / N), at most D, where D is how long the run never stopped
# took and R the run on its finished journal (starting up and printing again what a journal
# holds): each run goes on by about D / N, so the kills of a series fall all through the search
# rather than near its start. A run that ends before its kill must have printed the whole output;
# the series then goes on from a fresh journal. A killed run must have printed a beginning of the
# output.
set -euo pipefail

fail_usage() {
  echo "kill_soak: $*" >&2
  echo "usage: kill_soak.sh HARNESS [--kills N] [--seed S] [NAME=CUT ...]" >&2
  exit 2
}

[ $# -ge 1 ] || fail_usage "name the long-search-harness executable"
harness=$1
shift
[ -x "$harness" ] || fail_usage "$harness is not an executable"

kills=20
seed=$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')
declare -A cuts=([sq5-type-f-cell-search]=200000 [sq5-all-by-centre]=300
  [cube4-symmetric-pan-search]=49)
searches=(sq5-type-f-cell-search sq5-all-by-centre cube4-symmetric-pan-search)
while [ $# -gt 0 ]; do
  case "$1" in
    --kills)
      [[ ${2-} =~ ^[1-9][0-9]*$ ]] || fail_usage "--kills takes a positive number"
      kills=$2
      shift 2
      ;;
    --seed)
      [[ ${2-} =~ ^[0-9]+$ ]] || fail_usage "--seed takes a number"
      seed=$2
      shift 2
      ;;
    *=*)
      name=${1%%=*}
      [[ -n $name && -n ${cuts[$name]+set} ]] || fail_usage "'$name' is not one of: ${searches[*]}"
      [[ ${1#*=} =~ ^[1-9][0-9]*$ ]] || fail_usage "the cut of $name must be a positive number"
      cuts[$name]=${1#*=}
      shift
      ;;
    *) fail_usage "unknown argument '$1'" ;;
  esac
done

# The runs as the tests run the harness: on two workers (the parallel path), under a UTF-8 locale
# (which also keeps EPOCHREALTIME's decimal point a '.').
export LC_ALL=C.UTF-8 MAGIC_THREADS=2
unset MAGIC_JOURNAL

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
printf '1\n' >"$work/input"
expected=$work/expected
output=$work/output
errors=$work/errors
journal=$work/journal

echo "kill_soak: seed $seed, $kills kills a series (replay: --seed $seed --kills $kills)"
RANDOM=$seed

# `drawn`: a number in [0, bound), from the seeded generator. Not by command substitution, whose
# subshell would draw from a copy of the generator.
drawn=0
draw_below() {
  drawn=$((((RANDOM << 15) | RANDOM) % $1))
}

milliseconds() {
  local now=${EPOCHREALTIME//[!0-9]/}
  echo $((now / 1000))
}

# The seconds a run took are its own: each number before "seconds", with the blanks that pad it,
# becomes " S".
seconds_aside() { sed -E 's/ *[0-9]+( +seconds)/ S\1/g' "$1"; }

# What the soak is at, for a failure's message.
name=""
step=""

failed() {
  echo "kill_soak: FAILED: $name (cut ${cuts[$name]}), $step, seed $seed: $*"
  exit 1
}

# The items a run searched, from the harness's report at the end of a run, which is then taken
# off standard error; empty for a run that did not end.
searched=""
take_report() {
  searched=$(sed -n 's/^long-search-harness: searched \([0-9]*\) items$/\1/p' "$errors")
  sed -i '/^long-search-harness: searched [0-9]* items$/d' "$errors"
}

# Standard error of a run: empty, or the one line (naming the journal) of a journal whose torn
# last record is cut off when it is opened.
check_errors() {
  take_report
  [ -s "$errors" ] || return 0
  if [ "$(wc -l <"$errors")" -eq 1 ] && grep -qF "$journal" "$errors"; then
    cut_off_lines=$((cut_off_lines + 1))
    return 0
  fi
  failed "standard error holds more than a cut-off record's line:
$(head -n 20 "$errors")"
}

check_whole_output() {
  seconds_aside "$output" >"$output.blanked"
  cmp -s "$expected" "$output.blanked" && return 0
  failed "the output differs from the run never stopped (< never stopped, > this run):
$(diff "$expected" "$output.blanked" | head -n 20)"
}

# A killed run's output, up to its last whole line, must begin the output of a run never stopped.
check_beginning() {
  head -n "$(wc -l <"$output")" "$output" >"$output.lines"
  seconds_aside "$output.lines" >"$output.blanked"
  cmp -s -n "$(wc -c <"$output.blanked")" "$expected" "$output.blanked" && return 0
  failed "the killed run's output does not begin the output of the run never stopped" \
    "(< never stopped, > this run):
$(diff <(head -n "$(wc -l <"$output.blanked")" "$expected") "$output.blanked" | head -n 20)"
}

# Runs the search to its end on the journal: `status` its exit status.
run_to_end() {
  status=0
  MAGIC_JOURNAL=$journal "$harness" "$name" "${cuts[$name]}" <"$work/input" >"$output" \
    2>"$errors" || status=$?
}

# The run to the end that closes a series.
check_run_to_end() {
  run_to_end
  [ "$status" -eq 0 ] || failed "exit status $status:
$(head -n 20 "$errors")"
  check_errors
  check_whole_output
}

# Runs the search on the journal and kills it after a random delay; `killed` tells whether the
# kill landed, or the run ended first (its output then checked whole, and the journal removed so
# that the series goes on from its start).
killed=false
run_killed() {
  draw_below "$window"
  local delay=$((drawn + 1))
  runs=$((runs + 1))
  step="$1 (run $runs, killed after $delay ms)"
  status=0
  local seconds
  seconds=$((delay / 1000)).$(printf %03d $((delay % 1000)))
  MAGIC_JOURNAL=$journal timeout --foreground -s KILL "$seconds" "$harness" "$name" \
    "${cuts[$name]}" <"$work/input" >"$output" 2>"$errors" || status=$?
  check_errors
  case "$status" in
    137)
      killed=true
      check_beginning
      ;;
    0)
      killed=false
      ended_first=$((ended_first + 1))
      step="$1 (run $runs, ended before its kill after $delay ms)"
      check_whole_output
      rm -f "$journal"
      ;;
    *) failed "exit status $status:
$(head -n 20 "$errors")" ;;
  esac
}

# Cuts the journal's last bytes, as a write torn by a crash leaves them: 1 to max(256, size / 100)
# bytes, never into the header line. `torn` tells whether there was a record to cut into.
torn=false
tear_journal() {
  torn=false
  [ -f "$journal" ] || return 0
  local size header room most
  size=$(stat -c %s "$journal")
  header=$(head -n 1 "$journal" | wc -c)
  room=$((size - header))
  [ "$room" -gt 0 ] || return 0
  most=$((size / 100 > 256 ? size / 100 : 256))
  most=$((most < room ? most : room))
  draw_below "$most"
  truncate -s $((size - drawn - 1)) "$journal"
  torn=true
  cut_bytes_least=$((drawn + 1 < cut_bytes_least ? drawn + 1 : cut_bytes_least))
  cut_bytes_most=$((drawn + 1 > cut_bytes_most ? drawn + 1 : cut_bytes_most))
}

# Runs before a series gives up on landing its kills (every run ended before its kill).
most_runs=$((4 * kills + 10))

for name in "${searches[@]}"; do
  # 1. The run never stopped, and again on its finished journal.
  step="the run never stopped"
  rm -f "$journal"
  cut_off_lines=0
  started=$(milliseconds)
  run_to_end
  whole=$(($(milliseconds) - started))
  [ "$status" -eq 0 ] || failed "exit status $status:
$(head -n 20 "$errors")"
  take_report
  [ ! -s "$errors" ] || failed "standard error:
$(head -n 20 "$errors")"
  seconds_aside "$output" >"$expected"
  step="the run on the finished journal of the run never stopped"
  started=$(milliseconds)
  run_to_end
  again=$(($(milliseconds) - started))
  [ "$status" -eq 0 ] || failed "exit status $status:
$(head -n 20 "$errors")"
  take_report
  [ ! -s "$errors" ] || failed "standard error:
$(head -n 20 "$errors")"
  [ "$searched" = 0 ] || failed "searched ${searched:-an unknown number of} items again"
  check_whole_output
  window=$((again + 2 * whole / kills))
  window=$((window < whole ? window : whole))
  window=$((window > 1 ? window : 1))
  echo "$name ${cuts[$name]}: never stopped $whole ms, again on its journal $again ms;" \
    "kills within $window ms"

  # 2. Killed again and again, then run to the end.
  rm -f "$journal"
  runs=0
  ended_first=0
  landed=0
  while [ "$landed" -lt "$kills" ]; do
    [ "$runs" -lt "$most_runs" ] ||
      failed "$landed of $kills kills landed in $runs runs: the runs end before their kills"
    run_killed "kill $((landed + 1)) of $kills"
    if [ "$killed" = true ]; then landed=$((landed + 1)); fi
  done
  step="the run to the end after $kills kills"
  check_run_to_end
  echo "  $kills kills in $runs runs ($ended_first ended before their kill," \
    "$cut_off_lines cut-off records), then to the end: the same output"

  # 3. Killed and the journal's end cut off, again and again, then run to the end.
  rm -f "$journal"
  cut_off_lines=0
  runs=0
  ended_first=0
  cuts_made=0
  cut_bytes_least=$((1 << 30))
  cut_bytes_most=0
  while [ "$cuts_made" -lt "$kills" ]; do
    [ "$runs" -lt "$most_runs" ] ||
      failed "$cuts_made of $kills cuts made in $runs runs: the runs end before their kills"
    run_killed "torn write $((cuts_made + 1)) of $kills"
    [ "$killed" = true ] || continue
    tear_journal
    if [ "$torn" = true ]; then cuts_made=$((cuts_made + 1)); fi
  done
  step="the run to the end after $kills torn writes"
  check_run_to_end
  echo "  $kills torn writes of $cut_bytes_least to $cut_bytes_most bytes in $runs runs" \
    "($ended_first ended before their kill, $cut_off_lines cut-off records), then to the end:" \
    "the same output"
done
echo "kill_soak: passed"
