/*
 * Feeds serialized messages to the static handlers of POP_IDConfrimManager and checks the pop-up,
 * the warning and the bytes sent. push() delivers the request that opens the pop-up, confirming or
 * declining sends an answer, and verdict() delivers the result, which may close the pop-up, mark
 * its input or open a warning. The manager's state is static and shared by all tests, so the
 * fixture resets it at both ends. Both delivery helpers run one frame before returning, so tests
 * can look at the panels straight away.
 */
#include "login/identity/POP_IDConfrimManager.h"

#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "login/identity/POP_IDCardWait.h"
#include "login/identity/POP_IDConfrimWarning_view.h"
#include "login/identity/POP_IDConfrim_View.h"
#include "net/ByteBuffer.h"
#include "platform/ui/TextInput.h"
#include "proto/Write.h"
#include "proto/idCard.pb.h"
#include "tests/login/settings/SettingsRig.h"

namespace {

using Corvane::Net::ByteBuffer;
using settings_testing::Sent;
using settings_testing::SettingsRig;

// A reply body: the 32-bit size, then the message.
ByteBuffer sized(const google::protobuf::Message& message) {
  const std::string body = Proto::serialize(message);
  ByteBuffer buffer;
  buffer.writeInt(static_cast<std::int32_t>(body.size()));
  buffer.writeBytes(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
  // Back to the start, since the handler reads from the current position and has to meet the size
  // first.
  buffer.setPosition(0);
  return buffer;
}

class IdentityCheckTest : public ::testing::Test {
 protected:
  // The rig is a member, so it already exists at this reset and still exists at the one in the
  // destructor.
  IdentityCheckTest() { POP_IDConfrimManager::ResetForTests(); }
  ~IdentityCheckTest() override { POP_IDConfrimManager::ResetForTests(); }

  void push(const std::string& msg) {
    Proto::LOGIC_CLIENT_ID_CARD_WINDOW request;
    request.set_msg(msg);
    ByteBuffer body = sized(request);
    POP_IDConfrimManager::OpenIDCardPanel(6002, body);
    rig.h.frames(1);
  }
  void verdict(std::int32_t type, const std::string& text) {
    Proto::LOGIC_CLIENT_ID_CARD_VALIDATE_RESULT result;
    result.set_type(type);
    result.set_errorinfo(text);
    ByteBuffer body = sized(result);
    POP_IDConfrimManager::RealNameISSgin(4633, body);
    rig.h.frames(1);
  }
  // Returns the first View below the panels, or null. An object already marked for destruction
  // counts as closed, even if it is still in the tree.
  template <class View>
  View* find() {
    plat::GameObject* panels = rig.panels;
    View* view = panels->GetComponentInChildren<View>();
    return view && !view->gameObject().destroying() ? view : nullptr;
  }
  // Dereferences the result of find() unchecked, so call it only while the pop-up is open.
  POP_IDConfrim_Model& model() { return *find<POP_IDConfrim_View>()->m_model; }
  void typeBoth(const std::string& name, const std::string& id) {
    plat::GameObject& root = find<POP_IDConfrim_View>()->gameObject();
    // Emptied first, so that text from an earlier call does not join the new text.
    for (const char* path : {"Name/UIInput", "IDCard/UIInput"}) root.FindChild(path)->GetComponent<plat::ui::TextInput>()->setValue("");
    const std::string base = "UIRoot/Panels/" + root.name();
    EXPECT_TRUE(rig.ui.type(base + "/Name/UIInput", name));
    EXPECT_TRUE(rig.ui.type(base + "/IDCard/UIInput", id));
    rig.blur();
  }
  // Tells whether the click reached the button, not whether an answer was sent: it is also true
  // when the inputs are refused.
  bool confirm() {
    const std::string base = "UIRoot/Panels/" + find<POP_IDConfrim_View>()->gameObject().name();
    return rig.ui.click(base + "/Content/Confirm");
  }
  // Builds the expected packet: a short and a byte as header, then the 32-bit size and the
  // message. The header takes three bytes, so the size starts at index 3.
  static std::vector<std::uint8_t> answer(const std::string& id, const std::string& name, std::int32_t type) {
    Proto::CLIENT_LOGIC_ID_CARD_VALIDATE message;
    message.set_idcard(id);
    message.set_realname(name);
    message.set_type(type);
    ByteBuffer b;
    b.writeShort(3062);
    b.writeByte(1);
    ByteBuffer body = sized(message);
    std::vector<std::uint8_t> bytes = b.byteArry();
    const auto tail = body.byteArry();
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  }

  SettingsRig rig;
};

TEST_F(IdentityCheckTest, RepeatedRequestReusesThePopupWithOneSetOfListeners) {
  push("Please identify");
  POP_IDConfrim_View* first = find<POP_IDConfrim_View>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(model().IDCardDescribeProperty.get(), "Please identify");
  push("Second request");
  EXPECT_EQ(find<POP_IDConfrim_View>(), first) << "reused";
  EXPECT_EQ(model().IDCardDescribeProperty.get(), "Second request");
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error), 0);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Exception), 0);

  // Verdict 2 opens exactly one warning pop-up, with the pop-up kept.
  verdict(2, "Not yet");
  EXPECT_EQ(find<POP_IDConfrim_View>(), first);
  // Counted by hand because find() stops at the first match and would not show a second warning.
  // Two sets of listeners, one for each push(), would open two.
  int warnings = 0;
  for (std::size_t i = 0; i < rig.panels->childCount(); ++i) {
    if (rig.panels->GetChild(i)->GetComponent<POP_IDConfrimWarning_view>()) ++warnings;
  }
  EXPECT_EQ(warnings, 1);

  Messenger::Broadcast(EGameEvent::ConfirmTimeUp);
  rig.h.frames(1);
  EXPECT_EQ(find<POP_IDConfrim_View>(), nullptr) << "closed";
  Messenger::Broadcast(EGameEvent::Set_IDCard_Show, IDConfrim::mistake);  // nobody listens now
}

TEST_F(IdentityCheckTest, ConfirmChecksBothInputsBeforeSending) {
  push("id");
  ASSERT_TRUE(confirm());
  EXPECT_TRUE(rig.sent.empty()) << "nothing typed yet";
  // Empty inputs block the sending without raising either tip.
  EXPECT_FALSE(model().NoIDTipsProperty.get() || model().NoNameTipsProperty.get());

  // Both texts are wrong: "Li" has no ideograph and "123" is too short. Both tips appear after one
  // click, so a failed check does not keep the other from running.
  typeBoth("Li", "123");
  ASSERT_TRUE(confirm());
  EXPECT_TRUE(model().NoIDTipsProperty.get());
  EXPECT_TRUE(model().IDDestribeProperty.get());
  EXPECT_TRUE(model().NoNameTipsProperty.get());
  EXPECT_TRUE(rig.sent.empty());

  const std::string name = "\u674E\u96F7";  // two ideographs
  // Now only the number is wrong; a valid name gets its own mark but is not enough to send.
  typeBoth(name, "12345");
  ASSERT_TRUE(confirm());
  EXPECT_TRUE(model().NoIDTipsProperty.get());
  EXPECT_TRUE(model().YesNameTipsProperty.get());
  EXPECT_TRUE(rig.sent.empty());

  const std::string id = "11010119900307711X";
  typeBoth(name, id);
  ASSERT_TRUE(confirm());
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.sent[0], (Sent{answer(id, name, 2), 3062, 1}));
  // Index 3 is the low byte of the size. The message has three fields: tag and length (2) with the
  // 18 characters of the number, tag and length (2) with two ideographs of 3 bytes each, and tag
  // and value (2) of the type.
  EXPECT_EQ(rig.sent[0].bytes[3], 30) << "2 + 18 + 2 + 6 + 2 bytes";
  EXPECT_FALSE(rig.log.contains(id)) << "the number is never logged";
  EXPECT_FALSE(rig.log.contains(name));
}

TEST_F(IdentityCheckTest, DeclineSendsTypeOneWithEmptyTextsAndTheWaitIndicatorFollows) {
  push("id");
  // Both texts are valid here, so their absence from the packet below is due to declining and not
  // to a failed check.
  typeBoth("\u674E", "110101199003077");
  model().NoConfrim();
  rig.h.frames(1);
  // 0xF6 0x0B is 3062 with the low byte first, then comes the 1, then the size 2. The message is
  // only 0x18 0x01, field 3 with the value 1; the empty texts take no bytes.
  EXPECT_EQ(rig.sent, (std::vector<Sent>{{{0xF6, 0x0B, 0x01, 0x02, 0x00, 0x00, 0x00, 0x18, 0x01}, 3062, 1}}));
  POP_IDCardWait* wait = POP_IDConfrimManager::waitObj.get();
  ASSERT_NE(wait, nullptr);
  // The wait object exists as soon as the answer is sent, but its visible part stays off through
  // the first step of 0.3 and comes on during the second. A quick verdict therefore shows no
  // indicator.
  EXPECT_FALSE(wait->state->activeSelf());
  rig.h.advance(0.3f);
  EXPECT_FALSE(wait->state->activeSelf());
  rig.h.advance(0.3f);
  EXPECT_TRUE(wait->state->activeSelf());

  verdict(0, "odd");
  EXPECT_EQ(POP_IDConfrimManager::waitObj.get(), nullptr) << "every verdict closes it";
  // The text is kept even for a type that opens no warning.
  EXPECT_EQ(POP_IDConfrimManager::IDCardString, "odd");
  EXPECT_NE(find<POP_IDConfrim_View>(), nullptr) << "an unknown type changes nothing else";
  EXPECT_EQ(find<POP_IDConfrimWarning_view>(), nullptr);
}

TEST_F(IdentityCheckTest, VerdictsCloseMarkOrWarn) {
  struct Case {
    std::int32_t type;
    bool popupStays;
    bool warning;
    bool marked;
  };
  // Type 1 closes the pop-up and warns, 2 warns and keeps it, 3 closes it without a warning, 4
  // keeps it, warns and marks the number.
  for (Case c : {Case{1, false, true, false}, Case{2, true, true, false}, Case{3, false, false, false},
                 Case{4, true, true, true}}) {
    push("id");
    verdict(c.type, "text " + std::to_string(c.type));
    POP_IDConfrim_View* popup = find<POP_IDConfrim_View>();
    EXPECT_EQ(popup != nullptr, c.popupStays) << c.type;
    if (popup) {
      EXPECT_EQ(popup->m_model->NoIDTipsProperty.get(), c.marked) << c.type;
    }
    POP_IDConfrimWarning_view* warning = find<POP_IDConfrimWarning_view>();
    EXPECT_EQ(warning != nullptr, c.warning) << c.type;
    if (warning) {
      EXPECT_EQ(warning->m_model->IDCardDestribeProperty.get(), "text " + std::to_string(c.type));
      // Warning and pop-up are dismissed before the next case. Otherwise the warning of type 2
      // would still be found in the case of type 3, which expects none.
      warning->m_model->RightButton();
    }
    if (popup) popup->m_model->ExitPage();
    rig.h.frames(1);
  }
}

TEST_F(IdentityCheckTest, WithThePopupClosedOnlyTheMarkingVerdictWarns) {
  // No push() came before, so no pop-up is open. Type 1 warned in the test above but does not
  // here, while type 4 warns without a pop-up too.
  verdict(1, "closed");
  EXPECT_EQ(find<POP_IDConfrimWarning_view>(), nullptr);
  verdict(4, "first");
  POP_IDConfrimWarning_view* warning = find<POP_IDConfrimWarning_view>();
  ASSERT_NE(warning, nullptr);
  verdict(4, "second");
  EXPECT_EQ(find<POP_IDConfrimWarning_view>(), warning) << "reused";
  EXPECT_EQ(warning->m_model->IDCardDestribeProperty.get(), "first") << "keeps the text it was made with";
}

TEST_F(IdentityCheckTest, MalformedVerdictChangesNothing) {
  push("id");
  // Declining creates the wait indicator whose survival is checked at the end.
  model().NoConfrim();
  POP_IDConfrimManager::IDCardString = "kept";
  // The first body announces 9 bytes and holds one. The second has the right size, but its field 2
  // claims 5 bytes of text and none follow. The third gives -1 as its size.
  for (std::vector<std::uint8_t> bytes : {std::vector<std::uint8_t>{0x09, 0x00, 0x00, 0x00, 0x08},
                                          std::vector<std::uint8_t>{0x02, 0x00, 0x00, 0x00, 0x12, 0x05},
                                          std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}}) {
    ByteBuffer body;
    body.writeBytes(bytes);
    body.setPosition(0);
    // The handler has to throw before it touches any state: a text stored or an indicator closed
    // too early would fail the two checks after the loop.
    EXPECT_ANY_THROW(POP_IDConfrimManager::RealNameISSgin(4633, body));
  }
  EXPECT_EQ(POP_IDConfrimManager::IDCardString, "kept");
  EXPECT_NE(POP_IDConfrimManager::waitObj.get(), nullptr) << "the wait indicator stays";
}

}  // namespace
