#pragma once
// The battle effect manager's entry in the manager registry.

// Gives the registry the effect manager's entry (its UnInitialize forgets the tracked
// objects); call before GeneralManager::InitManager.
bool InstallBattleEffectManager();
