#pragma once
// A player's taps on the defence editor's station: on a free spot of the station, where
// the chosen unit is placed (or the selected one moved to), and on a unit placed there,
// which selects it. Each goes through the touch path where it reaches, else it is given
// as the scene's tap (TapSceneObject). Main thread.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/refinery/RefineBehaviour.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "fleet/defend/DefendParts.h"
#include "platform/core/GameObject.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "tools/tour/TourStationTap.h"

namespace client_road {

// The room a unit about to be placed is given round its spot when no placed unit shows
// a larger one.
inline constexpr float kPlacedUnitRoom = 2.0f;
// How many rings of spots round the station's head are tried, the nearest first.
inline constexpr int kStationSpotRings = 4;

// The units placed on the editor's station, ships, then refineries, then guards.
inline std::vector<plat::GameObject*> PlacedUnits(const DefendEditBehaviour& editor) {
  std::vector<plat::GameObject*> units;
  for (const auto& ship : editor.ShipUnits) {
    if (ShipBehaviour* unit = ship.get()) units.push_back(&unit->gameObject());
  }
  for (const auto& refine : editor.BuildUnits) {
    if (RefineBehaviour* unit = refine.get()) units.push_back(&unit->gameObject());
  }
  for (const auto& guard : editor.GuardUnits) {
    if (GuardBehaviour* unit = guard.get()) units.push_back(&unit->gameObject());
  }
  return units;
}

// Spots on the plane of the station's head, clear of the head and of every placed unit
// by the room the largest placed unit takes: of rings of spots round the head (right,
// left, front, back), the nearest ring first; the first the main camera shows on its
// screen under no widget, else the first; none when every spot is taken.
inline std::optional<plat::Vector3> FreeStationSpot(const DefendEditBehaviour& editor) {
  const ColonizeDefendParts* parts = ColonizeDefendParts::Current();
  plat::Bounds head(editor.transform().position(), plat::Vector3::zero);
  if (parts && parts->headObj) UnitBounds(*parts->headObj, head);
  std::vector<plat::Bounds> taken{head};
  float room = kPlacedUnitRoom;
  for (const plat::GameObject* unit : PlacedUnits(editor)) {
    plat::Bounds box;
    if (!UnitBounds(*unit, box)) continue;
    taken.push_back(box);
    room = std::max(room, box.extents.magnitude());
  }
  const float reach = head.extents.magnitude() + room;
  const std::array<plat::Vector3, 4> sides{plat::Vector3::right, plat::Vector3::right * -1.0f, plat::Vector3::forward,
                                           plat::Vector3::forward * -1.0f};
  const plat::Camera* lens = plat::Camera::main();
  std::optional<plat::Vector3> first;
  for (int ring = 1; ring <= kStationSpotRings; ++ring) {
    for (const plat::Vector3& side : sides) {
      const plat::Vector3 spot = head.center + side * (reach * static_cast<float>(ring));
      const plat::Bounds around(spot, plat::Vector3::one * (2.0f * room));
      if (std::any_of(taken.begin(), taken.end(), [&](const plat::Bounds& box) { return box.Intersects(around); })) {
        continue;
      }
      std::string why;
      std::string covered;
      if (lens && ScenePoint(*lens, spot, why, covered) && covered.empty()) return spot;
      if (!first) first = spot;
    }
  }
  return first;
}

// Taps a free spot of the station the editor shows; how, or why there was none to tap.
inline std::string TapStationSpot() {
  DefendEditBehaviour* editor = DefendEditBehaviour::Current();
  if (!editor || !editor->gameObject().activeInHierarchy()) return "none: no station takes taps (no unit chosen to place)";
  const std::optional<plat::Vector3> spot = FreeStationSpot(*editor);
  if (!spot) return "none: no free spot on the station";
  return TapSceneObject(editor->gameObject(), spot);
}

// Taps the first unit placed on the station at its box's centre; how, or why none was.
inline std::string TapPlacedUnit() {
  const DefendEditBehaviour* editor = DefendEditBehaviour::Current();
  const std::vector<plat::GameObject*> units = editor ? PlacedUnits(*editor) : std::vector<plat::GameObject*>{};
  if (units.empty()) return "none: no unit placed on the station";
  plat::Bounds box;
  return TapSceneObject(*units.front(), UnitBounds(*units.front(), box) ? std::optional<plat::Vector3>(box.center)
                                                                      : std::nullopt);
}

}  // namespace client_road
