/*
 * Drives the blueprint manager from both ends: calls on it are compared byte by byte with the
 * requests they send, and hand-built reply bodies are delivered by id to its registered handlers.
 * The fixture subscribes to the manager's messages and turns most of them into short strings in
 * events, so one comparison checks which were raised, in what order and that no other listened one
 * was. Owned blueprints are read back by ship type as lists of uids, where order matters too.
 * Fitted state, reveals and new marks depend on records filed earlier in the same test, so the
 * order of the steps counts.
 */
#include "base/blueprints/BlueMapManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/tables/rows/UnitServices.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "player/Player.h"
#include "proto/ResearchBlueprint.pb.h"
#include "proto/replaceBlueprint.pb.h"
#include "tests/base/blueprints/BlueprintRig.h"
#include "tests/support/BlueprintTables.h"
#include "tests/support/BlueprintWire.h"
#include "tests/support/HexBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using Corvane::Net::ByteBuffer;
using Corvane::UI::UiTag;
using namespace testing_support;
using BlueprintList = BlueMapManager::BlueprintList;
using ListPtr = std::shared_ptr<const BlueprintList>;

// Lays a request out as the expected strings show it: main id low byte first, then the sub id,
// then the body. Main id 3036 is 0x0BDC, which is why the strings in these tests begin with DC 0B.
std::string hex(const RecordedRequest& r) {
  std::vector<std::uint8_t> all{static_cast<std::uint8_t>(r.mainId & 0xFF), static_cast<std::uint8_t>(r.mainId >> 8),
                                r.subId};
  all.insert(all.end(), r.body.begin(), r.body.end());
  return hexOf(std::string(all.begin(), all.end()));
}

// Appends a protobuf message the way the protobuf replies carry it: a 32-bit byte count, then the
// serialized bytes. Returns the same buffer, so the call can be passed straight to deliverReply.
template <class M>
Bytes& sized(Bytes& b, const M& message) {
  const std::string raw = message.SerializeAsString();
  b.i32(static_cast<std::int32_t>(raw.size()));
  return b.append(std::vector<std::uint8_t>(raw.begin(), raw.end()));
}

// Holds a started manager, the requests it sends and what it announces. The manager pointer and
// the tables reference are taken from rig, so rig has to stay declared ahead of them.
class BlueprintManager : public ::testing::Test {
 protected:
  testing_support::PlayerViewStub playerScreens;
  BlueprintManager() {
    // The panel is read at the time of the call, so a test can change the member halfway and the
    // manager sees the new one.
    playerScreens.currentPanel = [this] { return panel; };
    playerScreens.playBlueprintReveal = [this](const BlueprintList& gained, const std::shared_ptr<Blueprint>& old) {
      reveals.push_back({gained, old});
    };
    listen(EGameEvent::E_blueprint_ChangeDarkMatter, "dark");
    listen(EGameEvent::E_blueprint_SellSucess, "sold");
    listen(EGameEvent::E_REFRESH_RED_MAP_RESET_TIME, "settings");
    listen(EGameEvent::SELECT_RESETED_BLUEPRINT_RSP, "chosen");
    listen(EGameEvent::E_ResearchBlueMap_Rsp, "researched");
    listen(EGameEvent::E_ResetResearchBlueMap_Rsp, "research reset");
    listenWith<std::int32_t>(EGameEvent::E_blueprint_ExtractBoxSuccess, "drawn");
    listenWith<std::int32_t>(EGameEvent::E_blueprint_RefreshBlueprint, "equipped");
    listenWith<std::int32_t>(EGameEvent::E_blueprint_EquipBlueprintFailed, "equip refused");
    listenWith<std::int32_t>(EGameEvent::E_RESET_RED_MAP_RSP, "red reset");
    listenWith<std::int32_t>(EGameEvent::E_RESET_BLUEMAP_SKILL_RSP, "skill reset");
    listenWith<std::int16_t>(EGameEvent::E_blueprint_HasNewBlueprint, "new");
    listenWith<bool>(EGameEvent::E_blueprint_CanFreeExtract, "free");
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_blueprint_ExtractSuccess,
                                             Listener<ListPtr>(this, "extract", [this](const ListPtr& list) {
                                               events.push_back("extract " + (list ? std::to_string(list->size()) : "none"));
                                             })));
    // Box info goes to its own vector and leaves no entry in events, so a test that expects an
    // exact event list doesn't see it there.
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_blueprint_RefreshBoxInfo,
        Listener<std::vector<std::int32_t>>(this, "box", [this](const std::vector<std::int32_t>& info) { boxInfo = info; })));
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_REPLACE_RED_MAP_RSP,
        Listener<std::vector<std::int32_t>>(this, "replace", [this](const std::vector<std::int32_t>& uids) {
          events.push_back("replaced " + std::to_string(uids.size()));
        })));
  }
  // The listeners write into members of this fixture, so they are dropped before those members are
  // destroyed.
  ~BlueprintManager() override { subs.clear(); }

  void listen(EGameEvent event, std::string name) {
    subs.emplace_back(Messenger::AddListener(event, Listener<>(this, name.c_str(), [this, name] { events.push_back(name); })));
  }
  // For messages with one number: the value is appended to the name, so an event reads as "drawn
  // 2". A bool prints as 0 or 1, which gives "free 1".
  template <class T>
  void listenWith(EGameEvent event, std::string name) {
    subs.emplace_back(Messenger::AddListener(
        event, Listener<T>(this, name.c_str(), [this, name](const T& v) { events.push_back(name + " " + std::to_string(v)); })));
  }

  // The uids of the owned list of a type, in order.
  std::vector<std::int32_t> uids(std::int16_t type) const {
    std::vector<std::int32_t> out;
    if (const BlueprintList* list = manager->hasAllBluemap().find(type)) {
      for (const auto& bp : *list) out.push_back(bp->uid);
    }
    return out;
  }
  // Files records through the manager's own list reader rather than a reply, so a test can set up
  // owned blueprints without the events a reply raises.
  void file(std::vector<BlueprintRecord> records) {
    Bytes b;
    blueprintList(b, records);
    ByteBuffer in(std::vector<std::uint8_t>(b.data()));
    manager->BytesReadBlueMaps(in);
  }

  LogCapture log;
  SentRequests sent;
  blueprint_tests::BlueprintRig rig;
  std::shared_ptr<SampleFactory>& tables = rig.tables;
  BlueMapManager* manager = rig.manager;
  UiTag panel = UiTag::BlueMap;
  struct Reveal {
    BlueprintList gained;
    std::shared_ptr<Blueprint> old;
  };
  std::vector<Reveal> reveals;
  std::vector<std::string> events;
  std::vector<std::int32_t> boxInfo;
  std::vector<Messenger::Subscription> subs;
};

TEST_F(BlueprintManager, RequestBodiesAndWatchFlags) {
  manager->ResearchBlueMap(5, 7, 9);
  manager->SendRefreshResetTime();
  // No settings reply has arrived in this test, so the settings are created by hand. The re-roll
  // request below still carries cost kind 5.
  manager->m_restmapInfo.emplace();
  manager->SendResetAttr(12, 13);
  manager->SendBlueprintExtract(3, 10);
  manager->SendBlueprintSell({4, 5});
  manager->SendBlueprintEquip(4, 1);
  manager->ResearchBlueMap(5, 7, 0);
  manager->SendChooseMap(8);
  ASSERT_EQ(sent.sent.size(), 8u);
  // After the three id bytes comes the length 6, then field 1 = 5 (08 05) and field 2 as a packed
  // list of two bytes, 07 09. With a second cost of 0 the list shrinks to 07 and the length to 5,
  // as sent[6] shows.
  EXPECT_EQ(hex(sent.sent[0]), "DC 0B 0D 06 00 00 00 08 05 12 02 07 09");
  EXPECT_FALSE(sent.sent[0].watched);
  EXPECT_EQ(hex(sent.sent[1]), "DC 0B 0A");
  EXPECT_EQ(hex(sent.sent[2]), "DC 0B 11 06 00 00 00 08 0C 10 05 18 0D");  // cost kind 5, key 13
  EXPECT_TRUE(sent.sent[2].watched);
  // These three bodies are plain fields without a length in front: a 16-bit 3 and a byte 10 here,
  // a 32-bit count and two uids for the sale, and a 32-bit uid with a byte for equipping.
  EXPECT_EQ(hex(sent.sent[3]), "DC 0B 02 03 00 0A");
  EXPECT_EQ(hex(sent.sent[4]), "DC 0B 06 02 00 00 00 04 00 00 00 05 00 00 00");
  EXPECT_EQ(hex(sent.sent[5]), "DC 0B 05 04 00 00 00 01");
  EXPECT_EQ(hex(sent.sent[6]), "DC 0B 0D 05 00 00 00 08 05 12 01 07");  // no second cost
  EXPECT_TRUE(sent.sent[7].watched);
  // The box open request waits for hasOperator.
  manager->hasOperator = false;
  // While hasOperator is false the call sends nothing and doesn't queue either: after the flag is
  // set again, one further call gives a count of exactly one.
  manager->SendBlueprintOpen();
  EXPECT_EQ(sent.count(3036, 4), 0u);
  manager->hasOperator = true;
  manager->SendBlueprintOpen();
  EXPECT_EQ(sent.count(3036, 4), 1u);
}

// The reply offers kind 2, count 50 and another icon, yet the manager holds kind 5, count 1 and
// its own icon, while is_open and reset_cost are taken as sent. Code that shows or sends the
// re-roll cost therefore can't be steered by the reply.
TEST_F(BlueprintManager, TheAttributeReRollCostIsFixedWhateverTheSettingsSay) {
  Proto::LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM settings;
  settings.set_is_open(true);
  settings.set_reset_cost(30);
  settings.set_attr_reset_cost_type(2);
  settings.set_attr_reset_cost_count(50);
  settings.set_attr_reset_cost_icon("Icon_other");
  Bytes b;
  deliverReply(1331, sized(b, settings));
  ASSERT_TRUE(manager->m_restmapInfo);
  EXPECT_TRUE(manager->m_restmapInfo->isOpen);
  EXPECT_EQ(manager->m_restmapInfo->resetCost, 30);
  EXPECT_EQ(manager->m_restmapInfo->attrResetCostType, 5);
  EXPECT_EQ(manager->m_restmapInfo->attrResetCost, 1);
  EXPECT_EQ(manager->m_restmapInfo->attrResetCostIcon, "Icon_bluemap_2003");
  manager->SendResetAttr(1, 11);
  // Parses the recorded body back through the length-prefixed reader, so the check covers what was
  // really sent and not just the held settings.
  Proto::CLIENT_LOGIC_REPLACE_BLUEPRINT_ATTR body;
  ByteBuffer in(std::vector<std::uint8_t>(sent.sent.back().body));
  Corvane::Net::ProtoBody::readInto(in, body);
  EXPECT_EQ(body.cost_type(), 5);
  EXPECT_EQ(events, (std::vector<std::string>{"settings"}));
}

// The type comes from the table row, so 105 and 103 go under type 1 and 205 under type 2. Within a
// type the uid is the key: reading uid 1 again keeps its place ahead of 3 but takes the new flag.
TEST_F(BlueprintManager, FilingByTypeWithoutDuplicates) {
  file({{.sid = 105, .uid = 1}, {.sid = 205, .uid = 2}, {.sid = 103, .uid = 3}});
  file({{.sid = 105, .uid = 1, .researchLevel = 0, .isNew = true}});  // a re-read replaces in place
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(uids(2), (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(manager->GetBlueprintByUid(1)->isNew);
  EXPECT_EQ((std::vector<std::int16_t>(manager->hasAllBluemap().keys().begin(), manager->hasAllBluemap().keys().end())),
            (std::vector<std::int16_t>{1, 2}));
  // A second fitted blueprint of a type is not filed.
  auto fitted = tables->blueMapsSample.getInstance(104);
  fitted->uid = 10;
  fitted->isEquiped = true;
  manager->AddBlueMap(fitted);
  // Type 1 already holds fitted uid 10, so uid 11 is turned away even though its uid is new. A
  // type keeps at most one fitted blueprint this way.
  auto another = tables->blueMapsSample.getInstance(106);
  another->uid = 11;
  another->isEquiped = true;
  manager->AddBlueMap(another);
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{1, 3, 10}));
  // The ship reader files through the manager.
  Bytes ship;
  // The ship's data puts a flag ahead of the blueprint record.
  ship.b(true);
  blueprintRecord(ship, {.sid = 203, .uid = 20});
  ByteBuffer in(std::vector<std::uint8_t>(ship.data()));
  auto row = tables->shipSample.getInstance(1001);
  row->BlueMapBytesRead(in, true);
  EXPECT_EQ(uids(2), (std::vector<std::int32_t>{2, 20}));
  // An unknown row id is read past and dropped.
  file({{.sid = 999, .uid = 30}, {.sid = 101, .uid = 31}});
  EXPECT_EQ(log.count(plat::LogLevel::Error, "blueprint sid err:999"), 1);
  EXPECT_FALSE(manager->GetBlueprintByUid(30));
  EXPECT_TRUE(manager->GetBlueprintByUid(1, 31));
}

// bytesRead starts after the row id, so the id is taken off the buffer before each call. Reading
// replaces the attributes held before: key 12 is gone after a record that has none.
TEST_F(BlueprintManager, ARawRecordKeepsKeysInReadingOrder) {
  ByteBuffer out;
  writeBlueprint(out, BlueprintRecord{.sid = 105, .uid = 3, .property = {}});
  writeBlueprint(out, BlueprintRecord{.sid = 105, .uid = 4, .property = {{16, 1.0f}, {11, 2.0f}, {16, 3.0f}}});
  ByteBuffer in(out.byteArry());
  auto bp = tables->blueMapsSample.getInstance(105);
  bp->property.insert_or_assign(12, 9.0f);
  in.readShort();
  bp->bytesRead(in);
  EXPECT_TRUE(bp->property.empty());
  EXPECT_EQ(bp->propertyNum, 0);
  in.readShort();
  bp->bytesRead(in);
  // Keys 16, 11, 16 leave two entries: the repeated key takes the later value 3.0 but keeps its
  // first place. propertyNum is still 3, the number of pairs read, so it must not be used as the
  // size of the map.
  EXPECT_EQ((std::vector<std::pair<std::int16_t, float>>(bp->property.begin(), bp->property.end())),
            (std::vector<std::pair<std::int16_t, float>>{{16, 3.0f}, {11, 2.0f}}));
  EXPECT_EQ(bp->propertyNum, 3);
}

// The level limit is inclusive: level 5 gives five rows and level 0 none. The tables hold seven
// rows for each of two ship types, 14 in all, and a type without rows, such as 5, needs level 0.
TEST_F(BlueprintManager, ResearchRowsAndCatalogue) {
  EXPECT_TRUE(manager->GetBlueprintResearchLessLevel(1, 0).empty());
  EXPECT_EQ(manager->GetBlueprintResearchLessLevel(1, 5).size(), 5u);
  EXPECT_EQ(manager->GetBlueprintResearchLessLevel(2, 3).size(), 3u);
  EXPECT_EQ(manager->AllBlueMap().size(), 14u);
  EXPECT_EQ(manager->GetBlueMapByShipType(2).size(), 7u);
  EXPECT_EQ(manager->GetNeedLevelByShipType(2), 7);
  EXPECT_EQ(manager->GetNeedLevelByShipType(5), 0);
  EXPECT_EQ(manager->GetBlueprintBySid(203)->level, 3);
}

TEST_F(BlueprintManager, DrawReplyByBytes) {
  Bytes ok;
  // In kind 2 a flag sits between the kind and the three amounts; in kind 1 below the amounts
  // follow at once. Reading one layout as the other would shift the coin, metal and crystal
  // values.
  ok.b(true).u8(2).b(false).i32(100).i32(200).i32(300);
  blueprintList(ok, {{.sid = 101, .uid = 1}, {.sid = 202, .uid = 2}});
  manager->hasOperator = false;
  deliverReply(1236, ok);
  EXPECT_EQ(Player::player->Coin(), 100);
  EXPECT_EQ(Player::player->Metal(), 200);
  EXPECT_EQ(Player::player->Crystal(), 300);
  EXPECT_TRUE(manager->hasOperator);
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{1}));
  Bytes kind1;
  kind1.b(true).u8(1).i32(1).i32(2).i32(3);
  blueprintList(kind1, {{.sid = 103, .uid = 3}});
  deliverReply(1236, kind1);
  EXPECT_EQ(Player::player->Coin(), 1);
  // A refusal carries only a text. It still has to set hasOperator again, or the next box open
  // request would be held back, and it announces the extraction with a null list, logged as
  // "extract none".
  Bytes refused;
  refused.b(false).text("Box_Refused");
  manager->hasOperator = false;
  deliverReply(1236, refused);
  EXPECT_TRUE(manager->hasOperator);
  EXPECT_EQ(events, (std::vector<std::string>{"drawn 2", "extract 2", "drawn 1", "extract 1", "extract none"}));
}

// The amounts come before the list on the wire, yet coin stays 0 when the list turns out bad. The
// handler must therefore read the whole reply before it applies or announces anything.
TEST_F(BlueprintManager, AShortOrOversizedListChangesNothing) {
  Bytes tooMany;
  tooMany.b(true).u8(1).i32(7).i32(8).i32(9).i32(1000);
  blueprintRecord(tooMany, {.sid = 101, .uid = 1});
  EXPECT_THROW(deliverReply(1236, tooMany), Corvane::Net::BufferFormatError);
  Bytes negative;
  negative.b(true).u8(1).i32(7).i32(8).i32(9).i32(-1);
  EXPECT_THROW(deliverReply(1236, negative), Corvane::Net::BufferFormatError);
  // The count of 2 is plausible, but the second record stops after its row id and uid. The error
  // comes up in the middle of the list, when the first record has already been read, and that one
  // must not be filed either.
  Bytes cut;
  cut.b(true).u8(1).i32(7).i32(8).i32(9).i32(2);
  blueprintRecord(cut, {.sid = 101, .uid = 1}).i16(102).i32(2);
  EXPECT_ANY_THROW(deliverReply(1236, cut));
  EXPECT_EQ(Player::player->Coin(), 0);
  EXPECT_TRUE(manager->hasAllBluemap().empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(BlueprintManager, BoxStateReply) {
  Bytes b;
  // Eleven values are sent and ten reach the box info: the flag between 6 and 60 is left out of
  // the list and raised as the free extract event instead.
  b.i32(0).u8(3).u8(5).u8(4).u8(6).b(true).i32(60).u8(2).u8(7).i32(8).i32(20);
  deliverReply(1243, b);
  EXPECT_EQ(boxInfo, (std::vector<std::int32_t>{0, 3, 5, 4, 6, 60, 2, 7, 8, 20}));
  EXPECT_EQ(events, (std::vector<std::string>{"free 1"}));
}

TEST_F(BlueprintManager, BuyOpenAndAddReplies) {
  Bytes buy;
  buy.b(true).i32(55);
  blueprintRecord(buy, {.sid = 104, .uid = 4});
  deliverReply(1244, buy);
  EXPECT_EQ(Player::player->darkMatter, 55);
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{4}));
  // A box open reply that arrives while hasOperator is false is ignored completely, so uid 5 isn't
  // filed until the flag is set and the reply comes again.
  manager->hasOperator = false;
  Bytes open;
  blueprintList(open, {{.sid = 105, .uid = 5}});
  deliverReply(1245, open);
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{4}));
  manager->hasOperator = true;
  deliverReply(1245, open);
  deliverReply(1245, open);  // filed once
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{4, 5}));
  Bytes none;
  // The count decides how much is read: with 0 the record behind it is left alone, and -3 counts
  // as nothing rather than as an error, unlike the negative count in a draw reply.
  none.i16(0);
  blueprintRecord(none, {.sid = 106, .uid = 6});
  deliverReply(1316, none);
  Bytes negative;
  negative.i16(-3);
  deliverReply(1316, negative);
  Bytes two;
  two.i16(2);
  blueprintRecord(two, {.sid = 106, .uid = 6, .isNew = true});
  blueprintRecord(two, {.sid = 206, .uid = 7});
  deliverReply(1316, two);
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{4, 5, 6}));
  EXPECT_EQ(uids(2), (std::vector<std::int32_t>{7}));
  EXPECT_TRUE(manager->newBPShipList().empty());  // no new marks from 1316
  EXPECT_EQ(events, (std::vector<std::string>{"dark"}));
}

TEST_F(BlueprintManager, SaleAndEquipApplyWithoutAnyPanel) {
  file({{.sid = 105, .uid = 1, .isNew = true}, {.sid = 106, .uid = 2}, {.sid = 205, .uid = 3}});
  manager->HasNewBluePrint(1);
  auto yard = tables->shipSample.getInstance(1001);
  // The sale reply brings only the new dark matter amount, no uids. The manager removes the uids
  // it sent in the request, so the request has to come before the reply.
  manager->SendBlueprintSell({1, 3});
  Bytes sold;
  sold.b(true).i32(77);
  deliverReply(1247, sold);
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(uids(2).empty());
  EXPECT_FALSE(manager->HasNewMark(1));  // the new one was sold
  EXPECT_EQ(Player::player->darkMatter, 77);

  manager->SendBlueprintEquip(2, 1);
  // The refusal names no blueprint, yet the event carries uid 2, which can only come from the
  // equip request sent just before. The fitted flag changes on the accepting reply, not on
  // sending.
  Bytes refused;
  refused.b(false).text("Equip_Refused");
  deliverReply(1246, refused);
  EXPECT_FALSE(manager->GetBlueprintByUid(2)->isEquiped);
  Bytes ok;
  ok.b(true).i32(2);
  deliverReply(1246, ok);
  EXPECT_TRUE(manager->GetBlueprintByUid(2)->isEquiped);
  EXPECT_EQ(events, (std::vector<std::string>{"dark", "sold", "equip refused 2", "equipped 2"}));
}

TEST_F(BlueprintManager, AResetKeepsBothUntilTheChoiceRemovesOne) {
  file({{.sid = 107, .uid = 1}});
  Bytes reset;
  // The reply gives the ship type, the uid of the old blueprint and then the new record. The
  // record's own flag is false, yet the type gets a new mark below: the reset sets it by itself.
  reset.b(true).i16(1).i32(1);
  blueprintRecord(reset, {.sid = 107, .uid = 2, .isNew = false});
  deliverReply(1350, reset);
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(reveals.size(), 1u);
  ASSERT_EQ(reveals[0].gained.size(), 1u);
  EXPECT_EQ(reveals[0].gained[0]->uid, 2);
  ASSERT_TRUE(reveals[0].old);
  EXPECT_EQ(reveals[0].old->uid, 1);
  EXPECT_TRUE(manager->HasNewMark(1));
  Proto::LOGIC_CLIENT_SELECT_RESETED_BLUEPRINT chosen;
  chosen.set_success(true);
  chosen.set_ship_type(1);
  chosen.set_delete_uid(1);
  Bytes b;
  deliverReply(1335, sized(b, chosen));
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{2}));
  EXPECT_FALSE(manager->HasNewMark(1));  // no new blueprint left of the type
  // Off the blueprint panels nothing is revealed.
  panel = UiTag::MainScreen;
  Bytes red;
  red.b(true).i16(1).i32(2);
  blueprintRecord(red, {.sid = 107, .uid = 3});
  deliverReply(1332, red);
  EXPECT_EQ(reveals.size(), 1u);
  EXPECT_EQ(events, (std::vector<std::string>{"skill reset 1", "chosen", "red reset 2"}));
}

TEST_F(BlueprintManager, ExchangeAndResetedRecords) {
  file({{.sid = 107, .uid = 1}, {.sid = 207, .uid = 2}});
  Bytes none;
  // The layout is a count, that many pairs of type and uid to give up, and then the one record
  // gained. A count of 0 gives nothing up and the gained blueprint is still filed.
  none.b(true).u8(0);
  blueprintRecord(none, {.sid = 207, .uid = 3});
  deliverReply(1333, none);
  EXPECT_EQ(uids(2), (std::vector<std::int32_t>{2, 3}));
  Bytes two;
  // Gives up uid 1 of type 1 and uid 2 of type 2 for one new blueprint, so type 2 is left with uid
  // 3 from the exchange before.
  two.b(true).u8(2).i16(1).i32(1).i16(2).i32(2);
  blueprintRecord(two, {.sid = 107, .uid = 4});
  deliverReply(1333, two);
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(uids(2), (std::vector<std::int32_t>{3}));
  // Drops anything the exchanges may have revealed, so the count below belongs to the two 1334
  // replies alone.
  reveals.clear();
  // The first record is the old blueprint and the second the one gained, and both are filed.
  // Delivering the reply twice reveals and announces twice, but the uids stop the lists from
  // growing.
  Bytes reseted;
  blueprintRecord(reseted, {.sid = 207, .uid = 5});
  blueprintRecord(reseted, {.sid = 207, .uid = 6});
  deliverReply(1334, reseted);
  deliverReply(1334, reseted);  // filed once each
  EXPECT_EQ(uids(2), (std::vector<std::int32_t>{3, 5, 6}));
  ASSERT_EQ(reveals.size(), 2u);
  ASSERT_EQ(reveals[0].gained.size(), 1u);
  EXPECT_EQ(reveals[0].gained[0]->uid, 6);
  ASSERT_TRUE(reveals[0].old);
  EXPECT_EQ(reveals[0].old->uid, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"replaced 0", "replaced 2", "new 2", "new 2"}));
}

TEST_F(BlueprintManager, ResearchRepliesRefillTheHeldBlueprint) {
  file({{.sid = 107, .uid = 1}, {.sid = 107, .uid = 2}, {.sid = 107, .uid = 3}});
  Proto::LOGIC_CLIENT_RESEARCH done;
  done.mutable_result()->set_is_success(true);
  done.mutable_blueprint()->set_sid(107);
  done.mutable_blueprint()->set_uid(1);
  done.mutable_blueprint()->set_researchlevel(2);
  // Uids 2 and 3 are used up by the research and leave the owned list, while uid 1 stays and is
  // refilled from the record.
  done.add_removed_uid(2);
  done.add_removed_uid(3);
  Bytes b;
  deliverReply(1500, sized(b, done));
  EXPECT_EQ(manager->GetBlueprintByUid(1)->researchLevel, 2);
  EXPECT_EQ(uids(1), (std::vector<std::int32_t>{1}));
  Proto::LOGIC_CLIENT_RESET_RESEARCH reset;
  reset.mutable_result()->set_is_success(true);
  // A uid that isn't owned is logged and no blueprint is created for it. The reset event is raised
  // all the same, so listeners can't take it as proof that a blueprint changed.
  reset.mutable_blueprint()->set_uid(42);
  Bytes r;
  deliverReply(1501, sized(r, reset));
  EXPECT_EQ(log.count(plat::LogLevel::Log, "no such bluemap uid42"), 1);
  // The failed reply leaves its research level unset, which protobuf reads as 0. The level staying
  // at 2 shows that the record isn't applied, and no event is raised for it.
  Proto::LOGIC_CLIENT_RESEARCH failed;
  failed.mutable_result()->set_err_info("busy");
  failed.mutable_blueprint()->set_uid(1);
  Bytes f;
  deliverReply(1500, sized(f, failed));
  EXPECT_EQ(manager->GetBlueprintByUid(1)->researchLevel, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"researched", "research reset"}));
}

// The reply's ids are 32 bits wide and the held ones 16. Each out-of-range value gives one warning
// and its own fallback: the row keeps the held id, the weapon becomes 0 and the attribute is
// skipped, while the rest of the record is still applied.
TEST_F(BlueprintManager, ARefilledBlueprintTakesTheRecordsRowIdsAndWarnsOfValuesOutOfRange) {
  constexpr std::int32_t kHigh = 1 << 16;  // its low 16 bits would name an existing value
  struct Case {
    const char* what;
    std::int32_t replySid, replyWeapon, replyKey;
    std::int16_t heldSid, heldWeapon;
    bool keyHeld;  // attribute 11 held afterwards
    int warnings;
  };
  const Case cases[] = {
      {"another row", 107, 5, 11, 107, 5, true, 0},
      {"a row id out of range keeps the held one", kHigh + 107, 5, 11, 106, 5, true, 1},
      {"a skill weapon out of range is none", 107, kHigh + 5, 11, 107, 0, true, 1},
      {"an attribute out of range is skipped", 107, 5, kHigh + 11, 107, 5, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    // Starts each case from row 106 under the same uid, so a sid of 107 afterwards means the
    // reply's row was taken. Cutting 65536 + 107 down to 16 bits would also give 107, which the
    // expected 106 rules out.
    file({{.sid = 106, .uid = 1}});
    Proto::LOGIC_CLIENT_RESET_RESEARCH reset;
    reset.mutable_result()->set_is_success(true);
    Proto::Blueprint& record = *reset.mutable_blueprint();
    record.set_sid(c.replySid);
    record.set_uid(1);
    record.set_weaponeffectsid(c.replyWeapon);
    auto* attribute = record.add_attributevaluemap();
    attribute->set_key(c.replyKey);
    attribute->set_value(2.5f);
    Bytes b;
    deliverReply(1501, sized(b, reset));
    const auto held = manager->GetBlueprintByUid(1);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->sid, c.heldSid);
    EXPECT_EQ(held->weaponSid, c.heldWeapon);
    EXPECT_EQ(held->property.find(11) != nullptr, c.keyHeld);
    EXPECT_EQ(held->property.size(), c.keyHeld ? 1u : 0u);
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "out of range"), c.warnings);
  }
}

// Uses the free functions instead of the manager's methods. They must reach the same manager: the
// gained record shows up in its lists with a new mark, and clearing empties them.
TEST_F(BlueprintManager, GainsAndSnapshotsGoThroughThePlayerEntries) {
  Proto::Blueprint record;
  record.set_sid(205);
  record.set_uid(9);
  record.set_isnew(true);
  GainBlueprintRecord(tables->blueMapsSample.getInstance(205), record);
  EXPECT_EQ(uids(2), (std::vector<std::int32_t>{9}));
  EXPECT_TRUE(manager->HasNewMark(2));
  ClearOwnedBlueprints();
  EXPECT_TRUE(manager->hasAllBluemap().empty());
}

}  // namespace
