#include "tools/tour/checks/WalkEntryCheck.h"

#include <string>
#include <string_view>
#include <vector>

#include "tools/tour/checks/GivenState.h"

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
    const auto member = [&](std::string_view wantedKind, const std::string& wanted, bool& bound) {
      bool found = false;
      for (const auto& [key, member] : census.members) {
        const auto& [panel, kind, name] = key;
        if (panel != entry.panel || kind != wantedKind) continue;
        if (NamesMember(name, wanted)) {
          found = true;
          bound = bound || member.bound;
        }
      }
      return found;
    };
    const auto command = [&](const std::string& wanted, bool& bound) { return member("command", wanted, bound); };
    // A bound button the walk met, tapped or left, is the panel's, also one of another model
    // shown beside it (the map's cell HUD).
    const std::pair<std::string, std::string> walked{entry.panel, entry.member};
    bool bound = census.pressed.count(walked) > 0 || census.unpressed.count(walked) > 0;
    if (!bound && !command(entry.member, bound)) {
      report.failures.push_back(Where(entry) +
                                (census.panels.count(entry.panel) ? "the panel's models have no such command"
                                                                  : "no such panel was shown"));
      continue;
    }
    if (!bound) report.failures.push_back(Where(entry) + "no button presses it, so no state lets the walk press it");
    // A command tapped first that the panel's models offer unbound is pressed by no
    // button; one they do not offer may be another model's beside the panel (the map's
    // cell HUD), which the walk finds or fails on.
    const GivenStateRead state = ReadGivenState(StateText(entry));
    std::vector<StateStep> steps;
    for (const std::vector<StateStep>& way : state.given ? state.given->ways : std::vector<std::vector<StateStep>>{}) {
      steps.insert(steps.end(), way.begin(), way.end());
    }
    for (const StateStep& step : steps) {
      bool tapped = false;
      if (step.kind == StateStep::Kind::Press && command(step.command, tapped) && !tapped) {
        report.failures.push_back(Where(entry) + "its state taps " + step.command +
                                  " first, which no button of the panel presses");
      }
      bool shown = false;
      if (step.kind == StateStep::Kind::Choose && (!member("list", step.list, shown) || !shown)) {
        report.failures.push_back(Where(entry) + "its state chooses a row of " + step.list +
                                  ", which no list of the panel shows");
      }
    }
  }
  return report;
}

}  // namespace binding_check
