/*
 * Checks the mapping between described C++ types and the record tree, in both directions. A value
 * goes through toTree to a tree and through write or toBytes to bytes; fromBytes takes bytes back
 * to a value or an error. Several tests edit the tree between the two steps, to make files that no
 * described value would give. The last one checks the list of class names that a type lets
 * through.
 */
#include "platform/nrbf/ObjectForm.h"

#include <gtest/gtest.h>

#include "platform/nrbf/TreeJson.h"
#include "platform/refl/JsonForm.h"
#include "tests/platform/nrbf/NrbfFixtures.h"
#include "tests/platform/refl/DescribedTypes.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace plat::nrbf;
using testing_support::Point;
using testing_support::Record;
using testing_support::Star;

TEST(NrbfObjectForm, ReadsTheListOfStarsIntoDescribedRows) {
  Decoded<std::vector<Star>> stars = fromBytes<std::vector<Star>>(testing_support::nrbfHexFixture("stars.hex"));
  ASSERT_TRUE(stars.ok()) << stars.error;
  ASSERT_EQ(stars.value->size(), 3u);  // the list's size, not its array's length
  const Star& a = (*stars.value)[0];
  EXPECT_EQ(a.name, "alpha");
  EXPECT_EQ(a.sid, 12);
  EXPECT_FLOAT_EQ(a.x, 1.5f);
  EXPECT_FLOAT_EQ(a.y, -2);
  EXPECT_FLOAT_EQ(a.z, 0.25f);
  EXPECT_EQ((*stars.value)[1].sid, -3);
  EXPECT_EQ((*stars.value)[2].name, "alpha");
  EXPECT_FLOAT_EQ((*stars.value)[2].r, 0.5f);
}

TEST(NrbfObjectForm, RoundTripKeepsEveryField) {
  Record original = testing_support::fullRecord();
  WriteResult bytes = toBytes(original);
  ASSERT_TRUE(bytes.ok()) << bytes.error;
  Decoded<Record> back = fromBytes<Record>(bytes.bytes);
  ASSERT_TRUE(back.ok()) << back.error;
  // Comparing the JSON forms covers the described fields in one step, without an equality operator
  // on Record.
  EXPECT_EQ(plat::refl::json::toJson(*back.value), plat::refl::json::toJson(original));
}

TEST(NrbfObjectForm, ListsMapsAndEnumsTakeThePlatformsRecords) {
  Record r = testing_support::fullRecord();
  // The tree is built without writing it, so the record names and member types can be checked
  // directly.
  Value tree = toTree(&r, plat::refl::typeOf<Record>());
  const ClassObject& o = *tree.object();
  EXPECT_EQ(o.name, "Corvane.Test.Record");
  EXPECT_EQ(o.members.front().name, "id");
  const Member& numbers = *o.find("numbers");
  EXPECT_EQ(numbers.type.binary, BinaryType::SystemClass);
  EXPECT_EQ(numbers.type.className,
            "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089]]");
  EXPECT_EQ(numbers.value.object()->find("_items")->value.array()->shape, ArrayShape::SinglePrimitive);
  const Member& blob = *o.find("blob");
  // A byte field is a bare primitive array, not a List record with _items and _size as the numbers
  // are.
  EXPECT_EQ(blob.type.binary, BinaryType::PrimitiveArray);
  EXPECT_EQ(blob.type.primitive, PrimitiveType::Byte);
  const Member& points = *o.find("points");
  EXPECT_EQ(points.value.object()->find("_items")->type.className, "Corvane.Test.Point[]");
  // An enum is a class record of its own, with the number in a member called value__; here that
  // number is 30.
  const ClassObject& shade = *o.find("shade")->value.object();
  EXPECT_EQ(shade.name, "Corvane.Test.Shade");
  EXPECT_EQ(std::get<std::int64_t>(shade.find("value__")->value.primitive()->value), 30);
  const ClassObject& named = *o.find("named")->value.object();
  EXPECT_EQ(named.name.rfind("System.Collections.Generic.Dictionary`2[[System.String", 0), 0u);
  // HashSize is not the entry count: this map has two pairs and a HashSize of 3.
  EXPECT_EQ(std::get<std::int64_t>(named.find("HashSize")->value.primitive()->value), 3);
  EXPECT_EQ(named.find("KeyValuePairs")->value.array()->items.size(), 2u);

  std::map<std::string, Point> empty;
  Value none = toTree(&empty, plat::refl::typeOf<std::map<std::string, Point>>());
  // An empty map leaves the KeyValuePairs member out altogether, so reading must take its absence
  // as no entries and not as a fault.
  EXPECT_FALSE(none.object()->find("KeyValuePairs"));
  Decoded<std::map<std::string, Point>> back = fromBytes<std::map<std::string, Point>>(write(none).bytes);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_TRUE(back.value->empty());
}

TEST(NrbfObjectForm, ARepeatedDictionaryKeyKeepsTheFirstEntry) {
  std::map<std::string, Point> map{{"k", {1, 1}}, {"m", {2, 2}}};
  Value tree = toTree(&map, plat::refl::typeOf<decltype(map)>());
  // The pairs array is the last member of the dictionary record. Going through the shared pointers
  // makes the edit below change the tree itself, not a copy.
  auto& pairs = std::get<std::shared_ptr<ArrayObject>>(
      std::get<std::shared_ptr<ClassObject>>(tree.data)->members.back().value.data);
  // The map is sorted, so the pairs are k (1, 1) and m (2, 2). Renaming the second key gives k
  // twice; the first pair stays, hence x is 1 below, and the second only leaves a warning.
  std::get<std::shared_ptr<ClassObject>>(pairs->items[1].data)->members[0].value = Value{std::string("k")};
  testing_support::LogCapture log;
  Decoded<std::map<std::string, Point>> back = fromBytes<std::map<std::string, Point>>(write(tree).bytes);
  ASSERT_TRUE(back.ok()) << back.error;
  ASSERT_EQ(back.value->size(), 1u);
  EXPECT_FLOAT_EQ(back.value->at("k").x, 1);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "\"k\" repeats"), 1);
}

TEST(NrbfObjectForm, AFileOfAnotherShapeIsAnErrorNotAValue) {
  std::string stars = testing_support::nrbfHexFixture("stars.hex");
  struct Case {
    const char* what;
    std::string error;
  };
  std::vector<Star> list(2);
  Value tree = toTree(&list, plat::refl::typeOf<std::vector<Star>>());
  // Member 1 is the list's size. It now claims 5 while the array still holds the 2 stars of the
  // list.
  std::get<std::shared_ptr<ClassObject>>(tree.data)->members[1].value = Value{Primitive{PrimitiveType::Int32, std::int64_t{5}}};
  const Case cases[] = {
      {"stars read as points", fromBytes<std::vector<Point>>(stars).error},
      {"stars read as one star", fromBytes<Star>(stars).error},
      {"a list larger than its array", fromBytes<std::vector<Star>>(write(tree).bytes).error},
  };
  // Each case keeps only the error text, so an empty one means that the read went through.
  for (const Case& c : cases) EXPECT_FALSE(c.error.empty()) << c.what;
  // Reading stars as points ends with the reader's complaint about a class off its list.
  EXPECT_NE(cases[0].error.find("not expected"), std::string::npos) << cases[0].error;
  EXPECT_NE(cases[2].error.find("a list of 5 holds 2"), std::string::npos) << cases[2].error;
}

TEST(NrbfObjectForm, ExpectedClassesFollowTheType) {
  // The names come from the type and from what its fields hold: Point is allowed although only
  // Record is named here. Library names and versions play no part, as "Any" and "X" below show.
  ClassAllowList list = expectedClasses(plat::refl::typeOf<std::vector<Record>>());
  EXPECT_TRUE(list.allows("System.Collections.Generic.List`1[[Corvane.Test.Record, Any, Version=1.0.0.0]]"));
  EXPECT_TRUE(list.allows("Corvane.Test.Point"));
  EXPECT_TRUE(list.allows("System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[Corvane.Test.Point, X]]"));
  // List is allowed by itself, but the type argument is checked as well, so an unexpected class
  // cannot come in inside an expected container.
  EXPECT_FALSE(list.allows("System.Collections.Generic.List`1[[System.Diagnostics.Process, System]]"));
  EXPECT_FALSE(list.allows("Star"));
  // The brackets are never closed; a name that cannot be taken apart is refused.
  EXPECT_FALSE(list.allows("List`1[[Star"));
}

}  // namespace
