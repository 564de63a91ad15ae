/*
 * Turns list selections, service events and a repeated progress poll into the property values that
 * the panel shows. Each tab keeps its own lists and selection in a FactoryTab, but both write the
 * same title, detail, cost and progress properties, so States() decides whose data the poll and
 * the resource refreshes use. A selection passes through onProduceSelected or onProductingSelected
 * to showDetail and ends in showRow. A started job passes through buildStarted into
 * STATE_PROCESSING, where RefreshUpTime follows it until SetUpgradeState leaves that state. Tab
 * changes go through switchTab, whose order of steps matters.
 */
#include "base/turrets/factory/TurretFactory_Model.h"

#include <any>

#include "base/turrets/DefenceNotices.h"
#include "base/turrets/factory/FactoryStage.h"
#include "base/turrets/factory/TurretFactory_View.h"
#include "base/workers/SCVManager.h"
#include "core/ResourceDefine.h"
#include "scene/camera/TBOrbit.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;

std::string FactoryText(const std::string& key) { return plat::ui::Localization::Get(key); }

// A pattern with its arguments; the pattern alone when it does not format.
template <class... Args>
std::string Formatted(const std::string& pattern, const Args&... args) {
  try {
    return plat::text::Format(pattern, args...);
  } catch (const plat::text::FormatError&) {
    return pattern;
  }
}

// Without a factory the level is 0, so a row that needs level 1 or more shows as locked instead of
// the lookup failing.
std::int32_t FactoryLevel() {
  const auto factory = TurretManager::turretFactory();
  return factory ? factory->level : 0;
}

template <class List>
void SelectFirst(List& list) {
  if (!list.empty()) list.SelectItem(0);
}

template <class Cell>
std::shared_ptr<TimeEvent> JobOf(const Cell& cell) {
  // The production event wins over the upgrade event; the result is null when the cell has
  // neither.
  if (cell.BldEvent()) return cell.BldEvent();
  return cell.UpEvent();
}

}  // namespace

TurretFactory_Model::TurretFactory_Model(plat::Ref<TurretFactory_View> view) : m_view(std::move(view)) {
  registerProperty("States", StatesProperty);
  registerProperty("State", StateProperty);
  registerProperty("Title", TitleProperty);
  registerProperty("Producting", ProductingProperty);
  registerProperty("AmmoNew", AmmoNewProperty);
  registerProperty("MaskState", MaskStateProperty);
  registerProperty("CanProduce", CanProduceProperty);
  registerProperty("CanUpgrade", CanUpgradeProperty);
  registerProperty("IsLock", IsLockProperty);
  registerProperty("Tip", TipProperty);
  registerProperty("Tips", TipsProperty);
  registerProperty("TurretName", TurretNameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("Hp", HpProperty);
  registerProperty("Dps", DpsProperty);
  registerProperty("HpUp", HpUpProperty);
  registerProperty("DpsUp", DpsUpProperty);
  registerProperty("HpTotal", HpTotalProperty);
  registerProperty("DpsTotal", DpsTotalProperty);
  registerProperty("UpgradeCount", UpgradeCountProperty);
  registerProperty("Range", RangeProperty);
  registerProperty("Energy", EnergyProperty);
  registerProperty("ProduceCost", ProduceCostProperty);
  registerProperty("RobotCost", RobotCostProperty);
  registerProperty("TimeCost", TimeCostProperty);
  registerProperty("WeaponIcon", WeaponIconProperty);
  registerProperty("DefendIcon", DefendIconProperty);
  registerProperty("WeaponTip", WeaponTipProperty);
  registerProperty("DefendTip", DefendTipProperty);
  registerProperty("RangeTip", RangeTipProperty);
  registerProperty("EnergyTip", EnergyTipProperty);
  registerProperty("CurrentbuildPercent", CurrentbuildPercentProperty);
  registerProperty("BuildTimeLast", BuildTimeLastProperty);
  registerProperty("NeedMine", NeedMineProperty);
  registerProperty("ShowInfo", ShowInfoProperty);
  registerProperty("TurretCount", TurretCountProperty);
  // Each tab registers its own pair of lists, unlike the detail properties above, which the two
  // tabs share.
  registerCollection("ProduceList", turrets.produceList);
  registerCollection("ProducingList", turrets.producingList);
  registerCollection("GuardProduceList", guards.produceList);
  registerCollection("GuardProducingList", guards.producingList);
  registerCollection("InfoList", InfoList);
  registerCollection("GuardInfoList", GuardInfoList);
  guards.produceList.setAutoSelect(true);
  // The returned subscriptions are kept in selections_, so the callbacks, which capture this, are
  // held no longer than the model itself.
  selections_.push_back(turrets.produceList.onSelectionChanged([this] { OnProduceButtonSelected(); }));
  selections_.push_back(turrets.producingList.onSelectionChanged([this] { OnProductingSelected(); }));
  selections_.push_back(guards.produceList.onSelectionChanged([this] { OnGuardProduceListSelected(); }));
  selections_.push_back(guards.producingList.onSelectionChanged([this] { OnGuardProductingSelected(); }));
  registerCommand("Produce", [this] { Produce(); });
  registerCommand("StepUpProduction", [this] { StepUpProduction(); });
  registerCommand("FinishNow", [this] { FinishNow(); });
  registerCommand("Cancel", [this] { Cancel(); });
  registerCommand("DoCancel", [this] { DoCancel(); });
  registerCommand("CancelProduce", [this] { CancelProduce(); });
  registerCommand("ChooseProduce", [this] { ChooseProduce(); });
  registerCommand("ShowTurretInfo", [this] { ShowTurretInfo(); });
  registerCommand("CloseInfo", [this] { CloseInfo(); });
  registerCommand("ToTurretPage", [this] { ToTurretPage(); });
  registerCommand("ToTurret", [this] { ToTurret(); });
  registerCommand("ToGuard", [this] { ToGuard(); });
  registerCommand("Back", [this] {
    if (m_view) m_view->back();
  });
}

// Members are destroyed in reverse order of declaration, so listeners_ and selections_ go before
// the tabs and properties that their callbacks use. Keep them declared last.
TurretFactory_Model::~TurretFactory_Model() = default;

void TurretFactory_Model::State(std::int32_t value) {
  StateProperty.set(value);
  // The broadcast follows each set, even when the value was already STATE_PRODUCE. STATE_UPGRADE
  // has the same number, 1, so setting it broadcasts too.
  if (value == STATE_PRODUCE) Messenger::Broadcast(EGameEvent::E_TurretUIEnterProduce, std::int32_t{1});
}

// Only records the tab and adjusts the stage and camera; the lists and States are left to
// switchTab. The hook and the camera may both be absent, in which case that step is skipped.
void TurretFactory_Model::BGuard(bool value) {
  bGuard_ = value;
  if (auto& showBG = TurretFactoryStage::hooks().showBG) showBG(!value);
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) value ? orbit->LockSomeThing(5, 230, 23) : orbit->UnLockSomeThing();
}

// ---- lists ----

template <class Kind>
void TurretFactory_Model::refreshProduce(FactoryTab<Kind>& tab, std::int32_t states) {
  // The rows are rebuilt before States is set, so observers of States find the new rows. Setting
  // States also makes this tab the current one, so a call for the hidden tab moves the poll and
  // refreshShown over to it.
  tab.RefreshProduce(TurretManager::turretFactory().get());
  StatesProperty.set(states);
}

void TurretFactory_Model::RefreshProduceTurret() { refreshProduce(turrets, turret); }
void TurretFactory_Model::RefreshProduceGuard() { refreshProduce(guards, guard); }

void TurretFactory_Model::RefreshProccessButtons() {
  // The tab hands each event and unit to the same handler that serves a fresh start reply, so
  // these jobs are selected and polled in the same way as new ones.
  turrets.RefreshProcessButtons([this](const auto& event, const auto& unit) { TURRET_BUILD_RSP(event, unit); });
}

void TurretFactory_Model::RefreshGuardProccessButtons() {
  guards.RefreshProcessButtons([this](const auto& event, const auto& unit) { Guard_BUILD_RSP(event, unit); });
}

template <class Kind>
void TurretFactory_Model::refreshProductList(FactoryTab<Kind>& tab) {
  // One result drives both the flag and the title, so they cannot disagree: with units listed the
  // title is the "Producting" text, otherwise the "UnBuild" text.
  const bool has = tab.RebuildProductList();
  ProductingProperty.set(has);
  TitleProperty.set(FactoryText(has ? "Producting" : "UnBuild"));
}

void TurretFactory_Model::RefreshProductList() { refreshProductList(turrets); }
void TurretFactory_Model::RefreshGuardProductList() { refreshProductList(guards); }

// Order matters here. OnBuild gives the cell its event before onProductingSelected tests HasJob(),
// and the state becomes STATE_PROCESSING before RefreshUpTime, which ignores the selected job in
// other states. That last call fills in the current tab's progress at once instead of at the next
// poll. A null event changes nothing; a unit without a cell is added but not selected.
template <class Kind, class Event, class Unit>
void TurretFactory_Model::buildStarted(FactoryTab<Kind>& tab, const std::shared_ptr<Event>& event,
                                       const std::shared_ptr<Unit>& unit) {
  if (!event) return;
  tab.AddUnit(unit);
  auto cell = tab.GetProductingButton(event->Uid());
  if (!cell) return;
  cell->OnBuild(event);
  tab.process.push_back(cell);
  refreshProductList(tab);
  tab.producingList.setSelectedItem(cell.get());
  onProductingSelected(tab);
  State(STATE_PROCESSING);
  RefreshUpTime();
}

void TurretFactory_Model::TURRET_BUILD_RSP(const std::shared_ptr<TurretProduceEvent>& event,
                                           const std::shared_ptr<Fort>& fort) {
  buildStarted(turrets, event, fort);
}

void TurretFactory_Model::Guard_BUILD_RSP(const std::shared_ptr<GuardProduceEvent>& event,
                                          const std::shared_ptr<GuardSatellite>& unit) {
  buildStarted(guards, event, unit);
}

// ---- selection ----

template <class Kind>
void TurretFactory_Model::onProduceSelected(FactoryTab<Kind>& tab) {
  // Both list callbacks and direct calls from selectBuildable arrive here, so the method reads the
  // selection from the list itself and tolerates an empty one.
  auto cell = tab.produceList.selectedItem();
  if (!cell) return;
  MaskStateProperty.set(true);
  State(STATE_PRODUCE);
  tab.SetProduce(cell);
  if constexpr (std::is_same_v<Kind, FactoryTurrets>) Messenger::Broadcast(EGameEvent::E_OnTurretProduceSelect, cell->sid);
  CanProduceProperty.set(!cell->IsLock());
  // Set before showDetail on purpose: showRow replaces this tip when the unit is at its top level
  // or the factory is too low for the next one. In other cases this text stays.
  if (!cell->IsLock() && cell->m_unit) TipProperty.set(FactoryLevelTip(cell->m_unit->needLevel));
  // Choosing a producible row drops the in-progress choice, so the poll and the finish and cancel
  // commands have no selected job to act on.
  tab.SetProducing(nullptr);
  showDetail(cell->m_unit);
}

template <class Kind>
void TurretFactory_Model::onProductingSelected(FactoryTab<Kind>& tab) {
  auto cell = tab.producingList.selectedItem();
  if (!cell) return;
  MaskStateProperty.set(false);
  tab.SetProducing(cell);
  if constexpr (std::is_same_v<Kind, FactoryTurrets>) Messenger::Broadcast(EGameEvent::E_OnSelectTurret, cell->m_unit);
  // An entry without a job opens in STATE_PRODUCE, which keeps the poll from treating it as
  // running.
  State(cell->HasJob() ? STATE_PROCESSING : STATE_PRODUCE);
  showDetail(cell->m_unit);
}

void TurretFactory_Model::OnProduceButtonSelected() { onProduceSelected(turrets); }
void TurretFactory_Model::OnGuardProduceListSelected() { onProduceSelected(guards); }
void TurretFactory_Model::OnProductingSelected() { onProductingSelected(turrets); }
void TurretFactory_Model::OnGuardProductingSelected() { onProductingSelected(guards); }

// Does nothing when the index was already chosen or lies outside the list; a negative index is
// refused before the cast to an unsigned size. selectedIndex changes only after the list has
// accepted the choice.
template <class Kind>
void TurretFactory_Model::selectBuildable(FactoryTab<Kind>& tab, int index) {
  if (index == tab.selectedIndex || index < 0 || static_cast<std::size_t>(index) >= tab.produceList.size()) return;
  tab.produceList.setSelectedItem(tab.produceList.at(static_cast<std::size_t>(index)).get());
  tab.selectedIndex = index;
  onProduceSelected(tab);
}

// Has no shortcut for a repeated index, unlike selectBuildable: after the in-progress list is
// rebuilt, index 0 can be a different unit, so the detail has to be filled again.
template <class Kind>
bool TurretFactory_Model::selectProducing(FactoryTab<Kind>& tab, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= tab.producingList.size()) return false;
  tab.producingList.setSelectedItem(tab.producingList.at(static_cast<std::size_t>(index)).get());
  onProductingSelected(tab);
  return true;
}

void TurretFactory_Model::SetButtonsSelected(int index) { selectBuildable(turrets, index); }
void TurretFactory_Model::SetGuardButtonSelected(int index) { selectBuildable(guards, index); }

void TurretFactory_Model::SetProductingSelected(int index) {
  if (!selectProducing(turrets, index)) return;
  if (Player::player && Player::player->ContainsMission(kGuideMission)) {
    // Comes after the selection, so the detail is already filled and only the cell's toggle is
    // turned off again.
    if (auto cell = turrets.producingList.selectedItem()) cell->Toggle(false);
  }
}

void TurretFactory_Model::SetGuardProductingSelected(int index) { selectProducing(guards, index); }

void TurretFactory_Model::SetTurretProSelectByUid(std::int32_t uid) {
  // A uid that is not in the list gives a negative index and leaves the current selection as it
  // was.
  const int index = turrets.ProducingIndexOf(uid);
  if (index >= 0) SetProductingSelected(index);
}

void TurretFactory_Model::SetGuardProSelectByUid(std::int32_t uid) {
  const int index = guards.ProducingIndexOf(uid);
  if (index >= 0) SetGuardProductingSelected(index);
}

// ---- detail ----

template <class Unit>
void TurretFactory_Model::refreshCosts(Unit& unit) {
  RobotCostProperty.set(SCVManager::haveSCV() ? "[DCDCDC]1[-]" : "[C74242]1[-]");
  TimeCostProperty.set(Player::getRemainTime(unit.BuildTime()));
  const std::int32_t crystal = Player::player ? Player::player->Crystal() : 0;
  // Strictly less, the same rule as the check made before producing: with a cost of 500, 499
  // crystal gets the C74242 colour and 500 gets DCDCDC.
  ProduceCostProperty.set(
      plat::text::Format(crystal < unit.needCrystal ? "[C74242]X{0:N0}[-]" : "[DCDCDC]X{0:N0}[-]", unit.needCrystal));
}

// Expects the values that differ between turrets and guards, such as damage and range text,
// ready-made from the caller. A null next means the top level, and nextDps is then not used.
template <class Unit>
void TurretFactory_Model::showRow(Unit& unit, std::int32_t dps, std::string range, const Ship* next, std::int32_t nextDps) {
  CanUpgradeProperty.set(true);
  TurretNameProperty.set(FactoryText(unit.name));
  const std::int32_t hp = static_cast<std::int32_t>(unit.life);
  HpProperty.set(hp);
  DpsProperty.set(dps);
  RangeProperty.set(std::move(range));
  EnergyProperty.set(unit.needPop);
  TipsProperty.set(FactoryText(unit.tips));
  const std::int32_t level = FactoryLevel();
  // With life 1200 now and 1500 at the next level, HpUp becomes 1200 and HpTotal 1500. At the top
  // level HpUp becomes 0 and HpTotal stays at 1200. Damage follows the same pattern.
  if (next) {
    UpgradeCountProperty.set(next->needCrystal);
    HpUpProperty.set(hp);
    HpTotalProperty.set(static_cast<std::int32_t>(next->life));
    DpsUpProperty.set(dps);
    DpsTotalProperty.set(nextDps);
    // CanUpgrade was set to true above and is only withdrawn here or at the top level. A factory
    // at level 4 with a next level that needs 5 clears it and names 5 in the tip.
    if (level < next->needLevel) {
      TipProperty.set(FactoryLevelTip(next->needLevel));
      CanUpgradeProperty.set(false);
    }
  } else {
    HpUpProperty.set(0);
    DpsUpProperty.set(0);
    HpTotalProperty.set(hp);
    DpsTotalProperty.set(dps);
    TipProperty.set(FactoryText("level_max"));
    CanUpgradeProperty.set(false);
  }
  refreshCosts(unit);
  // Concerns producing this row, not upgrading it: a factory at level 5 unlocks a unit that needs
  // 5, one at level 4 does not.
  IsLockProperty.set(level < unit.needLevel);
  LevelProperty.set(UnitLevelText(unit.level));
}

// Remembers the fort in turrets.shown, so that refreshShown can repeat this fill when workers or
// crystal change.
void TurretFactory_Model::RefeshTurretInfo(const std::shared_ptr<Fort>& fort) {
  if (!fort) return;
  turrets.shown = fort;
  const std::shared_ptr<const Fort> next = fort->NextFort();
  std::int32_t nextDps = 0;
  if (next) {
    // NextFort gives a const fort, while the attack is computed on a modifiable one, so a local
    // copy is used and the shared entry stays untouched.
    Fort copy(*next);
    nextDps = static_cast<std::int32_t>(copy.AttackWithEquipts());
  }
  // The minimum range is shown only when it is positive: 50 and 300 give "50-300", while 0 and 300
  // give just "300".
  showRow(*fort, static_cast<std::int32_t>(fort->AttackWithEquipts()),
          fort->rangeMin > 0 ? plat::text::Format("{0}-{1}", fort->rangeMin, fort->range)
                             : plat::text::Format("{0}", fort->range),
          next.get(), nextDps);
  GetCurrentWeapon(*fort);
  if (m_view) m_view->changeTurretModel(fort->path);
}

void TurretFactory_Model::GetCurrentWeapon(Fort& fort) {
  DefendIconProperty.set(std::string(ResourceDefine::GetDefendAttributeIcon(fort.armorType)));
  const ShipWeaponType kind = fort.GetWeaponShowType();
  // The enum's number picks both the icon and the text key, so a kind with number 2 reads
  // "ship_weapon_tips_2". END has no such pair.
  if (kind != ShipWeaponType::END) {
    const auto n = static_cast<std::int32_t>(kind);
    WeaponIconProperty.set(std::string(ResourceDefine::GetAttackAttributeIcon(n)));
    WeaponTipProperty.set(FactoryText("ship_weapon_tips_" + std::to_string(n)));
  }
  RangeTipProperty.set(FactoryText("ship_range_tips"));
  EnergyTipProperty.set(FactoryText("turret_energy_tips"));
  DefendTipProperty.set(FactoryText("ship_defend_tips_" + std::to_string(fort.armorType)));
  CommonManager::RefreshInfoList(fort, InfoList);
}

// The guard counterpart of RefeshTurretInfo: it feeds the same showRow, but takes the damage
// straight from the unit and fills its own two-line skill list.
void TurretFactory_Model::RefreshGuardInfo(const std::shared_ptr<GuardSatellite>& unit) {
  if (!unit) return;
  guards.shown = unit;
  const std::shared_ptr<GuardSatellite> next = unit->NextGuard();
  showRow(*unit, unit->dps, plat::text::Format("{0}", unit->effectRanges), next.get(), next ? next->dps : 0);
  if (m_view) m_view->changeTurretModel(unit->path);
  const std::any shown = unit;
  // The two entries are created once and then updated in place, so the list keeps its size when
  // another guard is shown. Entry 0 is the basic skill and entry 1 the talent; the order must be
  // the same in both branches.
  if (GuardInfoList.empty()) {
    GuardInfoList.add(std::make_shared<InfoListButton>("BasicsSkill", unit->skillTip1, shown));
    GuardInfoList.add(std::make_shared<InfoListButton>("Talent", unit->skillTip2, shown));
  } else {
    GuardInfoList.at(0)->RefreshInfo("BasicsSkill", unit->skillTip1, shown);
    if (auto second = GuardInfoList.at(1)) second->RefreshInfo("Talent", unit->skillTip2, shown);
  }
}

// Fills the current tab's detail again from the unit last shown, because the cost colours depend
// on the player's workers and crystal at that moment. Before a first selection there is nothing to
// repeat.
void TurretFactory_Model::refreshShown() {
  if (States() == turret) {
    if (turrets.shown) RefeshTurretInfo(turrets.shown);
  } else if (guards.shown) {
    RefreshGuardInfo(guards.shown);
  }
}

// ---- poll and job ends ----

template <class Event>
void TurretFactory_Model::showJob(Event& event) {
  CurrentbuildPercentProperty.set(event.Progress());
  // One reading serves both the text and the price, so they describe the same moment. The text
  // drops fractions, so 59.8 is passed on as 59, while the price gets the full value.
  const float remain = event.RemainTime();
  BuildTimeLastProperty.set(Player::getRemainTime(static_cast<std::int32_t>(remain)));
  NeedMineProperty.set(Player::getTimeCost(remain));
}

// Polls the selected job only in STATE_PROCESSING, but updates the sliders of the tab's other
// running cells in any state. Ending a job here does not change State; SetUpgradeState does that
// when the service's event arrives.
void TurretFactory_Model::RefreshUpTime() {
  auto step = [this](auto& tab) {
    // A copy of the shared pointer, so the cell stays valid for the rest of the step even if
    // BuildDone lets go of the tab's reference.
    const auto cell = tab.lastProducing;
    if (State() == STATE_PROCESSING && cell && cell->HasJob()) {
      // JobOf is used without a null check, so this relies on HasJob() being true only while a
      // production or upgrade event is set.
      const auto job = JobOf(*cell);
      if (job->isOver()) {
        CurrentbuildPercentProperty.set(1.0f);
        BuildTimeLastProperty.set("");
        NeedMineProperty.set(0);
        // Clears whichever event was running, production first, before BuildDone is told. With the
        // event gone, a later poll does not end the same job twice.
        cell->BldEvent() ? cell->BldEvent(nullptr) : cell->UpEvent(nullptr);
        tab.BuildDone(cell->uid);
      } else if (cell->BldEvent()) {
        showJob(*cell->BldEvent());
      } else {
        showJob(*cell->UpEvent());
      }
    }
    // Runs backwards because entries are erased on the way: with three cells, removing index 1
    // shifts only the old index 2, which has already been handled.
    for (std::size_t i = tab.process.size(); i-- > 0;) {
      if (tab.process[i]->HasJob()) {
        tab.process[i]->UpdateSlider();
      } else {
        tab.process.erase(tab.process.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  };
  // Only the current tab is stepped, since both would write the same progress properties.
  States() == guard ? step(guards) : step(turrets);
}

void TurretFactory_Model::SetUpgradeState() {
  // Several events can report the end of one job. The first one leaves STATE_PROCESSING, and the
  // later ones return here without disturbing what the player has chosen since.
  if (State() != STATE_PROCESSING) return;
  State(STATE_PRODUCE);
  if (States() == guard) {
    // Selects something only when no producible row is remembered: the first row if there are no
    // units, otherwise the first in-progress entry.
    if (!guards.lastProduce) guards.units.empty() ? SetGuardButtonSelected(0) : SetGuardProductingSelected(0);
  } else if (!turrets.units.empty()) {
    if (!turrets.lastProducing) SetProductingSelected(0);
  } else if (!turrets.lastProduce) {
    SetButtonsSelected(0);
  }
}

void TurretFactory_Model::setNew() {
  // The flag goes through false first, so when something is new it rises again even if it was
  // already set. The tab is read from bGuard_, not from States().
  NewTurret(false);
  NewTurret(bGuard_ ? FactoryGuards::AnyNew() : FactoryTurrets::AnyNew());
}

void TurretFactory_Model::switchTab(bool toGuard) {
  // Asking for the current tab is ignored, so its selection and detail are not reset.
  if (States() == (toGuard ? guard : turret)) return;
  // Has to precede setNew, which reads bGuard_; the other way round the flag would describe the
  // tab being left.
  BGuard(toGuard);
  setNew();
  if (m_view) m_view->ShowWeaponAttribute(!toGuard);
  if (toGuard) {
    RefreshProduceGuard();
    RefreshGuardProductList();
    // Comes last, when States and the lists already belong to the guard tab, so the detail that
    // the selection fills in is for the right tab.
    SelectFirst(guards.produceList);
  } else {
    RefreshProduceTurret();
    RefreshProductList();
    SelectFirst(turrets.produceList);
  }
}

// ---- events ----

void TurretFactory_Model::AddListener() {
  // Dropping the old subscriptions first makes a second call harmless; otherwise each event would
  // be handled twice.
  RemoveListener();
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  on(EGameEvent::E_SCVChange, Listener<std::int32_t, std::int32_t>(this, "OnScvChange", [this](std::int32_t, std::int32_t) {
       const auto* ui = Corvane::UI::UIManager::Instance();
       // Worker changes refill the detail only while this screen is the current one.
       if (ui && ui->currentTag == UiTag::TurretFactory) refreshShown();
     }));
  on(EGameEvent::E_Player_Crystal_Change, Listener<std::int32_t>(this, "OnCrystalChange", [this](std::int32_t) { refreshShown(); }));
  on(EGameEvent::E_Refresh_TimeHourglass, Listener<>(this, "Refresh_TimeHourglass", [this] {
       // The job's timing has changed, so the selected cell gets its production event again,
       // looked up by uid. The next poll then shows the new remaining time and price.
       if (States() == guard) {
         if (guards.lastProducing) guards.lastProducing->BldEvent(FactoryGuards::Produce(guards.lastProducing->uid));
       } else if (turrets.lastProducing) {
         turrets.lastProducing->BldEvent(FactoryTurrets::Produce(turrets.lastProducing->uid));
       }
     }));
  // A level-up of the factory rebuilds the rows of the tab shown.
  on(EGameEvent::E_BuildOver, Listener<std::shared_ptr<Building>>(this, "BuildingLevelUp", [this](const std::shared_ptr<Building>& b) {
       // Other buildings and a null one are ignored, since only the factory's level decides which
       // rows are available.
       if (!b || b->type != Building::BLD_TURRETFACTORY) return;
       States() == guard ? RefreshProduceGuard() : RefreshProduceTurret();
     }));
  on(EGameEvent::E_Turret_BuildDone, Listener<std::int32_t>(this, "TurretBuildDone", [this](std::int32_t uid) { turrets.BuildDone(uid); }));
  on(EGameEvent::E_Guard_Bld_Done, Listener<std::int32_t>(this, "Guard_Bld_Done", [this](std::int32_t uid) { guards.BuildDone(uid); }));
  on(EGameEvent::E_TURRET_BUILD_RSP,
     Listener<std::shared_ptr<TurretProduceEvent>, std::shared_ptr<Fort>>(
         this, "TURRET_BUILD_RSP", [this](const auto& event, const auto& fort) { TURRET_BUILD_RSP(event, fort); }));
  on(EGameEvent::E_Guard_BUILD_RSP,
     Listener<std::shared_ptr<GuardProduceEvent>, std::shared_ptr<GuardSatellite>>(
         this, "Guard_BUILD_RSP", [this](const auto& event, const auto& unit) { Guard_BUILD_RSP(event, unit); }));
  on(EGameEvent::E_TURRET_BLD_DONE_RSP, Listener<>(this, "TurretDone", [this] {
       SetUpgradeState();
       // RefreshProduceTurret sets States to turret, so without this test a finished turret would
       // pull the player off the guard tab.
       if (States() == turret) {
         RefreshProduceTurret();
         RefreshProductList();
       }
     }));
  on(EGameEvent::E_Guard_Bld_Done_RSP, Listener<>(this, "GuardDone", [this] {
       SetUpgradeState();
       if (States() == guard) RefreshGuardProductList();
     }));
  on(EGameEvent::E_TURRET_ADD, Listener<std::shared_ptr<Fort>>(this, "TurretAdd", [this](const std::shared_ptr<Fort>&) {
       SetUpgradeState();
       setNew();
     }));
  on(EGameEvent::E_Guard_ADD, Listener<std::shared_ptr<GuardSatellite>>(this, "GuardAdd", [this](const std::shared_ptr<GuardSatellite>&) {
       SetUpgradeState();
       setNew();
     }));
  // Shared by the cancel and finish replies. Success leaves the job view and failure rebuilds the
  // producible rows; the in-progress list is rebuilt either way, because the command had already
  // changed the cell before the request was sent.
  auto turretReply = [this](bool ok) {
    ok ? SetUpgradeState() : RefreshProduceTurret();
    RefreshProductList();
  };
  on(EGameEvent::E_TURRET_BUILD_CANCEL_RSP, Listener<bool>(this, "TurretCancel", turretReply));
  on(EGameEvent::E_TURRET_BUILD_FINISH_RSP,
     Listener<bool, std::int16_t>(this, "TurretFinish", [turretReply](bool ok, std::int16_t) { turretReply(ok); }));
  // Follows the turret reply's pattern with the guard lists: the job view closes only on success,
  // and the in-progress list is rebuilt in both cases.
  on(EGameEvent::E_Guard_Bld_Cancel_RSP, Listener<bool>(this, "GuardCancel", [this](bool ok) {
       ok ? SetUpgradeState() : RefreshProduceGuard();
       RefreshGuardProductList();
     }));
  on(EGameEvent::E_Guard_Bld_Finish_RSP, Listener<bool>(this, "GuardFinish", [this](bool ok) {
       if (ok) SetUpgradeState();
       RefreshGuardProductList();
     }));
}
