#!/usr/bin/env bash
# Runs the whole-client tour against the stand-in servers (fake_servers --tour) twice and
# fails unless each run exits 0, prints every phase's lines in order, prints only lines
# that start "tour: " and a phase (or the closing lookups and templates), writes no error or warning (a key the screens looked
# up without a text in the package's language is one), and both runs print the same
# lines, the last counting no template the package lacks. Then against servers that stop
# answering mid-road: the tour must exit 1 naming the phase it was in, without crashing.
# With CENSUS_FILE the first run writes its census there (tour_client --census, read by
# package_bindings), and the lookups that found nothing beside it, as CENSUS_FILE's name
# with .lookups.txt for .txt (tour_client --lookups, read by package_lookups).
#   tour_check.sh BUILD_DIR [CENSUS_FILE]
set -uo pipefail
build_dir=$1
census=()
# The census's run also writes the lookups that found nothing beside it (read by package_lookups).
[ -z "${2:-}" ] || { census=(--census "$2" --blank-samples --lookups "${2%.txt}.lookups.txt"); mkdir -p "$(dirname "$2")"; rm -f "$2" "${2%.txt}.lookups.txt"; }
source "$(dirname "$0")/../../scripts/fake-servers.sh"
trap stop_fake_servers EXIT
phases='login|guide|hub|battle|replay|map|corps|chat|store|mission'

# One run against servers started with the given options; its stdout in $out, status in $rc.
run_tour() {
  local seconds=$1; shift
  start_fake_servers "$seconds" "$@" || exit 1
  errors=$(mktemp)
  out=$("$build_dir/tools/tour_client" "${census[@]}" --certify "$certify" --seconds 150 2>"$errors")
  rc=$?
  census=()
  noise=$(grep -E '^\[(error|warning)\]' "$errors")
  rm -f "$errors"
  stop_fake_servers
}

check_road() {
  [ "$rc" -eq 0 ] || { echo "$out"; echo "tour_client failed ($rc)"; exit 1; }
  stray=$(grep -vE "^tour: ($phases|templates|lookups|missed) " <<<"$out")
  [ -z "$stray" ] || { echo "tour_client printed lines outside its phases:"; echo "$stray"; exit 1; }
  # In order, one line of each phase's steps.
  rest=$out
  for expected in 'tour: login first panel open: Login' 'tour: login requests ' \
                  'tour: guide 5 triggers read; mission 2001 live: 1 2 3 5' 'tour: guide movie scene Scene1' \
                  'tour: guide movie caption ' 'tour: guide movie fade from black over 3 s' \
                  'tour: guide movie fade to black over 2 s' 'tour: guide movie scene Scene2' \
                  'tour: guide movie scene Scene3' 'tour: guide movie scene Scene4' \
                  'tour: guide movie fade to black over 3 s' 'tour: guide movie ended' \
                  'tour: guide movie fade from black over 3 s' 'tour: guide sign-in box shown' \
                  'tour: guide role "Nova" named, panel MainScreen' 'tour: guide talk ' \
                  'tour: guide hand at "MainScreen/MenuBG/Station"' 'tour: guide tapped: panel Building' \
                  'tour: guide mission 2001 claimed; mission 2025 live: 4' \
                  'tour: guide level-up pop-up: level 2' 'tour: guide level-up pop-up closed, panel MainScreen' \
                  'tour: guide requests 3015/2 3002/5 ' ' 3016/1; replies 1108 1095 ' ' 1090 1089 1049 1234' 'tour: hub role name: Nova' \
                  'tour: hub level: LV- 2' 'tour: hub pop-up level-up' \
                  'tour: battle started, auto-combat on' 'tour: battle the record ends with its end marker' \
                  'tour: battle result victory' 'tour: battle requests 3006/1 3006/2 ' 'replies 1007 1008 1012' \
                  'tour: replay ended, back to MainScreen; hashes matched' 'replies 1601' \
                  'tour: map in war ' 'tour: map fleet ' 'arrived' 'tour: map left the war, panel MainScreen' \
                  'tour: map requests 5500/9 5500/1 ' ' 5501/8 ' 'replies 4023 4001 ' \
                  'tour: corps listed ' 'joined, panel Corps' 'tour: corps requests 3021/1 3021/3 ' \
                  'tour: chat world line from ' 'tour: chat requests ' ' 3019/3' 'replies 1253 1252' \
                  'tour: store buying ' 'tour: store host PurchaseCommodity ' 'tour: store granted: workers ' \
                  'tour: store requests 3018/19 3007/16 3007/5; replies 1293 2071 1188' \
                  'tour: mission chapter "Chapter 1: Awakening"' 'tour: mission chapter "Chapter 2: Expansion"' \
                  'tour: mission achievement 802 claimed' 'tour: mission requests 3016/4 3016/1 3014/1 ' \
                  'replies 1090 1235 1071 1207 1069'; do
    case "$rest" in
      *"$expected"*) rest=${rest#*"$expected"} ;;
      *) echo "$out"; echo "tour_client printed no \"$expected\" (in order)"; exit 1 ;;
    esac
  done
  [ -z "$noise" ] || { echo "tour_client wrote:"; echo "$noise"; exit 1; }
  [ "$(tail -n 1 <<<"$out")" = 'tour: templates asked for and absent: 0' ] ||
    { echo "tour_client asked for templates the package lacks"; exit 1; }
}

run_tour 200 --tour
check_road
first=$out
run_tour 200 --tour
check_road
# The lookups that found nothing are left out: the real-time stretches (the battle the
# server ends after seconds of its own) make them by the frames the machine ran, and
# package_lookups checks them against the table.
steady_lines() { grep -vE "^tour: (lookups missed: |missed )" <<<"$1"; }
[ "$(steady_lines "$out")" = "$(steady_lines "$first")" ] ||
  { diff <(steady_lines "$first") <(steady_lines "$out"); echo "two tours printed different lines (the diff above)"; exit 1; }
echo "$out"

# Servers that stop 5 s in, in the middle of the road: the server ends the battle's fight
# 6 s after it starts, so no tour gets past it by then.
run_tour 5 --tour
[ "$rc" -eq 1 ] || { echo "$out"; echo "tour_client against stopped servers exited $rc, not 1"; exit 1; }
unfinished=$(grep -E "^tour: ($phases) unfinished$" <<<"$out")
[ -n "$unfinished" ] || { echo "$out"; echo "tour_client named no unfinished phase"; exit 1; }
echo "$unfinished (servers stopped 5 s in)"
