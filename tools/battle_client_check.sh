#!/usr/bin/env bash
# Runs the battle client against the stand-in servers as scripts/run.sh --battle does,
# and fails unless it exits 0 and prints the ready panel, the start with auto-combat, a
# thrown fleet and the end marker with their frames, the result screen's values, the
# way back to the main screen and the replay's hashes matching the live battle's, and
# without an error or a warning on its stderr.
#   battle_client_check.sh BUILD_DIR
set -uo pipefail
build_dir=$1
source "$(dirname "$0")/../scripts/fake-servers.sh"
trap stop_fake_servers EXIT
start_fake_servers 120 --battle 6 || exit 1
errors=$(mktemp)
out=$("$build_dir/tools/battle_client" --certify "$certify" --seconds 90 2>"$errors")
rc=$?
echo "$out"
# A run that ends well writes no error and no warning.
noise=$(grep -E '^\[(error|warning)\]' "$errors")
rm -f "$errors"
[ "$rc" -eq 0 ] || { echo "battle_client failed ($rc)"; exit 1; }
for expected in 'corvane: in "universe", open panel MainScreen' 'battle: opponent Keeper, countdown ' \
                'battle: started, auto-combat on' 'battle: recorded action 2 (fleet jump) at frame ' \
                'battle: recorded action 1 (replay end) at frame ' \
                'battle result: victory, 2 stars, metal 0, crystal 0, coin 0' 'battle: returned to MainScreen' \
                'replay: ended at frame ' '; hashes matched over ' 'battle_client: done'; do
  grep -qF -- "$expected" <<<"$out" || { echo "battle_client printed no \"$expected\""; exit 1; }
done
[ -z "$noise" ] || { echo "battle_client wrote:"; echo "$noise"; exit 1; }
