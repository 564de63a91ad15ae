/*
 * Holds the state behind the colonize factory screen and keeps the station list, the model on
 * stage and the bound properties in step. Choosing a row leads to onOwnShipSelected, which records
 * the row, shows its station, recomputes the flags and restarts the progress display.
 * lastOwnSelected_ is the chosen row and curStation_ the station on stage; in produce mode the
 * latter is a producible kind, so the two can differ. Rows with work in progress are tracked in
 * upgradingButtons, which RefreshProcessing thins out as they finish. Server events change single
 * rows through RefreshShipBar, while RefreshShipList rebuilds the whole list.
 */
#include "strategy/colonize/ColonizeFactory_Model.h"

#include <algorithm>

#include "base/colonize/ColonizeStageBehaviour.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "strategy/colonize/ColonizeFactory_View.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::Localize;
using Corvane::UI::UIManager;
using Corvane::UI::UiTag;

}  // namespace

// The selection handlers are attached once and kept in selections_, so choosing a row in any of
// the three lists reaches its handler without a command.
ColonizeFactory_Model::ColonizeFactory_Model(plat::Ref<ColonizeFactory_View> view) : m_view(std::move(view)) {
  registerValues();
  selections_.push_back(ColonProduceList.onSelectionChanged([this] { OnProduceShipSelected(); }));
  selections_.push_back(ColonShipList.onSelectionChanged([this] { onOwnShipSelected(); }));
  selections_.push_back(skinList.onSelectionChanged([this] { OnChangeShipSkinSelected(); }));
}

ColonizeFactory_Model::~ColonizeFactory_Model() { RemoveListener(); }

// The strings are the keys for the bindings. Renaming a member does not affect them, but changing
// a string cuts off whatever binds to it.
void ColonizeFactory_Model::registerValues() {
  registerProperty("FactoryState", FactoryStateProperty);
  registerProperty("IsSLG", IsSLGProperty);
  registerProperty("ShowProduce", ShowProduceProperty);
  registerProperty("ShowChangeName", ShowChangeNameProperty);
  registerProperty("CurColoShipName", CurColoShipNameProperty);
  registerProperty("CurColoShipLevel", CurColoShipLevelProperty);
  registerProperty("UseMark", UseMarkProperty);
  registerProperty("TurretNeedFix", TurretNeedFixProperty);
  registerProperty("DefenseNeedFix", DefenseNeedFixProperty);
  registerProperty("Upgradable", UpgradableProperty);
  registerProperty("CanShowCancel", CanShowCancelProperty);
  registerProperty("CurrentbuildPercent", CurrentbuildPercentProperty);
  registerProperty("BuildTimeLast", BuildTimeLastProperty);
  registerProperty("NeedMine", NeedMineProperty);
  registerProperty("ProduceMetal", ProduceMetalProperty);
  registerProperty("ProduceCrystal", ProduceCrystalProperty);
  registerProperty("NeedTime", NeedTimeProperty);
  registerProperty("ProduceTime", ProduceTimeProperty);
  registerProperty("TimePercent", TimePercentProperty);
  registerProperty("ProduceCD", ProduceCDProperty);
  registerProperty("CurIcon", CurIconProperty);
  registerProperty("CurName", CurNameProperty);
  registerProperty("Exp", ExpProperty);
  registerProperty("ShowSkin", ShowSkinProperty);
  registerProperty("CostType", CostTypeProperty);
  registerProperty("CanBuy", CanBuyProperty);
  registerProperty("RankIcon", RankIconProperty);
  registerProperty("condition", conditionProperty);
  registerProperty("ShowEquip", ShowEquipProperty);
  registerProperty("ProduceEnergy", ProduceEnergyProperty);
  registerProperty("Color", ColorProperty);
  registerCollection("ColonShipList", ColonShipList);
  registerCollection("ColonProduceList", ColonProduceList);
  registerCollection("skinList", skinList);
  registerCommand("Upgrade", [this] { Upgrade(); });
  registerCommand("UpgradeSure", [this] { UpgradeSure(); });
  registerCommand("FixSure", [this] { FixSure(); });
  registerCommand("StepUpProduction", [this] { StepUpProduction(); });
  registerCommand("FinishNow", [this] { FinishNow(); });
  registerCommand("CancelOperation", [this] { CancelOperation(); });
  registerCommand("CloseProcess", [this] { CloseProcess(); });
  registerCommand("TurrentFactory", [this] { TurrentFactory(); });
  registerCommand("defenseFleets", [this] { defenseFleets(); });
  registerCommand("Refine", [this] { Refine(); });
  registerCommand("Equip", [this] { Equip(); });
  registerCommand("ChangeName", [this] { ChangeName(); });
  registerCommand("MarkSlg", [this] { MarkSlg(); });
  registerCommand("Produce", [this] { Produce(); });
  registerCommand("ProduceSelect", [this] { ProduceSelect(); });
  registerCommand("ProduceNow", [this] { ProduceNow(); });
  registerCommand("ProduceCancel", [this] { ProduceCancel(); });
  registerCommand("LeftClick", [this] { LeftClick(); });
  registerCommand("RightClick", [this] { RightClick(); });
  registerCommand("Skin", [this] { Skin(); });
  registerCommand("BuySkin", [this] { BuySkin(); });
  registerCommand("EquipSkin", [this] { EquipSkin(); });
  registerCommand("UnsalSkin", [this] { UnsalSkin(); });
}

// ---- state with side effects ----

void ColonizeFactory_Model::FactoryState(std::int32_t state) {
  // The old state is needed to tell whether the upgrade view opens or closes. NORMAL to UPGRADE
  // plays the tween forwards and UPGRADE to NORMAL backwards, while PRODUCE to PRODUCING plays
  // none.
  const std::int32_t before = FactoryStateProperty.get();
  FactoryStateProperty.set(state);
  ColonizeFactory_View* view = m_view.get();
  if (!view) return;
  view->refreshViewPort();
  const bool upgradeChanged = (before == STATE_UPGRADE) != (state == STATE_UPGRADE);
  if (upgradeChanged) view->PlayUpgradeTween(state == STATE_UPGRADE);
}

// The old row is switched off before the new one is switched on, so passing the same row again
// leaves it on. Null just clears the marks.
void ColonizeFactory_Model::LastOwnSelected(const RowPtr& row) {
  if (lastOwnSelected_) {
    lastOwnSelected_->ToggleProperty.set(false);
    lastOwnSelected_->CanReplaceProperty.set(false);
    lastOwnSelected_->InWorkingProperty.set(false);
    lastOwnSelected_->CanSetProperty.set(false);
  }
  if (row) {
    row->ToggleProperty.set(true);
    if (canSelectRankShip && row->myShip) {
      // A station can enter the arena when it is free or defending home. The two marks exclude
      // each other: replace if the player already has an arena ship, set if there is none.
      const bool arenaAble =
          row->myShip->state == ColonizeStation::FREE || row->myShip->state == ColonizeStation::DEFEND_HOME;
      const bool hasArenaShip = Player::player && Player::player->GetRankColonizeStation() != nullptr;
      row->CanReplaceProperty.set(arenaAble && hasArenaShip);
      row->CanSetProperty.set(arenaAble && !hasArenaShip);
      row->InWorkingProperty.set(row->myShip->InWorking());
    }
  }
  // Stored before the skins are rebuilt, because RefreshSkinByColon finds the worn skin through
  // lastOwnSelected_.
  lastOwnSelected_ = row;
  if (ShowSkinProperty.get() && row && row->myShip) RefreshSkinByColon(row->myShip->type);
}

void ColonizeFactory_Model::lastProduceSelected(const std::shared_ptr<ColonizeProduceBtn>& row) {
  if (lastProduceSelected_) lastProduceSelected_->ToggleProperty.set(false);
  if (row) row->ToggleProperty.set(true);
  lastProduceSelected_ = row;
}

void ColonizeFactory_Model::curStation(const StationPtr& station) {
  // Pointers are compared and not uids, so a fresh object for the same station is shown again.
  // While UIState() is false the stage is left alone, but the station is still recorded.
  if (station != curStation_ && UIState()) showOnStage(station);
  curStation_ = station;
}

void ColonizeFactory_Model::showOnStage(const StationPtr& station) {
  if (!station) {
    ColonizeStageBehaviour::ResetStage(false);
  } else if (bProduce_) {
    ColonizeStageBehaviour::ChangeModelWithSelfCamera(station);
  } else {
    ColonizeStageBehaviour::ChangeModelWithSelfCamera2(station);
  }
}

// The flag also decides which of the two stage cameras showOnStage uses, so it must be set before
// a station is shown.
void ColonizeFactory_Model::BProduce(bool on) {
  bProduce_ = on;
  ColonizeStageBehaviour::SetBg(on);
}

// ---- the owned-station list ----

bool ColonizeFactory_Model::SortByID(const StationPtr& a, const StationPtr& b) {
  // Higher levels come first, then lower types, then lower uids. The uid settles ties, so the
  // order does not depend on how the stations arrived. Both pointers must be set, which is why
  // RefreshShipList removes nulls before sorting.
  if (a->level != b->level) return a->level > b->level;
  if (a->type != b->type) return static_cast<std::int8_t>(a->type) < static_cast<std::int8_t>(b->type);
  return a->uid < b->uid;
}

// Refills the list in display order, reusing rows by position, and then selects a station again.
// Because rows are reused, a row object may hold a different station afterwards.
void ColonizeFactory_Model::RefreshShipList() {
  ColonizeFactory_View* view = m_view.get();
  if (view && view->colonizeListView) view->colonizeListView->ResetPosition();
  std::vector<StationPtr> stations = ColonizeManager::GetColonizeShipShow(IsSLGProperty.get());
  std::erase(stations, nullptr);
  if (stations.empty()) return;  // the rows already listed stay
  StationPtr defender;
  if (auto it = std::find_if(stations.begin(), stations.end(), [](const StationPtr& s) { return s->InDefendHome(); });
      it != stations.end()) {
    // The home defender is taken out before the sort and put back in front, whatever its level:
    // levels 9, 7 and a defender at 3 are listed as 3, 9, 7.
    defender = *it;
    stations.erase(it);
  }
  std::stable_sort(stations.begin(), stations.end(), SortByID);
  if (defender) stations.insert(stations.begin(), defender);
  // Rows may change stations below, so the old entries no longer hold; the loop adds those at work
  // again.
  upgradingButtons.clear();
  const bool isSlg = IsSLGProperty.get();
  plat::bind::Handle<plat::bind::Context> self = handle();
  auto operate = [self](const StationPtr& s) {
    if (auto* m = static_cast<ColonizeFactory_Model*>(self.get())) m->OperateBarHandler(s);
  };
  auto changeRank = [self](const StationPtr& s) {
    if (auto* m = static_cast<ColonizeFactory_Model*>(self.get())) m->ChangeShipRankType(s);
  };
  for (std::size_t i = 0; i < stations.size(); ++i) {
    RowPtr row = ColonShipList.at(i);
    if (row) {
      row->Refresh(stations[i], isSlg, canSelectRankShip);
    } else {
      row = std::make_shared<ColonizeShipButton>(stations[i], operate, changeRank, isSlg, canSelectRankShip);
      ColonShipList.add(row);
    }
    if (stations[i]->InWorking()) joinUpgrading(row);
  }
  while (ColonShipList.size() > stations.size()) ColonShipList.removeAt(ColonShipList.size() - 1);
  // The uid given by the view wins if it is not 0, then the station now held by the last selected
  // row, then the first in the list.
  std::int32_t uid = stations.front()->uid;
  if (view && view->curretUid != 0) {
    uid = view->curretUid;
  } else if (lastOwnSelected_ && lastOwnSelected_->myShip) {
    uid = lastOwnSelected_->myShip->uid;
  }
  SetOwnSelected(uid);
}

ColonizeFactory_Model::RowPtr ColonizeFactory_Model::getOwnListButton(std::int32_t uid) const {
  for (std::size_t i = 0; i < ColonShipList.size(); ++i) {
    if (RowPtr row = ColonShipList.at(i); row->shipUID == uid) return row;
  }
  return nullptr;
}

void ColonizeFactory_Model::SetOwnSelected(std::int32_t uid) {
  RowPtr row = getOwnListButton(uid);
  // An unknown uid falls back to the first row. In an empty list that is null too, and the
  // selection is cleared.
  if (!row) row = ColonShipList.at(0);
  ColonShipList.setSelectedItem(row.get());
  // Called directly in case the list reports no change. If its callback has already run, the
  // handler normally takes its short path.
  onOwnShipSelected();
}

// Brings the screen in line with the selected row. LastOwnSelected comes before CheckShipState and
// RefreshColoNameAndLevel, because both read the row it stores.
void ColonizeFactory_Model::onOwnShipSelected() {
  RowPtr selected = ColonShipList.selectedItem();
  if (!selected) {
    ShowChangeNameProperty.set(false);
    return;
  }
  // The same row with its station still shown needs just its flags and timers renewed. After
  // curStation_ has been cleared, or when its uid is 0, the full path runs even for the same row.
  if (selected == lastOwnSelected_ && curStation_ && curStation_->uid != 0) {
    CheckShipState();
    RefreshProcessing();
    return;
  }
  const Slg& slg = Slg::instance();
  const bool mapListing = IsSLGProperty.get() && !slg.In3V3() && !slg.InCampBattle();
  // The mark is offered for a station on the map, except in the map listing outside the two battle
  // kinds.
  UseMarkProperty.set(!mapListing && selected->myShip && selected->myShip->state == ColonizeStation::SLGMAP);
  LastOwnSelected(selected);
  curStation(selected->myShip);
  CheckShipState();
  selected->SetSignIcon(false);
  RefreshProcessing();
  RefreshColoNameAndLevel();
  ShowChangeNameProperty.set(true);
  refreshShapeOfShownShip();
}

// In the arena guide the shown ship is put into its Defend shape. Outside it, when ranking ships
// can be chosen, a ship in Defend is turned to Attack; other cases are left as they are.
void ColonizeFactory_Model::refreshShapeOfShownShip() {
  ColonizeShipBehaviour* shown = ColonizeShipBehaviour::current.get();
  if (!shown || !shown->colonizeStation) return;
  if (RankChallengeManager::InArenaGuide()) {
    shown->colonizeStation->colonizeState = 0;
    shown->SetCurrentState(ColonizeStation::ShipState::Defend);
  } else if (canSelectRankShip && shown->CurrentState() == ColonizeStation::ShipState::Defend) {
    shown->colonizeStation->colonizeState = 1;
    shown->SetCurrentState(ColonizeStation::ShipState::Attack);
  }
}

// Recomputes the repair, upgrade and cancel flags from the selected row and returns true while its
// station is upgrading or being repaired. Without a selected station it returns false and leaves
// the flags as they were.
bool ColonizeFactory_Model::CheckShipState() {
  if (!lastOwnSelected_ || !lastOwnSelected_->myShip) return false;
  ColonizeStation& s = *lastOwnSelected_->myShip;
  const bool campWar = Slg::instance().InCampBattle();
  // A repair price of 1 or more counts as damage, and in a camp battle the marks are kept off.
  TurretNeedFixProperty.set(!campWar && s.GetTurretFixCry() >= 1);
  DefenseNeedFixProperty.set(!campWar && s.GetRefineAndGuardFixCry() >= 1);
  lastOwnSelected_->ChangeColonizeFixState();
  UpgradableProperty.set(s.state != ColonizeStation::BROKEN);
  const bool working = s.colonizeUpgradeEvent != nullptr || s.state == ColonizeStation::REPAIRING;
  CanShowCancelProperty.set(working);
  return working;
}

void ColonizeFactory_Model::RefreshProcessing() {
  const std::int32_t state = FactoryState();
  // Done before the check for an empty list, so the production clock also runs when no station is
  // being upgraded or repaired.
  if (state == STATE_PRODUCE || state == STATE_PRODUCING) RefreshProduceTimer();
  if (upgradingButtons.empty()) return;
  RefreshUpTime();
  // Goes backwards because erasing shifts the later entries, which have already been visited.
  for (std::size_t i = upgradingButtons.size(); i-- > 0;) {
    if (!upgradingButtons[i] || upgradingButtons[i]->WorkingOver())
      upgradingButtons.erase(upgradingButtons.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void ColonizeFactory_Model::RefreshUpTime() {
  if (!CanShowCancelProperty.get() || !curStation_) return;
  // The station's own upgrade timer comes first. Since the cancel flag stands for an upgrade or a
  // repair, a station without an upgrade falls back to the player's repair timer.
  std::shared_ptr<TimeEvent> timer = curStation_->colonizeUpgradeEvent;
  if (!timer && Player::player) timer = Player::player->ColonizeShipFixEvent();
  if (!timer) return;
  // A finished timer shows a full bar, no time and a price of 0 until the event that closes the
  // work arrives.
  if (timer->isOver()) {
    CurrentbuildPercentProperty.set(1.0f);
    BuildTimeLastProperty.set("");
    NeedMineProperty.set(0);
    return;
  }
  const float left = timer->RemainTime();
  CurrentbuildPercentProperty.set(timer->getPercent());
  BuildTimeLastProperty.set(Player::getRemainTime(static_cast<std::int32_t>(left)));
  NeedMineProperty.set(Player::getTimeCost(left));
}

void ColonizeFactory_Model::RefreshColoNameAndLevel() {
  if (!lastOwnSelected_ || !lastOwnSelected_->myShip) return;
  CurColoShipNameProperty.set(plat::ui::EscapeMarkup(lastOwnSelected_->myShip->GetName()));
  CurColoShipLevelProperty.set(plat::text::Format("{0}{1}", Localize("LV"), lastOwnSelected_->myShip->level));
}

void ColonizeFactory_Model::joinUpgrading(const RowPtr& row) {
  // A row may join several times, from a list refresh and from events, so duplicates are kept out.
  if (std::find(upgradingButtons.begin(), upgradingButtons.end(), row) == upgradingButtons.end())
    upgradingButtons.push_back(row);
}

void ColonizeFactory_Model::forgetUpgrading(const ColonizeShipButton* row) {
  std::erase_if(upgradingButtons, [row](const RowPtr& r) { return r.get() == row; });
}

// Updates one row for the state an event reports, which need not be the state stored on the
// station. A uid without a row returns null and changes nothing.
ColonizeFactory_Model::RowPtr ColonizeFactory_Model::RefreshShipBar(std::int32_t uid, ColonizeStation::State state) {
  RowPtr row = getOwnListButton(uid);
  if (!row) return nullptr;
  switch (state) {
    case ColonizeStation::FREE:
      // If the player no longer has the station, the row keeps its old object and is still marked
      // as available.
      if (auto station = Player::player ? Player::player->getColonizeStationByUID(uid) : nullptr) row->myShip = station;
      row->Avaliable();
      forgetUpgrading(row.get());
      break;
    case ColonizeStation::BROKEN:
      row->UnFixed();
      break;
    case ColonizeStation::REPAIRING:
      row->Fixing();
      joinUpgrading(row);
      break;
    case ColonizeStation::CANCELUPGRADE:
      row->Upgrading(true);
      break;
    default:
      // UPGRADING ends up here. Without an upgrade event on the station there is no timer to
      // follow, so the row is not marked.
      if (row->myShip && row->myShip->colonizeUpgradeEvent) {
        row->Upgrading(false);
        joinUpgrading(row);
      }
      break;
  }
  // Recomputes the flags of the selected row, which may be a different one from the row just
  // changed.
  CheckShipState();
  return row;
}

// Removes the selected station from the player's list and its row from the screen, then selects
// the first remaining row.
void ColonizeFactory_Model::DeleteOwnSelected() {
  if (!curStation_) return;
  if (Player::player) std::erase(Player::player->ColonizeStationList(), curStation_);
  if (lastOwnSelected_) {
    // The row leaves upgradingButtons too, as that list shares ownership and would otherwise go on
    // updating a deleted station.
    forgetUpgrading(lastOwnSelected_.get());
    ColonShipList.remove(lastOwnSelected_.get());
  }
  curStation(nullptr);
  // With the old row forgotten, the selection below takes the full path and does not touch the
  // removed row's marks.
  lastOwnSelected_.reset();
  if (ColonShipList.empty()) {
    ShowChangeNameProperty.set(false);
    return;
  }
  ColonShipList.setSelectedItem(ColonShipList.at(0).get());
  onOwnShipSelected();
}

// Drops the produce rows, both remembered selections and the upgrading list, and empties the
// upgrade view. The owned rows stay in ColonShipList for RefreshShipList to reuse.
void ColonizeFactory_Model::ClearCache() {
  if (ColonizeFactory_View* view = m_view.get()) view->InitUpgradeView(nullptr);
  ColonProduceList.clear();
  lastProduceSelected_.reset();
  lastOwnSelected_.reset();
  upgradingButtons.clear();
}

void ColonizeFactory_Model::refreshAllTurretCounts() {
  for (const RowPtr& row : ColonShipList.items()) row->RefreshTurretPopulation();
}
