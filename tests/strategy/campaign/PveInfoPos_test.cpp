/*
 * Checks that a campaign region's labels and lock sign follow the player's star lists. Each test
 * builds region objects by name over the campaign tables, then changes the player record and
 * broadcasts RefreshPveInfo to make the regions recompute. The tables and the player are
 * process-wide statics, so the fixture sets them before a region exists and clears them
 * afterwards.
 */
#include "strategy/campaign/PveInfoPos.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "player/Player.h"
#include "tests/support/CampaignTables.h"
#include "tests/support/Harness.h"

namespace {

using namespace testing_support;

class PveInfoPosTest : public ::testing::Test {
 protected:
  PveInfoPosTest() {
    tables = campaignTables();
    SampleFactoryComponent::setTables(tables);
    Player::player = std::make_shared<Player>();
    Player& p = *Player::player;
    p.fieldStarsNumTotal1 = 4;
    p.fieldStarsNumTotal2 = 4;
    p.unlock_newStar = 104;
    // Only 101 counts as occupied: 102 is passed but retaken, and 103 is held with score 0. That
    // gives 1 of the 4 stars set as the total.
    for (const auto& [sid, score, retaken] : {std::tuple{101, 3, false}, {102, 1, true}, {103, 0, false}}) {
      own(p.fieldStars, sid, score, retaken);
    }
    own(p.fieldStars2, 201, 2, false);
  }
  ~PveInfoPosTest() override {
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }

  void own(Player::StarMap& list, std::int16_t sid, std::int8_t score, bool retaken) {
    auto star = tables->fieldStarSample.getInstance(sid);
    star->score = score;
    star->reoccupy = retaken;
    list[sid] = star;
  }
  // A region object of that name with its two labels and lock sign.
  PveInfoPos& region(const std::string& name) {
    plat::Engine& e = h.engine();
    auto& object = e.CreateObject(name);
    // The object stays inactive until its labels and lock are wired, because the tests read the
    // label text straight after activation, without running a frame.
    object.SetActive(false);
    auto& pos = object.AddComponent<PveInfoPos>();
    pos.LeftLable = e.CreateObject("left", &object).AddComponent<plat::ui::Label>();
    pos.RightLabel = e.CreateObject("right", &object).AddComponent<plat::ui::Label>();
    pos.LockObj = e.CreateObject("lock", &object);
    object.SetActive(true);
    return pos;
  }

  std::shared_ptr<SampleFactory> tables;
  Harness h;
};

TEST_F(PveInfoPosTest, LabelsCountPassedStarsNotRetakenOrShowTheLock) {
  PveInfoPos& normal = region("pve_region");
  PveInfoPos& elite = region("elite_region");
  EXPECT_EQ(normal.PveType, PveType::LaiEn);
  EXPECT_EQ(elite.PveType, PveType::SaiNa) << "a name without \"pve\" is the second region";
  EXPECT_EQ(normal.LeftLable->text, "LaiEn_Occupation1/4") << "102 is passed but re-occupied";
  EXPECT_EQ(normal.RightLabel->text, normal.LeftLable->text);
  EXPECT_FALSE(normal.LockObj->activeSelf());
  EXPECT_EQ(elite.LeftLable->text, "XiNuo_Lock") << "the lock text with the star's name";
  EXPECT_TRUE(elite.LockObj->activeSelf());

  // 104 is the star named by unlock_newStar, so holding it with a score opens the elite region,
  // where 201 alone gives 1/4. It also raises the normal count from 1 to 2.
  own(Player::player->fieldStars, 104, 1, false);
  Messenger::Broadcast(EGameEvent::RefreshPveInfo);
  EXPECT_EQ(elite.LeftLable->text, "LaiEn_Occupation1/4");
  EXPECT_FALSE(elite.LockObj->activeSelf());
  EXPECT_EQ(normal.LeftLable->text, "LaiEn_Occupation2/4");

  Player::player->unlock_newStar = 999;
  Messenger::Broadcast(EGameEvent::RefreshPveInfo);
  EXPECT_EQ(elite.LeftLable->text, "") << "no row for the newest star";
  EXPECT_TRUE(elite.LockObj->activeSelf());
}

TEST_F(PveInfoPosTest, ADestroyedRegionNoLongerListens) {
  const std::size_t before = Messenger::ListenerCount(EGameEvent::RefreshPveInfo);
  PveInfoPos& normal = region("pve_region");
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::RefreshPveInfo), before + 1);
  h.engine().DestroyImmediate(normal.gameObject());
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::RefreshPveInfo), before);
  // With the region destroyed, a leftover subscription would be called on a dead component here.
  Messenger::Broadcast(EGameEvent::RefreshPveInfo);
}

}  // namespace
