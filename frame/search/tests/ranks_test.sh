#!/usr/bin/env bash
# The searches over MPI ranks print exactly what they print alone, seconds aside; a rank that
# dies ends the run with a message and a failure, never with a total.
# Usage: ranks_test.sh MPIEXEC PROGRAM_DIR JOURNAL_PROBE
set -uo pipefail
mpiexec=$1
bin=$2
probe=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Open MPI runs as root (a container's CI) only when told to.
as_root=()
if [ "$(id -u)" = 0 ]; then as_root=(--allow-run-as-root); fi

# Each rank with one worker, so that 3 ranks share the items with the most hand-overs.
ranks() {
  local count=$1
  shift
  "$mpiexec" "${as_root[@]}" --oversubscribe -x MAGIC_THREADS=1 -n "$count" "$@"
}

# The seconds a run took are its own.
seconds_aside() { sed -E 's/[0-9]+ seconds/N seconds/'; }

same() {
  local what=$1 expected=$2 actual=$3
  if cmp -s "$expected" "$actual"; then
    echo "ok: $what"
  else
    echo "FAILED: $what differs from the run on one process:"
    diff "$expected" "$actual" | head -n 20
    failures=$((failures + 1))
  fi
}

# 0. Only the programs that search take part in MPI: a construction does not even link it.
# ldd's whole output is read first: under pipefail, grep -q quitting at its first match may
# kill ldd with SIGPIPE and fail the pipeline.
links_mpi() {
  local libraries
  libraries=$(ldd "$1") && grep -q libmpi <<<"$libraries"
}
if links_mpi "$bin/odd-diagonal-walk"; then
  echo "FAILED: odd-diagonal-walk links MPI"
  failures=$((failures + 1))
else
  echo "ok: a construction links no MPI"
fi
if ! links_mpi "$bin/sq4-all"; then
  echo "FAILED: sq4-all does not link MPI"
  failures=$((failures + 1))
fi

# 1. Whole runs of two listings, and of a program that searches twice, on 2 and 3 ranks.
for path in "$bin/sq4-all" "$bin/sq5sym-all" "$probe"; do
  program=$(basename "$path")
  MAGIC_THREADS=2 "$path" </dev/null 2>/dev/null | seconds_aside >"$work/$program.alone"
  for count in 2 3; do
    ranks "$count" "$path" </dev/null 2>/dev/null | seconds_aside >"$work/$program.$count"
    same "$program on $count ranks" "$work/$program.alone" "$work/$program.$count"
  done
done

# 2. The beginning of a long search, to its third progress block, on 2 and 3 ranks.
beginning() { sed -u '/No\. *30000$/{n;n;n;n;n;n;q}' | seconds_aside; }
"$bin/sq5-type-f-cell-search" </dev/null 2>/dev/null | beginning >"$work/f.alone"
if ! grep -q 30000 "$work/f.alone"; then
  echo "FAILED: no third progress block"
  failures=$((failures + 1))
fi
for count in 2 3; do
  ranks "$count" "$bin/sq5-type-f-cell-search" </dev/null 2>/dev/null | beginning >"$work/f.$count"
  same "the first 30000 squares of sq5-type-f-cell-search on $count ranks" "$work/f.alone" \
    "$work/f.$count"
done

# 3. A journal written on 2 ranks is replayed whole by a run on one.
export MAGIC_JOURNAL=$work/sq4-all.journal
ranks 2 "$bin/sq4-all" </dev/null | seconds_aside >"$work/journalled.2"
"$bin/sq4-all" </dev/null | seconds_aside >"$work/replayed"
same "sq4-all journalled on 2 ranks" "$work/sq4-all.alone" "$work/journalled.2"
same "sq4-all replayed from the journal of 2 ranks" "$work/sq4-all.alone" "$work/replayed"
unset MAGIC_JOURNAL

# 4. Rank 1 killed two seconds into a long search: a failure, a message, no total.
status=0
"$mpiexec" "${as_root[@]}" --oversubscribe -n 2 sh -c \
  'if [ "${OMPI_COMM_WORLD_RANK:-0}" = 1 ]; then (sleep 2; kill -9 $$) & fi; exec "$0"' \
  "$bin/sq5-type-f-cell-search" </dev/null >"$work/killed.out" 2>"$work/killed.err" || status=$?
if [ "$status" -ne 0 ] && [ -s "$work/killed.err" ] && ! grep -q "END" "$work/killed.out"; then
  echo "ok: a rank killed ends the run with status $status and a message"
else
  echo "FAILED: a rank killed gave status $status, output tail:"
  tail -n 3 "$work/killed.out"
  failures=$((failures + 1))
fi

exit $((failures > 0))
