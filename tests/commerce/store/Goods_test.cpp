// The goods row: its wire form, the product ids by channel and platform, the
// contents from gearId, independent copies and the fixture tables' columns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/GameComponent.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"
#include "platform/text/Trim.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoreWire.h"

namespace {

using testing_support::GoodsWire;

// Supplies the props table that turning gearId into icons looks up, and puts the shared channel,
// platform and tables back afterwards.
class GoodsRowTest : public ::testing::Test {
 protected:
  GoodsRowTest() {
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    tables->propsSample = testing_support::readFixtureRows<Props>("sample.props.xml");
    SampleFactoryComponent::setTables(tables);
  }
  // These are statics that outlive the test. A channel or platform left over from one test would
  // change which product id the next one finds.
  ~GoodsRowTest() override {
    SampleFactoryComponent::setTables(nullptr);
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Brightmoor;
    GameComponent::PLATFORM_TYPE = Platform::Android;
  }

  // Takes the row by value, so fields the wire does not carry keep what the caller's row held and
  // that row stays unchanged. The sid is read here because bytesRead starts just after it; leaving
  // that out would shift every later field by two bytes.
  static Goods read(Goods row, const GoodsWire& wire) {
    testing_support::Bytes b;
    testing_support::goodsRow(b, wire);
    auto buffer = testing_support::over(b);
    row.sid = buffer.readShort();
    row.bytesRead(buffer);
    EXPECT_EQ(buffer.remaining(), 0) << "the row is read to its end";
    return row;
  }
};

TEST_F(GoodsRowTest, TheWireRowFillsEveryFieldAndKeepsTheRemainingTimeWithoutOne) {
  // Some values change form on the way in. The tip holds a backslash followed by the letter n,
  // which becomes a real line break, and the number 3 in multiple becomes the text 3. Type 3 is
  // read back as StoreType::OTHER and subType 12 as the box.
  GoodsWire wire{.sid = 2003, .couldBuyCount = 2, .isNew = true, .remainTime = 90, .name = "box", .type = 3,
                 .subType = 12, .path = "IC_box", .bg = 4, .tip = "line1\\nline2", .sortId = 7, .directSid = "1,2",
                 .costValue = 50, .meritValue = 6, .buyValue = 0.25f, .getCoin = 8, .gearId = "3001:5", .multiple = 3,
                 .discount = 200, .productIdStr = "30_2_g,id", .free = 599};
  Goods base;
  base.tip2 = "from the table";
  const Goods g = read(base, wire);
  EXPECT_EQ(g.sid, 2003);
  EXPECT_EQ(g.couldBuyCount, 2);
  EXPECT_TRUE(g.isNew);
  EXPECT_EQ(g.remainTime, 90);
  EXPECT_EQ(g.name, "box");
  EXPECT_EQ(g.storeType(), StoreType::OTHER);
  EXPECT_EQ(g.subType, Goods::SUB_BOX);
  EXPECT_EQ(g.path, "IC_box");
  EXPECT_EQ(g.bg, 4);
  EXPECT_EQ(g.tip, "line1\nline2");
  EXPECT_EQ(g.sortId, 7);
  EXPECT_EQ(g.directSid, "1,2");
  EXPECT_EQ(g.costValue, 50);
  EXPECT_EQ(g.meritValue, 6);
  EXPECT_FLOAT_EQ(g.buyValue, 0.25f);
  EXPECT_EQ(g.getCoin, 8);
  EXPECT_EQ(g.gearId, "3001:5");
  EXPECT_EQ(g.multiple, "3");
  EXPECT_EQ(g.discount, "200");
  EXPECT_EQ(g.productIdStr, "30_2_g,id");
  EXPECT_EQ(g.free, 599);
  EXPECT_EQ(g.tip2, "from the table") << "configuration-only fields are left alone";

  // The reads below start from g, which already holds 90 seconds, so a wire row without the time
  // must leave that 90 in place. A multiple of 0 or -1 is stored as empty text rather than as a
  // number.
  wire.remainTime.reset();
  wire.multiple = 0;
  EXPECT_EQ(read(g, wire).remainTime, 90) << "no remaining time keeps the row's";
  EXPECT_EQ(read(g, wire).multiple, "");
  wire.multiple = -1;
  EXPECT_EQ(read(g, wire).multiple, "");
}

TEST_F(GoodsRowTest, ProductIdsByKey) {
  // The key is the first two parts of the name joined by an underscore, so 27_1_a gives 27_1,
  // while a name without underscores stays whole. Entries without a comma and empty entries are
  // skipped, and of two entries with one key the first wins.
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, std::string>> ids;
  } cases[] = {
      {"27_1_a,idA;27_2_b,idB", {{"27_1", "idA"}, {"27_2", "idB"}}},
      {"nocomma;30_2_g,idG", {{"30_2", "idG"}}},
      {"plain,idP", {{"plain", "idP"}}},
      {"27_1_a,first;27_1_b,second", {{"27_1", "first"}}},
      {";;30_2_g,idG;", {{"30_2", "idG"}}},
  };
  for (const Case& c : cases) {
    Goods g;
    g.productIdStr = c.text;
    const auto* ids = g.productIds();
    ASSERT_NE(ids, nullptr) << c.text;
    std::vector<std::pair<std::string, std::string>> got;
    // Gathering into a vector makes the comparison cover the order and number of the ids as well
    // as their text.
    for (const auto& [key, id] : *ids) got.emplace_back(key, id);
    EXPECT_EQ(got, c.ids) << c.text;
  }
  // A row without product text gives null, not an empty set, so a caller has to check the pointer
  // before searching it.
  Goods none;
  EXPECT_EQ(none.productIds(), nullptr);
}

TEST_F(GoodsRowTest, TheProductIdFollowsChannelAndPlatformAndStays) {
  struct Case {
    AccountPlatform channel;
    Platform platform;
    const char* id;
  } cases[] = {
      {AccountPlatform::Qlm, Platform::Android, "ida"},
      {AccountPlatform::Qlm, Platform::IOS, "IdA"},
      {AccountPlatform::haiwai, Platform::Android, "idG"},
      {AccountPlatform::haiwai, Platform::IOS, ""},
      {AccountPlatform::None, Platform::Android, ""},
  };
  for (const Case& c : cases) {
    GameComponent::AccountPLATFORM_TYPE = c.channel;
    GameComponent::PLATFORM_TYPE = c.platform;
    Goods g;
    // Both Qlm cases pick the 27_1 entry with its spaces trimmed, but Android also turns IdA into
    // lower case while iOS keeps it. haiwai on Android picks 30_2; the remaining two cases find no
    // id and give empty text.
    g.productIdStr = "27_1_a, IdA ;27_2_b,idB;30_2_g,idG";
    EXPECT_EQ(g.productId(), c.id) << static_cast<int>(c.channel) << "/" << static_cast<int>(c.platform);
  }
  // The platform is still Android from the last case of the loop. If an iOS case came last, the
  // 30_2 entry would not be chosen here.
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  Goods g;
  g.productIdStr = "30_2_g,idG";
  EXPECT_EQ(g.productId(), "idG");
  // The text has no entry for Qlm on Android, so a new search would come back empty. Getting idG
  // again shows that the row remembers its first answer.
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Qlm;
  EXPECT_EQ(g.productId(), "idG") << "the first id found stays";
}

TEST_F(GoodsRowTest, TheProductIdIsTheFirstIdUnderItsKeyAsTheParsedIdsHoldIt) {
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  GameComponent::PLATFORM_TYPE = Platform::Android;
  // Covers a third comma part, which is ignored, a bare 30_2 without an id, which does not count,
  // and a match that comes after eight other entries. The nine-entry row runs through a list of
  // that length without a match.
  struct Case {
    const char* text;
    const char* id;
    int warnings;  // repeated keys, each logged once
  } cases[] = {
      {"30_2_g,idG", "idG", 0},
      {"30_2_g,idG,extra;27_1_a,idA", "idG", 0},
      {"27_1_a,idA;nocomma;30_2", "", 0},
      {"30_2_a,first;27_1_a,idA;30_2_b,second", "first", 1},
      {"27_1_a,x;27_1_b,y;30_2_g,idG", "idG", 1},
      {"1_1,a;2_1,b;3_1,c;4_1,d;5_1,e;6_1,f;7_1,g;8_1,h;30_2_z, idZ ", "idZ", 0},
      {"1_1,a;2_1,b;3_1,c;4_1,d;5_1,e;6_1,f;7_1,g;8_1,h;9_1,i", "", 0},
      {";;", "", 0},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    Goods g;
    g.productIdStr = c.text;
    EXPECT_EQ(g.productId(), c.id) << c.text;
    EXPECT_EQ(g.productId(), c.id) << c.text << ": asked again";
    // A second row does the full parse, so its result cannot come from anything the first row has
    // remembered.
    Goods parsed;
    parsed.productIdStr = c.text;
    // The pointer is used unchecked, which holds because text made up only of separators still
    // gives a set, though an empty one.
    const std::string* entry = parsed.productIds()->find("30_2");
    // The parsed set keeps the spaces around an id, whereas productId removes them, so the entry
    // is trimmed before comparing.
    EXPECT_EQ(entry ? plat::text::Trim(*entry) : std::string(), c.id) << c.text << ": as the parsed ids hold it";
    // Twice the number because two rows read the same text, one through productId and one through
    // productIds. Asking productId a second time must add no further line.
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "repeated, the first kept"), c.warnings * 2) << c.text;
  }
}

TEST_F(GoodsRowTest, ContentsSkipWhatDoesNotParseAndCopiesAreIndependent) {
  testing_support::LogCapture log;
  Goods g;
  // One entry of five survives. The others have no count, a count that is not a number, an item id
  // without a props row, and a part too many.
  g.gearId = "3001:5,bad,3002:x,999:1,3003:2:1";
  const auto& icons = g.AwardList();
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].path, "IC_mat_a");
  EXPECT_EQ(icons[0].name, "mat_a");
  EXPECT_EQ(icons[0].quality, 2);
  EXPECT_EQ(icons[0].count, 5);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "goods 0"), 4) << "each entry left out is logged";

  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::haiwai;
  g.productIdStr = "30_2_g,idG";
  // Contents and ids are both worked out before cloning, so the clone has filled results to take
  // over. Cloning an untouched row would not show whether the two share them.
  ASSERT_NE(g.productIds(), nullptr);
  auto copy = std::static_pointer_cast<Goods>(g.Clone());
  copy->AwardList().emplace_back().name = "more";
  testing_support::Bytes wire;
  GoodsWire other;
  other.productIdStr = "30_2_g,other";
  testing_support::goodsRow(wire, other);
  auto buffer = testing_support::over(wire);
  // Skips the sid, which bytesRead expects to have been read already.
  buffer.readShort();
  copy->bytesRead(buffer);
  // The copy took over ids parsed from the old text, so this answer also shows that reading a new
  // wire row discards them.
  EXPECT_EQ(copy->productId(), "other");
  EXPECT_EQ(g.AwardList().size(), 1u) << "the copy's contents are its own";
  EXPECT_EQ(*g.productIds()->find("30_2"), "idG") << "the copy's ids are its own";
}

TEST(GoodsTables, TheFixtureTablesReadTheirColumns) {
  const auto goods = testing_support::readFixtureRows<Goods>("sample.goods.xml", "package");
  // A lower bound lets the fixture gain rows without breaking the test.
  ASSERT_GE(goods.Count(), 10u);
  const auto card = goods.get(2000);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->storeType(), StoreType::COIN);
  EXPECT_EQ(card->subType, Goods::SUB_MONTH_CARD);
  EXPECT_EQ(card->free, 3000);
  EXPECT_EQ(card->tip2, "card_tip2");
  EXPECT_FLOAT_EQ(goods.get(2001)->buyValue, 0.5f);
  EXPECT_TRUE(goods.get(2009)->isDouble);
  EXPECT_EQ(goods.get(2006)->coloSkinSidStr, "1002_gold");

  const auto boxes = testing_support::readFixtureRows<LuckyBox>("sample.luckybox.xml", "package");
  ASSERT_NE(boxes.get(2), nullptr);
  EXPECT_EQ(boxes.get(2)->quality, 3);
  // The material list stays as one text with its separators; reading the table does not split it.
  EXPECT_EQ(boxes.get(2)->showMaterial, "3003|3004");
  EXPECT_EQ(boxes.get(2)->random, 5);
  const auto cards = testing_support::readFixtureRows<MonthCard>("sample.monthcard.xml", "package");
  ASSERT_NE(cards.get(1), nullptr);
  EXPECT_EQ(cards.get(1)->coins, 300);
  EXPECT_EQ(cards.get(1)->luckBox, 2);
}

}  // namespace
