#pragma once
// Registers the mission screens' components with the template registry: the
// overview window and its chapter, daily and achievement tabs, the promotion
// pop-up and the reward tip. Idempotent.
void InstallMissionScreens();
