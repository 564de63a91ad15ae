/*
 * Compares the census's members with the table in both directions, and reports lists that were
 * only ever shown empty. CheckMembers first goes over the census, failing unbound members without
 * an entry, then over the entries, failing those that match no member or a bound one. Both passes
 * add to the same per-library counts, so the lines are built last.
 */
#include "tools/tour/checks/MemberCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace binding_check {

const std::vector<std::string>& LibraryOrder() {
  static const std::vector<std::string> kOrder = {"ui",   "login", "hub",      "guide",  "base",
                                                  "battle", "fleet", "strategy", "social", "commerce"};
  return kOrder;
}

Report CheckMembers(const Census& census, const Table& table,
                    const std::function<std::string(const std::string&)>& libraryOf) {
  Report report;
  struct Counts {
    int bound[3] = {0, 0, 0};
    int total[3] = {0, 0, 0};
    int entries = 0;
  };
  // Any kind other than command or property lands in slot 2 and is counted as a list.
  const auto kindIndex = [](const std::string& kind) { return kind == "command" ? 0 : kind == "property" ? 1 : 2; };
  std::map<std::string, Counts> libraries;
  std::map<std::string, std::string> classLibraries;
  // Asks libraryOf once per class name and keeps the answer; the returned reference stays valid
  // because later insertions do not move a std::map's elements.
  const auto library = [&](const std::string& className) -> const std::string& {
    auto found = classLibraries.find(className);
    if (found == classLibraries.end()) found = classLibraries.emplace(className, libraryOf(className)).first;
    return found->second;
  };

  // Entries of every kind go in, so a "state:" entry also excuses an unbound command here, though
  // the pass over the entries skips it.
  std::set<std::tuple<std::string, std::string, std::string>> listed;
  for (const TableEntry& entry : table.entries) listed.insert({entry.panel, entry.kind, entry.member});
  for (const auto& [key, member] : census.members) {
    const auto& [panel, kind, name] = key;
    Counts& counts = libraries[library(member.className)];
    ++counts.total[kindIndex(kind)];
    if (member.bound) {
      ++counts.bound[kindIndex(kind)];
    } else if (!listed.count(key)) {
      report.failures.push_back(panel + ": " + kind + " " + name + " of " + member.className +
                                " is bound by no template and has no table entry");
    }
  }

  for (const TableEntry& entry : table.entries) {
    // The command walk's entries are the walk entries check's.
    if (!IsMemberKind(entry.kind) || IsStateEntry(entry)) continue;
    const auto member = census.members.find({entry.panel, entry.kind, entry.member});
    if (member == census.members.end()) {
      report.failures.push_back(Where(entry) +
                                (census.panels.count(entry.panel) ? "the panel's models have no such member"
                                                                  : "no such panel was shown"));
      continue;
    }
    // Counted before the bound test, so an entry for a bound member is still in the total, while
    // one naming no member is not.
    ++libraries[library(member->second.className)].entries;
    if (member->second.bound) report.failures.push_back(Where(entry) + "the member is bound; take the entry out");
  }

  std::vector<std::string> order = LibraryOrder();
  for (const auto& [name, counts] : libraries) {
    if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
  }
  for (const std::string& name : order) {
    const auto found = libraries.find(name);
    // A library without members still gets its line, with 0/0 ratios; one with three commands, two
    // of them bound, prints "commands 2/3".
    const Counts counts = found == libraries.end() ? Counts{} : found->second;
    const auto ratio = [&](int i) { return std::to_string(counts.bound[i]) + "/" + std::to_string(counts.total[i]); };
    report.lines.push_back("library " + name + ": commands " + ratio(0) + ", properties " + ratio(1) + ", lists " +
                           ratio(2) + " bound; table entries " + std::to_string(counts.entries));
  }
  return report;
}

// A list left over gives both a printed line and a failure.
Report UncheckedLists(const Census& census) {
  Report report;
  for (const auto& [panel, list] : census.emptyLists) {
    // Another run showed its items.
    if (census.shownLists.count({panel, list})) continue;
    report.lines.push_back("items unchecked: " + panel + " " + list + " was shown without items");
    report.failures.push_back(panel + ": list " + list +
                              " was shown without items, and its item type gives no blank sample to check");
  }
  return report;
}

}  // namespace binding_check
