// The colonize ship screen's drills and colonize attacks and the upgrade of the shown
// ship with its upgrading panel, speed-up pop-up, finish for coin and cancel.
#include <chrono>
#include <ctime>

#include "base/colonize/ColonizeOrbitChange.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/boot/ProcessServices.h"
#include "core/timer/TimeEvent.h"
#include "core/tools/PlayerValues.h"
#include "platform/core/Engine.h"
#include "platform/text/DateTime.h"
#include "net/ByteBuffer.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/ColonizeScreenEvents.h"
#include "strategy/colonize/ColonizeShip_Model.h"
#include "strategy/colonize/ColonizeShip_View.h"
#include "strategy/colonize/ShownStation.h"
#include "strategy/colonize/StationUpgrade.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr const char* kLastDrillTime = "LastDrillTime";
constexpr std::int32_t kColonizeUpgradePage = 6;

// An event that is still attached but already over does not count as running.
bool upgradeRunning(const ColonizeStation& station) {
  return station.colonizeUpgradeEvent && !station.colonizeUpgradeEvent->isOver();
}

// The day of the month of the device's local date.
int localDayOfMonth(const plat::Engine& engine) {
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(engine.time().wallNow().time_since_epoch()).count();
  // The offset is in minutes. The installed lookup is preferred; otherwise the system's offset in
  // seconds is divided by 60, so 19800 becomes 330. If the system call fails the offset stays 0
  // and the day is that of UTC.
  int offset = 0;
  if (const auto& lookup = processServices().utcOffsetMinutes) {
    offset = lookup(now);
  } else {
    std::time_t when = static_cast<std::time_t>(now);
    std::tm local{};
    if (localtime_r(&when, &local)) offset = static_cast<int>(local.tm_gmtoff / 60);
  }
  // The offset can move the day: 23:30 UTC on the 31st with an offset of 60 gives day 1.
  return plat::text::DateTime::FromUnixSeconds(now, offset).day;
}

// 3009/20 and 3009/22 go out with zeros: no waiting screen shows.
void sendUnwatched(std::uint8_t subId, std::int32_t uid) {
  SendGameRequest(ColonizeManager::BUILD_ALL_REQ, subId, false, [uid](Corvane::Net::ByteBuffer& b) { b.writeInt(uid); });
}

void startDrillBattle() {
  if (Player::player) BattleManager::sendCorpsFight(Player::player->UserId(), BattleType::Drill);
}

}  // namespace

// ---- drills and colonize attacks ----

void ColonizeShip_Model::Drill() {
  // Read on each opening, before the level decides between the panel and a direct battle.
  IsOpenColonAtkProperty.set(BattleManager::isOpenColoAttack());
  const std::int32_t level = Player::player ? Player::player->Level() : 0;
  // From this level on the player gets the panel with its choices. Below it the drill battle
  // starts directly, after a warning that is skipped once it has been confirmed on the current
  // day.
  if (level >= BattleManager::soloLimitLevel) {
    ShowDrillProperty.set(true);
    return;
  }
  ColonizeShip_View* view = m_view.get();
  if (!view) return;
  if (PlayerValues::GetInt(kLastDrillTime) == localDayOfMonth(view->engine())) {
    startDrillBattle();
    return;
  }
  // The dialog can outlive the screen, so it holds a weak reference and does nothing if the view
  // is gone. The day is stored only after confirming, so a dismissed warning appears again next
  // time.
  plat::Ref<ColonizeShip_View> weak = m_view;
  Corvane::UI::UITopManager::popDialog("Drill_fight_warning", {}, [weak] {
    ColonizeShip_View* shown = weak.get();
    if (!shown) return;
    startDrillBattle();
    PlayerValues::SetInt(kLastDrillTime, localDayOfMonth(shown->engine()));
  });
}

void ColonizeShip_Model::ColseDrill() {
  BattleManager::isDrill = false;
  ShowDrillProperty.set(false);
}

void ColonizeShip_Model::AtkFleetDrill() {
  // Clears the state a colonize attack may have left behind, so that the drill does not run under
  // it.
  BattleManager::colonizeState = ColonizeAttackState::None;
  BattleManager::AtkFleetDrill_Req();
}

void ColonizeShip_Model::ColonizeShipDrill() {
  BattleManager::colonizeState = ColonizeAttackState::None;
  startDrillBattle();
}

void ColonizeShip_Model::ColonizeShipAttack() {
  // Asked again at the click, since the flag on the panel was read when Drill ran and the attack
  // may have closed since then.
  if (!BattleManager::isOpenColoAttack()) {
    Corvane::UI::UITopManager::popWarning("BattleMode_warning");
    return;
  }
  // The drill flag and the attack state are both in place before the request is sent.
  BattleManager::isDrill = true;
  BattleManager::colonizeState = ColonizeAttackState::ColonizeAttack;
  BattleManager::sendColonizeAttack();
}

void ColonizeShip_Model::ColonizeShipAttackBattle() {
  if (!BattleManager::isOpenColoAttack()) {
    Corvane::UI::UITopManager::popWarning("BattleMode_warning");
    return;
  }
  BattleManager::isDrill = true;
  // The double attack differs from the single one only in this state and in the request it sends.
  BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
  BattleManager::sendColonizeAtttackDouble();
}

// ---- the upgrade ----

void ColonizeShip_Model::ShipUIState(std::int32_t value) {
  // The tween plays only on entering or leaving STATE_UPGRADE. Going from STATE_NORMAL to
  // STATE_UPGRADING, or setting the same state again, plays nothing, so the old value has to be
  // read before the property is written.
  const std::int32_t old = ShipUIStateProperty.get();
  if (old != value && (old == STATE_UPGRADE || value == STATE_UPGRADE)) {
    if (ColonizeShip_View* view = m_view.get()) view->UpgradeTweenPlay();
  }
  ShipUIStateProperty.set(value);
}

// Changes only the pop-up; the screen's state is left to the caller. On opening, the view gets the
// station before the event goes out, so listeners find the pop-up already filled.
void ColonizeShip_Model::SetUpgradePanel(bool show) {
  ShowUpgradeProperty.set(show);
  if (!show) return;
  if (ColonizeShip_View* view = m_view.get()) view->InitUpgradeModel(shownStation());
  colonize_events::ShowUpgradePanel();
}

void ColonizeShip_Model::Upgrade() {
  if (!ColonizeOrbitChange::changeFinshed()) return;
  StationPtr station = shownStation();
  // A running upgrade leads to its progress panel, not to the pop-up for starting a new one.
  if (station && upgradeRunning(*station)) {
    ShowUpgradingPanel();
    return;
  }
  ShipUIState(STATE_UPGRADE);
  SetUpgradePanel(true);
}

void ColonizeShip_Model::UpgradeSure() {
  if (!ColonizeOrbitChange::changeFinshed()) return;
  StationPtr station = shownStation();
  if (!station) return;
  // Stricter than Upgrade: any attached event blocks a new request, even one that has run out.
  if (station->colonizeUpgradeEvent) {
    Corvane::UI::UITopManager::popWarning("Building_upgrading");
    return;
  }
  if (!CheckUpgradeAndPopTip(*station)) return;
  if (!station->nextColonize()) {
    Corvane::UI::UITopManager::popWarning("max_level");
    return;
  }
  // Only the pop-up closes here. The screen stays in STATE_UPGRADE, which ColonizeUpHandler
  // requires before it opens the upgrading panel.
  SetUpgradePanel(false);
  ColonizeManager::sendUpgarde(station->uid);
}

// Only the shown ship's upgrade opens the upgrading panel.
void ColonizeShip_Model::ColonizeUpHandler(std::int32_t uid) {
  StationPtr station = shownStation();
  if (ShipUIState() == STATE_UPGRADE && station && station->uid == uid) ShowUpgradingPanel();
}

void ColonizeShip_Model::ShowUpgradingPanel() {
  IsUpgradingProperty.set(true);
  // The state must be set before the refresh starts, because RefreshUpgradeCost returns at once in
  // any other state.
  ShipUIState(STATE_UPGRADING);
  ColonizeShip_View* view = m_view.get();
  if (view) view->FinishTweenPlay();
  if (IsChangeOutProperty.get()) Change();
  if (view) view->Start_refreshTimeCost();
}

// Reads the timer of the focused ship. The label drops fractions of a second, so 90.7 seconds are
// shown as 90, while the coin cost is worked out from the unrounded time.
void ColonizeShip_Model::RefreshUpgradeCost() {
  if (ShipUIState() != STATE_UPGRADING) return;
  ColonizeShipBehaviour* focused = ColonizeShipBehaviour::current.get();
  const std::shared_ptr<TimeEvent> timer =
      focused && focused->colonizeStation ? focused->colonizeStation->colonizeUpgradeEvent : nullptr;
  if (!timer) return;
  const float remain = timer->RemainTime();
  TimeRemainProperty.set(Player::getRemainTime(static_cast<std::int32_t>(remain)));
  BuildPerentProperty.set(timer->getPercent());
  MineCostProperty.set(Player::getTimeCost(remain));
}

// Only the upgrading state is turned back to normal and its refresh stopped; IsUpgradingProperty
// is cleared in every case.
void ColonizeShip_Model::StopUpgrading() {
  if (ShipUIState() == STATE_UPGRADING) {
    ShipUIState(STATE_NORMAL);
    if (ColonizeShip_View* view = m_view.get()) view->Stop_refreshTimeCost();
  }
  IsUpgradingProperty.set(false);
}

// Only a cancel of the shown ship's upgrade closes its upgrading panel.
void ColonizeShip_Model::ColonizeUpCancelHandler(std::int32_t uid) {
  StationPtr station = shownStation();
  if (station && station->uid == uid) StopUpgrading();
}

void ColonizeShip_Model::ShipUpgradeFinishHandler(std::int32_t uid) {
  // The shown ship is given the player's current record for this uid before the panel is
  // refreshed, so the screen does not go on reading the record it held during the upgrade.
  StationPtr record = Player::player ? Player::player->getColonizeStationByUID(uid) : nullptr;
  ColonizeShipBehaviour* shown = m_colonizeShip.get();
  if (!record || !shown || !shown->colonizeStation || shown->colonizeStation->uid != uid) return;
  shown->colonizeStation = record;
  refreshShipInfo(*record);
  StopUpgrading();
}

void ColonizeShip_Model::StepUpProduction() {
  plat::Ref<ColonizeShip_View> weak = m_view;
  // Turns a method of the model into a callback for the pop-up. It reaches the model through a
  // weak reference to the view, so a button pressed after the screen is gone does nothing.
  auto act = [weak](void (ColonizeShip_Model::*step)()) {
    return [weak, step] {
      if (ColonizeShip_View* view = weak.get(); view && view->m_model) (view->m_model.get()->*step)();
    };
  };
  PopupOpeners::CreatePOP_StepUpProduction(act(&ColonizeShip_Model::FinishNow), act(&ColonizeShip_Model::Cancel),
                                           {kColonizeUpgradePage, ShownColonizeStation()});
}

void ColonizeShip_Model::FinishNow() {
  StationPtr station = shownStation();
  // The price checked is the one RefreshUpgradeCost last wrote, the same the player sees.
  if (!station || !Player::CheckPlayerRes(PlayerResType::Coin, MineCostProperty.get())) return;
  constexpr std::uint8_t kFinishUpgrade = 20;
  sendUnwatched(kFinishUpgrade, station->uid);
}

// Asks for confirmation first; the request itself is sent by SendCancelUp.
void ColonizeShip_Model::Cancel() {
  plat::Ref<ColonizeShip_View> weak = m_view;
  Corvane::UI::UITopManager::popDialog("upgradeTip", {}, [weak] {
    if (ColonizeShip_View* view = weak.get(); view && view->m_model) view->m_model->SendCancelUp();
  });
}

// Changes nothing on the screen itself; the upgrading panel is closed by ColonizeUpCancelHandler.
void ColonizeShip_Model::SendCancelUp() {
  constexpr std::uint8_t kCancelUpgrade = 22;
  if (StationPtr station = shownStation()) sendUnwatched(kCancelUpgrade, station->uid);
}

void ColonizeShip_Model::CloseUpgrade() {
  SetUpgradePanel(false);
  // The test keeps a screen that has already moved on to STATE_UPGRADING from being thrown back to
  // normal.
  if (ShipUIState() == STATE_UPGRADE) ShipUIState(STATE_NORMAL);
}

// Resets only the state and leaves ShowUpgradeProperty alone, unlike CloseUpgrade.
void ColonizeShip_Model::UpgradeExit() {
  if (ShipUIState() == STATE_UPGRADE) ShipUIState(STATE_NORMAL);
}

// Leaves by the view's back step and touches neither the state nor the upgrade timer directly.
void ColonizeShip_Model::CloseUpgrading() {
  if (ShipUIState() != STATE_UPGRADING) return;
  if (ColonizeShip_View* view = m_view.get()) view->back();
}
