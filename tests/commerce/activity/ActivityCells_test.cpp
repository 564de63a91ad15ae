// The activity list cell (its record's texts and dot, a click on a blueprint
// record asking for the activity before the selection goes out), the
// item-collection cell's kinds and effect kinds, and the award cell's forms.
#include "commerce/activity/ActivityCells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "core/tools/NumberTexts.h"
#include "proto/Client.pb.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "ui/cells/ActivityAwardItem.h"

namespace {

// Builds a list record from a message that carries both a task list and an exchange shop, so a
// test can tell which half the record was read from: titles start with "title of" or "shop of".
// `taskState` reaches the task alone; the exchange entry has state 0 in every record.
std::shared_ptr<ActivityInfoItem> record(const std::string& name, std::int32_t taskState, bool exchange) {
  Proto::Activity a;
  a.set_act_name(name);
  Proto::ActivityTaskList* tasks = a.mutable_activity_task();
  tasks->set_task_name("title of " + name);
  tasks->set_pic_url(name + ".png");
  tasks->add_act_task()->set_state(taskState);
  Proto::ActivityExchange* shop = a.mutable_activity_exchange();
  shop->set_task_name("shop of " + name);
  shop->add_act_exchange_task()->set_state(0);
  auto out = std::make_shared<ActivityInfoItem>();
  // The last argument selects the half to read, true for the tasks, hence the negation. The 4 is
  // the position that the cell later reports as `m_index`.
  out->ByteRead(4, &a, !exchange);
  return out;
}

TEST(ActivityItem, ShowsItsRecordAndItsDotCountsExchanges) {
  activity_tests::ActivityRig rig;
  ActivityItem cell(record("spring", 1, true));
  EXPECT_EQ(cell.TitleProperty.get(), "shop of spring");
  EXPECT_EQ(cell.m_type, ActivityItem::Type_Exchange);
  EXPECT_EQ(cell.m_index, 4);
  cell.RefreshAlert();
  EXPECT_TRUE(cell.HasOverActivityProperty.get()) << "a claimable exchange dots the list cell";

  // The same cell takes a task record while its dot is on. This message also holds an exchange in
  // state 0, so the dot going off shows both that the old value is dropped and that the unselected
  // half does not count.
  cell.Refresh(record("summer", 1, false));
  cell.RefreshAlert();
  EXPECT_EQ(cell.TitleProperty.get(), "title of summer");
  EXPECT_EQ(cell.IconProperty.get(), "summer.png");
  EXPECT_FALSE(cell.HasOverActivityProperty.get());
}

TEST(ActivityItem, ABlueprintRecordAsksForItsActivityOnEveryClickBeforeTheSelection) {
  activity_tests::ActivityRig rig;
  // The two records differ in nothing but their names, so the name alone decides which click sends
  // a request.
  auto blue = std::make_shared<ActivityItem>(record("FestivalAct_blue_1", 0, false));
  auto plain = std::make_shared<ActivityItem>(record("spring", 0, false));
  std::vector<std::string> heard;
  const auto subscription = Messenger::AddListener(
      EGameEvent::E_Select_Left_Activity,
      Listener<std::shared_ptr<ActivityItem>>(&heard, "select", [&](const std::shared_ptr<ActivityItem>& cell) {
        // Each entry pairs the activity's name with the number of 3060/2 requests counted at the
        // moment the selection arrives. "after 1" on the first click therefore proves that the
        // request went out before the message; a reversed order would give "after 0".
        heard.push_back(cell->m_infoItem->actName + " after " + std::to_string(rig.requests.count(3060, 2)));
      }));
  blue->OnSelect();
  blue->OnSelect();
  plain->OnSelect();
  EXPECT_EQ(heard, (std::vector<std::string>{"FestivalAct_blue_1 after 1", "FestivalAct_blue_1 after 2", "spring after 2"}));
  const auto sent = rig.lastMessage<Proto::CLIENT_LOGIC_GET_ACTIVITY_TASK_INFO>(3060, 2);
  EXPECT_EQ(sent.actname(), "FestivalAct_blue_1");
  EXPECT_TRUE(rig.requests.last(3060, 2)->watched);
}

TEST(ArcitleItem, KindsSetTheirNameIconAndEffect) {
  activity_tests::ActivityRig rig;
  // The expected names below are this table's texts, not its keys: the row's `props_ore` must come
  // out as "Ore".
  plat::ui::Localization::SetTable("EN", {{"mine_crystal_name", "Crystal"}, {"mine_metal_name", "Metal"},
                                          {"Ucoin", "Coin"}, {"props_ore", "Ore"}});
  Props ore;
  ore.name = "props_ore";
  ore.path = "IC_ore";
  ore.quality = 3;
  struct Case {
    std::int32_t kind;
    std::string name, icon;
    std::int32_t effect;
  };
  // The order matters. The cell is constructed as metal, so the material case first has to clear
  // that effect to 0, and coin, coming straight after metal, has to clear it again.
  const std::vector<Case> cases = {
      {ArcitleItem::TYPE_MATERIAL, "Ore", "IC_ore", 0},
      {ArcitleItem::TYPE_CRYTAL, "Crystal", "IC_shop_resources_01", ArcitleItem::effectType_Crystal},
      {ArcitleItem::TYPE_METAL, "Metal", "IC_shop_resources_02", ArcitleItem::effectType_Metal},
      {ArcitleItem::TYPE_COIN, "Coin", "Icon_Coin", 0},
  };
  // One cell refreshed through the kinds: the effect kind never stays from the last one.
  ArcitleItem cell(ArcitleItem::TYPE_METAL, 1, nullptr);
  for (const Case& c : cases) {
    // The ore row is passed for every kind, but only the material kind may take its name and icon
    // from it.
    cell.Refresh(c.kind, 12500, &ore);
    EXPECT_EQ(cell.NameProperty.get(), c.name) << c.kind;
    EXPECT_EQ(cell.ItemIconProperty.get(), c.icon) << c.kind;
    EXPECT_EQ(cell.effectType, c.effect) << c.kind;
    EXPECT_EQ(cell.ArcitleTypeProperty.get(), c.kind);
    EXPECT_EQ(cell.CountProperty.get(), NumberTexts::GetNumberAbbreviation(12500));
  }
  cell.Refresh(ArcitleItem::TYPE_MATERIAL, 2, &ore);
  EXPECT_EQ(cell.Quality(), ResourceDefine::GetEquipQulityCololr(3).value_or(""));
  // A material without a row still shows its count, while its name stays empty.
  ArcitleItem missingRow(ArcitleItem::TYPE_MATERIAL, 2, nullptr);
  EXPECT_EQ(missingRow.CountProperty.get(), "2");
  EXPECT_TRUE(missingRow.NameProperty.get().empty());
}

TEST(ActivityAwardItem, FormsFillTheirFieldsAndKeepTheOwnersPrice) {
  Proto::Icon icon;
  icon.set_path("IC_a");
  icon.set_name("A");
  icon.set_counttip("x3");
  icon.set_quality(0);
  icon.set_tip("tip a");
  ActivityAwardItem cell(icon);
  EXPECT_FALSE(cell.ShowQualityProperty.get()) << "quality 0 shows no frame";
  EXPECT_TRUE(cell.QualityColorProperty.get().empty());
  ASSERT_TRUE(cell.m_actProps);
  EXPECT_EQ(cell.m_actProps->path(), "IC_a");
  // Set between the two forms, so that the refresh below has a price it could overwrite.
  cell.PriceProperty.set(7);

  // This reward sets neither name nor tip, so "A" and "tip a" from the icon form would show
  // through if the refresh did not clear them. Its quality of 2 must also bring back the frame
  // that quality 0 had hidden.
  Proto::Reward reward;
  reward.set_path("IC_r");
  reward.set_foot_mark("5");
  reward.set_quality(2);
  cell.Refresh(reward);
  EXPECT_TRUE(cell.NameProperty.get().empty());
  EXPECT_TRUE(cell.TipProperty.get().empty()) << "a season reward has no tooltip";
  EXPECT_TRUE(cell.ShowQualityProperty.get());
  EXPECT_FALSE(cell.m_actProps) << "only the icon form keeps its record";
  EXPECT_EQ(cell.PriceProperty.get(), 7) << "the cell never sets the owner's number";
}

}  // namespace
