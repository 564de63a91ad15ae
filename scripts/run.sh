#!/usr/bin/env bash
# Installs the packages, builds the client and the stand-in servers, starts
# the servers on loopback and runs the client's login road against them.
# Arguments go to the client (for example --seconds 20, --user NAME, or --stay
# to keep it in "universe" until the seconds have passed); the
# exit status is the client's. With --demo buildings it runs the station
# economy demo against the stand-in game server instead; with --demo turrets
# the turret production and deployment demo; with --demo warehouse the warehouse
# tabs' demo; with --demo shipyard the ship and weapon production
# demo; with --demo map the strategic map against a scripted war; with --demo
# march the marches, fleets, marks and skills on that map; with --demo map-screens
# the map's panel, status bar, cell HUD and fleet dispatch; with --demo blueprint
# the blueprint road (draw, equip, sale, red reset and re-roll); with --demo
# colonize [jobs|battle|switch] the colonize stations' jobs, a station's battle
# with its replay (against a station, or a fleet with --against raiders), and
# the ship's shape switch; with --demo colonize_screens the colonize screens'
# road (defender, collection, hulks, production, upgrade, rename, destroy); with
# --demo warseason [--road campaign|camp|war] the war seasons' roads (the campaign's
# star battle, the camp war, the map war's sign-up and award); with
# --demo bossraid the corps boss raid's road (list, choice, map, battle, end page,
# ranking); with --demo corps the corps road (information, members, donation,
# production, techs, store, leave); with --demo corps_join the corps screens' joining
# road (list, search, apply, corps screen, allocation, mail, quit, founding); with
# --demo match3v3 the 3v3 road through its screens (room, invitation, matching, ready
# check, war entry and loadout, upgrade, result, history, an invitation accepted); with --demo corps_members the corps officer's road
# (members, appointment, kick, notices, applicants, tax, donation); with --demo
# corps_tech_ships the corps workshop road (techs, ships, store, map mineral hand-over); with --demo mailbox
# the mailbox road (mails read, claimed, deleted, one-button commands, a report shared); with --demo store
# the store road (store state, coin purchase, WeChat, platform store, iOS, resume); with --demo solo
# the solo road (matching, confirm, war, end, history, season pop-ups, match store, daily missions); with --demo
# rankings the rankings road (the leaderboard tabs, the zone, the arena from its season to a challenge); with --demo chat the chat road
# (sub-channel, world and corps lines, pushes, lists, channel change, server messages, room tab, shares); with
# --demo friends the friends road (full list, private lines, invite, block, history saved, two players, set aside); with
# --demo tour the whole client on one road (login, hub, battle and replay, map, corps, chat, store; tools/tour_client,
# "tour: " lines; --certify HOST:PORT points it at another server); with --demo panels the
# same client logged in, then every panel tag opened and closed and every button of the main
# screen and the status bar pressed (tour_client --every-panel, then --every-button); with
# --demo commands the same client logged in, then every button of every panel tapped and the
# road of taps to every panel printed (tour_client --every-command); with
# --demo missions the missions road (overview tabs, chapter and daily claims, a refresh, an achievement, reward tip, promotion); with
# --demo social the social road (mail rows, a profile, a mail sent, a block, notices, the share and AR share pop-ups); with
# --demo battlepass the battle pass road (the pass screen, a claim, a push, an exchange, the pass and level purchases); with
# --demo storefront the store screen's road (tabs, a lucky box on the chest stage, a gear chest, buy-success, first charge, gift reminder, material shop); with
# --demo triggers the guide trigger engine on the package's triggers (the load, a script of events, a damaged file); with
# --demo guide a new player's first guide steps (the movie, the talk, the hand, the panel, the claim, the next mission); with
# --demo activities the activities road (the screen's entries and rows, a claim, an exchange, the novice panel, the
# fund and its purchase, the compensation page, the award display, a pass level's claim). With --battle
# it runs the road into "universe" and then one scripted battle against the
# stand-in game server, played by auto-combat, through its result and its replay
# (tools/battle_client). --push-replay S makes the stand-in game server push one
# recorded battle S seconds after the client has entered the game (with --stay
# the client plays it and goes on).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Configured as scripts/test.sh configures it, so that neither rebuilds what the other built.
source scripts/tree-options.sh
configure_plain_tree >/dev/null

if [ "${1:-}" = "--demo" ] && { [ "${2:-}" = "panels" ] || [ "${2:-}" = "commands" ]; }; then
  # The tour's walks, each against stand-in servers of its own; all run, and the status is
  # the first failure's.
  cmake --build build -j"$(nproc)" --target tour_client fake_servers
  source scripts/fake-servers.sh
  trap stop_fake_servers EXIT INT TERM
  status=0
  walks=(every-panel every-button)
  [ "$2" = "panels" ] || walks=(every-command)
  # Each walk takes seconds on the tour's own clock; WALK_SECONDS is each walk's limit of
  # real time, as for the CTests.
  walk_seconds=${WALK_SECONDS:-900}
  for walk in "${walks[@]}"; do
    start_fake_servers $((walk_seconds + 50)) --tour || exit 1
    rc=0
    build/tools/tour_client "--$walk" --certify "$certify" --seconds "$walk_seconds" || rc=$?
    [ "$status" -ne 0 ] || status=$rc
    stop_fake_servers
  done
  exit "$status"
fi

if [ "${1:-}" = "--demo" ] && [ "${2:-}" = "tour" ]; then
  # The whole client on one road (tools/tour_client) against the stand-in servers, or
  # against another certify server given as --certify HOST:PORT.
  cmake --build build -j"$(nproc)" --target tour_client fake_servers
  tour_args=("${@:3}")
  if [[ " ${tour_args[*]} " != *" --certify "* ]]; then
    source scripts/fake-servers.sh
    trap stop_fake_servers EXIT INT TERM
    start_fake_servers 400 --tour || exit 1
    tour_args+=(--certify "$certify")
  fi
  status=0
  build/tools/tour_client "${tour_args[@]}" || status=$?
  exit "$status"
fi

if [ "${1:-}" = "--demo" ]; then
  case "${2:-}" in
    # Each demo is the tool of its name (dashes as underscores); what follows the
    # name goes to it.
    buildings|turrets|warehouse|shipyard|map|march|map-screens|blueprint|colonize|colonize_screens|warseason|bossraid|corps|corps_join|match3v3|corps_members|corps_tech_ships|mailbox|solo|store|rankings|chat|friends|missions|social|battlepass|storefront|guide|activities)
      tool="${2//-/_}_demo"
      cmake --build build -j"$(nproc)" --target "$tool"
      exec "build/tools/$tool" "${@:3}" ;;
    # The trigger engine's demo is tools/trigger_demo.
    triggers)
      cmake --build build -j"$(nproc)" --target trigger_demo
      exec build/tools/trigger_demo "${@:3}" ;;
    *) echo "run.sh: unknown demo \"${2:-}\" (known: buildings, turrets, warehouse, shipyard, map, march, map-screens, blueprint, colonize, colonize_screens, warseason, bossraid, corps, corps_join, match3v3, corps_members, corps_tech_ships, mailbox, solo, store, rankings, chat, friends, missions, social, battlepass, storefront, triggers, guide, activities, tour, panels, commands)" >&2; exit 2 ;;
  esac
fi

if [ "${1:-}" = "--battle" ]; then
  cmake --build build -j"$(nproc)" --target battle_client fake_servers
  source scripts/fake-servers.sh
  trap stop_fake_servers EXIT INT TERM
  # The server ends the battle 6 s after its start; the run has 90 s in all.
  start_fake_servers 120 --battle 6 || exit 1
  echo "run.sh: certify server at $certify"
  status=0
  build/tools/battle_client --certify "$certify" --seconds 90 || status=$?
  exit "$status"
fi

cmake --build build -j"$(nproc)" --target corvane fake_servers

seconds=30
user=pilot
args=()
server_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --push-replay) server_args+=(--push-replay "$2"); shift 2 ;;
    --user) user=$2; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done

source scripts/fake-servers.sh
trap stop_fake_servers EXIT INT TERM

# The servers outlive the client by a margin, and stop by themselves if this script is killed hard.
start_fake_servers "$(awk -v s="$seconds" 'BEGIN { print s + 30 }')" ${server_args[@]+"${server_args[@]}"} || exit 1
echo "run.sh: certify server at $certify"

status=0
build/app/corvane --certify "$certify" --user "$user" --seconds "$seconds" ${args[@]+"${args[@]}"} || status=$?
exit "$status"
