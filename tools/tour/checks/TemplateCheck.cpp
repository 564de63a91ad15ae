/*
 * Checks the package's templates against what the census looked at, with the table excusing the
 * rest. The entries are read first, which collects the excused names and fails stale entries; the
 * templates are then counted and matched against those names.
 */
#include "tools/tour/checks/TemplateCheck.h"

#include <cstddef>
#include <set>

namespace binding_check {

Report CheckTemplatesSeen(const Census& census, const Table& table, const std::vector<std::string>& templates) {
  Report report;
  std::set<std::string> unseenListed;
  const std::set<std::string> known(templates.begin(), templates.end());
  for (const TableEntry& entry : table.entries) {
    if (entry.kind != "template") continue;
    // A template entry carries the template's name in its panel field.
    unseenListed.insert(entry.panel);
    if (!known.count(entry.panel)) {
      report.failures.push_back(Where(entry) + "no such template in the package");
    } else if (census.panels.count(entry.panel)) {
      report.failures.push_back(Where(entry) + "a run looked at the template; take the entry out");
    }
  }
  // Counts excused templates too, so a nonzero number here can go with no failure.
  std::size_t unseen = 0;
  for (const std::string& name : templates) {
    if (census.panels.count(name)) continue;
    ++unseen;
    if (!unseenListed.count(name)) {
      report.failures.push_back("template " + name + " was neither shown nor probed and has no table entry");
    }
  }
  std::size_t onlyProbed = 0;
  for (const std::string& name : census.probed) onlyProbed += census.shown.count(name) ? 0 : 1;
  report.lines.push_back("templates: " + std::to_string(templates.size()) + ", only probed " +
                         std::to_string(onlyProbed) + ", looked at by none " + std::to_string(unseen));
  return report;
}

}  // namespace binding_check
