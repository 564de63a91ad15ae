#pragma once
// What the package_bindings checks read, on texts: the table of members left unbound on
// purpose (tests/data/package_bindings.txt) and the client's census (tools/tour/BindingCensus.h),
// the runs' censuses merged. Each check of the folder takes these and gives a Report.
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
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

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

std::string_view Trimmed(std::string_view text);

// The words of a text split at blanks.
std::vector<std::string> Words(std::string_view text);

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

bool IsMemberKind(std::string_view kind);

inline constexpr std::string_view kStateReason = "state:";

// A command entry of the command walk: a bound button left unpressed for the state it needs.
bool IsStateEntry(const TableEntry& entry);
// The state a state entry names: its reason after "state:", trimmed.
std::string_view StateText(const TableEntry& entry);

// "line N: PANEL KIND MEMBER: ", how a failure names the entry it is about.
std::string Where(const TableEntry& entry);

// A line that does not parse, names nothing, repeats another or names a state in the
// walk's form that does not read so is an error naming its line.
Table ReadTable(std::string_view text);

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
  // The bound commands the command walk tapped on a panel (or pop-up), as the walk names
  // them; and those it left untapped: panel, command -> the buttons' paths and why.
  std::set<std::pair<std::string, std::string>> pressed;
  std::map<std::pair<std::string, std::string>, std::set<std::pair<std::string, std::string>>> unpressed;
};

// Adds a run's census to census; a line that does not parse is an error naming the file
// (name) and the line.
void ReadCensus(std::string_view text, const std::string& name, Census& census);

// Whether a census member is the name as a walk or a binding path gives it, less the
// prefix a model below the panel's own ("CLASS::") or a list's items ("LIST[].") add.
bool NamesMember(const std::string& member, const std::string& name);

// A check's printed lines and its failures.
struct Report {
  std::vector<std::string> lines;
  std::vector<std::string> failures;
};

// Adds the other report's lines and failures after this one's.
void Append(Report& report, const Report& other);

}  // namespace binding_check
