#pragma once
// MapUnit: the script on every map object that stands for a unit or a building. It
// knows its cell and its view kind; building views register with the unit root, which
// takes them off on clean-up, and a star gate still being built wears its hologram
// material until its count-down ends.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "player/map/GridPostion.h"
#include "strategy/map/ViewKind.h"

namespace plat {
class Material;
class Renderer;
}  // namespace plat

class MapUnit : public plat::Behaviour {
 public:
  // Set with the template (a star gate's hologram look).
  std::shared_ptr<plat::Material> holo;
  // The look the renderer had when the unit was initialised.
  std::shared_ptr<plat::Material> srcMaterial;
  plat::Ref<plat::Renderer> render;
  GridPostion unitPos;
  ViewKind unitViewKind = ViewKind::NPC_VIEW;
  std::string viewKey;

  std::int32_t key() const { return unitPos.key(); }

  // The object's unit (added when it has none), initialised with the kind.
  static MapUnit& InitMapUnit(plat::GameObject& object, ViewKind kind);
  // The kind and the cell under the object. Every kind but the two march models
  // registers with the unit root; a star gate faces the player's base, and is a
  // hologram while the model's gate on its cell has time left.
  void Init(ViewKind kind);
  // No renderer: the look stays.
  void MakeHolo();
  // Back to the source look; the model's gate on the cell stops ticking.
  void DeletHolo();
};

// Registers "MapUnit" for templates; its field "holo" names the hologram material.
void RegisterMapUnit();
