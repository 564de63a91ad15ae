#pragma once
// The application's folders: the installed package (read-only), its
// streaming-assets folder and the persistent data folder (writable). The app
// sets them from its options at start-up; code that takes an AppPaths can be
// given any folders, tests give temporary ones.
#include <filesystem>
#include <string_view>

#include "platform/sys/SafePath.h"

namespace plat {

struct AppPaths {
  std::filesystem::path package;
  std::filesystem::path streamingAssets;
  std::filesystem::path persistentData;

  // The streaming-assets folder defaults to "StreamingAssets" inside the package.
  static AppPaths under(const std::filesystem::path& package, const std::filesystem::path& persistentData);

  // Outside names resolved inside one folder; see confinePath.
  ConfinedPath inPackage(std::string_view relative) const { return confinePath(package, relative); }
  ConfinedPath inStreamingAssets(std::string_view relative) const { return confinePath(streamingAssets, relative); }
  ConfinedPath inPersistentData(std::string_view relative) const { return confinePath(persistentData, relative); }
};

// Process-wide folders for class-level helpers that have no owner to be handed
// them. Until set: "package" and "data" below the working folder.
const AppPaths& appPaths();
void setAppPaths(AppPaths paths);

}  // namespace plat
