// The rows of the boss map's enemy list over the fixture package's tables: monster and
// fortress rows, the defeated mark only from the boss map, no members on a fallen cell,
// and Goto naming the cell.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Corps.h"
#include "platform/ui/Localization.h"
#include "strategy/boss/MonsterListItem.h"
#include "tests/strategy/boss/BossMapTables.h"

namespace {

// Builds rows directly from cells, with no map or pop-up; the rows look their names and icons up
// in the shared tables installed here.
class MonsterListItemTest : public testing::Test {
 protected:
  void SetUp() override {
    // With the text table reset, the expected labels are plain keys such as "Defend_State".
    plat::ui::Localization::Reset();
    auto tables = boss_raid_tests::bossMapTables();
    SampleFactoryComponent::setTables(tables);
    // Read from the same tables the rows use, so the expected icon follows the fixture data
    // instead of being spelled out here.
    stationIcon_ = tables->colonizeStation.get(5401)->GetIcon();
  }
  void TearDown() override {
    // The tables are shared state, so they are taken out again and do not carry over into the next
    // test.
    SampleFactoryComponent::setTables(nullptr);
    plat::ui::Localization::Reset();
  }

  // The values that stay the same are the ones the tests compare with: position (4, 2), level 7,
  // three members and defend type 1, which shows as "Defend_State".
  static Proto::CorpsBossGrid cell(std::int32_t type, std::int32_t sid, bool destroyed) {
    Proto::CorpsBossGrid grid;
    grid.set_x(4);
    grid.set_y(2);
    grid.set_type(type);
    grid.set_sid(sid);
    // The brackets look like a colour tag of the label markup. The row must escape them, so the
    // expected name is "Raider [[]FF0000]" and the text is shown as typed.
    grid.set_fleet_name("Raider [FF0000]");
    grid.set_fleet_level(7);
    grid.set_person_num(3);
    grid.set_defend_type(1);
    grid.set_is_damage(destroyed);
    return grid;
  }

  std::string stationIcon_;
};

// Two rules cross here. A destroyed cell shows 0 members wherever the list was opened, but the
// defeated mark replaces the level only when it was opened in battle; off the map the fallen ship
// reads LV.7 with 0 members. A fortress takes its name, stance and icon from fixed values, not
// from the cell.
TEST_F(MonsterListItemTest, RowsShowTheirKindLevelAndMembers) {
  const std::string level = "[A1A1A1]LV.7[-]";
  const std::string defeated = "[B70000]Defeated[-]";
  struct Case {
    const char* what;
    Proto::CorpsBossGrid grid;
    bool inBattle;
    bool colonize;
    const char* name;
    const char* stance;
    std::string level;
    int members;
  };
  const Case cases[] = {
      {"living monster", cell(2, 101, false), true, true, "Raider [[]FF0000]", "Defend_State", level, 3},
      {"fallen monster on the map", cell(2, 101, true), true, true, "Raider [[]FF0000]", "Defend_State", defeated, 0},
      {"fallen monster off the map", cell(2, 101, true), false, true, "Raider [[]FF0000]", "Defend_State", level, 0},
      {"fortress", cell(3, 0, false), true, false, "fort", "fort", level, 3},
      {"fallen fortress", cell(3, 0, true), true, false, "fort", "fort", defeated, 0},
  };
  // A row that finds no table entry shows an empty icon, so an empty expected value would let the
  // icon check pass for the wrong reason.
  ASSERT_FALSE(stationIcon_.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MonsterListItem item(&c.grid, c.inBattle, 1);
    EXPECT_EQ(item.IsColonizeProperty.get(), c.colonize);
    EXPECT_EQ(item.MonsterIconProperty.get(), c.colonize ? stationIcon_ : MonsterListItem::kFortressIcon);
    EXPECT_EQ(item.MonsterNameProperty.get(), c.name);
    EXPECT_EQ(item.DefendTypeProperty.get(), c.stance);
    EXPECT_EQ(item.LevelProperty.get(), c.level);
    EXPECT_EQ(item.MembersCountProperty.get(), c.members);
    EXPECT_EQ(item.InBattleProperty.get(), c.inBattle);
    EXPECT_EQ(item.LineVisProperty.get(), 1);
  }
}

TEST_F(MonsterListItemTest, AnAttackingMonsterAndMissingRowsAndNoCell) {
  Proto::CorpsBossGrid attacker = cell(2, 101, false);
  // Type 3 shows as attacking, where the type 1 set by cell() shows as defending.
  attacker.set_defend_type(3);
  MonsterListItem item(&attacker, false, 0);
  EXPECT_EQ(item.DefendTypeProperty.get(), "Attack_State");

  const Proto::CorpsBossGrid noStation = cell(2, 202, false);
  const Proto::CorpsBossGrid noMonster = cell(2, 555, false);
  for (const Proto::CorpsBossGrid* grid : {&noStation, &noMonster}) {
    MonsterListItem row(grid, false, 0);
    EXPECT_EQ(row.MonsterIconProperty.get(), "") << "a missing row shows no icon";
  }

  // The row was built with the battle flag false. Passing true with no cell must leave that flag
  // and the stance as they were, while the row lets go of its cell.
  item.Refresh(nullptr, true, 1);
  EXPECT_EQ(item.DefendTypeProperty.get(), "Attack_State") << "no cell keeps the shown values";
  EXPECT_FALSE(item.InBattleProperty.get());
  EXPECT_FALSE(item.data());
}

TEST_F(MonsterListItemTest, GotoNamesTheCell) {
  // Lies outside the map's coordinates, so an untouched value means that no event was raised. It
  // is declared before the subscription, whose listener writes to it by reference.
  std::pair<std::int32_t, std::int32_t> moved{-1, -1};
  Messenger::Subscription listener(Messenger::AddListener(
      EGameEvent::E_CORPS_BOSS_MOVE_TO_POINT,
      Listener<std::int32_t, std::int32_t>(this, "move", [&](std::int32_t x, std::int32_t y) { moved = {x, y}; })));
  const Proto::CorpsBossGrid grid = cell(3, 0, false);
  MonsterListItem item(&grid, true, 0);
  item.Goto();
  EXPECT_EQ(moved, (std::pair<std::int32_t, std::int32_t>{4, 2}));

  // Put back so that the position from the first Goto cannot be mistaken for a second event.
  moved = {-1, -1};
  item.Refresh(nullptr, true, 0);
  item.Goto();
  EXPECT_EQ(moved, (std::pair<std::int32_t, std::int32_t>{-1, -1})) << "a row without a cell goes nowhere";
}

}  // namespace
