// The player's position in the corps and the position rows' title icons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/tables/rows/Corps.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "tests/support/CorpsRecords.h"

namespace {

// The player "me" is made before a case's setup runs, so that a setup can take the player away
// again. In the first case "me" stands second, after "other" with position 1, so an answer of 3
// comes from a match on the user id and not from the first entry.
TEST(CorpsPosition, MyPositionIsTheMemberEntryOfThePlayerElseNone) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    std::int16_t position;
  };
  using testing_support::memberOf;
  const auto corps = [](CorpsMemberList members) {
    CorpsManager::myCorp = std::make_shared<Corps>();
    CorpsManager::myCorp->memberList = std::move(members);
  };
  const Case cases[] = {
      {"the player's entry", [&] { corps({memberOf("other", 1), memberOf("me", 3)}); }, 3},
      {"not among the members", [&] { corps({memberOf("other", 1)}); }, 0},
      {"no corps", [] { CorpsManager::myCorp.reset(); }, 0},
      {"no player",
       [&] {
         corps({memberOf("me", 2)});
         Player::player.reset();
       },
       0},
  };
  for (const Case& c : cases) {
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    c.setup();
    EXPECT_EQ(CorpsManager::GetMyPosition(), c.position) << c.what;
    // Corps and player are static, so one left here would carry over into the next case.
    CorpsManager::myCorp.reset();
    Player::player.reset();
  }
}

TEST(CorpsPosition, TitleIconsCoverTheFiveRanksAndFallBackToTheFirst) {
  struct Case {
    std::int16_t sid;
    const char* icon;
  };
  // 5 and 7 lie above 4, the highest sid listed with an icon of its own, and -1 lies below 0; they
  // get the icon of sid 0.
  const Case cases[] = {{0, "Icon_corps_lv0"}, {CorpsPosition::MASTER, "Icon_corps_lv1"}, {3, "Icon_corps_lv3"},
                        {4, "Icon_corps_lv4"}, {5, "Icon_corps_lv0"}, {7, "Icon_corps_lv0"}, {-1, "Icon_corps_lv0"}};
  for (const Case& c : cases) EXPECT_EQ(CorpsPosition::GetTitleIcon(c.sid), c.icon) << c.sid;
}

}  // namespace
