#pragma once
// Registers the map war's panels for their templates: the get-ready panel, the
// join and start panels, the victory screen, the war-end pop-up and the war
// information screen.
void RegisterMapWarPanels();
