// The unit wire readers (core/tables/rows/UnitReaders.h) need the network layer,
// which the core tests do not link; they are tested with the battle that uses them.
#include "core/tables/rows/UnitReaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/tables/rows/UnitServices.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"
#include "proto/sendResource.pb.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UnitTables.h"
#include "tests/support/UnitWire.h"

namespace {

using Corvane::Net::ByteBuffer;
using Corvane::Net::EndOfDataError;
using namespace testing_support;

// Fixture for reading units from written bytes. Service hooks and sample tables are global, so
// they are set up before each test and taken away after it; hooks left behind would refer to a
// finished test's locals.
class UnitReaders : public ::testing::Test {
 protected:
  UnitReaders() {
    unitServices() = {};
    tables = unitTables();
  }
  ~UnitReaders() override {
    SampleFactoryComponent::setTables(nullptr);
    unitServices() = {};
  }
  // Has to give a ship untouched by earlier reads: the life cases expect the row's 1000 again
  // right after a read that raised it to 1200.
  std::shared_ptr<Ship> ship(std::int16_t sid = 1001) { return tables->shipSample.getInstance(sid); }
  // Copies the written bytes into a new buffer, so that reading starts at the first byte and
  // remaining() tells what the reader left over.
  static ByteBuffer reading(const ByteBuffer& written) { return ByteBuffer(written.byteArry()); }

  LogCapture log;
  std::shared_ptr<SampleFactory> tables;
};

// A record with nearly everything filled in. Range, minimum range, alert and speed get four
// different numbers, so a reader that swaps two of them fails.
UnitStats twoWeapons() {
  UnitStats u;
  u.count = 3;
  u.life = 900.0f;
  u.weaponCD = 1.5f;
  u.energy = 80.0f;
  u.mpReload = 4.0f;
  u.armorType = 2;
  u.armor = {1.5f, 2.0f, 3.0f};
  u.lockSpeed = 2.0f;
  u.range = 12.0f;
  u.rangeMin = 1.0f;
  u.alert = 20.0f;
  u.speed = 7.0f;
  WeaponStats cannon;
  cannon.attack = 55.0f;
  cannon.attackcd = 3.0f;
  cannon.lifeTime = 2.0f;
  cannon.shutCount = 3;
  cannon.shutCD = 0.2f;
  cannon.hitRadius = 4.0f;
  cannon.hitDecay = 0.5f;
  cannon.isTrack = true;
  // The laser repeats the cannon but for its sid, its type and a burst of 0, so differences
  // between the two after reading come from these fields.
  WeaponStats laser = cannon;
  laser.sid = 30011;
  laser.attackType = 2;
  laser.shutCount = 0;
  u.weapons = {cannon, laser};
  u.repair = RepairTimer{9, 30, 60};
  return u;
}

TEST_F(UnitReaders, BattleStatsRoundTrip) {
  ByteBuffer out;
  writeUnitStats(out, twoWeapons());
  ByteBuffer in = reading(out);
  auto s = ship();
  ASSERT_EQ(s->fightBytesRead(in, false), s.get());
  // Nothing left over means that writer and reader agree on the length of the record as well as on
  // its values.
  EXPECT_EQ(in.remaining(), 0);
  EXPECT_EQ(s->count, 3);
  EXPECT_EQ(s->life, 900.0f);
  EXPECT_EQ(s->CurrentLife(), 900.0f);
  EXPECT_EQ(s->weaponCD, 1.5f);
  EXPECT_EQ(s->energy, 80.0f);
  EXPECT_EQ(s->mpReload, 4.0f);
  EXPECT_EQ(s->armorType, 2);
  EXPECT_EQ(s->armorArgs, (std::array<float, 3>{1.5f, 2.0f, 3.0f}));
  // The 2 that was sent reads back as 4: the getter does not return the sent number as it is.
  EXPECT_EQ(s->LockSpeed(), 4.0f);
  EXPECT_EQ(s->range, 12.0f);
  EXPECT_EQ(s->rangeMin, 1.0f);
  EXPECT_EQ(s->alert, 20.0f);
  EXPECT_EQ(s->speed, 7.0f);
  ASSERT_EQ(s->weapons.size(), 2u);
  const Weapon& cannon = *s->weapons[0];
  EXPECT_EQ(cannon.attackType, 1);
  EXPECT_EQ(cannon.originAttack, 55.0f);
  EXPECT_EQ(cannon.attackcd, 3.0f);  // a cannon keeps its cooldown
  EXPECT_EQ(cannon.shutCount, 3);
  EXPECT_FLOAT_EQ(cannon.shutCD, 0.2f);
  EXPECT_EQ(cannon.hitRadius, 4.0f);
  EXPECT_EQ(cannon.hitDecay, 0.5f);
  EXPECT_TRUE(cannon.isTrack);
  EXPECT_FALSE(cannon.isRandom);
  const Weapon& laser = *s->weapons[1];
  EXPECT_EQ(laser.attackcd, 5.0f);  // cooldown 3 + life time 2
  EXPECT_EQ(laser.shutCount, 1);    // a burst of 0 reads as 1
  ASSERT_TRUE(s->repairEvent);
  EXPECT_EQ(s->repairEvent->allTime, 60.0f);
  // The timer service holds the event too, so it would go on into later tests if it were not
  // removed.
  TimeEventManager::Instance().removeTimeEvent(s->repairEvent);
}

TEST_F(UnitReaders, AlertZeroStandsForTheRangeAndNoWeaponsStillReadTheRepairFlag) {
  UnitStats u;
  u.range = 12.0f;
  u.alert = 0.0f;
  u.repair = RepairTimer{};
  ByteBuffer out;
  writeUnitStats(out, u);
  out.writeShort(77);  // the next field of the message
  ByteBuffer in = reading(out);
  auto s = ship();
  ASSERT_TRUE(s->fightBytesRead(in, false));
  EXPECT_EQ(s->alert, 12.0f);
  EXPECT_TRUE(s->weapons.empty());
  ASSERT_TRUE(s->repairEvent);
  // Reading 77 here shows that the reader stopped exactly at the end of the record, repair flag
  // included, though there were no weapons.
  EXPECT_EQ(in.readShort(), 77);
  TimeEventManager::Instance().removeTimeEvent(s->repairEvent);
}

// The row's own life is 1000. Where damage is kept, 800 sent lowers the current life and leaves
// the maximum at 1000, while 1200 raises both. A map war does this only with the flag, and the
// flag does nothing outside one; otherwise the sent value becomes both.
TEST_F(UnitReaders, LifeInABossBattleOrAMapWarKeepsTheDamage) {
  struct Case {
    bool boss;
    bool mapWar;
    bool currentLifeFlag;
    float sent;
    float life;
    float current;
  };
  for (const Case& c : {Case{true, false, false, 800.0f, 1000.0f, 800.0f}, Case{true, false, false, 1200.0f, 1200.0f, 1200.0f},
                        Case{false, true, true, 800.0f, 1000.0f, 800.0f}, Case{false, true, false, 800.0f, 800.0f, 800.0f},
                        Case{false, false, true, 800.0f, 800.0f, 800.0f}}) {
    unitServices().inBossBattle = [&] { return c.boss; };
    unitServices().inMapWar = [&] { return c.mapWar; };
    UnitStats u;
    u.life = c.sent;
    ByteBuffer out;
    writeUnitStats(out, u);
    ByteBuffer in = reading(out);
    auto s = ship();
    s->fightBytesRead(in, c.currentLifeFlag);
    EXPECT_EQ(s->life, c.life) << c.boss << c.mapWar << c.currentLifeFlag << c.sent;
    EXPECT_EQ(s->CurrentLife(), c.current) << c.boss << c.mapWar << c.currentLifeFlag << c.sent;
  }
  unitServices() = {};  // the hooks above hold the loop's case
  UnitStats zero;
  zero.life = 0.0f;
  ByteBuffer out;
  writeUnitStats(out, zero);
  ByteBuffer in = reading(out);
  // Zero life is logged as an error, yet the record is accepted.
  EXPECT_TRUE(ship()->fightBytesRead(in, false));
  EXPECT_EQ(log.count(plat::LogLevel::Error, "ship[1001] life is 0"), 1);
}

TEST_F(UnitReaders, AnUnknownWeaponIsSkippedAndTheNextUnitReadsRight) {
  UnitStats first = twoWeapons();
  // Put first, so that two known weapons follow the unknown one and have to be read past
  // correctly.
  first.weapons.insert(first.weapons.begin(), WeaponStats{.sid = 4444});
  UnitStats second;
  second.life = 321.0f;
  second.weapons = {WeaponStats{.sid = 30021, .attackType = 3, .attack = 9.0f}};
  ByteBuffer out;
  writeUnitStats(out, first);
  writeUnitStats(out, second);
  ByteBuffer in = reading(out);
  auto a = ship();
  // The unit is refused, but its record is consumed to the end. Stopping at the unknown weapon
  // would make the second unit start in the middle of the first.
  EXPECT_EQ(a->fightBytesRead(in, false), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "weapon sid err:4444  shipsid=1001"), 1);
  auto b = ship(6001);
  ASSERT_EQ(b->fightBytesRead(in, false), b.get());
  EXPECT_EQ(b->life, 321.0f);
  ASSERT_EQ(b->weapons.size(), 1u);
  EXPECT_EQ(b->weapons[0]->originAttack, 9.0f);
  EXPECT_EQ(in.remaining(), 0);
  // A refused unit may already have started its repair timer.
  if (a->repairEvent) TimeEventManager::Instance().removeTimeEvent(a->repairEvent);
}

TEST_F(UnitReaders, CutAndMalformedRecords) {
  UnitStats u = twoWeapons();
  u.repair.reset();
  ByteBuffer whole;
  writeUnitStats(whole, u);
  std::vector<std::uint8_t> bytes = whole.byteArry();
  bytes.resize(bytes.size() - 10);
  ByteBuffer cut(std::move(bytes));
  // Too few bytes throw, whereas a bad value further down returns null with the buffer at the end
  // of the record. A caller can go on to the next unit in the second case only.
  EXPECT_THROW(ship()->fightBytesRead(cut, false), EndOfDataError);
  // A negative weapon count reads as none.
  u.weapons.clear();
  // Replaces the count that would follow from the empty list; taken as it stands, it would not
  // match the bytes after it.
  u.weaponCount = -5;
  ByteBuffer negative;
  writeUnitStats(negative, u);
  ByteBuffer in = reading(negative);
  auto s = ship();
  ASSERT_TRUE(s->fightBytesRead(in, false));
  EXPECT_TRUE(s->weapons.empty());
  EXPECT_EQ(in.remaining(), 0);
  // A divisor that is no number refuses the record, which is read to its end.
  UnitStats nan = twoWeapons();
  nan.repair.reset();
  nan.armor[1] = std::numeric_limits<float>::quiet_NaN();
  ByteBuffer bad;
  writeUnitStats(bad, nan);
  ByteBuffer badIn = reading(bad);
  EXPECT_EQ(ship()->fightBytesRead(badIn, false), nullptr);
  EXPECT_EQ(badIn.remaining(), 0);
}

TEST_F(UnitReaders, AReplacedRepairTimerStops) {
  UnitStats u;
  u.repair = RepairTimer{};
  auto s = ship(2001);
  ByteBuffer out;
  writeUnitStats(out, u);
  // The same ship reads two records from one buffer, and each brings a repair timer, so the second
  // has to replace the first.
  writeUnitStats(out, u);
  ByteBuffer in = reading(out);
  s->fightBytesRead(in, false);
  // Held weakly: a shared pointer here would keep the old event alive and the check below could
  // never pass.
  std::weak_ptr<TimeEvent> first = s->repairEvent;
  s->fightBytesRead(in, false);
  EXPECT_TRUE(first.expired());  // the timer service let go of it
  ByteBuffer flag;
  writeRepair(flag, std::nullopt);
  ByteBuffer flagIn = reading(flag);
  s->flagShipBytesRead(flagIn);
  EXPECT_EQ(flagIn.remaining(), 0);
  TimeEventManager::Instance().removeTimeEvent(s->repairEvent);
}

TEST_F(UnitReaders, OwnedStackRoundTrip) {
  std::vector<std::shared_ptr<Blueprint>> filed;
  // The hook collects into a local vector. The fixture's destructor clears it after the test.
  unitServices().addOwnedBlueprint = [&](const std::shared_ptr<Blueprint>& b) { filed.push_back(b); };
  OwnedStack stack{.count = 4, .stage = 2, .equipment = {951, 999, 952},
                   .blueprint = BlueprintRecord{.sid = 701, .uid = 88, .researchLevel = 1, .isNew = true, .weaponSid = 30031,
                                                .property = {{15, 2.0f}, {11, 5.0f}, {15, 3.0f}}}};
  for (bool canAdd : {true, false}) {
    ByteBuffer out;
    writeOwnedStack(out, stack);
    ByteBuffer in = reading(out);
    auto s = ship();
    // The blueprint is reported to the hook only when this is true, so two passes file it once.
    // Everything else is read alike in both.
    s->canAddMap = canAdd;
    s->bytesRead(in);
    EXPECT_EQ(in.remaining(), 0);
    EXPECT_EQ(s->Count(), 4);
    EXPECT_EQ(s->modelLevel(), 2);
    ASSERT_EQ(s->Equips().size(), 2u);  // 999 names no row
    EXPECT_EQ(s->equipLevel, 5);
    ASSERT_TRUE(s->EquipedBPData);
    const Blueprint& bp = *s->EquipedBPData;
    EXPECT_TRUE(bp.isEquiped);
    EXPECT_EQ(bp.uid, 88);
    EXPECT_TRUE(bp.IsGold());
    EXPECT_EQ(bp.weaponSid, 30031);
    // In reading order; the repeated key keeps its first place with the last value.
    EXPECT_EQ((std::vector<std::pair<std::int16_t, float>>(bp.property.begin(), bp.property.end())),
              (std::vector<std::pair<std::int16_t, float>>{{15, 3.0f}, {11, 5.0f}}));
  }
  EXPECT_EQ(filed.size(), 1u);
  // Stage 0 keeps the stage; an unknown blueprint is read past.
  OwnedStack unknown{.count = -2, .stage = 0, .blueprint = BlueprintRecord{.sid = 5555, .property = {{1, 1.0f}}}};
  ByteBuffer out;
  writeOwnedStack(out, unknown);
  out.writeShort(77);
  ByteBuffer in = reading(out);
  auto s = ship();
  // Gives the ship a stage to keep, so that ignoring the sent 0 can be told from storing it.
  s->modelLevel(3);
  s->bytesRead(in);
  EXPECT_EQ(s->Count(), 0);
  EXPECT_EQ(s->modelLevel(), 3);
  EXPECT_FALSE(s->EquipedBPData);
  EXPECT_EQ(in.readShort(), 77);
}

TEST_F(UnitReaders, ProtobufShip) {
  Proto::Ship message;
  message.set_sid(1001);
  message.set_count(6);
  message.set_stage(3);
  auto* item = message.add_equipment();
  item->set_sid(952);
  item->set_uid(4242);
  // The sids are 16-bit numbers and 70000 does not fit. Cut down to 16 bits it would become 4464,
  // so it has to be dropped, not converted.
  message.add_equipment()->set_sid(70000);  // no row id at all
  message.set_ishasblueprint(true);
  message.mutable_blueprint()->set_sid(701);
  message.mutable_blueprint()->set_uid(9);
  auto* value = message.mutable_blueprint()->add_attributevaluemap();
  value->set_key(12);
  value->set_value(100.0f);
  auto s = ship();
  s->protoByteRead(message);
  EXPECT_EQ(s->Count(), 6);
  EXPECT_EQ(s->modelLevel(), 3);
  ASSERT_EQ(s->Equips().size(), 1u);
  EXPECT_EQ(s->Equips()[0]->UID, 4242);
  ASSERT_TRUE(s->EquipedBPData);
  EXPECT_TRUE(s->EquipedBPData->isEquiped);
  ASSERT_TRUE(s->EquipedBPData->property.find(12));
  EXPECT_EQ(*s->EquipedBPData->property.find(12), 100.0f);
  // The row's life of 1000 plus the 100 that the blueprint sends under key 12.
  EXPECT_EQ(s->GetShowAttribute(EquipAtrType::Ship_HP), 1100.0f);
}

}  // namespace
