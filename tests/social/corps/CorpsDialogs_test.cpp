// The corps main screen's allocation dialog (the amount rule through the slider
// and the typed amount, the share, sending to the corps or to one member) and
// its mail editor (blank and padded texts, to one member or to all).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tools/NumberTexts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Markup.h"
#include "platform/ui/TextInput.h"
#include "tests/social/corps/CorpsMainRig.h"

namespace {

using corps_screen_tests::CorpsMainRig;
using corps_screen_tests::kAmount;
using corps_screen_tests::kSlider;

// Expected texts go through the shared number formatter, so these tests pin the amount chosen and
// not the way it is abbreviated.
std::string Abbreviated(std::int64_t n) { return NumberTexts::GetNumberAbbreviation(n); }

class CorpsDialogs : public ::testing::Test {
 protected:
  CorpsDialogs() : corps(rig.makeCorps()), m(*rig.open().model) {}

  // Types the text into the amount input and moves the focus away.
  void typeAmount(const std::string& text) {
    // A failed assertion here returns from this helper only; the calling test carries on with its
    // next line.
    ASSERT_TRUE(rig.ui.type(kAmount, text));
    // Typing adds to what the input already holds, so equality also proves that nothing was left
    // over from an earlier entry.
    EXPECT_EQ(m.ShowAllocateMineralCountProperty.get(), text) << "the input started blank";
    // The amount rule is checked only after focus has left: the model then holds the corrected
    // amount and its abbreviated text.
    testing_support::blurInputs(rig.h);
  }

  // Members initialise in declaration order, so the rig must stay first: makeCorps() has to set
  // the record before open() enters the screen that reads it.
  CorpsMainRig rig;
  // Refers to the record owned by CorpsManager::myCorp. Tests change it in place; replacing myCorp
  // would leave this reference dangling.
  Corps& corps;
  Corps_Model& m;
};

TEST_F(CorpsDialogs, TheWholeCorpsOpeningResetsToTheMinimum) {
  EXPECT_EQ(rig.h.engine().Find(kSlider), nullptr) << "the slider waits for the dialog";
  m.Operation();
  m.Distribution();
  EXPECT_FALSE(m.ShowOptionsBoxProperty.get());
  EXPECT_NE(rig.h.engine().Find(kSlider), nullptr);
  EXPECT_TRUE(m.IsAllocatingProperty.get());
  EXPECT_FALSE(m.isAllocateSingleProperty.get());
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 10000);
  EXPECT_EQ(m.ShowAllocateMineralCountProperty.get(), Abbreviated(10000));
  // The amount is already 10000, whose true position would be about 0.081; the reset does not
  // compute it.
  EXPECT_FLOAT_EQ(m.MineralAllocatePercentProperty.get(), 0.0f) << "a reset leaves the slider at its start";
  EXPECT_EQ(m.MineralAllocateMaxProperty.get(), Abbreviated(123456));
  EXPECT_EQ(m.AllocateNameProperty.get(), "Nova");
  EXPECT_EQ(m.AllocateIconProperty.get(), "Corps_Head_3");
  EXPECT_EQ(m.CropsNumberProperty.get(), "3 <People>");
  // The share stays "0" after a reset, although 10000 among three members would be 3333; it is
  // worked out once the amount is changed.
  EXPECT_EQ(m.AllocateAvarageProperty.get(), "0");

  // The slider at its left end gives the minimum and its true position.
  ASSERT_TRUE(rig.ui.slide(kSlider, 0.0f));
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 10000);
  EXPECT_FLOAT_EQ(m.MineralAllocatePercentProperty.get(), 10000.0f / 123456.0f);
  EXPECT_EQ(m.AllocateAvarageProperty.get(), Abbreviated(3333));
}

TEST_F(CorpsDialogs, TheAmountRuleHoldsForTypedTextAndSmallStocks) {
  m.Distribution();
  // Text that is no number and values under 10000 give the minimum. 999999999 is cut to the stock
  // of 123456, but 99999999999 does not fit 32 bits and falls back to the minimum instead. Outer
  // blanks and a plus sign are accepted.
  const struct {
    const char* typed;
    std::int32_t amount;
  } cases[] = {{"12x3456", 10000},     {"-5", 10000},       {"0", 10000}, {"999999999", 123456},
               {"99999999999", 10000}, {" +20000 ", 20000}, {"", 10000}};
  for (const auto& c : cases) {
    typeAmount(c.typed);
    EXPECT_EQ(m.AllocateMineralCountProperty.get(), c.amount) << "'" << c.typed << "'";
    EXPECT_EQ(m.ShowAllocateMineralCountProperty.get(), Abbreviated(c.amount));
  }

  // With less than 10000 in stock the whole stock becomes the only amount: neither the slider at
  // 0.3 (1500) nor a typed 3000 can lower it.
  corps.StockMineral = 5000;
  m.Distribution();
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 5000);
  ASSERT_TRUE(rig.ui.slide(kSlider, 0.3f));
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 5000);
  typeAmount("3000");
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 5000) << "a stock below the minimum is the amount";

  corps.StockMineral = 0;
  m.Distribution();
  ASSERT_TRUE(rig.ui.slide(kSlider, 0.7f));
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 0);
  // Dividing zero by a zero stock would give NaN, which fails this comparison, so an empty stock
  // needs a position of its own.
  EXPECT_FLOAT_EQ(m.MineralAllocatePercentProperty.get(), 0.0f);
  EXPECT_EQ(m.AllocateAvarageProperty.get(), "0");
  rig.requests.sent.clear();
  m.SendAllocate();
  EXPECT_TRUE(rig.requests.sent.empty()) << "an empty stock sends nothing";
}

TEST_F(CorpsDialogs, ATypedAmountIsNotRoundedBackByTheSlider) {
  m.Distribution();
  typeAmount("15436");
  // The frame gives the slider, moved by the typed amount, its chance to write a value back; 15436
  // must survive that.
  rig.frame();
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 15436);
  EXPECT_FLOAT_EQ(m.MineralAllocatePercentProperty.get(), 15436.0f / 123456.0f);
  ASSERT_FALSE(corps.memberList.empty());
  // Integer division: 15436 among three members is 5145.
  EXPECT_EQ(m.AllocateAvarageProperty.get(), Abbreviated(15436 / static_cast<std::int32_t>(corps.memberList.size())))
      << "the average follows the typed amount";
  // Letting go of the slider where the amount put it keeps the amount.
  ASSERT_TRUE(rig.ui.slide(kSlider, m.MineralAllocatePercentProperty.get()));
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 15436);
  rig.requests.sent.clear();
  m.SendAllocate();
  // The ids 3021 (CD 0B) and 44 (2C) come first, then a four-byte length of 3, low byte first. 10
  // CC 78 is field 2 as a varint: 0x4C + (0x78 << 7) = 15436. No member is named.
  EXPECT_EQ(rig.lastRequest(44), "CD 0B 2C 03 00 00 00 10 CC 78") << "15436 to every member";
  EXPECT_FALSE(m.IsAllocatingProperty.get());
}

TEST_F(CorpsDialogs, TheShareDividesByTheMembers) {
  corps.StockMineral = 200000;
  // Keeps only "me"; the loop adds m1 to m29, making thirty members, so 100000 / 30 gives 3333
  // with the remainder dropped.
  corps.memberList.resize(1);
  for (int i = 1; i < 30; ++i) corps.memberList.push_back(corps_screen_tests::member("m" + std::to_string(i), 0));
  m.Distribution();
  ASSERT_TRUE(rig.ui.slide(kSlider, 0.5f));
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 100000);
  EXPECT_EQ(m.AllocateAvarageProperty.get(), Abbreviated(3333));
}

TEST_F(CorpsDialogs, AMemberOpeningSendsToThatMemberAndAShrunkStockRefuses) {
  m.Distribution();
  auto third = corps.getMember("u3");
  // Set before the broadcast, because the dialog takes its name and icon from this member as it
  // opens.
  third->iconIndex = 4;
  third->roleName = "[00ff00]Third";
  Messenger::Broadcast(EGameEvent::E_ShowCorpsAllocate, third);
  EXPECT_TRUE(m.isAllocateSingleProperty.get());
  // The role name holds a colour tag, which must reach the label escaped so that it shows as plain
  // characters.
  EXPECT_EQ(m.AllocateNameProperty.get(), plat::ui::EscapeMarkup("[00ff00]Third"));
  EXPECT_EQ(m.AllocateIconProperty.get(), "Head_4");
  EXPECT_EQ(m.CorpsPosIconProperty.get(), "Icon_corps_lv0");
  EXPECT_EQ(m.CropsNumberProperty.get(), "3 <People>") << "kept from the whole-corps opening";

  typeAmount("20000");
  // The stock falls after 20000 was accepted, so the amount has to be checked again at sending,
  // not only while it is entered.
  corps.StockMineral = 15000;
  rig.requests.sent.clear();
  m.SendAllocate();
  EXPECT_EQ(testing_support::takeBannerWarning(), "<Corps_Mineral_Not_Enough>");
  EXPECT_TRUE(rig.requests.sent.empty());
  EXPECT_TRUE(m.IsAllocatingProperty.get()) << "the dialog stays open";

  corps.StockMineral = 123456;
  m.SendAllocate();
  // Length 10: field 1 set to 1 marks a single member, A0 9C 01 is 20000 as a varint, and 1A 02 75
  // 33 is the two-byte user id "u3".
  EXPECT_EQ(rig.lastRequest(44), "CD 0B 2C 0A 00 00 00 08 01 10 A0 9C 01 1A 02 75 33");

  // The whole corps again keeps the member's position icon.
  m.CorpsPosIconProperty.set("kept");
  m.Distribution();
  EXPECT_EQ(m.CorpsPosIconProperty.get(), "kept");

  // A tech upgrade resets the open dialog.
  typeAmount("50000");
  // The event carries a null tech pointer, so the reset must not depend on its contents.
  Messenger::Broadcast(EGameEvent::E_CORPS_TECH_UPGRAGE_RSP, std::shared_ptr<CorpsTech>());
  EXPECT_EQ(m.AllocateMineralCountProperty.get(), 10000);
  EXPECT_FLOAT_EQ(m.MineralAllocatePercentProperty.get(), 0.0f);
}

TEST_F(CorpsDialogs, MailIsRefusedBlankSentAsWrittenAndAddressedToTheMemberItWasOpenedFor) {
  m.Operation();
  m.AllMail();
  EXPECT_FALSE(m.ShowOptionsBoxProperty.get());
  EXPECT_TRUE(m.IsSendingEmailProperty.get());
  EXPECT_EQ(m.ReceiverProperty.get(), "<everyone_01>");

  rig.requests.sent.clear();
  // Includes the ideographic space U+3000, which a check for ASCII blanks alone would take for
  // text.
  m.EmailContentProperty.set(" \t\n\u3000 ");
  m.SendEmail();
  EXPECT_EQ(testing_support::takeBannerWarning(), "Please_Input_EmailContent");
  EXPECT_TRUE(rig.requests.sent.empty());
  EXPECT_TRUE(m.IsSendingEmailProperty.get());

  m.EmailContentProperty.set(" hi ");
  m.SendEmail();
  // The 00 right after 27 is an empty user id, meaning everyone; 04 counts the four bytes of " hi
  // ", outer blanks included.
  EXPECT_EQ(rig.lastRequest(39), "CD 0B 27 00 00 04 20 68 69 20") << "to every member, the blanks kept";
  EXPECT_FALSE(m.IsSendingEmailProperty.get());
  EXPECT_EQ(m.ReceiverProperty.get(), "");
  EXPECT_EQ(m.EmailContentProperty.get(), " hi ") << "the text stays for the next opening";

  Messenger::Broadcast(EGameEvent::E_OpenCorpsEmail, corps.getMember("u3"));
  EXPECT_EQ(m.ReceiverProperty.get(), "Third");
  // The content is not set again: the text left from the previous mail is sent, now with 02 75 33
  // ("u3") in place of the empty id.
  m.SendEmail();
  EXPECT_EQ(rig.lastRequest(39), "CD 0B 27 02 75 33 00 04 20 68 69 20") << "to that member's user id";

  // Open flags survive closing the screen; cancelling closes without sending.
  m.AllMail();
  m.Distribution();
  rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
  rig.frame();
  EXPECT_TRUE(m.IsSendingEmailProperty.get());
  EXPECT_TRUE(m.IsAllocatingProperty.get());
  // Drops whatever was recorded up to here, so the final check covers the two cancels alone.
  rig.requests.sent.clear();
  m.CancelEmail();
  m.CancelAllocate();
  EXPECT_FALSE(m.IsSendingEmailProperty.get());
  EXPECT_EQ(m.ReceiverProperty.get(), "");
  EXPECT_FALSE(m.IsAllocatingProperty.get());
  EXPECT_TRUE(rig.requests.sent.empty());
}

}  // namespace

namespace {

// The opening tweens of the screen and of its two dialogs are where the view looks.
TEST_F(CorpsDialogs, ThePackageCarriesTheScreenAndDialogTweens) {
  // The view looks its tweens up by the template paths named below; renaming a node in the package
  // would leave its pointer null.
  const Corps_View* view = rig.view();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->mainTween.get(), nullptr) << "Layout/Main";
  EXPECT_NE(view->allocateTween.get(), nullptr) << "Layout/AllocateMineral";
  EXPECT_NE(view->emailTween.get(), nullptr) << "Layout/EmailPanel/bg";
}

}  // namespace
