/*
 * Resolves a file name to a path confined to the streaming-assets folder; the header's methods
 * that take a file name pass through here before reading or writing.
 */
#include "core/tools/ObjectFiles.h"

#include "platform/sys/SafePath.h"

std::optional<std::filesystem::path> ObjectFiles::StreamingAssetsFile(std::string_view fileName) {
  plat::ConfinedPath confined = plat::appPaths().inStreamingAssets(fileName);
  if (!confined) {
    plat::log::warning(fmt::format("object file \"{}\" refused: {}", plat::printableName(fileName), confined.error));
    return std::nullopt;
  }
  return confined.path;
}
