// The first-charge pop-up and the gift reminder on the package's templates over
// the store rig: the day states and claims, closing when the offer ends; the
// pack's lines and items with their icons and quality colours, closing once, and
// the way to the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/store/POP_FirstCharge_View.h"
#include "commerce/store/POP_GiftReminder_View.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "tests/commerce/store/StoreScreenRig.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/ShownLooks.h"
#include "tests/support/TableRows.h"
#include "tests/support/WidgetShown.h"

namespace {

using store_tests::goodsRow;
using store_tests::StoreScreenRig;

// Panel stage for both pop-up tests. It adds the store pop-ups to what StoreScreenRig has already
// started, so each test opens its view by template name through the panel manager.
class PopupRig : public StoreScreenRig {
 public:
  PopupRig() { InstallStorePopups(); }
  // The hooks are static and outlive a test, while the tests' lambdas capture locals by reference.
  // Those locals are declared after the rig and die before it, so the hooks are emptied here,
  // ahead of the base destructor that stops the panels.
  ~PopupRig() { POP_GiftReminder_View::hooks = {}; }
};

TEST(FirstChargeTest, DaysAreRows2001To2003WithTheirStatesAndClaims) {
  PopupRig rig;
  StoreViewManager& store = rig.store();
  // Together these three fields give one day of each state: 2001 is in receivedDays, 2002 is day 2
  // and due, 2003 is still to come. They are set before the view loads, since its list is built
  // from them.
  store.isFinished = true;
  store.CanReceiveDay = 2;
  store.receivedDays = {2001};
  auto* view = rig.manager->LoadOtherView<POP_FirstCharge_View>("POP_FirstCharge");
  ASSERT_NE(view, nullptr);
  POP_FirstCharge_Model& m = *view->model;
  ASSERT_EQ(m.FirstChargeItemList.size(), 3u) << "row 2000 is the offer itself, not a day";
  const std::int32_t states[] = {FirstChargeItem::FirstChargeReceived, FirstChargeItem::FirstChargeReady,
                                 FirstChargeItem::FirstChargeNormal};
  for (std::size_t i = 0; i < 3; ++i) {
    const FirstChargeItem& day = *m.FirstChargeItemList.at(i);
    EXPECT_EQ(day.sid, 2001 + static_cast<std::int32_t>(i)) << "each day claims its own row";
    EXPECT_EQ(day.StateProperty.get(), states[i]) << i;
  }
  EXPECT_EQ(m.FirstChargeItemList.at(0)->NameProperty.get(), plat::ui::Localization::Get("oneday"));
  // Checks the template as well as the model: of the three alternative looks under a day's object,
  // just the one matching its state may be visible.
  for (std::size_t i = 0; i < 3; ++i) {
    const char* shown[] = {"State/Received", "Receive", "State/NotDue"};
    EXPECT_EQ(testing_support::ShownLooks(*m.FirstChargeItemList.at(i)->itemObject,
                                          {"Receive", "State/Received", "State/NotDue"}),
              shown[i])
        << "the day's look of its state " << i;
  }
  // Receive is called on every day, including the claimed one and the one not yet due, so a single
  // recorded request proves that the other two refuse by themselves.
  for (std::size_t i = 0; i < 3; ++i) m.FirstChargeItemList.at(i)->Receive();
  ASSERT_EQ(rig.requests.count(3042, 4), 1u) << "only the due day claims";
  // The body is the row id as four little-endian bytes: 0x07D2 is 7 * 256 + 210 = 2002, the due
  // day.
  EXPECT_EQ(rig.requests.last(3042, 4)->body, (std::vector<std::uint8_t>{0xD2, 0x07, 0, 0}));

  // Before the first purchase nothing is due.
  store.isFinished = false;
  // Setting the field changes nothing on screen by itself; this event makes the open view read the
  // states again. Day 2 drops from ready to normal although CanReceiveDay is still 2.
  Messenger::Broadcast(EGameEvent::E_Refresh_FirstCharge);
  EXPECT_EQ(m.FirstChargeItemList.at(1)->StateProperty.get(), FirstChargeItem::FirstChargeNormal);
  // The raw view pointer must not be used once the view is destroyed. The Ref reads as null from
  // then on, which lets the last check ask whether the view is gone.
  const plat::Ref<POP_FirstCharge_View> alive(view);
  // The flag tells whether the offer goes on: true leaves the pop-up open, false closes it, and
  // the view is gone after the next frame.
  Messenger::Broadcast(EGameEvent::E_FirstCharge_Refresh, true);
  EXPECT_TRUE(m.UIState());
  Messenger::Broadcast(EGameEvent::E_FirstCharge_Refresh, false);
  rig.frame();
  EXPECT_EQ(alive.get(), nullptr) << "the offer is over: closed";
}

TEST(GiftReminderTest, ThePackItsLinesAndOneClose) {
  PopupRig rig;
  int cleared = 0, queued = 0, heard = 0;
  POP_GiftReminder_View::hooks.clearGiftSid = [&] { ++cleared; };
  POP_GiftReminder_View::hooks.closePopView = [&] { ++queued; };
  // Held in a local so that the listener stays subscribed through both passes of the loop.
  Messenger::Subscription closed(Messenger::AddListener(EGameEvent::E_Close_GiftReminder,
                                                        Listener<>(&rig, "closed", [&] { ++heard; })));
  // Fixes the wording for this test, so the expected limits depend on the count alone and not on
  // the package's texts.
  testing_support::ScopedTexts texts({{"Purchase_Limit", "Left: {0}"}});
  struct Case {
    std::int8_t couldBuy;
    std::int32_t remain;
    const char* limit;
    bool timeShown;
  };
  // The first pack has time left and a count of -1, the second has no time left and a count of 2.
  // A remainTime of 0 must leave the time text empty.
  for (const Case& c : {Case{-1, 3700, "Left: -1", true}, Case{2, 0, "Left: 2", false}}) {
    auto pack = goodsRow(2010, StoreType::OTHER, Goods::SUB_RMB);
    // Commas part the entries and a colon parts id from count. Four entries stand here, but just
    // 3001:5 and 3003:3 have exactly two parts, so the list holds two goods and index 1 shows the
    // count 3.
    pack->gearId = "3001:5,3002,1:2:3,3003:3";
    pack->couldBuyCount = c.couldBuy;
    pack->remainTime = c.remain;
    rig.cache(StoreType::OTHER, {pack});
    auto* view = rig.manager->LoadOtherView<POP_GiftReminder_View>("POP_GiftReminder", {std::int16_t{2010}});
    ASSERT_NE(view, nullptr);
    POP_GiftReminder_Model& m = *view->m_model;
    EXPECT_EQ(m.GiftsNameProperty.get(), "goods_2010");
    EXPECT_EQ(m.LimitPurchasesProperty.get(), c.limit) << "the count as the row holds it, -1 included";
    EXPECT_EQ(m.LastedTimeProperty.get().empty(), !c.timeShown) << c.remain;
    ASSERT_EQ(m.GoodsList.size(), 2u) << "the one- and three-part entries are skipped";
    EXPECT_EQ(m.GoodsList.at(1)->ValueProperty.get(), "[DCDCDC]3[-]");
    // Closes the same reminder by two routes in a row. The second must find it already closed, or
    // each counter would end at 4 instead of 2 after the two passes.
    view->ExitPage();
    view->hide();
    rig.frame();
  }
  EXPECT_EQ(heard, 2) << "once per reminder";
  EXPECT_EQ(cleared, 2);
  EXPECT_EQ(queued, 2);
}

TEST(GiftReminderTest, CellsShowIconAndQuality) {
  PopupRig rig;
  // Both rows get quality 3 and differ in kind, and their two paths carry different prefixes, so
  // the sprite name tells which path a cell took and the colour tells whether quality was applied.
  for (const std::int8_t type : {GiftItem::Type_Material, GiftItem::Type_Buff}) {
    auto row = testing_support::row<Props>(type == GiftItem::Type_Material ? 6 : 12);
    row->type = type;
    row->quality = 3;
    row->path = "IC_" + std::to_string(row->sid);
    row->path3D = "pic_" + std::to_string(row->sid);
    rig.tables->propsSample.Add(row);
  }
  auto pack = goodsRow(2010, StoreType::OTHER, Goods::SUB_RMB);
  // The ids match the two props rows added above, and their order here is the order of the cells
  // and of the expected cases.
  pack->gearId = "6:100,12:3";
  rig.cache(StoreType::OTHER, {pack});
  auto* view = rig.manager->LoadOtherView<POP_GiftReminder_View>("POP_GiftReminder", {std::int16_t{2010}});
  ASSERT_NE(view, nullptr);
  const plat::GameObject* goods = view->gameObject().FindChild("Goods");
  ASSERT_NE(goods, nullptr);
  // Reads the cells that the binding made from the template, not the model's list, so a broken
  // binding path shows up as well.
  const auto cells = goods->GetComponent<plat::ui::ItemsSourceBinding>()->rows();
  ASSERT_EQ(cells.size(), 2u);
  struct Case {
    const char* icon;
    plat::Color quality;
  };
  const Case cases[] = {
      {"IC_6", *plat::ui::ParseHexColor("a348cf")},  // a material: its flat icon and quality 3's colour
      {"pic_12", plat::Color::white},                // another kind: its 3D icon, no colour given
  };
  for (std::size_t i = 0; i < 2; ++i) {
    const auto* icon = testing_support::componentAt<plat::ui::Sprite>(cells[i], "Icon");
    const auto* quality = testing_support::componentAt<plat::ui::Sprite>(cells[i], "Quality");
    ASSERT_TRUE(icon && quality) << "the cell " << i << " has an icon and a quality frame";
    EXPECT_EQ(icon->spriteName(), cases[i].icon) << i;
    EXPECT_EQ(quality->color, cases[i].quality) << i;
  }
}

TEST(GiftReminderTest, SeeDetailsClosesFirstThenOpensTheStoreOnThePack) {
  PopupRig rig;
  auto pack = goodsRow(2010, StoreType::OTHER, Goods::SUB_RMB);
  rig.cache(StoreType::OTHER, {pack});
  std::vector<std::string> order;
  // Records the close while SeeDetails is still running. The current tag is read as soon as the
  // call returns and before any frame, so neither step may be put off to a later frame.
  POP_GiftReminder_View::hooks.closePopView = [&] { order.push_back("closed"); };
  auto* view = rig.manager->LoadOtherView<POP_GiftReminder_View>("POP_GiftReminder", {std::int16_t{2010}});
  ASSERT_NE(view, nullptr);
  view->m_model->SeeDetails();
  order.push_back(rig.manager->currentTag == Corvane::UI::UiTag::Store ? "store" : "no store");
  // The store panel needs a frame before its selected tab and row can be read. The tab follows
  // from the pack's own type, OTHER, and giftsid from the sid the reminder was opened with.
  rig.frame();
  EXPECT_EQ(order, (std::vector<std::string>{"closed", "store"}));
  EXPECT_EQ(rig.selectedTab(), StoreType::OTHER);
  EXPECT_EQ(rig.view().giftsid, 2010);
}

}  // namespace
