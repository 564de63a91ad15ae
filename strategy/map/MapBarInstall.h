#pragma once
// The map status bar, the mark pointers and the solo-mode pieces: their template
// components, and the hooks through which the map model and the replay report
// reach the status bar.
void InstallMapBar();
