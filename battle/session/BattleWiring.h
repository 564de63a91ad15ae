#pragma once
// Registers the battle session: the manager's factory (which binds the battle replies)
// and the hooks of the battle's own parts. Call once at boot, before the registry is filled.
void InstallBattleSession();
