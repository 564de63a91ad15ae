#pragma once
// The members check: every command, property and list a shown panel's models offer is
// bound by the panel's template or has a table entry, and every such entry (save the
// command walk's "state:" ones) names a member that exists and is not bound.
#include <functional>
#include <string>
#include <vector>

#include "tools/tour/checks/CheckReaders.h"

namespace binding_check {

// The libraries in the order the check prints them; others follow by name.
const std::vector<std::string>& LibraryOrder();

// Prints per library (libraryOf gives a model class's) the members bound out of those
// offered and the table's entries.
Report CheckMembers(const Census& census, const Table& table,
                    const std::function<std::string(const std::string&)>& libraryOf);

// "items unchecked: PANEL LIST was shown without items", for each bound list no run
// showed with items, and a failure for each: its item type gave no sample item, so its
// item template went unchecked.
Report UncheckedLists(const Census& census);

}  // namespace binding_check
