#pragma once
// Whole-file reads with a size limit, crash-safe replacement of a file, and
// moving a damaged file out of the way without losing it.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat::fileio {

struct ReadResult {
  enum class Status { Ok, Missing, TooLarge, Failed };
  Status status = Status::Failed;
  std::string bytes;
  std::string error;  // set unless Ok

  bool ok() const { return status == Status::Ok; }
};

// Reads the whole file; a file larger than maxBytes is refused before reading.
ReadResult readFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes a temporary file beside the target, syncs it, renames it over the
// target and syncs the folder, so the target is either the old or the new
// content after a crash. Returns what failed, or nothing on success; on
// failure the target is untouched and the temporary file removed.
std::optional<std::string> writeAtomically(const std::filesystem::path& path, std::string_view bytes,
                                           mode_t mode = 0644);

// Like writeAtomically, but only when no file of that name exists yet; sets
// alreadyExists (and changes nothing) when one does.
std::optional<std::string> createExclusively(const std::filesystem::path& path, std::string_view bytes,
                                             mode_t mode, bool& alreadyExists);

// Renames the file to "<name>.<tag>", or "<name>.<tag>-N" with the first N
// not yet taken, and returns the new path; nothing when the rename failed.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path, std::string_view tag);

}  // namespace plat::fileio
