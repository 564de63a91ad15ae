// The boss map's cells over the fixture package: the model of each kind with its
// scale, the shared station row left alone, the card's texts and awards, taps, the
// one-cell pushes, the right-hand columns' cards and the three battle buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/GameObject.h"
#include "platform/gesture/Recognizers.h"
#include "platform/gesture/PanCamera.h"
#include "platform/render/Camera.h"
#include "platform/phys/Collider.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "strategy/boss/CorpsBossGridBehaviour.h"
#include "tests/strategy/boss/BossMapRig.h"
#include "tests/support/HexBytes.h"

namespace {

using boss_raid_tests::BossMapRig;
using boss_raid_tests::cellAt;
using Grid = CorpsBossGridBehaviour;

// A monster cell with the values the card tests expect later: level 7, three members and a name
// holding square brackets, which must be escaped before a label shows it. The sid picks the
// monster's table row. The fixture's boss starts from here too and then overrides name and level.
Proto::CorpsBossGrid monster(std::int32_t x, std::int32_t y, std::int32_t sid, std::int32_t stance) {
  Proto::CorpsBossGrid cell = cellAt(x, y, Grid::Type_Monster, sid);
  cell.set_defend_type(stance);
  cell.set_fleet_name("Raider [FF0000]");
  cell.set_fleet_level(7);
  cell.set_person_num(3);
  return cell;
}

// Works on its own copy, so the caller's cell stays as it was. The second award has a count of 0,
// the case in which the award's label must stay empty.
Proto::CorpsBossGrid withAwards(Proto::CorpsBossGrid cell) {
  Proto::Icon* first = cell.add_awards();
  first->set_path("prop_3001");
  first->set_count(5);
  Proto::Icon* second = cell.add_awards();
  second->set_path("prop_3002");
  second->set_count(0);
  return cell;
}

// Each test starts from a freshly built 10 x 6 map whose eight cells cover the special cases: own
// base, boss, member, fortress, monsters in different stances, a cell that has already fallen and
// a monster without a station row.
class BossMapCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test goes on to use a null map.
    ASSERT_NE(rig.map, nullptr);
    // The cards look their words up by these keys, so expected labels such as "FortLv.2" or
    // "(Defending)" depend on this table.
    plat::ui::Localization::SetTable(plat::ui::Localization::language(),
                                     {{"fort", "Fort"}, {"Battle_colonize_info", "Level"},
                                      {"Remain_ColonizeShip_Count", "Ships left"}, {"boss_warden_tip", "Beware"},
                                      {"Defend_State", "Defending"}, {"Attack_State", "Attacking"}});
    Proto::CorpsBossGrid boss = withAwards(monster(5, 3, 104, Grid::DefendType_Defend));
    boss.set_is_boss(true);
    boss.set_fleet_name("Warden");
    boss.set_fleet_level(9);
    boss.set_tips("boss_warden_tip");
    Proto::CorpsBossGrid member = cellAt(1, 1, Grid::Type_Member, 5301);
    member.set_fleet_name("Ann");
    member.set_attacked_count(2);
    member.set_skin_sid(7);
    Proto::CorpsBossGrid fortress = withAwards(cellAt(3, 4, Grid::Type_Fortress));
    fortress.set_fleet_level(2);
    fortress.set_person_num(5);
    Proto::CorpsBossGrid fallen = monster(4, 0, 102, Grid::DefendType_Attack);
    fallen.set_is_damage(true);
    // The cells have to be in the manager before the map is shown, because the rebuild takes them
    // from there. showWithCards then runs one fixed step per cell plus one, so nine for these
    // eight.
    rig.setCells(10, 6,
                 {cellAt(0, 0, Grid::Type_MineBase), boss, member, withAwards(monster(2, 1, 101, Grid::DefendType_Defend)),
                  monster(8, 2, 103, Grid::DefendType_Choose), fortress, fallen, monster(6, 5, 202, 1)});
    rig.showWithCards();
  }

  // Looks the cell up anew on each call, so a test that rebuilds the map gets the new object and
  // not a stale reference. A missing cell throws, which gtest reports as a failure of the running
  // test instead of a null dereference.
  Grid& cell(std::int32_t x, std::int32_t y) {
    Grid* grid = rig.map->GetGridBehaviour(x, y);
    if (!grid) throw std::runtime_error("no cell object");
    return *grid;
  }
  // Returns the first child of the cell's holder that is not on its way out, since a destroyed
  // child can still be listed under its parent for a while. Null means the holder is gone or has
  // no live model.
  static plat::GameObject* model(Grid& grid) {
    plat::GameObject* ship = grid.m_ObjTran.get();
    for (std::size_t i = 0; ship && i < ship->childCount(); ++i) {
      if (!ship->GetChild(i)->destroying()) return ship->GetChild(i);
    }
    return nullptr;
  }
  // An absent part yields "<missing>", so a wrong path shows up as a readable mismatch. A part
  // that exists must carry a Label.
  static std::string label(Grid& grid, const char* path) {
    plat::GameObject* part = grid.m_Adapter->uiObj->FindChild(path);
    return part ? part->GetComponent<plat::ui::Label>()->text : "<missing>";
  }
  // Both flags are needed: a part can keep its own active flag while the card around it is closed.
  static bool shown(Grid& grid, const char* part) {
    return grid.m_Adapter->uiObj->activeSelf() && grid.m_Adapter->uiObj->FindChild(part)->activeSelf();
  }
  // Leaves out children that are being destroyed, because childCount still includes them;
  // otherwise award rows replaced by a refresh would be counted together with the new ones.
  static std::size_t awards(Grid& grid, const char* list) {
    plat::GameObject* parent = grid.m_Adapter->uiObj->FindChild(list);
    std::size_t live = 0;
    for (std::size_t i = 0; i < parent->childCount(); ++i) live += parent->GetChild(i)->destroying() ? 0 : 1;
    return live;
  }
  // The last message as spaced hex, or an empty string when nothing was sent, so that a missing
  // message fails the comparison instead of reading back() of an empty list.
  std::string lastSent() const {
    return rig.sent.empty() ? std::string{}
                            : testing_support::hexOf(std::string(rig.sent.back().begin(), rig.sent.back().end()));
  }

  BossMapRig rig;
};

// Scale depends on kind and, for ordinary monsters, on stance: the boss gets 5, a member 2, a
// monster 3 when its stance is defend or choose and 2 when it is attack. The boss and the monsters
// are also turned by 180 degrees around y.
TEST_F(BossMapCellsTest, EachKindGetsItsModelAndScale) {
  struct Case {
    std::int32_t x, y;
    const char* model;
    float scale;
    bool turned;
  } cases[] = {
      {0, 0, "SlgCorpBase(Clone)", 0.6f, false}, {5, 3, "scenario_station", 5.0f, true},
      {1, 1, "scenario_station", 2.0f, false},   {2, 1, "scenario_station", 3.0f, true},
      {8, 2, "scenario_station", 3.0f, true},    {3, 4, "EnemyFortress(Clone)", 0.8f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    plat::GameObject* made = model(cell(c.x, c.y));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), c.model);
    EXPECT_NEAR(made->transform().localScale().x, c.scale, 1e-4f);
    EXPECT_NEAR(made->transform().localRotation().eulerAngles().y, c.turned ? 180.0f : 0.0f, 1e-2f);
    // The argument true takes in inactive children too, so a collider on a hidden part of the
    // model cannot slip past the check.
    for (const plat::phys::Collider* collider : made->GetComponentsInChildren<plat::phys::Collider>(true)) {
      EXPECT_FALSE(collider->enabled()) << "taps reach the cell's own collider";
    }
  }
  EXPECT_FALSE(model(cell(3, 4))->FindChild("Green")->activeSelf());
  EXPECT_EQ(cell(1, 1).m_ColonizeshipBehaviour->CurrentState(), ShipState::Attack) << "a member has no stance";
  EXPECT_EQ(cell(2, 1).m_ColonizeshipBehaviour->CurrentState(), ShipState::Defend);

  // An attacking monster: smaller and in attack shape.
  rig.setCells(10, 6, {monster(2, 1, 101, Grid::DefendType_Attack)});
  // This second rebuild replaces the cell objects, so the lines below fetch (2, 1) again and do
  // not reuse anything from the first build.
  rig.showWithCards();
  EXPECT_NEAR(model(cell(2, 1))->transform().localScale().x, 2.0f, 1e-4f);
  EXPECT_EQ(cell(2, 1).m_ColonizeshipBehaviour->CurrentState(), ShipState::Attack);
}

// The registry is shared by the whole process and the rig registers the ship component only if its
// name is still free. The test therefore builds one more ship template after the map exists and
// checks that rangeSteps arrives as 4 and 8, which needs the registration that includes
// ReadTemplate.
TEST_F(BossMapCellsTest, ALaterColonizeShipTemplateStillHasItsFieldsRead) {
  const auto ship = plat::ui::TemplateBuilder("colony")
                        .component("ColonizeShipBehaviour", {{"rangeSteps", {4, 8}}})
                        .build();
  plat::GameObject& made = ship->Instantiate(rig.h.engine());
  const ColonizeShipBehaviour* behaviour = made.GetComponent<ColonizeShipBehaviour>();
  ASSERT_NE(behaviour, nullptr);
  EXPECT_EQ(behaviour->rangeSteps, (std::vector<float>{4, 8}));
}

// Several cells may refer to the same table row, so a skin written straight into it would leak
// into every other user of station 5301. The member's skin 7 has to land on a separate row object.
TEST_F(BossMapCellsTest, TheSkinGoesOnACopyOfTheSharedStationRow) {
  const auto shared = SampleFactoryComponent::CurrentTables()->colonizeStation.get(5301);
  EXPECT_EQ(shared->m_skinSid, 0) << "the table's row is unchanged";
  const ColonizeShipBehaviour* member = cell(1, 1).m_ColonizeshipBehaviour.get();
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->colonizeStation->m_skinSid, 7);
  // Compares the pointers, not the contents: the ship must hold a different object from the
  // table's.
  EXPECT_NE(member->colonizeStation, shared);
}

// Cell (6, 5) uses monster 202, which exists in the monster table but points to station 9999,
// which does not. The cell is still made and can be selected; it just lacks a model, and its card
// stays closed on a tap.
TEST_F(BossMapCellsTest, AMonsterWithoutAStationRowHasNoModelAndNoCard) {
  Grid& orphan = cell(6, 5);
  EXPECT_EQ(model(orphan), nullptr);
  // One warning for the whole build, logged while SetUp made the cell; asking for the model again
  // must not add another.
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "boss monster colonizeship sid: 9999 is error"), 1);
  orphan.OnTap();
  EXPECT_FALSE(orphan.m_Adapter->uiObj->activeSelf());
  EXPECT_TRUE(rig.map->m_SelObj->activeSelf()) << "it is still selected";
}

// An opening bracket in the name becomes "[[]", so the label shows it as text and does not read it
// as a colour code. Only the ordinary monster's title carries its stance; the boss's title is just
// name and level.
TEST_F(BossMapCellsTest, CardsShowNamesLevelsMembersAndAwards) {
  EXPECT_EQ(label(cell(2, 1), "LittleMonster/Name"), "Raider [[]FF0000]Lv.7(Defending)") << "the name is escaped";
  EXPECT_EQ(label(cell(2, 1), "LittleMonster/Member/Label"), "3");
  EXPECT_EQ(label(cell(5, 3), "Boss/Name"), "WardenLv.9");
  EXPECT_EQ(label(cell(5, 3), "Boss/BossTip"), "Beware");
  EXPECT_EQ(label(cell(3, 4), "Fortress/Name"), "FortLv.2");
  EXPECT_EQ(label(cell(3, 4), "Fortress/Level"), "Level：Lv.2");
  EXPECT_EQ(label(cell(3, 4), "Fortress/RemainCount"), "Ships left：5");
  // A member's details are on a text mesh at the cell, not on the card: the name, a line break,
  // then the attacked count.
  EXPECT_EQ(cell(1, 1).m_TextMeshText, "Ann\n2");
  EXPECT_TRUE(cell(1, 1).m_TextMesh->activeSelf());

  plat::GameObject* list = cell(5, 3).m_Adapter->uiObj->FindChild("Boss/AwardList");
  // Fatal on purpose of the indexing below: with fewer than two rows GetChild(1) would have
  // nothing to return.
  ASSERT_EQ(awards(cell(5, 3), "Boss/AwardList"), 2u);
  EXPECT_EQ(list->GetChild(0)->FindChild("Icon")->GetComponent<plat::ui::Sprite>()->spriteName(), "prop_3001");
  EXPECT_EQ(list->GetChild(0)->FindChild("Label")->GetComponent<plat::ui::Label>()->text, "X5");
  EXPECT_EQ(list->GetChild(1)->FindChild("Label")->GetComponent<plat::ui::Label>()->text, "") << "no count";
}

// A tap does three things: it moves the selection marker, broadcasts the cell, and for a living
// enemy opens the card and starts the camera's flight. Own base, member and fallen cell get the
// first two only.
TEST_F(BossMapCellsTest, TapsSelectTheCellAndOpenOnlyLivingEnemiesCards) {
  std::vector<std::pair<std::int32_t, std::int32_t>> tapped;
  // The subscription object keeps the listener registered until the end of the test. It is
  // declared after the vector it fills, so it is destroyed first and cannot write to a dead
  // vector.
  Messenger::Subscription listener(Messenger::AddListener(
      EGameEvent::E_ONCLICK_BOSS_MAP,
      Listener<Proto::CorpsBossGrid>(this, "tap", [&](const Proto::CorpsBossGrid& c) { tapped.emplace_back(c.x(), c.y()); })));
  plat::PanCamera& camera = *rig.map->m_Camera;
  struct Case {
    std::int32_t x, y;
    const char* part;  // the card part shown, or none
  } cases[] = {{0, 0, nullptr}, {1, 1, nullptr}, {4, 0, nullptr},
               {2, 1, "LittleMonster"}, {5, 3, "Boss"}, {3, 4, "Fortress"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    // Emptied before each tap, so the comparison below also catches a cell that broadcasts twice.
    tapped.clear();
    cell(c.x, c.y).OnTap();
    EXPECT_TRUE(rig.map->m_SelObj->activeSelf());
    EXPECT_NEAR(rig.map->m_SelObj->transform().position().x, rig.map->GetPosInMap(c.x, c.y).x, 1e-3f);
    EXPECT_EQ(tapped, (std::vector<std::pair<std::int32_t, std::int32_t>>{{c.x, c.y}}));
    // The cases without a card come first: the camera has not flown before them.
    EXPECT_EQ(camera.isFlying(), c.part != nullptr);
    Grid& g = cell(c.x, c.y);
    if (c.part) {
      for (const char* part : {"Boss", "LittleMonster", "CorpsMember", "Fortress"}) {
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(shown(g, part), std::string(part) == c.part) << part;
      }
    } else {
      EXPECT_FALSE(g.m_Adapter->uiObj->activeSelf());
    }
  }
  // The last tap in the loop was on (3, 4), so the card opened earlier at (2, 1) must have been
  // closed without any call on that cell itself.
  EXPECT_FALSE(cell(2, 1).m_Adapter->uiObj->activeSelf()) << "another cell's tap closed it";

  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_MOVE_TO_POINT, std::int32_t{2}, std::int32_t{1});
  EXPECT_TRUE(shown(cell(2, 1), "LittleMonster")) << "a list row's go-to taps the cell";
  Messenger::Broadcast(EGameEvent::E_CLICK_3D_EMPTY);
  EXPECT_FALSE(cell(2, 1).m_Adapter->uiObj->activeSelf());

  // Deactivating the cell has to drop its subscriptions. The list is cleared next because the
  // go-to above has already put (2, 1) in it.
  cell(2, 1).gameObject().SetActive(false);
  tapped.clear();
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_MOVE_TO_POINT, std::int32_t{2}, std::int32_t{1});
  EXPECT_TRUE(tapped.empty()) << "a disabled cell listens no more";
}

// Goes through real picking instead of calling OnTap: the cell's position is projected to the
// screen and tapped there. If the model's colliders were still enabled, they could take the hit
// before the cell's own collider.
TEST_F(BossMapCellsTest, AScreenTapThroughTheMapCameraReachesTheCellPastItsModel) {
  const plat::Camera* camera = rig.map->m_Camera->gameObject().GetComponent<plat::Camera>();
  ASSERT_NE(camera, nullptr);
  const plat::Vector3 boss = camera->WorldToScreenPoint(rig.map->GetPosInMap(5, 3));
  // A point behind a camera can also project to screen coordinates, so a positive depth is
  // required before x and y mean anything.
  ASSERT_GT(boss.z, 0.0f) << "the boss is in front of the map's camera";
  rig.ui.tap({boss.x, boss.y});
  EXPECT_TRUE(shown(cell(5, 3), "Boss")) << "the boss model's own colliders are off";

  int empty = 0;
  Messenger::Subscription listener(
      Messenger::AddListener(EGameEvent::E_CLICK_3D_EMPTY, Listener<>(this, "empty", [&] { ++empty; })));
  // A spot near the screen's corner, where no cell is hit, so the tap ends in the empty-click
  // event.
  rig.ui.tap({2.0f, 2.0f});
  EXPECT_EQ(empty, 1);
  EXPECT_FALSE(cell(5, 3).m_Adapter->uiObj->activeSelf()) << "a tap on nothing closes the card";

  rig.map->HideStage();
  EXPECT_NE(plat::GestureRecognizer::PickCamera(), camera) << "the hidden map gives the pick camera back";
}

// On a map ten wide the two rightmost columns are 8 and 9. Cell (8, 2) is the first column that
// gets the offset, while (5, 3) keeps zero.
TEST_F(BossMapCellsTest, TheTwoRightHandColumnsShiftTheirCards) {
  EXPECT_EQ(cell(8, 2).m_Adapter->offset, Grid::kRightColumnOffset);
  EXPECT_EQ(cell(5, 3).m_Adapter->offset, plat::Vector3::zero);
}

// A push carries the whole cell and is matched by its coordinates, so the cell at (2, 1) takes
// over the new data while its neighbours are untouched.
TEST_F(BossMapCellsTest, PushesRefreshTheCellAndAFallPlaysItsDestruction) {
  Proto::CorpsBossGrid pushed = withAwards(monster(2, 1, 101, Grid::DefendType_Defend));
  pushed.set_person_num(4);
  // Sent twice to show that a refresh replaces the award rows. If rows were appended, the two from
  // the build and two per push would make six.
  for (int i = 0; i < 2; ++i) Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_REFRESH_ONE_MAP_GRID, pushed);
  EXPECT_EQ(awards(cell(2, 1), "LittleMonster/AwardList"), 2u) << "each award once";
  EXPECT_EQ(label(cell(2, 1), "LittleMonster/Member/Label"), "4");

  pushed.set_is_damage(true);
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_REFRESH_ONE_MAP_GRID, pushed);
  EXPECT_EQ(model(cell(2, 1)), nullptr) << "the model is gone";
  EXPECT_TRUE(cell(2, 1).m_Data.is_damage());
  EXPECT_NE(model(cell(8, 2)), nullptr) << "other cells keep theirs";
  // The earlier damage push also has to block the card from now on; selecting the cell must
  // neither open it nor play the destruction again, which the count below confirms.
  cell(2, 1).OnTap();
  EXPECT_FALSE(cell(2, 1).m_Adapter->uiObj->activeSelf()) << "a fallen cell's card stays closed";
  EXPECT_EQ(model(cell(4, 0)), nullptr) << "a cell that fell before the rebuild has no model";

  // A copy of the cell's current data, so the push differs from it in the damage flag alone and
  // the boss flag survives.
  Proto::CorpsBossGrid boss = cell(5, 3).m_Data;
  boss.set_is_damage(true);
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_REFRESH_ONE_MAP_GRID, boss);
  struct Case {
    std::int32_t x, y;
    float scale;
  } cases[] = {{2, 1, Grid::kDestroyScale}, {5, 3, Grid::kBossDestroyScale}};
  for (const Case& c : cases) {
    const plat::Vector3 at = rig.map->GetPosInMap(c.x, c.y);
    int played = 0;
    // Effects are counted by name and by place, because both falls use the same effect and differ
    // only in position and scale. List entries whose object is already gone are skipped.
    for (const auto& [name, ref] : BattleEffectManager::effectList()) {
      const plat::GameObject* effect = ref.get();
      if (!effect || name != Grid::kDestroyEffect) continue;
      if ((effect->transform().position() - at).magnitude() > 1e-3f) continue;
      ++played;
      EXPECT_FLOAT_EQ(effect->transform().localScale().x, c.scale) << c.x << ", " << c.y;
    }
    EXPECT_EQ(played, 1) << c.x << ", " << c.y;
  }
}

// Each row presses a button on an opened card and checks the message plus the two static flags the
// battle reads. Only the boss's ColonizeBattle button sets isColonizeAttack.
TEST_F(BossMapCellsTest, BattleButtonsAskForTheBattleOfTheirKind) {
  struct Case {
    std::int32_t x, y;
    const char* button;
    const char* sent;  // 3006/42 with x, y and the battle type
    bool colonizeAttack;
  } cases[] = {{5, 3, "Boss/ShipBattle", "BE 0B 2A 06 00 00 00 08 05 10 03 18 01", false},
               {5, 3, "Boss/ColonizeBattle", "BE 0B 2A 06 00 00 00 08 05 10 03 18 02", true},
               {2, 1, "LittleMonster/GotoBattle", "BE 0B 2A 06 00 00 00 08 02 10 01 18 01", false},
               {8, 2, "LittleMonster/GotoBattle", "BE 0B 2A 06 00 00 00 08 08 10 02 18 02", false},
               {3, 4, "Fortress/GotoBattle", "BE 0B 2A 04 00 00 00 08 03 10 04", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Static state survives from row to row. Without the reset, the true left by the second row
    // would make the third fail, and a battleMode left by one row would hide a button that does
    // not set it.
    BattleManager::isColonizeAttack = false;
    BattleManager::battleMode = BattleType::NONE;  // as the raid screen's hide leaves it
    cell(c.x, c.y).OnTap();  // the card's part is shown, its buttons wake
    // Cleared after the tap, so the single message expected below can only come from the button.
    rig.sent.clear();
    plat::GameObject* button = cell(c.x, c.y).m_Adapter->uiObj->FindChild(c.button);
    ASSERT_TRUE(button->GetComponent<plat::ui::ClickCommandBinding>()->Invoke());
    // Fatal, so that lastSent() is compared only when exactly one message exists.
    ASSERT_EQ(rig.sent.size(), 1u);
    EXPECT_EQ(lastSent(), c.sent);
    EXPECT_EQ(BattleManager::isColonizeAttack, c.colonizeAttack);
    EXPECT_EQ(BattleManager::battleMode, BattleType::BOSS_BATTLE);
  }
  // The flags are shared by the whole process, so they are put back for tests that run later.
  BattleManager::isColonizeAttack = false;
  BattleManager::battleMode = BattleType::NONE;
}

}  // namespace
