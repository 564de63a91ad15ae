#pragma once
// Registers the guide overlay, its hand, the intro movie, the rule guide pages and the
// guide actions of the overlay and the movie with the template registry and the action kind table. Idempotent.
void InstallGuideOverlay();
