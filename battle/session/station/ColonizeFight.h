#pragma once
// A colonize station in battle: the unit that stands for the station itself and the
// units its fight block made (placed ships, guard satellites, turrets), with the look-ups
// the record's actions use. It sits beside the station's scene behaviour on one object.
// The station does not move; of its skills it shows the effects of the skill buffs it holds.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/session/record/ReplayServices.h"
#include "battle/session/spawn/SpawnServices.h"
#include "battle/units/FightBehavior.h"
#include "platform/addons/MeshFracture.h"
#include "core/tables/rows/Buildings.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class ShipBehaviour;
class GuardBehaviour;
class TurretBehaviour;
class Ship;

class ColonizeFight : public FightBehavior, public BattleStationTargets {
 public:
  ColonizeFight() { m_FightBehaviorType = FightBehaviorType::colonizeShip; }

  std::shared_ptr<ColonizeStation> colonizeStation;
  // The units made; an entry may be a destroyed object.
  std::vector<plat::Ref<ShipBehaviour>> fightShips;
  std::vector<plat::Ref<GuardBehaviour>> fightGuards;
  std::vector<plat::Ref<TurretBehaviour>> fightTurrets;
  std::vector<plat::Ref<FightBehavior>> fightBuildings;
  plat::Ref<plat::GameObject> defendRange;
  ColonizeSkill colonizeSkill_Release = ColonizeSkill::None;
  ColonizeSkill colonizeSkill_Get = ColonizeSkill::None;

  // The first existing, active ship of kind 1, 5 or 8 with that formation uid.
  FightBehavior* findShip(std::int32_t uid) override;
  // The first refinery building of that type.
  FightBehavior* findBuild(std::int32_t buildingType) override;
  // The first existing, active turret on that slot.
  FightBehavior* findFort(std::int32_t index) override;
  // The first existing, active guard satellite with that uid.
  FightBehavior* findGuard(std::int32_t uid) override;
  bool BroughtUnits() const override;

  // The battle's shared shattering effect, set with the battle scene; none: no shatter.
  static inline plat::Ref<plat::addons::MeshFracture> meshFracture;

  // The station's death, once its record is dead: outside a replay it is recorded for
  // the replay (ColDestoryAction with the station's uid and side) and reported (3006/13);
  // the recorded action then takes the station out. A replay only carries out its record.
  void DieHandler() override;

  // The base's destroy sound and effect, then the hull shatters where it stood; a
  // failed shatter is a warning and never reaches the caller.
  void DestroyHandler() override;

  // The spawning's view of it: the station and its units in creation order.
  StationFight View();

  // The skill calls of the station's skill buffs: each shows its buff's effect when the
  // release skill matches and the station holds that buff active (StationSkills.cpp).
  // The fleet bonus: on the station, then on each fighting ship that still exists.
  void ReleaseAddDamage();
  // The turret fire rate: on the station.
  void ReleaseTurretHurt();
  // The discharge: at the station's position.
  void ReleaseEDC();
};

class ColonizeFightFactory {
 public:
  ColonizeFightFactory() = delete;

  // Binds a refinery's own behaviour to its record (its dredgers released), after the
  // unit was placed and given the record; installed by the base's refineries. Empty:
  // the refinery fights with the record alone.
  static inline std::function<void(FightBehavior& unit, const std::shared_ptr<RefineBuilding>& row)> initRefinery;
  // A refinery's own approach step with its colonize ship; installed with initRefinery.
  // Empty: the refinery stays where it was placed.
  static inline std::function<void(FightBehavior& unit)> refineryStartMove;

  // The ship row of a placed ship's type, from the station's side.
  using ShipOf = std::function<std::shared_ptr<Ship>(std::int8_t shipType)>;

  // The station's battle object (a fresh copy of the station's model, whose one component
  // this is, its approach under way and its body frozen; a bare hull without mounts when
  // the model is missing) under the parent at the position moved for the colonize shape
  // and side (an attacking station turned by 180 degrees about the vertical axis), tagged
  // "0" or "1", with its refinery buildings (from its buildings), its placed ships and
  // guard satellites (from its fight block) and on each mount the turret of its slot;
  // none without a station.
  static ColonizeFight* CreateForFight(const std::shared_ptr<ColonizeStation>& station,
                                       const plat::Ref<plat::GameObject>& parent, const plat::Vector3& position,
                                       const ShipOf& shipOf, bool isAttack);
};
