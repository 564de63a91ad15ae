#pragma once
// Registers the mailbox window's components with the template registry.
void InstallMailScreens();
