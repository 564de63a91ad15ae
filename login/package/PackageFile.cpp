#include "login/package/PackageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

namespace {

// A package is tens of megabytes; this bounds what one download may hold in memory.
constexpr std::size_t kMaxPackageBytes = 512u * 1024u * 1024u;
constexpr std::chrono::minutes kPackageTimeout{30};

}  // namespace

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

std::optional<std::string> packageFileName(std::string_view version) {
  if (version == "." || version == "..") return std::nullopt;
  if (version.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return std::nullopt;
  return "kes_v" + std::string(version) + ".apk";
}

std::optional<std::filesystem::path> packagePath(const std::filesystem::path& dataFolder, std::string_view version) {
  auto name = packageFileName(version);
  if (!name) return std::nullopt;
  return dataFolder / *name;
}

plat::web::HttpSettings packageHttpSettings() {
  plat::web::HttpSettings settings;
  settings.maxResponseBytes = kMaxPackageBytes;
  settings.timeout = kPackageTimeout;
  return settings;
}

PendingFile::PendingFile(int fd, std::filesystem::path path, std::filesystem::path target)
    : fd_(fd), path_(std::move(path)), target_(std::move(target)) {}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), target_(std::move(other.target_)) {
  other.path_.clear();
}

PendingFile::~PendingFile() { discard(); }

std::optional<PendingFile> PendingFile::create(const std::filesystem::path& target, std::string& error) {
  // A leading dot keeps the file out of sight of anything looking for packages.
  std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    error = systemError("cannot create a file beside " + target.string());
    return std::nullopt;
  }
  ::fchmod(fd, 0644);
  return PendingFile(fd, pattern, target);
}

bool PendingFile::write(std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = systemError("cannot write " + path_.string());
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool PendingFile::commit(std::string& error) {
  if (::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0) {
    error = systemError("cannot write " + path_.string());
    discard();
    return false;
  }
  if (::rename(path_.c_str(), target_.c_str()) != 0) {
    error = systemError("cannot rename " + path_.string() + " to " + target_.string());
    discard();
    return false;
  }
  path_.clear();
  return true;
}

void PendingFile::discard() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!path_.empty()) {
    ::unlink(path_.c_str());
    path_.clear();
  }
}
