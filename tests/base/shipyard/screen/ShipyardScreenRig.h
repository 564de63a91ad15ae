#pragma once
// The shipyard screen on the station screens' rig: both yards (building types 2 and
// 3, queue indices 0 and 1, empty), the command centre (metal cap 1000) and the
// hangar (30 population); ship rows 3101 (type 3, small, 100 s, pop 1, metal 10),
// 3201 (type 4, small, 40 s, pop 2, metal 20), 3301 (type 5, heavy, 60 s, pop 3,
// metal 30) owned with 2 ships each, 3401 (type 7, heavy, level 9) never owned and so
// locked; metal 500; a settings object with the hold's first delay 0.5 s and interval
// 0.2 s. The yard's stage finds a model template for each of these ships at every
// stage (1 to 6). Requests are recorded; the screen is opened through the panel manager.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "base/shipyard/screen/ShipFactory_View.h"
#include "core/GeneralManager.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/rows/UnitServices.h"
#include "net/ByteBuffer.h"
#include "player/SnapshotSections.h"
#include "base/blueprints/BlueMapManager.h"
#include "tests/base/screens/ScreensRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ShipyardWire.h"
#include "tests/support/TableRows.h"

namespace shipyard_screen_tests {

using testing_support::Bytes;

inline constexpr const char* kPanel = "UIRoot/UIManager/Shipyard";
inline constexpr float kDelay = 0.5f, kInterval = 0.2f;

class ShipyardScreenRig {
 public:
  // needAnchors: the host asks for the anchors to be set anew.
  explicit ShipyardScreenRig(bool needAnchors = false) {
    if (needAnchors) processServices().needSetAnchor = [] { return true; };
    ship(3101, 3, 1, 1, 100, 1, 10);
    ship(3201, 4, 1, 0, 40, 2, 20);
    ship(3301, 5, 2, 0, 60, 3, 30);
    ship(3401, 7, 2, 1, 80, 4, 40)->needLevel = 9;
    for (int type : {3, 4, 5, 7}) {
      for (int stage = 1; stage <= 6; ++stage) {
        const std::string model = "m_ship_0" + std::to_string(type) + "_0" + std::to_string(stage);
        rig.addTemplate(model, plat::ui::TemplateBuilder(model));
      }
    }
    yard(201, ShipFactoryManager::kSmallYard);
    yard(301, ShipFactoryManager::kHeavyYard);
    InstallShipFactoryManager();
    InstallBlueMapManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    rig.own(101);
    rig.own(571);
    rig.own(201);
    rig.own(301);
    rig.player().Metal(500);
    rig.player().Coin(100);
    auto owned = std::make_shared<ShipFactoryManager::ShipMap>();
    for (std::int16_t sid : {3101, 3201, 3301}) {
      auto copy = rig.tables->shipSample.getInstance(sid);
      copy->Count(2);
      (*owned)[copy->type] = copy;
    }
    service().ReplaceShips(owned);
    readQueues({{0, ShipFactoryManager::kSmallYard, {}}, {1, ShipFactoryManager::kHeavyYard, {}}});
    settings = &rig.h.engine().CreateObject("Settings").AddComponent<CommonSetting>();
    settings->连续造船延迟时间 = kDelay;
    settings->连续造船时间间隔 = kInterval;
    rig.startManager();
  }
  ~ShipyardScreenRig() {
    processServices().needSetAnchor = nullptr;
    GeneralManager::ResetForTests();
    unitServices() = {};
    snapshotSections() = defaultSnapshotSections();
  }

  ShipFactoryManager& service() { return *ShipFactoryManager::Find(); }
  void readQueues(const std::vector<testing_support::ShipyardQueue>& queues) {
    Bytes out;
    testing_support::writeShipyardQueueSet(out, queues);
    Corvane::Net::ByteBuffer in(std::vector<std::uint8_t>(out.data()));
    service().bytesReadPipelines(in);
  }
  void open(const Corvane::UI::UIArgs& args = {}) {
    rig.manager->Enter(Corvane::UI::UiTag::Shipyard, args);
    rig.frame();
  }
  void leave() {
    rig.manager->Enter(Corvane::UI::UiTag::MainScreen);
    rig.frame();
  }
  ShipFactory_View& view() { return *rig.panelComponent<ShipFactory_View>(Corvane::UI::UiTag::Shipyard); }
  ShipFactory_Model& model() { return *view().model; }
  static std::string at(const std::string& below) { return std::string(kPanel) + "/" + below; }
  static std::string shipCell(int i) { return at("Layout/ShipList/Grid/Item(Clone)" + suffix(i)); }
  static std::string slot(int i) { return at("Layout/BuildList/Item(Clone)" + suffix(i)); }

  // Delivers a reply body to the handler of the id.
  static void reply(std::int16_t id, const Bytes& body) {
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(body.data()));
    GeneralManager::FindHandler(id)(id, b);
  }
  // The requests with these ids as "main/sub hex-body".
  std::vector<std::string> sent(std::int16_t mainId, std::uint8_t subId) const {
    std::vector<std::string> out;
    for (const auto& s : rig.sent) {
      if (s.mainId != mainId || s.subId != subId) continue;
      out.push_back(testing_support::hexOf(std::string(s.body.begin(), s.body.end())));
    }
    return out;
  }
  // A press and a release over the object, as a player's tap.
  void tap(const plat::GameObject& object) {
    auto& touches = rig.ui.runtime().touches();
    touches.Press(1, rig.ui.screenPointOf(object));
    touches.Release(1);
    rig.h.frames(2);
  }
  void tapCell(int i) { tap(*model().buttons.at(static_cast<std::size_t>(i))->itemObject.get()); }
  std::int32_t queued(std::int8_t buildingType, std::int8_t shipType) {
    auto queue = service().Pipeline(buildingType);
    auto entry = queue ? queue->GetPipelineData(shipType) : nullptr;
    return entry ? entry->m_buildCount : 0;
  }

  screens_testing::ScreensRig rig;
  CommonSetting* settings = nullptr;

 private:
  static std::string suffix(int i) { return i == 0 ? "" : " (" + std::to_string(i) + ")"; }
  std::shared_ptr<Ship> ship(std::int16_t sid, std::int8_t type, std::int32_t produceType, std::int32_t sortid,
                             std::int32_t buildTime, std::int32_t pop, std::int32_t metal) {
    auto s = testing_support::row<Ship>(sid);
    s->kind = Ship::KIND_NORMAL;
    s->type = type;
    s->produceType = produceType;
    s->sortid = sortid;
    s->buildTime = buildTime;
    s->needPop = pop;
    s->needMetal = metal;
    s->name = "ship_" + std::to_string(type);
    s->path = "m_ship_0" + std::to_string(type);
    s->buildIconPath("Icon_ship" + std::to_string(type));
    rig.tables->shipSample.Add(s);
    return s;
  }
  void yard(std::int16_t sid, std::int8_t type) {
    auto b = testing_support::row<FactoryBuilding>(sid);
    b->type = type;
    b->level = 1;
    b->name = "bld_yard" + std::to_string(type);
    rig.tables->buildingSample.Add(b);
  }
};

}  // namespace shipyard_screen_tests
