#pragma once
// The binding table beside the package (package_bindings.txt) as the command walk uses
// it, read by the binding checks' own reader (checks/CheckReaders.h). The walk uses two
// kinds: "command" entries whose reason starts "state:" (a bound button that needs a state:
// one the walk gives by its own taps, waits and typing, in checks/GivenState.h's form, or
// else one the stand-in servers cannot reach, whose press the walk leaves out) and "panel" entries
// (member "-": a panel no press reaches, the reason naming what opens it). Lines that do
// not parse are the table's faults, each naming its line.
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/tour/checks/CheckReaders.h"
#include "tools/tour/checks/GivenState.h"

namespace client_road {

class BindingTable {
 public:
  using Entry = binding_check::TableEntry;

  // A missing file is an empty table.
  static BindingTable ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return Read(text.str(), path);
  }

  static BindingTable Read(std::string_view text, const std::string& origin) {
    BindingTable table;
    binding_check::Table read = binding_check::ReadTable(text);
    for (std::string& error : read.errors) table.faults_.push_back(origin + " " + error);
    for (Entry& entry : read.entries) {
      std::tuple<std::string, std::string, std::string> key{entry.panel, entry.kind, entry.member};
      table.entries_.emplace(std::move(key), std::move(entry));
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
    const Entry* entry = find(panel, "command", command);
    if (!entry || !binding_check::IsStateEntry(*entry)) return {};
    const std::string_view state = binding_check::StateText(*entry);
    return state.empty() ? std::string(binding_check::kStateReason) : std::string(state);
  }
  // The state the walk gives before pressing the command; none when the table names no
  // state or one the walk cannot give.
  std::optional<binding_check::GivenState> givenState(std::string_view panel, std::string_view command) const {
    const std::string state = neededState(panel, command);
    return state.empty() ? std::nullopt : binding_check::ReadGivenState(state).given;
  }
  // The commands of the panel's "state:" entries.
  std::vector<std::string> stateCommands(std::string_view panel) const {
    std::vector<std::string> commands;
    for (const auto& [key, entry] : entries_) {
      if (std::get<0>(key) == panel && binding_check::IsStateEntry(entry)) commands.push_back(entry.member);
    }
    return commands;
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
