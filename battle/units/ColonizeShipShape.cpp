// The colony ship's two shapes: which it takes, where the hull body stands and which
// battery the turret mounts hang on.
#include <optional>

#include <fmt/format.h>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"
#include "platform/log/Log.h"
#include "platform/math/Bounds.h"
#include "platform/phys/Collider.h"
#include "scene/camera/TBOrbit.h"
#include "platform/ui/Localization.h"

namespace {

plat::Ref<plat::GameObject> childRef(plat::GameObject& model, std::string_view path) {
  return plat::Ref<plat::GameObject>(model.FindChild(path));
}

void show(const plat::Ref<plat::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// The model's own mesh, or its box on a model without a mesh collider; none without either.
std::optional<plat::Bounds> hullShape(plat::GameObject& model) {
  if (const auto* mesh = model.GetComponent<plat::phys::MeshCollider>()) {
    plat::Bounds bounds = mesh->meshBounds();
    bounds.center += mesh->center();
    return bounds;
  }
  if (const auto* box = model.GetComponent<plat::phys::BoxCollider>()) return plat::Bounds(box->center(), box->size());
  return std::nullopt;
}

}  // namespace

void ColonizeShipBehaviour::Awake() {
  ColonizeFight::Awake();
  // The way-finding hull: a convex copy of the model's own shape, off except inside a
  // unit's way search around the ship.
  currentMesh = plat::Ref<plat::phys::MeshCollider>(gameObject().GetComponent<plat::phys::MeshCollider>());
  const std::optional<plat::Bounds> shape = hullShape(gameObject());
  auto& way = gameObject().AddComponent<plat::phys::MeshCollider>();
  if (shape) way.setMeshBounds(*shape);
  way.setConvex(true);
  way.setEnabled(false);
  findWayCollider = plat::Ref<plat::phys::Collider>(&way);
  bases.clear();
  for (TurretBaseBehaviour* mount : gameObject().GetComponentsInChildren<TurretBaseBehaviour>(true)) {
    bases.emplace_back(mount);
  }
  m_skin = childRef(gameObject(), "Skin");
  InitState();
}

void ColonizeShipBehaviour::OnEnable() {
  // Not the base's: a model joins the battle's tick list only when it is placed for
  // battle, so the orbit, stage and editor models stay out of the battle's step and hash.
  C_OnEnable();
  AddListeners();
  InitState();
}

void ColonizeShipBehaviour::OnDestroy() {
  ColonizeFight::OnDestroy();
  // A ship destroyed in battle while the camera orbits it hands the camera to the battle.
  TBOrbit* orbit = TBOrbit::mainOrbit.get();
  BattleSceneBehaviour* battle = BattleSceneBehaviour::current.get();
  if (BattleManager::InBattle() && orbit && battle && orbit->Target() == &gameObject()) {
    orbit->Target(&battle->gameObject());
  }
  // In battle the battle's clear takes the units the model made.
  if (BattleManager::InBattle()) {
    clearDebrisList();
    ClearTurrets();
    if (defendEdit) defendEdit->ClearUnits();
    colonizeStation.reset();
    return;
  }
  ClearAll();
}

bool ColonizeShipBehaviour::ReceiveMessage(std::string_view method, const std::string& text) {
  static const plat::MessageTable<ColonizeShipBehaviour> table{
      {"AnimationFrameEvent", &ColonizeShipBehaviour::AnimationFrameEvent}};
  return table.Invoke(*this, method, text) || ColonizeFight::ReceiveMessage(method, text);
}

void ColonizeShipBehaviour::InitState() {
  plat::GameObject& model = gameObject();
  defendBatteryTran = childRef(model, "BatteryOld");
  attackBatteryTran = childRef(model, "BatteryNew");
  defendFlameTran = childRef(model, "effect/effectOld");
  attackFlameTran = childRef(model, "effect/effectNew");
  ShipBodyTrans = childRef(model, "BoneAnimation");
  m_Animator = plat::Ref<plat::Animator>(model.GetComponent<plat::Animator>());
  material.clear();
  if (plat::GameObject* body = ShipBodyTrans.get()) {
    for (plat::Renderer* renderer : body->GetComponentsInChildren<plat::Renderer>(true)) material.emplace_back(renderer);
  }
  if (!colonizeStation) {
    plat::log::info("colonizeStation is null");
    return;
  }
  ShipState state = ShipState::Defend;
  if (BattleManager::shareColoMsg) {
    if (BattleManager::shareColoMsg->colonizeState != 0) {
      state = ShipState::Attack;
      colonizeStation->colonizeState = 1;
    }
  } else if (BattleManager::isDrill || (BattleManager::battleMode == BattleType::BOSS_BATTLE &&
                                        BattleManager::colonizeState == ColonizeAttackState::DoubleColonizeAttack)) {
    state = ShipState::Attack;
  } else if (colonizeStation->colonizeState != 0) {
    state = ShipState::Attack;
  }
  SetCurrentState(state);
}

void ColonizeShipBehaviour::SetCurrentState(ShipState state) {
  currentstate_ = state;
  InitAnimationr(state);
}

void ColonizeShipBehaviour::InitAnimationr(ShipState state) {
  bool attack = m_Animator && state == ShipState::Attack;
  if (m_Animator) m_Animator->SetInteger("state", static_cast<int>(state));
  if (ShipBodyTrans) {
    float z = attack && attackFlameTran ? attackFlameTran->transform().localPosition().z : 0.0f;
    ShipBodyTrans->transform().setLocalPosition({0.0f, 0.0f, z});
  }
  SetTurretPos(attack);
}

void ColonizeShipBehaviour::SetTurretPos(bool attack) {
  if (!attackBatteryTran || !defendBatteryTran) {
    plat::log::error("attackBatteryTran or defendBatteryTran is null");
    return;
  }
  SetEffect(attack);
  plat::GameObject& battery = attack ? *attackBatteryTran : *defendBatteryTran;
  for (const auto& mount : bases) {
    if (!mount) continue;
    const std::string& name = mount->gameObject().name();
    plat::GameObject* anchor = battery.FindChild(name);
    if (!anchor) {
      plat::log::error(
          fmt::format("turret name not parent name:{} state:{}", name, attack ? "attack" : "defend"));
      continue;
    }
    mount->gameObject().SetParent(anchor, false);
    mount->transform().setLocalPosition(plat::Vector3::zero);
    mount->transform().setLocalRotation(plat::Quaternion::identity);
  }
  const std::optional<plat::Bounds>& mesh = attack ? newMesh : oldMesh;
  plat::phys::MeshCollider* own = currentMesh.get();
  if (mesh && own) own->setMeshBounds(*mesh);
}

void ColonizeShipBehaviour::SetEffect(bool attack) {
  show(attackFlameTran, attack);
  show(defendFlameTran, !attack);
}

TurretBaseBehaviour* ColonizeShipBehaviour::findBase(std::int32_t index) const {
  for (const auto& mount : bases) {
    if (mount && mount->index == index) return mount.get();
  }
  return nullptr;
}

std::string ColonizeShipBehaviour::GetStateStr() const {
  return plat::ui::Localization::Get(currentstate_ != ShipState::Defend ? "Attack_State" : "Defend_State");
}
