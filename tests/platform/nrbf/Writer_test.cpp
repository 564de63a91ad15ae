#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/TreeJson.h"
#include "tests/platform/nrbf/NrbfFixtures.h"

namespace {

using namespace plat::nrbf;

using testing_support::anyClass;

std::size_t occurrences(const std::string& haystack, const std::string& needle) {
  std::size_t n = 0;
  for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
  return n;
}

TEST(NrbfWriter, WritesBackWhatWasRead) {
  ReadResult first = read(testing_support::nrbfHexFixture("stars.hex"), anyClass());
  ASSERT_TRUE(first.ok()) << first.error;
  WriteResult written = write(first.root);
  ASSERT_TRUE(written.ok()) << written.error;
  ReadResult second = read(written.bytes, anyClass());
  ASSERT_TRUE(second.ok()) << second.error;
  EXPECT_EQ(treeToJson(second.root), treeToJson(first.root));
  // One full class record for the three stars, the others refer to it.
  EXPECT_EQ(occurrences(written.bytes, "\x04Star"), 2u);  // the class record and the array's element type
  EXPECT_EQ(occurrences(written.bytes, std::string("\x01\x05\x00\x00\x00", 5)), 1u);
}

TEST(NrbfWriter, RunsOfNullsTakeTheShortRecords) {
  for (std::size_t nulls : {1u, 2u, 255u, 256u, 300u}) {
    auto array = std::make_shared<ArrayObject>();
    array->shape = ArrayShape::SingleString;
    array->element = MemberType::ofString();
    array->items.push_back(Value{std::string("a")});
    array->items.resize(1 + nulls);
    array->items.push_back(Value{std::string("b")});
    array->lengths = {static_cast<std::int32_t>(array->items.size())};
    WriteResult written = write(Value{array});
    ASSERT_TRUE(written.ok()) << written.error;
    std::size_t expected = 2 /* texts */ * 7 + (nulls == 1 ? 1 : nulls < 256 ? 2 : 5);
    EXPECT_EQ(written.bytes.size(), 17 + 9 + expected + 1) << nulls;
    ReadResult back = read(written.bytes, anyClass());
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.root.array()->items.size(), nulls + 2);
    EXPECT_EQ(*back.root.array()->items.back().text(), "b");
  }
}

TEST(NrbfWriter, RefusesValuesThatDoNotMatchTheirTypes) {
  auto holder = [](Member m) {
    auto o = std::make_shared<ClassObject>();
    o->name = "Holder";
    o->members.push_back(std::move(m));
    return Value{o};
  };
  struct Case {
    const char* what;
    Value root;
  };
  auto shortArray = std::make_shared<ArrayObject>();
  shortArray->lengths = {3};
  shortArray->items.resize(2);
  const Case cases[] = {
      {"a text in an Int32 member", holder({"v", MemberType::ofPrimitive(PrimitiveType::Int32), Value{std::string("x")}})},
      {"an Int16 out of range", holder({"v", MemberType::ofPrimitive(PrimitiveType::Int16), Value{Primitive{PrimitiveType::Int16, std::int64_t{70000}}}})},
      {"an Int32 value in a Byte member", holder({"v", MemberType::ofPrimitive(PrimitiveType::Byte), Value{Primitive{PrimitiveType::Int32, std::int64_t{1}}}})},
      {"lengths that do not match the items", Value{shortArray}},
      {"a primitive root", Value{Primitive{}}},
      {"a null root", Value{}},
  };
  for (const Case& c : cases) {
    WriteResult w = write(c.root);
    EXPECT_FALSE(w.ok()) << c.what;
    EXPECT_TRUE(w.bytes.empty()) << c.what;
  }
}

}  // namespace
