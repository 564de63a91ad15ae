#pragma once
// Fills the camera entries that other screens call without knowing the hub: the role
// panel's station scene (orbit lock and gestures, the main camera, fades, the shake),
// the scene reference map's (effects off, the orbit camera's target and pitch), the
// scene-anchored UI's cameras and the UI effects' world-to-screen.
#include "ui/services/effects/UIEffectManager.h"

void WireCameraHooks(UIEffectManager::Hooks& effects);
