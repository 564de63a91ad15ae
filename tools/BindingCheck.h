#pragma once
// The package_bindings check, on texts: the table of members left unbound on purpose
// (tests/data/package_bindings.txt), the client's census (tools/BindingCensus.h), and
// their comparison. Every member a shown panel's models offer is bound by its template or
// has a table entry; every table entry names a member that exists and is not bound;
// every registered component type is made over the client's runs or has a table entry.
//
// Table lines: "PANEL KIND MEMBER -- REASON", KIND one of command, property, list,
// component (a component entry's panel is "*", its member the registered type), panel
// (member "-": a panel no press of the command walk reaches, the reason naming what opens
// it), template (member "-": a template of the package no run looks at, and why), dangling
// (member a binding's clean path that names no member of the panel's models, and why);
// blank lines and lines starting with "#" are skipped. A command entry whose reason
// starts "state:" is the command walk's: a bound button it leaves unpressed, as it needs
// the state named, which the stand-in servers cannot reach; or, in the form GivenState.h
// reads ("state: after COMMAND, 1 s: why", "state: on row 2: why"), a button it presses
// in the state its own taps, waits and typing give. A command such a state taps first
// that the panel's models offer is a bound one.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/GivenState.h"

namespace binding_check {

struct TableEntry {
  int line = 0;
  std::string panel;
  std::string kind;
  std::string member;
  std::string reason;
};

struct Table {
  std::vector<TableEntry> entries;
  // One per line that does not parse or repeats another, naming the line.
  std::vector<std::string> errors;
};

inline std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The words of a text split at blanks.
inline std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

// Calls each(number, line) for every line that is neither blank nor a comment, trimmed,
// numbered from 1.
template <class Each>
void ForEachLine(std::string_view text, Each each) {
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.front() != '#') each(number, line);
  }
}

inline bool IsMemberKind(std::string_view kind) { return kind == "command" || kind == "property" || kind == "list"; }

inline constexpr std::string_view kStateReason = "state:";

// A command entry of the command walk: a bound button left unpressed for the state it needs.
inline bool IsStateEntry(const TableEntry& entry) {
  return entry.kind == "command" && entry.reason.starts_with(kStateReason);
}
// The state a state entry names: its reason after "state:", trimmed.
inline std::string_view StateText(const TableEntry& entry) {
  return Trimmed(std::string_view(entry.reason).substr(kStateReason.size()));
}

inline Table ReadTable(std::string_view text) {
  Table table;
  std::map<std::tuple<std::string, std::string, std::string>, int> seen;
  ForEachLine(text, [&](int number, std::string_view line) {
    const std::string where = "line " + std::to_string(number) + ": ";
    const std::size_t separator = line.find(" -- ");
    const std::vector<std::string> words = Words(line.substr(0, separator));
    const std::string_view reason =
        separator == std::string_view::npos ? std::string_view() : Trimmed(line.substr(separator + 4));
    if (separator == std::string_view::npos || words.size() != 3 || reason.empty()) {
      table.errors.push_back(where + "does not parse (PANEL KIND MEMBER -- REASON): " + std::string(line));
      return;
    }
    TableEntry entry{number, words[0], words[1], words[2], std::string(reason)};
    const bool names = entry.kind == "component" ? entry.panel == "*"
                       : entry.kind == "panel" || entry.kind == "template" ? entry.panel != "*" && entry.member == "-"
                       : entry.kind == "dangling"                          ? entry.panel != "*"
                                                 : IsMemberKind(entry.kind) && entry.panel != "*";
    if (!names) {
      table.errors.push_back(where + "names nothing: a member's kind is command, property or list on a panel, "
                                     "a type's is component on \"*\", a panel's is panel with member \"-\", "
                                     "a template's template with member \"-\", a binding's dangling on a panel: " +
                             std::string(line));
      return;
    }
    const auto [found, added] = seen.try_emplace({entry.panel, entry.kind, entry.member}, number);
    if (!added) {
      table.errors.push_back(where + "repeats line " + std::to_string(found->second) + ": " + std::string(line));
      return;
    }
    if (IsStateEntry(entry)) {
      const GivenStateRead state = ReadGivenState(StateText(entry));
      if (!state.error.empty()) {
        table.errors.push_back(where + state.error + ": " + std::string(line));
        return;
      }
    }
    table.entries.push_back(std::move(entry));
  });
  return table;
}

struct CensusMember {
  std::string className;
  bool bound = false;
};

// What the client's runs found, merged: a member is bound when one run found it bound, a
// type made when one run made it.
struct Census {
  std::map<std::tuple<std::string, std::string, std::string>, CensusMember> members;  // panel, kind, member
  std::set<std::string> panels;
  // The panels with a view the command walk knew, reached or not.
  std::set<std::string> views;
  std::map<std::string, bool> types;
  // The bound lists one run showed without items, and those a run showed with items.
  std::set<std::pair<std::string, std::string>> emptyLists;
  std::set<std::pair<std::string, std::string>> shownLists;
  std::vector<std::string> errors;
  // The templates only the probe made in a run, and the panels a run's looks took.
  std::set<std::string> probed;
  std::set<std::string> shown;
  // The bindings whose path named no member of their models: panel, clean path -> objects.
  std::map<std::pair<std::string, std::string>, std::set<std::string>> dangling;
};

inline void ReadCensus(std::string_view text, const std::string& name, Census& census) {
  ForEachLine(text, [&](int number, std::string_view line) {
    const std::vector<std::string> words = Words(line);
    if (words.size() == 6 && words[0] == "member" && IsMemberKind(words[2]) &&
        (words[5] == "bound" || words[5] == "unbound")) {
      CensusMember& member = census.members[{words[1], words[2], words[3]}];
      member.className = words[4];
      member.bound = member.bound || words[5] == "bound";
      census.panels.insert(words[1]);
    } else if (words.size() == 2 && (words[0] == "panel" || words[0] == "probed")) {
      census.panels.insert(words[1]);
      (words[0] == "panel" ? census.shown : census.probed).insert(words[1]);
    } else if (words.size() == 4 && words[0] == "dangling") {
      census.dangling[{words[1], words[3]}].insert(words[2]);
    } else if (words.size() == 2 && words[0] == "view") {
      census.views.insert(words[1]);
    } else if (words.size() == 3 && words[0] == "empty") {
      census.emptyLists.insert({words[1], words[2]});
    } else if (words.size() == 3 && words[0] == "items") {
      census.shownLists.insert({words[1], words[2]});
    } else if (words.size() == 3 && words[0] == "type" && (words[2] == "made" || words[2] == "unmade")) {
      census.types[words[1]] = census.types[words[1]] || words[2] == "made";
    } else {
      census.errors.push_back(name + " line " + std::to_string(number) + ": does not parse: " + std::string(line));
    }
  });
}

// The libraries in the order the check prints them; others follow by name.
inline const std::vector<std::string>& LibraryOrder() {
  static const std::vector<std::string> kOrder = {"ui",   "login", "hub",      "guide",  "base",
                                                  "battle", "fleet", "strategy", "social", "commerce"};
  return kOrder;
}

struct Report {
  std::vector<std::string> lines;
  std::vector<std::string> failures;
};

// libraryOf gives the library of a model's class. A bound list no run showed with items and
// whose item type gave no sample item fails: its item template went unchecked.
inline Report Check(const Census& census, const Table& table,
                    const std::function<std::string(const std::string&)>& libraryOf) {
  Report report;
  report.failures = census.errors;
  report.failures.insert(report.failures.end(), table.errors.begin(), table.errors.end());
  if (census.panels.empty()) report.failures.push_back("the census holds no panel");
  if (census.types.empty()) report.failures.push_back("the census holds no registered type");

  struct Counts {
    int bound[3] = {0, 0, 0};
    int total[3] = {0, 0, 0};
    int entries = 0;
  };
  const auto kindIndex = [](const std::string& kind) { return kind == "command" ? 0 : kind == "property" ? 1 : 2; };
  std::map<std::string, Counts> libraries;
  std::map<std::string, std::string> classLibraries;
  const auto library = [&](const std::string& className) -> const std::string& {
    auto found = classLibraries.find(className);
    if (found == classLibraries.end()) found = classLibraries.emplace(className, libraryOf(className)).first;
    return found->second;
  };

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

  int typeEntries = 0;
  std::set<std::string> typesListed;
  for (const TableEntry& entry : table.entries) {
    const std::string where = "line " + std::to_string(entry.line) + ": ";
    const std::string named = entry.panel + " " + entry.kind + " " + entry.member;
    if (entry.kind == "template" || entry.kind == "dangling") continue;  // CheckTemplates
    if (entry.kind == "panel") {
      if (!census.views.count(entry.panel)) report.failures.push_back(where + named + ": no panel with a view has the name");
      continue;
    }
    if (IsStateEntry(entry)) {
      // The walk names a button by its command's path less any depth prefix, which a model
      // below the panel's own or a list's item prefixes in the census.
      const auto command = [&](const std::string& wanted, bool& bound) {
        bool found = false;
        for (const auto& [key, member] : census.members) {
          const auto& [panel, kind, name] = key;
          if (panel != entry.panel || kind != "command") continue;
          if (name == wanted || name.ends_with("::" + wanted) || name.ends_with("]." + wanted)) {
            found = true;
            bound = bound || member.bound;
          }
        }
        return found;
      };
      bool bound = false;
      if (!command(entry.member, bound)) {
        report.failures.push_back(where + named + ": " +
                                  (census.panels.count(entry.panel) ? "the panel's models have no such command"
                                                                    : "no such panel was shown"));
        continue;
      }
      if (!bound) report.failures.push_back(where + named + ": no button presses it, so no state lets the walk press it");
      // A command tapped first that the panel's models offer unbound is pressed by no
      // button; one they do not offer may be another model's beside the panel (the map's
      // cell HUD), which the walk finds or fails on.
      const GivenStateRead state = ReadGivenState(StateText(entry));
      for (const StateStep& step : state.given ? state.given->steps : std::vector<StateStep>{}) {
        bool tapped = false;
        if (step.kind == StateStep::Kind::Press && command(step.command, tapped) && !tapped) {
          report.failures.push_back(where + named + ": its state taps " + step.command +
                                    " first, which no button of the panel presses");
        }
      }
      continue;
    }
    if (entry.kind == "component") {
      ++typeEntries;
      typesListed.insert(entry.member);
      const auto type = census.types.find(entry.member);
      if (type == census.types.end()) {
        report.failures.push_back(where + named + ": no such registered type");
      } else if (type->second) {
        report.failures.push_back(where + named + ": the type is made; take the entry out");
      }
      continue;
    }
    const auto member = census.members.find({entry.panel, entry.kind, entry.member});
    if (member == census.members.end()) {
      report.failures.push_back(where + named + ": " +
                                (census.panels.count(entry.panel) ? "the panel's models have no such member"
                                                                  : "no such panel was shown"));
      continue;
    }
    ++libraries[library(member->second.className)].entries;
    if (member->second.bound) report.failures.push_back(where + named + ": the member is bound; take the entry out");
  }

  int made = 0;
  for (const auto& [type, wasMade] : census.types) {
    if (wasMade) {
      ++made;
    } else if (!typesListed.count(type)) {
      report.failures.push_back("component " + type + " is registered, made by no run, and has no table entry");
    }
  }

  std::vector<std::string> order = LibraryOrder();
  for (const auto& [name, counts] : libraries) {
    if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
  }
  for (const std::string& name : order) {
    const auto found = libraries.find(name);
    const Counts counts = found == libraries.end() ? Counts{} : found->second;
    const auto ratio = [&](int i) { return std::to_string(counts.bound[i]) + "/" + std::to_string(counts.total[i]); };
    report.lines.push_back("library " + name + ": commands " + ratio(0) + ", properties " + ratio(1) + ", lists " +
                           ratio(2) + " bound; table entries " + std::to_string(counts.entries));
  }
  report.lines.push_back("components: " + std::to_string(made) + "/" + std::to_string(census.types.size()) +
                         " registered types made; table entries " + std::to_string(typeEntries));
  for (const auto& [panel, list] : census.emptyLists) {
    // Another run showed its items.
    if (census.shownLists.count({panel, list})) continue;
    report.lines.push_back("items unchecked: " + panel + " " + list + " was shown without items");
    report.failures.push_back(panel + ": list " + list +
                              " was shown without items, and its item type gives no blank sample to check");
  }
  return report;
}

// The templates and their bindings: every template of `templates` (the package's names) a
// look took or the probe made, save those the table names with kind template; every
// binding whose path names no member of its models has a dangling entry. A dangling path
// some run's models of the panel offer (a member of that name in the census) is not one.
// A template entry whose template was seen or does not exist, and a dangling entry no run
// met, fail as stale.
inline Report CheckTemplates(const Census& census, const Table& table, const std::vector<std::string>& templates) {
  Report report;
  std::set<std::string> unseenListed;
  std::set<std::pair<std::string, std::string>> danglingListed;
  const std::set<std::string> known(templates.begin(), templates.end());
  const auto offered = [&census](const std::string& panel, const std::string& path) {
    const std::string name = path.substr(path.rfind('.') == std::string::npos ? 0 : path.rfind('.') + 1);
    for (auto it = census.members.lower_bound({panel, "", ""}); it != census.members.end(); ++it) {
      const auto& [itPanel, kind, member] = it->first;
      if (itPanel != panel) break;
      if (member == name || member.ends_with("::" + name) || member.ends_with("]." + name)) return true;
    }
    return false;
  };
  std::set<std::pair<std::string, std::string>> dangling;
  for (const auto& entry : census.dangling) {
    if (!offered(entry.first.first, entry.first.second)) dangling.insert(entry.first);
  }
  for (const TableEntry& entry : table.entries) {
    const std::string where = "line " + std::to_string(entry.line) + ": " + entry.panel + " " + entry.kind + " " +
                              entry.member + ": ";
    if (entry.kind == "template") {
      unseenListed.insert(entry.panel);
      if (!known.count(entry.panel)) {
        report.failures.push_back(where + "no such template in the package");
      } else if (census.panels.count(entry.panel)) {
        report.failures.push_back(where + "a run looked at the template; take the entry out");
      }
    } else if (entry.kind == "dangling") {
      danglingListed.insert({entry.panel, entry.member});
      if (!dangling.count({entry.panel, entry.member})) {
        report.failures.push_back(where + "no run met the binding naming no member; take the entry out");
      }
    }
  }
  std::size_t unseen = 0;
  for (const std::string& name : templates) {
    if (census.panels.count(name)) continue;
    ++unseen;
    if (!unseenListed.count(name)) {
      report.failures.push_back("template " + name + " was neither shown nor probed and has no table entry");
    }
  }
  for (const auto& key : dangling) {
    if (danglingListed.count(key)) continue;
    std::string objects;
    for (const std::string& object : census.dangling.at(key)) objects += " " + object;
    report.failures.push_back(key.first + ": binding " + key.second + " names no member of its models (at" + objects +
                              ") and has no table entry");
  }
  std::size_t onlyProbed = 0;
  for (const std::string& name : census.probed) onlyProbed += census.shown.count(name) ? 0 : 1;
  report.lines.push_back("templates: " + std::to_string(templates.size()) + ", only probed " +
                         std::to_string(onlyProbed) + ", looked at by none " + std::to_string(unseen) +
                         "; dangling bindings " + std::to_string(dangling.size()));
  return report;
}

}  // namespace binding_check
