#pragma once
// Registers the mailbox window's components with the template registry.
void InstallMailScreens();
// Takes them off again: a "Commander" template made later has no mailbox behaviour.
void UninstallMailScreens();
