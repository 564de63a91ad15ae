/*
 * Holds the state behind the fleet dispatch panel and turns taps into marches, attacks or a
 * teleport. The view fills the lists through its ShowUI, OnSelect moves the focus (curFleet) and
 * the set of chosen entries (curFleets), and DoneClick acts on them according to the view's
 * curMode. Single-choice modes work from curFleet, while the move and wormhole modes march every
 * entry of curFleets. ShowDistance depends on curPos, which ShowUI must have refreshed first. The
 * two requests of the view that need the focused march, slgBattle and moveATK, are here as well.
 */
#include "strategy/map/SlgFleet_View.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/session/mapwar/MapWarReplies.h"
#include "fleet/formation/FormationRules.h"
#include "fleet/screen/FormationBehaviour.h"
#include "platform/render/Renderer.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "strategy/map/DrawLink.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/SlgArmyMarch.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/Slg_View.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UITopManager;

// The multiple-choice modes are all but these.
bool singleChoice(OperationMode mode) {
  return mode == OperationMode::ATTACK || mode == OperationMode::TPATK || mode == OperationMode::ColonAttack;
}

// A value to int, truncated toward zero and saturated; NaN gives 0.
std::int32_t truncated(double value) {
  // NaN and out-of-range values are dealt with first because casting them to an integer is
  // undefined behaviour. So 3e9 gives 2147483647, and -2.7 gives -2.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(value);
}

// The population of every formation of the fleet: its array when it has one, else its map.
std::int64_t fleetPopulation(const AtkFleet& fleet) {
  // Summed in 64 bits, as DoneClick multiplies the total by 200. Empty slots are skipped.
  std::int64_t total = 0;
  if (fleet.formations) {
    for (const auto& formation : *fleet.formations) {
      if (formation) total += getTotalUnitsPop(*formation);
    }
  } else {
    for (const auto& [track, formation] : fleet.formationsDic) {
      if (formation) total += getTotalUnitsPop(*formation);
    }
  }
  return total;
}

// Hides the selection and disables the marker's renderer.
void hideSelection() {
  SlgGrid* board = SlgGrid::instance();
  if (!board) return;
  board->HideSelect(true);
  if (SelectMapUnit* marker = board->tar.get()) {
    if (plat::Renderer* render = marker->render.get()) render->setEnabled(false);
  }
}

}  // namespace

// The strings are the names under which bindings find these members, so renaming one here breaks
// whatever binds to it. The commands capture this, so the model has to stay at one address.
SlgFleet_Model::SlgFleet_Model() {
  registerProperty("showAtk", showAtkProperty);
  registerProperty("showColon", showColonProperty);
  registerProperty("showCorpship", showCorpshipProperty);
  registerCollection("atkFleet", atkFleet);
  registerCollection("colonFleetsLst", colonFleetsLst);
  registerCollection("corpShiplst", corpShiplst);
  registerProperty("memberCount", memberCountProperty);
  registerProperty("dis", disProperty);
  registerProperty("time", timeProperty);
  registerProperty("gridPos", gridPosProperty);
  registerProperty("IsAttack", IsAttackProperty);
  registerProperty("ShowColonizeChoose", ShowColonizeChooseProperty);
  registerCommand("OnClick_AttackShip", [this] { OnClick_AttackShip(); });
  registerCommand("OnClick_Colonship", [this] { OnClick_Colonship(); });
  registerCommand("DoneClick", [this] { DoneClick(); });
  registerCommand("CancleClick", [this] { CancleClick(); });
}

OperationMode SlgFleet_Model::mode() const {
  const SlgFleet_View* panel = view.get();
  return panel ? panel->curMode : OperationMode::NONE;
}

void SlgFleet_Model::OnClick_AttackShip() {
  SlgFleet_View* panel = view.get();
  if (!panel) return;
  const SlgManager* manager = SlgManager::Find();
  // Without a map service the tab falls back to the multiple-choice move mode. curMode has to be
  // set before ShowUI, which picks the lists and filters by it.
  panel->curMode = !manager || manager->moveorattack ? OperationMode::MOVEATK : OperationMode::ATTACK;
  panel->ShowUI();
  IsAttackProperty.set(true);
}

void SlgFleet_Model::OnClick_Colonship() {
  SlgFleet_View* panel = view.get();
  if (!panel) return;
  const SlgManager* manager = SlgManager::Find();
  panel->curMode = !manager || manager->moveorattack ? OperationMode::MOVECOLON : OperationMode::ColonAttack;
  panel->ShowUI();
  IsAttackProperty.set(false);
}

void SlgFleet_Model::OnSelect(const std::shared_ptr<FleetCol>& entry) {
  SlgFleet_View* panel = view.get();
  if (!entry || !panel) return;
  if (singleChoice(panel->curMode)) {
    // curFleet outlives a rebuild of the lists, so it may be an older entry object for the same
    // fleet. Comparing uids as well as pointers keeps such an entry from being treated as a
    // different fleet; it is simply replaced below.
    if (curFleet && curFleet != entry && curFleet->uid() != entry->uid()) curFleet->onSelect(false);
    entry->onSelect(true);
    curFleet = entry;
    panel->DrawLine(0);
  } else if (entry->onSelect()) {
    // Un-choosing keeps the focus, the distance and the time.
    entry->onSelect(false);
    // The entry is matched by fleet name and by the two list flags rather than by pointer, so an
    // equal entry held as another object goes too. Without march data the name counts as empty.
    const std::string name = entry->netData() ? entry->netData()->fname : std::string();
    std::erase_if(curFleets, [&](const std::shared_ptr<FleetCol>& chosen) {
      return (chosen->netData() ? chosen->netData()->fname : std::string()) == name &&
             chosen->showInatkProperty.get() == entry->showInatkProperty.get() &&
             chosen->showIncolonProperty.get() == entry->showIncolonProperty.get();
    });
    panel->HideLineByUid(entry->uid());
    return;
  } else {
    entry->onSelect(true);
    // DrawLine looks the uid up in curFleets, so the entry is added before the line is asked for;
    // otherwise no line would be drawn.
    curFleets.push_back(entry);
    curFleet = entry;
    panel->DrawLine(entry->uid());
  }
  ShowDistance(*entry);
}

void SlgFleet_Model::ShowDistance(const FleetCol& entry) {
  if (!entry.netData()) return;
  // Widened before subtracting, so the differences and their squares are worked out in 64 bits.
  const std::int64_t dx = static_cast<std::int64_t>(entry.netData()->starX) - curPos.m_x;
  const std::int64_t dy = static_cast<std::int64_t>(entry.netData()->starY) - curPos.m_y;
  const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  // The distance is cut to whole cells before the time is derived from it. An offset of (2, 2) is
  // 2.83 cells, shown as 2, and the time is 2 times Speed, truncated again.
  const std::int32_t dis = truncated(distance);
  disProperty.set(std::to_string(dis));
  timeProperty.set(Player::getTime(truncated(static_cast<double>(dis) * Slg::instance().Speed)));
}

void SlgFleet_Model::CancleClick() {
  SlgFleet_View* panel = view.get();
  if (!panel) return;
  if (plat::GameObject* focused = panel->line.get()) {
    if (DrawLink* link = focused->GetComponent<DrawLink>()) link->Hide();
  }
  panel->back();
}

void SlgFleet_Model::DoneClick() {
  // A Ref rather than a plain pointer, because the teleport dialog's callback runs later and must
  // be able to tell whether the panel still exists.
  plat::Ref<SlgFleet_View> held = view;
  SlgFleet_View* panel = held.get();
  if (!panel) return;
  panel->HideAllLines();
  if (!curFleet) {
    UITopManager::popWarning("SLG_Choose_Team");
    return;
  }
  const OperationMode current = panel->curMode;
  switch (current) {
    case OperationMode::ATTACK:
    case OperationMode::ColonAttack:
      // The request reads curFleet and curPos, so it goes out before the panel is told to close.
      panel->slgBattle();
      panel->back();
      break;
    case OperationMode::MOVEATK:
    case OperationMode::MOVECOLON:
    case OperationMode::CHONGDONGATK: {
      const bool wormhole = current == OperationMode::CHONGDONGATK;
      SlgArmyMarch* display = SlgArmyMarch::instance();
      if (display) {
        for (const auto& chosen : curFleets) display->DrwaLineFoward(chosen->netData());
      }
      // Un-choosing the last entry keeps curFleet, so the check at the top passes with nothing
      // chosen and this one gives the warning. The wormhole mode stays silent.
      if (curFleets.empty() && !wormhole) UITopManager::popWarning("SLG_Choose_Team");
      auto& list = current == OperationMode::MOVECOLON ? colonFleetsLst : atkFleet;
      // Dispatched entries leave the list so that the remaining fleets can still be sent. The
      // panel closes once the list has run empty; with three fleets listed and two sent, it stays
      // open with one.
      for (const auto& chosen : curFleets) list.remove(chosen.get());
      curFleets.clear();
      curFleet.reset();
      if (list.size() == 0) panel->back();
      if (current == OperationMode::MOVECOLON) Messenger::Broadcast(EGameEvent::E_BeginMove_Colo);
      break;
    }
    case OperationMode::TPATK: {
      const std::shared_ptr<FleetMarch>& march = curFleet->netData();
      // The price shown is 200 per unit of population: 1,500 gives 300000. A march without fleet
      // data counts as 0.
      const std::int64_t total = march && march->slgATK ? fleetPopulation(*march->slgATK) : 0;
      const std::string cost = plat::text::Format("{0:#,###}", total * 200);
      // Nothing is sent yet; the teleport request goes out from the dialog's callback, if the view
      // is still there.
      UITopManager::popDialog(plat::text::Format(plat::ui::Localization::Get("spaceTp_tip"), cost), {}, [held] {
        if (SlgFleet_View* target = held.get()) target->moveATK();
      }, true);
      break;
    }
    default:
      // The corps-ship modes confirm nothing.
      break;
  }
  hideSelection();
}

// ---- the view's requests ----

void SlgFleet_View::slgBattle() {
  // Without a focused march nothing is sent or recorded. After the request the march's uid is left
  // in two static fields, where the formation code and the map view can read it.
  if (!model || !model->curFleet || !model->curFleet->netData()) return;
  const FleetMarch& march = *model->curFleet->netData();
  MapWarBattles::SlgRequest(march.ftype(), march.UseUid(), model->curPos.m_x, model->curPos.m_y);
  FormationBehaviour::slgFleetUID = march.uid();
  Slg_View::lastFid = march.uid();
}

// The panel closes even when there was no march or no map service to send the request with.
void SlgFleet_View::moveATK() {
  if (model && model->curFleet && model->curFleet->netData()) {
    if (SlgManager* manager = SlgManager::Find()) {
      manager->SoloUseSkill(1, model->curPos.m_x, model->curPos.m_y, model->curFleet->netData()->UseUid());
    }
  }
  back();
}
