#pragma once
// Atlas: a named sheet of sprites, known headless by the names of its sprites. An atlas
// in the package is a JSON file {"sprites": ["name", ...]} named after the atlas.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Package;
}

namespace plat::ui {

// No atlas of the game comes near this; longer lists are refused.
inline constexpr std::size_t kMaxAtlasSprites = 100000;

class Atlas {
 public:
  Atlas(std::string name, std::vector<std::string> spriteNames);

  const std::string& name() const { return name_; }
  // In the order the atlas lists them.
  const std::vector<std::string>& spriteNames() const { return spriteNames_; }
  bool Has(std::string_view spriteName) const;

  // Null without a log when the package has no such atlas; null with a warning when
  // the file is malformed or lists too many sprites.
  static std::shared_ptr<const Atlas> Load(const Package& package, std::string_view path, std::string name);

 private:
  std::string name_;
  std::vector<std::string> spriteNames_;
};

}  // namespace plat::ui
