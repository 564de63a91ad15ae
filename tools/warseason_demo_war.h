/*
 * Walks one scripted map war from the get-ready panel to the claimed award. Buttons are clicked by
 * object path, and a click settles the wire; the code then waits on a model's property, a list or
 * the current panel. The war script is moved on between the two state requests, so the same
 * request opens a different panel each time. The first step that fails ends the run.
 */
#pragma once
// The war seasons' demo: the map war road. Before the war the war state (5500/9 -> 4023)
// opens the get-ready panel, whose apply (5500/15 -> 1365) and member list
// (5500/16 -> 1367) the server answers; back at the hub, the settled state opens the end
// pop-up and asks for the results (5500/10 -> 4024) and leaves the map (5500/2); the
// pop-up closed after its lock opens the victory screen, whose claim (5500/8 -> 4021)
// gives the totals and the claim's effect (E_SLG_SHOW_EFFECT).
#include <cstdio>
#include <string>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "strategy/war/SlgApplyListItem.h"
#include "strategy/war/SlgGetReady_View.h"
#include "strategy/war/SlgVictory_View.h"
#include "tools/warseason_demo_rig.h"

namespace warseason_demo {

// The first two are prefixes ending in a slash, joined with a button's name; kClaim is a whole
// path.
constexpr const char* kReady = "UIRoot/UIManager/SlgGetReady/";
constexpr const char* kEndPopUp = "UIRoot/UIManager/POP_SlgEnd/";
constexpr const char* kClaim = "UIRoot/UIManager/SlgVictory/layout/PersonalInfo/Info1/GetAward/GetAward";

// Counts the claim's event so that a wait can test it; the count rises before it is printed, so
// the first event prints 1.
struct ClaimEffects {
  int seen = 0;
  void Seen() { std::printf("event E_SLG_SHOW_EFFECT (seen %d)\n", ++seen); }
};

// Returns 0 at the end of the road, else the 1 that fail gives. Needs the login first: the last
// print reads Player::player, which the login creates.
inline int RunMapWar(WarRig& rig) {
  SeasonWire& wire = rig.season();
  std::printf("== map war: before the war\n");
  rig.war.waitForOpening();
  rig.manager->Enter(UiTag::Expedition_View);
  if (!wire.settle()) return wire.fail("the hub did not open");
  SlgManager::Find()->GetSlgState(false);
  if (!wire.settleUntil([&] { return wire.current() == UiTag::SlgGetReady; })) return wire.fail("the get-ready panel did not open");
  auto* ready = rig.manager->GetView<SlgGetReady_View>(UiTag::SlgGetReady);
  if (!ready || !ready->model) return wire.fail("no get-ready panel");
  // A reference into the panel's view, last read before the Back click closes the panel.
  SlgGetReady_Model& model = *ready->model;
  wire.printPanel(UiTag::SlgGetReady);

  std::printf("== map war: the apply and the member list\n");
  if (!wire.click(std::string(kReady) + "Apply")) return wire.fail("the apply button did not answer");
  if (!wire.settleUntil([&] { return model.IsAppliedProperty.get(); })) return wire.fail("the apply was not applied");
  std::printf("applied %s, count \"%s\"\n", model.IsAppliedProperty.get() ? "yes" : "no", model.ApplyCountProperty.get().c_str());
  if (!wire.click(std::string(kReady) + "LookOver")) return wire.fail("the member list button did not answer");
  if (!wire.settleUntil([&] { return model.ApplyList.size() > 0; })) return wire.fail("the member list did not come");
  for (const auto& row : model.ApplyList.items()) std::printf("member \"%s\"\n", row->PlayerNameProperty.get().c_str());
  std::printf("members \"%s\"\n", model.MemberCountProperty.get().c_str());
  if (!wire.click(std::string(kReady) + "ApplyList/Close") || !wire.click(std::string(kReady) + "Back")) {
    return wire.fail("the get-ready panel did not close");
  }

  std::printf("== map war: settled\n");
  rig.war.settle();
  SlgManager::Find()->GetSlgState(false);
  if (!wire.settleUntil([&] { return wire.current() == UiTag::POP_SlgEnd; })) return wire.fail("the end pop-up did not open");
  // The pop-up being open does not prove that the results are in, so they get their own wait.
  if (!wire.settleUntil([] { return !Slg::instance().PersonEndInfos.empty(); })) return wire.fail("the results did not come");
  std::printf("corps ranked %d, results %zu\n", Slg::instance().SlgIndex, Slg::instance().PersonEndInfos.size());
  wire.printPanel(UiTag::POP_SlgEnd);
  if (!wire.click(std::string(kEndPopUp) + "Close")) return wire.fail("the end pop-up's close did not answer");
  std::printf("after the first close: panel %s\n", Corvane::UI::UiTagName(wire.current()).c_str());
  // settleFor turns seconds into a rounded number of settles: with frames of 0.1 s, 1.1 s would be
  // 11.
  if (!wire.settleFor(1.1f) || !wire.click(std::string(kEndPopUp) + "Close")) return wire.fail("the end pop-up did not close");
  if (!wire.settleUntil([&] { return wire.current() == UiTag::SlgVictory; })) return wire.fail("the victory screen did not open");
  auto* victory = rig.manager->GetView<SlgVictory_View>(UiTag::SlgVictory);
  if (!victory || !victory->model) return wire.fail("no victory screen");
  wire.printPanel(UiTag::SlgVictory);

  std::printf("== map war: the award claimed\n");
  SlgVictory_Model& screen = *victory->model;
  (*screen.FindCommand("ShowPersonPanel"))();
  // The command was run directly, without the settling a click brings, so that is done here before
  // the awards are read.
  if (!wire.settle()) return wire.fail("the player's page was not settled");
  for (std::size_t i = 0; i < screen.AwardList.size(); ++i) {
    std::printf("award %zu: count \"%s\"\n", i, screen.AwardList.at(i)->CountProperty.get().c_str());
  }
  // Declared before the subscription that is given its address, so it is destroyed after it.
  ClaimEffects effects;
  // Listens before the click: click settles too, so the reply can arrive inside it and a later
  // listener would miss the event.
  const Messenger::Subscription listening(
      Messenger::AddListener(EGameEvent::E_SLG_SHOW_EFFECT, &effects, &ClaimEffects::Seen));
  if (!wire.click(kClaim)) return wire.fail("the claim button did not answer");
  if (!wire.settleUntil([&] { return effects.seen > 0; })) return wire.fail("the claim was not received");
  std::printf("received %s, money \"%s\", coin %d\n", screen.ReceivedProperty.get() ? "yes" : "no",
              screen.playerMoneyProperty.get().c_str(), Player::player->Coin());
  return 0;
}

}  // namespace warseason_demo
