// The wire forms of turrets and guard satellites: owned records, the gains
// messages with their golden bytes, and the gains hooks that file them.
#include <gtest/gtest.h>

#include "base/turrets/DefenceWiring.h"
#include "core/tables/rows/UnitReaders.h"
#include "proto/sendResource.pb.h"
#include "tests/base/turrets/DefenceRig.h"
#include "tests/support/HexBytes.h"

namespace {

using base_tests::DefenceRig;
using testing_support::Bytes;

// Strips the spaces and lowers the case so that expected bytes can be written as one run. The cast
// to unsigned char is needed because tolower is undefined for negative char values.
std::string compactHex(const std::string& bytes) {
  std::string hex = testing_support::hexOf(bytes);
  std::string out;
  for (char c : hex) {
    if (c != ' ') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

TEST(FortRecords, OwnedRecordsReadTheirFields) {
  Bytes fortBytes;
  // Wire order is uid, one slot byte, damage flag; the slot is signed, so 0xFF reads as -1.
  fortBytes.i32(77).u8(0xFF).b(true);
  Corvane::Net::ByteBuffer fb(std::vector<std::uint8_t>(fortBytes.data()));
  Fort fort;
  fort.bytesRead(fb);
  EXPECT_EQ(fort.uid, 77);
  EXPECT_EQ(fort.index, -1) << "slot byte 0xFF is idle";
  EXPECT_TRUE(fort.isDamage);

  Bytes guardBytes;
  guardBytes.i32(9).f32(1.5f).f32(0.0f).f32(-2.0f).b(false);
  Corvane::Net::ByteBuffer gb(std::vector<std::uint8_t>(guardBytes.data()));
  GuardSatellite guard;
  guard.bytesRead(gb);
  EXPECT_EQ(guard.uid, 9);
  EXPECT_EQ(guard.position(), plat::Vector3(1.5f, 0.0f, -2.0f));
  EXPECT_FALSE(guard.isDamage);
}

TEST(FortRecords, GainsMessagesMatchTheirGoldenBytesAndReadBack) {
  Proto::Fort f;
  f.set_sid(3001);
  f.set_uid(77);
  f.set_index(-1);
  f.set_isdamage(true);
  // Read as tag and value: 08 b917 is sid 3001 (57 + 23 * 128), 10 4d is uid 77, 18 starts index
  // -1, which protobuf sign-extends to ten bytes, and 20 01 is the damage flag.
  EXPECT_EQ(compactHex(f.SerializeAsString()), "08b917104d18ffffffffffffffffff012001");
  Proto::Fort parsedFort;
  ASSERT_TRUE(parsedFort.ParseFromString(f.SerializeAsString()));
  Fort fort;
  fort.protoByteRead(parsedFort);
  EXPECT_EQ(fort.sid, 3001);
  EXPECT_EQ(fort.uid, 77);
  EXPECT_EQ(fort.index, -1);
  EXPECT_TRUE(fort.isDamage);

  Proto::GuardSatellite g;
  g.set_sid(4001);
  g.set_uid(9);
  g.set_x(1.5f);
  g.set_z(-2.0f);
  // y and the damage flag are not set and take no bytes: after sid and uid come tag 1d with 1.5
  // and tag 2d with -2.0 as little-endian floats. Reading back gives y as 0.
  EXPECT_EQ(compactHex(g.SerializeAsString()), "08a11f10091d0000c03f2d000000c0");
  GuardSatellite guard;
  guard.protoByteRead(g);
  EXPECT_EQ(guard.sid, 4001);
  EXPECT_EQ(guard.position(), plat::Vector3(1.5f, 0.0f, -2.0f));
}

TEST(FortRecords, GainsAreFiledNewInTheIdleLists) {
  // The gains hooks file into the managers this rig installs, so it has to exist before they are
  // called.
  DefenceRig rig;
  Proto::Fort f;
  f.set_sid(3001);
  f.set_uid(77);
  f.set_index(-1);
  GainFort(MakeOwnedFort(3001), f);
  Proto::GuardSatellite g;
  g.set_sid(4001);
  g.set_uid(9);
  GainGuardSatellite(MakeOwnedGuard(4001), g);
  ASSERT_EQ(rig.turrets().FortList().size(), 1u);
  EXPECT_EQ(rig.turrets().FortList()[0]->uid, 77);
  EXPECT_TRUE(rig.turrets().FortList()[0]->isNew);
  ASSERT_EQ(rig.guards().GuardList().size(), 1u);
  EXPECT_TRUE(rig.guards().GuardList()[0]->isNew);
}

}  // namespace

namespace {

TEST(FortRecords, AnOwnedGuardIsItsRowSoBattleReadsTheSameUid) {
  DefenceRig rig;
  std::shared_ptr<OwnedGuard> owned = MakeOwnedGuard(4001);
  ASSERT_TRUE(owned);
  owned->uid = 78;
  owned->positionX = 3.0f;
  // Both pointers share one object, so what is written through the owned type is seen through the
  // row type without copying back. Being separate from the table's row, it leaves that row's uid
  // and position alone.
  std::shared_ptr<GuardSatellite> row = owned;
  EXPECT_EQ(row->uid, 78) << "the battle reads the uid the defence editor set";
  EXPECT_EQ(row->position(), plat::Vector3(3.0f, 0.0f, 0.0f));
  EXPECT_NE(row, rig.tables->guardSatelliteSample.get(4001)) << "a copy, not the shared row";
}

}  // namespace
