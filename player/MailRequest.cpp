/*
 * Checks the text of a player's mail, then builds the payload and hands it to the given sender as
 * a watched request.
 */
#include "player/MailRequest.h"

#include "platform/text/Trim.h"
#include "ui/shell/UITopManager.h"

namespace {
constexpr std::int16_t MAIL_REQ = 3005;
constexpr std::uint8_t kSendMailSub = 6;
}  // namespace

bool SendPlayerMail(const RequestSender& send, const std::string& receiverId, const std::string& body) {
  if (plat::text::IsNullOrWhiteSpace(body)) {
    Corvane::UI::UITopManager::popWarning("Please_Input_EmailContent");
    return false;
  }
  Corvane::Net::ByteBuffer payload;
  payload.writeShort(MAIL_REQ);
  payload.writeByte_(kSendMailSub);
  payload.writeUTF(receiverId);
  // The empty title still takes its place, so that the body stays the third text.
  payload.writeUTF("");
  payload.writeUTF(body);
  if (send) send(payload, MAIL_REQ, kSendMailSub);
  return true;
}
