#pragma once
// Registers the battle scene's decorative components under their template
// names, with the editor values a template may set.
void RegisterSceneScriptComponents();
