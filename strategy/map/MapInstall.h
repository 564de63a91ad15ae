#pragma once
// Installs the strategic map: the map manager's factory and the hooks of the
// map model and manager that pieces of this library and below answer.
void InstallMap();
