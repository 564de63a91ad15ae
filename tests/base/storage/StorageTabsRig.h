/*
 * Builds a complete stage on which the warehouse's ship and weapon tabs can be clicked through
 * without a server. The constructor goes from tables and request recorder to services, player and
 * buildings, and starts the screens last, because each step uses the ones before. A test then
 * fills the fleet with own or the weapons with arm, calls open, acts through the view and model
 * accessors, and reads sent and warning. Server answers come from reply, which calls the handlers
 * the services registered. Much of this state is global, so resetOwn puts it back.
 */
#pragma once
// The warehouse ship and weapon tabs on the shell's rig: the shipyard, weapon and
// warehouse services on small tables, a player whose metal cap is 5000, requests
// recorded as hex, probe panels for the shipyard and the weapon factory, and the
// warehouse template of the test package. Ship rows: small 3101 (type 3, sortid 2,
// metal 1000) and 3201 (type 4, sortid 1, metal 999), heavy 3301 (type 5) and 3401
// (type 7, needLevel 6, never owned: locked), restricted 3801 (type 8, needLevel 4);
// equipment 951 (next 952) and 952 (top). Weapons are made by the tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BaseComponents.h"
#include "base/items/EquipStorageManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/storage/EquipStorage_View.h"
#include "base/storage/scrap/AmmoDestroy.h"
#include "base/storage/scrap/ShipDestroy.h"
#include "battle/ammo/AmmoManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/UnitServices.h"
#include "net/ByteBuffer.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProbeView.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"

namespace storage_testing {

using testing_support::Bytes;
using testing_support::Probe_View;

// The player, the tables and the request sender are global, so two of these rigs must not be alive
// at once: the second would take them over from the first.
class StorageTabsRig : public testing_support::UiRig {
 public:
  // The base is constructed before this class's members exist, so the reset it receives is a
  // static function that touches global state alone.
  StorageTabsRig() : UiRig(&StorageTabsRig::resetOwn) {
    // The same factory is kept here and set globally, so rows a test adds later are seen by the
    // services too.
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    SampleFactoryComponent::setTables(tables);
    ship(3101, 3, 1, 2, 1000);
    ship(3201, 4, 1, 1, 999);
    ship(3301, 5, 2, 0, 10);
    // ship returns the row it has just added, and the level set here reaches the table through
    // that shared row.
    ship(3401, 7, 2, 3, 10)->needLevel = 6;
    auto restricted = ship(3801, 8, 0, 0, 10);
    restricted->kind = Ship::KIND_RESTRICETED;
    restricted->needLevel = 4;
    equipment(951, 952);
    equipment(952, 0);
    // Records the whole payload and ignores the other two arguments. The callback holds this rig,
    // so it has to be cleared before the rig is gone, which resetOwn does.
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) {
      const auto bytes = payload.byteArry();
      sent.push_back(testing_support::hexOf(std::string(bytes.begin(), bytes.end())));
    });
    plat::ui::Localization::SetTable("EN", texts);
    // The services are installed before the general manager initialises and registers handlers. In
    // the other order reply would not find theirs.
    InstallShipFactoryManager();
    InstallAmmoManager();
    InstallEquipStorageManager();
    GeneralManager::InitManager();
    GeneralManager::RegistNetHandler();
    Player::player = std::make_shared<Player>();
    Player& p = *Player::player;
    p.Buildings(std::make_shared<Player::BuildingMap>());
    auto store = std::make_shared<StoreBuilding>();
    store->type = Player::BLD_METAL_STORE;
    store->metalCap = 5000;
    (*p.Buildings())[store->type] = store;
    // A weapon building of level 1: a weapon row that needs level 2 shows locked.
    auto weapons = std::make_shared<TacticsWeaponBuilding>();
    weapons->type = Building::BLD_WEAPON_FACTORY;
    weapons->level = 1;
    (*p.Buildings())[weapons->type] = weapons;
    // Well under the cap of 5000, so scrapping is allowed until a test raises the metal.
    p.Metal(100);
    RegisterBaseScreens();
    plat::ui::TemplateRegistry::Register<Probe_View>("Probe_View");
    // Plain probes take the place of these three panels, so a test can see that one was opened
    // without building the real screen.
    for (const char* name : {"MainScreen", "Shipyard", "AmmosFactory"}) addProbePanel(name, "Probe_View");
    start();
    startManager();
  }
  // Stopping happens here and not in the base, because the tables, the recorder and the texts are
  // destroyed before the base destructor runs.
  ~StorageTabsRig() { stop(); }

  // Drops the player, the services and handlers, the tables, the sender and the screens, so
  // nothing one test set up reaches the next.
  static void resetOwn() {
    Player::player.reset();
    AmmoManager::ResetForTests();
    GeneralManager::ResetForTests();
    playerServices() = PlayerServices{};
    unitServices() = {};
    snapshotSections() = defaultSnapshotSections();
    SampleFactoryComponent::setTables(nullptr);
    SetGameRequestSender({});
    ResetBaseScreensForTests();
  }

  std::shared_ptr<Ship> ship(std::int16_t sid, std::int8_t type, std::int32_t produceType, std::int32_t sortid,
                             std::int32_t needMetal) {
    auto s = testing_support::row<Ship>(sid);
    s->kind = Ship::KIND_NORMAL;
    s->type = type;
    s->produceType = produceType;
    s->sortid = sortid;
    s->needMetal = needMetal;
    // Name and tips are text keys, so ship3201 shows as Frigate through the texts below. A ship
    // without an entry there has no translation.
    s->name = "ship" + std::to_string(sid);
    s->tips = "tips" + std::to_string(sid);
    s->buildIconPath("icon" + std::to_string(sid));
    s->life = 1000.0f;
    s->armorType = 2;
    s->weaponDps = "5,0,0";
    tables->shipSample.Add(s);
    return s;
  }
  void equipment(std::int16_t sid, std::int16_t next) {
    auto e = testing_support::row<Equipment>(sid);
    e->nextSid = next;
    tables->equipmentSample.Add(e);
  }

  ShipFactoryManager& shipyard() { return *ShipFactoryManager::Find(); }
  // The player owns these row ids with these counts (the shipyard's lists follow).
  void own(const std::vector<std::pair<std::int16_t, std::int16_t>>& ships) {
    // The list replaces the whole fleet, so a ship left out is no longer owned. Entries are keyed
    // by type, and of two rows with the same type the later one wins. A count of 0 still makes an
    // entry.
    auto map = std::make_shared<ShipFactoryManager::ShipMap>();
    for (const auto& [sid, count] : ships) {
      // A copy takes the count, which leaves the table row as it was for the next call.
      auto copy = tables->shipSample.getInstance(sid);
      copy->Count(count);
      (*map)[copy->type] = copy;
    }
    shipyard().ReplaceShips(map);
  }

  // A weapon of the type with its units, prices and lock.
  static std::shared_ptr<Ammo> weapon(std::int8_t type, std::int32_t count, std::int32_t metal = 100,
                                      std::int32_t crystal = 0, bool locked = false) {
    auto a = std::make_shared<Ammo>();
    a->sid = static_cast<std::int16_t>(7000 + type);
    a->type = type;
    a->sortId = static_cast<std::uint8_t>(type);
    a->name = "ammo" + std::to_string(type);
    a->info = "info" + std::to_string(type);
    a->level = 2;
    a->buildIconPath = "ammoIcon" + std::to_string(type);
    a->Count = count;
    a->useMetal = metal;
    a->useCrystal = crystal;
    // The weapon building has level 1, so a needed level of 2 locks the weapon and 0 leaves it
    // open.
    a->needLevel = locked ? 2 : 0;
    return a;
  }
  static void arm(const std::vector<std::shared_ptr<Ammo>>& weapons) {
    // Keyed by type like the fleet, and likewise a full replacement: a second weapon of the same
    // type overwrites the first.
    AmmoManager::AmmoMap map;
    for (const auto& a : weapons) map[a->type] = a;
    AmmoManager::SetAmmos(std::move(map));
  }

  // Opens the warehouse through the panel manager.
  EquipStorage_View& open(const Corvane::UI::UIArgs& args) {
    // The frame after entering lets the screen come up before its view is handed out.
    manager->Enter(Corvane::UI::UiTag::EquipStorage, args);
    frame();
    return view();
  }
  // This and the accessors below follow pointers without checking them, so they are for use after
  // open.
  EquipStorage_View& view() { return *manager->GetView<EquipStorage_View>(Corvane::UI::UiTag::EquipStorage); }
  ShipPanel& shipPanel() { return *view().shipPanel; }
  ShipPanel_Model& shipTab() { return *view().shipPanel->m_model; }
  AmmoPanel_Model& ammoTab() { return *view().ammoPanel->m_model; }
  ShipDestroy_View& shipScrapView() { return *shipPanel().shipDestroyView; }
  ShipDestroy_Model& shipScrap() { return *shipScrapView().model(); }
  AmmoDestroy_View& ammoScrapView() { return *view().ammoPanel->ammoDestroyView; }
  AmmoDestroy_Model& ammoScrap() { return *ammoScrapView().model(); }
  Probe_View* probe(Corvane::UI::UiTag tag) { return panelComponent<Probe_View>(tag); }

  // Delivers a reply body to the handler registered for the id.
  static void reply(std::int16_t id, const Bytes& body) {
    // The body is copied into a fresh buffer, so a test may deliver the same bytes again.
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(body.data()));
    auto handler = GeneralManager::FindHandler(id);
    // With no handler for the id the test fails and this function returns, so an empty handler is
    // never called. The calling test itself carries on.
    ASSERT_TRUE(handler) << id;
    handler(id, b);
  }
  std::string warning() { return testing_support::takeBannerWarning(); }

  std::shared_ptr<SampleFactory> tables;
  std::vector<std::string> sent;
  // The trailing space matters: the title joins this text and the ship's name, as in Scrap
  // Frigate.
  plat::ui::Localization::Table texts{{"Destroy", "Scrap "},
                                      {"ship3101", "Corvette"},
                                      {"ship3201", "Frigate"},
                                      {"ship3801", "Raider"},
                                      {"stage_name_1", "Mk1"},
                                      {"ship_limited4", "Limit4"},
                                      {"Small_Not_Produce_Ship", "small yard {0}"},
                                      {"Heavy_Not_Produce_Ship", "heavy yard {0}"},
                                      {"LV", "Lv"},
                                      {"ammo1", "Mine"},
                                      {"info1", "lays {0} mines"}};
};

}  // namespace storage_testing
