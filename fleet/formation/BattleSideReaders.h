#pragma once
// Points the battle session's side hooks at the attack-fleet records, their readers and
// the formation and defence managers.
void InstallBattleSideReaders();
