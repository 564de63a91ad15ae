// The client's real wiring: the main job's road (HubRun::MakeRoad) into "universe"'s
// first panel, the main screen, against the stand-in servers; then every view slot a
// model expects has its view and every hook table the client fills is full, except the
// slots listed below with the reason each stays empty. A slot added later and left
// unfilled fails.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/HubRun.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/ViewSlot.h"
#include "core/WiringInventory.h"
#include "tests/hub/HubRoadRig.h"

namespace {

// The slots the running client leaves empty, each with its reason: a test seam whose
// empty value is the client's own way; what the desktop host stands in for; a slot the
// client does not need (not needed: why).
struct EmptyOnPurpose {
  // Compared as text with the name a hook table reports, so the spelling must match exactly,
  // including a "::hooks" ending where the table's name has one.
  const char* table;
  // The slot's name within that table. It identifies a slot only together with the table:
  // "warning" stands under StarMapManager::hooks and ColonizeManager::hooks, and each needs its
  // own entry.
  const char* slot;
  // For the reader alone: the test never looks at it, so a changed wording cannot make a check
  // pass or fail.
  const char* reason;
};
// An entry is a claim in both directions. The slot must exist in a table, and it must be empty in
// the running client; filling it makes the test fail until the entry is removed. The order of
// entries has no effect, and a repeated entry counts once, since they are gathered in a set.
const EmptyOnPurpose kEmptyOnPurpose[] = {
    {"AccountPopupServices", "devicePlatform", "test seam: empty is this build's platform"},
    {"AccountPopupServices", "accountChannel", "test seam: empty is the boot's account channel"},
    {"AccountPopupServices", "inLoginScene", "test seam: empty asks whether the active scene is the login scene"},
    {"AccountPopupServices", "sendMail", "test seam: empty sends on the game connection"},
    {"RoleServices", "send", "test seam: empty sends on the game connection"},
    {"LoginScreenHooks", "versionFile", "test seam: empty reads the package's text asset"},
    {"LoginScreenHooks", "prefs", "test seam: empty is the process's stored settings"},
    {"LoginScreenHooks", "randomBelow", "test seam: empty is the engine's random source"},
    {"LoginScreenHooks", "popWarning", "test seam: empty is the overlay's warning"},
    {"LoginScreenHooks", "popPolicy", "test seam: empty is the overlay's policy pop-up"},
    {"LoginScreenHooks", "policyOpen", "test seam: empty asks the overlay"},
    {"LoginScreenHooks", "sendServerLanguage", "test seam: empty sends on the game connection"},
    {"LoginScreenHooks", "fadeIn", "test seam: empty is the scene camera's fade"},
    {"SettingsServices", "send", "test seam: empty sends on the game connection"},
    {"SettingsServices", "callHost", "test seam: empty calls the current host"},
    {"SettingsServices", "quitApp", "test seam: empty quits the application"},
    {"SettingsServices", "playSound", "test seam: empty plays through the sound kit"},
    {"SettingsServices", "prefs", "test seam: empty is the process's stored settings"},
    {"SettingsServices", "loginManager", "test seam: empty finds the login manager"},
    {"SettingsServices", "popupParent", "test seam: empty is the panel manager's object"},
    {"SettingsServices", "playMainTheme", "test seam: empty switches the music manager"},
    {"SettingsServices", "setMainSceneVisible", "test seam: empty is the scene reference's"},
    {"SettingsServices", "logout", "test seam: empty logs out through the network pump"},
    {"SettingsServices", "exitGame", "test seam: empty exits through the network pump"},
    {"SettingsServices", "fadeToBlack", "test seam: empty is the scene camera's fade"},
    {"StarMapManager::hooks", "openCollectionPage", "test seam: empty is the shared pop-up opener"},
    {"StarMapManager::hooks", "warning", "test seam: empty is the overlay's warning"},
    {"ColonizeManager::hooks", "warning", "test seam: empty is the overlay's warning"},
    {"ColonizeManager::hooks", "success", "test seam: empty is the overlay's notice"},
    {"ColonizeManager::hooks", "playSound", "test seam: empty plays through the sound kit"},
    {"ColonizeManager::hooks", "freeUpgradeWorker", "test seam: empty is the worker pool's"},
    {"ColonizeManager::hooks", "marchStations", "test seam: empty reads the map model's colonize stations"},
    {"ShipStateManger::hooks", "warning", "test seam: empty is the overlay's warning"},
    {"SkinManager::hooks", "warning", "test seam: empty is the overlay's warning"},
    {"SkinManager::hooks", "success", "test seam: empty is the overlay's notice"},
    {"DefendEdit_View::hooks", "back", "test seam: empty follows the panel history"},
    {"MaterialInfoData::hooks", "switchToPVE", "test seam: empty is the battle manager's switch to PVE"},
    {"TurretDeploy_View::hooks", "newPlayerGuide", "test seam: empty asks the missions' guide state"},
    {"CorpsBossManager::hooks", "warning", "test seam: empty is the overlay's warning"},
    {"ResourcesLoader::Hooks", "removeEffect", "test seam: empty destroys the copy"},
    {"ResourcesLoader::Hooks", "battlePoolCap", "test seam: empty is the settings object's cap, else 250"},
    {"ProcessServices", "lua", "test seam: empty is the process's Lua environment"},
    {"ProcessServices", "systemLanguage", "host's: the desktop host reports no phone language (Other)"},
    {"ProcessServices", "utcOffsetMinutes", "test seam: empty is the system's zone"},
    {"ProcessServices::sound", "setGlobalVolume", "not needed: the UI toolkit keeps no global volume of its own; the effect sounds (SoundKit) play only while the effect switch is on"},
    {"Corvane::Net::ClientHooks", "startEchoProbe", "host's: no network check probe on the desktop host; the check ends at once"},
    {"PlayerServices", "setPushAlias", "host's: the push service is the host application's; the desktop host has none"},
    {"PlayerServices", "setPushTags", "host's: the push service is the host application's; the desktop host has none"},
    {"MainViewManager::hooks", "mainScreenCurrent", "test seam: empty asks the live panel manager"},
    {"MainViewManager::hooks", "panelManagerExists", "test seam: empty asks the live panel manager"},
    {"MainViewManager::hooks", "mainScreenReady", "test seam: empty asks the main screen"},
    {"MainViewManager::hooks", "newPlayerGuide", "test seam: empty asks the missions' guide state"},
    {"MainViewManager::hooks", "show", "test seam: empty shows the kind's own pop-up"},
    {"LoginServices", "send", "test seam: empty sends on the game connection"},
    {"LoginServices", "connect", "test seam: empty connects through the network pump"},
    {"LoginServices", "checkQuickLogin", "test seam: empty is the network pump's delayed login start"},
    {"LoginServices", "resetPing", "test seam: empty is the network pump's heartbeat answer"},
    {"LoginServices", "recordPingRoundTrip", "test seam: empty records on the attached error reporter"},
    {"LoginServices", "probe", "test seam: empty is a real non-blocking connect"},
    {"LoginServices", "realtime", "test seam: empty is the engine's clock"},
    {"LoginServices", "host", "test seam: empty calls the current host"},
    {"LoginServices", "prefs", "test seam: empty is the process's stored settings"},
    {"LoginServices", "settings", "test seam: empty is the settings object"},
    {"LoginServices", "popWarning", "test seam: empty is the overlay's warning"},
    {"LoginServices", "popSuccess", "test seam: empty is the overlay's notice"},
    {"LoginServices", "popDialog", "test seam: empty is the overlay's dialog"},
    {"LoginServices", "openUrl", "test seam: empty opens through the platform's opener"},
    {"LoginServices", "quitApp", "test seam: empty quits the application"},
    {"LoginServices", "setLanguage", "test seam: empty sets the localisation's language"},
    {"LoginServices", "currentLanguage", "test seam: empty is the localisation's language"},
    {"LoginServices", "systemLanguage", "test seam: empty is the process's system language"},
    {"LoginServices", "activeScene", "test seam: empty asks the engine's scenes"},
    {"LoginServices", "loadSceneAsync", "test seam: empty loads through the engine's scenes"},
    {"LoginServices", "initPreloader", "test seam: empty starts the template preloader on the boot component"},
    {"LoginServices", "preloaderPercent", "test seam: empty is the template preloader's percentage"},
    {"LoginServices", "delay", "test seam: empty is the timer service"},
    {"LoginServices", "cancel", "test seam: empty is the timer service"},
    {"LoginServices", "releaseTimers", "test seam: empty is the timer service"},
    {"LoginServices", "persistentDataPath", "test seam: empty is the process's data folder"},
    {"LoginServices", "removeFile", "test seam: empty removes through the file system"},
    {"LoginServices", "deviceModel", "host's: the desktop host has no device model; empty keeps the login request's bytes"},
    {"LoginServices", "operatingSystem", "host's: the desktop host has no system text; empty keeps the login request's bytes"},
    {"LoginServices", "reporterVersion", "host's: the desktop host has no error reporter version; empty keeps the login request's bytes"},
    {"LoginServices", "playerExists", "test seam: empty asks the player model"},
    {"LoginServices", "readSnapshot", "test seam: empty reads into the player model"},
    {"LoginServices", "roleText", "test seam: empty builds it from the player model"},
    {"LoginManager::roleHooks", "pingWarning", "test seam: empty sends on the attached error reporter"},
    {"LoginManager::roleHooks", "panelRoot", "test seam: empty is the panel manager's object"},
    {"MainScreen_View", "resetPing", "test seam: empty is the network pump's heartbeat answer"},
    {"SpaceStationBehaviour", "sendMission", "test seam: empty is the login manager's ColonizeSendMission"},
    {"EnterPveBattle", "openStarMap", "test seam: empty enters the panel manager's star map"},
    {"AtkFleet", "reportSerializeError", "test seam: empty sends 3006/31 through the game request sender"},
    {"RefineryScene::hooks", "currentPanel", "test seam: empty asks the live panel manager"},
    {"CombatUnit", "raiseNextUid", "not needed: the defence editor counts its next uid from the units it is given"},
};

// Compares the wiring inventory with the list in three passes: view slots must have views, hook
// slots must be filled exactly when they are not listed, and listed entries must match a slot that
// was really met. The middle pass gathers what the last one needs.
TEST(ClientWiring, EveryViewSlotHasItsViewAndEveryHookTableIsFullButForTheListedSlots) {
  hub_testing::HubRoad r(true);
  // These are assertions that end the test, because slots inspected before the road has reached
  // the main screen would be reported empty merely for not being filled yet.
  ASSERT_TRUE(r.started);
  ASSERT_TRUE(r.runUntil([&] { return r.road->finished(); }));
  ASSERT_TRUE(HubRun::MainScreenFirst());

  // An empty inventory would let the loop below pass without checking anything, so it counts as a
  // failure in itself.
  EXPECT_FALSE(wiring::viewSlots().empty());
  for (const ViewSlotLog* slot : wiring::viewSlots()) {
    // An expectation rather than an assertion, so one run names every slot without a view instead
    // of stopping at the first.
    EXPECT_TRUE(slot->HasView()) << slot->interfaceName() << " has no view registered";
  }

  // Holds copies as std::string, so that lookups compare characters; pairs of const char* would
  // compare addresses and could miss equal names.
  std::set<std::pair<std::string, std::string>> listed;
  for (const EmptyOnPurpose& e : kEmptyOnPurpose) listed.emplace(e.table, e.slot);
  // Each slot met in the tables, filled or empty, for the check in the opposite direction at the
  // end.
  std::set<std::pair<std::string, std::string>> seen;
  EXPECT_FALSE(wiring::hookTables().empty());
  for (const HookTableEntry* table : wiring::hookTables()) {
    for (const HookSlot& slot : table->slots()) {
      const std::pair<std::string, std::string> key{table->name(), slot.name};
      seen.insert(key);
      // For example, {"RoleServices", "send"} is listed, so a filled slot fails here; a slot of
      // the same table that is not listed takes the other branch and fails when empty. A newly
      // added slot therefore needs either a filler in the client or an entry with its reason.
      if (listed.contains(key)) {
        EXPECT_FALSE(slot.filled) << table->name() << "::" << slot.name << " is filled: take it off the list";
      } else {
        EXPECT_TRUE(slot.filled) << table->name() << "::" << slot.name << " is empty in the running client";
      }
    }
  }
  // Without this pass an entry whose slot was renamed or removed would stay in the list unnoticed,
  // since the loop above visits only slots that exist. After a rename both sides report: the old
  // name here, and the new one above if it is empty.
  for (const auto& [table, slot] : listed) {
    EXPECT_TRUE(seen.contains({table, slot})) << table << "::" << slot << " is listed but no table has it";
  }
}

// In the running client the battle clock runs down in the network pump by the physics
// steps, whichever panel is up (here the main screen, no battle screen open), only while
// it is started and the battle is not paused.
TEST(ClientWiring, TheNetworkPumpRunsTheBattleClockWhicheverPanelIsUp) {
  // Builds a road of its own, so this test does not depend on the one before it having run.
  hub_testing::HubRoad r(true);
  ASSERT_TRUE(r.started);
  ASSERT_TRUE(r.runUntil([&] { return r.road->finished(); }));
  ASSERT_TRUE(HubRun::MainScreenFirst());
  // The clock and the pause are static state that outlives the test, so they are put back on
  // leaving the scope, also when an expectation has failed. Being declared after the road, this
  // object is destroyed first: the clock is already stopped and the pause lifted when the road is
  // torn down.
  struct Restore {
    ~Restore() {
      BattleManager::startRemainTime = false;
      BattleManager::battleRemainTime = 0.0f;
      BattleSceneBehaviour::PauseTime(false);
    }
  } restore;
  // The condition never holds, so runUntil uses up its whole frame count and its result says
  // nothing here. The count is one second divided by the frame length, cut to a whole number: a
  // frame of 0.25 seconds would give 4 frames.
  const auto oneSecond = [&r] { r.runUntil([] { return false; }, static_cast<int>(1.0 / hub_testing::kRoadFrameSeconds)); };

  // Sets the full time before the clock is started and before any frame runs, so that the first
  // second is counted from a known value.
  BattleManager::ResetBattleTime();
  BattleManager::startRemainTime = true;
  oneSecond();
  // One second below a full time of about 210. The tolerance accepts 208.95 to 209.05, which
  // leaves room for rounding and for a physics step falling just inside or outside the second.
  // Raising or lowering the battle's full time means changing this number too.
  EXPECT_NEAR(BattleManager::battleRemainTime, 209.0f, 0.05f);
  // The reference for both checks below; neither of them allows the clock to move from it.
  const float counted = BattleManager::battleRemainTime;
  // The clock stays started here, so the pause alone has to hold it.
  BattleSceneBehaviour::PauseTime(true);
  oneSecond();
  // Exact equality is meant, although these are floats: when no step is subtracted the value stays
  // the same to the bit, and a tolerance could hide a single small step.
  EXPECT_EQ(BattleManager::battleRemainTime, counted) << "not while the battle is paused";
  // The pause is lifted and the clock stopped with no frame between them. A frame run in between
  // would count down and break the comparison with the earlier value. With the pause gone, only
  // the cleared flag can hold the clock in the next second.
  BattleSceneBehaviour::PauseTime(false);
  BattleManager::startRemainTime = false;
  oneSecond();
  EXPECT_EQ(BattleManager::battleRemainTime, counted) << "not once the clock is stopped";
}

}  // namespace
