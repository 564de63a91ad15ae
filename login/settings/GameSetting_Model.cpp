/*
 * Keeps the settings panel's display state in named properties and carries out its commands. The
 * constructor registers the names and loads the current values; RefreshEntries later decides which
 * optional entries show. Commands either change properties alone or go on to the settings
 * services, GameSettingManager or the login manager. A language choice takes the longest path:
 * display, Localization, stored setting, server, then a restart from the dialog's callback.
 */
#include "login/settings/GameSetting_Model.h"

#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/contents/LanguageUtil.h"
#include "login/LoginManager.h"
#include "login/channel/QlmPlayerInfo_View.h"
#include "login/settings/GameSetting.h"
#include "login/settings/GameSettingManager.h"
#include "login/settings/GameSetting_View.h"
#include "login/settings/SettingsServices.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UrlOpener.h"
#include "player/Player.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::Localize;

// A localised format with one value; a broken format shows the text as it is.
std::string formatted(const std::string& key, const std::string& value) {
  const std::string format = Localize(key);
  try {
    return plat::text::Format(format, value);
  } catch (const std::exception& error) {
    // Catching here confines a faulty translation to its own label; RefreshEntries still sets its
    // remaining properties.
    plat::log::warning("settings: the text of \"" + key + "\" is not a usable format: " + error.what());
    return format;
  }
}

// Index 2 looks up "lan2", the same key that ShowLanguage gives the row with index 2.
std::string languageName(std::int32_t index) { return Localize("lan" + std::to_string(index)); }

}  // namespace

GameSetting_Model::GameSetting_Model(plat::Ref<GameSetting_View> owner) : view(std::move(owner)) {
  registerProperty("PlayerID", PlayerIDProperty);
  registerProperty("LangIcon", LangIconProperty);
  registerProperty("CurLan", CurLanProperty);
  registerProperty("InChoose", InChooseProperty);
  registerProperty("FXSoundToggle", FXSoundToggleProperty);
  registerProperty("BGSoundToggle", BGSoundToggleProperty);
  registerProperty("IsQlm", IsQlmProperty);
  registerProperty("ShowForum", ShowForumProperty);
  registerProperty("ShowGiftBtn", ShowGiftBtnProperty);
  registerProperty("ShowGiftInput", ShowGiftInputProperty);
  registerProperty("ShowQRCodeBtn", ShowQRCodeBtnProperty);
  registerProperty("ShowQRCode", ShowQRCodeProperty);
  registerProperty("ShowQQGroup", ShowQQGroupProperty);
  registerProperty("OfficialQQGroup", OfficialQQGroupProperty);
  registerProperty("ShowFeedback", ShowFeedbackProperty);
  registerProperty("FeedBackText", FeedBackTextProperty);
  registerProperty("SupportMsg", SupportMsgProperty);
  registerProperty("SupportName", SupportNameProperty);
  registerProperty("IsShowTip", IsShowTipProperty);
  registerProperty("ShowSendButton", ShowSendButtonProperty);
  registerProperty("ShowSendDone", ShowSendDoneProperty);
  registerProperty("ChannelInfo", ChannelInfoProperty);
  registerProperty("OptionIndex", OptionIndexProperty);
  registerCollection("Locations", Locations);
  registerCollection("Supports", Supports);
  const std::pair<const char*, void (GameSetting_Model::*)()> commands[] = {
      {"ShowLanguage", &GameSetting_Model::ShowLanguage},
      {"HideLanguage", &GameSetting_Model::HideLanguage},
      {"HandleFXSoundToggle", &GameSetting_Model::HandleFXSoundToggle},
      {"HandleBGSoundToggle", &GameSetting_Model::HandleBGSoundToggle},
      {"GoFeedback", &GameSetting_Model::GoFeedback},
      {"CancelFeedback", &GameSetting_Model::CancelFeedback},
      {"sendSupport", &GameSetting_Model::sendSupport},
      {"CopyEmail", &GameSetting_Model::CopyEmail},
      {"GoForum", &GameSetting_Model::GoForum},
      {"GetPrivatePolicy", &GameSetting_Model::GetPrivatePolicy},
      {"NoticeView", &GameSetting_Model::NoticeView},
      {"JoinQQGroup", &GameSetting_Model::JoinQQGroup},
      {"ManageAcount", &GameSetting_Model::ManageAcount},
      {"BindAccount", &GameSetting_Model::BindAccount},
      {"OpenQRCode", nullptr},
      {"CloseQRCode", nullptr},
      {"InputGiftNum", &GameSetting_Model::InputGiftNum},
      {"Exit", &GameSetting_Model::Exit},
      {"GetGift", &GameSetting_Model::GetGift},
      {"LoginOut", &GameSetting_Model::LoginOut},
      {"ExitGame", &GameSetting_Model::ExitGame},
      {"GoToTeamIntroduce", &GameSetting_Model::GoToTeamIntroduce},
      {"PlayIntro", &GameSetting_Model::PlayIntro},
  };
  // The two null entries are skipped here and get their commands just below, as lambdas that set a
  // property directly. The member pointer is copied into the lambda because the table ends with
  // the constructor.
  for (const auto& [name, method] : commands) {
    if (method) registerCommand(name, [this, m = method] { (this->*m)(); });
  }
  registerCommand("OpenQRCode", [this] { ShowQRCodeProperty.set(true); });
  registerCommand("CloseQRCode", [this] { ShowQRCodeProperty.set(false); });

  if (Player::player) PlayerIDProperty.set(Player::player->UserId());
  // Sets flag and name only; nothing is stored or sent, unlike in OnLanguageSelected.
  SetLanguage(LanguageUtil::languageIndex(displayLanguageCode()));
  FXSoundToggleProperty.set(GameComponent::IsFXSoundOpen());
  BGSoundToggleProperty.set(GameComponent::IsBGSoundOpen());
  const char* categories[] = {"GameSetting_Feedback", "GameSetting_bug", "GameSetting_suggest", "GameSetting_payment"};
  // Row number and category number are the same. Row 0 carries the general caption, and the
  // categories that can be chosen are 1 to 3.
  for (std::int32_t i = 0; i < 4; ++i) Supports.add(std::make_shared<SupportItem>(categories[i], i));
  // The caption of row 0 is shown while the index is already 1, so a message sent without choosing
  // goes out as category 1, "GameSetting_bug".
  supportIndex = 1;
  SupportNameProperty.set(Localize("GameSetting_Feedback"));
  IsShowTipProperty.set(true);
  ShowFeedbackProperty.set(false);
}

bool GameSetting_Model::isQlm() { return GameComponent::AccountPLATFORM_TYPE == AccountPlatform::Qlm; }

void GameSetting_Model::SetLanguage(std::int32_t index) {
  LangIconProperty.set("IC_flag_" + std::to_string(index));
  CurLanProperty.set(languageName(index));
}

// Copies formUrl, showGift and showQRCodeBtn into properties. The properties do not follow those
// fields, so this must run again after one of them changes.
void GameSetting_Model::RefreshEntries() {
  IsQlmProperty.set(isQlm());
  ShowForumProperty.set(!formUrl.empty());
  ShowGiftBtnProperty.set(showGift);
  ShowQRCodeBtnProperty.set(showQRCodeBtn);
  const LoginManager* manager = settings_io::loginManager();
  // A missing login manager counts as an empty group number, which hides the entry and leaves its
  // old text in place.
  const std::string group = manager ? manager->OfficialQQGroupNumber : std::string();
  ShowQQGroupProperty.set(!group.empty());
  if (!group.empty()) OfficialQQGroupProperty.set(formatted("Join_QQ_Group", group));
  ShowSendButtonProperty.set(true);
  ShowSendDoneProperty.set(false);
}

void GameSetting_Model::ShowLanguage() {
  InChooseProperty.set(true);
  // Rows left from an earlier call are kept, so a repeated call adds no duplicates. HideLanguage
  // empties the list, and the next opening builds it anew.
  if (!Locations.empty()) return;
  for (std::int32_t index = 1; index <= kLanguageRows; ++index) {
    Locations.add(std::make_shared<LocationItem>("lan" + std::to_string(index), false, index));
  }
}

void GameSetting_Model::HideLanguage() {
  InChooseProperty.set(false);
  Locations.clear();
  // The reference would otherwise keep a removed row alive, and the next choice would toggle that
  // row instead of one in the list.
  lastSelectLocation.reset();
}

void GameSetting_Model::OnLanguageSelected() {
  std::shared_ptr<LocationItem> row = Locations.selectedItem();
  // Clearing the list can leave no selected row, and once the game is quitting a language change
  // must not start a restart.
  if (GameSetting_View::HasQuitGame || !row) return;
  // The old row is switched off before the new one is switched on, so choosing the same row twice
  // still leaves it marked.
  if (lastSelectLocation) lastSelectLocation->Toggle(false);
  lastSelectLocation = row;
  row->Toggle(true);
  SetLanguage(row->index);
  const std::string code = LanguageUtil::getLanguageStr(row->index);
  // Must come before sendServerLanguage, which reads the code back from Localization; in the other
  // order the server would get the previous language.
  plat::ui::Localization::setLanguage(code);
  settings_io::prefs().SetString(GameSetting::LANG, code);
  GameSetting_View::sendServerLanguage();
  // The restart waits for the dialog's callback. The callback captures nothing, so it does not
  // depend on this model still existing.
  Corvane::UI::UITopManager::popDialog("langChange", {}, [] { GameSetting_View::restart(); });
}

void GameSetting_Model::HandleFXSoundToggle() {
  const bool open = !GameComponent::IsFXSoundOpen();
  // The same name reads the switch without an argument and writes it with one. The property gets
  // the same value, so display and setting agree.
  GameComponent::IsFXSoundOpen(open);
  FXSoundToggleProperty.set(open);
}

void GameSetting_Model::HandleBGSoundToggle() {
  const bool open = !GameComponent::IsBGSoundOpen();
  GameComponent::IsBGSoundOpen(open);
  BGSoundToggleProperty.set(open);
}

void GameSetting_Model::GoFeedback() {
  // Qlm accounts get the help pop-up instead of the form, and the status bar stays as it is.
  if (isQlm()) {
    GameSettingManager::CreateAiHelpView({});
    return;
  }
  ShowFeedbackProperty.set(true);
  // CancelFeedback brings the bar back; closing the form by another path would leave it hidden.
  settings_io::showStatusBar(false);
  SupportMsgProperty.set(Localize("GameSetting_support_msg"));
}

void GameSetting_Model::CancelFeedback() {
  ShowFeedbackProperty.set(false);
  settings_io::showStatusBar(true);
}

void GameSetting_Model::RefreshSupportType(int position) {
  // Position 0 is the caption row and becomes 1; position 2 stays 2 and shows the name of
  // "GameSetting_suggest".
  supportIndex = position <= 0 ? 1 : position;
  if (auto row = Supports.at(static_cast<std::size_t>(supportIndex))) {
    IsShowTipProperty.set(false);
    SupportNameProperty.set(row->Name());
  }
}

// Editing the message after a successful send brings the send button back for another one; an
// emptied field changes nothing.
void GameSetting_Model::OnSupportMsgChange() {
  if (SupportMsgProperty.get().empty()) return;
  ShowSendButtonProperty.set(true);
  ShowSendDoneProperty.set(false);
}

void GameSetting_Model::sendSupport() {
  if (SupportMsgProperty.get().empty()) return;
  // The categories 1 to 3 fit the signed byte. Button and done mark stay unchanged here, since
  // OnSupportAccepted switches them.
  GameSettingManager::SendSupport(static_cast<std::int8_t>(supportIndex), SupportMsgProperty.get());
}

void GameSetting_Model::OnSupportAccepted() {
  ShowSendButtonProperty.set(false);
  ShowSendDoneProperty.set(true);
}

void GameSetting_Model::CopyEmail() {
  settings_io::copyText(supportEmail);
  Corvane::UI::UITopManager::popWarning("CopyToClipboard");
}

void GameSetting_Model::GoForum() { plat::ui::OpenUrl(formUrl); }

void GameSetting_Model::GetPrivatePolicy() { plat::ui::OpenUrl(privacyPolicyUrl); }

void GameSetting_Model::NoticeView() {
  if (LoginManager* manager = settings_io::loginManager()) manager->GetNotice(true);
}

void GameSetting_Model::JoinQQGroup() {
  if (const LoginManager* manager = settings_io::loginManager()) {
    // The host receives the key, not the group number that the entry displays.
    settings_io::callHost("joinQQGroup", {manager->OfficialQQKey});
  }
}

void GameSetting_Model::ManageAcount() {
  GameSetting_View* owner = view.get();
  if (QlmPlayerInfo_View* panel = owner ? owner->qlmView.get() : nullptr) panel->ShowMySelf({});
}

void GameSetting_Model::BindAccount() {
  LoginManager* manager = settings_io::loginManager();
  GameSetting_View* owner = view.get();
  // Binding is offered to a tourist login only. In other cases, a missing manager included, the
  // bind button is hidden and no pop-up opens.
  if (!manager || !manager->isTouristLogin) {
    if (owner) owner->ShowBindButton(false);
    return;
  }
  manager->LoadPopPanel("POP_Registe", settings_io::popupParent(), Corvane::UI::UIArgs{kBindingMode});
}

void GameSetting_Model::InputGiftNum() {
  if (!ShowGiftInputProperty.get()) ShowGiftInputProperty.set(true);
}

// Closes the gift-code input only; leaving the game is ExitGame.
void GameSetting_Model::Exit() {
  if (ShowGiftInputProperty.get()) ShowGiftInputProperty.set(false);
}

void GameSetting_Model::GetGift() {
  GameSetting_View* owner = view.get();
  // The code is read straight from the view's input field, not from a property. Without a view, a
  // field or text, nothing is sent.
  plat::ui::TextInput* input = owner ? owner->GiftNum.get() : nullptr;
  if (input && !input->value().empty()) GameSettingManager::SendGiftNum(input->value());
}

void GameSetting_Model::LoginOut() { settings_io::logout(); }

void GameSetting_Model::ExitGame() { settings_io::exitGame(); }

void GameSetting_Model::GoToTeamIntroduce() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) {
    manager->Enter(Corvane::UI::UiTag::TeamIntroduction);
  }
}

void GameSetting_Model::PlayIntro() {
  plat::log::info("unfinished function");
  plat::Ref<GameSetting_View> owner = view;
  // The callback holds a reference to the view instead of this model, and checks view and model
  // again when it runs, after the fade.
  settings_io::fadeToBlack([owner] {
    if (GameSetting_View* panel = owner.get(); panel && panel->model) panel->model->GoToTeamIntroduce();
  });
}

// The flag decides what the text means: an address to keep and open, or a warning to show. A
// failure leaves the earlier URL unchanged.
void GameSetting_Model::OnUrl(bool success, const std::string& text) {
  if (!success) {
    Corvane::UI::UITopManager::popWarning(text);
    return;
  }
  URL = text;
  plat::ui::OpenUrl(URL);
}
