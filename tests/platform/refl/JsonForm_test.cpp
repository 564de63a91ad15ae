/*
 * Turns a filled Record into JSON and back, then feeds the reader wrong types, unknown keys and
 * invalid UTF-8. Failures are expected as a ReadError whose text contains the name of the field at
 * fault.
 */
#include "platform/refl/JsonForm.h"

#include <gtest/gtest.h>

#include "tests/platform/refl/DescribedTypes.h"

namespace {

using plat::refl::json::Json;
using testing_support::Record;

TEST(JsonForm, RoundTripKeepsEveryField) {
  Record original = testing_support::fullRecord();
  Json json = plat::refl::json::toJson(original);
  Record copy;
  plat::refl::json::fromJson(json, copy);
  // Record has no comparison operator, so the two JSON forms are compared instead.
  EXPECT_EQ(plat::refl::json::toJson(copy), json);
  EXPECT_EQ(json["f32"].get<double>(), 0.1);  // the float's own shortest text, not 0.10000000149
  // An enum is written as its number, while the reader also takes its name, as "Green" below
  // shows.
  EXPECT_EQ(json["shade"], 30);
  EXPECT_EQ(json["label"], "first");  // JSON uses field names, not XML names
  EXPECT_EQ(json.begin().key(), "id");  // base fields first
}

TEST(JsonForm, WrongTypesNameTheField) {
  struct Case {
    const char* json;
    const char* fragment;
  };
  // 40000 is above the int16 limit of 32767, and 1 is not taken for a bool. For the nested origin
  // the message must name the inner field x.
  const Case cases[] = {
      {R"({"i16": 40000})", "i16"},       {R"({"flag": 1})", "flag"},
      {R"({"text": 5})", "text"},         {R"({"points": {}})", "points"},
      {R"({"origin": {"x": "a"}})", "x"}, {R"({"u8": -1})", "u8"},
      {R"({"shade": "Blue"})", "shade"},  {R"({"i32": 1.5})", "i32"},
  };
  for (const Case& c : cases) {
    Record r;
    try {
      plat::refl::json::fromJson(Json::parse(c.json), r);
      // Reached only when the bad value was accepted without an exception.
      ADD_FAILURE() << c.json << " was read";
    } catch (const plat::refl::ReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
}

TEST(JsonForm, UnknownKeysAreSkippedAndNullEmptiesAPointer) {
  Record r = testing_support::fullRecord();
  // The record starts full, so the null has a real pointer to empty, and label shows that a field
  // missing from the input keeps its value.
  plat::refl::json::fromJson(Json::parse(R"({"extra": null, "nothing": 1, "shade": "Green"})"), r);
  EXPECT_FALSE(r.extra);
  EXPECT_EQ(r.shade, testing_support::Shade::Green);
  EXPECT_EQ(r.label, "first");
}

TEST(JsonForm, DumpLineReplacesInvalidText) {
  // The byte FF cannot occur in UTF-8; it comes out as EF BF BD, the replacement character U+FFFD.
  Json j = {{"t", std::string("ok\xFF")}};
  EXPECT_EQ(plat::refl::json::dumpLine(j), "{\"t\":\"ok\xEF\xBF\xBD\"}");
}

}  // namespace
