/*
 * Brings up the factory screen with its services and gives tests the means to drive it and read
 * what it did. Tests call open, act through clicks, model calls or server replies, and then
 * compare the recorded requests, warnings, sounds, offers and stage calls. The player, the
 * managers and the notices are shared by the whole process, so two rigs must not live at once;
 * resetAll, handed to the base, puts them back. Time moves only when a test runs a frame or
 * advances the clock.
 */
#pragma once
// The turret factory screen on the shell's rig: the player with crystal, coin,
// four free workers and the turret factory at level 1 (rows 3001, 3101, 3201 and
// guard 4001), the turret and guard services on the fixture rows, the package's
// TurretFactory template, requests, warnings, sounds, coin offers and the stage's
// calls recorded, probe panels for the warehouse and the main screen.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseComponents.h"
#include "base/guards/GuardManager.h"
#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceWiring.h"
#include "base/turrets/TurretManager.h"
#include "base/turrets/factory/FactoryStage.h"
#include "base/turrets/factory/TurretFactory_View.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ByteBuffer.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "tests/base/turrets/DefenceRig.h"
#include "tests/support/DefenceTables.h"
#include "tests/support/HexBytes.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/PlayerSampleTables.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "tests/support/PlayerViewStub.h"
#include "ui/popups/PopupOpeners.h"

namespace factory_tests {

using testing_support::Bytes;
using Corvane::UI::UiTag;

// The root that at() puts before a path. The shared dialog and the speed-up pop-up lie outside
// this panel, so tests name them by full path.
inline constexpr const char* kPanel = "UIRoot/UIManager/TurretFactory";

class FactoryRig : public testing_support::UiRig {
 public:
  testing_support::PlayerViewStub playerScreens;
  // needAnchors: the host asks for the anchors to be set anew.
  explicit FactoryRig(bool needAnchors = false) : UiRig(&FactoryRig::resetAll) {
    // Set before the screen exists, so that it is in force when the view opens. The destructor
    // takes it away again because resetAll does not touch it.
    if (needAnchors) processServices().needSetAnchor = [] { return true; };
    auto t = testing_support::playerSampleTables();
    testing_support::addDefenceTables(*t);
    // The same object the game code reads through SampleFactoryComponent, so a row changed through
    // this member changes what the screen shows.
    tables = t;
    SampleFactoryComponent::setTables(t);
    requests.install();
    Player::player = std::make_shared<Player>();
    p().Crystal(1000);
    p().Coin(50);
    // The map must be there before factory() is called, which writes into it without a null check,
    // and tables must be set by then too.
    p().Buildings(std::make_shared<Player::BuildingMap>());
    factory(7201);
    InstallSCVManager();
    InstallDefence();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    SCVManager::ResetForTests();
    // Total and available are equal, so no worker is busy at the start.
    SCVManager::TotalCount(4);
    SCVManager::AvaliableCount(4);
    defenceNotices().warning = [this](const std::string& key) { warnings.push_back(key); };
    // Shares the list with the keyed warnings; the "text:" prefix tells a ready text from a key
    // and keeps the order between both.
    defenceNotices().serverWarning = [this](const std::string& text) { warnings.push_back("text:" + text); };
    defenceNotices().sound = [this](const std::string& sound) { sounds.push_back(sound); };
    playerScreens.popCoinBuyRes = [this](std::int32_t crystal, std::int32_t metal) {
      // Recorded as crystal/metal: an offer of 20 crystal and no metal reads "20/0".
      offers.push_back(std::to_string(crystal) + "/" + std::to_string(metal));
    };
    TurretFactoryStage& stage = TurretFactoryStage::hooks();
    stage.showStage = [this] { staged.push_back("show"); };
    stage.hideStage = [this] { staged.push_back("hide"); };
    stage.changeModel = [this](const std::string& path, bool play) { staged.push_back(path + (play ? " play" : "")); };
    stage.showBG = [this](bool on) { staged.push_back(on ? "bg on" : "bg off"); };
    RegisterBaseScreens();
    PopupOpeners::RegisterViews();
    plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    // Leaving the factory means entering another screen, so the main screen and the warehouse need
    // panels. A probe keeps the arguments it was opened with.
    for (const char* name : {"MainScreen", "EquipStorage"}) addProbePanel(name, "Probe_View");
    start();
    startManager();
  }
  ~FactoryRig() {
    // Stops the screen while the recording lists still exist: they are destroyed after this body,
    // and the callbacks set above write into them.
    stop();
    processServices().needSetAnchor = nullptr;
  }

  Player& p() { return *Player::player; }
  TurretManager& turrets() { return *TurretManager::Find(); }
  GuardManager& guards() { return *GuardManager::Find(); }
  // Replaces the building in place and sends no message; a test of a level up must broadcast the
  // event itself.
  void factory(std::int16_t sid) { (*p().Buildings())[Building::BLD_TURRETFACTORY] = tables->buildingSample.getInstance(sid); }

  void open(const Corvane::UI::UIArgs& args = {}) {
    manager->Enter(UiTag::TurretFactory, args);
    frame();
  }
  // Needs a factory opened before, since the component is dereferenced unchecked. It is still
  // found after the screen is hidden.
  TurretFactory_View& view() { return *panelComponent<TurretFactory_View>(UiTag::TurretFactory); }
  TurretFactory_Model& model() { return *view().m_model; }
  // The path of an object below the panel.
  static std::string at(const std::string& below) { return std::string(kPanel) + "/" + below; }

  static void reply(std::int16_t id, const Bytes& body) { base_tests::BaseRig::reply(id, body); }
  // A started production of the row for the uid (1033 or 1258).
  static void produced(std::int16_t replyId, std::int16_t sid, std::int32_t uid, std::int32_t remain, std::int32_t total) {
    Bytes b;
    // The order is that of the wire: the accepted flag, the row as 16 bits, the uid as 32 bits,
    // then the timer. Turret and guard replies share this body.
    b.b(true).i16(sid).i32(uid).timer(remain, total).i32(900);
    reply(replyId, b);
  }
  static std::shared_ptr<Fort> fort(std::int16_t sid, std::int32_t uid) { return base_tests::DefenceRig::fort(sid, uid); }
  static std::shared_ptr<GuardSatellite> guard(std::int16_t sid, std::int32_t uid) {
    return base_tests::DefenceRig::guard(sid, uid);
  }
  // A watched request 3011/2 for uid 9 becomes "3011/2 w 09 00 00 00"; an unwatched one has no
  // "w". The list keeps the order of sending.
  std::vector<std::string> sentHex() const {
    std::vector<std::string> out;
    for (const auto& s : requests.sent) {
      std::string body(s.body.begin(), s.body.end());
      out.push_back(std::to_string(s.mainId) + "/" + std::to_string(s.subId) + (s.watched ? " w " : " ") +
                    testing_support::hexOf(body));
    }
    return out;
  }
  // Confirms the shared dialog open now.
  ::testing::AssertionResult confirmDialog() { return ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"); }

  // Static because the base receives it before the members of this class exist, so it can touch
  // process-wide state alone.
  static void resetAll() {
    ResetBaseScreensForTests();
    Player::player.reset();
    GeneralManager::ResetForTests();
    playerServices() = PlayerServices{};
    SampleFactoryComponent::setTables(nullptr);
    SetGameRequestSender({});
    PopupOpeners::ResetForTests();
    SCVManager::ResetForTests();
    defenceNotices() = defaultDefenceNotices();
  }

  std::shared_ptr<SampleFactory> tables;
  testing_support::RequestRecorder requests;
  std::vector<std::string> warnings, sounds, offers, staged;
};

}  // namespace factory_tests
