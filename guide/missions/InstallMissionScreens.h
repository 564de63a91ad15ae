#pragma once
// Registers the mission screens' components with the template registry: the
// overview window and its chapter, daily and achievement tabs, the commander
// window's mission tab, the promotion pop-up and the reward tip. Idempotent.
void InstallMissionScreens();
