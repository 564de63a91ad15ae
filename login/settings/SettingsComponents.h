#pragma once
// Registers the component names of the settings panel, its pop-ups, the
// channel account panel, the debug login and the identity pop-ups for
// templates. Idempotent; call at boot before their templates load.
void RegisterSettingsComponents();

// Puts the settings and identity feature managers in the manager registry;
// call before GeneralManager::InitManager.
bool InstallSettingsManagers();
