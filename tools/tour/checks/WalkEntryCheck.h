#pragma once
// The command walk's entries check: a "state:" command entry names a command of the
// panel's models that a button binds (else no state lets the walk press it), and each
// command its state taps first that the models offer is bound too; a panel entry names a
// panel with a view.
#include "tools/tour/checks/CheckReaders.h"

namespace binding_check {

Report CheckWalkEntries(const Census& census, const Table& table);

}  // namespace binding_check
