#pragma once
// The package_lookups check, on texts: the lookups by name that found nothing in the
// client's runs (tour_client --lookups, from platform/core/LookupMisses.h) against the
// table of misses known and why (tests/data/package_lookups.txt). Every miss a run met is
// in the table; every table entry was met by a run.
//
// Table lines: "KIND ASKER ON NAME -- REASON": KIND child, component or template; ASKER
// the asking source file; ON the object asked, "*" for any ("-" for a template); NAME the
// rest before " -- ", the child path, "path:Component" or the template path. Blank lines
// and lines starting with "#" are skipped.
//
// A run's file: one miss a line, "KIND<TAB>ASKER<TAB>ON<TAB>NAME".
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tools/tour/checks/CheckReaders.h"

namespace lookup_check {

struct Miss {
  std::string kind;
  std::string asker;
  std::string on;
  std::string name;
  auto key() const { return std::tie(kind, asker, on, name); }
  bool operator<(const Miss& other) const { return key() < other.key(); }
  bool operator==(const Miss& other) const { return key() == other.key(); }
};

struct Entry {
  int line = 0;
  Miss miss;
  std::string reason;
};

struct Table {
  std::vector<Entry> entries;
  std::vector<std::string> errors;
};

bool IsKind(std::string_view kind);

// "KIND<TAB>ASKER<TAB>ON<TAB>NAME", a run file's line.
std::string FileLine(const Miss& miss);

// "missed KIND NAME on ON, asked by ASKER", a walk's closing line.
std::string PrintedLine(const Miss& miss);

// A line that does not parse or repeats an earlier entry is an error naming its line.
Table ReadTable(std::string_view text);

// "found<TAB>KIND<TAB>ASKER<TAB>NAME", a run file's line for a lookup that found what it asked.
std::string FoundFileLine(const std::string& kind, const std::string& asker, const std::string& name);

// The misses of a run's file, added to misses, and its found lookups (kept with ON empty),
// added to found; a line that does not parse is an error.
void ReadMisses(std::string_view text, const std::string& name, std::set<Miss>& misses,
                std::vector<std::string>& errors, std::set<Miss>* found = nullptr);

using Report = binding_check::Report;

// Whether the table's entry names the miss: "*" as its object takes any object.
bool Covers(const Miss& entry, const Miss& miss);

// The library of an asking file: its top folder.
std::string LibraryOf(const std::string& asker);

// With found, also the distinct lookups found and missed per library of the asker.
Report Check(const std::set<Miss>& misses, const Table& table, const std::set<Miss>& found = {});

}  // namespace lookup_check
