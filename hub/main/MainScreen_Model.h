#pragma once
// The main screen's model: every value its widgets bind, the listeners of a
// shown screen, the alerts and side buttons, the button commands, the
// compensation and map-war award flows, the chat line, the notice, the report
// badge and the tie list. Main thread only.
//
// Class-wide values are one static property each, registered in every
// instance's context, so other features set them without an instance and
// they outlive the panel. The show-time listeners live from AddListener to
// RemoveListener (or the model's end); the two construction listeners and the
// badge timers live with the model (the timers hold it weakly).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/timer/TimeEvent.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "player/missions/MissionManager.h"
#include "social/chat/TieItem.h"
#include "ui/shell/UIModel.h"

class MainScreen_View;

class MainScreen_Model : public Corvane::UI::UIModel, public std::enable_shared_from_this<MainScreen_Model> {
 public:
  static constexpr std::size_t kMaxTies = 6;
  static constexpr float kReportFadeSeconds = 15.0f;
  static constexpr float kReportHideSeconds = 20.0f;
  static constexpr std::int16_t kMissionListRow = 2001;

  explicit MainScreen_Model(plat::Ref<MainScreen_View> owner);
  ~MainScreen_Model() override;
  // The report badge and the two model-long listeners; run once after make_shared.
  void Prepare();

  plat::Ref<MainScreen_View> view;
  std::vector<std::shared_ptr<TieItem>> ties;
  bool isFirstGlobalChat = false;

  // Instance values.
  plat::bind::Property<std::string> ActivityTimeProperty;
  plat::bind::Property<bool> HasOverNoviceActivityProperty{false};
  plat::bind::Property<bool> HasBattlePassCompletedProperty{false};
  plat::bind::Property<bool> FundAlertProperty{false};
  plat::bind::Property<bool> HasFirstChargeProperty{false};
  plat::bind::Property<bool> HasOverActivityProperty{false};
  plat::bind::Property<bool> ShowActivityIconProperty{false};
  plat::bind::Property<std::string> NoviceActivityIconProperty;
  plat::bind::Property<std::string> NoviceActivityNameProperty;
  plat::bind::Property<std::string> ActivityIconProperty;
  plat::bind::Property<std::string> ActivityNameProperty;
  plat::bind::Property<std::string> SubtitleProperty;
  plat::bind::Property<bool> ShowNpcTalkProperty{false};
  plat::bind::Property<bool> ShowMaskProperty{false};
  plat::bind::Property<bool> HaveHulkProperty{false};
  plat::bind::Property<std::string> SafeTimeProperty;
  plat::bind::Property<bool> InSafeModeProperty{false};
  plat::bind::Property<std::string> WeekAwardTimeProperty;
  plat::bind::Property<std::int32_t> ChatIndexProperty{0};
  plat::bind::Property<bool> ShowCorpsChannelProperty{false};
  plat::bind::Property<bool> ShowChatProperty{false};
  plat::bind::Property<bool> ShowRollMsgProperty{false};
  plat::bind::Property<std::string> LastMsgProperty;
  plat::bind::Property<bool> ShowChatButtonProperty{true};
  plat::bind::Property<std::string> SystemNoticeProperty;
  plat::bind::Property<bool> ShowSysNoticeProperty{false};
  plat::bind::Property<std::string> SCVPriceProperty;
  plat::bind::Property<bool> IsSaleSCVProperty{false};
  plat::bind::Property<bool> ShowGiftIconProperty{false};
  plat::bind::Property<bool> ShowMonthCardIconProperty{false};
  plat::bind::Property<std::string> DayLabelProperty;
  plat::bind::Property<bool> ShowReportIconProperty{false};
  plat::bind::Property<std::string> reportNumProperty;
  plat::bind::Property<bool> ifshowProperty{false};
  plat::bind::ObservableList<TieItem> TieItemList;

  // Class-wide values.
  static inline plat::bind::Property<bool> MissionAlertProperty{false};
  // The mission line and its red dot are the mission manager's values.
  static inline plat::bind::Property<bool>& MissionsAlertProperty = MissionManager::mainLine.MissionsAlert;
  static inline plat::bind::Property<bool> EquipAlertProperty{false};
  static inline plat::bind::Property<bool> PlanetAlertProperty{false};
  static inline plat::bind::Property<bool> CommanderAlertProperty{false};
  static inline plat::bind::Property<std::string> InputMsgProperty;
  static inline plat::bind::Property<bool> CanSendProperty{false};
  static inline plat::bind::Property<bool> IsChatShowProperty{false};
  static inline plat::bind::Property<std::int32_t> ChatCostProperty{0};
  static inline plat::bind::Property<std::string>& MissionshowProperty = MissionManager::mainLine.Missionshow;
  static inline plat::bind::Property<std::string>& MissionProgressProperty = MissionManager::mainLine.MissionProgress;
  static inline plat::bind::Property<bool>& IsFinishProperty = MissionManager::mainLine.IsFinish;
  static inline plat::bind::Property<std::string>& IsFinishColorProperty = MissionManager::mainLine.IsFinishColor;
  static inline plat::bind::Property<std::string> TouristTipProperty;

  // Setting the text also sets CanSend to whether it is not empty.
  static void InputMsg(const std::string& text);
  static std::string InputMsg() { return InputMsgProperty.get(); }
  void LastMsg(const std::string& text);

  std::int32_t WeekAwardsTime() const { return weekAwardTime_; }
  // A different value is stored and formatted into WeekAwardTime.
  void WeekAwardsTime(std::int32_t seconds);

  // Show-time listeners, in table order.
  void AddListener();
  void RemoveListener();
  std::size_t shownListeners() const { return shown_.size(); }

  // Refreshes.
  void RefreshGift(std::int32_t day);
  void Time_Refresh(bool canClaim, std::int32_t seconds);
  void RefreshShop();
  void RefreshMonthCard();
  void RefreshActivityBtn();
  void RefreshNoviceActivity();
  void RefreshBattlePass();
  void RefreshFirstCharge();
  void RefreshFC(bool running);
  void RefreshFund(bool show, bool alert);
  static void refreshMissionAlertState();
  void refreshComanderAlert();
  void RefreshTouristTip();
  void Is_TouristLogin();
  void REFRESH_RES_RSP(std::int32_t uid, bool known, bool alert);
  void REFRESH_BATTLEPASS_ALERT();

  // Commands.
  void Station();
  void Commander();
  void ShowReportPanel();
  void Corps();
  void JumpToMission();
  void MainMission();
  void Store();
  void Battle();
  void Fleets();
  void Menu();
  void Setting();
  void BuyOneSCV();
  void ToCoinShop();
  void ToNoviceActivity();
  void ShowLoginGiftPanel();
  void GetMonthCardAward();
  void GoBattlePass();
  void GoToFund();
  void FirstCharge();
  void GetSlgAward();
  void ShowCompensation();
  void TapToContinue();
  void BindAccount();

  // Does nothing while the main screen is current (or none is) and not ready,
  // and from the colonize-ship panel unless upgrading.
  static void GoToPlanet(bool upgrade, bool showUpPanel);

  // Compensation and award flows.
  void ResourceCompensation(std::int32_t metal, std::int32_t crystal);
  void Show_Compensation();
  // Fits the worker drone's viewport to the talk's two anchors.
  void initScvCameraViewPort();
  void ResourceCompensation_RSP(bool received);
  void Slg_Battle_Server_End(std::int32_t value);
  void Get_Slg_End_Info_Rsp();

  // Chat line, notice and ties.
  void SwitchToGlobal() { ChatIndexProperty.set(0); }
  void SwitchToCorps() { ChatIndexProperty.set(1); }
  void SwitchToNotice() { ChatIndexProperty.set(2); }
  void ChatSend();
  void sendGlobalChat();
  void OnInputChange(const std::string& text);
  void REFRSH_CONFIG(std::int32_t cost, const std::string& link);
  void SYSTEM_NOTICE(const std::string& text);
  void hideSystemNotice() { ShowSysNoticeProperty.set(false); }
  void AddTie(const std::shared_ptr<TieItem>& tie);
  void TieListRemove(std::int32_t index);

  // The report badge at construction (Prepare).
  void CheckReport();

  static void ResetForTests();

 private:
  void refreshTies();
  void layoutColumn();
  void setSideButton(const char* field, bool shown);

  std::int32_t weekAwardTime_ = 0;
  std::vector<Messenger::Subscription> shown_;
  std::vector<Messenger::Subscription> life_;
  std::shared_ptr<TimeEvent> reportFade_;
  std::shared_ptr<TimeEvent> reportHide_;
};
