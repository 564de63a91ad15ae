// The award pop-up (the package's template) on the chest stage (chest templates
// written here, no art): made anew by the activities manager under the panel
// manager, its chest opened on landing, the cells only once it opened, none after
// an early close.
#include "commerce/activity/POP_GetAwardSuccess.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "commerce/activity/FestivalActivityManager.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Viewport.h"
#include "tests/commerce/activity/ActivityRig.h"

namespace {

// Takes the pop-up from its opening to its close on a stage that knows one chest template, Box_5.
// Each test opens it through open(), moves the chest along by hand with landAndOpen(), and reads
// the outcome from the view's model with paths(). Nothing advances by itself, so a check placed
// before landAndOpen() sees the pop-up while its chest is still dropping.
class AwardRig : public activity_tests::ActivityRig {
 public:
  AwardRig() {
    addChestStage({"Box_5"});
    startManager();
  }

  // The pop-up the manager made last, under the panel manager.
  POP_GetAwardSuccess* open(const Corvane::UI::UIArgs& args) {
    // The call's result is not used, so the pop-up is found by searching below the manager. Taking
    // back() relies on the search listing the newest last, which matters while an earlier pop-up
    // is still there. An empty search gives null, hence the assert at each caller.
    FestivalActivityManager::CreateAwardPage(args);
    const auto made = manager->gameObject().GetComponentsInChildren<POP_GetAwardSuccess>(true);
    return made.empty() ? nullptr : made.back();
  }
};

std::vector<Proto::Icon> awards(std::initializer_list<const char*> paths) {
  std::vector<Proto::Icon> out;
  // Only the path is set. The quality stays unset, which the colour test needs for its cell
  // without a frame.
  for (const char* path : paths) out.emplace_back().set_path(path);
  return out;
}

std::vector<std::string> paths(const POP_GetAwardSuccess& view) {
  std::vector<std::string> out;
  // Reads the model's list rather than the widgets, so it works without a frame having run, but
  // the view must still exist.
  for (const auto& cell : view.m_model->AwardList.items()) out.push_back(cell->IconProperty.get());
  return out;
}

TEST(AwardPopup, TheCellsComeOnceTheChestHasOpened) {
  AwardRig rig;
  POP_GetAwardSuccess* view = rig.open({std::string("Festival prize"), awards({"IC_a", "IC_b"})});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_model->TitleProperty.get(), "Festival prize");
  EXPECT_TRUE(view->viewPort_tl.get() && view->viewPort_br.get());
  ASSERT_NE(rig.stage->curModel.get(), nullptr) << "the chest drops at once";
  EXPECT_TRUE(paths(*view).empty());
  rig.landAndOpen();
  EXPECT_EQ(paths(*view), (std::vector<std::string>{"IC_a", "IC_b"}));
  EXPECT_EQ(rig.bindingWarnings(), 0) << "the template binds what the pop-up and its cells have";
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "Template ui/POP_GetAwardSuccess"), 0) << "every field of the template reads";

  // Taken before the close, because view must not be touched once its object is destroyed. The Ref
  // can still be asked afterwards and then reads null.
  const plat::Ref<plat::GameObject> object(view->gameObject());
  view->ExitPage();
  rig.frame();
  EXPECT_EQ(object.get(), nullptr) << "closing destroys the pop-up";
  EXPECT_EQ(rig.stage->curModel.get(), nullptr) << "and clears the stage";
}

TEST(AwardPopup, TheStagesViewportSitsBetweenThePopUpsCorners) {
  AwardRig rig;
  // Fetched before the pop-up opens: the stage keeps its viewport, and opening the pop-up gives
  // that same viewport new corners.
  plat::ui::Viewport* port = rig.stage->m_port.get();
  ASSERT_NE(port, nullptr);
  POP_GetAwardSuccess* view = rig.open({std::string("t"), awards({"IC_a"})});
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->viewPort_tl.get(), nullptr);
  ASSERT_NE(view->viewPort_br.get(), nullptr);
  EXPECT_EQ(port->topLeft.get(), view->viewPort_tl.get());
  EXPECT_EQ(port->bottomRight.get(), view->viewPort_br.get());
}

TEST(AwardPopup, AnEarlyCloseOrMissingAwardsShowNoCells) {
  AwardRig rig;
  POP_GetAwardSuccess* early = rig.open({std::string("t"), awards({"IC_a"})});
  ASSERT_NE(early, nullptr);
  // The chest has not landed yet. Landing and opening still run on the stage afterwards, so a step
  // left registered by this pop-up would fill its cells.
  early->hide();
  rig.landAndOpen();
  EXPECT_TRUE(paths(*early).empty()) << "the stage forgot the chest's steps";

  // Three ways to have no awards: no second argument, a second argument of another type, and an
  // empty list. The last two still set the title "t".
  for (const Corvane::UI::UIArgs& args :
       {Corvane::UI::UIArgs{std::string("only a title")}, Corvane::UI::UIArgs{std::string("t"), std::int32_t{3}},
        Corvane::UI::UIArgs{std::string("t"), awards({})}}) {
    POP_GetAwardSuccess* view = rig.open(args);
    ASSERT_NE(view, nullptr);
    rig.landAndOpen();
    EXPECT_TRUE(paths(*view).empty());
    EXPECT_EQ(view->m_model->TitleProperty.get(), args.size() > 1 ? "t" : "") << "one argument sets no title";
    // Each turn removes its pop-up and runs a frame, so the next search does not meet it again.
    view->ExitPage();
    rig.frame();
  }
}

// Each cell frames its award in the award's quality colour; an award without a quality has no frame.
TEST(AwardPopup, CellsShowTheirQualityColour) {
  AwardRig rig;
  auto icons = awards({"IC_a", "IC_b"});
  icons[0].set_quality(3);
  POP_GetAwardSuccess* view = rig.open({std::string("Festival prize"), icons});
  ASSERT_NE(view, nullptr);
  rig.landAndOpen();
  // This test reads widgets, not the model, so a frame runs first to let the new cells reach them.
  rig.frame();
  const plat::GameObject* grid = view->gameObject().FindChild("AwardList");
  ASSERT_NE(grid, nullptr);
  std::vector<std::string> frames;
  for (std::size_t i = 0; i < grid->childCount(); ++i) {
    // Inactive children of the grid are not cells on show and would add entries to the result.
    if (!grid->GetChild(i)->activeSelf()) continue;
    const auto* frame = plat::FindChildComponent<plat::ui::Sprite>(*grid->GetChild(i), "Quality");
    ASSERT_NE(frame, nullptr);
    // Two decimals hide the rounding of the byte colours: a3 is 163, and 163/255 = 0.639 gives
    // 0.64; 48 is 72 and gives 0.28; cf is 207 and gives 0.81. A disabled sprite counts as "none"
    // whatever colour it holds.
    frames.push_back(frame->enabled() ? fmt::format("{:.2f}/{:.2f}/{:.2f}", frame->color.r, frame->color.g, frame->color.b)
                                      : "none");
  }
  // "a348cf", the colour of quality 3.
  EXPECT_EQ(frames, (std::vector<std::string>{"0.64/0.28/0.81", "none"}));
  EXPECT_EQ(rig.bindingWarnings(), 0);
}

}  // namespace
