/*
 * Turns game events and manager state into the values the main screen's widgets bind, and decides
 * which side buttons and alert dots appear. The constructor publishes properties and commands
 * under string keys, Prepare adds the gift and month-card listeners, and AddListener adds the rest
 * while the screen is shown. Handlers lead to refresh methods that read the current Player or the
 * shared managers, write properties and call the view where a widget has to be toggled. The view's
 * show calls many of the same refreshes directly, so they can be repeated, and they check player,
 * store, login manager and view for null before use.
 */
#include "hub/main/MainScreen_Model.h"

#include <algorithm>
#include <utility>

#include "base/workers/SCVManager.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/battlepass/BattlePassManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/boot/GameComponent.h"
#include "core/timer/TimeEventManager.h"
#include "hub/HubPlatform.h"
#include "hub/main/MainScreen_View.h"
#include "hub/main/MainViewManager.h"
#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/corps/CorpsManager.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::UI::UiTag;
using Corvane::UI::UIManager;

// The strings are the keys under which the context finds each value, so a rename here must be
// matched wherever the key is bound. For the static members, each new model registers the same
// object again, and a value set while no panel exists is there when the next one binds.
MainScreen_Model::MainScreen_Model(plat::Ref<MainScreen_View> owner) : view(std::move(owner)) {
  registerProperty("ActivityTime", ActivityTimeProperty);
  registerProperty("HasOverNoviceActivity", HasOverNoviceActivityProperty);
  registerProperty("HasBattlePassCompleted", HasBattlePassCompletedProperty);
  registerProperty("FundAlert", FundAlertProperty);
  registerProperty("HasFirstCharge", HasFirstChargeProperty);
  registerProperty("HasOverActivity", HasOverActivityProperty);
  registerProperty("ShowActivityIcon", ShowActivityIconProperty);
  registerProperty("NoviceActivityIcon", NoviceActivityIconProperty);
  registerProperty("NoviceActivityName", NoviceActivityNameProperty);
  registerProperty("ActivityIcon", ActivityIconProperty);
  registerProperty("ActivityName", ActivityNameProperty);
  registerProperty("Subtitle", SubtitleProperty);
  registerProperty("ShowNpcTalk", ShowNpcTalkProperty);
  registerProperty("ShowMask", ShowMaskProperty);
  registerProperty("HaveHulk", HaveHulkProperty);
  registerProperty("SafeTime", SafeTimeProperty);
  registerProperty("InSafeMode", InSafeModeProperty);
  registerProperty("WeekAwardTime", WeekAwardTimeProperty);
  registerProperty("ChatIndex", ChatIndexProperty);
  registerProperty("MissionAlert", MissionAlertProperty);
  registerProperty("MissionsAlert", MissionsAlertProperty);
  registerProperty("EquipAlert", EquipAlertProperty);
  registerProperty("PlanetAlert", PlanetAlertProperty);
  registerProperty("CommanderAlert", CommanderAlertProperty);
  registerProperty("ShowCorpsChannel", ShowCorpsChannelProperty);
  registerProperty("ShowChat", ShowChatProperty);
  registerProperty("InputMsg", InputMsgProperty);
  registerProperty("ShowRollMsg", ShowRollMsgProperty);
  registerProperty("LastMsg", LastMsgProperty);
  registerProperty("ShowChatButton", ShowChatButtonProperty);
  registerProperty("CanSend", CanSendProperty);
  registerProperty("IsChatShow", IsChatShowProperty);
  registerProperty("ChatCost", ChatCostProperty);
  registerProperty("SystemNotice", SystemNoticeProperty);
  registerProperty("ShowSysNotice", ShowSysNoticeProperty);
  registerProperty("SCVPrice", SCVPriceProperty);
  registerProperty("IsSaleSCV", IsSaleSCVProperty);
  registerProperty("ShowGiftIcon", ShowGiftIconProperty);
  registerProperty("ShowMonthCardIcon", ShowMonthCardIconProperty);
  registerProperty("DayLabel", DayLabelProperty);
  registerProperty("ShowReportIcon", ShowReportIconProperty);
  registerProperty("reportNum", reportNumProperty);
  registerProperty("ifshow", ifshowProperty);
  registerProperty("Missionshow", MissionshowProperty);
  registerProperty("MissionProgress", MissionProgressProperty);
  registerProperty("IsFinish", IsFinishProperty);
  registerProperty("IsFinishColor", IsFinishColorProperty);
  registerProperty("TouristTip", TouristTipProperty);
  registerCollection("TieItemList", TieItemList);
  // Pairs a key with a member pointer. A command must therefore be a non-static method that takes
  // nothing and returns void; one with arguments needs its own registration.
  struct Named {
    const char* name;
    void (MainScreen_Model::*command)();
  };
  static constexpr Named kCommands[] = {
      {"Station", &MainScreen_Model::Station},
      {"Commander", &MainScreen_Model::Commander},
      {"ShowReportPanel", &MainScreen_Model::ShowReportPanel},
      {"Corps", &MainScreen_Model::Corps},
      {"JumpToMission", &MainScreen_Model::JumpToMission},
      {"MainMission", &MainScreen_Model::MainMission},
      {"Store", &MainScreen_Model::Store},
      {"Battle", &MainScreen_Model::Battle},
      {"Fleets", &MainScreen_Model::Fleets},
      {"Menu", &MainScreen_Model::Menu},
      {"Setting", &MainScreen_Model::Setting},
      {"BuyOneSCV", &MainScreen_Model::BuyOneSCV},
      {"ToCoinShop", &MainScreen_Model::ToCoinShop},
      {"ToNoviceActivity", &MainScreen_Model::ToNoviceActivity},
      {"ShowLoginGiftPanel", &MainScreen_Model::ShowLoginGiftPanel},
      {"GetMonthCardAward", &MainScreen_Model::GetMonthCardAward},
      {"GoBattlePass", &MainScreen_Model::GoBattlePass},
      {"GoToFund", &MainScreen_Model::GoToFund},
      {"FirstCharge", &MainScreen_Model::FirstCharge},
      {"GetSlgAward", &MainScreen_Model::GetSlgAward},
      {"ShowCompensation", &MainScreen_Model::ShowCompensation},
      {"TapToContinue", &MainScreen_Model::TapToContinue},
      {"BindAccount", &MainScreen_Model::BindAccount},
      {"SwitchToGlobal", &MainScreen_Model::SwitchToGlobal},
      {"SwitchToCorps", &MainScreen_Model::SwitchToCorps},
      {"SwitchToNotice", &MainScreen_Model::SwitchToNotice},
      {"ChatSend", &MainScreen_Model::ChatSend},
      {"hideSystemNotice", &MainScreen_Model::hideSystemNotice},
  };
  // The member pointer is copied into the closure, while the model is held as a raw this. A
  // command must therefore not be invoked once the model is gone.
  for (const Named& n : kCommands) registerCommand(n.name, [this, c = n.command] { (this->*c)(); });
}

// The handlers capture a raw this, so both groups of subscriptions are dropped first, while the
// members they touch still exist.
MainScreen_Model::~MainScreen_Model() {
  shown_.clear();
  life_.clear();
  // Walks the two handles by pointer, which avoids copying the shared_ptrs. A handle that was
  // never filled is empty and skipped.
  for (auto* timer : {&reportFade_, &reportHide_}) {
    if (*timer) TimeEventManager::Instance().removeTimeEvent(*timer);
  }
}

// Cannot be folded into the constructor, because enable_shared_from_this has no owner to hand out
// until make_shared has returned. Without a player nothing is set up here, neither the badge nor
// the listeners, and AddListener does not make up for it. Each call with a player appends another
// pair to life_.
void MainScreen_Model::Prepare() {
  if (!Player::player) return;
  CheckReport();
  life_.emplace_back(Messenger::AddListener(
      EGameEvent::E_OnGiftDayChange, Listener<std::int32_t>(this, "gift", [this](std::int32_t day) { RefreshGift(day); })));
  life_.emplace_back(
      Messenger::AddListener(EGameEvent::E_OnMonthCardChange, Listener<>(this, "card", [this] { RefreshMonthCard(); })));
}

// Static, as both properties are class-wide, so typed text outlives the panel. The test is on
// length alone: a single space already turns CanSend on.
void MainScreen_Model::InputMsg(const std::string& text) {
  InputMsgProperty.set(text);
  CanSendProperty.set(!text.empty());
}

// The rolling line is switched on after its text is in place, so it does not appear with the
// previous message. An empty text switches it on too.
void MainScreen_Model::LastMsg(const std::string& text) {
  LastMsgProperty.set(text);
  ShowRollMsgProperty.set(true);
}

void MainScreen_Model::WeekAwardsTime(std::int32_t seconds) {
  // The stored value starts at 0, so a first call with 0 returns here and WeekAwardTime keeps its
  // initial empty string. A countdown from 1 to 0 is a change and does get formatted.
  if (seconds == weekAwardTime_) return;
  weekAwardTime_ = seconds;
  WeekAwardTimeProperty.set(Player::getRemainTime(seconds));
}

void MainScreen_Model::AddListener() {
  // Starts from an empty list, so calling this twice without a hide between does not leave two
  // copies of a handler reacting to one event.
  RemoveListener();
  // The returned subscription is what keeps a handler registered. Storing it in shown_ ties the
  // handler to RemoveListener, so a listener added here without this helper would need its own
  // cleanup.
  auto on = [this](EGameEvent e, auto listener) { shown_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  using L0 = Listener<>;
  on(EGameEvent::E_PLAYER_UPGRADE, L0(this, "PlayerUpgradeHandler", [] {}));
  on(EGameEvent::E_MISSION_REFRESH, L0(this, "MISSION_REFRESH", [] { MissionManager::ShowMission(); }));
  on(EGameEvent::E_Play_Building_Effect,
     Listener<std::shared_ptr<Building>>(this, "Play_Building_Effect", [](const std::shared_ptr<Building>&) {}));
  on(EGameEvent::E_REFRSH_CONFIG, Listener<std::int32_t, std::string>(this, "REFRSH_CONFIG", [this](std::int32_t c, const std::string& l) {
       REFRSH_CONFIG(c, l);
     }));
  on(EGameEvent::E_SYSTEM_NOTICE,
     Listener<std::string>(this, "SYSTEM_NOTICE", [this](const std::string& t) { SYSTEM_NOTICE(t); }));
  on(EGameEvent::E_REFRESH_RES_RSP, Listener<std::int32_t, bool, bool>(this, "REFRESH_RES_RSP", [this](std::int32_t u, bool k, bool a) {
       REFRESH_RES_RSP(u, k, a);
     }));
  on(EGameEvent::E_Time_Refresh,
     Listener<bool, std::int32_t>(this, "Time_Refresh", [this](bool c, std::int32_t s) { Time_Refresh(c, s); }));
  on(EGameEvent::E_CLICKTIE_RSP, Listener<std::int32_t>(this, "TieListRemove", [this](std::int32_t i) { TieListRemove(i); }));
  on(EGameEvent::E_ADDTIE_RSP, Listener<std::shared_ptr<TieItem>>(this, "AddTie", [this](const std::shared_ptr<TieItem>& t) {
       AddTie(t);
     }));
  on(EGameEvent::E_ResourceCompensation, Listener<std::int32_t, std::int32_t>(this, "ResourceCompensation", [this](std::int32_t m, std::int32_t c) {
       ResourceCompensation(m, c);
     }));
  on(EGameEvent::E_Compensation_Hide,
     Listener<bool>(this, "ResourceCompensation_RSP", [this](bool r) { ResourceCompensation_RSP(r); }));
  on(EGameEvent::E_Slg_Battle_Server_End,
     Listener<std::int32_t>(this, "Slg_Battle_Server_End", [this](std::int32_t v) { Slg_Battle_Server_End(v); }));
  on(EGameEvent::E_Is_TouristLogin, L0(this, "Is_TouristLogin", [this] { Is_TouristLogin(); }));
  on(EGameEvent::E_Get_Slg_End_Info_Rsp, L0(this, "Get_Slg_End_Info_Rsp", [this] { Get_Slg_End_Info_Rsp(); }));
  on(EGameEvent::E_Close_PlayerUpPage, L0(this, "Close_PlayerUpPage", [] {}));
  on(EGameEvent::E_Close_Anounce, L0(this, "Close_Anounce", [] {}));
  on(EGameEvent::E_Show_Compensation, L0(this, "Show_Compensation", [this] { Show_Compensation(); }));
  on(EGameEvent::E_Close_GiftReminder, L0(this, "Close_GiftReminder", [] {}));
  on(EGameEvent::E_Close_SeasonInfo, L0(this, "Close_SeasonInfo", [] {}));
  // The event carries no argument telling which kind of activity changed, so both buttons are
  // refreshed.
  on(EGameEvent::E_PUSH_ACTIVTY_TASK, L0(this, "PUSH_ONE_ACTIVTY", [this] {
       RefreshActivityBtn();
       RefreshNoviceActivity();
     }));
  on(EGameEvent::E_GetAllActivity_Rsp, L0(this, "GetAllActivity_Rsp", [this] { RefreshActivityBtn(); }));
  // Broadcast by the view's Ready(true). The view calls AddListener at the start of show, before
  // it can become ready, so this handler is in place in time.
  on(EGameEvent::E_WhenMainJoinAndReady, L0(this, "WhenMainJoinAndReady", [this] {
       RefreshActivityBtn();
       RefreshNoviceActivity();
       RefreshBattlePass();
     }));
  // Hides the tip at once after binding. The next show decides again through Is_TouristLogin,
  // which reads the login manager's flag.
  on(EGameEvent::PLAYER_BIND_ACCOUNT_RSP, L0(this, "PLAYER_BIND_ACCOUNT_RSP", [this] {
       if (view) view->SetButton(view->touristTip, false);
     }));
  on(EGameEvent::E_GetAllNoviceActivity_Rsp, L0(this, "GetAllNoviceActivity_Rsp", [this] { RefreshNoviceActivity(); }));
  on(EGameEvent::E_BattlePass_Refresh, L0(this, "REFRESH_BATTLEPASS_ALERT", [this] { REFRESH_BATTLEPASS_ALERT(); }));
  on(EGameEvent::E_Fund_Refresh, Listener<bool, bool>(this, "RefreshFund", [this](bool s, bool a) { RefreshFund(s, a); }));
  on(EGameEvent::E_FirstCharge_Refresh, Listener<bool>(this, "RefreshFC", [this](bool r) { RefreshFC(r); }));
}

void MainScreen_Model::RemoveListener() { shown_.clear(); }

// ---- refreshes ----

void MainScreen_Model::RefreshGift(std::int32_t day) {
  DayLabelProperty.set(plat::text::Format(localizedKey("MainScreen_days"), day));
  ShowGiftIconProperty.set(Player::player && Player::player->hasGetGift);
  if (view) view->SetButton(view->login, day > 0);
}

// Only the not-yet-claimable case carries a countdown. The seconds are stored before the restart
// because the view's RefreshTime loop reads them from the model and ends as soon as they are below
// 1.
void MainScreen_Model::Time_Refresh(bool canClaim, std::int32_t seconds) {
  if (!canClaim) {
    WeekAwardsTime(seconds);
    if (view) view->StartRefreshTime();
  }
  ShowGiftIconProperty.set(Player::player && Player::player->hasGetGift);
}

// Either condition is enough: a running festival activity shows the shop button even when the
// store manager is absent or its showShop is off.
void MainScreen_Model::RefreshShop() {
  const StoreViewManager* store = StoreViewManager::Find();
  if (view) view->SetButton(view->shop, (store && store->showShop) || FestivalActivityManager::hasActivity);
}

void MainScreen_Model::RefreshMonthCard() {
  const bool owned = Player::player && Player::player->hasGetMonthCard;
  ShowMonthCardIconProperty.set(owned);
  if (view && view->moonCard) view->moonCard->SetActive(owned);
}

void MainScreen_Model::RefreshActivityBtn() {
  // Cleared up front so the early return below cannot leave a dot from an activity that has ended.
  // It is raised again only at the end, from NeedAlert.
  HasOverActivityProperty.set(false);
  ShowActivityIconProperty.set(FestivalActivityManager::hasActivity);
  if (!FestivalActivityManager::hasActivity) {
    // Without an activity only the name gets a fallback. The icon value keeps whatever was set
    // last, which ShowActivityIcon being false covers.
    ActivityNameProperty.set(localizedKey("Gift_Time_Limited"));
    return;
  }
  ActivityIconProperty.set(FestivalActivityManager::activityIcon);
  ActivityNameProperty.set(FestivalActivityManager::activityName);
  if (view) view->StartRefreshActivityTime();
  HasOverActivityProperty.set(FestivalActivityManager::NeedAlert());
}

// When there is no novice activity the method stops after hiding the button, so icon, name and
// alert keep their last values behind it.
void MainScreen_Model::RefreshNoviceActivity() {
  if (view) view->SetButton(view->noviceActivity, FestivalActivityManager::hasnoviceActivity);
  if (!FestivalActivityManager::hasnoviceActivity) return;
  NoviceActivityIconProperty.set(FestivalActivityManager::noviceactivityIcon);
  NoviceActivityNameProperty.set(FestivalActivityManager::noviceactivityName);
  HasOverNoviceActivityProperty.set(FestivalActivityManager::NoviceActivityNeedAlert());
}

// The button is decided right after the request from the data held at that moment. The
// E_BattlePass_Refresh listener updates the completion dot, not this visibility, so a later change
// shows on the next call, for example when the view becomes ready.
void MainScreen_Model::RefreshBattlePass() {
  BattlePassManager::SendRefreshBattlePass();
  if (view) view->SetButton(view->battlePass, BattlePassManager::hasBattlePassData());
}

// The button survives only while the store exists and both of its flags hold; otherwise it is
// destroyed, not hidden. That cannot be reversed for this view: once its Ref is empty, a later
// call with good store data finds no button to bring back.
void MainScreen_Model::RefreshFirstCharge() {
  const StoreViewManager* store = StoreViewManager::Find();
  if (store && store->firstCharge && store->isGetAllAward) {
    if (store->isFinished) HasFirstChargeProperty.set(true);
    return;
  }
  if (view) view->DestoryFirstCharge();
}

// True needs no action because the button is there until destroyed. Only the end of the offer is
// handled.
void MainScreen_Model::RefreshFC(bool running) {
  if (!running && view) view->DestoryFirstCharge();
}

void MainScreen_Model::RefreshFund(bool show, bool alert) {
  if (view) view->SetButton(view->fund, show);
  FundAlertProperty.set(alert);
}

// Static because the alert is class-wide, so it can be recomputed without a panel. No player or no
// mission table gives false, and one match is enough to end the scan.
void MainScreen_Model::refreshMissionAlertState() {
  bool alert = false;
  if (const auto& p = Player::player; p && p->Missions()) {
    for (const auto& [sid, mission] : *p->Missions()) {
      // The claim's own goal test: reached (at or past the goal) and not yet claimed.
      if (mission && mission->type != Mission::SpecialGuide && mission->State() == Mission::MissionState::finished) {
        alert = true;
        break;
      }
    }
  }
  MissionAlertProperty.set(alert);
}

void MainScreen_Model::refreshComanderAlert() {
  const auto& p = Player::player;
  // Unlike the mission alert, a missing player leaves the previous value standing instead of
  // clearing it.
  if (!p) return;
  bool unread = false;
  for (const auto& mail : p->Mails()) {
    if (mail && !mail->isRead) unread = true;
  }
  CommanderAlertProperty.set(unread || p->NewReport != 0);
}

// Android looks only at the account channel and never at the login region; the region counts only
// on iOS. So iOS with region 2 gets Tourist_Tips4, while Android with region 2 gets it only if its
// channel is haiwai. A missing login manager on iOS falls back to Tourist_Tips3.
void MainScreen_Model::RefreshTouristTip() {
  std::string tip = localizedKey("Tourist_Tips3");
  const AccountPlatform channel = GameComponent::AccountPLATFORM_TYPE;
  const LoginManager* login = FindLoginManager();
  const bool android = HubPlatform::android;
  if ((android && channel == AccountPlatform::haiwai) || (!android && HubPlatform::ios && login && login->region == 2)) {
    tip = localizedKey("Tourist_Tips4");
  }
  TouristTipProperty.set(tip);
}

void MainScreen_Model::Is_TouristLogin() {
  const LoginManager* login = FindLoginManager();
  if (view) view->SetButton(view->touristTip, login && login->isTouristLogin);
}

void MainScreen_Model::REFRESH_RES_RSP(std::int32_t uid, bool known, bool alert) {
  // An unknown uid says nothing about the planet, so the warning is shown and the alert is left as
  // it was.
  if (!known) {
    Corvane::UI::UITopManager::popWarning("Colonizeship UID Erro=" + std::to_string(uid), {}, true);
    return;
  }
  // Set before the broadcast, so a listener reacting to E_RefineBuilding_ResCount already sees the
  // new alert.
  PlanetAlertProperty.set(alert);
  Messenger::Broadcast(EGameEvent::E_RefineBuilding_ResCount);
}

// One dot stands for three independent flags: it goes out only when daily, challenge and resource
// are all clear.
void MainScreen_Model::REFRESH_BATTLEPASS_ALERT() {
  HasBattlePassCompletedProperty.set(BattlePassManager::HasDailyCompleted || BattlePassManager::HasChallengeCompleted ||
                                     BattlePassManager::HasResourceCompleted);
}
