#pragma once
// Settings of the configuration-table loader that the app passes in; tests
// pass their own. The table files are scrambled with the key made from `seed`
// (its bytes reversed), which the tool that writes them uses too.
#include <cstdint>
#include <filesystem>

struct TableSettings {
  std::int32_t seed = 0x5A3C96E1;
  // Base of the data-folder operations (CreateFile, LoadFileDefault); the
  // start-up load never uses it.
  std::filesystem::path dataFolder;
};
