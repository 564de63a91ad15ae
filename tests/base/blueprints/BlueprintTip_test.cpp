/*
 * Feeds JSON descriptions to the manager's RefreshBMP and compares the tip data it fills:
 * attribute rows, ship icon, name and skill. Each call starts from fresh data, so the result
 * depends on the description and the tables alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/GeneralManager.h"
#include "core/ResourceDefine.h"
#include "core/tables/rows/UnitServices.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/support/BlueprintTables.h"
#include "ui/services/tooltip/POP_ToolTip_Model.h"

namespace {

using namespace testing_support;

struct Row {
  std::string icon, label, colour;
  std::int32_t clear;
  bool operator==(const Row&) const = default;
};

// Lets a failed comparison print the fields of a row instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << "{" << r.icon << ", " << r.label << ", " << r.colour << ", " << r.clear << "}";
}

class BlueprintTip : public ::testing::Test {
 protected:

  std::vector<Row> rows(const std::string& description) {
    data = BlueprintTipData{};
    data.skillName = "caller";
    manager->RefreshBMP(description, data);
    std::vector<Row> out;
    for (const auto& item : data.items) out.push_back({item->PropertyIcon(), item->PropertyLable(), item->PropertyLableColor(), item->IsClear()});
    return out;
  }

  blueprint_tests::BlueprintRig rig;
  std::shared_ptr<SampleFactory>& tables = rig.tables;
  BlueMapManager* manager = rig.manager;
  BlueprintTipData data;
};

// The row shown for an absent attribute; a description without "attr" gives three of these.
const Row kEmpty{"??", "??", "dcdcdc", 0};

TEST_F(BlueprintTip, AttributeRowsColourFromTheLowBoundRaisedToATenth) {
  const std::string attack(ResourceDefine::GetAttackAttributeIcon(
      static_cast<std::int32_t>(tables->shipSample.get(1001)->GetWeaponShowType())));
  // Entries are split at "|" and each is a key and a value joined by "_". For key 11 at level 5
  // the value 5 takes the level's colour, while 3.9 falls below the range and stays neutral.
  EXPECT_EQ(rows(R"({"st":"1","lv":"5","attr":"11_5|13_1.1|11_3.9"})"),
            (std::vector<Row>{{attack, "5", "f2b61b", 1}, {"IC_ZG_speed", "1.1", "f2b61b", 1}, {attack, "3.9", "dcdcdc", 1}}));
  EXPECT_EQ(manager->isclear, 1);
  EXPECT_EQ(data.shipIcon, "IC_build_1");
  EXPECT_TRUE(data.hasSkill);
  // Plain numbers work as well as quoted ones. A resolved value is reformatted, 12.0 becoming
  // "12", whereas the neutral rows of the next test keep "5.0" as sent.
  EXPECT_EQ(rows(R"({"st":1,"lv":1,"attr":"13_12.0|13_12.5|??_3"})"),
            (std::vector<Row>{{"IC_ZG_speed", "12", "dcdcdc", 1}, {"IC_ZG_speed", "12.5", "dcdcdc", 1}, {"??", "3", "dcdcdc", 0}}));
  EXPECT_EQ(manager->isclear, 0);
  EXPECT_FALSE(data.hasSkill);
  // A grade past the ranges uses the last one.
  EXPECT_EQ(rows(R"({"st":"1","lv":"8","attr":"13_1.1"})").front(), (Row{"IC_ZG_speed", "1.1", "FFF498", 1}));
}

TEST_F(BlueprintTip, MissingPartsGiveNeutralRows) {
  EXPECT_EQ(rows(R"({"name":"bp","lv":"4"})"), (std::vector<Row>{kEmpty, kEmpty, kEmpty}));
  EXPECT_EQ(data.name, "bp");
  EXPECT_FALSE(data.hasSkill);
  EXPECT_EQ(data.skillName, "caller");  // no "ef": the caller's text stays
  // No ship, no colour row or a level that is no number: neutral, no icon, the value as sent.
  const Row neutral{"", "5.0", "dcdcdc", 1};
  EXPECT_EQ(rows(R"({"lv":"5","attr":"13_5.0"})").front(), neutral);
  EXPECT_EQ(rows(R"({"st":"2","lv":"5","attr":"13_5.0"})").front(), neutral);
  EXPECT_EQ(rows(R"({"st":"1","lv":"x","attr":"13_5.0"})").front(), neutral);
  EXPECT_EQ(rows(R"({"st":"300","lv":"5","attr":"13_5.0"})").front(), neutral);  // out of int8 range: absent
  EXPECT_EQ(data.shipIcon, "");
}

TEST_F(BlueprintTip, TheSkillResolvesThroughItsWeapon) {
  rows(R"({"lv":"6","ef":"30031"})");
  EXPECT_EQ(data.skillIcon, "IC_skill_901");
  EXPECT_EQ(data.skillName, "skill_901");
  for (const char* bad : {R"({"ef":"30001"})", R"({"ef":"x"})", R"({"ef":"999"})"}) {
    rows(bad);
    EXPECT_EQ(data.skillName, "??") << bad;
    EXPECT_EQ(data.skillIcon, "??") << bad;
  }
  rows(R"({"ef":"40000"})");  // out of int16 range: absent
  EXPECT_EQ(data.skillName, "caller");
}

TEST_F(BlueprintTip, BadDescriptionsFillNothing) {
  const std::string deep = std::string(20, '[') + std::string(20, ']');
  // A refused description gives no rows at all, unlike a readable one without attributes. Nesting
  // 20 deep and a name of 5000 characters are refused even though both are well-formed.
  for (const std::string& bad : {std::string("{"), std::string("[1,2]"), std::string(), deep,
                                 R"({"name":")" + std::string(5000, 'a') + R"("})"}) {
    EXPECT_TRUE(rows(bad).empty()) << bad.substr(0, 20);
    EXPECT_EQ(data.name, "");
  }
}

TEST_F(BlueprintTip, LevelColours) {
  EXPECT_EQ(BlueMapManager::GetColor("1"), "dcdcdc");
  EXPECT_EQ(BlueMapManager::GetColor("8"), "FFF498");
  // Level 8 is the last with a colour of its own; 9 falls back to the neutral one.
  EXPECT_EQ(BlueMapManager::GetColor("9"), "dcdcdc");
  EXPECT_EQ(BlueMapManager::GetColor(""), "dcdcdc");
  EXPECT_EQ(BlueMapManager::GetProperty(""), "??");
}

}  // namespace
