/*
 * Applies each component's effect from its lifecycle calls: references are looked up once in Awake
 * or Start, and later calls work through those handles and do nothing when they are empty. The
 * beam and the unit read-out refresh per frame, while the missile effect and the clip plane change
 * only on enabling, starting or disabling. The clip plane and the beam act through material
 * properties, so their names must match those of the shader in use.
 */
#include "battle/session/scripts/SceneLooks.h"

#include "battle/session/BattleManager.h"
#include "battle/units/FightBehavior.h"
#include "core/KestrionDebug.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

void ShowMissileEffect::Awake() {
  if (plat::GameObject* child = gameObject().FindChild("Effect")) effect_ = plat::Ref<plat::GameObject>(*child);
}

void ShowMissileEffect::OnEnable() {
  if (plat::GameObject* child = effect_.get()) child->SetActive(BattleManager::InBattle());
}

void Laser::Awake() {
  if (auto* line = gameObject().GetComponent<plat::LineRenderer>()) {
    line->useWorldSpace = true;
    line_ = plat::Ref<plat::LineRenderer>(*line);
  }
  // Replaces any earlier value; the random start keeps beams with the same UVTime from scrolling
  // in step.
  initialBeamOffset = plat::Random::global().Range(0.0f, 5.0f);
}

void Laser::Update() {
  if (!AnimateUV) return;
  plat::LineRenderer* line = line_.get();
  if (!line) return;
  const float now = plat::Engine::current().time().time();
  if (auto material = line->material()) {
    // Computed from absolute game time, not accumulated: at 1.5 s with UVTime -6 and a start of 2,
    // the offset is -7.
    material->SetTextureOffset("_MainTex", {now * UVTime + initialBeamOffset, 0.0f});
  }
}

plat::Material* SliceObject::material() {
  // Cached in m on first use. Being the shared material, it shows the keyword and plane on other
  // renderers that use it too.
  if (!m) {
    if (auto* renderer = gameObject().GetComponent<plat::Renderer>()) m = renderer->sharedMaterial();
  }
  return m.get();
}

void SliceObject::Start() {
  isClip = true;
  plat::Material* mat = material();
  if (!mat) return;
  mat->EnableKeyword("CLIP_ONE");
  const plat::Vector3 normal = plat::Quaternion::Euler(plane1Rotation) * plat::Vector3::up;
  mat->SetVector("_planePos", {plane1Position.x, plane1Position.y, plane1Position.z, 0.0f});
  mat->SetVector("_planeNorm", {normal.x, normal.y, normal.z, 0.0f});
}

void SliceObject::OnDisable() {
  isClip = false;
  if (plat::Material* mat = material()) mat->DisableKeyword("CLIP_ONE");
}

void ShowFightInfo::Start() {
  auto* unit = gameObject().GetComponent<FightBehavior>();
  Fightable* record = unit ? unit->GetFightable() : nullptr;
  // found_ stays false here, so Update never looks for the unit again.
  if (!record) {
    KestrionDebug::Log("showhp err:" + gameObject().name());
    return;
  }
  unit_ = plat::Ref<plat::Behaviour>(*unit);
  found_ = true;
  maxHp = record->life;
  if (auto* armed = dynamic_cast<Attacker*>(record); armed && !armed->weapons.empty()) {
    atk = armed->weapons.front()->realAttack();
  }
  if (auto* ship = dynamic_cast<Ship*>(record)) {
    speed = ship->speed;
    lockSpeed = ship->lockSpeed;
    range = ship->range;
    if (!ship->weapons.empty()) hitInterval = ship->weapons.front()->hitCD;
  }
  curHp = record->CurrentLife();
}

void ShowFightInfo::Update() {
  if (!found_) return;
  auto* unit = dynamic_cast<FightBehavior*>(unit_.get());
  // If the unit or its record is gone, curHp keeps its last value.
  if (Fightable* record = unit ? unit->GetFightable() : nullptr) curHp = record->CurrentLife();
}
