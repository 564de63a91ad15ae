#pragma once
// The guide in the running client's "universe".

namespace plat {
class Engine;
}

// The guide's objects in the active scene: a "TriggerManager" object with the trigger
// engine (the scene's singleton, which reads the package's "triggers" when the panel
// manager starts) and the intro movie (`MovieBehavior`) from the package template "Movie"
// on the scene's root, idle until a guide step shows it. Each only when the scene has none
// yet. The overlay is the panel manager's "HelpLayer", which its panel list loads.
void BuildUniverseGuide(plat::Engine& engine);
// "universe" holds the home scenes and then the guide. Call after InstallHomeScene.
void InstallUniverseGuide();
