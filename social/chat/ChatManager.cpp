/*
 * Cuts and sends the player's lines, and decodes chat messages into events. RegistNetHandler ties
 * message numbers to static handlers, so the state they share belongs to the class and not to a
 * manager instance. The three push handlers run through PushAnnouncement, which reads the entry,
 * drops blocked senders, fills the shared map, broadcasts and then sets lastMsg. The other replies
 * are read in full before their event goes out, so a malformed one reaches no listener, except the
 * two chat responses, whose buffer is passed on unread.
 */
#include "social/chat/ChatManager.h"

#include <exception>
#include <memory>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/log/Log.h"
#include "platform/text/Utf.h"
#include "player/GameRequests.h"
#include "social/chat/TieItem.h"
#include "social/friends/FriendManager.h"

namespace {

constexpr std::int16_t kGlobalChatReq = 3019;
constexpr std::uint8_t kChatGlobal = 3;
constexpr std::uint8_t kChatRoom = 4;
constexpr std::int16_t kCorpsPortReq = 3021;
constexpr std::uint8_t kCorpsChat = 4;
constexpr std::int16_t kChangeChannel = 3040;
constexpr std::uint8_t kChangeChannelSub = 1;
constexpr std::uint8_t kRefreshChannelSub = 2;

// The first kMaxLineCharacters code points of the text.
std::string cutLine(const std::string& text) {
  // DecodeUtf8 moves pos past one code point at a time, so the cut falls between characters: 250
  // two-byte letters keep 400 of their 500 bytes.
  std::size_t pos = 0;
  for (int n = 0; pos < text.size() && n < ChatManager::kMaxLineCharacters; ++n) plat::text::DecodeUtf8(text, pos);
  return text.substr(0, pos);
}

void sendLine(std::int16_t mainId, std::uint8_t subId, const std::string& text) {
  if (text.empty()) return;
  const std::string line = cutLine(text);
  SendGameRequest(mainId, subId, false, [&line](Corvane::Net::ByteBuffer& b) { b.writeUTF(line); });
}

}  // namespace

// Reads a push over the kept entry and announces it with the map filled from it.
struct PushAnnouncement {
  static void announce(Corvane::Net::ByteBuffer& buffer, bool withRank, EGameEvent event, const char* name) {
    // A push caused by a listener of another's event is read apart: the outer push's
    // entry stays for its own last line.
    const bool nested = ChatManager::announcing_ > 0;
    ChatEntry apart;
    ChatEntry& entry = nested ? apart : ChatManager::announced_;
    // Until the map is filled again the kept entry is not what the map holds.
    if (!nested) ChatManager::announcedInMap_ = false;
    try {
      // A throw can leave the entry part written, which is why the map is filled only after the
      // read succeeds.
      entry.ReadOver(buffer, withRank);
    } catch (const std::exception& e) {
      plat::log::warning(std::string(name) + ": malformed entry (" + e.what() + "); dropped");
      return;
    }
    // Returns before the map and lastMsg change, so a blocked line shows in neither. A blocked
    // push nested in another also leaves the outer push's map valid for its remaining listeners.
    if (FriendManager::IsBlock(entry.userID)) return;
    FillChatMessageDic(ChatManager::chatMessageDic, entry, withRank);
    // The map read apart is no longer the kept entry, for the outer event's listeners too.
    ChatManager::announcedInMap_ = !nested;
    {
      ++ChatManager::announcing_;
      // The count falls in a destructor so that it does so even when a listener throws. Stuck
      // above 0, it would make later pushes count as nested, and AnnouncedEntry would return null
      // for them.
      struct Ended {
        ~Ended() { --ChatManager::announcing_; }
      } ended;
      Messenger::Broadcast(event, ChatManager::chatMessageDic);
    }
    // Set after the broadcast, so listeners still see the previous text during the event. If push
    // B arrives while A is announced, B sets lastMsg first and A then overwrites it.
    ChatManager::lastMsg = entry.msg;
  }
};

void ChatManager::Install() {
  GeneralManager::SetFactory("ChatManager", [] { return std::make_unique<ChatManager>(); });
}

void ChatManager::SendGlobalChat(const std::string& text) { sendLine(kGlobalChatReq, kChatGlobal, text); }
void ChatManager::SendRoomChat(const std::string& text) { sendLine(kGlobalChatReq, kChatRoom, text); }
void ChatManager::SendCorps(const std::string& text) { sendLine(kCorpsPortReq, kCorpsChat, text); }

void ChatManager::SendChannelViews() { SendGameRequest(kChangeChannel, kRefreshChannelSub, false); }

void ChatManager::SendChannelChange(std::int32_t subChannel) {
  SendGameRequest(kChangeChannel, kChangeChannelSub, false,
                  [subChannel](Corvane::Net::ByteBuffer& b) { b.writeInt(subChannel); });
}

void ChatManager::CORPS_CHAT_RSP(Corvane::Net::ByteBuffer& buffer) {
  // Listeners get the live buffer, so what one reads moves the position for the next.
  Messenger::Broadcast(EGameEvent::E_CORPS_CHAT_RSP, &buffer);
}

void ChatManager::GLOBAL_CHAT_RSP(Corvane::Net::ByteBuffer& buffer) {
  Messenger::Broadcast(EGameEvent::E_GLOBAL_CHAT_RSP, &buffer);
}

void ChatManager::GHANNEL_CHAT_PUSH(Corvane::Net::ByteBuffer& buffer) {
  PushAnnouncement::announce(buffer, false, EGameEvent::E_GLOBAL_CHAT_PUSH, "GHANNEL_CHAT_PUSH");
}
void ChatManager::CORPS_CHAT_PUSH(Corvane::Net::ByteBuffer& buffer) {
  PushAnnouncement::announce(buffer, true, EGameEvent::E_CORPS_CHAT_PUSH, "CORPS_CHAT_PUSH");
}
void ChatManager::ROOM_CHAT_PUSH(Corvane::Net::ByteBuffer& buffer) {
  PushAnnouncement::announce(buffer, false, EGameEvent::E_ROOM_CHAT_PUSH, "ROOM_CHAT_PUSH");
}

void ChatManager::CHANNEL_MSG(Corvane::Net::ByteBuffer& buffer) {
  ChannelPair pair;
  try {
    pair.first = buffer.readInt();
    pair.second = buffer.readInt();
    // This third number is not kept, but reading it brings the position to the text, and a reply
    // too short for it is dropped.
    buffer.readInt();
  } catch (const std::exception& e) {
    plat::log::warning(std::string("CHANNEL_MSG: malformed reply (") + e.what() + "); dropped");
    return;
  }
  const std::string text = ReadOptionalText(buffer);
  Messenger::Broadcast(EGameEvent::E_CHANGE_CHANNEL_RSP, pair, text);
}

void ChatManager::CHANGED_CHANNEL_MSG(Corvane::Net::ByteBuffer& buffer) {
  std::optional<ChannelPair> pair;
  std::optional<std::string> failure;
  std::string text;
  try {
    if (buffer.readBool()) {
      ChannelPair p;
      p.first = buffer.readInt();
      p.second = buffer.readInt();
      pair = p;
      text = ReadOptionalText(buffer);
    } else {
      // Held even when the text is empty, so a listener can tell a refusal by the missing pair
      // without needing any words here.
      failure = ReadOptionalText(buffer);
    }
  } catch (const std::exception& e) {
    plat::log::warning(std::string("CHANGED_CHANNEL_MSG: malformed reply (") + e.what() + "); dropped");
    return;
  }
  Messenger::Broadcast(EGameEvent::E_CHANGED_CHANNEL_RSP, pair, failure, text);
}

void ChatManager::SERVER_MSG(Corvane::Net::ByteBuffer& buffer) {
  std::vector<std::string> labels;
  try {
    const std::uint8_t count = buffer.readByte_();
    // A record is at least two empty texts, an int16 and a byte.
    if (static_cast<std::int32_t>(count) * 5 > buffer.remaining()) {
      plat::log::warning("SERVER_MSG: " + std::to_string(count) + " records cannot fit the bytes left; dropped");
      return;
    }
    for (std::uint8_t i = 0; i < count; ++i) {
      // Just the second text is kept; the other reads step over the rest of the record to reach
      // the next one.
      buffer.readUTF();
      labels.push_back(buffer.readUTF());
      buffer.readShort();
      buffer.readByte_();
    }
  } catch (const std::exception& e) {
    plat::log::warning(std::string("SERVER_MSG: malformed reply (") + e.what() + "); dropped");
    return;
  }
  // A record cut short has already returned above, so listeners never get the first few ties of a
  // broken list.
  for (std::string& label : labels) {
    Messenger::Broadcast(EGameEvent::E_ADDTIE_RSP, std::make_shared<TieItem>(std::move(label)));
  }
}

void ChatManager::UnInitialize() {
  chatMessageDic.clear();
  lastMsg.clear();
  // A push announced now keeps its entry for its own last line; the map is no longer it.
  announcedInMap_ = false;
}

void ChatManager::RegistNetHandler() {
  using Handler = void (*)(Corvane::Net::ByteBuffer&);
  const std::pair<std::int16_t, Handler> handlers[] = {
      {1119, CORPS_CHAT_RSP},    {1146, GLOBAL_CHAT_RSP}, {1252, GHANNEL_CHAT_PUSH},
      {1120, CORPS_CHAT_PUSH},   {3920, ROOM_CHAT_PUSH},  {1253, CHANNEL_MSG},
      {1273, CHANGED_CHANNEL_MSG}, {1125, SERVER_MSG}};
  for (const auto& entry : handlers) {
    const Handler handler = entry.second;
    // The handler pointer is captured by value, as the local table is gone once this method
    // returns.
    GeneralManager::RegistProtocal(entry.first, [handler](std::int16_t, Corvane::Net::ByteBuffer& b) { handler(b); });
  }
}
