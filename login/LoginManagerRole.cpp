// Services of the connected game server: role naming replies and the role
// reports to the host, the server's pushes, the colonize-ship send, the gift
// reminder, the return after a pause, the network delay record and the exit.
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "login/LoginManager.h"
#include "login/role/Login_View.h"
#include "login/role/StationScene.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "net/telemetry/ErrorReporter.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/host/CharacterReport.h"
#include "proto/modifyRoleName.pb.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::SubProtocal;

namespace {

constexpr std::int8_t kColonizeSendSub = 4;
// Push 3003: the server asks the client to close.
constexpr std::uint8_t kActionQuit = 1;
// A delay sample that never came back is recorded as this many milliseconds.
constexpr std::int32_t kNoAnswerDelayMs = 999;
// Size of the sliding window. The first ten samples only fill it; judging starts with the
// eleventh, when the oldest one drops out.
constexpr std::size_t kPingSamples = 10;
// The comparison is strict: 100 ms is not slow, 101 ms is.
constexpr std::int32_t kSlowDelayMs = 100;
// Main-screen pop-up queue kind of the gift reminder.
constexpr std::int32_t kGiftReminderPop = 5;

}  // namespace

// ---- requests ----

void LoginManager::ColonizeSendMission(std::int32_t colonizeUid) {
  sendRequest(Protocol::COLONIZE_SEND_REQ, kColonizeSendSub, false, [&](ByteBuffer& b) { b.writeInt(colonizeUid); });
}

void LoginManager::sendBackGame() {
  sendRequest(Protocol::SYSTEM_SETTING_RSQ, static_cast<std::int8_t>(SubProtocal::BackGame), false);
}

void LoginManager::closeClientApp() { quitApplication(); }

// ---- role reports ----

std::optional<std::string> LoginManager::roleReportText() const {
  // A supplied roleText service replaces the whole text, so the player record is not consulted at
  // all. Without it, a missing record gives no text, and reportCreatedRole then skips the second
  // host call.
  if (services_.roleText) return services_.roleText();
  const Player* p = Player::player.get();
  if (p == nullptr) return std::nullopt;
  CharacterFacts facts;
  // The first server of the list stands for the connection. The empty case needs its own answer
  // because front() on an empty vector is undefined.
  facts.serverAddress = gameServerURLs.empty() ? std::string() : gameServerURLs.front();
  facts.roleName = p->roleName;
  facts.userId = p->UserId();
  facts.coin = p->Coin();
  facts.level = p->Level();
  facts.corpsName = CorpsManager::MyCorpsName();
  return quickUpdateCharacterText(facts);
}

void LoginManager::showRole(const std::string& roleName) {
  if (roleHooks.showRole) roleHooks.showRole(roleName);
}

void LoginManager::reportCreatedRole() {
  const Player* p = Player::player.get();
  if (p == nullptr) return;
  // The host gets the plain user id whenever there is a player record; the longer role text
  // follows only when isQuick is set.
  callHost("createCharacter", p->UserId());
  if (!GameComponent::isQuick) return;
  if (auto text = roleReportText()) callHost("quickCreateCharacter", *text);
}

// ---- replies ----

void LoginManager::LOGIN_CHECK_NAME_RSP(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    const bool ok = b.readBool();
    // The text is read whatever the flag says, because its meaning depends on it: the accepted
    // name on success, the reason on refusal.
    const std::string text = b.readUTF();
    if (!ok) {
      Messenger::Broadcast(EGameEvent::E_LOGIN_CHECK_NAME_RSP, false, text);
      return;
    }
    if (Player* p = Player::player.get()) {
      // The record must take the name before reportCreatedRole runs, since roleReportText reads
      // roleName back from that record.
      p->roleName = text;
      showRole(text);
      callHost("SetCreateRole", text);
      reportCreatedRole();
    } else {
      plat::log::warning("reply 1108: no player record to take the accepted name");
    }
    // Sent even when no record could take the name, so a listener waiting for the answer still
    // gets one.
    Messenger::Broadcast(EGameEvent::E_LOGIN_CHECK_NAME_RSP, true, std::string());
  });
}

void LoginManager::LOGIN_CHANGE_NAME_RSP(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    const auto reply = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_MODIFY_ROLENAME>(b);
    // A reply without a result counts as a refusal with no reason.
    const bool ok = reply.has_result_info() && reply.result_info().is_success();
    const std::string reason = reply.has_result_info() ? reply.result_info().err_info() : std::string();
    if (ok) {
      if (Player* p = Player::player.get()) {
        // As with the first naming, the record is updated before the reports that read it.
        p->roleName = reply.role_name();
        Login_Model::ub = reply.next_cost();
        // The record keeps one byte of each.
        p->gender = static_cast<std::uint8_t>(reply.gender() & 0xFF);
        // The mask keeps the low eight bits: 42 stays 42, while 300 would be stored as 44.
        p->iconIndex = static_cast<std::uint8_t>(reply.portrait() & 0xFF);
        showRole(reply.role_name());
        reportCreatedRole();
      } else {
        plat::log::warning("reply 1324: no player record to take the new name");
      }
    }
    // Both naming replies end in the same event with the same two values, so one listener can
    // serve both. Here the second value is the reply's own err_info, also on success.
    Messenger::Broadcast(EGameEvent::E_LOGIN_CHECK_NAME_RSP, ok, reason);
  });
}

void LoginManager::START_GAME_RSP(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    const bool ok = b.readBool();
    Messenger::Broadcast(EGameEvent::E_START_GAME_RSP, ok);
  });
}

void LoginManager::SERVER_NOTICE_PUSH(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] { popSuccess(b.readUTF()); });
}

void LoginManager::SERVER_WARNING_PUSH(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    popWarning(b.readUTF(), false);
    Messenger::Broadcast(EGameEvent::ConfirmTimeUp);
  });
}

void LoginManager::SERVER_ACTION_PUSH(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    // For any other action the handler stops here and leaves the rest of the body unread.
    if (b.readByte_() != kActionQuit) return;
    const std::string key = b.readUTF();
    // The dialog may still be open when the manager is gone. The callback therefore holds a weak
    // handle and tests both the lock and the pointer inside it before calling.
    std::weak_ptr<LoginManager*> weak = self_;
    auto quit = [weak] {
      if (auto self = weak.lock(); self && *self) (*self)->closeClientApp();
    };
    // Both callbacks are the same, so either answer closes the client.
    popDialog(key, false, quit, quit);
  });
}

void LoginManager::COLONIZE_SEND_RSP(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    // A refusal ends here silently: no station changes and no event goes out.
    if (!b.readBool()) return;
    const std::int32_t uid = b.readInt();
    // A missing player and an unknown uid both end as a null station, and so in the same warning
    // below.
    std::shared_ptr<ColonizeStation> station = Player::player ? Player::player->getColonizeStationByUID(uid) : nullptr;
    if (!station) {
      plat::log::warning(fmt::format("ColonizeShip UID err:{}", uid));
      return;
    }
    // The state changes before the broadcast, so a listener that looks at the station finds it
    // already in its new state.
    station->state = Player::CS_DEFEND_HOME;
    callIfSet(stationScene().planetCollider, true);
    Messenger::Broadcast(EGameEvent::E_SendColonizeShip);
  });
}

void LoginManager::GiftReminder(std::int16_t id, ByteBuffer& b) {
  guardReply(id, [&] {
    // Read only to move past it; the count is the byte after.
    b.readByte_();
    const std::uint8_t count = b.readByte_();
    // An empty list names no gift: there is nothing to remind of.
    if (count == 0) return;
    const std::int16_t first = b.readShort();
    // Just the first id is kept, and the others are read to consume them. With a count of 3 the
    // line above reads one and this loop two. The counter cannot wrap, because it stops at 255 at
    // the latest.
    for (std::uint8_t i = 1; i < count; ++i) b.readShort();
    // Stored before the pop-up is queued, because CreateGiftReminderPage takes the id from this
    // field and shows nothing while it is 0.
    giftSid = first;
    if (roleHooks.addMainPop) roleHooks.addMainPop(kGiftReminderPop);
  });
}

void LoginManager::CreateGiftReminderPage() {
  if (giftSid == 0) return;
  // The panelRoot hook takes precedence over the UI manager. With neither present the parent stays
  // null and is passed on as null.
  plat::GameObject* parent = nullptr;
  if (roleHooks.panelRoot) parent = roleHooks.panelRoot();
  else if (Corvane::UI::UIManager* panels = Corvane::UI::UIManager::Instance()) parent = &panels->gameObject();
  showTemplate(Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_GiftReminder), parent,
               {static_cast<std::int16_t>(giftSid)});
}

// ---- network delay ----

void LoginManager::NetworkDelay(std::int32_t sample) {
  // A negative sample means no answer came. As 999 it counts as slow in the window and also
  // becomes the displayed delay.
  if (sample < 0) sample = kNoAnswerDelayMs;
  pingRecordQueue.push_back(sample);
  if (pingRecordQueue.size() > kPingSamples) {
    pingRecordQueue.pop_front();
    const auto slow = std::count_if(pingRecordQueue.begin(), pingRecordQueue.end(),
                                    [](std::int32_t ms) { return ms > kSlowDelayMs; });
    // The window is back at ten here, so five slow samples are enough. The test runs again for
    // each new sample, so the warning repeats while the line stays slow.
    if (static_cast<std::size_t>(slow) >= pingRecordQueue.size() / 2) {
      if (roleHooks.pingWarning) roleHooks.pingWarning(pingRecordQueue);
      else if (ErrorReporter* reporter = ErrorReporter::instance()) reporter->SendPingWarining(pingRecordQueue);
    }
  }
  // An unchanged delay needs no refresh. This test comes after the queue work, so that equal
  // samples in a row still count in the window.
  if (sample == _networkDelay) return;
  _networkDelay = sample;
  Messenger::Broadcast(EGameEvent::E_RefreshPing);
}
