// The 3v3 loadout: the ships and buildings pushes read whole into fresh tables, the
// ammo block's two tables, the requests byte for byte, and the by-type views the
// shared accessors hand out.
#include "player/match3v3/Slg3v3Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/UnitServices.h"
#include "player/Player.h"
#include "platform/ui/Markup.h"
#include "player/map/Slg.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Match3v3LoadoutWire.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "tests/support/UnitTables.h"
#include "ui/shell/UITopManager.h"

namespace {

using testing_support::AmmoEntry3v3;
using testing_support::Bytes;
using testing_support::ShipEntry3v3;

// The overlay with the package's warning banner.
using WarningRig = testing_support::StartedUiRig;

// Ship rows 1001 (type 1) and 3001 (type 3), pieces 951 and 952, blueprint 701; ammo
// rows 41..43 (types 1..3, sort ids 5, 1, 3); building rows 52 (a portal) and 1 (the
// command centre).
class Slg3v3ManagerTest : public ::testing::Test {
 protected:
  // The order matters: the sample rows are in place before any push is read, the factory is set
  // before InitManager runs, and the refresh listener is added after Initialize. Both `refreshed`
  // and `ownedAdded` then count what the tests themselves cause.
  Slg3v3ManagerTest() {
    player_tests::PlayerRig::reset();
    tables = testing_support::unitTables();
    tables->shipSample.Add(testing_support::unitShip(3001, Ship::KIND_NORMAL, 3));
    // These sort ids make the order by sort id (types 2, 3, 1) differ from both the type order and
    // the row order, so a table that was never sorted is noticed.
    const std::uint8_t sortIds[] = {5, 1, 3};
    for (std::int8_t i = 0; i < 3; ++i) {
      auto ammo = testing_support::row<Ammo>(static_cast<std::int16_t>(41 + i));
      ammo->type = static_cast<std::int8_t>(i + 1);
      ammo->sortId = sortIds[i];
      tables->ammoSample.Add(ammo);
    }
    auto portal = testing_support::row<PortalBuilding>(52);
    portal->type = 52;
    tables->buildingSample.Add(portal);
    auto centre = testing_support::row<Building>(1);
    centre->type = 1;
    tables->buildingSample.Add(centre);
    GeneralManager::SetFactory("Slg3v3Manager", [] { return std::make_unique<Slg3v3Manager>(); });
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    GeneralManager::Initialize();
    refreshes = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_Refresh3V3Ships, Listener<>(this, "3v3 ships", [this] { ++refreshed; })));
    // Counts the blueprints reported as the player's own; reading a ship for 3v3 must leave this
    // at 0.
    unitServices().addOwnedBlueprint = [this](const std::shared_ptr<Blueprint>&) { ++ownedAdded; };
    requests.install();
  }
  ~Slg3v3ManagerTest() override {
    // The subscription's callback and the unit service hook both capture this fixture, so both are
    // dropped here while its members still exist.
    refreshes = {};
    Slg3v3Manager::ResetForTests();
    Slg::ResetForTests();
    unitServices() = {};
    Corvane::UI::UITopManager::ResetForTests();
    player_tests::PlayerRig::reset();
  }

  static void deliver(const Bytes& body) {
    // The id is read from a copy, so the body passed on still begins with its own id.
    Corvane::Net::ByteBuffer peek(std::vector<std::uint8_t>(body.data()));
    testing_support::deliverReply(peek.readShort(), body);
  }
  static std::vector<std::int8_t> shipTypes() {
    std::vector<std::int8_t> out;
    // The types are collected in the table's iteration order, so comparing the result checks the
    // order of the ships as well as which ones are held.
    for (const auto& [type, ship] : Slg3v3Manager::Ships()) out.push_back(type);
    return out;
  }
  static std::vector<std::int8_t> types(const Slg3v3Manager::AmmoTable& table) {
    std::vector<std::int8_t> out;
    for (const auto& [type, ammo] : table) out.push_back(type);
    return out;
  }
  // Two ships held and 7 points, the events of setting it up forgotten.
  void holdTwoShips() {
    deliver(testing_support::shipsPush3v3(true, 7, {{.sid = 3001}, {.sid = 1001, .pieces = {951, 952}}}));
    ASSERT_EQ(shipTypes(), (std::vector<std::int8_t>{3, 1}));
    refreshed = 0;
  }

  WarningRig ui;
  std::shared_ptr<SampleFactory> tables;
  Messenger::Subscription refreshes;
  int refreshed = 0;
  int ownedAdded = 0;
  testing_support::RequestRecorder requests;
};

TEST_F(Slg3v3ManagerTest, ShipsPushReplacesTheShipsInTheServersOrder) {
  const testing_support::BlueprintRecord blueprint{.sid = 701, .uid = 5};
  deliver(testing_support::shipsPush3v3(
      true, 12, {{.sid = 3001, .count = 4}, {.sid = 1001, .modelLevel = 3, .pieces = {951, 952}, .blueprint = blueprint}}));
  EXPECT_EQ(shipTypes(), (std::vector<std::int8_t>{3, 1}));
  EXPECT_EQ(Slg3v3Manager::TotalUpgradePoint(), 12);
  EXPECT_EQ(refreshed, 1);
  // The table's find gives a pointer to the stored shared pointer, hence the two dereferences: one
  // to reach the shared pointer, one to reach the ship.
  const Ship& fitted = **Slg3v3Manager::Ships().find(1);
  EXPECT_EQ(fitted.equipLevel, 5) << "the pieces' levels 3 + 2";
  EXPECT_EQ(fitted.modelLevel(), 3);
  ASSERT_TRUE(fitted.EquipedBPData);
  EXPECT_TRUE(fitted.EquipedBPData->isEquiped);
  EXPECT_EQ(ownedAdded, 0) << "a 3v3 ship's blueprint is not the player's";
  EXPECT_EQ((*Slg3v3Manager::Ships().find(3))->Count(), 4);
  // The ship must be a separate object, since a count or level written into the sample row itself
  // would carry over into later ships made from that row.
  EXPECT_NE(Slg3v3Manager::Ships().find(3)->get(), tables->shipSample.get(3001).get()) << "a copy of the row";
  ASSERT_EQ(Slg3v3Manager::ShipsView()->size(), 2u);
  EXPECT_EQ(Slg3v3Manager::ShipsView()->at(1), *Slg3v3Manager::Ships().find(1)) << "the view holds the same copies";

  // Read straight from a reply with bytes after the block: the reply ends up just past it.
  Bytes body = testing_support::shipsPush3v3(true, 3, {{.sid = 1001, .pieces = {951}, .blueprint = blueprint}});
  // Four marker bytes follow the block. If exactly four remain and they read back unchanged, the
  // reader has neither stopped early nor run past its end.
  body.i32(0x5A5A5A5A);
  Corvane::Net::ByteBuffer reply(std::vector<std::uint8_t>(body.data()));
  // The buffer is handed over from position 0, its leading id included, so RefreshShipsIn3v3 gets
  // past that id itself.
  Slg3v3Manager::RefreshShipsIn3v3(reply);
  EXPECT_EQ(reply.remaining(), 4);
  EXPECT_EQ(reply.readInt(), 0x5A5A5A5A);
  EXPECT_EQ(shipTypes(), (std::vector<std::int8_t>{1}));
}

// Each read's ships start from their rows, whatever earlier reads left in the storage
// they reuse, and a ship some holder still keeps is never written again.
TEST_F(Slg3v3ManagerTest, ShipsPushCopiesStartFromTheRowAndSpareHeldShips) {
  const testing_support::BlueprintRecord blueprint{.sid = 701, .uid = 5};
  deliver(testing_support::shipsPush3v3(
      true, 1, {{.sid = 1001, .count = 4, .modelLevel = 3, .pieces = {951, 952}, .blueprint = blueprint}, {.sid = 3001}}));
  // This is a second owner of the same ship. The table drops its share on the next push, but the
  // object lives on and must not be taken as storage for a new ship.
  const std::shared_ptr<Ship> kept = *Slg3v3Manager::Ships().find(1);
  (*Slg3v3Manager::Ships().find(3))->haveSendDie = true;  // as a battle marks its ship
  // Several rounds are needed because leftovers can show only once a read writes into storage that
  // an earlier read filled.
  for (int round = 0; round < 3; ++round) {
    // These records name no pieces and no blueprint, so whatever the first push fitted must be
    // gone. A model level of 0 in the record is expected to read back as 1, and the count left out
    // for 1001 as 1.
    deliver(testing_support::shipsPush3v3(true, 1, {{.sid = 3001, .count = 2, .modelLevel = 0}, {.sid = 1001, .modelLevel = 0}}));
    for (const auto& [type, ship] : Slg3v3Manager::Ships()) {
      SCOPED_TRACE(::testing::Message() << "round " << round << " type " << int{type});
      EXPECT_NE(ship, kept);
      EXPECT_EQ(ship->sid, type == 1 ? 1001 : 3001);
      EXPECT_EQ(ship->Count(), type == 1 ? 1 : 2);
      EXPECT_EQ(ship->modelLevel(), 1);
      EXPECT_TRUE(ship->Equips().empty());
      EXPECT_FALSE(ship->EquipedBPData);
      EXPECT_FALSE(ship->haveSendDie);
    }
  }
  // The kept ship still shows the values of the very first push after three more reads, so none of
  // them wrote into it.
  EXPECT_EQ(kept->sid, 1001);
  EXPECT_EQ(kept->Count(), 4);
  EXPECT_EQ(kept->modelLevel(), 3);
  EXPECT_EQ(kept->Equips().size(), 2u);
  EXPECT_TRUE(kept->EquipedBPData);
}

// The parts of a ship the next read rewrites (weapon, pieces, blueprint) start from
// their rows again, whatever the ship's owner made of them; a part some holder still
// keeps is never written again, and no two ships end up with one part.
TEST_F(Slg3v3ManagerTest, ShipsPushPartsStartFromTheirRowsAndSpareHeldParts) {
  // The attribute key 1 given here, and the key 9 added below, do not occur in the later records.
  // If either survived a reused blueprint, the comparison with {2, 1.5} would fail.
  const auto firstBlueprint = testing_support::BlueprintRecord{.sid = 701, .uid = 5, .property = {{1, 0.5f}}};
  deliver(testing_support::shipsPush3v3(true, 1, {{.sid = 1001, .pieces = {951, 952}, .blueprint = firstBlueprint}}));
  Ship& first = **Slg3v3Manager::Ships().find(1);
  ASSERT_EQ(first.Equips().size(), 2u);
  ASSERT_EQ(first.weapons.size(), 1u);
  // Changed by their owner: the weapon, one piece and the blueprint.
  first.weapons[0]->atk = 1.0f;
  first.Equips()[1]->addValue = -2.0f;
  first.Equips()[1]->IsNew = true;
  first.EquipedBPData->isSelect = true;
  first.EquipedBPData->property.insert(9, 9.0f);
  // Kept by another holder: the other piece.
  const std::shared_ptr<Equipment> heldPiece = first.Equips()[0];
  // The value -1 marks the held piece: it must still be there at the end, and it must not turn up
  // on any ship read later.
  heldPiece->addValue = -1.0f;
  std::shared_ptr<Blueprint> heldBlueprint;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(::testing::Message() << "round " << round);
    const auto blueprint = testing_support::BlueprintRecord{.sid = 701, .uid = 10 + round, .property = {{2, 1.5f}}};
    // The pieces come in the opposite order, and row 951 is wanted by both ships in one push. A
    // reader that matched spare pieces by row alone could hand the same piece out twice.
    deliver(testing_support::shipsPush3v3(
        true, 1, {{.sid = 1001, .pieces = {952, 951}, .blueprint = blueprint}, {.sid = 3001, .pieces = {951}}}));
    Ship& fitted = **Slg3v3Manager::Ships().find(1);
    Ship& other = **Slg3v3Manager::Ships().find(3);
    ASSERT_EQ(fitted.weapons.size(), 1u);
    EXPECT_EQ(fitted.weapons[0]->atk, 100.0f);
    // Addresses are gathered across both ships. Two pieces on the first and one on the second must
    // give three different ones.
    std::vector<Equipment*> seen;
    for (Ship* ship : {&fitted, &other}) {
      for (const auto& piece : ship->Equips()) {
        EXPECT_NE(piece, heldPiece);
        EXPECT_EQ(piece->addValue, tables->equipmentSample.get(piece->sid)->addValue) << piece->sid;
        EXPECT_FALSE(piece->IsNew);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), piece.get()), 0) << "one piece on two ships";
        seen.push_back(piece.get());
      }
    }
    EXPECT_EQ(seen.size(), 3u);
    ASSERT_TRUE(fitted.EquipedBPData);
    // In round 0 the held blueprint is still null, so this comparison only gains meaning from
    // round 1 on.
    EXPECT_NE(fitted.EquipedBPData, heldBlueprint);
    EXPECT_EQ(fitted.EquipedBPData->uid, 10 + round);
    EXPECT_FALSE(fitted.EquipedBPData->isSelect);
    EXPECT_TRUE(fitted.EquipedBPData->isEquiped);
    std::vector<std::pair<std::int16_t, float>> values;
    for (const auto& [key, value] : fitted.EquipedBPData->property) values.emplace_back(key, value);
    EXPECT_EQ(values, (std::vector<std::pair<std::int16_t, float>>{{2, 1.5f}}));
    // Holding the blueprint of round 0 takes it out of reuse. Rounds 1 and 2 write the uids 11 and
    // 12, so the uid 10 checked at the end proves that it was left alone.
    if (round == 0) heldBlueprint = fitted.EquipedBPData;
  }
  EXPECT_EQ(heldPiece->addValue, -1.0f);
  EXPECT_EQ(heldBlueprint->uid, 10);
}

// The fitted blueprint read again and again over its own storage: each read leaves
// exactly its record's attributes in reading order (a repeated key in its first place
// with the last value), whatever an earlier read held, longer, shorter or of a kind no
// attribute names; a copy taken between reads has its own attributes.
TEST_F(Slg3v3ManagerTest, ShipsPushBlueprintAttributesReadOverEarlierOnes) {
  using Entries = std::vector<std::pair<std::int16_t, float>>;
  std::vector<std::pair<std::uint8_t, float>> many;
  // Forty entries over 25 keys, so keys 0 to 14 come twice. Key 3, for instance, is sent with 3.5
  // and later with 28.5.
  for (std::uint8_t key = 0; key < 40; ++key) many.emplace_back(static_cast<std::uint8_t>(key % 25), key + 0.5f);
  Entries manyRead;
  // A repeated key keeps its first place and takes the later value: for key 3 that is 3 + 25.5 =
  // 28.5. Keys 15 to 24 occur once and keep key + 0.5.
  for (std::int16_t key = 0; key < 25; ++key) manyRead.emplace_back(key, key < 15 ? key + 25.5f : key + 0.5f);
  struct Round {
    const char* what;
    std::vector<std::pair<std::uint8_t, float>> record;
    Entries read;
  };
  // The rounds run in this order so that a long record follows a short one and short or empty ones
  // follow a long one. Attributes left behind by the previous round would then show up.
  const Round rounds[] = {
      {"three", {{11, 1.0f}, {12, 2.0f}, {13, 3.0f}}, {{11, 1.0f}, {12, 2.0f}, {13, 3.0f}}},
      {"many, repeated", many, manyRead},
      {"one of no kind", {{200, 4.0f}}, {{200, 4.0f}}},
      {"none", {}, {}},
      {"a repeat", {{16, 1.0f}, {11, 2.0f}, {16, 3.0f}}, {{16, 3.0f}, {11, 2.0f}}},
  };
  // The addresses serve only for comparison and are not dereferenced, since the blueprint behind
  // an older one may be gone by then.
  std::vector<const Blueprint*> places;
  for (const Round& r : rounds) {
    SCOPED_TRACE(r.what);
    const auto record = testing_support::BlueprintRecord{.sid = 701, .property = r.record};
    deliver(testing_support::shipsPush3v3(true, 1, {{.sid = 1001, .blueprint = record}}));
    Ship& fitted = **Slg3v3Manager::Ships().find(1);
    ASSERT_TRUE(fitted.EquipedBPData);
    const Blueprint& bp = *fitted.EquipedBPData;
    if (std::find(places.begin(), places.end(), &bp) == places.end()) places.push_back(fitted.EquipedBPData.get());
    EXPECT_EQ(Entries(bp.property.begin(), bp.property.end()), r.read);
    // The number counts the entries in the record, not the distinct keys: in the round of forty it
    // is 40 while the table holds 25.
    EXPECT_EQ(bp.propertyNum, static_cast<std::int32_t>(r.record.size()));
    // The loop tries every key a one-byte field can carry. A lookup that still found a key from an
    // earlier round would fail here even if iteration looked right.
    for (std::int16_t key = 0; key < 256; ++key) {
      const auto it = std::find_if(r.read.begin(), r.read.end(), [&](const auto& e) { return e.first == key; });
      const float* value = bp.property.find(key);
      ASSERT_EQ(value != nullptr, it != r.read.end()) << key;
      if (value) {
        EXPECT_EQ(*value, it->second) << key;
      }
    }
    const float attack = bp.property.contains(11) ? *bp.property.find(11) : 0.0f;
    // A copy by value owns its attributes; a row copy starts without any.
    Blueprint byValue = bp;
    byValue.property.insert_or_assign(11, 99.0f);
    // Key 300 does not fit the record's one-byte key, so no read can have put it there; finding it
    // in the original would mean that the copy shares its storage.
    byValue.property[300] = 1.0f;
    EXPECT_EQ(bp.property.contains(11) ? *bp.property.find(11) : 0.0f, attack);
    EXPECT_FALSE(bp.property.contains(300));
    // Key 300 always adds one entry to the copy, while key 11 adds another only where the original
    // lacked it. The copy is therefore larger by one or by two.
    EXPECT_EQ(byValue.property.size(), bp.property.size() + (bp.property.contains(11) ? 1u : 2u));
    EXPECT_TRUE(std::static_pointer_cast<Blueprint>(bp.Clone())->property.empty());
  }
  // Five reads over at most two addresses means that at least three of them wrote into a blueprint
  // used before.
  EXPECT_LE(places.size(), 2u) << "each read writes over a blueprint an earlier read filled";
}

TEST_F(Slg3v3ManagerTest, ShipsPushFaultsChangeOnlyWhatTheyShould) {
  // The expected outcome of one body delivered on top of the two held ships and 7 points. Because
  // holdTwoShips clears the counter, `refreshes` covers this body alone; `throws` marks the bodies
  // whose delivery must raise an error.
  struct Case {
    const char* what;
    Bytes body;
    std::vector<std::int8_t> ships;
    std::int32_t points;
    int refreshes;
    std::string warning;
    bool throws = false;
  };
  // The cases fall into two groups. Bodies that can be read replace the ships, even with nothing,
  // and announce it once, except for the refusal, which empties them silently. Bodies whose length
  // does not fit raise an error and leave ships, points and counter as they were.
  const std::vector<Case> cases = {
      {"a refusal: warning, the ships emptied unannounced, the points kept",
       testing_support::shipsPush3v3(false, 99, {}, std::nullopt, "no war"), {}, 7, 0, "no war"},
      {"count 0: no ships, points taken", testing_support::shipsPush3v3(true, 4, {}), {}, 4, 1, ""},
      {"count -3: no ships", testing_support::shipsPush3v3(true, 5, {}, std::int8_t{-3}), {}, 5, 1, ""},
      {"an unknown row ends the block, keeping the ships before it",
       testing_support::shipsPush3v3(true, 6, {{.sid = 3001}, {.sid = 777}, {.sid = 1001}}), {3}, 6, 1, ""},
      {"a type twice: the second replaces the first in its place",
       testing_support::shipsPush3v3(true, 6, {{.sid = 1001}, {.sid = 3001}, {.sid = 1001, .count = 9}}), {1, 3}, 6, 1,
       ""},
      {"more entries than bytes: refused before reading", testing_support::shipsPush3v3(true, 8, {}, std::int8_t{100}),
       {3, 1}, 7, 0, "", true},
      {"a record cut short: nothing applied",
       [] {
         // Only the end of the push is missing, so the first ship could be read whole. The held
         // {3, 1} and 7 points must stay all the same, which means that nothing is stored until
         // the whole block has been read.
         Bytes b = testing_support::shipsPush3v3(true, 8, {{.sid = 3001}, {.sid = 1001, .pieces = {951}}});
         std::vector<std::uint8_t> cut = b.data();
         cut.resize(cut.size() - 2);
         Bytes out;
         return out.append(cut);
       }(),
       {3, 1}, 7, 0, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the same two ships again, so the result of one case cannot leak into
    // the next.
    holdTwoShips();
    testing_support::LogCapture log;
    if (c.throws) {
      EXPECT_ANY_THROW(deliver(c.body));
    } else {
      deliver(c.body);
    }
    EXPECT_EQ(shipTypes(), c.ships);
    EXPECT_EQ(Slg3v3Manager::TotalUpgradePoint(), c.points);
    EXPECT_EQ(refreshed, c.refreshes);
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning);
    // A search that may match only at position 0 is a prefix test, which picks out the unknown-row
    // case. The index in the log is zero-based: row 777 is the second entry, hence [1].
    if (std::string(c.what).rfind("an unknown", 0) == 0) {
      EXPECT_TRUE(log.contains("read ship Erro[1] Sid=777"));
    }
  }
  EXPECT_EQ((*Slg3v3Manager::Ships().find(1))->Count(), 1) << "the held ships after the last case";
}

TEST_F(Slg3v3ManagerTest, BuildingsPushKeepsOnlyPortals) {
  // Row 1 exists but is no portal, and 999 has no row at all. Both are skipped without ending the
  // block or raising an error.
  deliver(testing_support::buildingsPush3v3({1, 52, 999}));
  ASSERT_EQ(Slg3v3Manager::Buildings().size(), 1u);
  EXPECT_TRUE(Slg3v3Manager::Buildings().contains(52));
  EXPECT_EQ(Slg3v3Manager::BuildingsView()->count(52), 1u);
  // The count claims 3000 entries while one is present. The error must come before the table is
  // replaced, so the portal from the first push is still there.
  EXPECT_ANY_THROW(deliver(testing_support::buildingsPush3v3({52}, std::int16_t{3000}))) << "count past the frame";
  EXPECT_TRUE(Slg3v3Manager::Buildings().contains(52)) << "nothing changed";
  // A negative count is read as none. Unlike the oversized one it is accepted, so it does replace
  // the table.
  deliver(testing_support::buildingsPush3v3({}, std::int16_t{-2}));
  EXPECT_TRUE(Slg3v3Manager::Buildings().empty());
  EXPECT_EQ(refreshed, 0) << "nothing is broadcast";
}

TEST_F(Slg3v3ManagerTest, AmmoBlockSortsAllByIdAndKeepsTheSlottedInArrivalOrder) {
  Bytes block;
  // Entry 99 has no row, yet its bytes must still be consumed, or the entry for 42 behind it would
  // be read from the wrong place. Entry 43 has a slot but no equipped flag, which shows which of
  // the two decides on the battle table.
  testing_support::ammoBlock3v3(block, {{.sid = 41, .count = 2, .equipped = true, .slot = 0},
                                        {.sid = 43, .count = 6, .equipped = false, .slot = 2},
                                        {.sid = 99, .count = 1, .slot = 1},
                                        {.sid = 42, .count = 4, .equipped = true, .slot = 1}});
  block.i32(0x5A5A5A5A);
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(block.data()));
  Slg3v3Manager::BytesReadAmmos(buffer);
  EXPECT_EQ(buffer.remaining(), 4) << "the block alone is read";
  EXPECT_EQ(types(Slg3v3Manager::Ammos()), (std::vector<std::int8_t>{2, 3, 1})) << "sort ids 1, 3, 5; row 99 skipped";
  EXPECT_EQ(types(Slg3v3Manager::BattleAmmo()), (std::vector<std::int8_t>{3, 2})) << "slot, not flag; arrival order";
  const Ammo& unequippedInSlot = **Slg3v3Manager::BattleAmmo().find(3);
  EXPECT_EQ(unequippedInSlot.Count, 6);
  EXPECT_FALSE(unequippedInSlot.isEquiped);
  EXPECT_EQ(unequippedInSlot.PosIndex, 2);
  // Comparing the shared pointers shows that a change made through one table is seen through the
  // other.
  EXPECT_EQ(*Slg3v3Manager::BattleAmmo().find(3), *Slg3v3Manager::Ammos().find(3)) << "one copy in both tables";

  Bytes cut;
  // The count promises two entries, but the bytes run out long before a second one. The three
  // types read earlier must survive the error.
  cut.i8(2).i16(41).i32(1).b(false);
  Corvane::Net::ByteBuffer short_(std::vector<std::uint8_t>(cut.data()));
  EXPECT_ANY_THROW(Slg3v3Manager::BytesReadAmmos(short_));
  EXPECT_EQ(Slg3v3Manager::Ammos().size(), 3u) << "a block cut short changes nothing";
}

TEST_F(Slg3v3ManagerTest, RequestsGoOutUnwatchedByteForByte) {
  Slg3v3Manager::GetShips();
  Slg3v3Manager::GetBuildings();
  Slg3v3Manager::UpgradeShip(3, 7);
  Slg3v3Manager::SendAllocate("me", "u2", 300);
  ASSERT_EQ(requests.sent.size(), 4u);
  // The first two bytes are the main id, low byte first: 7D 15 is 0x157D, or 5501. The third is
  // the sub id, 0x14 or 20. A request without a body ends there, with no length field.
  EXPECT_EQ(testing_support::requestHex(requests.sent[0]), "7D 15 14");
  EXPECT_EQ(testing_support::requestHex(requests.sent[1]), "7D 15 15");
  // Here a four-byte length, 4, precedes the body. In the body 08 03 is field 1 with the ship type
  // 3, and 10 07 is field 2 with the value 7.
  EXPECT_EQ(testing_support::requestHex(requests.sent[2]), "80 15 05 04 00 00 00 08 03 10 07");
  // The length 0x0B is 11 bytes: two strings of two characters with their two-byte headers, then
  // three bytes for the number. AC 02 is the varint for 300, 44 + 2 * 128.
  EXPECT_EQ(testing_support::requestHex(requests.sent[3]),
            "80 15 04 0B 00 00 00 0A 02 6D 65 12 02 75 32 18 AC 02");
  for (const auto& r : requests.sent) EXPECT_FALSE(r.watched);
}

TEST_F(Slg3v3ManagerTest, UpgradeRefusalWarnsAndLoginEmptiesEverything) {
  Proto::LOGIC_CLIENT_UPGRADE_SHIPS refused;
  // Only the error text is set in the result, and the reply must still be taken as a refusal.
  refused.mutable_result()->set_err_info("points [b]short[/b]");
  Bytes body;
  body.i16(4532).append(testing_support::sizedMessage(refused).data());
  holdTwoShips();
  deliver(body);
  EXPECT_EQ(testing_support::takeBannerWarning(), plat::ui::EscapeMarkup("points [b]short[/b]"))
      << "the server's text, its markup escaped";
  EXPECT_EQ(shipTypes(), (std::vector<std::int8_t>{3, 1}));

  // The flag is raised while two ships and 7 points are still held, so each check below has
  // something that UnInitialize must actually clear.
  Slg3v3Manager::needExtract = true;
  GeneralManager::UnInitialize();
  EXPECT_TRUE(Slg3v3Manager::Ships().empty());
  EXPECT_TRUE(Slg3v3Manager::ShipsView()->empty());
  EXPECT_EQ(Slg3v3Manager::TotalUpgradePoint(), 0);
  EXPECT_FALSE(Slg3v3Manager::needExtract);
}

}  // namespace
