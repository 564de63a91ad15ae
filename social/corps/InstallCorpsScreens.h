#pragma once
// Registers the corps main screen, its six tabs and the applicant pop-up with the
// template registry, so the panel templates can name them; and gives the research
// times of the techs the effects of the player's corps' techs.
void InstallCorpsScreens();
