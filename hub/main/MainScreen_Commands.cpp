// The main screen's button commands, GoToPlanet, the compensation and
// map-war award flows, the guest binding, the chat line, the notice, the
// report badge and the tie list.
#include <utility>

#include "base/buildings/BuildingManager.h"
#include "base/workers/ScvBehaviour.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/store/GameCenterManager.h"
#include "core/boot/GameComponent.h"
#include "core/timer/TimeEventManager.h"
#include "player/missions/MissionManager.h"
#include "hub/HubPlatform.h"
#include "hub/main/MainScreen_Model.h"
#include "hub/main/MainScreen_View.h"
#include "hub/main/MainViewManager.h"
#include "hub/scene/PlanetBehaviour.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "hub/scene/VisualScripts.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/settings/GameSetting_Model.h"
#include "platform/ui/Markup.h"
#include "platform/text/Format.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/corps/CorpsManager.h"
#include "social/matching/MatchingManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UiTag;
using Corvane::UI::UIManager;

namespace {

constexpr std::int32_t kStoreCoin = 1, kStoreOther = 3;
constexpr std::int16_t kGlobalChat = 3019, kCorpsChat = 3021;

// Without a UI manager the command is dropped without a message.
void enter(UiTag tag, Corvane::UI::UIArgs args = {}) {
  if (UIManager* ui = UIManager::Instance()) ui->Enter(tag, std::move(args));
}

UiTag currentTag() {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->currentTag : UiTag::None;
}

// A pop-up template beside the panels, moved under the main screen's root.
void openUnderMain(const char* path, MainScreen_View* view) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto* made = ui->LoadOtherView<Corvane::UI::UIInterface>(path);
  if (made && view) made->gameObject().SetParent(&view->gameObject(), false);
}

}  // namespace

void MainScreen_Model::Station() {
  // Cleared before the panel is entered, so that it doesn't open on a building left from an
  // earlier choice.
  BuildingManager::currentBuilding.reset();
  enter(UiTag::Building);
}
void MainScreen_Model::Commander() { enter(UiTag::Commander); }
void MainScreen_Model::ShowReportPanel() {
  // The count is zeroed along with the icon; otherwise the next CheckReport would show the icon
  // again.
  if (Player::player) Player::player->NewReport = 0;
  ShowReportIconProperty.set(false);
  enter(UiTag::Commander, {std::int32_t{2}});
}
void MainScreen_Model::Corps() {
  // An empty corps id means the player is in no corps, which leads to a different panel.
  if (!CorpsManager::corpsId.empty()) {
    enter(UiTag::Corps);
  } else {
    enter(UiTag::NoCorps, {std::int32_t{1}});
  }
}
void MainScreen_Model::JumpToMission() {
  // The cases are tried in order. Holding the mission kMissionListRow opens the plain list
  // whatever needJumpIndex says; after that, index 3 opens the match missions, and any other index
  // is handed to the mission panel as its argument.
  if (Player::player && Player::player->ContainsMission(kMissionListRow)) {
    enter(UiTag::AllMissions);
  } else if (MissionManager::needJumpIndex == 3) {
    MatchingManager::CreateMatchMissionView({});
  } else {
    enter(UiTag::AllMissions, {MissionManager::needJumpIndex});
  }
}
void MainScreen_Model::MainMission() { enter(UiTag::AllMissions); }
void MainScreen_Model::Store() { enter(UiTag::EquipStorage); }
void MainScreen_Model::Battle() { enter(UiTag::Expedition_View); }
void MainScreen_Model::Fleets() {
  bool portal = false;
  if (Player::player && Player::player->Buildings()) {
    for (const auto& [type, building] : *Player::player->Buildings()) {
      // The cast gives null for an empty entry or another building type, so one PortalBuilding
      // anywhere in the map is enough to open the formation panel.
      if (std::dynamic_pointer_cast<PortalBuilding>(building)) portal = true;
    }
  }
  if (portal) {
    enter(UiTag::Formation);
  } else {
    Corvane::UI::UITopManager::popWarning("need_transferStation");
  }
}
// Goes the same way as a tap on the planet, with neither an upgrade nor the upgrade panel asked
// for.
void MainScreen_Model::Menu() { GoToPlanet(false, false); }
void MainScreen_Model::Setting() { enter(UiTag::GameSetting); }
void MainScreen_Model::BuyOneSCV() { enter(UiTag::Store, {kStoreOther, std::int32_t{3}}); }
void MainScreen_Model::ToCoinShop() {
  // While a festival activity runs, this button leads to it instead of the coin page of the store.
  if (FestivalActivityManager::hasActivity) {
    enter(UiTag::FestivalActivity);
  } else {
    enter(UiTag::Store, {kStoreCoin, std::int32_t{1}});
  }
}
void MainScreen_Model::ToNoviceActivity() { enter(UiTag::NoviceActivity); }
void MainScreen_Model::ShowLoginGiftPanel() { enter(UiTag::WeekReward); }
void MainScreen_Model::GetMonthCardAward() { enter(UiTag::MonthCardReward); }
void MainScreen_Model::GoBattlePass() { enter(UiTag::BattlePass_View); }
void MainScreen_Model::GoToFund() {
  // The growth task request goes out before the panel is opened.
  FestivalActivityManager::SendGetGrowUpTaskInfo(1);
  openUnderMain("GrowUpAct", view.get());
}
void MainScreen_Model::FirstCharge() { openUnderMain("POP_FirstCharge", view.get()); }

void MainScreen_Model::GoToPlanet(bool upgrade, bool showUpPanel) {
  const UiTag tag = currentTag();
  // An unready main screen blocks the command only while that screen, or no panel, is current.
  // From another panel it goes ahead.
  if (!MainScreen_View::Ready() && (tag == UiTag::MainScreen || tag == UiTag::None)) return;
  // On the colonize panel only an upgrade request passes, so a plain tap there does nothing.
  if (tag == UiTag::ColonizeShip && !upgrade) return;
  // Without a player, or without a station in the CS_DEFEND_HOME state, there is no planet to
  // open: the command sends the colonize ship if the station exists, and ends.
  if (!Player::player || !Player::player->getColonizeStationByState(Player::CS_DEFEND_HOME)) {
    if (SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get()) station->sendColonizeShip();
    return;
  }
  plat::GameObject* planet = MainScreen_View::HomePlanet();
  if (auto* behaviour = planet ? planet->GetComponent<PlanetBehaviour>() : nullptr) {
    behaviour->OnTapPlanet(upgrade, showUpPanel);
  }
}

// ---- compensation and award ----

void MainScreen_Model::ResourceCompensation(std::int32_t metal, std::int32_t crystal) {
  if (!view) return;
  // The amounts wait on the view until ShowCompensation reads them, after the player has pressed
  // the button and tapped through the talk.
  view->metalNum = metal;
  view->crystalNum = crystal;
  view->SetButton(view->compensationBtn, true);
}

void MainScreen_Model::initScvCameraViewPort() {
  if (view) ScvBehaviour::FitViewport(view->m_viewPort_tl, view->m_viewPort_br);
}

void MainScreen_Model::Show_Compensation() {
  // The drone's viewport is fitted to the view's two corner markers before its stage is shown, so
  // it appears in the right place from the start.
  initScvCameraViewPort();
  ShowNpcTalkProperty.set(true);
  SubtitleProperty.set(localizedKey("FederalAid_Tips"));
  if (ScvBehaviour* drone = ScvBehaviour::Instance()) drone->ShowStage();
  if (view && view->NPCtalk) view->NPCtalk->SetActive(true);
}

// Undoes what Show_Compensation put on screen, the talk and the drone's stage, and then opens the
// award page.
void MainScreen_Model::TapToContinue() {
  ShowNpcTalkProperty.set(false);
  if (ScvBehaviour* drone = ScvBehaviour::Instance()) drone->HideStage();
  if (view && view->NPCtalk) view->NPCtalk->SetActive(false);
  ShowCompensation();
}

void MainScreen_Model::ShowCompensation() {
  // Without a view both amounts are 0 and the page still opens.
  const std::int32_t metal = view ? view->metalNum : 0;
  const std::int32_t crystal = view ? view->crystalNum : 0;
  PopupOpeners::ItemCollection_Page({std::int32_t{1}, metal, crystal});
}

void MainScreen_Model::ResourceCompensation_RSP(bool received) {
  // The button goes away only when the award was received, so a refused claim can be tried again.
  // The pop-up is closed in both cases.
  if (received && view) view->SetButton(view->compensationBtn, false);
  if (MainViewManager* m = MainViewManager::Find()) m->ClosePopView();
}

void MainScreen_Model::Slg_Battle_Server_End(std::int32_t) {
  if (view) view->SetSlgAwardBtn();
}

void MainScreen_Model::GetSlgAward() {
  MainViewManager* m = MainViewManager::Find();
  if (!m) return;
  bool world = false;
  // When both awards are waiting, the one that isn't the world award is fetched first; with
  // neither, nothing is requested.
  if (m->hasSlgAward) {
    world = false;
  } else if (m->hasWorldSlgAward) {
    world = true;
  } else {
    return;
  }
  if (SlgManager* map = SlgManager::Find()) map->GetSlgEndInfo(world);
  // The choice is recorded in both places because the answer comes later, through
  // Get_Slg_End_Info_Rsp, which carries no argument to tell the two awards apart.
  m->isReceivedWorldSlgAward = world;
  Slg::instance().isWorldSLG = world;
}

void MainScreen_Model::Get_Slg_End_Info_Rsp() { enter(UiTag::SlgVictory); }

void MainScreen_Model::BindAccount() {
  LoginManager* login = FindLoginManager();
  // An account that isn't a guest's, or a missing login manager, has nothing to bind, so the guest
  // tip is hidden instead.
  if (!login || !login->isTouristLogin) {
    if (view) view->SetButton(view->touristTip, false);
    return;
  }
  // The first match decides: on iOS in region 2 Game Center verifies the player, on the haiwai
  // account platform the host application is called if it has set callHost, and otherwise the
  // registration pop-up opens under the UI root.
  if (HubPlatform::ios && login->region == 2) {
    GameCenterManager::Verify(true);
  } else if (GameComponent::AccountPLATFORM_TYPE == AccountPlatform::haiwai) {
    if (const auto& call = playerServices().callHost) call("OnClickBindGoogle", "");
  } else {
    UIManager* ui = UIManager::Instance();
    login->LoadPopPanel("POP_Registe", ui ? &ui->gameObject() : nullptr, {std::int32_t{2}});
  }
}

// ---- chat line, notice, ties ----

void MainScreen_Model::OnInputChange(const std::string& text) {
  if (text.empty()) {
    CanSendProperty.set(false);
    return;
  }
  CanSendProperty.set(true);
  // Typing hides the rolling message; clearing the text again disables sending but doesn't bring
  // the message back.
  ShowRollMsgProperty.set(false);
}

void MainScreen_Model::ChatSend() {
  if (InputMsg().empty()) return;
  const std::int32_t channel = ChatIndexProperty.get();
  if (channel == 0) {
    if (isFirstGlobalChat) {
      // The dialog can outlive the model, so its callback holds a weak reference and does nothing
      // once the model is gone.
      std::weak_ptr<MainScreen_Model> weak = weak_from_this();
      Corvane::UI::UITopManager::popDialog(
          plat::text::Format(localizedKey("MainScreen_global_chat"), ChatCostProperty.get()), {},
          [weak] {
            if (auto self = weak.lock()) self->sendGlobalChat();
          },
          true);
      // Returning here keeps the typed text while the dialog is open, because sendGlobalChat reads
      // it again on confirmation.
      return;
    }
    sendGlobalChat();
  } else if (channel == 1) {
    const std::string text = InputMsg();
    // The writer captures a local string by reference, so it has to run before SendGameRequest
    // returns.
    SendGameRequest(kCorpsChat, 4, false, [&text](Corvane::Net::ByteBuffer& b) { b.writeUTF(text); });
  }
  InputMsg("");
}

void MainScreen_Model::sendGlobalChat() {
  // Cleared before the coin check, so the question isn't asked again even if this message can't be
  // paid for. REFRSH_CONFIG can set it again.
  isFirstGlobalChat = false;
  const std::int32_t cost = ChatCostProperty.get();
  if (!Player::CheckPlayerRes(PlayerResType::Coin, cost)) return;
  // The cost is taken from the local balance at once, without waiting for the server: 100 coins at
  // a cost of 10 show as 90.
  Player::player->Coin(Player::player->Coin() - cost);
  const std::string text = InputMsg();
  SendGameRequest(kGlobalChat, 1, false, [&text](Corvane::Net::ByteBuffer& b) { b.writeUTF(text); });
  InputMsg("");
}

void MainScreen_Model::REFRSH_CONFIG(std::int32_t cost, const std::string& link) {
  GameSetting_Model::formUrl = link;
  // Only a paid global chat asks for confirmation; at cost 0 the first message is sent directly.
  isFirstGlobalChat = cost > 0;
}

// Escaped so that markup characters in the notice appear as plain text instead of changing its
// look.
void MainScreen_Model::SYSTEM_NOTICE(const std::string& text) { SystemNoticeProperty.set(plat::ui::EscapeMarkup(text)); }

void MainScreen_Model::AddTie(const std::shared_ptr<TieItem>& tie) {
  if (!tie) return;
  // The oldest entry makes room for the new one. With kMaxTies at 5, a list of 5 drops its first
  // and is back at 5 after the push.
  if (ties.size() > kMaxTies - 1) ties.erase(ties.begin());
  ties.push_back(tie);
  refreshTies();
}

void MainScreen_Model::TieListRemove(std::int32_t index) {
  if (TieItemList.empty()) return;
  // An index out of range removes nothing, but the shown list is still rebuilt.
  if (index >= 0 && static_cast<std::size_t>(index) < ties.size()) ties.erase(ties.begin() + index);
  refreshTies();
}

void MainScreen_Model::refreshTies() {
  TieItemList.clear();
  for (std::size_t i = 0; i < ties.size(); ++i) {
    // Positions are renumbered on each rebuild because TieListRemove erases by position: after
    // entry 1 of three is removed, the former entry 2 becomes 1.
    ties[i]->index = static_cast<std::int32_t>(i);
    TieItemList.add(ties[i]);
  }
}

void MainScreen_Model::CheckReport() {
  const auto& p = Player::player;
  if (!p) return;
  ShowReportIconProperty.set(p->NewReport != 0);
  if (p->NewReport != 0) {
    // Both delayed actions hold the model weakly, as it may be gone when they run. One plays the
    // badge's tween, the other hides the icon; NewReport itself stays, so a later check shows the
    // badge again.
    std::weak_ptr<MainScreen_Model> weak = weak_from_this();
    reportFade_ = TimeEventManager::Instance().DelyAction(kReportFadeSeconds, [weak] {
      auto self = weak.lock();
      if (!self || !self->view || !self->view->report) return;
      if (auto* tween = self->view->report->GetComponent<plat::ui::PlayTween>()) tween->Play(true);
    });
    reportHide_ = TimeEventManager::Instance().DelyAction(kReportHideSeconds, [weak] {
      if (auto self = weak.lock()) self->ShowReportIconProperty.set(false);
    });
  }
  // Set even when the count is 0, so the text never keeps an old number.
  reportNumProperty.set(plat::text::Format(localizedKey("you_are_attacked"), static_cast<std::int32_t>(p->NewReport)));
}

void MainScreen_Model::ResetForTests() {
  // The flags and the strings need separate loops, since a braced list must hold pointers of one
  // type. The tie list, the chat channel and isFirstGlobalChat are not reset here.
  for (auto* p : {&MissionAlertProperty, &MissionsAlertProperty, &EquipAlertProperty, &PlanetAlertProperty,
                  &CommanderAlertProperty, &CanSendProperty, &IsChatShowProperty, &IsFinishProperty}) {
    p->set(false);
  }
  for (auto* p : {&InputMsgProperty, &MissionshowProperty, &MissionProgressProperty, &IsFinishColorProperty,
                  &TouristTipProperty}) {
    p->set(std::string());
  }
  ChatCostProperty.set(0);
}
