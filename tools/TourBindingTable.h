#pragma once
// The binding table beside the package (package_bindings.txt), as the command walk reads
// it: one entry a line, "<panel> <kind> <member> -- <reason>", blank lines and lines
// starting "#" left out. The walk uses two kinds: "command" (a press the walk may not
// make or whose lack of effect is reasoned; a reason starting "state:" names a state the
// stand-in servers cannot reach, and the walk leaves the press out) and "panel" (member
// "-": a panel no press reaches, the reason naming what opens it). Other kinds are the
// binding check's. A line that does not parse is named among the table's faults.
#include <cstddef>
#include <fstream>
#include <istream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace client_road {

class BindingTable {
 public:
  struct Entry {
    std::string panel, kind, member, reason;
    std::size_t line = 0;
  };

  // A missing file is an empty table.
  static BindingTable ReadFile(const std::string& path) {
    std::ifstream file(path);
    return file ? Read(file, path) : BindingTable{};
  }

  static BindingTable Read(std::istream& in, const std::string& origin) {
    BindingTable table;
    std::string text;
    for (std::size_t number = 1; std::getline(in, text); ++number) {
      if (!text.empty() && text.back() == '\r') text.pop_back();
      const std::size_t first = text.find_first_not_of(" \t");
      if (first == std::string::npos || text[first] == '#') continue;
      Entry entry;
      entry.line = number;
      const std::size_t dashes = text.find(" -- ");
      std::istringstream words(text.substr(0, dashes));
      std::string extra;
      if (dashes == std::string::npos || !(words >> entry.panel >> entry.kind >> entry.member) || (words >> extra)) {
        table.faults_.push_back(origin + ":" + std::to_string(number) +
                                ": not \"<panel> <kind> <member> -- <reason>\": " + text);
        continue;
      }
      entry.reason = text.substr(dashes + 4);
      if (entry.reason.find_first_not_of(" \t") == std::string::npos) {
        table.faults_.push_back(origin + ":" + std::to_string(number) + ": no reason: " + text);
        continue;
      }
      table.entries_.emplace(std::make_tuple(entry.panel, entry.kind, entry.member), entry);
    }
    return table;
  }

  // The entry of the panel's member of that kind, or null.
  const Entry* find(std::string_view panel, std::string_view kind, std::string_view member) const {
    const auto found = entries_.find(std::make_tuple(std::string(panel), std::string(kind), std::string(member)));
    return found == entries_.end() ? nullptr : &found->second;
  }
  // The state a command needs that the stand-in servers cannot reach; empty when none is named.
  std::string neededState(std::string_view panel, std::string_view command) const {
    static constexpr std::string_view kState = "state:";
    const Entry* entry = find(panel, "command", command);
    if (!entry || !entry->reason.starts_with(kState)) return {};
    const std::size_t text = entry->reason.find_first_not_of(' ', kState.size());
    return text == std::string::npos ? std::string(kState) : entry->reason.substr(text);
  }
  // What opens a panel that no press reaches; empty when the table names nothing.
  std::string openedBy(std::string_view panel) const {
    const Entry* entry = find(panel, "panel", "-");
    return entry ? entry->reason : std::string();
  }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  std::map<std::tuple<std::string, std::string, std::string>, Entry> entries_;
  std::vector<std::string> faults_;
};

}  // namespace client_road
