#pragma once
// The battle screen left as a player leaves it, before the walks go back to the main
// screen: a running fight by its retreat, confirmed, which ends the battle on the server
// (3006/5) and shows the result page, closed in turn; a ready page by its back button.
// Else the battle manager would stay short of the battle's end (a battle readied, or one
// running with the server's side of it open) while the walks go on. Main thread.
#include <string>

#include "battle/session/BattleManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tools/RoadRunner.h"
#include "tools/tour/TourTap.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace client_road {

// How long the leave may take, each of its steps, in seconds of the client's clock.
inline constexpr double kBattleLeaveSeconds = 5.0;

// Leaves the battle screen shown as the current panel, as above; nothing when no battle
// screen is current or no battle is readied or running.
inline void LeaveBattleScreen(Runner& run, plat::Engine& engine) {
  using Corvane::UI::UiTag;
  Corvane::UI::UIManager& ui = *Corvane::UI::UIManager::Instance();
  const auto current = [&ui](UiTag tag) { return [&ui, tag] { return ui.currentTag == tag; }; };
  plat::GameObject* screen = ui.currentTag == UiTag::Battle ? ui.GetUIObject(UiTag::Battle) : nullptr;
  if (!screen || !BattleManager::InBattleScene()) return;
  if (!BattleManager::InBattle()) {
    TapCommand(*screen, "endBattle");
    run.runUntil(kBattleLeaveSeconds, [&] { return ui.currentTag != UiTag::Battle; });
    return;
  }
  if (TapCommand(*screen, "endBattle")) return;
  run.runFor(0.1);
  for (Dialog_View* dialog : engine.FindObjectsOfType<Dialog_View>()) {
    if (dialog->model && dialog->gameObject().activeInHierarchy()) TapCommand(dialog->gameObject(), "rightButton");
  }
  if (!run.runUntil(kBattleLeaveSeconds, current(UiTag::BattleResult))) return;
  run.settle(0.25);
  if (plat::GameObject* result = ui.GetUIObject(UiTag::BattleResult)) TapCommand(*result, "Close");
  run.runUntil(kBattleLeaveSeconds, [&] { return ui.currentTag != UiTag::BattleResult; });
}

}  // namespace client_road
