/*
 * Writes trees and checks the bytes by reading them back, by counting records or by exact size,
 * then checks which trees are refused. Byte arrays get a test of their own, because a tree can
 * hold them either as items or as one string of bytes, and both forms must give the same file.
 */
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
  // The search moves on by one place, so overlapping matches count: "aa" is in "aaa" twice.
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
  // The trees are compared through JSON, because the two reads give separate objects whose
  // pointers differ.
  EXPECT_EQ(treeToJson(second.root), treeToJson(first.root));
  // One full class record for the three stars, the others refer to it.
  EXPECT_EQ(occurrences(written.bytes, "\x04Star"), 2u);  // the class record and the array's element type
  // A byte of 1 and then id 5, low byte first, is a record that takes its class from an earlier
  // one. The length is given because a plain literal would end at its first zero.
  EXPECT_EQ(occurrences(written.bytes, std::string("\x01\x05\x00\x00\x00", 5)), 1u);
}

TEST(NrbfWriter, RunsOfNullsTakeTheShortRecords) {
  // The counts lie on both sides of the edges between the record kinds: 1 to 2, and 255 to 256.
  for (std::size_t nulls : {1u, 2u, 255u, 256u, 300u}) {
    auto array = std::make_shared<ArrayObject>();
    array->shape = ArrayShape::SingleString;
    array->element = MemberType::ofString();
    array->items.push_back(Value{std::string("a")});
    // The places added by resize are default values, which are nulls.
    array->items.resize(1 + nulls);
    array->items.push_back(Value{std::string("b")});
    array->lengths = {static_cast<std::int32_t>(array->items.size())};
    WriteResult written = write(Value{array});
    ASSERT_TRUE(written.ok()) << written.error;
    // Each text takes 7 bytes: tag, 4 of id, 1 of length, 1 letter. One null is a bare tag, up to
    // 255 are a tag and a count byte, and more are a tag and a 4-byte count.
    std::size_t expected = 2 /* texts */ * 7 + (nulls == 1 ? 1 : nulls < 256 ? 2 : 5);
    // The header is 17 bytes, the array record 9 (tag, id, length) and the end record 1. For 300
    // nulls that makes 17 + 9 + 19 + 1 = 46.
    EXPECT_EQ(written.bytes.size(), 17 + 9 + expected + 1) << nulls;
    ReadResult back = read(written.bytes, anyClass());
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.root.array()->items.size(), nulls + 2);
    EXPECT_EQ(*back.root.array()->items.back().text(), "b");
  }
}

// A byte array of the given shape, its elements as items or as bytes.
std::shared_ptr<ArrayObject> byteArray(ArrayShape shape, std::vector<std::int32_t> lengths, const std::string& data, bool asBytes) {
  auto a = std::make_shared<ArrayObject>();
  a->shape = shape;
  a->element = MemberType::ofPrimitive(PrimitiveType::Byte);
  a->lengths = std::move(lengths);
  if (asBytes) {
    a->bytes = data;
  } else {
    // The cast to unsigned char comes first because char may be signed: 0x80 has to become 128,
    // not a huge number from a negative one.
    for (char c : data) a->items.push_back(Value{Primitive{PrimitiveType::Byte, std::uint64_t{static_cast<unsigned char>(c)}}});
  }
  return a;
}

TEST(NrbfWriter, ByteArraysReadAsBytesAndWriteTheSameRecordsAsByteItems) {
  // The length keeps the leading zero. The last byte, 0x0B, is also the tag of the end record, so
  // a reader that took data for records would stop there.
  const std::string data("\x00\x01\x7F\x80\xFF\x0B", 6);
  const auto holder = [&](bool asBytes) {
    auto o = std::make_shared<ClassObject>();
    o->name = "Holder";
    o->members.push_back({"single", MemberType{BinaryType::PrimitiveArray, PrimitiveType::Byte, {}, {}},
                          Value{byteArray(ArrayShape::SinglePrimitive, {6}, data, asBytes)}});
    o->members.push_back({"grid", MemberType::ofSystemClass("System.Byte[,]"),
                          Value{byteArray(ArrayShape::Rectangular, {2, 3}, data, asBytes)}});
    // With no elements, neither items nor bytes are filled, so the two forms are the same tree and
    // must be accepted as an array of length 0.
    o->members.push_back({"none", MemberType{BinaryType::PrimitiveArray, PrimitiveType::Byte, {}, {}},
                          Value{byteArray(ArrayShape::SinglePrimitive, {0}, "", asBytes)}});
    return Value{o};
  };
  const WriteResult fromItems = write(holder(false));
  const WriteResult fromBytes = write(holder(true));
  ASSERT_TRUE(fromItems.ok()) << fromItems.error;
  ASSERT_TRUE(fromBytes.ok()) << fromBytes.error;
  EXPECT_EQ(fromBytes.bytes, fromItems.bytes);

  ReadResult back = read(fromItems.bytes, anyClass());
  ASSERT_TRUE(back.ok()) << back.error;
  for (const char* name : {"single", "grid"}) {
    const ArrayObject& a = *back.root.object()->find(name)->value.array();
    // Reading always picks the bytes form here, even for a file written from items, and size() and
    // at() hide the difference: at(4) gives 0xFF as an unsigned 255.
    EXPECT_TRUE(a.items.empty()) << name;
    EXPECT_EQ(a.bytes, data) << name;
    ASSERT_EQ(a.size(), 6u) << name;
    EXPECT_EQ(std::get<std::uint64_t>(a.at(4).primitive()->value), 0xFFu) << name;
  }
  EXPECT_EQ(treeToJson(back.root), treeToJson(holder(false))) << "shown as the items they are";
  EXPECT_EQ(write(back.root).bytes, fromItems.bytes) << "written back byte for byte";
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
  // The length says 3 and there are 2 places. Writing it would give a file whose next record is
  // taken for the third item.
  auto shortArray = std::make_shared<ArrayObject>();
  shortArray->lengths = {3};
  shortArray->items.resize(2);
  // The checks go by type as well as by range: 70000 is over Int16's 32767, while the Int32 value
  // 1 would fit a Byte and is still refused, because its type differs from the member's.
  const Case cases[] = {
      {"a text in an Int32 member", holder({"v", MemberType::ofPrimitive(PrimitiveType::Int32), Value{std::string("x")}})},
      {"an Int16 out of range", holder({"v", MemberType::ofPrimitive(PrimitiveType::Int16), Value{Primitive{PrimitiveType::Int16, std::int64_t{70000}}}})},
      {"an Int32 value in a Byte member", holder({"v", MemberType::ofPrimitive(PrimitiveType::Byte), Value{Primitive{PrimitiveType::Int32, std::int64_t{1}}}})},
      {"lengths that do not match the items", Value{shortArray}},
      {"lengths that do not match the bytes", Value{byteArray(ArrayShape::SinglePrimitive, {3}, "ab", true)}},
      {"bytes in an Int32 array", Value{[] {
         auto a = byteArray(ArrayShape::SinglePrimitive, {2}, "ab", true);
         // The bytes form belongs to Byte arrays only; for Int32 the count of 2 would no longer be
         // a count of bytes.
         a->element = MemberType::ofPrimitive(PrimitiveType::Int32);
         return a;
       }()}},
      {"bytes beside byte items", Value{[] {
         auto a = byteArray(ArrayShape::SinglePrimitive, {2}, "ab", false);
         // With both forms filled, nothing would say which of them holds the contents.
         a->bytes = "ab";
         return a;
       }()}},
      {"a primitive root", Value{Primitive{}}},
      {"a null root", Value{}},
  };
  for (const Case& c : cases) {
    WriteResult w = write(c.root);
    EXPECT_FALSE(w.ok()) << c.what;
    // On failure the result has no bytes at all, so a caller cannot store a stream that stops
    // halfway.
    EXPECT_TRUE(w.bytes.empty()) << c.what;
  }
}

}  // namespace
