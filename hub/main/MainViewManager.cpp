/*
 * Holds the pending pop-up kinds in an ascending list without duplicates and opens the front one
 * when the main screen allows it. AddPop inserts a kind and, if the screen is current and ready,
 * calls CreatePopUps, which takes the front kind, raises hasPop and passes it to showKind.
 * ClosePopView lowers hasPop and calls CreatePopUps again, so closing one pop-up brings up the
 * next. When the screen is current but nothing may open, E_WhenMainReady is broadcast instead. A
 * filled hook replaces the live lookup it stands for, or the whole of showKind.
 */
#include "hub/main/MainViewManager.h"

#include <algorithm>
#include <memory>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "hub/popups/UpgradePopup_View.h"
#include "player/missions/MissionManager.h"
#include "hub/main/MainScreen_View.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/host/JShareManager.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::UI::UiTag;
using Corvane::UI::UIManager;

namespace {
constexpr std::int16_t kMainView = 3016;
constexpr std::int16_t kRefreshRes = 3010;
constexpr std::int16_t kSlgWar = 5500;
}  // namespace

MainViewManager::MainViewManager()
    : hooksEntry_(std::make_unique<HookTableEntry>("MainViewManager::hooks", [this] {
        // The lambda captures this, which stays valid because the manager can't be copied.
        // hooksEntry_ is declared after hooks, so it is destroyed first.
        return CORVANE_HOOK_SLOTS(Hooks, mainScreenCurrent, panelManagerExists, mainScreenReady, newPlayerGuide,
                                  show)(hooks);
      })) {
  mainViewAwards().Register(*this);
}

MainViewManager::~MainViewManager() { mainViewAwards().Unregister(*this); }

// The conditional yields one of the two members as an lvalue, so exactly one flag is cleared;
// isReceivedWorldSlgAward keeps its value.
void MainViewManager::ClearPendingAward() {
  (isReceivedWorldSlgAward ? hasWorldSlgAward : hasSlgAward) = false;
}

void MainViewManager::UnInitialize() {
  mainViewPopUps = {};
  hasPop = false;
}

void MainViewManager::send(std::int16_t mainId, std::uint8_t subId, bool watched) {
  SendGameRequest(mainId, subId, watched);
}

void MainViewManager::SendEnterMainView() { send(kMainView, 6, false); }
void MainViewManager::SendEnterDifBuilding() { send(kMainView, 7, true); }
void MainViewManager::SendReceiveCompensation() { send(kRefreshRes, 17, true); }
void MainViewManager::SendRefreshSlgColon() { send(kSlgWar, 14, true); }

bool MainViewManager::mainScreenCurrent() const {
  if (hooks.mainScreenCurrent) return hooks.mainScreenCurrent();
  const UIManager* ui = UIManager::Instance();
  return ui && ui->currentTag == UiTag::MainScreen;
}

bool MainViewManager::guide() const {
  return hooks.newPlayerGuide ? hooks.newPlayerGuide() : MissionManager::IsNewPlayerGuide();
}

void MainViewManager::AddPop(std::int32_t kind) {
  // The queue holds kinds, not contents: a second notice while kind 4 waits adds no entry. A kind
  // already shown has left the list and can be queued again.
  if (std::find(mainViewPopUps.begin(), mainViewPopUps.end(), kind) != mainViewPopUps.end()) return;
  // Kept ascending on insert, so that MainScreenIsReady reads the kind CreatePopUps would show.
  mainViewPopUps.insert(std::upper_bound(mainViewPopUps.begin(), mainViewPopUps.end(), kind), kind);
  const bool ready = hooks.mainScreenReady ? hooks.mainScreenReady() : MainScreen_View::Ready();
  if (mainScreenCurrent() && ready) CreatePopUps();
}

void MainViewManager::CreatePopUps() {
  if (!mainScreenCurrent()) return;
  if (mainViewPopUps.empty()) {
    Messenger::Broadcast(EGameEvent::E_WhenMainReady);
    return;
  }
  // The list is a public member, so its order is restored here before the front is read.
  std::stable_sort(mainViewPopUps.begin(), mainViewPopUps.end());
  const std::int32_t first = mainViewPopUps.front();
  // During the guide only an upgrade at the front opens: {3, 4} shows 3, while {4, 7} stays whole
  // and E_WhenMainReady goes out.
  if (first == Type_Upgrade || !guide()) {
    hasPop = true;
    // The kind leaves the queue, and hasPop is set, before showKind runs, so a call back into the
    // queue from there doesn't meet the same kind again.
    mainViewPopUps.erase(mainViewPopUps.begin());
    if (shownKinds.size() == kShownKindsKept) shownKinds.erase(shownKinds.begin());
    shownKinds.push_back(first);
    showKind(first);
    return;
  }
  Messenger::Broadcast(EGameEvent::E_WhenMainReady);
}

void MainViewManager::ClosePopView() {
  const bool manager = hooks.panelManagerExists ? hooks.panelManagerExists() : UIManager::Instance() != nullptr;
  if (!manager) return;
  hasPop = false;
  CreatePopUps();
}

void MainViewManager::RemoveActivityPage() {
  mainViewPopUps.erase(std::remove(mainViewPopUps.begin(), mainViewPopUps.end(), Type_Activity), mainViewPopUps.end());
  hasPop = false;
}

// Mirrors the choice in CreatePopUps: during the guide {4} gives true and {3} false, and without
// the guide both give false.
bool MainViewManager::MainScreenIsReady() const {
  if (hasPop) return false;
  return mainViewPopUps.empty() || (mainViewPopUps.front() != Type_Upgrade && guide());
}

void MainViewManager::showKind(std::int32_t kind) {
  if (hooks.show) return hooks.show(kind);
  switch (kind) {
    case Type_Compensation:
      Messenger::Broadcast(EGameEvent::E_Show_Compensation);
      return;
    case Type_SetSeason:
      PopupOpeners::Promotion_Page({std::int32_t{2}, seasonList, seasonInfo});
      return;
    case Type_Upgrade:
      POP_Upgrade_View::PlayerUpgradeHandler();
      return;
    case Type_Announce:
      if (UIManager* ui = UIManager::Instance()) ui->PopAnnounce(announceMsg, announceTran.get());
      return;
    case Type_GiftReminder:
      if (LoginManager* login = FindLoginManager()) login->CreateGiftReminderPage();
      return;
    case Type_Share:
      Messenger::Broadcast(EGameEvent::E_Onclick_Share);
      JShareManager::CreateShare({});
      return;
    case Type_Activity:
      if (UIManager* ui = UIManager::Instance()) ui->Enter(UiTag::FestivalActivity);
      return;
    default:
      plat::log::warning("main screen pop-up of unknown kind " + std::to_string(kind));
  }
}

MainViewManager* MainViewManager::Find() {
  // A null result from FindManager passes through the cast as null.
  return dynamic_cast<MainViewManager*>(GeneralManager::FindManager("MainViewManager"));
}

bool InstallMainViewManager() {
  return GeneralManager::SetFactory("MainViewManager", [] { return std::make_unique<MainViewManager>(); });
}
