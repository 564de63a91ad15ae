#pragma once
// Registers the match store pop-up's view for its template (once per process).
void InstallMatchStore();
