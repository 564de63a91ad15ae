#pragma once
// The equipment pop-ups' components for the template registry, and the
// equipment service's pop-up factories: each makes the pop-up anew from the
// template named after its tag under the panel manager, at scale 1, and shows
// it with the arguments.
void RegisterItemPopups();
// Drops the factories and the source guide's hooks; for tests.
void ResetItemPopupsForTests();
