#pragma once
// The station screens' rig with the turret and guard services on the fixture rows,
// the turret deployment screen from the package's template, a main camera, a
// player with two stations (uid 11: slots 0, 1 and 2 unlocked, 5 energy, the one
// defending home; uid 12: slot 0) and the turret factory at level 1 (two idle
// turrets at most). Both stations show the package's colonize ship model. Warnings and
// sounds of the services are recorded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/guards/GuardManager.h"
#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceWiring.h"
#include "base/turrets/TurretManager.h"
#include "base/turrets/deploy/TurretDeploy_View.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/boot/ProcessServices.h"
#include "platform/core/GameObject.h"
#include "player/SnapshotSections.h"
#include "platform/render/Camera.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "base/colonize/ColonizeStageBehaviour.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/base/turrets/DefenceInstall.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/ColonizeShipModel.h"
#include "tests/support/DefenceTables.h"
#include "tests/support/HexBytes.h"

namespace deploy_testing {

using Corvane::UI::UiTag;

// A panel that listens for the battle start while shown (the defence editor's place).
class BattleProbe_View : public testing_support::Probe_View {
 public:
  BattleProbe_View() = default;
  BattleProbe_View(const BattleProbe_View& other) : Probe_View(other) {}
  void show(const Corvane::UI::UIArgs& args) override {
    sub = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_STARTBATTLE_COUNTDOWN, Listener<>(this, "start", [this] { ++starts; })));
    Probe_View::show(args);
  }
  void hide() override {
    sub.reset();
    Probe_View::hide();
  }
  Messenger::Subscription sub;
  int starts = 0;
};

class DeployRig : public screens_testing::ScreensRig {
 public:
  // needAnchors: the host asks for the anchors to be set anew.
  explicit DeployRig(bool needAnchors = false) {
    if (needAnchors) processServices().needSetAnchor = [] { return true; };
    GeneralManager::ResetForTests();
    testing_support::RegisterColonizeShipModel();
    base_tests::installDefenceForTests(*tables, warnings, sounds);
    (*player().Buildings())[Building::BLD_TURRETFACTORY] = tables->buildingSample.getInstance(7201);
    auto list = std::make_shared<Player::StationList>();
    list->push_back(station(11, "0,1,2", 5, Player::CS_DEFEND_HOME));
    list->push_back(station(12, "0", 5, 0));
    player().ColonizeStationList(list);
    plat::GameObject& cam = h.engine().CreateObject("Main Camera");
    cam.setTag("MainCamera");
    cam.AddComponent<plat::Camera>();
    TurretDeploy_View::hooks.newPlayerGuide = [] { return false; };
    TurretDeploy_View::hooks.goToPlanet = [this] { ++planetReturns; };
    plat::ui::TemplateRegistry::Register<BattleProbe_View>("BattleProbe_View");
    addProbePanel("DefendEdit", "BattleProbe_View");
    startManager();
  }
  ~DeployRig() {
    stop();
    processServices().needSetAnchor = nullptr;
    ColonizeShipBehaviour::current = {};
    defenceNotices() = defaultDefenceNotices();
    SCVManager::ResetForTests();
    GeneralManager::ResetForTests();
    snapshotSections() = defaultSnapshotSections();
  }

  static std::shared_ptr<ColonizeStation> station(std::int32_t uid, const std::string& unlocked, std::int32_t pop,
                                                  std::int8_t state) {
    auto s = std::make_shared<ColonizeStation>();
    s->uid = uid;
    s->unlockAmm = unlocked;
    s->_popNum = pop;
    s->state = static_cast<ColonizeStation::State>(state);
    s->type = 1;
    s->path = testing_support::kColonizeShipPath;
    return s;
  }
  std::shared_ptr<ColonizeStation> stationOf(std::int32_t uid) { return player().getColonizeStationByUID(uid); }
  TurretManager& turrets() { return *TurretManager::Find(); }

  // An idle turret of the row with the uid.
  std::shared_ptr<Fort> idle(std::int16_t sid, std::int32_t uid) {
    auto f = MakeOwnedFort(sid);
    f->uid = uid;
    turrets().FortList().push_back(f);
    return f;
  }
  // A turret installed in the station's slot.
  std::shared_ptr<Fort> installed(std::int32_t stationUid, std::int8_t slot, std::int16_t sid, std::int32_t uid) {
    auto f = MakeOwnedFort(sid);
    f->uid = uid;
    f->index = slot;
    auto s = stationOf(stationUid);
    s->forts->insert_or_assign(slot, f);
    s->m_currentPopNum += f->needPop;
    return f;
  }

  TurretDeploy_View& open(const Corvane::UI::UIArgs& args = {}) {
    manager->Enter(UiTag::TurretDeploy, args);
    frame();
    return *panelComponent<TurretDeploy_View>(UiTag::TurretDeploy);
  }
  TurretDeploy_Model& model() { return *panelComponent<TurretDeploy_View>(UiTag::TurretDeploy)->model; }

  // The list's row objects in order.
  std::vector<plat::GameObject*> rows() {
    plat::GameObject* grid = manager->GetUIObject(UiTag::TurretDeploy)->FindChild("Layout/Turret/Turret/Grid");
    return grid->GetComponent<plat::ui::ItemsSourceBinding>()->rows();
  }
  static std::string pathOf(const plat::GameObject& object) {
    std::string path = object.name();
    for (const plat::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
  }
  // Drags the row at the position onto the slot's marker.
  ::testing::AssertionResult dropOnSlot(std::size_t row, std::int8_t slot) {
    plat::GameObject* marker = ColonizeStageBehaviour::marker(slot);
    if (!marker) return ::testing::AssertionFailure() << "no marker for slot " << int(slot);
    plat::GameObject* cell = rows().at(row);
    const plat::Vector2 delta = ui.screenPointOf(*marker) - ui.screenPointOf(*cell);
    return ui.drag(pathOf(*cell), delta);
  }
  // The hex of the last request with the ids.
  std::string lastHex(std::int16_t mainId, std::uint8_t subId) const {
    const auto* r = last(mainId, subId);
    return r ? testing_support::hexOf(std::string(r->body.begin(), r->body.end())) : std::string("none");
  }
  static void reply(std::int16_t id, const testing_support::Bytes& body) {
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(body.data()));
    auto handler = GeneralManager::FindHandler(id);
    ASSERT_TRUE(handler) << id;
    handler(id, b);
  }

  std::vector<std::string> warnings, sounds;
  int planetReturns = 0;
};

}  // namespace deploy_testing
