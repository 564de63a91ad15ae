/*
 * Tests the storage service from both ends: the bytes each request puts on the wire, and what each
 * reply does to the player, the station, the shipyard, the weapons and the shop. Make, strengthen
 * and the special slot keep a record of the request, because their replies leave out part of what
 * is needed to finish the job. Counts and currencies in replies are absolute values that replace
 * the old ones. The remaining tests cover waiting requests, the goods cache, the resolve sum and
 * replies that end too early.
 */
#include "base/items/EquipStorageManager.h"

#include <gtest/gtest.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/ammo/AmmoManager.h"
#include "tests/base/items/ItemsRig.h"
#include "tests/support/ReplyCases.h"

namespace {

using base_tests::BaseRig;
using base_tests::ItemsRig;
using testing_support::Bytes;
using testing_support::ReplyCase;
using testing_support::row;

class EquipStorageManagerTest : public ::testing::Test {
 protected:
  // AmmoManager::ammos is reached without an instance and would otherwise carry weapons from one
  // test into the next.
  ~EquipStorageManagerTest() override { AmmoManager::ResetForTests(); }
  Player& p() { return *Player::player; }
  // Returns -1 when there is no map or no entry, so a test can tell a removed material from one
  // held with count 0. The default iterator stands in when the map is null and is not compared,
  // because the map is tested first.
  std::int32_t propCount(std::int16_t sid) {
    auto it = p().PropDic() ? p().PropDic()->find(sid) : Player::PropMap::iterator{};
    return p().PropDic() && it != p().PropDic()->end() ? it->second->number() : -1;
  }
  ItemsRig rig;
};

TEST_F(EquipStorageManagerTest, RequestsCarryTheirFieldsLittleEndian) {
  struct Case {
    const char* name;
    std::function<void()> send;
    const char* hex;
    bool watched;
  };
  // SendUseBuff sends nothing unless the item is held, so the "use buff" case needs this one.
  p().ModifyGears(909, 1);
  // Each hex text starts with the service number and a message byte, then the fields with the low
  // byte first. For "make", D2 0B is 3026, 01 the message and CD 29 the sid 10701 (0x29CD). In
  // "scrap weapons" the count 258 (0x0102) takes two bytes, 02 01, after a type of one byte.
  const std::vector<Case> cases = {
      {"make", [&] { rig.storage().SendMakeEquip(10701); }, "D2 0B 01 CD 29", true},
      {"strengthen", [&] { rig.storage().SendStrengthEquip(2, 77, 5001, 3); }, "D2 0B 03 02 4D 00 00 00 89 13 00 00 03",
       true},
      // Whatever slot is passed, 4 is written.
      {"special slot", [&] { rig.storage().SendShipEquip(77, 9); }, "D2 0B 08 4D 00 00 00 04 00 00 00", true},
      {"use buff", [] { EquipStorageManager::SendUseBuff(909); }, "DA 0B 01 8D 03", true},
      {"resolve", [] { EquipStorageManager::SendDestoryProps(3001, 7); }, "DA 0B 02 B9 0B 07 00 00 00", false},
      {"buy buff", [] { EquipStorageManager::SendBuyBuff(909); }, "CA 0B 11 8D 03", true},
      {"buy hourglass", [] { EquipStorageManager::SendBuyTimeHourglass(5); }, "CA 0B 14 05 00", false},
      {"shop refresh", [] { EquipStorageManager::SendRefreshMaterial(); }, "DD 0B 01", true},
      {"shop buy", [] { EquipStorageManager::SendBuyMaterial(40, 3); }, "DD 0B 02 28 00 03 00 00 00", true},
      {"scrap ships", [] { EquipStorageManager::SendDestoryShips(5, 3); }, "BB 0B 09 05 03 00", false},
      {"scrap weapons", [] { EquipStorageManager::SendDestoryAmmos(2, 258); }, "C5 0B 02 02 02 01", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that sent[0] is this case's request. The three requests that wait for a reply
    // have separate records, so they do not block each other here.
    rig.sent.clear();
    c.send();
    ASSERT_EQ(rig.sent.size(), 1u);
    EXPECT_EQ(rig.sent[0].hex, c.hex);
    EXPECT_EQ(rig.sent[0].watched, c.watched);
  }
}

TEST_F(EquipStorageManagerTest, EveryReplyOfBothServicesHasItsHandler) {
  // The id is streamed into the failure text, since a loop would not otherwise show which reply
  // has no handler.
  for (std::int16_t id : EquipStorageManager::HandledReplies()) EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
  for (std::int16_t id : EquipManager::HandledReplies()) EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
}

TEST_F(EquipStorageManagerTest, UsingABuffItemNoneHeldSendsNothing) {
  EXPECT_FALSE(EquipStorageManager::SendUseBuff(909));
  EXPECT_TRUE(rig.sent.empty());
}

// One rig serves all the cases and they build on each other, so their order matters. Material
// 3001, for example, is set to 3 by the make, removed by the strengthen, added again with 0 by the
// shop refresh and set to 2 by the purchase.
TEST_F(EquipStorageManagerTest, EachReplyAppliesItsValuesAndTails) {
  p().AddEquipment(rig.held(10701, 5001));
  auto worn = rig.held(10702, 5002);
  worn->equipPos = 3;
  // This item sits in slot 3 of the station and not in the player's storage, so the Type_Sta
  // strengthen has to find it there.
  rig.station->equipments.insert(3, worn);
  // Starting from 9 shows that the special slot reply sets the count to its own 2 and does not add
  // to it.
  p().ModifyProps(3002, 9);
  auto ships = std::make_shared<ShipFactoryManager::ShipMap>();
  auto ship = row<Ship>(1);
  ship->type = 5;
  ship->Count(8);
  (*ships)[5] = ship;
  // A second ship type, there to prove that scrapping type 5 leaves type 6 at 4.
  auto other = row<Ship>(2);
  other->type = 6;
  other->Count(4);
  (*ships)[6] = other;
  ShipFactoryManager* shipyard = ShipFactoryManager::Find();
  ASSERT_NE(shipyard, nullptr);
  shipyard->ReplaceShips(ships);
  auto ammo = row<Ammo>(1);
  ammo->type = 2;
  ammo->Count = 9;
  AmmoManager::ammos.insert(2, ammo);
  // Goods 40 sells material 3001. Goods 41 gets no row, so the shop refresh that lists it must log
  // a warning and carry on.
  rig.tables->militaryGoodsSample.Add([] {
    auto g = row<MilitaryGoods>(40);
    g->propSid = 3001;
    return g;
  }());

  // Compares and then empties the recorder, so each case answers for its own events and an empty
  // list proves that a refusal broadcast nothing.
  auto expectEvents = [this](std::vector<std::string> expected) {
    EXPECT_EQ(rig.events, expected);
    rig.events.clear();
  };
  const std::vector<ReplyCase> cases = {
      {"make", 1178,
       [&](Bytes& b) {
         // The request has to go first: the reply gives uid 6001 but no sid, so 10703 is taken
         // from the record. The body goes on with the crystal and a count of material entries,
         // each a sid and an amount.
         rig.storage().SendMakeEquip(10703);
         b.b(true).i32(6001).i32(900).u8(1).i16(3001).i32(3);
       },
       [&] {
         auto made = p().GetEquipment(6001);
         ASSERT_NE(made, nullptr);
         EXPECT_EQ(made->sid, 10703);
         EXPECT_TRUE(made->IsNew);
         EXPECT_EQ(p().Crystal(), 900);
         EXPECT_EQ(propCount(3001), 3);
         EXPECT_EQ(rig.storage().producedEquipSid(), 0);
         expectEvents({"make 6001"});
       }},
      {"strengthen in storage", 1180,
       [&](Bytes& b) {
         // The reply does not name the item either. Uid 5001 comes from the record, and the new
         // row from nextSid of 10701, which is 10702.
         rig.storage().SendStrengthEquip(EquipStorageManager::Type_Bag, 0, 5001, 0);
         b.b(true).i8(1).i32(0).i8(0).i32(800).u8(1).i16(3001).i32(0);
       },
       [&] {
         auto next = p().GetEquipment(5001);
         EXPECT_EQ(next->sid, 10702);
         EXPECT_EQ(next->UID, 5001);
         EXPECT_EQ(propCount(3001), -1);  // a count below 1 removes it
         EXPECT_EQ(rig.storage().curStrengthEquipUid(), 0);
         expectEvents({"strengthen 5001 0 10702"});
       }},
      {"strengthen into slot 3 of station 77", 1180,
       [&](Bytes& b) {
         rig.storage().SendStrengthEquip(EquipStorageManager::Type_Sta, 77, 5002, 3);
         b.b(true).i8(2).i32(77).i8(3).i32(700).u8(0);
       },
       [&] {
         auto placed = *rig.station->equipments.find(3);
         EXPECT_EQ(placed->sid, 10703);
         EXPECT_EQ(placed->UID, 5002);
         EXPECT_EQ(placed->equipPos, 3);
         // The slot gets a new object with the same uid and position; the old one is not altered
         // in place, so a pointer kept from before still shows the old row.
         EXPECT_NE(placed, worn);
         EXPECT_EQ(p().Crystal(), 700);
         expectEvents({"strengthen 5002 3 10703"});
       }},
      {"strengthen of a top item", 1180,
       [&](Bytes& b) {
         // The case before left row 10703 in this slot. Its nextSid is 0, so the event carries no
         // item, which the recorder writes as 0.
         rig.storage().SendStrengthEquip(EquipStorageManager::Type_Sta, 77, 5002, 3);
         b.b(true).i8(2).i32(77).i8(3).i32(700).u8(0);
       },
       [&] { expectEvents({"strengthen 5002 3 0"}); }},
      {"special slot", 1550,
       [&](Bytes& b) {
         rig.storage().SendShipEquip(77, 4);
         b.b(true).i32(1).i32(4).i32(10702).i32(650).u8(1).i16(3002).i32(2);
       },
       [&] {
         EXPECT_EQ(p().Crystal(), 650);
         EXPECT_EQ(propCount(3002), 2);
         // Station 77 is not in the reply, so it has to come from the record of the request.
         expectEvents({"slot4 10702 4 77"});
       }},
      {"use buff", 1218, [](Bytes& b) { b.b(true).i16(909).i32(4); },
       [&] {
         EXPECT_EQ(p().GetGearsNum(909), 4);
         expectEvents({"use"});
       }},
      {"buy buff", 1221, [](Bytes& b) { b.b(true).i32(300).i32(-1).i16(909).i32(5); },
       [&] {
         EXPECT_EQ(p().Coin(), 300);
         EXPECT_EQ(p().GetGearsNum(909), 5);
         expectEvents({"buyBuff 909"});
       }},
      {"refused buy buff sets the coin after the text", 1221, [](Bytes& b) { b.b(false).text("no").i32(250).i32(9); },
       [&] {
         EXPECT_EQ(p().Coin(), 250);
         // Still the 5 from the purchase before: the 9 that follows the coin must not be taken for
         // a held count.
         EXPECT_EQ(p().GetGearsNum(909), 5);
         expectEvents({});
       }},
      {"refused shop refresh keeps its countdown", 1238, [](Bytes& b) { b.i32(120).b(false); },
       [&] {
         // The countdown stands ahead of the success flag in both shop replies, so it is applied
         // whether or not the request was granted.
         EXPECT_EQ(rig.storage().goodsRfreshTime, 120);
         expectEvents({});
       }},
      {"shop refresh", 1238, [](Bytes& b) { b.i32(90).b(true).u8(2).i16(40).i32(6).i16(41).i32(1); },
       [&] {
         EXPECT_EQ(rig.storage().goodsRfreshTime, 90);
         auto material = p().PropDic()->at(3001);  // added with count 0 for the shop
         EXPECT_EQ(material->number(), 0);
         // CanBuy is how many the shop still sells and is separate from the number held, which
         // stays 0 until a purchase.
         EXPECT_EQ(material->CanBuy, 6);
         EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "goods 41"), 1);
         expectEvents({"shop"});
       }},
      {"shop buy", 1239, [](Bytes& b) { b.i32(80).b(true).i32(55).i16(40).i32(5).i32(2); },
       [&] {
         EXPECT_EQ(rig.storage().goodsRfreshTime, 80);
         EXPECT_EQ(p().MilitaryIntegral(), 55);
         // After the integral the body reads goods 40, 5 left to buy, 2 now held. Mixing up the
         // last two would show here and on the next line.
         EXPECT_EQ(p().PropDic()->at(3001)->CanBuy, 5);
         EXPECT_EQ(propCount(3001), 2);
         expectEvents({"buyMaterial 40"});
       }},
      {"refused shop buy sets the integral after the text", 1239, [](Bytes& b) { b.i32(70).b(false).text("no").i32(44); },
       [&] {
         EXPECT_EQ(rig.storage().goodsRfreshTime, 70);
         EXPECT_EQ(p().MilitaryIntegral(), 44);
         expectEvents({});
       }},
      {"resolve to 7", 1283, [](Bytes& b) { b.b(true).i16(3002).i32(7).i32(60); },
       [&] {
         EXPECT_EQ(propCount(3002), 7);
         // The other material keeps its 2, so the reply touches just the sid it names.
         EXPECT_EQ(propCount(3001), 2);
         EXPECT_EQ(p().MilitaryIntegral(), 60);
         expectEvents({"resolve 3002 7"});
       }},
      {"resolve to 0", 1283, [](Bytes& b) { b.b(true).i16(3002).i32(0).i32(61); },
       [&] {
         EXPECT_EQ(propCount(3002), -1);
         expectEvents({"resolve 3002 0"});
       }},
      {"scrap ships", 1257, [](Bytes& b) { b.b(true).u8(5).i16(0); },
       [&] {
         // The 8 ships become 0, the count sent, not 8 minus something.
         EXPECT_EQ(ship->Count(), 0);
         EXPECT_EQ(other->Count(), 4);
         expectEvents({"ships 5 0"});
       }},
      {"scrap weapons", 1282, [](Bytes& b) { b.b(true).u8(2).i16(4); },
       [&] {
         EXPECT_EQ(ammo->Count, 4);
         expectEvents({"ammos 2 4"});
       }},
  };
  testing_support::runReplyCases(cases, [](std::int16_t id, const Bytes& body) { BaseRig::reply(id, body); });
}

// Each kind of request has its own record. A second request of the same kind is refused while the
// first waits, but the kinds do not hold each other up.
TEST_F(EquipStorageManagerTest, OneMakeStrengthenAndLevelUpWaitAtATime) {
  EXPECT_TRUE(rig.storage().SendMakeEquip(10701));
  EXPECT_FALSE(rig.storage().SendMakeEquip(10702));
  EXPECT_TRUE(rig.storage().InProduce());
  EXPECT_EQ(rig.storage().producedEquipSid(), 10701);
  EXPECT_TRUE(rig.storage().SendStrengthEquip(1, 0, 5001, 0));
  EXPECT_FALSE(rig.storage().SendStrengthEquip(1, 0, 5009, 0));
  EXPECT_EQ(rig.storage().curStrengthEquipUid(), 5001);
  EXPECT_TRUE(rig.storage().SendShipEquip(77, 4));
  EXPECT_FALSE(rig.storage().SendShipEquip(78, 4));
  // Six calls, three requests: a refused call must put nothing on the wire.
  EXPECT_EQ(rig.sent.size(), 3u);

  // A refusal clears the record, so the pop-up may send again.
  Bytes refused;
  refused.b(false).text("no");
  BaseRig::reply(1178, refused);
  BaseRig::reply(1180, refused);
  BaseRig::reply(1550, refused);
  EXPECT_FALSE(rig.storage().InProduce());
  EXPECT_FALSE(rig.storage().StrengthenPending());
  EXPECT_FALSE(rig.storage().LevelUpPending());
  EXPECT_TRUE(rig.storage().SendMakeEquip(10702));

  // A reply with nothing waiting applies only its absolute values.
  Bytes made;
  made.b(true).i32(7001).i32(500).u8(0);
  BaseRig::reply(1178, made);
  // The first copy uses up the record for 10702 and creates item 7001. The second finds no record,
  // so it creates nothing and broadcasts nothing, which is why a single "make 7001" is expected
  // below.
  BaseRig::reply(1178, made);
  EXPECT_EQ(p().GetEquipment(7001)->sid, 10702);
  Bytes strengthened;
  strengthened.b(true).i8(1).i32(0).i8(0).i32(400).u8(0);
  BaseRig::reply(1180, strengthened);
  // With no strengthen waiting, the crystal is still set to 400, but no item changes and no event
  // follows.
  EXPECT_EQ(p().Crystal(), 400);
  EXPECT_EQ(p().GetEquipment(7001)->sid, 10702);
  EXPECT_EQ(rig.events, std::vector<std::string>{"make 7001"});

  // Back at login nothing waits.
  rig.storage().SendMakeEquip(10701);
  // UnInitialize must drop the record; if it stayed, the next session could not make anything
  // until a reply came.
  GeneralManager::UnInitialize();
  EXPECT_FALSE(rig.storage().InProduce());
}

TEST_F(EquipStorageManagerTest, TheGoodsCacheIsFilledOnceTheFirstRowOfAnIdWinning) {
  auto first = row<MilitaryGoods>(40);
  first->propSid = 3001;
  auto repeat = row<MilitaryGoods>(40);
  repeat->propSid = 3002;
  rig.tables->militaryGoodsSample.Add(first);
  rig.tables->militaryGoodsSample.Add(repeat);
  // The first call fills the cache from the table, so the rows have to be there before anyone asks
  // for it.
  const auto& cache = rig.storage().MilitaryGoodSampleCache();
  ASSERT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.at(40)->propSid, 3001);
  rig.tables->militaryGoodsSample.Add(row<MilitaryGoods>(41));
  // A later call gives the same object without reading the table again: row 41 was added after the
  // fill and stays out.
  EXPECT_EQ(&rig.storage().MilitaryGoodSampleCache(), &cache);
  EXPECT_EQ(cache.size(), 1u);
}

}  // namespace

namespace {

TEST(ResolveReturn, IsMultipliedWithoutOverflow) {
  Props material;
  material.returnIntegral = 5;
  EXPECT_EQ(EquipStorageManager::ResolveReturn(material, 3), 15);
  material.returnIntegral = 2'000'000;
  // 2,000,000 times 2,000 is 4,000,000,000, above the signed 32-bit limit of 2,147,483,647, so the
  // product has to be formed in 64 bits.
  EXPECT_EQ(EquipStorageManager::ResolveReturn(material, 2'000), 4'000'000'000LL);
}

}  // namespace

namespace {

// A handler must read the whole body before it applies any of it, or a reply that ends early would
// leave the player half updated.
TEST(EquipStorageReplies, ACutReplyChangesNothing) {
  ItemsRig rig;
  Player& p = *Player::player;
  p.Crystal(50);
  ASSERT_TRUE(rig.storage().SendMakeEquip(10701));
  // The materials block promises two entries and carries one.
  EXPECT_ANY_THROW(BaseRig::reply(1178, Bytes().b(true).i32(6001).i32(900).u8(2).i16(3001).i32(3)));
  // The uid and the crystal 900 were readable before the body ran out, yet neither may reach the
  // player.
  EXPECT_EQ(p.Crystal(), 50);
  EXPECT_EQ(p.GetPropNum(3001), 0);
  EXPECT_EQ(p.GetEquipment(6001), nullptr);
  // The record is cleared even though reading threw; otherwise no further make could be sent.
  EXPECT_FALSE(rig.storage().InProduce());
  // Here the one entry promised has its sid but no amount, so the crystal before it must not be
  // applied.
  EXPECT_ANY_THROW(BaseRig::reply(1179, Bytes().b(true).i32(900).i8(1).i16(3001)));
  EXPECT_EQ(p.Crystal(), 50);
}

}  // namespace
