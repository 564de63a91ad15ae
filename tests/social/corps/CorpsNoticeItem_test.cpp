// One notice or applicant line: what it shows, closing it per kind, accepting
// and refusing an applicant, its order, and the notice input's submit by the
// player's position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/TextInput.h"
#include "social/corps/CorpsNoticeItem.h"
#include "tests/social/corps/CorpsMainRig.h"

namespace {

using corps_screen_tests::CorpsMainRig;
using corps_screen_tests::member;
using corps_screen_tests::noticeLine;
using Item = ::CorpsNoticeItem;

// Drives a single notice or applicant line, and the input view that publishes a notice, against a
// made corps whose outgoing requests the rig records. A test fills an item from a record line or
// an applicant, calls its command, then checks the corps record, the bytes sent and the broadcast
// event. Requests are compared as hex: CD 0B is 3021 with the low byte first, the third byte is
// the sub id, and the body follows. The rig records across cases, so the loops clear its requests
// before the step they measure.
class CorpsNoticeItemTest : public ::testing::Test {
 protected:
  CorpsMainRig rig;
};

TEST_F(CorpsNoticeItemTest, ShowsANoticeLineOrAnApplicantAndComparesByTime) {
  rig.makeCorps();
  Item line;
  line.Refresh(noticeLine(7, Item::NOTICE_SYSTEM, 90, "Raid [b]now[/b]"));
  EXPECT_EQ(line.NorticeTypeProperty.get(), 3);
  // The text must come out escaped, so a member who types markup cannot style the line.
  EXPECT_EQ(line.MsgProperty.get(), plat::ui::EscapeMarkup("Raid [b]now[/b]")) << "shown as text";
  EXPECT_EQ(line.TimeProperty.get(), Player::getRemainTime(90));
  EXPECT_EQ(line.PlayerNameProperty.get(), "");
  EXPECT_EQ(line.ActivityPercentProperty.get(), 0.0f);

  auto applicant = member("a1", CorpsPosition::NORMAL, "Ann [i]");
  applicant->playerLevel = 31;
  applicant->iconIndex = 4;
  applicant->activity = 45;
  Item apply(Item::NOTICE_APPLY, 20, "", applicant);
  EXPECT_EQ(apply.PlayerNameProperty.get(), plat::ui::EscapeMarkup("Ann [i]"));
  EXPECT_EQ(apply.LevelProperty.get(), 31);
  EXPECT_EQ(apply.TitleIconProperty.get(), "Head_4");
  EXPECT_FLOAT_EQ(apply.ActivityPercentProperty.get(), 0.45f) << "not rounded";
  EXPECT_EQ(apply.ActivityColorProperty.get(), "22ac38");

  // Both items carry time 20, and a tie gives 1 from either side, so 0 never stands for equal
  // here. With different times the later one is greater: 90 against 20 gives 1, and 20 against 90
  // gives -1.
  Item same(1, 20, "x");
  EXPECT_EQ(apply.CompareTo(same), 1);
  EXPECT_EQ(same.CompareTo(apply), 1) << "never equal";
  EXPECT_EQ(line.CompareTo(same), 1);
  EXPECT_EQ(same.CompareTo(line), -1);
}

TEST_F(CorpsNoticeItemTest, ClosePerKindFilesTheRecordSendsTheDeleteOnlyWithALineAndTellsTheLists) {
  // One row per kind: whether the item is built from a record line, and which of the three traces
  // closing leaves in the corps. The publish kind keeps its record line and sets hasCloseNotice
  // instead; the applicant kind leaves applyList and has no line to delete.
  struct Case {
    std::int32_t kind;
    bool withLine;
    bool lineLeavesRecord;
    bool closesPublished;
    bool applicantLeaves;
  };
  const std::vector<Case> cases = {
      {Item::NOTICE_NORMAL, true, true, false, false},
      {Item::NOTICE_BATTLE, true, true, false, false},
      {Item::NOTICE_SYSTEM, true, true, false, false},
      {Item::NOTICE_PUBLISH, true, false, true, false},
      {Item::NOTICE_APPLY, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Corps& corps = rig.makeCorps();
    // The uid has two different low bytes, so the request shows its byte order: 0x0102 is sent as
    // 02 01 00 00.
    auto line = noticeLine(0x0102, c.kind, 60, "text");
    corps.noticeMsgList = {line};
    auto applicant = member("a1", CorpsPosition::NORMAL);
    corps.applyList = {applicant};
    Item item;
    if (c.withLine) item.Refresh(line);
    else item.Refresh(c.kind, 60, "", applicant);
    std::vector<std::shared_ptr<CorpsManager::NoticeItem>> heard;
    // Declared after heard and so destroyed before it, because the listener holds a reference to
    // that vector. A new pair per case keeps the count at exactly one.
    Messenger::Subscription sub(Messenger::AddListener(
        EGameEvent::E_RemoveCorpNotice, Listener<std::shared_ptr<CorpsManager::NoticeItem>>(
                                            &heard, "heard", [&heard](const auto& removed) { heard.push_back(removed); })));
    rig.requests.sent.clear();

    item.Close();
    EXPECT_EQ(corps.noticeMsgList.empty(), c.lineLeavesRecord);
    EXPECT_EQ(corps.hasCloseNotice, c.closesPublished);
    EXPECT_EQ(corps.applyList.empty(), c.applicantLeaves);
    EXPECT_EQ(rig.lastRequest(42), c.withLine ? "CD 0B 2A 02 01 00 00" : "");
    ASSERT_EQ(heard.size(), 1u);
    // Compares pointers: the event carries the very object that removal() returns, which lets a
    // list find the line to take out.
    EXPECT_EQ(heard[0], item.removal());
  }
}

TEST_F(CorpsNoticeItemTest, AgreeAndRejectNameTheApplicantAndNeedOne) {
  rig.makeCorps();
  // An apply item without an applicant has no user id to name, so both commands must send nothing.
  Item none(Item::NOTICE_APPLY, 0, "");
  none.Agree();
  none.Reject();
  EXPECT_EQ(rig.requests.count(CorpsManager::CORPS_PORT_REQ, 5), 0u);
  Item apply(Item::NOTICE_APPLY, 0, "", member("a1", CorpsPosition::NORMAL));
  apply.Agree();
  // The body is the length 02, the id "a1" as 61 31, then the answer: 01 accepts and 00 refuses.
  EXPECT_EQ(rig.lastRequest(5), "CD 0B 05 02 61 31 01");
  apply.Reject();
  EXPECT_EQ(rig.lastRequest(5), "CD 0B 05 02 61 31 00");
}

TEST_F(CorpsNoticeItemTest, TheNoticeInputPublishesOnSubmitOnlyForPositionsThatMayChangeTheNotice) {
  struct Case {
    std::int16_t position;
    bool withInput;
    bool publishes;
  };
  // As bits, -1 has every one set and so includes the commander's 32, while the assistant's 9 is 8
  // + 1 and lacks it. A position id without a row counts as no right.
  const std::vector<Case> cases = {
      {CorpsPosition::MASTER, true, true},      // limits -1
      {CorpsPosition::COMMANDER, true, true},   // limits 32
      {CorpsPosition::ASSISTANT, true, false},  // limits 9
      {CorpsPosition::NORMAL, true, false},     // limits 0
      {77, true, false},                        // no position row
      {CorpsPosition::MASTER, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    rig.makeCorps(c.position);
    plat::GameObject& object = rig.h.engine().CreateObject("NoticeInput" + std::to_string(n++));
    auto& label = object.AddComponent<plat::ui::Label>();
    plat::ui::TextInput* input = c.withInput ? &object.AddComponent<plat::ui::TextInput>() : nullptr;
    auto& view = object.AddComponent<CorpsNoticeItem_View>();
    // The references are wired before the frame runs, since the view has to find its input by then
    // to listen for the submit.
    view.label = plat::Ref<plat::ui::Label>(label);
    if (input) view.mInput = plat::Ref<plat::ui::TextInput>(*input);
    rig.frame();
    rig.requests.sent.clear();
    // The text is put on the label and not into the input, so the sent 02 48 69 (length 2, "Hi")
    // shows that the view reads the label when submit fires.
    label.text = "Hi";
    if (input) input->Submit();
    EXPECT_EQ(view.listening(), c.withInput);
    EXPECT_EQ(rig.lastRequest(7), c.publishes ? "CD 0B 07 02 48 69" : "");
  }
}

}  // namespace
