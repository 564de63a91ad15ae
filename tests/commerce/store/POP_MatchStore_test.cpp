// The match store pop-up opened through its opener over a template written
// here: the store type on the wire, the goods order and cells, the refresh
// countdown, the typed and stepped count with its price, the exchange's
// checks, request and answer, the held buttons' repetition and the close; and the
// package's cell with its quality frame, lock mark and currency icon.
// Time is counted in frames of 20 ms (50 a second).
#include "commerce/store/POP_MatchStore_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/store/InstallMatchStore.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "player/Player.h"
#include "proto/corpsStore.pb.h"
#include "social/matching/MatchingManager.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "tests/social/corps/CorpsStoreRig.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/PressCommand.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "tests/support/WidgetShown.h"

namespace {

using corps_screen_tests::goodsAToD;
using corps_screen_tests::storeGoods;
using GoodsList = std::vector<Proto::CorpsStoreGoods>;

// The tests pair this with 1 for the goods list asked for on opening and with 3 for an exchange.
constexpr std::int16_t kStoreMain = 5505;

// Builds the interface around the pop-up: a player, the store's installation, two probe panels and
// a recorder for requests. The Rank panel gives the panel switch test somewhere to go.
class MatchStoreRig : public testing_support::UiRig {
 public:
  // The order matters. The player must exist before a store opens, because the page reads the
  // crystals from it, and the recorder is installed before the start so that no request goes by
  // unrecorded.
  MatchStoreRig() : UiRig(&MatchStoreRig::resetOwn) {
    Player::player = std::make_shared<Player>();
    InstallMatchStore();
    // The registry outlasts a single rig, so a later test in the same process finds the probe
    // template already there and must not register it again.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("MainScreen", "Probe_View");
    addProbePanel("Rank", "Probe_View");
    requests.install();
    start();
    startManager();
  }
  ~MatchStoreRig() { stop(); }

  // Static so that it can be handed to the base constructor before this object exists. It clears
  // what would otherwise pass from one test to the next: the player, the matching state and the
  // icon path.
  static void resetOwn() {
    Player::player.reset();
    MatchingManager::ResetForTests();
    GalaxyBattleManager::storeIconPath.clear();
  }

  // Goes through the manager's own opener, then runs a frame before looking the view up. Without
  // arguments the store type is 1.
  POP_MatchStore_View* open(const Corvane::UI::UIArgs& args = {}) {
    MatchingManager::CreateMatchStoreView(args);
    frame();
    return view();
  }
  // Searches by name on each call, so it gives null once the pop-up has been destroyed. The
  // closing tests rely on that instead of touching a stored pointer.
  POP_MatchStore_View* view() {
    plat::GameObject* made = h.engine().Find("UIRoot/POP_MatchStore_View(Clone)");
    return made ? made->GetComponent<POP_MatchStore_View>() : nullptr;
  }

  testing_support::RequestRecorder requests;
};

class MatchStoreTest : public ::testing::Test {
 protected:
  MatchStoreTest() {
    // The expected texts are built from these entries: with 10 goods remaining, the first one
    // turns into left 10.
    plat::ui::Localization::SetTable("EN", {{"Remaining_Can_Exchange_Count", "left {0}"},
                                            {"Corps_Store_Refresh_Time", "next "}});
    // The 100 crystals are the limit the price checks work against: at 20 each, 5 goods cost
    // exactly 100 and 6 cost 120.
    Player::player->MatchCrystal(100);
    view = rig.open();
  }
  POP_MatchStore_Model& model() { return *view->m_model; }
  // Plays the arrival of the goods list as the event itself, so a test chooses the seconds and
  // goods without any server. The icon and title are fixed.
  static void list(std::int32_t seconds, const GoodsList& goods) {
    Messenger::Broadcast(EGameEvent::E_REFRESH_MATCH_STORE, seconds, goods, std::string("IC_gift"), std::string("Match"));
  }
  std::vector<std::int32_t> cellSids() {
    std::vector<std::int32_t> sids;
    for (const auto& cell : model().StoreItemList.items()) sids.push_back(cell->m_corpsStore->sid());
    return sids;
  }
  // The exchange page opened from the cell of the goods, as a player opens it.
  void openCell(std::int32_t sid) {
    for (const auto& cell : model().StoreItemList.items()) {
      if (cell->m_corpsStore->sid() == sid) cell->Exchange();
    }
  }
  std::string input() { return view->countInput->value(); }
  // The warning of the exchange and whether its request went out: pressed on the exchange
  // page's button, or asked of the model while the page is hidden and no button reaches it.
  std::string exchange(bool onThePage = true) {
    // Drops an earlier warning and earlier requests, so the result belongs to this press alone.
    testing_support::takeBannerWarning();
    rig.requests.sent.clear();
    if (onThePage) {
      EXPECT_TRUE(testing_support::pressCommand(rig.ui, view->gameObject(), "SureExchange"));
    } else {
      EXPECT_FALSE(testing_support::pressCommand(rig.ui, view->gameObject(), "SureExchange")) << "the page is hidden";
      model().SureExchange();
    }
    const std::string warning = testing_support::takeBannerWarning();
    return rig.requests.count(kStoreMain, 3) ? warning + "sent" : warning;
  }

  MatchStoreRig rig;
  // Not owned here: the engine destroys the object when the pop-up closes. A test that closes and
  // reopens the store must assign this again before using it.
  POP_MatchStore_View* view = nullptr;
};

TEST_F(MatchStoreTest, TheStoreTypeOfTheOpenerGoesWithTheListAndTheExchange) {
  struct Case {
    Corvane::UI::UIArgs args;
    std::int32_t type;
  };
  for (const Case& c : {Case{{}, 1}, Case{{std::any(4)}, 4}}) {
    SCOPED_TRACE(c.type);
    // The fixture has already opened a store of the default type. It is closed, given a frame to
    // go, and its list request cleared, otherwise that request could pass for the one checked
    // below.
    view->ExitPage();
    rig.frame();
    rig.requests.sent.clear();
    view = rig.open(c.args);
    ASSERT_NE(view, nullptr);
    const testing_support::RecordedRequest* asked = rig.requests.last(kStoreMain, 1);
    ASSERT_NE(asked, nullptr);
    // The whole body is one byte holding the store type, so opening with 4 sends just 4.
    EXPECT_EQ(asked->body, std::vector<std::uint8_t>{static_cast<std::uint8_t>(c.type)});
    list(60, {storeGoods(2, true, 20, 7)});
    openCell(2);
    model().SetCout(2);
    ASSERT_EQ(exchange(), "sent");
    const testing_support::RecordedRequest* bought = rig.requests.last(kStoreMain, 3);
    Proto::CLIENT_LOGIC_CORPS_STORE_EXCHANGE sent;
    // The message starts after the first four bytes of the body, so both the pointer and the
    // length are moved by 4.
    ASSERT_TRUE(sent.ParseFromArray(bought->body.data() + 4, static_cast<int>(bought->body.size()) - 4));
    EXPECT_EQ(sent.sid(), 2);
    EXPECT_EQ(sent.count(), 2);
    EXPECT_EQ(sent.store_type(), c.type);
  }
}

TEST_F(MatchStoreTest, GoodsListUnlockedFirstInCellsRefreshedInPlace) {
  list(60, goodsAToD());
  // Goods 2 and 4 are unlocked and come first, then the locked 1 and 3; within each group the
  // numbers rise.
  EXPECT_EQ(cellSids(), (std::vector<std::int32_t>{2, 4, 1, 3}));
  EXPECT_EQ(model().GiftIconProperty.get(), "IC_gift");
  EXPECT_EQ(model().TitleTxtProperty.get(), "Match");
  EXPECT_EQ(GalaxyBattleManager::storeIconPath, "IC_gift");
  const auto first = model().StoreItemList.at(0);
  // The new list is shorter than the old one, so the cells left over must go while the first is
  // kept.
  list(60, {storeGoods(9, true, 5, 1)});
  EXPECT_EQ(cellSids(), std::vector<std::int32_t>{9});
  EXPECT_EQ(model().StoreItemList.at(0), first) << "the cell at the same index is refreshed, not replaced";
  EXPECT_EQ(first->m_storeType, ConStoreItem::Type_Match);
}

TEST_F(MatchStoreTest, CountdownShowsEachSecondDownToZeroThenStops) {
  const std::string before = model().CountDownTimeProperty.get();
  // Sent before any real countdown, so a text that changes during the next 1.5 seconds could only
  // come from the zero.
  list(0, goodsAToD());
  rig.advance(1.5f);
  EXPECT_EQ(model().CountDownTimeProperty.get(), before) << "no countdown at 0 seconds";
  // The text is read after each full second, so a start of 3 shows 2, 1 and 0. The fourth reading
  // is still 0, which shows that the countdown does not run below it.
  list(3, goodsAToD());
  std::vector<std::string> shown;
  for (int second = 0; second < 4; ++second) {
    rig.advance(1.0f);
    shown.push_back(model().CountDownTimeProperty.get());
  }
  auto line = [](int s) { return "[808080]next [-][DCDCDC]" + Player::getRemainTime(s) + "[-]"; };
  EXPECT_EQ(shown, (std::vector<std::string>{line(2), line(1), line(0), line(0)}));
}

TEST_F(MatchStoreTest, TypedCountIsReadSafelyClampedAndWrittenBack) {
  list(60, {storeGoods(2, true, 20, 10)});
  openCell(2);
  ASSERT_TRUE(model().ShowExchangeProperty.get());
  EXPECT_EQ(model().RemingCountProperty.get(), "left 10");
  struct Case {
    const char* typed;
    std::int32_t count;
    const char* shown;
  };
  // The order matters, because input that cannot be read keeps the previous count. After the 7,
  // letters, a number beyond 32 bits and empty text all leave the count at 7 and the field as
  // typed. Readable input is clamped to between 0 and the 10 remaining and written back, so 25
  // becomes 10 and -3 becomes 0.
  const std::vector<Case> cases{{"3", 3, "3"},        {"25", 10, "10"},   {"-3", 0, "0"},
                                {" 7 ", 7, "7"},      {"abc", 7, "abc"},  {"99999999999", 7, "99999999999"},
                                {"", 7, ""},          {"+4", 4, "4"}};
  for (const Case& c : cases) {
    view->countInput->setValue(c.typed);
    EXPECT_EQ(model().ExchangeCountProperty.get(), c.count) << "'" << c.typed << "'";
    EXPECT_EQ(input(), c.shown) << "'" << c.typed << "'";
    // The price follows the accepted count, not the text: at 20 each, 25 typed costs 200.
    EXPECT_EQ(model().NeedCountProperty.get(), 20 * c.count) << "'" << c.typed << "'";
  }
}

TEST_F(MatchStoreTest, PriceIsCountedIn64BitsAndColouredAgainstTheCrystal) {
  list(60, {storeGoods(2, true, 2'000'000'000, 10), storeGoods(4, true, 50, 5)});
  openCell(2);
  // Three at 2,000,000,000 make 6,000,000,000, well above the 2,147,483,647 that a signed 32-bit
  // number can hold.
  model().SetCout(3);
  EXPECT_EQ(model().NeedCountProperty.get(), 6'000'000'000LL);
  EXPECT_EQ(model().ColorNeedProperty.get(), "#EF3E3E");
  EXPECT_EQ(exchange(), "Insufficient_Galaxies") << "an overflowed price must not pass the check";
  openCell(4);
  model().SetCout(2);
  EXPECT_EQ(model().ColorNeedProperty.get(), "#DCDCDC") << "100 held, 100 needed";
  EXPECT_EQ(exchange(), "sent") << "an equal amount is enough";
  // A third piece raises the price from 100 to 150, past the 100 held, so both the colour and the
  // check turn.
  model().AddCount();
  EXPECT_EQ(model().ColorNeedProperty.get(), "#EF3E3E");
  EXPECT_EQ(exchange(), "Insufficient_Galaxies");
  Player::player->MatchCrystal(500);
  EXPECT_EQ(model().HaveCountProperty.get(), 500) << "read from the player on every change";
}

TEST_F(MatchStoreTest, ExchangeChecksInOrderAndChangeNothingLocally) {
  // With no goods chosen the exchange ends silently, without a warning or a request.
  EXPECT_EQ(exchange(false), "") << "no goods chosen";
  EXPECT_FALSE(model().ShowExchangeProperty.get());
  list(60, {storeGoods(2, true, 20, 7)});
  openCell(2);
  EXPECT_EQ(exchange(), "Please_Input_Exchange_Cocunt");
  // The chosen count is still 0 here, yet the warning is now about the stock. This fixes the
  // order: remaining goods are checked first, then the count, then the price.
  model().curGoods->set_count(0);
  EXPECT_EQ(exchange(), "Count_Not_Enough");
  model().curGoods->set_count(7);
  // Six cost 120 against 100 crystals and are refused; the five below cost exactly 100 and go out.
  model().SetCout(6);
  EXPECT_EQ(exchange(), "Insufficient_Galaxies");
  model().SetCout(5);
  EXPECT_EQ(exchange(), "sent");
  EXPECT_EQ(model().curGoods->count(), 7) << "nothing changes before the answer";
  EXPECT_EQ(model().ExchangeCountProperty.get(), 5);
  EXPECT_TRUE(model().ShowExchangeProperty.get());
}

TEST_F(MatchStoreTest, AnswerUpdatesThatGoodsAndResetsThePage) {
  list(60, goodsAToD());
  openCell(4);
  model().SetCout(2);
  // The answer carries the sid of the goods and the number that remain.
  Messenger::Broadcast(EGameEvent::E_BUY_MATCH_STORE_GOODS_RSP, std::int32_t{77}, std::int32_t{0});
  EXPECT_EQ(model().ExchangeCountProperty.get(), 2) << "an answer for goods not listed does nothing";
  // Goods 2 are answered while the page shows goods 4, so the page has to move to the answered
  // goods, not just redraw. They sit at index 0 because unlocked goods come first.
  Messenger::Broadcast(EGameEvent::E_BUY_MATCH_STORE_GOODS_RSP, std::int32_t{2}, std::int32_t{1});
  const auto cell = model().StoreItemList.at(0);
  EXPECT_EQ(cell->m_corpsStore->count(), 1);
  EXPECT_EQ(model().curGoods, cell->m_corpsStore) << "the page shows the answered goods";
  EXPECT_EQ(model().ExchangeCountProperty.get(), 0);
  EXPECT_EQ(input(), "0");
  EXPECT_EQ(model().RemingCountProperty.get(), "left 1");
  EXPECT_TRUE(model().ShowExchangeProperty.get());
}

TEST_F(MatchStoreTest, HeldButtonRepeatsFirstAfterAPauseThenEveryFrame) {
  // A stock of 1000 keeps the upper limit of the count out of the way during the 250 frames of
  // holding.
  list(60, {storeGoods(2, true, 1, 1000)});
  openCell(2);
  plat::GameObject* add = rig.h.engine().Find("UIRoot/POP_MatchStore_View(Clone)/ExchangePanel/Add");
  ASSERT_NE(add, nullptr);
  plat::input::TouchInjector& touches = rig.ui.runtime().touches();
  touches.Press(1, rig.ui.screenPointOf(*add));
  std::vector<int> stepFrames;
  std::int32_t last = 0;
  // Holds the button for 5 seconds and notes each frame in which the count changed. The gaps
  // between those frames are what the checks below measure.
  for (int f = 1; f <= 250; ++f) {
    rig.frame();
    if (model().ExchangeCountProperty.get() != last) {
      stepFrames.push_back(f);
      last = model().ExchangeCountProperty.get();
    }
  }
  touches.Release(1);
  rig.frame();
  ASSERT_GE(stepFrames.size(), 20u);
  // At 20 ms a frame, 0.3 s is 15 frames, and the range up to 17 leaves room for the frame in
  // which the press is noticed.
  EXPECT_GE(stepFrames[0], 15) << "more than 0.3 s before the first step";
  EXPECT_LE(stepFrames[0], 17);
  EXPECT_GT(stepFrames[1] - stepFrames[0], 1) << "then sooner by a frame each time";
  const std::size_t n = stepFrames.size();
  EXPECT_EQ(stepFrames[n - 1] - stepFrames[n - 2], 1) << "at last every frame, the 0.01 s floor below a frame";
  // Read again after the release, since the count may have moved since the loop's last reading.
  last = model().ExchangeCountProperty.get();
  EXPECT_EQ(input(), std::to_string(last));
  rig.advance(1.0f);
  EXPECT_EQ(model().ExchangeCountProperty.get(), last) << "released: no more steps";
  // Closing only hides the page, so the button still exists and its screen point can be pressed
  // again. The count must stay where it was.
  model().CloseExchagePage();
  touches.Press(1, rig.ui.screenPointOf(*add));
  rig.advance(1.0f);
  touches.Release(1);
  rig.frame();
  EXPECT_EQ(model().ExchangeCountProperty.get(), last) << "a closed page repeats nothing";
}

TEST_F(MatchStoreTest, PanelSwitchClosesItAndRemovesItsListeners) {
  using E = EGameEvent;
  const std::vector<E> events{E::E_REFRESH_MATCH_STORE, E::E_BUY_MATCH_STORE_GOODS_RSP,   E::E_Open_Exchange,
                              E::E_StartQuickRecive,    E::E_Player_MatchCrystal_Change, E::E_uiSwitch};
  std::vector<std::size_t> shown;
  // Counts are compared with those taken while the pop-up was open, because other objects may
  // listen to the same events. Closing must take away exactly one listener from each.
  for (E e : events) shown.push_back(Messenger::ListenerCount(e));
  view->ExitPage();
  rig.frame();
  for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(Messenger::ListenerCount(events[i]), shown[i] - 1) << i;
  view = rig.open();
  // Starts a 3 second countdown so that one is still running when the panel switch closes the
  // pop-up.
  list(3, goodsAToD());
  rig.manager->Enter(Corvane::UI::UiTag::Rank);
  rig.frame();
  EXPECT_EQ(rig.view(), nullptr) << "closed and destroyed";
  // Nothing is checked afterwards: the point is that a late list and 4 seconds, longer than either
  // countdown, pass without reaching the destroyed view.
  list(3, goodsAToD());
  rig.advance(4.0f);
}

TEST(MatchStorePackage, TheTemplateHoldsTheInputAndTheCountButtons) {
  // Uses the rig directly, so no text table is set and the store opens with type 2 from the start.
  MatchStoreRig rig;
  Player::player->MatchCrystal(100);
  POP_MatchStore_View* view = rig.open({std::any(2)});
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->countInput.get(), nullptr);
  Messenger::Broadcast(EGameEvent::E_REFRESH_MATCH_STORE, std::int32_t{60}, GoodsList{storeGoods(2, true, 20, 7)},
                       std::string("IC_gift"), std::string("Galaxy"));
  rig.frame();
  // Clicks by path, so the test fails if the template loses or renames one of these objects, even
  // when the model itself still works.
  EXPECT_TRUE(rig.ui.click("UIRoot/POP_MatchStore_View(Clone)/StoreItemList/ConStoreItem"));
  rig.frame();
  ASSERT_TRUE(view->m_model->ShowExchangeProperty.get());
  EXPECT_TRUE(rig.ui.click("UIRoot/POP_MatchStore_View(Clone)/ExchangePanel/Add"));
  rig.frame();
  // A short click gives one step, and the field must show the same number as the model.
  EXPECT_EQ(view->m_model->ExchangeCountProperty.get(), 1);
  EXPECT_EQ(view->countInput->value(), "1");
  EXPECT_TRUE(rig.ui.click("UIRoot/POP_MatchStore_View(Clone)/ClosePage"));
  rig.frame();
  EXPECT_EQ(rig.view(), nullptr);
}

TEST(MatchStorePackage, CellShowsQualityLockAndCurrency) {
  MatchStoreRig rig;
  Player::player->MatchCrystal(100);
  POP_MatchStore_View* view = rig.open({std::any(2)});
  ASSERT_NE(view, nullptr);
  // Unlocked goods of quality 2, then locked goods of no quality.
  Messenger::Broadcast(EGameEvent::E_REFRESH_MATCH_STORE, std::int32_t{60},
                       GoodsList{storeGoods(2, true, 20, 7), storeGoods(5, false, 10, 5)}, std::string("IC_gift"),
                       std::string("Galaxy"));
  rig.frame();
  const plat::GameObject* list = view->gameObject().FindChild("StoreItemList");
  ASSERT_NE(list, nullptr);
  const auto cells = list->GetComponent<plat::ui::ItemsSourceBinding>()->rows();
  // Must stop here on a mismatch, because the loop below indexes both rows directly.
  ASSERT_EQ(cells.size(), 2u);
  struct Case {
    bool quality;
    plat::Color colour;
    bool unlocked;
  };
  // The first row expects a visible frame in the colour of quality 2. The second expects a hidden
  // frame whose colour is white, so a colour left over from other goods would be noticed, along
  // with a hidden Unlocked widget.
  const Case cases[] = {{true, *plat::ui::ParseHexColor("00a0e9"), true}, {false, plat::Color::white, false}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto* frame = testing_support::componentAt<plat::ui::Sprite>(cells[i], "Quality");
    const auto* currency = testing_support::componentAt<plat::ui::Sprite>(cells[i], "GiftIcon");
    // Stops before either pointer is used, since a missing child or component would otherwise be
    // read through null.
    ASSERT_TRUE(frame && currency) << "a quality frame and the currency's icon";
    EXPECT_EQ(testing_support::widgetShown(cells[i], "Quality"), cases[i].quality);
    EXPECT_EQ(frame->color, cases[i].colour);
    EXPECT_EQ(testing_support::widgetShown(cells[i], "Unlocked"), cases[i].unlocked);
    EXPECT_EQ(currency->spriteName(), "IC_gift");
  }
}

}  // namespace
