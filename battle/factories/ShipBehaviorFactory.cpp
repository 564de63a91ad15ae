/*
 * Builds ships in layers: create takes a model, attaches the record and places it, createFight
 * adds full life, engine and target line for battle, and the public creators finish the ship for
 * one use. Preview and editor ships start from the pooled Create, battle ships from
 * CreateFightShip. The record is shared with the ship, so life, camp and weapon changes made here
 * act on the caller's object, except where a creator first makes its own copy of a row. Each layer
 * passes a null ship up, and callers must check for it.
 */
#include "battle/factories/ShipBehaviorFactory.h"

#include <fmt/format.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/factories/UnitModel.h"
#include "battle/session/BattleManager.h"
#include "battle/units/FleetServices.h"
#include "battle/units/ShipBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Units.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "player/fleets/CombatUnit.h"

namespace {

using plat::Vector3;

// The display layer of previews.
constexpr int kPreviewLayer = 11;

void setLayerRecursively(plat::GameObject& object, int layer) {
  object.setLayer(layer);
  for (std::size_t i = 0; i < object.childCount(); ++i) setLayerRecursively(*object.GetChild(i), layer);
}

// The blue side of the colour rule, for a ship of a battle with colonize ships or not.
bool blueFor(bool attacks, bool colonizeRule) {
  // With the colonize rule the attackers are blue. Otherwise the mode decides: in EVP an attacker
  // gives true != true, so the defenders are blue, while in other modes the attackers are.
  if (colonizeRule) return attacks;
  return (BattleManager::battleMode == BattleType::EVP) != attacks;
}

bool colonizeBattle() { return BattleManager::colonizeState != ColonizeAttackState::None; }

BattleCamp sideOf(bool attacks) { return attacks ? BattleCamp::Attacker : BattleCamp::Defender; }

// A private copy of the ship row, or none.
std::shared_ptr<Ship> shipRow(std::int16_t rowId) {
  // The tables may not be loaded yet; that gives none, as callers must expect.
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  return tables ? tables->shipSample.getInstance(rowId) : nullptr;
}

ShipBehaviour* create(const std::shared_ptr<Ship>& record, const plat::Ref<plat::GameObject>& parent,
                      ModelSource source) {
  if (!record) return nullptr;
  const std::string path = ShipBehaviorFactory::ModelPath(*record);
  plat::Ref<plat::GameObject> object = TakeUnitModel(path, source);
  if (!object) {
    plat::log::error("Ship Obj is null=" + path);
    return nullptr;
  }
  auto* ship = object->GetComponent<ShipBehaviour>();
  if (!ship) {
    plat::log::error("---->>>> ship no ShipBehaviour ship.path=" + record->path);
    return nullptr;
  }
  // The record goes on before the calls below and before any later InitEngine, InitLinker or
  // BattleInit, so the ship has its data when they run.
  ship->record = record;
  ship->ChangeBlueMapEffect();
  ship->HideLinker();
  PlaceUnitModel(*object, parent);
  // Only the root object's layer is set here, so a creator that wants another layer must set it
  // after this.
  object->setLayer(0);
  return ship;
}

// The battle base on a fresh model.
ShipBehaviour* createFight(const std::shared_ptr<Ship>& record, const plat::Ref<plat::GameObject>& parent) {
  ShipBehaviour* ship = create(record, parent, ModelSource::Fresh);
  if (!ship) return nullptr;
  // Life is reset here, so a creator that wants a damaged ship must set the current life after
  // CreateFightShip; set earlier, it would be overwritten.
  record->ResetLife();
  ship->InitEngine();
  ship->InitLinker();
  // The rigid body is optional, and a model without one is still a valid ship.
  if (ship->m_rig) ship->m_rig->setConstraints(plat::phys::kFreezeNone);
  return ship;
}

// Temporary units and clones: side, tag and jump distance of the parent.
void asChildOf(ShipBehaviour& ship, const ShipBehaviour& parentShip) {
  ship.isFlivver = true;
  ship.DestroyAdapter();
  // The camp is set before BattleInit and before IsAttacker is asked for the colour.
  ship.setBattleCamp(parentShip.battleCamp());
  ship.setJumpDistance(CommonSetting::Tuning().跃迁距离);
  ship.BattleInit();
  ship.changeCampColor(blueFor(ship.IsAttacker(), false));
}

}  // namespace

std::string ShipBehaviorFactory::ModelPath(const Ship& record) {
  if (record.kind == Ship::KIND_NORMAL || record.kind == Ship::KIND_MOSQUITO || record.kind == Ship::KIND_RESTRICETED) {
    // For example, path "ship/a" at level 2 gives "ship/a_02". The zero is fixed text, not
    // padding, so level 10 would give "_010".
    return fmt::format("{0}_0{1}", record.path, record.modelLevel());
  }
  return record.path;
}

ShipBehaviour* ShipBehaviorFactory::Create(const std::shared_ptr<Ship>& record,
                                           const plat::Ref<plat::GameObject>& parent) {
  return create(record, parent, ModelSource::Pool);
}

ShipBehaviour* ShipBehaviorFactory::CreateMoveShip(const std::shared_ptr<Ship>& record,
                                                   const plat::Ref<plat::GameObject>& parent) {
  ShipBehaviour* ship = Create(record, parent);
  if (!ship) return nullptr;
  ship->InitEngine();
  ship->setEngineEffect(false);
  // Done after Create, which puts the root on layer 0, and applied to the children too, so that
  // the whole model shows on one layer.
  setLayerRecursively(ship->gameObject(), kPreviewLayer);
  return ship;
}

ShipBehaviour* ShipBehaviorFactory::CreateFormationShip(const std::shared_ptr<Ship>& record,
                                                        const plat::Ref<plat::GameObject>& parent,
                                                        const std::shared_ptr<CombatUnit>& cell,
                                                        const Vector3& position, std::int8_t bldType) {
  ShipBehaviour* ship = CreateMoveShip(record, parent);
  if (!ship) return nullptr;
  ship->bldType = bldType;
  ship->formationUnit = cell;
  ship->transform().setLocalPosition(position);
  return ship;
}

ShipBehaviour* ShipBehaviorFactory::CreateFightShip(const std::shared_ptr<Ship>& record,
                                                    const plat::Ref<plat::GameObject>& parent) {
  return createFight(record, parent);
}

ShipBehaviour* ShipBehaviorFactory::CreateAttackShip(const std::shared_ptr<Ship>& record,
                                                     const plat::Ref<plat::GameObject>& parent, BattleCamp side,
                                                     std::int32_t fleetIndex, const std::shared_ptr<CombatUnit>& cell,
                                                     const Vector3& position, std::int8_t bldType, bool shown) {
  ShipBehaviour* ship = CreateFightShip(record, parent);
  if (!ship) return nullptr;
  ship->DestroyAdapter();
  // Any side other than attacker or reinforcement is named "def".
  const char* prefix = side == BattleCamp::Attacker ? "atk" : side == BattleCamp::Reinforcement ? "sup" : "def";
  ship->gameObject().setName(fmt::format("{0}[{1}]{2}", prefix, fleetIndex, record->name));
  ship->transform().setLocalPosition(position);
  ship->gameObject().SetActive(shown);
  ship->bldType = bldType;
  record->bindBldType = bldType;
  ship->formationUnit = cell;
  // A ship keeps the damage its cell carries: a life of 1000 at rate 0.4 starts at 400. Without a
  // cell it keeps the full life from the reset.
  if (cell) record->setCurrentLife(record->life * cell->curLifeRate);
  ship->setBattleCamp(side);
  record->camp = side;
  // The colonize rule is switched off here, so the battle mode alone picks the colour, even while
  // a colonize battle is on.
  ship->changeCampColor(blueFor(ship->IsAttacker(), false));
  ship->BattleInit();
  return ship;
}

ShipBehaviour* ShipBehaviorFactory::CreateShip(const std::shared_ptr<Ship>& record,
                                               const plat::Ref<plat::GameObject>& parent,
                                               const std::shared_ptr<CombatUnit>& cell, bool attacks,
                                               float colonizeZ) {
  ShipBehaviour* ship = CreateFightShip(record, parent);
  if (!ship) return nullptr;
  // While a shared colonize message is set, the model keeps its own colours.
  if (!BattleManager::shareColoMsg) ship->changeCampColor(blueFor(attacks, colonizeBattle()));
  ship->DisableAdapter();
  if (cell) {
    ship->formationUid = cell->uid;
    record->setCurrentLife(record->life * cell->curLifeRate);
  }
  ship->formationUnit = cell;
  ship->gameObject().setTag(attacks ? "0" : "1");
  // Starts from the world position the model got under its parent and adds the cell's offset;
  // without a cell the offset is zero.
  Vector3 p = ship->transform().position() + (cell ? cell->Position : Vector3::zero);
  p = BattleManager::GetColonizeShipPos(attacks, p);
  if (attacks) {
    ship->transform().setLocalRotation(plat::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // Mirrors the attacker's place in x and through the colonizeZ line. With colonizeZ 100, a
    // point at x 5, z 30 moves to x -5, z 170, matching the half turn given above.
    p.x = -p.x;
    p.z = 2.0f * colonizeZ - p.z;
  }
  ship->transform().setPosition(p);
  // Keeps the final place, after mirroring, so it must follow the position changes above.
  ship->DefendersPosition = p;
  ship->setBattleCamp(sideOf(attacks));
  ship->BattleInit();
  // CreateFightShip has initialised the target line since create first hid it, so it is hidden
  // again.
  ship->HideLinker();
  // Looked up only after BattleInit, so that a hiding buff present by then is removed as well.
  if (auto* hiding = ship->GetAttrib<HidingBuff>()) ship->RemoveSelfAttrib(hiding);
  return ship;
}

ShipBehaviour* ShipBehaviorFactory::CreateFlivver(plat::GameObject& carrier, const Vector3& position,
                                                  std::int16_t rowId) {
  // The side comes from the carrier's layer: 16 means attacking, and every other layer counts as
  // defending.
  const bool attacks = carrier.layer() == 16;
  std::shared_ptr<Ship> record = shipRow(rowId);
  if (!record) return nullptr;
  ShipBehaviour* ship = CreateFightShip(record, nullptr);
  if (!ship) return nullptr;
  ship->isFlivver = true;
  ship->BattleInit();
  ship->setBattleCamp(sideOf(attacks));
  ship->changeCampColor(blueFor(attacks, colonizeBattle()));
  ship->DisableAdapter();
  ship->transform().setPosition(position);
  if (attacks) ship->transform().setLocalRotation(plat::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  ship->m_parentShipTran = carrier;
  ship->m_IsChildShip = true;
  return ship;
}

ShipBehaviour* ShipBehaviorFactory::CreateMosquito(ShipBehaviour& parentShip, plat::GameObject& parentNode,
                                                   const Vector3& position, std::int16_t rowId, float range,
                                                   float lifeShare) {
  const Ship* parentRow = parentShip.ship();
  std::shared_ptr<Ship> record = shipRow(rowId);
  if (!record || !parentRow) return nullptr;
  // The level must be copied before CreateFightShip, because ModelPath builds the model's path
  // from it.
  record->modelLevel(parentRow->modelLevel());
  record->bindBldType = parentRow->bindBldType;
  record->EquipedBPData = parentRow->EquipedBPData;
  record->alert = parentRow->alert;
  record->speed = parentRow->speed;
  record->lockSpeed = parentRow->lockSpeed;
  record->range = range;
  ShipBehaviour* ship = CreateFightShip(record, nullptr);
  if (!ship) return nullptr;
  // Both life values are written after CreateFightShip, whose reset would otherwise replace the
  // current life. A parent life of 1000, a cell rate of 0.5 and a lifeShare of 0.2 give a maximum
  // of 1000 and a current life of 100.
  record->life = parentRow->life;
  // A sphere placed without a formation cell (its clone, for one) started at full life.
  const float cellRate = parentShip.formationUnit ? parentShip.formationUnit->curLifeRate : 1.0f;
  record->setCurrentLife(parentRow->life * cellRate * lifeShare);
  // A parent without weapons leaves the mosquito its own row's weapons.
  if (!parentRow->weapons.empty() && parentRow->weapons.front()) {
    // Each slot gets its own clone, so the mosquito shares no weapon object with its parent or
    // between its slots. This comes before asChildOf, whose BattleInit should find the final
    // weapons.
    for (auto& weapon : record->weapons) {
      weapon = std::static_pointer_cast<Weapon>(parentRow->weapons.front()->Clone());
    }
  }
  asChildOf(*ship, parentShip);
  ship->transform().setPosition(position);
  const Vector3 away = position - parentNode.transform().position();
  // A mosquito placed exactly on the node has no outward direction, so it keeps the rotation it
  // has.
  if (away.sqrMagnitude() > 0.0f) ship->transform().setRotation(plat::Quaternion::LookRotation(away, Vector3::up));
  return ship;
}

ShipBehaviour* ShipBehaviorFactory::CreateCloneShip(ShipBehaviour& parentShip, const Vector3& position,
                                                    std::int16_t /*rowId*/) {
  const Ship* parentRow = parentShip.ship();
  if (!parentRow) return nullptr;
  // Works on a copy, so the life reset in CreateFightShip and the cleared blueprint leave the
  // parent's record alone.
  auto record = std::static_pointer_cast<Ship>(parentRow->Clone());
  record->EquipedBPData = nullptr;
  ShipBehaviour* ship = CreateFightShip(record, nullptr);
  if (!ship) return nullptr;
  // Unlike CreateAttackShip, no cell is attached, so the clone's formationUnit is not set here.
  asChildOf(*ship, parentShip);
  ship->transform().setPosition(position);
  ship->transform().setEulerAngles(parentShip.transform().eulerAngles());
  return ship;
}

ShipBehaviour* ShipBehaviorFactory::CreateDeployShip(const std::shared_ptr<Ship>& record,
                                                     const plat::Ref<plat::GameObject>& parent,
                                                     const std::shared_ptr<CombatUnit>& cell, const Vector3& position,
                                                     bool local) {
  ShipBehaviour* ship = Create(record, parent);
  if (!ship) return nullptr;
  ship->gameObject().setTag("UNIT");
  ship->formationUnit = cell;
  if (local) {
    // Local positions are relative to parent, the others are in world space. Both are set before
    // the body is frozen.
    ship->transform().setLocalPosition(position);
  } else {
    ship->transform().setPosition(position);
  }
  if (ship->m_rig) ship->m_rig->setConstraints(plat::phys::kFreezePosition | plat::phys::kFreezeRotation);
  ship->InitEngine();
  ship->setEngineEffect(false);
  ship->InitLinker();
  // The warning service is optional; when it has not been set, the ship is still returned without
  // it.
  if (fleetServices().addOverLapWarning) fleetServices().addOverLapWarning(ship->gameObject());
  return ship;
}
