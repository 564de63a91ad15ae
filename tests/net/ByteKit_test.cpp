/*
 * Pins how byte arrays are joined and cut. A cut takes a half-open range and yields nullopt, not a
 * shortened array, when its bounds do not fit.
 */
#include "net/ByteKit.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Net::ByteKit;
using Bytes = std::vector<std::uint8_t>;

TEST(ByteKit, MergeJoinsInOrder) {
  EXPECT_EQ(ByteKit::merge(Bytes{1, 2}, Bytes{3}), (Bytes{1, 2, 3}));
  EXPECT_EQ(ByteKit::merge(Bytes{}, Bytes{}), Bytes{});
}

TEST(ByteKit, SpliteToGivesTheRangeOrNothing) {
  const Bytes bytes{1, 2, 3, 4};
  struct Case {
    int start, end;
    std::optional<Bytes> expected;
  };
  // The end is exclusive: {1, 3} gives the bytes at 1 and 2, while {2, 2} is a valid empty array.
  const Case cases[] = {
      {0, 4, Bytes{1, 2, 3, 4}}, {1, 3, Bytes{2, 3}}, {2, 2, Bytes{}},
      {0, 5, std::nullopt},       {-1, 2, std::nullopt}, {3, 1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
    EXPECT_EQ(ByteKit::spliteTo(bytes, c.start, c.end), c.expected);
  }
}

}  // namespace
