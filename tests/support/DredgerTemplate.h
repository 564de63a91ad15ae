#pragma once
// The dredger model "s_ship_01" written in code, which no test package holds: a body
// without gravity, the flight and dredger behaviours, the laser and tow lines, the hit
// effect and the engine trail. Header-only.
#include "base/refinery/DredgerBehaviour.h"
#include "platform/ui/template/TemplateBuilder.h"

namespace testing_support {

inline plat::ui::TemplateBuilder DredgerTemplate() {
  using plat::ui::TemplateBuilder;
  return TemplateBuilder(DredgerBehaviour::kTemplate)
      .component("Rigidbody", {{"useGravity", false}, {"mass", 1.0}})
      .component("Aircraft")
      .component("DredgerBehaviour")
      .child(TemplateBuilder("laser").component("LineRenderer", {{"positionCount", 2}}))
      .child(TemplateBuilder("hitEffect").component("ParticleSystem", {{"playOnAwake", false}}))
      .child(TemplateBuilder("targetLinker").component("LineRenderer", {{"positionCount", 2}}))
      .child(TemplateBuilder("effect"))
      .child(TemplateBuilder("engine").component("TrailRenderer"));
}

}  // namespace testing_support
