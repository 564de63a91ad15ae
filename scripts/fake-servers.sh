# Sourced by run.sh, soak.sh and the tool checks: starts fake_servers of the build tree
# $build_dir (default build) in the background and waits for the certify
# address it prints first.
#   start_fake_servers SECONDS [fake_servers options...]
# sets server_pid and certify; stop_fake_servers stops them (safe to call
# twice; "stop_fake_servers summary" prints their closing count first).
server_pid=
certify=
server_out=$(mktemp)

start_fake_servers() {
  local seconds=$1; shift
  "${build_dir:-build}/tools/fake_servers" --seconds "$seconds" "$@" >"$server_out" &
  server_pid=$!
  for _ in $(seq 1 100); do
    certify=$(head -n 1 "$server_out" 2>/dev/null || true)
    [ -n "$certify" ] && break
    kill -0 "$server_pid" 2>/dev/null || { echo "fake_servers did not start" >&2; return 1; }
    sleep 0.1
  done
  [ -n "$certify" ] || { echo "fake_servers printed no address" >&2; return 1; }
}

stop_fake_servers() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  server_pid=
  if [ "${1:-}" = summary ]; then tail -n +3 "$server_out" 2>/dev/null || true; fi
  rm -f "$server_out"
}
