/*
 * Turns wire bytes into ChatEntry records, and those records into the map a push event hands out
 * and back again. One field reader serves both Read and ReadOver, which differ only in how a text
 * is stored. List replies go through ReadChatEntries, which gives the whole list or nothing.
 * FillChatMessageDic and FillChatEntryFromDic must agree on key names and value types, because a
 * value of another type is skipped on the way back.
 */
#include "social/chat/ChatEntry.h"

#include <exception>
#include <span>
#include <string_view>

#include "net/ReadText.h"
#include "platform/log/Log.h"

namespace {

// The entry's fields in their order on the wire; `text` reads one text into its field.
template <class ReadText>
void readEntryFields(Corvane::Net::ByteBuffer& buffer, bool withRank, ChatEntry& e, ReadText text) {
  // The reads must stay in this order, since each one starts where the last ended.
  text(e.userID);
  text(e.rolename);
  e.portrait = buffer.readByte_();
  e.titleSid = buffer.readShort();
  e.leftTime = buffer.readInt();
  text(e.msg);
  // Set to 0 rather than left alone, as an entry read over may still hold a corps sender's rank.
  e.rankSid = withRank ? buffer.readShort() : std::int16_t{0};
}

}  // namespace

ChatEntry ChatEntry::Read(Corvane::Net::ByteBuffer& buffer, bool withRank) {
  ChatEntry e;
  readEntryFields(buffer, withRank, e, [&buffer](std::string& text) { text = buffer.readUTF(); });
  return e;
}

void ChatEntry::ReadOver(Corvane::Net::ByteBuffer& buffer, bool withRank) {
  readEntryFields(buffer, withRank, *this, [&buffer](std::string& text) { Corvane::Net::ReadUTFInto(buffer, text); });
}

std::optional<std::vector<ChatEntry>> ReadChatEntries(Corvane::Net::ByteBuffer& buffer, bool withRank,
                                                      const char* reply) {
  try {
    const std::uint8_t count = buffer.readByte_();
    // Without ranks, 3 entries take at least 30 bytes, so 29 bytes left refuse the list and 30 let
    // the reading start. Longer texts can still run out and end in the catch below.
    if (static_cast<std::int64_t>(count) * ChatEntry::MinBytes(withRank) > buffer.remaining()) {
      plat::log::warning(std::string(reply) + ": " + std::to_string(count) + " entries cannot fit the " +
                         std::to_string(buffer.remaining()) + " bytes left; the list is not read");
      return std::nullopt;
    }
    std::vector<ChatEntry> entries;
    entries.reserve(count);
    for (std::uint8_t i = 0; i < count; ++i) entries.push_back(ChatEntry::Read(buffer, withRank));
    return entries;
  } catch (const std::exception& e) {
    plat::log::warning(std::string(reply) + ": malformed list (" + e.what() + "); the list is not read");
    return std::nullopt;
  }
}

std::string ReadOptionalText(Corvane::Net::ByteBuffer& buffer) {
  if (buffer.remaining() <= 0) return {};
  const std::int32_t start = buffer.position();
  try {
    return buffer.readUTF();
  } catch (const std::exception&) {
    // A failed read may have moved the position, so it is put back for whatever is read next.
    buffer.setPosition(start);
    return {};
  }
}

namespace {

// A push's key with the writer of its value.
struct DicKey {
  std::string_view name;
  void (*put)(ChatValue& slot, const ChatEntry& entry);
};

template <auto Member>
void putMember(ChatValue& slot, const ChatEntry& entry) {
  slot = entry.*Member;
}

// The keys of each kind of push in the map's order.
constexpr DicKey kLineKeys[] = {{"leftTime", putMember<&ChatEntry::leftTime>}, {"msg", putMember<&ChatEntry::msg>},
                                {"portrait", putMember<&ChatEntry::portrait>}, {"rolename", putMember<&ChatEntry::rolename>},
                                {"titleSid", putMember<&ChatEntry::titleSid>}, {"userID", putMember<&ChatEntry::userID>}};
// A key table must be sorted as the map sorts, or the walk in FillChatMessageDic never matches and
// the map is rebuilt at each push.
constexpr DicKey kCorpsLineKeys[] = {
    {"leftTime", putMember<&ChatEntry::leftTime>}, {"msg", putMember<&ChatEntry::msg>},
    {"portrait", putMember<&ChatEntry::portrait>}, {"rankSid", putMember<&ChatEntry::rankSid>},
    {"rolename", putMember<&ChatEntry::rolename>}, {"titleSid", putMember<&ChatEntry::titleSid>},
    {"userID", putMember<&ChatEntry::userID>}};

template <class T>
void readValue(const ChatValue& value, T& field) {
  if (const T* held = std::get_if<T>(&value)) field = *held;
}

}  // namespace

void FillChatMessageDic(ChatMessageDic& dic, const ChatEntry& entry, bool withRank) {
  const std::span<const DicKey> keys = withRank ? std::span<const DicKey>(kCorpsLineKeys) : std::span<const DicKey>(kLineKeys);
  // The last push's keys: its values written over in place.
  if (dic.size() == keys.size()) {
    std::size_t i = 0;
    // Equal sizes keep the iterator short of the end. A corps line (7 keys) after a room line (6)
    // skips this walk; a same-sized map with a foreign key stops it midway, and the values already
    // written are cleared below.
    for (auto it = dic.begin(); i < keys.size() && it->first == keys[i].name; ++i, ++it) keys[i].put(it->second, entry);
    if (i == keys.size()) return;
  }
  // Another set of keys was there (another channel's, or written by someone else).
  dic.clear();
  for (const DicKey& key : keys) {
    ChatValue value;
    key.put(value, entry);
    // Sorted keys make the end the right hint, so no insertion has to search the tree.
    dic.emplace_hint(dic.end(), std::string(key.name), std::move(value));
  }
}

void FillChatEntryFromDic(const ChatMessageDic& dic, ChatEntry& e) {
  using namespace std::string_view_literals;
  // Reset first, since a key missing from the map writes nothing: a world line's map has no
  // rankSid, so it stays 0.
  e.userID.clear();
  e.rolename.clear();
  e.portrait = 0;
  e.titleSid = 0;
  e.leftTime = 0;
  e.msg.clear();
  e.rankSid = 0;
  for (const auto& [key, value] : dic) {
    if (key == "userID"sv) {
      readValue(value, e.userID);
    } else if (key == "rolename"sv) {
      readValue(value, e.rolename);
    } else if (key == "portrait"sv) {
      readValue(value, e.portrait);
    } else if (key == "titleSid"sv) {
      readValue(value, e.titleSid);
    } else if (key == "leftTime"sv) {
      readValue(value, e.leftTime);
    } else if (key == "msg"sv) {
      readValue(value, e.msg);
    } else if (key == "rankSid"sv) {
      readValue(value, e.rankSid);
    }
  }
}
