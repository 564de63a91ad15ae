#pragma once
// Fills the map-war battles' hooks that the map model answers (the entries
// left empty only).
struct MapWarServices;

void WireMapWarModel(MapWarServices& services);
