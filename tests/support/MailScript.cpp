/*
 * Builds the mailbox road's replies as byte payloads and scripts them on the fake server. Each
 * payload is a 16-bit reply id and a body, joined by one helper; the install methods wrap it with
 * framedPayload and register it under the request's two numbers. The login snapshot and the
 * replies share the same uid constants, so a reply names mails and reports the player already
 * holds after logging in with that snapshot.
 */
#include "tests/support/MailScript.h"

#include "player/OwnedRecords.h"
#include "player/PlayerInfo.h"
#include "tests/support/ProfileWire.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

// Goes out as 32 bits in the one-button replies, while mailWire writes a mail's own type in 8.
constexpr std::int32_t kPersonal = Mail::MailType_Person;

std::vector<std::uint8_t> reply(std::int16_t id, const Bytes& body) { return Bytes().i16(id).append(body.data()).data(); }

}  // namespace

void MailScript::addMails(SnapshotValues& s) {
  // Replaces the whole list, so mails put in s before this call are lost.
  s.mails = {{.uid = kFirstMail, .type = Mail::MailType_Person, .attachments = 1},
             {.uid = kSecondMail, .type = Mail::MailType_Person},
             {.uid = kSystemMail, .type = Mail::MailType_System}};
}

SnapshotValues MailScript::snapshot() {
  SnapshotValues s;
  s.userId = kUserId;
  s.roleName = "Me";
  addMails(s);
  // The player keeps the snapshot's closing report list, the one after the contribution.
  s.reports = {kFirstReport, kSecondReport};
  s.lastReports = s.reports;
  return s;
}

std::vector<std::uint8_t> MailScript::shareTimes() {
  // The count 2 must match the pairs after it: 41 with 0, then 42 with 0.
  return reply(1256, Bytes().i32(2).i64(kFirstReport).i32(0).i64(kSecondReport).i32(0));
}

std::vector<std::uint8_t> MailScript::claimed() { return reply(1291, Bytes().b(true).i32(kFirstMail)); }

std::vector<std::uint8_t> MailScript::allRead() { return reply(6022, Bytes().i32(kPersonal)); }

std::vector<std::uint8_t> MailScript::allReceived() {
  // After the type comes the count 2, then uids 11 and 12; another uid needs the count raised too.
  return reply(6020, Bytes().i32(kPersonal).i32(2).i32(kFirstMail).i32(kSecondMail));
}

std::vector<std::uint8_t> MailScript::allDeleted() { return reply(6021, Bytes().i32(kPersonal)); }

std::vector<std::uint8_t> MailScript::shared() { return reply(1255, Bytes().i64(kFirstReport).i32(kShareSeconds)); }

// Answers no request, so install leaves it out and a test sends it itself.
std::vector<std::uint8_t> MailScript::revengeOpened() { return reply(1150, Bytes().i64(kFirstReport).b(true)); }

std::vector<std::uint8_t> MailScript::profile() {
  PlayerInfo p;
  p.userId = kOpponent;
  p.m_name = "d";
  p.m_level = 12;
  p.honorSid = 1;
  p.lastedLoginTime = 120;
  return reply(1296, profileReply(p));
}

std::vector<std::uint8_t> MailScript::military() {
  return reply(1298, militaryReply({{kProfileShip, 3, 2}}, {{kProfileAmmo, 4, true, 1}}));
}

void MailScript::installMails(ScriptedServer& server) {
  server.onFrames(3005, 3, {framedPayload(claimed())});
  server.onFrames(3005, 9, {framedPayload(allRead())});
  server.onFrames(3005, 7, {framedPayload(allReceived())});
  server.onFrames(3005, 8, {framedPayload(allDeleted())});
}

void MailScript::install(ScriptedServer& server) {
  server.onFrames(3020, 5, {framedPayload(shareTimes())});
  installMails(server);
  server.onFrames(3020, 4, {framedPayload(shared())});
  server.onFrames(3042, 1, {framedPayload(profile())});
  server.onFrames(3042, 2, {framedPayload(military())});
}

}  // namespace testing_support
