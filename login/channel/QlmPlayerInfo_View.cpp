#include "login/channel/QlmPlayerInfo_View.h"

#include <optional>
#include <utility>

#include "login/settings/SettingsServices.h"
#include "platform/host/Host.h"
#include "platform/text/Case.h"
#include "player/Player.h"
#include "ui/popups/PopupViewRegistry.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"

namespace {

std::optional<bool> hostBool(std::string_view text) {
  const std::string lower = plat::text::ToLowerInvariant(text);
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

// "flag,rest": the flag and the text after the first comma.
std::optional<std::pair<bool, std::string>> flagAndText(const std::string& text) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  auto flag = hostBool(std::string_view(text).substr(0, comma));
  if (!flag) return std::nullopt;
  return std::make_pair(*flag, text.substr(comma + 1));
}

}  // namespace

QlmPlayerInfo_Model::QlmPlayerInfo_Model(plat::Ref<QlmPlayerInfo_View> view) : m_view(std::move(view)) {
  registerProperty("State", StateProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Level", LevelProperty);
  registerCollection("AccountInfoList", AccountInfoList);
  registerCollection("AccountBindList", AccountBindList);
  registerCollection("AccountChangeList", AccountChangeList);
  registerCommand("StartNewGame", [this] { StartNewGame(); });
  registerCommand("Close", [this] { Close(); });
  registerCommand("ChangeAccount", [this] { ChangeAccount(); });
  registerCommand("CloseAccountChange", [this] { StateProperty.set(0); });
  registerCommand("BindAccount", [this] { BindAccount(); });
  registerCommand("CloseAccountBind", [this] { StateProperty.set(0); });
  changeSelection_ = AccountChangeList.onSelectionChanged([this] { OnChangeSelected(); });
}

bool QlmPlayerInfo_Model::bound(const std::string& channel) const {
  const QlmPlayerInfo_View* view = m_view.get();
  if (!view) return false;
  auto found = view->QlmAccountDic.find(channel);
  return found != view->QlmAccountDic.end() && found->second;
}

void QlmPlayerInfo_Model::refreshInfoRows() {
  if (AccountInfoList.empty()) {
    AccountInfoList.add(std::make_shared<AccountInfoItem>(Corvane::UI::Localize(tip_FB), QlmPlayerInfo_View::FB));
    AccountInfoList.add(
        std::make_shared<AccountInfoItem>(Corvane::UI::Localize(tip_Google), QlmPlayerInfo_View::GOOGLE));
  }
  for (const auto& row : AccountInfoList.items()) row->Refresh(bound(row->channel));
}

void QlmPlayerInfo_Model::refreshBindRows() {
  if (AccountBindList.empty()) {
    for (std::int32_t i = 0; i < channelCount; ++i) AccountBindList.add(std::make_shared<AccountListItem>(i));
  }
  for (const auto& row : AccountBindList.items()) row->Refresh(bound(row->channel));
}

void QlmPlayerInfo_Model::buildChangeRows() {
  if (!AccountChangeList.empty()) return;
  for (std::int32_t i = 0; i < channelCount; ++i) AccountChangeList.add(std::make_shared<AccountListItem>(i));
}

void QlmPlayerInfo_Model::RefreshPlayerInfo() {
  StateProperty.set(0);
  if (const auto& player = Player::player) {
    HeadIconProperty.set(Player::GetMyHead());
    NameProperty.set(player->roleName);
    LevelProperty.set(player->Level());
  }
  refreshInfoRows();
}

void QlmPlayerInfo_Model::RefreshAll() {
  RefreshPlayerInfo();
  buildChangeRows();
  refreshBindRows();
}

void QlmPlayerInfo_Model::StartNewGame() {
  Corvane::UI::UITopManager::popDialog("StartNewGame_Tip", {}, [] { settings_io::callHost("startNewGame"); });
}

void QlmPlayerInfo_Model::Close() {
  if (QlmPlayerInfo_View* view = m_view.get()) view->HideMySelf();
}

void QlmPlayerInfo_Model::ChangeAccount() {
  StateProperty.set(2);
  buildChangeRows();
}

void QlmPlayerInfo_Model::BindAccount() {
  StateProperty.set(1);
  refreshBindRows();
}

void QlmPlayerInfo_Model::OnChangeSelected() {
  if (auto row = AccountChangeList.selectedItem()) settings_io::callHost("changeAccount", {row->channel});
}

void QlmPlayerInfo_View::Register() { RegisterPopupView<QlmPlayerInfo_View>("QlmPlayerInfo_View"); }

void QlmPlayerInfo_View::Awake() {
  m_model = std::make_shared<QlmPlayerInfo_Model>(plat::Ref<QlmPlayerInfo_View>(this));
  initContext(m_model);
  plat::Ref<QlmPlayerInfo_View> self(this);
  if (auto host = plat::currentHost()) {
    accountInfo_ = host->callbacks().on("SetPlayerAccountInfo", [self](const std::string& text) {
      if (QlmPlayerInfo_View* view = self.get()) view->SetPlayerAccountInfo(text);
    });
    popInfo_ = host->callbacks().on("PopInfo", [self](const std::string& text) {
      if (QlmPlayerInfo_View* view = self.get()) view->PopInfo(text);
    });
  }
}

void QlmPlayerInfo_View::OnDestroy() {
  accountInfo_.reset();
  popInfo_.reset();
}

void QlmPlayerInfo_View::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!CanShow()) return;
  settings_io::callHost("getAccountsInfo");
  if (m_model) m_model->RefreshPlayerInfo();
}

void QlmPlayerInfo_View::HideMySelf() { CanHide(); }

void QlmPlayerInfo_View::SetPlayerAccountInfo(const std::string& text) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) return;
  auto facebook = hostBool(std::string_view(text).substr(0, comma));
  auto google = hostBool(std::string_view(text).substr(comma + 1));
  if (!facebook || !google) return;
  QlmAccountDic[FB] = *facebook;
  QlmAccountDic[GOOGLE] = *google;
  if (m_model) m_model->RefreshAll();
}

void QlmPlayerInfo_View::PopInfo(const std::string& text) {
  auto parsed = flagAndText(text);
  if (!parsed) return;
  if (parsed->first) {
    Corvane::UI::UITopManager::PopSucess(parsed->second);
  } else {
    Corvane::UI::UITopManager::popWarning(parsed->second);
  }
}
