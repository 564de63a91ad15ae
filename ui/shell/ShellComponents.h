#pragma once
// Makes the shell's components nameable in template files: the panel manager,
// the overlay and the shared dialogs. Idempotent; call before the first
// template that names them is read.
void RegisterShellComponents();
