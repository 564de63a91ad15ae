#pragma once
// The ship model of the battle-unit tests, built in code: a box collider, a body with
// drag 0 and no gravity, three hull materials (blue, red, hidden) with their textures,
// an "effect" group with two flames, two engine trails, weapon slots (two "cannon", one
// of them nested below "hull", one "laser") and a layer-2 shield below the ship.
//
//   testing_support::ShipTemplate model(engine, "ship");
//   auto& ship = model.root().AddComponent<ShipBehaviour>();
//   model.Dress(ship);   // the materials the model sets on its behaviour
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace plat {
class Engine;
}

namespace testing_support {

struct ShipModelSetup {
  plat::Vector3 position;
  plat::Vector3 euler;
  plat::Vector3 box{0.4f, 0.2f, 0.6f};
  // The hull renderer sits on a child as a skinned renderer instead of on the root.
  bool skinned = false;
  // Without the "effect" flame group.
  bool withEffect = true;
};

// The model's materials, shared by every model built here (as the scene shares them).
struct ShipMaterials {
  std::shared_ptr<plat::Material> blue;
  std::shared_ptr<plat::Material> red;
  std::shared_ptr<plat::Material> hide;
  std::shared_ptr<plat::Material> trackRed;
  // What the trails carry as modelled.
  std::shared_ptr<plat::Material> trackBlue;
  static const ShipMaterials& Get();
};

class ShipTemplate {
 public:
  ShipTemplate(plat::Engine& engine, const std::string& name, const ShipModelSetup& setup = {});

  plat::GameObject& root() const { return *root_; }
  plat::phys::BoxCollider& box() const { return *box_; }
  plat::phys::Rigidbody& body() const { return *body_; }
  plat::Renderer& hull() const { return *hull_; }
  // None when built without it.
  plat::GameObject* effect() const { return effect_.get(); }
  std::vector<plat::ParticleSystem*> flames() const;
  std::vector<plat::TrailRenderer*> trails() const;
  plat::GameObject& shield() const { return *shield_; }

  // Sets the side materials and trail material the model gives its ship behaviour.
  template <class Ship>
  void Dress(Ship& ship) const {
    const ShipMaterials& m = ShipMaterials::Get();
    ship.blueMaterial = m.blue;
    ship.redMaterial = m.red;
    ship.hideMaterial = m.hide;
    ship.track_red = m.trackRed;
  }

 private:
  plat::Ref<plat::GameObject> root_;
  plat::Ref<plat::phys::BoxCollider> box_;
  plat::Ref<plat::phys::Rigidbody> body_;
  plat::Ref<plat::Renderer> hull_;
  plat::Ref<plat::GameObject> effect_;
  std::vector<plat::Ref<plat::ParticleSystem>> flames_;
  std::vector<plat::Ref<plat::TrailRenderer>> trails_;
  plat::Ref<plat::GameObject> shield_;
};

}  // namespace testing_support
