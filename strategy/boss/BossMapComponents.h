#pragma once
// Makes the boss map's scene components nameable in templates. Idempotent.
void RegisterBossMapComponents();
