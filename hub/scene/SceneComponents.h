#pragma once
// Registers the home scene's components with the template registry, its guide
// actions with the trigger engine and its feature manager (ARIOSConfig).
void RegisterSceneComponents();
