#pragma once
// The map's objects in the "universe" scene: the root "SlgMap" (inactive until the map
// opens) with the board "map_grid" (a unit board mesh at the origin with SlgGrid and its
// own material "map_grid", one texture tile per cell once sized), its
// frame "SLG_border" (the renderer on its first child), the tap surface "moveBox"
// (a box collider whose top is y = 0), the map camera "slgCamera" (Dravicam, tagged the
// main camera, so it is the main one while the map shows) and the unit root "unitRoot"
// (SlgMapunitControl), parent of the cell views and effects.
#include "platform/core/GameObject.h"

namespace plat {
class Engine;
}

struct SlgMapObjects {
  plat::GameObject* root = nullptr;
  plat::GameObject* board = nullptr;
  plat::GameObject* border = nullptr;
  plat::GameObject* moveBox = nullptr;
  plat::GameObject* camera = nullptr;
  plat::GameObject* units = nullptr;
  // The march display "armyMarch" (SlgArmyMarch), parent of fleet models, arrows and lines.
  plat::GameObject* marches = nullptr;
};

// The camera's pose over the map: above and before the board, looking down.
inline constexpr plat::Vector3 kSlgCameraPosition{0.0f, 400.0f, -200.0f};
inline constexpr float kSlgCameraPitch = 60.0f;

// Builds the objects under parent (a root of the active scene without one); the root
// is left inactive.
SlgMapObjects BuildSlgMap(plat::Engine& engine, plat::GameObject* parent = nullptr);

// The map's components that templates name ("SelectMapUnit", "NeedMarkUnit", "Mark",
// "FortressScale", "RadarInfoUI", "take_Fortress", and the march display's "SlgArrows",
// "DrawLine", "PlayMarchEffect", "AttackName", "circleMove", "RefreshFleetModel",
// "DrawLink", "MarchCircle").
void RegisterMapComponents();
