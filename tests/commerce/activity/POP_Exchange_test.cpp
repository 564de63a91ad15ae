// The exchange pop-up: prices and held counts read from the count texts (with
// or without colour markup, odd texts counting 0), the count kept within the
// exchanges left and what the held items allow with the right warning, the
// refusals of a confirm, the request of each opener, and the number input.
#include "commerce/activity/POP_Exchange.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commerce/activity/InstallActivityScreens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Collider.h"
#include "platform/ui/TextInput.h"
#include "proto/Client.pb.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;
using testing_support::takeBannerWarning;

// Builds one icon per count text. The path number is read after the icon is added, so the first is
// IC_1. Count texts pass through unparsed, which lets the tests feed malformed ones.
std::vector<Proto::Icon> icons(const std::vector<std::string>& counts) {
  std::vector<Proto::Icon> out;
  for (const std::string& count : counts) {
    Proto::Icon& icon = out.emplace_back();
    icon.set_path("IC_" + std::to_string(out.size()));
    icon.set_counttip(count);
  }
  return out;
}

// Arguments in the order the pop-up reads them: costs, awards, text of exchanges left, activity
// name, mission sid and opener tag. The tag selects the request a confirm sends; the pass form
// adds a seventh value, the coins held.
Corvane::UI::UIArgs festivalArgs(const std::vector<std::string>& needed, const std::vector<std::string>& awards,
                                 const std::string& left) {
  return {icons(needed), icons(awards), left, std::string("FestivalAct_spring"), std::int32_t{41},
          UiTag::FestivalActivity};
}

std::vector<std::string> counts(const plat::bind::ObservableList<ActivityAwardItem>& list) {
  std::vector<std::string> out;
  for (const auto& cell : list.items()) out.push_back(cell->CountProperty.get());
  return out;
}

// Reads the cost of a cell as a number, the part after the slash: "12/4" gives 4.
std::vector<std::int32_t> prices(const plat::bind::ObservableList<ActivityAwardItem>& list) {
  std::vector<std::int32_t> out;
  for (const auto& cell : list.items()) out.push_back(cell->PriceProperty.get());
  return out;
}

class ExchangeTest : public ::testing::Test {
 protected:
  // Declared before the model, so it is built first and destroyed last; the model never outlives
  // the rig it sends through.
  activity_tests::ActivityRig rig;
  POP_Exchange_Model model;
};

TEST_F(ExchangeTest, HeldItemsThatAllowNoExchangeShowRedAndRefuseTheConfirm) {
  // The held items allow the smallest quotient over all costs: 3/5 gives 0 and 12/4 gives 3, so
  // the limit is 0 although ten exchanges are left. The escaped bytes are a full-width colon in
  // UTF-8; other tests use the plain one, and both must split the text.
  model.Open(festivalArgs({"[C74242]3/5[-]", "12/4"}, {"2"}, "Left\xEF\xBC\x9A[00FF00]10[-]"));
  EXPECT_EQ(prices(model.ExchangeList), (std::vector<std::int32_t>{5, 4}));
  EXPECT_EQ(model.m_HaveCount, (std::vector<std::int32_t>{3, 12}));
  EXPECT_EQ(model.leftCount, 10);
  EXPECT_EQ(model.minValue, 0);
  EXPECT_FALSE(model.CanExchange);
  EXPECT_EQ(takeBannerWarning(), "Insufficient_Props") << "the first count 1 is above the limit 0";
  EXPECT_EQ(model.ExchangeCountProperty.get(), 1);
  // The second cell turns red as well, although 12 held covers a cost of 4: one item that falls
  // short marks the whole exchange as impossible.
  EXPECT_EQ(counts(model.ExchangeList), (std::vector<std::string>{"[C74242]3/5[-]", "[C74242]12/4[-]"}));
  EXPECT_EQ(counts(model.AwardList), (std::vector<std::string>{"2"}));

  // The count stays at 1 with a limit of 0, so the confirm has to refuse by itself; it warns with
  // another key than the opening did.
  model.SureExchange();
  EXPECT_EQ(takeBannerWarning(), "Insufficient_currency");
  EXPECT_EQ(rig.requests.count(3060, 3), 0u);
}

// The limit is the smaller of exchanges left and exchanges the items allow, and the warning names
// whichever was smaller. Typing 7 with 10 left gives 3, so the cost reads 9/9 and the award 15;
// with 2 left it gives 2, 9/6 and 10.
TEST_F(ExchangeTest, ATypedCountIsLoweredToTheSmallerLimitWithItsWarning) {
  struct Case {
    const char* left;
    std::string typed;
    std::string warning;
    std::int32_t count;
  };
  // The held items allow 3 exchanges (9 held, 3 each).
  const std::vector<Case> cases = {
      {"Left:[FFFFFF]10[-]", "7", "Insufficient_Props", 3},
      {"Left:[FFFFFF]2[-]", "7", "Remaining_Count_NotEnough", 2},
      {"Left:[FFFFFF]10[-]", "letters", "", 1},
      {"Left:[FFFFFF]10[-]", "2", "", 2},
  };
  for (const Case& c : cases) {
    // One model serves all rows, so each opening must put the count back to 1: the "letters" row
    // expects 1 right after a row that ended at 2.
    model.Open(festivalArgs({"9/3"}, {"5"}, c.left));
    // Nothing may be pending before the typing, so that the warning read next can only come from
    // CountInput.
    EXPECT_EQ(takeBannerWarning(), "") << c.typed;
    model.CountInput(c.typed);
    EXPECT_EQ(takeBannerWarning(), c.warning) << c.typed;
    EXPECT_EQ(model.ExchangeCountProperty.get(), c.count) << c.typed;
    EXPECT_EQ(counts(model.ExchangeList), (std::vector<std::string>{"9/" + std::to_string(3 * c.count)})) << c.typed;
    EXPECT_EQ(counts(model.AwardList), (std::vector<std::string>{std::to_string(5 * c.count)})) << c.typed;
  }
  // The last row left the count at 2, which tells "unchanged" apart from a reset to 1.
  model.CountInput("");
  EXPECT_EQ(model.ExchangeCountProperty.get(), 2) << "an empty input changes nothing";
}

TEST_F(ExchangeTest, PlusStopsAtTheExchangesLeftAndMinusAtOne) {
  model.Open(festivalArgs({"9/3"}, {}, "Left:[FFFFFF]2[-]"));
  model.ReduceCount();
  EXPECT_EQ(model.ExchangeCountProperty.get(), 1);
  model.AddCount();
  // The second plus would exceed the two left. Unlike a typed count above the limit, it stops
  // without a warning.
  model.AddCount();
  EXPECT_EQ(model.ExchangeCountProperty.get(), 2) << "the items would allow 3, two are left";
  EXPECT_EQ(takeBannerWarning(), "");
  model.ReduceCount();
  EXPECT_EQ(model.ExchangeCountProperty.get(), 1);
}

TEST_F(ExchangeTest, NoExchangeLeftWarnsAtOpeningAndRefusesTheConfirm) {
  // The items would allow 3, so the warning is about the exchanges left. The count still shows 1,
  // never 0, which is why the confirm must check what is left before sending.
  model.Open(festivalArgs({"9/3"}, {}, "Left:[FFFFFF]0[-]"));
  EXPECT_EQ(takeBannerWarning(), "Remaining_Count_NotEnough");
  EXPECT_EQ(model.ExchangeCountProperty.get(), 1);
  model.SureExchange();
  EXPECT_EQ(takeBannerWarning(), "Count_Not_Enough");
  EXPECT_EQ(rig.requests.count(3060, 3), 0u);
}

TEST_F(ExchangeTest, OddCountTextsCountTheirMissingPartsAsZero) {
  struct Case {
    std::string text;
    std::int32_t held, need;
  };
  // Covers markup without its closing tag, empty parts, letters and blanks around the numbers. "7"
  // has no slash, so it is 7 held with a cost of 0.
  const std::vector<Case> cases = {
      {"[C74242]3/5[-]", 3, 5}, {"3/5", 3, 5},   {"[F]/", 0, 0},    {"7", 7, 0},
      {"", 0, 0},               {"[00FF00]3/5", 3, 5}, {"a/b", 0, 0}, {" 4 / 2 ", 4, 2},
  };
  for (const Case& c : cases) {
    model.Open(festivalArgs({c.text}, {}, "no colon here"));
    EXPECT_EQ(prices(model.ExchangeList), (std::vector<std::int32_t>{c.need})) << c.text;
    EXPECT_EQ(model.m_HaveCount, (std::vector<std::int32_t>{c.held})) << c.text;
    // A cost of 0 must give a limit of 0 instead of a division by zero. Otherwise the division
    // drops the remainder: 3/5 gives 0, 4/2 gives 2.
    EXPECT_EQ(model.minValue, c.need > 0 ? c.held / c.need : 0) << c.text;
    EXPECT_EQ(model.leftCount, 0) << "a text without a colon leaves nothing to exchange";
  }
}

TEST_F(ExchangeTest, AFestivalExchangeGoesAs3060Slash3AndAnAnswerCloses) {
  model.Open(festivalArgs({"9/3"}, {"5"}, "Left\xEF\xBC\x9A[FFFFFF]10[-]"));
  // Set by hand so that the false expected after the confirm is a real change.
  model.ShowExchangeProperty.set(true);
  model.AddCount();
  model.SureExchange();
  ASSERT_EQ(rig.requests.count(3060, 3), 1u);
  EXPECT_TRUE(rig.requests.last(3060, 3)->watched);
  const auto sent = rig.lastMessage<Proto::CLIENT_LOGIC_GET_TASK_AWARD>(3060, 3);
  EXPECT_EQ(sent.act_name(), "FestivalAct_spring");
  EXPECT_EQ(sent.mission_sid(), 41);
  EXPECT_EQ(sent.count(), 2);
  EXPECT_FALSE(model.ShowExchangeProperty.get());
  EXPECT_EQ(model.ExchangeList.size(), 0u);

  model.Open(festivalArgs({"9/3"}, {"5"}, "Left:[FFFFFF]10[-]"));
  // The name sent differs from the opened activity's, and the pop-up closes all the same: the
  // answer is not matched by name.
  Messenger::Broadcast(EGameEvent::E_GetOneActivityAward_Rsp, std::string("any"));
  EXPECT_EQ(model.ExchangeList.size(), 0u) << "the festival's answer closes the pop-up";
  Messenger::Broadcast(EGameEvent::E_BattlePass_GetAwards_RSP);
}

TEST_F(ExchangeTest, ThePassFormReadsTheCoinsHeldAndSendsThroughThePass) {
  Proto::BattlePassPropsIcon coin;
  coin.set_path("IC_passcoin");
  coin.set_count("4");
  Proto::BattlePassPropsIcon award;
  award.set_count("3");
  const std::vector<Proto::BattlePassPropsIcon> need{coin}, give{award};
  // Pass costs carry a plain count without a slash, so the amount held comes from the last
  // argument: 10 coins at 4 each allow 2 exchanges.
  model.RefreshPage({need, give, std::string("Left:[FFFFFF]5[-]"), std::string(), std::int32_t{77},
                     UiTag::BattlePass_View, std::int32_t{10}});
  EXPECT_EQ(counts(model.ExchangeList), (std::vector<std::string>{"10/4"})) << "held coins before the first count";
  EXPECT_EQ(model.minValue, 2);
  model.SetCout(2);
  EXPECT_EQ(counts(model.ExchangeList), (std::vector<std::string>{"10/8"}));
  EXPECT_EQ(counts(model.AwardList), (std::vector<std::string>{"6"}));
  model.SureExchange();
  ASSERT_EQ(rig.requests.count(3060, 21), 1u);
  const auto& body = rig.requests.last(3060, 21)->body;
  // The pass request is two little-endian 32-bit integers rather than a protobuf message: sid 77
  // is 4D 00 00 00, then the count 2.
  EXPECT_EQ(testing_support::hexOf(std::string(body.begin(), body.end())), "4D 00 00 00 02 00 00 00");

  // The confirm above already closed the pop-up, so it is opened again to see the answer close it.
  model.Open({need, give, std::string("Left:[FFFFFF]5[-]"), std::string(), std::int32_t{77}, UiTag::BattlePass_View,
              std::int32_t{10}});
  Messenger::Broadcast(EGameEvent::E_BattlePass_GetAwards_RSP);
  EXPECT_EQ(model.ExchangeList.size(), 0u) << "the pass's answer closes the pop-up";
}

TEST(ExchangeView, TheNumberInputAndTheCountFollowEachOther) {
  activity_tests::ActivityRig rig;
  InstallActivityScreens();
  rig.startManager();
  auto* view = dynamic_cast<POP_Exchange_View*>(
      rig.manager->LoadOtherViewNamed("POP_Exchange", festivalArgs({"[C74242]3/5[-]"}, {"2"}, "Left:[FFFFFF]10[-]")));
  ASSERT_NE(view, nullptr);
  plat::ui::TextInput* input = view->countInput.get();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->value(), "1");
  EXPECT_TRUE(view->model->ShowExchangeProperty.get());
  EXPECT_EQ(takeBannerWarning(), "Insufficient_Props");
  rig.frame();
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the package's template binds the model and its cells";

  // The held items allow 0 exchanges here, so the 1 written back is itself above the limit. If
  // that write ran the typed-count check again, it would warn once more.
  input->setValue("0");
  EXPECT_EQ(view->model->ExchangeCountProperty.get(), 1) << "a typed 0 is raised to 1";
  EXPECT_EQ(input->value(), "1");
  EXPECT_EQ(takeBannerWarning(), "") << "writing the count back warns no second time";

  // The reference is taken before leaving because the view goes away with its object; afterwards
  // only the reference may be asked, and it reads null once the object is destroyed.
  const plat::Ref<plat::GameObject> object(view->gameObject());
  view->ExitPage();
  rig.frame();
  EXPECT_EQ(object.get(), nullptr) << "the next opening makes the pop-up anew";
}

// Whether the pop-up's confirm button takes taps.
bool sureTakesTaps(const POP_Exchange_View& view) {
  // A missing button or collider also counts as taking no taps, so a false result means something
  // only after a true one on the same view.
  const plat::GameObject* sure = view.gameObject().FindChild("SureButton");
  const auto* collider = sure ? sure->GetComponent<plat::ui::Collider>() : nullptr;
  return collider && collider->isActiveAndEnabled();
}

TEST(ExchangeView, EveryCloseHidesThePopUpAndTheNextOpeningShowsItAgain) {
  activity_tests::ActivityRig rig;
  InstallActivityScreens();
  rig.startManager();
  // Each entry closes the pop-up by another path. All three open it in the festival form, so the
  // pass's answer must close it whoever the opener was.
  const std::vector<std::pair<const char*, std::function<void(POP_Exchange_View&)>>> closes = {
      {"a confirm", [](POP_Exchange_View& view) { view.model->SureExchange(); }},
      {"the festival's answer",
       [](POP_Exchange_View&) { Messenger::Broadcast(EGameEvent::E_GetOneActivityAward_Rsp, std::string("any")); }},
      {"the pass's answer", [](POP_Exchange_View&) { Messenger::Broadcast(EGameEvent::E_BattlePass_GetAwards_RSP); }},
  };
  const POP_Exchange_View* first = nullptr;
  for (const auto& [name, close] : closes) {
    auto* view = dynamic_cast<POP_Exchange_View*>(
        rig.manager->LoadOtherViewNamed("POP_Exchange", festivalArgs({"9/3"}, {"5"}, "Left:[FFFFFF]10[-]")));
    ASSERT_NE(view, nullptr) << name;
    if (!first) first = view;
    // These closes only hide the pop-up, so every opening must return the same view, in contrast
    // to ExitPage, which destroys it.
    EXPECT_EQ(view, first) << "an open copy is reused";
    rig.frame();
    // Proves that the button was found and that the reopened pop-up undid the previous hiding,
    // which gives the false check below its meaning.
    EXPECT_TRUE(sureTakesTaps(*view)) << name;
    close(*view);
    rig.frame();
    EXPECT_FALSE(sureTakesTaps(*view)) << "closed by " << name;
  }
  EXPECT_EQ(rig.requests.count(3060, 3), 1u) << "only the confirm sends";
}

}  // namespace
