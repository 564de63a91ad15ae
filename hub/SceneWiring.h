#pragma once
// Fills the hooks through which role creation, the introduction screen and the
// scene loader reach the home scene (station, planet, fades, template loading),
// after registering the home scene's components.
#include <cstdint>

void InstallHomeScene();

// The player station's working effect of a building type, while the station shows.
void RefreshStationWorkingEffect(std::int8_t buildingType);

namespace plat {
class Engine;
class GameObject;
struct Vector3;
}
class Asteroid;

// The asteroid a dredger at the position mines next: the nearest of the asteroid field
// shown (the station's, else the planet's); null when neither shows or holds one.
Asteroid* NearestAsteroid(const plat::Vector3& position);

// The home scene template "universe_home" of the package (cameras, station, planet,
// asteroid fields, registered in SceneReference; the scene-anchored UI root with its
// layers, the music tracks, the factories' stages and the formation stage, hidden) as a
// root of the active scene; null with a warning when the package has none.
plat::GameObject* BuildHomeScene();
// The star map template "Starmap" of the package (both campaigns' stars and the pan
// camera) as a root of the active scene, registered in the home scene's SceneReference
// as "Starmap" and hidden until the star screen shows it. Null, and nothing kept, with a
// warning when the package has none or there is no home scene to register it in, with an
// error when the home scene already holds a "Starmap".
plat::GameObject* BuildStarMap();
// The battle scene template "BattleScene" of the package (the battle driver, the player's
// commands, the orbit view settings and the fleet anchors) as a root of the active scene,
// so that a battle or a replay the server starts in "universe" has its scene; null with a
// warning when the package has none.
plat::GameObject* BuildBattleScene();
// The strategic map's objects (BuildSlgMap: the board, its camera, the unit root and the
// march display, hidden until the map screen shows them) and its fog of war as roots of
// the active scene, the root "SlgMap" and the camera "slgCamera" registered in the home
// scene's SceneReference. Null, and nothing kept, with a warning when there is no home
// scene to register them in, with an error when it already holds either name.
plat::GameObject* BuildMapScene(plat::Engine& engine);
// The UI effect layer "UIEffect" of the package (the UI effect manager with its anchor,
// effect camera and pool) as a root of the active scene; null with a warning when the
// package has none.
plat::GameObject* BuildUiEffects();
// The home scene, the star map, the strategic map, the battle scene and the UI effect
// layer, in that order: the scenes "universe" holds beside its UI root.
void BuildUniverseScenes(plat::Engine& engine);
