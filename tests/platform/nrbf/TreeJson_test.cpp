/*
 * Takes record trees to JSON and back, and turns JSON written by hand into object-file bytes that
 * load as described stars. Faults in the JSON come back as an error that begins with the place,
 * not as an exception.
 */
#include "platform/nrbf/TreeJson.h"

#include <gtest/gtest.h>

#include "platform/nrbf/ObjectForm.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "tests/platform/nrbf/NrbfFixtures.h"
#include "tests/platform/refl/DescribedTypes.h"

namespace {

using namespace plat::nrbf;
using testing_support::Star;

TEST(NrbfTreeJson, JsonFormKeepsTheWholeTree) {
  ReadResult r = read(testing_support::nrbfHexFixture("stars.hex"), ReadOptions{ClassAllowList::any(), Limits{}});
  ASSERT_TRUE(r.ok()) << r.error;
  Json json = treeToJson(r.root);
  // The JSON goes through its text form, so anything lost in printing or parsing would show in the
  // comparison below.
  TreeFromJson back = treeFromJson(Json::parse(json.dump()));
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(treeToJson(back.root), json);
  EXPECT_EQ(json["members"][0]["type"]["class"], "Star[]");
  // The path runs from the list's first member, its array, to the first star and that star's third
  // member, x.
  EXPECT_EQ(json["members"][0]["value"]["items"][0]["members"][2]["value"], 1.5);
}

TEST(NrbfTreeJson, AHandWrittenFileBecomesAnObjectFile) {
  TreeFromJson tree = treeFromJson(Json::parse(testing_support::nrbfTextFixture("stars.json")));
  ASSERT_TRUE(tree.ok()) << tree.error;
  // Written and read again as bytes, the tree must satisfy the writer's type checks as well as the
  // JSON rules.
  WriteResult bytes = write(tree.root);
  ASSERT_TRUE(bytes.ok()) << bytes.error;
  Decoded<std::vector<Star>> stars = fromBytes<std::vector<Star>>(bytes.bytes);
  ASSERT_TRUE(stars.ok()) << stars.error;
  ASSERT_EQ(stars.value->size(), 2u);
  EXPECT_EQ((*stars.value)[0].name, "vega");
  EXPECT_EQ((*stars.value)[0].sid, 7);
  EXPECT_FLOAT_EQ((*stars.value)[0].x, 0.5f);
  EXPECT_FLOAT_EQ((*stars.value)[0].r, 3);
  EXPECT_EQ((*stars.value)[1].sid, -1);
  EXPECT_FLOAT_EQ((*stars.value)[1].r, 1);  // absent: the field's default
}

TEST(NrbfTreeJson, FaultsNameTheirPlace) {
  struct Case {
    const char* json;
    const char* fragment;
  };
  // Places start at $ for the root and add member names and zero-based positions. In the Int32
  // array, 1.5 is refused at $.items[0] and not rounded.
  const Case cases[] = {
      {R"({"class": "A", "members": [{"name": "n", "value": 3}]})", "$.members[0]: a primitive member needs"},
      {R"({"class": "A", "members": [{"name": "n", "type": "Int99", "value": 3}]})", "$.members[0].type"},
      {R"({"class": "A", "members": [{"name": "n", "type": "Int16", "value": "x"}]})", "$.members[0].value"},
      {R"({"array": "SinglePrimitive", "items": [1]})", "needs its \"element\""},
      {R"({"array": "Single", "element": "Int32", "items": [1.5]})", "$.items[0]"},
      {R"({"array": "Wide"})", "$.array"},
      {R"({"klass": "A"})", "must have"},
      {R"(5)", "$"},
  };
  for (const Case& c : cases) {
    TreeFromJson t = treeFromJson(Json::parse(c.json));
    EXPECT_FALSE(t.ok()) << c.json;
    EXPECT_NE(t.error.find(c.fragment), std::string::npos) << c.json << ": " << t.error;
  }
}

}  // namespace
