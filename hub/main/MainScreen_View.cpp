/*
 * Runs the main screen's life in the scene. Awake builds the model and finds the widgets; show
 * puts camera, scene, status bar, side buttons and alerts into their main-screen state; hide ends
 * the listeners, timed work and camera lock. Named routines handle what takes time: countdowns,
 * periodic resource requests and the delayed first entry. On a first entry MainScreenReady masks
 * the screen and then calls Ready(true), while a return from another panel calls it directly.
 * Ready schedules the pop-ups and broadcasts the event that makes the model refresh its activity
 * and battle pass buttons.
 */
#include "hub/main/MainScreen_View.h"

#include <algorithm>

#include "base/turrets/DefenceKinds.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/activity/WeekRewardViewManager.h"
#include "core/GeneralManager.h"
#include "core/WiringInventory.h"
#include "core/boot/GameComponent.h"
#include "core/scene/SceneReference.h"
#include "core/timer/TimeEventManager.h"
#include "hub/popups/UpgradePopup_View.h"
#include "player/missions/MissionManager.h"
#include "hub/HubPlatform.h"
#include "hub/WidgetAnchor.h"
#include "scene/camera/CameraEffect.h"
#include "scene/camera/TBOrbit.h"
#include "hub/main/MainViewManager.h"
#include "hub/scene/PlanetBehaviour.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "hub/scene/VisualScripts.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "hub/statusbar/StatusBar_View.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "net/GameTcpClient.h"
#include "net/pump/Client.h"
#include "platform/core/MessageTable.h"
#include "platform/core/Routine.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"
#include "core/tools/PlayerValues.h"
#include "player/CommonChecks.h"
#include "player/CommonManager.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"
#include "player/PlayerWiring.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "social/friends/FriendManager.h"
#include "strategy/colonize/SkinManager.h"
#include "strategy/colonize/StationRefresh.h"
#include "player/map/SlgManager.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/shell/UIManager.h"

using Corvane::UI::UiTag;
using Corvane::UI::UIManager;

namespace {

// The routines StopMyCoroutines ends. The names must match those in StartMyCoroutines letter for
// letter, or a routine would keep running after hide. RefreshActivityTime and MainScreenReady are
// not listed and are stopped individually before a restart.
constexpr const char* kRoutines[] = {"refreshRes", "initCameraView", "showDui", "RefreshTime", "refreshTimer"};

// A path that matches nothing gives an empty Ref rather than an error. SetButton and the other
// users test for that, so a layout lacking one of these widgets still works.
plat::Ref<plat::GameObject> child(plat::GameObject& root, std::string_view path) {
  return plat::Ref<plat::GameObject>(root.FindChild(path));
}

void setPlanetTappable(bool on) {
  plat::GameObject* planet = MainScreen_View::HomePlanet();
  if (auto* collider = planet ? planet->GetComponent<plat::phys::Collider>() : nullptr) collider->setEnabled(on);
}

// The common level check: a rise since the stored "Level" is reported (3015/9).
void judgeLevel() {
  const auto& p = Player::player;
  if (!p) return;
  if (auto old = JudgeLevel(PlayerStoredValues(), p->Level(), p->Exp())) {
    CommonRequests(ClientRequestSender()).SendUpgradeMsg(static_cast<std::int16_t>(*old), static_cast<std::int16_t>(p->Level()));
  }
}

// An installed resetPing hook takes the place of the network client. With neither present the call
// does nothing.
void markHeartbeat() {
  if (MainScreen_View::resetPing) {
    MainScreen_View::resetPing();
  } else if (auto* client = Corvane::Net::Client::Instance()) {
    client->ResetPing();
  }
}

// True when a colonize station is in the CS_DEFEND_HOME state; show uses it to decide whether the
// planet can be tapped.
bool defendingHome() { return Player::player && Player::player->getColonizeStationByState(Player::CS_DEFEND_HOME); }

struct AnchorRow {
  const char* path;
  WidgetAnchor anchor;
};

}  // namespace

// Looked up on each call instead of cached, since the home scene belongs to SceneReference and not
// to this view. Callers must expect null when the scene, HomeScene or homeworld is missing.
plat::GameObject* MainScreen_View::HomePlanet() {
  const SceneReference* scene = SceneReference::Instance();
  plat::GameObject* home = scene ? scene->FindReference("HomeScene") : nullptr;
  return home ? home->FindChild("homeworld") : nullptr;
}

void MainScreen_View::Ready(bool value) {
  ready_ = value;
  if (!value) return;
  // Becoming ready again before the delay has run out replaces the pending event, so CreatePopUps
  // runs once, counted from the latest call.
  if (readyDelay_) TimeEventManager::Instance().removeTimeEvent(readyDelay_);
  // The manager lives for the process; it is looked up when the delay ends.
  readyDelay_ = TimeEventManager::Instance().DelyAction(kPopUpDelaySeconds, [] {
    if (MainViewManager* m = MainViewManager::Find()) m->CreatePopUps();
  });
  // Sent after ready_ is set, so a listener that asks for readiness gets true. Ready(false)
  // returns earlier and announces nothing.
  Messenger::Broadcast(EGameEvent::E_WhenMainJoinAndReady);
}

// The order matters. Prepare needs the model to be owned by a shared_ptr already, and initContext
// needs the finished model. Prepare runs before findWidgets, so the widget Refs are still empty
// during it. The static mainScreen is set last, when others can find a complete view.
void MainScreen_View::Awake() {
  model = std::make_shared<MainScreen_Model>(plat::Ref<MainScreen_View>(this));
  model->Prepare();
  initContext(model);
  findWidgets();
  SetAnchors();
  mainScreen = plat::Ref<MainScreen_View>(this);
}

void MainScreen_View::findWidgets() {
  plat::GameObject& root = gameObject();
  mTween = plat::Ref<plat::ui::PlayTween>(root.GetComponent<plat::ui::PlayTween>());
  right = child(root, "BonusSign/RightGrid");
  rightGrid = plat::Ref<plat::ui::Grid>(right ? right->GetComponent<plat::ui::Grid>() : nullptr);
  // Children of the grid are searched from the grid itself; if it is missing, they stay empty
  // together with rightGrid.
  if (right) {
    shop = child(*right, "Shop");
    login = child(*right, "Login");
    moonCard = child(*right, "MoonCard");
    noviceActivity = child(*right, "NewPlayer");
  }
  compensationBtn = child(root, "BonusSign/RightGrid/compensationBtn");
  slgAwardBtn = child(root, "BonusSign/RightGrid/SlgAward");
  battlePass = child(root, "BonusSign/RightGrid/BattlePass");
  firstCharge = child(root, "BonusSign/RightGrid/FirstCharge");
  fund = child(root, "BonusSign/RightGrid/Fund");
  touristTip = child(root, "BonusSign/TouristTip");
  NPCtalk = child(root, "NpcTalk");
  if (NPCtalk) {
    m_viewPort_tl = child(*NPCtalk, "Bottom/NPC/TL_Anchor");
    m_viewPort_br = child(*NPCtalk, "Bottom/NPC/BR_Anchor");
  }
  report = child(root, "BonusSign/Report");
}

void MainScreen_View::SetAnchors() {
  const CommonManager* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"));
  // Anchors are changed only when the common manager asks for it; otherwise the layout's own
  // anchors stay.
  if (!common || !common->needSetAnchor) return;
  static constexpr AnchorRow kRows[] = {
      {"BonusSign/TouristTip", {{0, -60}, {0, 460}, {1, -194}, {1, -134}}},
      {"BonusSign/TieList", {{0, 195}, {0, 205}, {1, -218}, {1, -208}}},
      {"MenuBG", {{0, 283}, {0, 949}, {0, 28}, {0, 72}}},
      {"LeftSideBtn", {{0, 61}, {0, 111}, {0, 133}, {0, 137}}},
  };
  // The root size is read once for the four rows. A root without a Widget counts as 0 by 0.
  const auto* rootWidget = gameObject().GetComponent<plat::ui::Widget>();
  const float rootWidth = rootWidget ? static_cast<float>(rootWidget->width) : 0.0f;
  const float rootHeight = rootWidget ? static_cast<float>(rootWidget->height) : 0.0f;
  for (const AnchorRow& row : kRows) {
    if (plat::GameObject* object = gameObject().FindChild(row.path)) ApplyAnchor(*object, row.anchor, rootWidth, rootHeight);
  }
}

// The column is repositioned after each toggle so its layout follows what is now active. The
// tourist tip goes through here as well, although it sits outside the grid. An empty Ref skips
// both steps.
void MainScreen_View::SetButton(const plat::Ref<plat::GameObject>& button, bool shown) {
  if (!button) return;
  button->SetActive(shown);
  LayoutColumn();
}

void MainScreen_View::LayoutColumn() {
  if (rightGrid) rightGrid->Reposition();
}

void MainScreen_View::show(const Corvane::UI::UIArgs&) {
  // First, because later steps in show broadcast events and may call Ready(true), whose event the
  // model has to hear.
  model->AddListener();
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    if (!orbit->gameObject().activeSelf()) orbit->gameObject().SetActive(true);
  }
  // Gives the camera the whole screen again: the origin at 0, 0 with full width and height.
  if (plat::Camera* camera = plat::Camera::main()) camera->setRect({0.0f, 0.0f, 1.0f, 1.0f});
  // The refresh request goes out with or without the manager. Only the announcement anchor and the
  // enter message depend on it.
  if (MainViewManager* m = MainViewManager::Find()) {
    m->announceTran = plat::Ref<plat::GameObject>(&gameObject());
    WeekRewardViewManager::SendRefreshTime();
    m->SendEnterMainView();
  } else {
    WeekRewardViewManager::SendRefreshTime();
  }
  FestivalActivityManager::SendGetGrowUpTaskInfo(0);
  Messenger::Broadcast(EGameEvent::E_ShowUI, UiTag::MainScreen);
  if (UIManager* ui = UIManager::Instance()) ui->ShowChat();

  CameraEffect::ShowBloom();
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SkyBoxBehaviour::MAIN_STATION);
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(true);
  CameraEffect::SetFlareOnMain(true);
  SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
  if (station) station->gameObject().SetActive(true);
  if (const SceneReference* scene = SceneReference::Instance()) {
    if (plat::GameObject* home = scene->FindReference("HomeScene")) home->SetActive(true);
  }
  if (plat::GameObject* field = AsteroidFieldInstance::planetAsteroidField.get()) field->SetActive(false);
  // Tapping the home planet is allowed only while a station defends home. hide switches it off
  // unconditionally.
  setPlanetTappable(defendingHome());
  if (StatusBar_View* bar = StatusBar_View::statusBar.get()) {
    bar->switchStatusMode(StatusBar_View::MAIN);
    bar->showBackButton(false);
  }
  // On the first login on Android, focusing is left to initCameraView and its delay. In the other
  // cases the orbit is focused now, and the camera is locked only if that worked.
  if (isFirstLogin && HubPlatform::android) {
    StopRoutine("initCameraView");
    StartRoutine("initCameraView", initCameraView());
  } else if (SpaceStationBehaviour::FocusOrbit(true)) {
    TBOrbit::mainOrbit->isLockCamera = true;
  }
  model->RefreshGift(Player::player ? Player::player->giftDay() : 0);
  model->RefreshMonthCard();
  model->RefreshShop();
  model->RefreshBattlePass();
  model->RefreshFirstCharge();
  MainScreen_Model::refreshMissionAlertState();
  model->refreshComanderAlert();
  model->RefreshTouristTip();
  if (BGMManager* bgm = BGMManager::Instance()) bgm->switchBGM(BGMManager::BgmTag::mainBGM);
  // Requested only while the list is empty, so returning to the screen does not fetch the skins
  // again.
  if (SkinManager::Skins.empty()) SkinManager::SendAllSkin();
  // Stop comes before start so a repeated show does not double the routines. This also restarts an
  // initCameraView begun above, so its delay counts from here.
  StopMyCoroutines();
  StartMyCoroutines();
  if (mTween) mTween->Play(true);
  MissionManager::ShowMission();
  SetPlanetAlertState();
  SetEquipAlertSate();
  UIInterface::show({});
  SetSlgAwardBtn();
  model->Is_TouristLogin();

  const UIManager* ui = UIManager::Instance();
  // A previous panel means the player is coming back, so the screen is ready at once and unmasked.
  // With None, or with no UIManager, it is a first entry and MainScreenReady masks the screen
  // until its delay has passed.
  if (ui && ui->prevTag != UiTag::None) {
    Ready(true);
    model->ShowMaskProperty.set(false);
  } else {
    StopRoutine("MainScreenReady");
    StartRoutine("MainScreenReady", MainScreenReady());
    if (Player::player) PlayerValues::SetInt("HonorSid", Player::player->HonorSid());
  }
  ReloadGame();
  const auto& safe = Player::player ? Player::player->safeTimeEvent() : nullptr;
  // A missing player or safe-time event is reported as false, so listeners get a definite state on
  // each show.
  Messenger::Broadcast(EGameEvent::E_Safe_Time_State_Change, safe && !safe->isOver());
  if (SlgManager* map = SlgManager::Find()) map->SendGetStartBattleCountdown();
  // Clears the battle mode flags, so a mode chosen earlier does not carry over into the next
  // battle started from here.
  BattleManager::isSlg = false;
  BattleManager::isDrill = false;
}

void MainScreen_View::hide() {
  // Readiness drops before the rest is taken down, and the model stops listening before E_HideUI
  // goes out, so its show-time handlers do not react to anything the teardown causes.
  ready_ = false;
  model->RemoveListener();
  Messenger::Broadcast(EGameEvent::E_HideUI, UiTag::MainScreen);
  CameraEffect::HideBloom();
  setPlanetTappable(false);
  if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::None);
  if (StatusBar_View* bar = StatusBar_View::statusBar.get()) bar->showBackButton(true);
  StopMyCoroutines();
  // The chat panel was opened by show through ShowChat and is a separate UI object, so it has to
  // be hidden separately.
  if (UIManager* ui = UIManager::Instance()) {
    if (plat::GameObject* chat = ui->GetUIObject(UiTag::Chat)) {
      if (auto* view = chat->GetComponent<Corvane::UI::UIInterface>()) view->hide();
    }
  }
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->isLockCamera = false;
  UIInterface::hide();
}

void MainScreen_View::back() { SpaceStationBehaviour::FocusOrbit(false); }

// Also ends the listed routines when the object is disabled without a call to hide.
void MainScreen_View::OnDisable() { StopMyCoroutines(); }

void MainScreen_View::StartMyCoroutines() {
  StartRoutine("refreshRes", refreshRes());
  StartRoutine("initCameraView", initCameraView());
  StartRoutine("showDui", showDui());
  StartRoutine("RefreshTime", RefreshTime());
  StartRoutine("refreshTimer", refreshTimer());
}

void MainScreen_View::StopMyCoroutines() {
  for (const char* name : kRoutines) StopRoutine(name);
}

// The old countdown is stopped first. Two running at once would each take one off the shared
// activityTime every second, so the time left would fall twice as fast.
void MainScreen_View::StartRefreshActivityTime() {
  StopRoutine("RefreshActivityTime");
  StartRoutine("RefreshActivityTime", RefreshActivityTime());
}

void MainScreen_View::StartRefreshTime() {
  StopRoutine("RefreshTime");
  StartRoutine("RefreshTime", RefreshTime());
}

void MainScreen_View::Start_refreshTimer() {
  StopRoutine("refreshTimer");
  StartRoutine("refreshTimer", refreshTimer());
}

void MainScreen_View::Stop_refreshTimer() { StopRoutine("refreshTimer"); }

// Starts from no alert. Debris raises it at once and needs no request; during the new player guide
// it stays off. Otherwise a resource request is sent for the station defending home, and the
// model's REFRESH_RES_RSP handler sets the dot when its event arrives.
void MainScreen_View::SetPlanetAlertState() {
  MainScreen_Model::PlanetAlertProperty.set(false);
  const auto& p = Player::player;
  if (p && !p->DebrisList.empty()) {
    MainScreen_Model::PlanetAlertProperty.set(true);
    return;
  }
  if (MissionManager::IsNewPlayerGuide()) return;
  if (p) {
    if (auto station = p->getColonizeStationByState(Player::CS_DEFEND_HOME)) sendRefreshRes(*station);
  }
}

// The cheap unit checks come first, and each dictionary is scanned only if nothing new has been
// found so far. Null entries are skipped.
void MainScreen_View::SetEquipAlertSate() {
  bool alert = TurretUnitKind::AnyNew() || GuardUnitKind::AnyNew();
  const auto& p = Player::player;
  if (!alert && p && p->EquipDic()) {
    for (const auto& [uid, item] : *p->EquipDic()) alert = alert || (item && item->IsNew);
  }
  if (!alert && p && p->PropDic()) {
    for (const auto& [sid, item] : *p->PropDic()) alert = alert || (item && item->IsNew);
  }
  MainScreen_Model::EquipAlertProperty.set(alert);
}

void MainScreen_View::SetSlgAwardBtn() {
  const MainViewManager* m = MainViewManager::Find();
  SetButton(slgAwardBtn, m && (m->hasSlgAward || m->hasWorldSlgAward));
}

// The object is destroyed immediately so that it is already gone when the column is laid out.
// Clearing the Ref makes further calls return at the top, which matters because several refreshes
// can lead here.
void MainScreen_View::DestoryFirstCharge() {
  if (!firstCharge) return;
  plat::DestroyImmediate(*firstCharge);
  firstCharge.reset();
  LayoutColumn();
}

void MainScreen_View::SendChart() { model->ChatSend(); }

void MainScreen_View::OnInputChange(const std::string& text) {
  if (model) model->OnInputChange(text);
}

// This view's own table is tried first; a method name it does not know goes on to the base class,
// whose result is returned.
bool MainScreen_View::ReceiveMessage(std::string_view method, const std::string& text) {
  static const plat::MessageTable<MainScreen_View> table{{"OnInputChange", &MainScreen_View::OnInputChange}};
  return table.Invoke(*this, method, text) || UIInterface::ReceiveMessage(method, text);
}

// Only for the Qlm channel. The host gets one string joined by a comma: role Nova with user id
// 1001 is sent as Nova,1001.
void MainScreen_View::SetAlHelp() {
  if (GameComponent::AccountPLATFORM_TYPE != AccountPlatform::Qlm || !Player::player) return;
  if (const auto& call = playerServices().callHost) {
    call("setAlHelp", Player::player->roleName + "," + Player::player->UserId());
  }
}

void MainScreen_View::ReloadGame() {
  LoginManager* login = FindLoginManager();
  if (!login || !login->needReload) return;
  // Cleared before acting, so the next show does not reload again. It is used up even when no
  // client exists to carry out the reload.
  login->needReload = false;
  if (Corvane::Net::Client* client = Corvane::Net::Client::Instance()) {
    client->connection().DisConnect();
    client->LoadLoginScene(true);
  }
}

// ---- routines ----

plat::Routine MainScreen_View::refreshTimer() {
  for (;;) {
    const auto& p = Player::player;
    const auto safe = p ? p->safeTimeEvent() : nullptr;
    const bool inSafe = safe && !safe->isOver();
    model->InSafeModeProperty.set(inSafe);
    if (inSafe) model->SafeTimeProperty.set(Player::getRemainTime(static_cast<std::int32_t>(safe->RemainTime())));
    if (const ColonizeShipBehaviour* shown = ColonizeShipBehaviour::current.get()) {
      model->HaveHulkProperty.set(!shown->debrisList.empty());
    }
    co_await plat::WaitForSeconds{1.0f};
  }
}

plat::Routine MainScreen_View::Delay_Pop_Upgrade() {
  co_await plat::WaitForSeconds{1.0f};
  POP_Upgrade_View::PlayerUpgradeHandler();
}

// The delay is cancelled by hide, because showDui is in kRoutines; otherwise the overlay could be
// switched on after the screen had gone.
plat::Routine MainScreen_View::showDui() {
  co_await plat::WaitForSeconds{kShowDuiSeconds};
  if (SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get()) {
    station->refreshAllUnlockBuildings();
    if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::MainScreen);
  }
}

// Covers a first entry. The mask stays up through the wait and the requests, and the ping is reset
// before and after the wait. The activity requests follow Ready; their reply events refresh the
// buttons again through the model.
plat::Routine MainScreen_View::MainScreenReady() {
  model->ShowMaskProperty.set(true);
  markHeartbeat();
  co_await plat::WaitForSeconds{kReadySeconds};
  markHeartbeat();
  Ready(true);
  judgeLevel();
  FestivalActivityManager::SendGetAllActivity();
  FestivalActivityManager::SendGetAllNoviceActivity();
  FriendManager::SendGetFriendManagerList(false);
  model->ShowMaskProperty.set(false);
  SetAlHelp();
}

// With 2 seconds stored it waits, stores 1, waits, stores 0 and ends, so 0 is still formatted for
// display. Starting at 0 ends at once, and Time_Refresh restarts it when a new time arrives.
plat::Routine MainScreen_View::RefreshTime() {
  while (model->WeekAwardsTime() >= 1) {
    co_await plat::WaitForSeconds{1.0f};
    model->WeekAwardsTime(model->WeekAwardsTime() - 1);
  }
}

plat::Routine MainScreen_View::refreshRes() {
  for (;;) {
    // Waits before the first request, since show has already asked through SetPlanetAlertState.
    co_await plat::WaitForSeconds{kRefineSeconds};
    const auto& p = Player::player;
    if (auto station = p ? p->getColonizeStationByState(Player::CS_DEFEND_HOME) : nullptr) {
      sendRefreshRes(*station);
    }
  }
}

plat::Routine MainScreen_View::initCameraView() {
  co_await plat::WaitForSeconds{kCameraSeconds};
  // Shop and first-charge buttons are judged a second time after the delay, using the store state
  // as it is by then.
  model->RefreshShop();
  model->RefreshFirstCharge();
  // The flag falls only when focusing succeeded. After a failure the next show on Android takes
  // the delayed path again.
  if (SpaceStationBehaviour::FocusOrbit(true)) isFirstLogin = false;
}

// Counts down the manager's shared activityTime. From 2 it shows the text for 1, then for 0, and
// then clears the label; a start below 1 clears it straight away.
plat::Routine MainScreen_View::RefreshActivityTime() {
  while (FestivalActivityManager::activityTime >= 1) {
    co_await plat::WaitForSeconds{1.0f};
    --FestivalActivityManager::activityTime;
    model->ActivityTimeProperty.set(FestivalActivityManager::activityTimeTips +
                                    Player::getRemainTime(FestivalActivityManager::activityTime));
  }
  model->ActivityTimeProperty.set(std::string());
}

void MainScreen_View::ResetForTests() {
  isFirstLogin = true;
  mainScreen.reset();
  ready_ = false;
  readyDelay_.reset();
  resetPing = {};
}

CORVANE_HOOK_SLOT("MainScreen_View", resetPing, MainScreen_View::resetPing);
