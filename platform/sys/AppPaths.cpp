/*
 * Holds the process-wide folders in one object made on first use, with defaults until setAppPaths
 * replaces them.
 */
#include "platform/sys/AppPaths.h"

#include <utility>

namespace plat {

namespace {

AppPaths& current() {
  static AppPaths paths = AppPaths::under("package", "data");
  return paths;
}

}  // namespace

AppPaths AppPaths::under(const std::filesystem::path& package, const std::filesystem::path& persistentData) {
  return AppPaths{package, package / "StreamingAssets", persistentData};
}

const AppPaths& appPaths() { return current(); }

// Assigns in place, so references already taken from appPaths see the new folders.
void setAppPaths(AppPaths paths) { current() = std::move(paths); }

}  // namespace plat
