// The corps joining road over loopback against the stand-in game server: a player
// without a corps opens the list, searches, is refused by a closed corps and joins an
// open one, sees the corps screen, allocates mineral and mails the corps, quits, and
// founds "Nova" through the five founding pages, ending on the corps screen again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/tools/NumberTexts.h"
#include "tests/social/corps/CorpsJoinRoadRig.h"

namespace corps_join_road {

using Corvane::UI::UiTag;
using testing_support::CorpsJoinRoadRig;
using testing_support::CorpsScript;
using Strings = std::vector<std::string>;
using ReplyIds = std::vector<std::int16_t>;

class CorpsJoinRoad : public ::testing::Test {
 protected:
  NoCorps_Model& noCorps() { return rig.model(); }
  Corps_Model& corps() { return *rig.manager->GetView<Corps_View>(UiTag::Corps)->model; }
  bool corpsShown() {
    return rig.manager->currentTag == UiTag::Corps && rig.manager->GetView<Corps_View>(UiTag::Corps) != nullptr;
  }
  std::shared_ptr<CorpsButton> row(const std::string& uid) { return rig.row(uid); }
  // Settles until the step's requests and replies could have come (a panel opened by a
  // reply shows a frame or more later), then checks them.
  void expectStep(const Strings& requests, const ReplyIds& replies, const char* step) {
    const auto came = [&] { return rig.sent.size() >= requests.size() && rig.replies.size() >= replies.size(); };
    ASSERT_TRUE(rig.settleUntil(came)) << step << ": " << rig.sent.size() << " requests, " << rig.replies.size()
                                       << " replies";
    EXPECT_EQ(rig.takeRequests(), requests) << step;
    EXPECT_EQ(rig.takeReplies(), replies) << step;
  }

  CorpsJoinRoadRig rig;
};

TEST_F(CorpsJoinRoad, JoinsAnOpenCorpsQuitsAndFoundsNova) {
  ASSERT_TRUE(rig.login());
  EXPECT_TRUE(CorpsManager::corpsId.empty());
  rig.takeReplies();

  // The main screen's corps button without a corps opens the list.
  rig.manager->Enter(UiTag::NoCorps, {std::int32_t{1}});
  expectStep({"3021/1"}, {1027}, "the list");
  EXPECT_EQ(rig.rowUids(), (Strings{"c1", "c9", "c5"})) << "by level, highest first; one batch of three";
  EXPECT_EQ(noCorps().SelectCorpsNameProperty.get(), "Open") << "the first row selected itself";
  EXPECT_EQ(noCorps().SelectCorpsInfoProperty.get(), "all welcome");

  noCorps().SearchStrProperty.set("e");
  noCorps().Search();
  expectStep({"3021/13"}, {1115}, "the search");
  EXPECT_EQ(rig.rowUids(), (Strings{"c1", "c9"})) << "the rows reused for the found ones";
  EXPECT_FALSE(noCorps().InSearchProperty.get());

  ASSERT_TRUE(row(CorpsScript::kClosedCorpsId));
  row(CorpsScript::kClosedCorpsId)->ApplyForJoin();
  EXPECT_EQ(testing_support::takeBannerWarning(), "noJoin");
  expectStep({}, {}, "the closed corps");
  EXPECT_EQ(noCorps().SelectCorpsNameProperty.get(), "Closed");

  row(CorpsScript::kCorpsId)->ApplyForJoin();
  // The notice tab asks for its lines (3021/40) and the corps boss list (3063/1).
  expectStep({"3021/3", "3021/27", "3021/12", "3021/40", "3063/1"}, {1029, 1168, 1113, 1112, 1110, 1116, 1157}, "the apply");
  ASSERT_TRUE(corpsShown());
  EXPECT_EQ(CorpsManager::corpsId.str(), CorpsScript::kCorpsId);

  // The notice tab and the bound values of the corps joined.
  Corps_Model& m = corps();
  EXPECT_EQ(m.OptionIndexProperty.get(), 4);
  EXPECT_EQ(m.MyCorpsNameProperty.get(), "Nova");
  EXPECT_EQ(m.CorpsColorProperty.get(), "11223344");
  EXPECT_EQ(m.CorpsPopProperty.get(), "4/50") << "three members and the applicant who joined";
  EXPECT_EQ(m.StockMineralShortProperty.get(), NumberTexts::GetNumberAbbreviation(CorpsJoinRoadRig::kMine) + "/0")
      << "the player's own mineral against no command centre";

  m.Distribution();
  ASSERT_TRUE(rig.ui.type(corps_screen_tests::kAmount, "20000"));
  testing_support::blurInputs(rig.h);
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), CorpsScript::kJoinRoadAllocation);
  m.SendAllocate();
  expectStep({"3021/44"}, {1289}, "the allocation");
  ASSERT_TRUE(CorpsManager::myCorp);
  EXPECT_EQ(CorpsManager::myCorp->StockMineral, CorpsScript::kJoinRoadMineral - CorpsScript::kJoinRoadAllocation);

  m.AllMail();
  m.EmailContentProperty.set("hello all");
  m.SendEmail();
  ASSERT_FALSE(rig.sent.empty());
  EXPECT_EQ(rig.sent.back().hex, "CD 0B 27 00 00 09 68 65 6C 6C 6F 20 61 6C 6C") << "to every member";
  expectStep({"3021/39"}, {1195}, "the mail");

  m.quitCorps();
  EXPECT_EQ(CorpsJoinRoadRig::dialogText(true), "checkQuitCorps");
  expectStep({"3021/10", "3021/1"}, {1104, 1027}, "the quit");
  ASSERT_EQ(rig.manager->currentTag, UiTag::NoCorps);
  EXPECT_EQ(noCorps().MyUIStateProperty.get(), NoCorps_Model::STATE_SEARCH);
  EXPECT_TRUE(CorpsManager::corpsId.empty());

  // Founding "Nova": each keystroke checks the name, the cost dialog founds it.
  noCorps().CreateCorps();
  for (const char* key : {"N", "o", "v", "a"}) ASSERT_TRUE(rig.ui.type(CorpsJoinRoadRig::kNameInput, key));
  expectStep(Strings(4, "3021/37"), ReplyIds(4, 2025), "the name");
  EXPECT_TRUE(noCorps().NameIsOkProperty.get());
  noCorps().RightClick();
  noCorps().RightClick();
  EXPECT_EQ(noCorps().EditState(), NoCorps_Model::PAGE_INTRODUCE);
  noCorps().EditCorpsInfoProperty.set("about");
  noCorps().RightClick();
  EXPECT_NE(CorpsJoinRoadRig::dialogText(true).find("Found for"), std::string::npos);
  expectStep({"3021/2"}, {1028}, "the founding");
  EXPECT_EQ(noCorps().EditState(), NoCorps_Model::PAGE_ICON);
  ASSERT_TRUE(CorpsManager::myCorp);
  EXPECT_EQ(CorpsManager::myCorp->corpsName, "Nova");
  noCorps().RightClick();
  EXPECT_EQ(noCorps().EditState(), NoCorps_Model::PAGE_LIMIT);

  rig.manager->GetView<NoCorps_View>(UiTag::NoCorps)->back();
  expectStep({"3021/8", "3021/27", "3021/12", "3021/40", "3063/1"}, {1103, 1168, 1113, 1112, 1110, 1116, 1157}, "the edit");
  ASSERT_TRUE(corpsShown());
  ASSERT_TRUE(CorpsManager::myCorp);
  EXPECT_EQ(CorpsManager::myCorp->corpsInfo, "about");
}

}  // namespace corps_join_road
