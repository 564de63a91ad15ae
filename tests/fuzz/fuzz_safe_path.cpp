// Any name either is refused or yields a path below the folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/sys/SafePath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = "/nonexistent-fuzz-root/package";
  std::string_view name(reinterpret_cast<const char*>(data), size);
  plat::ConfinedPath p = plat::confinePath(folder, name);
  if (p.ok()) {
    // Purely lexical, so the folder need not exist: "a/../b" under it folds to "b" before the
    // checks.
    const std::filesystem::path normal = p.path.lexically_normal();
    const std::string text = normal.string();
    // The added slash matters: a sibling such as "/nonexistent-fuzz-root/package2" would match the
    // bare folder text.
    if (text.rfind(folder.string() + "/", 0) != 0) std::abort();
    for (const auto& part : normal.lexically_relative(folder)) {
      if (part == "..") std::abort();
    }
  } else if (!p.path.empty()) {
    // A refused name must leave the path empty.
    std::abort();
  }
  (void)plat::printableName(name);
  return 0;
}
