/*
 * Builds a small ship model out of engine objects for tests: a root with a box collider and
 * rigidbody, a hull renderer, optional flames, two engine trails, named child nodes and a shield.
 * The constructor does all the building from a ShipModelSetup and keeps references to several
 * parts, from which flames and trails make their lists. The models take their materials from one
 * shared set, so an edit to a material shows on every ship that uses it.
 */
#include "tests/support/ShipTemplate.h"

#include "platform/core/Engine.h"

namespace testing_support {

namespace {

std::shared_ptr<plat::Material> material(const std::string& name, const std::string& texture, plat::Color colour) {
  auto m = std::make_shared<plat::Material>(name, "Ship/Hull");
  m->SetTexture("_MainTex", texture);
  m->setColor(colour);
  m->SetColor("_EmissionColor", plat::Color::black);
  return m;
}

}  // namespace

const ShipMaterials& ShipMaterials::Get() {
  // Built on the first call and kept until the program ends, so material pointers can be compared
  // between models.
  static const ShipMaterials materials{
      material("ship_blue", "tex_blue", plat::Color::white),
      material("ship_red", "tex_red", plat::Color::white),
      material("ship_hide", "tex_hide", plat::Color(1, 1, 1, 0.5f)),
      material("track_red", "tex_track", plat::Color::red),
      material("track_blue", "tex_track", plat::Color::blue),
  };
  return materials;
}

ShipTemplate::ShipTemplate(plat::Engine& engine, const std::string& name, const ShipModelSetup& setup) {
  const ShipMaterials& m = ShipMaterials::Get();
  auto& root = engine.CreateObject(name);
  root.transform().setPosition(setup.position);
  root.transform().setEulerAngles(setup.euler);
  root_ = root;
  auto& box = root.AddComponent<plat::phys::BoxCollider>();
  box.setSize(setup.box);
  box_ = box;
  auto& body = root.AddComponent<plat::phys::Rigidbody>();
  // Without drag or gravity, a velocity given to the body stays until something else changes it.
  body.setDrag(0.0f);
  body.setUseGravity(false);
  body_ = body;

  // A skinned hull sits on a child object, a plain one on the root itself; hull_ covers both.
  if (setup.skinned) {
    auto& mesh = engine.CreateObject("mesh", &root);
    hull_ = mesh.AddComponent<plat::SkinnedMeshRenderer>();
  } else {
    hull_ = root.AddComponent<plat::Renderer>();
  }
  hull_->setSharedMaterial(m.blue);
  hull_->localBounds = plat::Bounds(plat::Vector3::zero, setup.box);

  if (setup.withEffect) {
    auto& effect = engine.CreateObject("effect", &root);
    effect_ = effect;
    for (int i = 0; i < 2; ++i) {
      auto& flame = engine.CreateObject("flame" + std::to_string(i), &effect);
      // flame0 sits at x -0.1 and flame1 at 0.1, relative to the effect node.
      flame.transform().setLocalPosition({i == 0 ? -0.1f : 0.1f, 0.0f, -0.3f});
      flame.transform().setLocalScale({0.5f, 0.5f, 0.5f});
      flames_.emplace_back(flame.AddComponent<plat::ParticleSystem>());
    }
  }
  for (const char* engineName : {"engine_l", "engine_r"}) {
    auto& trailObject = engine.CreateObject(engineName, &root);
    auto& trail = trailObject.AddComponent<plat::TrailRenderer>();
    trail.setSharedMaterial(m.trackBlue);
    trails_.emplace_back(trail);
  }
  engine.CreateObject("cannon", &root);
  engine.CreateObject("laser", &root);
  auto& hullNode = engine.CreateObject("hull", &root);
  // A second node named cannon, one level deeper than the first, so the name alone does not
  // identify one node.
  engine.CreateObject("cannon", &hullNode);

  auto& shield = engine.CreateObject("shield", &root);
  shield.setLayer(2);
  shield.AddComponent<plat::phys::SphereCollider>().setRadius(0.5f);
  shield_ = shield;
}

// Empty when the setup had no effect; otherwise flame0, then flame1.
std::vector<plat::ParticleSystem*> ShipTemplate::flames() const {
  std::vector<plat::ParticleSystem*> out;
  for (const auto& flame : flames_) out.push_back(flame.get());
  return out;
}

std::vector<plat::TrailRenderer*> ShipTemplate::trails() const {
  std::vector<plat::TrailRenderer*> out;
  for (const auto& trail : trails_) out.push_back(trail.get());
  return out;
}

}  // namespace testing_support
