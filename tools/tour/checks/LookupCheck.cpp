/*
 * Turns recorded lookup misses and the table of known misses into text and back, then compares the
 * two in both directions. FileLine and FoundFileLine write the tab-separated lines that ReadMisses
 * parses into sets, so repeats across runs collapse. ReadTable parses the hand-written table and
 * keeps bad lines as errors, which Check later reports as failures. Check matches misses to
 * entries through Covers, and IsKind limits what both readers accept.
 */
#include "tools/tour/checks/LookupCheck.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

namespace lookup_check {

bool IsKind(std::string_view kind) { return kind == "child" || kind == "component" || kind == "template"; }

// The tabs are the only separators and nothing is escaped, so a tab in the kind, asker or object
// would shift the fields when ReadMisses splits the line. A tab in the name survives, because the
// name is last.
std::string FileLine(const Miss& miss) {
  return miss.kind + "\t" + miss.asker + "\t" + miss.on + "\t" + miss.name;
}

std::string PrintedLine(const Miss& miss) {
  return "missed " + miss.kind + " " + miss.name + " on " + miss.on + ", asked by " + miss.asker;
}

Table ReadTable(std::string_view text) {
  Table table;
  std::set<Miss> seen;
  binding_check::ForEachLine(text, [&](int number, std::string_view line) {
    const std::string where = "table line " + std::to_string(number);
    // The first " -- " splits the line, so a reason may contain another one but a name can't.
    // Without a separator the reason stays empty and the line is rejected below.
    const std::size_t dashes = line.find(" -- ");
    const std::string_view reason =
        dashes == std::string_view::npos ? std::string_view() : binding_check::Trimmed(line.substr(dashes + 4));
    const std::string_view left = line.substr(0, std::min(dashes, line.size()));
    std::vector<std::string> words = binding_check::Words(left);
    if (words.size() < 4 || !IsKind(words[0]) || reason.empty()) {
      table.errors.push_back(where + ": does not parse: " + std::string(line));
      return;
    }
    // The name is the rest after the third word, as written.
    std::string_view rest = left;
    // Drops three words and keeps the remainder uncut, since rejoining the split words would lose
    // the name's inner spacing. "child ui/Hud.cpp * Top Bar/Icon -- optional" gives the name "Top
    // Bar/Icon".
    for (int word = 0; word < 3; ++word) {
      rest = binding_check::Trimmed(rest);
      rest.remove_prefix(std::min(rest.find_first_of(" \t"), rest.size()));
    }
    Entry entry{number, {words[0], words[1], words[2], std::string(binding_check::Trimmed(rest))}, std::string(reason)};
    // Only the four fields of the miss are compared, so the same miss with another reason is still
    // a repeat. The first entry stays. An entry for "*" and one for a named object are different
    // keys and can coexist.
    if (!seen.insert(entry.miss).second) {
      table.errors.push_back(where + ": repeats an earlier entry: " + std::string(line));
      return;
    }
    table.entries.push_back(std::move(entry));
  });
  return table;
}

std::string FoundFileLine(const std::string& kind, const std::string& asker, const std::string& name) {
  return "found\t" + kind + "\t" + asker + "\t" + name;
}

void ReadMisses(std::string_view text, const std::string& name, std::set<Miss>& misses,
                std::vector<std::string>& errors, std::set<Miss>* found) {
  static constexpr std::string_view kFound = "found\t";
  binding_check::ForEachLine(text, [&](int number, std::string_view line) {
    // Tested first because "found" is not a kind, so such a line would fail as a miss.
    if (line.starts_with(kFound)) {
      const std::string_view rest = line.substr(kFound.size());
      const std::size_t first = rest.find('\t');
      const std::size_t second = first == std::string_view::npos ? first : rest.find('\t', first + 1);
      // The npos test must come first: it guards the substr calls and the addition after it.
      // Malformed found lines are reported even when the caller passes no set for them.
      if (second == std::string_view::npos || !IsKind(rest.substr(0, first)) || second + 1 >= rest.size()) {
        errors.push_back(name + " line " + std::to_string(number) + ": does not parse: " + std::string(line));
      } else if (found) {
        found->insert({std::string(rest.substr(0, first)), std::string(rest.substr(first + 1, second - first - 1)), "",
                       std::string(rest.substr(second + 1))});
      }
      return;
    }
    std::vector<std::string> fields;
    std::size_t at = 0;
    // Splits at the first three tabs at most. A line with two tabs ends with three fields and is
    // rejected. An empty asker or object passes, an empty name does not.
    while (fields.size() < 3) {
      const std::size_t tab = line.find('\t', at);
      if (tab == std::string_view::npos) break;
      fields.emplace_back(line.substr(at, tab - at));
      at = tab + 1;
    }
    fields.emplace_back(line.substr(std::min(at, line.size())));
    if (fields.size() != 4 || !IsKind(fields[0]) || fields[3].empty()) {
      errors.push_back(name + " line " + std::to_string(number) + ": does not parse: " + std::string(line));
      return;
    }
    misses.insert({fields[0], fields[1], fields[2], fields[3]});
  });
}

// Not symmetric: "*" is a wildcard only in the entry, so the table's side must be the first
// argument.
bool Covers(const Miss& entry, const Miss& miss) {
  return entry.kind == miss.kind && entry.asker == miss.asker && entry.name == miss.name &&
         (entry.on == "*" || entry.on == miss.on);
}

// "battle/ui/Hud.cpp" gives "battle"; a path without a slash is returned whole.
std::string LibraryOf(const std::string& asker) { return asker.substr(0, asker.find('/')); }

Report Check(const std::set<Miss>& misses, const Table& table, const std::set<Miss>& found) {
  Report report;
  std::vector<bool> used(table.entries.size(), false);
  std::size_t child = 0, component = 0, templ = 0;
  for (const Miss& miss : misses) {
    (miss.kind == "child" ? child : miss.kind == "component" ? component : templ) += 1;
    bool listed = false;
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
      // The search goes on after a match, so overlapping entries, such as "*" and a named object,
      // are all marked used and none is reported as stale.
      if (!Covers(table.entries[i].miss, miss)) continue;
      used[i] = true;
      listed = true;
    }
    if (!listed) report.failures.push_back("not in the table: " + PrintedLine(miss));
  }
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    if (used[i]) continue;
    report.failures.push_back("table line " + std::to_string(table.entries[i].line) +
                              ": no run met it (no longer true): " + PrintedLine(table.entries[i].miss));
  }
  for (const std::string& error : table.errors) report.failures.push_back(error);
  report.lines.push_back("lookups missed: " + std::to_string(misses.size()) + " (child " + std::to_string(child) +
                         ", component " + std::to_string(component) + ", template " + std::to_string(templ) +
                         "); table entries: " + std::to_string(table.entries.size()));
  // What the runs looked up, per library of the asker: distinct names found and missed.
  std::map<std::string, std::pair<std::size_t, std::set<std::tuple<std::string, std::string, std::string>>>> libraries;
  for (const Miss& each : found) ++libraries[LibraryOf(each.asker)].first;
  // The object is left out because found lookups carry none. One name missed on two objects by the
  // same asker counts twice in the total above but once for its library.
  for (const Miss& miss : misses) libraries[LibraryOf(miss.asker)].second.insert({miss.kind, miss.asker, miss.name});
  if (!found.empty()) {
    report.lines.push_back("lookups found: " + std::to_string(found.size()));
    // A library with misses alone is listed too, with 0 found, since indexing the map created its
    // row.
    for (const auto& [library, counts] : libraries) {
      report.lines.push_back("library " + library + ": lookups found " + std::to_string(counts.first) + ", missed " +
                             std::to_string(counts.second.size()));
    }
  }
  return report;
}

}  // namespace lookup_check
