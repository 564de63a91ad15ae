#pragma once
// The package_bindings checks run together, each in its own file: the census and the
// table read whole, then the members (MemberCheck.h), the command walk's entries
// (WalkEntryCheck.h), the buttons the walk could not press (UnpressedCheck.h) and the
// component types (ComponentCheck.h); apart, the templates
// (TemplateCheck.h) and the dangling bindings (DanglingCheck.h). Every member a shown
// panel's models offer is bound by its template or has a table entry; every table entry
// names a member that exists and is not bound; every registered component type is made
// over the client's runs or has a table entry.
#include <functional>
#include <string>
#include <vector>

#include "tools/tour/checks/CheckReaders.h"

namespace binding_check {

// The census's and the table's faults, then the members, walk entries and components
// checks; libraryOf gives the library of a model's class. A bound list no run showed with
// items and whose item type gave no sample item fails: its item template went unchecked.
Report Check(const Census& census, const Table& table, const std::function<std::string(const std::string&)>& libraryOf);

// The templates of `templates` (the package's names) and the bindings, one line for both.
Report CheckTemplates(const Census& census, const Table& table, const std::vector<std::string>& templates);

}  // namespace binding_check
