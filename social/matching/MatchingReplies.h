#pragma once
// What the matching manager's reply files share: their registration and the
// small steps several handlers take. Each handler parses its whole message
// (a size past the frame or a malformed message throws before anything is
// applied; the pump logs it) and only then changes the manager.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include <google/protobuf/repeated_ptr_field.h>

#include "net/ByteBuffer.h"

#include "proto/Common.pb.h"
#include "proto/MatchObj.pb.h"
#include "social/matching/MatchingManager.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UiTag.h"

namespace matching_replies {

void RegisterRoomReplies();    // 3901-3916, 3918
void RegisterSeasonReplies();  // 3948-3950, 1371-1375

using Handler = void (*)(Corvane::Net::ByteBuffer& reply);
// Registers each handler under its reply id.
void Register(std::initializer_list<std::pair<std::int16_t, Handler>> handlers);

// True on success; a refusal shows the server's text as a warning.
bool Succeeded(const Proto::ResultInfo& result);
// The records moved out of the parsed message into held ones, in order.
MatchingManager::PlayerList TakePlayers(google::protobuf::RepeatedPtrField<Proto::PlayerMatchInfo>& players);
// The current panel's tag; None without a panel manager.
Corvane::UI::UiTag CurrentTag();
// Enters the panel with the arguments; nothing without a panel manager.
void Enter(Corvane::UI::UiTag tag, const Corvane::UI::UIArgs& args);

}  // namespace matching_replies
