// The corps notice tab: what its show asks for, the lines it shows in ascending
// time from the record's newest-first list, the published notice and its
// editor, the removal of a closed line, and the boss raid tip routine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextInput.h"
#include "social/corps/CorpsNoticePanel.h"
#include "tests/social/corps/CorpsMainRig.h"

namespace {

using corps_screen_tests::CorpsMainRig;
using corps_screen_tests::installRaid;
using corps_screen_tests::noticeLine;
using corps_screen_tests::tenLinesNewestFirst;
using NoticeTab = ::CorpsNoticePanel;

// The registry the fake raid fills goes after the rig's objects.
struct ManagerRegistry {
  ~ManagerRegistry() { GeneralManager::ResetForTests(); }
};

class CorpsNoticePanel : public ::testing::Test {
 protected:
  NoticeTab& openNoticeTab(std::int16_t myPosition = CorpsPosition::ASSISTANT) {
    rig.makeCorps(myPosition);
    rig.open();
    rig.requests.sent.clear();
    rig.view()->ShowPanel(Corps_Model::TAB_NOTICE);
    return panel();
  }
  NoticeTab& panel() { return static_cast<NoticeTab&>(rig.tab(Corps_Model::TAB_NOTICE)); }
  CorpsNoticePanel_Model& model() { return *panel().model; }
  // The server's notice list: the record takes the lines, then the event.
  void listReply(std::vector<std::shared_ptr<NoticeData>> lines) {
    CorpsManager::myCorp->noticeMsgList = std::move(lines);
    Messenger::Broadcast(EGameEvent::E_CORPS_SYSTEM_NOTICE_REFRESH);
  }
  std::vector<std::int32_t> shownTimes() {
    std::vector<std::int32_t> times;
    for (std::size_t i = 0; i < model().NoticeList.size(); ++i) times.push_back(model().NoticeList.at(i)->timeInteger);
    return times;
  }
  // The texts of the list's cells on screen, in order.
  std::vector<std::string> cellTexts() {
    std::vector<std::string> texts;
    plat::GameObject* grid = panel().gameObject().FindChild("NoticeList/NoticeList/NoticeGrid");
    for (std::size_t i = 0; grid && i < grid->childCount(); ++i) {
      plat::GameObject* cell = grid->GetChild(i);
      if (!cell->activeSelf()) continue;
      const plat::GameObject* msg = cell->FindChild("Msg");
      texts.push_back(msg ? msg->GetComponent<plat::ui::Label>()->text : "?");
    }
    return texts;
  }

  ManagerRegistry registry;
  CorpsMainRig rig;
};

TEST_F(CorpsNoticePanel, ShowAsksForTheListThenTheRaidAndFillsFromTheReplyInAscendingTime) {
  NoticeTab& tab = openNoticeTab(CorpsPosition::COMMANDER);
  ASSERT_EQ(rig.requests.sent.size(), 2u);
  EXPECT_EQ(testing_support::requestHex(rig.requests.sent[0]), "CD 0B 28") << "the notice list";
  EXPECT_EQ(rig.requests.sent[1].mainId, CorpsBossManager::CORPS_BOSS_SEND);
  EXPECT_EQ(rig.requests.sent[1].subId, CorpsBossManager::Get_Boss_List);
  tab.ShowMySelf({});
  EXPECT_EQ(rig.requests.sent.size(), 2u) << "a shown tab does not ask again";

  const auto record = tenLinesNewestFirst();
  listReply(record);
  EXPECT_EQ(shownTimes(), (std::vector<std::int32_t>{60, 120, 180, 240, 300, 360, 420, 480, 540, 600}));
  EXPECT_EQ(CorpsManager::myCorp->noticeMsgList, record) << "the record keeps its order";
  rig.frame();
  const std::vector<std::string> cells = cellTexts();
  ASSERT_EQ(cells.size(), 10u);
  EXPECT_EQ(cells.front(), "line 1");
  EXPECT_EQ(cells.back(), "line 10");
  EXPECT_EQ(model().PublishMsgProperty.get(), "Not_Publish_Notice");
  EXPECT_TRUE(model().CanEditProperty.get()) << "the commander may edit notices";

  // Ten shown, then seven lines: refreshed by position.
  const auto first = model().NoticeList.at(0);
  listReply({noticeLine(1, 3, 90, "c"), noticeLine(2, 1, 10, "a"), noticeLine(3, 2, 10, "b"), noticeLine(4, 1, 500, "g"),
             noticeLine(5, 4, 300, "e"), noticeLine(6, 1, 200, "d"), noticeLine(7, 5, 400, "f")});
  EXPECT_EQ(shownTimes(), (std::vector<std::int32_t>{10, 10, 90, 200, 300, 400, 500}));
  EXPECT_EQ(model().NoticeList.at(0), first) << "items are reused";
  EXPECT_EQ(model().NoticeList.at(0)->MsgProperty.get(), "a") << "equal times keep the record's order";
  EXPECT_EQ(model().NoticeList.at(1)->MsgProperty.get(), "b");

  // No notice at all: the deleted lines go too.
  CorpsManager::myCorp->notice = "Hold [b]the line[/b]";
  listReply({});
  EXPECT_EQ(model().NoticeList.size(), 0u);
  EXPECT_EQ(model().PublishMsgProperty.get(), plat::ui::EscapeMarkup("Hold [b]the line[/b]"));
}

TEST_F(CorpsNoticePanel, EventsWhileShownAddRemoveAndPublishAndNothingWhileHidden) {
  openNoticeTab(CorpsPosition::NORMAL);
  listReply({noticeLine(1, 1, 30, "x"), noticeLine(2, 1, 10, "y")});
  EXPECT_FALSE(model().CanEditProperty.get()) << "an ordinary member may not edit";

  // A new line: filed newest first in the record, shown in time order.
  auto line = noticeLine(3, 2, 20, "z");
  CorpsManager::myCorp->noticeMsgList.insert(CorpsManager::myCorp->noticeMsgList.begin(), line);
  Messenger::Broadcast(EGameEvent::E_CORPS_SYS_NOTICE_RSP, line);
  EXPECT_EQ(shownTimes(), (std::vector<std::int32_t>{10, 20, 30}));

  // A closed line leaves at once, with its delete request.
  model().NoticeList.at(1)->Close();
  EXPECT_EQ(shownTimes(), (std::vector<std::int32_t>{10, 30}));
  EXPECT_EQ(rig.lastRequest(42), "CD 0B 2A 03 00 00 00");
  Messenger::Broadcast(EGameEvent::E_RemoveCorpNotice, std::make_shared<CorpsManager::NoticeItem>());
  EXPECT_EQ(model().NoticeList.size(), 2u) << "a line not shown here removes nothing";

  // The editor: empty text sends nothing, typed text is sent, the reply closes it.
  model().ShowSurePanel();
  EXPECT_TRUE(model().IsSendingPublishProperty.get());
  model().SendPublicNotice();
  EXPECT_EQ(rig.requests.count(CorpsManager::CORPS_PORT_REQ, 7), 0u);
  plat::GameObject* edit = panel().gameObject().FindChild("Announcement/PublishNoticePanel/bg/Edit");
  ASSERT_NE(edit, nullptr);
  edit->GetComponent<plat::ui::TextInput>()->setValue(std::string(250, 'n'));
  EXPECT_EQ(panel().publicText().size(), 200u) << "the editor holds 200 characters";
  model().SendPublicNotice();
  EXPECT_EQ(rig.requests.count(CorpsManager::CORPS_PORT_REQ, 7), 1u);
  EXPECT_TRUE(model().IsSendingPublishProperty.get()) << "open until the reply";
  CorpsManager::myCorp->notice.clear();
  Messenger::Broadcast(EGameEvent::E_CORPS_NOTICE_RSP);
  EXPECT_FALSE(model().IsSendingPublishProperty.get());
  EXPECT_EQ(model().PublishMsgProperty.get(), "") << "a published empty notice reads empty";

  // Hidden: the events pass it by.
  rig.view()->ShowPanel(Corps_Model::TAB_MEMBER);
  listReply({noticeLine(9, 1, 5, "late")});
  EXPECT_EQ(model().NoticeList.size(), 2u);
  CorpsManager::myCorp->notice = "new";
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_NOTICE);
  EXPECT_EQ(model().PublishMsgProperty.get(), "");
  rig.view()->Clear();
  EXPECT_EQ(model().NoticeList.size(), 0u) << "the screen's Clear empties the lines";
}

TEST_F(CorpsNoticePanel, BossTipEverySecondWhileTheRaidRunsAndAtOnceWithoutOne) {
  plat::ui::Localization::SetTable("EN", {{"In_CorpsPanel_Corps_Tips", "{0} {1}/{2} {3} {4}"},
                                          {"Boss1", "Dread"},
                                          {"Remain_Time", "left"}});
  installRaid(600);
  openNoticeTab();
  model().CorpsTipsProperty.set("before");
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_GET_BOSSLIST_RSP);
  rig.advance(0.5f);
  EXPECT_EQ(model().CorpsTipsProperty.get(), "before") << "the first tip waits one second";
  rig.advance(0.6f);
  EXPECT_EQ(model().CorpsTipsProperty.get(), "Dread 0/3 left " + Player::getRemainTime(598));
  rig.advance(1.0f);
  EXPECT_EQ(model().CorpsTipsProperty.get(), "Dread 0/3 left " + Player::getRemainTime(597)) << "renewed every second";

  // A broken format keeps the last tip.
  plat::ui::Localization::SetTable("EN", {{"In_CorpsPanel_Corps_Tips", "{0} {9"}, {"Boss1", "Dread"}});
  rig.advance(1.0f);
  EXPECT_EQ(model().CorpsTipsProperty.get(), "Dread 0/3 left " + Player::getRemainTime(597));

  // The countdown ends: the next tick tells no raid and the routine ends.
  rig.advance(600.0f);
  EXPECT_EQ(model().CorpsTipsProperty.get(), "Not_Open_Corps_Battle");

  // Hidden: stopped; shown again it asks for the raid and restarts with the reply.
  installRaid(600);
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_GET_BOSSLIST_RSP);
  rig.view()->ShowPanel(Corps_Model::TAB_MEMBER);
  model().CorpsTipsProperty.set("kept");
  rig.advance(3.0f);
  EXPECT_EQ(model().CorpsTipsProperty.get(), "kept") << "hiding stops the routine";

  // No raid: at once, without a wait.
  installRaid(0);
  rig.view()->ShowPanel(Corps_Model::TAB_NOTICE);
  Messenger::Broadcast(EGameEvent::E_CORPS_BOSS_GET_BOSSLIST_RSP);
  EXPECT_EQ(model().CorpsTipsProperty.get(), "Not_Open_Corps_Battle");
}

TEST_F(CorpsNoticePanel, GotoBossOpensTheRaidScreen) {
  openNoticeTab();
  model().GotoBoss();
  rig.frame();
  EXPECT_NE(rig.panelComponent<testing_support::Probe_View>(Corvane::UI::UiTag::BossView), nullptr);
}

}  // namespace
