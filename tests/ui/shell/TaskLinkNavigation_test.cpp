/*
 * Follows task links such as "Store:COIN:12" through the panel manager and checks where they lead.
 * A LinkRig supplies probe panels, stub services and listeners, and writes what the services and
 * listeners receive into one string. A test then compares the current panel, the arguments of its
 * last show, that string and the history. Further tests cover links that cannot be followed and
 * the question whether quick navigation began in the main scene.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "tests/ui/shell/ShellRig.h"
#include "ui/shell/Banner_View.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;
using Corvane::UI::UIArgs;
using Corvane::UI::UIManager;
using Corvane::UI::UITopManager;

// A panel that a link is expected to open needs a template here, because the rig builds its panels
// from these names when the manager starts.
const char* const kPanels[] = {"MainScreen", "Shipyard", "AmmosFactory", "Formation",   "Building",
                               "Store",      "Corps",    "NoCorps",      "DefendEdit",  "TurretDeploy",
                               "Equipment",  "Refines",  "BlueMap",      "EquipStorage", "TurretFactory",
                               "ColonizeFactory", "Expedition_View"};

// The arguments with their widths: b = 8-bit, s = 16-bit, plain = 32-bit,
// quoted = text, t = the store type.
std::string describe(const UIArgs& args) {
  std::string out;
  for (const std::any& value : args) {
    if (!out.empty()) out += ",";
    // any_cast matches the exact type, so the order of these tests does not matter and an int8_t 3
    // gives "b3" while an int32_t 3 gives "3".
    if (const auto* v = std::any_cast<std::int8_t>(&value)) out += "b" + std::to_string(*v);
    else if (const auto* v = std::any_cast<std::int16_t>(&value)) out += "s" + std::to_string(*v);
    else if (const auto* v = std::any_cast<std::int32_t>(&value)) out += std::to_string(*v);
    else if (const auto* v = std::any_cast<std::string>(&value)) out += "'" + *v + "'";
    else if (const auto* v = std::any_cast<char>(&value)) out += std::string("t") + *v;
    else out += "?";
  }
  return out;
}

// One link with its starting point and the complete outcome expected, including what must stay
// untouched.
struct Case {
  const char* link;
  bool history;
  UiTag startIn;  // the panel current before the link is followed
  // Expected:
  UiTag current;
  std::string args;  // of the current panel's last show; "-" when it was not shown
  std::string heard;  // warnings, broadcasts and services called
  std::vector<UiTag> historyAfter;
};

// Templates and services go in first, then the listeners, then the manager starts. The stubs and
// listeners capture this object, so it must stay in place while they can be called.
class LinkRig {
 public:
  explicit LinkRig(UiTag startIn) {
    for (const char* name : kPanels) rig.addPanel(name);
    auto& services = Corvane::UI::shellServices();
    // Only these four kinds count as built: "Shipyard:3:1" opens the panel, while "Shipyard:2:1"
    // ends in the notBuild warning.
    services.hasBuilding = [](std::int8_t kind) { return std::set<int>{3, 57, 72, 80}.count(kind) > 0; };
    // An unusual number, so that a 77 among a panel's arguments can only have come from this
    // service.
    services.homeStation = [] { return std::optional<std::int32_t>(77); };
    services.hasCorps = [] { return false; };
    services.goToPlanet = [this](bool upgrade, bool panel) {
      heard += std::string("planet ") + (upgrade ? "T" : "F") + (panel ? "T" : "F") + ";";
    };
    // COIN becomes the char 'C', which describe prints as "tC". Another name gives an empty value,
    // and that is why "Store:GEM" cannot be followed.
    services.storeType = [](std::string_view name) { return name == "COIN" ? std::any('C') : std::any(); };
    services.enterPveBattle = [this](std::string_view type, std::int16_t sid) {
      heard += "battle " + std::string(type) + " " + std::to_string(sid) + ";";
      // The call is noted before the type is judged; refusing anything but PVE lets the test of
      // bad links use "StarMap:PVP:1".
      return type == "PVE";
    };
    formationTap = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_Select_Formation_Tap,
        Listener<std::int32_t>(this, "formation", [this](const std::int32_t& a) { heard += "tap " + std::to_string(a) + ";"; })));
    storeTap = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_Select_EquipStore_Tap,
        Listener<std::int32_t, std::int32_t, std::string>(
            this, "equip", [this](const std::int32_t& a, const std::int32_t& b, const std::string& c) {
              heard += "store tap " + std::to_string(a) + " " + std::to_string(b) + " '" + c + "';";
            })));
    UIManager& manager = rig.startManager();
    // Jump leaves the history empty, so whatever it holds later was put there by the link. The
    // main screen needs no jump, being open already after the start.
    if (startIn != UiTag::MainScreen) manager.Jump(startIn);
    // Drops the shows made while starting, so an empty journal means that the link showed nothing.
    shell_testing::ProbePanel_View::journal().clear();
  }

  std::string outcome() {
    // The banner is read only at the end, so its key comes after the other entries. This appends
    // to heard, so call it once per rig.
    if (Banner_View* banner = UITopManager::warningView(); banner && banner->gameObject().activeSelf()) {
      heard += "warning " + banner->msgKey + ";";
    }
    return heard;
  }

  shell_testing::ShellRig rig;
  std::string heard;
  // Declared after rig, so both subscriptions are destroyed before the rig is.
  Messenger::Subscription formationTap;
  Messenger::Subscription storeTap;
};

// The history flag does not decide alone. "Formation:4" pushes MainScreen even with false,
// "Building:8:2" pushes it only with true, and "Refines:4:s" gets "4,'s'" without history but the
// home station 77 with it. The rows fix these differences between link kinds.
TEST(TaskLinkNavigation, FollowsEachLinkKind) {
  const UiTag Main = UiTag::MainScreen;
  const Case cases[] = {
      {"Shipyard:3:1", true, Main, UiTag::Shipyard, "b3,1", "", {Main}},
      {"Shipyard:2:1", true, Main, Main, "-", "warning notBuild;", {}},
      {"Shipyard:5:1", true, Main, Main, "-", "warning notBuild;", {}},
      {"AmmosFactory:1:2", true, Main, Main, "-", "warning notBuild;", {}},
      {"Formation:4", false, Main, UiTag::Formation, "4", "", {Main}},
      {"Formation:4:5", true, Main, UiTag::Formation, "4,5", "", {Main}},
      {"Formation:2:1:3", true, UiTag::Formation, UiTag::Formation, "-", "tap 2;", {}},
      {"Formation:2:1:3", true, UiTag::Store, UiTag::Formation, "'SCV',2,1,3", "", {UiTag::Store}},
      {"Formation:2:1:3", false, UiTag::Store, UiTag::Formation, "'SCV',2,1,3", "", {}},
      {"Formation:1:2:3:4", true, Main, Main, "-", "", {}},
      {"Building:8:2", false, Main, UiTag::Building, "b8,2", "", {}},
      {"Building:8:2", true, Main, UiTag::Building, "b8,2", "", {Main}},
      {"ColonizeShip:True:True", true, Main, Main, "-", "planet TF;", {}},
      {"ColonizeShip:true:TRUE:x", true, Main, Main, "-", "planet TT;", {}},
      {"TurretFactory:1:2", false, Main, UiTag::TurretFactory, "1,2", "", {Main}},
      {"TurretFactory:1:2:3", false, Main, UiTag::TurretFactory, "1,2,3", "", {}},
      {"TurretFactory:1", true, Main, Main, "-", "", {}},
      {"DefendEdit:a:b:5", true, Main, UiTag::DefendEdit, "77", "", {Main}},
      {"TurretDeploy:a:b:5", false, Main, UiTag::TurretDeploy, "5,'a','b','jump'", "", {}},
      {"Store:COIN", true, Main, UiTag::Store, "tC,s-1", "", {Main}},
      {"Store:COIN:12", false, Main, UiTag::Store, "tC,s12", "", {Main}},
      {"Store:COIN:", true, Main, UiTag::Store, "tC,s-1", "", {Main}},
      {"Expedition_View", true, Main, UiTag::Expedition_View, "'0'", "", {Main}},
      {"Expedition_View:7", true, Main, UiTag::Expedition_View, "'7'", "", {Main}},
      {"StarMap:PVE:5", true, Main, Main, "-", "battle PVE 5;", {}},
      {"Corps", true, Main, UiTag::NoCorps, "1", "", {Main}},
      {"ColonizeFactory:1:2", true, Main, UiTag::ColonizeFactory, "1,2,'jump'", "", {Main}},
      {"ColonizeFactory:1:2", false, Main, UiTag::ColonizeFactory, "1,2,'jump','back'", "", {}},
      {"Equipment", false, Main, UiTag::Equipment, "77", "", {Main}},
      {"EquipStorage:1", true, Main, UiTag::EquipStorage, "1", "", {Main}},
      {"EquipStorage:1:2:3", true, Main, UiTag::EquipStorage, "1,2", "", {Main}},
      {"EquipStorage:1:2:3", true, UiTag::EquipStorage, UiTag::EquipStorage, "-", "store tap 1 2 '';", {}},
      {"Refines:4:s", false, Main, UiTag::Refines, "4,'s'", "", {}},
      {"Refines:4:s", true, Main, UiTag::Refines, "77", "", {Main}},
      {"BlueMap", true, Main, Main, "-", "warning notBuild;", {}},
      {"Rank:1", true, Main, Main, "-", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.link) + (c.history ? " with history" : " without"));
    // A new rig for each row keeps panels, history and the heard text of one link out of the next.
    LinkRig link(c.startIn);
    UIManager& manager = *link.rig.manager;
    manager.JumpToOtherPage(c.link, c.history);
    EXPECT_EQ(manager.currentTag, c.current);
    const auto& journal = shell_testing::ProbePanel_View::journal();
    // The panel counts as shown only if the last journal entry is its own show. "Formation:2:1:3"
    // followed while Formation is current broadcasts "tap 2" and shows nothing, hence "-" in that
    // row.
    const bool shown = !journal.empty() && journal.back() == "show " + Corvane::UI::UiTagName(c.current);
    EXPECT_EQ(shown ? describe(link.rig.probe(c.current)->lastArgs) : "-", c.args);
    EXPECT_EQ(link.outcome(), c.heard);
    EXPECT_EQ(manager.UIHistory, c.historyAfter);
  }
}

TEST(TaskLinkNavigation, MalformedLinksAreLoggedAndDisturbNothing) {
  // Each entry breaks in its own way: "x" is no number, "Shipyard:3" lacks a part, "store" has the
  // wrong case, and 99999 does not fit the 16-bit amount, which ends at 32767.
  for (const char* bad : {"Shipyard:x:1", "Shipyard:3", "Nope:1", "store:COIN", "Store", "Store:GEM",
                          "Store:COIN:99999", "StarMap:PVP:1", "Formation:a:b", "ColonizeShip:yes"}) {
    SCOPED_TRACE(bad);
    // Starting on Store rather than on the main screen makes an unwanted fall back to the main
    // screen visible.
    LinkRig link(UiTag::Store);
    UIManager& manager = *link.rig.manager;
    manager.JumpToOtherPage(bad);
    EXPECT_EQ(manager.currentTag, UiTag::Store);
    EXPECT_EQ(manager.UIHistory, std::vector<UiTag>{});
    EXPECT_TRUE(shell_testing::ProbePanel_View::journal().empty());
    EXPECT_EQ(link.rig.log.count(plat::LogLevel::Warning, "cannot be followed"), 1);
  }
  // An empty link is treated apart from a malformed one: it is logged as an error, not as a
  // warning.
  LinkRig link(UiTag::MainScreen);
  link.rig.manager->JumpToOtherPage("");
  EXPECT_EQ(link.rig.log.count(plat::LogLevel::Error, "finish Task Err"), 1);
}

TEST(TaskLinkNavigation, QuickNavigationComesFromTheMainSceneUnlessTheMapIsInTheHistory) {
  EXPECT_TRUE(UIManager::IsQuickNaviComeFromMainScene()) << "no panel manager";
  LinkRig link(UiTag::MainScreen);
  UIManager& manager = *link.rig.manager;
  const struct {
    std::vector<UiTag> history;
    bool fromMain;
  } cases[] = {
      {{}, true},
      {{UiTag::Store, UiTag::Corps}, true},
      {{UiTag::SLG}, false},
      {{UiTag::MainScreen, UiTag::SLG, UiTag::Store}, false},
  };
  for (const auto& c : cases) {
    // The history is set by hand, as the answer depends on whether SLG is anywhere in it, not on
    // the panel now open.
    manager.UIHistory = c.history;
    EXPECT_EQ(UIManager::IsQuickNaviComeFromMainScene(), c.fromMain);
  }
}

}  // namespace
