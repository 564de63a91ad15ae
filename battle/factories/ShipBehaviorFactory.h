#pragma once
// Makes every ship model of a battle, the formation preview and the defence editor:
// takes the model of the record's path, attaches the record, places it and prepares it
// for its use (body, side, colours, tag, layer, life, rings and weapons). Battle ships
// are fresh copies of their template, never an idle preview or editor copy; previews
// and editor ships are rented from the template's pool. No state; main thread only.
// Every creator returns none, after a logged error, when the model cannot be made.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class CombatUnit;
class Ship;
class ShipBehaviour;
enum class BattleCamp : std::int32_t;

class ShipBehaviorFactory {
 public:
  ShipBehaviorFactory() = delete;

  // The record's path; "{path}_0{modelLevel}" for the normal, mosquito and restricted kinds.
  static std::string ModelPath(const Ship& record);

  // The model rented from its pool under parent, record attached, flames and trails set.
  static ShipBehaviour* Create(const std::shared_ptr<Ship>& record, const plat::Ref<plat::GameObject>& parent);
  // A moving display model: trails off, the whole model on the preview layer.
  static ShipBehaviour* CreateMoveShip(const std::shared_ptr<Ship>& record, const plat::Ref<plat::GameObject>& parent);
  // A ship of the formation preview at the local position.
  static ShipBehaviour* CreateFormationShip(const std::shared_ptr<Ship>& record,
                                            const plat::Ref<plat::GameObject>& parent,
                                            const std::shared_ptr<CombatUnit>& cell, const plat::Vector3& position,
                                            std::int8_t bldType);
  // The base of every battle ship: a fresh model, life reset, target line and rings,
  // body unconstrained.
  static ShipBehaviour* CreateFightShip(const std::shared_ptr<Ship>& record, const plat::Ref<plat::GameObject>& parent);
  // A ship of a fleet group, named "atk[i]N", "sup[i]N" or "def[i]N".
  static ShipBehaviour* CreateAttackShip(const std::shared_ptr<Ship>& record, const plat::Ref<plat::GameObject>& parent,
                                         BattleCamp side, std::int32_t fleetIndex,
                                         const std::shared_ptr<CombatUnit>& cell, const plat::Vector3& position,
                                         std::int8_t bldType, bool shown);
  // A ship of a colonize ship's fleet; the attacking side is mirrored through colonizeZ.
  static ShipBehaviour* CreateShip(const std::shared_ptr<Ship>& record, const plat::Ref<plat::GameObject>& parent,
                                   const std::shared_ptr<CombatUnit>& cell, bool attacks, float colonizeZ);
  // A carrier's aircraft of the ship row rowId; none when there is no such row.
  static ShipBehaviour* CreateFlivver(plat::GameObject& carrier, const plat::Vector3& position, std::int16_t rowId);
  // A mosquito of a sphere ship: the row rowId with the parent's stage, ranges, speeds and
  // first weapon; none when there is no such row.
  static ShipBehaviour* CreateMosquito(ShipBehaviour& parentShip, plat::GameObject& parentNode,
                                       const plat::Vector3& position, std::int16_t rowId, float range,
                                       float lifeShare);
  // A blueprint clone of the parent (without its blueprint); rowId is not used.
  static ShipBehaviour* CreateCloneShip(ShipBehaviour& parentShip, const plat::Vector3& position, std::int16_t rowId);
  // A ship of the defence-layout editor: tagged "UNIT", body frozen, rings, overlap warning.
  static ShipBehaviour* CreateDeployShip(const std::shared_ptr<Ship>& record, const plat::Ref<plat::GameObject>& parent,
                                         const std::shared_ptr<CombatUnit>& cell, const plat::Vector3& position,
                                         bool local);
};
