/*
 * Checks the conversion between text and single values, and the setters that store a number into a
 * field of a given kind. The text tests go through roundTrip(), which parses into a fresh value
 * and formats it again, so the expected strings show the normal form of the output. Text or
 * numbers that do not fit the kind must raise a ReadError.
 */
#include "platform/refl/Scalar.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using plat::refl::typeOf;

// Parses the text into a value of T and writes it back in its text form.
template <class T>
std::string roundTrip(std::string_view text) {
  // Starts from zero or empty; a ReadError from the parser passes straight through to the caller,
  // which the refusal test below depends on.
  T value{};
  plat::refl::parseText(typeOf<T>(), text, &value);
  return plat::refl::formatText(typeOf<T>(), &value);
}

TEST(Scalar, ReadsTheLexicalFormsOfEachKind) {
  struct Case {
    std::string (*parse)(std::string_view);
    const char* text;
    const char* expected;
  };
  // Spaces around numbers and bools are dropped, but those in a string are kept. "-0" is valid for
  // an unsigned type as its value is still 0, and "1" reads as a bool but is written as "true".
  const Case cases[] = {
      {roundTrip<std::int16_t>, " 12 ", "12"},    {roundTrip<std::int16_t>, "+5", "5"},
      {roundTrip<std::int16_t>, "-32768", "-32768"}, {roundTrip<std::uint32_t>, "-0", "0"},
      {roundTrip<std::uint64_t>, "18446744073709551615", "18446744073709551615"},
      {roundTrip<std::int8_t>, "-128", "-128"},   {roundTrip<bool>, "1", "true"},
      {roundTrip<bool>, " false ", "false"},      {roundTrip<float>, "INF", "INF"},
      {roundTrip<float>, "-INF", "-INF"},         {roundTrip<float>, "NaN", "NaN"},
      {roundTrip<float>, "1.5e3", "1500"},        {roundTrip<float>, ".5", "0.5"},
      {roundTrip<double>, "5.", "5"},             {roundTrip<double>, "+0.1", "0.1"},
      {roundTrip<std::string>, " keep  spaces ", " keep  spaces "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.parse(c.text), c.expected) << c.text;
}

TEST(Scalar, RefusesTextsThatAreNotValuesOfTheKind) {
  struct Case {
    std::string (*parse)(std::string_view);
    const char* text;
  };
  // Infinity and NaN are accepted only in the spelling used above, so "inf" and "nan" fail. 1e39
  // is past the largest float, about 3.4e38, and 1e400 past the largest double, about 1.8e308.
  const Case cases[] = {
      {roundTrip<std::int16_t>, "32768"}, {roundTrip<std::int16_t>, "1.0"},  {roundTrip<std::int16_t>, "0x10"},
      {roundTrip<std::int16_t>, "+-1"},   {roundTrip<std::int16_t>, ""},     {roundTrip<std::uint8_t>, "-1"},
      {roundTrip<std::uint8_t>, "256"},   {roundTrip<float>, "inf"},         {roundTrip<float>, "nan"},
      {roundTrip<float>, "1,5"},          {roundTrip<float>, "1e39"},        {roundTrip<double>, "1e400"},
      {roundTrip<bool>, "True"},          {roundTrip<bool>, "yes"},          {roundTrip<double>, "+-1"},
  };
  for (const Case& c : cases) EXPECT_THROW(c.parse(c.text), plat::refl::ReadError) << c.text;
}

TEST(Scalar, NumericSettersCheckTheRange) {
  std::int16_t i16 = 0;
  EXPECT_THROW(plat::refl::setSigned(plat::refl::Kind::Int16, &i16, 40000), plat::refl::ReadError);
  // 2^63 is one more than the largest signed 64-bit value, so a range check made after a cast to
  // signed would see a negative number.
  EXPECT_THROW(plat::refl::setUnsigned(plat::refl::Kind::Int16, &i16, 1ULL << 63), plat::refl::ReadError);
  EXPECT_THROW(plat::refl::setFloating(plat::refl::Kind::Int16, &i16, 1.5), plat::refl::ReadError);
  // A floating value is accepted for an integer field when it is whole and in range: 1.5 above is
  // refused, -12.0 is stored.
  plat::refl::setFloating(plat::refl::Kind::Int16, &i16, -12.0);
  EXPECT_EQ(i16, -12);
  float f = 0;
  EXPECT_THROW(plat::refl::setFloating(plat::refl::Kind::Float, &f, 1e300), plat::refl::ReadError);
  // A plain cast of 0.1f to double gives about 0.10000000149; the widened value must be the double
  // nearest to the float's short decimal text.
  EXPECT_DOUBLE_EQ(plat::refl::widenFloat(0.1f), 0.1);
}

}  // namespace
