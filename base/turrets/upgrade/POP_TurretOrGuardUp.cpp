/*
 * Shows the upgrade of one turret or guard, with its gains, requirements, prices and running
 * timer, and passes the player's choice to the turret or guard manager. The view's show gives the
 * cell to SetButton, which takes the unit and its running upgrade from it and refills the bound
 * lists; then listeners are added and a once-a-second countdown starts, and hide undoes both.
 * While it is shown, resource changes rebuild the requirements, and the warehouse tabs' broadcasts
 * move it to another cell or close it. m_Fort, m_Guard, m_Ship, upEvent and _index describe the
 * same unit and have to change together.
 */
#include "base/turrets/upgrade/POP_TurretOrGuardUp.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/guards/GuardManager.h"
#include "base/turrets/DefenceNotices.h"
#include "base/turrets/TurretManager.h"
#include "base/turrets/tabs/StorageCells.h"
#include "core/contents/GameContents.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UiTag;
using Model = POP_TurretOrGuardUp_Model;

Corvane::UI::UIManager* panels() { return Corvane::UI::UIManager::Instance(); }
UiTag currentTag() { return panels() ? panels()->currentTag : UiTag::None; }

// The station of the model on the colonize stage; 0 when it shows none.
std::int32_t stageStationUid() {
  ColonizeShipBehaviour* ship = ColonizeShipBehaviour::current.get();
  return ship && ship->colonizeStation ? ship->colonizeStation->uid : 0;
}

// Reuses the row at index, or appends one when index equals the size. Callers must count up
// without gaps: an index beyond the size would still be out of range after the one append.
template <class Item>
std::shared_ptr<Item> itemAt(plat::bind::ObservableList<Item>& list, std::size_t index) {
  if (index >= list.size()) list.add(std::make_shared<Item>());
  return list.at(index);
}

// Ends a refill made with itemAt: rows left over from a longer list are cut from the end, so 5 old
// rows and 3 new ones drop the last two and keep the first three objects.
template <class Item>
void trim(plat::bind::ObservableList<Item>& list, std::size_t size) {
  while (list.size() > size) list.removeAt(list.size() - 1);
}

// The error crosses by its number, so both enums must number their errors alike.
UpgradeRequirement asRequirement(const Ship::UpgradeRequirement& r) {
  return UpgradeRequirement(static_cast<UpgradeError>(r.error), r.value, r.met);
}

// What the cell shows (its unit or its running upgrade), whichever kind of cell it is:
// read from a warehouse tab's cell or from a plain cell; none from any other.
template <class TabCell, class FromTab, class FromPlain>
auto readCell(const StorageButton& cell, FromTab fromTab, FromPlain fromPlain) {
  using Result = decltype(fromPlain(std::declval<const TurretOrGuardCell&>()));
  // The return type is that of fromPlain, so whatever fromTab reads must convert to it.
  if (const auto* tab = dynamic_cast<const TabCell*>(&cell)) return Result(fromTab(*tab));
  if (const auto* plain = dynamic_cast<const TurretOrGuardCell*>(&cell)) return fromPlain(*plain);
  return Result();
}

std::int32_t levelUpTime(const Model& m) {
  if (m.m_Fort) return m.m_Fort->GetLevelUpTime();
  if (m.m_Guard) return m.m_Guard->GetLevelUpTime();
  return 0;
}

}  // namespace

POP_TurretOrGuardUp_Model::POP_TurretOrGuardUp_Model(plat::Ref<POP_TurretOrGuardUp_View> view) : m_view(std::move(view)) {
  registerProperty("Name", NameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("IsWorking", IsWorkingProperty);
  registerProperty("ShowUpPanel", ShowUpPanelProperty);
  registerCollection("Rewards", Rewards);
  registerCollection("Requirements", Requirements);
  registerProperty("CanUpgrade", CanUpgradeProperty);
  registerProperty("OneBtnCostCoin", OneBtnCostCoinProperty);
  registerProperty("TimeRemain", TimeRemainProperty);
  registerProperty("Percent", PercentProperty);
  registerProperty("CoinCost", CoinCostProperty);
  registerProperty("isShowFinish", isShowFinishProperty);
  registerCollection("TimeHourglassList", TimeHourglassList);
  registerProperty("ShowMoveLeft", ShowMoveLeftProperty);
  registerProperty("ShowMoveRight", ShowMoveRightProperty);
  registerCommand("Upgrade", [this] { Upgrade(); });
  registerCommand("OneBtnUp", [this] { OneBtnUp(); });
  registerCommand("FinishNow", [this] { FinishNow(); });
  registerCommand("Cancel", [this] { Cancel(); });
  registerCommand("MoveLeft", [this] { scroll.MoveLeft(ShowMoveLeftProperty, ShowMoveRightProperty); });
  registerCommand("RightMove", [this] { scroll.RightMove(ShowMoveLeftProperty, ShowMoveRightProperty); });
  registerCommand("Close", [this] { Close(); });
}

// 0 stands for no unit. The uid comes from the unit and not from upEvent, so it can still be read
// after the event has been dropped.
std::int32_t POP_TurretOrGuardUp_Model::unitUid() const {
  if (m_Fort) return m_Fort->uid;
  return m_Guard ? m_Guard->uid : 0;
}

void POP_TurretOrGuardUp_Model::SetButton(const std::shared_ptr<StorageButton>& cell, std::int32_t kind) {
  curButton = cell;
  if (cell && kind == TAB_TURRET) {
    m_Fort = readCell<TurretStorageButton>(*cell, [](const auto& c) { return c.m_turret(); },
                                           [](const TurretOrGuardCell& c) { return c.turret; });
    // The other kind is cleared, so m_Fort and m_Guard are not both set and tests that look at
    // m_Fort first pick the right unit. m_Ship points to the same unit through the shared base.
    m_Guard.reset();
    m_Ship = m_Fort;
    upEvent = readCell<TurretStorageButton>(*cell, [](const auto& c) { return c.UpEvent(); },
                                            [](const TurretOrGuardCell& c) { return c.TurretUpEvent(); });
  } else if (cell && kind == TAB_GUARD) {
    m_Guard = readCell<GuardStorageButton>(*cell, [](const auto& c) { return c.m_guard(); },
                                           [](const TurretOrGuardCell& c) { return c.guard; });
    m_Fort.reset();
    m_Ship = m_Guard;
    upEvent = readCell<GuardStorageButton>(*cell, [](const auto& c) { return c.UpEvent(); },
                                           [](const TurretOrGuardCell& c) { return c.GuardUpEvent(); });
  }
  // A running upgrade brings the finish button back, which FinishNow hides, and prices it at once
  // without waiting for the next tick.
  if (upEvent) {
    isShowFinishProperty.set(true);
    CoinCostProperty.set(Player::getTimeCost(upEvent->RemainTime()));
  }
  // IsWorking and _index must be set before RefreshAll, which fills the hourglass rows only while
  // working and takes their use type and link from _index.
  IsWorkingProperty.set(upEvent != nullptr);
  _index = kind;
  RefreshAll();
  if (!upEvent) SetOneBtnCostCoin();
}

void POP_TurretOrGuardUp_Model::RefreshAll() {
  RefreshRewards();
  RefreshRequirement();
  if (m_Ship) {
    LevelProperty.set(fmt::format("{0}{1}", plat::ui::Localization::Get("LV"), m_Ship->level));
    NameProperty.set(plat::ui::Localization::Get(m_Ship->name));
  }
  if (IsWorkingProperty.get()) {
    RefreshHourglasslist();
    scroll.ShowArrows(ShowMoveLeftProperty, ShowMoveRightProperty);
  }
}

void POP_TurretOrGuardUp_Model::RefreshRewards() {
  if (!curButton || !m_Ship) return;
  const std::vector<Ship::UpgradeLine> gains = m_Ship->ShipUpgradeRewards();
  for (std::size_t i = 0; i < gains.size(); ++i) {
    const Ship::UpgradeLine& gain = gains[i];
    // A gain with a range part prints that decimal value, any other its whole number: rangeOffset
    // 1.5 ends in "+1.5", while rangeOffset 0 with offset 20 ends in "+20".
    const std::string offset = gain.rangeOffset != 0.0f ? fmt::format("{}", gain.rangeOffset) : std::to_string(gain.offset);
    itemAt(Rewards, i)->Refresh(gain.icon, fmt::format("{0}+{1}", plat::ui::Localization::Get(gain.name), offset));
  }
  trim(Rewards, gains.size());
}

// Orders the rows as unmet requirements, then the upgrade time, then the met ones. With metal met
// and crystal and SCV unmet, the rows are crystal, SCV, time, metal, and CanUpgrade is false.
// Without a unit, or at the top level, the list is emptied and the upgrade is switched off.
void POP_TurretOrGuardUp_Model::RefreshRequirement() {
  const bool atTop = !m_Ship || (m_Fort ? m_Fort->IsMax() : !m_Guard || m_Guard->IsMax());
  if (atTop) {
    Requirements.clear();
    m_scvItem.reset();
    CanUpgradeProperty.set(false);
    return;
  }
  const std::vector<Ship::UpgradeRequirement> detail = m_Ship->GetUpgradeDetail();
  std::size_t filled = 0;
  // Rows are reused for other requirements, so the remembered SCV row is forgotten before each
  // refill. It is set again only if SCV is unmet, and RefreshTime then updates that row every
  // second.
  m_scvItem.reset();
  bool allMet = true;
  for (const auto& r : detail) {
    if (r.met) continue;
    allMet = false;
    auto item = itemAt(Requirements, filled++);
    item->Refresh(asRequirement(r));
    if (r.error == Ship::UpgradeError::SCV) m_scvItem = item;
  }
  CanUpgradeProperty.set(allMet);
  itemAt(Requirements, filled++)->RefreshTime(Player::getRemainTime(levelUpTime(*this)));
  for (const auto& r : detail) {
    if (r.met) itemAt(Requirements, filled++)->Refresh(asRequirement(r));
  }
  trim(Requirements, filled);
  // The one-button price depends on the crystal held, so it is worked out again whenever the
  // requirements are, unless an upgrade is running.
  if (!upEvent) SetOneBtnCostCoin();
}

// The price is the coin cost of the whole upgrade time plus that of the missing crystal. Needing
// 500 and holding 320 prices 180; holding 800 prices 0, since a surplus does not lower the price.
// Without a player the full need counts as missing, and without a next level the old price stays.
void POP_TurretOrGuardUp_Model::SetOneBtnCostCoin() {
  if (!m_Ship || !m_Ship->NextLevel()) return;
  const std::int32_t crystal = Player::player ? Player::player->Crystal() : 0;
  const std::int32_t missing = std::max(0, m_Ship->NextLevel()->needCrystal - crystal);
  OneBtnCostCoinProperty.set(Player::getTimeCost(static_cast<float>(levelUpTime(*this))) + GameContents::getResCost(missing));
}

// Called by the countdown once a second. The remaining time is cut to whole units, 59.9 to 59,
// while the finish price uses the uncut value. With no upgrade the bar and the price fall to zero.
void POP_TurretOrGuardUp_Model::RefreshTime() {
  if (m_scvItem) m_scvItem->RefreshRemainTime();
  if (upEvent) {
    const float remain = upEvent->RemainTime();
    TimeRemainProperty.set(Player::getRemainTime(static_cast<std::int32_t>(std::trunc(remain))));
    PercentProperty.set(upEvent->Progress());
    CoinCostProperty.set(Player::getTimeCost(remain));
  } else {
    PercentProperty.set(0.0f);
    CoinCostProperty.set(0);
  }
}

// Builds the link handed to the hourglass rows. From the equipment storage or the main screen it
// carries the kind, the uid and "0"; from any other screen it carries a place flag, the uid and
// the uid of the station on the stage. The flag is "0" only for a turret found in the manager's
// FortList, and "1" for guards and other turrets.
std::string POP_TurretOrGuardUp_Model::HourglassJumpLink(std::int32_t uid) const {
  const UiTag tag = currentTag();
  const std::string tagName = Corvane::UI::UiTagName(tag);
  if (tag == UiTag::EquipStorage || tag == UiTag::MainScreen) {
    return HourglassLink(tagName, std::to_string(_index), std::to_string(uid), "0");
  }
  std::string where = "1";
  if (_index == TAB_TURRET) {
    TurretManager* turrets = TurretManager::Find();
    const bool idle = turrets && m_Fort &&
                      std::any_of(turrets->FortList().begin(), turrets->FortList().end(),
                                  [this](const auto& f) { return f && f->uid == m_Fort->uid; });
    where = idle ? "0" : "1";
  }
  return HourglassLink(tagName, where, std::to_string(uid), std::to_string(stageStationUid()));
}

// The uid is that of the running upgrade, 0 when there is none. For a kind other than turret or
// guard the rows are filled with use type 0, uid 0 and an empty link.
void POP_TurretOrGuardUp_Model::RefreshHourglasslist() {
  std::int32_t uid = 0;
  std::int32_t useType = 0;
  std::string link;
  if (_index == TAB_GUARD || _index == TAB_TURRET) {
    uid = upEvent ? upEvent->Uid() : 0;
    useType = _index == TAB_GUARD ? USE_GUARD_UP : USE_TURRET_UP;
    link = HourglassJumpLink(uid);
  }
  FillHourglassRows(TimeHourglassList, useType, uid, 0, link);
}

// Looks the upgrade up again in the manager, since the event held here may be outdated after an
// hourglass. The rows are refilled only below full progress; a missing or completed event leaves
// them as they are.
void POP_TurretOrGuardUp_Model::Refresh_TimeHourglass() {
  if (_index == TAB_TURRET) {
    TurretManager* m = TurretManager::Find();
    upEvent = m && m_Fort ? m->GetTurretUpgradeEvent(m_Fort->uid) : nullptr;
  } else if (_index == TAB_GUARD) {
    GuardManager* m = GuardManager::Find();
    upEvent = m && m_Guard ? m->GetGuardtUpgradeEvent(m_Guard->uid) : nullptr;
  }
  if (upEvent && upEvent->Progress() < 1.0f) RefreshHourglasslist();
}

void POP_TurretOrGuardUp_Model::setWorking(bool working) {
  IsWorkingProperty.set(working);
  // On the main screen the pop-up closes when the work ends; on other screens it stays open on the
  // same unit.
  if (!working && currentTag() == UiTag::MainScreen) Close();
}

// Only sends the request and changes nothing here. In the warehouse, the working state arrives
// when the tab's OnUpgradeStarted broadcasts the selected cell and SetButton runs again.
void POP_TurretOrGuardUp_Model::Upgrade() {
  if (!CanUpgradeProperty.get() || !m_Ship) return;
  PlayDefenceSound("SE_Button");
  if (_index == TAB_GUARD) {
    if (GuardManager* m = GuardManager::Find()) m->SendUpgradeGuard(unitUid());
  } else if (_index == TAB_TURRET) {
    if (TurretManager* m = TurretManager::Find()) m->SendUpgradeTurret(unitUid());
  }
}

// Does not ask for CanUpgrade, because OneBtnCostCoin already includes the missing crystal; the
// test here is whether the player has the coins.
void POP_TurretOrGuardUp_Model::OneBtnUp() {
  if (!m_Ship || !Player::CheckPlayerRes(PlayerResType::Coin, OneBtnCostCoinProperty.get())) return;
  if (_index == TAB_GUARD) {
    if (GuardManager* m = GuardManager::Find()) m->SendOneBtnUpgradeGuard(unitUid());
  } else if (_index == TAB_TURRET) {
    if (TurretManager* m = TurretManager::Find()) m->SendOneBtnUpgradeTurret(unitUid());
  }
  if (m_view) PlayFinishNowEffect(m_view->m_oneBtnUp);
}

void POP_TurretOrGuardUp_Model::FinishNow() {
  isShowFinishProperty.set(false);
  if (!Player::CheckPlayerRes(PlayerResType::Coin, CoinCostProperty.get())) return;
  if (m_view) {
    PlayFinishNowEffect(m_view->m_finishBtn);
    PlayHourglassEffect(m_view->m_percentBar);
  }
  PercentProperty.set(1.0f);
  if (!upEvent) return;
  // Dropped before the request goes out, so a second press returns at the test above and the
  // finish is sent once for a running upgrade. The next tick then finds no event either.
  upEvent.reset();
  if (_index == TAB_GUARD) {
    if (GuardManager* m = GuardManager::Find()) m->SendFinishUpgrade(unitUid());
  } else if (_index == TAB_TURRET) {
    if (TurretManager* m = TurretManager::Find()) m->SendFinishUpgrade(unitUid());
  }
  // The cell lets go of its upgrade too, so reading the same cell again does not bring the
  // finished event back. setWorking comes last because it may close the pop-up.
  if (curButton) curButton->UpgradeCancel();
  setWorking(false);
}

void POP_TurretOrGuardUp_Model::Cancel() {
  // The dialog may outlive the pop-up: the confirmation checks it is still there.
  plat::Ref<POP_TurretOrGuardUp_View> view = m_view;
  Corvane::UI::UITopManager::popDialog("cancel_bld_warning", {}, [view] {
    if (view && view->m_model) view->m_model->CancelConfirmed();
  });
}

// Runs once the dialog is confirmed. The manager forgets the upgrade before the cancel is sent,
// and the pop-up stops showing it without waiting for the answer. The cell is not touched here; in
// the warehouse the tab's OnCancelled clears it when the cancel is granted.
void POP_TurretOrGuardUp_Model::CancelConfirmed() {
  if (!m_Ship) return;
  const std::int32_t uid = unitUid();
  if (_index == TAB_TURRET) {
    if (TurretManager* m = TurretManager::Find()) {
      m->RemoveTurretUpgradeEvent(uid);
      m->SendCancelUpgrade(uid);
    }
  } else if (_index == TAB_GUARD) {
    if (GuardManager* m = GuardManager::Find()) {
      m->RemoveGuardUpgradeEvent(uid);
      m->SendCancelUpgrade(uid);
    }
  }
  upEvent.reset();
  setWorking(false);
}

void POP_TurretOrGuardUp_Model::Close() {
  if (m_view) m_view->hide();
}

void POP_TurretOrGuardUp_Model::AddListener() {
  // Clears earlier subscriptions first, so that showing an open pop-up again does not double its
  // reactions.
  RemoveListener();
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  // Crystal, metal and SCV changes all lead to RefreshRequirement, because each can turn a
  // requirement met or unmet and so move its row and switch the upgrade button.
  for (EGameEvent e : {EGameEvent::E_Player_Crystal_Change, EGameEvent::E_Player_Metal_Change}) {
    on(e, Listener<std::int32_t>(this, "Resource", [this](std::int32_t) { RefreshRequirement(); }));
  }
  on(EGameEvent::E_SCVChange, Listener<std::int32_t, std::int32_t>(this, "SCV", [this](std::int32_t, std::int32_t) {
       RefreshRequirement();
     }));
  on(EGameEvent::E_Refresh_TimeHourglass, Listener<>(this, "Refresh_TimeHourglass", [this] { Refresh_TimeHourglass(); }));
  on(EGameEvent::E_UseTimeHourGlass, Listener<>(this, "UseTimeHourGlass", [this] {
       if (m_view) PlayHourglassEffect(m_view->m_percentBar);
     }));
  on(EGameEvent::E_Select_EquipStore_Tap,
     Listener<std::int32_t, std::int32_t, std::string>(this, "StoreTap", [this](std::int32_t, std::int32_t, const std::string&) {
       Close();
     }));
  on(EGameEvent::E_uiSwitch, Listener<UiTag>(this, "UISwitch", [this](UiTag) { Close(); }));
  on(EGameEvent::E_CLOSE_TURRET_OR_GUARD_UP_VIEW, Listener<>(this, "CloseView", [this] { Close(); }));
  on(EGameEvent::E_SET_TURRET_OR_GUARD_UP_VIEW,
     Listener<std::shared_ptr<StorageButton>, std::int32_t>(
         this, "SetView", [this](const std::shared_ptr<StorageButton>& cell, std::int32_t kind) {
           // A broadcast without a cell, such as one sent while nothing is selected in the tab, is
           // ignored and the pop-up keeps its unit.
           if (cell && m_view) m_view->SetButton(cell, kind);
         }));
}

// ---- view ----

void POP_TurretOrGuardUp_View::Awake() {
  // The paths name child objects of the template and must be changed along with it. show and hide
  // use m_model without a test, so Awake has to run before them.
  plat::GameObject& root = gameObject();
  auto find = [&root](std::string_view path) { return plat::Ref<plat::GameObject>(root.FindChild(path)); };
  m_finishBtn = find("Upgrading/TimeHourglassList/TimeHourglassList/FinishNow/FinishNowBtn");
  m_oneBtnUp = find("UpgradePanel/OneBtnUp");
  m_percentBar = find("Upgrading/Percent");
  m_model = std::make_shared<POP_TurretOrGuardUp_Model>(plat::Ref<POP_TurretOrGuardUp_View>(this));
  m_model->scroll.Find(root, "Upgrading/TimeHourglassList/SideSlider", "Upgrading/TimeHourglassList/TimeHourglassList");
  initContext(m_model);
}

// Expects the cell and then the kind. Without arguments the window only appears, with no unit set,
// no listeners added and no countdown started.
void POP_TurretOrGuardUp_View::show(const Corvane::UI::UIArgs& args) {
  m_model->isShowFinishProperty.set(true);
  UIInterface::show({});
  if (args.empty()) return;
  const auto* cell = Corvane::UI::ArgAt<std::shared_ptr<StorageButton>>(args, 0);
  const auto* kind = Corvane::UI::ArgAt<std::int32_t>(args, 1);
  // The unit is set before the countdown starts, because the first tick already reads its upgrade
  // event.
  SetButton(cell ? *cell : nullptr, kind ? *kind : 0);
  m_model->AddListener();
  // RefreshTime writes this text only while an upgrade runs, so without clearing it the time of
  // the unit shown before would remain.
  m_model->TimeRemainProperty.set({});
  StartCountdown();
  m_model->ShowUpPanelProperty.set(true);
  m_model->UIState(true);
  m_model->scroll.Reset();
}

void POP_TurretOrGuardUp_View::hide() {
  m_model->RemoveListener();
  m_model->ShowUpPanelProperty.set(false);
  m_model->UIState(false);
  // The countdown stops before the bar is reset, as a later tick would write the old upgrade's
  // progress back.
  StopCountdown();
  m_model->PercentProperty.set(0.0f);
  m_model->Requirements.clear();
  m_model->Rewards.clear();
  UIInterface::hide();
}

void POP_TurretOrGuardUp_View::SetButton(const std::shared_ptr<StorageButton>& cell, std::int32_t kind) {
  m_model->SetButton(cell, kind);
}

void POP_TurretOrGuardUp_View::StartCountdown() {
  // Stopping the previous routine keeps a single countdown running, however often the pop-up is
  // shown.
  StopCountdown();
  StartRoutine("countdown", countdown());
}

plat::Routine POP_TurretOrGuardUp_View::countdown() {
  // Has no end of its own and runs until StopCountdown. It refreshes before it waits, so the first
  // values do not come a second late.
  while (true) {
    m_model->RefreshTime();
    co_await plat::WaitForSeconds{1.0f};
  }
}

// Gives null when there is no UIManager. The arguments must keep the order and types that show
// reads: the base cell pointer, then the kind.
POP_TurretOrGuardUp_View* POP_TurretOrGuardUp_View::Open(const std::shared_ptr<StorageButton>& cell, std::int32_t kind) {
  Corvane::UI::UIManager* ui = panels();
  return ui ? ui->LoadOtherView<POP_TurretOrGuardUp_View>(kPanel, {cell, kind}) : nullptr;
}

void POP_TurretOrGuardUp_View::Register() {
  plat::ui::TemplateRegistry::Register<POP_TurretOrGuardUp_View>("POP_TurretOrGuardUp_View");
}
