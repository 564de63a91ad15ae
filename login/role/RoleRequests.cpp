/*
 * Builds each request as a 16-bit main id, a sub id byte and then its fields, and passes it to the
 * injected sender or the game connection. The name check writes its fields raw, the rename as a
 * protobuf message.
 */
#include "login/role/RoleRequests.h"

#include <utility>

#include "net/ProtoBody.h"
#include "net/wiring/GameConnection.h"
#include "proto/modifyRoleName.pb.h"

namespace {

Corvane::Net::ByteBuffer head(std::int16_t mainId, std::uint8_t subId) {
  Corvane::Net::ByteBuffer payload;
  payload.writeShort(mainId);
  payload.writeByte_(subId);
  return payload;
}

}  // namespace

RoleRequests::RoleRequests(RequestSender send) : send_(std::move(send)) {}

void RoleRequests::send(Corvane::Net::ByteBuffer& payload, std::int16_t watchMain, std::int32_t watchSub) {
  // The connection is looked up at each send, so a RoleRequests made with an empty sender holds no
  // connection of its own.
  if (send_) {
    send_(payload, watchMain, watchSub);
  } else {
    Corvane::Net::gameConnection()->Send(payload, watchMain, watchSub);
  }
}

void RoleRequests::CheckName(const std::string& name, std::uint8_t headId, std::uint8_t gender) {
  auto payload = head(kSystemMain, kCheckNameSub);
  // These fields carry no tags, so their order is part of the format.
  payload.writeUTF(name);
  payload.writeByte_(headId);
  payload.writeByte_(gender);
  send(payload, 0, 0);
}

void RoleRequests::ChangeName(const std::string& name, std::uint8_t headId, std::uint8_t gender) {
  Proto::CLIENT_LOGIC_MODIFY_ROLENAME message;
  message.set_role_name(name);
  message.set_portrait(headId);
  message.set_gender(gender);
  auto payload = head(kSystemMain, kChangeNameSub);
  Corvane::Net::ProtoBody::write(payload, message);
  // The watch pair repeats the ids in the head, 3015 and 13; change them together.
  send(payload, kSystemMain, kChangeNameSub);
}

void RoleRequests::StartGame() {
  auto payload = head(kStartGameMain, kStartGameSub);
  send(payload, 0, 0);
}

void RoleRequests::ClientEntered() {
  auto payload = head(kSystemMain, kClientEnteredSub);
  send(payload, 0, 0);
}
