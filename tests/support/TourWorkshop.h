#pragma once
// What the tour's player holds for the equipment, colonize factory and turret factory
// screens: one item of a line of two levels, not worn, with the crystal and material of
// its next level; an item of the other line, not worn, short of both for its next level;
// a little of that material (short of what making a new item of the other line asks, and
// enough for one of the first); the colonize factory building; a colonize station in
// production there and a turret of the turret factory's row in production, both started
// earlier (they hold two of the tour player's three workers, the home station's upgrade
// the third, so another turret waits for one); and two tactical weapons of the weapon
// factory, the first with its tech below the top level, the second at it, and one more of
// the first under way there; and one ship of the small yard's first row, so that yard
// opens on a ship it can build and equip, with one more of it under way there, and a
// build plan of the player's that makes two of it.
// The game server refuses to finish the turret at once, with its production listed again,
// so the job runs on through every press of the walks; it refuses to make an item too, so
// the player's holdings stay as they were for the screens after a make.
#include <cstdint>

#include "tests/support/SnapshotWriter.h"

namespace testing_support {

class FakeGameServer;

class TourWorkshop {
 public:
  static constexpr std::int16_t kColonizeFactory = 8001;  // the package's factory row, level 1
  static constexpr std::int16_t kItem = 10401;            // level 1; level 2 asks 200 crystal, 2 material
  static constexpr std::int32_t kItemUid = 501;
  static constexpr std::int16_t kShortItem = 10101;  // level 1; level 2 asks 3000 crystal, 8 material
  static constexpr std::int32_t kShortItemUid = 502;
  static constexpr std::int16_t kMaterial = 3001;
  static constexpr std::int32_t kMaterialHeld = 2, kCrystal = 500;
  static constexpr std::int16_t kProducing = 1201;  // the second kind's origin row
  static constexpr std::int32_t kProducingUid = 2;
  // Two hours of a production of two and a half left, far past any walk.
  static constexpr std::int32_t kProduceLeft = 7200, kProduceTotal = 9000;
  // The package's turret row the factory's level builds, and the turret being made of it.
  static constexpr std::int16_t kTurret = 7301;
  static constexpr std::int32_t kTurretUid = 601;
  // The package's weapon rows and the techs of their types.
  static constexpr std::int16_t kWeapons[] = {5411, 5412};
  static constexpr std::int16_t kWeaponTechs[] = {5421, 5423};
  static constexpr std::int32_t kWeaponCount = 2;
  static constexpr std::int8_t kWeaponType = 1;  // the first weapon row's type
  // The package's first ship row of the small yard, and how many of it the player owns.
  static constexpr std::int16_t kShip = 5102;
  static constexpr std::int16_t kShipCount = 1;
  // That row's ship type, the yard's building type, and how many of it the player's build
  // plan makes.
  static constexpr std::int8_t kShipType = 2, kSmallYard = 2;
  static constexpr std::int32_t kPlannedShips = 2;
  // The build plans' request and reply.
  static constexpr std::int16_t kShipBuyReq = 3003, kPlansRsp = 2083;
  static constexpr std::int32_t kGetPlans = 17;
  // The turret finish-now request and its reply.
  static constexpr std::int16_t kBuildAllReq = 3009, kTurretBuildFinishRsp = 1040;
  static constexpr std::int32_t kFinishTurretBuild = 14;
  // The make request and its reply.
  static constexpr std::int16_t kEquipmentReq = 3026, kEquipMakeRsp = 1178;
  static constexpr std::int32_t kMakeEquip = 1;

  static void add(SnapshotValues& s);
  static void install(FakeGameServer& game, const SnapshotValues& s);
};

}  // namespace testing_support
