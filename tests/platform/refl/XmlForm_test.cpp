/*
 * Reads Records, Stars and Points from small XML texts and compares the members with values worked
 * out by hand. Names in the XML come from the field tables, so attributes, child elements and list
 * items are matched by those names, and what is not described is skipped. One test shares a
 * ReadCache between rows of different layout, and another writes a full Record and reads it back.
 * Values that do not parse must raise a ReadError that names the attribute or element.
 */
#include "platform/refl/XmlForm.h"

#include <gtest/gtest.h>

#include "platform/refl/JsonForm.h"
#include "tests/platform/refl/DescribedTypes.h"

namespace {

using testing_support::Point;
using testing_support::Record;
using testing_support::Shade;

// The node returned is only a handle into doc, so the caller must keep doc alive while using it.
// The check is a non-fatal one because a fatal assertion cannot be used in a function that returns
// a value.
pugi::xml_node parse(pugi::xml_document& doc, const char* text) {
  EXPECT_TRUE(doc.load_string(text));
  return doc.document_element();
}

TEST(XmlForm, ReadsAttributesElementsAndListsByTheirXmlNames) {
  pugi::xml_document doc;
  pugi::xml_node e = parse(doc, R"(
    <Record id="-3" title="hello" flag="true" i8="-5" u8="200" i16=" 300 " u16="+4" count="-70000"
            u32="4000000000" i64="-9000000000" f32="1.25" f64="-2.5e10" text="a &amp; b" shade="Green"
            bogus="ignored" runtimeOnly="9">
      <note>remark</note>
      <numbers><int>4</int><int>-2</int><other>1</other></numbers>
      <points><pt x="1" y="2"/><pt x="3.5" y="-4"/></points>
      <words><string>x</string><string/></words>
      <origin x="5" y="6"/>
      <extra x="7" y="8"/>
      <unknown><deep/></unknown>
    </Record>)");
  Record r;
  r.u64 = 42;  // absent from the XML: keeps its value
  plat::refl::xml::read(e, r);
  EXPECT_EQ(r.id, -3);
  EXPECT_EQ(r.label, "hello");
  EXPECT_TRUE(r.flag);
  EXPECT_EQ(r.i8, -5);
  EXPECT_EQ(r.u8, 200);
  EXPECT_EQ(r.i16, 300);
  EXPECT_EQ(r.u16, 4);
  EXPECT_EQ(r.i32, -70000);
  EXPECT_EQ(r.u32, 4000000000u);
  EXPECT_EQ(r.i64, -9000000000LL);
  EXPECT_EQ(r.u64, 42u);
  EXPECT_FLOAT_EQ(r.f32, 1.25f);
  EXPECT_DOUBLE_EQ(r.f64, -2.5e10);
  EXPECT_EQ(r.text, "a & b");
  EXPECT_EQ(r.shade, Shade::Green);
  EXPECT_EQ(r.note, "remark");
  // The "other" element between the tags is not an "int" item, so it is skipped and does not
  // become a third number.
  EXPECT_EQ(r.numbers, (std::vector<std::int32_t>{4, -2}));
  ASSERT_EQ(r.points.size(), 2u);
  EXPECT_FLOAT_EQ(r.points[1].x, 3.5f);
  EXPECT_FLOAT_EQ(r.points[1].y, -4);
  // An empty string element still counts as an item, giving two words and not one.
  EXPECT_EQ(r.words, (std::vector<std::string>{"x", ""}));
  EXPECT_FLOAT_EQ(r.origin.y, 6);
  // The pointer was null before the read, so the reader had to create the Point itself.
  ASSERT_TRUE(r.extra);
  EXPECT_FLOAT_EQ(r.extra->x, 7);
  // The XML offers 9 under this name, but the field is not in the table.
  EXPECT_EQ(r.runtimeOnly, 0);
}

// One cache over rows whose attribute order and names change from row to row:
// names that share a first letter or a prefix with a field must not be taken for it.
TEST(XmlForm, ACacheOverRowsOfChangingLayoutReadsEachRowByItsOwnNames) {
  pugi::xml_document doc;
  // The first two rows share a layout, and the third swaps its attributes. The fourth has only
  // near misses (si, sidx, nam) apart from x, so sid stays 0 and name stays empty. The last puts
  // seven unknown attributes ahead of the known ones.
  pugi::xml_node root = parse(doc, R"(<objects>
    <Star sid="1" name="a" x="1" y="2" z="3"/>
    <Star sid="2" name="b" x="4" y="5" z="6"/>
    <Star name="c" sid="3" y="8" x="7" size="9"/>
    <Star si="4" sidx="5" nam="d" x="10"/>
    <Star extra="0" sid="6" r="2" rr="3" z="11"/>
    <Star sid="7"/>
    <Star a="1" b="2" c="3" d="4" e="5" f="6" g="7" name="h" sid="8"/>
  </objects>)");
  struct Expected {
    std::int16_t sid;
    const char* name;
    float x, y, z, r;
  };
  // Fields missing from a row show the defaults of Star, hence the 1 for r in each row but the
  // fifth, which sets it to 2.
  const Expected expected[] = {
      {1, "a", 1, 2, 3, 1}, {2, "b", 4, 5, 6, 1}, {3, "c", 7, 8, 0, 1}, {0, "", 10, 0, 0, 1},
      {6, "", 0, 0, 11, 2}, {7, "", 0, 0, 0, 1},  {8, "h", 0, 0, 0, 1},
  };
  // Declared outside the loop so that what it learned from one row is still there for the next; a
  // cache per row would test nothing.
  plat::refl::xml::ReadCache cache;
  std::size_t row = 0;
  for (pugi::xml_node e : root.children("Star")) {
    // Must be fatal, since the next line indexes the array with row.
    ASSERT_LT(row, std::size(expected));
    const Expected& want = expected[row++];
    // A new Star per row, so a value left over from the row before cannot hide an attribute that
    // was missed.
    testing_support::Star star;
    plat::refl::xml::read(e, star, &cache);
    EXPECT_EQ(star.sid, want.sid) << "row " << row;
    EXPECT_EQ(star.name, want.name) << "row " << row;
    EXPECT_FLOAT_EQ(star.x, want.x) << "row " << row;
    EXPECT_FLOAT_EQ(star.y, want.y) << "row " << row;
    EXPECT_FLOAT_EQ(star.z, want.z) << "row " << row;
    EXPECT_FLOAT_EQ(star.r, want.r) << "row " << row;
  }
  // Catches a loop that ended early or found no rows, where the checks inside would not have run.
  EXPECT_EQ(row, std::size(expected));
}

TEST(XmlForm, WriteThenReadGivesTheSameRecord) {
  Record original = testing_support::fullRecord();
  // The JSON comparison below includes the map, so leaving entries in it would make the two sides
  // differ.
  original.named.clear();  // maps have no XML form
  pugi::xml_document doc;
  pugi::xml_node e = doc.append_child("Record");
  plat::refl::xml::write(e, original);
  Record copy;
  plat::refl::xml::read(e, copy);
  EXPECT_EQ(plat::refl::json::toJson(copy), plat::refl::json::toJson(original));
  // The attributes are checked directly too: a wrong name used by both writer and reader would
  // pass the round trip unnoticed.
  EXPECT_STREQ(e.attribute("title").value(), "first");
  EXPECT_STREQ(e.attribute("shade").value(), "Deep");
  EXPECT_STREQ(e.attribute("f32").value(), "0.1");
}

TEST(XmlForm, AValueThatDoesNotParseNamesItsAttributeOrElement) {
  struct Case {
    const char* xml;
    const char* fragment;
  };
  // The message uses the name seen in the XML, so the bad i32 is reported as "attribute count". A
  // list item is reported by its element name, and the nested origin by its inner attribute x.
  const Case cases[] = {
      {R"(<R i16="40000"/>)", "attribute i16"},   {R"(<R u8="-1"/>)", "attribute u8"},
      {R"(<R flag="yes"/>)", "attribute flag"},   {R"(<R shade="Blue"/>)", "attribute shade"},
      {R"(<R f32="1e50"/>)", "attribute f32"},    {R"(<R count="12x"/>)", "attribute count"},
      {R"(<R i8=""/>)", "attribute i8"},          {R"(<R><numbers><int>1.5</int></numbers></R>)", "element int"},
      {R"(<R><origin x="?"/></R>)", "attribute x"},
  };
  for (const Case& c : cases) {
    pugi::xml_document doc;
    Record r;
    try {
      plat::refl::xml::read(parse(doc, c.xml), r);
      ADD_FAILURE() << c.xml << " was read";
    } catch (const plat::refl::ReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << c.xml << ": " << e.what();
    }
  }
}

TEST(XmlForm, RootMustBeNamedAfterTheClass) {
  pugi::xml_document doc;
  // Well-formed XML, so the load succeeds and the refusal must come from readRoot() alone.
  ASSERT_TRUE(doc.load_string(R"(<Other x="1"/>)"));
  Point p;
  EXPECT_THROW(plat::refl::xml::readRoot(doc, &p, Point::fields()), plat::refl::ReadError);
  // The root has to carry the full name given to the field table, "Corvane.Test.Point". Loading
  // again replaces the previous content of doc.
  ASSERT_TRUE(doc.load_string(R"(<Corvane.Test.Point x="1"/>)"));
  plat::refl::xml::readRoot(doc, &p, Point::fields());
  EXPECT_FLOAT_EQ(p.x, 1);
}

}  // namespace
