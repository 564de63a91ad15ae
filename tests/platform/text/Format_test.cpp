/*
 * Checks composite formatting on whole strings. The first test evaluates its Format calls while
 * the table is being filled, and one loop then compares the results with literal text. The second
 * keeps its calls in closures, so that a throw happens inside the assertion and not during setup.
 * Two small local types show how a caller's own type gets its text.
 */
#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

using plat::text::DateTime;
using plat::text::Format;
using plat::text::FormatError;

namespace {

// Offers a ToString member and no toText overload, so the "named" row passes only if Format can
// use the member.
struct Named {
  std::string ToString() const { return "named"; }
};

enum class Tier { Gold };
// Sits in the enum's own namespace so that argument-dependent lookup can find it from templates in
// a header included earlier.
std::string toText(Tier) { return "Gold"; }

}  // namespace

TEST(Format, CompositeItemsAlignmentAndEscapes) {
  struct Case {
    std::string got;
    const char* want;
  };
  // Month, day, hour, minute and second have one digit, so a lost leading zero shows up in the
  // date rows.
  const DateTime date{2024, 3, 9, 7, 5, 3};
  // A positive width pads on the left, a negative one on the right, after the value is formatted:
  // F1 turns 3.14159 into "3.1", and width 6 adds three blanks. Doubled braces are read as text
  // first, so "{{{0}}}" is a brace, an item and a brace.
  const Case cases[] = {
      {Format("{0}/{1}", 3, 7), "3/7"},
      {Format("{1}{0}{1}", "a", "b"), "bab"},
      {Format("{0,5}|{1,-5}|", 1, 2), "    1|2    |"},
      {Format("{0 ,3}|{0, -3}|", 7), "  7|7  |"},
      {Format("{0,6:F1}", 3.14159), "   3.1"},
      {Format("{0,-4}|", "中文"), "中文  |"},  // padding counts UTF-16 units
      {Format("{0,3}", "😀"), " 😀"},
      {Format("{{{0}}} {{}}", 5), "{5} {}"},
      {Format("no items"), "no items"},
      {Format("{0}", true), "True"},
      {Format("{0}", false), "False"},
      {Format("{0}", nullptr), ""},
      {Format("{0}", static_cast<const char*>(nullptr)), ""},
      {Format("{0}{1}", std::string("s"), std::string_view("v")), "sv"},
      {Format("{0}{1}", 'c', U'😀'), "c😀"},
      {Format("{0} {1}", static_cast<std::int8_t>(-5), static_cast<std::uint8_t>(200)), "-5 200"},
      {Format("{0}", Named{}), "named"},
      {Format("{0}", Tier::Gold), "Gold"},
      {Format("{0:N2}", "text"), "text"},  // formats apply to numbers and dates only
      {Format("{0:yyyy-MM-dd HH:mm:ss}", date), "2024-03-09 07:05:03"},
      {Format("{0}", date), "03/09/2024 07:05:03"},
      {Format("[C74242]X{0:N0}[-]/{1}", 1234567, 89), "[C74242]X1,234,567[-]/89"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(plat::text::Join(",", std::vector<int>{1, 2, 3}), "1,2,3");
  // An empty element still gets its separators, hence the two dashes in a row.
  EXPECT_EQ(plat::text::Join("-", std::vector<std::string>{"a", "", "b"}), "a--b");
  EXPECT_EQ(plat::text::ToText(2.5f), "2.5");
}

// Blanks may stand beside the comma of an item but not before its index: "{0 ,3}" is accepted in
// the test above, "{ 0}" throws here.
TEST(Format, MalformedFormatsThrowFormatError) {
  const std::function<std::string()> cases[] = {
      [] { return Format("{", 1); },
      [] { return Format("}", 1); },
      [] { return Format("a}b", 1); },
      [] { return Format("{0", 1); },
      [] { return Format("{a}", 1); },
      [] { return Format("{ 0}", 1); },
      [] { return Format("{-1}", 1); },
      [] { return Format("{1}", 1); },
      [] { return Format("{0}"); },
      [] { return Format("{0,}", 1); },
      [] { return Format("{0,-}", 1); },
      [] { return Format("{0,5x}", 1); },
      [] { return Format("{0:N2", 1); },
      [] { return Format("{0:{}", 1); },
      [] { return Format("{1000000}", 1); },
      [] { return Format("{0,1000000}", 1); },
      [] { return Format("{0:Z}", 1); },    // unknown standard letter
      [] { return Format("{0:D}", 1.5); },  // integer-only format on a float
      [] { return Format("{0:X}", 1.5f); },
      [] { return Format("{0:R}", 7); },    // float-only format on an integer
      [] { return Format("{0:H}", DateTime{}); },
  };
  // A closure has no printable text, so the position in the table identifies a failing row.
  int index = 0;
  for (const auto& run : cases) {
    EXPECT_THROW(run(), FormatError) << "case " << index;
    ++index;
  }
}
