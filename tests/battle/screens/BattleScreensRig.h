#pragma once
// The battle screen from the test package's "Battle" template on the shell's rig: the
// piloting panel stood in for by a small counting sub-panel, probe panels
// for the screens it leads to, a player, a buff table, the battle scene's driver, a
// recorded request sender and a fleet side with a head. Statics of the battle session,
// the ammunition and the screens' hooks are reset on the way in and out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ammo/AmmoManager.h"
#include "battle/screens/BattlePanelBase.h"
#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/BattleReplay_View.h"
#include "battle/screens/BattleScreen_View.h"
#include "battle/screens/lookover/ColonizeShipView.h"
#include "battle/screens/ready/AmmoSelectPanel.h"
#include "battle/screens/ready/BattleStartPanel.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/mapwar/MapWarBlood.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/CommonManager.h"
#include "player/Player.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/Slg.h"
#include "tests/support/BattleClockPump.h"
#include "tests/support/BattleSideManagersStub.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/ProbeView.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"

namespace battle_screens_testing {

using Corvane::UI::UiTag;

// Counts its shows and hides in one shared journal, as "name+" and "name-".
class JournalPanel : public BattlePanelBase {
 public:
  static inline std::vector<std::string>* journal = nullptr;
  JournalPanel() = default;
  JournalPanel(const JournalPanel& other) : BattlePanelBase(other) {}
  void Awake() override { initContext(std::make_shared<Corvane::UI::UIModel>()); }
  void Clear() override {}
  void ShowMySelf(const Corvane::UI::UIArgs&) override {
    if (CanShow() && journal) journal->push_back(gameObject().name() + "+");
  }
  void HideMySelf() override {
    if (CanHide() && journal) journal->push_back(gameObject().name() + "-");
  }
};
class TestDrivePanel : public JournalPanel {
 public:
  TestDrivePanel() = default;
  TestDrivePanel(const TestDrivePanel& other) : JournalPanel(other) {}
};

inline void resetScreenStatics() {
  GeneralManager::ResetForTests();
  BattleManager::ResetForTests();
  AmmoManager::ResetForTests();
  battleSessionHooks() = {};
  Slg::ResetForTests();
  battleScreenHooks() = {};
  BattleRecord::recordComputerAction = false;
  BattleRecord::evpName.clear();
  MapWarBlood::encode = nullptr;
  BattleSceneBehaviour::attackColonizeShip = {};
  BattleSceneBehaviour::defenderColonizeShip = {};
  // A replay test can end with its replay still running.
  BattleSceneBehaviour::inReplayMode = false;
  JournalPanel::journal = nullptr;
}

class BattleScreensRig : public testing_support::UiRig {
 public:
  // With needAnchors the host has asked for edge anchors before the panels are made.
  explicit BattleScreensRig(bool needAnchors = false) : UiRig(resetScreenStatics) {
    if (needAnchors) {
      InstallCommonManager();
      GeneralManager::InitManager();
      GeneralManager::GetManager<CommonManager>().needSetAnchor = true;
    }
    JournalPanel::journal = &journal;
    BattleScreen_View::Register();
    BattleReplay_View::Register();
    registerOnce<TestDrivePanel>("TestDrivePanel");
    registerOnce<testing_support::Probe_View>("Probe_View");
    // The package's screen with a counting stand-in for its piloting panel; the screens
    // the panel leads to are probes.
    ResourcesLoader::Hooks loader;
    loader.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (path == "Battle") return testing_support::BattleScreenTemplate();
      for (std::string_view probe : {"MainScreen", "Formation", "DefendEdit", "Expedition_View", "Store"}) {
        if (path != probe) continue;
        const std::string name(path);
        return plat::ui::TemplateBuilder(name).layer(8).component("DataContext").component("Probe_View").build(name);
      }
      return rigTemplate(path);
    };
    ResourcesLoader::SetHooks(std::move(loader));
    Player::player = std::make_shared<Player>();
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    SampleFactoryComponent::setTables(tables);
    installSides();
    plat::ui::Localization::SetTable("EN", {{"Automatically_Start_Fighting", "start in {0}"},
                                            {"LV", "Lv"},
                                            {"No_Corps", "no corps"}});
    MapWarBlood::encode = [](const SyncShipBlood&) { return std::string(); };
    start();
    startManager();
    requests.install();
    testing_support::BattleClockPump::AttachTo(h.engine());
    BattleSceneBehaviour::current = plat::Ref<BattleSceneBehaviour>(
        h.engine().CreateObject("BattleScene").AddComponent<BattleSceneBehaviour>());
  }
  ~BattleScreensRig() {
    stop();
    BattleSceneBehaviour::current = {};
    SampleFactoryComponent::setTables(nullptr);
    Player::player.reset();
  }

  template <class T>
  static void registerOnce(const char* name) {
    if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<T>(name);
  }

  // The fleet feature's answers: ships in the attack fleets, and each side's stakes.
  void installSides() {
    managers.hasShipInFleet = [this] { return hasShip; };
    battleScreenHooks().stakes = [this](const AtkFleet& side) {
      auto it = stakes.find(&side);
      return it == stakes.end() ? BattleScreenHooks::Stakes{} : it->second;
    };
  }
  // A side of that uid and name.
  static std::shared_ptr<AtkFleet> side(std::int32_t uid, const std::string& name) {
    auto record = std::make_shared<AtkFleet>();
    record->uid = uid;
    record->roleName = name;
    record->winHonor = 12;
    record->loseHonor = 4;
    return record;
  }

  BattleScreen_View& open(const Corvane::UI::UIArgs& args = {}) {
    manager->Enter(UiTag::Battle, args);
    frame();
    return *panelComponent<BattleScreen_View>(UiTag::Battle);
  }
  BattleScreen_View& view() { return *panelComponent<BattleScreen_View>(UiTag::Battle); }
  BattleStartPanel& ready() { return *view().m_startPanel; }
  BattleStartPanel_Model& readyModel() { return *ready().m_model; }
  AmmoSelectPanel& choice() { return *ready().m_ammoSelectedPanel; }
  static std::string at(const std::string& below) { return "UIRoot/UIManager/Battle/Layout/" + below; }
  UiTag current() const { return manager->currentTag; }

  std::shared_ptr<SampleFactory> tables;
  testing_support::RequestRecorder requests;
  std::vector<std::string> journal;
  testing_support::BattleSideManagersStub managers;
  // The stakes of the sides, by side.
  std::map<const AtkFleet*, BattleScreenHooks::Stakes> stakes;
  bool hasShip = true;
};

}  // namespace battle_screens_testing
