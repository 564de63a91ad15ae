// The battle screens' share hook reads each fact where it is kept: the common
// manager's switch and targets, the guide, the build's platform and account channel,
// the login region.
#include "hub/ShareFacts.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/screens/BattleScreenHooks.h"
#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "core/tables/rows/Progress.h"
#include "login/account/AccountPopupServices.h"
#include "player/CommonManager.h"
#include "tests/hub/HubRig.h"
#include "tests/support/TableRows.h"

namespace {

// A row names only what differs from a plain sharer: Android on channel 1 in region 0, switch on,
// no guide, no target. As offered starts false, a row that expects sharing has to say so.
struct ShareCase {
  const char* name;
  bool canshare = true;
  bool guide = false;
  Platform platform = Platform::Android;
  std::int32_t channel = 1;
  std::int32_t region = 0;
  bool weibo = false;
  bool offered = false;
};

TEST(ShareFacts, TheBattleScreensOfferSharingAsTheLiveFactsSay) {
  // The rows come in pairs that differ in one fact. Channel 30 with a target is refused on Android
  // and passes on iOS, region 2 is refused on iOS and passes on Android, and channel 3 passes only
  // with a target, which channel 1 does without.
  const ShareCase cases[] = {
      {.name = "own channel", .offered = true},
      {.name = "server switch off", .canshare = false},
      {.name = "new-player guide", .guide = true},
      {.name = "android overseas channel", .channel = 30, .weibo = true},
      {.name = "ios overseas channel passes", .platform = Platform::IOS, .channel = 30, .weibo = true, .offered = true},
      {.name = "ios region 2", .platform = Platform::IOS, .region = 2},
      {.name = "android region 2 passes", .region = 2, .offered = true},
      {.name = "other channel with a target", .channel = 3, .weibo = true, .offered = true},
      {.name = "other channel without a target", .channel = 3},
  };
  // The platform is a global that outlives each rig, so its value is kept here and put back after
  // the loop.
  const Platform platformBefore = GameComponent::PLATFORM_TYPE;
  for (const ShareCase& c : cases) {
    hub_testing::HubRig rig;
    Player& player = rig.makePlayer();
    // A mission of type 1 in the player's map is what counts as being in the guide.
    if (c.guide) {
      auto mission = testing_support::row<Mission>(7);
      mission->type = 1;
      auto missions = std::make_shared<Player::MissionMap>();
      missions->insert(std::int16_t{7}, mission);
      player.Missions(missions);
    }
    auto& common = GeneralManager::GetManager<CommonManager>();
    common.canshare = c.canshare;
    common.canShareWeibo = c.weibo;
    GameComponent::PLATFORM_TYPE = c.platform;
    accountPopupServices().accountChannel = [channel = c.channel] { return channel; };
    accountPopupServices().region = [region = c.region] { return region; };
    ASSERT_TRUE(battleScreenHooks().canShare) << c.name;
    EXPECT_EQ(battleScreenHooks().canShare(), c.offered) << c.name;
    // The services are global too, so they are emptied before the next row builds its rig.
    setAccountPopupServices({});
  }
  GameComponent::PLATFORM_TYPE = platformBefore;
}

}  // namespace
