#pragma once
// The settings panel's model: sound switches, the interface language, the
// feedback form, the gift code, the QR code, the chat group, the forum and
// the account services, each a bound property or a command of the template.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/services/widgets/LocationItem.h"
#include "login/settings/SupportItem.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class GameSetting_View;

class GameSetting_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t BUG = 1, SUGGEST = 2, PAYMENT = 3;
  static constexpr std::int32_t kLanguageRows = 14;
  static constexpr std::int32_t kBindingMode = 2;

  // From the server information (the main view manager and main screen set them).
  static inline std::string formUrl;
  static inline bool showGift = false;
  static inline bool showQRCodeBtn = false;
  static inline std::string channelInfo;
  // Settings of the deployment.
  static inline std::string supportEmail = "support@example.com";
  static inline std::string privacyPolicyUrl = "https://www.example.com/policy/";

  explicit GameSetting_Model(plat::Ref<GameSetting_View> owner);

  plat::Ref<GameSetting_View> view;
  std::int32_t supportIndex = 1;
  std::string URL;
  std::shared_ptr<LocationItem> lastSelectLocation;

  plat::bind::Property<std::string> PlayerIDProperty;
  plat::bind::Property<std::string> LangIconProperty;
  plat::bind::Property<std::string> CurLanProperty;
  plat::bind::Property<bool> InChooseProperty{false};
  plat::bind::Property<bool> FXSoundToggleProperty{false};
  plat::bind::Property<bool> BGSoundToggleProperty{false};
  plat::bind::Property<bool> IsQlmProperty{false};
  plat::bind::Property<bool> ShowForumProperty{false};
  plat::bind::Property<bool> ShowGiftBtnProperty{false};
  plat::bind::Property<bool> ShowGiftInputProperty{false};
  plat::bind::Property<bool> ShowQRCodeBtnProperty{false};
  plat::bind::Property<bool> ShowQRCodeProperty{false};
  plat::bind::Property<bool> ShowQQGroupProperty{false};
  plat::bind::Property<std::string> OfficialQQGroupProperty;
  plat::bind::Property<bool> ShowFeedbackProperty{false};
  plat::bind::Property<std::string> FeedBackTextProperty;
  plat::bind::Property<std::string> SupportMsgProperty;
  plat::bind::Property<std::string> SupportNameProperty;
  plat::bind::Property<bool> IsShowTipProperty{true};
  plat::bind::Property<bool> ShowSendButtonProperty{true};
  plat::bind::Property<bool> ShowSendDoneProperty{false};
  plat::bind::Property<std::string> ChannelInfoProperty;
  plat::bind::Property<std::int32_t> OptionIndexProperty{0};
  plat::bind::ObservableList<LocationItem> Locations;
  plat::bind::ObservableList<SupportItem> Supports;

  // Sets LangIcon and CurLan from a language index.
  void SetLanguage(std::int32_t index);
  // Sets the shown-on-entry flags from the server information and the login manager.
  void RefreshEntries();

  void ShowLanguage();
  void HideLanguage();
  void OnLanguageSelected();
  void HandleFXSoundToggle();
  void HandleBGSoundToggle();
  void GoFeedback();
  void CancelFeedback();
  // Position 0 (or none) counts as category 1.
  void RefreshSupportType(int position);
  void OnSupportMsgChange();
  void sendSupport();
  void OnSupportAccepted();
  void CopyEmail();
  void GoForum();
  void GetPrivatePolicy();
  void NoticeView();
  void JoinQQGroup();
  void ManageAcount();
  void BindAccount();
  void InputGiftNum();
  void Exit();
  void GetGift();
  void LoginOut();
  void ExitGame();
  void GoToTeamIntroduce();
  void PlayIntro();
  // E_URL_RSP: a refusal's text as a warning, else the address opened.
  void OnUrl(bool success, const std::string& text);

  static bool isQlm();
};
