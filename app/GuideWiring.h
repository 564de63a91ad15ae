#pragma once
// The guide in the running client's "universe".

namespace plat {
class Engine;
}

// The guide's objects in the active scene: a "TriggerManager" object with the trigger
// engine (the scene's singleton, which reads the package's "triggers" when the panel
// manager starts), the overlay from the package template "Help_View" on the overlay
// root and the intro movie (`MovieBehavior`) from the package template "Movie" on the
// scene's root, idle until a guide step shows it. Each only when the scene has none yet.
void BuildUniverseGuide(plat::Engine& engine);
// "universe" holds the home scenes and then the guide. Call after InstallHomeScene.
void InstallUniverseGuide();
