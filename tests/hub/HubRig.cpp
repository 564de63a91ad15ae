/*
 * Builds the hub in a fixed order for each test and clears its process-wide state around it. The
 * constructor hands resetHub to the UiRig base, fills small tables, publishes them, installs the
 * recorder, shell, managers and hub, adds probe panels, and only then initialises the managers and
 * starts. Afterwards tests drive it through makePlayer, openMain and reply, which share the static
 * player and the registered net handlers.
 */
#include "tests/hub/HubRig.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "tests/hub/HubProbe.h"
#include "tests/hub/HubViews.h"

#include "base/workers/SCVManager.h"
#include "battle/session/BattleManager.h"
#include "commerce/activity/FestivalActivityManager.h"
#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "core/contents/GameContents.h"
#include "core/scene/SceneHooks.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimerClock.h"
#include "hub/HubPlatform.h"
#include "app/HubWiring.h"
#include "scene/camera/CameraEffect.h"
#include "scene/camera/TBOrbit.h"
#include "hub/main/MainScreen_Model.h"
#include "login/LoginWiring.h"
#include "login/role/StationScene.h"
#include "platform/sys/Clipboard.h"
#include "player/CommonManager.h"
#include "player/GameRequests.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "social/chat/POP_Announce_View.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/Corps_Model.h"
#include "strategy/colonize/SkinManager.h"
#include "player/map/Slg.h"
#include "tests/support/TableRows.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/ShellWiring.h"

namespace hub_testing {

using testing_support::row;

// Static because the base constructor receives it before HubRig's own members exist; it may
// therefore touch only process-wide state. A new hub static that outlives a test needs its reset
// here.
void HubRig::resetHub() {
  uninstallHubViews();
  Player::player.reset();
  GeneralManager::ResetForTests();
  SampleFactoryComponent::setTables(nullptr);
  SetGameRequestSender({});
  playerServices() = PlayerServices{};
  snapshotSections() = defaultSnapshotSections();
  PopupOpeners::ResetForTests();
  setSceneHooks({});
  setStationScene({});
  UIEffectManager::SetHooks({});
  POP_Announce_View::onClose = {};
  MainScreen_View::ResetForTests();
  MainScreen_Model::ResetForTests();
  StatusBar_View::ResetForTests();
  StatusBar_Model::ResetForTests();
  BattleManager::ResetForTests();
  Slg::ResetForTests();
  SCVManager::ResetForTests();
  StoreViewManager::ResetForTests();
  FestivalActivityManager::ResetForTests();
  HubPlatform::ResetForTests();
  SkinManager::Skins.clear();
  TBOrbit::mainOrbit.reset();
  TBOrbit::locations.clear();
  CameraEffect::m_mainCameraEffect.reset();
  Corps_Model::creatUb = Corps_Model::buyMaster = 0;
  CorpsManager::corpsId.clear();
  CorpsManager::myCorp.reset();
  plat::Clipboard::ResetForTests();
  GameContents::setContents(nullptr);
}

HubRig::HubRig(Login login) : UiRig(&HubRig::resetHub) {
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  auto center = row<CenterBuilding>(101);
  center->type = Player::BLD_COMMAND_CENTER;
  center->metalCap = 1000;
  center->crystalCap = 500;
  t->buildingSample.Add(center);
  auto crystalStore = row<StoreBuilding>(106);
  crystalStore->type = Player::BLD_CRYSTAL_STORE;
  crystalStore->crystalCap = 500;
  crystalStore->level = 1;
  t->buildingSample.Add(crystalStore);
  // Three levels needing 1000, 2000 and 3000 experience.
  for (std::int16_t lv = 1; lv <= 3; ++lv) {
    auto l = row<PlayerLevel>(lv);
    l->level = lv;
    l->needExp = lv * 1000;
    t->playerLevelSample.Add(l);
  }
  for (std::int16_t sid = 1; sid <= 3; ++sid) {
    auto r = row<MilitaryRank>(sid);
    r->rankIcon = "IC_Rank_" + std::to_string(sid);
    // The ranks start at scores 0, 100 and 200. The first two need 100 more for the next; the
    // third needs 0, as no rank follows it.
    r->minScore = (sid - 1) * 100;
    r->needScore = sid == 3 ? 0 : 100;
    t->miltaryRank.Add(r);
  }
  t->colonizeStation.Add(row<ColonizeStation>(601));
  tables = t;
  // Published before the managers are installed and initialised, so rows they look up on the way
  // are already there.
  SampleFactoryComponent::setTables(t);
  requests.install();
  // As the login road installs them before the features.
  Corvane::UI::InstallShell();
  InstallCommonManager();
  if (login == Login::Registered) InstallLoginManager();
  InstallHub();
  PopupOpeners::RegisterViews();
  // The callback holds this rig in a process-wide service table; resetHub drops it by assigning a
  // fresh PlayerServices.
  playerServices().callHost = [this](const std::string& method, const std::string& arg) {
    hostCalls.push_back(method + "(" + arg + ")");
  };
  plat::ui::TemplateRegistry::Register<HubProbe_View>("HubProbe_View");
  for (const char* name : {"Building", "Commander", "Corps", "NoCorps", "AllMissions", "EquipStorage", "Expedition_View",
                           "GameSetting", "Store", "FestivalActivity", "NoviceActivity", "WeekReward", "MonthCardReward",
                           "BattlePass_View", "Formation", "ColonizeShip", "Rank"}) {
    // All these panels share the one probe template, so a command that opens one can be checked
    // without the real screen.
    addProbePanel(name, "HubProbe_View");
  }
  // Has to follow the installs above, which register the managers; the next call registers the
  // handlers that reply looks up.
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  start();
}

// Stops here, while the recorder, host calls and tables are still alive, since members are
// destroyed after this body.
HubRig::~HubRig() { stop(); }

// Replaces any earlier player, so references to the old one must not be kept. Level and honor ids
// 1 match rows the constructor added.
Player& HubRig::makePlayer() {
  Player::player = std::make_shared<Player>();
  Player& p = *Player::player;
  p.roleName = "Kai";
  p.UserId("u-1");
  p.LevelSid(1);
  p.HonorSid(1);
  return p;
}

void HubRig::reply(std::int16_t id, const testing_support::Bytes& body) {
  testing_support::Bytes whole;
  // The id is written in front of the body and read off again, so the handler gets a buffer laid
  // out like a whole reply with its position at the body. A handler for the id must be registered.
  whole.i16(id).append(body.data());
  Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(whole.data()));
  b.readShort();
  GeneralManager::FindHandler(id)(id, b);
}

MainScreen_View& HubRig::openMain() {
  // A player the test has already prepared is kept; the default one is made only when there is
  // none, before the first panel opens.
  if (!Player::player) makePlayer();
  startManager();
  return *panelComponent<MainScreen_View>(Corvane::UI::UiTag::MainScreen);
}

}  // namespace hub_testing
