#!/usr/bin/env bash
# Starts the stand-in servers with the store road's script (fake_servers --store) and
# fails unless its game server answers each store request of the road with its reply:
# the store state 3018/19 and the latest state 3018/18 by 1293, a metal purchase 3018/1
# by 1073, a WeChat order 3007/6 by 2053, the platform-store receipt 3007/5 by 1188.
# Without --store the store state goes unanswered.
#   fake_servers_store_check.sh BUILD_DIR
set -uo pipefail
build_dir=$1
source "$(dirname "$0")/../scripts/fake-servers.sh"
trap stop_fake_servers EXIT

# The game server's address from fake_servers' second line.
game_address() {
  local line
  for _ in $(seq 1 50); do
    line=$(sed -n 's/^fake_servers: game server \(127\.0\.0\.1:[0-9]*\)$/\1/p' "$server_out")
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.1
  done
  return 1
}

# Sends one request (main id, sub id; no body) and prints the reply id of the first
# frame back as four hex digits, or nothing when none came within two seconds.
reply_id() {
  local host=${1%:*} port=${1##*:} main=$2 sub=$3
  exec 3<>"/dev/tcp/$host/$port" || return 1
  printf "$(printf '\\x03\\x00\\x00\\x00\\x%02x\\x%02x\\x%02x' $((main & 255)) $((main >> 8)) "$sub")" >&3
  timeout 2 head -c 6 <&3 | od -An -tx1 | awk '{ if (NF == 6) print $6 $5 }'
  exec 3>&-
}

failed=0
start_fake_servers 30 --store || exit 1
address=$(game_address) || { echo "fake_servers printed no game server address"; exit 1; }
# main sub reply (hex)
while read -r main sub want; do
  got=$(reply_id "$address" "$main" "$sub")
  if [ "$got" != "$want" ]; then
    echo "fake_servers --store: $main/$sub answered by ${got:-nothing}, not $((16#$want))"
    failed=1
  fi
done <<'EOF'
3018 19 050d
3018 18 050d
3018 1 0431
3007 6 0805
3007 5 04a4
EOF
stop_fake_servers

start_fake_servers 30 || exit 1
address=$(game_address) || { echo "fake_servers printed no game server address"; exit 1; }
got=$(reply_id "$address" 3018 19)
[ -z "$got" ] || { echo "fake_servers without --store answered 3018/19 by $((16#$got))"; failed=1; }
[ "$failed" -eq 0 ] && echo "fake_servers --store: every store request answered"
exit "$failed"
