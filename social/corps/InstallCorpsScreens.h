#pragma once
// Registers the corps main screen and its six tabs with the template registry,
// so the panel templates "Corps" can name them.
void InstallCorpsScreens();
