/*
 * Narrows the census's dangling bindings to those whose name no member of the same panel carries,
 * then matches that set with the table both ways: an entry without such a binding fails, and so
 * does a binding without an entry.
 */
#include "tools/tour/checks/DanglingCheck.h"

#include <set>
#include <string>
#include <utility>

namespace binding_check {

Report CheckDangling(const Census& census, const Table& table) {
  Report report;
  const auto offered = [&census](const std::string& panel, const std::string& path) {
    // Only the part after the last dot counts: "Player.Name" is looked up as "Name", and a path
    // without a dot is looked up whole.
    const std::string name = path.substr(path.rfind('.') == std::string::npos ? 0 : path.rfind('.') + 1);
    // Keys sort by panel first and empty strings sort lowest, so the scan starts at the panel's
    // first member and stops at the next panel.
    for (auto it = census.members.lower_bound({panel, "", ""}); it != census.members.end(); ++it) {
      const auto& [itPanel, kind, member] = it->first;
      if (itPanel != panel) break;
      if (NamesMember(member, name)) return true;
    }
    return false;
  };
  std::set<std::pair<std::string, std::string>> dangling;
  for (const auto& entry : census.dangling) {
    if (!offered(entry.first.first, entry.first.second)) dangling.insert(entry.first);
  }
  std::set<std::pair<std::string, std::string>> danglingListed;
  for (const TableEntry& entry : table.entries) {
    if (entry.kind != "dangling") continue;
    danglingListed.insert({entry.panel, entry.member});
    if (!dangling.count({entry.panel, entry.member})) {
      report.failures.push_back(Where(entry) + "no run met the binding naming no member; take the entry out");
    }
  }
  for (const auto& key : dangling) {
    if (danglingListed.count(key)) continue;
    std::string objects;
    for (const std::string& object : census.dangling.at(key)) objects += " " + object;
    report.failures.push_back(key.first + ": binding " + key.second + " names no member of its models (at" + objects +
                              ") and has no table entry");
  }
  report.lines.push_back("dangling bindings " + std::to_string(dangling.size()));
  return report;
}

}  // namespace binding_check
