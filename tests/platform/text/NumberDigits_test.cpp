#include "platform/text/NumberDigits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using plat::text::detail::Digits;
using plat::text::detail::fromScientific;

// The exponent is read from the given range only: the bytes after it (digits
// here, or the end of an allocation under ASan) never reach the result.
TEST(NumberDigits, ScientificTextIsReadWithinItsRangeOnly) {
  struct Case {
    const char* text;   // the range to read
    const char* after;  // what lies behind it in memory
    std::string digits;
    int scale;
  };
  for (const Case& c : {Case{"1.5e+07", "99", "15", 8}, Case{"2.50e-03", "7", "25", -2}, Case{"9e+00", "1", "9", 1},
                        Case{"0e+00", "5", "", 0}}) {
    const std::size_t size = std::strlen(c.text);
    const std::string stored = std::string(c.text) + c.after;
    const Digits followed = fromScientific(stored.data(), stored.data() + size, false);
    EXPECT_EQ(followed.digits, c.digits) << c.text;
    EXPECT_EQ(followed.scale, c.scale) << c.text;

    // An allocation of exactly the text, with no terminator.
    const auto exact = std::make_unique<char[]>(size);
    std::memcpy(exact.get(), c.text, size);
    const Digits bare = fromScientific(exact.get(), exact.get() + size, false);
    EXPECT_EQ(bare.digits, c.digits) << c.text;
    EXPECT_EQ(bare.scale, c.scale) << c.text;
  }
}

}  // namespace
