#pragma once
// Registers the boss raid screen for its template ("BossView_View").
void InstallBossView();
