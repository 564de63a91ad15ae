// The report tabs of the mailbox: what a row shows, the replay window, the share
// countdown per row across tab changes and refills, and the row commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "core/tools/DateTexts.h"
#include "platform/ui/Label.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "ui/shell/UITopManager.h"
#include "tests/social/mail/CommanderRig.h"
#include "tests/support/WidgetShown.h"

namespace {

using mailbox_testing::CommanderRig;
using mailbox_testing::kNow;
using testing_support::Bytes;
using testing_support::ReportFields;

// Seven days in seconds, 7 * 86400: the age at which an ordinary report can no longer be replayed.
constexpr std::int32_t kWeek = 604800;

// Argument 2 selects the report tab. The model belongs to the rig's window, so the reference must
// not outlive the rig.
Commander_Model& openReports(CommanderRig& rig) { return rig.open({std::int32_t{2}}); }

std::string labelText(const plat::GameObject* under, const char* path) {
  const plat::GameObject* object = under ? under->FindChild(path) : nullptr;
  const auto* label = object ? object->GetComponent<plat::ui::Label>() : nullptr;
  return label ? label->text : "<none>";
}

std::string spriteName(const plat::GameObject* under, const char* path) {
  const plat::GameObject* object = under ? under->FindChild(path) : nullptr;
  const auto* sprite = object ? object->GetComponent<plat::ui::Sprite>() : nullptr;
  return sprite ? sprite->spriteName() : "<none>";
}

TEST(CommanderReports, TheRowTexts) {
  struct Case {
    std::int16_t ranking;
    std::int32_t score;
    const char* rankingText;
    const char* scoreText;
  };
  // Zero has neither sign nor colour. A gain gets a plus sign, which the number itself would not
  // print, and a loss keeps its minus. The ranking is also wrapped in a colour tag, while the
  // score stays plain.
  const Case cases[] = {{0, 0, "0", "0"}, {-3, -12, "[C34445]-3[-]", "-12"}, {5, 40, "[34bb45]+5[-]", "+40"}};
  for (const Case& c : cases) {
    CommanderRig rig;
    rig.reports({{.uid = 7, .leftTime = static_cast<std::int32_t>(kNow - 60), .addRanking = c.ranking, .addScore = c.score}});
    Commander_Model& m = openReports(rig);
    ASSERT_EQ(m.Reports.size(), 1u);
    const ReportBanner& row = *m.Reports.at(0);
    EXPECT_EQ(row.Ranking.get(), c.rankingText);
    EXPECT_EQ(row.Score.get(), c.scoreText);
  }

  CommanderRig rig;
  // Here the player was the defender, so the row must name the attacker. Eight ship kinds are two
  // more than a row takes.
  rig.reports({{.uid = 7, .leftTime = static_cast<std::int32_t>(kNow - 60), .isAttack = false, .shipKinds = 8}});
  auto& report = *Player::player->Reports()[0];
  report.iconIndex = 14;
  report.rankSid = 999;
  // The icon index and the rank sid are set before opening, since the row copies its values when
  // it is filled. Index 14 and rank 999 are both expected to end at icon 1.
  Commander_Model& m = openReports(rig);
  const ReportBanner& row = *m.Reports.at(0);
  EXPECT_EQ(row.BattleType.get(), "<def>");
  EXPECT_EQ(row.PlayerName.get(), plat::ui::EscapeMarkup("att[ff0000]"));
  EXPECT_EQ(row.MetalResCount.get(), "0");
  EXPECT_EQ(row.CrystalResCount.get(), "0");
  ASSERT_EQ(row.AttackShips.size(), 6u);
  // The cut keeps the front of the list: the sixth cell holds count 6.
  EXPECT_EQ(row.AttackShips.at(5)->CountProperty.get(), 6);
  EXPECT_EQ(row.Head.get(), "Head_1");
  EXPECT_EQ(row.Rank.get(), "IC_Rank_1");
  EXPECT_EQ(row.PassTime.get(), DateTexts::UnixToDatetime(kNow - 60));
  report.iconIndex = 0;
  // The same row reference is read after each refresh, so the test relies on refreshReports
  // updating the existing row and not replacing it.
  m.refreshReports(BattleReport::ReportType_Pvp);
  EXPECT_EQ(row.Head.get(), "Head_1");

  // With an award the row shows its metal and crystal abbreviated; dropping it shows "0" again.
  report.award.emplace();
  report.award->metal = 123456;
  report.award->crystal = 950;
  m.refreshReports(BattleReport::ReportType_Pvp);
  // 123456 is 123.456 thousand, rounded to one decimal and marked K; 950 is short enough to stay
  // whole.
  EXPECT_EQ(row.MetalResCount.get(), "123.5K");
  EXPECT_EQ(row.CrystalResCount.get(), "950");
  report.award.reset();
  m.refreshReports(BattleReport::ReportType_Pvp);
  EXPECT_EQ(row.MetalResCount.get(), "0");
  EXPECT_EQ(row.CrystalResCount.get(), "0");
}

// Mended: the row template had no battle side label and no ship cells, and showed the
// rank icon's name as text.
TEST(CommanderReports, TheRowShowsTheSideTheOpponentsIconsAndUpToSixShipCells) {
  CommanderRig rig;
  rig.reports({{.uid = 7, .leftTime = static_cast<std::int32_t>(kNow - 60), .shipKinds = 8}});
  Commander_Model& m = openReports(rig);
  // The row's widgets take their values during a frame, so one has to run before labels and
  // sprites are read.
  rig.frame();
  ReportBanner& row = *m.Reports.at(0);
  plat::GameObject* object = row.itemObject.get();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(labelText(object, "BattleType"), "<att>");
  // Without this check an empty rank name could match an empty sprite name and the next comparison
  // would prove nothing.
  ASSERT_FALSE(row.Rank.get().empty());
  EXPECT_EQ(spriteName(object, "Rank"), row.Rank.get());
  EXPECT_EQ(spriteName(object, "Head"), row.Head.get());
  plat::GameObject* list = object->FindChild("ships/List");
  ASSERT_NE(list, nullptr);
  const auto* cells = list->GetComponent<plat::ui::ItemsSourceBinding>();
  // Counts the cells whose icon is really visible. The bound list holds the ships while the strip
  // is folded too, so its size alone would not show the difference.
  const auto shownCells = [&] {
    int shown = 0;
    for (std::size_t i = 0; i < row.AttackShips.size(); ++i) {
      if (testing_support::widgetShown(cells->row(i), "Icon")) ++shown;
    }
    return shown;
  };
  EXPECT_EQ(shownCells(), 0) << "folded";
  row.ShowShip();
  rig.frame();
  EXPECT_EQ(shownCells(), 6);
  plat::GameObject* last = cells->row(5);
  ASSERT_NE(last, nullptr);
  // The last cell is compared with the sixth ship, so cells bound in the wrong order would fail
  // even though their number is right.
  EXPECT_EQ(last->FindChild("Icon")->GetComponent<plat::ui::Sprite>()->spriteName(),
            row.AttackShips.at(5)->ShipIconProperty.get());
  EXPECT_EQ(labelText(last, "Count"), "6");
}

TEST(CommanderReports, TheReplayWindowAndKindsPerTab) {
  CommanderRig rig;
  // The times are computed in 64 bits and stored in 32. The clock's 1800000000 is below the limit
  // of 2147483647, so nothing is lost.
  const auto at = [](std::int64_t t) { return static_cast<std::int32_t>(t); };
  // The first two reports sit on either side of the limit. Uid 1 is 604799 seconds old and can be
  // replayed; uid 2 is exactly 604800 and cannot.
  rig.reports({{.uid = 1, .leftTime = at(kNow - kWeek + 1), .shareCD = 5},
               {.uid = 2, .leftTime = at(kNow - kWeek), .shareCD = 5},
               {.uid = 3, .type = 7, .leftTime = 1000},
               {.uid = 4, .type = BattleReport::ReportType_OldRank, .leftTime = at(kNow)},
               {.uid = 5, .type = BattleReport::ReportType_NewRank, .leftTime = at(kNow)}});
  Commander_Model& m = openReports(rig);
  // Of the five reports this tab takes the two ordinary ones; type 7 and both arena kinds are left
  // out.
  ASSERT_EQ(m.Reports.size(), 2u);
  const ReportBanner& old = *m.Reports.at(0);
  const ReportBanner& recent = *m.Reports.at(1);
  // Rows run from the oldest report to the newest, so uid 2 stands before uid 1 although it was
  // added later.
  EXPECT_EQ(old.ReportUID.get(), 2);
  EXPECT_FALSE(old.CanReplay.get());
  EXPECT_FALSE(old.CanShare.get());
  EXPECT_EQ(old.ShareCD.get(), "");  // no countdown
  EXPECT_TRUE(recent.CanReplay.get());
  EXPECT_EQ(recent.ShareCD.get(), Player::getTime(5));

  m.OptionRankReport();
  ASSERT_EQ(m.Reports.size(), 1u);
  // The arena tab takes the new arena kind alone, so the old kind, uid 4, appears in neither tab.
  EXPECT_EQ(m.Reports.at(0)->ReportUID.get(), 5);

  // A guide report is replayable however old.
  ReportBanner guide(Player::player->Reports()[0]);
  // Uid 3 was added third but has the earliest time, 1000, and stands first in the player's own
  // list, so the ordering reaches the records and not just the rows.
  EXPECT_EQ(guide.report->uid, 3);
  EXPECT_TRUE(guide.CanReplay.get());
  guide.Replay();
  ASSERT_EQ(rig.requests.count(3020, 2), 1u);
  // The replay request carries the report type as one byte, then the uid in 64 bits.
  EXPECT_EQ(rig.requests.last(3020, 2)->body, Bytes().u8(7).i64(3).data());
}

TEST(CommanderReports, EachRowCountsDownOnceAcrossTabChanges) {
  CommanderRig rig;
  rig.reports({{.uid = 1, .leftTime = static_cast<std::int32_t>(kNow), .shareCD = 10}});
  Commander_Model& m = openReports(rig);
  m.OptionMail();
  // Coming back to the tab fills the row again. Were the first countdown still running beside the
  // new one, three seconds would take off 6 and leave 4 instead of 7.
  m.OptionReport();
  for (int i = 0; i < 3; ++i) rig.advance(1.0f);
  EXPECT_EQ(Player::player->Reports()[0]->shareCD, 7);
  EXPECT_EQ(m.Reports.at(0)->ShareCD.get(), Player::getTime(7));

  // Hiding stops the countdowns.
  rig.manager->Enter(mailbox_testing::UiTag::MainScreen);
  rig.frame();
  for (int i = 0; i < 3; ++i) rig.advance(1.0f);
  // Three more seconds pass with the window hidden and the record still holds 7.
  EXPECT_EQ(Player::player->Reports()[0]->shareCD, 7);
}

TEST(CommanderReports, ARemovedOrRefilledRowStopsItsCountdown) {
  CommanderRig rig;
  rig.reports({{.uid = 1, .leftTime = static_cast<std::int32_t>(kNow - 10), .shareCD = 20},
               {.uid = 2, .leftTime = static_cast<std::int32_t>(kNow), .shareCD = 20}});
  Commander_Model& m = openReports(rig);
  // Keeps the removed report alive after the erase, so its countdown can still be read.
  auto first = Player::player->Reports()[0];
  Player::player->Reports().erase(Player::player->Reports().begin());
  m.refreshReports(BattleReport::ReportType_Pvp);
  ASSERT_EQ(m.Reports.size(), 1u);
  for (int i = 0; i < 4; ++i) rig.advance(1.0f);
  // The removed report must not lose a second. The other one goes from 20 to 16 in four seconds;
  // two countdowns on it would leave 12.
  EXPECT_EQ(first->shareCD, 20);
  EXPECT_EQ(Player::player->Reports()[0]->shareCD, 16);
}

TEST(CommanderReports, SharingTurnsTheButtonOffUntilTheCoolDownRunsOut) {
  CommanderRig rig;
  rig.reports({{.uid = 4, .leftTime = static_cast<std::int32_t>(kNow)}});
  Commander_Model& m = openReports(rig);
  ReportBanner& row = *m.Reports.at(0);
  ASSERT_TRUE(row.CanShare.get());
  row.ShareToCorps();
  // The button goes off on the press itself, before any reply, which is why the second press sends
  // nothing.
  EXPECT_FALSE(row.CanShare.get());
  EXPECT_EQ(rig.requests.last(3020, 4)->body, Bytes().i64(4).data());
  row.ShareToCorps();
  EXPECT_EQ(rig.requests.count(3020, 4), 1u);

  // The reply names report 4 and a wait of 2 seconds. After one second the button is still off;
  // after the second it comes back, and the text turns empty instead of showing zero.
  rig.deliver(1255, testing_support::reportShareReply(4, 2));
  EXPECT_EQ(row.ShareCD.get(), Player::getTime(2));
  EXPECT_FALSE(row.report->canShare);
  rig.advance(1.0f);
  EXPECT_FALSE(row.CanShare.get());
  rig.advance(1.0f);
  EXPECT_TRUE(row.CanShare.get());
  EXPECT_TRUE(row.report->canShare);
  EXPECT_EQ(row.ShareCD.get(), "");
}

TEST(CommanderReports, RevengeAsksFirstUnderProtection) {
  CommanderRig rig;
  rig.reports({{.uid = 8, .leftTime = static_cast<std::int32_t>(kNow)}});
  Commander_Model& m = openReports(rig);
  ReportBanner& row = *m.Reports.at(0);
  // With protection time left, Revenge opens a question first, and the request waits for the
  // answer.
  Player::player->RemainSafeTime(600);
  row.Revenge();
  rig.frame();
  EXPECT_EQ(rig.requests.count(3006, 17), 0u);
  ASSERT_NE(Corvane::UI::UITopManager::DialogObj(), nullptr);
  EXPECT_TRUE(Corvane::UI::UITopManager::DialogObj()->activeSelf());
  // The right-hand button confirms, and only then does the request go out, carrying the report's
  // uid.
  ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
  ASSERT_EQ(rig.requests.count(3006, 17), 1u);
  EXPECT_EQ(rig.requests.last(3006, 17)->body, Bytes().i64(8).data());

  Player::player->RemainSafeTime(0);
  // With no protection left the request goes out directly, the second in all.
  row.Revenge();
  EXPECT_EQ(rig.requests.count(3006, 17), 2u);

  // The reply turns revenge off on both the row and the record, so a further press leaves the
  // count at 2.
  rig.deliver(1150, Bytes().i64(8).b(false));
  EXPECT_FALSE(row.CanRevenge.get());
  EXPECT_FALSE(row.report->canRevenge);
  row.Revenge();
  EXPECT_EQ(rig.requests.count(3006, 17), 2u);
}

TEST(CommanderReports, UnfoldingTheShipsPlaysTheRowsStrip) {
  CommanderRig rig;
  rig.reports({{.uid = 1, .leftTime = static_cast<std::int32_t>(kNow), .shipKinds = 2}});
  Commander_Model& m = openReports(rig);
  ReportBanner& row = *m.Reports.at(0);
  row.ShowShip();
  EXPECT_TRUE(row.IsShowShip.get());
  // The tween must be the one on this row's own "ships" object, the parent of the cell list, so
  // that unfolding moves the right strip.
  ASSERT_NE(row.shipTween.get(), nullptr);
  EXPECT_EQ(row.shipTween->gameObject().name(), "ships");
  // ShowShip is a toggle: the same call folds the strip again.
  row.ShowShip();
  EXPECT_FALSE(row.IsShowShip.get());
}

TEST(CommanderReports, TheProfileOfTheOpponent) {
  CommanderRig rig;
  rig.reports({{.uid = 1, .leftTime = static_cast<std::int32_t>(kNow)},
               {.uid = 2, .leftTime = static_cast<std::int32_t>(kNow), .isAttack = false}});
  // Both reports carry the same time, so the checks below need equal times to keep the order in
  // which the reports were added.
  Commander_Model& m = openReports(rig);
  m.Reports.at(0)->GetInfo();
  m.Reports.at(1)->GetInfo();
  ASSERT_EQ(rig.requests.count(3042, 1), 2u);
  // The id asked for is that of the other side: the defender's when the player attacked, the
  // attacker's when the player defended. The last two requests are read by position because both
  // have the same codes.
  EXPECT_EQ(rig.requests.sent[rig.requests.sent.size() - 2].body, Bytes().text("def-id").data());
  EXPECT_EQ(rig.requests.sent.back().body, Bytes().text("atk-id").data());
  // An empty id leaves nobody to ask about, so no request is sent.
  m.Reports.at(0)->defID.clear();
  m.Reports.at(0)->GetInfo();
  EXPECT_EQ(rig.requests.count(3042, 1), 2u);
}

TEST(CommanderReports, ANewReportRefillsTheOpenReportTab) {
  CommanderRig rig;
  rig.reports({{.uid = 5, .type = BattleReport::ReportType_NewRank, .leftTime = static_cast<std::int32_t>(kNow)}});
  Commander_Model& m = rig.open({std::int32_t{4}, true});
  ASSERT_EQ(m.Reports.size(), 1u);
  // Pushing straight into the player's list tells the window nothing; the rows change with the
  // broadcast that follows.
  Player::player->Reports().push_back(
      testing_support::reportRecord({.uid = 6, .type = BattleReport::ReportType_NewRank, .leftTime = 1}));
  Player::player->Reports().push_back(testing_support::reportRecord({.uid = 7, .leftTime = 2}));
  Messenger::Broadcast(EGameEvent::E_ReportAdd);
  // Report 6 joins and, with time 1, goes before report 5. Report 7 is of the ordinary kind and
  // stays out of the arena tab.
  ASSERT_EQ(m.Reports.size(), 2u);
  EXPECT_EQ(m.Reports.at(0)->ReportUID.get(), 6);

  m.OptionMail();
  Messenger::Broadcast(EGameEvent::E_ReportAdd);
  // With the mail tab open the broadcast leaves the report rows alone. Filling them with ordinary
  // reports would have left one row, not two.
  EXPECT_EQ(m.Reports.size(), 2u);
}

}  // namespace
