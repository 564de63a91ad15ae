// The chat manager: its requests' bytes, the pushes turned into events (blocked
// senders dropped whole), the list replies passed on unread, the sub-channel replies
// with and without their trailing texts, the server messages, and malformed bodies.
#include "social/chat/ChatManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Messenger.h"
#include "social/chat/TieItem.h"
#include "tests/social/chat/ChatRig.h"
#include "tests/support/HeardEvents.h"

namespace {

using chat_testing::ChatRig;
using testing_support::Bytes;
using testing_support::ChatLine;

// Gives an entry of the map as text whatever type it holds. A missing key reads "-", which keeps
// it apart from an empty text or a 0.
std::string dicText(const ChatMessageDic& d, const char* key) {
  const auto it = d.find(key);
  if (it == d.end()) return "-";
  return std::visit(
      [](const auto& v) {
        // The choice must be made at compile time, since std::to_string has no overload for a
        // string and both branches would otherwise be compiled for every type in the variant.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
          return v;
        } else {
          return std::to_string(static_cast<long long>(v));
        }
      },
      it->second);
}

// Every chat event as "name(values)".
class ChatEvents : public testing_support::HeardEvents {
 public:
  // Each registration names the exact argument types of its event and a function that prints them.
  // The printed lines gather in heard in order of arrival, so one comparison checks which events
  // came, what they carried and in what order.
  ChatEvents() {
    // The seven values stand in a fixed order with the rank last. World and room pushes carry no
    // rank entry, so their lines end in "-", while a corps line ends in its number.
    auto push = [](const ChatMessageDic& d) {
      return dicText(d, "userID") + "," + dicText(d, "rolename") + "," + dicText(d, "portrait") + "," +
             dicText(d, "titleSid") + "," + dicText(d, "leftTime") + "," + dicText(d, "msg") + "," +
             dicText(d, "rankSid");
    };
    on<ChatMessageDic>(EGameEvent::E_GLOBAL_CHAT_PUSH, "world", push);
    on<ChatMessageDic>(EGameEvent::E_CORPS_CHAT_PUSH, "corps", push);
    on<ChatMessageDic>(EGameEvent::E_ROOM_CHAT_PUSH, "room", push);
    using BufferPtr = Corvane::Net::ByteBuffer*;
    // Prints the read position and the length. A position of 0 shows that the body reached the
    // listener before anything was read from it.
    auto unread = [](BufferPtr b) { return std::to_string(b->position()) + "/" + std::to_string(b->length()); };
    on<BufferPtr>(EGameEvent::E_GLOBAL_CHAT_RSP, "worldList", unread);
    on<BufferPtr>(EGameEvent::E_CORPS_CHAT_RSP, "corpsList", unread);
    on<ChannelPair, std::string>(EGameEvent::E_CHANGE_CHANNEL_RSP, "views", [](const ChannelPair& p, const std::string& t) {
      return std::to_string(p.first) + "," + std::to_string(p.second) + "," + t;
    });
    // The pair and the failure text are separate optionals: a successful change prints its two
    // numbers and "ok", a refused one prints "none" and "fail:" with the reason.
    on<std::optional<ChannelPair>, std::optional<std::string>, std::string>(
        EGameEvent::E_CHANGED_CHANNEL_RSP, "changed",
        [](const std::optional<ChannelPair>& p, const std::optional<std::string>& f, const std::string& t) {
          return (p ? std::to_string(p->first) + "," + std::to_string(p->second) : std::string("none")) + "," +
                 (f ? "fail:" + *f : std::string("ok")) + "," + t;
        });
    on<std::shared_ptr<TieItem>>(EGameEvent::E_ADDTIE_RSP, "tie",
                                 [](const std::shared_ptr<TieItem>& t) { return t->TieLableProperty.get(); });
  }
};

TEST(ChatManager, RequestsCarryTheirTextsAndNumbersUnwatched) {
  ChatRig rig;
  struct Case {
    const char* what;
    std::function<void()> send;
    std::string hex;
  };
  // 3019 = CB 0B, 3021 = CD 0B, 3040 = E0 0B; "hi" as text.
  const std::vector<Case> cases{
      {"world", [] { ChatManager::SendGlobalChat("hi"); }, "CB 0B 03 02 68 69"},
      {"room", [] { ChatManager::SendRoomChat("hi"); }, "CB 0B 04 02 68 69"},
      {"corps", [] { ChatManager::SendCorps("hi"); }, "CD 0B 04 02 68 69"},
      {"channel views", [] { ChatManager::SendChannelViews(); }, "E0 0B 02"},
      {"channel change", [] { ChatManager::SendChannelChange(7); }, "E0 0B 01 07 00 00 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rig keeps what earlier rows sent, and the next check counts exactly one request.
    rig.requests.sent.clear();
    c.send();
    ASSERT_EQ(rig.requests.sent.size(), 1u);
    // The world row reads CB 0B for 3019 with the low byte first, 03 for the sub-number, 02 for
    // the text's length, then 68 69 for "hi". In the channel change, 7 fills four bytes, low byte
    // first.
    EXPECT_EQ(testing_support::requestHex(rig.requests.sent[0]), c.hex);
    EXPECT_FALSE(rig.requests.sent[0].watched);
  }

  // Lines are cut to the input's 200 characters (whole characters, not bytes); empty ones go nowhere.
  rig.requests.sent.clear();
  std::string longLine;
  for (int i = 0; i < 201; ++i) longLine += "\xE6\x88\x98";  // a three-byte character
  // 201 characters are 603 bytes; the cut to 200 leaves 600. A cut counted in bytes would leave
  // 200 and could split a character.
  ChatManager::SendGlobalChat(longLine);
  ChatManager::SendCorps("");
  // One request for two calls: the long line went out and the empty corps line did not.
  ASSERT_EQ(rig.requests.sent.size(), 1u);
  EXPECT_EQ(rig.requests.sent[0].body.size(), 2u + 600u) << "two bytes of length, 200 characters of three";
}

TEST(ChatManager, PushesAreAnnouncedWithTheirMapAndBecomeTheLastLineUnlessTheSenderIsBlocked) {
  ChatRig rig;
  ChatEvents events;
  // Must come before the deliveries, as the sender is looked up when a push arrives.
  rig.block("pest");
  // The values are user, name, portrait, title, age, text and rank. The rank 9 is given here
  // although a world push does not pass it on, which the "-" in the expected line shows.
  const ChatLine line{"u1", "Ann", 2, 5, 40, "hello", 9};
  rig.deliver(chat_testing::kWorldPush, testing_support::chatPush(line));
  rig.deliver(chat_testing::kCorpsPush, testing_support::chatPush({"u2", "Bo", 1, 3, 0, "corps line", 7}, true));
  EXPECT_EQ(ChatManager::lastMsg, "corps line");
  rig.deliver(chat_testing::kRoomPush, testing_support::chatPush({"u3", "Cy", 4, 6, 1, "room line", 0}));
  // A blocked sender's push changes nothing: no event, the last line stays.
  rig.deliver(chat_testing::kCorpsPush, testing_support::chatPush({"pest", "P", 1, 1, 1, "spam", 1}, true));
  // Blocking is tried on both the corps and the world push, as the two are delivered under
  // different numbers.
  rig.deliver(chat_testing::kWorldPush, testing_support::chatPush({"pest", "P", 1, 1, 1, "spam", 1}));
  EXPECT_EQ(events.heard, (std::vector<std::string>{"world(u1,Ann,2,5,40,hello,-)", "corps(u2,Bo,1,3,0,corps line,7)",
                                                    "room(u3,Cy,4,6,1,room line,-)"}));
  // The last line is shared by the channels: the room line replaced the corps line, and the two
  // blocked pushes after it left it in place.
  EXPECT_EQ(ChatManager::lastMsg, "room line");
  EXPECT_EQ(dicText(ChatManager::chatMessageDic, "msg"), "room line");

  // A push cut short is dropped with a warning; the way back to login forgets the last line.
  Bytes cut = testing_support::chatPush(line);
  std::vector<std::uint8_t> bytes = cut.data();
  // Two bytes less than a whole push, so the body ends before its last value is complete.
  bytes.resize(bytes.size() - 2);
  Bytes shorter;
  shorter.append(bytes);
  rig.deliver(chat_testing::kWorldPush, shorter);
  // Still the three events from before: the cut push is not announced with the part that could be
  // read.
  EXPECT_EQ(events.heard.size(), 3u);
  // The last line and its map are static, so a manager made just for this call clears what the
  // rig's deliveries left behind.
  ChatManager manager;
  manager.UnInitialize();
  EXPECT_EQ(ChatManager::lastMsg, "");
  EXPECT_TRUE(ChatManager::chatMessageDic.empty());

  // The map holds the pushed entry's keys only, whatever it held before.
  ChatManager::chatMessageDic.emplace("stale", std::string("x"));
  // rankSid is a key that corps pushes do use. Left in place, it would make the next world line
  // look as if it had a rank.
  ChatManager::chatMessageDic.emplace("rankSid", std::int16_t{4});
  rig.deliver(chat_testing::kWorldPush, testing_support::chatPush(line));
  // Six entries: the seven that dicText prints for a push, less rankSid.
  EXPECT_EQ(ChatManager::chatMessageDic.size(), 6u);
  EXPECT_EQ(dicText(ChatManager::chatMessageDic, "stale"), "-");
  EXPECT_EQ(dicText(ChatManager::chatMessageDic, "rankSid"), "-");
  EXPECT_EQ(dicText(ChatManager::chatMessageDic, "msg"), "hello");
}

TEST(ChatManager, RepliesAreAnnouncedWithWhatTheyCarryAndMissingTextsCountAsEmpty) {
  ChatRig rig;
  // Without the panel, which reads the lists first.
  if (plat::GameObject* panel = rig.manager->GetUIObject(chat_testing::UiTag::Chat)) {
    // Destroyed at once, so that it is gone before the first list is delivered.
    rig.h.engine().DestroyImmediate(*panel);
  }
  ChatEvents events;
  const std::string notice = "welcome";
  const std::string refused = "full";
  rig.deliver(chat_testing::kWorldList, testing_support::chatList({ChatLine{}}, false));
  rig.deliver(chat_testing::kCorpsList, testing_support::chatList({ChatLine{}, ChatLine{}}, true));
  rig.deliver(chat_testing::kChannelViews, testing_support::channelViews(12, 30, &notice));
  // A null notice leaves the trailing text out of the body. The event is still sent, with an empty
  // text in its place.
  rig.deliver(chat_testing::kChannelViews, testing_support::channelViews(12, 30, nullptr));
  rig.deliver(chat_testing::kChannelChanged, testing_support::channelChanged(5, 9, &notice));
  rig.deliver(chat_testing::kChannelChanged, testing_support::channelChanged(5, 9, nullptr));
  rig.deliver(chat_testing::kChannelChanged, testing_support::channelRefused(refused));
  rig.deliver(chat_testing::kServerMsg, testing_support::serverMessages({"first", "second"}));
  // No messages means no tie event, so only the two from the delivery before are expected.
  rig.deliver(chat_testing::kServerMsg, testing_support::serverMessages({}));
  // Cut short: the pair missing, and a count of records the body cannot hold.
  Bytes shortViews;
  // Four bytes, the first number of the pair. Without the second, no views event may be sent, not
  // even with the 12 that was read.
  shortViews.i32(12);
  rig.deliver(chat_testing::kChannelViews, shortViews);
  Bytes lying;
  // The count says 200, but the data for the texts appears once. Nothing is announced for this
  // body, so "only one" is absent from the expected list.
  lying.u8(200).text("icon").text("only one").i16(1).u8(1);
  rig.deliver(chat_testing::kServerMsg, lying);
  // The exact list also proves the silent cases: the empty message list and the two short bodies
  // add nothing to it.
  EXPECT_EQ(events.heard, (std::vector<std::string>{"worldList(0/21)", "corpsList(0/45)", "views(12,30,welcome)",
                                                    "views(12,30,)", "changed(5,9,ok,welcome)", "changed(5,9,ok,)",
                                                    "changed(none,fail:full,)", "tie(first)", "tie(second)"}));
}

}  // namespace
