// The rule guide pages opened through the panel manager on the package's templates:
// paging of the three map-war variants and of the corps guide with their skips and
// wrap, tabs, the group invitation and join, the language flag, and closing.
#include "guide/rules/SLGGuide_View.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "platform/sys/Prefs.h"
#include "guide/rules/CorpsGuide_View.h"
#include "platform/host/DesktopHost.h"
#include "platform/ui/Localization.h"
#include "social/matching/POP_Match3V3Guide_View.h"
#include "tests/support/UiRig.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

// Opens guides through a real panel manager. The views, host and string table are all in place
// before start(), and the manager exists before a guide is popped. The rig also listens for the
// map's close event, so a test can tell a guide that sends it from one that doesn't.
struct RulesRig : testing_support::UiRig {
  RulesRig() : UiRig([] { POP_Match3V3Guide_Model::hooks = {}; }) {
    SLGGuide_View::Register();
    CorpsGuide_View::Register();
    plat::setCurrentHost(host);
    plat::ui::Localization::setLanguage("EN");
    plat::ui::Localization::SetTable("EN", {{"Join_QQ_Group_2", "Join group {0}!"}});
    start();
    makeManager();
    Messenger::AddListener(EGameEvent::E_SLG_Close_Rule, this, &RulesRig::heardClose);
  }
  ~RulesRig() {
    stop();
    // The current host is process-wide, so a fresh one takes the place of this rig's recording
    // host; otherwise later tests would go on adding calls to it.
    plat::setCurrentHost(std::make_shared<plat::DesktopHost>());
  }

  // Pops the guide, then runs one frame before reading the manager's record of it. Gives null when
  // no guide is up or when the one that is up has no View component.
  template <class View>
  View* open(UiTag tag, std::int32_t page, std::int32_t type) {
    manager->popGuide(tag, page, type);
    frame();
    plat::GameObject* guide = manager->GuideUI.get();
    return guide ? guide->GetComponent<View>() : nullptr;
  }
  SLGGuide_Model& slg(std::int32_t type) {
    SLGGuide_View* view = open<SLGGuide_View>(UiTag::SLGGuide, 0, type);
    EXPECT_NE(view, nullptr);
    return *view->m_model;
  }

  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  int closes = 0;

 private:
  void heardClose() { ++closes; }
};

// Notes the page after each click, so the page the model started on is not in the list.
std::vector<std::int32_t> pages(SLGGuide_Model& model, bool forward, int count) {
  std::vector<std::int32_t> seen;
  for (int i = 0; i < count; ++i) {
    if (forward) {
      model.NextClick();
    } else {
      model.PreClick();
    }
    seen.push_back(model.PageProperty.get());
  }
  return seen;
}

TEST(SLGGuide, EachVariantPagesThroughItsOwnPagesAndWraps) {
  struct Case {
    const char* what;
    std::int32_t type;
    bool forward;
    std::vector<std::int32_t> seen;
  };
  // Each list is one full lap from page 0, which is why it ends in 0. The map war goes from 5 to 7
  // and from 7 to 10, leaving out 6, 8 and 9; the camp variant leaves out 8; solo has no gaps. A
  // step back from 0 lands on the last page, 15 or 13.
  const Case cases[] = {
      {"map war on", SLGGuide_Model::Type_Slg, true, {1, 2, 3, 4, 5, 7, 10, 11, 12, 13, 14, 15, 0}},
      {"map war back", SLGGuide_Model::Type_Slg, false, {15, 14, 13, 12, 11, 10, 7, 5, 4, 3, 2, 1, 0}},
      {"camp on", SLGGuide_Model::Type_Camp, true, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 0}},
      {"camp back", SLGGuide_Model::Type_Camp, false, {13, 12, 11, 10, 9, 7, 6, 5, 4, 3, 2, 1, 0}},
      {"solo on", SLGGuide_Model::Type_Solo, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RulesRig rig;
    SLGGuide_Model& model = rig.slg(c.type);
    EXPECT_EQ(model.PageTypeProperty.get(), c.type);
    // maxPage is the number of the last page, not a count: the map war's is 15 although its lap
    // shows 13 pages.
    EXPECT_EQ(model.maxPage, c.type == SLGGuide_Model::Type_Slg ? 15 : 13);
    EXPECT_EQ(pages(model, c.forward, static_cast<int>(c.seen.size())), c.seen);
  }
}

TEST(SLGGuide, TabsLightTheirChapterAndAPageOutsideLeavesTheTab) {
  RulesRig rig;
  SLGGuide_Model& model = rig.slg(SLGGuide_Model::Type_Slg);
  // The number beside each command is the first page of its chapter. The tab index takes that same
  // page number rather than the tab's position, so Choose3 gives 7 and not 3.
  const std::pair<const char*, std::int32_t> tabs[] = {{"Choose0", 0}, {"Choose1", 1}, {"Choose2", 4}, {"Choose3", 7},
                                                       {"Choose4", 11}, {"Choose5", 12}, {"Choose6", 13}};
  for (const auto& [command, page] : tabs) {
    ASSERT_TRUE(model.Invoke(command)) << command;
    EXPECT_EQ(model.PageProperty.get(), page) << command;
    EXPECT_EQ(model.TabIndexProperty.get(), page) << command;
  }
  // A page inside a chapter lights the tab of the nearest chapter start at or below it: 15 gives
  // 13, and 9, lying between 7 and 11, gives 7.
  model.ChangeIndex(15);
  EXPECT_EQ(model.TabIndexProperty.get(), 13);
  model.ChangeIndex(9);
  EXPECT_EQ(model.TabIndexProperty.get(), 7);
  // 16 is past maxPage. The page property still takes the value, but the tab keeps the 7 set by
  // the call before and the button flag goes off.
  model.ChangeIndex(16);
  EXPECT_EQ(model.PageProperty.get(), 16);
  EXPECT_EQ(model.TabIndexProperty.get(), 7) << "left unchanged";
  EXPECT_FALSE(model.ShowBtnProperty.get());
}

TEST(SLGGuide, TheLastTabShowsTheGroupInvitationOnlyWithANumberAndJoinsWithACheckedKey) {
  struct Case {
    const char* what;
    std::string number, key;
    bool shown, joined;
  };
  // The number decides whether the invitation shows, the key whether joining reaches the host. The
  // last row keeps the two apart: its key holds a space and a newline, so the invitation is shown
  // but no host call is made.
  const Case cases[] = {{"no settings yet", "", "", false, false},
                        {"number and key", "5566", "k-1", true, true},
                        {"unprintable key", "5566", "k 1\n", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RulesRig rig;
    // Set once the rig is built, since the rig is given a reset that empties these hooks, and
    // before the guide opens. The lambdas hold the case by reference, which is fine because the
    // table outlives the rig.
    POP_Match3V3Guide_Model::hooks = {.officialGroupNumber = [&c] { return c.number; },
                                      .officialGroupKey = [&c] { return c.key; }};
    SLGGuide_Model& model = rig.slg(SLGGuide_Model::Type_Slg);
    model.Choose6();
    EXPECT_EQ(model.PageProperty.get(), 13);
    EXPECT_EQ(model.TabIndexProperty.get(), 13);
    EXPECT_EQ(model.ShowQQGroupProperty.get(), c.shown);
    // The number fills {0} in the rig's "Join_QQ_Group_2" entry; without a number the text is
    // empty instead of a sentence with a gap.
    EXPECT_EQ(model.OfficialQQGroupProperty.get(), c.shown ? "Join group 5566!" : "");
    model.JoinQQGroup();
    if (c.joined) {
      // Comparing the whole list also proves that the host was called once and was given the key,
      // not the group number.
      EXPECT_EQ(rig.host->calls(), (std::vector<plat::HostCall>{{"joinQQGroup", {"k-1"}}}));
    } else {
      EXPECT_TRUE(rig.host->calls().empty());
    }
  }
}

TEST(SLGGuide, OpensOnItsPageWithTheLanguageFlagAndClosingFreesTheRecordAndTells) {
  for (const auto& [language, english] : {std::pair{"CN", false}, std::pair{"EN", true}}) {
    SCOPED_TRACE(language);
    RulesRig rig;
    // The rig leaves the localisation language at "EN" in both rounds, so the false expected for
    // "CN" shows that the flag follows this stored preference.
    processPrefs().SetString("USER_LANGUAGE", language);
    SLGGuide_View* view = rig.open<SLGGuide_View>(UiTag::SLGGuide, 4, SLGGuide_Model::Type_Camp);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_model->PageProperty.get(), 4);
    EXPECT_EQ(view->m_model->TabIndexProperty.get(), 4);
    EXPECT_EQ(view->m_model->IsEnglishProperty.get(), english);
    EXPECT_TRUE(view->mTween && view->mTween->playingForward());
    // A Ref turns false once its object is destroyed, which lets the test tell the two steps of
    // closing apart: the manager's record is emptied within Close(), the object itself goes by the
    // next frame.
    plat::Ref<SLGGuide_View> held(view);
    view->m_model->Close();
    EXPECT_EQ(rig.closes, 1);
    EXPECT_FALSE(rig.manager->GuideUI) << "cleared at once";
    rig.frame();
    EXPECT_FALSE(held) << "destroyed";
    EXPECT_NE(rig.open<SLGGuide_View>(UiTag::SLGGuide, 0, 0), nullptr) << "the next guide opens";
  }
}

// The engine path of an object, for clicks through the UI driver.
std::string pathOf(const plat::GameObject& object) {
  return object.parent() ? pathOf(*object.parent()) + "/" + object.name() : object.name();
}

TEST(SLGGuide, ItsButtonsPageLightTheTabAndClose) {
  RulesRig rig;
  SLGGuide_View* view = rig.open<SLGGuide_View>(UiTag::SLGGuide, 0, SLGGuide_Model::Type_Slg);
  ASSERT_NE(view, nullptr);
  // The opening tween is still playing just after the guide opens, so half a second passes before
  // the first click.
  rig.advance(0.5f);
  const std::string content = pathOf(view->gameObject()) + "/Content/";
  ASSERT_TRUE(rig.ui.click(content + "Next"));
  EXPECT_EQ(view->m_model->PageProperty.get(), 1);
  ASSERT_TRUE(rig.ui.click(content + "Tabs/Tab3"));
  EXPECT_EQ(view->m_model->PageProperty.get(), 7);
  EXPECT_EQ(view->m_model->TabIndexProperty.get(), 7);
  ASSERT_TRUE(rig.ui.click(content + "Pre"));
  EXPECT_EQ(view->m_model->PageProperty.get(), 5) << "page 6 is skipped";
  ASSERT_TRUE(rig.ui.click(content + "Close"));
  EXPECT_EQ(rig.closes, 1);
  EXPECT_FALSE(rig.manager->GuideUI);
}

TEST(CorpsGuide, PagesOneToThreeWithWrapAndClosesWithoutTheMapEvent) {
  RulesRig rig;
  // The corps guide counts its pages from 1, not 0, so a step back from 1 wraps to 3 and a step on
  // from 3 wraps to 1.
  CorpsGuide_View* view = rig.open<CorpsGuide_View>(UiTag::CorpsGuide, 1, 0);
  ASSERT_NE(view, nullptr);
  CorpsGuide_Model& model = *view->m_model;
  EXPECT_EQ(model.PageProperty.get(), 1);
  model.PreClick();
  EXPECT_EQ(model.PageProperty.get(), 3);
  model.NextClick();
  EXPECT_EQ(model.PageProperty.get(), 1);
  model.NextClick();
  model.NextClick();
  EXPECT_EQ(model.PageProperty.get(), 3);
  plat::Ref<CorpsGuide_View> held(view);
  model.Close();
  rig.frame();
  EXPECT_FALSE(held);
  EXPECT_EQ(rig.closes, 0);
}

}  // namespace
