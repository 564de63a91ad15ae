#pragma once
// Registers the corps main screen, its six tabs and the applicant pop-up with the
// template registry, so the panel templates can name them.
void InstallCorpsScreens();
