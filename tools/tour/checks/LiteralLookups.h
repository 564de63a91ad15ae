#pragma once
// The package_literals check, on texts and the package: the lookups by name that the game's
// code writes out, read from its source whether or not a run reaches them, against the
// templates of the package and the table of names it lacks on purpose
// (tests/data/package_literals.txt, read as LookupCheck.h reads its table).
//
// Two kinds of lookup are read, those whose miss platform/core/LookupMisses.h counts:
//   child     a child path, the first argument of FindChild or the second of
//             FindChildComponent; satisfied when some object of some template of the
//             package has a child of the path's first name, with a child of the next, and
//             so on ("a/b" is child "a" holding child "b", both under one object);
//   template  a template path, the first argument of LoadTemplateFromPackage or of the
//             loader's loading and renting calls (ResourcesLoader); satisfied when the
//             package holds a template file the loader reads under that path.
// The argument is a string literal, or a constant whose definition in the same file (or
// the header of the same name beside a source file) is one literal: kName = "..." or
// kName{"..."}. A call whose arguments begin on the next line is read; a literal split
// over lines, joined from parts or built at run time is not, nor is anything inside a
// comment. Components are not matched: which type a call asks for is not read reliably
// from a line.
//
// Table lines: "child FILE * PATH -- REASON" and "template FILE - PATH -- REASON", FILE
// the asking source file. Every lookup the package cannot satisfy is in the table; every
// table entry names one still in the code and still unsatisfied.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "platform/ui/template/Template.h"
#include "tools/tour/checks/CheckReaders.h"
#include "tools/tour/checks/GameSources.h"
#include "tools/tour/checks/LookupCheck.h"
#include "tools/ToolHelp.h"
#include "tools/tour/TourTemplateProbe.h"
#include "ui/services/TemplateFiles.h"

namespace literal_lookups {

struct Lookup {
  std::string kind;  // "child" or "template"
  std::string file;  // relative to the source tree
  int line = 0;
  std::string name;
};

// The text with every comment blanked out (newlines kept, so lines keep their numbers);
// string and character literals are left as they are.
inline std::string WithoutComments(std::string_view text) {
  std::string code(text);
  enum class In { Code, String, Char, LineComment, BlockComment } in = In::Code;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    const char next = i + 1 < code.size() ? code[i + 1] : '\0';
    switch (in) {
      case In::Code:
        if (c == '"') in = In::String;
        else if (c == '\'') in = In::Char;
        else if (c == '/' && next == '/') in = In::LineComment;
        else if (c == '/' && next == '*') in = In::BlockComment;
        break;
      case In::String:
      case In::Char:
        if (c == '\\') ++i;
        else if (c == (in == In::String ? '"' : '\'') || c == '\n') in = In::Code;
        break;
      case In::LineComment:
        if (c == '\n') in = In::Code;
        break;
      case In::BlockComment:
        if (c == '*' && next == '/') {
          code[i] = code[i + 1] = ' ';
          ++i;
          in = In::Code;
        }
        break;
    }
    if ((in == In::LineComment || in == In::BlockComment) && code[i] != '\n') code[i] = ' ';
  }
  return code;
}

// Constant name -> its literal, for the constants a text defines as one literal. A name
// defined twice with different literals maps to nothing (it is not resolved).
using Constants = std::map<std::string, std::optional<std::string>>;

inline void ReadConstants(std::string_view text, Constants& constants) {
  static const std::regex kDefinition(R"re(\b(k[A-Z]\w*)\s*(?:\[\s*\]\s*)?(?:=\s*|\{\s*)"((?:[^"\\]|\\.)*)"\s*\}?\s*;)re");
  const std::string code = WithoutComments(text);
  for (std::sregex_iterator it(code.begin(), code.end(), kDefinition), end; it != end; ++it) {
    const std::string name = (*it)[1].str(), value = (*it)[2].str();
    const auto [at, added] = constants.try_emplace(name, value);
    if (!added && at->second != value) at->second.reset();
  }
}

// The lookups by literal name of one source text, in line order.
inline std::vector<Lookup> Scan(std::string_view text, const std::string& file, const Constants& constants) {
  // The name argument: a literal or a constant, ending the argument.
  static const std::string kArgument = R"re((?:"((?:[^"\\]|\\.)*)"|\b(k[A-Z]\w*))\s*[,)])re";
  struct Form {
    const char* kind;
    std::regex call;
  };
  static const Form kForms[] = {
      {"child", std::regex(R"re(\bFindChild\s*\(\s*)re" + kArgument)},
      {"child", std::regex(R"re(\bFindChildComponent\s*<[^;]*?>\s*\(\s*[^,"]*?,\s*)re" + kArgument)},
      {"template", std::regex(R"re(\b(?:LoadTemplateFromPackage|ResourcesLoader::(?:load|rentObject|addObjectToPool|)re"
                              R"re(RentBattleObj|RentBattleObjTrans|loadInstance|loadPanel))\s*\(\s*)re" +
                              kArgument)},
  };
  std::vector<std::string> lines;
  const std::string code = WithoutComments(text);
  for (std::size_t start = 0; start <= code.size();) {
    const std::size_t end = std::min(code.find('\n', start), code.size());
    lines.push_back(code.substr(start, end - start));
    start = end + 1;
  }
  std::vector<Lookup> found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // A call whose arguments begin on the next line is read as one line, the call's.
    std::string line = lines[i];
    while (i + 1 < lines.size() && binding_check::Trimmed(line).ends_with('(')) line += " " + lines[++i];
    if (line.find("Find") == std::string::npos && line.find("Load") == std::string::npos) continue;
    for (const Form& form : kForms) {
      for (std::sregex_iterator it(line.begin(), line.end(), form.call), stop; it != stop; ++it) {
        std::optional<std::string> name;
        if ((*it)[1].matched) {
          name = (*it)[1].str();
        } else if (const auto constant = constants.find((*it)[2].str()); constant != constants.end()) {
          name = constant->second;
        }
        if (name && !name->empty()) found.push_back({form.kind, file, number, *name});
      }
    }
  }
  return found;
}

// The lookups of every source file of the game below source (GameSources.h), each
// file's constants read from it and from the header of the same name beside it; a file
// that cannot be read is an error.
inline std::vector<Lookup> ScanSources(const std::filesystem::path& source, std::vector<std::string>& errors) {
  std::vector<Lookup> found;
  for (const char* folder : tool_help::kSourceFolders) {
    for (const char* extension : {".h", ".cpp"}) {
      for (const std::filesystem::path& path : tool_help::SourceFiles(source, folder, extension)) {
        std::string text;
        if (!tool_help::ReadFile(path.string(), text)) {
          errors.push_back("cannot read " + path.string());
          continue;
        }
        Constants constants;
        ReadConstants(text, constants);
        std::filesystem::path header = path;
        if (std::string own; extension == std::string_view(".cpp") &&
                             tool_help::ReadFile(header.replace_extension(".h").string(), own)) {
          ReadConstants(own, constants);
        }
        std::vector<Lookup> lookups = Scan(text, path.lexically_relative(source).generic_string(), constants);
        found.insert(found.end(), lookups.begin(), lookups.end());
      }
    }
  }
  return found;
}

// The package's templates as the check sees them: every object below a template's root by
// its name, for the child paths, and the loader's own answer for a template path.
class PackageIndex {
 public:
  void Add(std::shared_ptr<const plat::ui::Template> made) {
    if (!made) return;
    addChildren(made->root());
    kept_.push_back(std::move(made));
  }

  // Every template of every folder of the process's package.
  static PackageIndex OfProcessPackage() {
    PackageIndex index;
    const auto& package = processServices().package;
    if (!package) return index;
    std::vector<std::string> folders{""};
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(package->root(), error), end; !error && it != end;
         it.increment(error)) {
      if (it->is_directory()) folders.push_back(it->path().lexically_relative(package->root()).generic_string());
    }
    std::sort(folders.begin(), folders.end());
    for (const std::string& folder : folders) {
      for (const std::string& name : client_road::PackageTemplates(folder)) {
        const std::string path = folder.empty() ? name : folder + "/" + name;
        index.Add(LoadTemplateFromPackage(path));
      }
    }
    return index;
  }

  std::size_t templateCount() const { return kept_.size(); }

  // Whether some object has the chain of children the path names ('/' between names, as
  // GameObject::FindChild splits it).
  bool HasChildPath(std::string_view path) const {
    std::vector<std::string_view> names;
    for (std::size_t start = 0;;) {
      const std::size_t slash = path.find('/', start);
      names.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
      if (slash == std::string_view::npos) break;
      start = slash + 1;
    }
    const auto [first, last] = children_.equal_range(std::string(names.front()));
    for (auto it = first; it != last; ++it) {
      const plat::ui::TemplateNode* node = it->second;
      for (std::size_t i = 1; node && i < names.size(); ++i) {
        const plat::ui::TemplateNode* next = nullptr;
        for (const plat::ui::TemplateNode& child : node->children) {
          if (child.name == names[i]) {
            next = &child;
            break;
          }
        }
        node = next;
      }
      if (node) return true;
    }
    return false;
  }

  // Whether the loader finds a template under the path in the process's package.
  static bool HasTemplate(std::string_view path) { return LoadTemplateFromPackage(path) != nullptr; }

 private:
  void addChildren(const plat::ui::TemplateNode& node) {
    for (const plat::ui::TemplateNode& child : node.children) {
      children_.emplace(child.name, &child);
      addChildren(child);
    }
  }

  std::vector<std::shared_ptr<const plat::ui::Template>> kept_;
  std::unordered_multimap<std::string, const plat::ui::TemplateNode*> children_;
};

struct Report {
  std::vector<std::string> lines;
  std::vector<std::string> failures;
};

// The table's key of a lookup: asked by its file, of any object ("*") for a child path,
// of the package ("-") for a template.
inline lookup_check::Miss KeyOf(const Lookup& lookup) {
  return {lookup.kind, lookup.file, lookup.kind == "child" ? "*" : "-", lookup.name};
}

inline Report Check(const std::vector<Lookup>& lookups, const PackageIndex& index, const lookup_check::Table& table) {
  Report report;
  std::map<std::pair<std::string, std::string>, bool> satisfied;  // (kind, name) -> answer, asked once
  std::vector<bool> used(table.entries.size(), false);
  std::size_t children = 0, absent = 0;
  for (const Lookup& lookup : lookups) {
    if (lookup.kind == "child") ++children;
    const auto [known, fresh] = satisfied.try_emplace({lookup.kind, lookup.name}, false);
    if (fresh) {
      known->second = lookup.kind == "child" ? index.HasChildPath(lookup.name) : PackageIndex::HasTemplate(lookup.name);
    }
    if (known->second) continue;
    ++absent;
    bool listed = false;
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
      if (!lookup_check::Covers(table.entries[i].miss, KeyOf(lookup))) continue;
      used[i] = true;
      listed = true;
    }
    if (!listed) {
      report.failures.push_back(lookup.file + ":" + std::to_string(lookup.line) + ": no " +
                                (lookup.kind == "child" ? "child path \"" : "template \"") + lookup.name +
                                "\" in the package, and not in the table");
    }
  }
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    if (used[i]) continue;
    const lookup_check::Entry& entry = table.entries[i];
    report.failures.push_back("table line " + std::to_string(entry.line) +
                              ": no longer true (the package has it, or the code no longer asks): " + entry.miss.kind +
                              " " + entry.miss.name + " asked by " + entry.miss.asker);
  }
  for (const std::string& error : table.errors) report.failures.push_back(error);
  report.lines.push_back("literal lookups: " + std::to_string(lookups.size()) + " (child " + std::to_string(children) +
                         ", template " + std::to_string(lookups.size() - children) + ") over " +
                         std::to_string(index.templateCount()) + " templates; absent: " + std::to_string(absent) +
                         "; table entries: " + std::to_string(table.entries.size()));
  return report;
}

}  // namespace literal_lookups
