#include "social/chat/ChatEntry.h"

#include <exception>
#include <string_view>

#include "platform/log/Log.h"

ChatEntry ChatEntry::Read(Corvane::Net::ByteBuffer& buffer, bool withRank) {
  ChatEntry e;
  e.userID = buffer.readUTF();
  e.rolename = buffer.readUTF();
  e.portrait = buffer.readByte_();
  e.titleSid = buffer.readShort();
  e.leftTime = buffer.readInt();
  e.msg = buffer.readUTF();
  if (withRank) e.rankSid = buffer.readShort();
  return e;
}

std::optional<std::vector<ChatEntry>> ReadChatEntries(Corvane::Net::ByteBuffer& buffer, bool withRank,
                                                      const char* reply) {
  try {
    const std::uint8_t count = buffer.readByte_();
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
    buffer.setPosition(start);
    return {};
  }
}

void FillChatMessageDic(ChatMessageDic& dic, const ChatEntry& entry, bool withRank) {
  const std::size_t keys = withRank ? 7 : 6;
  const auto put = [&dic](std::string_view key, const auto& value) {
    if (auto it = dic.find(key); it != dic.end()) {
      it->second = value;
    } else {
      dic.emplace(std::string(key), value);
    }
  };
  put("userID", entry.userID);
  put("rolename", entry.rolename);
  put("portrait", entry.portrait);
  put("titleSid", entry.titleSid);
  put("leftTime", entry.leftTime);
  put("msg", entry.msg);
  if (withRank) put("rankSid", entry.rankSid);
  // Another set of keys was there (another channel's, or written by someone else).
  if (dic.size() != keys) {
    dic.clear();
    FillChatMessageDic(dic, entry, withRank);
  }
}

namespace {

template <class T>
T chatDicValue(const ChatMessageDic& dic, std::string_view key) {
  const auto it = dic.find(key);
  if (it == dic.end()) return T{};
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : T{};
}

}  // namespace

ChatEntry ChatEntryFromDic(const ChatMessageDic& dic) {
  ChatEntry e;
  e.userID = chatDicValue<std::string>(dic, "userID");
  e.rolename = chatDicValue<std::string>(dic, "rolename");
  e.portrait = chatDicValue<std::uint8_t>(dic, "portrait");
  e.titleSid = chatDicValue<std::int16_t>(dic, "titleSid");
  e.leftTime = chatDicValue<std::int32_t>(dic, "leftTime");
  e.msg = chatDicValue<std::string>(dic, "msg");
  e.rankSid = chatDicValue<std::int16_t>(dic, "rankSid");
  return e;
}
