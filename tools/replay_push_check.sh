#!/usr/bin/env bash
# Runs the client with --stay against the stand-in servers while they push one recorded
# battle (fake_servers --push-replay), and fails unless the replay screen opened, the
# replay ended at its end marker, "universe"'s main screen came back with the replay's
# step count as its digest line gives it, and the client stayed in "universe" to the end
# of its run and exited 0, having asked for no template the package lacks.
#   replay_push_check.sh BUILD_DIR
set -uo pipefail
# The line the client logs at the replay's end: its digest line.
end_line='battle digest kind=replay '
build_dir=$1
# The replay plays in real time after the push at 8 s; the rest leaves a sanitized build on
# a busy machine time to reach its end marker.
seconds=45
source "$(dirname "$0")/../scripts/fake-servers.sh"
trap stop_fake_servers EXIT
start_fake_servers 80 --push-replay 8 || exit 1
out=$("$build_dir/app/corvane" --certify "$certify" --user pilot --stay --seconds "$seconds" 2>&1)
rc=$?
echo "$out"
[ "$rc" -eq 0 ] || { echo "corvane --stay exited $rc"; exit 1; }
# In order: the first panel, the replay's opening, its end line, the main screen back.
rest=$out
for expected in 'corvane: main screen:' 'corvane: replay opened' "$end_line" 'back to MainScreen'; do
  case "$rest" in
    *"$expected"*) rest=${rest#*"$expected"} ;;
    *) echo "corvane printed no \"$expected\" (in order)"; exit 1 ;;
  esac
done
absent=$(grep '^corvane: templates asked for and absent: ' <<<"$out")
[ "$absent" = 'corvane: templates asked for and absent: 0' ] || { echo "corvane asked for absent templates"; exit 1; }
# One step count: the end line's is the digest line's.
digest_steps=$(sed -n 's/.*battle digest kind=replay .*steps=\([0-9]*\) .*/\1/p' <<<"$out" | head -1)
end_steps=$(sed -n 's/^corvane: replay ended after \([0-9]*\) steps, .*/\1/p' <<<"$out" | head -1)
[ -n "$digest_steps" ] && [ "$end_steps" = "$digest_steps" ] ||
  { echo "corvane's end line counts ${end_steps:-?} steps, its digest line ${digest_steps:-?}"; exit 1; }
# It stayed until --seconds: the closing frame count comes after that many seconds.
ran=$(sed -n 's/^corvane: [0-9]* frames in \([0-9.]*\) s$/\1/p' <<<"$out")
[ -n "$ran" ] && awk -v ran="$ran" -v want="$seconds" 'BEGIN { exit !(ran >= want) }' ||
  { echo "corvane did not stay $seconds s (ran ${ran:-?} s)"; exit 1; }
