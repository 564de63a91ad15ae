// A chat line read from its text: the replay code, the map cell, the link flags and
// the shown text (typed markup shown as typed), the icons and the age; and its
// commands, which do nothing on lines that only look like links.
#include "social/chat/ChatMsg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/CorpsMember.h"
#include "core/tables/rows/Progress.h"
#include "platform/ui/Markup.h"
#include "social/chat/ChatLineText.h"
#include "tests/social/chat/ChatRig.h"
#include "tests/support/HeardEvents.h"
#include "tests/support/TableRows.h"

namespace {

using chat_testing::ChatRig;

// Builds a line with fixed sender values. The 2 picks the head icon; the 5 picks the rank icon on
// channel 0 but the title icon on channel 1, where the 7 picks the rank. Later Refresh calls
// repeat these values to change just one thing at a time.
std::shared_ptr<ChatMsg> lineOf(std::int32_t channel, const std::string& text, std::int32_t age = 30) {
  return std::make_shared<ChatMsg>(channel, 2, 5, "u1", "Ann", age, text, 7);
}

// Each row gives one text on one channel and all that must be read from it. Codes are found on
// channels 0 and 1 alike, while cells are found in the rows for 1 and 3 but not for 0, as the
// three "meet at" rows show.
TEST(ChatMsg, MarkupInTheTextGivesCodesCellsAndFlags) {
  ChatRig rig;
  struct Case {
    std::int32_t channel;
    std::string text;
    std::int64_t code;
    std::string shown;  // markup taken out
    bool canGo;
    std::int32_t x, y;
  };
  // A code is cut out of the shown text, a cell is not: "[777][3,4]" gives 777 and shows "[3,4]".
  // "[1,2,3]" is passed over for the cell after it, but "[a,b]" has two parts and ends the search
  // although "[4,5]" follows. 99999999999 does not fit 32 bits, so that row has no cell.
  const std::vector<Case> cases{
      {1, "[12345] well played", 12345, " well played", false, -1, -1},
      {0, "[0] hi", 0, "[0] hi", false, -1, -1},
      {0, "[abc] hi", 0, "[abc] hi", false, -1, -1},
      {0, "[ -42 ] signed", -42, " signed", false, -1, -1},
      {0, "a]b[1]", 0, "a]b[1]", false, -1, -1},
      {1, "meet at [12,34]", 0, "meet at [12,34]", true, 12, 34},
      {3, "meet at [12,34]", 0, "meet at [12,34]", true, 12, 34},
      {0, "meet at [12,34]", 0, "meet at [12,34]", false, -1, -1},
      {1, "[1,2,3] and [4,5]", 0, "[1,2,3] and [4,5]", true, 4, 5},
      {1, "[a,b] [4,5]", 0, "[a,b] [4,5]", false, -1, -1},
      {1, "[777][3,4]", 777, "[3,4]", true, 3, 4},
      {1, "[99999999999,1]", 0, "[99999999999,1]", false, -1, -1},
      // Typed colours and markup are shown as typed, never applied.
      {0, "[ff0000]red[-] [b]", 0, "[ff0000]red[-] [b]", false, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " on channel " + std::to_string(c.channel));
    const auto line = lineOf(c.channel, c.text);
    EXPECT_EQ(line->replayCode, c.code);
    // 0 stands for "no code", which is why "[0] hi" offers no replay and keeps its bracket.
    EXPECT_EQ(line->CanReplay.get(), c.code != 0);
    // Msg holds typed brackets in escaped form, so it is compared after the markup is taken out,
    // as the player would see it.
    EXPECT_EQ(plat::ui::StripMarkup(line->Msg.get()), c.shown);
    EXPECT_EQ(line->CanGo.get(), c.canGo);
    // A line without a cell holds -1,-1, so 0,0 is not mistaken for "none".
    EXPECT_EQ(line->cur_x, c.x);
    EXPECT_EQ(line->cur_y, c.y);
  }

  // Link flags: a link with "rank" or "deployType" can be examined, one with both
  // room members can be joined; the link markup itself stays a link.
  const auto colony = lineOf(1, testing_support::colonyLink());
  EXPECT_TRUE(colony->CanExamine.get());
  EXPECT_FALSE(colony->CanAddRoom.get());
  EXPECT_EQ(plat::ui::StripMarkup(colony->Msg.get()), "my colony");
  const auto room = lineOf(1, testing_support::roomLink("r1", "host"));
  EXPECT_TRUE(room->CanAddRoom.get());
  EXPECT_FALSE(room->CanExamine.get());
  // Examining needs a real link around the words. The room flag is looser and is set by its two
  // names alone.
  EXPECT_FALSE(lineOf(0, "rank deployType without a link")->CanExamine.get());

  // Refreshing a row for another line clears what the old line set.
  const auto reused = lineOf(1, "[777][3,4]");
  // Plain text on channel 0 has neither code nor cell, so a 777 or a 3,4 found afterwards could
  // only be left over from the first text.
  reused->Refresh(0, 1, 1, "u2", "Bo", 0, "plain", 0);
  EXPECT_EQ(reused->replayCode, 0);
  EXPECT_FALSE(reused->CanGo.get());
  EXPECT_EQ(reused->cur_x, -1);
  EXPECT_EQ(reused->userID, "u2");
  // The line's own texts given back to it read as any other text.
  const auto twice = lineOf(1, "[1]a[5]b");
  // One code is taken per reading. "[1]a[5]b" gives 1 and leaves "a[5]b"; reading that again gives
  // 5 and leaves "ab".
  ASSERT_EQ(twice->rawMsg, "a[5]b");
  // The arguments are the line's own fields, which Refresh also writes. Were they taken by
  // reference and a field cleared first, the text or the user would be lost, hence the check of
  // both below.
  twice->Refresh(1, 2, 5, twice->userID, "Ann", 30, twice->rawMsg, 7);
  EXPECT_EQ(twice->rawMsg, "ab");
  EXPECT_EQ(twice->replayCode, 5);
  EXPECT_EQ(twice->userID, "u1");
}

TEST(ChatMsg, IconsNamesAndAgesFollowTheChannel) {
  ChatRig rig;
  const auto world = lineOf(0, "hi", 0);
  EXPECT_EQ(world->HeadIcon.get(), "Head_2");
  // The line's rank is 5, but IC_Rank_1 is the icon used when no row for it is found.
  // Icon_corps_lv0 below plays the same part for the corps title.
  EXPECT_EQ(world->RankIcon.get(), "IC_Rank_1");
  EXPECT_EQ(world->TitleIcon.get(), "");
  EXPECT_EQ(world->Time.get(), "just now");
  EXPECT_EQ(world->m_leftTime, 0);
  const auto corps = lineOf(1, "hi", 65);
  EXPECT_EQ(corps->TitleIcon.get(), "Icon_corps_lv0") << "no position row";
  // The expected age is built with getRemainTime itself, so this checks how the text is put
  // together and not how 65 is written.
  EXPECT_EQ(corps->Time.get(), Player::getRemainTime(65) + " ago");
  const auto notice = lineOf(2, "hi");
  EXPECT_EQ(notice->RankIcon.get(), "");
  // Names are another player's: escaped.
  const auto named = std::make_shared<ChatMsg>(0, 1, 1, "u1", "[ff0000]Bob", 1, "hi", 0);
  // Unescaped, "[ff0000]" would be taken as a colour and stripped, leaving "Bob".
  EXPECT_EQ(plat::ui::StripMarkup(named->PlayerName.get()), "[ff0000]Bob");
}

// Cells and codes read as TryParse reads numbers (plain digits or not), only in texts
// holding both brackets; the room flag needs both names anywhere in the text.
TEST(ChatLineText, CellsCodesAndRoomFlagsFollowTheTextsRules) {
  using Cell = std::optional<std::pair<std::int32_t, std::int32_t>>;
  // The rows fit a text cut at its brackets, where the first piece with exactly two comma parts
  // decides. That is why "1,2][" and the unclosed "[x] [4,5" give a cell, while "[1,2" fails for
  // want of a closing bracket. 2147483647 is the largest 32-bit value; one more gives no cell.
  const std::pair<std::string, Cell> cells[] = {
      {"1,2][", std::make_pair(1, 2)},          {"a,b]c[", std::nullopt},
      {"a,b]c", std::nullopt},                  {"[1,2", std::nullopt},
      {"[ 12 , 34 ]", std::make_pair(12, 34)},  {"[+5,-6]", std::make_pair(5, -6)},
      {"[007,8]", std::make_pair(7, 8)},        {"[2147483647,1]", std::make_pair(2147483647, 1)},
      {"[2147483648,1]", std::nullopt},         {"[1,]", std::nullopt},
      {"[1,2,3] and [4,5]", std::make_pair(4, 5)}, {"[x] [4,5", std::make_pair(4, 5)},
  };
  for (const auto& [text, cell] : cells) {
    SCOPED_TRACE(text);
    EXPECT_EQ(chat_line::MapPosition(text), cell);
  }
  // Codes have 64 bits: 19 digits still fit here, 20 nines do not. Space around the number is
  // allowed, space inside it is not. The row with a zero byte gives its length, 4, since a plain
  // literal would end at that byte.
  const std::pair<std::string, std::int64_t> codes[] = {
      {"[123456789012345678]", 123456789012345678}, {"[1234567890123456789]", 1234567890123456789},
      {"[99999999999999999999]", 0},                {"[ 5 ]x", 5},
      {"[+7]", 7},                                  {"[-0]", 0},
      {"[]", 0},                                    {"[1.5]", 0},
      {std::string("[5\0]", 4), 5},                 {"[1 2]", 0},
      {"[\t9\n]", 9},                               {"[url=1]", 0},
  };
  for (const auto& [text, code] : codes) {
    SCOPED_TRACE(text);
    const auto found = chat_line::FindReplayCode(text);
    // No code and a code of 0 both become 0 here, so the "[-0]" row does not tell which of the two
    // was returned.
    EXPECT_EQ(found ? found->code : 0, code);
  }
  // With several links the last one counts. A link without its closing bracket yields an empty
  // payload, just like a text without a link.
  const std::pair<std::string, std::string> links[] = {
      {"[url={<1>}]a[/url]", "{<1>}"},
      {"[url=first]a[/url] and [url=second]b[/url]", "second"},
      {"no link", ""},
      {"[url=cut short", ""},
      {"[url=]empty[/url]", ""},
  };
  for (const auto& [text, payload] : links) {
    SCOPED_TRACE(text);
    EXPECT_EQ(chat_line::LastLinkPayload(text), payload);
  }
  ChatRig rig;
  // The names may come in either order and inside longer words, as in "dinvitename vroomid", but
  // each must be whole: "invitenam" and "roomi d" do not count.
  const std::pair<std::string, bool> rooms[] = {
      {"invitename roomid", true}, {"roomidinvitename", true},  {"dinvitename vroomid", true},
      {"roomid invitenam", false}, {"roomi d invitename", false}, {"vroomi", false},
      {"invitename", false},       {"", false},
  };
  for (const auto& [text, canJoin] : rooms) {
    SCOPED_TRACE(text);
    EXPECT_EQ(lineOf(0, text)->CanAddRoom.get(), canJoin);
  }
}

// Icons are read once per installed tables, yet always those of the tables installed
// now: other tables (even at the freed tables' address) and none give theirs.
TEST(ChatMsg, IconsFollowTheInstalledTables) {
  ChatRig rig;
  const auto tablesWith = [](const std::string& suffix) {
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    // Both numbers are needed: a world line takes its rank from 5, a corps line from 7. A mix-up
    // of the two would show in the icon's name.
    for (std::int16_t sid : {5, 7}) {
      auto rank = testing_support::row<MilitaryRank>(sid);
      // The suffix marks which tables an icon came from, so one kept from earlier tables differs
      // visibly from the current one.
      rank->rankIcon = "IC_Rank_" + std::to_string(sid) + suffix;
      tables->miltaryRank.Add(rank);
    }
    auto position = testing_support::row<CorpsPosition>(5);
    position->icon = "Icon_corps_lv5" + suffix;
    tables->corpsPositionSample.Add(position);
    return tables;
  };
  struct Step {
    const char* name;
    std::function<void()> install;
    std::string worldRank, corpsTitle, corpsRank;
  };
  const Step steps[] = {
      {"no tables", [] { SampleFactoryComponent::setTables(nullptr); }, "IC_Rank_1", "Icon_corps_lv0", "IC_Rank_1"},
      {"first tables", [&] { SampleFactoryComponent::setTables(tablesWith("_a")); }, "IC_Rank_5_a", "Icon_corps_lv5_a",
       "IC_Rank_7_a"},
      {"other tables", [&] { SampleFactoryComponent::setTables(tablesWith("_b")); }, "IC_Rank_5_b", "Icon_corps_lv5_b",
       "IC_Rank_7_b"},
      {"tables again", [&] { SampleFactoryComponent::setTables(tablesWith("_c")); }, "IC_Rank_5_c", "Icon_corps_lv5_c",
       "IC_Rank_7_c"},
      {"none again", [] { SampleFactoryComponent::setTables(nullptr); }, "IC_Rank_1", "Icon_corps_lv0", "IC_Rank_1"},
  };
  const auto world = lineOf(0, "hi");
  const auto corps = lineOf(1, "hi");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.install();
    // The first pass reads icons from newly installed tables, the second asks again with nothing
    // changed. Both must give the same names.
    for (int twice = 0; twice < 2; ++twice) {
      // Icons are chosen during Refresh, so the lines have to be refreshed after the install
      // before they can show the new ones.
      world->Refresh(0, 2, 5, "u1", "Ann", 30, "hi", 7);
      corps->Refresh(1, 2, 5, "u1", "Ann", 30, "hi", 7);
      EXPECT_EQ(world->RankIcon.get(), step.worldRank);
      EXPECT_EQ(corps->TitleIcon.get(), step.corpsTitle);
      EXPECT_EQ(corps->RankIcon.get(), step.corpsRank);
    }
  }
}

// Age texts are made once per age, yet always those of the language's current texts.
TEST(ChatMsg, AgeTextsFollowTheLanguagesTexts) {
  ChatRig rig;
  const auto line = lineOf(0, "hi", 65);
  // Taken before the language changes below; each later step works out the text for 65 again.
  const std::string remain = Player::getRemainTime(65);
  EXPECT_EQ(line->Time.get(), remain + " ago");
  line->Refresh(0, 2, 5, "u1", "Ann", 0, "hi", 7);
  EXPECT_EQ(line->Time.get(), "just now");
  struct Step {
    const char* name;
    std::function<void()> change;
    std::string justNow, ago;
  };
  // The steps change the texts of one language, then the language, then drop all texts. After the
  // last, a key has no text and is shown itself.
  const Step steps[] = {
      {"new texts",
       [] { plat::ui::Localization::SetTable("EN", {{"MainScreen_justNow", "now"}, {"MainScreen_ago", "back"}}); },
       "now", "back"},
      {"another language",
       [] { plat::ui::Localization::SetTable("FR", {{"MainScreen_justNow", "maintenant"}, {"MainScreen_ago", "avant"}}); },
       "maintenant", "avant"},
      {"texts reset", [] { plat::ui::Localization::Reset(); }, "MainScreen_justNow", "MainScreen_ago"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    // The age stays 65 in every step, so a text remembered from the step before would come back
    // with the wrong word.
    line->Refresh(0, 2, 5, "u1", "Ann", 65, "hi", 7);
    EXPECT_EQ(line->Time.get(), Player::getRemainTime(65) + " " + step.ago);
    // An age below zero reads as "just now", like 0, and not as a negative time.
    line->Refresh(0, 2, 5, "u1", "Ann", -3, "hi", 7);
    EXPECT_EQ(line->Time.get(), step.justNow);
  }
}

// Ship and colony events print the user of the line they carry, which also shows that the line
// itself was handed over. The goto event carries just the two numbers.
class ShareEvents : public testing_support::HeardEvents {
 public:
  ShareEvents() {
    using Line = std::shared_ptr<ChatMsg>;
    on<Line>(EGameEvent::E_ShowShareShip, "ship", [](const Line& l) { return l->userID; });
    on<Line>(EGameEvent::E_ShowShareColo, "colo", [](const Line& l) { return l->userID; });
    on<std::int32_t, std::int32_t>(EGameEvent::E_SLG_GOTO_SHARE_POS, "goto",
                                   [](std::int32_t x, std::int32_t y) { return std::to_string(x) + "," + std::to_string(y); });
  }
};

TEST(ChatMsg, ExamineTellsFleetsFromColoniesByTheLastTenUnitsAndIgnoresShortTexts) {
  ChatRig rig;
  ShareEvents events;
  // Both links can be examined; what differs is the event. The fleet link is announced as a ship,
  // the colony link as a colony.
  lineOf(1, testing_support::fleetLink())->examine();
  lineOf(1, testing_support::colonyLink())->examine();
  // The two-byte-per-unit suffix counts in UTF-16 units: four ideographs and "[/url]".
  lineOf(1, "[url={\"rank\":1}]\xE6\x88\x98\xE8\x88\xB0\xE9\x98\xB5\xE5\x9E\x8B[/url]")->examine();
  lineOf(1, "rank[url=")->examine();  // nine units: too short to end as a link
  // Three events for four calls, as the nine-unit text gives none. In the third, the four
  // ideographs and the six units of "[/url]" make ten; counted in bytes, the same ending would be
  // 18 long.
  EXPECT_EQ(events.heard, (std::vector<std::string>{"ship(u1)", "colo(u1)", "ship(u1)"}));
}

TEST(ChatMsg, TheJoinButtonJoinsTheLinesRoomAndALineWithoutOneJoinsNone) {
  ChatRig rig;
  // A tap on the join button is no touch on the line's text.
  lineOf(0, R"(see [url={"roomid":"r7","invitename":"Bob"}]Bob's room[/url])")->AddRoom();
  // The one join request in this test; its count is checked again after the lines that have no
  // room to join.
  EXPECT_EQ(rig.requests.count(3055, 3), 1u);
  // The two names are enough to set CanAddRoom, yet the room itself is read from the link, so this
  // call sends nothing. The next line has a link, but its payload holds no room.
  lineOf(0, "roomid invitename, but no link")->AddRoom();
  lineOf(0, "[url=not a room]x[/url]")->AddRoom();
  EXPECT_EQ(rig.requests.count(3055, 3), 1u);
}

TEST(ChatMsg, ReplayGotoAndProfileSendOrWarn) {
  ChatRig rig;
  ShareEvents events;
  lineOf(0, "[258] gg")->Replay();
  // Sends nothing, so the single request checked next belongs to the line before.
  lineOf(0, "no code")->Replay();
  ASSERT_EQ(rig.requests.sent.size(), 1u);
  // 3020 = CC 0B, sub 3, int64 258, "u1".
  EXPECT_EQ(testing_support::requestHex(rig.requests.sent[0]), "CC 0B 03 02 01 00 00 00 00 00 00 02 75 31");
  rig.requests.sent.clear();
  lineOf(0, "x")->GetPlayerInfo();
  EXPECT_EQ(rig.requests.count(3042, 1), 1u);

  const auto cell = lineOf(1, "at [7,8]");
  // Outside SLG the call warns and sends no event; the one goto expected at the end belongs to the
  // second call, made after entering.
  cell->GotoPos();
  EXPECT_EQ(testing_support::takeBannerWarning(), "not_in_slg");
  rig.manager->Enter(Corvane::UI::UiTag::SLG);
  rig.frame();
  cell->GotoPos();
  EXPECT_EQ(events.heard, (std::vector<std::string>{"goto(7,8)"}));
}

}  // namespace
