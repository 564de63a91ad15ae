#pragma once
// One chat line as the server sends it (pushes and list replies): sender, icons,
// age and text. Entries are read whole before anything is applied; a list's count
// is checked against the bytes left first, so a short or lying reply reads nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "net/ByteBuffer.h"

struct ChatEntry {
  std::string userID;
  std::string rolename;
  std::uint8_t portrait = 0;
  std::int16_t titleSid = 0;
  std::int32_t leftTime = 0;
  std::string msg;
  // Corps entries only.
  std::int16_t rankSid = 0;

  // Reads fields 1 to 6, and the rank sid when withRank. Throws on a short buffer.
  static ChatEntry Read(Corvane::Net::ByteBuffer& buffer, bool withRank);
  // Read written over this entry, its texts keeping their storage (the rank sid 0
  // without withRank). Throws on a short buffer, leaving the entry part written.
  void ReadOver(Corvane::Net::ByteBuffer& buffer, bool withRank);
  // The smallest number of bytes an entry takes (empty texts).
  static constexpr std::int32_t MinBytes(bool withRank) { return withRank ? 12 : 10; }
};

// A uint8 count, then that many entries. None (and a warning naming the reply) when
// the count cannot fit the bytes left or an entry is cut short.
std::optional<std::vector<ChatEntry>> ReadChatEntries(Corvane::Net::ByteBuffer& buffer, bool withRank,
                                                      const char* reply);

// A text that may be missing at the end of a reply: empty when no byte is left or it
// cannot be read.
std::string ReadOptionalText(Corvane::Net::ByteBuffer& buffer);

// The push map of the chat manager: "userID", "rolename", "msg" (texts), "portrait"
// (uint8), "titleSid", "rankSid" (int16), "leftTime" (int32). Looked up by any text.
using ChatValue = std::variant<std::string, std::uint8_t, std::int16_t, std::int32_t>;
using ChatMessageDic = std::map<std::string, ChatValue, std::less<>>;

// The map holds the entry's keys only; the values of the last fill are written over.
void FillChatMessageDic(ChatMessageDic& dic, const ChatEntry& entry, bool withRank);
// The entry back from the map, written over `into` (its texts keep their storage); a
// missing or differently typed value reads as its default.
void FillChatEntryFromDic(const ChatMessageDic& dic, ChatEntry& into);
