// The login variants, the login reply with its game servers, and the player
// data request and reply. Account texts, passwords, tokens and device
// identifiers go on the wire only, never into the log.
#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/GameComponent.h"
#include "core/timer/TimeEventManager.h"
#include "login/LoginManager.h"
#include "login/LoginManagerText.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "net/pump/Client.h"
#include "net/telemetry/ErrorReporter.h"
#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"
#include "platform/text/Utf.h"
#include "platform/ui/UrlOpener.h"
#include "player/Player.h"
#include "proto/kesSdkProto.pb.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::SubProtocal;

namespace {

// The login requests share this main id, and the sub ids below tell the variants apart.
constexpr std::int16_t kLoginMain = Protocol::CONNECT_PORT_REQ;
constexpr std::int8_t kEmailLoginSub = 8;
constexpr std::int8_t kGuestLoginSub = 2;
constexpr std::int8_t kTempUserSub = 5;
constexpr std::int8_t kGameCenterSub = 6;
constexpr std::int8_t kQuickLoginSub = static_cast<std::int8_t>(SubProtocal::Login_Quick);
constexpr std::int8_t kMuMuLoginSub = static_cast<std::int8_t>(SubProtocal::Login_MuMu);
constexpr std::int8_t kQlmLoginSub = static_cast<std::int8_t>(SubProtocal::Login_Qlm);
constexpr std::int8_t kQuickReloginSub = 10;
constexpr std::int8_t kMuMuReloginSub = static_cast<std::int8_t>(SubProtocal::Relogin_MuMu);
constexpr std::int16_t kUrlMain = 3039;
constexpr std::int8_t kUrlSub = static_cast<std::int8_t>(SubProtocal::GET_URL);
constexpr std::size_t kChannelTextParts = 3;

// The parts of a channel login text from the host; none when it has fewer than
// three or is not UTF-8 (the parts go into text fields of the login request,
// which the server cannot read otherwise).
std::optional<std::vector<std::string>> channelTextParts(const std::string& text) {
  if (!plat::text::IsValidUtf8(text)) return std::nullopt;
  std::vector<std::string> parts = login_text::splitCommas(text);
  // Further parts are accepted and kept, but the callers read only the first three.
  if (parts.size() < kChannelTextParts) return std::nullopt;
  return parts;
}

constexpr const char* kAppleUserIdKey = "APPLE_USER_ID";
constexpr const char* kAppleUserNameKey = "APPLE_USER_NAME";
constexpr const char* kPurchaseOrderKey = "PURCHASE_ORDER";

std::string withoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// A login reply as read, applied only once it is whole.
struct LoginGrant {
  std::string userId;
  std::vector<std::string> servers;
  bool showIosProgress = false;
  // Stays empty when the reply ends before it.
  std::string countryId;
};

// Reads the fields in wire order: user id, server count, a host and port for each server, the iOS
// flag, then perhaps a country. A count of 2 means four texts before the flag. It throws on a bad
// address or an empty list, so a returned grant has at least one usable server.
LoginGrant readGrant(ByteBuffer& buffer) {
  LoginGrant grant;
  grant.userId = buffer.readUTF();
  const int count = buffer.readByte_();
  for (int i = 0; i < count; ++i) {
    const std::string host = buffer.readUTF();
    const std::string port = buffer.readUTF();
    std::optional<std::string> server = login_text::joinServer(host, port);
    if (!server) throw std::runtime_error(fmt::format("game server \"{}\" port \"{}\" is not an address", host, port));
    grant.servers.push_back(std::move(*server));
  }
  if (grant.servers.empty()) throw std::runtime_error("success without a game server");
  grant.showIosProgress = buffer.readBool();
  // The country is optional at the end of the reply, so it is read only when bytes are left;
  // otherwise a shorter reply would fail as malformed.
  if (buffer.remaining() > 0) grant.countryId = buffer.readUTF();
  return grant;
}

}  // namespace

// If no player snapshot has been read after kWatchdogSeconds, the certify connect is tried again
// through ReConnectCneterSever. PLAYER_LOGIN_RSP drops the timer once the server accepts.
void LoginManager::armWatchdog() {
  // One watchdog at a time: a later login replaces the earlier one's.
  cancel(watchdog_);
  std::weak_ptr<LoginManager*> weak = self_;
  watchdog_ = delay(kWatchdogSeconds, [weak] {
    if (auto self = weak.lock(); self && *self) {
      (*self)->watchdog_.reset();
      (*self)->ReConnectCneterSever();
    }
  });
}

// Both numbers are narrowed to 16 bits, so a value above 32767 would not arrive unchanged.
void LoginManager::writeVersionNumbers(ByteBuffer& b) const {
  b.writeShort(static_cast<std::int16_t>(version_MAIN));
  b.writeShort(static_cast<std::int16_t>(version_SUB));
}

// The fields carry no names on the wire, so this order is part of the format of each request that
// calls it. Changing it here changes both the email and the Game Center login.
void LoginManager::writeChannelAndDevice(ByteBuffer& b) const {
  WriteDownPlatform(b);
  WriteIOSToken(b);
  WriteDeverceInfo(b);
  b.writeUTF(os());
}

void LoginManager::Login(const std::string& account, const std::string& password) {
  emailCache = account;
  // The writer captures its arguments by reference, so it must run before this call returns and
  // must not be stored. The same holds for the other sendRequest calls.
  sendRequest(kLoginMain, kEmailLoginSub, true, [&](ByteBuffer& b) {
    writeVersionNumbers(b);
    b.writeUTF(account);
    b.writeUTF(password);
    b.writeUTF(lang());
    b.writeUTF(model());
    writeChannelAndDevice(b);
  });
  armWatchdog();
}

void LoginManager::TouristLogin() {
  sendRequest(kLoginMain, kGuestLoginSub, false, [&](ByteBuffer& b) {
    WritePlateform(b);
    b.writeUTF(lang());
    b.writeByte_(static_cast<std::uint8_t>(accountChannel()));
  });
}

void LoginManager::TempUserLogin(const std::string& tempUserId) {
  sendRequest(kLoginMain, kTempUserSub, false, [&](ByteBuffer& b) {
    writeVersionNumbers(b);
    b.writeUTF(tempUserId);
    WritePlateform(b);
    b.writeUTF(lang());
    WriteDownPlatform(b);
    WriteIOSToken(b);
  });
}

// Splits the host's "id,name" text and hands it to LoginSuccessCallback, whose name differs only
// in the case of one letter. "a1,Bo,x" gives id a1 and name Bo; later parts are ignored. Outside
// the login scene nothing is sent.
void LoginManager::LoginSuccessCallBack(const std::string& idAndName) {
  plat::log::info("-------LoginSuccessCallBack -----");
  if (!inLoginScene() || idAndName.empty()) return;
  const std::vector<std::string> parts = login_text::splitCommas(idAndName);
  if (parts.size() < 2) {
    plat::log::error("LoginSuccessCallBack: the sign-in text is not \"id,name\"");
    return;
  }
  LoginSuccessCallback(parts[0], parts[1]);
}

// Stores id and name in the preferences, then sends the login. Only the id goes to the server,
// along with touristNumber; the name stays on the device.
void LoginManager::LoginSuccessCallback(const std::string& playerId, const std::string& playerName) {
  prefs().SetString(kAppleUserIdKey, playerId);
  prefs().SetString(kAppleUserNameKey, playerName);
  plat::log::info("ReqServerData send PlayerId");
  sendRequest(kLoginMain, kGameCenterSub, false, [&](ByteBuffer& b) {
    writeVersionNumbers(b);
    b.writeUTF(playerId);
    b.writeUTF(touristNumber);
    b.writeUTF(model());
    b.writeUTF(lang());
    writeChannelAndDevice(b);
  });
}

void LoginManager::GameCenterAuthentication(bool success, const std::string& playerId,
                                            const std::string& playerName) {
  // A sign-in answer may arrive after the player has left the login scene, and it must not start
  // another login then.
  if (!inLoginScene()) return;
  if (!success) {
    plat::log::warning("Connect failed");
    return;
  }
  plat::log::info("Connect successful");
  LoginSuccessCallback(playerId, playerName);
}

// Fills the request from the host's comma text and remembers its ids for later requests. Returns
// false before touching the message or a member when the text is unusable, so an earlier good
// login text is kept.
bool LoginManager::GetLoginMsg(const std::string& loginText, Proto::CLIENT_LOGIC_LOGIN& message) {
  const auto found = channelTextParts(loginText);
  if (!found) {
    plat::log::error("channel login text has fewer than three parts or is not UTF-8; nothing sent");
    return false;
  }
  const std::vector<std::string>& parts = *found;
  // Kept so QuickRelogin can send the same login again without asking the host.
  channelLoginInfo = loginText;
  // The order of parts depends on the channel. Qlm sends user id, timestamp, token, so "u1,170,tk"
  // gives user u1. The others send token, channel id, user id, so the same user comes as
  // "tk,c5,u1".
  if (accountChannel() == AccountPlatform::Qlm) {
    quickUserUid = parts[0];
    message.set_ts(parts[1]);
    message.set_sdk_token(parts[2]);
    message.set_channel_u_id(parts[0]);
  } else {
    message.set_sdk_token(parts[0]);
    message.set_channel_id(parts[1]);
    quickChannelUid = parts[1];
    quickUserUid = parts[2];
    message.set_channel_u_id(parts[2]);
  }
  message.set_account_platform(static_cast<std::int32_t>(platform()));
  message.set_platform(static_cast<std::int32_t>(accountChannel()));
  // Carriage returns are removed so that a version text with Windows line ends does not carry them
  // into the request.
  message.set_version(withoutCarriageReturns(version));
  message.set_idfa(GameComponent::IOS_IDFA);
  message.set_idfv(GameComponent::IOS_IDFV);
  message.set_imei(GameComponent::ANDROID_SERIAL);
  message.set_androidid(GameComponent::ANDROID_ID);
  message.set_lang(lang());
  message.set_m_ver(version_MAIN);
  message.set_s_ver(version_SUB);
  return true;
}

// Builds and sends a channel login, or sends nothing when the text is unusable. The first login
// uses the sized form of the message and the relogin the unsized one, so the flag has to match the
// sub id.
void LoginManager::sendLoginMsg(std::int8_t subId, bool sized, const std::string& loginText) {
  Proto::CLIENT_LOGIC_LOGIN message;
  if (!GetLoginMsg(loginText, message)) return;
  sendRequest(kLoginMain, subId, false, [&](ByteBuffer& b) {
    if (sized) {
      Corvane::Net::ProtoBody::write(b, message);
    } else {
      Corvane::Net::ProtoBody::writeUnsized(b, message);
    }
  });
}

void LoginManager::QuickLoginSuc(const std::string& loginText) {
  const AccountPlatform channel = accountChannel();
  // Split before the text is checked, only to log the channel id, so the part count must be tested
  // before parts[1] is read.
  const std::vector<std::string> parts = login_text::splitCommas(loginText);
  // The channel id is the one part that is neither a token nor a user id.
  plat::log::info(fmt::format("QuickLoginSuc: channel {}",
                              channel != AccountPlatform::Qlm && parts.size() >= 2 ? parts[1] : std::string("-")));
  // sendLoginMsg makes the same check but does not report a failure. Testing here as well keeps
  // the watchdog from being armed for a login that was not sent.
  if (!channelTextParts(loginText)) {
    plat::log::error("QuickLoginSuc: channel login text has fewer than three parts or is not UTF-8; nothing sent");
    return;
  }
  const std::int8_t sub = channel == AccountPlatform::mumu ? kMuMuLoginSub
                          : channel == AccountPlatform::Qlm ? kQlmLoginSub
                                                            : kQuickLoginSub;
  sendLoginMsg(sub, true, loginText);
  armWatchdog();
}

// Qlm asks the host for a login instead of reusing the stored text. The other channels resend
// channelLoginInfo, and do nothing if no channel login has been stored yet.
void LoginManager::QuickRelogin() {
  const AccountPlatform channel = accountChannel();
  if (channel == AccountPlatform::Qlm) {
    callHost("quickLogin");
    return;
  }
  if (channelLoginInfo.empty()) return;
  sendLoginMsg(channel == AccountPlatform::mumu ? kMuMuReloginSub : kQuickReloginSub, false, channelLoginInfo);
}

// Takes over the new account's ids but sends nothing. The next QuickRelogin or Req_PlayerData uses
// them, so the part order here must match the one in GetLoginMsg.
void LoginManager::QuickChangeAcountSuc(const std::string& loginText) {
  const auto parts = channelTextParts(loginText);
  if (!parts) {
    plat::log::error("QuickChangeAcountSuc: channel login text has fewer than three parts or is not UTF-8; ignored");
    return;
  }
  channelLoginInfo = loginText;
  if (accountChannel() == AccountPlatform::Qlm) {
    quickUserUid = (*parts)[0];
  } else {
    quickChannelUid = (*parts)[1];
    quickUserUid = (*parts)[2];
  }
}

void LoginManager::GetUrl() {
  sendRequest(kUrlMain, kUrlSub, false, [&](ByteBuffer& b) {
    WriteDownPlatform(b);
    b.writeUTF(lang());
    WritePlateform(b);
  });
}

void LoginManager::GET_URL_RSP(std::int16_t, ByteBuffer& buffer) {
  bool flag = false;
  std::string text;
  try {
    // Both values are read before the broadcast, so a reply cut short reaches no listener half
    // filled.
    flag = buffer.readBool();
    text = buffer.readUTF();
  } catch (const Corvane::Net::ByteBufferError& e) {
    plat::log::error(fmt::format("GET_URL_RSP malformed: {}", e.what()));
    return;
  }
  Messenger::Broadcast(EGameEvent::E_URL_RSP, flag, text);
}

// Handles the reply to a login. Success stores the grant and starts the game-server connect; a
// refusal carries a code that decides between a dialog, a warning and a queued retry.
void LoginManager::CONNECT_PORT_RSP(std::int16_t replyId, ByteBuffer& buffer) {
  // Tells listeners the login failed with a wait of 0. Only the queue reply below sends a wait
  // taken from the server.
  auto refuse = [] {
    Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, false, std::int32_t{0});
  };
  bool success = false;
  try {
    success = buffer.readBool();
  } catch (const Corvane::Net::ByteBufferError& e) {
    plat::log::error(fmt::format("CONNECT_PORT_RSP malformed: {}", e.what()));
    popWarning("LoginFail", false);
    refuse();
    return;
  }
  plat::log::info(fmt::format(" respId:{} success:{}", replyId, success));
  if (success) {
    LoginGrant grant;
    try {
      // Read into a local first, so a malformed reply leaves the user id and game servers of an
      // earlier login in place.
      grant = readGrant(buffer);
    } catch (const std::exception& e) {
      plat::log::error(fmt::format("CONNECT_PORT_RSP malformed: {}", e.what()));
      popWarning("LoginFail", false);
      refuse();
      return;
    }
    UserId = grant.userId;
    gameServerURLs = std::move(grant.servers);
    if (platform() == Platform::Android) callHost("SetUserID", UserId);
    showIosProgress = grant.showIosProgress;
    countryID = grant.countryId;
    // Probing takes time and is done only when there is a choice. readGrant rejects an empty list,
    // so front() is valid here.
    const std::string server = gameServerURLs.size() >= 2 ? GetLogicFast() : gameServerURLs.front();
    plat::log::info(fmt::format(" respId:{} success:{} fastServerIP:{}", replyId, success, server));
    ConnectGameServer(server);
    Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, true, std::int32_t{0});
    return;
  }

  try {
    const std::int8_t code = buffer.readByte();
    switch (code) {
      case 1: {
        const std::string address = buffer.readUTF();
        const std::string message = buffer.readUTF();
        if (services_.setWarningAppUrl) services_.setWarningAppUrl(address);
        std::weak_ptr<LoginManager*> weak = self_;
        // The callback keeps its own copy of the address, because the local one is gone by the
        // time the dialog is answered.
        popDialog(message, false, {}, [weak, address] {
          auto self = weak.lock();
          if (!self || !*self) return;
          // The server names the address: only a web address goes on to the host or the browser.
          if (!plat::ui::IsOpenableUrl(address)) {
            plat::log::warning("login refusal: address not opened: " + address);
            return;
          }
          if (accountChannel() == AccountPlatform::TapTap) {
            (*self)->callHost("ToTapTap", address);
          } else {
            (*self)->openUrl(address);
          }
        });
        return;
      }
      case 2:
      case 3:
      case 4:
        // The text is read before popWarning is entered, so a cut-off reply goes to the catch
        // below and the player sees one warning, not two.
        popWarning(buffer.readUTF(), false);
        refuse();
        return;
      // The player is in a queue: listeners get the wait, and the login is tried again after the
      // configured interval, or 5 seconds without settings.
      case 6: {
        const std::int32_t wait = buffer.readInt();
        Messenger::Broadcast(EGameEvent::E_PLAYER_LOGIN_RSP, false, wait);
        const CommonSetting* config = settings();
        // Each queue reply replaces the waiting retry, so two replies do not lead to two logins.
        cancel(queueRetry_);
        std::weak_ptr<LoginManager*> weak = self_;
        queueRetry_ = delay(config ? config->自动登录间隔 : 5.0f, [weak] {
          auto self = weak.lock();
          if (!self || !*self) return;
          (*self)->queueRetry_.reset();
          // The view may have been destroyed or hidden during the wait. The login runs again only
          // while it is on screen, since its runLogin does the work.
          if (auto view = (*self)->emailLoginView.lock(); view && view->isShown && view->isShown() && view->runLogin) {
            view->runLogin();
          }
        });
        return;
      }
      default:
        popWarning("LoginFail", false);
        refuse();
        return;
    }
  } catch (const Corvane::Net::ByteBufferError& e) {
    plat::log::error(fmt::format("CONNECT_PORT_RSP refusal malformed: {}", e.what()));
    popWarning("LoginFail", false);
    refuse();
  }
}

// Asks the game server for the player's data once connected. The fields are told apart by position
// alone, so even the empty text must stay in its place.
void LoginManager::Req_PlayerData() {
  const bool playerKnown = services_.playerExists ? services_.playerExists() : static_cast<bool>(Player::player);
  // False only when a player is already loaded and an order is stored. On a first login it is true
  // even if an order is left in the preferences.
  const bool noPendingOrder = !playerKnown || prefs().GetString(kPurchaseOrderKey).empty();
  ByteBuffer payload;
  payload.writeShort(Protocol::PLAYER_LOGIN_REQ);
  payload.writeUTF(UserId);
  payload.writeUTF(model());
  payload.writeUTF(lang());
  payload.writeBool(noPendingOrder);
  WriteDownPlatform(payload);
  payload.writeUTF("");
  payload.writeUTF(GameComponent::IOS_IDFA);
  WriteDeverceInfo(payload);
  payload.writeUTF(m_egg);
  payload.writeUTF(os());
  payload.writeUTF(quickChannelUid);
  payload.writeUTF(quickUserUid);
  payload.writeUTF(countryID);
  sendPayload(payload, 0, 0);
}

void LoginManager::PLAYER_LOGIN_RSP(std::int16_t, ByteBuffer& buffer) {
  try {
    if (!buffer.readBool()) {
      plat::log::warning(buffer.readUTF());
      return;
    }
  } catch (const Corvane::Net::ByteBufferError& e) {
    plat::log::error(fmt::format("PLAYER_LOGIN_RSP malformed: {}", e.what()));
    return;
  }
  // Accepting the player ends the login phase, so its timers are dropped before the snapshot is
  // read.
  if (services_.releaseTimers) {
    services_.releaseTimers();
  } else {
    TimeEventManager::Instance().Release();
  }
  // The timers behind these handles have been released, so the handles are emptied and a later
  // cancel has nothing stale to act on.
  watchdog_.reset();
  retry_.reset();
  regionEvent_.reset();
  queueRetry_.reset();

  // Must be taken before the snapshot is read, because reading creates the player and this would
  // then always be true.
  const bool existed = services_.playerExists ? services_.playerExists() : static_cast<bool>(Player::player);
  const std::int32_t stateBefore = loginState;
  try {
    if (services_.readSnapshot) {
      services_.readSnapshot(buffer);
    } else {
      // An existing player object is refilled and not replaced, so code that already holds it sees
      // the new data after a reconnect.
      if (!Player::player) Player::player = std::make_shared<Player>();
      Player::player->bytesRead(buffer);
    }
  } catch (const std::exception& e) {
    plat::log::error(fmt::format("PLAYER_LOGIN_RSP: player snapshot unreadable: {}", e.what()));
    // The read marks the snapshot as read before it starts; undo that and
    // keep a watchdog armed so the login is tried again.
    loginState = stateBefore;
    // The release above also dropped the earlier watchdog, so without this nothing would start
    // another attempt.
    armWatchdog();
    return;
  }
  // The role is reported to the host only when this login created the player, so a reconnect does
  // not report it again.
  if (!existed && GameComponent::isQuick) {
    if (std::optional<std::string> text = roleReportText()) callHost("quickUpdateCharacter", *text);
  }
  if (auto view = emailLoginView.lock(); view && view->hide) view->hide();
  // Sent last, after the snapshot is read and the login view is hidden, so listeners find the
  // player filled in.
  Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);
}

// The reply's arrival is all that counts, so its buffer is not read. The round trip is recorded
// first and the ping state reset after that.
void LoginManager::PING_RSP(std::int16_t, ByteBuffer&) {
  if (services_.recordPingRoundTrip) {
    services_.recordPingRoundTrip();
  } else if (ErrorReporter* reporter = ErrorReporter::instance()) {
    reporter->AddPingInfo();
  }
  if (services_.resetPing) {
    services_.resetPing();
  } else if (Corvane::Net::Client* pump = Corvane::Net::Client::Instance()) {
    pump->ResetPing();
  }
}
