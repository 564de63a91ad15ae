#pragma once
// The guide's authored triggers (tree JSON under tests/data/guide/) as the object file the
// build makes of them for the package's streaming asset "triggers". Header-only.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/nrbf/TreeJson.h"
#include "platform/nrbf/Writer.h"

namespace testing_support {

inline std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The object file of tests/data/guide/triggers.json; empty when unreadable.
inline std::string authoredTriggers() {
  const std::optional<std::string> text =
      readWholeFile(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "guide/triggers.json");
  if (!text) return {};
  const plat::nrbf::Json json = plat::nrbf::Json::parse(*text, nullptr, false);
  if (json.is_discarded()) return {};
  const plat::nrbf::TreeFromJson tree = plat::nrbf::treeFromJson(json);
  if (!tree.ok()) return {};
  plat::nrbf::WriteResult bytes = plat::nrbf::write(tree.root);
  return bytes.ok() ? bytes.bytes : std::string();
}

}  // namespace testing_support
