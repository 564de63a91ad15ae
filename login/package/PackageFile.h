#pragma once
// Where the updated application package goes: "kes_v{version}.apk" in the
// persistent data folder. The version text comes from the certify server, so
// it names a file only when it cannot reach outside that folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/CurlHttpClient.h"

// The file name for a version text; none when the text holds a path separator
// or a NUL, or is "." or "..".
std::optional<std::string> packageFileName(std::string_view version);

// The package path in the data folder; none for a refused version text.
std::optional<std::filesystem::path> packagePath(const std::filesystem::path& dataFolder, std::string_view version);

// HTTP settings for a package download: a whole package is far larger than the
// small answers the default settings allow, and takes longer to arrive.
plat::web::HttpSettings packageHttpSettings();

// "what: " and the text of errno.
std::string systemError(const std::string& what);

// A new file beside `target`, under a temporary name, that takes the target's
// name only when committed, so a partly written package never stands under
// the package's name. Removed when dropped uncommitted.
class PendingFile {
 public:
  // None, with the reason in `error`, when the file cannot be made.
  static std::optional<PendingFile> create(const std::filesystem::path& target, std::string& error);

  PendingFile(PendingFile&& other) noexcept;
  PendingFile& operator=(PendingFile&&) = delete;
  PendingFile(const PendingFile&) = delete;
  ~PendingFile();

  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  // Writes every byte; false with the reason in `error`.
  bool write(std::string_view bytes, std::string& error);
  // Syncs, closes and renames over the target; false with the reason in
  // `error`, and the temporary file removed.
  bool commit(std::string& error);

 private:
  PendingFile(int fd, std::filesystem::path path, std::filesystem::path target);
  void discard();

  int fd_ = -1;
  std::filesystem::path path_;
  std::filesystem::path target_;
};
