// The corps manager's replies and pushes of lists, joining and leaving, members,
// positions and notices: what each does to the record and which events it
// broadcasts, in order, with which arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/CorpsServices.h"
#include "core/timer/TimeEventManager.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "tests/support/CorpsTables.h"
#include "tests/support/CorpsViewStub.h"
#include "tests/support/CorpsWire.h"
#include "tests/support/MapViewStub.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UITopManager.h"

namespace {

using testing_support::Bytes;
using testing_support::CorpsBodyWire;
using testing_support::CorpsMemberWire;

// Delivers replies and pushes by message id and compares what they leave behind: the static
// record, id and list of CorpsManager, the requests sent and the events broadcast. An event named
// in SetUp is written to heard as one line, so comparing heard with a list checks which events
// came, in which order and with which arguments. An event without a hear call goes unnoticed.
class CorpsRepliesTest : public ::testing::Test, public testing_support::UiRig {
 protected:
  void SetUp() override {
    start();
    testing_support::installCorpsTables();
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    corpsRowServices().userId = [] { return std::string("me"); };
    requests.install();
    InstallCorpsManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    // The template arguments are the types of the event's arguments in their order, and the name
    // is the first word of the line in heard.
    hear<>(EGameEvent::E_CORPS_CORPSLIST_RSP, "list");
    hear<>(EGameEvent::E_CORPS_CREATE_RSP, "create");
    hear<bool, std::string>(EGameEvent::E_CORPS_APPLY_RSP, "apply");
    hear<>(EGameEvent::E_ShowCorpsChat, "chat");
    hear<std::string, bool>(EGameEvent::E_CORPS_CHECK_RSP, "check");
    hear<std::string>(EGameEvent::E_CORPS_PUSH_KICKOUT, "kickout");
    hear<std::string>(EGameEvent::E_CORPS_PUSH_REJECT, "reject");
    hear<std::uint8_t, std::string, std::int16_t>(EGameEvent::E_CORPS_TITLE_RSP, "title");
    hear<std::string, std::string>(EGameEvent::E_CORPS_PUSH_LEADERCHANGE, "leader");
    hear<>(EGameEvent::E_CORPS_PUSH_ADD, "add");
    hear<>(EGameEvent::E_CORPS_APPLY_REFRESH, "applicants");
    hear<>(EGameEvent::E_CORPS_PUSH_INFO, "info");
    hear<>(EGameEvent::E_CORPS_PUSH_NOTICE, "notice");
    hear<>(EGameEvent::E_CORPS_GETINFO_RSP, "getinfo");
    hear<>(EGameEvent::E_CORPS_QUIT_RSP, "quit");
    hear<>(EGameEvent::E_CORPS_DISMISS_RSP, "dismiss");
    hear<>(EGameEvent::E_CORPS_BUY_MASTER_POS, "master");
    hear<std::int32_t>(EGameEvent::E_CORPS_REFRESH_ACTIVITY, "activity");
    hear<bool, std::string>(EGameEvent::E_CORPS_VERIFY_NAME, "verify");
    hear<std::shared_ptr<NoticeData>>(EGameEvent::E_CORPS_SYS_NOTICE_RSP, "sysnotice");
    hear<>(EGameEvent::E_CORPS_SYSTEM_NOTICE_REFRESH, "notices");
    hear<std::shared_ptr<CorpsManager::NoticeItem>>(EGameEvent::E_RemoveCorpNotice, "removed");
    hear<std::string>(EGameEvent::E_corpsIdChange, "id");
  }
  // The record, the list, the id, the player and the row services are static and outlive the
  // fixture, so anything left here would be seen by the next test.
  void TearDown() override {
    stop();
    CorpsManager::myCorp.reset();
    CorpsManager::corpsMetaList.clear();
    CorpsManager::corpsId.clear();
    Messenger::ResetForTests();
    GeneralManager::ResetForTests();
    Corvane::UI::UITopManager::ResetForTests();
    SampleFactoryComponent::setTables(nullptr);
    corpsRowServices() = {};
    Player::player.reset();
    TimeEventManager::Instance().Release();
  }

  // There is one overload for each argument type used in the hear calls, so a new type needs its
  // own. A null pointer reads "none", a notice is shown by its text and a notice item by its kind.
  static std::string text(const std::string& v) { return v; }
  static std::string text(bool v) { return v ? "true" : "false"; }
  static std::string text(std::uint8_t v) { return std::to_string(v); }
  static std::string text(std::int16_t v) { return std::to_string(v); }
  static std::string text(std::int32_t v) { return std::to_string(v); }
  static std::string text(const std::shared_ptr<NoticeData>& v) { return v ? v->msg : "none"; }
  static std::string text(const std::shared_ptr<CorpsManager::NoticeItem>& v) {
    return v ? std::to_string(v->kind) : "none";
  }

  // Logs "name arg arg" for each broadcast of the event.
  template <class... Args>
  void hear(EGameEvent event, const char* name) {
    Messenger::AddListener(event, Listener<Args...>(this, name, [this, name](const Args&... args) {
                             // Each argument is put behind a space, so an empty text leaves the
                             // space at the end: an id that was cleared reads "id " and not "id".
                             std::string line = name;
                             ((line += " " + text(args)), ...);
                             heard.push_back(line);
                           }));
  }

  static void deliver(std::int16_t id, const Bytes& body) { testing_support::deliverReply(id, body); }

  // A corps "c1" led by "lead" with the members me (position 2), lead (1) and u2,
  // and the applicant a1; the events of setting it up are forgotten.
  void joinCorps() {
    // The body goes through reply 1168, so the record is set up by the same handler that the tests
    // rely on.
    CorpsBodyWire body;
    body.members = {{.userId = "me", .roleName = "Me", .position = 2},
                    {.userId = "lead", .roleName = "Leader", .position = 1},
                    {.userId = "u2", .roleName = "Two"}};
    body.applicants = {{.userId = "a1"}};
    Bytes b;
    // The flag in front of the body tells that the request was accepted.
    b.b(true);
    testing_support::corpsBody(b, body);
    deliver(1168, b);
    // A failed check here leaves only this helper, not the test that called it.
    ASSERT_TRUE(CorpsManager::myCorp);
    heard.clear();
  }

  // The kick-out push 1107 naming that player; whether the map view was asked to reinit.
  static bool kickOutReinitsTheMap(const char* userId) {
    bool reinit = false;
    // The stub has to be in place before the push is delivered, and it goes away when the function
    // returns.
    testing_support::MapViewStub map;
    map.reinitMapView = [&] { reinit = true; };
    Bytes b;
    b.text(userId);
    deliver(1107, b);
    return reinit;
  }

  // -1 keeps a player who is not a member apart from one at position 0. The record is used
  // unchecked, so a corps has to be joined first.
  static std::int16_t positionOf(const std::string& userId) {
    auto member = CorpsManager::myCorp->getMember(userId);
    return member ? member->positionSid : std::int16_t{-1};
  }

  testing_support::RequestRecorder requests;
  std::vector<std::string> heard;
};

TEST_F(CorpsRepliesTest, JoiningAtOnceTakesTheCorpsThenAnnouncesTheApplication) {
  Bytes joined;
  // The first flag accepts the request and the second says that the player is in at once; then the
  // corps body follows, otherwise a text.
  joined.b(true).b(true);
  testing_support::corpsBody(joined, {});
  deliver(1029, joined);
  ASSERT_TRUE(CorpsManager::myCorp);
  EXPECT_EQ(CorpsManager::corpsId.str(), "c1");
  // The id changes before the application is announced, so a listener to "apply" already finds the
  // new corps. The text is empty in this case, which leaves the space at the end of "apply true ".
  EXPECT_EQ(heard, (std::vector<std::string>{"id c1", "apply true ", "chat"}));

  // An application that waits keeps the record and carries the text unshown.
  heard.clear();
  const auto before = CorpsManager::myCorp;
  Bytes waiting;
  waiting.b(true).b(false).text("wait");
  deliver(1029, waiting);
  EXPECT_EQ(CorpsManager::myCorp, before);
  EXPECT_EQ(heard, (std::vector<std::string>{"apply false wait", "chat"}));
  EXPECT_EQ(testing_support::takeBannerWarning(), "");
}

TEST_F(CorpsRepliesTest, AKickOutOfThePlayerLeavesBeforeItIsAnnounced) {
  struct Case {
    const char* userId;
    bool kept;
    std::vector<std::string> events;
  };
  // Another member's kick-out takes out the entry and keeps the corps. For the player the id is
  // cleared first, so whoever hears "kickout me" finds the corps already gone, and the map view is
  // asked to start again.
  const Case cases[] = {{"u2", true, {"kickout u2"}}, {"me", false, {"id ", "kickout me"}}};
  for (const Case& c : cases) {
    // Joined anew for each case, because a kick-out changes the members or ends the corps.
    joinCorps();
    const bool reinit = kickOutReinitsTheMap(c.userId);
    EXPECT_EQ(CorpsManager::myCorp != nullptr, c.kept) << c.userId;
    EXPECT_EQ(heard, c.events) << c.userId;
    EXPECT_EQ(reinit, !c.kept) << c.userId;
    if (c.kept) {
      EXPECT_FALSE(CorpsManager::myCorp->getMember("u2"));
      EXPECT_TRUE(CorpsManager::myCorp->getMember("me"));
    } else {
      EXPECT_TRUE(CorpsManager::corpsId.empty());
    }
  }
}

// The corps record is asked for only when the corps screen opens: a player kicked out
// before that still leaves by the id; once the id is gone a late push does nothing,
// and another member's kick-out without a record is ignored.
TEST_F(CorpsRepliesTest, AKickOutOfThePlayerWithoutARecordStillLeaves) {
  struct Case {
    const char* corpsId;
    const char* userId;
    std::vector<std::string> events;
    bool reinit;
  };
  const Case cases[] = {{"c1", "me", {"id ", "kickout me"}, true},
                        {"", "me", {}, false},
                        {"c1", "u2", {}, false}};
  for (const Case& c : cases) {
    CorpsManager::corpsId = std::string(c.corpsId);
    // Forgets whatever setting the id may have broadcast, so the case sees the events of the push
    // alone.
    heard.clear();
    const bool reinit = kickOutReinitsTheMap(c.userId);
    EXPECT_EQ(heard, c.events) << c.corpsId << " " << c.userId;
    EXPECT_EQ(reinit, c.reinit) << c.corpsId << " " << c.userId;
    // The id is empty after the player left or if it was empty from the start; the kick-out of u2
    // leaves "c1" in place.
    EXPECT_EQ(CorpsManager::corpsId.empty(), c.reinit || !*c.corpsId) << c.corpsId << " " << c.userId;
    EXPECT_FALSE(CorpsManager::myCorp);
  }
}

TEST_F(CorpsRepliesTest, TitleRepliesByKind) {
  struct Case {
    std::uint8_t kind;
    std::int16_t sentPosition;
    std::int16_t u2, me;
    const char* event;
  };
  // Kind 1 puts u2 at position 0, kind 2 at the position sent with it, and kind 3 makes u2 the
  // leader while the player drops from 2 to 0. The unknown kind 9 moves nobody but is announced
  // all the same. The last number of the event is the position sent, or 0 for a kind that sends
  // none.
  const Case cases[] = {
      {1, 0, 0, 2, "title 1 u2 0"},
      {2, 3, 3, 2, "title 2 u2 3"},
      {3, 0, 1, 0, "title 3 u2 0"},
      {9, 0, 4, 2, "title 9 u2 0"},
  };
  for (const Case& c : cases) {
    joinCorps();
    // Starting at 4, a position that no kind here assigns, shows whether a reply moved u2 or left
    // it alone.
    CorpsManager::myCorp->ChangeMemberPosition("u2", 4);
    Bytes b;
    b.b(true).u8(c.kind).text("u2");
    // What follows the user id depends on the kind: a position after 2, the new leader's role name
    // after 3, nothing after the others.
    if (c.kind == 2) b.i16(c.sentPosition);
    if (c.kind == 3) b.text("Two's role");
    deliver(1109, b);
    EXPECT_EQ(positionOf("u2"), c.u2) << int(c.kind);
    EXPECT_EQ(positionOf("me"), c.me) << int(c.kind);
    EXPECT_EQ(heard, std::vector<std::string>{c.event}) << int(c.kind);
    if (c.kind == 3) {
      EXPECT_EQ(CorpsManager::myCorp->leaderUserName, "u2");
      EXPECT_EQ(CorpsManager::myCorp->leaderRoleName, "Two's role");
    }
  }
}

TEST_F(CorpsRepliesTest, ANewLeaderBringsTheRoleNameOfItsMemberEntry) {
  joinCorps();
  Bytes pushed;
  // The push names the old leader and then the new one, by user id only. The role name "Two"
  // therefore has to come from the member entry of u2, which moves to position 1 while "lead" goes
  // to 0.
  pushed.text("lead").text("u2");
  deliver(1116, pushed);
  EXPECT_EQ(CorpsManager::myCorp->leaderUserName, "u2");
  EXPECT_EQ(CorpsManager::myCorp->leaderRoleName, "Two");
  EXPECT_EQ(positionOf("lead"), 0);
  EXPECT_EQ(positionOf("u2"), 1);
  EXPECT_EQ(heard, std::vector<std::string>{"leader lead u2"});

  // Without a member entry the role name stays.
  Bytes unknown;
  // "ghost" is not a member, so there is no role name to take over.
  unknown.text("u2").text("ghost");
  deliver(1116, unknown);
  EXPECT_EQ(CorpsManager::myCorp->leaderRoleName, "Two");

  heard.clear();
  Bytes bought;
  // A bought leadership sends the coins now left, 77, and no name: the new leader is the player.
  // It is announced as "master" alone, without a "leader" event.
  bought.b(true).i32(77);
  deliver(1185, bought);
  EXPECT_EQ(Player::player->Coin(), 77);
  EXPECT_EQ(positionOf("me"), 1);
  EXPECT_EQ(CorpsManager::myCorp->leaderUserName, "me");
  EXPECT_EQ(CorpsManager::myCorp->leaderRoleName, "Me");
  EXPECT_EQ(heard, std::vector<std::string>{"master"});
}

TEST_F(CorpsRepliesTest, CorpsInformationIsAnnouncedAfterARefusalToo) {
  Bytes refused;
  // The refusal's text goes to the banner, and "getinfo" is still broadcast, so a listener waiting
  // for the answer hears of it.
  testing_support::refusal(refused, "no_corps");
  deliver(1168, refused);
  EXPECT_EQ(testing_support::takeBannerWarning(), "no_corps");
  EXPECT_FALSE(CorpsManager::myCorp);
  EXPECT_EQ(heard, std::vector<std::string>{"getinfo"});

  // A body of an unknown level keeps the record and announces nothing.
  joinCorps();
  const auto before = CorpsManager::myCorp;
  Bytes unknownLevel;
  unknownLevel.b(true);
  // The uid "c9" would show in the corps id if a body that gives no record were taken over in
  // part.
  testing_support::corpsBody(unknownLevel, {.levelSid = 99, .uid = "c9"});
  deliver(1168, unknownLevel);
  EXPECT_EQ(CorpsManager::myCorp, before);
  EXPECT_EQ(CorpsManager::corpsId.str(), "c1");
  EXPECT_TRUE(heard.empty());
}

TEST_F(CorpsRepliesTest, PushesWithoutACorpsChangeNothingAndAnnounceNothing) {
  struct Case {
    std::int16_t id;
    Bytes body;
  };
  Bytes member;
  testing_support::corpsMember(member, {});
  std::vector<Case> cases;
  // The fixture sets neither a record nor an id. With an id in place, this push would make the
  // player leave even without a record.
  cases.push_back({1107, Bytes().text("me")});
  cases.push_back({1106, Bytes().text("a1")});
  cases.push_back({1110, Bytes().text("u2").i16(2)});
  cases.push_back({1112, member});
  cases.push_back({1113, Bytes().i16(0)});
  cases.push_back({1114, Bytes().text("board")});
  cases.push_back({1116, Bytes().text("a").text("b")});
  cases.push_back({1136, Bytes().text("i").u8(1).u8(1).i16(1).i16(1).u8(1).i32(1)});
  // These bodies are empty, so a handler has to check for a corps before it reads a line or a
  // count.
  cases.push_back({1157, Bytes()});
  cases.push_back({1196, Bytes()});
  cases.push_back({1214, Bytes().i32(5)});
  // Unlike the pushes above, 1109 is a reply and starts with the accepted flag.
  cases.push_back({1109, Bytes().b(true).u8(1).text("u2")});
  for (const Case& c : cases) {
    deliver(c.id, c.body);
    EXPECT_FALSE(CorpsManager::myCorp) << c.id;
    EXPECT_TRUE(heard.empty()) << c.id;
  }
}

TEST_F(CorpsRepliesTest, ANewNoticeLineIsFiledOnceAlsoBeforeThePlayerIsLoaded) {
  joinCorps();
  Bytes refresh;
  refresh.i16(10);
  for (int i = 0; i < 10; ++i) testing_support::noticeLine(refresh, i, 1, "old" + std::to_string(i), i);
  deliver(1196, refresh);
  ASSERT_EQ(CorpsManager::myCorp->noticeMsgList.size(), 10u);

  // The push comes in with no player object, so filing and announcing the line cannot depend on
  // one.
  Player::player.reset();
  Bytes line;
  testing_support::noticeLine(line, 42, 1, "new", 99);
  deliver(1157, line);
  const auto& notices = CorpsManager::myCorp->noticeMsgList;
  ASSERT_EQ(notices.size(), 11u);
  // Time 99 is later than the 0 to 9 of the lines before it, so the new line goes to the front.
  EXPECT_EQ(notices.front()->msg, "new");
  // BytesReadChatMsg files the line that it reads, so filing its result once more would list uid
  // 42 twice.
  EXPECT_EQ(std::count_if(notices.begin(), notices.end(), [](const auto& n) { return n->uid == 42; }), 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"notices", "sysnotice new"}));
}

TEST_F(CorpsRepliesTest, NoticeRemoveByKind) {
  struct Case {
    std::int32_t kind;
    bool withLine;
    bool closed;
    std::size_t applicants, notices;
    const char* request;
  };
  // Kind 3 drops the line and kind 4 only marks the notice as closed and keeps the line; both send
  // a request that ends in the line's uid 7 as four bytes, low byte first. Kind 5 takes the
  // applicant off the list and sends nothing.
  const Case cases[] = {
      {3, true, false, 1, 1, "CD 0B 2A 07 00 00 00"},
      {4, true, true, 1, 2, "CD 0B 2A 07 00 00 00"},
      {5, false, false, 0, 2, nullptr},
  };
  for (const Case& c : cases) {
    joinCorps();
    Bytes refresh;
    refresh.i16(2);
    testing_support::noticeLine(refresh, 6, 1, "keep", 1);
    // With time 2 this line is newer than "keep", so it stands at the front and is the one handed
    // to the item below.
    testing_support::noticeLine(refresh, 7, 1, "drop", 2);
    deliver(1196, refresh);
    heard.clear();
    // Cleared after the setup so that the count below covers NoticeRemove alone.
    requests.sent.clear();
    auto item = std::make_shared<CorpsManager::NoticeItem>();
    item->kind = c.kind;
    // The applicant is set for every kind, so for 3 and 4 the case also shows that it is left on
    // the list.
    item->applicant = CorpsManager::myCorp->applyList.front();
    if (c.withLine) item->line = CorpsManager::myCorp->noticeMsgList.front();
    CorpsManager::NoticeRemove(item);
    EXPECT_EQ(CorpsManager::myCorp->hasCloseNotice, c.closed) << c.kind;
    EXPECT_EQ(CorpsManager::myCorp->applyList.size(), c.applicants) << c.kind;
    EXPECT_EQ(CorpsManager::myCorp->noticeMsgList.size(), c.notices) << c.kind;
    ASSERT_EQ(requests.sent.size(), c.request ? 1u : 0u) << c.kind;
    if (c.request) {
      EXPECT_EQ(testing_support::requestHex(requests.sent[0]), c.request);
    }
    EXPECT_EQ(heard, std::vector<std::string>{"removed " + std::to_string(c.kind)}) << c.kind;
  }
}

TEST_F(CorpsRepliesTest, CorpsListsReplaceTheLastList) {
  // An entry from an earlier list, which must not be found among the new rows.
  CorpsManager::corpsMetaList = {std::make_shared<Corps>()};
  Bytes two;
  // The count includes the row of the unknown level. That row is left out, and "c3" behind it is
  // still read correctly, so three rows give two entries.
  two.u8(3);
  testing_support::corpsListRow(two, {.uid = "c2"});
  testing_support::corpsListRow(two, {.levelSid = 99, .uid = "lost"});
  testing_support::corpsListRow(two, {.uid = "c3"});
  deliver(1115, two);
  ASSERT_EQ(CorpsManager::corpsMetaList.size(), 2u);
  EXPECT_EQ(CorpsManager::corpsMetaList[1]->uid, "c3");

  deliver(1027, Bytes().u8(0));
  EXPECT_TRUE(CorpsManager::corpsMetaList.empty());
  // Two lists were delivered, but "list" is broadcast once.
  EXPECT_EQ(heard, std::vector<std::string>{"list"});
}

TEST_F(CorpsRepliesTest, ABodyThatFailsToReadAppliesNothing) {
  joinCorps();
  Bytes cut;
  // The count promises two applicants and the bytes hold one. The list may be replaced only after
  // the last entry was read, so a1 is still there after the error.
  cut.i16(2);
  testing_support::corpsMember(cut, {.userId = "a2"});  // the second applicant is missing
  EXPECT_ANY_THROW(deliver(1113, cut));
  ASSERT_EQ(CorpsManager::myCorp->applyList.size(), 1u);
  EXPECT_EQ(CorpsManager::myCorp->applyList[0]->userId, "a1");

  Bytes badText;
  // One line is announced with its uid and kind, then a text length of 500 with no text behind it.
  badText.i16(1).i32(1).u8(1).i16(500);  // a text longer than the bytes left
  EXPECT_ANY_THROW(deliver(1196, badText));
  EXPECT_TRUE(heard.empty());
}

TEST_F(CorpsRepliesTest, RefusedFoundingAndCheckOfAStrangerChangeNothing) {
  Bytes refused;
  testing_support::refusal(refused, "need coin");
  deliver(1028, refused);
  EXPECT_FALSE(CorpsManager::myCorp);
  EXPECT_TRUE(heard.empty());

  joinCorps();
  Bytes stranger;
  // "nobody" is not among the applicants, so accepting has no entry to move and the corps stays at
  // three members. The answer is still announced.
  stranger.b(true).text("nobody").b(true);
  deliver(1030, stranger);
  EXPECT_EQ(CorpsManager::myCorp->memberList.size(), 3u);
  Bytes accepted;
  // a1 is an applicant, so its entry moves from the applicants to the members.
  accepted.b(true).text("a1").b(true);
  deliver(1030, accepted);
  EXPECT_TRUE(CorpsManager::myCorp->getMember("a1"));
  EXPECT_TRUE(CorpsManager::myCorp->applyList.empty());
  EXPECT_EQ(heard, (std::vector<std::string>{"check nobody true", "check a1 true"}));
}

// Paths in the UI tree to the message and the two buttons of the dialog's copy; the left button
// cancels and the right one confirms.
constexpr const char* kDialogMsg = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Msg";
constexpr const char* kDialogCancel = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Left";
constexpr const char* kDialogConfirm = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Right";

// A refused founding or leader purchase shows the server's text as sent in the
// coin-store dialog: default buttons, confirm opens the coin tab, cancel nothing.
TEST_F(CorpsRepliesTest, RefusedFoundingOrPurchaseShowsTheCoinStoreDialog) {
  // "need_coin" is put in the table on purpose: if the dialog translated the server's text, it
  // would show "More coin is needed". The two button labels do come from the table.
  plat::ui::Localization::SetTable("EN", {{"POP_Dialog_no", "Cancel"},
                                          {"POP_Dialog_yes", "OK"},
                                          {"need_coin", "More coin is needed"}});
  int storeOpened = 0;
  testing_support::CorpsViewStub view;
  view.toStoreCoin = [&] { ++storeOpened; };
  joinCorps();
  for (const std::int16_t id : {std::int16_t{1028}, std::int16_t{1185}}) {
    SCOPED_TRACE(id);
    // The confirm click of the first message id counted one opening, so the second id starts again
    // from 0.
    storeOpened = 0;
    Bytes refused;
    testing_support::refusal(refused, "need_coin");  // a key of the table, shown as sent
    deliver(id, refused);
    frame();
    EXPECT_EQ(ui.text(kDialogMsg), "need_coin");
    EXPECT_EQ(ui.text(std::string(kDialogCancel) + "/Text"), "Cancel");
    EXPECT_EQ(ui.text(std::string(kDialogConfirm) + "/Text"), "OK");
    ASSERT_TRUE(ui.click(kDialogCancel));
    EXPECT_EQ(storeOpened, 0);

    // The first dialog was answered with cancel, so the refusal is delivered again to get one for
    // the confirm button.
    deliver(id, refused);
    frame();
    ASSERT_TRUE(ui.click(kDialogConfirm));
    EXPECT_EQ(storeOpened, 1);
    EXPECT_EQ(testing_support::takeBannerWarning(), "");
  }
  // The player keeps position 2, and none of the refusals was announced, neither as "create" nor
  // as "master".
  EXPECT_EQ(positionOf("me"), 2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(CorpsRepliesTest, ApplyListPopUpIsANewCopyUnderThePanelManager) {
  // Without a panel manager there is no parent for the pop-up, so the call logs a warning and
  // returns.
  CorpsManager::CreateApplyList();
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "CreateApplyList: no panel manager"), 1);

  // The template registry is shared by the tests of one process, so the view is registered only if
  // no other test did so.
  if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
    plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
  }
  addProbePanel("POP_ApplyList", "Probe_View");
  makeManager();
  CorpsManager::CreateApplyList();
  // The second call makes another copy instead of showing the first one again.
  CorpsManager::CreateApplyList();
  std::vector<plat::GameObject*> copies;
  const plat::GameObject& root = manager->gameObject();
  // Looks at the direct children of the panel manager only, so a copy put elsewhere in the tree is
  // not counted.
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    if (root.GetChild(i)->name() == "POP_ApplyList(Clone)") copies.push_back(root.GetChild(i));
  }
  ASSERT_EQ(copies.size(), 2u);
  auto* popup = copies[0]->GetComponent<testing_support::Probe_View>();
  ASSERT_NE(popup, nullptr);
  // The first copy was shown once, without arguments; the second call did not show it again.
  EXPECT_EQ(popup->shows, 1);
  EXPECT_TRUE(popup->lastArgs.empty());
  EXPECT_EQ(copies[0]->transform().localScale(), plat::Vector3::one);
}

}  // namespace
