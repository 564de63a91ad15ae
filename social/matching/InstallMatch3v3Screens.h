#pragma once
// Registers the 3v3 screens' views for their templates.
void InstallMatch3v3Screens();
