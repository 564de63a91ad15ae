// The colony ship's defence range marker: in defend mode it grows and shrinks with the
// orbit camera's distance, and the editor on it waits while it is still on its way.
#include <algorithm>
#include <cmath>

#include "battle/units/ColonizeShipBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/template/FieldReader.h"
#include "scene/camera/TBOrbit.h"

void ColonizeShipBehaviour::ReadTemplate(ColonizeShipBehaviour& model, plat::ui::FieldReader& fields) {
  fields.read("defendRange", model.defendRange);
  // FixedUpdate takes the first entry as the lower limit and the last as the upper one, so the
  // list has to run in ascending order.
  fields.readList("rangeSteps", "a camera distance", [&model](const nlohmann::json& step) {
    if (!step.is_number()) return false;
    model.rangeSteps.push_back(step.get<float>());
    return true;
  });
  // Without the key the optional stays empty, and SetTurretPos then leaves the collider's bounds
  // alone.
  const auto readMesh = [&fields](std::string_view key, std::optional<plat::Bounds>& out) {
    if (!fields.has(key)) return;
    std::optional<plat::ui::FieldReader> mesh = fields.nested(key);
    if (!mesh) return;
    plat::Vector3 center;
    plat::Vector3 size;
    mesh->read("center", center);
    mesh->read("size", size);
    out = plat::Bounds(center, size);
  };
  readMesh("newMesh", model.newMesh);
  readMesh("oldMesh", model.oldMesh);
}

void ColonizeShipBehaviour::DefendMode(bool on) {
  editModel_ = on;
  if (plat::GameObject* marker = defendRange.get()) marker->SetActive(on);
}

void ColonizeShipBehaviour::FixedUpdate() {
  ColonizeFight::FixedUpdate();
  plat::GameObject* marker = defendRange.get();
  const TBOrbit* orbit = TBOrbit::mainOrbit.get();
  if (!editModel_ || !marker || !orbit || rangeSteps.empty()) return;
  // Keeps the marker within the listed steps: with steps from 20 to 60, a camera distance of 75
  // gives 60 and one of 5 gives 20.
  const float d = std::min(std::max(orbit->Distance(), rangeSteps.front()), rangeSteps.back());
  plat::Transform& scale = marker->transform();
  // Moves towards the target stored by the previous step. With a delta of 0.02 s the factor is
  // 0.2, a fifth of the remaining way.
  scale.setLocalScale(plat::Vector3::Lerp(scale.localScale(), IdealScale, plat::Engine::current().time().deltaTime() * 10.0f));
  IdealScale = {d, d, d};
  // Compared in thousandths: 20.5 against 20 differs by 500 and counts as moving, 20.005 by about
  // 5 and does not.
  inLerp = std::abs(std::trunc(scale.localScale().x * 1000.0f) - std::trunc(IdealScale.x * 1000.0f)) > 10.0f;
}
