#include "social/friends/FriendMessageView.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "tests/support/FriendMessageStage.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::GameObject;

// The message view of the chat tab: a 600 x 300 vertical view, its table at the region's
// top left, both bubble templates.
class FriendMessageViewTest : public ::testing::Test, protected testing_support::FriendMessageStage {
 protected:
  std::vector<GameObject*> bubbles() const {
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < table->childCount(); ++i) out.push_back(table->GetChild(i));
    return out;
  }
  static plat::ui::Label& text(GameObject& bubble) { return *bubble.FindChild("ChatTxt")->GetComponent<plat::ui::Label>(); }
  static int height(GameObject& bubble) { return bubble.GetComponent<plat::ui::Widget>()->height; }
};

TEST_F(FriendMessageViewTest, BubblesSitBySideAlignByTheirLinesAndShowTheLineFromTheSecond) {
  // 40 glyphs fit a 400-wide text: "hi" is one line, 50 glyphs wrap to two.
  const std::string longText(50, 'x');
  view->LoadChatHistory("f1", {{"f1", "hi", 0}, {"me", "hi", 60}, {"me", longText, 120}});
  h.frames(1);
  std::vector<GameObject*> shown = bubbles();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]->name(), "FriendChatRecordItem");
  EXPECT_EQ(shown[1]->name(), "MyChatRecordItem");
  EXPECT_FALSE(shown[0]->FindChild("Line")->activeSelf()) << "no separator on the first";
  EXPECT_TRUE(shown[1]->FindChild("Line")->activeSelf());

  struct Case {
    int bubble;
    int textWidth, rootHeight;
    plat::ui::TextAlignment alignment;
    float textLeft;  // root-local
  };
  using A = plat::ui::TextAlignment;
  const Case cases[] = {
      {0, 25, 75, A::Automatic, 35.0f},          // the friend's, as the template says, from the left
      {1, 25, 75, A::Right, 600.0f - 35 - 25},   // the player's single line: right-aligned
      {2, 405, 95, A::Left, 600.0f - 35 - 405},  // wrapped: left-aligned
  };
  float top = 0.0f;
  for (const Case& c : cases) {
    GameObject& bubble = *shown[static_cast<std::size_t>(c.bubble)];
    plat::ui::Label& label = text(bubble);
    EXPECT_EQ(label.width, c.textWidth) << c.bubble;
    EXPECT_EQ(height(bubble), c.rootHeight) << c.bubble;
    EXPECT_EQ(label.alignment, c.alignment) << c.bubble;
    EXPECT_FLOAT_EQ(label.localCorners()[0].x + label.transform().localPosition().x, c.textLeft) << c.bubble;
    EXPECT_FLOAT_EQ(bubble.transform().localPosition().y, top) << "stacked by the running sum";
    top -= static_cast<float>(c.rootHeight);
  }
  // The background wraps the text by 10 and the time sits below it, every frame.
  GameObject& mine = *shown[1];
  const auto* bg = mine.FindChild("BG")->GetComponent<plat::ui::Widget>();
  EXPECT_EQ(bg->width, 10 + 25 + 15);
  EXPECT_EQ(bg->height, 20 + 10 + 10);
  EXPECT_EQ(mine.FindChild("TimestampTxt")->GetComponent<plat::ui::Label>()->height, 15);
}

TEST_F(FriendMessageViewTest, PoolsGrowByFiveAndTakeBubblesBackOnTheNextLoad) {
  std::vector<ChatRecord> four(4, ChatRecord{"f1", "a", 0});
  EXPECT_EQ(view->friendPool().Capcity(), 3);
  view->LoadChatHistory("f1", four);
  EXPECT_EQ(view->friendPool().Capcity(), 8);
  EXPECT_EQ(view->friendPool().Usage(), 4);
  view->LoadChatHistory("f1", {});
  EXPECT_EQ(view->friendPool().Available(), 8);
  EXPECT_EQ(view->friendPool().Usage(), 0);
  EXPECT_TRUE(bubbles().empty());

  // A second return of a waiting bubble is ignored and logged: it is never rented twice.
  testing_support::LogCapture log;
  GameObject* rented = view->friendPool().Alloc(table);
  ASSERT_NE(rented, nullptr);
  view->friendPool().Free(*rented);
  view->friendPool().Free(*rented);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "already waiting"), 1);
  EXPECT_EQ(view->friendPool().Available(), 8);
  EXPECT_EQ(view->friendPool().Usage(), 0);
  GameObject* a = view->friendPool().Alloc(table);
  GameObject* b = view->friendPool().Alloc(table);
  EXPECT_NE(a, b);
}

TEST_F(FriendMessageViewTest, ScrollsToTheBottomOnlyWhenTheLinesOverflowAndCountsTwoPixelsAsThere) {
  view->LoadChatHistory("f1", {{"f1", "a", 0}, {"f1", "b", 0}});  // 150 of 300
  EXPECT_FLOAT_EQ(scroll->transform().localPosition().y, 0.0f) << "short content does not scroll";
  EXPECT_TRUE(view->IsRightScrollViewReachBottom());

  view->LoadChatHistory("f1", std::vector<ChatRecord>(6, ChatRecord{"f1", "a", 0}));  // 450
  EXPECT_FLOAT_EQ(scroll->transform().localPosition().y, 150.0f);
  EXPECT_FLOAT_EQ(scroll->panel()->clipOffset.y, -150.0f) << "the region stays where it is";
  EXPECT_TRUE(view->IsRightScrollViewReachBottom());
  scroll->panel()->MoveBy({0, -2, 0});
  EXPECT_TRUE(view->IsRightScrollViewReachBottom()) << "2 px short";
  scroll->panel()->MoveBy({0, -1, 0});
  EXPECT_FALSE(view->IsRightScrollViewReachBottom());

  // A new line below: the view is not moved by appending.
  view->AppendNewest("f1", std::vector<ChatRecord>(7, ChatRecord{"f1", "a", 0}));
  ASSERT_EQ(bubbles().size(), 7u);
  EXPECT_FLOAT_EQ(bubbles().back()->transform().localPosition().y, -450.0f);
  EXPECT_TRUE(bubbles().back()->FindChild("Line")->activeSelf());
  view->RightScrollViewScrollToBottom();
  EXPECT_FLOAT_EQ(scroll->transform().localPosition().y, 225.0f);
}

TEST_F(FriendMessageViewTest, OnlyTheLinesNearTheRegionHaveBubblesAndMovingTheRegionBringsTheirsIn) {
  // A thousand one-line lines of 75 each, every third the player's.
  std::vector<ChatRecord> lines;
  for (int i = 0; i < 1000; ++i) lines.push_back({i % 3 ? "f1" : "me", "line " + std::to_string(i), 60 * i});
  view->LoadChatHistory("f1", lines);
  EXPECT_EQ(view->lineCount(), 1000u);
  EXPECT_FLOAT_EQ(view->tableHeight(), 75000.0f);
  EXPECT_TRUE(view->IsRightScrollViewReachBottom());

  // The band: the region's 300 and 600 above and below it, in line order.
  struct Case {
    const char* where;
    float moveBy;  // the region moved down the lines by (up when negative)
    int first, last;
  };
  const Case cases[] = {
      {"at the bottom", 0.0f, 988, 999},
      {"a long glide up", -30000.0f, 588, 607},
      {"a little down again", 100.0f, 589, 609},
      {"back at the top", 0.0f, 0, 11},
  };
  for (const Case& c : cases) {
    if (c.first == 0) {
      scroll->ResetPosition();
    } else if (c.moveBy != 0.0f) {
      scroll->panel()->MoveBy({0, c.moveBy, 0});
    }
    const std::vector<GameObject*> shown = bubbles();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.last - c.first + 1)) << c.where;
    for (std::size_t k = 0; k < shown.size(); ++k) {
      const int line = c.first + static_cast<int>(k);
      EXPECT_EQ(text(*shown[k]).text, "line " + std::to_string(line)) << c.where;
      EXPECT_EQ(shown[k]->name(), line % 3 ? "FriendChatRecordItem" : "MyChatRecordItem") << c.where;
      EXPECT_FLOAT_EQ(shown[k]->transform().localPosition().y, -75.0f * static_cast<float>(line)) << c.where;
      EXPECT_EQ(shown[k]->FindChild("Line")->activeSelf(), line != 0) << c.where;
      EXPECT_TRUE(shown[k]->activeSelf()) << c.where;
    }
    EXPECT_EQ(static_cast<std::size_t>(view->friendPool().Usage() + view->myPool().Usage()), shown.size()) << c.where;
    // The scroll view's bounds are the whole history's, not the shown bubbles'.
    EXPECT_FALSE(scroll->RestrictWithinBounds(true)) << c.where;
  }
  EXPECT_FLOAT_EQ(scroll->transform().localPosition().y, 0.0f);
  EXPECT_LT(view->friendPool().Capcity() + view->myPool().Capcity(), 40) << "bubbles are reused, not made per line";

  // A new line at the bottom gets its bubble once the region is there.
  lines.push_back({"f1", "line 1000", 0});
  view->AppendNewest("f1", lines);
  EXPECT_EQ(bubbles().size(), 12u) << "far below the region";
  view->RightScrollViewScrollToBottom();
  ASSERT_FALSE(bubbles().empty());
  EXPECT_EQ(text(*bubbles().back()).text, "line 1000");
  EXPECT_FLOAT_EQ(bubbles().back()->transform().localPosition().y, -75000.0f);
  EXPECT_TRUE(view->IsRightScrollViewReachBottom());
}

// Restores the time zone of the process when it goes.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old, had_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (had_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string saved_;
  bool had_ = false;
};

TEST(FriendMessageTimeTest, TimesReadInTheDevicesZone) {
  struct Case {
    const char* zone;
    std::int64_t at;
    const char* text;
  };
  const Case cases[] = {
      {"UTC", 0, "1970.01.01 00:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 0, "1970.01.01 01:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 1782892800, "2026.07.01 10:00"},  // summer: +02:00
      {"UTC", 1798675199, "2026.12.30 23:59"},
  };
  for (const Case& c : cases) {
    ZoneScope zone(c.zone);
    EXPECT_EQ(FriendMessageView::TimeText(c.at), c.text) << c.zone << " " << c.at;
  }
}

}  // namespace
