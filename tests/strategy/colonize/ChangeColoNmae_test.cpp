// The colonize station rename pop-up: the display-unit cut on leaving the
// input, what the confirm sends, and when the pop-up closes.
#include "strategy/colonize/POP_ChangeColoNmae.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "platform/core/GameObject.h"
#include "proto/colonizeshipChangeName.pb.h"
#include "strategy/colonize/ColonizeEvents.h"
#include "strategy/colonize/ColonizeManager.h"
#include "player/Player.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SizedMessage.h"
#include "tests/support/UiRig.h"

namespace rename_popup_tests {
namespace {

using namespace testing_support;

// The "(Clone)" suffix is part of the instance's name, so every lookup of the open pop-up has to
// include it.
constexpr const char* kPage = "UIRoot/UIManager/POP_ChangeColoNmae(Clone)";
constexpr const char* kInput = "UIRoot/UIManager/POP_ChangeColoNmae(Clone)/InputBox/Bg/Input";

TEST(ChangeColoNmae, TheCutKeepsEightDisplayUnitsByWholeCodePoints) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // A letter counts one unit, an ideograph or the rocket two. Seven letters and a rocket make
  // nine, so the whole rocket goes; three letters, a rocket and two letters make seven and stay.
  // Some literals are split because a hex escape takes in all hex digits after it: without the
  // break, "\xFF" would swallow the c.
  const std::vector<Case> cases = {
      {"abcdefghi", "abcdefgh"},                          // nine letters leave eight
      {"一二三四五", "一二三四"},                         // five ideographs (ten units) leave four
      {"abcdefg\xF0\x9F\x9A\x80", "abcdefg"},             // a rocket takes two units: never half of it
      {"abc\xF0\x9F\x9A\x80" "de", "abc\xF0\x9F\x9A\x80" "de"},  // seven units stay
      {"", ""},
      {"ab\xFF" "c", "ab\xEF\xBF\xBD" "c"},               // a stray byte becomes the replacement character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(CutToDisplayUnits(c.typed, kColonizeNameUnits), c.kept);
  }
}

TEST(ChangeColoNmae, TheSentNameHasNoControlCharactersAndStaysWithinTheLimit) {
  struct Case {
    std::string typed;
    std::string sent;
  };
  // The text is held in std::string because a C string would end at the NUL; the length of 3 keeps
  // it in. "[FF0000]" is itself exactly eight characters, so the cut drops only "red".
  const std::vector<Case> cases = {
      {"Ark\n\t1", "Ark1"},
      {std::string("a\0b", 3) + "\x7F" "c\xC2\x85", "abc"},  // NUL, DEL and a C1 control go
      {"abcdefghijk", "abcdefgh"},
      {"", ""},
      {"[FF0000]red", "[FF0000]"},  // markup is text: shown escaped wherever a label reads it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ColonizeNameToSend(c.typed), c.sent);
  }
}

// The panel manager with the package's rename template, the colonize managers
// installed and the requests recorded.
struct RenameRig : UiRig {
  // The managers are installed before InitManager and the network handlers run, and the reset
  // comes first so that nothing from an earlier test remains. The warning hook captures this rig,
  // so it must not outlive it.
  RenameRig() {
    GeneralManager::ResetForTests();
    InstallColonize();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    ColonizeManager::hooks.warning = [this](const std::string& text) { warnings.push_back(text); };
    ColonizeManager::hooks.success = [](const std::string&) {};
    Player::player = std::make_shared<Player>();
    start();
    makeManager();
    sent.install();
  }
  // Clears the static state the constructor filled. Without emptying the hooks, a later warning
  // would write into the destroyed rig's list.
  ~RenameRig() {
    stop();
    Player::player.reset();
    ColonizeManager::hooks = {};
    ColonizeManager::openedPages.clear();
    GeneralManager::ResetForTests();
  }

  // Looks the pop-up up by name on each call and gives null once it is closed, so tests call it
  // again instead of keeping the pointer.
  POP_ChangeColoNmae* page() const {
    plat::GameObject* object = manager->gameObject().FindChild("POP_ChangeColoNmae(Clone)");
    return object ? object->GetComponent<POP_ChangeColoNmae>() : nullptr;
  }
  // Sends the server's answer through the registered handler and runs a frame, so that its
  // effects, such as the pop-up closing, are done before the next check.
  void reply(bool ok, std::int32_t uid) {
    Proto::LOGIC_CLIENT_COLONIZESHIP_CHANGE_NAME_RSP m;
    m.mutable_result_info()->set_is_success(ok);
    m.mutable_result_info()->set_err_info(ok ? "" : "name taken");
    m.set_colonizeuid(uid);
    m.set_colonizename("Ark");
    deliverReply(ColonizeManager::COLONIZE_CHANGENAME_RSP, sizedMessage(m));
    frame();
  }

  RequestRecorder sent;
  std::vector<std::string> warnings;
};

TEST(ChangeColoNmae, LeavingTheInputCutsItAndTheConfirmSendsTheStationsUid) {
  RenameRig rig;
  ColonizeManager::CreateChangeNamePage({std::int32_t{31}});
  ASSERT_NE(rig.page(), nullptr);
  EXPECT_EQ(rig.page()->colonizeUid, 31);
  ASSERT_TRUE(rig.ui.type(kInput, "abcdefghi"));
  blurInputs(rig.h);
  ASSERT_NE(rig.page()->nameInput.get(), nullptr);
  EXPECT_EQ(rig.page()->nameInput->value(), "abcdefgh");

  ASSERT_TRUE(rig.ui.click(std::string(kPage) + "/Sure"));
  const RecordedRequest* rename = rig.sent.last(ColonizeManager::COLONIZE_ALL_REQ, 25);
  ASSERT_NE(rename, nullptr);
  EXPECT_TRUE(rename->watched);
  Proto::CLIENT_LOGIC_SEND_COLONIZESHIP_CHANGE_NAME m;
  // The message begins after four leading bytes. The check comes first because the sizes are
  // unsigned and a shorter body would make the subtraction wrap.
  ASSERT_GT(rename->body.size(), 4u);
  ASSERT_TRUE(m.ParseFromArray(rename->body.data() + 4, static_cast<int>(rename->body.size() - 4)));
  EXPECT_EQ(m.colonizeuid(), 31);
  EXPECT_EQ(m.colonizename(), "abcdefgh");
}

TEST(ChangeColoNmae, ARefusedRenameStaysOpenAndAnyConfirmedOneClosesIt) {
  RenameRig rig;
  // Taken before the pop-up exists, so before + 1 means exactly its own listener, even after a
  // second show, and before means that closing removed it.
  const std::size_t before = Messenger::ListenerCount(EGameEvent::E_ChangeColonizeName_RSP);
  ColonizeManager::CreateChangeNamePage({std::string("31")});
  ASSERT_NE(rig.page(), nullptr);
  EXPECT_EQ(rig.page()->colonizeUid, 31) << "the uid read from the argument's text";
  rig.page()->show({std::string("31")});  // shown again: still one listener
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_ChangeColonizeName_RSP), before + 1);

  rig.reply(false, 31);
  EXPECT_EQ(rig.warnings, std::vector<std::string>{"name taken"});
  ASSERT_NE(rig.page(), nullptr) << "a refused rename keeps the pop-up";

  // The uid differs from the pop-up's 31 on purpose: closing depends on success alone, not on
  // which station was renamed.
  rig.reply(true, 77);
  EXPECT_EQ(rig.page(), nullptr) << "another station's rename closes it too";
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_ChangeColonizeName_RSP), before);

  ColonizeManager::CreateChangeNamePage({std::string("not a uid")});
  ASSERT_NE(rig.page(), nullptr);
  EXPECT_EQ(rig.page()->colonizeUid, 0) << "junk is ignored";
  EXPECT_TRUE(rig.log.contains("no station uid"));
  ASSERT_TRUE(rig.ui.click(std::string(kPage) + "/Close"));
  EXPECT_EQ(rig.page(), nullptr);
  // Raised with the pop-up gone, to show that the event finds no leftover listener and adds none.
  colonize_events::ChangeNameRsp(31);  // nobody listens any more
  EXPECT_EQ(Messenger::ListenerCount(EGameEvent::E_ChangeColonizeName_RSP), before);
}

}  // namespace
}  // namespace rename_popup_tests
