/*
 * Turns one building into bindable cell properties and keeps them current. Refresh fills the cell
 * and sends the result of getBuildingState through State, so that the state property and the
 * upgrading animation change together. Between full refreshes, RefreshTime and RefreshRedPoint
 * update just the progress and the upgrade mark. The two commands do no work themselves: they
 * broadcast the cell, and a listener such as Building_Model acts on it.
 */
#include "base/buildings/list/BuildingListButton.h"

#include <cmath>

#include <fmt/format.h>

#include "base/buildings/BuildingRules.h"
#include "base/screens/OwnedBuilding.h"
#include "core/Messenger.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "ui/shell/UiTag.h"
#include "ui/shell/ShellServices.h"

using Corvane::UI::Localize;

namespace {


}  // namespace

BuildingListButton::BuildingListButton(const std::shared_ptr<Building>& building) {
  registerProperty("Name", NameProperty);
  registerProperty("Info", InfoProperty);
  registerProperty("BuildingIcon", BuildingIconProperty);
  registerProperty("IsMax", IsMaxProperty);
  registerProperty("State", StateProperty);
  registerProperty("UnlockDes", UnlockDesProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("LvText", LvTextProperty);
  registerProperty("BuildCount", BuildCountProperty);
  registerProperty("UpgradeType", UpgradeTypeProperty);
  registerProperty("Percent", PercentProperty);
  registerProperty("RemainTime", RemainTimeProperty);
  registerProperty("Toggle", ToggleProperty);
  registerCommand("Enter", [this] { Enter(); });
  registerCommand("EnterDetail", [this] { EnterDetail(); });
  Refresh(building);
}

// A building without a job, or with a job that is not a BuildingEvent, gives false, because the
// cast then yields null.
bool BuildingListButton::IsBorn(const Building& building) {
  const auto job = std::dynamic_pointer_cast<BuildingEvent>(building.upgradeEvent);
  return job && job->isBorn;
}

// The lock test comes before the ownership test. With a centre at level 3, a building whose
// needMainLevel is 5 is STATE_LOCKED; with the centre at level 5 it passes on to the ownership and
// job tests. Without a centre the level comparison is skipped.
std::int32_t BuildingListButton::getBuildingState(const Building& building) {
  const std::shared_ptr<Building> centre = OwnedBuilding(Building::BLD_COMMAND_CENTER);
  if (building.type == Building::BLD_COMMAND_CENTER) {
    if (!centre) return STATE_CANBUILD;
  } else if (centre && centre->level < building.needMainLevel) {
    return STATE_LOCKED;
  }
  const std::shared_ptr<Building> owned = OwnedBuilding(building.type);
  if (!owned) return STATE_CANBUILD;
  if (!HasJob(*owned)) return STATE_BUILDED;
  return IsBorn(*owned) ? STATE_INBUILD : STATE_UPGRADING;
}

void BuildingListButton::Refresh(const std::shared_ptr<Building>& building) {
  if (!building) return;
  // Cells are reused for other buildings when the list is refilled, so progress left by an earlier
  // job is cleared first.
  PercentProperty.set(0.0f);
  m_building = building;
  BuildCountProperty.set(1);
  NameProperty.set(Localize(building->name));
  InfoProperty.set(Localize(fmt::format("{0}_1", building->bldInfo)));
  BuildingIconProperty.set(building->buildIcon);
  IsMaxProperty.set(building->IsMax());
  const std::shared_ptr<Building> owned = OwnedBuilding(building->type);
  // Swaps in the player's own object, so that RefreshTime and RefreshRedPoint read its job and
  // level even when a table row was passed.
  if (owned) m_building = owned;
  State(getBuildingState(*m_building));
  // The pattern comes from the localisation at run time, so the compiler cannot check it; a
  // translation with a malformed placeholder would throw here.
  UnlockDesProperty.set(fmt::format(fmt::runtime(Localize("Building_Unlock_Des")), building->needMainLevel));
  if (owned) {
    LevelProperty.set(owned->level);
    LvTextProperty.set(std::to_string(owned->level));
  }
  if (StateProperty.get() == STATE_BUILDED && !IsMaxProperty.get()) RefreshRedPoint();
}

// The mark has three outcomes: no obstacle gives T_CAN_UPGRADE, a limit from the command centre's
// or the player's level gives T_NONE, and any other limit leaves T_LEVEL_OK.
void BuildingListButton::RefreshRedPoint() {
  if (!m_building) return;
  if (BuildingRules::CanUpgrade(*m_building) == UpgradeError::NONE) {
    UpgradeTypeProperty.set(T_CAN_UPGRADE);
    return;
  }
  UpgradeTypeProperty.set(T_LEVEL_OK);
  const UpgradeError limit = BuildingRules::BuildingUpgradeLimit(*m_building, nullptr, false).m_errorType;
  if (limit == UpgradeError::COMMANDCENTER_LEVEL || limit == UpgradeError::PLAYERLEVEL) UpgradeTypeProperty.set(T_NONE);
}

// The property is set before the animation is looked for, so a cell without a widget still records
// its state.
void BuildingListButton::State(std::int32_t state) {
  StateProperty.set(state);
  PLEXOSpriteAnimate* anim = m_upgradeAnim.get();
  if (!anim) return;
  if (state == STATE_UPGRADING) {
    anim->setEnabled(true);
    anim->SetPlay(true, true);
  } else {
    anim->SetPlay(false, false);
    anim->setEnabled(false);
  }
}

void BuildingListButton::RefreshTime() {
  const std::int32_t state = StateProperty.get();
  if ((state != STATE_UPGRADING && state != STATE_INBUILD) || !m_building || !m_building->upgradeEvent) return;
  TimeEvent& job = *m_building->upgradeEvent;
  if (job.isOver()) return;
  PercentProperty.set(job.getPercent());
  // The seconds are cut, not rounded: 59.9 is passed on as 59.
  RemainTimeProperty.set(Player::getRemainTime(static_cast<std::int32_t>(std::trunc(job.RemainTime()))));
}

void BuildingListButton::Enter() {
  Messenger::Broadcast(EGameEvent::E_EnterBuilding, this);
}

void BuildingListButton::EnterDetail() {
  Messenger::Broadcast(EGameEvent::E_OpenUpgradeDetail, this, Corvane::UI::UiTag::Building);
}

void BuildingListButton::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  plat::GameObject* sprite = object.FindChild("STATE/Upgrading/Upgrading");
  m_upgradeAnim = plat::Ref<PLEXOSpriteAnimate>(sprite ? sprite->GetComponent<PLEXOSpriteAnimate>() : nullptr);
  // Replays the state that the constructor's Refresh may have set before there was an animation to
  // drive.
  State(StateProperty.get());
}
