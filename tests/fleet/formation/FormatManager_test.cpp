/*
 * Drives the formation manager from both ends: its send methods are checked by the requests they
 * leave behind, and its reply handlers by bodies fed through the registered message ids. The
 * manager works on several formation sets, the normal one, the drill sets and those of fleets
 * marching on the map, and static or member indexes choose which one a call addresses. Many tests
 * therefore set an index first and then call. Replies may also touch the shipyard stock, the
 * player's money, the presets and the event messenger, and a reply that fails to parse must leave
 * all that the test looks at unchanged.
 */
#include "fleet/formation/FormatManager.h"

#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "net/ProtoBody.h"
#include "player/SnapshotSections.h"
#include "tests/support/MapViewStub.h"
#include "proto/saveFormation.pb.h"
#include "proto/SlgClient.pb.h"
#include "tests/fleet/formation/FleetRig.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using namespace fleet_tests;
namespace ProtoBody = Corvane::Net::ProtoBody;

template <class M>
M parsed(const RecordedRequest& r) {
  // The recorded body is copied into the buffer, so a request stays intact and can be parsed more
  // than once.
  ByteBuffer in{std::vector<std::uint8_t>(r.body)};
  return ProtoBody::read<M>(in);
}

class Formats : public ::testing::Test {
 protected:
  // The normal formations: tracks 52 and 54.
  void normalFormations() {
    ByteBuffer out;
    // Track 52 carries 3 ships of type 1 and track 54 carries 2 ships of type 6. Many expected
    // numbers below go back to these two records.
    writeFormationList(out, {FormationRecord::filled(52, 1, 3), FormationRecord::filled(54, 6, 2)});
    ByteBuffer in = readable(out);
    // Set 0 is the normal set.
    m().bytesReadFleets(in, 0);
  }
  FormatManager& m() { return *rig.manager; }
  // Records the formations carried by an event.
  void listen(EGameEvent event) {
    // The subscriptions are kept in the fixture, so a listener stays registered after this helper
    // returns.
    subscriptions.emplace_back(Messenger::AddListener(
        event, Listener<std::shared_ptr<Formation>>(this, "heard", [this](const std::shared_ptr<Formation>& f) {
          heard.push_back(f);
        })));
  }

  FleetRig rig;
  std::vector<Messenger::Subscription> subscriptions;
  std::vector<std::shared_ptr<Formation>> heard;
};

TEST_F(Formats, RequestBodies) {
  m().sendSelectShip(6, 53);
  // With a drill set chosen the same call uses another message and puts the set's index in front:
  // {2, 53, 6} instead of {53, 6}.
  m().drillFleetIndex = 2;
  m().sendSelectShip(6, 53);
  // Drill set 1 goes out as index_drill -1. The preset switch reply uses the same sign, where -1
  // comes back as drill set 1.
  m().drillFleetIndex = 1;
  m().m_curAtkFleetIndex = 3;
  m().SendChangeAtkFleet_Req(false, 0);
  m().SendBuyShip(55);
  // The buy for a map fleet takes its uid from this static value and not from an argument, so it
  // must be set before the call.
  FormationEditTarget::slgFleetUID = 41;
  m().SendSlgBuyShip(56);
  ASSERT_EQ(rig.sent.sent.size(), 5u);
  EXPECT_EQ(rig.sent.sent[0].mainId, 3003);
  EXPECT_EQ(rig.sent.sent[0].subId, 6);
  EXPECT_EQ(rig.sent.sent[0].body, (std::vector<std::uint8_t>{53, 6}));
  EXPECT_TRUE(rig.sent.sent[0].watched);
  EXPECT_EQ(rig.sent.sent[1].mainId, 3006);
  EXPECT_EQ(rig.sent.sent[1].subId, 34);
  EXPECT_EQ(rig.sent.sent[1].body, (std::vector<std::uint8_t>{2, 53, 6}));
  const auto change = parsed<Proto::CLIENT_LOGIC_CHANGE_FORMATION>(rig.sent.sent[2]);
  EXPECT_EQ(rig.sent.sent[2].subId, 13);
  EXPECT_FALSE(rig.sent.sent[2].watched);
  EXPECT_EQ(change.index(), 3);
  EXPECT_EQ(change.index_drill(), -1);
  EXPECT_EQ(rig.sent.sent[3].body, (std::vector<std::uint8_t>{55}));
  const auto buy = parsed<Proto::CLIENT_LOGIC_FALL_IN_FORMATION>(rig.sent.sent[4]);
  EXPECT_EQ(rig.sent.sent[4].mainId, 5501);
  EXPECT_EQ(rig.sent.sent[4].subId, 5);
  EXPECT_EQ(buy.uid(), 41);
  EXPECT_EQ(buy.building_type(), 56);
}

TEST_F(Formats, AMapFleetSwitchGoesByTheKindOfWar) {
  m().m_curAtkFleetIndex = 2;
  m().SendChangeAtkFleet_Req(true, 9);
  EXPECT_TRUE(rig.sent.sent.empty()) << "no map war: nothing";
  // The kind of war picks the message: sub id 15 for CorpsWar and 17 for CampBattle. With no war
  // set the call above sends nothing.
  Slg::instance().CurSlgType = SlgType::CorpsWar;
  m().SendChangeAtkFleet_Req(true, 9);
  Slg::instance().CurSlgType = SlgType::CampBattle;
  m().SendChangeAtkFleet_Req(true, 9);
  ASSERT_EQ(rig.sent.sent.size(), 2u);
  EXPECT_EQ(rig.sent.sent[0].subId, 15);
  EXPECT_EQ(rig.sent.sent[1].subId, 17);
  const auto solo = parsed<Proto::CLIENT_LOGIC_SOLO_CHANGE_FORMATION>(rig.sent.sent[1]);
  EXPECT_EQ(solo.uid(), 9);
  EXPECT_EQ(solo.formation_index(), 2);
}

TEST_F(Formats, ChangeShipReReadsTheHeldFormationAndSetsTheStockOnce) {
  normalFormations();
  listen(EGameEvent::E_FORMATION_CHANGESHIP_RSP);
  rig.own(1001, 9);
  rig.own(6001, 9);
  // Taken before the reply, to show that the record is read into the object that others already
  // hold. Replacing the object would leave them with stale data.
  const std::shared_ptr<Formation> held = m().GetFormation(52);
  ByteBuffer body;
  body.writeBool(true);
  body.writeByte_(52);
  writeFormationRecord(body, FormationRecord::filled(52, 6, 7));
  // Two ship types with their stock follow the record. The first is type 6 with 4 left, and the
  // second is the same type, so its count is omitted.
  body.writeByte(6);
  body.writeShort(4);
  body.writeByte(6);  // equal to the first: no count follows
  // A count takes two bytes and only this one is left, so a handler that tried to read a second
  // count would run out of data and throw.
  body.writeByte(1);  // trailing byte that must stay unread
  FleetRig::reply(1143, body);
  EXPECT_EQ(m().GetFormation(52), held) << "read in place";
  EXPECT_EQ(held->getUnitCount(), 7);
  EXPECT_EQ(held->useShipType, 6);
  EXPECT_EQ((*rig.yard->Ships())[6]->Count(), 4);
  // Type 1 isn't named in the reply and keeps its stock of 9.
  EXPECT_EQ((*rig.yard->Ships())[1]->Count(), 9);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], held);
}

TEST_F(Formats, RepliesNamingWhatIsNotHeldOrCutShortChangeNothing) {
  normalFormations();
  listen(EGameEvent::E_FORMATION_CHANGESHIP_RSP);
  const std::shared_ptr<Formation> held = m().GetFormation(52);
  // Builds a reply and drops the given number of bytes from its end. With a cut of 1 the formation
  // record is whole and only the last of the two type bytes is missing, which catches a handler
  // that applies the formation before it has read the rest.
  auto changeShip = [](std::uint8_t track, int cut) {
    ByteBuffer body;
    body.writeBool(true);
    body.writeByte_(track);
    writeFormationRecord(body, FormationRecord::filled(static_cast<std::int8_t>(track), 6, 7));
    body.writeByte(0);
    body.writeByte(0);
    auto bytes = body.byteArry();
    bytes.resize(bytes.size() - static_cast<std::size_t>(cut));
    ByteBuffer out;
    out.writeBytes(bytes);
    return out;
  };
  EXPECT_THROW(FleetRig::reply(1143, changeShip(53, 0)), std::out_of_range);
  EXPECT_THROW(FleetRig::reply(1143, changeShip(52, 1)), Corvane::Net::EndOfDataError) << "the stock bytes cut";
  ByteBuffer drill;
  drill.writeBool(true);
  drill.writeByte(3);
  drill.writeByte_(52);
  writeFormationRecord(drill, FormationRecord::filled(52, 6, 7));
  EXPECT_THROW(FleetRig::reply(1361, drill), std::out_of_range) << "drill set 3 is not held";
  // The same track twice in one list is refused as a whole. The two formations held before must
  // survive, so the old set can't be cleared before the new list has been read.
  ByteBuffer dup;
  writeFormationList(dup, {FormationRecord::filled(55, 1, 1), FormationRecord::filled(55, 1, 1)});
  EXPECT_THROW(FleetRig::reply(1048, dup), Corvane::Net::BufferFormatError);
  // Still 3 ships of type 1, although the replies above carried a readable record with 7 ships of
  // type 6.
  EXPECT_EQ(held->getUnitCount(), 3);
  EXPECT_EQ(held->useShipType, 1);
  EXPECT_EQ(m().Fleets().size(), 2u);
  EXPECT_TRUE(heard.empty());
}

TEST_F(Formats, ARefusedReplyShowsTheServerTextOnly) {
  normalFormations();
  ByteBuffer body;
  body.writeBool(false);
  body.writeUTF("busy");
  FleetRig::reply(1144, body);
  EXPECT_EQ(rig.warnings, std::vector<std::string>{"busy"});
  EXPECT_EQ(m().GetFormation(52)->getUnitCount(), 3);
}

ByteBuffer presetSwitch(std::int8_t drill, bool complete, std::int32_t cost, const std::string& text) {
  ByteBuffer body;
  // The body holds the success flag, the set, the stock, the formations and whether the preset
  // could be filled. Only an incomplete one has a cost after it, and only a cost other than 0 has
  // a text.
  body.writeBool(true);
  body.writeByte(drill);
  writeShipList(body, {{1001, OwnedStack{.count = 5}}});
  writeFormationList(body, {FormationRecord::filled(53, 1, 4)});
  body.writeBool(complete);
  if (!complete) {
    body.writeInt(cost);
    if (cost != 0) body.writeUTF(text);
  }
  return body;
}

TEST_F(Formats, APresetSwitchFillsTheSetAndOffersToBuyWhatIsMissing) {
  normalFormations();
  // Drill index 0 addresses the normal set. Its content is replaced, not merged: 53 comes in and
  // 52 is gone.
  FleetRig::reply(1327, presetSwitch(0, false, 0, ""));
  EXPECT_TRUE(rig.dialogs.empty()) << "cost 0: no dialog, and no text follows";
  EXPECT_TRUE(m().Fleets().contains(53));
  EXPECT_FALSE(m().Fleets().contains(52));
  EXPECT_EQ((*rig.yard->Ships())[1]->Count(), 5);

  FleetRig::reply(1327, presetSwitch(-1, false, 30, "fill?"));
  EXPECT_TRUE(m().DrillFleets[0].contains(53)) << "drill index -1 refills drill set 1";
  ASSERT_EQ(rig.dialogs, std::vector<std::string>{"fill?"});
  // Set after the dialog has opened. The confirm callback is expected to send this index, so it
  // must use the current one when it runs.
  m().m_curAtkFleetIndex = 2;
  // Exactly the cost. 30 coins are enough, while the 29 further down lead to a second dialog and
  // no further request.
  Player::player->Coin(30);
  rig.lastConfirm();
  const RecordedRequest* confirm = rig.sent.last(3003, 12);
  ASSERT_TRUE(confirm);
  EXPECT_EQ(parsed<Proto::CLIENT_LOGIC_SECOND_SHIPS>(*confirm).index(), 2);
  EXPECT_TRUE(parsed<Proto::CLIENT_LOGIC_SECOND_SHIPS>(*confirm).fill());
  Player::player->Coin(29);
  rig.lastConfirm();
  EXPECT_EQ(rig.dialogs.back(), "not_enough_ucoin");
  EXPECT_EQ(rig.sent.count(3003, 12), 1u);
}

TEST_F(Formats, AMarchingFleetSwitchAlwaysShowsItsDialogAndTakesTheFormations) {
  auto march = std::make_shared<FleetMarch>();
  march->slgATK = std::make_shared<AtkFleet>();
  march->slgATK->uid = 12;
  // The fleet is looked up in this map by the uid in the reply, so key and uid must agree.
  Slg::instance().slgAtkMarth[12] = march;
  int refreshed = 0;
  testing_support::MapViewStub view;
  view.refreshAtkModel = [&](const std::shared_ptr<FleetMarch>&) { ++refreshed; };
  ByteBuffer body;
  body.writeBool(true);
  writeShipList(body, {});
  body.writeInt(12);
  writeFleetWithUid(body, 12, {FormationRecord::filled(58, 1, 2)}, 1);
  // The cost is 0 here and the text follows all the same, unlike in the normal preset switch. A
  // handler that shared that reader would leave the text unread.
  body.writeBool(false);
  body.writeInt(0);
  body.writeUTF("fill map fleet?");
  FleetRig::reply(1330, body);
  EXPECT_EQ(rig.dialogs, std::vector<std::string>{"fill map fleet?"}) << "cost 0 still shows the dialog";
  EXPECT_TRUE(march->slgATK->formationsDic.contains(58));
  EXPECT_EQ(refreshed, 1);
}

TEST_F(Formats, MarchRepliesReadTheFleetAfterTheirMessage) {
  auto march = std::make_shared<FleetMarch>();
  march->slgATK = std::make_shared<AtkFleet>();
  Slg::instance().slgAtkMarth[12] = march;
  // The stock update needs an owned record of type 1 to write to.
  rig.own(1001, 1);
  listen(EGameEvent::E_SLG_SETATTACKFLEET_RSP);
  listen(EGameEvent::E_SLG_BUYSHIP_RSP);

  Proto::LOGIC_CLIENT_UPDATE_FORMATION_SHIP_TYPE update;
  update.mutable_result_info()->set_is_success(true);
  update.set_building_type(54);
  update.set_ship_type(1);
  update.set_ship_count(7);
  update.set_energy(33);
  ByteBuffer body;
  ProtoBody::write(body, update);
  // The fleet follows the protobuf message in the same buffer as plain bytes, so the message must
  // be read by its own length and not to the end of the buffer.
  writeFleetWithUid(body, 12, {FormationRecord::filled(54, 1, 2)}, 1);
  FleetRig::reply(4003, body);
  EXPECT_EQ((*rig.yard->Ships())[1]->Count(), 7);
  EXPECT_EQ(Slg::instance().EnergyCount(), 33);
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0]);
  EXPECT_EQ(heard[0]->bindBldType, 54);
  // The event carries the object that the march now holds, not a copy of it.
  EXPECT_EQ(*march->slgATK->formationsDic.find(54), heard[0]);

  Proto::LOGIC_CLIENT_FALL_IN_FORMATION fall;
  fall.mutable_result_info()->set_is_success(true);
  fall.set_building_type(55);
  // Metal and coin are new balances, not amounts to subtract: the player ends with 400 and 9.
  fall.set_metal(400);
  fall.set_coin(9);
  ByteBuffer buy;
  ProtoBody::write(buy, fall);
  writeFleetWithUid(buy, 12, {FormationRecord::filled(55, 1, 6)}, 1);
  FleetRig::reply(4004, buy);
  EXPECT_EQ(Player::player->Metal(), 400);
  EXPECT_EQ(Player::player->Coin(), 9);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1]->getUnitCount(), 6);
  EXPECT_FALSE(march->slgATK->formationsDic.contains(54)) << "the buy replaces the march's formations";

  Proto::LOGIC_CLIENT_FALL_IN_FORMATION refused;
  // The success flag is left at its protobuf default, false. No fleet is written after a refusal,
  // so the handler must stop before trying to read one.
  refused.mutable_result_info()->set_err_info("no");
  ByteBuffer no;
  ProtoBody::write(no, refused);
  FleetRig::reply(4004, no);
  EXPECT_EQ(rig.warnings, std::vector<std::string>{"no"});
}

TEST_F(Formats, AShipTypeWithAZeroLowByteIsNoShipType) {
  auto march = std::make_shared<FleetMarch>();
  march->slgATK = std::make_shared<AtkFleet>();
  Slg::instance().slgAtkMarth[12] = march;
  rig.own(1001, 1);
  std::vector<std::string> sounds;
  m().hooks.playSound = [&sounds](const std::string& sound) { sounds.push_back(sound); };
  // The message holds a 32-bit type but ships are keyed by a signed byte. 256 is 0x100, whose low
  // byte is 0, so it counts as no type. 1 is the counterexample that must work.
  for (std::int32_t shipType : {256, 1}) {
    SCOPED_TRACE(shipType);
    Proto::LOGIC_CLIENT_UPDATE_FORMATION_SHIP_TYPE update;
    update.mutable_result_info()->set_is_success(true);
    update.set_building_type(54);
    update.set_ship_type(shipType);
    update.set_ship_count(7);
    // 512 also narrows to 0, while 2 is a type without an owned record. Neither may disturb the
    // stock of type 1.
    update.set_lastship_type(shipType * 2);
    update.set_lastship_count(3);
    ByteBuffer body;
    ProtoBody::write(body, update);
    writeFleetWithUid(body, 12, {FormationRecord::filled(54, 1, 2)}, 1);
    FleetRig::reply(4003, body);
  }
  EXPECT_EQ(sounds, std::vector<std::string>{"SE_switch_stargate"}) << "only the real ship type switches";
  EXPECT_EQ((*rig.yard->Ships())[1]->Count(), 7);
}

TEST_F(Formats, PresetsSaveAndRefresh) {
  normalFormations();
  ASSERT_EQ(m().m_atkFleetListCache.size(), 3u);
  EXPECT_EQ(m().m_atkFleetListCache[1]->m_name, "2");
  EXPECT_EQ(m().GetAtkFleetInfo(3), nullptr);

  // No preset has been selected at this point, so the call has no index to save under.
  m().SendSaveAtkFleet(4, "none");
  EXPECT_TRUE(rig.sent.sent.empty()) << "no preset selected: nothing sent";
  m().m_curAtkFleetIndex = 2;
  m().SendSaveAtkFleet(4, "Wedge");
  const auto save = parsed<Proto::CLIENT_LOGIC_SAVE_FORMATION>(rig.sent.sent.at(0));
  EXPECT_EQ(save.index(), 2);
  EXPECT_EQ(save.name(), "Wedge");
  EXPECT_EQ(save.formation_index(), 4);
  // The saved map goes from track to ship type. The ship counts, 3 and 2, aren't part of a preset.
  EXPECT_EQ(save.map().at(52), 1);
  EXPECT_EQ(save.map().at(54), 6);

  // This overload takes the layout from the shared record and not from the own formations:
  // deployType becomes the formation index and the items become the map.
  ShareMsg share{.deployType = 7, .buildingShipType = {ShareShipItem{.trackType = 53, .shipType = 6}}};
  m().SendSaveAtkFleet(5, share);
  const auto shared = parsed<Proto::CLIENT_LOGIC_SAVE_FORMATION>(rig.sent.sent.at(1));
  EXPECT_EQ(shared.index(), 6) << "no preset at position 5: position + 1";
  EXPECT_EQ(shared.name(), "");
  EXPECT_EQ(shared.formation_index(), 7);
  EXPECT_EQ(shared.map().at(53), 6);
  // Positions start at 0 but preset indexes at 1. Position 1 therefore holds the preset with index
  // 2, and its name \"2\" is sent along.
  m().SendSaveAtkFleet(1, share);
  const auto held = parsed<Proto::CLIENT_LOGIC_SAVE_FORMATION>(rig.sent.sent.at(2));
  EXPECT_EQ(held.index(), 2) << "the 0-based slot 1 is the record at position 1, not the next slot's";
  EXPECT_EQ(held.name(), "2");

  Proto::LOGIC_CLIENT_REFRESH_FORMATION push;
  for (int i = 1; i <= 4; ++i) {
    auto* info = push.add_atkfleetinfos();
    info->set_index(i);
    info->set_name("P" + std::to_string(i));
  }
  ByteBuffer pushBody;
  ProtoBody::write(pushBody, push);
  FleetRig::reply(1329, pushBody);
  // Called a second time on purpose. The three default presets may only fill an empty list,
  // otherwise they would overwrite the four from the server.
  m().Initialize();
  ASSERT_EQ(m().m_atkFleetListCache.size(), 4u) << "a repeated snapshot keeps the server's list";
  EXPECT_EQ(m().m_atkFleetListCache[3]->m_name, "P4");

  int named = 0;
  auto sub = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_RefreshAtkFleetName,
      Listener<std::int32_t, Proto::ATKFLEETINFO>(this, "name", [&](std::int32_t position, const Proto::ATKFLEETINFO&) {
        EXPECT_EQ(position, 1);
        ++named;
      })));
  // Index 2 is at position 1 and renames that preset. Index 9 has no entry, so no event is sent,
  // but the warning text appears for both replies, which gives 2 warnings.
  for (int index : {2, 9}) {
    Proto::LOGIC_CLIENT_SAVE_FORMATION_RSP rsp;
    rsp.set_issuc(true);
    rsp.mutable_atkfleetinfo()->set_index(index);
    rsp.mutable_atkfleetinfo()->set_name("Renamed");
    ByteBuffer b;
    ProtoBody::write(b, rsp);
    FleetRig::reply(1326, b);
  }
  EXPECT_EQ(named, 1) << "a preset outside the list does nothing";
  EXPECT_EQ(m().m_atkFleetListCache[1]->m_name, "Renamed");
  EXPECT_EQ(rig.warnings.size(), 2u);
}

TEST_F(Formats, TheShareRecordIsCompactJsonInFieldOrder) {
  normalFormations();
  // Only type 1 is owned. The model level, blueprint and weapon set on this record are the source
  // of shipStage, blueprintLevel and blueprintWeaponEffectSid in the text below.
  rig.own(1001, 1);
  (*rig.yard->Ships())[1]->modelLevel(2);
  auto blueprint = std::make_shared<Blueprint>();
  blueprint->weaponSid = 30031;
  blueprint->level = 3;
  (*rig.yard->Ships())[1]->EquipedBPData = blueprint;
  FormatManager::hooks.corpsName = [] { return std::string("<Red>[1]"); };
  m().SendShareAtkFleet(2, 1);
  ASSERT_EQ(rig.sent.sent.size(), 1u);
  ByteBuffer in{std::vector<std::uint8_t>(rig.sent.sent[0].body)};
  EXPECT_EQ(in.readUTF(),
            R"({"corpsName":"\u003CRed\u003E\u005B1\u005D","deployType":2,"buildingShipType":[{"trackType":52,"shipType":1,)"
            R"("blueprintWeaponEffectSid":30031,"blueprintLevel":3,"shipStage":2}],"playerLevel":)" +
                std::to_string(Player::player->Level()) + "}")
      << "the type-6 formation on 54 is left out: no owned record";
  EXPECT_EQ(in.readByte_(), 1);
  EXPECT_EQ(in.readInt(), 1);

  const std::shared_ptr<Formation> f = m().GetFormation(54);
  // A formation without a ship type blocks the whole share with a warning. That differs from a
  // type with no owned record, which was merely left out above.
  f->useShipType = 0;
  m().SendShareAtkFleet(2, 1);
  EXPECT_EQ(rig.sent.sent.size(), 1u);
  EXPECT_EQ(rig.warnings, std::vector<std::string>{"cannot_share_a_empty_formation"});
}

TEST_F(Formats, QueriesOfTheEditedSet) {
  normalFormations();
  EXPECT_TRUE(m().HasFormation(0));
  EXPECT_FALSE(m().HasFormation(1));
  EXPECT_FALSE(m().HasFormation(6));
  // Index 6 exists only in this kind of war. The formations held are the same as before the
  // switch.
  Slg::instance().CurSlgType = SlgType::Slg3V3War;
  EXPECT_TRUE(m().HasFormation(6));
  Slg::instance().CurSlgType = SlgType::None;
  EXPECT_TRUE(m().HasShipInFleet());
  // In map mode the query goes to the march with the uid below. There is none, so the result is
  // null and doesn't fall back to the normal set.
  FormationEditTarget::ifslg = true;
  FormationEditTarget::slgFleetUID = 5;
  EXPECT_EQ(m().GetRealFormationByIndex(0), nullptr) << "no march of that uid";
  FormationEditTarget::ifslg = false;
  // Map mode is off again, so now the drill index decides. Drill set 2 has nothing at index 0,
  // although the normal set does.
  m().drillFleetIndex = 2;
  EXPECT_EQ(m().GetRealFormationByIndex(0), nullptr);
  m().drillFleetIndex = 0;
  EXPECT_EQ(m().GetRealFormationByIndex(2), m().GetFormation(54));
  // The type 9 comes from the argument, while the map is built from the formations currently held.
  auto preset = m().GetAtkFleetInfo(1, 9);
  ASSERT_TRUE(preset);
  EXPECT_EQ(preset->m_formationType, 9);
  EXPECT_EQ(preset->m_formationDic, (std::map<std::int32_t, std::int32_t>{{52, 1}, {54, 6}}));
  EXPECT_EQ(rig.yard->getCurrentShipCap(), 0) << "the table's ships of types 1 and 6 need no population";
}

TEST_F(Formats, TheLoginSnapshotReadsTheNormalFormationsAndKeepsTheServersPresets) {
  Proto::LOGIC_CLIENT_REFRESH_FORMATION push;
  // Sent before the login snapshot. The list has one entry, so it can't be mistaken for the three
  // defaults.
  push.add_atkfleetinfos()->set_name("only");
  ByteBuffer pushBody;
  ProtoBody::write(pushBody, push);
  FleetRig::reply(1329, pushBody);
  SnapshotValues values;
  values.attackFleets = {FormationRecord::filled(52, 1, 3), FormationRecord::filled(58, 6, 1)};
  ByteBuffer in(writeSnapshot(values));
  Player::ReadSnapshot(in, SnapshotSource::Login);
  EXPECT_EQ(m().Fleets().size(), 2u);
  // Index 5 names track 58, the one with a single ship. Indexes 0 and 2 mean tracks 52 and 54, so
  // the track isn't simply 52 plus the index.
  EXPECT_EQ(m().GetFormationByIndex(5)->getUnitCount(), 1);
  ASSERT_EQ(m().m_atkFleetListCache.size(), 1u);
  EXPECT_EQ(m().m_atkFleetListCache[0]->m_name, "only");
  EXPECT_EQ(m().DrillFleets.size(), 2u);
  // Uninitializing drops the server's list, and the next Initialize finds nothing to keep and
  // makes the defaults.
  m().UnInitialize();
  m().Initialize();
  EXPECT_EQ(m().m_atkFleetListCache.size(), 3u) << "after login the three defaults again";
}

TEST_F(Formats, TheSnapshotSectionFillsTheNormalFormations) {
  ByteBuffer out;
  writeFormationList(out, {FormationRecord::filled(56, 1, 1)});
  ByteBuffer in = readable(out);
  // Calls the section reader directly, without a whole snapshot around it. The entry must have
  // been registered while the rig installed and initialized the manager.
  snapshotSections().attackFleets(in);
  EXPECT_TRUE(m().Fleets().contains(56));
}

}  // namespace
