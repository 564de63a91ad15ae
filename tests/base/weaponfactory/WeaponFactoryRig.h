#pragma once
// The weapon factory screen on the shell's rig: the weapon service on the weapon and
// weapon-tech fixtures with its replies bound, a player with metal, crystal, coin
// and a weapon factory (level 4, capacity 20), the package's AmmosFactory template,
// the factory stage, settings with a 0.2 s hold interval and a 0.5 s first delay,
// 0.125 s frames; requests and coin offers recorded, a probe panel for the warehouse.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseComponents.h"
#include "base/weaponfactory/AmmoFactoryBehaviour.h"
#include "base/weaponfactory/AmmoFactory_View.h"
#include "base/weaponfactory/AmmoProducePanel.h"
#include "battle/ammo/AmmoManager.h"
#include "core/GeneralManager.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "tests/battle/ammo/AmmoRig.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"
#include "tests/support/PlayerViewStub.h"

namespace weaponfactory_tests {

using testing_support::Bytes;
using Corvane::UI::UiTag;

inline constexpr const char* kPanel = "UIRoot/UIManager/AmmosFactory";
inline constexpr const char* kProduce = "UIRoot/UIManager/AmmosFactory/Layout/AmmoProducePanel";

class WeaponFactoryRig : public testing_support::UiRig {
 public:
  testing_support::PlayerViewStub playerScreens;
  static constexpr float kFrame = 0.125f;

  // needAnchors: the host asks for the anchors to be set anew. editPanel, when given,
  // edits the package's AmmosFactory template before the panel manager builds it.
  explicit WeaponFactoryRig(bool needAnchors = false, const std::function<void(nlohmann::json&)>& editPanel = {})
      : UiRig(&WeaponFactoryRig::resetAll) {
    if (editPanel) addPackageVariant("AmmosFactory", editPanel);
    if (needAnchors) processServices().needSetAnchor = [] { return true; };
    h.setFrameSeconds(kFrame);
    SampleFactoryComponent::setTables(ammo_testing::ammoTables());
    requests.install();
    Player::player = std::make_shared<Player>();
    p().Metal(1000);
    p().Crystal(500);
    p().Coin(100);
    p().Buildings(std::make_shared<Player::BuildingMap>());
    factory(4, 20);
    auto store = std::make_shared<StoreBuilding>();
    store->type = Building::BLD_STORE_METAL;
    store->metalCap = 5000;
    (*p().Buildings())[store->type] = store;
    InstallAmmoManager();
    AmmoManager().RegistNetHandler();
    playerScreens.popCoinBuyRes = [this](std::int32_t crystal, std::int32_t metal) {
      offers.push_back(std::to_string(crystal) + "/" + std::to_string(metal));
    };
    settings = &h.engine().CreateObject("Settings").AddComponent<CommonSetting>();
    settings->连续造船时间间隔 = 0.2f;
    settings->连续造船延迟时间 = 0.5f;
    plat::GameObject& stageObject = h.engine().CreateObject("WeaponStage");
    stage = &stageObject.AddComponent<AmmoFactoryBehaviour>();
    stageObject.SetActive(false);
    RegisterBaseScreens();
    plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    for (const char* name : {"MainScreen", "EquipStorage"}) addProbePanel(name, "Probe_View");
    start();
    startManager();
  }
  ~WeaponFactoryRig() {
    stop();
    processServices().needSetAnchor = nullptr;
  }

  static void resetAll() {
    AmmoManager::ResetForTests();
    player_tests::PlayerRig::reset();
    playerServices() = {};
  }

  Player& p() { return *Player::player; }
  void factory(std::int32_t level, std::int32_t capacity) {
    auto b = std::make_shared<TacticsWeaponBuilding>();
    b->type = Building::BLD_WEAPON_FACTORY;
    b->level = level;
    b->capacity = capacity;
    b->slotCount = 2;
    (*p().Buildings())[b->type] = b;
  }
  // The owned weapons, read as the weapon refresh push reads them.
  static void own(const std::vector<ammo_testing::OwnedWeapon>& weapons) {
    Bytes block;
    ammo_testing::ownedWeapons(block, weapons);
    ammo_testing::readBlock(block, [](Corvane::Net::ByteBuffer& b) { AmmoManager::bytesReadAmmos(b, true); });
  }
  static void techs(const std::vector<std::int16_t>& sids) {
    Bytes block;
    ammo_testing::weaponTechs(block, sids);
    ammo_testing::readBlock(block, [](Corvane::Net::ByteBuffer& b) { AmmoManager::bytesReadAmmoTechs(b); });
  }
  static void reply(std::int16_t id, const Bytes& body) { testing_support::deliverReply(id, body); }

  void open(const Corvane::UI::UIArgs& args = {}) {
    manager->Enter(UiTag::AmmosFactory, args);
    frame();
  }
  AmmoFactory_View& view() { return *panelComponent<AmmoFactory_View>(UiTag::AmmosFactory); }
  AmmoProducePanel& produce() { return *view().m_producePanel; }
  AmmoProducePanel_Model& model() { return *produce().model; }
  static std::string at(const std::string& below) { return std::string(kProduce) + "/" + below; }
  // Taps the weapon cell or queue slot at the position, through the list.
  ::testing::AssertionResult tapCell(std::size_t i) { return ui.selectRow(at("AmmoList/Grid"), i); }
  ::testing::AssertionResult tapSlot(std::size_t i) { return ui.selectRow(at("BuildList"), i); }
  // Presses on the object, keeps the finger down for the frames, releases (no frame after).
  void press(plat::GameObject& object, int heldFrames) {
    ui.runtime().touches().Press(1, ui.screenPointOf(object));
    ui.frames(heldFrames);
    ui.runtime().touches().Release(1);
  }

  std::size_t sent(std::int16_t mainId, std::uint8_t subId) const { return requests.count(mainId, subId); }
  std::vector<std::uint8_t> lastBody(std::int16_t mainId, std::uint8_t subId) const {
    const auto* s = requests.last(mainId, subId);
    return s ? s->body : std::vector<std::uint8_t>{};
  }

  testing_support::RequestRecorder requests;
  std::vector<std::string> offers;
  CommonSetting* settings = nullptr;
  AmmoFactoryBehaviour* stage = nullptr;
};

}  // namespace weaponfactory_tests
