#pragma once
// The component types battle effect templates use beyond the UI services' ones: the
// taunt line's LineRenderer and the self-ending AutoDestructShuriken. Safe to call more
// than once.
void RegisterBattleComponents();
