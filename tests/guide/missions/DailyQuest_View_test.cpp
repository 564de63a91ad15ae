// The empty sub-panel: its model is bound when its object wakes and offers a
// bookmark list by name that showing, hiding and clearing leave alone.
#include "guide/missions/DailyQuest_View.h"

#include <gtest/gtest.h>

#include "platform/ui/binding/DataContext.h"
#include "tests/support/UiRig.h"

namespace {

TEST(DailyQuest_View, BindsAnEmptyBookmarkListThatShowingLeavesAlone) {
  testing_support::StartedUiRig rig;
  plat::GameObject& root = rig.h.engine().CreateObject("DailyQuest");
  auto& context = root.AddComponent<plat::ui::DataContext>();
  auto& view = root.AddComponent<DailyQuest_View>();
  ASSERT_TRUE(view.model);
  EXPECT_EQ(view.context, view.model);
  EXPECT_EQ(context.context(), view.model.get()) << "bound below the sub-panel";
  EXPECT_EQ(view.model->view.get(), &view);
  EXPECT_EQ(view.model->FindCollection("BookmarkList"), &view.model->BookmarkList);

  view.ShowMySelf({});
  rig.frame();
  EXPECT_EQ(view.model->BookmarkList.size(), 0u) << "nothing fills it";
  EXPECT_FALSE(view.model->UIState()) << "only the base, which shows nothing";
  view.HideMySelf();
  view.Clear();
  EXPECT_EQ(view.model->BookmarkList.size(), 0u);
}

}  // namespace
