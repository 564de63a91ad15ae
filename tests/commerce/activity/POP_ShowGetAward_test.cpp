// The award display: opened by the award push (1530) with its localised title
// and one cell per icon in order, refilled while open, made anew after a close,
// and without cells when opened with the title alone. The package's template.
#include "commerce/activity/POP_ShowGetAward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/ProtoBody.h"
#include "platform/ui/Localization.h"
#include "player/CommonGains.h"
#include "player/PlayerServices.h"
#include "proto/sendResource.pb.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/PassWire.h"
#include "tests/support/PlayerViewStub.h"
#include "ui/services/widgets/BMTip.h"

namespace {

// Drives the pop-up from the network side. push() encodes a message and hands it to the award
// handler, the player screens' callback opens the view with the title and icons, and shown() finds
// that view in the manager's cache. The tests then compare the model's cells and the tips held by
// the widgets.
class ShowAwardRig : public activity_tests::ActivityRig {
 public:
  testing_support::PlayerViewStub playerScreens;
  ShowAwardRig() {
    // Marked texts read as their key in angle brackets, so the expected title
    // "<Congratulations_On_Getting>" shows that the title went through the localisation.
    plat::ui::Localization::AddTexts(testing_support::markedTexts({"Congratulations_On_Getting"}));
    // The push opens the pop-up as the client's player screens do.
    playerScreens.showGetAward = [](const std::string& title, const std::vector<Proto::Icon>& icons) {
      POP_ShowGetAward_View::Open(title, icons);
    };
    startManager();
  }

  // The award push with icons of these paths, through its handler.
  void push(std::initializer_list<const char*> paths) {
    // Count and tip are derived from the path, so a mixed-up field or cell shows at once: "IC_a"
    // travels with the count "xIC_a" and the tip "tip IC_a".
    Proto::LOGIC_CLIENT_POP_ICON pop;
    for (const char* path : paths) {
      Proto::Icon* icon = pop.add_icon();
      icon->set_path(path);
      icon->set_counttip(std::string("x") + path);
      icon->set_tip(std::string("tip ") + path);
    }
    auto buffer = testing_support::over(testing_support::sized(pop));
    ShowAwardPanel(buffer);
    frame();
  }
  // Null when no such pop-up was cached, when the cached reference no longer leads to one, or when
  // its object is inactive. A closed pop-up whose cache entry remains therefore does not count as
  // shown.
  POP_ShowGetAward_View* shown() const {
    const auto found = manager->cachePopView.find(std::type_index(typeid(POP_ShowGetAward_View)));
    if (found == manager->cachePopView.end()) return nullptr;
    auto* view = dynamic_cast<POP_ShowGetAward_View*>(found->second.get());
    return view && view->gameObject().activeInHierarchy() ? view : nullptr;
  }
};

std::vector<std::string> cells(const POP_ShowGetAward_View& view) {
  std::vector<std::string> out;
  for (const auto& cell : view.m_model->AwardList.items()) out.push_back(cell->IconProperty.get() + " " + cell->CountProperty.get());
  return out;
}

// The text each cell's icon holds for a press-and-hold; "-" for a cell without a holder.
std::vector<std::string> heldTips(const POP_ShowGetAward_View& view) {
  std::vector<std::string> out;
  for (const auto& cell : view.m_model->AwardList.items()) {
    // The tip sits on the widget, not in the model. A cell without a widget, a widget without
    // "Icon" and an icon without a holder all end as "-", so the result keeps one entry per cell.
    const plat::GameObject* widget = cell->itemObject.get();
    const plat::GameObject* icon = widget ? widget->FindChild("Icon") : nullptr;
    const BMTip* holder = icon ? icon->GetComponent<BMTip>() : nullptr;
    out.push_back(holder ? holder->tip : "-");
  }
  return out;
}

TEST(POP_ShowGetAward_Model, APushShowsItsIconsInOrderAndRefillsTheOpenPopUp) {
  ShowAwardRig rig;
  rig.push({"IC_a", "IC_b", "IC_c"});
  POP_ShowGetAward_View* view = rig.shown();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_model->TitleProperty.get(), "<Congratulations_On_Getting>");
  EXPECT_EQ(cells(*view), (std::vector<std::string>{"IC_a xIC_a", "IC_b xIC_b", "IC_c xIC_c"}));
  EXPECT_EQ(heldTips(*view), (std::vector<std::string>{"tip IC_a", "tip IC_b", "tip IC_c"}));

  // One icon after three: the refill has to drop the two surplus cells as well as change the
  // first.
  rig.push({"IC_d"});
  EXPECT_EQ(rig.shown(), view) << "the open pop-up is reused";
  EXPECT_EQ(cells(*view), (std::vector<std::string>{"IC_d xIC_d"}));
  EXPECT_EQ(heldTips(*view), std::vector<std::string>{"tip IC_d"}) << "a refreshed cell hands its new tip";

  // Held across the close, since view itself may not be used after the frame that destroys the
  // object.
  const plat::Ref<plat::GameObject> object(view->gameObject());
  view->ExitPage();
  rig.frame();
  EXPECT_EQ(object.get(), nullptr) << "closing destroys the pop-up";
  rig.push({"IC_e", "IC_f"});
  POP_ShowGetAward_View* again = rig.shown();
  // Checked for null only, not compared with view: the old pointer is dead, and a new object could
  // get the same address.
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(cells(*again), (std::vector<std::string>{"IC_e xIC_e", "IC_f xIC_f"}));
}

TEST(POP_ShowGetAward_Model, WithoutAnIconListNoCellsShowAndATitleAloneKeepsTheLastTitle) {
  ShowAwardRig rig;
  rig.push({"IC_a"});
  POP_ShowGetAward_View* view = rig.shown();
  ASSERT_NE(view, nullptr);
  // Called on the open view directly, as push() always sends an icon list. One argument empties
  // the cells and leaves the push's title; two arguments set the title "t" even though the second
  // is no icon list.
  view->show({std::string("only a title")});
  EXPECT_TRUE(cells(*view).empty());
  EXPECT_EQ(view->m_model->TitleProperty.get(), "<Congratulations_On_Getting>");
  view->show({std::string("t"), std::int32_t{3}});
  EXPECT_TRUE(cells(*view).empty());
  EXPECT_EQ(view->m_model->TitleProperty.get(), "t");
  view->hide();
  EXPECT_TRUE(view->m_model->AwardList.empty());
}

}  // namespace
