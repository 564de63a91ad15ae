/*
 * Compares the table with the registered types in both directions: the first loop faults entries
 * that are unknown or no longer needed and gathers their names, which the second loop uses to
 * spare listed types that no run made.
 */
#include "tools/tour/checks/ComponentCheck.h"

#include <set>
#include <string>

namespace binding_check {

Report CheckComponents(const Census& census, const Table& table) {
  Report report;
  int typeEntries = 0;
  std::set<std::string> typesListed;
  for (const TableEntry& entry : table.entries) {
    if (entry.kind != "component") continue;
    ++typeEntries;
    typesListed.insert(entry.member);
    const auto type = census.types.find(entry.member);
    if (type == census.types.end()) {
      report.failures.push_back(Where(entry) + "no such registered type");
    } else if (type->second) {
      report.failures.push_back(Where(entry) + "the type is made; take the entry out");
    }
  }
  int made = 0;
  // Of 10 types with 8 made and one of the other two listed, this loop fails once and the line
  // reads 8/10.
  for (const auto& [type, wasMade] : census.types) {
    if (wasMade) {
      ++made;
    } else if (!typesListed.count(type)) {
      report.failures.push_back("component " + type + " is registered, made by no run, and has no table entry");
    }
  }
  report.lines.push_back("components: " + std::to_string(made) + "/" + std::to_string(census.types.size()) +
                         " registered types made; table entries " + std::to_string(typeEntries));
  return report;
}

}  // namespace binding_check
