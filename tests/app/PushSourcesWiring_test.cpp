/*
 * Checks which local notifications are scheduled when the game pauses, given timers, marches,
 * build queues and protection time held in process-wide state. The fixture clears that state,
 * points the timer clock at its own field and attaches the push component, all before a test body
 * registers the features. Each test then fills in the state and calls background(), which pauses
 * the harness and reads the scheduled texts from the recording host. The clock moves when a test
 * adds to the field, so no test waits for real time.
 */
#include "app/PushSourcesWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ClientPlayerFeatures.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/workers/SCVManager.h"
#include "battle/ammo/AmmoManager.h"
#include "core/GeneralManager.h"
#include "core/boot/BootComponents.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/host/DesktopHost.h"
#include "player/Player.h"
#include "player/PlayerFeatures.h"
#include "player/PlayerServices.h"
#include "player/PlayerWiring.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "tests/support/Harness.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShipyardWire.h"
#include "ui/popups/PopupOpeners.h"

namespace {

using testing_support::ShipyardQueue;

// The push manager as the login road makes it, on the boot object, with the game
// scene reached; the features' state set by each test.
class PushSourcesTest : public ::testing::Test {
 protected:
  PushSourcesTest() {
    // The state is static and outlives a fixture, so leftovers from an earlier test in the same
    // process are cleared before anything is set up.
    reset();
    // The lambda reads the field through this on every call, so a later change to now is seen at
    // once.
    setTimerClock([this] { return now; });
    setProcessServices({});
    SampleFactoryComponent::setTables(std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{}));
    // Takes the same host object that background() inspects; with another one the scheduled calls
    // would not show up there.
    InstallPlayerWiring({host, {}, [] { return true; }, {}});
    // ClientPlayerFeatures is left unregistered here, so the component exists first and each test
    // chooses when the features appear.
    BootComponents::AttachTo("PushMessage", h.engine().CreateObject("Boot"));
    h.frames(1);
  }
  // Runs before the members are destroyed, so the clock lambda is dropped while the field it reads
  // still exists.
  ~PushSourcesTest() override { reset(); }
  testing_support::ScopedTexts texts{{{"slg_Marching_Completed", "done:{0}"}}};

  static void reset() {
    BootComponents::ResetForTests();
    GeneralManager::ResetForTests();
    PopupOpeners::ResetForTests();
    playerServices() = PlayerServices{};
    playerFeatures().Unregister(ClientPlayerFeatures::instance());
    Player::player.reset();
    SCVManager::ResetForTests();
    Slg::ResetForTests();
    GalaxyBattleManager::ResetForTests();
    AmmoManager::ResetForTests();
    TimeEventManager::Instance().Release();
    SampleFactoryComponent::setTables(nullptr);
    setProcessServices({});
    setTimerClock({});
  }

  // The notifications scheduled when the game goes to the background (and comes back).
  std::vector<std::string> background() {
    // Forgets calls from earlier pauses, so a repeated background() returns this pause's
    // notifications alone.
    host->clearCalls();
    h.pause(1);
    std::vector<std::string> scheduled;
    for (const auto& call : host->calls()) {
      // The first argument is one text ending in the delay, such as "Kestrion,scv_tip_5,30".
      if (call.method == "AddLocalNotification") scheduled.push_back(call.args.at(0));
    }
    return scheduled;
  }

  std::shared_ptr<TimeEvent> timer(std::int32_t seconds) {
    auto event = std::make_shared<TimeEvent>();
    event->InitEvent(seconds, seconds);
    return event;
  }

  // What is left of a march is total minus past: 20 and 4 give the 16 expected for the attack
  // fleet.
  static std::shared_ptr<FleetMarch> march(std::int32_t total, float past) {
    auto m = std::make_shared<FleetMarch>();
    m->totalTime() = total;
    m->pastTime() = past;
    return m;
  }

  // Writes the queues as wire bytes and has the manager parse them, so it must be installed first:
  // Find() is dereferenced unchecked.
  static void readShipQueues(const std::vector<ShipyardQueue>& queues) {
    testing_support::Bytes out;
    testing_support::writeShipyardQueueSet(out, queues);
    Corvane::Net::ByteBuffer in(std::vector<std::uint8_t>(out.data()));
    ShipFactoryManager::Find()->bytesReadPipelines(in);
  }

  testing_support::LogCapture log;
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  float now = 10;
  // Declared last, so it is destroyed first, while the host and the clock field still exist.
  testing_support::Harness h;
};

// Every feature holding something that ends: the manager, made before the features
// were installed, reads them once they are, each at its own time in its order.
TEST_F(PushSourcesTest, EachFeatureReachesTheNotificationsOnceInstalledAfterTheManager) {
  SCVManager::UseTechUp(timer(30), 9);
  Slg& map = Slg::instance();
  map.PushBegintime = 7200;
  GalaxyBattleManager::nextOpenTime = 50;
  Player::player = std::make_shared<Player>();
  Player::player->RemainSafeTime(70);
  ASSERT_TRUE(InstallShipFactoryManager());
  GeneralManager::InitManager();
  // Two queues end after 120 and 300, yet one ship notification is expected, carrying the later
  // time, 300.
  readShipQueues({{0, 2, {{.type = 3, .count = 1, .buildTime = 120}}}, {1, 3, {{.type = 5, .count = 1, .buildTime = 300}}}});
  auto ammo = std::make_shared<PipelineData>();
  ammo->m_type = 1;
  ammo->m_buildCount = 1;
  ammo->m_buildTime = 12;
  AmmoManager::ammoPipeline().AddBuildData(ammo);
  auto station = std::make_shared<ColonizeStation>();
  station->uid = 9;
  station->type = 2;
  // 40 less 15.5 leaves 24.5, expected as 24: the fraction is dropped.
  auto colonize = march(40, 15.5f);
  colonize->slgColonize = std::make_shared<FleetColon>(station, 0);
  map.slgColonMarth.insert_or_assign(9, colonize);
  auto attack = march(20, 4);
  attack->fname = "Alpha";
  map.slgAtkMarth.insert_or_assign(3, attack);

  EXPECT_EQ(background(), std::vector<std::string>{"Kestrion,ResourcesReceive,21600"}) << "nothing installed yet";

  playerFeatures().Register(ClientPlayerFeatures::instance());
  // Comparing whole vectors checks the order as well as the texts.
  EXPECT_EQ(background(), (std::vector<std::string>{
                              "Kestrion,scv_tip_5,30",
                              "Kestrion,ResourcesReceive,21600",
                              "Kestrion,Slg_Begin_Push,7200",
                              "Kestrion,Galaxy_Battle_Begin_Push,50",
                              "Kestrion,ProtectiveFailure,70",
                              "Kestrion,Ship_ProductionCompleted,300",
                              "Kestrion,ammoFinished,12",
                              "Kestrion,done:Managecolonize_type2_nameR 9,24",
                              "Kestrion,done:FleetAlpha,16",
                          }));

  // Time runs on: each delay is what is left now, except the two map times, as last received.
  now += 5;
  const auto later = background();
  // Stops the test before the indexing below could run past the end; after 5 seconds even the
  // shortest delay, 12, has not run out.
  ASSERT_EQ(later.size(), 9u);
  EXPECT_EQ(later[0], "Kestrion,scv_tip_5,25");
  EXPECT_EQ(later[2], "Kestrion,Slg_Begin_Push,7200");
  EXPECT_EQ(later[3], "Kestrion,Galaxy_Battle_Begin_Push,50");
  EXPECT_EQ(later[4], "Kestrion,ProtectiveFailure,65");
}

// A feature that is not running gives nothing: no player, no shipyard manager, a
// colonize march that lost its station (named without it), an ended protection.
TEST_F(PushSourcesTest, FeaturesNotRunningGiveNothingAndNeverFail) {
  playerFeatures().Register(ClientPlayerFeatures::instance());
  EXPECT_EQ(background(), std::vector<std::string>{"Kestrion,ResourcesReceive,21600"});

  Player::player = std::make_shared<Player>();
  // Ends before the second pause, since the clock moves on by 6.
  Player::player->RemainSafeTime(5);
  // Expected as 8, which is 10 less 2, although the clock moves by 6 after the march is stored:
  // its delay follows its own past time.
  Slg::instance().slgColonMarth.insert_or_assign(4, march(10, 2));
  now += 6;
  EXPECT_EQ(background(),
            (std::vector<std::string>{"Kestrion,ResourcesReceive,21600", "Kestrion,done:Manage,8"}));
}

}  // namespace
