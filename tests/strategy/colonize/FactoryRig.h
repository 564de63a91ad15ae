/*
 * Sets up the process-wide state that the colonize factory screen works on, then opens the screen
 * and gives tests short ways to read it. The constructor installs the tables, the request recorder
 * and the feature, registers the panels, creates the player and starts the shell last. A test then
 * adds stations with own() and calls open(); view(), model() and the uid readers are meant for use
 * after that. Because so much of the state is static, the reset function is handed to the base
 * rig.
 */
#pragma once
// The colonize factory on the shell's rig: the test package's "ColonizeFactory"
// template, a small colonize station table, a player with stations, requests
// recorded instead of sent, the warnings, dialogs and coin offers recorded, and
// probe panels for the screens the factory opens.
#include <memory>
#include <string>
#include <vector>

#include "base/colonize/ColonizeStageBehaviour.h"
#include "base/equipment/Equip_Model.h"
#include "battle/session/BattleManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerTimers.h"
#include "player/map/Slg.h"
#include "strategy/colonize/ColonizeFactory_View.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/InstallColonize.h"
#include "strategy/colonize/SkinManager.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "tests/support/PlayerViewStub.h"
#include "ui/popups/PopupOpeners.h"

namespace factory_testing {

using StationPtr = std::shared_ptr<ColonizeStation>;
using Corvane::UI::UiTag;
using testing_support::Probe_View;

// Returns the statics that a factory test touches to their empty state. A test that changes a
// further static through this rig needs it added here, or the value can leak into the next test.
inline void resetFactoryStatics() {
  Player::player.reset();
  SampleFactoryComponent::setTables(nullptr);
  playerServices() = PlayerServices{};
  PopupOpeners::ResetForTests();
  ColonizeStageBehaviour::ResetForTests();
  ColonizeShipBehaviour::current = {};
  Slg::ResetForTests();
  ColonizeManager::hooks = {};
  ColonizeManager::openedPages.clear();
  Equip_Model::shipIndex = 0;
  SkinManager::Skins.clear();
  BattleManager::colonizeState = ColonizeAttackState::None;
  GeneralManager::ResetForTests();
}

// Level rows of kind k at level l have row id k*1000 + l (l = 1 is the origin
// row); rows k*1000 + 11 are the producible ones.
inline std::shared_ptr<ColonizeStation> stationRow(std::int16_t sid, std::int8_t kind, std::int32_t level) {
  // The caller passes the id separately and must keep it in step with kind and level, as own()
  // does. Kind 2 at level 1 gives row 2001 with icon "2" and name "colonize_2".
  auto r = testing_support::row<ColonizeStation>(sid);
  r->type = kind;
  r->level = level;
  r->icon = std::to_string(kind);
  r->name = "colonize_" + std::to_string(kind);
  return r;
}

class FactoryRig : public testing_support::UiRig {
 public:
  testing_support::PlayerViewStub playerScreens;
  FactoryRig() : UiRig(&resetFactoryStatics) {
    // The tables must be in place before the feature is installed and the shell starts. The rig
    // keeps its own pointer as well, so that own() and the tests can add rows later.
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    SampleFactoryComponent::setTables(tables);
    requests.install();
    InstallColonize();
    ColonizeFactory_View::Register();
    // The template registry is not among the statics reset above, so a second rig in the same
    // process may find the probe already registered.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    for (const char* name : {"MainScreen", "TurretDeploy", "DefendEdit", "Refines", "Equipment", "MatchingInterface",
                             "RankChallenge", "POP_DestroyDialog", "POP_StepUpProduction", "POP_ChangeColoNmae"})
      addProbePanel(name, "Probe_View");
    // The player starts with empty building and station lists, and with 1000 of each resource so
    // that costs can be met unless a test lowers them.
    Player::player = std::make_shared<Player>();
    Player::player->Buildings(std::make_shared<Player::BuildingMap>());
    Player::player->ColonizeStationList(std::make_shared<Player::StationList>());
    Player::player->Crystal(1000);
    Player::player->Metal(1000);
    Player::player->Coin(1000);
    // The callback captures this rig, so the rig must stay where it was built for as long as the
    // callback is set.
    playerScreens.popCoinBuyRes = [this](std::int32_t crystal, std::int32_t metal) {
      coinOffers.push_back({crystal, metal});
    };
    start();
  }
  // The destructor body runs before the members are destroyed, so the shell stops while the
  // tables, the recorder and coinOffers still exist.
  ~FactoryRig() { stop(); }

  // An owned station of a row put in the table when missing.
  StationPtr own(std::int32_t uid, std::int8_t kind, std::int32_t level,
                 ColonizeStation::State state = ColonizeStation::FREE) {
    // Kind 1 at level 1 gives 1001. The id has to fit 16 bits, so kinds from 33 up cannot be used.
    const auto sid = static_cast<std::int16_t>(kind * 1000 + level);
    // A second station of the same kind and level finds the row already there, and a row that a
    // test added itself under this id is kept.
    if (!tables->colonizeStation.get(sid)) tables->colonizeStation.Add(stationRow(sid, kind, level));
    auto s = tables->colonizeStation.getInstance(sid);
    s->uid = uid;
    s->state = state;
    Player::player->ColonizeStationList().push_back(s);
    return s;
  }

  // The manager is started on the first call only, so a test can open the screen again with other
  // arguments. One frame is run after entering, before the caller looks at the panel.
  void open(const Corvane::UI::UIArgs& args = {}) {
    if (!manager) startManager();
    manager->Enter(UiTag::ColonizeFactory, args);
    frame();
  }
  // The panel pointer is dereferenced unchecked, so this and model() need an open factory screen.
  ColonizeFactory_View& view() { return *panelComponent<ColonizeFactory_View>(UiTag::ColonizeFactory); }
  ColonizeFactory_Model& model() { return *view().model; }
  std::vector<std::int32_t> listedUids() {
    std::vector<std::int32_t> uids;
    for (const auto& row : model().ColonShipList.items()) uids.push_back(row->shipUID);
    return uids;
  }
  // 0 stands for no selection, so tests should not give a station the uid 0.
  std::int32_t selectedUid() {
    auto row = model().LastOwnSelected();
    return row ? row->shipUID : 0;
  }
  std::string warning() { return testing_support::takeBannerWarning(); }
  std::size_t count(std::int16_t mainId, std::uint8_t subId) const { return requests.count(mainId, subId); }
  Probe_View* probe(UiTag tag) { return panelComponent<Probe_View>(tag); }

  testing_support::RequestRecorder requests;
  std::shared_ptr<SampleFactory> tables;
  std::vector<std::pair<std::int32_t, std::int32_t>> coinOffers;
};

}  // namespace factory_testing
