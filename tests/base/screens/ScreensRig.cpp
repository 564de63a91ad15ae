/*
 * Builds the shared setup for the screen tests: a small set of table rows, a fresh player with an
 * empty building map, a recorder in place of the request sender, and the registrations the screens
 * need before the rig starts. The process-wide state behind all this goes back to its empty form
 * in resetScreens, which the base class receives as a function pointer. Tests then shape the
 * player with own, startJob and holdHourglasses, which put copies of table rows and running jobs
 * where the screens look for them.
 */
#include "tests/base/screens/ScreensRig.h"

#include "base/BaseComponents.h"
#include "core/contents/GameContents.h"
#include "core/tables/SampleFactoryComponent.h"
#include "player/GameRequests.h"
#include "player/PlayerServices.h"
#include "player/PlayerTimers.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/TableRows.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/effects/UIEffectManager.h"

namespace screens_testing {

using testing_support::row;

// These are statics that outlive a single rig, so anything a test installs in them would leak into
// the next one. A new static that the screens depend on belongs here too.
void ScreensRig::resetScreens() {
  Player::player.reset();
  SampleFactoryComponent::setTables(nullptr);
  SetGameRequestSender({});
  playerServices() = PlayerServices{};
  PopupOpeners::ResetForTests();
  UIEffectManager::SetHooks({});
  GameContents::setContents(nullptr);
  ResetBaseScreensForTests();
}

ScreensRig::ScreensRig() : UiRig(&ScreensRig::resetScreens) {
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  // Centres get sids 101 to 103 for levels 1 to 3, so sid 102 is the level 2 centre with metalCap
  // 2000 and energyCap 100. Tests rely on these numbers.
  for (std::int32_t lv = 1; lv <= 3; ++lv) {
    auto center = row<CenterBuilding>(static_cast<std::int16_t>(100 + lv));
    center->type = Player::BLD_COMMAND_CENTER;
    center->level = lv;
    center->name = "bld_center";
    center->metalCap = 1000 * lv;
    center->crystalCap = 500 * lv;
    center->energyCap = 50 * lv;
    center->proEnergy = 5 * lv;
    center->mineralCap = 300 * lv;
    t->buildingSample.Add(center);
  }
  // Hangars are sids 571 and 572, with storePop 20 and 40.
  for (std::int32_t lv = 1; lv <= 2; ++lv) {
    auto hangar = row<HangarBuilding>(static_cast<std::int16_t>(570 + lv));
    hangar->type = Player::BLD_HANGAR;
    hangar->level = lv;
    hangar->storePop = 20 * lv;
    t->buildingSample.Add(hangar);
  }
  for (std::int16_t sid = 1; sid <= 3; ++sid) {
    auto glass = row<TimeHourglass>(sid);
    glass->name = "hourglass_" + std::to_string(sid);
    glass->path = "IC_glass_" + std::to_string(sid);
    t->timeHourglassSample.Add(glass);
  }
  tables = t;
  SampleFactoryComponent::setTables(t);
  requests.install();
  Player::player = std::make_shared<Player>();
  // own() writes through this map, so it has to exist before a test calls it.
  Player::player->Buildings(std::make_shared<Player::BuildingMap>());
  RegisterBaseScreens();
  PopupOpeners::RegisterViews();
  // The cameras of the refinery cells' model views, as the client registers them.
  RegisterServiceComponents();
  plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
  for (const char* name : {"MainScreen", "EquipStorage", "ColonizeShip", "TurretFactory", "RefineBuilding"}) {
    addProbePanel(name, "Probe_View");
  }
  // Comes last, so that tables, player, views and templates are all in place when the rig starts.
  start();
}

// Stopping here rather than in the base keeps the recorder and the tables alive meanwhile, since
// members are destroyed right after this body.
ScreensRig::~ScreensRig() { stop(); }

// The map and the caller share one object, so a later edit by the test is what the player holds.
// Entries are keyed by type: own(102) after own(101) replaces the first centre. The sid must be
// one of the building rows, as the result is used unchecked.
std::shared_ptr<Building> ScreensRig::own(std::int16_t sid) {
  auto copy = std::dynamic_pointer_cast<Building>(tables->buildingSample.getInstance(sid));
  (*player().Buildings())[copy->type] = copy;
  return copy;
}

// Touches only the building passed in, replacing its previous job, and leaves the player alone.
// The returned job is shared, so it stays valid even when the building was a temporary.
std::shared_ptr<TimeEvent> ScreensRig::startJob(Building& building, std::int32_t remain, std::int32_t total,
                                                bool firstBuild) {
  auto job = std::make_shared<BuildingEvent>();
  job->buildingType = building.type;
  job->isBorn = firstBuild;
  job->InitEvent(remain, total);
  building.upgradeEvent = job;
  return job;
}

// Replaces the whole list instead of adding to it. A count of 0 still gives an entry, which is how
// tests get an hourglass row with none owned.
void ScreensRig::holdHourglasses(const std::vector<std::pair<std::int16_t, std::int32_t>>& counts) {
  Player::HourglassList& list = player().TimeHourglassList();
  list.clear();
  for (const auto& [sid, n] : counts) {
    auto glass = std::dynamic_pointer_cast<TimeHourglass>(tables->timeHourglassSample.getInstance(sid));
    glass->count = n;
    list.push_back(glass);
  }
}

}  // namespace screens_testing
