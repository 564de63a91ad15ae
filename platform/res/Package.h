#pragma once
// The installed application package as a folder. Text assets and templates
// are named by their path below the package folder, '/' between folders, and
// are usually named without their file extension: "sample.ammo" is the file
// "sample.ammo.xml", "contents" is "contents.xml". A name that is itself a
// file name ("Config/sample.ammo.xml") is found as it is.
//
// Names may come from outside input (server texts, table rows) and are
// confined to the package: see confinePath.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// No asset the client reads whole is anywhere near this; larger files are refused.
inline constexpr std::size_t kMaxAssetBytes = 64 * 1024 * 1024;

class Package {
 public:
  explicit Package(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // Where the Lua scripts are: "lua" inside the package.
  std::filesystem::path scriptFolder() const { return root_ / "lua"; }

  // The file of the asset, or nothing (no log) when the package has none or
  // the name is refused. When several files share the name with different
  // extensions, the first in byte order of file names wins.
  std::optional<std::filesystem::path> locate(std::string_view name) const;
  bool contains(std::string_view name) const { return locate(name).has_value(); }

  // The asset's bytes; nothing, with a warning, when it is missing, refused or unreadable.
  std::optional<std::string> readBytes(std::string_view name) const;
  // The asset as text (bytes unchanged); the empty text, with a warning, when it cannot be read.
  std::string readText(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace plat
