// The ship's jump-in, glide, engines and looks.
#include <cmath>

#include "battle/behaviours/Kestrion_Thruster.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/boot/CommonSetting.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/UIManager.h"

namespace {

using plat::Vector3;

// The glide ends this close to its end point.
constexpr float kGlideArrival = 0.1f;
// The brake puts the ship this far inside the sphere, so the next step finds it finished.
constexpr float kBrakeInset = 0.001f;

float physicsStep() { return plat::Engine::current().time().fixedDeltaTime(); }

// Children first collected, then walked: the walk may change the tree.
std::vector<plat::Ref<plat::GameObject>> childrenOf(const plat::GameObject& parent) {
  // Held as Refs, so a child destroyed during the walk can be noticed; callers test get() before
  // each use.
  std::vector<plat::Ref<plat::GameObject>> children;
  for (std::size_t i = 0; i < parent.childCount(); ++i) children.emplace_back(parent.GetChild(i));
  return children;
}

}  // namespace

float ShipBehaviour::JumpSpeed() { return CommonSetting::Tuning().跃迁速度; }

void ShipBehaviour::jump(float distance) {
  jumpDistance_ = distance;
  // One push along the nose; no later call renews it. CheckStopJump ends the flight at the given
  // distance from the origin.
  if (m_rig) m_rig->setVelocity(transform().forward() * JumpSpeed());
}

// Only attackers in a battle without colonize state and outside SLG battles jump in. For the
// others this is true from the start, so the brake never touches them.
bool ShipBehaviour::JumpFinished() const {
  if (BattleSceneBehaviour::SLGBattle() || BattleManager::colonizeState != ColonizeAttackState::None || !IsAttacker()) {
    return true;
  }
  const Vector3 position = m_rig ? m_rig->position() : transform().position();
  // Strictly inside: a ship exactly on the sphere still counts as jumping, which is why the brake
  // places it a little further in.
  return position.magnitude() < jumpDistance_;
}

void ShipBehaviour::CheckStopJump() {
  if (JumpFinished() || !m_rig) return;
  const Vector3 position = m_rig->position();
  const float r = position.magnitude();
  const float v = m_rig->velocity().magnitude();
  // Looks one physics step ahead so a fast ship cannot shoot past the edge. With distance 30,
  // speed 50 and a step of 0.02 the ship covers 1 per step: at radius 31.5 it flies on (30.5), at
  // 30.5 it is braked now (29.5).
  if (r - v * physicsStep() >= jumpDistance_) return;
  // For a positive jump distance JumpFinished has already returned at radius 0, so this is met
  // only with a distance of 0 or less. The division below needs a radius above 0.
  if (r <= 0.0f) {
    // At the origin there is no ray to brake along: the pose stays, the jump stops.
    m_rig->setVelocity(Vector3::zero);
    return;
  }
  const Vector3 outward = position / r;
  // Put back on its own ray, for a distance of 30 at radius 29.999, then sent on towards the
  // origin at normal speed. The next step finds the jump finished and leaves the velocity to the
  // AI.
  m_rig->setPosition(outward * (jumpDistance_ - kBrakeInset));
  m_rig->setVelocity(-outward * MoveSpeed());
}

void ShipBehaviour::playJumpInEffect(const Vector3& start, const Vector3& end) {
  // Works on the trails InitEngine has collected; before that call the list is empty and no trail
  // is switched on.
  setEngineEffect(true);
  transform().setPosition(start);
  startJumpInEffect = true;
  gotoPos = end;
}

void ShipBehaviour::playJumpInEffect(const Vector3& start, const Vector3& end, float speed) {
  // The speed stays stored, so a later call without one glides at this speed too.
  jumpSpeed = speed;
  playJumpInEffect(start, end);
}

void ShipBehaviour::stopJumpEffect() {
  startJumpInEffect = false;
  // Ends at the parent's origin, not at gotoPos, wherever the glide had got to.
  transform().setLocalPosition(Vector3::zero);
  transform().setLocalRotation(plat::Quaternion::identity);
  setEngineEffect(false);
}

void ShipBehaviour::InitEngine() {
  // Rebuilt on each call, unlike the list in trailRenderers, so it can be renewed after the flame
  // objects have been exchanged.
  engines.clear();
  for (auto* trail : gameObject().GetComponentsInChildren<plat::TrailRenderer>(true)) engines.emplace_back(trail);
}

void ShipBehaviour::setEngineEffect(bool on) {
  for (const auto& trail : engines) {
    if (plat::TrailRenderer* live = trail.get()) live->setEnabled(on);
  }
}

const std::vector<plat::Ref<plat::TrailRenderer>>& ShipBehaviour::trailRenderers() {
  // The flag, not an empty list, marks the search as done, so a ship without trails is not
  // searched again on every call. Trails added later are not picked up.
  if (!trailsFound_) {
    trailsFound_ = true;
    for (auto* trail : gameObject().GetComponentsInChildren<plat::TrailRenderer>(true)) trailRenderers_.emplace_back(trail);
  }
  return trailRenderers_;
}

void ShipBehaviour::HideLinker() {
  for (const auto& trail : trailRenderers()) {
    if (plat::TrailRenderer* live = trail.get()) live->setEnabled(false);
  }
}

const std::vector<plat::Ref<Kestrion_Thruster>>& ShipBehaviour::thrusters() { return thrusters_.Of(gameObject()); }

void ShipBehaviour::startThruster(bool on) { thrusters_.Switch(gameObject(), on); }

void ShipBehaviour::changeEngineColor(plat::GameObject& root, const plat::Color& colour) {
  if (auto* particles = root.GetComponent<plat::ParticleSystem>()) particles->startColor = colour;
  for (const auto& child : childrenOf(root)) {
    if (plat::GameObject* live = child.get()) changeEngineColor(*live, colour);
  }
}

std::shared_ptr<plat::Material> ShipBehaviour::GetMaterial() const {
  plat::Renderer* hull = render.get();
  return hull ? hull->sharedMaterial() : nullptr;
}

bool ShipBehaviour::blueSide() const {
  // In EVP the attacker is red and the defender blue; in the other modes the attacker is blue and
  // the defender red.
  return (BattleManager::battleMode == BattleType::EVP) != IsAttacker();
}

void ShipBehaviour::changeCampColor(bool blue) {
  // A side material the model does not give leaves the hull's own.
  plat::Renderer* hull = render.get();
  if (!blue) {
    if (hull && redMaterial) hull->setSharedMaterial(redMaterial);
    if (track_red) {
      for (const auto& trail : engines) {
        plat::TrailRenderer* live = trail.get();
        if (!live) continue;
        plat::MaterialList materials = live->sharedMaterials();
        // A trail without materials gets one first, so that front() is valid. Only the first
        // material is exchanged; further ones stay.
        if (materials.empty()) materials.push_back(track_red);
        materials.front() = track_red;
        live->setSharedMaterials(std::move(materials));
      }
    }
    changeEngineColor(gameObject(), redColor);
  } else if (hull && blueMaterial) {
    hull->setSharedMaterial(blueMaterial);
  }
  // Comes last because the glow depends on which material the hull wears by now.
  ChangeEmissionColor();
}

void ShipBehaviour::ChangeEmissionColor() {
  const Ship* row = ship();
  if (!row || !row->EquipedBPData || !row->EquipedBPData->IsGold()) return;
  plat::Renderer* hull = render.get();
  if (!hull || !blueMaterial || !hull->sharedMaterial()) return;
  // Compared by name, because ReplaceMaterial gives the hull an instance and comparing pointers
  // with the blue material would fail. A hull in red or in the hidden look gets no gold glow.
  if (hull->sharedMaterial()->baseName() != blueMaterial->name) return;
  // On the ship's own instance: the shared blue material is every blue ship's.
  if (auto own = hull->material()) own->SetColor("_EmissionColor", goldColor);
}

void ShipBehaviour::ReplaceMaterial(bool show) {
  plat::Renderer* hull = render.get();
  if (hull) {
    std::shared_ptr<plat::Material> current = hull->sharedMaterial();
    // Read before the swap, so that a tint on the old material carries over to the new one.
    std::optional<plat::Color> colour = current ? current->color() : std::nullopt;
    std::shared_ptr<plat::Material> chosen = hideMaterial;
    if (show) {
      const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
      bool defenceEditor = ui && ui->currentTag == Corvane::UI::UiTag::DefendEdit;
      // Red needs three things at once: the red side, a battle scene, and no open defence editor.
      // A defender outside EVP is red in battle, but blue in a preview.
      chosen = !blueSide() && BattleManager::InBattleScene() && !defenceEditor ? redMaterial : blueMaterial;
    }
    if (chosen) {
      // An instance of its own, since the colour and texture set below would otherwise show on
      // every ship sharing the material.
      std::shared_ptr<plat::Material> own = chosen->Instance();
      if (colour) own->setColor(*colour);
      if (blueMaterial) {
        auto texture = blueMaterial->GetTexture("_MainTex");
        if (texture && own->GetTexture("_MainTex") != texture) own->SetTexture("_MainTex", *texture);
      }
      hull->setMaterial(own);
    }
    ChangeEmissionColor();
  }
  // Runs without a hull renderer as well, so the base class part is never skipped.
  ArmerBehavior::ReplaceMaterial(show);
}

void ShipBehaviour::AddHideEffect(bool show) {
  ArmerBehavior::AddHideEffect(show);
  if (plat::GameObject* flames = effect.get()) flames->SetActive(show);
}

void ShipBehaviour::setPlayWarningEffect(bool on) {
  playWarningEffect_ = on;
  if (on) return;
  if (auto* own = gameObject().GetComponent<plat::Renderer>()) {
    for (const auto& material : own->materials()) {
      // FixedUpdate stops writing the colour once the flag is off, so the last red tint would stay
      // without this reset.
      if (material) material->setColor(plat::Color::white);
    }
  }
}

void ShipBehaviour::FixedUpdate() {
  ArmerBehavior::FixedUpdate();
  if (playWarningEffect_ && CanBeFind()) {
    // A triangle wave of game time: up for a second, down for a second.
    float phase = std::fmod(plat::Engine::current().time().time(), 2.0f);
    // A phase of 0.25 gives 0.25, 1.5 gives 0.5: white at 0, full red at 1, and back without a
    // jump.
    float p = phase < 1.0f ? phase : 2.0f - phase;
    if (plat::Renderer* hull = render.get()) {
      for (const auto& material : hull->materials()) {
        if (material) material->setColor(plat::Color::Lerp(plat::Color::white, plat::Color::red, p));
      }
    }
  }
  if (startJumpInEffect) {
    // Covers a share of the remaining way, so the glide slows down near its end. With speed 10 and
    // a step of 0.02 the share is a fifth: 10 away becomes 8, then 6.4.
    Vector3 position = Vector3::Lerp(transform().position(), gotoPos, physicsStep() * jumpSpeed);
    transform().setPosition(position);
    // Lerp only nears the end point, so a threshold has to finish the glide: from 10 away that
    // takes 21 steps at the share above. The ship stays where it is then, and its trails stay on
    // until stopJumpEffect.
    if (Vector3::Distance(position, gotoPos) < kGlideArrival) startJumpInEffect = false;
  }
}

plat::Ref<plat::GameObject> ShipBehaviour::SpeedUPEffect() {
  plat::GameObject* flames = effect.get();
  // The container hangs beside the flame group, not under it, because the group is switched off
  // below and would hide its children too.
  plat::GameObject* parent = flames && flames->transform().parent() ? &flames->transform().parent()->gameObject()
                                                                     : &gameObject();
  plat::GameObject& container = plat::Engine::current().CreateObject("speedUp", parent);
  container.transform().setLocalRotation(plat::Quaternion::identity);
  // A ship without flames still gets an empty container, so the caller can hand it to
  // StopSpeedUPEffect in the same way.
  if (!flames) return container;
  for (const auto& child : childrenOf(*flames)) {
    plat::GameObject* live = child.get();
    if (!live) continue;
    const Vector3 at = live->transform().position();
    // One shine for each flame, at the flame's place but with the rotation of the whole group.
    plat::Ref<plat::GameObject> shine = ResourcesLoader::rentObject("shine", at, flames->transform().rotation());
    if (!shine) continue;
    shine->transform().setPosition(at);
    shine->SetParent(&container);
  }
  flames->SetActive(false);
  return container;
}

void ShipBehaviour::StopSpeedUPEffect(const plat::Ref<plat::GameObject>& container) {
  if (plat::GameObject* live = container.get()) plat::Destroy(*live);
  // The flames return even if the container is already gone.
  if (plat::GameObject* flames = effect.get()) flames->SetActive(true);
}

void ShipBehaviour::ChangeBlueMapEffect() {
  if (plat::GameObject* flames = effect.get()) {
    const Ship* row = ship();
    std::string path = row && !row->blueprintEffectPath.empty() ? row->blueprintEffectPath.str() : "new_shine";
    std::vector<plat::Ref<plat::GameObject>> made;
    // The old flames are listed before anything is made. The copies take their place, rotation and
    // scale from them, so the old ones may be destroyed only after that loop.
    const auto old = childrenOf(*flames);
    for (const auto& child : old) {
      plat::GameObject* live = child.get();
      if (!live) continue;
      plat::Ref<plat::GameObject> copy =
          ResourcesLoader::loadInstance(path, live->transform().position(), live->transform().rotation());
      if (!copy) continue;
      copy->transform().setLocalScale(live->transform().localScale());
      made.push_back(copy);
    }
    for (const auto& child : old) {
      if (plat::GameObject* live = child.get()) plat::Destroy(*live);
    }
    // Attached only after the old flames were dealt with, so new and old are never mixed in the
    // walk.
    for (const auto& copy : made) {
      if (plat::GameObject* live = copy.get()) live->SetParent(flames);
    }
  }
  ChangeEmissionColor();
  // The trails under the flame group may have changed, so the list that setEngineEffect and
  // changeCampColor use is collected anew.
  InitEngine();
}
