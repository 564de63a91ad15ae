#pragma once
// Makes the components of the UI services nameable in template files. Idempotent; the
// default template source runs it before it reads the first template.
void RegisterServiceComponents();

// Everything the UI services install at start-up: the components above, the game's
// visibility rules for bound widgets, the touch statistics hooks of the UI camera and
// the resource preloader as the first boot component. Call before "login" loads.
void InstallUiServices();
