/*
 * Keeps the bindable state of the colonize ship screen and turns its commands and game events into
 * changes of that state. The constructor registers properties, lists and commands once;
 * AddListener and RemoveListener attach and detach the game events around each showing. Picking a
 * row sends a change request and closes m_CanChange; the answer arrives in COLONIZE_CHANGE, which
 * swaps the shown model, refreshes what derives from it and opens the gate again. Several refresh
 * methods read the shown model, so it has to be set before they run.
 */
#include "strategy/colonize/ColonizeShip_Model.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/colonize/ColonizeOrbitChange.h"
#include "base/refinery/RefineBehaviour.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/tables/rows/Refinery.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/host/JShareManager.h"
#include "scene/camera/TBOrbit.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/ColonizeShipScene.h"
#include "strategy/colonize/ColonizeShipSort.h"
#include "strategy/colonize/ColonizeShip_View.h"
#include "strategy/colonize/ShipEditor.h"
#include "strategy/colonize/ShownStation.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UIManager.h"

using Corvane::UI::UiTag;

namespace {

// Switches the ship collider through the model's editor; a model that has none is left alone.
// RefreshColonizeStation turns it on for the outgoing model and off for the incoming one.
void setEditorShipColliders(ColonizeShipBehaviour* model, bool on) {
  if (DefendEditBehaviour* editor = EditorOfModel(model)) editor->SetShipCollider(on);
}

bool stageSwapping() { return !ColonizeOrbitChange::changeFinshed(); }

// Kept in the change list: free, defending home or in the arena, nothing awaiting a
// crystal repair.
bool changeListKeeps(const ColonizeStation& station) {
  if (station.state != ColonizeStation::FREE && !station.InDefendHome() && !station.InRanking()) return false;
  // Both repair costs must be zero or less: costs of 0 and 5 drop the station, since 5 <= 0 fails,
  // even when its state passed the test above.
  return station.GetTurretFixCry() <= 0 && station.GetRefineAndGuardFixCry() <= 0;
}

}  // namespace

ColonizeShip_Model::ColonizeShip_Model(plat::Ref<ColonizeShip_View> view) : m_view(std::move(view)) {
  const std::pair<const char*, plat::bind::Property<bool>*> flags[] = {
      {"CanShare", &CanShareProperty},         {"ShowDrill", &ShowDrillProperty},
      {"NewUnit", &NewUnitProperty},           {"InSafeMode", &InSafeModeProperty},
      {"InCollect", &InCollectProperty},       {"HaveHulk", &HaveHulkProperty},
      {"CanCollectRes", &CanCollectResProperty}, {"IsChangeOut", &IsChangeOutProperty},
      {"CanBuy", &CanBuyProperty},             {"ShowEquip", &ShowEquipProperty},
      {"IsUpgrading", &IsUpgradingProperty},   {"ShowUpgrade", &ShowUpgradeProperty},
      {"ShowSkin", &ShowSkinProperty},         {"IsShowShareList", &IsShowShareListProperty},
      {"ShareARBtn", &ShareARBtnProperty},     {"IsOpenColonAtk", &IsOpenColonAtkProperty}};
  for (const auto& [name, property] : flags) registerProperty(name, *property);
  registerProperty("ShipUIState", ShipUIStateProperty);
  registerProperty("CostType", CostTypeProperty);
  registerProperty("MineCost", MineCostProperty);
  const std::pair<const char*, plat::bind::Property<std::string>*> texts[] = {
      {"ColonizeShipName", &ColonizeShipNameProperty}, {"ShipLevel", &ShipLevelProperty},
      {"SafeTime", &SafeTimeProperty},                 {"CollectPercentLabel", &CollectPercentLabelProperty},
      {"Color", &ColorProperty},                       {"condition", &conditionProperty},
      {"RankIcon", &RankIconProperty},                 {"TimeRemain", &TimeRemainProperty}};
  for (const auto& [name, property] : texts) registerProperty(name, *property);
  registerProperty("CollectPercent", CollectPercentProperty);
  registerProperty("BuildPerent", BuildPerentProperty);
  registerCollection("ColonShipList", ColonShipList);
  registerCollection("refineList", refineList);
  registerCollection("skinList", skinList);

  const std::pair<const char*, void (ColonizeShip_Model::*)()> commands[] = {
      {"Change", &ColonizeShip_Model::Change},
      {"ShipEdit", &ColonizeShip_Model::ShipEdit},
      {"defenseFleets", &ColonizeShip_Model::defenseFleets},
      {"Factory", &ColonizeShip_Model::Factory},
      {"Compound", &ColonizeShip_Model::Compound},
      {"Refine", &ColonizeShip_Model::Refine},
      {"Equip", &ColonizeShip_Model::Equip},
      {"ShowShareList", &ColonizeShip_Model::ShowShareList},
      {"Share", &ColonizeShip_Model::Share},
      {"ShareAR", &ColonizeShip_Model::ShareAR},
      {"ClearCache", &ColonizeShip_Model::ClearCache},
      {"CollectAllRes", &ColonizeShip_Model::CollectAllRes},
      {"CollectHulks", &ColonizeShip_Model::CollectHulks},
      {"Drill", &ColonizeShip_Model::Drill},
      {"ColseDrill", &ColonizeShip_Model::ColseDrill},
      {"AtkFleetDrill", &ColonizeShip_Model::AtkFleetDrill},
      {"ColonizeShipDrill", &ColonizeShip_Model::ColonizeShipDrill},
      {"ColonizeShipAttack", &ColonizeShip_Model::ColonizeShipAttack},
      {"ColonizeShipAttackBattle", &ColonizeShip_Model::ColonizeShipAttackBattle},
      {"Upgrade", &ColonizeShip_Model::Upgrade},
      {"UpgradeSure", &ColonizeShip_Model::UpgradeSure},
      {"UpgradeExit", &ColonizeShip_Model::UpgradeExit},
      {"CloseUpgrade", &ColonizeShip_Model::CloseUpgrade},
      {"StepUpProduction", &ColonizeShip_Model::StepUpProduction},
      {"FinishNow", &ColonizeShip_Model::FinishNow},
      {"Cancel", &ColonizeShip_Model::Cancel},
      {"SendCancelUp", &ColonizeShip_Model::SendCancelUp},
      {"CloseUpgrading", &ColonizeShip_Model::CloseUpgrading},
      {"Skin", &ColonizeShip_Model::Skin},
      {"BuySkin", &ColonizeShip_Model::BuySkin},
      {"EquipSkin", &ColonizeShip_Model::EquipSkin},
      {"UnsalSkin", &ColonizeShip_Model::UnsalSkin}};
  for (const auto& entry : commands) {
    // Copies the member pointer out of the table, which lives only until the constructor returns;
    // a lambda holding a reference to the entry would outlive it.
    const auto command = entry.second;
    registerCommand(entry.first, [this, command] { (this->*command)(); });
  }
  // Kept in selections_, not listeners_, so RemoveListener leaves both handlers attached and the
  // next show need not register them again.
  selections_.push_back(ColonShipList.onSelectionChanged([this] { OnChangeShipSelected(); }));
  selections_.push_back(skinList.onSelectionChanged([this] { OnChangeShipSkinSelected(); }));
}

ColonizeShip_Model::~ColonizeShip_Model() { RemoveListener(); }

void ColonizeShip_Model::InCollect(bool value) {
  InCollectProperty.set(value);
  ColonizeManager::m_incollect = value;
}

void ColonizeShip_Model::colonizeShip(ColonizeShipBehaviour* model) {
  if (m_colonizeShip.get() != model) m_colonizeShip = plat::Ref<ColonizeShipBehaviour>(model);
  RefreshRefineList(model);
}

void ColonizeShip_Model::lastSelectShip(std::shared_ptr<ColonizeChangeShipButton> row) {
  lastSelectShip_ = std::move(row);
  if (lastSelectShip_) SelectShip(lastSelectShip_->shipUID);
}

ColonizeShip_Model::StationPtr ColonizeShip_Model::shownStation() const {
  ColonizeShipBehaviour* shown = m_colonizeShip.get();
  return shown ? shown->colonizeStation : nullptr;
}

// ---- listeners ----

void ColonizeShip_Model::AddListener() {
  // Clears first, so a second call without a RemoveListener in between does not subscribe each
  // handler twice and run it twice per event.
  RemoveListener();
  auto add = [this](EGameEvent event, auto listener) {
    listeners_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  add(EGameEvent::E_Colonize_Upgrade, Listener<std::int32_t>(this, "up", [this](const std::int32_t& uid) { ColonizeUpHandler(uid); }));
  add(EGameEvent::E_Colonize_UpgradeOver,
      Listener<std::int32_t>(this, "upOver", [this](const std::int32_t& uid) { ShipUpgradeFinishHandler(uid); }));
  add(EGameEvent::E_Colonize_FinishUpgrade,
      Listener<std::int32_t>(this, "upFinish", [this](const std::int32_t& uid) { ShipUpgradeFinishHandler(uid); }));
  add(EGameEvent::E_Colonize_CancelUpgrade,
      Listener<std::int32_t>(this, "upCancel", [this](const std::int32_t& uid) { ColonizeUpCancelHandler(uid); }));
  add(EGameEvent::E_REFRESH_RES_COLLECT_RSP,
      Listener<std::int8_t>(this, "collect", [this](const std::int8_t& key) { REFRESH_RES_COLLECT_RSP(key); }));
  add(EGameEvent::E_COLLECT_HULK_RSP, Listener<std::int32_t, std::int32_t>(this, "hulk", [this](const auto& metal, const auto& coin) {
        COLLECT_HULK_RSP(metal, coin);
      }));
  add(EGameEvent::E_COLONIZE_CHANGE,
      Listener<bool, StationPtr, StationPtr>(this, "change", [this](const bool& ok, const StationPtr& a, const StationPtr& b) {
        COLONIZE_CHANGE(ok, a, b);
      }));
  add(EGameEvent::E_RefineBuilding_ResCount, Listener<>(this, "resCount", [this] { OnResCountChange(); }));
  add(EGameEvent::E_ExitColonizeUpgrade, Listener<>(this, "exitUp", [this] { CloseUpgrade(); }));
  // The three values of the event are ignored: it only signals that the shown model should be read
  // again, and with no model shown nothing is touched.
  add(EGameEvent::E_REFRESH_RES_RSP, Listener<std::int32_t, bool, bool>(this, "res", [this](const std::int32_t&, const bool&, const bool&) {
        if (ColonizeShipBehaviour* shown = m_colonizeShip.get()) {
          RefreshRefineList(shown);
          refreshCanCollectState();
        }
      }));
  add(EGameEvent::E_colonizeStationListChange,
      Listener<std::shared_ptr<Player::StationList>>(this, "stations", [this](const std::shared_ptr<Player::StationList>& list) {
        if (list) colonizeStationListChange(*list);
      }));
  add(EGameEvent::E_CollectedHulk, Listener<>(this, "hulkMined", [this] { CollectedHulk(); }));
  add(EGameEvent::E_buySkin, Listener<std::int16_t>(this, "bought", [this](const std::int16_t& sid) { BuySkinAndChange(sid); }));
  add(EGameEvent::E_ChangeSkin, Listener<>(this, "skins", [this] { RefreshSkinCount(); }));
  add(EGameEvent::E_ChangeColonizeName_RSP,
      Listener<std::int32_t>(this, "rename", [this](const std::int32_t& uid) { ChangeColonizeName_RSP(uid); }));
}

void ColonizeShip_Model::RemoveListener() { listeners_.clear(); }

// ---- the change list ----

void ColonizeShip_Model::RefreshShipList() {
  // Fills the rows by position instead of rebuilding the list: existing rows are refreshed from
  // the next kept station, missing ones are added and the surplus is cut from the end. With 5 rows
  // and 3 kept stations, rows 0 to 2 are refreshed, then row 4 and row 3 go. A row therefore
  // belongs to a position, not to a station. Without a player the list stays as it is.
  if (!Player::player) return;
  Player::StationList& stations = Player::player->ColonizeStationList();
  SortStationsByID(stations);
  std::size_t index = 0;
  for (const StationPtr& station : stations) {
    // Skipped stations do not advance index, so the rows have no gaps: with stations A, B, C and B
    // dropped, C gets row 1.
    if (!station || !changeListKeeps(*station)) continue;
    std::shared_ptr<ColonizeChangeShipButton> row;
    if (index < ColonShipList.size()) {
      row = ColonShipList.at(index);
      row->refresh(station);
    } else {
      row = std::make_shared<ColonizeChangeShipButton>(station);
      ColonShipList.add(row);
    }
    if (station->InDefendHome() && !BattleManager::isDrill) SetChangeSelected(row);
    ++index;
  }
  while (ColonShipList.size() > index) ColonShipList.removeAt(ColonShipList.size() - 1);
}

// The refresh's own selection of the defender: marked first, so that the selection
// handler sees the row chosen already and sends nothing.
void ColonizeShip_Model::SetChangeSelected(const std::shared_ptr<ColonizeChangeShipButton>& row) {
  lastSelectShip(row);
  ColonShipList.SelectItem(ColonShipList.indexOf(row.get()));
}

// Turns on the rows with this uid and turns off the rest; a uid that no row has clears all marks.
// SelectItem is not called, so this only marks and leaves the list's selection to the caller.
void ColonizeShip_Model::SelectShip(std::int32_t uid) {
  for (const auto& row : ColonShipList.items()) row->Toggle(row->shipUID == uid);
}

// Lets one change request out at a time: m_CanChange stays false after the send, and picks made
// until it is opened again are dropped, not queued.
void ColonizeShip_Model::OnChangeShipSelected() {
  if (stageSwapping() || !m_CanChange) return;
  std::shared_ptr<ColonizeChangeShipButton> row = ColonShipList.selectedItem();
  if (!row || row == lastSelectShip_) return;
  lastSelectShip(row);
  // Closed before the send, not after it: an answer handled inside the call opens the gate, and
  // closing it afterwards would block further picks.
  m_CanChange = false;
  DefendManager::SendChangeColonize(row->shipUID, true);
}

// Handles the answer to a change request. With ok and a next station, the rows,
// BattleManager::currentShip and the shown model are brought up to date; otherwise only the gate
// is opened. previous may be null, and then the rows are left alone.
void ColonizeShip_Model::COLONIZE_CHANGE(bool ok, const StationPtr& previous, const StationPtr& next) {
  if (ok && next) {
    if (previous) ReplaceShip(previous, next);
    // Looks the station up again by uid, so currentShip holds the player's own record and not the
    // object carried by the event. With no such record currentShip becomes null and the shown
    // model stays.
    StationPtr record = Player::player ? Player::player->getColonizeStationByUID(next->uid) : nullptr;
    BattleManager::currentShip = record;
    if (record) RefreshColonizeStation(record);
  }
  m_CanChange = true;
}

// Refreshes the rows of both ships in place, keeping their order and number. next is tested first,
// so a row that matches both uids is filled from next.
void ColonizeShip_Model::ReplaceShip(const StationPtr& previous, const StationPtr& next) {
  for (const auto& row : ColonShipList.items()) {
    if (next && row->shipUID == next->uid) {
      row->refresh(next);
    } else if (previous && row->shipUID == previous->uid) {
      row->refresh(previous);
    }
  }
  m_CanChange = true;
}

void ColonizeShip_Model::RefreshColonizeStation(const StationPtr& station) {
  // Has to precede the colonizeShip call: that call overwrites m_colonizeShip, and afterwards the
  // old model can no longer be reached from here to get its collider back.
  setEditorShipColliders(m_colonizeShip.get(), true);
  ColonizeShipScene& scene = ColonizeShipScene::hooks();
  colonizeShip(scene.replaceColonialShip ? scene.replaceColonialShip(station) : nullptr);
  ColonizeShipBehaviour* shown = m_colonizeShip.get();
  setEditorShipColliders(shown, false);
  if (shown && shown->colonizeStation) refreshShipInfo(*shown->colonizeStation);
  refreshNewUnittag();
  refreshCanCollectState();
  SoundKit::playSound("SE_Switch_Colonize");
}

// Toggles the change list. CloseUpgrade runs before the swap test, so it takes effect even while
// the models are being swapped.
void ColonizeShip_Model::Change() {
  CloseUpgrade();
  if (stageSwapping()) return;
  const bool open = !IsChangeOutProperty.get();
  IsChangeOutProperty.set(open);
  if (open) ShowSkinProperty.set(false);
  SoundKit::playSound(open ? "SE_ColList_Open" : "SE_ColList_Close");
  if (ColonizeShip_View* view = m_view.get()) view->ChangeTweenPlay();
  // Rows are filled from their own station again on both opening and closing, so values that
  // changed since the last refresh show up.
  for (const auto& row : ColonShipList.items()) {
    if (row->myShip) row->refresh(row->myShip);
  }
}

void ColonizeShip_Model::ChangeColonizeName_RSP(std::int32_t uid) {
  StationPtr record = Player::player ? Player::player->getColonizeStationByUID(uid) : nullptr;
  if (!record) return;
  for (const auto& row : ColonShipList.items()) {
    if (row->shipUID != uid) continue;
    // The custom name is escaped because characters in it could otherwise be read as markup when
    // the row shows it.
    row->Name(plat::ui::EscapeMarkup(record->m_customName));
    // Without this the next Change could refresh the row from an older station object and bring
    // the former name back.
    row->myShip = record;
    return;
  }
}

void ColonizeShip_Model::colonizeStationListChange(const std::vector<StationPtr>& stations) {
  StationPtr shown = shownStation();
  if (!shown) return;
  // The list only tells whether the shown uid is still in it; the texts are then taken from the
  // shown model's own record.
  const bool listed = std::any_of(stations.begin(), stations.end(), [&](const StationPtr& s) { return s && s->uid == shown->uid; });
  if (listed) refreshShipInfo(*shown);
}

void ColonizeShip_Model::ClearCache() {
  ColonShipList.clear();
  if (ColonizeShip_View* view = m_view.get()) view->HideUpgradeView();
}

// ---- the shown ship ----

void ColonizeShip_Model::initColonizeStation(ColonizeShipBehaviour& model) {
  // Sets the model first, because the steps after it work on the shown ship. Unlike
  // RefreshColonizeStation, this method does not touch the ship colliders;
  // ColonizeShip_View::SetColonizeShip handles them before it calls here.
  colonizeShip(&model);
  model.resetALlShipPosition();
  if (model.colonizeStation) refreshShipInfo(*model.colonizeStation);
  refreshNewUnittag();
  refreshCanCollectState();
  checkCollectHulks();
}

void ColonizeShip_Model::refreshShipInfo(const ColonizeStation& station) {
  IsUpgradingProperty.set(station.colonizeUpgradeEvent != nullptr);
  ShipLevelProperty.set(fmt::format("{}{}", Corvane::UI::Localize("LV"), station.level));
  ColonizeShipNameProperty.set(Corvane::UI::Localize(station.name));
}

// A building whose position is exactly zero on all three axes counts as not yet placed; one at 0,
// 0, 3.5 counts as placed. One unplaced building is enough to set the flag, and with no station
// the flag keeps its last value.
void ColonizeShip_Model::refreshNewUnittag() {
  StationPtr station = ShownColonizeStation();
  if (!station) return;
  bool unplaced = false;
  for (const auto& refinery : station->buildings.values()) {
    if (refinery && refinery->positionX == 0.0f && refinery->positionY == 0.0f && refinery->positionZ == 0.0f) unplaced = true;
  }
  NewUnitProperty.set(unplaced);
}

void ColonizeShip_Model::OnResCountChange() {
  RefreshRefineList(m_colonizeShip.get());
  refreshCanCollectState();
}

// Groups the refineries into at most one row per kind. For crystal, metal, crystal the list
// becomes a crystal row fed twice and a metal row fed once, in the order the kinds first appear.
// With no editor the method leaves before the clear, so the old rows stay.
void ColonizeShip_Model::RefreshRefineList(ColonizeShipBehaviour* model) {
  DefendEditBehaviour* editor = EditorOfModel(model);
  if (!editor) return;
  refineList.clear();
  std::shared_ptr<RefineButton> crystal, metal;
  for (const auto& placed : editor->BuildUnits) {
    RefineBehaviour* refinery = placed.get();
    const std::shared_ptr<RefineBuilding> row = refinery ? refinery->refine() : nullptr;
    if (!row) continue;
    // slot points at the local variable for the kind, so the code below serves both kinds; another
    // refineType gives null and the building is skipped.
    std::shared_ptr<RefineButton>* slot = row->refineType == RefineBuilding::REFINE_TYPE_CRYSTAL ? &crystal
                                          : row->refineType == RefineBuilding::REFINE_TYPE_METAL ? &metal
                                                                                                 : nullptr;
    if (!slot) continue;
    // The first building of a kind creates the row and fills it through Refresh, then passes
    // through AddData like the later ones, so AddData gets each building once.
    if (!*slot) {
      *slot = std::make_shared<RefineButton>();
      (*slot)->Refresh(row);
      refineList.add(*slot);
    }
    (*slot)->AddData(row);
  }
}

void ColonizeShip_Model::RefreshScreenTimer() {
  const std::shared_ptr<SafeTimeEvent> safe = Player::player ? Player::player->safeTimeEvent() : nullptr;
  // The flag is true only with a non-null safe, which is why the next line can use safe without
  // testing it. When safe mode ends the flag drops but the last time text stays.
  InSafeModeProperty.set(safe && !safe->isOver());
  if (InSafeModeProperty.get()) SafeTimeProperty.set(Player::getRemainTime(static_cast<std::int32_t>(safe->RemainTime())));
  // Reads the focused model, not m_colonizeShip; with no focused model the hulk flag keeps its
  // last value.
  if (ColonizeShipBehaviour* focused = ColonizeShipBehaviour::current.get()) HaveHulkProperty.set(!focused->debrisList.empty());
}

// ---- links and sharing ----

void ColonizeShip_Model::openPanel(std::int32_t tag, const Corvane::UI::UIArgs& args) {
  // The swap test sits here, so a link that does nothing but open a panel needs none of its own.
  if (stageSwapping()) return;
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Enter(static_cast<UiTag>(tag), args);
}

void ColonizeShip_Model::ShipEdit() { openPanel(static_cast<std::int32_t>(UiTag::ShipEdit), {}); }

void ColonizeShip_Model::defenseFleets() {
  if (StationPtr station = ShownColonizeStation()) openPanel(static_cast<std::int32_t>(UiTag::DefendEdit), {station->uid});
}

void ColonizeShip_Model::Factory() {
  if (StationPtr station = ShownColonizeStation()) openPanel(static_cast<std::int32_t>(UiTag::TurretDeploy), {station->uid});
}

void ColonizeShip_Model::Compound() {
  // The argument is a fixed constant and not a uid, so this link works without a shown station.
  constexpr std::int32_t kStoreOther = 3;
  openPanel(static_cast<std::int32_t>(UiTag::EquipStorage), {kStoreOther});
}

void ColonizeShip_Model::Refine() {
  // Tests the swap itself, although openPanel does so too, because the warning below would
  // otherwise appear during a swap.
  if (stageSwapping()) return;
  StationPtr station = ShownColonizeStation();
  if (!station) return;
  if (!station->HasDeployedBuilding()) {
    Corvane::UI::UITopManager::popWarning("No_Refine");
    return;
  }
  openPanel(static_cast<std::int32_t>(UiTag::Refines), {station->uid});
}

void ColonizeShip_Model::Equip() {
  if (StationPtr station = ShownColonizeStation()) openPanel(static_cast<std::int32_t>(UiTag::Equipment), {station->uid});
}

void ColonizeShip_Model::ShowShareList() { IsShowShareListProperty.set(!IsShowShareListProperty.get()); }

void ColonizeShip_Model::Share() {
  if (ColonizeShip_View* view = m_view.get()) JShareManager::CreateShare({&view->gameObject()});
}
