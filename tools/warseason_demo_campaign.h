#pragma once
// The war seasons' demo: the campaign road. The battle-mode hub's campaign button
// (3048/1, 3043/7 asked on the hub's showing) opens the normal star map while the elite
// region is closed, whose opening collects the output (3049/1 -> 3006) into the collection
// page of kind 2; the frontier star chosen and attacked (3006/6 -> 1007), the battle
// screen's ready panel started (3006/7 -> 1008) and the battle fought by auto-combat
// until the defenders are down (the server then ends it) or the time is over (3006/5):
// 1012 with the stars and, when won, the star's record 1025; the result screen closed,
// the star map shows the star passed, its ring handed on and its link drawn, and collects
// again. Then the star map's back to the hub, its campaign button again, the region
// choice now, and its elite region: its first star fought alike (its record 1343), then
// its defence star (3006/35; the stand-in server readies it as an attack star, by 1007,
// and also starts one asked by 3006/36), each close back on the elite star map.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "battle/screens/BattleScreen_View.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/screens/ready/BattleStartPanel.h"
#include "battle/screens/result/BattleEnd_Model.h"
#include "battle/screens/result/BattleEnd_View.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ProgressBar.h"
#include "player/Player.h"
#include "strategy/campaign/StarMapManager.h"
#include "strategy/campaign/StarMap_View.h"
#include "strategy/war/Expedition_View.h"
#include "tools/warseason_demo_rig.h"
#include "ui/services/anchored/DynSelectStarMap.h"

namespace warseason_demo {

constexpr const char* kHubCampaign = "UIRoot/UIManager/Expedition_View/Layout/BattleModelList1/battleModelList/Model1";
constexpr const char* kAttack = "UIRoot/UIManager/StarMap/Bottom/StarInfo/Transcript/Panel/Attack";
// The longest fight: the battle's 210 s clock and its end, in frames.
constexpr int kMostBattleFrames = 12000;

inline void printCollections(CampaignRig& rig) {
  std::string kinds;
  for (const std::int32_t kind : rig.collectionPages()) kinds += (kinds.empty() ? "" : ", ") + std::to_string(kind);
  std::printf("collection pages of kinds [%s]; metal %d, crystal %d\n", kinds.c_str(), Player::player->Metal(),
              Player::player->Crystal());
}

// Each star of the map: its ring (attackable), its passed level and its drawn links.
inline void printStars() {
  StarMapBehaviour* map = StarMapBehaviour::instance.get();
  if (!map) return;
  for (StarBehaviour* star : map->gameObject().GetComponentsInChildren<StarBehaviour>(true)) {
    int links = 0;
    for (std::size_t i = 0; i < star->gameObject().childCount(); ++i) {
      links += star->gameObject().GetChild(i)->GetComponentIfAny<plat::LineRenderer>() != nullptr;
    }
    if (!star->inited) continue;  // a star of the other map
    const char* ring = !star->TagCanAttack ? "none" : star->TagCanAttack->activeSelf() ? "on" : "off";
    std::printf("star %d: ring %s, level %.2f, links %d\n", star->sid, ring, star->level ? star->level->value() : 0.0f,
                links);
  }
}

// The score of the player's star on the current map's list (0 when not held).
inline std::int8_t scoreOf(std::int16_t sid) {
  const bool elite = StarMapManager::Find()->CurPveType == PveType::SaiNa;
  const auto& stars = elite ? Player::player->fieldStars2 : Player::player->fieldStars;
  const auto found = stars.find(sid);
  return found != stars.end() && found->second ? found->second->score : std::int8_t(0);
}

inline BattleScreen_View* battleScreen(CampaignRig& rig) {
  return rig.panelComponent<BattleScreen_View>(UiTag::Battle);
}
inline BattleStartPanel_Model* readyPanel(CampaignRig& rig) {
  BattleScreen_View* screen = battleScreen(rig);
  BattleStartPanel* ready = screen ? screen->m_startPanel.get() : nullptr;
  return ready ? ready->m_model.get() : nullptr;
}
inline BattleEnd_Model* resultScreen(CampaignRig& rig) {
  auto* view = rig.panelComponent<BattleEnd_View>(UiTag::BattleResult);
  return view ? view->model.get() : nullptr;
}

// The stars the server gives: a fight is won once the defenders are down, or at the time
// over with more defenders down than attackers lost; three stars with two thirds of the
// attackers still fighting, two with a third, else one; none for a lost fight.
inline std::int8_t starsOf(int standing, int sent, int defending, int defenders) {
  const bool won = defending == 0 || defenders - defending > sent - standing;
  if (!won || sent == 0) return 0;
  if (3 * standing >= 2 * sent) return 3;
  return 3 * standing >= sent ? 2 : 1;
}

// The units fighting on each side: the most seen and the last seen.
struct FightCount {
  int sent = 0, defenders = 0, standing = 0, defending = 0;
};

// The battle's frames until it is over, its units printed every 500 frames: ended by the
// server once the defenders are down, else judged at the time over as it stood.
inline bool fightToTheEnd(CampaignRig& rig, FightCount& count) {
  std::int32_t printed = 0;
  return rig.season().settleUntil(
      [&] {
        if (!BattleManager::InBattle()) return true;
        count.standing = fighting(BattleSceneBehaviour::Attackers);
        count.defending = fighting(BattleSceneBehaviour::Defenders);
        count.sent = std::max(count.sent, count.standing);
        count.defenders = std::max(count.defenders, count.defending);
        if (BattleSceneBehaviour::battleFrame / 500 > printed) {
          printed = BattleSceneBehaviour::battleFrame / 500;
          std::printf("battle frame %d: attackers %d, defenders %d, %.0f s left\n", BattleSceneBehaviour::battleFrame,
                      count.standing, count.defending, BattleManager::battleRemainTime);
        }
        const std::int8_t stars = starsOf(count.standing, count.sent, count.defending, count.defenders);
        if (count.sent > 0 && count.defending == 0) {
          std::printf("battle frame %d: the defenders are down, %d of %d attackers fighting\n",
                      BattleSceneBehaviour::battleFrame, count.standing, count.sent);
          rig.endTheBattle(stars);
          return true;
        }
        rig.judgeTimeOver(stars);
        return false;
      },
      kMostBattleFrames);
}

// The star chosen, its battle from the attack button to the result screen's close.
inline int fightTheStar(CampaignRig& rig, std::int16_t sid) {
  SeasonWire& wire = rig.season();
  std::printf("== campaign: star %d attacked\n", sid);
  StarBehaviour* star = rig.star(sid);
  if (!star) return wire.fail("no star " + std::to_string(sid));
  star->ClickStar();
  if (!wire.settle()) return wire.fail("the star's choice was not settled");
  wire.printPanel(UiTag::StarMap);
  if (!wire.click(kAttack)) return wire.fail("the attack button did not answer");
  if (!wire.settleUntil([&] { return wire.current() == UiTag::Battle && readyPanel(rig); })) {
    return wire.fail("the battle screen did not open");
  }
  BattleStartPanel_Model& ready = *readyPanel(rig);
  std::printf("battle: mode %d, opponent %s\n", static_cast<int>(BattleManager::battleMode),
              ready.DefendNameProperty.get().c_str());
  ready.StartBattle();
  if (!wire.settleUntil([&] { return BattleManager::InBattle() && rig.display(); })) return wire.fail("the battle did not start");
  BattlePanel_Model& fight = *rig.display();
  fight.AutomaticCombat();
  std::printf("battle: started, auto-combat %s\n", fight.IsAutomaticCombatProperty.get() ? "on" : "off");
  FightCount count;
  const bool over = fightToTheEnd(rig, count);
  if (!over) return wire.fail("the battle did not end");
  if (!wire.settleUntil([&] { return wire.current() == UiTag::BattleResult && resultScreen(rig); })) {
    return wire.fail("the result screen did not open");
  }
  if (!wire.settleFor(1.0f)) return wire.fail("the result screen was not settled");
  BattleEnd_Model& result = *resultScreen(rig);
  std::printf("battle result: %s, %d stars; at the end attackers %d of %d, defenders %d of %d fighting\n",
              result.IsWinProperty.get() ? "victory" : "defeat", result.StarLevelProperty.get(), count.standing, count.sent,
              count.defending, count.defenders);
  std::printf("campaign: star %d passed with %d stars\n", sid, scoreOf(sid));
  result.Close();
  if (!wire.settleUntil([&] { return wire.current() == UiTag::StarMap; })) return wire.fail("the star map did not return");
  return 0;
}

// From the battle-mode hub, a region's star map opened (through the region choice once
// it shows) and its stars set up.
template <class Choose>
int openTheStarMap(CampaignRig& rig, const char* region, const Choose& choose, std::int16_t firstStar) {
  SeasonWire& wire = rig.season();
  std::printf("== campaign: the battle-mode hub, the %s region\n", region);
  // As the player goes: from the star map by its back through the panel history, else
  // entered. Entering from the star map would leave it on the history, and a later
  // battle's close would then go back past it.
  StarMap_View* map = wire.current() == UiTag::StarMap ? rig.panelComponent<StarMap_View>(UiTag::StarMap) : nullptr;
  if (map) {
    map->back();
  } else {
    rig.manager->Enter(UiTag::Expedition_View);
  }
  if (!wire.settleUntil([&] { return wire.current() == UiTag::Expedition_View; })) return wire.fail("no battle-mode hub");
  if (!rig.panelComponent<Expedition_View>(UiTag::Expedition_View)) return wire.fail("the hub is not the package's");
  wire.printPanel(UiTag::Expedition_View);
  // The campaign button masks the hub, slides the list out and opens the region choice,
  // or the normal star map while the elite region is closed.
  if (!wire.click(kHubCampaign)) return wire.fail("the hub's campaign button did not answer");
  if (!wire.settleUntil([&] { return wire.current() == UiTag::SelectStarMap || wire.current() == UiTag::StarMap; })) {
    return wire.fail("neither the region choice nor the star map opened");
  }
  if (wire.current() == UiTag::SelectStarMap) {
    DynSelectStarMap_Model choice;
    choose(choice);
    if (!wire.settleUntil([&] { return wire.current() == UiTag::StarMap; })) return wire.fail("the star map did not open");
  }
  std::printf("campaign type %d\n", static_cast<int>(StarMapManager::Find()->CurPveType));
  if (!wire.settleUntil([&] { return rig.star(firstStar) && rig.star(firstStar)->inited; })) {
    return wire.fail("the stars were not set up");
  }
  return 0;
}

inline int RunCampaign(CampaignRig& rig) {
  SeasonWire& wire = rig.season();
  if (const int status = openTheStarMap(rig, "normal", [](DynSelectStarMap_Model& choice) { choice.ClickBlue(); }, kFrontier);
      status != 0) {
    return status;
  }
  if (!wire.settleUntil([&] { return rig.collectionPages().size() == 1; })) return wire.fail("the output was not collected");
  printCollections(rig);
  printStars();
  if (const int status = fightTheStar(rig, kFrontier); status != 0) return status;
  std::printf("== campaign: back on the star map\n");
  if (!wire.settleUntil([&] { return wire.current() == UiTag::StarMap && rig.collectionPages().size() == 2; })) {
    return wire.fail("the star map did not collect again");
  }
  std::printf("battle state %d\n", static_cast<int>(BattleManager::sceneState));
  printCollections(rig);
  printStars();
  wire.printPanel(UiTag::StarMap);

  // The elite campaign, open now that the frontier star is held: its first star, then
  // the defence star after it.
  if (const int status = openTheStarMap(rig, "elite", [](DynSelectStarMap_Model& choice) { choice.ClickRed(); }, kEliteStar);
      status != 0) {
    return status;
  }
  printStars();
  for (const std::int16_t sid : {kEliteStar, kEliteDefence}) {
    if (const int status = fightTheStar(rig, sid); status != 0) return status;
    std::printf("== campaign: back on the elite star map\n");
    if (!wire.settle()) return wire.fail("the elite star map was not settled");
    printStars();
  }
  return 0;
}

}  // namespace warseason_demo
