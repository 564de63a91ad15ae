#pragma once
// The warehouse turret and guard tabs on the shell's rig: the turret and guard
// services on the fixture rows, a player with two stations (11 "Outpost-H11", the
// home station, and 12), requests recorded as hex, probe panels for the pop-up, the
// decompose dialog and the screens the tabs lead to, and the warehouse template of
// the test package. Statics are reset on the way in and out.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseComponents.h"
#include "base/guards/GuardManager.h"
#include "base/items/EquipManager.h"
#include "base/items/EquipStorageManager.h"
#include "base/storage/EquipStorage_View.h"
#include "base/turrets/DefenceNotices.h"
#include "base/turrets/DefenceWiring.h"
#include "base/turrets/TurretManager.h"
#include "base/turrets/upgrade/POP_TurretOrGuardUp.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/boot/GameComponent.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ByteBuffer.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "tests/support/ColonizeShipModel.h"
#include "tests/support/DefenceTables.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProbeView.h"
#include "tests/support/SnapshotWriter.h"
#include "platform/ui/Localization.h"
#include "tests/support/UiRig.h"
#include "ui/services/sound/SoundKit.h"

namespace tabs_testing {

using testing_support::Bytes;
using testing_support::Probe_View;

class TabsRig : public testing_support::UiRig {
 public:
  // The panels named in realPanels come from the package rather than as probes.
  explicit TabsRig(const std::set<std::string>& realPanels = {}) : UiRig(&TabsRig::resetOwn) {
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    testing_support::addDefenceTables(*tables);
    SampleFactoryComponent::setTables(tables);
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      const auto bytes = payload.byteArry();
      sent.push_back(testing_support::hexOf(std::string(bytes.begin(), bytes.end())));
    });
    plat::ui::Localization::SetTable("EN", texts);
    InstallSCVManager();
    InstallDefence();
    InstallEquipStorageManager();
    InstallEquipManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    defenceNotices() = DefenceNotices{};
    defenceNotices().warning = [this](const std::string& key) { warnings.push_back(key); };
    defenceNotices().serverWarning = [this](const std::string& text) { warnings.push_back(text); };
    defenceNotices().sound = [this](const std::string& sound) { sounds.push_back(sound); };
    SCVManager::TotalCount(4);
    SCVManager::AvaliableCount(4);
    Player::player = std::make_shared<Player>();
    Player& p = *Player::player;
    p.Crystal(1000);
    p.Buildings(std::make_shared<Player::BuildingMap>());
    auto list = std::make_shared<Player::StationList>();
    list->push_back(station(11, 1, Player::CS_DEFEND_HOME));
    list->push_back(station(12, 2, Player::CS_FREE));
    p.ColonizeStationList(list);
    RegisterBaseScreens();
    testing_support::RegisterColonizeShipModel();
    plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    for (const char* name : {"MainScreen", "TurretDeploy", "DefendEdit", "TurretFactory", "POP_DestroyDialog", "Equipment"}) {
      if (realPanels.count(name) == 0) addProbePanel(name, "Probe_View");
    }
    start();
    startManager();
  }
  ~TabsRig() { stop(); }

  static void resetOwn() {
    Player::player.reset();
    GeneralManager::ResetForTests();
    playerServices() = PlayerServices{};
    snapshotSections() = defaultSnapshotSections();
    SampleFactoryComponent::setTables(nullptr);
    SetGameRequestSender({});
    defenceNotices() = defaultDefenceNotices();
    SCVManager::ResetForTests();
    ResetBaseScreensForTests();
    GameComponent::m_isFXSoundOpen = false;
    SoundKit::ResetForTests();
  }

  static std::shared_ptr<ColonizeStation> station(std::int32_t uid, std::int8_t type, std::int8_t state) {
    auto s = std::make_shared<ColonizeStation>();
    s->uid = uid;
    s->type = type;
    s->state = static_cast<ColonizeStation::State>(state);
    s->unlockAmm = "0,1,2";
    s->_popNum = 100;
    s->path = testing_support::kColonizeShipPath;
    return s;
  }
  std::shared_ptr<ColonizeStation> stationOf(std::int32_t uid) { return Player::player->getColonizeStationByUID(uid); }

  TurretManager& turrets() { return *TurretManager::Find(); }
  GuardManager& guards() { return *GuardManager::Find(); }

  // Idle units of the row with uids first, first + 1, ...
  std::vector<std::shared_ptr<Fort>> idleTurrets(int count, std::int32_t first = 100, std::int16_t sid = 3001) {
    std::vector<std::shared_ptr<Fort>> made;
    for (int i = 0; i < count; ++i) {
      auto f = MakeOwnedFort(sid);
      f->uid = first + i;
      turrets().addTurret(f);
      made.push_back(f);
    }
    return made;
  }
  std::vector<std::shared_ptr<GuardSatellite>> idleGuards(int count, std::int32_t first = 500, std::int16_t sid = 4001) {
    std::vector<std::shared_ptr<GuardSatellite>> made;
    for (int i = 0; i < count; ++i) {
      auto g = MakeOwnedGuard(sid);
      g->uid = first + i;
      guards().AddGuard(g);
      made.push_back(g);
    }
    return made;
  }

  // Opens the warehouse through the panel manager.
  EquipStorage_View& open(const Corvane::UI::UIArgs& args) {
    manager->Enter(Corvane::UI::UiTag::EquipStorage, args);
    frame();
    return *manager->GetView<EquipStorage_View>(Corvane::UI::UiTag::EquipStorage);
  }
  EquipStorage_View& view() { return *open_(); }
  TurretPanel_Model& turretTab() { return *open_()->turretPanel->m_model; }
  GuardPanel_Model& guardTab() { return *open_()->guardPanel->m_model; }
  Probe_View* probe(Corvane::UI::UiTag tag) { return panelComponent<Probe_View>(tag); }
  // The view of a pop-up made beside the panels or under the manager, if one is open.
  template <class View = Probe_View>
  View* popup(const char* name) {
    plat::GameObject* o = h.engine().Find(std::string(name) + "(Clone)");
    return o && o->activeInHierarchy() ? o->GetComponent<View>() : nullptr;
  }
  // The cell the upgrade pop-up shows, none while it is closed.
  std::shared_ptr<StorageButton> upgradeCell() {
    auto* view = popup<POP_TurretOrGuardUp_View>(kUnitUpgradePopup);
    return view && view->m_model && view->m_model->UIState() ? view->m_model->curButton : nullptr;
  }

  // Delivers a reply body to the handler registered for the id.
  static void reply(std::int16_t id, const Bytes& body) {
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(body.data()));
    auto handler = GeneralManager::FindHandler(id);
    ASSERT_TRUE(handler) << id;
    handler(id, b);
  }

  std::shared_ptr<SampleFactory> tables;
  std::vector<std::string> sent, warnings, sounds;
  plat::ui::Localization::Table texts{{"colonize_type1_name", "Outpost"}, {"colonize_type2_name", "Refinery"},
                                           {"Idle", "Idle!"}, {"Outpost-H11", "looked up"}};

 private:
  EquipStorage_View* open_() { return manager->GetView<EquipStorage_View>(Corvane::UI::UiTag::EquipStorage); }
};

}  // namespace tabs_testing
