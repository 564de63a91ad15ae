// Writing a request body: negative zero is left off like 0, and the bytes go
// where the caller asks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "proto/Common.pb.h"
#include "proto/Object.pb.h"
#include "proto/Write.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"

namespace {

using testing_support::hexOf;

TEST(Write, NegativeZeroIsLeftOffOnlyWhereZeroIs) {
  testing_support::DynamicSchema schema(testing_support::kNumbersSchema);
  struct Case {
    const char* what;
    const char* text;
    // In the nested row, 2A 02 2A 00 is field 5 with two bytes, which are field 5 with none: the
    // inner record stays though its ratio is gone. A float -0 is 00 00 00 80, low byte first.
    const char* hex;
  } cases[] = {
      {"double", "ratio: -0", ""},
      {"double in a listed record", "child { child { ratio: -0 } }", "2A 02 2A 00"},
      // A list element and a field with presence are written whatever their value.
      {"list element", "floats: -0", "12 04 00 00 00 80"},
      {"field with presence", "maybe: -0", "25 00 00 00 80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto numbers = schema.make("T.Numbers");
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(c.text, numbers.get()));
    // Both sides go through hexOf, so a mismatch is shown as readable bytes.
    EXPECT_EQ(hexOf(Proto::serialize(*numbers)), hexOf(testing_support::bytesFromHex(c.hex)));
  }
}

TEST(Write, SerializeLeavesTheSourceAsItWas) {
  Proto::BlueMapCustomizeInfo info;
  info.add_bluemapcustomizes()->set_progress(-0.0f);
  EXPECT_EQ(hexOf(Proto::serialize(info)), "12 00");
  // -0.0f == 0.0f holds, so only the sign bit can show that serializing left the source alone.
  EXPECT_TRUE(std::signbit(info.bluemapcustomizes(0).progress()));

  // The result tells whether something was changed: true while the -0 is there, false on the
  // second call.
  EXPECT_TRUE(Proto::normaliseNegativeZero(info));
  EXPECT_FALSE(std::signbit(info.bluemapcustomizes(0).progress()));
  EXPECT_FALSE(Proto::normaliseNegativeZero(info));
}

TEST(Write, AppendWritesAfterWhatIsThere) {
  Proto::ResultInfo result;
  result.set_is_success(true);
  std::vector<std::uint8_t> out = {0xEC, 0x0B};
  ASSERT_TRUE(Proto::appendSerialized(result, out));
  EXPECT_EQ(out, (std::vector<std::uint8_t>{0xEC, 0x0B, 0x08, 0x01}));
  // An empty message adds no bytes yet still counts as success, so the size stays 2 + 2 = 4.
  ASSERT_TRUE(Proto::appendSerialized(Proto::ResultInfo(), out));
  EXPECT_EQ(out.size(), 4u);
}

}  // namespace
