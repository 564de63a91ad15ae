#pragma once
// Makes the station screens' views nameable in templates, and puts their
// process-wide state back to start for tests.
void RegisterBaseScreens();
void ResetBaseScreensForTests();
