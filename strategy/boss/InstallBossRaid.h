#pragma once
// Installs the boss raid's screens: their templates and the boss manager's
// pop-up opener, which loads each pop-up beside the panels by its name.
void InstallBossRaid();
