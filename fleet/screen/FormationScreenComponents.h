#pragma once
// Makes the formation screen's view and its stage nameable in templates.
// Idempotent.
void RegisterFormationScreen();
// The screen's and the stage's process-wide values back to start, for tests.
void ResetFormationScreenForTests();
