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
#include "platform/math/Vector3.h"
#include "player/map/GridPostion.h"
#include "strategy/map/ViewKind.h"

namespace plat {
class Material;
class Renderer;
}  // namespace plat

class FleetMarch;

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
  // The descent of a fleet model before its march (kinds 3 and 4).
  std::shared_ptr<FleetMarch> fleet;
  plat::Vector3 direction;
  plat::Vector3 pos;
  plat::Vector3 offset;
  plat::Vector3 tPos;
  plat::Vector3 sPos;
  plat::Vector3 dir;
  bool ifinit = false;
  bool playDown = false;
  float deltaStep = 2.0f;
  std::int16_t tarPosx = 0;
  std::int16_t tarPosy = 0;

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
  // Starts the model's descent towards (x, y); a model not shown sends the request at once.
  void InitDelayDraw(const std::shared_ptr<FleetMarch>& march, std::int16_t x, std::int16_t y);
  // A descent under way sends its request now (the map is being left). The request is
  // the map manager's march (SendMarchReq, which clears playDown); without the manager
  // nothing is sent.
  void SendMoveMsg();
  // One step of the descent: the model comes down and turns to its course; below
  // height 1 the request goes out and the model's mining marker hides.
  void FixedUpdate() override;

 private:
  void sendMove();
};

// Registers "MapUnit" for templates; its field "holo" names the hologram material.
void RegisterMapUnit();
