/*
 * Checks that requestKey writes the main id, an underscore and the sub id in plain decimal,
 * keeping a minus sign.
 */
#include "net/ProtocolKey.h"

#include <gtest/gtest.h>

namespace {

TEST(ProtocolKey, MainAndSubInDecimalJoinedByAnUnderscore) {
  struct Case {
    int main, sub;
    const char* key;
  };
  const Case cases[] = {{3016, 1, "3016_1"}, {3006, 14, "3006_14"}, {3001, 0, "3001_0"}, {3006, -3, "3006_-3"}};
  for (const auto& c : cases) EXPECT_EQ(Corvane::Net::requestKey(c.main, c.sub), c.key);
}

}  // namespace
