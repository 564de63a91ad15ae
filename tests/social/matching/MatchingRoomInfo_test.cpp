// The room link of a chat text.
#include "social/matching/MatchingRoomInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MatchingRoomInfo, ReadsALinkAndRefusesEverythingElse) {
  // A key the reader does not need, here "extra", does not spoil the link.
  const auto link = MatchingRoomInfo::Read(R"({"roomid":"r9","invitename":"host","extra":1})");
  ASSERT_TRUE(link);
  EXPECT_EQ(link->roomid, "r9");
  EXPECT_EQ(link->invitename, "host");

  // The id alone is kMaxTextBytes long, so the text with its braces and keys is over the limit.
  const std::string tooLong = R"({"roomid":")" + std::string(MatchingRoomInfo::kMaxTextBytes, 'r') + R"(","invitename":"h"})";
  // Ids from another player's link: 64 printable characters at most.
  const std::string longId = R"({"roomid":")" + std::string(65, 'r') + R"(","invitename":"h"})";
  const std::string longestId = R"({"roomid":")" + std::string(64, 'r') + R"(","invitename":"h"})";
  EXPECT_TRUE(MatchingRoomInfo::Read(longestId));
  // In the raw string, \n is two characters; JSON decoding turns them into a line break, which is
  // not printable. Others have an empty, missing or numeric value, or are no complete JSON object.
  for (const std::string& text : {longId, std::string(R"({"roomid":"r\n9","invitename":"h"})"),
                                  std::string(R"({"roomid":"","invitename":"h"})"), std::string("hello"), std::string(R"({"roomid":"r9"})"),
                                  std::string(R"({"roomid":9,"invitename":"h"})"), std::string(R"(["roomid","invitename"])"),
                                  std::string(R"({"roomid":"r9","invitename":)"), tooLong}) {
    EXPECT_FALSE(MatchingRoomInfo::Read(text)) << text.substr(0, 40);
  }
}

}  // namespace
