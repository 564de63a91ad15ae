#pragma once
// Registers the map war's panels for their templates: the sign-up panel, the
// victory screen and the war-end pop-up.
void RegisterMapWarPanels();
