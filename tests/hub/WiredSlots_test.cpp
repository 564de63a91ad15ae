// The slots a lower library leaves for a higher one, as the game's wiring fills them:
// each does its job in the client the app installs, with nothing set by the test.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/PlayerScreens.h"
#include "base/techs/TechRules.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Progress.h"
#include "core/tables/rows/Techs.h"
#include "net/ByteBuffer.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgStatus.h"
#include "social/matching/POP_Match3V3Guide_View.h"
#include "strategy/map/SlgViewConItem.h"
#include "strategy/map/Slg_Model.h"
#include "tests/hub/HubRig.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/TableRows.h"
#include "ui/shell/RedPointManager.h"

namespace {

using hub_testing::HubRig;
using testing_support::row;

// The claim's reply, whose refusal carries the whole mission list again.
constexpr std::int16_t kClaimReply = 1090;

// The player model and the features below the hub reach the client's player screens.
TEST(WiredSlots, ThePlayerModelsViewIsTheClientsPlayerScreens) {
  HubRig rig;
  rig.openMain();
  EXPECT_EQ(playerView().get(), &PlayerScreens::instance());
}

// In a 3v3 war the colonize list's add slot opens the 3v3 guide on its colonize page.
TEST(WiredSlots, The3v3WarsColonizeSlotOpensTheGuideOnItsColonizePage) {
  HubRig rig;
  rig.openMain();
  Slg& slg = Slg::instance();
  slg.CurSlgType = SlgType::Slg3V3War;
  slg.MaxColonFleet = 1;
  Slg_Model model;
  model.showSlgColonFleet(true);
  model.RefreshSlgColon();
  ASSERT_EQ(model.colonFleetsLst.size(), 1u);
  ASSERT_EQ(model.colonFleetsLst.at(0)->ShowIndex(), 0) << "the add slot";
  model.colonFleetsLst.SelectItem(0);
  rig.advance(0.3f);
  plat::GameObject* popup = rig.h.engine().Find("UIRoot/POP_Match3V3Guide(Clone)");
  ASSERT_NE(popup, nullptr) << "the guide pop-up opened";
  auto* guide = popup->GetComponent<POP_Match3V3Guide_View>();
  ASSERT_NE(guide, nullptr);
  ASSERT_NE(guide->m_model, nullptr);
  EXPECT_EQ(guide->m_model->PageProperty.get(), 9);
}

// A mission read finished raises the red dot of its tab: the daily tab for commander and
// daily missions, the chapter tab for chapter missions. The login snapshot announces it
// (the managers' start after the read clears the flags); the list a refused claim
// brings keeps it raised.
TEST(WiredSlots, FinishedMissionsReadRaiseTheirTabsRedDots) {
  struct Case {
    const char* what;
    std::int8_t type;
    std::int32_t goal;  // the records read have progress 3
    std::optional<RedPointType> dot;
  };
  const Case cases[] = {{"commander", 2, 0, RedPointType::DailyMissionNew},
                        {"daily", 4, 3, RedPointType::DailyMissionNew},
                        {"chapter", 5, 0, RedPointType::MissionNew},
                        {"guide", 1, 0, std::nullopt},
                        {"chapter under way", 5, 5, std::nullopt}};
  constexpr std::int16_t kMission = 801;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HubRig rig;
    auto mission = row<Mission>(kMission);
    mission->type = c.type;
    mission->needValue = c.goal;
    rig.tables->missionSample.Add(mission);
    std::vector<std::pair<RedPointType, bool>> announced;
    Messenger::Subscription listening(Messenger::AddListener(
        EGameEvent::E_RedPoint, Listener<RedPointType, bool>(&announced, "dots", [&announced](RedPointType type, bool on) {
          announced.emplace_back(type, on);
        })));

    testing_support::SnapshotValues values;
    values.missions = {kMission};
    Corvane::Net::ByteBuffer snapshot(testing_support::writeSnapshot(values));
    Player::ReadSnapshot(snapshot, SnapshotSource::Login);
    ASSERT_NE(Player::player->Missions(), nullptr);
    ASSERT_EQ(Player::player->Missions()->size(), 1u);
    std::vector<std::pair<RedPointType, bool>> expected;
    if (c.dot) expected.emplace_back(*c.dot, true);
    EXPECT_EQ(announced, expected) << "by the snapshot";

    testing_support::Bytes refused;
    refused.b(false).text("").b(false).i16(1).i16(kMission).b(false).u8(1).i32(3).b(false).i16(0);
    rig.reply(kClaimReply, refused);
    const RedPointManager::Flags& dots = GeneralManager::GetManager<RedPointManager>().redPoints();
    EXPECT_EQ(dots[static_cast<std::size_t>(RedPointType::DailyMissionNew)], c.dot == RedPointType::DailyMissionNew);
    EXPECT_EQ(dots[static_cast<std::size_t>(RedPointType::MissionNew)], c.dot == RedPointType::MissionNew);
  }
}

// A research time is shortened by the effect of the player's corps' tech 9, and only by it.
TEST(WiredSlots, AResearchTimeCarriesTheCorpsResearchBonus) {
  struct Case {
    const char* what;
    bool corps;
    std::uint8_t techType;
    float effect;
    std::int32_t seconds;
  };
  const Case cases[] = {{"no corps", false, 9, 0.25f, 100},
                        {"the corps' research tech", true, 9, 0.25f, 75},
                        {"another corps tech", true, 8, 0.25f, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HubRig rig;
    rig.makePlayer();
    if (c.corps) {
      auto tech = row<CorpsTech>(901);
      tech->type = c.techType;
      tech->increasePer = c.effect;
      CorpsManager::myCorp = std::make_shared<Corps>();
      CorpsManager::myCorp->techMap.insert_or_assign(c.techType, tech);
    }
    Tech research;
    research.levelUpTime = 100.0f;
    EXPECT_EQ(TechRules::LevelUpTime(research), c.seconds);
    CorpsManager::myCorp.reset();
  }
}

}  // namespace
