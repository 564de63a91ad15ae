#include "tools/tour/checks/WalkEntryCheck.h"

#include <string>

namespace binding_check {

Report CheckWalkEntries(const Census& census, const Table& table) {
  Report report;
  for (const TableEntry& entry : table.entries) {
    if (entry.kind == "panel") {
      if (!census.views.count(entry.panel)) report.failures.push_back(Where(entry) + "no panel with a view has the name");
      continue;
    }
    if (!IsStateEntry(entry)) continue;
    // The walk names a button by its command's path less any depth prefix, which a model
    // below the panel's own or a list's item prefixes in the census.
    bool bound = false, found = false;
    for (const auto& [key, member] : census.members) {
      const auto& [panel, kind, name] = key;
      if (panel != entry.panel || kind != "command") continue;
      if (NamesMember(name, entry.member)) {
        found = true;
        bound = bound || member.bound;
      }
    }
    if (!found) {
      report.failures.push_back(Where(entry) +
                                (census.panels.count(entry.panel) ? "the panel's models have no such command"
                                                                  : "no such panel was shown"));
    } else if (!bound) {
      report.failures.push_back(Where(entry) + "no button presses it, so no state lets the walk press it");
    }
  }
  return report;
}

}  // namespace binding_check
