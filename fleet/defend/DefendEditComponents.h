#pragma once
// Makes the defence editor's view and the station model's editing parts nameable in
// templates. Idempotent.
void RegisterDefendEditor();
// The editor's process-wide values back to start, for tests.
void ResetDefendEditorForTests();
