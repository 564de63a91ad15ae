#pragma once
// Registers the 3v3 room screen, its invitation sub-panel and the invitation
// pop-up with the template registry (once; a second call changes nothing).
void InstallMatch3v3RoomScreens();
