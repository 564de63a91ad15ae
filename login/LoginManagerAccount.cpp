// Account requests (registration, binding, password, guest number, notices,
// verification codes) and the replies that answer them.
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "login/LoginManager.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"
#include "platform/ui/UrlOpener.h"
#include "player/CommonChecks.h"
#include "player/CommonManager.h"
#include "player/host/HostFields.h"
#include "proto/loginChannel.pb.h"
#include "proto/resetPassword.pb.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UiTag.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::SubProtocal;

namespace {

constexpr std::int8_t kBindSub = 1;
constexpr std::int8_t kChangeBindSub = 3;
constexpr std::int8_t kChannelBindSub = 4;
constexpr std::int8_t kGuestNumberSub = 2;
constexpr std::int8_t kNoticeSub = 1;
constexpr std::int8_t sub(std::int32_t id) { return static_cast<std::int8_t>(id); }

// An account text holding this marker is a guest number.
constexpr std::string_view kGuestMarker = "visitor";
// The saved account: its text in the stored settings, its password in the protected storage.
constexpr std::string_view kSavedAccountKey = "Email";

// The certify server's text: a toast on success, else a warning; an empty text shows nothing.
void showResult(const LoginManager& manager, bool success, const std::string& text) {
  if (text.empty()) return;
  if (success) manager.popSuccess(text);
  else manager.popWarning(text, false);
}

}  // namespace

void LoginManager::guardReply(std::int16_t replyId, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    plat::log::error(fmt::format("reply {} not applied: {}", replyId, e.what()));
  }
}

// ---- requests ----

void LoginManager::Registe(const std::string& account, const std::string& password, const std::string& checkCode,
                           const std::string& egg, const std::string& shortCode) {
  m_egg = egg;
  sendRequest(Protocol::PLAYER_REGISTE, sub(SubProtocal::PLAYER_REGISTE), true, [&](ByteBuffer& b) {
    b.writeUTF(account);
    b.writeUTF(password);
    b.writeUTF(checkCode);
    writeDeviceBlock(b, &egg, true);
    b.writeUTF(shortCode);
  });
}

void LoginManager::Registe(const std::string& accountName, const std::string& password, const std::string& egg) {
  m_egg = egg;
  // The waiting screen waits for the registration reply of either form.
  sendRequestWatchedAs(Protocol::PLAYER_REGISTE, sub(SubProtocal::OVERSEAS_REGISTE), Protocol::PLAYER_REGISTE,
                       SubProtocal::PLAYER_REGISTE, [&](ByteBuffer& b) {
                         b.writeUTF(accountName);
                         b.writeUTF(password);
                         writeDeviceBlock(b, &egg, true);
                       });
}

void LoginManager::BindAccount(const std::string& account, const std::string& password, const std::string& checkCode,
                               const std::string& egg, const std::string& shortCode) {
  m_egg = egg;
  sendRequest(Protocol::PLAYER_BIND_ACCOUNT, kBindSub, true, [&](ByteBuffer& b) {
    b.writeUTF(touristNumber);
    b.writeUTF(account);
    b.writeUTF(password);
    b.writeUTF(checkCode);
    writeDeviceBlock(b, &egg, false);
    b.writeUTF(shortCode);
  });
}

void LoginManager::BindAccount(const std::string& accountName, const std::string& password, const std::string& egg) {
  m_egg = egg;
  sendRequest(Protocol::PLAYER_BIND_ACCOUNT, kBindSub, true, [&](ByteBuffer& b) {
    b.writeUTF(touristNumber);
    b.writeUTF(accountName);
    b.writeUTF(password);
    writeDeviceBlock(b, &egg, false);
  });
}

// The registration and guest forms end the identifiers with the reporter's
// version text; the binding forms list them without it.
void LoginManager::writeDeviceBlock(ByteBuffer& b, const std::string* egg, bool withVersion) const {
  b.writeUTF(model());
  b.writeUTF(lang());
  WriteDownPlatform(b);
  if (egg != nullptr) b.writeUTF(*egg);
  b.writeUTF(GameComponent::IOS_IDFA);
  if (withVersion) {
    WriteDeverceInfo(b);
  } else {
    b.writeUTF(GameComponent::IOS_IDFV);
    b.writeUTF(GameComponent::ANDROID_SERIAL);
    b.writeUTF(GameComponent::ANDROID_ID);
  }
  b.writeUTF(os());
}

void LoginManager::ChangeBindNum(const std::string& number, const std::string& password, const std::string& checkCode,
                                 const std::string& shortCode) {
  sendRequest(Protocol::PLAYER_BIND_ACCOUNT, kChangeBindSub, true, [&](ByteBuffer& b) {
    b.writeUTF(number);
    b.writeUTF(password);
    b.writeUTF(checkCode);
    b.writeUTF(shortCode);
  });
}

void LoginManager::SendGoogleBind(const std::string& channelId, const std::string& channelUserId) {
  Proto::CLIENT_LOGIC_BIND message;
  message.set_channelid(channelId);
  message.set_uid(channelUserId);
  sendRequest(Protocol::PLAYER_BIND_ACCOUNT, kChannelBindSub, false,
              [&](ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}

void LoginManager::SendGeTTouristNumber() {
  sendRequest(Protocol::CONNECT_PORT_REQ, kGuestNumberSub, true, [&](ByteBuffer& b) {
    writeDeviceBlock(b, nullptr, true);
  });
}

void LoginManager::RetrievePwd(const std::string& account) {
  sendRequest(Protocol::CONNECT_PORT_REQ, sub(SubProtocal::RETRIEVE_PASSWORD), false, [&](ByteBuffer& b) {
    b.writeUTF(account);
    b.writeUTF(lang());
  });
}

void LoginManager::ModifyPwdReq(const std::string& account, const std::string& newPassword,
                                const std::string& checkCode, const std::string& shortCode) {
  Proto::CLIENT_CERTIFY_RESET_PWD message;
  message.set_platform(static_cast<std::int32_t>(accountChannel()));
  message.set_account_platform(static_cast<std::int32_t>(platform()));
  message.set_version(version);
  message.set_lang(lang());
  message.set_system_version(os());
  message.set_device(model());
  message.set_idfa(GameComponent::IOS_IDFA);
  message.set_idfv(GameComponent::IOS_IDFV);
  message.set_imei(GameComponent::ANDROID_SERIAL);
  message.set_android_id(GameComponent::ANDROID_ID);
  message.set_account(account);
  message.set_password(newPassword);
  message.set_check_code(checkCode);
  message.set_short_code(shortCode);
  sendRequest(Protocol::CONNECT_PORT_REQ, sub(SubProtocal::ModifyPwd_Req), true,
              [&](ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}

void LoginManager::GetNotice(bool inGame) {
  const std::int16_t mainId = inGame ? Protocol::GET_SETTING_NOTICE : Protocol::GET_LOGIN_NOTICE;
  sendRequest(mainId, kNoticeSub, true, [&](ByteBuffer& b) {
    WritePlateform(b);
    b.writeShort(static_cast<std::int16_t>(version_MAIN));
    b.writeShort(static_cast<std::int16_t>(version_SUB));
    b.writeUTF(lang());
    WriteDownPlatform(b);
  });
}

// The flags are the pop-ups' own; the host needs only the three texts.
void LoginManager::GetVerification(const std::string& tempCode, const std::string& country, const std::string& email,
                                   bool, bool) {
  askVerify(tempCode, country, email);
}

void LoginManager::GetVerification_ModifyPwd(const std::string& tempCode, const std::string& country,
                                             const std::string& email, bool) {
  askVerify(tempCode, country, email);
}

void LoginManager::askVerify(const std::string& tempCode, const std::string& country, const std::string& account) {
  // A comma inside a value would shift the host's fields, so such a request is refused.
  if (auto text = joinHostFields({hostExact(tempCode), hostExact(country), hostExact(account)}, "verify"))
    callHost("verify", *text);
}

bool LoginManager::CheckEmail(const std::optional<std::string>& account) {
  if (!account) return false;
  if (account->find(kGuestMarker) != std::string::npos) {
    registerType = Type_Tourist;
    return true;
  }
  if (region == Overseas) return ::CheckAccount(&*account, registerType);
  return ::CheckEmail(&*account, registerType) || ::IsMobie(&*account, registerType);
}

void LoginManager::saveAccount(const std::string& account, const std::string& password) {
  prefs().SetString(kSavedAccountKey, account);
  if (services_.savePassword) services_.savePassword(password);
  else plat::log::warning("no protected storage: the saved account keeps no password");
}

// ---- pop-ups ----

plat::GameObject* LoginManager::showTemplate(const std::string& templateName, plat::GameObject* parent,
                                             const Corvane::UI::UIArgs& args) {
  plat::GameObject* made = ResourcesLoader::loadInstance(templateName, plat::Ref<plat::GameObject>(parent)).get();
  if (made == nullptr) {
    plat::log::warning(fmt::format("UI template {} is missing", templateName));
    return nullptr;
  }
  made->transform().setLocalScale(plat::Vector3::one);
  if (auto* view = made->GetComponent<Corvane::UI::UIInterface>()) view->show(args);
  else plat::log::warning(fmt::format("UI template {} has no view", templateName));
  return made;
}

void LoginManager::CreatePOP_TouristLogin(plat::GameObject* parent, const Corvane::UI::UIArgs& args) {
  showTemplate(Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_TouristLogin), parent, args);
}

plat::GameObject* LoginManager::LoadPopPanel(const std::string& templateName, plat::GameObject* parent,
                                             const Corvane::UI::UIArgs& args) {
  return showTemplate(templateName, parent, args);
}

// ---- replies ----

void LoginManager::PLAYER_REGISTE_RSP(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    const bool ok = b.readBool();
    const std::string text = b.readUTF();
    Messenger::Broadcast(EGameEvent::E_Player_Registe_RSP, ok, text);
  });
}

void LoginManager::PLAYER_PASSWORD_RETRIEVE(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    const bool ok = b.readBool();
    const std::string text = b.readUTF();
    Messenger::Broadcast(EGameEvent::E_Password_Retrieve, ok, text);
  });
}

void LoginManager::VERIFICATION_RSP(std::int16_t, ByteBuffer&) {}
void LoginManager::GET_BIND_VERIFICATION(std::int16_t, ByteBuffer&) {}

void LoginManager::PLAYER_BIND_ACCOUNT_RSP(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    if (!b.readBool()) {
      popWarning(b.readUTF(), false);
      return;
    }
    isTouristLogin = false;
    Messenger::Broadcast(EGameEvent::PLAYER_BIND_ACCOUNT_RSP);
  });
}

void LoginManager::IS_TOURIST_LOGIN(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    isTouristLogin = b.readBool();
    Messenger::Broadcast(EGameEvent::E_Is_TouristLogin);
  });
}

void LoginManager::GET_TOURIST_NUMBER__RSP(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    const std::string number = b.readUTF();
    const std::string password = b.readUTF();
    const bool fresh = b.readBool();
    if (fresh) {
      if (auto text = joinHostFields({hostExact(number), hostExact(std::to_string(registerType))}, "registe"))
        callHost("registe", *text);
      callHost("SetRegister", "Tourist,1");
    }
    touristNumber = number;
    touristPassword = password;
    saveAccount(number, password);
    Messenger::Broadcast(EGameEvent::E_TouristLogin, number, password);
  });
}

void LoginManager::ModifyPwd_RSP(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    const auto reply = Corvane::Net::ProtoBody::readReply<Proto::CERTIFY_CLIENT_RESET_PWD>(b);
    showResult(*this, reply.is_success(), reply.result_msg());
  });
}

void LoginManager::Verification_ModifyPwd_RSP(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    const auto reply = Corvane::Net::ProtoBody::readReply<Proto::CERTIFY_CLIENT_SEND_RESET_CHECKCODE>(b);
    showResult(*this, reply.is_success(), reply.result_msg());
    if (reply.is_success()) Messenger::Broadcast(EGameEvent::E_Verification_ModifyPwd_RSP);
  });
}

void LoginManager::CanChangeBindNum(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    const bool allowed = b.readBool();
    const std::string url = allowed ? b.readUTF() : std::string();
    canChangeBindnum = allowed;
    if (!allowed) return;
    // The binding pop-up opens this address in the browser: only web links are kept.
    if (url.empty() || plat::ui::IsOpenableUrl(url)) downloadGameUrl = url;
    else plat::log::warning("reply 5001: the download address is no web link; the previous one is kept");
  });
}

void LoginManager::ShowEgg(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] { isShowEgg = b.readBool(); });
}

void LoginManager::LOGIN_ADD_MESSAGE(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    const std::string tips = b.readUTF();
    GeneralManager::GetManager<CommonManager>().shareAwardTips = tips;
  });
}
