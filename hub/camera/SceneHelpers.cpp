/*
 * Per-frame and per-physics-step scripts that move, turn or animate their own object, plus a
 * trigger script that keeps a list of touching colliders.
 */
#include "hub/camera/SceneHelpers.h"

#include <algorithm>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

void cam::Update() {
  const plat::Input& input = engine().input();
  const float dt = engine().time().deltaTime();
  const float v = input.GetAxis("Vertical");
  const float h = input.GetAxis("Horizontal");
  // Movement follows the world axes, not the object's facing. With zspeed 16, full input and a 0.5
  // s frame it moves 8 units.
  if (v != 0.0f) transform().setPosition(transform().position() + plat::Vector3::forward * (dt * zspeed * v));
  if (h != 0.0f) transform().setPosition(transform().position() + plat::Vector3::right * (dt * xspeed * h));
}

void lookat::Update() {
  if (const plat::GameObject* goal = target.get()) transform().LookAt(goal->transform().position());
}

void PicMove::Start() {
  plat::Renderer* renderer = gameObject().GetComponent<plat::Renderer>();
  m_material = renderer ? renderer->material() : nullptr;
  if (m_material) offset = m_material->GetTextureOffset(mainTex);
}

void PicMove::FixedUpdate() {
  // Without a renderer or material, Start leaves this null and the script idles.
  if (!m_material) return;
  const float dt = engine().time().fixedDeltaTime();
  offset = offset + speed * dt;
  m_material->SetTextureOffset(mainTex, offset);
  const std::optional<plat::Color> tint = m_material->GetColor(tintColor);
  if (!tint) return;
  temp = *tint;
  if (forward) {
    temp.a += alphaSpeed * dt;
    // Clamping before turning keeps alpha in range: at a step of 0.04, 0.98 becomes 1.02, is cut
    // to 1, and the next step falls to 0.96.
    if (temp.a >= alphaRange.y) {
      temp.a = alphaRange.y;
      forward = false;
    }
  } else {
    temp.a -= alphaSpeed * dt;
    if (temp.a <= alphaRange.x) {
      temp.a = alphaRange.x;
      forward = true;
    }
  }
  m_material->SetColor(tintColor, temp);
}

void SoftTouchCheck::OnTriggerEnter(plat::phys::Collider& other) {
  // A collider is listed once, however often it enters.
  for (const auto& known : Colliders) {
    if (known.get() == &other) return;
  }
  Colliders.emplace_back(&other);
}

void SoftTouchCheck::OnTriggerExit(plat::phys::Collider& other) {
  std::erase_if(Colliders, [&other](const plat::Ref<plat::phys::Collider>& known) {
    // References to destroyed colliders are dropped here too, since they may never report an exit.
    return !known || known.get() == &other;
  });
}
