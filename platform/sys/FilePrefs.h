#pragma once
// Settings kept in one JSON file in the persistent data folder.
//
// When values reach the disk: on Save(), and on destruction when something
// changed since the last save. The app saves when it is paused and when it
// quits, as phone engines do; a crash in between loses only the changes made
// since the last save. Every write replaces the file atomically, so the file
// on disk is always either the previous or the new set of values.
//
// A file that cannot be read as settings (unreadable, truncated, corrupt, too large) is
// reported with a warning and moved aside under a new name ("<file>.corrupt",
// then "<file>.corrupt-1", ...); the values that could still be read are kept,
// everything else starts from the defaults.
#include <cstddef>
#include <filesystem>

#include "platform/sys/MemoryPrefs.h"

namespace plat {

// The file is refused unread past this size; settings are a few kilobytes.
inline constexpr std::size_t kMaxPrefsFileBytes = 4 * 1024 * 1024;

class FilePrefs : public MemoryPrefs {
 public:
  inline static constexpr const char* kFileName = "settings.json";

  // Reads <folder>/settings.json; the folder is created on the first save.
  explicit FilePrefs(const std::filesystem::path& folder);
  ~FilePrefs() override;
  FilePrefs(const FilePrefs&) = delete;
  FilePrefs& operator=(const FilePrefs&) = delete;

  // Writes only when something changed since the last save (or since loading).
  bool Save() override;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace plat
