#!/usr/bin/env bash
# Runs one of the tour's walks (tour_client --every-panel, --every-button or
# --every-command) against the stand-in servers (fake_servers --tour) twice and fails
# unless each run exits 0, prints only its login, guide, corps and walk lines, ends by counting
# no template the package lacks, and both runs print the same lines (but the lookups that
# found nothing). With CENSUS_FILE the
# first run writes its census there (tour_client --census, read by package_bindings), and
# the lookups that found nothing beside it, as CENSUS_FILE's name with .lookups.txt for .txt
# (tour_client --lookups, read by package_lookups).
# WALK_SECONDS is each run's limit (default 900; a sanitizer tree runs slower); WALK_RUNS=1
# runs the walk once, where another tree compares two runs. Any further SERVER_OPTION is
# passed to the stand-in servers after --tour --battle-until-left (--veteran: a player past
# the guide).
#   tour_walk_check.sh BUILD_DIR every-panel|every-button|every-command [CENSUS_FILE [SERVER_OPTION...]]
set -uo pipefail
build_dir=$1
walk=$2
server_options=("${@:4}")
census=()
# The census's run also writes the lookups that found nothing beside it (read by package_lookups).
[ -z "${3:-}" ] || { census=(--census "$3" --blank-samples --lookups "${3%.txt}.lookups.txt"); mkdir -p "$(dirname "$3")"; rm -f "$3" "${3%.txt}.lookups.txt"; }
source "$(dirname "$0")/../../scripts/fake-servers.sh"
case "$walk" in
  every-panel) lines='panel' ;;
  every-button) lines='button' ;;
  every-command) lines='command' ;;
  *) echo "tour_walk_check.sh: unknown walk \"$walk\"" >&2; exit 2 ;;
esac

# The lines two runs must print alike: all but the lookups that found nothing, which the
# real-time stretches (the battle the server ends after seconds of its own) make by the
# frames the machine ran; package_lookups checks those against the table.
steady_lines() { grep -vE "^$lines: (lookups missed: |missed )" <<<"$1"; }

errors=$(mktemp)
trap 'stop_fake_servers; rm -f "$errors"' EXIT

run_walk() {
  # A battle the walk starts ends only as the client leaves it: it runs on the walk's clock.
  start_fake_servers $(( ${WALK_SECONDS:-900} + 50 )) --tour --battle-until-left "${server_options[@]}" || exit 1
  out=$("$build_dir/tools/tour_client" "--$walk" "${census[@]}" --certify "$certify" --seconds "${WALK_SECONDS:-900}" 2>"$errors")
  rc=$?
  census=()
  stop_fake_servers
  # A client that failed shows what it wrote last on its error stream (a sanitizer's report).
  [ "$rc" -eq 0 ] || { echo "$out"; tail -n 40 "$errors"; echo "tour_client --$walk failed ($rc)"; exit 1; }
  stray=$(grep -vE "^(tour: (login|guide|corps) |$lines: )" <<<"$out")
  [ -z "$stray" ] || { echo "tour_client --$walk printed other lines:"; echo "$stray"; exit 1; }
  [ "$(tail -n 1 <<<"$out")" = "$lines: templates asked for and absent: 0" ] ||
    { echo "$out"; echo "tour_client --$walk asked for templates the package lacks"; exit 1; }
}

run_walk
first=$out
if [ "${WALK_RUNS:-2}" -ge 2 ]; then
  run_walk
  [ "$(steady_lines "$out")" = "$(steady_lines "$first")" ] ||
    { diff <(steady_lines "$first") <(steady_lines "$out"); echo "two walks printed different lines (the diff above)"; exit 1; }
fi
echo "$out"
