/*
 * Checks the equipment row, from its comma-separated texts and attribute maps to its upgrade needs
 * and copies, and then the plain item tables and the count of a material. The equipment fixture
 * reads two XML tables into a SampleFactory, publishes it, and answers the item services from its
 * own fields, so a test sets the player's crystal and materials by assigning them. Rows taken with
 * copy() may be changed freely, which is how broken texts are tried. The tests of the other item
 * tables need no fixture and read each file into a table of their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/TableXml.h"
#include "core/tables/rows/ItemServices.h"
#include "core/tables/rows/Items.h"
#include "platform/sys/FileIo.h"
#include "tests/support/FilledRows.h"
#include "tests/support/TableRows.h"

namespace {

using Entries = std::map<std::int32_t, float>;
using Flat = std::vector<std::pair<std::int32_t, Entries>>;

// Turns the map into a vector in the map's own order, so a comparison also checks the order of the
// kinds. A sorted container would hide it: kinds \"12, 11\" must give 12 first.
Flat flatten(const Equipment::AttributeMap& map) {
  Flat out;
  for (const auto& [kind, entries] : map) out.emplace_back(kind, entries);
  return out;
}

template <class T>
void readTable(const std::string& file, SampleContext<T>& table) {
  std::string text = plat::fileio::readFile(std::string(CORVANE_TEST_DATA_DIR) + "/tables/" + file, 1 << 16).bytes;
  pugi::xml_document document;
  tablexml::parse(document, text);
  tablexml::readRows(document, table);
}

class EquipmentRow : public ::testing::Test {
 protected:
  EquipmentRow() {
    itemServices() = {};
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    readTable("sample.equipment.xml", tables->equipmentSample);
    readTable("sample.props.xml", tables->propsSample);
    SampleFactoryComponent::setTables(tables);
    // The services read the fixture's fields at call time, so a test can change crystal or held
    // between two calls.
    itemServices().playerCrystal = [this] { return crystal; };
    itemServices().holdsProps = [this](std::int16_t sid, std::int32_t count) {
      // Counts every question about a material, which lets a test see where a check stopped.
      ++materialLooks;
      auto it = held.find(sid);
      // A material that is not listed is not held, even for a count of 0.
      return it != held.end() && it->second >= count;
    };
    itemServices().popCoinBuyRes = [this](std::int32_t c, std::int32_t m) { offers.emplace_back(c, m); };
  }
  ~EquipmentRow() override {
    SampleFactoryComponent::setTables(nullptr);
    // The services point into this fixture and must not outlive it.
    itemServices() = {};
  }
  // Gives a copy that a test may spoil without changing the row in the table.
  std::shared_ptr<Equipment> copy(std::int16_t sid) { return tables->equipmentSample.getInstance(sid); }

  std::shared_ptr<SampleFactory> tables;
  std::int32_t crystal = 0;
  std::map<std::int16_t, std::int32_t> held;
  int materialLooks = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> offers;
};

TEST_F(EquipmentRow, TheTableFieldsAreReadAndNamesAndIconsAreCutAtTheFirstComma) {
  auto e = copy(10701);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->equipType, 1);
  EXPECT_EQ(e->uniqueType, 3);
  EXPECT_EQ(e->nextSid, 10702);
  EXPECT_EQ(e->maxSid, 10703);
  EXPECT_FLOAT_EQ(e->percent, 0.05f);
  EXPECT_EQ(e->needGoods, "3001,5");
  EXPECT_EQ(e->ShowName(), "eq_shield");
  EXPECT_EQ(e->ShowIcon(), "IC_eq_1");
  EXPECT_EQ(e->PosList(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(e->GetReturnCrystal(), 120);
  // A goods text is a run of sid and count pairs; this reads the second number of each pair.
  EXPECT_EQ(e->GetReturnMaterialNum(e->returnGoods), (std::vector<std::int32_t>{2, 1}));
  // The result keeps one place for each pair, so the unknown 3999 leaves a null in the middle and
  // the later materials stay in line with their counts.
  const auto returned = e->GetReturnMaterials("3001,5,3999,1,3002,2");
  ASSERT_EQ(returned.size(), 3u);
  EXPECT_EQ(returned[0]->sid, 3001);
  EXPECT_EQ(returned[1], nullptr);  // a row the material table lacks
  EXPECT_EQ(returned[2]->sid, 3002);
  EXPECT_EQ(e->GetMaterial("3999,1"), nullptr);
  // Only the first pair is read: 5 of 3001, not the 2 of 3002.
  EXPECT_EQ(e->GetMaterialNum("3001,5,3002,2"), 5);
  EXPECT_EQ(e->SubstringTips(), (std::array<std::string, 3>{"tip_a", "tip_b", "tip_c"}));
  const auto armour = copy(10801)->SubStringArmorAddValue();
  EXPECT_FLOAT_EQ(armour[0], 0.05f);
  EXPECT_FLOAT_EQ(armour[2], 0.15f);
  EXPECT_EQ(copy(10703)->GetExp(), 0);
  EXPECT_EQ(e->GetExp(), 30);
}

// Kinds are separated by commas and value groups by semicolons, and group n belongs to kind n.
// Inside a group the first two numbers get the keys 1 and 2, so \"11\" with \"10,0.05\" gives 11
// {1: 10, 2: 0.05}.
TEST_F(EquipmentRow, AttributeMapsFollowTheKindListAndRejectMalformedTexts) {
  struct Case {
    const char* kinds;
    const char* values;
    Flat expected;
    bool fails;
  };
  // Surplus groups, surplus kinds and a third number in a group are dropped, and spaces are
  // allowed. A repeated kind, a group with fewer than two numbers, an empty text and an unreadable
  // kind raise an error.
  const std::vector<Case> cases = {
      {"11,12", "10,0.05;200,0", {{11, {{1, 10}, {2, 0.05f}}}, {12, {{1, 200}, {2, 0}}}}, false},
      {"11,12", "10,0.05;200,0;7,7", {{11, {{1, 10}, {2, 0.05f}}}, {12, {{1, 200}, {2, 0}}}}, false},
      {"11,12,13", "10,0.05", {{11, {{1, 10}, {2, 0.05f}}}}, false},
      {"12, 11", " 1 ,2,9;3,4", {{12, {{1, 1}, {2, 2}}}, {11, {{1, 3}, {2, 4}}}}, false},
      {"11,11", "1,2;3,4", {}, true},
      {"11", "1", {}, true},
      {"11", "1,,2", {}, true},
      {"", "1,2", {}, true},
      {"11", "", {}, true},
      {"x", "1,2", {}, true},
  };
  // One row serves all cases, so the texts must be parsed anew on each call; a kept map would
  // carry over into the next case.
  Equipment e;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kinds) + " / " + c.values);
    e.addTypeStr = c.kinds;
    e.addValueStr = c.values;
    if (c.fails) {
      EXPECT_THROW(e.SplitaddValueStr(), ConfigTextError);
    } else {
      EXPECT_EQ(flatten(e.SplitaddValueStr()), c.expected);
    }
  }
}

TEST_F(EquipmentRow, TheLineMapsComeFromTheTopRowsPositiveEntries) {
  // The top row gives 12 {0, 0}: kind 12 leaves every map of the line.
  auto first = copy(10701);
  EXPECT_EQ(flatten(first->GetMaxAddValueDic()), (Flat{{11, {{1, 25}, {2, 0.1f}}}}));
  EXPECT_EQ(flatten(first->GetNowAddValueDic()), (Flat{{11, {{1, 10}, {2, 0.05f}}}}));
  // The rise is 5 and 0.03, not the 15 and 0.05 that lie between this row and the top one (25 - 10
  // and 0.1 - 0.05).
  const auto rise = first->GetUPAddAttribute();
  ASSERT_TRUE(rise);
  ASSERT_EQ(flatten(*rise).size(), 1u);
  // Differences of floats are rarely exact, hence the tolerant comparison here.
  EXPECT_FLOAT_EQ(flatten(*rise)[0].second.at(1), 5.0f);
  EXPECT_FLOAT_EQ(flatten(*rise)[0].second.at(2), 0.03f);
  EXPECT_EQ(first->GetAddValueByType(11), (Entries{{1, 10}, {2, 0.05f}}));
  EXPECT_FALSE(first->GetAddValueByType(12));
  // The top level.
  auto top = copy(10703);
  EXPECT_TRUE(top->IsMax());
  EXPECT_EQ(top->m_nextEquip(), nullptr);
  EXPECT_EQ(top->GetUpNeed(), nullptr);
  EXPECT_FALSE(top->GetUPAddAttribute());
  // Plenty of crystal and materials, so that the refusal below can come only from the missing next
  // level.
  crystal = 1000;
  held = {{3001, 99}, {3002, 99}};
  EXPECT_FALSE(top->CheckUpgrade());
  // The next row's first need, as a copy: the table row keeps its count.
  auto need = first->GetUpNeed();
  ASSERT_NE(need, nullptr);
  EXPECT_EQ(need->sid, 3001);
  // The 8 is the count of 3001 that the next row 10702 asks for; this row's own text asks for 5.
  EXPECT_EQ(need->number(), 8);
  EXPECT_EQ(tables->propsSample.get(3001)->number(), 0);
  EXPECT_NE(need, tables->propsSample.get(3001));
}

// The crystal check comes first and ends the whole check when it fails. With 150 of 200 crystal
// the missing 50 is offered for purchase and no material is asked about. Once the crystal
// suffices, the materials are asked about in text order up to the first short one, and a short
// material makes no offer.
TEST_F(EquipmentRow, NeedsCheckCrystalFirstThenEachMaterialInOrder) {
  struct Case {
    std::int32_t crystal;
    std::map<std::int16_t, std::int32_t> held;
    bool ok;
    std::vector<std::pair<std::int32_t, std::int32_t>> offers;
    int materialLooks;
  };
  // 10702 needs 200 crystal, 8 of 3001 and 2 of 3002.
  const std::vector<Case> cases = {
      {150, {}, false, {{50, 0}}, 0},                      // crystal short: the offer, materials unread
      {150, {{3001, 8}, {3002, 2}}, false, {{50, 0}}, 0},  // even with the materials held
      {200, {{3001, 7}, {3002, 2}}, false, {}, 1},         // stops at the first short pair
      {200, {{3001, 8}}, false, {}, 2},
      {500, {{3001, 8}, {3002, 2}}, true, {}, 2},
  };
  auto row = copy(10702);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crystal);
    crystal = c.crystal;
    held = c.held;
    // Offers and looks pile up on the fixture, so both are cleared to count one case at a time.
    offers.clear();
    materialLooks = 0;
    EXPECT_EQ(row->CheckNeeds(), c.ok);
    EXPECT_EQ(offers, c.offers);
    EXPECT_EQ(materialLooks, c.materialLooks);
  }
  // Strengthening 10701 costs the needs written on 10702.
  crystal = 500;
  held = {{3001, 8}, {3002, 2}};
  EXPECT_TRUE(copy(10701)->CheckUpgrade());
  held = {{3001, 5}};
  // Five of 3001 cover the row's own needs but not the 8 written on the next row, which separates
  // CheckNeeds from CheckUpgrade.
  EXPECT_TRUE(copy(10701)->CheckNeeds());
  EXPECT_FALSE(copy(10701)->CheckUpgrade());
}

// Each case spoils one text on a new copy and calls the method that parses it. The error must
// carry the file, the sid and the column, so that whoever edits the tables can find the entry.
TEST_F(EquipmentRow, AMalformedTextRaisesAnErrorNamingTableRowAndField) {
  struct Case {
    const char* name;
    std::function<void(Equipment&)> spoil;
    std::function<void(const Equipment&)> read;
    const char* field;
  };
  // The \"odd needs\" case leaves the row alone and passes the broken text as an argument; the
  // error still names the row and the needs field.
  const std::vector<Case> cases = {
      {"empty needs", [](Equipment& e) { e.needGoods = ""; }, [](const Equipment& e) { e.CheckNeedMaterail(e.needGoods); },
       "needs"},
      {"odd needs", [](Equipment&) {}, [](const Equipment& e) { e.GetMaterialNum("3001"); }, "needs"},
      {"trailing comma", [](Equipment& e) { e.pos = "1,2,"; }, [](const Equipment& e) { e.PosList(); }, "pos"},
      {"crystal text", [](Equipment& e) { e.returnCrystal = "12a"; }, [](const Equipment& e) { e.GetReturnCrystal(); },
       "returnCrystal"},
      {"two defence values", [](Equipment& e) { e.armorAddValue = "0.1,0.2"; },
       [](const Equipment& e) { e.SubStringArmorAddValue(); }, "armorAddValue"},
      {"two tip pieces", [](Equipment& e) { e.tips2 = "a,b"; }, [](const Equipment& e) { e.SubstringTips(); }, "tips2"},
      {"no top row", [](Equipment& e) { e.maxSid = 0; }, [](const Equipment& e) { e.GetMaxAddValueDic(); }, "maxSid"},
      {"a kind the top row has is missing", [](Equipment& e) { e.addValueStr = "10"; e.addTypeStr = "12"; },
       [](const Equipment& e) { e.GetNowAddValueDic(); }, "addValueStr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = copy(10701);
    c.spoil(*e);
    try {
      c.read(*e);
      // Reached only when the read did not throw. An exception of another type passes the handler
      // below and fails the test as well.
      ADD_FAILURE() << "no error";
    } catch (const ConfigTextError& error) {
      EXPECT_EQ(error.table(), "sample.equipment.xml");
      EXPECT_EQ(error.row(), 10701);
      EXPECT_EQ(error.field(), c.field);
    }
  }
}

TEST_F(EquipmentRow, TheRecordReadsExactlyItsFourByteUid) {
  // Counts the reads the row asks for.
  struct Reads {
    int ints = 0;
    // The record type offers this one read, so a row that asked for another kind of value would
    // not compile against it.
    std::int32_t readInt() {
      ++ints;
      return 12345;
    }
  } b;
  auto e = copy(10701);
  // The method returns the row itself, so calls can be chained.
  EXPECT_EQ(&e->bytesRead(b), e.get());
  EXPECT_EQ(e->UID, 12345);
  EXPECT_EQ(b.ints, 1);
}

// Written over a spare that differs in every field and holds look-ups of its own, an
// item is what a fresh copy of the row is: every field of the table, the owned state,
// and the slots and next level of its own row.
TEST_F(EquipmentRow, WrittenOverASpareItIsAFreshCopy) {
  // Runs with both fill values, since a single value could equal what a field already holds and
  // hide one that was not copied.
  for (const auto& [rowValue, spareValue] : {std::pair{"1", "0"}, std::pair{"0", "1"}}) {
    SCOPED_TRACE(rowValue);
    auto row = std::make_shared<Equipment>(*testing_support::filledRow<Equipment>(951, rowValue));
    row->equipPos = 3;
    row->UID = 77;
    row->IsNew = true;
    auto spare = copy(10701);
    spare->equipPos = 1;
    spare->UID = 5;
    // Reading the positions and the next level makes the spare look them up for its own row; if
    // they survived the copy, the comparisons at the end would show 10701's results.
    ASSERT_EQ(spare->PosList().size(), 3u);
    ASSERT_TRUE(spare->m_nextEquip());
    // Taken before the move, because the pointer is handed over below and the storage has to be
    // recognised afterwards.
    const Equipment* place = spare.get();

    const auto fresh = std::static_pointer_cast<Equipment>(row->Clone());
    const auto over = CopyOver(*row, std::move(spare));
    EXPECT_EQ(over.get(), place) << "the spare's storage serves";
    // Both ways of copying must give the same item, so they go through the same checks.
    for (const std::shared_ptr<Equipment>& item : {fresh, over}) {
      EXPECT_EQ(testing_support::writtenFields(*item), testing_support::writtenFields(*row));
      EXPECT_EQ(item->equipPos, 3);
      EXPECT_EQ(item->UID, 77);
      EXPECT_TRUE(item->IsNew);
      EXPECT_EQ(item->PosList(), row->PosList());
      EXPECT_EQ(item->m_nextEquip(), row->m_nextEquip());
    }
  }
}

TEST(ItemTables, TheMaterialGearHourglassAndGoodsFieldsAreRead) {
  // These rows are read without a published SampleFactory; a table of their own is enough.
  SampleContext<Props> props;
  readTable("sample.props.xml", props);
  auto a = props.get(3001);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->type, 1);
  EXPECT_EQ(a->quality, 2);
  EXPECT_EQ(a->equipments, "10701,10702");
  EXPECT_EQ(a->integral, 9);
  EXPECT_EQ(a->returnIntegral, 5);
  EXPECT_EQ(a->path3D, "pic_a");
  // The text is kept as written, including the leading space; reading the row does not split or
  // trim it.
  EXPECT_EQ(props.get(3002)->getWay, " 2,4");
  EXPECT_EQ(props.get(3003)->getWay, "2:7");
  SampleContext<Gear> gear;
  readTable("sample.gear.xml", gear);
  EXPECT_EQ(gear.get(909)->coinCost, 30);
  EXPECT_EQ(gear.get(909)->subType, 1);
  EXPECT_EQ(gear.get(909)->type, 2);
  SampleContext<TimeHourglass> glasses;
  readTable("sample.timehourglass.xml", glasses);
  EXPECT_EQ(glasses.get(52)->cost, 200);
  EXPECT_EQ(glasses.get(52)->sortid, 1);
  EXPECT_EQ(glasses.get(52)->tips, "glass_1h_tip");
  EXPECT_EQ(glasses.get(52)->count, 0);
  SampleContext<MilitaryGoods> goods;
  readTable("sample.militaryGoods.xml", goods);
  EXPECT_EQ(goods.get(40)->propSid, 3001);
}

// IsNew is set when a later setting goes from 0 or below to above 0. The first setting only fills
// in the starting count: a lone 5 is not new, although an unset row would also rise from nothing.
TEST(PropsNumber, ARiseFromNothingMarksNewExceptOnTheFirstSetting) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> settings;
    bool isNew;
  };
  const std::vector<Case> cases = {
      {"first setting", {5}, false},
      {"first setting from nothing", {0, 0}, false},
      {"rise from zero", {0, 3}, true},
      {"rise from below zero", {-1, 1}, true},
      {"rise from a held count", {2, 4}, false},
      {"drop to zero", {2, 0}, false},
      {"held, emptied, refilled", {2, 0, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Props p;
    // For 2, 0, 1 the first call only records 2, the second empties the row, and the third rises
    // from 0 to 1 and marks it new.
    for (std::int32_t v : c.settings) p.number(v);
    EXPECT_EQ(p.number(), c.settings.back());
    EXPECT_EQ(p.IsNew, c.isNew);
  }
}

}  // namespace
