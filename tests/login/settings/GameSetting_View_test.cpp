/*
 * Drives the settings panel built from its package template: clicks and typed text go in by child
 * path, and the tests read the outcome from the model's properties, from the rig's recordings or
 * from the frames a loopback peer receives. Server answers are imitated by calling the manager's
 * handler or by broadcasting the event the view listens for. The tests share one fixture, whose
 * open() has to run before model(), because model() goes through the view pointer that open()
 * sets.
 */
#include "login/settings/GameSetting_View.h"

#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "login/account/AccountComponents.h"
#include "login/screen/LanguagePopupList.h"
#include "login/settings/GameSettingManager.h"
#include "login/settings/GameSetting_Model.h"
#include "net/ByteBuffer.h"
#include "net/GameTcpClient.h"
#include "net/wiring/GameConnection.h"
#include "platform/sys/Prefs.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/tween/Tweener.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/UITopManager.h"
#include "tests/login/settings/SettingsRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/TweenPlayed.h"

namespace {

using settings_testing::Sent;
using settings_testing::SettingsRig;
using Bytes = std::vector<std::uint8_t>;

class GameSettingTest : public ::testing::Test {
 protected:
  // Clears the panel's own statics, which the rig's reset does not name. Without this a test that
  // set HasQuitGame would make the next one ignore language choices.
  ~GameSettingTest() override {
    GameSetting_View::HasQuitGame = false;
    GameSetting_Model::formUrl.clear();
    GameSetting_Model::showGift = false;
    GameSetting_Model::channelInfo.clear();
  }
  GameSetting_View& open(const Corvane::UI::UIArgs& args = {}) {
    view = &rig.openView<GameSetting_View>("GameSetting", args);
    return *view;
  }
  GameSetting_Model& model() { return *view->model; }

  SettingsRig rig;
  GameSetting_View* view = nullptr;
};

TEST_F(GameSettingTest, ThePanelTweensInWhenItShows) {
  open();
  ASSERT_NE(view->mTween.get(), nullptr);
  EXPECT_EQ(&view->mTween->gameObject(), &view->gameObject());
  EXPECT_TRUE(testing_support::tweenPlayedForward(view->gameObject()));
}

TEST_F(GameSettingTest, LanguageListFillsOnceAndAnyRowButTwoMeansEnglish) {
  open();
  ASSERT_TRUE(rig.click("Layout/Language/Open"));
  // The second tap must not append to the first: the list would then hold 28 rows instead of 14.
  ASSERT_TRUE(rig.click("Layout/Language/Open"));
  EXPECT_EQ(model().Locations.size(), 14u);
  EXPECT_TRUE(model().InChooseProperty.get());
  ASSERT_TRUE(rig.click("Layout/Language/List/Close"));
  EXPECT_TRUE(model().Locations.empty());

  testing_support::LoopbackPeer peer;
  // The language announcement goes out over the process's game connection and not through the
  // rig's recorded send, so a real peer is needed to see it.
  auto connection = Corvane::Net::gameConnection();
  ASSERT_FALSE(connection->PreConect(testing_support::LoopbackPeer::kHost, peer.portText()));
  ASSERT_FALSE(connection->Connect());
  ASSERT_TRUE(peer.accept());
  // Closing the list emptied it, so the rows have to be filled again before one can be selected.
  model().ShowLanguage();
  // SelectItem counts rows from 0, the index from 1. Row 4 therefore shows its own flag,
  // IC_flag_5, although the language it stores falls back to EN.
  model().Locations.SelectItem(4);  // index 5
  EXPECT_EQ(rig.prefs->GetString("USER_LANGUAGE"), "EN");
  EXPECT_EQ(model().LangIconProperty.get(), "IC_flag_5");
  model().Locations.SelectItem(1);  // index 2
  EXPECT_EQ(rig.prefs->GetString("USER_LANGUAGE"), "CN");
  EXPECT_EQ(plat::ui::Localization::language(), "CN");
  EXPECT_FALSE(model().Locations.at(4)->Toggle()) << "the previous row is switched off";
  EXPECT_TRUE(model().Locations.at(1)->Toggle());
  // One CheckSend after both choices must still give two frames, in the order of the choices: 45
  // 4E is EN, 43 4E is CN.
  connection->CheckSend();
  auto frames = peer.receiveFrames(2);
  connection->DisConnect();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(testing_support::hexOf(std::string(frames[0].begin(), frames[0].end())), "C7 0B 01 02 45 4E");
  EXPECT_EQ(testing_support::hexOf(std::string(frames[1].begin(), frames[1].end())), "C7 0B 01 02 43 4E");

  // A language choice raises the overlay's dialog. Running its action by hand replaces the
  // confirming tap, which has to set HasQuitGame and call the quit service once.
  Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->model->cancel) << "only a confirming action";
  dialog->model->action();
  EXPECT_TRUE(GameSetting_View::HasQuitGame);
  EXPECT_EQ(rig.quits, 1);
  model().Locations.SelectItem(0);
  EXPECT_EQ(rig.prefs->GetString("USER_LANGUAGE"), "CN") << "ignored once told to quit";
}

TEST_F(GameSettingTest, FeedbackTravelsWithItsCategoryByte) {
  open();
  ASSERT_TRUE(rig.click("Layout/Feedback/Entry/Open"));
  EXPECT_TRUE(model().ShowFeedbackProperty.get());
  LanguagePopupList* list = view->pop.get();
  ASSERT_NE(list, nullptr);
  struct Case {
    const char* entry;  // null: no choice made
    std::uint8_t category;
  };
  // The cases run in order on one open form. The first leaves the list untouched to show that the
  // category starts at 1; Feedback and Bug both map to that same value.
  for (Case c : {Case{nullptr, 1}, Case{"Feedback", 1}, Case{"Bug", 1}, Case{"Suggestion", 2}, Case{"Payment", 3}}) {
    if (c.entry) list->choose(c.entry);
    // An empty text is not sent, so every round makes sure there is one.
    model().SupportMsgProperty.set("bad");
    rig.sent.clear();
    ASSERT_TRUE(rig.click("Layout/Feedback/Form/Send/Button"));
    // The bytes are 3015 low byte first, 05, the category, then the text behind its length: 03 'b'
    // 'a' 'd'. The two numbers after them are the watch pair recorded with the request.
    EXPECT_EQ(rig.sent, (std::vector<Sent>{{{0xC7, 0x0B, 0x05, c.category, 0x03, 'b', 'a', 'd'}, 3015, 5}}))
        << (c.entry ? c.entry : "none");
    // No row of the list carries a mark of its own that could name another category.
    plat::GameObject& rows = list->gameObject();
    for (std::size_t i = 0; i < rows.childCount(); ++i) {
      const plat::GameObject* row = rows.GetChild(i);
      for (std::size_t j = 0; j < row->childCount(); ++j) {
        EXPECT_FALSE(row->GetChild(j)->activeSelf()) << row->name() << "/" << row->GetChild(j)->name();
      }
    }
  }
  EXPECT_EQ(model().SupportNameProperty.get(), "GameSetting_payment") << "the row's localised name";
  EXPECT_FALSE(model().IsShowTipProperty.get());

  model().SupportMsgProperty.set("");
  rig.sent.clear();
  // Called on the model directly, which shows that the refusal sits in sendSupport itself and does
  // not depend on the button.
  model().sendSupport();
  EXPECT_TRUE(rig.sent.empty()) << "an empty text sends nothing";
}

TEST_F(GameSettingTest, AcceptedFeedbackMarksTheFormUntilTheTextChanges) {
  open();
  model().GoFeedback();
  // The refusal comes first and the acceptance last, so the loop ends with the form marked as done
  // and the text change below has something to undo.
  for (bool accepted : {false, true}) {
    Corvane::Net::ByteBuffer reply;
    reply.writeBool(accepted);
    // Writing left the position behind the flag; the handler reads from where the position stands,
    // so it goes back to the start.
    reply.setPosition(0);
    GameSettingManager::SUPPORT_RSP(1153, reply);
    EXPECT_EQ(model().ShowSendDoneProperty.get(), accepted);
    EXPECT_EQ(model().ShowSendButtonProperty.get(), !accepted);
  }
  model().SupportMsgProperty.set("more");
  EXPECT_TRUE(model().ShowSendButtonProperty.get());
  EXPECT_FALSE(model().ShowSendDoneProperty.get());

  view->hide();
  // The text change already cleared the done mark, so a listener that survived hide() would show
  // itself by setting it again.
  Messenger::Broadcast(EGameEvent::E_SUPPORT_RSP);
  EXPECT_FALSE(model().ShowSendDoneProperty.get()) << "no listener once hidden";
}

TEST_F(GameSettingTest, GiftCodeIsSentOnlyWhenTyped) {
  GameSetting_Model::showGift = true;
  open();
  ASSERT_TRUE(rig.click("Layout/Gift/Button/Open"));
  // The first tap finds the field empty, the second finds the typed code; only the second may
  // produce a request.
  ASSERT_TRUE(rig.click("Layout/Gift/Input/Get"));
  EXPECT_TRUE(rig.sent.empty());
  rig.type("Layout/Gift/Input/Field", "AB12");
  ASSERT_TRUE(rig.click("Layout/Gift/Input/Get"));
  // 0C is 12, and 04 counts the bytes of AB12 that follow. Unlike feedback, there is no category
  // byte in front of the text.
  EXPECT_EQ(rig.sent, (std::vector<Sent>{{{0xC7, 0x0B, 0x0C, 0x04, 'A', 'B', '1', '2'}, 3015, 12}}));
  ASSERT_TRUE(rig.click("Layout/Gift/Input/Close"));
  EXPECT_FALSE(model().ShowGiftInputProperty.get());
}

TEST_F(GameSettingTest, EntriesFollowTheServerInformationAndTheGuestState) {
  // The group entry's label is a format from the language table: {0} takes the group number, which
  // gives "Join group 12345".
  plat::ui::Localization::SetTable("EN", {{"Join_QQ_Group", "Join group {0}"}});
  // The entries are worked out when the panel shows, so this information has to be in place before
  // open(). A later change needs another show(), as done further down.
  rig.manager->OfficialQQGroupNumber = "12345";
  rig.manager->OfficialQQKey = "k-1";
  rig.manager->isTouristLogin = true;
  GameSetting_Model::formUrl = "https://forum.example.org";
  GameSetting_Model::channelInfo = "group 7";
  open();
  EXPECT_EQ(model().ChannelInfoProperty.get(), "") << "the server's group text stays off the panel";
  EXPECT_TRUE(model().ShowQQGroupProperty.get());
  EXPECT_EQ(model().OfficialQQGroupProperty.get(), "Join group 12345");
  EXPECT_TRUE(model().ShowForumProperty.get());
  ASSERT_TRUE(rig.click("Layout/Community/QQ/Button"));
  EXPECT_EQ(rig.hostCalls.back().method, "joinQQGroup");
  EXPECT_EQ(rig.hostCalls.back().args, (std::vector<std::string>{"k-1"}));
  ASSERT_TRUE(rig.click("Layout/Community/Forum/Button"));
  EXPECT_EQ(rig.opened, (std::vector<std::string>{"https://forum.example.org"}));
  // The tap serves as a probe for visibility: it succeeds on a shown button and fails on a hidden
  // one. ui.click also leaves out the frame that rig.click runs afterwards.
  EXPECT_TRUE(rig.ui.click(rig.at("Layout/Account/BindAccount"))) << "shown for a guest";

  Messenger::Broadcast(EGameEvent::PLAYER_BIND_ACCOUNT_RSP);
  EXPECT_FALSE(rig.ui.click(rig.at("Layout/Account/BindAccount"))) << "hidden once bound";

  rig.manager->OfficialQQGroupNumber.clear();
  rig.manager->isTouristLogin = false;
  view->show({});
  EXPECT_FALSE(model().ShowQQGroupProperty.get());
  // Forces the button on although the player is no guest. Its tap then just hides it again, while
  // a guest's tap leaves it in place.
  view->ShowBindButton(true);
  rig.h.frames(1);
  ASSERT_TRUE(rig.click("Layout/Account/BindAccount"));
  EXPECT_FALSE(rig.ui.click(rig.at("Layout/Account/BindAccount"))) << "not a guest: only hidden";
}

TEST_F(GameSettingTest, AddressAnswersAndOtherCommands) {
  open();
  ASSERT_TRUE(rig.click("Layout/Account/Notice"));
  // The notice button sends a single request. Address answers are broadcast by hand below as
  // E_URL_RSP.
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.sent[0].watchMain, 3047);
  EXPECT_EQ(rig.sent[0].watchSub, 1);
  // The start value is read and not assumed, so the check holds for either one; the tap must flip
  // both the setting and the toggle shown for it.
  const bool music = GameComponent::IsBGSoundOpen();
  ASSERT_TRUE(rig.click("Layout/Sound/BG"));
  EXPECT_EQ(GameComponent::IsBGSoundOpen(), !music);
  EXPECT_EQ(model().BGSoundToggleProperty.get(), !music);

  ASSERT_TRUE(rig.click("Layout/Account/Email"));
  EXPECT_EQ(rig.copied, (std::vector<std::string>{GameSetting_Model::supportEmail}));
  EXPECT_EQ(rig.takeWarning(), "CopyToClipboard");
  // The event carries a success flag and a text. With false the text is the key of a warning, with
  // true it is an address.
  Messenger::Broadcast(EGameEvent::E_URL_RSP, false, std::string("Url_Fail"));
  EXPECT_EQ(rig.takeWarning(), "Url_Fail");
  Messenger::Broadcast(EGameEvent::E_URL_RSP, true, std::string("https://a.example.org/x"));
  // URL keeps this address as the last answer, but it is not passed to the opener, so the list of
  // opened addresses stays at the https one.
  Messenger::Broadcast(EGameEvent::E_URL_RSP, true, std::string("javascript:alert(1)"));
  EXPECT_EQ(model().URL, "javascript:alert(1)");
  EXPECT_EQ(rig.opened, (std::vector<std::string>{"https://a.example.org/x"}));
}

}  // namespace

namespace {

TEST_F(GameSettingTest, OnThePublisherChannelFeedbackOpensTheHelpPopup) {
  GameComponent::AccountPLATFORM_TYPE = AccountPlatform::Qlm;
  // No tap follows: opening with the argument 1 goes straight to feedback, and on this channel
  // that brings up POP_AIHelp in place of the form.
  open(Corvane::UI::UIArgs{std::int32_t{1}});
  EXPECT_FALSE(model().ShowFeedbackProperty.get());
  EXPECT_TRUE(model().IsQlmProperty.get());
  EXPECT_EQ(model().FeedBackTextProperty.get(), "Support");
  EXPECT_NE(rig.panels->FindChild("POP_AIHelp(Clone)"), nullptr);
}

}  // namespace

namespace {

TEST_F(GameSettingTest, GuestBindingOpensTheRegistrationPopupInBindingMode) {
  // The rig registers only the shell and settings components; the registration pop-up belongs to
  // the account ones, so they are added before it is opened.
  RegisterAccountComponents();
  rig.manager->isTouristLogin = true;
  open();
  ASSERT_TRUE(rig.click("Layout/Account/BindAccount"));
  plat::GameObject* popup = rig.panels->FindChild("POP_Registe(Clone)");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(rig.ui.click(rig.at("Layout/Account/BindAccount"))) << "the button stays for a guest";
}

}  // namespace
