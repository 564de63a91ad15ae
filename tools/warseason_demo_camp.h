/*
 * Runs the camp war steps in a fixed order on a rig that the caller has already logged in. A step
 * typically calls a static manager method, then has the rig's wire wait until shared client state
 * or the current panel shows the answer, and prints from that same state. Because the state
 * outlives the step, a wait proves an answer only if its condition was false before the call. The
 * first step that fails ends the road with the status from fail.
 */
#pragma once
// The war seasons' demo: the camp war road. Its information (5500/18 -> 3927) opens the
// camp war panel with its countdown and tip; the sign-up (5500/19 -> 3925) and its cancel
// (5500/20 -> 3926); the colonize ships joining the war (5504/6 -> 4534, its event a tenth
// of a second later, the 3951 push offering the room chat); the commander handed over
// (5504/4 -> 4533); the last result (5500/22 -> 3928) with its rates and players.
#include <cstdio>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/map/Slg.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "strategy/war/SlgCampBattleManager.h"
#include "tools/warseason_demo_rig.h"

namespace warseason_demo {

// Counts deliveries whatever their success value; the increment happens inside the print, so the
// first event prints "seen 1".
struct ShipsJoinedEvents {
  int seen = 0;
  void Seen(bool success) { std::printf("event E_SLG_SETFLEET_RSP %s (seen %d)\n", success ? "true" : "false", ++seen); }
};

inline const char* yesNo(bool value) { return value ? "yes" : "no"; }

inline int RunCampWar(WarRig& rig) {
  SeasonWire& wire = rig.season();
  std::printf("== camp war: the information\n");
  rig.manager->Enter(UiTag::Expedition_View);
  if (!wire.settle()) return wire.fail("the hub did not open");
  GalaxyBattleManager::GetGalaxyBattle();
  if (!wire.settleUntil([&] { return wire.current() == UiTag::GalaxyBattle_View; })) {
    return wire.fail("the camp war panel did not open");
  }
  std::printf("opens in %d s, tip \"%s\", signed up %s\n", GalaxyBattleManager::nextOpenTime,
              GalaxyBattleManager::tips.c_str(), yesNo(GalaxyBattleManager::isSgin));
  wire.printPanel(UiTag::GalaxyBattle_View);

  std::printf("== camp war: the sign-up and its cancel\n");
  // isSgin has to go from false to true and back, so each of the two waits needs the state the
  // other leaves behind.
  GalaxyBattleManager::Sgin();
  if (!wire.settleUntil([] { return GalaxyBattleManager::isSgin; })) return wire.fail("the sign-up was not applied");
  std::printf("signed up %s\n", yesNo(GalaxyBattleManager::isSgin));
  GalaxyBattleManager::CancelSgin();
  if (!wire.settleUntil([] { return !GalaxyBattleManager::isSgin; })) return wire.fail("the cancel was not applied");
  std::printf("signed up %s\n", yesNo(GalaxyBattleManager::isSgin));

  std::printf("== camp war: the colonize ships join, the command handed over\n");
  // Declared before the subscription because the listener holds its bare address: locals are
  // destroyed in reverse order, so it outlives the subscription on early returns too.
  ShipsJoinedEvents events;
  const Messenger::Subscription listening(
      Messenger::AddListener(EGameEvent::E_SLG_SETFLEET_RSP, &events, &ShipsJoinedEvents::Seen));
  SlgCampBattleManager::AddColonize({601, 602});
  if (!wire.settleUntil([] { return Slg::instance().isAlreadyAddColonize; })) return wire.fail("the ships did not join");
  std::printf("ships joined %s, events so far %d\n", yesNo(Slg::instance().isAlreadyAddColonize), events.seen);
  // The flag above is set before the event fires, so 0.2 s covers the tenth of a second delay; a
  // count of 0 or 2 fails alike.
  if (!wire.settleFor(0.2f) || events.seen != 1) return wire.fail("the ships' event did not follow");
  if (!wire.settleUntil([] { return GalaxyBattleManager::isEnd; })) return wire.fail("the room chat was not offered");
  std::printf("room chat offered %s\n", yesNo(GalaxyBattleManager::isEnd));
  // isAlreadyAddColonize is still true from the first join and cannot signal this answer, hence
  // the plain settle. The listener is still subscribed, but its count is not checked again.
  SlgCampBattleManager::AddColonize({603});
  if (!wire.settle()) return wire.fail("the second join was not settled");
  // Set by hand so that the handover has something to clear; with false here the wait below would
  // already be met.
  Slg::instance().isCommander = true;
  SlgCampBattleManager::SendTransferCommonder("pilot", "wing");
  if (!wire.settleUntil([] { return !Slg::instance().isCommander; })) return wire.fail("the command was not handed over");
  std::printf("commander %s\n", yesNo(Slg::instance().isCommander));

  std::printf("== camp war: the last result\n");
  GalaxyBattleManager::GetGalaxyBattleEnd();
  // The player list is the sign of arrival, so a result without players would count as not come.
  if (!wire.settleUntil([] { return !GalaxyBattleManager::playerInfo.empty(); })) return wire.fail("the result did not come");
  std::printf("war %s: %s %s%% against %s %s%%, won %s\n", GalaxyBattleManager::warID.c_str(),
              GalaxyBattleManager::teamA.c_str(), GalaxyBattleManager::teamAPercent.c_str(),
              GalaxyBattleManager::teamB.c_str(), GalaxyBattleManager::teamBPercent.c_str(),
              yesNo(GalaxyBattleManager::isWin));
  for (const auto& player : GalaxyBattleManager::playerInfo) {
    std::printf("player %s (%s), rank %d, contribution %d, kills %d\n", player.rolename().c_str(),
                player.corpsname().c_str(), player.rank(), player.contribution(), player.killnum());
  }
  // Zero lets the caller go on to the map war road on this same rig.
  return 0;
}

}  // namespace warseason_demo
