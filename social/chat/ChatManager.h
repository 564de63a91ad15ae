#pragma once
// The public chat's manager: sends the player's world, corps and room lines, asks
// for and changes the world sub-channel, and turns every chat reply and push into
// an event. It keeps no lists (the chat panel does); pushes from blocked senders
// are dropped whole. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/IManager.h"
#include "net/ByteBuffer.h"
#include "social/chat/ChatEntry.h"

// A world sub-channel and the server's second number that goes with it.
using ChannelPair = std::pair<std::int32_t, std::int32_t>;

class ChatManager : public IManager {
 public:
  // The longest line sent, in characters (the input line's limit).
  static constexpr int kMaxLineCharacters = 200;

  // Filled anew before each push event; read it during the event only.
  static inline ChatMessageDic chatMessageDic;
  // The entry of the push being announced when `dic` is chatMessageDic and the
  // event is the chat manager's own (what the map holds, read once); null otherwise,
  // when the map is to be read. Valid during the event only.
  static const ChatEntry* AnnouncedEntry(const ChatMessageDic& dic) {
    return announcing_ > 0 && announcedInMap_ && &dic == &chatMessageDic ? &announced_ : nullptr;
  }
  // The text of the last push not dropped, of any channel.
  static inline std::string lastMsg;

  // Registers the manager's factory. Idempotent.
  static void Install();

  // 3019/3, 3019/4, 3021/4 with the text cut to kMaxLineCharacters; an empty text
  // sends nothing.
  static void SendGlobalChat(const std::string& text);
  static void SendRoomChat(const std::string& text);
  static void SendCorps(const std::string& text);
  // 3040/2 without a body.
  static void SendChannelViews();
  // 3040/1 with the wanted sub-channel.
  static void SendChannelChange(std::int32_t subChannel);

  // 1119 and 1146: the buffer passed on unread (E_CORPS_CHAT_RSP, E_GLOBAL_CHAT_RSP).
  static void CORPS_CHAT_RSP(Corvane::Net::ByteBuffer& buffer);
  static void GLOBAL_CHAT_RSP(Corvane::Net::ByteBuffer& buffer);
  // 1252, 1120, 3920: one entry; a blocked sender's is dropped, others fill
  // chatMessageDic, are announced and become lastMsg. A short entry is logged and dropped.
  static void GHANNEL_CHAT_PUSH(Corvane::Net::ByteBuffer& buffer);
  static void CORPS_CHAT_PUSH(Corvane::Net::ByteBuffer& buffer);
  static void ROOM_CHAT_PUSH(Corvane::Net::ByteBuffer& buffer);
  // 1253: E_CHANGE_CHANNEL_RSP (pair, text or empty). A reply without its pair is dropped.
  static void CHANNEL_MSG(Corvane::Net::ByteBuffer& buffer);
  // 1273: E_CHANGED_CHANNEL_RSP (pair or none, failure text or none, text or empty).
  static void CHANGED_CHANNEL_MSG(Corvane::Net::ByteBuffer& buffer);
  // 1125: one TieItem per record (E_ADDTIE_RSP), all read before any is announced.
  static void SERVER_MSG(Corvane::Net::ByteBuffer& buffer);

  void Initialize() override {}
  // Empties the push map and the last line (the next account starts blank).
  void UnInitialize() override;
  void RegistNetHandler() override;

 private:
  friend struct PushAnnouncement;
  // The last pushed entry read, written over in place by each push.
  static inline ChatEntry announced_;
  // Push events running now (a listener may cause another push).
  static inline int announcing_ = 0;
  // chatMessageDic was filled from announced_ (a later read not announced clears it).
  static inline bool announcedInMap_ = false;
};
