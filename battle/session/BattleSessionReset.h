#pragma once
// The battle session as before any battle, so that what comes next depends on its own
// data alone: a step still due is hashed under its own battle's generator, the scene is
// emptied (units destroyed, shots and effects back and the battle's pools emptied), the
// colliders numbered afresh from the battle's own base, the tick list, record, queues,
// clock, frame and buffs forgotten (the step log restarts as the next battle starts),
// both sides, the mode and the shape of the last battle dropped and neither battle
// generator left running. The replay handler calls it before it applies a replay; the
// tools' and tests' stages call it between plays.
void ResetBattleSession();
