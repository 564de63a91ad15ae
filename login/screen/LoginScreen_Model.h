#pragma once
// The login panel's model: the bound texts and switches of the login screen
// and its button commands. Listens, while the panel lives after its start,
// for the login manager's and the main-view manager's events and hands them
// to the view.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "ui/services/widgets/LocationItem.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class LoginScreen_View;

class LoginScreen_Model : public Corvane::UI::UIModel {
 public:
  // Rows of the country list.
  static constexpr std::int32_t kLocationCount = 14;
  // The stored temporary user id and the saved channel or debug user id.
  static constexpr const char* kTmpUserIdKey = "TMP_USER_ID";
  static constexpr const char* kUserIdKey = "APPLE_USER_ID";

  explicit LoginScreen_Model(plat::Ref<LoginScreen_View> view);
  ~LoginScreen_Model() override;

  plat::Ref<LoginScreen_View> m_view;
  // Seconds left in the login queue.
  std::int32_t _estimatedTime = 0;

  plat::bind::Property<bool> ShowIosProgressProperty{false};
  plat::bind::Property<bool> ShowWaitingProperty{false};
  plat::bind::Property<std::string> EstimatedTimeProperty;
  plat::bind::Property<std::string> LoginButtonLabelProperty;
  // One value for every instance.
  static plat::bind::Property<std::string>& TmpUserIDProperty();
  plat::bind::Property<bool> ShowLoginButtonProperty{false};
  plat::bind::Property<bool> ShowTmpScreenProperty{false};
  plat::bind::Property<std::string> InfoProperty;
  plat::bind::Property<std::string> VersionProperty;
  plat::bind::Property<std::string> ChannelProperty;
  plat::bind::Property<std::int32_t> ChannelClickProperty{0};
  plat::bind::Property<float> ProgressProperty{0.0f};
  plat::bind::Property<std::string> TipsProperty;
  plat::bind::Property<std::string> LangIconProperty;
  plat::bind::Property<bool> ShowTipsTextProperty{false};
  plat::bind::Property<bool> ShowTipsProperty{false};
  plat::bind::Property<bool> ShowAgeNoticeProperty{false};
  plat::bind::Property<bool> TopBgProperty{false};
  plat::bind::ObservableList<LocationItem> Locations;

  bool ShowIosProgress() const { return ShowIosProgressProperty.get(); }
  void ShowIosProgress(bool v) { ShowIosProgressProperty.set(v); }
  bool ShowWaiting() const { return ShowWaitingProperty.get(); }
  void ShowWaiting(bool v) { ShowWaitingProperty.set(v); }
  const std::string& EstimatedTime() const { return EstimatedTimeProperty.get(); }
  void EstimatedTime(std::string v) { EstimatedTimeProperty.set(std::move(v)); }
  static const std::string& TmpUserID() { return TmpUserIDProperty().get(); }
  static void TmpUserID(std::string v) { TmpUserIDProperty().set(std::move(v)); }
  bool ShowLoginButton() const { return ShowLoginButtonProperty.get(); }
  void ShowLoginButton(bool v) { ShowLoginButtonProperty.set(v); }
  bool ShowTmpScreen() const { return ShowTmpScreenProperty.get(); }
  void ShowTmpScreen(bool v) { ShowTmpScreenProperty.set(v); }
  const std::string& Info() const { return InfoProperty.get(); }
  void Info(std::string v) { InfoProperty.set(std::move(v)); }
  const std::string& Version() const { return VersionProperty.get(); }
  void Version(std::string v) { VersionProperty.set(std::move(v)); }
  const std::string& Channel() const { return ChannelProperty.get(); }
  void Channel(std::string v) { ChannelProperty.set(std::move(v)); }
  std::int32_t ChannelClick() const { return ChannelClickProperty.get(); }
  float Progress() const { return ProgressProperty.get(); }
  void Progress(float v) { ProgressProperty.set(v); }
  const std::string& Tips() const { return TipsProperty.get(); }
  const std::string& LangIcon() const { return LangIconProperty.get(); }
  bool ShowTipsText() const { return ShowTipsTextProperty.get(); }
  void ShowTipsText(bool v) { ShowTipsTextProperty.set(v); }
  bool ShowTips() const { return ShowTipsProperty.get(); }
  void ShowTips(bool v) { ShowTipsProperty.set(v); }
  bool ShowAgeNotice() const { return ShowAgeNoticeProperty.get(); }
  bool TopBg() const { return TopBgProperty.get(); }

  // Commands.
  void AgeClick();
  void rightButton();
  void QlmLogin();
  void ShowChannel();
  void TapChangeTips();
  void TouristLogin();
  void LoginTmpUser();
  void LoginBack();

  void Init();
  void initLangIcon();
  void SetLangIcon(std::int32_t language);
  void InitLocations();
  // Reads the version file into the login manager's version. False, with an
  // error logged, for a missing or malformed file: the panel's start stops.
  bool GetVersionInfo();
  // Moves Progress towards the percent (clamped to 0..1) by at most
  // kProgressStep; true once Progress has reached 1.
  bool refreshProgress(float percent);
  void checkLogin();
  void AddListener();
  void RemoveListener();

  static constexpr float kProgressStep = 0.01f;
  static constexpr float kProgressSlack = 1e-4f;

 private:
  // The channel is 13 and the language is not "CN": the age notice and the
  // top background stay hidden.
  static bool hidesAgeArt();

  std::vector<Messenger::Subscription> listeners_;
};
