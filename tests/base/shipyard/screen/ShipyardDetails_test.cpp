// The shipyard screen's selected ship: details, stars of the equipment page, the
// modification page with its conditions and needs, the modification request and
// its reply, and the equipment page that a closed screen reopens.
#include <gtest/gtest.h>

#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Weapon.h"
#include "base/blueprints/BlueMapManager.h"
#include "tests/base/shipyard/screen/ShipyardScreenRig.h"
#include "tests/support/SoundsOn.h"
#include "tests/support/UiEffects.h"
#include "ui/services/effects/UIEffectManager.h"

namespace {

using shipyard_screen_tests::Bytes;
using shipyard_screen_tests::ShipyardScreenRig;

// The rows must be in the table before rig.open(), so the constructor adds them first. Levels 5001
// to 5003 form the modification chain with unique type 9, and 6001 is an ordinary equipment
// outside it. Ships start without these rows; a test puts them on with equip().
class ShipyardDetailsTest : public ::testing::Test {
 protected:
  ShipyardDetailsTest() {
    // Modification rows 5001 -> 5002 -> 5003 (top), unique type 9; an equipment 6001.
    equipment(5001, 1, 1, 5002);
    equipment(5002, 1, 2, 5003);
    equipment(5003, 1, 3, 0);
    // The helper gives every row unique type 9, so this one is moved to 2 to keep it apart from
    // the modification chain.
    equipment(6001, 0, 4, 0)->uniqueType = 2;
    rig.open();
  }

  std::shared_ptr<Equipment> equipment(std::int16_t sid, std::int32_t subType, std::int32_t level, std::int16_t next) {
    auto e = testing_support::row<Equipment>(sid);
    e->subType = subType;
    e->uniqueType = 9;
    e->level = level;
    e->nextSid = next;
    e->mainBuildLevelLimit = 1;
    e->maxSid = 5003;
    e->addTypeStr = "11";
    // Two values for the one attribute 11, a flat amount and a fraction. Level 1 gives "10,0.1"
    // and level 3 gives "30,0.3", which is where the page's 10, 30 and 10% come from.
    e->addValueStr = std::to_string(10 * level) + ",0." + std::to_string(level);
    rig.rig.tables->equipmentSample.Add(e);
    return e;
  }
  // Needs a selected ship, since both pointers are followed unchecked; the test that clears the
  // selection must not call it.
  Ship& selected() { return *rig.model().lastSelected()->m_ship; }
  // Appends to the ship's equipment and removes nothing. The ship shares the table's rows, so a
  // change to one of them is seen in both places.
  void equip(std::initializer_list<std::int16_t> sids) {
    for (std::int16_t sid : sids) selected().Equips().push_back(rig.rig.tables->equipmentSample.getInstance(sid));
  }

  ShipyardScreenRig rig;
};

TEST_F(ShipyardDetailsTest, StarsFollowTheModelLevel) {
  struct Case {
    std::uint8_t modelLevel;
    std::int32_t left, right;
    const char* equipLevel;
    bool modification;
  };
  // The left star is the model level but at least 1, and the right one is a step higher but at
  // most 6: level 0 gives 1 and 2, level 6 gives 6 and 6. The modification entry appears from
  // level 3 on.
  const Case cases[] = {{0, 1, 2, "0/20", false}, {2, 2, 3, "0/40", false}, {3, 3, 4, "0/60", true},
                        {5, 5, 6, "0/80", true},  {6, 6, 6, "0/80", true}};
  ShipFactory_Model& m = rig.model();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.modelLevel));
    selected().modelLevel(c.modelLevel);
    m.SetEquipShipModel();
    EXPECT_EQ(m.LeftStarProperty.get(), c.left);
    EXPECT_EQ(m.RightStarProperty.get(), c.right);
    EXPECT_EQ(m.EquipLevelProperty.get(), c.equipLevel);
    EXPECT_EQ(m.ShowModificationProperty.get(), c.modification);
    // The model on the stand follows the left star and not the raw level, so level 0 still shows
    // the model ending in 01.
    EXPECT_EQ(rig.view().stage().LSModel->name, "m_ship_04_0" + std::to_string(c.left));
  }
}

TEST_F(ShipyardDetailsTest, AShipWithoutWeaponsShowsNoWeaponValues) {
  ShipFactory_Model& m = rig.model();
  // Values of an earlier ship are planted first, so the checks prove that the refresh clears them
  // and does not merely leave them at their defaults.
  m.WeaponValueProperty.set(7.0f);
  m.WeaponIconProperty.set("IC_cannon");
  selected().weaponArgs = {};
  m.refreshShipInfo(selected());
  EXPECT_EQ(m.WeaponValueProperty.get(), 0.0f);
  EXPECT_EQ(m.WeaponIconProperty.get(), "");
  EXPECT_EQ(m.ShipUnitProperty.get(), 2);
}

TEST_F(ShipyardDetailsTest, TheDetailsListTheWeaponLinesAndTheBlueprintsSkill) {
  ShipFactory_Model& m = rig.model();
  auto weapon = std::make_shared<Weapon>();
  weapon->attackType = 1;
  weapon->shutCount = 1;
  weapon->atk = 15;
  weapon->attackcd = 2;
  selected().weapons = {weapon};
  // The blueprint's skill weapon 9001 names the effect 7001.
  auto skillWeapon = testing_support::row<Weapon>(9001);
  skillWeapon->buffsids = "7001";
  rig.rig.tables->weaponSample.Add(skillWeapon);
  auto effect = testing_support::row<BattleEffect>(7001);
  effect->icon = "IC_skill";
  effect->name = "skill_7001";
  rig.rig.tables->battleEffectSample.Add(effect);
  // Names and icons are shown for a blueprint row of the catalogue.
  if (!rig.rig.tables->blueMapsSample.get(701)) rig.rig.tables->blueMapsSample.Add(testing_support::row<Blueprint>(701));
  auto blueprint = std::make_shared<Blueprint>();
  blueprint->sid = 701;
  blueprint->uid = 55;
  blueprint->level = 8;
  // The skill is reached in three steps: the blueprint's weaponSid names the weapon 9001, its
  // buffsids names the effect 7001, and the effect holds the icon and the name.
  blueprint->weaponSid = 9001;
  blueprint->property = {{11, 5.0f}};
  selected().EquipedBPData = blueprint;

  m.refreshShipInfo(selected());
  ASSERT_EQ(m.InfoList.size(), 5u);
  // The weapon's 15 plus the 5 that the blueprint gives to attribute 11.
  EXPECT_EQ(m.InfoList.at(1)->Info(), InfoListButton("ATK", "20").Info()) << "the blueprint's attack added";
  EXPECT_EQ(m.InfoList.at(4)->Info(), "") << "one shot: an empty fifth line";
  EXPECT_TRUE(m.EquipBlueMapProperty.get());
  EXPECT_EQ(m.ColorBlueMapProperty.get(), "FFF498");
  EXPECT_TRUE(m.IsGoldMapProperty.get());
  EXPECT_FALSE(m.HasSkillProperty.get()) << "a blueprint the player does not hold shows no skill";

  // The same blueprint is now registered as held, which is the condition that kept the skill
  // hidden above.
  BlueMapManager::Find()->AddBlueMap(blueprint);
  weapon->attackType = 2;
  weapon->lifeTime = 3;
  // Keeps the line object itself, so that the comparison after the refresh tells an updated line
  // from a newly made one.
  const auto fourth = m.InfoList.at(3);
  m.refreshShipInfo(selected());
  EXPECT_EQ(m.SkillIconProperty.get(), "IC_skill");
  EXPECT_EQ(m.SkillNameProperty.get(), "skill_7001");
  EXPECT_TRUE(m.HasSkillProperty.get());
  ASSERT_EQ(m.InfoList.size(), 5u);
  EXPECT_EQ(m.InfoList.at(3), fourth) << "refreshed in place";
  // With attack type 2 the fourth line shows the weapon's lifeTime of 3, written as seconds.
  EXPECT_EQ(fourth->Info(), InfoListButton("LifeTime", "3s").Info());
}

TEST_F(ShipyardDetailsTest, TheModificationPageAsksForTheNextLevelAndTheReplyRaisesIt) {
  ShipFactory_Model& m = rig.model();
  equip({6001, 5001});
  m.ClickEquip();
  ASSERT_TRUE(m.ShowEquipInfo());
  EXPECT_EQ(m.EquipList.size(), 1u) << "the modification equipment has no cell";
  m.ShowModificationBtn();
  EXPECT_EQ(m.ModificationLevelProperty.get(), 1);
  EXPECT_FALSE(m.ShipEquipIsMaxProperty.get());
  EXPECT_TRUE(m.StarsEnoughProperty.get());
  EXPECT_TRUE(m.FactoryEnoughProperty.get());
  EXPECT_TRUE(m.CanModificationProperty.get()) << "a level asking no metal has its metal";
  EXPECT_TRUE(m.ModificationNeedList.empty());
  ASSERT_EQ(m.AttributeList.size(), 2u) << "flat and fraction of attribute 11";
  EXPECT_EQ(m.AttributeList.at(0)->NowValueProperty.get(), "10");
  // The maximum comes from the row named by maxSid, which is level 3, and not from the next level,
  // whose flat value is 20.
  EXPECT_EQ(m.AttributeList.at(0)->MaxValueProperty.get(), "30");
  EXPECT_EQ(m.AttributeList.at(1)->NowValueProperty.get(), "10%");
  ASSERT_EQ(m.NextAttributeList.size(), 2u);
  // The page previews the ship at six stars, whatever its present level, and uses the left stand
  // alone.
  EXPECT_EQ(rig.view().stage().LSModel->name, "m_ship_04_06");
  EXPECT_FALSE(rig.view().stage().shipRight.active);

  EXPECT_TRUE(rig.rig.ui.click(ShipyardScreenRig::at("Equipment/Modification/ModificationBtn")));
  // 04 is the ship's type and 09 the unique type of the modification chain, the same form as the
  // request of an equipment cell.
  EXPECT_EQ(rig.sent(3026, 5), (std::vector<std::string>{"04 09 00"}));
  // Effects and sounds have to be in place before the reply arrives, because handling it plays
  // them straight away.
  UIEffectManager& effects = testing_support::installEffects(rig.rig);
  const testing_support::SoundsOn sounds;
  Bytes reply;
  // In order: success, the new equipment sid, the new model level and the metal left. The metal is
  // taken as the new balance, not as an amount to subtract.
  reply.b(true).i16(5002).i8(3).i32(450).i8(0);
  ShipyardScreenRig::reply(ShipFactoryManager::EQUIP_SHIP_WEAR_RSP, reply);
  EXPECT_EQ(rig.rig.player().Metal(), 450);
  EXPECT_EQ(selected().modelLevel(), 3);
  EXPECT_NE(SoundKit::latest("SE_Upgrade"), nullptr);
  ASSERT_EQ(effects.temporaryEffects.size(), 1u) << "a new model level refreshes the ship";
  EXPECT_EQ(effects.temporaryEffects[0]->name, "UI_Eff_refresh");
  EXPECT_EQ(m.ModificationLevelProperty.get(), 2);
  EXPECT_EQ(m.LeftStarProperty.get(), 3);
  // The reply has to reach the service's own ship as well as the one on the page, or the two would
  // disagree on the modification level.
  EXPECT_EQ(rig.service().Ships()->at(4)->GetModificationEquip()->sid, 5002) << "the owned row takes it too";

  // The top level: no request to make.
  reply = Bytes();
  // Row 5003 has no next level, so the page must turn to its top state and refuse a further
  // modification.
  reply.b(true).i16(5003).i8(3).i32(450).i8(0);
  ShipyardScreenRig::reply(ShipFactoryManager::EQUIP_SHIP_WEAR_RSP, reply);
  EXPECT_TRUE(m.ShipEquipIsMaxProperty.get());
  EXPECT_FALSE(m.CanModificationProperty.get());
}

TEST_F(ShipyardDetailsTest, AFailedConditionShowsNoNeedLinesOfAnEarlierEvaluation) {
  ShipFactory_Model& m = rig.model();
  equip({5001});
  // m_nextEquip() gives read-only access, but the row itself was created mutable by the fixture,
  // so casting the const away to edit row 5002 is allowed.
  auto next = std::const_pointer_cast<Equipment>(selected().GetModificationEquip()->m_nextEquip());
  next->needMetal = 600;
  m.ShowModificationBtn();
  ASSERT_EQ(m.ModificationNeedList.size(), 1u);
  // The need comes first and is the coloured part: 600 asked, 500 held.
  EXPECT_EQ(m.ModificationNeedList.at(0)->MaterialNeedProperty.get(), "[C74242]600[-]/500");
  EXPECT_FALSE(m.CanModificationProperty.get());
  // The row asks for building level 5 while the player has 1. The metal is still short too, yet
  // its line has to go, because needs are listed only once the conditions are met.
  next->mainBuildLevelLimit = 5;
  m.RefreshModification();
  EXPECT_FALSE(m.FactoryEnoughProperty.get());
  EXPECT_EQ(m.ConditionTwoProperty.get(), "Center_Level:1/5");
  EXPECT_TRUE(m.ModificationNeedList.empty());
  // A bonus text the table cannot read leaves the lists and still counts the conditions.
  selected().GetModificationEquip()->addValueStr = "x";
  m.RefreshModification();
  // The two lines of the previous evaluation stay as they were.
  EXPECT_EQ(m.AttributeList.size(), 2u);
  EXPECT_FALSE(m.FactoryEnoughProperty.get());
}

TEST_F(ShipyardDetailsTest, WithoutASelectedShipThePagesDoNothing) {
  ShipFactory_Model& m = rig.model();
  // Both places that hold a selection are cleared, the model's last selected entry and the button
  // list's current item.
  m.lastSelected(nullptr);
  m.buttons.setSelectedItem(nullptr);
  m.ClickEquip();
  m.ShowModificationBtn();
  m.ModificationBtn();
  m.ShowShip();
  m.GetMap();
  EXPECT_FALSE(m.ShowEquipInfo());
  EXPECT_TRUE(rig.sent(3026, 5).empty());
}

TEST_F(ShipyardDetailsTest, ClosedOnTheEquipmentPageTheScreenReopensThere) {
  ShipFactory_Model& m = rig.model();
  m.SetButtonSelected(1);
  equip({6001});
  m.ClickEquip();
  ASSERT_TRUE(m.ShowEquipInfo());
  EXPECT_TRUE(rig.view().stage().shipLeft.active);
  rig.leave();
  EXPECT_EQ(rig.service().selshipIndex, 1);
  // Leaving stores the chosen index and yard in the service, which outlives the screen; the next
  // opening restores the selection from there.
  EXPECT_EQ(rig.service().selbuildingType, ShipFactoryManager::kSmallYard);
  rig.open();
  // The model is asked for again from here on, since m belongs to the screen that was left.
  EXPECT_TRUE(rig.model().ShowEquipInfo());
  EXPECT_EQ(rig.model().lastSelected()->ShipType, 3);
  // The back action closes the page and stays on the screen.
  rig.model().ShowModificationPage(false);
  rig.view().back();
  EXPECT_FALSE(rig.model().ShowEquipInfo());
  EXPECT_EQ(rig.rig.manager->currentTag, Corvane::UI::UiTag::Shipyard);
}

}  // namespace
