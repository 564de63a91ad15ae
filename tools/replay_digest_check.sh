#!/usr/bin/env bash
# A replay gives the digest of the battle it records wherever it is played: the battle
# demo fights a battle and saves its replay body (--save), the stand-in game server pushes
# that body twice to a client staying in "universe" after the login road (the second after
# the first has played, so in a process that has already played a replay), and the demo
# plays the body again (--play). Fails unless the fight, both replays in the client and
# the demo's replay give the same steps and digest, each replay reaching its end marker.
#   replay_digest_check.sh BUILD_DIR WORK_DIR
set -uo pipefail
build_dir=$1
work=$2
# The saved battle lasts about 63 s of battle time, which the client plays in real time.
first_push=1
second_push=85
seconds=180
mkdir -p "$work"
body="$work/replay.bin"

# "steps=N digest=HEX" of the last digest line in the text.
digest_of() { sed -n 's/.*battle digest kind=[a-z]* mode=[A-Z_]* \(steps=[0-9]*\) outcome=[a-z-]* \(digest=[0-9a-f]*\).*/\1 \2/p' | tail -n 1; }

saved=$("$build_dir/tools/battle_demo" --save "$body" 2>&1) || { echo "$saved"; echo "battle_demo --save failed"; exit 1; }
echo "$saved"
fought=$(digest_of <<<"$saved")
[ -n "$fought" ] || { echo "battle_demo --save printed no digest line"; exit 1; }

source "$(dirname "$0")/../scripts/fake-servers.sh"
trap stop_fake_servers EXIT
start_fake_servers $((seconds + 20)) --push-replay-file "$body" "$first_push" --push-replay-file "$body" "$second_push" ||
  exit 1
out=$("$build_dir/app/corvane" --certify "$certify" --user pilot --stay --seconds "$seconds" 2>&1)
rc=$?
echo "$out"
[ "$rc" -eq 0 ] || { echo "corvane --stay exited $rc"; exit 1; }
mapfile -t replays < <(grep 'battle digest kind=replay ' <<<"$out")
[ "${#replays[@]}" -eq 2 ] || { echo "corvane logged ${#replays[@]} replay digest lines, not 2"; exit 1; }

played=$("$build_dir/tools/battle_demo" --play "$body" 2>&1) || { echo "$played"; echo "battle_demo --play failed"; exit 1; }
echo "$played"

status=0
check() {  # check NAME LINE
  case "$2" in
    *" outcome=replay-end "*) ;;
    *) echo "$1 did not reach its end marker: $2"; status=1; return ;;
  esac
  local got
  got=$(digest_of <<<"$2")
  [ "$got" = "$fought" ] || { echo "$1 gives \"$got\", the fight \"$fought\""; status=1; }
}
check "the client's first replay" "${replays[0]}"
check "the client's second replay" "${replays[1]}"
check "battle_demo --play" "$(grep 'battle digest ' <<<"$played" | tail -n 1)"
[ "$status" -eq 0 ] && echo "all digests equal: $fought"
exit "$status"
