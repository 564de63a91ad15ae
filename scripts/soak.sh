#!/usr/bin/env bash
# Soak run (not part of CI): keeps the client in "universe" (corvane --stay)
# against the stand-in servers for MINUTES minutes while the game server
# pushes a round of hub messages every few seconds, and prints the client's
# resident memory once a minute, then the change from minute 1 to the last and
# the peak. Every sample is taken while the client still stays.
#   scripts/soak.sh MINUTES [PUSH_SECONDS]   (pushes every 3 s by default)
# The exit status is the client's (1 when it did not stay the whole time).
# BUILD_DIR names another build tree to run from (for example a sanitizer
# tree, whose resident memory includes the sanitizer's own); default build.
# CORVANE_JOBS caps the parallel build jobs on a machine shared with other work.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-}
push_every=${2:-3}
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -lt 1 ] || [ "$minutes" -gt 1440 ]; then
  echo "usage: scripts/soak.sh MINUTES [PUSH_SECONDS]   (MINUTES from 1 to 1440)" >&2
  exit 2
fi

build_dir=${BUILD_DIR:-build}
bash scripts/install-deps.sh
# The plain tree is configured as run.sh and test.sh configure it; another tree (a
# sanitizer tree of test.sh) gets the same tree options and keeps its own others.
source scripts/tree-options.sh
if [ "$build_dir" = build ]; then
  configure_plain_tree >/dev/null
else
  cmake -S . -B "$build_dir" -G Ninja "${tree_options[@]}" >/dev/null
fi
cmake --build "$build_dir" -j"${CORVANE_JOBS:-$(nproc)}" --target corvane fake_servers

source scripts/fake-servers.sh
client_log=$(mktemp)
client_pid=
cleanup() {
  if [ -n "$client_pid" ]; then kill "$client_pid" 2>/dev/null || true; wait "$client_pid" 2>/dev/null || true; fi
  stop_fake_servers
  rm -f "$client_log"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The client stays a little past the last sample; the servers outlive it.
stay=$((minutes * 60 + 10))
# The client's stay begins after this point, so a sample read before start + stay
# (whole seconds, rounded against us) is read before it can begin to leave.
start_fake_servers $((stay + 60)) --push-every "$push_every" || exit 1
echo "soak: certify server at $certify, pushes every ${push_every} s, ${minutes} min"
start=$(date +%s)
"$build_dir/app/corvane" --certify "$certify" --user soak --seconds "$stay" --stay >"$client_log" 2>&1 &
client_pid=$!

first=
last=
last_minute=
peak=
peak_minute=
for minute in $(seq 1 "$minutes"); do
  while [ $(($(date +%s) - start)) -lt $((minute * 60)) ]; do
    kill -0 "$client_pid" 2>/dev/null || break 2
    sleep 1
  done
  kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$client_pid/status" 2>/dev/null || true)
  [ -n "$kb" ] || break
  if [ $(($(date +%s) - start + 1)) -ge "$stay" ]; then
    echo "soak: minute $minute not sampled: the client's stay was ending"
    break
  fi
  echo "soak: minute $minute resident ${kb} kB"
  first=${first:-$kb}
  last=$kb
  last_minute=$minute
  if [ -z "$peak" ] || [ "$kb" -gt "$peak" ]; then
    peak=$kb
    peak_minute=$minute
  fi
done

status=0
wait "$client_pid" || status=$?
client_pid=
echo "soak: client exited with status $status after $(($(date +%s) - start)) s;" \
  "$(wc -l <"$client_log") log lines, $(grep -c -i -E 'warning|error|exception' "$client_log" || true) warnings or errors"
grep -i -E 'warning|error|exception' "$client_log" | sort | uniq -c | sort -rn | head -10 || true
if [ -n "$first" ]; then
  awk -v a="$first" -v b="$last" -v bm="$last_minute" -v p="$peak" -v pm="$peak_minute" 'BEGIN {
    printf "soak: resident memory minute 1 %d kB, last (minute %d) %d kB, change %+.1f %%; peak %d kB at minute %d\n",
      a, bm, b, (b - a) * 100 / a, p, pm }'
fi
[ "$status" -eq 0 ] || tail -40 "$client_log"
stop_fake_servers summary
exit "$status"
