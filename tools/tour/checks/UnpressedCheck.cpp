/*
 * Matches the commands whose buttons were left untapped against the table's command entries. The
 * first loop indexes those entries, the second judges each command no run pressed, and the last
 * looks for entries a press has made needless. Whether the walk can give an entry's state decides
 * which way it can fail: a state it gives must lead to a press, one it cannot give must not have
 * been pressed.
 */
#include "tools/tour/checks/UnpressedCheck.h"

#include <string>

#include "tools/tour/checks/GivenState.h"

namespace binding_check {

Report CheckUnpressed(const Census& census, const Table& table, bool untabledFails) {
  Report report;
  // Points into table.entries, which outlives the map; of two entries for the same command the
  // later one wins.
  std::map<std::pair<std::string, std::string>, const TableEntry*> commands;
  for (const TableEntry& entry : table.entries) {
    if (entry.kind == "command") commands[{entry.panel, entry.member}] = &entry;
  }
  int unpressed = 0;
  int tabled = 0;
  for (const auto& [key, buttons] : census.unpressed) {
    // One press in any run clears the command, whatever the other runs left untapped.
    if (census.pressed.count(key)) continue;
    ++unpressed;
    const auto& [panel, command] = key;
    std::string where;
    for (const auto& [path, why] : buttons) where += (where.empty() ? "" : "; ") + path + ": " + why;
    const auto found = commands.find(key);
    if (found != commands.end() && IsStateEntry(*found->second)) {
      ++tabled;
      // A state the walk gives that leaves the button untapped in every run is untrue.
      if (ReadGivenState(StateText(*found->second)).given) {
        report.failures.push_back(Where(*found->second) + "the state it gives leaves its button untapped in every run (" +
                                  where + ")");
      }
      // Reached without a failure when the walk cannot give the state: the entry then explains the
      // untapped button.
      continue;
    }
    const std::string failure =
        found == commands.end()
            ? panel + ": command " + command + " is pressed by no run (" + where +
                  ") and has no table entry naming the state its button needs"
            : Where(*found->second) + "no run presses its button (" + where +
                  "): the reason names the state the button needs, starting \"state:\"";
    (untabledFails ? report.failures : report.lines).push_back(failure);
  }
  for (const TableEntry& entry : table.entries) {
    if (!IsStateEntry(entry) || ReadGivenState(StateText(entry)).given) continue;
    if (census.pressed.count({entry.panel, entry.member})) {
      report.failures.push_back(Where(entry) + "a run pressed it, so it needs no state; take the entry out");
    }
  }
  // Put in front because the loop above may already have added lines for single commands.
  report.lines.insert(report.lines.begin(), "bound commands the walk left untapped in every run: " + std::to_string(unpressed) + ", " +
                                                std::to_string(tabled) + " with a state entry");
  return report;
}

}  // namespace binding_check
