/*
 * Covers the untyped Value that bindings pass around, in both directions. Display conversions to
 * text, bool and float always give a result, falling back to an empty string, false or zero.
 * convertTo is the strict side used for writes and returns nullopt when the value doesn't fit the
 * target type. The rest checks which form typed values take and how objects are found again by
 * type.
 */
#include "platform/bind/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/bind/Context.h"

namespace {

using plat::bind::convertTo;
using plat::bind::ObjectRef;
using plat::bind::toValue;
using plat::bind::Value;

struct Item : plat::bind::Context {};
struct Special : Item {};
// Has no Context base, so it stands for a type that can be held as an object but has no context to
// offer.
struct Colour {
  int r = 0;
  bool operator==(const Colour&) const = default;
};

TEST(BindValue, DisplayConversions) {
  struct Case {
    const char* name;
    Value value;
    std::string text;
    bool flag;
    float number;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Text keeps its spaces when shown but is trimmed when read as a number, so " 12.5 " gives 12.5.
  // As a flag, text is false when it is empty, "0" or "FALSE", and other words such as "hello" are
  // true.
  const Case cases[] = {
      {"empty", Value{}, "", false, 0.0f},
      {"true", true, "True", true, 1.0f},
      {"false", false, "False", false, 0.0f},
      {"int", std::int32_t{-42}, "-42", true, -42.0f},
      {"zero", std::int32_t{0}, "0", false, 0.0f},
      {"int64", std::int64_t{1} << 40, "1099511627776", true, 1099511627776.0f},
      {"float", 0.1f, "0.1", true, 0.1f},
      {"whole float", 1.0f, "1", true, 1.0f},
      {"NaN", nan, "nan", false, nan},
      {"double", 2.5, "2.5", true, 2.5f},
      {"huge double", 1e300, "1e+300", true, std::numeric_limits<float>::infinity()},
      {"number text", std::string(" 12.5 "), " 12.5 ", true, 12.5f},
      {"word text", std::string("hello"), "hello", true, 0.0f},
      {"empty text", std::string(), "", false, 0.0f},
      {"text 0", std::string("0"), "0", false, 0.0f},
      {"text FALSE", std::string("FALSE"), "FALSE", false, 0.0f},
      {"null object", ObjectRef(), "", false, 0.0f},
      {"object", ObjectRef(std::make_shared<Item>()), "", true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plat::bind::toText(c.value), c.text);
    EXPECT_EQ(plat::bind::toBool(c.value), c.flag);
    float number = plat::bind::toFloat(c.value);
    // NaN never equals itself, so EXPECT_EQ would fail even on the right answer.
    if (std::isnan(c.number)) {
      EXPECT_TRUE(std::isnan(number));
    } else {
      EXPECT_EQ(number, c.number);
    }
  }
}

TEST(BindValue, ConversionsForAWrite) {
  struct Case {
    const char* name;
    Value value;
    std::optional<std::int32_t> asInt;
    std::optional<std::uint8_t> asByte;
    std::optional<bool> asBool;
    std::optional<double> asDouble;
  };
  // Fractions round first and the range is checked for the target: -2.5 becomes -3, which fits an
  // int32 but not a uint8. 300 is refused as a byte rather than wrapped to 44. An empty value is
  // refused for each type here, unlike in the display conversions, where it reads as zero or
  // false.
  const Case cases[] = {
      {"empty", Value{}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"bool", true, 1, 1, true, 1.0},
      {"int", std::int32_t{300}, 300, std::nullopt, true, 300.0},
      {"negative", std::int32_t{-1}, -1, std::nullopt, true, -1.0},
      {"int64 beyond int32", std::int64_t{1} << 40, std::nullopt, std::nullopt, true, 1099511627776.0},
      {"float rounds half away", 2.5f, 3, 3, true, 2.5},
      {"negative half", -2.5, -3, std::nullopt, true, -2.5},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt, false,
       std::numeric_limits<double>::quiet_NaN()},
      {"huge", 1e300, std::nullopt, std::nullopt, true, 1e300},
      {"whole text", std::string(" +17 "), 17, 17, true, 17.0},
      {"decimal text", std::string("2.5"), 3, 3, true, 2.5},
      {"word", std::string("abc"), std::nullopt, std::nullopt, true, std::nullopt},
      {"object", ObjectRef(std::make_shared<Item>()), std::nullopt, std::nullopt, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(convertTo<std::int32_t>(c.value), c.asInt);
    EXPECT_EQ(convertTo<std::uint8_t>(c.value), c.asByte);
    EXPECT_EQ(convertTo<bool>(c.value), c.asBool);
    std::optional<double> number = convertTo<double>(c.value);
    // Compared first, so that both optionals are known to be filled before they are dereferenced
    // below.
    ASSERT_EQ(number.has_value(), c.asDouble.has_value());
    if (number) {
      EXPECT_TRUE(std::isnan(*c.asDouble) ? std::isnan(*number) : *number == *c.asDouble);
    }
  }
  // A double too large for float becomes infinity instead of being refused, unlike the integer
  // targets.
  EXPECT_EQ(convertTo<float>(Value{1e300}), std::numeric_limits<float>::infinity());
  EXPECT_EQ(convertTo<std::string>(Value{std::int32_t{7}}), "7");
}

TEST(BindValue, TypedValuesTakeTheirUntypedForm) {
  enum class Mode : std::uint8_t { Domestic = 1, Overseas = 2 };
  EXPECT_EQ(toValue(std::int16_t{-3}), Value{std::int32_t{-3}});
  // 4000000000 is above the int32 maximum of 2147483647, so it is widened to int64. The uint64
  // maximum doesn't fit int64 either and travels as decimal text, which converts back without
  // loss.
  EXPECT_EQ(toValue(std::uint32_t{4000000000u}), Value{std::int64_t{4000000000}});
  EXPECT_EQ(toValue(std::numeric_limits<std::uint64_t>::max()), Value{std::string("18446744073709551615")});
  EXPECT_EQ(convertTo<std::uint64_t>(Value{std::string("18446744073709551615")}),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(toValue(Mode::Overseas), Value{std::int32_t{2}});
  EXPECT_EQ(convertTo<Mode>(Value{std::int32_t{1}}), Mode::Domestic);

  // Any other type travels as an object holding a copy.
  Value colour = toValue(Colour{9});
  EXPECT_EQ(convertTo<Colour>(colour), Colour{9});
  EXPECT_EQ(convertTo<Colour>(Value{std::int32_t{9}}), std::nullopt);
}

TEST(BindValue, ObjectsAreFoundByTheirType) {
  auto special = std::make_shared<Special>();
  ObjectRef asDerived(special);
  ObjectRef asBase(std::static_pointer_cast<Item>(special));
  // Both references were made from different pointer types but name the same object, so they are
  // equal, and the one made from the base pointer still finds Special.
  EXPECT_EQ(asDerived, asBase);
  EXPECT_EQ(asBase.get<Special>(), special);
  EXPECT_EQ(asDerived.get<plat::bind::Context>().get(), special.get());
  EXPECT_EQ(asDerived.context().get(), special.get());

  ObjectRef colour(std::make_shared<Colour>());
  EXPECT_EQ(colour.context(), nullptr);
  EXPECT_EQ(colour.get<Item>(), nullptr);
  EXPECT_NE(colour.get<Colour>(), nullptr);

  using ItemPtr = std::shared_ptr<Item>;
  EXPECT_EQ(convertTo<ItemPtr>(Value{asDerived}), ItemPtr(special));
  // An empty value is a valid null pointer here, a filled optional holding null. An object of
  // another type gives nullopt instead, as does a plain Item asked for as Special.
  EXPECT_EQ(convertTo<ItemPtr>(Value{}), ItemPtr());
  EXPECT_EQ(convertTo<ItemPtr>(Value{colour}), std::nullopt);
  EXPECT_EQ(convertTo<std::shared_ptr<Special>>(Value{ObjectRef(std::make_shared<Item>())}), std::nullopt);
}

}  // namespace
