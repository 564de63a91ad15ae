#pragma once
// Entering a 3v3 or solo map war sets the matching's room state and the solo
// state: the map manager's hooks for them; the map panel's 3v3 card pop-up and
// 3v3 guide pop-up (opened on the page it names); the matching manager's factory.
void InstallMapWarStates();
