/*
 * Keeps the production panel's lists, texts and selection in step with the weapon service, and
 * turns taps and holds into queued or cancelled units. A unit is first checked and paid for
 * locally, then put in the queue, then reported to the server; a cancel removes it, refunds metal
 * and reports it. Taps run these steps at once, while the hold runs them through its hooks and
 * reports a count later. Server events come in through the listeners and redraw the cells and
 * slots from the service's data. The slots mirror the pipeline and are refilled from the front
 * after each change, so the type a slot shows can change under a caller.
 */
#include "base/weaponfactory/AmmoProducePanel_Model.h"

#include <string>

#include "base/production/QueueUnit.h"
#include "base/weaponfactory/AmmoFactoryBehaviour.h"
#include "base/weaponfactory/AmmoProducePanel.h"
#include "base/weaponfactory/DetailAmmoUpPanel.h"
#include "battle/ammo/AmmoManager.h"
#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Weapon.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/tween/Tweener.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "player/production/SaturatedSum.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UITopManager.h"

namespace {

std::string ProduceText(const std::string& key) { return plat::ui::Localization::Get(key); }

void ProduceWarning(const std::string& text) { Corvane::UI::UITopManager::popWarning(text); }

// Gives null both for a type that is not owned and for an owned entry without a row, so callers
// need one check. The returned pointer shares ownership and keeps the row alive while it is used.
std::shared_ptr<Ammo> OwnedRow(std::int8_t type) {
  const std::shared_ptr<Ammo>* owned = AmmoManager::ammos.find(type);
  return owned ? *owned : nullptr;
}

void OfferCoinBuy(std::int32_t crystal, std::int32_t metal) {
  if (PlayerView* view = playerView().For("PopCoinBuyRes")) view->PopCoinBuyRes(crystal, metal);
}

}  // namespace

AmmoProducePanel_Model::AmmoProducePanel_Model(plat::Ref<AmmoProducePanel> view) : m_view(std::move(view)) {
  registerProperty("AmmoCapLabel", AmmoCapLabelProperty);
  registerProperty("TotalTime", TotalTimeProperty);
  registerProperty("TotalRMB", TotalRMBProperty);
  registerProperty("ShowFinishButton", ShowFinishButtonProperty);
  registerProperty("CurrentbuildPercent", CurrentbuildPercentProperty);
  registerProperty("ShowAmmoInfo", ShowAmmoInfoProperty);
  registerProperty("TimeCost", TimeCostProperty);
  registerProperty("AmmoSpeed", AmmoSpeedProperty);
  registerProperty("AmmoExp", AmmoExpProperty);
  registerProperty("AmmoLevel", AmmoLevelProperty);
  registerProperty("AmmoName", AmmoNameProperty);
  registerProperty("AmmoInfo", AmmoInfoProperty);
  registerProperty("ISMAX", ISMAXProperty);
  registerProperty("RangeTip", RangeTipProperty);
  registerProperty("SpeedTip", SpeedTipProperty);
  registerProperty("WeaponValue", WeaponValueProperty);
  registerProperty("WeaponIcon", WeaponIconProperty);
  registerProperty("WeaponTip", WeaponTipProperty);
  registerProperty("AmmoRange", AmmoRangeProperty);
  registerCollection("buttons", buttons);
  registerCollection("Buildbuttons", Buildbuttons);
  selections_.push_back(buttons.onSelectionChanged([this] { OnSelectAmmo(); }));
  selections_.push_back(Buildbuttons.onSelectionChanged([this] { OnBuildButtonChange(); }));
  registerCommand("ClickUpAmmo", [this] { ClickUpAmmo(); });
  registerCommand("PopAmmoInfo", [this] { PopAmmoInfo(); });
  registerCommand("CloseAmmoInfo", [this] { CloseAmmoInfo(); });
  registerCommand("FinishNow", [this] { FinishNow(); });
  registerCommand("ShowAmmo", [this] { ShowAmmo(); });
}

// The old cell is switched off before the new one is switched on, so passing the same cell again
// leaves it on. Null just clears the selection.
void AmmoProducePanel_Model::lastSelected(std::shared_ptr<AmmoButton> cell) {
  if (lastSelected_) lastSelected_->Toggle(false);
  lastSelected_ = std::move(cell);
  if (lastSelected_) lastSelected_->Toggle(true);
}

// Makes the fixed set of slots once; later calls find the list filled and leave it alone. After
// the view's Clear has emptied the list, the next call makes them again.
void AmmoProducePanel_Model::InitBuildButton() {
  if (!Buildbuttons.empty()) return;
  for (int i = 0; i < MAX_BUILD_QUEUE; ++i) {
    Buildbuttons.add(std::make_shared<AmmoBuildButton>());
    GetAllTime();
  }
}

void AmmoProducePanel_Model::AddListener() {
  // Dropping the old subscriptions first keeps a repeated call from handling each event twice.
  listeners_.clear();
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_AMMO_BUY_RSP,
      Listener<ProducePipeline::Entry>(this, "AMMO_BUY_RSP", [this](const ProducePipeline::Entry&) { RefreshAllBuildButton(); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_AMMO_BUILD_DONE_RSP, Listener<std::int8_t>(this, "AMMO_BUILD_DONE_RSP", [this](std::int8_t type) {
        RefreshAllBuildButton();
        if (auto cell = buttonOfType(type)) cell->RefreshAmmo(OwnedRow(type));
      })));
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_AMMO_FINISH_OVER_RSP, Listener<>(this, "AMMO_FINISH_OVER_RSP", [this] {
                                                   RefreshBuildTimeAndCost();
                                                   // The slots are emptied and the totals zeroed after
                                                   // the refresh, because the refresh still works out
                                                   // its progress from the old allTime and would
                                                   // otherwise have the last word.
                                                   BuildButtonClear();
                                                   allTime = 0;
                                                   CurrentbuildPercentProperty.set(0.0f);
                                                 })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_ammosChange,
      Listener<const AmmoManager::AmmoMap*>(this, "ammosChange", [this](const AmmoManager::AmmoMap* const& map) {
        if (!map) return;
        // Only cells already in the list are updated here; adding and removing cells is left to
        // RefreshAmmoButton.
        for (const auto& cell : buttons.items()) {
          if (const std::shared_ptr<Ammo>* row = map->find(cell->AmmoType); row && *row) cell->RefreshAmmo(*row);
        }
      })));
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::E_AMMO_SELECT_RSP, Listener<>(this, "AMMO_SELECT_RSP", [this] { RefreshAmmoProduce(); })));
  listeners_.emplace_back(Messenger::AddListener(
      EGameEvent::E_AMMO_TECH_UPGRADE_RSP,
      Listener<std::shared_ptr<AmmoTech>>(this, "AMMO_TECH_UPGRADE_RSP", [this](const std::shared_ptr<AmmoTech>&) {
        if (!lastSelected_ || !lastSelected_->m_Ammo) return;
        refreshAmmoInfo(lastSelected_->m_Ammo, true);
        if (AmmoManager::isMax(*lastSelected_->m_Ammo) && m_view) m_view->HideDetailPanel();
      })));
}

void AmmoProducePanel_Model::RefreshAmmoProduce() {
  const std::int32_t count = AmmoManager::GetAllAmmoCount();
  AmmoCapLabelProperty.set(std::to_string(count) + "/" + std::to_string(AmmoManager::GetMaxAmmoCapcity()));
  RefreshAmmoButton();
  RefreshAllBuildButton();
}

// Reuses cells by position: row n goes into cell n whatever weapon that cell showed before, and
// cells are added or cut only at the end. Null rows are skipped without using up a position, so
// three cells and two usable rows leave cells 0 and 1.
void AmmoProducePanel_Model::RefreshAmmoButton() {
  std::size_t i = 0;
  for (const auto& [type, row] : AmmoManager::ammos) {
    if (!row) continue;
    if (auto cell = buttons.at(i)) {
      cell->RefreshAmmo(row);
    } else {
      buttons.add(std::make_shared<AmmoButton>(row));
    }
    ++i;
  }
  while (buttons.size() > i) buttons.removeAt(buttons.size() - 1);
  // The selected cell may be one of those just removed; it is dropped so that a tap or hold cannot
  // act on a weapon no longer listed. SetButtonSelected then takes the first cell, or does nothing
  // when the list is empty.
  if (lastSelected_ && buttons.indexOf(lastSelected_.get()) < 0) lastSelected(nullptr);
  if (!lastSelected_) SetButtonSelected(0);
}

// Copies the pipeline into the slots without gaps: entries that are null or have no units left are
// passed over. With five slots and two live entries, slots 0 and 1 are filled and 2 to 4 are
// reset. Entries beyond MAX_BUILD_QUEUE are not shown.
void AmmoProducePanel_Model::RefreshAllBuildButton() {
  std::size_t i = 0;
  for (const ProducePipeline::Entry& entry : AmmoManager::ammoPipeline().buildList) {
    if (i >= static_cast<std::size_t>(MAX_BUILD_QUEUE)) break;
    if (!entry || entry->m_buildCount <= 0) continue;
    if (auto slot = Buildbuttons.at(i)) slot->Refresh(*entry);
    GetAllTime();
    ++i;
  }
  for (; i < Buildbuttons.size(); ++i) {
    Buildbuttons.at(i)->Reset();
    GetAllTime();
  }
  // Comes last because the progress is worked out from the allTime that the loops above have just
  // brought up to date.
  RefreshBuildTimeAndCost();
}

void AmmoProducePanel_Model::RefreshBuildTimeAndCost() {
  AmmoCapLabelProperty.set(std::to_string(AmmoManager::currentCount) + "/" +
                           std::to_string(AmmoManager::GetMaxAmmoCapcity()));
  const float remain = AmmoManager::ammoPipeline().GetRemainTime();
  TotalTimeProperty.set(Player::getRemainTime(static_cast<std::int32_t>(remain)));
  // An allTime of 0 shows no progress (never a division by zero).
  const bool progress = remain != 0.0f && !Buildbuttons.empty() && ShowFinishButtonProperty.get() && allTime != 0;
  // The done share of the whole queue: an allTime of 200 with 50 remaining gives (200 - 50) / 200
  // = 0.75.
  CurrentbuildPercentProperty.set(progress ? (static_cast<float>(allTime) - remain) / static_cast<float>(allTime) : 0.0f);
  TotalRMBProperty.set(Player::GetShipTimeCost(remain));
  ShowFinishButtonProperty.set(remain > 0.0f);
}

// Adds units times build time over the slots: 3 units of 60 and 2 of 100 make 380. A slot whose
// type has no owned row adds nothing. The count is widened to 64 bits before the multiplication,
// so a large product does not overflow before the final clamp.
void AmmoProducePanel_Model::GetAllTime() {
  std::int64_t sum = 0;
  for (const auto& slot : Buildbuttons.items()) {
    const std::shared_ptr<Ammo> row = OwnedRow(slot->m_AmmoType);
    if (row) sum = SaturatedAdd(sum, static_cast<std::int64_t>(slot->BuildCount()) * row->GetBuildTime());
  }
  allTime = ClampToInt32(sum);
}

void AmmoProducePanel_Model::BuildButtonClear() {
  for (const auto& slot : Buildbuttons.items()) slot->Reset();
}

void AmmoProducePanel_Model::SetButtonSelected(int index) {
  if (index < 0) return;
  const auto cell = buttons.at(static_cast<std::size_t>(index));
  // Stopping at the cell already selected matters: OnSelectAmmo would take it for a second tap and
  // queue and pay for a unit.
  if (!cell || cell == lastSelected_) return;
  buttons.setSelectedItem(cell.get());
  OnSelectAmmo();
}

// The first tap on a cell only selects it and shows its details; a further tap on the same cell
// queues one unit. Taps are ignored while the info box is open.
void AmmoProducePanel_Model::OnSelectAmmo() {
  const auto cell = buttons.selectedItem();
  if (!cell || ShowAmmoInfoProperty.get()) return;
  if (cell != lastSelected_) {
    lastSelected(cell);
    ShowAmmo();
    return;
  }
  // This is the release of a press that the hold has already handled, so queuing here would add
  // one unit too many.
  if (hold.buildPastDelay()) return;
  if (cell->IsLock()) {
    ProduceWarning(WeaponFactoryLimitTip(cell->m_Ammo ? cell->m_Ammo->needLevel : 0));
    return;
  }
  // Payment comes first, since a refusal must leave the queue untouched. Queuing then gives the
  // type a slot, which the slot check in BuildAmmo finds.
  if (!BuildAmmoPre()) return;
  // A tap queues its unit as a held press does, through the queue's AddBuildData.
  QueueSelectedUnit();
  BuildAmmo(cell->AmmoType, 1);
}

// Runs while the hold member is being initialised, before lastSelected_ is constructed. The hooks
// therefore capture only this and read the members when they are called; reading a member directly
// in this method would be too early.
ProduceHold::Hooks AmmoProducePanel_Model::holdHooks() {
  ProduceHold::Hooks hooks;
  hooks.cell = [this] {
    if (!lastSelected_) return ProduceHold::Target{};
    return ProduceHold::Target{true, lastSelected_->itemObject.get(), lastSelected_->AmmoType, false};
  };
  hooks.slot = [this] {
    const auto slot = Buildbuttons.selectedItem();
    // An empty target stands for no selection, while a selected slot without units is still a
    // target, marked by its last field.
    if (!slot) return ProduceHold::Target{};
    return ProduceHold::Target{true, slot->itemObject.get(), slot->m_AmmoType, slot->IsEmpty()};
  };
  hooks.addUnit = [this] {
    if (!BuildAmmoPre()) return false;
    QueueSelectedUnit();
    return true;
  };
  hooks.sendBuild = [this](std::int8_t type, std::int32_t count) { BuildAmmo(type, count); };
  // The hold removes units of the selected slot's type only.
  hooks.removeUnit = [this](std::int8_t) { return CancelBuildPre(); };
  hooks.sendCancel = [this](std::int8_t type, std::int32_t count) { CancelBuild(type, count); };
  return hooks;
}

void AmmoProducePanel_Model::QueueSelectedUnit() {
  if (!lastSelected_ || !lastSelected_->m_Ammo) return;
  QueueOneUnit(AmmoManager::ammoPipeline(), lastSelected_->AmmoType, lastSelected_->m_Ammo->GetBuildTime());
  RefreshAllBuildButton();
}

void AmmoProducePanel_Model::ShowAmmo() {
  if (!lastSelected_) return;
  refreshAmmoInfo(lastSelected_->m_Ammo, false);
  if (AmmoFactoryBehaviour* stage = AmmoFactoryBehaviour::Instance()) stage->changeModel(lastSelected_->m_Ammo.get());
}

// Gives false when no slots have been made, so InitBuildButton has to run before a unit can be
// queued.
bool AmmoProducePanel_Model::CheckBuildList(std::int8_t type) const {
  for (const auto& slot : Buildbuttons.items()) {
    if (slot->IsEmpty() || slot->m_AmmoType == type) return true;
  }
  return false;
}

// All checks come before the first change, so a refusal leaves the unit count and both resources
// as they were. Metal is tested before crystal and the offer covers only the shortage: a price of
// 100 with 70 held offers 30. A player short of both is offered crystal only on a later try, once
// the metal suffices.
bool AmmoProducePanel_Model::BuildAmmoPre() {
  if (!lastSelected_ || lastSelected_->IsLock() || !lastSelected_->m_Ammo) return false;
  if (!CheckBuildList(lastSelected_->AmmoType)) {
    ProduceWarning("Ammo_Build_PipeLine_is_Full");
    return false;
  }
  if (AmmoManager::currentCount >= AmmoManager::GetMaxAmmoCapcity()) {
    ProduceWarning("not_enough_ammo_cap");
    return false;
  }
  Player* player = Player::player.get();
  if (!player) return false;
  const Ammo& row = *lastSelected_->m_Ammo;
  if (player->Metal() < row.useMetal) {
    OfferCoinBuy(0, row.useMetal - player->Metal());
    return false;
  }
  if (player->Crystal() < row.useCrystal) {
    OfferCoinBuy(row.useCrystal - player->Crystal(), 0);
    return false;
  }
  // The count goes up at once, so the next unit of a hold is checked against a capacity that
  // includes this one. CancelBuildPre takes it down again.
  AmmoManager::currentCount += 1;
  player->Metal(player->Metal() - row.useMetal);
  player->Crystal(player->Crystal() - row.useCrystal);
  return true;
}

void AmmoProducePanel_Model::BuildAmmo(std::int8_t type, std::int32_t count) {
  if (type == -1) return;
  if (!CheckBuildList(type)) {
    ProduceWarning("Ammo_Build_PipeLine_is_Full");
    // The units were queued and paid for locally: they are taken back.
    AmmoManager::UndoBuy(type, count);
    return;
  }
  AmmoManager::SendBuyAmmo(type, count, true);
}

bool AmmoProducePanel_Model::CancelBuildPre() {
  const auto slot = Buildbuttons.selectedItem();
  if (!slot || slot->IsEmpty()) return false;
  const std::shared_ptr<Ammo> row = OwnedRow(slot->m_AmmoType);
  // The count and the metal change only after the pipeline has given up a unit; otherwise a failed
  // removal would still pay a refund.
  if (!row || !AmmoManager::ammoPipeline().DeletePipeData(slot->m_AmmoType)) return false;
  AmmoManager::currentCount -= 1;
  Player* player = Player::player.get();
  // Metal alone comes back: the crystal paid is kept.
  if (player) player->Metal(ClampToInt32(SaturatedAdd(player->Metal(), row->useMetal)));
  RefreshAllBuildButton();
  // The refund is added in full even above the metal cap, and passing the cap is what triggers
  // this request.
  if (player && player->Metal() > player->getMetalCap()) CommonRequests(GameRequestSender()).ProofreadingResources();
  return true;
}

void AmmoProducePanel_Model::CancelBuild(std::int8_t type, std::int32_t count) {
  if (type > 0) AmmoManager::SendCancelBuild(type, count);
}

void AmmoProducePanel_Model::OnBuildButtonChange() {
  const auto slot = Buildbuttons.selectedItem();
  // A count above 0 means the hold has already cancelled units and will report them itself, so
  // this click must not cancel another.
  if (!slot || slot->IsEmpty() || hold.cancelCount() > 0) return;
  // The type is read first because CancelBuildPre refills the slots. If the last unit of slot 0
  // goes, the next entry moves into it, and reading the type afterwards would report the wrong
  // weapon.
  const std::int8_t type = slot->m_AmmoType;
  CancelBuildPre();
  CancelBuild(type, 1);
}

// Without a row the weapon's own texts keep their last values and only the two fixed tips are set.
void AmmoProducePanel_Model::refreshAmmoInfo(const std::shared_ptr<Ammo>& ammo, bool bEffect) {
  if (ammo) {
    GetCurrentWeapon(*ammo);
    TimeCostProperty.set(Player::getRemainTime(ammo->GetBuildTime()));
    AmmoSpeedProperty.set(ammo->speed);
    AmmoExpProperty.set(static_cast<float>(AmmoManager::GetEXP(*ammo)));
    AmmoLevelProperty.set(AmmoLevelText(ammo->level));
    if (bEffect) {
      // Set before the tween starts, so that OnEnded finds it whenever the run finishes.
      bPlayUpTech = true;
      if (m_view) m_view->PlayLevelScale();
    }
    AmmoNameProperty.set(ProduceText(ammo->name));
    AmmoInfoProperty.set(ProduceText(ammo->info));
    ISMAXProperty.set(AmmoManager::isMax(*ammo));
  }
  RangeTipProperty.set(ProduceText("ammo_range_tips"));
  SpeedTipProperty.set(ProduceText("ammo_speed_tips"));
}

void AmmoProducePanel_Model::GetCurrentWeapon(const Ammo& ammo) {
  const Ammo::WeaponShowType t = ammo.GetWeaponShowType();
  // END is no index into weaponArgs, so it leaves here and the previous value, icon and tip stay.
  if (t == Ammo::WeaponShowType::END) return;
  const auto index = static_cast<std::size_t>(t);
  const float value = ammo.weaponArgs[index];
  // HEAL shows the first argument as a percentage; other types show the argument at their own
  // index.
  WeaponValueProperty.set(t == Ammo::WeaponShowType::HEAL ? plat::text::Format("{0}%", ammo.weaponArgs[0])
                                                           : plat::text::Format("{0}", value));
  WeaponIconProperty.set(std::string(ResourceDefine::GetAmmoAttributeIcon(static_cast<std::int32_t>(t))));
  // The tip's key ends in the type's number: type 2 looks up ammo_weapon_tips_2.
  WeaponTipProperty.set(ProduceText("ammo_weapon_tips_" + std::to_string(static_cast<int>(t))));
  auto tables = SampleFactoryComponent::Tables();
  const std::shared_ptr<Weapon> weapon = tables ? tables->weaponSample.getInstance(ammo.weaponSid) : nullptr;
  AmmoRangeProperty.set(weapon ? weapon->hitRadius : 0.0f);
}

void AmmoProducePanel_Model::OnEnded() {
  if (!bPlayUpTech) return;
  // Cleared before the reverse run, so that its own end finds the flag down and does not start
  // another.
  bPlayUpTech = false;
  if (m_view) m_view->ReverseLevelScale();
}

void AmmoProducePanel_Model::ClickUpAmmo() {
  if (!lastSelected_ || !lastSelected_->m_Ammo) return;
  if (lastSelected_->IsLock()) {
    ProduceWarning("InsufficientWeapon_Not_Level");
    return;
  }
  if (AmmoManager::isMax(*lastSelected_->m_Ammo)) {
    ProduceWarning("max_level");
    return;
  }
  if (m_view) m_view->ShowDetailPanel(lastSelected_->m_Ammo);
}

void AmmoProducePanel_Model::PopAmmoInfo() {
  ShowAmmoInfoProperty.set(true);
  if (m_view) m_view->PlayInfoTween();
}

void AmmoProducePanel_Model::FinishNow() {
  if (Buildbuttons.empty() || !Player::CheckPlayerRes(PlayerResType::Coin, TotalRMBProperty.get())) return;
  UIEffectManager::ShowFinishNowAt(m_view ? m_view->finishBtn.get() : nullptr);
  // Each cell whose weapon is in a slot plays its effect. The slots are still filled here, as they
  // are emptied only when E_AMMO_FINISH_OVER_RSP arrives.
  for (const auto& slot : Buildbuttons.items()) {
    for (const auto& cell : buttons.items()) {
      if (cell->AmmoType != slot->m_AmmoType) continue;
      cell->PlayCount();
      UIEffectManager::ShowTemporaryEffectAt("UI_Eff_hit_yellow", cell->pos.get());
    }
  }
  AmmoManager::SendFinishNow();
}

std::shared_ptr<AmmoButton> AmmoProducePanel_Model::buttonOfType(std::int8_t type) const {
  for (const auto& cell : buttons.items()) {
    if (cell->AmmoType == type) return cell;
  }
  return nullptr;
}
