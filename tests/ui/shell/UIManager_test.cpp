/*
 * Drives the panel manager on a fake clock and checks which panel is current, what the history
 * holds, what panels are sent and which announcements go out. Fixture tests start the manager, act
 * through calls such as Enter, Jump or Back, then read its tag and history along with the probes'
 * shared journal. Table tests build a new rig per case, because the shell keeps static state.
 * Panel templates, services and the package have to be in place before the manager starts, since
 * that is when it builds its panels.
 */
#include "ui/shell/UIManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Messenger.h"
#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/TempDir.h"
#include "tests/ui/shell/ShellRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/PopupContracts.h"
#include "ui/shell/ShellServices.h"

namespace {

using Corvane::UI::UiTag;
using Corvane::UI::UIArgs;
using Corvane::UI::UIManager;
using shell_testing::ProbePanel_View;
using shell_testing::ShellRig;

// Statusbar is in the list because it matches no tag: it is looked up by name and stays active
// after the start, unlike Store.
const char* const kShellPanels[] = {"MainScreen", "Login",     "Store",      "Corps",  "NoCorps", "Formation",
                               "Building",   "Shipyard",  "Refines",    "Chat",   "SLG",     "Battle",
                               "POP_SlgEnd", "Statusbar", "SLGStatusBar", "Rules"};

// Records the three switch announcements in the order they arrive.
class Announcements {
 public:
  Announcements() {
    // The three events write into one vector, so the order of its entries is the order of delivery
    // across events and not just within one.
    for (auto [event, name] : {std::pair{EGameEvent::E_uiSwitch, "uiSwitch"},
                               std::pair{EGameEvent::E_UiSwitch_HelpView, "HelpView"},
                               std::pair{EGameEvent::E_UiSwitch_EnterUI, "EnterUI"}}) {
      // The listener keeps its own copy of the name but a raw pointer to this object, so an
      // Announcements must stay where it was made while it listens.
      subscriptions_.emplace_back(Messenger::AddListener(
          event, Listener<UiTag>(this, name, [this, name = std::string(name)](const UiTag& tag) {
            heard.push_back(name + " " + Corvane::UI::UiTagName(tag));
          })));
    }
  }
  std::vector<std::string> heard;

 private:
  // Declared after heard, so the subscriptions are destroyed before the vector their listeners
  // write to.
  std::vector<Messenger::Subscription> subscriptions_;
};

// The lookup is dereferenced unchecked, so the tag must have a live panel. Tests of missing panels
// compare GetUIObject with nullptr instead.
bool active(UIManager& manager, UiTag tag) { return manager.GetUIObject(tag)->activeSelf(); }

void addPanels(ShellRig& rig) {
  for (const char* name : kShellPanels) rig.addPanel(name);
  // A child with no view: mapped to nothing, logged.
  rig.addStandIn("HelpLayer", nlohmann::json::array());
  // A panel whose view did not load: logged, and hidden so it covers nothing.
  rig.addStandIn("Rank", nlohmann::json::array());
}

class UIManagerTest : public ::testing::Test {
 protected:
  UIManagerTest() {
    addPanels(rig);
    // Installed before a manager exists, so that the login sent when the first panel opens is
    // counted.
    Corvane::UI::shellServices().sendClientLogin = [this] { ++clientLogins; };
  }

  UIManager& started() {
    // The manager comes back with its first panel already open. Clearing the journal then leaves a
    // test with only the shows and hides it causes itself.
    UIManager& manager = rig.startManager();
    ProbePanel_View::journal().clear();
    return manager;
  }
  // Reads through rig.manager, so it may be called only after the test has made the manager.
  std::vector<UiTag> history() const { return rig.manager->UIHistory; }
  UiTag backTarget(UiTag tag) { return rig.probe(tag)->defaultBackUI; }
  bool active(UiTag tag) { return rig.manager->GetUIObject(tag)->activeSelf(); }

  ShellRig rig;
  int clientLogins = 0;
};

TEST_F(UIManagerTest, StartUpMapsPanelsAndOpensTheFirstPanelHalfASecondLater) {
  // Unlike startManager, makeManager returns before the first panel opens, which lets the test
  // look at the state during the delay.
  UIManager& manager = rig.makeManager();
  EXPECT_TRUE(manager.GetUIObject("Statusbar")->activeSelf()) << "a child not named after a tag stays active";
  EXPECT_EQ(manager.GetUIObject("HelpLayer"), nullptr);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "HelpLayer"), 1);
  EXPECT_TRUE(manager.gameObject().FindChild("HelpLayer")->activeSelf()) << "not named after a tag";
  EXPECT_EQ(manager.GetUIObject("Rank"), nullptr);
  const auto& lines = rig.log.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const auto& line) { return line.level == plat::LogLevel::Error && line.text == "Rank"; }),
            1)
      << "one error for the panel without a view (\"RankChallenge\" is another)";
  EXPECT_FALSE(manager.gameObject().FindChild("Rank")->activeSelf());
  EXPECT_FALSE(active(UiTag::Store));
  // These three stay active until the first panel has opened; the last line of the test finds them
  // inactive.
  for (UiTag delayed : {UiTag::Building, UiTag::Shipyard, UiTag::Refines}) EXPECT_TRUE(active(delayed));
  EXPECT_EQ(manager.currentTag, UiTag::None);
  EXPECT_FALSE(manager.initOver);

  Announcements announced;
  // At 0.4 seconds nothing is open yet; another 0.2 brings the clock to 0.6, past the half second.
  rig.advance(0.4f);
  EXPECT_EQ(manager.currentTag, UiTag::None);
  rig.advance(0.2f);
  EXPECT_EQ(manager.currentTag, UiTag::MainScreen);
  EXPECT_TRUE(manager.initOver);
  EXPECT_EQ(clientLogins, 1);
  EXPECT_TRUE(history().empty());
  EXPECT_EQ(announced.heard, (std::vector<std::string>{"uiSwitch MainScreen", "HelpView MainScreen",
                                                       "EnterUI MainScreen"}));
  for (UiTag delayed : {UiTag::Building, UiTag::Shipyard, UiTag::Refines}) EXPECT_FALSE(active(delayed));
}

// One engine at a time: these tables make a rig per case.
TEST(UIManagerRules, FirstPanelIsRoleCreationWhileTheRoleNeedsNaming) {
  for (bool needsNaming : {true, false}) {
    SCOPED_TRACE(needsNaming);
    ShellRig fresh;
    addPanels(fresh);
    // Must be set before the start, because the manager uses the answer to choose its first panel.
    Corvane::UI::shellServices().roleNeedsNaming = [needsNaming] { return needsNaming; };
    EXPECT_EQ(fresh.startManager().currentTag, needsNaming ? UiTag::Login : UiTag::MainScreen);
  }
}

TEST(UIManagerRules, History) {
  // One action with the state expected right after it. The steps of a case run on the same
  // manager, so each builds on the one before.
  struct Step {
    std::function<void(UIManager&)> act;
    UiTag current;
    std::vector<UiTag> history;
    UiTag backTarget;
  };
  const auto enter = [](UiTag tag) { return [tag](UIManager& m) { m.Enter(tag); }; };
  const auto back = [](UIManager& m) { m.Back(); };
  // In the first case, Enter(Store) from Corps appends Corps and gives MainScreen, Store, Corps.
  // Enter(Chat) then leaves Store, which is already listed, so nothing is appended and Chat goes
  // back to Corps. In the third case the panels being left are of the ignored kinds, so the
  // history stays at MainScreen throughout and Store goes back there.
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"a tag already in the history is not pushed again",
       {{enter(UiTag::Store), UiTag::Store, {UiTag::MainScreen}, UiTag::MainScreen},
        {enter(UiTag::Corps), UiTag::Corps, {UiTag::MainScreen, UiTag::Store}, UiTag::Store},
        {enter(UiTag::Store), UiTag::Store, {UiTag::MainScreen, UiTag::Store, UiTag::Corps}, UiTag::Corps},
        {enter(UiTag::Chat), UiTag::Chat, {UiTag::MainScreen, UiTag::Store, UiTag::Corps}, UiTag::Corps}}},
      {"entering the main screen clears the history",
       {{enter(UiTag::Store), UiTag::Store, {UiTag::MainScreen}, UiTag::MainScreen},
        {enter(UiTag::MainScreen), UiTag::MainScreen, {}, UiTag::MainScreen}}},
      {"ignored tags are never pushed",
       {{enter(UiTag::Formation), UiTag::Formation, {UiTag::MainScreen}, UiTag::MainScreen},
        {enter(UiTag::Building), UiTag::Building, {UiTag::MainScreen}, UiTag::MainScreen},
        {enter(UiTag::Battle), UiTag::Battle, {UiTag::MainScreen}, UiTag::MainScreen},
        {enter(UiTag::NoCorps), UiTag::NoCorps, {UiTag::MainScreen}, UiTag::MainScreen},
        {enter(UiTag::POP_SlgEnd), UiTag::POP_SlgEnd, {UiTag::MainScreen}, UiTag::MainScreen},
        {enter(UiTag::Store), UiTag::Store, {UiTag::MainScreen}, UiTag::MainScreen}}},
      {"back pops and gives the next tag as back target",
       {{enter(UiTag::Store), UiTag::Store, {UiTag::MainScreen}, UiTag::MainScreen},
        {enter(UiTag::Corps), UiTag::Corps, {UiTag::MainScreen, UiTag::Store}, UiTag::Store},
        {back, UiTag::Store, {UiTag::MainScreen}, UiTag::MainScreen},
        {back, UiTag::MainScreen, {}, UiTag::MainScreen},
        {back, UiTag::MainScreen, {}, UiTag::MainScreen}}},
      {"jump leaves the history alone",
       {{enter(UiTag::Store), UiTag::Store, {UiTag::MainScreen}, UiTag::MainScreen},
        {[](UIManager& m) { m.Jump(UiTag::Corps); }, UiTag::Corps, {UiTag::MainScreen}, UiTag::MainScreen}}},
      {"back default clears the history",
       {{enter(UiTag::Store), UiTag::Store, {UiTag::MainScreen}, UiTag::MainScreen},
        {enter(UiTag::Corps), UiTag::Corps, {UiTag::MainScreen, UiTag::Store}, UiTag::Store},
        {[](UIManager& m) { m.BackDefault(UiTag::Chat); }, UiTag::Chat, {}, UiTag::MainScreen}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects to begin on the main screen with an empty history, which only a new
    // manager gives.
    ShellRig fresh;
    addPanels(fresh);
    UIManager& manager = fresh.startManager();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const Step& step = c.steps[i];
      step.act(manager);
      EXPECT_EQ(manager.currentTag, step.current);
      EXPECT_EQ(manager.UIHistory, step.history);
      // The back target follows from the history: it is the last entry, or MainScreen when there
      // is none.
      EXPECT_EQ(fresh.probe(step.current)->defaultBackUI, step.backTarget);
    }
  }
}

TEST_F(UIManagerTest, BackWithAnEmptyHistoryDropsItsArguments) {
  UIManager& manager = started();
  // Jump changes the panel without pushing, so Back finds nothing to pop. It then goes to the main
  // screen and does not pass its arguments on.
  manager.Jump(UiTag::Store);
  manager.Back({std::string("ignored")});
  EXPECT_EQ(manager.currentTag, UiTag::MainScreen);
  EXPECT_TRUE(rig.probe(UiTag::MainScreen)->lastArgs.empty());
}

TEST_F(UIManagerTest, SwitchHidesTheOldPanelShowsTheNewAndAnnouncesInOrder) {
  UIManager& manager = started();
  Announcements announced;
  manager.Enter(UiTag::Store, {std::int32_t{7}});
  // The old panel is hidden before the new one is shown, and the journal is shared by both probes,
  // so this order can be checked.
  EXPECT_EQ(ProbePanel_View::journal(), (std::vector<std::string>{"hide MainScreen", "show Store"}));
  EXPECT_FALSE(active(UiTag::MainScreen));
  EXPECT_TRUE(active(UiTag::Store));
  EXPECT_EQ(manager.prevTag, UiTag::MainScreen);
  ASSERT_EQ(rig.probe(UiTag::Store)->lastArgs.size(), 1u);
  // The cast needs the exact type, which is why the argument was given as an explicit int32_t.
  EXPECT_EQ(std::any_cast<std::int32_t>(rig.probe(UiTag::Store)->lastArgs[0]), 7);
  EXPECT_TRUE(rig.probe(UiTag::Store)->model->UIState());
  EXPECT_FALSE(rig.probe(UiTag::MainScreen)->model->UIState());
  EXPECT_EQ(announced.heard,
            (std::vector<std::string>{"uiSwitch Store", "HelpView Store", "EnterUI Store"}));
}

TEST_F(UIManagerTest, SwitchingToTheCurrentPanelReactivatesItWithoutShowOrAnnouncement) {
  UIManager& manager = started();
  manager.Enter(UiTag::Store);
  // Deactivated by hand, behind the manager's back, so that the reactivation by the next Enter can
  // be seen.
  manager.GetUIObject(UiTag::Store)->SetActive(false);
  const int shows = rig.probe(UiTag::Store)->shows;
  Announcements announced;
  manager.Enter(UiTag::Store);
  manager.Jump(UiTag::Store);
  EXPECT_TRUE(active(UiTag::Store));
  EXPECT_EQ(rig.probe(UiTag::Store)->shows, shows);
  EXPECT_TRUE(announced.heard.empty());
  // Only the first Enter pushed an entry; repeating the current tag adds none.
  EXPECT_EQ(history(), std::vector<UiTag>{UiTag::MainScreen});
}

TEST_F(UIManagerTest, NoPanelCurrentAfterNoneAndBackToNoneHidesThePanel) {
  UIManager& manager = started();
  Announcements announced;
  manager.Jump(UiTag::None);
  // Going to None sends uiSwitch alone. HelpView and EnterUI follow only when a panel is entered.
  EXPECT_EQ(announced.heard, std::vector<std::string>{"uiSwitch None"});
  EXPECT_EQ(manager.currentUIObject.get(), nullptr);
  EXPECT_EQ(manager.currentUI(), nullptr);
  EXPECT_FALSE(active(UiTag::MainScreen));

  manager.Enter(UiTag::Store);
  // None is pushed like another tag, so Back from Store returns to having no panel instead of
  // falling back to the main screen.
  EXPECT_EQ(history(), std::vector<UiTag>{UiTag::None});
  EXPECT_EQ(backTarget(UiTag::Store), UiTag::None);
  manager.Back();
  EXPECT_EQ(manager.currentTag, UiTag::None);
  EXPECT_FALSE(active(UiTag::Store));
  EXPECT_TRUE(history().empty());
}

TEST_F(UIManagerTest, UnmappedTagIsLoggedAndChangesNothing) {
  // Withheld before the start, because the tag is mapped when the manager builds its panels.
  rig.withholdTemplate("WeekReward");
  UIManager& manager = started();
  manager.Enter(UiTag::Store);
  Announcements announced;
  manager.Jump(UiTag::WeekReward);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Error, "WeekReward"), 1);
  // The failed jump must leave both tags as they were: Store current, MainScreen previous.
  EXPECT_EQ(manager.currentTag, UiTag::Store);
  EXPECT_EQ(manager.prevTag, UiTag::MainScreen);
  EXPECT_TRUE(announced.heard.empty());
}

// The text with its first `from` replaced by `to` (which must be there).
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT_NE lets the function run on after a failure, and replace would throw for npos, so the
  // position is tested again. A missing fragment fails the test and returns the text unchanged.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The package's "Rules" panel, whole and damaged three ways, as a copy of the sample
// package holds it: as the panel Enter opens (built at start-up) and as a pop-up opened
// on its own call ("POP_Damaged", a copy of the same text).
TEST(UIManagerRules, APanelTemplateThatIsNotWholeGivesOneWarningAndNeverOpens) {
  std::ifstream file(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package/ui/Rules.json");
  std::stringstream read;
  read << file.rdbuf();
  const std::string whole = read.str();
  // A file that could not be opened reads as empty text without an error, so this stops the test
  // before the cases are derived from nothing.
  ASSERT_FALSE(whole.empty());
  // A null fault marks the case that must load. Otherwise fault is a fragment of the one warning
  // expected, and each damaged text differs from the whole one in a single way.
  const struct {
    const char* name;
    std::string text;
    const char* fault;
  } cases[] = {
      {"whole", whole, nullptr},
      {"truncated JSON", whole.substr(0, whole.size() / 2), "not valid JSON"},
      {"unknown component", replaced(whole, "\"Label\"", "\"Hologram\""),
       "unknown component type 'Hologram' at Rules/Content/Text"},
      {"bound path the model lacks", replaced(whole, "\"UIState\"", "\"Shown\""),
       "bound path 'Shown' is not in its model"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    // The cases overwrite files, so they work on a temporary copy and leave the shared test data
    // alone.
    std::filesystem::copy(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package", dir / "package",
                          std::filesystem::copy_options::recursive);
    // The same text goes under two names to take both routes: Rules is built at the start,
    // POP_Damaged only when it is asked for.
    dir.write("package/ui/Rules.json", c.text);
    dir.write("package/ui/POP_Damaged.json", c.text);
    ShellRig fresh;
    ResourcesLoader::setWholePanelsOnly(true);  // as in the client with every feature installed
    addPanels(fresh);
    // addPanels has just put a probe template under this name; it has to go so that the Rules text
    // in the package is the one loaded.
    fresh.removeTemplate("Rules");
    ProcessServices services;
    services.package = std::make_shared<plat::Package>(dir / "package");
    // The package must be in place before startManager, which already tries to build Rules.
    setProcessServices(std::move(services));
    const auto warnings = [&](const std::string& fragment) { return fresh.log.count(plat::LogLevel::Warning, fragment); };

    UIManager& manager = fresh.startManager();
    manager.Enter(UiTag::Store);
    manager.Enter(UiTag::Rules);
    if (!c.fault) {
      EXPECT_EQ(manager.currentTag, UiTag::Rules);
      EXPECT_EQ(warnings("Rules"), 0);
      EXPECT_NE(manager.PopUnderRoot("POP_Damaged"), nullptr);
      continue;
    }
    // The warning comes from the build at the start. Enter(Rules) has run since then and added
    // neither another warning nor an error.
    EXPECT_EQ(warnings("Rules"), 1);
    EXPECT_EQ(warnings(c.fault), 1);
    EXPECT_EQ(fresh.log.count(plat::LogLevel::Error, "Rules"), 0);
    EXPECT_EQ(manager.currentTag, UiTag::Store);
    EXPECT_TRUE(active(manager, UiTag::Store));
    EXPECT_EQ(manager.GetUIObject(UiTag::Rules), nullptr);
    // An instance may carry the template's name or that name with "(Clone)", so both are looked
    // for.
    EXPECT_EQ(manager.gameObject().FindChild("Rules"), nullptr) << "nothing half-built is left";
    EXPECT_EQ(manager.gameObject().FindChild("Rules(Clone)"), nullptr);

    EXPECT_EQ(manager.PopUnderRoot("POP_Damaged"), nullptr);
    EXPECT_EQ(warnings("POP_Damaged"), 1);
    // The pop-up fails with the same fault, which adds one to the warning already counted for
    // Rules.
    EXPECT_EQ(warnings(c.fault), 2);
    EXPECT_EQ(manager.gameObject().FindChild("Rules(Clone)"), nullptr);
    EXPECT_EQ(manager.currentTag, UiTag::Store);

    manager.Enter(UiTag::Corps);
    EXPECT_EQ(manager.currentTag, UiTag::Corps) << "the client goes on";
  }
}

TEST_F(UIManagerTest, PanelDestroyedUnderTheManagerIsNeverUsed) {
  UIManager& manager = started();
  plat::Destroy(*manager.GetUIObject(UiTag::Store));
  // A frame is run so that the destruction has gone through before the manager is asked for the
  // panel.
  rig.frame();
  EXPECT_EQ(manager.GetUIObject(UiTag::Store), nullptr);
  // Entering a destroyed panel changes nothing, so the main screen stays current.
  manager.Enter(UiTag::Store);
  EXPECT_EQ(manager.currentTag, UiTag::MainScreen);
  plat::Destroy(*manager.GetUIObject(UiTag::MainScreen));
  rig.frame();
  EXPECT_EQ(manager.currentUI(), nullptr);
  // Now the current panel itself is gone, and the switch has to work without an old panel to hide.
  manager.Enter(UiTag::Corps);
  EXPECT_EQ(manager.currentTag, UiTag::Corps);
}

TEST_F(UIManagerTest, FadeOutDeactivatesThePanelOnlyOnceTheFirstPanelHasOpened) {
  UIManager& manager = rig.makeManager();
  ProbePanel_View* building = rig.probe(UiTag::Building);
  // Called directly, as if a fade had ended. Before the first panel opens the report is ignored,
  // and Building stays active.
  building->fadeOver(false);
  EXPECT_TRUE(active(UiTag::Building));
  rig.advance(0.6f);
  ProbePanel_View* statusBar = manager.GetUIObject("Statusbar")->GetComponent<ProbePanel_View>();
  statusBar->fadeOver(true);
  EXPECT_TRUE(statusBar->gameObject().activeSelf());
  // Only the end of a fade-out deactivates; the fade-in reported just before left the object
  // active. Statusbar shows that this also holds for a child without a tag.
  statusBar->fadeOver(false);
  EXPECT_FALSE(statusBar->gameObject().activeSelf());
}

TEST_F(UIManagerTest, SidePanelsShowBesideTheCurrentPanel) {
  UIManager& manager = started();
  Announcements announced;
  // Side panels are shown without a switch, so the current tag and the history stay as they are
  // and nothing is announced.
  manager.ShowChat();
  manager.ShowSlgStatusBar();
  EXPECT_EQ(manager.currentTag, UiTag::MainScreen);
  EXPECT_TRUE(active(UiTag::Chat));
  EXPECT_TRUE(active(UiTag::SLGStatusBar));
  EXPECT_EQ(rig.probe(UiTag::Chat)->shows, 1);
  EXPECT_TRUE(history().empty());
  EXPECT_TRUE(announced.heard.empty());
}

TEST_F(UIManagerTest, ReleaseReloadsTheCurrentPanelAndForgetsThePreviousTag) {
  struct Reloading : ProbePanel_View {
    void ReLoad() override { ++reloads; }
    int reloads = 0;
  };
  plat::ui::TemplateRegistry::Register<Reloading>("Reloading");
  // Replaces the plain Store probe from addPanels, and does so before the start, when the panel is
  // built from its template.
  rig.addProbePanel("Store", "Reloading");
  UIManager& manager = started();
  manager.Enter(UiTag::Store);
  manager.Release();
  // prevTag was MainScreen after the Enter, so None here is the work of Release.
  EXPECT_EQ(manager.prevTag, UiTag::None);
  EXPECT_EQ(manager.GetView<Reloading>(UiTag::Store)->reloads, 1);
}

TEST_F(UIManagerTest, GetAtlasFindsTheFirstAtlasAddedThatHoldsTheSprite) {
  UIManager& manager = started();
  auto first = std::make_shared<plat::ui::Atlas>("First", std::vector<std::string>{"coin", "gem"});
  auto second = std::make_shared<plat::ui::Atlas>("Second", std::vector<std::string>{"gem", "star"});
  // Both atlases hold "gem", so the order of the entries decides: the lookup returns First. "star"
  // is only in Second, which shows that the search goes on past the first entry.
  manager.AllAtlasDic = {{first, first->spriteNames()}, {second, second->spriteNames()}};
  EXPECT_EQ(manager.GetAtlas("gem"), first);
  EXPECT_EQ(manager.GetAtlas("star"), second);
  EXPECT_EQ(manager.GetAtlas("moon"), nullptr);
  manager.AllAtlasDic.clear();
  EXPECT_EQ(manager.GetAtlas("gem"), nullptr);
}

TEST_F(UIManagerTest, LoadOtherViewReusesTheActivePopUpAndRebuildsAnInactiveOne) {
  struct Popup : ProbePanel_View {};
  plat::ui::TemplateRegistry::Register<Popup>("Popup");
  rig.addTemplate("POP_Test", plat::ui::TemplateBuilder("POP_Test").layer(8).component("DataContext").component("Popup"));
  UIManager& manager = started();
  Popup* first = manager.LoadOtherView<Popup>("POP_Test", {std::string("a")});
  ASSERT_NE(first, nullptr);
  // The pop-up is placed beside the manager under the same parent, not among the manager's own
  // panels.
  EXPECT_EQ(first->gameObject().parent(), manager.gameObject().parent());
  EXPECT_EQ(manager.LoadOtherView<Popup>("POP_Test"), first);
  // The second call found the active instance and showed it again, which makes two shows on one
  // object.
  EXPECT_EQ(first->shows, 2);
  // Once inactive, the instance is no longer reused, and the next call builds another.
  first->gameObject().SetActive(false);
  Popup* second = manager.LoadOtherView<Popup>("POP_Test");
  EXPECT_NE(second, first);
  EXPECT_EQ(manager.currentTag, UiTag::MainScreen);
  second->gameObject().SetActive(false);
  EXPECT_EQ(manager.LoadOtherView<Popup>("POP_Missing"), nullptr);
}

TEST_F(UIManagerTest, PopUpsAskedForByTheBaseViewStayApartByTemplate) {
  rig.addProbePanel("POP_First", "ProbePanel_View");
  rig.addProbePanel("POP_Second", "ProbePanel_View");
  UIManager& manager = started();
  // Asked for by the base class, both pop-ups have a matching view, so the type cannot tell them
  // apart and the template name has to.
  Corvane::UI::UIInterface* first = manager.LoadOtherView<Corvane::UI::UIInterface>("POP_First");
  ASSERT_NE(first, nullptr);
  first->hide();  // hidden, its object left active
  Corvane::UI::UIInterface* second = manager.LoadOtherView<Corvane::UI::UIInterface>("POP_Second");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->gameObject().name().starts_with("POP_Second"));
  // First is found again although Second was opened later, because its object is still active.
  EXPECT_EQ(manager.LoadOtherView<Corvane::UI::UIInterface>("POP_First"), first);
}

// Takes a guide's data by both ways: the page through setPage and the full arguments through show.
struct GuideProbe : ProbePanel_View, Corvane::UI::GuidePagePopup {
  void setPage(std::int32_t page) override { pages.push_back(page); }
  std::vector<std::int32_t> pages;
};

// Each request makes a new object, so the tips are kept in a static list that outlasts them. The
// time is cut to a whole number to keep the text plain: 3.0 becomes "/3".
struct TipProbe : plat::Behaviour, Corvane::UI::RewardTipPopup {
  void SetTip(const std::string& tip, float timer) override { tips.push_back(tip + "/" + std::to_string(int(timer))); }
  static inline std::vector<std::string> tips;
};

TEST_F(UIManagerTest, GuideOpensOnceUntilItIsGone) {
  plat::ui::TemplateRegistry::Register<GuideProbe>("GuideProbe");
  rig.addProbePanel("SLGGuide", "GuideProbe");
  rig.addProbePanel("CorpsGuide", "ProbePanel_View");
  UIManager& manager = started();
  manager.popGuide(UiTag::SLGGuide, 3, 1);
  ASSERT_TRUE(manager.GuideUI);
  auto* guide = manager.GuideUI->GetComponent<GuideProbe>();
  EXPECT_EQ(guide->pages, std::vector<std::int32_t>{3});
  ASSERT_EQ(guide->lastArgs.size(), 2u);
  EXPECT_EQ(std::any_cast<std::int32_t>(guide->lastArgs[1]), 1);
  // Ignored while the first guide exists, even though it asks for the same one.
  manager.popGuide(UiTag::SLGGuide);
  EXPECT_EQ(guide->shows, 1) << "one guide at a time";
  plat::Destroy(*manager.GuideUI);
  rig.frame();
  // The reference turns false once the guide is destroyed, and that is what lets the next request
  // through.
  EXPECT_FALSE(manager.GuideUI);
  manager.popGuide(UiTag::CorpsGuide);
  // CorpsGuide is built with the plain probe, which has no GuidePagePopup, and a single warning
  // naming the instance is expected.
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "UI[CorpsGuide(Clone)]haven't UIInterface"), 1);
}

TEST_F(UIManagerTest, RewardTipIsNewOnEveryRequestAndBlankOnesAreIgnored) {
  plat::ui::TemplateRegistry::Register<TipProbe>("TipProbe");
  rig.addStandIn("POP_RewardTip", nlohmann::json::array({{{"type", "TipProbe"}}}));
  // The list is static and may hold tips from an earlier run in the same process.
  TipProbe::tips.clear();
  UIManager& manager = started();
  manager.popRewardTip(" ", 3.0f);
  manager.popRewardTip("+100 coin", 3.0f);
  manager.popRewardTip("+5 crystal", 2.0f);
  // Three requests give two tips: the text of a single space counts as blank and makes no pop-up.
  EXPECT_EQ(TipProbe::tips, (std::vector<std::string>{"+100 coin/3", "+5 crystal/2"}));
  EXPECT_NE(manager.gameObject().FindChild("POP_RewardTip(Clone)"), nullptr);
}

}  // namespace
