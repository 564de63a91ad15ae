// The 3v3 guide pop-up on the package's template: its first page, leafing with wrap-round,
// the tab jumps, the page switch of the guide opener, closing and the group join.
#include "social/matching/POP_Match3V3Guide_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/DesktopHost.h"
#include "social/matching/MatchingManager.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;
using GuideModel = POP_Match3V3Guide_Model;

// Scene path of the opened pop-up. click() appends a slash and the button's path, as in
// "/Tabs/Tab3".
constexpr const char* kPopup = "UIRoot/POP_Match3V3Guide(Clone)";
// Past the template's 0.2 s scale tween.
constexpr float kTweenSeconds = 0.3f;

// Sets up the guide with a desktop host that records its calls. The view has to be registered
// before the rig starts and the manager opens it by name.
struct GuideRig : testing_support::UiRig {
  // The hooks are static and would outlive a case, so the rig is handed a callback that empties
  // them. A case that needs hooks sets them after building its rig.
  GuideRig() : UiRig([] { POP_Match3V3Guide_Model::hooks = {}; }) {
    POP_Match3V3Guide_View::Register();
    // The host member is already built at this point, since member initialisers run before the
    // constructor's body.
    plat::setCurrentHost(host);
    start();
    makeManager();
  }
  // The UI stops first, then a fresh host takes the place of this rig's one, so later cases do not
  // record into it.
  ~GuideRig() {
    stop();
    plat::setCurrentHost(std::make_shared<plat::DesktopHost>());
  }

  // Opened through the manager's opener, and its opening tween played to the end (the buttons sit still under a click).
  POP_Match3V3Guide_View* open(const Corvane::UI::UIArgs& args = {}) {
    // Goes the same way as the game's callers, so the reading of the page argument is covered too.
    // Returns null when no pop-up stands in the scene.
    MatchingManager::CreateGuidePage(args);
    advance(kTweenSeconds);
    plat::GameObject* popup = h.engine().Find(kPopup);
    return popup ? popup->GetComponent<POP_Match3V3Guide_View>() : nullptr;
  }
  // A failed ASSERT leaves this helper only, not the calling test, which runs on with the failure
  // recorded.
  void click(const std::string& button) { ASSERT_TRUE(ui.click(std::string(kPopup) + "/" + button)); }

  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
};

// Page and tab are compared as a pair, because a page can change while its tab stays.
struct GuideShown {
  std::int32_t page;
  std::int32_t tab;
  bool operator==(const GuideShown&) const = default;
};

// Lets a failed comparison print the page and tab instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const GuideShown& s) { return out << "page " << s.page << " tab " << s.tab; }

GuideShown guideGuideShown(const POP_Match3V3Guide_View& view) {
  return {view.m_model->PageProperty.get(), view.m_model->TabIndexProperty.get()};
}

TEST(Match3V3Guide, OpeningShowsTheFirstPageWithItsTabAtFullScaleAndPlaysTheTween) {
  struct Case {
    const char* what;
    Corvane::UI::UIArgs args;
    GuideShown expected;
  };
  // The opener takes the page from its first argument, which must be an std::int32_t. Page 9 lies
  // under tab 7, which starts at page 7 and runs up to the next tab's page 11. The text "9" has
  // the wrong type, so the guide falls back to page 0.
  const Case cases[] = {{"room screen's rules", {}, {0, 0}},
                        {"colony selection", {std::int32_t{GuideModel::Page_ColonizeFactroy}}, {9, 7}},
                        {"ships pop-up", {std::int32_t{GuideModel::Page_BluePrint}}, {11, 11}},
                        {"not a page number", {std::string("9")}, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuideRig rig;
    plat::Ref<POP_Match3V3Guide_View> view(rig.open(c.args));
    ASSERT_TRUE(view);
    EXPECT_EQ(guideGuideShown(*view), c.expected);
    EXPECT_FALSE(view->m_model->ShowBtnProperty.get());
    EXPECT_TRUE(view->m_model->UIState());
    ASSERT_TRUE(view->mTween) << "the template's tween is cached";
    EXPECT_TRUE(view->mTween->playingForward());
    EXPECT_EQ(view->mTween->tweenFactor(), 1.0f) << "played to its end";
    EXPECT_EQ(view->gameObject().transform().localScale(), plat::Vector3::one);
  }
}

// Page 20 belongs to no tab, so tab 7 from page 9 stays. The pop-up is not built anew on the
// second opening, which the pointer comparison checks.
TEST(Match3V3Guide, APageOutsideTheGuideKeepsTheTabAndLeafingWrapsRound) {
  GuideRig rig;
  plat::Ref<POP_Match3V3Guide_View> view(rig.open({std::int32_t{9}}));
  ASSERT_TRUE(view);
  // Reopened while active: the same pop-up, at page 20 with tab 7 kept.
  ASSERT_EQ(rig.open({std::int32_t{20}}), view.get());
  EXPECT_EQ(guideGuideShown(*view), (GuideShown{20, 7}));

  struct Step {
    const char* button;
    GuideShown expected;
  };
  // Leafing is traced from page 20: back to 19, still without a tab of its own, then forward to 0,
  // because anything past the last page 13 wraps. Back from 0 gives 13. Pages 1 to 3 share tab 1,
  // and pages 4 and 5 share tab 4.
  const Step steps[] = {{"Pre", {19, 7}}, {"Next", {0, 0}}, {"Pre", {13, 13}}, {"Next", {0, 0}},
                        {"Next", {1, 1}}, {"Next", {2, 1}}, {"Next", {3, 1}},  {"Next", {4, 4}},
                        {"Next", {5, 4}}, {"Pre", {4, 4}},  {"Pre", {3, 1}}};
  int tweensPlayed = 0;
  plat::bind::Subscription played = view->mTween->onFinished.connect([&] { ++tweensPlayed; });
  for (const Step& s : steps) {
    // Counted per step, so a leaf that plays no tween cannot be hidden by another that plays two.
    const int before = tweensPlayed;
    rig.click(s.button);
    rig.frame();
    EXPECT_EQ(guideGuideShown(*view), s.expected) << s.button;
    EXPECT_EQ(tweensPlayed, before + 1) << "every leaf plays the tween";
  }
}

TEST(Match3V3Guide, EachTabOpensAtItsFirstPageAndThePageSwitchLeavesTheTab) {
  GuideRig rig;
  plat::Ref<POP_Match3V3Guide_View> view(rig.open());
  ASSERT_TRUE(view);
  // Indexed by the button's number, 0 to 6, while the tab value in the model is the number of the
  // tab's first page: button 3 gives page 7 and tab 7.
  const GuideShown firstPages[] = {{0, 0}, {1, 1}, {4, 4}, {7, 7}, {11, 11}, {12, 12}, {13, 13}};
  // Runs downwards so that it ends on page 0 with tab 0, the state the page switch below starts
  // from.
  for (int tab = 6; tab >= 0; --tab) {
    rig.click("Tabs/Tab" + std::to_string(tab));
    EXPECT_EQ(guideGuideShown(*view), firstPages[tab]) << "Choose" << tab;
  }
  // setPage moves the page alone: page 10 would sit under tab 7 when opened, but tab 0 stays. The
  // next leaf sets the tab again, so page 11 brings tab 11.
  view->setPage(10);
  EXPECT_EQ(guideGuideShown(*view), (GuideShown{10, 0}));
  rig.click("Next");
  EXPECT_EQ(guideGuideShown(*view), (GuideShown{11, 11}));
}

TEST(Match3V3Guide, CloseDestroysThePopupAndTheNextOpeningStartsAfresh) {
  GuideRig rig;
  // Opened at page 12, so a page carried over to the next opening would show up as something other
  // than 0.
  plat::Ref<POP_Match3V3Guide_View> view(rig.open({std::int32_t{12}}));
  ASSERT_TRUE(view);
  rig.click("Close");
  rig.frame();
  // The Ref reads as empty once its object is destroyed, where a plain pointer would dangle.
  EXPECT_FALSE(view) << "destroyed";
  plat::Ref<POP_Match3V3Guide_View> again(rig.open());
  ASSERT_TRUE(again);
  EXPECT_EQ(guideGuideShown(*again), (GuideShown{0, 0}));
}

TEST(Match3V3Guide, TheGroupJoinGoesOutOnlyOnceTheSettingsGaveAPrintableKey) {
  struct Case {
    const char* what;
    std::string key;
    bool called;
  };
  const Case cases[] = {{"settings arrived", "k-1", true}, {"before the settings", "", false}, {"unprintable key", "k 1\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuideRig rig;
    // An empty key leaves the hooks unset, which is the state before the settings arrive.
    if (!c.key.empty()) {
      POP_Match3V3Guide_Model::hooks = {.officialGroupNumber = [] { return std::string("5566"); },
                                        .officialGroupKey = [&c] { return c.key; }};
    }
    ASSERT_TRUE(rig.open());
    rig.click("JoinGroup");
    if (c.called) {
      // Only the key reaches the host; the group number 5566 is not among the arguments.
      EXPECT_EQ(rig.host->calls(), (std::vector<plat::HostCall>{{"joinQQGroup", {"k-1"}}}));
    } else {
      EXPECT_TRUE(rig.host->calls().empty());
      EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "join refused"), 1);
    }
  }
}

}  // namespace
