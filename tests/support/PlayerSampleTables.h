#pragma once
// Small configuration tables holding the rows a player snapshot names:
// buildings 101, 107 and 157, levels 1 to 3, techs 301 and 302, flagship 401,
// star 501, station 601, achievement 701, mission 801, props 901 and 902,
// equipment 951. Header-only, for the player tests and the fuzz targets.
#include <cstdint>
#include <memory>

#include "core/tables/SampleFactory.h"
#include "player/Player.h"
#include "tests/support/TableRows.h"

namespace testing_support {

inline std::shared_ptr<SampleFactory> playerSampleTables() {
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  auto center = row<CenterBuilding>(101);
  center->type = Player::BLD_COMMAND_CENTER;
  center->metalCap = 1000;
  center->crystalCap = 500;
  center->energyCap = 60;
  t->buildingSample.Add(center);
  auto metalStore = row<StoreBuilding>(107);
  metalStore->type = Player::BLD_METAL_STORE;
  metalStore->metalCap = 4000;
  t->buildingSample.Add(metalStore);
  auto hangar = row<HangarBuilding>(157);
  hangar->type = Player::BLD_HANGAR;
  hangar->storePop = 25;
  t->buildingSample.Add(hangar);
  for (std::int16_t lv = 1; lv <= 3; ++lv) {
    auto l = row<PlayerLevel>(lv);
    l->level = lv;
    l->needExp = lv * 100;
    t->playerLevelSample.Add(l);
  }
  t->techSample.Add(row<ShipTech>(301));
  t->techSample.Add(row<FlagShipTech>(302));
  auto flag = row<Ship>(401);
  flag->type = 9;
  t->shipSample.Add(flag);
  t->fieldStarSample.Add(row<FieldStar>(501));
  t->colonizeStation.Add(row<ColonizeStation>(601));
  t->achievmentSample.Add(row<Achievement>(701));
  t->missionSample.Add(row<Mission>(801));
  t->propsSample.Add(row<Props>(901));
  t->propsSample.Add(row<Props>(902));
  t->equipmentSample.Add(row<Equipment>(951));
  return t;
}

}  // namespace testing_support
