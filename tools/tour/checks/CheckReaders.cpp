/*
 * Turns the table's and the census's text into the records the checks compare. Both readers go
 * through ForEachLine, cut a line into words and, when it does not read, note an error and go on
 * with the next line. ReadTable returns a fresh table, while ReadCensus adds to the caller's
 * census, so calling it once per run merges the runs.
 */
#include "tools/tour/checks/CheckReaders.h"

#include "tools/tour/checks/GivenState.h"

namespace binding_check {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string> Words(std::string_view text) {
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

bool IsMemberKind(std::string_view kind) { return kind == "command" || kind == "property" || kind == "list"; }

bool IsStateEntry(const TableEntry& entry) {
  return entry.kind == "command" && entry.reason.starts_with(kStateReason);
}

// Call it only for an entry IsStateEntry accepts, as substr throws on a reason shorter than the
// prefix. The result points into entry.reason and is valid no longer than that string.
std::string_view StateText(const TableEntry& entry) {
  return Trimmed(std::string_view(entry.reason).substr(kStateReason.size()));
}

std::string Where(const TableEntry& entry) {
  return "line " + std::to_string(entry.line) + ": " + entry.panel + " " + entry.kind + " " + entry.member + ": ";
}

Table ReadTable(std::string_view text) {
  Table table;
  std::map<std::tuple<std::string, std::string, std::string>, int> seen;
  ForEachLine(text, [&](int number, std::string_view line) {
    const std::string where = "line " + std::to_string(number) + ": ";
    // The first " -- " splits, so a reason may hold another one; with none, the words are those of
    // the whole line and the test below refuses it.
    const std::size_t separator = line.find(" -- ");
    const std::vector<std::string> words = Words(line.substr(0, separator));
    const std::string_view reason =
        separator == std::string_view::npos ? std::string_view() : Trimmed(line.substr(separator + 4));
    if (separator == std::string_view::npos || words.size() != 3 || reason.empty()) {
      table.errors.push_back(where + "does not parse (PANEL KIND MEMBER -- REASON): " + std::string(line));
      return;
    }
    TableEntry entry{number, words[0], words[1], words[2], std::string(reason)};
    // Example: "Shop panel - -- why" passes, while "* command Buy -- why" fails, as only a
    // component goes on "*". An unknown kind falls to the last case and fails there.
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
    // The reason is no part of the key, and try_emplace keeps the first line's number, so a third
    // repeat also names the first.
    const auto [found, added] = seen.try_emplace({entry.panel, entry.kind, entry.member}, number);
    if (!added) {
      table.errors.push_back(where + "repeats line " + std::to_string(found->second) + ": " + std::string(line));
      return;
    }
    if (IsStateEntry(entry)) {
      // Read only for its error: a reason with none of the clauses gives neither a state nor an
      // error, and its entry is kept.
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

void ReadCensus(std::string_view text, const std::string& name, Census& census) {
  ForEachLine(text, [&](int number, std::string_view line) {
    const std::vector<std::string> words = Words(line);
    if (words.size() == 6 && words[0] == "member" && IsMemberKind(words[2]) &&
        (words[5] == "bound" || words[5] == "unbound")) {
      CensusMember& member = census.members[{words[1], words[2], words[3]}];
      member.className = words[4];
      // Bound in one run and unbound in another, in either order, ends as bound; the class name is
      // the last one read.
      member.bound = member.bound || words[5] == "bound";
      census.panels.insert(words[1]);
    } else if (words.size() == 2 && (words[0] == "panel" || words[0] == "probed")) {
      census.panels.insert(words[1]);
      (words[0] == "panel" ? census.shown : census.probed).insert(words[1]);
    } else if (words.size() == 4 && words[0] == "dangling") {
      // The line gives the object before the path, but the key is panel and path, so objects that
      // share a binding gather in one set.
      census.dangling[{words[1], words[3]}].insert(words[2]);
    } else if (words.size() == 3 && words[0] == "pressed") {
      census.pressed.insert({words[1], words[2]});
    } else if (words.size() >= 5 && words[0] == "unpressed") {
      // The why is the rest of the line, blanks and all.
      std::string_view why = line;
      // Each turn cuts one word: "unpressed Shop Buy Root/Btn no stock" ends as "no stock". Having
      // at least five words means a blank follows each of the four; without one, substr would be
      // given npos and throw.
      for (int word = 0; word < 4; ++word) why = Trimmed(why.substr(why.find_first_of(" \t")));
      census.unpressed[{words[1], words[2]}].insert({words[3], std::string(why)});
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

// The separators in the suffixes matter: "Price" fits "Goods::Price" and "Items[].Price", but not
// "OldPrice".
bool NamesMember(const std::string& member, const std::string& name) {
  return member == name || member.ends_with("::" + name) || member.ends_with("]." + name);
}

void Append(Report& report, const Report& other) {
  report.lines.insert(report.lines.end(), other.lines.begin(), other.lines.end());
  report.failures.insert(report.failures.end(), other.failures.begin(), other.failures.end());
}

}  // namespace binding_check
