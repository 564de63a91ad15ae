// The announcement record read from its bytes, and the chat panel's message and
// notice rows: the default icon, dismissal with its sound, and a notice naming a map
// cell moving the map camera before it goes, whatever its fields hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "player/OwnedRecords.h"
#include "social/chat/MessageData.h"
#include "tests/social/chat/ChatRig.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/MapViewStub.h"
#include "ui/services/sound/SoundKit.h"

namespace {

using chat_testing::ChatRig;
using testing_support::Bytes;

// Each case ends with a spare 0xEE byte, so a reader that takes one byte too many or too few shows
// up in the remaining count as well as in the fields.
TEST(AnnounceRecord, EachTypeReadsItsOwnFieldsAndNoMore) {
  struct Case {
    const char* what;
    Bytes bytes;
    AnnounceType type;
    std::int32_t passes;
    float seconds;
    const char* text;
  };
  // The first byte picks the layout: 2 is followed by a one-byte pass count and the text, 1 by a
  // 32-bit number of seconds and the text. The pass byte is signed, so 0xFF reads as -1. Types 0
  // and 3 take nothing after the type byte: the other fields stay at zero or empty, and the
  // unlisted value 3 is kept in m_type as it came.
  const std::vector<Case> cases{
      {"rolling", Bytes().i8(2).i8(3).text("up").u8(0xEE), AnnounceType::RollingAnnounce, 3, 0.0f, "up"},
      {"static", Bytes().i8(1).i32(5).text("still").u8(0xEE), AnnounceType::StaticAnnounce, 0, 5.0f, "still"},
      {"passes signed", Bytes().i8(2).u8(0xFF).text("").u8(0xEE), AnnounceType::RollingAnnounce, -1, 0.0f, ""},
      {"type 0", Bytes().i8(0).u8(0xEE), AnnounceType::NONE, 0, 0.0f, ""},
      {"type 3", Bytes().i8(3).u8(0xEE), static_cast<AnnounceType>(3), 0, 0.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Corvane::Net::ByteBuffer buffer = testing_support::over(c.bytes);
    const auto item = AnnounceItem::ByteRead(buffer);
    EXPECT_EQ(item->m_type, c.type);
    EXPECT_EQ(item->rollingNum, c.passes);
    EXPECT_EQ(item->lastedTime, c.seconds);
    EXPECT_EQ(item->m_annoceText, c.text);
    EXPECT_EQ(buffer.remaining(), 1) << "the byte after the record is left";
  }
}

class NoticeRowsTest : public ::testing::Test {
 protected:
  // The sound flag is static and would outlive the fixture, so the destructor turns it off again
  // and resets the sound kit for the next test.
  NoticeRowsTest() {
    GameComponent::m_isFXSoundOpen = true;
    view->moveCameraToCell = [this](std::int32_t x, std::int32_t y) { moves.emplace_back(x, y); };
  }
  ~NoticeRowsTest() override {
    GameComponent::m_isFXSoundOpen = false;
    SoundKit::ResetForTests();
  }

  // A server message of kind 1 with the extra fields: a message row and a notice row.
  void serverMessage(const std::string& icon, const std::string& text, std::vector<std::string> extra) {
    Messenger::Broadcast(EGameEvent::E_SERVER_MSG, icon, text, std::int16_t{1}, std::move(extra));
  }

  ChatRig rig;
  std::vector<std::pair<std::int32_t, std::int32_t>> moves;
  // Declared after moves because its callback writes there: members are destroyed in reverse
  // order, so the stub goes first. It is optional so that a test can take the map away midway.
  std::optional<testing_support::MapViewStub> view{std::in_place};
};

TEST_F(NoticeRowsTest, ANoticeNamingACellMovesTheMapThenGoesAndOthersOnlyGo) {
  Chat_Model& chat = rig.show();
  struct Case {
    const char* what;
    std::vector<std::string> extra;
    std::vector<std::pair<std::int32_t, std::int32_t>> moves;
  };
  // The camera moves only when the first field is "1" and both numbers parse whole and fit 32
  // bits. "3x" is refused rather than read as 3, and 99999999999 is above the limit of 2147483647.
  const std::vector<Case> cases{
      {"a cell", {"1", "12", "34"}, {{12, 34}}},
      {"another kind", {"2", "12", "34"}, {}},
      {"no fields", {}, {}},
      {"no row field", {"1", "12"}, {}},
      {"not a number", {"1", "12", "3x"}, {}},
      {"out of range", {"1", "99999999999", "3"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one rig, so recorded moves and sounds are cleared first; otherwise a result
    // from the case before could satisfy this one.
    moves.clear();
    SoundKit::ResetForTests();
    serverMessage("Icon_war", c.what, c.extra);
    ASSERT_EQ(chat.Notice.size(), 1u);
    chat.Notice.at(0)->RemoveNotice();
    EXPECT_EQ(moves, c.moves);
    EXPECT_EQ(chat.Notice.size(), 0u) << "the row goes whatever its fields";
    EXPECT_NE(SoundKit::latest("SE_clearAll"), nullptr);
  }

  // Without the map installed the notice still goes.
  view.reset();
  // These fields name a valid cell, so the removal takes the path that wants the camera and finds
  // no map.
  serverMessage("", "no map", {"1", "12", "34"});
  chat.Notice.at(0)->RemoveNotice();
  EXPECT_EQ(chat.Notice.size(), 0u);
}

TEST_F(NoticeRowsTest, RowsShowTheDefaultIconAndAMessageRowGoesOnRemove) {
  Chat_Model& chat = rig.show();
  serverMessage("", "plain", {"1", "5", "6"});
  ASSERT_EQ(chat.Messages.size(), 1u);
  EXPECT_EQ(chat.Messages.at(0)->Icon.get(), "Icon_inform");
  EXPECT_EQ(chat.Notice.at(0)->Icon.get(), "Icon_inform");
  EXPECT_FALSE(chat.Messages.at(0)->strs) << "a message row carries no fields";
  chat.Messages.at(0)->Remove();
  EXPECT_EQ(chat.Messages.size(), 0u);
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(chat.Notice.size(), 1u);

  // A row refreshed in place takes the new icon, text and action.
  int taps = 0;
  // The reference points into the row held by the list. The new action only counts its calls and
  // does not take the row out, so the row can still be read after Remove.
  MessageData& row = *chat.Notice.at(0);
  row.Refresh("Icon_war", "again", [&taps](const std::shared_ptr<MessageData>&) { ++taps; });
  EXPECT_EQ(row.Icon.get(), "Icon_war");
  EXPECT_EQ(row.Msg.get(), "again");
  row.Remove();
  EXPECT_EQ(taps, 1);
  // The row was built from the fields "1", "5" and "6", yet both coordinates read 0 here.
  EXPECT_EQ(row.xProperty.get(), 0);
  EXPECT_EQ(row.yProperty.get(), 0);
}

}  // namespace
