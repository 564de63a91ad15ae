// The package's binding check: every member the models of the client's shown panels offer
// is bound by the panel's template or written, with its reason, in the table beside the
// package; every table entry is still true; every registered component type is made over
// the client's runs or written in the table. The census files come from tour_client
// --census (the tour and its walks); the checks are this folder's, one a file, run
// together by BindingCheck.h.
//
//   package_bindings --table FILE --source DIR [--templates DIR] [--model-templates DIR]... CENSUS...
//
// Prints, per library (the top folder of the source that defines a model's class), the
// commands, properties and lists bound out of those offered and the table's entries; the
// registered types made; the lists shown without items whose items went unchecked (no
// sample item could be made: a failure); the templates, those only
// probed and those no census looked at, and the dangling bindings; then every failure.
//
// Every template of --templates, and every one of a --model-templates folder whose text
// names a view, a model or a data context component, must be looked at by a census (shown,
// or made by the probe) or be named in the table; every binding whose path names no member
// of its models (a census's "dangling" line) must be named in the table. Exit 0 when none, 1 on failures, 2 on bad
// arguments or unreadable files. The same input prints the same.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tools/tour/checks/GameSources.h"
#include "tools/tour/checks/BindingCheck.h"
#include "tools/ToolHelp.h"

namespace {

constexpr const char* kHelp =
    "usage: package_bindings --table FILE --source DIR [--templates DIR] [--model-templates DIR]...\n"
    "       CENSUS...\n"
    "Checks the census files of tour_client --census against the table of members left\n"
    "unbound (tests/data/package_bindings.txt): every model member of a shown panel bound or\n"
    "in the table, every table entry true, every registered component type made or in the\n"
    "table, every template of DIR (of a --model-templates DIR: those naming a view or\n"
    "model) looked at or in the table, every binding naming a member of its models or in\n"
    "the table, every bound list shown with items or its items checked on a sample item.\n"
    "Prints the bound counts per library. Exit 1 on failures. See docs/tools.md.\n";

// Class name -> top folder of the file that defines it. Headers are read first, then source
// files (a class a source file keeps to itself, such as a cell's context); within each, the
// first folder, then path, in name order wins a name defined twice.
std::map<std::string, std::string> classFolders(const std::filesystem::path& source) {
  static const std::regex kDefinition(R"(^\s*(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?(\w+)\s*(?:final\b|:|\{|$))");
  // The scene layers' view and model pairs, which one macro defines for each name.
  static const std::regex kLayerPair(R"(^CORVANE_DYN_LAYER\((\w+)\))");
  std::map<std::string, std::string> folders;
  for (const char* extension : {".h", ".cpp"}) {
    // The libraries a model's class may live in: the source's top folders of game code.
    for (const char* folder : tool_help::kSourceFolders) {
      for (const std::filesystem::path& file : tool_help::SourceFiles(source, folder, extension)) {
        std::ifstream in(file);
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
          if (line.starts_with("CORVANE_DYN_LAYER(") && std::regex_search(line, match, kLayerPair)) {
            folders.try_emplace(match[1].str() + "_Model", folder);
            folders.try_emplace(match[1].str() + "_View", folder);
            continue;
          }
          if (line.find("class") == std::string::npos && line.find("struct") == std::string::npos) continue;
          if (std::regex_search(line, match, kDefinition)) folders.try_emplace(match[1].str(), folder);
        }
      }
    }
  }
  return folders;
}

// Adds the names of the templates of a folder to `names`, or with `modelsOnly` those whose
// text names a view, a model or a data context component; false when the folder cannot be
// listed or a template read.
bool listTemplates(const std::string& folder, bool modelsOnly, std::vector<std::string>& names) {
  static const std::regex kCarrier(R"re("type"\s*:\s*"(DataContext|\w+_View|\w+_Model)")re");
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() != ".json") continue;
    std::string text;
    if (modelsOnly && !tool_help::ReadFile(it->path().string(), text)) return false;
    if (!modelsOnly || std::regex_search(text, kCarrier)) names.push_back(it->path().stem().string());
  }
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  std::string tablePath, sourceDir, templatesDir;
  std::vector<std::string> censusPaths, modelTemplateDirs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--table" || arg == "--source" || arg == "--templates") && i + 1 < argc) {
      (arg == "--table" ? tablePath : arg == "--source" ? sourceDir : templatesDir) = argv[++i];
    } else if (arg == "--model-templates" && i + 1 < argc) {
      modelTemplateDirs.push_back(argv[++i]);
    } else if (!arg.starts_with("--")) {
      censusPaths.push_back(arg);
    } else {
      std::fputs(kHelp, stderr);
      return 2;
    }
  }
  if (tablePath.empty() || sourceDir.empty() || censusPaths.empty()) {
    std::fputs(kHelp, stderr);
    return 2;
  }
  std::string text;
  if (!tool_help::ReadFile(tablePath, text)) {
    std::fprintf(stderr, "package_bindings: cannot read the table \"%s\"\n", tablePath.c_str());
    return 2;
  }
  const binding_check::Table table = binding_check::ReadTable(text);
  binding_check::Census census;
  for (const std::string& path : censusPaths) {
    if (!tool_help::ReadFile(path, text)) {
      std::fprintf(stderr, "package_bindings: cannot read the census \"%s\"\n", path.c_str());
      return 2;
    }
    binding_check::ReadCensus(text, std::filesystem::path(path).filename().string(), census);
  }
  const std::map<std::string, std::string> folders = classFolders(sourceDir);
  binding_check::Report report = binding_check::Check(census, table, [&folders](const std::string& name) {
    // A class template's model ("UnitListButton<FactoryGuards>") lives where its template is defined.
    const auto found = folders.find(name.substr(0, name.find('<')));
    return found == folders.end() ? std::string("unknown") : found->second;
  });
  std::vector<std::string> templates;
  if (!templatesDir.empty() && !listTemplates(templatesDir, false, templates)) {
    std::fprintf(stderr, "package_bindings: cannot list the templates \"%s\"\n", templatesDir.c_str());
    return 2;
  }
  for (const std::string& folder : modelTemplateDirs) {
    if (!listTemplates(folder, true, templates)) {
      std::fprintf(stderr, "package_bindings: cannot read the templates \"%s\"\n", folder.c_str());
      return 2;
    }
  }
  std::sort(templates.begin(), templates.end());
  templates.erase(std::unique(templates.begin(), templates.end()), templates.end());
  const binding_check::Report seen = binding_check::CheckTemplates(census, table, templates);
  report.lines.insert(report.lines.end(), seen.lines.begin(), seen.lines.end());
  report.failures.insert(report.failures.end(), seen.failures.begin(), seen.failures.end());
  for (const std::string& line : report.lines) std::printf("package_bindings: %s\n", line.c_str());
  for (const std::string& failure : report.failures) std::printf("package_bindings: FAILED %s\n", failure.c_str());
  std::printf("package_bindings: %s\n", report.failures.empty() ? "ok" : "failed");
  return report.failures.empty() ? 0 : 1;
}
