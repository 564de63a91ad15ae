/*
 * Feeds the reader a laid-out fixture, raw streams built byte by byte and trees put through the
 * writer, and checks either the tree or a fragment of the error. RawStream's constructor lays down
 * the header with root id 1, so the object meant as the root has to carry id 1, and end() adds the
 * closing record. The small helpers before the sharing tests build files in which one record is
 * named from many places. Those tests need the limits to count what the tree unfolds to, not what
 * the file holds.
 */
#include "platform/nrbf/Reader.h"

#include <gtest/gtest.h>

#include "platform/nrbf/Utf8.h"
#include "platform/nrbf/Writer.h"
#include "tests/platform/nrbf/NrbfFixtures.h"

namespace {

using namespace plat::nrbf;
using testing_support::RawStream;

using testing_support::anyClass;

// Signed integers of any width are held as int64, so this serves Int16 and Int32 alike. The value
// must be a signed primitive: another kind of number makes std::get throw.
std::int64_t intOf(const Value& v) { return std::get<std::int64_t>(v.primitive()->value); }

TEST(NrbfReader, ReadsTheLaidOutListOfStars) {
  ReadResult r = read(testing_support::nrbfHexFixture("stars.hex"), anyClass());
  ASSERT_TRUE(r.ok()) << r.error;
  const ClassObject* list = r.root.object();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->name.rfind("System.Collections.Generic.List`1[[Star, Game", 0), 0u);
  EXPECT_TRUE(list->library.empty());
  EXPECT_EQ(intOf(list->find("_size")->value), 3);
  const ArrayObject* items = list->find("_items")->value.array();
  ASSERT_TRUE(items);
  // The array has four places for a list of size 3. The spare place is a null and not an item, so
  // a reader of lists has to go by _size.
  ASSERT_EQ(items->items.size(), 4u);
  EXPECT_TRUE(items->items[3].isNull());
  const ClassObject* third = items->items[2].object();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->name, "Star");
  EXPECT_EQ(third->library, "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(*third->find("name")->value.text(), "alpha");  // a text shared by reference
  EXPECT_EQ(intOf(third->find("sid")->value), 30000);
  // Floating-point members are held as double; 2.5 is exact in binary, so plain equality is
  // enough.
  EXPECT_EQ(std::get<double>(items->items[1].object()->find("r")->value.primitive()->value), 2.5);
}

TEST(NrbfReader, EveryTruncationIsAClearError) {
  std::string bytes = testing_support::nrbfHexFixture("stars.hex");
  // The longest cut lacks only the last byte, and even that must fail. A failed read gives a null
  // root along with the error, so no half-built tree gets out.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    ReadResult r = read(std::string_view(bytes).substr(0, n), anyClass());
    EXPECT_FALSE(r.ok()) << n;
    EXPECT_TRUE(r.root.isNull());
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(NrbfReader, ClassesOffTheListStopTheRead) {
  ClassAllowList list;
  // List is allowed without its type arguments, and Planet stands for a class the file does not
  // use. Adding Star alone turns the failure into a success, so Star was the only name in the way.
  list.allow("System.Collections.Generic.List`1").allow("Planet");
  ReadResult r = read(testing_support::nrbfHexFixture("stars.hex"), ReadOptions{list, Limits{}});
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("not expected"), std::string::npos) << r.error;
  list.allow("Star");
  EXPECT_TRUE(read(testing_support::nrbfHexFixture("stars.hex"), ReadOptions{list, Limits{}}).ok());
}

TEST(NrbfReader, OversizedInputAndCountsAreRefusedBeforeAllocating) {
  struct Case {
    const char* what;
    std::string bytes;
    // A part of the expected message. Without it a case could pass by failing for another reason
    // than the one it is about.
    const char* fragment;
  };
  // Lengths are held against the bytes left: the 2 x 3 byte array needs 6, but 4 and the end
  // record make 5. Three dimensions of 0x7FFFFFFF multiply to about 2^93, which 64 bits cannot
  // hold, so the product must be checked as it grows. Text lengths take seven bits a byte, low
  // bits first: FF FF FF 07 is 16777215, and FF FF FF FF 7F goes on into a fifth byte with more
  // bits than an Int32 has. The version case gives its length of 18 because the bytes contain
  // zeros.
  const Case cases[] = {
      {"primitive array longer than the data", RawStream().u8(15).i32(1).i32(0x7FFFFFFF).u8(8).end(), "runs past"},
      {"null run past the array", RawStream().u8(16).i32(1).i32(3).u8(13).u8(4).end(), "overrun"},
      {"more nulls than the value limit", RawStream().u8(16).i32(1).i32(0x40000000).u8(14).i32(0x40000000).end(), "more than"},
      {"a rank of 1000", RawStream().u8(7).i32(1).u8(2).i32(1000).end(), "rank"},
      {"dimensions whose product overflows", RawStream().u8(7).i32(1).u8(2).i32(3).i32(0x7FFFFFFF).i32(0x7FFFFFFF).i32(0x7FFFFFFF).u8(0).u8(8).end(), "more than"},
      {"a negative length", RawStream().u8(16).i32(1).i32(-1).end(), "negative"},
      {"a byte array longer than the data", RawStream().u8(15).i32(1).i32(5).u8(2).u8(1).u8(2).end(), "runs past"},
      {"a negative byte array length", RawStream().u8(15).i32(1).i32(-5).u8(2).end(), "negative"},
      {"a 2 x 3 byte array of four bytes", RawStream().u8(7).i32(1).u8(2).i32(2).i32(2).i32(3).u8(0).u8(2).i32(0).end(), "runs past"},
      {"a million members", RawStream().u8(4).i32(1).text("Holder").i32(1000000).end(), "members"},
      {"a text length of six bytes", RawStream().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F).end(), "malformed"},
      {"a text longer than the limit", RawStream().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07).end(), "limit"},
      {"a reference to nothing", RawStream().u8(16).i32(1).i32(1).u8(9).i32(77).end(), "not there"},
      {"an object defined twice", RawStream().intHolder(1, 1).intHolder(1, 2).end(), "twice"},
      {"a missing root", RawStream().intHolder(2, 1).end(), "root"},
      {"a class record naming no earlier one", RawStream().u8(1).i32(1).i32(9).end(), "unknown class"},
      {"an unknown library", RawStream().u8(5).i32(1).text("X").i32(0).i32(4).end(), "library 4"},
      {"a method call record", RawStream().u8(21).end(), "not expected"},
      {"a primitive type of 4", RawStream().u8(15).i32(1).i32(1).u8(4).end(), "primitive type"},
      {"a wrong version", std::string("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x02\x00\x00\x00\x00\x00\x00\x00\x0B", 18), "version"},
  };
  for (const Case& c : cases) {
    ReadResult r = read(c.bytes, anyClass());
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.what << ": " << r.error;
  }
  Limits small;
  // This limit is on the whole input, and it applies even though every class is allowed.
  small.maxBytes = 10;
  ReadResult r = read(testing_support::nrbfHexFixture("stars.hex"), ReadOptions{ClassAllowList::any(), small});
  EXPECT_NE(r.error.find("limit 10"), std::string::npos) << r.error;
}

TEST(NrbfReader, CyclesAndDeepNestingAreRefused) {
  // Object 1 holds an object-typed member that refers to object 1.
  std::string cycle = RawStream().u8(4).i32(1).text("Node").i32(1).text("next").u8(2).u8(9).i32(1).end();
  // Following the reference would never end, and shared pointers in a ring would never be freed;
  // the read has to fail instead.
  ReadResult r = read(cycle, anyClass());
  EXPECT_NE(r.error.find("refers back"), std::string::npos) << r.error;

  RawStream deep;
  // Each record is the value of the previous record's one member, so the nesting is in the stream
  // itself. The null written after the loop fills the innermost member, which leaves depth as the
  // only fault.
  for (int i = 1; i <= 200; ++i) deep.u8(4).i32(i).text("Node").i32(1).text("next").u8(2);
  deep.u8(10);
  r = read(deep.end(), anyClass());
  EXPECT_NE(r.error.find("deeper"), std::string::npos) << r.error;

  // A chain by references, each object a record of its own at the top level.
  RawStream chain;
  for (int i = 1; i <= 200; ++i) chain.u8(4).i32(i).text("Node").i32(1).text("next").u8(2).u8(9).i32(i + 1);
  // Object 201 is the target of the last reference. Without it the chain would also have a
  // reference to nothing. The records lie flat in the stream, so the depth shows only when
  // references are followed, and it must count the same as nesting in place.
  chain.intHolder(201, 0);
  r = read(chain.end(), anyClass());
  EXPECT_NE(r.error.find("deeper"), std::string::npos) << r.error;

  // The root names object 3, which names object 2, which holds object 3 in place: the
  // loop closes at a record held, not named.
  std::string held = RawStream()
                         .u8(4).i32(1).text("Node").i32(1).text("next").u8(2).u8(9).i32(3)
                         .u8(4).i32(2).text("Node").i32(1).text("next").u8(2)
                         .u8(4).i32(3).text("Node").i32(1).text("next").u8(2).u8(9).i32(2)
                         .end();
  r = read(held, anyClass());
  EXPECT_NE(r.error.find("refers back"), std::string::npos) << r.error;
}

// A record of class `name` whose one member holds `value`.
Value holding(const char* name, Value value) {
  auto object = std::make_shared<ClassObject>();
  object->name = name;
  // The default MemberType takes whatever the callers pass: a primitive, a text or an array.
  object->members.push_back(Member{"held", MemberType{}, std::move(value)});
  return Value{std::move(object)};
}

// An array of `n` places, every one naming the same value (the writer writes a record
// once and refers to it from every other place).
Value named(Value value, std::size_t n) {
  auto array = std::make_shared<ArrayObject>();
  array->element = MemberType{};
  array->lengths = {static_cast<std::int32_t>(n)};
  // Copying a Value that holds a record copies its shared pointer, so all the places name one
  // object and the writer can see that they are the same.
  array->items.assign(n, value);
  return Value{std::move(array)};
}

std::string written(const Value& tree) {
  WriteResult bytes = write(tree);
  // An ASSERT needs a function that returns void, so a failed write is reported here and the test
  // goes on with the bytes it got.
  EXPECT_TRUE(bytes.ok()) << bytes.error;
  return bytes.bytes;
}

// `n` places of an array naming one text record of `length` bytes.
std::string namedText(std::size_t n, std::size_t length) {
  RawStream s;
  // The first place holds the text record itself, as object 2, and the loop adds n - 1 references
  // to it. So n must be at least 1.
  s.u8(17).i32(1).i32(static_cast<std::int32_t>(n)).u8(6).i32(2).text(std::string(length, 't'));
  for (std::size_t i = 1; i < n; ++i) s.u8(9).i32(2);
  return s.end();
}

// `outer` places naming one record whose array names one leaf record `inner` times.
std::string twoLevels(std::size_t outer, std::size_t inner) {
  // The leaf is built once and shared by the inner array, and the record around that array is
  // shared by the outer one. The file grows with outer + inner, the unfolded tree with outer x
  // inner.
  const Value leaf = holding("Leaf", Value{Primitive{PrimitiveType::Int32, std::int64_t{7}}});
  return written(named(holding("Middle", named(leaf, inner)), outer));
}

TEST(NrbfReader, EveryCopyOfASharedRecordCountsAndAFileBeyondTheLimitsIsRefused) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* fragment;
  };
  const std::string longText(std::size_t{64} << 10, 'x');
  // 1000 x 1000 places unfold to a million leaves. That alone is below 1048576, so the values in
  // and around the leaves must count too. For the texts, 1000 x 65536 is 65536000 bytes against
  // 16777216, a limit that 256 copies fill exactly. A decimal is kept as text, so it draws on the
  // same budget.
  const Case cases[] = {
      {"a thousand places naming a record that names a record a thousand times", twoLevels(1000, 1000),
       "more than 1048576 values"},
      {"a thousand places naming one 64 KiB text", namedText(1000, std::size_t{64} << 10),
       "more than 16777216 bytes of texts"},
      {"a thousand places naming a record that holds a 64 KiB text", written(named(holding("Note", Value{longText}), 1000)),
       "more than 16777216 bytes of texts"},
      {"a thousand places naming a record that holds a 64 KiB decimal",
       written(named(holding("Price", Value{Primitive{PrimitiveType::Decimal, std::string(std::size_t{64} << 10, '1')}}), 1000)),
       "more than 16777216 bytes of texts"},
  };
  for (const Case& c : cases) {
    // The files stay small: 64 KiB of text and 999 references of 5 bytes come to about 70 KiB. A
    // check on the file's size alone would let them in.
    EXPECT_LT(c.bytes.size(), std::size_t{80} << 10) << c.what;
    ReadResult r = read(c.bytes, anyClass());
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_TRUE(r.root.isNull()) << c.what;
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.what << ": " << r.error;
  }

  // Named once, the same values are well within the limits: only the copies pass them.
  Limits limits;
  limits.maxValues = 100;
  limits.maxTotalTextBytes = 1000;
  // The same shape with one outer place fits in 100 values and with two it does not, although the
  // second file is only one reference longer.
  EXPECT_TRUE(read(twoLevels(1, 20), ReadOptions{ClassAllowList::any(), limits}).ok());
  EXPECT_FALSE(read(twoLevels(2, 20), ReadOptions{ClassAllowList::any(), limits}).ok()) << "the record named again counts again";
  // 10 x 100 bytes meets the limit of 1000 exactly and is accepted; 11 x 100 is 1100 and is
  // refused.
  EXPECT_TRUE(read(namedText(10, 100), ReadOptions{ClassAllowList::any(), limits}).ok());
  ReadResult r = read(namedText(11, 100), ReadOptions{ClassAllowList::any(), limits});
  EXPECT_NE(r.error.find("more than 1000 bytes of texts"), std::string::npos) << r.error;
}

TEST(NrbfReader, RecordsSharedWithinTheLimitsReadAsOneRecordNamedAtEachPlace) {
  ReadResult r = read(twoLevels(3, 2), anyClass());
  ASSERT_TRUE(r.ok()) << r.error;
  const ArrayObject* outer = r.root.array();
  ASSERT_TRUE(outer);
  ASSERT_EQ(outer->items.size(), 3u);
  // The addresses are compared, not the contents. Sharing is counted as copies for the limits but
  // stays sharing in memory.
  EXPECT_EQ(outer->items[0].object(), outer->items[2].object()) << "one record, not copies";
  const ArrayObject* inner = outer->items[1].object()->find("held")->value.array();
  ASSERT_TRUE(inner);
  ASSERT_EQ(inner->items.size(), 2u);
  EXPECT_EQ(intOf(inner->items[1].object()->find("held")->value), 7);

  r = read(namedText(4, 3), anyClass());
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.root.array()->items.size(), 4u);
  // Texts are compared by content only; nothing here asks that the four places share one string.
  for (const Value& item : r.root.array()->items) EXPECT_EQ(*item.text(), "ttt");
}

TEST(NrbfReader, MalformedTextIsReplacedNotKept) {
  // FF can start no UTF-8 sequence. The read still succeeds, with U+FFFD in its place, so the
  // texts of a tree are valid UTF-8 and a bad name does not cost the whole file.
  std::string bytes = RawStream().u8(6).i32(1).text("ok\xFF").end();
  ReadResult r = read(bytes, anyClass());
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(*r.root.text(), "ok\xEF\xBF\xBD");
}

TEST(NrbfReader, EachMalformedByteBecomesOneReplacementAndTheRestIsKept) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  };
  // Replacement goes by byte, not by sequence: the cut E2 82 gives two marks and the surrogate ED
  // A0 80 gives three. E0 80 80 would be U+0000 in three bytes where one is enough, and F4 90 80
  // 80 would be U+110000. The literal "a\xFF" "b" is split because the escape would otherwise take
  // the b as another hex digit.
  const Case cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"a\xFF" "b", "a" + r + "b"},
      {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80"},
      {"cut \xE2\x82", "cut " + r + r},
      {"\xE0\x80\x80 overlong", r + r + r + " overlong"},
      {"\xED\xA0\x80", r + r + r},  // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // past U+10FFFF
      {"end \xC3", "end " + r},
  };
  for (const Case& c : cases) EXPECT_EQ(sanitizeUtf8(c.in), c.out) << c.in;
}

}  // namespace
