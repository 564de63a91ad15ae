/*
 * Drives the announcement banner from the server push to the end of its show. The fixture feeds
 * 1254 messages through the registered handler, which queues records in CommonManager; the tests
 * then start the banner through the manager or directly, and step engine frames by hand. The
 * banner counts down passes or seconds in the queued record itself, and the end event reaches the
 * fixture as a count. Managers and handlers must be installed before the first push.
 */
#include "strategy/map/RollingAnnounceItem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "player/CommonManager.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/Harness.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using testing_support::Bytes;

// The subscription is the last member, so it is destroyed first, while the harness and rig still
// exist.
class BannerTest : public ::testing::Test {
 protected:
  BannerTest() {
    EXPECT_TRUE(InstallCommonManager());
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    common = &GeneralManager::GetManager<CommonManager>();
    // Every banner text is 200 units wide.
    plat::ui::Label::SetTextMeasure([](const plat::ui::Label&) { return plat::Vector2(200, 20); });
    // The outer object is what moves and the child of the same name carries the label, so tests
    // read positions from holder and text through FindChild. The starting x of 35 gets replaced by
    // a show, while y 12 must survive it.
    plat::GameObject& object = h.engine().CreateObject("RollAnnounceItem");
    object.transform().setLocalPosition({35, 12, 0});
    h.engine().CreateObject("RollAnnounceItem", &object).AddComponent<plat::ui::Label>();
    banner = &object.AddComponent<RollingAnnounceItem>();
    holder = &object;
    over = Messenger::Subscription(
        Messenger::AddListener(EGameEvent::E_Top_Announce_Over, Listener<>(this, "over", [this] { ++ended; })));
  }
  // The text measure is static and would otherwise carry over into later tests.
  ~BannerTest() override { plat::ui::Label::SetTextMeasure({}); }

  // The 1254 push as the server sends it.
  std::shared_ptr<AnnounceItem> push(const Bytes& body) {
    Bytes whole;
    // The id is written in front of the body and read off again, so the handler starts at the
    // first body byte. The result is the last queued record: a push that is not queued returns the
    // one before it, which needs a queue that is not empty.
    whole.i16(1254).append(body.data());
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(whole.data()));
    b.readShort();
    GeneralManager::FindHandler(1254)(1254, b);
    return common->announceList.back();
  }
  std::shared_ptr<AnnounceItem> rolling(int passes) { return push(Bytes().i8(2).i8(static_cast<std::int8_t>(passes)).text("Hi")); }
  std::shared_ptr<AnnounceItem> still(int seconds) { return push(Bytes().i8(1).i32(seconds).text("Hold")); }
  // A record of a type the banner has no show for, handed to it directly.
  static std::shared_ptr<AnnounceItem> otherType() {
    // Built by hand because the handler does not queue such a type.
    auto item = std::make_shared<AnnounceItem>();
    item->m_type = static_cast<AnnounceType>(3);
    return item;
  }

  player_tests::PlayerRig rig;
  testing_support::Harness h;
  CommonManager* common = nullptr;
  RollingAnnounceItem* banner = nullptr;
  plat::GameObject* holder = nullptr;
  int ended = 0;
  Messenger::Subscription over;
};

TEST_F(BannerTest, PushesReadIntoTheBannersFields) {
  auto r = rolling(3);
  EXPECT_EQ(r->m_type, AnnounceType::RollingAnnounce);
  EXPECT_EQ(r->rollingNum, 3);
  EXPECT_EQ(r->m_annoceText, "Hi");
  auto s = still(4);
  EXPECT_EQ(s->m_type, AnnounceType::StaticAnnounce);
  EXPECT_EQ(s->lastedTime, 4.0f);
  EXPECT_EQ(push(Bytes().i8(5)), s) << "another type is not queued: the banner could never show it";
  EXPECT_EQ(common->announceList.size(), 2u);
  // With the two already queued, 70 more would make 72 without the cap.
  for (int i = 0; i < 70; ++i) still(1);
  EXPECT_EQ(common->announceList.size(), CommonManager::kMaxQueuedAnnouncements) << "a flood is not queued";
}

TEST_F(BannerTest, OnePassRunsFromRightToLeftOfTheMiddleThenLeavesTheQueue) {
  auto item = rolling(1);
  common->ShowTopAnnounce(holder);
  EXPECT_TRUE(common->hasAnnounce);
  const auto& label = *holder->FindChild("RollAnnounceItem")->GetComponent<plat::ui::Label>();
  EXPECT_EQ(label.text, "Hi");
  EXPECT_EQ(holder->transform().localPosition().x, 460) << "200 div 2 + 360 right of the middle at x 0";
  EXPECT_EQ(holder->transform().localPosition().y, 12);
  float lowest = 460;
  int steps = 0;
  while (ended == 0 && steps < 1000) {
    h.frames(1);
    ++steps;
    // The position is sampled only while the pass is running, because the step that ends it also
    // puts the banner back at 460.
    if (ended == 0) lowest = std::min(lowest, holder->transform().localPosition().x);
  }
  // After 457 steps x is 460 - 914 = -454, still 6 units from the end; step 458 reaches -456, 4
  // units away, and ends the pass.
  EXPECT_EQ(steps, 458) << "2 units each 0.02 s until within 5 units of -460";
  EXPECT_EQ(lowest, -454) << "the step before the last was not yet within 5 units";
  EXPECT_NEAR(460.0f - 2.0f * static_cast<float>(steps), -460, 5) << "the last step reached -456";
  EXPECT_EQ(item->rollingNum, 0);
  EXPECT_TRUE(common->announceList.empty());
  EXPECT_EQ(holder->transform().localPosition().x, 460) << "back at the start after the pass";
  // Further frames show that a finished pass does not announce its end twice.
  h.frames(50);
  EXPECT_EQ(ended, 1);
}

TEST_F(BannerTest, NothingLeftEndsAtOnceAndAnotherTypeOnlySetsTheText) {
  struct Case {
    const char* name;
    std::shared_ptr<AnnounceItem> item;
    int ends;
  };
  // The first two records are queued by their pushes and the third is not, so the empty queue at
  // the end shows that a show with nothing left also removes its record.
  const Case cases[] = {
      {"no passes", rolling(0), 1},
      {"no time", still(0), 1},
      {"another type", otherType(), 0},
  };
  for (const Case& c : cases) {
    ended = 0;
    c.item->m_annoceText = c.name;
    banner->StartShow(c.item);
    EXPECT_EQ(ended, c.ends) << c.name;
    EXPECT_EQ(holder->FindChild("RollAnnounceItem")->GetComponent<plat::ui::Label>()->text, c.name);
  }
  EXPECT_TRUE(common->announceList.empty());
}

TEST_F(BannerTest, StaticShowsThirtyOneStepsOfATenthAndAStopKeepsWhatIsLeft) {
  // One frame now lasts as long as one countdown step, so counting frames counts steps.
  h.setFrameSeconds(0.1f);
  auto item = still(3);
  common->ShowTopAnnounce(holder);
  EXPECT_EQ(holder->transform().localPosition().x, 0) << "in the middle";
  h.frames(10);
  common->StopShowTopAnnounce(holder);
  EXPECT_FALSE(common->hasAnnounce);
  const float left = item->lastedTime;
  h.frames(20);
  EXPECT_EQ(item->lastedTime, left) << "stopped: nothing counts down";
  common->ShowTopAnnounce(holder);
  // Starts at 10 for the frames shown before the stop. The remaining time lives in the record,
  // which stays queued, so the second show goes on from there instead of from 3 s.
  int steps = 10;
  while (ended == 0 && steps < 100) {
    h.frames(1);
    ++steps;
  }
  EXPECT_EQ(steps, 31) << "the single-precision countdown is still above 0 after 30 tenths";
  EXPECT_TRUE(common->announceList.empty());
}

TEST_F(BannerTest, ANewAnnouncementReplacesTheRunningOneOfTheOtherType) {
  h.setFrameSeconds(0.1f);
  auto first = still(1);
  auto second = rolling(2);
  banner->StartShow(first);
  h.frames(3);
  banner->StartShow(second);
  // These 20 frames are 2 s, longer than the static record had left, so it would have run out had
  // its routine survived. The rolling one covers at most 100 steps, or 200 units, far less than a
  // pass, so no end is due and both records stay queued.
  h.frames(20);
  EXPECT_GT(first->lastedTime, 0.0f) << "the static routine ended with the new show";
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(common->announceList.size(), 2u);
}

}  // namespace
