/*
 * Tests how a task link is cut at its colons and how its parts are read as a tag, number, flag or
 * text. The readers return an empty optional instead of a default.
 */
#include "ui/shell/TaskLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::UI::TaskLink;
using Corvane::UI::UiTag;

std::vector<std::string> parts(const TaskLink& link) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < link.count(); ++i) out.push_back(*link.Text(i));
  return out;
}

TEST(TaskLink, CutsAtEveryColonAndOneTrailingColonAddsNothing) {
  // A colon ends a part, so ":" is one empty part and "Store:COIN::" has three, the last of them
  // empty.
  const struct {
    const char* text;
    std::vector<std::string> parts;
  } cases[] = {
      {"", {}},
      {"Store", {"Store"}},
      {"Store:COIN", {"Store", "COIN"}},
      {"Store:COIN:", {"Store", "COIN"}},
      {"Store:COIN::", {"Store", "COIN", ""}},
      {"Store::12", {"Store", "", "12"}},
      {":", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parts(TaskLink(c.text)), c.parts);
  }
  EXPECT_EQ(TaskLink("Store:COIN").tag(), UiTag::Store);
  EXPECT_FALSE(TaskLink("store:COIN").tag());
  EXPECT_FALSE(TaskLink("").tag());
}

TEST(TaskLink, ReadersRefuseMissingAndMalformedParts) {
  // Part 0 is the tag. 200 is over the 8-bit limit of 127 but fits 16 bits; 40000 is over 32767
  // and needs 32.
  const TaskLink link("Shipyard:3:-128:200:40000:tRUE: false :x:");
  EXPECT_EQ(link.SByte(1), 3);
  EXPECT_EQ(link.SByte(2), -128);
  EXPECT_FALSE(link.SByte(3)) << "out of the 8-bit range";
  EXPECT_EQ(link.Short(3), 200);
  EXPECT_FALSE(link.Short(4));
  EXPECT_EQ(link.Int(4), 40000);
  EXPECT_EQ(link.Bool(5), true);
  EXPECT_EQ(link.Bool(6), false);
  EXPECT_FALSE(link.Bool(7));
  EXPECT_FALSE(link.Int(7));
  EXPECT_FALSE(link.Int(8)) << "past the last part";
  EXPECT_FALSE(link.Text(8));
}

}  // namespace
