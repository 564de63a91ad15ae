#pragma once
// The command walk's unpressed buttons check: a bound command of a panel that the walk
// left untapped in every run (its collider off, hidden, seen by no camera that takes
// touches) and tapped in none has a "state:" command entry saying which state its button
// needs; a "state:" entry whose state the walk cannot give names no command a run
// tapped (it needs no state then); and one whose state the walk gives has its button
// tapped in some run (a run whose player lacks the state leaves it untapped). Commands are named as the walk names them.
#include "tools/tour/checks/CheckReaders.h"

namespace binding_check {

// untabledFails: whether a command without its entry is a failure, or a printed line.
Report CheckUnpressed(const Census& census, const Table& table, bool untabledFails);

}  // namespace binding_check
