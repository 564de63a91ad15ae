#pragma once
// The corps boss raid's fight as a player fights it, for the command walk: the raid screen
// entered from the main screen and its map entered by its button, the boss's cell tapped
// (the tap gesture the map's recognition sends the cell), the battle asked from the
// card's button and its ready panel's start pressed; the end page the server's answer
// opens is what the fight leads to. Each step's object, or why a step cannot be taken.
// Main thread.
#include <optional>
#include <string>

#include "battle/session/BattleManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gesture/Gesture.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/CorpsBossGridBehaviour.h"
#include "strategy/boss/POP_BossBattleEnd_View.h"
#include "tools/tour/TourTap.h"
#include "ui/services/anchored/DUIAdapter.h"

namespace client_road {

// The card's button that asks for a battle against the boss with the player's colonize ship.
inline constexpr const char* kBossCardButton = "Boss/ColonizeBattle";

// The boss's cell on the shown boss map: its first living monster cell; null without one.
inline CorpsBossGridBehaviour* BossCell() {
  BossMapBehaviour* map = BossMapBehaviour::Instance();
  if (!map) return nullptr;
  for (const plat::Ref<CorpsBossGridBehaviour>& cell : map->corpsBossGrids) {
    CorpsBossGridBehaviour* shown = cell.get();
    if (shown && shown->m_Data.type() == CorpsBossGridBehaviour::Type_Monster && !shown->m_Data.is_damage()) return shown;
  }
  return nullptr;
}

// The cell tapped as the map's gesture recognition hands a tap on it.
inline void TapBossCell(CorpsBossGridBehaviour& cell) {
  plat::Gesture tap;
  tap.eventName = "OnTap";
  cell.gameObject().SendGesture(tap.eventName, tap);
}

// The card the cell shows over the map; null without one.
inline plat::GameObject* BossCard(CorpsBossGridBehaviour& cell) {
  DUIAdapter* card = cell.gameObject().GetComponentIfAny<DUIAdapter>();
  plat::GameObject* shown = card ? card->uiObj.get() : nullptr;
  return shown && shown->activeInHierarchy() ? shown : nullptr;
}

// The tapped cell's card's battle button tapped; why not, when it cannot be.
inline std::optional<std::string> TapBossCard(CorpsBossGridBehaviour& cell) {
  plat::GameObject* shown = BossCard(cell);
  if (!shown) return std::string("the cell shows no card");
  plat::GameObject* button = shown->FindChild(kBossCardButton);
  if (!button || !button->GetComponentIfAny<plat::ui::ClickCommandBinding>()) return std::string("the card has no battle button");
  return TapCommand(*button, button->GetComponentIfAny<plat::ui::ClickCommandBinding>()->path);
}

// The boss battle's end page while it shows; null otherwise.
inline POP_BossBattleEnd_View* ShownBossEnd(plat::Engine& engine) {
  for (POP_BossBattleEnd_View* view : engine.FindObjectsOfType<POP_BossBattleEnd_View>()) {
    if (view->gameObject().activeInHierarchy()) return view;
  }
  return nullptr;
}

}  // namespace client_road
