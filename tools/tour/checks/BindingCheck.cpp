/*
 * Gathers the separate checks' reports into two results: Check covers members, walk entries,
 * components and unpressed commands, while CheckTemplates joins the template and dangling checks.
 * Both take a census and a table already read, and add to the failures instead of stopping, so a
 * fault in one check does not hide those of the next.
 */
#include "tools/tour/checks/BindingCheck.h"

#include "tools/tour/checks/ComponentCheck.h"
#include "tools/tour/checks/DanglingCheck.h"
#include "tools/tour/checks/MemberCheck.h"
#include "tools/tour/checks/TemplateCheck.h"
#include "tools/tour/checks/UnpressedCheck.h"
#include "tools/tour/checks/WalkEntryCheck.h"

namespace binding_check {

// A bound command no run pressed fails without its table entry naming its state.
constexpr bool kUntabledUnpressedFails = true;

Report Check(const Census& census, const Table& table, const std::function<std::string(const std::string&)>& libraryOf) {
  Report report;
  report.failures = census.errors;
  report.failures.insert(report.failures.end(), table.errors.begin(), table.errors.end());
  // With an empty census the checks below have little to object to: over no types the components
  // check counts 0/0 and can fault only table entries, so emptiness itself is a failure.
  if (census.panels.empty()) report.failures.push_back("the census holds no panel");
  if (census.types.empty()) report.failures.push_back("the census holds no registered type");
  Append(report, CheckMembers(census, table, libraryOf));
  Append(report, CheckWalkEntries(census, table));
  Append(report, CheckComponents(census, table));
  Append(report, CheckUnpressed(census, table, kUntabledUnpressedFails));
  // Printed after the counts.
  Append(report, UncheckedLists(census));
  return report;
}

Report CheckTemplates(const Census& census, const Table& table, const std::vector<std::string>& templates) {
  const Report seen = CheckTemplatesSeen(census, table, templates);
  const Report dangling = CheckDangling(census, table);
  Report report;
  report.failures = seen.failures;
  report.failures.insert(report.failures.end(), dangling.failures.begin(), dangling.failures.end());
  // Both front() calls need a first line: CheckDangling adds its line whatever it finds, and
  // CheckTemplatesSeen has to do so too.
  report.lines.push_back(seen.lines.front() + "; " + dangling.lines.front());
  return report;
}

}  // namespace binding_check
