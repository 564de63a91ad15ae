#pragma once
// Registers the blueprint screen's components for the templates: the screen, its
// sub-panels and the box stage with its boxes and cards. Repeated calls change nothing.
void RegisterBlueprintScreens();
