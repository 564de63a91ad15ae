// The map server's area-of-interest file: its messages at their places, one-byte tags
// throughout, and the one gap.
#include <gtest/gtest.h>

#include "proto/SchemaReflection.h"
#include "proto/SlgAoi.pb.h"
#include "tests/support/ProtoMessages.h"

namespace {

// Checks the layout first, then every field number, then single fields whose kind or type is easy
// to mistake.
TEST(SlgAoiSchema, MessagesInDeclarationOrderWithOneByteTags) {
  testing_support::expectFileLayout(
      {"proto/SlgAoi.proto",
       {"proto/SlgObjProto.proto"},
       {"SLG_S_PLAYER_SLG_INFO", "logicAoiInfo", "AoiLighthouse", "playerAoiInfoToLogic", "aoiPlayerInfo",
        "aoiGridPosInfo", "aoiWarInfo", "aoiCorps", "aoiMarchInfo", "SLG_AOI_MARCH_INFO", "SLG_AOI_GRID_INFO",
        "SLG_AOI_CORPS_OUT", "AoiNoticeMessage", "AoiMarkNotice", "AoiRadarNotice", "AoiLogicMarkNotice",
        "AoiLogicRadarNotice", "AoiEffectsNotice", "LogicAoiEffectsNotice"}});
  const auto* file = Proto::SlgAoiReflection::Descriptor();
  ASSERT_NE(file, nullptr);
  for (int i = 0; i < file->message_type_count(); ++i) {
    const auto* message = file->message_type(i);
    for (int f = 0; f < message->field_count(); ++f) {
      // A tag is one byte up to number 15, since 15 times 8 plus 7 is 127. The limit of 14 is the
      // highest number in use, so a new field 15 fails here although its tag would still fit.
      EXPECT_LE(message->field(f)->number(), 14) << message->name() << "." << message->field(f)->name();
      if (f > 0) {
        // Rising numbers mean that the declaration order is also the order on the wire.
        EXPECT_LT(message->field(f - 1)->number(), message->field(f)->number()) << message->name();
      }
    }
  }
  EXPECT_EQ(Proto::aoiMarchInfo::descriptor()->FindFieldByNumber(9), nullptr);
  EXPECT_EQ(Proto::aoiWarInfo::descriptor()->FindFieldByName("aoiPlayerInfo")->message_type(),
            Proto::aoiPlayerInfo::descriptor());
  // The same field name stands for plain text here and for a record in logicAoiInfo.
  EXPECT_EQ(Proto::AoiLighthouse::descriptor()->FindFieldByName("playerInfo")->type(),
            google::protobuf::FieldDescriptor::TYPE_STRING);
  EXPECT_EQ(Proto::logicAoiInfo::descriptor()->FindFieldByName("playerInfo")->message_type(),
            Proto::playerAoiInfoToLogic::descriptor());
}

}  // namespace
