/*
 * Asks the server about another player by user id and keeps the answers in two static fields,
 * which the profile pop-up's model reads directly. The profile reply replaces the first field,
 * empties the second and opens the pop-up; the military reply later fills the second and announces
 * it through Messenger. The three reply handlers begin with the same success flag, so each passes
 * through lookOverAccepted before it reads or changes anything else.
 */
#include "social/friends/OtherPlayerInfoManager.h"

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/MailRequest.h"
#include "player/PlayerInfo.h"
#include "social/friends/MilitaryData.h"
#include "social/friends/POP_PersonalInformation.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UiTag.h"

namespace {

constexpr std::int16_t kOtherPlayerInfo = 3042;

// The look-ups share one message id and one body, the user id; only the sub-number tells the
// server which is meant. The writer holds userId by reference, so it is valid only while this call
// runs.
void sendLookOver(std::uint8_t sub, const std::string& userId) {
  SendGameRequest(kOtherPlayerInfo, sub, true, [&userId](Corvane::Net::ByteBuffer& b) { b.writeUTF(userId); });
}

// The success flag; on failure the server's text is shown and false returned.
bool lookOverAccepted(Corvane::Net::ByteBuffer& buffer) {
  if (buffer.readBool()) return true;
  PopServerWarning(buffer.readUTF());
  return false;
}

}  // namespace

void OtherPlayerInfoManager::Install() {
  GeneralManager::SetFactory("OtherPlayerInfoManager", [] { return std::make_unique<OtherPlayerInfoManager>(); });
  POP_PersonalInformation::Register();
}

void OtherPlayerInfoManager::SendLookOverPlayerInfo(const std::string& userId) { sendLookOver(1, userId); }
void OtherPlayerInfoManager::SendLookOverMilitrayData(const std::string& userId) { sendLookOver(2, userId); }
void OtherPlayerInfoManager::SendLookOverColonizeShip(const std::string& userId) { sendLookOver(3, userId); }

bool OtherPlayerInfoManager::SendMail(const std::string& userId, const std::string& content) {
  return SendPlayerMail(GameRequestSender(), userId, content);
}

void OtherPlayerInfoManager::SEND_MAIL_RSP(Corvane::Net::ByteBuffer& buffer) {
  // The mail reply has the same layout as the look-up replies, a flag followed by a text on
  // failure, so it shares their check.
  if (lookOverAccepted(buffer)) Corvane::UI::UITopManager::PopSucess(Corvane::UI::Localize("send_succeed"));
}

void OtherPlayerInfoManager::LookOverPlayerInfoAgain() {
  if (playerInfo) SendLookOverPlayerInfo(playerInfo->userId);
}

void OtherPlayerInfoManager::GET_OTHER_PLAYER_INFO_RSP(Corvane::Net::ByteBuffer& buffer) {
  if (!lookOverAccepted(buffer)) return;
  // Read into a local first: ByteRead throws on a short buffer, and the held profile and military
  // data must then stay as they were.
  std::shared_ptr<PlayerInfo> info = PlayerInfo::ByteRead(buffer);
  playerInfo = std::move(info);
  // The old military data belongs to the previous player. An empty field is also what makes the
  // pop-up's military page send its request, so keeping it would show the wrong ships.
  militaryData.reset();
  // Sent after both fields are settled, so a listener sees the new profile with no military data.
  // It goes out even when no pop-up can be opened below.
  Messenger::Broadcast(EGameEvent::E_GET_OTHER_INFO_RSP);
  auto* panels = Corvane::UI::UIManager::Instance();
  if (!panels) {
    plat::log::warning("profile reply: no panel manager; the pop-up is not opened");
    return;
  }
  // Becomes the first show argument, from which the view sets the model's IsMain.
  const bool overMain = panels->currentTag == Corvane::UI::UiTag::MainScreen;
  panels->LoadOtherView<POP_PersonalInformation>(Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_PersonalInformation),
                                                 {overMain});
}

void OtherPlayerInfoManager::GET_OTHER_PLAYER_MILITRAY_DATA_RSP(Corvane::Net::ByteBuffer& buffer) {
  if (!lookOverAccepted(buffer)) return;
  std::shared_ptr<MilitaryData> data = MilitaryData::ByteRead(buffer);
  // ByteRead has already logged the reason; returning here sends no event, so the page is not
  // redrawn.
  if (!data) return;
  militaryData = std::move(data);
  Messenger::Broadcast(EGameEvent::E_GET_OTHER_MILITRAY_RSP);
}

void OtherPlayerInfoManager::UnInitialize() {
  playerInfo.reset();
  militaryData.reset();
}

void OtherPlayerInfoManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(1296, [](std::int16_t, Corvane::Net::ByteBuffer& b) { GET_OTHER_PLAYER_INFO_RSP(b); });
  GeneralManager::RegistProtocal(1298,
                                 [](std::int16_t, Corvane::Net::ByteBuffer& b) { GET_OTHER_PLAYER_MILITRAY_DATA_RSP(b); });
  GeneralManager::RegistProtocal(1200, [](std::int16_t, Corvane::Net::ByteBuffer& b) { SEND_MAIL_RSP(b); });
}
