/*
 * Runs the upgrade panel from opening to closing. ShowMySelf subscribes the model to game events,
 * hands it a building, fills the panel and starts a one-second countdown; HideMySelf drops the
 * subscriptions, the countdown and the rows. The model derives its bound properties and lists from
 * m_curBuilding, and the presence of an upgradeEvent there decides between the running job and the
 * preconditions with rewards. Commands send requests through BuildingManager, while event handlers
 * replace m_curBuilding and refresh what depends on it.
 */
#include "base/buildings/upgrade/DetailPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "base/buildings/BuildingManager.h"
#include "base/buildings/list/BuildingListButton.h"
#include "base/buildings/list/Building_Model.h"
#include "base/screens/OwnedBuilding.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/ShellServices.h"

using Corvane::UI::Localize;

namespace {

using Corvane::UI::UiTag;


// Rows are reused by position: the row at the index, added when the list is shorter.
template <class Item>
Item& RowAt(plat::bind::ObservableList<Item>& list, std::size_t index) {
  // Adds at most one row, so callers must walk the indexes upward without gaps; an index beyond
  // size() would still be out of range after the add.
  if (index >= list.size()) list.add(std::make_shared<Item>());
  return *list.at(index);
}

// Drops the rows left over from a longer previous fill. Removing from the end keeps the indexes of
// the remaining rows unchanged.
template <class Item>
void TrimTo(plat::bind::ObservableList<Item>& list, std::size_t count) {
  while (list.size() > count) list.removeAt(list.size() - 1);
}

}  // namespace

// The strings are the keys under which properties, lists and commands are exposed for binding, so
// their spelling, "isFiirst" included, has to match whatever binds to them.
DetailPanel_Model::DetailPanel_Model(plat::Ref<DetailPanel_View> view) : m_view(std::move(view)) {
  registerProperty("BuildingName", BuildingNameProperty);
  registerProperty("BuildingInfo", BuildingInfoProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("IsBuilded", IsBuildedProperty);
  registerProperty("isFiirst", isFiirstProperty);
  registerProperty("IsWorking", IsWorkingProperty);
  registerProperty("CanUpgrade", CanUpgradeProperty);
  registerProperty("isShowFinish", isShowFinishProperty);
  registerProperty("IsFreeFinish", IsFreeFinishProperty);
  registerProperty("TimeRemain", TimeRemainProperty);
  registerProperty("Percent", PercentProperty);
  registerProperty("CoinCost", CoinCostProperty);
  registerProperty("BuildingStateColor", BuildingStateColorProperty);
  registerProperty("ShowMoveLeft", ShowMoveLeftProperty);
  registerProperty("ShowMoveRight", ShowMoveRightProperty);
  registerCollection("Requirements", Requirements);
  registerCollection("Rewards", Rewards);
  registerCollection("TimeHourglassList", TimeHourglassList);
  registerCommand("Build", [this] { Build(); });
  registerCommand("Upgrade", [this] { Upgrade(); });
  registerCommand("FinishNow", [this] { FinishNow(); });
  registerCommand("Cancel", [this] { Cancel(); });
  registerCommand("MoveLeft", [this] { scroll.MoveLeft(ShowMoveLeftProperty, ShowMoveRightProperty); });
  registerCommand("RightMove", [this] { scroll.RightMove(ShowMoveLeftProperty, ShowMoveRightProperty); });
  registerCommand("Close", [this] { hidePanel(); });
}

void DetailPanel_Model::show(const Corvane::UI::UIArgs& args) {
  UIModel::show(args);
  // FinishNow hides the finish button and the panel may close in that state, so each showing
  // starts with the button visible again.
  isShowFinishProperty.set(true);
}

// Closing goes through the view because HideMySelf also removes the listeners and stops the
// countdown.
void DetailPanel_Model::hidePanel() {
  if (m_view) m_view->HideMySelf();
}

bool DetailPanel_Model::owned() const { return m_curBuilding && OwnedBuilding(m_curBuilding->type) != nullptr; }

std::shared_ptr<const Building> DetailPanel_Model::nextRow() const {
  return m_curBuilding ? BuildingRules::nextBulding(*m_curBuilding) : nullptr;
}

void DetailPanel_Model::RefreshAll() {
  if (!m_curBuilding) return;
  const Building& shown = *m_curBuilding;
  const std::shared_ptr<Building> mine = OwnedBuilding(shown.type);
  // Both conditions are needed: a row can have a level without the player owning that type. The
  // ownership half also guarantees that mine is not null wherever built is true below.
  IsBuildedProperty.set(shown.level >= 1 && mine != nullptr);
  const bool built = IsBuildedProperty.get();
  // True for a building not yet built, and also while a running job is its first construction
  // according to IsBorn.
  isFiirstProperty.set((shown.upgradeEvent && BuildingListButton::IsBorn(shown)) || !built);
  LevelProperty.set(built ? fmt::format("{0}{1}", Localize("LV"), mine->level) : std::string());
  // From level 10 on, a transport track shows its enhancement level instead: at level 10 with
  // enhancedLevel 3 the text ends in ":3" rather than in the level. This must follow the general
  // case, which it overwrites.
  if (shown.level >= 10 && shown.IsTransportTrack()) {
    LevelProperty.set(built ? fmt::format("{0}:{1}", Localize("Strengthen_Level"), mine->enhancedLevel) : std::string());
  }
  BuildingNameProperty.set(Localize(shown.name));
  BuildingInfoProperty.set(Localize(shown.bldInfo));
  // Comes last because RefreshRewards reads the IsBuilded value set above.
  RefreshUpgradeView();
}

void DetailPanel_Model::RefreshUpgradeView() {
  IsWorkingProperty.set(m_curBuilding && m_curBuilding->upgradeEvent != nullptr);
  // Just one half is refreshed; the values of the other half stay as they were until the job state
  // changes.
  if (IsWorkingProperty.get()) {
    RefreshUpgradingView();
  } else {
    RefreshRequirement();
    RefreshRewards();
  }
}

void DetailPanel_Model::RefreshUpgradingView() {
  RefreshTime();
  RefreshHourglasslist();
  scroll.ShowArrows(ShowMoveLeftProperty, ShowMoveRightProperty);
}

void DetailPanel_Model::RefreshTime() {
  // The worker row is updated before the early returns, since it counts down when the shown
  // building has no job of its own.
  if (m_scvItem) m_scvItem->RefreshRemainTime();
  if (!m_curBuilding) return;
  if (!m_curBuilding->upgradeEvent) {
    PercentProperty.set(0.0f);
    CoinCostProperty.set(0);
    return;
  }
  TimeEvent& job = *m_curBuilding->upgradeEvent;
  const float remain = job.RemainTime();
  // The text uses whole seconds, so 59.9 shows as 59, while the price below is computed from the
  // untruncated time.
  TimeRemainProperty.set(Player::getRemainTime(static_cast<std::int32_t>(std::trunc(remain))));
  PercentProperty.set(job.getPercent());
  const std::shared_ptr<const Building> next = nextRow();
  // The free-finish flag comes from the next level's row; without a next row the finish is not
  // free.
  IsFreeFinishProperty.set(next && next->isFinishFree);
  CoinCostProperty.set(IsFreeFinishProperty.get() ? 0 : Player::getTimeCost(remain));
  BuildingStateColorProperty.set(kWorkingColor);
}

// Fills the list in two passes around the duration row. With crystal met, worker unmet and metal
// met, the rows become worker, duration, crystal, metal, and TrimTo cuts the list to those four.
void DetailPanel_Model::RefreshRequirement() {
  if (!m_curBuilding) return;
  const RequirementList list = BuildingRules::GetUpgradeDetail(*m_curBuilding);
  // Rows are reused by position, so the old worker row may now hold another precondition; keeping
  // the pointer would let the countdown overwrite its text.
  m_scvItem.reset();
  std::size_t row = 0;
  bool allMet = true;
  for (const UpgradeRequirement& requirement : list) {
    if (requirement.m_isOk) continue;
    allMet = false;
    UpgradeRequirementItem& item = RowAt(Requirements, row);
    item.Refresh(requirement);
    if (requirement.m_errorType == UpgradeError::SCV) m_scvItem = Requirements.at(row);
    ++row;
  }
  // An empty precondition list leaves allMet true and so permits the request.
  CanUpgradeProperty.set(allMet);
  RowAt(Requirements, row++).RefreshTime(Player::getRemainTime(BuildingRules::GetLevelUpTime(*m_curBuilding)));
  for (const UpgradeRequirement& requirement : list) {
    if (requirement.m_isOk) RowAt(Requirements, row++).Refresh(requirement);
  }
  TrimTo(Requirements, row);
}

void DetailPanel_Model::RefreshRewards() {
  if (!m_curBuilding) return;
  std::size_t row = 0;
  RowAt(Rewards, row++).RefreshExp(BuildingRules::GetLevelUpEXP(*m_curBuilding));
  if (IsBuildedProperty.get()) {
    // Matches the level 10 switch in RefreshAll: from there on a track's attribute lines are
    // written as percentages.
    const bool needPercent = m_curBuilding->IsTransportTrack() && m_curBuilding->level >= 10;
    if (const auto lines = BuildingRules::getInfo(*m_curBuilding)) {
      for (const BuildingInfo& info : *lines) {
        // A line whose value does not change at the next level is left out and takes no row index,
        // so the list stays without gaps.
        if (info.m_offset == 0.0f) continue;
        RowAt(Rewards, row++).RefreshInfo(UpgradeRewardItem::RewardType::RE_BUILDINFO, needPercent, info);
      }
    }
  }
  TrimTo(Rewards, row);
}

void DetailPanel_Model::RefreshHourglasslist() {
  if (!m_curBuilding) return;
  const std::int8_t type = m_curBuilding->type;
  // The type is an int8_t, which to_string promotes to int, so the link carries its decimal digits
  // and not a character.
  const std::string link =
      HourglassLink(m_curBuilding->IsTransportTrack() ? "Formation" : "Building", std::to_string(type), "0", "0");
  FillHourglassRows(TimeHourglassList, 1, type, 0, link);
}

// Relies on CanUpgrade from the last RefreshRequirement. A refused press just plays the button
// sound; an accepted one changes nothing here, as the panel switches over when E_BuildStart
// arrives.
void DetailPanel_Model::Build() {
  if (!CanUpgradeProperty.get() || !m_curBuilding) {
    SoundKit::playSound("SE_Button");
    return;
  }
  BuildingManager::SendBuild(m_curBuilding->sid);
}

void DetailPanel_Model::Upgrade() {
  if (!CanUpgradeProperty.get() || !m_curBuilding) {
    SoundKit::playSound("SE_Button");
    return;
  }
  BuildingManager::SendBuildingUpgrade(*m_curBuilding);
}

// The price checked is the one on display, as last set by RefreshTime, so a free finish checks for
// 0 coins.
void DetailPanel_Model::FinishNow() {
  if (!m_curBuilding || !Player::CheckPlayerRes(PlayerResType::Coin, CoinCostProperty.get())) return;
  // Hiding the button prevents a second request while the first is pending. The hidden state also
  // tells the E_buildingsChangeEvent handler that an answer is awaited.
  isShowFinishProperty.set(false);
  BuildingManager::SendBuildingFinishNow(m_curBuilding->type);
  if (m_view) {
    PlayFinishNowEffect(m_view->finishButton);
    PlayHourglassEffect(m_view->m_percentBar);
  }
  // Shows the bar full ahead of the answer; a later RefreshTime replaces it with the job's real
  // progress.
  PercentProperty.set(1.0f);
}

void DetailPanel_Model::Cancel() {
  // The dialog may outlive the panel: it reaches the model through the view's handle.
  const plat::Ref<DetailPanel_View> view = m_view;
  Corvane::UI::UITopManager::popDialog("cancel_bld_warning", {}, [view] {
    if (view && view->model) view->model->DoCancel();
  });
}

// Runs on the dialog's callback, by which time the job may have ended, so the building and its job
// are checked again.
void DetailPanel_Model::DoCancel() {
  if (!m_curBuilding || !m_curBuilding->upgradeEvent) return;
  // Holding the pointer locally keeps the type lookups below on the cancelled building even if
  // m_curBuilding is replaced during the call.
  const std::shared_ptr<Building> building = m_curBuilding;
  // Read before the cancel, while the job is still attached to the building.
  const bool first = BuildingListButton::IsBorn(*building);
  BuildingManager::CancelBuildingOrUpgrading(building);
  // A cancelled first construction leaves nothing owned to show, so the panel returns to the
  // type's first table row; a cancelled upgrade returns to the owned building. If the lookup finds
  // nothing, the current building stays.
  if (first) {
    if (std::shared_ptr<Building> row = BuildingRules::findFirstBuilding(building->type)) m_curBuilding = row;
  } else if (std::shared_ptr<Building> mine = OwnedBuilding(building->type)) {
    m_curBuilding = mine;
  }
  IsWorkingProperty.set(false);
}

void DetailPanel_Model::AddListener() {
  // Clearing first makes a repeated call harmless: without it each event would run its handler
  // twice.
  RemoveListener();
  using B = std::shared_ptr<Building>;
  // The subscriptions are kept in listeners_, so that RemoveListener can end them together.
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  on(EGameEvent::E_BuildStart, Listener<B>(this, "BuildStartHandler", [this](const B& b) {
       if (!b) return;
       // Must precede nextRow and RefreshUpgradingView, which read the job and the next level from
       // m_curBuilding.
       m_curBuilding = b;
       IsWorkingProperty.set(true);
       BuildingStateColorProperty.set(kWorkingColor);
       const std::shared_ptr<const Building> next = nextRow();
       IsFreeFinishProperty.set(next && next->isFinishFree);
       RefreshUpgradingView();
     }));
  // For the shown type the panel closes at the maximum level and otherwise adopts the new
  // building. For another type, an idle panel still rechecks its preconditions, as that change can
  // affect what is available.
  on(EGameEvent::E_BuildCancelUpgrade, Listener<std::int8_t, B>(this, "BuildUpgrade", [this](std::int8_t, const B& b) {
       if (b && m_curBuilding && b->type == m_curBuilding->type) {
         if (b->IsMax()) {
           hidePanel();
           return;
         }
         m_curBuilding = b;
         IsWorkingProperty.set(false);
         RefreshAll();
       } else if (m_curBuilding && !m_curBuilding->upgradeEvent) {
         RefreshRequirement();
       }
     }));
  on(EGameEvent::E_BuildOver, Listener<B>(this, "OnBuildingUpgraded", [this](const B&) {
       TimeRemainProperty.set("0");
       hidePanel();
     }));
  // A changed stock can alter row order as well as text: a resource that becomes sufficient moves
  // below the duration row, so the whole list is refilled.
  on(EGameEvent::E_Player_Crystal_Change,
     Listener<std::int32_t>(this, "OnCrstalChange", [this](std::int32_t) { RefreshRequirement(); }));
  on(EGameEvent::E_Player_Metal_Change,
     Listener<std::int32_t>(this, "OnMetalChange", [this](std::int32_t) { RefreshRequirement(); }));
  on(EGameEvent::E_SCVChange, Listener<std::int32_t, std::int32_t>(this, "OnScvChange", [this](std::int32_t, std::int32_t) {
       RefreshRequirement();
     }));
  on(EGameEvent::E_AllShipFinished, Listener<std::int8_t>(this, "ShipFactoryBuildFinished", [this](std::int8_t type) {
       if (m_curBuilding && m_curBuilding->type == type) RefreshRequirement();
     }));
  on(EGameEvent::E_Refresh_TimeHourglass, Listener<>(this, "Refresh_TimeHourglass", [this] {
       RefreshHourglasslist();
       if (!m_curBuilding) return;
       // Adopting the owned building lets the next countdown tick read that building's job.
       if (std::shared_ptr<Building> mine = OwnedBuilding(m_curBuilding->type)) m_curBuilding = mine;
     }));
  on(EGameEvent::E_uiSwitch, Listener<UiTag>(this, "UISwitch", [this](UiTag tag) {
       if (tag != UiTag::Building) hidePanel();
     }));
  on(EGameEvent::E_UseTimeHourGlass, Listener<>(this, "UseTimeHourGlass", [this] {
       if (m_view) PlayHourglassEffect(m_view->m_percentBar);
     }));
  // A refused finish-now re-sends the building list with the job still running:
  // the shown building is the new copy and the finish button comes back.
  on(EGameEvent::E_buildingsChangeEvent,
     Listener<std::shared_ptr<Player::BuildingMap>>(this, "BuildingsChange", [this](const std::shared_ptr<Player::BuildingMap>& map) {
       if (!map || !m_curBuilding || isShowFinishProperty.get()) return;
       const auto it = map->find(m_curBuilding->type);
       if (it == map->end() || !it->second || !it->second->upgradeEvent) return;
       m_curBuilding = it->second;
       isShowFinishProperty.set(true);
       // Replaces the full bar set by FinishNow with the progress of the job that is still
       // running.
       RefreshTime();
     }));
}

void DetailPanel_View::Awake() {
  plat::GameObject& root = gameObject();
  // The paths are relative to the panel's root and must follow the node names and nesting of its
  // layout.
  finishButton = plat::Ref<plat::GameObject>(root.FindChild("Upgrading/TimeHourglassList/TimeHourglassList/FinishNow/FinishNowBtn"));
  m_percentBar = plat::Ref<plat::GameObject>(root.FindChild("Upgrading/Percent"));
  model = std::make_shared<DetailPanel_Model>(plat::Ref<DetailPanel_View>(this));
  model->scroll.Find(root, "Upgrading/TimeHourglassList/SideSlider", "Upgrading/TimeHourglassList/TimeHourglassList");
  initContext(model);
  model->scroll.Reset();
}

// Argument 0 is the building, without which nothing opens; argument 1 is the opening screen's tag
// and defaults to Building.
void DetailPanel_View::ShowMySelf(const Corvane::UI::UIArgs& args) {
  const auto* building = Corvane::UI::ArgAt<std::shared_ptr<Building>>(args, 0);
  const auto* tag = Corvane::UI::ArgAt<UiTag>(args, 1);
  if (building) ShowMySelf(*building, tag ? *tag : UiTag::Building);
}

void DetailPanel_View::ShowMySelf(const std::shared_ptr<Building>& building, UiTag tag) {
  if (shown() || !model) return;
  pre = tag;
  Building_Model::isInDetailPanel = true;
  if (!CanShow()) return;
  model->AddListener();
  // The building is set before RefreshAll, which returns at once without one.
  model->m_curBuilding = building;
  model->RefreshAll();
  // Stopping first keeps a single countdown running per panel.
  StopRoutine("countdown");
  StartRoutine("countdown", countdown());
  model->scroll.Reset();
  Messenger::Broadcast(EGameEvent::E_Open_Building_UpPanel);
}

void DetailPanel_View::HideMySelf() {
  // Several events can ask for closing; once the panel is hidden, further calls end here and the
  // toggle event is not sent again.
  if (!shown()) return;
  Building_Model::isInDetailPanel = false;
  CanHide();
  model->RemoveListener();
  StopRoutine("countdown");
  model->Requirements.clear();
  model->Rewards.clear();
  if (pre == UiTag::MainScreen) Messenger::Broadcast(EGameEvent::E_ShowBuilding_Toggle);
}

plat::Routine DetailPanel_View::countdown() {
  // Never ends by itself, so HideMySelf has to stop it. The wait comes first because RefreshAll
  // has just filled the panel.
  while (true) {
    co_await plat::WaitForSeconds{1.0f};
    model->RefreshTime();
  }
}

void DetailPanel_View::Register() { plat::ui::TemplateRegistry::Register<DetailPanel_View>("DetailPanel_View"); }
