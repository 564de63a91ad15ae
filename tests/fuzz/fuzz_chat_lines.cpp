// The chat: with a first byte of 0 the rest is a run of replies (the chat lists,
// pushes of every channel, the sub-channel replies, the server messages) through the
// real dispatch into the chat manager and a fresh chat panel, a frame after each; with any
// other first byte the rest is one chat text, filled into a line of every channel and
// its link payload read as a room link and as a shared colony layout. A bad body fails
// that one message (logged), never the client; the panel's lists stay within 50 rows.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fleet/defend/ShareColoMsg.h"
#include "platform/log/Log.h"
#include "social/chat/ChatLineText.h"
#include "social/chat/ChatMsg.h"
#include "social/matching/MatchingRoomInfo.h"
#include "tests/fuzz/KeptUi.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/social/chat/ChatRig.h"

namespace {

// The rig kept across inputs; after each, a fresh chat panel shown and the manager's
// push map and last line emptied.
struct ChatSetting {
  ChatSetting() : kept(rig, {"Chat"}) { show(); }

  void restore() {
    kept.restore();
    ChatManager().UnInitialize();
    show();
  }

  chat_testing::ChatRig rig;
  fuzz_support::KeptUi kept;

 private:
  void show() {
    rig.show();
    rig.requests.sent.clear();
    rig.log.clear();
  }
};

void checkLists(chat_testing::ChatRig& rig) {
  Chat_View* view = rig.view();
  if (!view || !view->model) return;
  const Chat_Model& chat = *view->model;
  for (const auto* list : {&chat.GlobalChatList, &chat.ChatList, &chat.RoomChatList}) {
    if (list->size() > 255) __builtin_trap();
  }
  if (chat.RoomChatList.size() > 50 || chat.Notice.size() > Chat_Model::kMaxNotices) __builtin_trap();
}

void readText(std::string_view text) {
  auto line = std::make_shared<ChatMsg>(0, 1, 1, "u", "n", 0, std::string(text), 0);
  for (std::int32_t channel = 0; channel < 4; ++channel) {
    line->Refresh(channel, 200, -1, "u", std::string(text), -5, std::string(text), 32767);
  }
  (void)chat_line::EndsAsSharedFleet(text);
  const std::string payload = chat_line::SharePayload(text);
  (void)MatchingRoomInfo::Read(text);
  const ShareColoMsg::RowCheck rows{[](std::int16_t) { return true; }, [](std::int16_t) { return true; },
                                    [](std::int16_t) { return true; }, [](std::int16_t) { return true; },
                                    [](std::int16_t) { return true; }};
  (void)ShareColoMsg::Read(payload, rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    plat::log::setEcho(false);
    return true;
  }();
  (void)once;
  if (size == 0) return 0;
  if (data[0] != 0) {
    readText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
  }
  // Kept to the end, as the engine under it is.
  static ChatSetting* const setting = new ChatSetting();
  fuzz_support::dispatchReplyRun(data + 1, size - 1, [&] {
    setting->rig.frame();
    checkLists(setting->rig);
  });
  setting->restore();
  return 0;
}
