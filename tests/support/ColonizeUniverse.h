#pragma once
// The colonize screens' universe, for their tests and the stand-in server: two
// levels of the first colonize ship kind, a crystal and a metal refinery (two
// dredgers each), the refinery ship row and three skins of that kind; a player
// holding the defending station 11 (level 1, both refineries, stock to collect)
// and the free station 12 (level 2), with metal, crystal and coin; and, on an
// engine, the home orbit's 3D ship showing a station amid its hulks. The same
// universe as a login snapshot for the stand-in game server.
//
// Header-only: it needs the core, player and battle libraries, which only the
// test executables and tools that include it link.
//
//   testing_support::ColonizeUniverse universe;          // tables and player set
//   auto& ship = universe.showOrbitShip(harness.engine()); // the defender, 3 hulks
#include <memory>
#include <string>
#include <vector>

#include "battle/units/ColonizeShipBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Progress.h"
#include "core/tables/rows/Refinery.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "tests/support/ColonizeUniverseIds.h"
#include "tests/support/TableRows.h"

namespace testing_support {

class ColonizeUniverse : public ColonizeUniverseIds {
 public:
  using StationPtr = std::shared_ptr<ColonizeStation>;

  // Sets the tables and the player; both go with the universe.
  ColonizeUniverse() {
    tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    AddRows(*tables);
    SampleFactoryComponent::setTables(tables);

    Player::player = std::make_shared<Player>();
    Player& p = *Player::player;
    p.Metal(kMetal);
    p.Crystal(kCrystal);
    p.Coin(kCoin);
    auto list = std::make_shared<Player::StationList>();
    list->push_back(station(kLevel1, kDefender, ColonizeStation::DEFEND_HOME));
    list->push_back(station(kLevel2, kSpare, ColonizeStation::FREE));
    p.ColonizeStationList(list);
  }
  ~ColonizeUniverse() {
    ColonizeShipBehaviour::current = {};
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }
  ColonizeUniverse(const ColonizeUniverse&) = delete;
  ColonizeUniverse& operator=(const ColonizeUniverse&) = delete;

  // The universe's rows, added to tables that lack them (a demo's player tables).
  static void AddRows(SampleFactory& t) {
    auto dredger = row<RefineShip>(kDredger);
    dredger->proResource = 40;
    t.refineShipSample.Add(dredger);
    addRefinery(t, kCrystalRefinery, kCrystalType, RefineBuilding::REFINE_TYPE_CRYSTAL);
    addRefinery(t, kMetalRefinery, kMetalType, RefineBuilding::REFINE_TYPE_METAL);
    addLevel(t, kLevel1, 1, kLevel2, "1501,1502");
    addLevel(t, kLevel2, 2, 0, "1501,1502");
    for (const auto& [sid, cost] : {std::pair{kDefaultSkin, 0}, std::pair{kCoinSkin, 1}, std::pair{kRankSkin, 3}}) {
      auto skin = row<Skin>(sid);
      skin->useType = ColonizeStation::ColonizeType_01;
      skin->defaultSkin = kDefaultSkin;
      skin->costType = cost;
      skin->needUb = 200;
      skin->skinName = "skin " + std::to_string(sid);
      skin->showIcon = "skin_" + std::to_string(sid);
      t.skinSameple.Add(skin);
    }
  }

  StationPtr defender() const { return Player::player->getColonizeStationByUID(kDefender); }
  StationPtr spare() const { return Player::player->getColonizeStationByUID(kSpare); }

  // The home orbit's 3D ship (the model in focus) showing the station, the
  // defender by default, with `hulks` still hulks around it.
  ColonizeShipBehaviour& showOrbitShip(plat::Engine& engine, StationPtr shown = nullptr, int hulks = kHulks) {
    plat::GameObject& object = engine.CreateObject("colonizeShip");
    auto& ship = object.AddComponent<ColonizeShipBehaviour>();
    ship.colonizeStation = shown ? std::move(shown) : defender();
    for (int i = 0; i < hulks; ++i) {
      plat::GameObject& hulk = engine.CreateObject("hulk_" + std::to_string(i + 1));
      hulk.transform().setPosition({static_cast<float>(10 * (i + 1)), 0.0f, 5.0f});
      auto& debris = hulk.AddComponent<DebrisBehaviour>();
      debris.isMove = false;
      debris.hulk.uid = kFirstHulk + i;
      debris.hulk.HP = kHulkHp;
      ship.debrisList.emplace_back(hulk);
    }
    ColonizeShipBehaviour::current = plat::Ref<ColonizeShipBehaviour>(ship);
    return ship;
  }

  // The same player as the stand-in game server's login snapshot.
  static SnapshotValues Snapshot() { return ColonizeUniverseIds::Snapshot(); }

  std::shared_ptr<SampleFactory> tables;

 private:
  static void addRefinery(SampleFactory& t, std::int16_t sid, std::int8_t type, std::int32_t refineType) {
    auto refinery = row<RefineBuilding>(sid);
    refinery->type = type;
    refinery->refineType = refineType;
    refinery->shipCount = 2;
    refinery->proResource = 600;
    refinery->resourceCap = 1000;
    t.buildingSample.Add(refinery);
  }
  static void addLevel(SampleFactory& t, std::int16_t sid, std::int32_t level, std::int16_t next, const char* refineries) {
    auto s = row<ColonizeStation>(sid);
    s->type = ColonizeStation::ColonizeType_01;
    s->level = level;
    s->nextLevelSid = next;
    s->life = 400.0f * static_cast<float>(level);
    s->_popNum = 80 * level;
    s->unlockAmm = level == 1 ? "0,1" : "0,1,2";
    s->unlockRefineStr = refineries;
    s->levelUpCrystal = 300 * level;
    s->levelUpMetal = 200 * level;
    s->levelUpTime = 3;
    s->exp = 20 * level;
    s->fixCrystal = 50;
    s->fixTime = 2;
    t.colonizeStation.Add(s);
  }
  StationPtr station(std::int16_t sid, std::int32_t uid, ColonizeStation::State state) {
    auto s = tables->colonizeStation.getInstance(sid);
    s->uid = uid;
    s->state = state;
    if (uid == kDefender) {
      for (const auto& refinery : s->GetRefineBuilding()) {
        refinery->colonizeShipUid = uid;
        refinery->ResCount(kStock);
        s->replaceBuilding(refinery);
      }
    }
    return s;
  }
};

}  // namespace testing_support
