#include "platform/sys/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace plat::fileio {

namespace fs = std::filesystem;

namespace {

std::string lastError(std::string_view what, const fs::path& path) {
  return fmt::format("{} '{}': {}", what, path.string(), std::strerror(errno));
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now so that a failing close can be reported.
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void syncFolder(const fs::path& folder) {
  // Makes the rename itself durable; a folder that cannot be opened for this
  // (some filesystems) still has the new file in place.
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

ReadResult readFile(const fs::path& path, std::size_t maxBytes) {
  ReadResult result;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    result.status = errno == ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
    result.error = lastError("cannot open", path);
    return result;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    result.error = lastError("cannot stat", path);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = fmt::format("not a regular file '{}'", path.string());
    return result;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    result.status = ReadResult::Status::TooLarge;
    result.error = fmt::format("file '{}' has {} bytes, more than the limit of {}", path.string(),
                               static_cast<std::uintmax_t>(st.st_size), maxBytes);
    return result;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = lastError("cannot read", path);
      return result;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      // The file grew while being read.
      result.status = ReadResult::Status::TooLarge;
      result.error = fmt::format("file '{}' is more than the limit of {} bytes", path.string(), maxBytes);
      return result;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  result.status = ReadResult::Status::Ok;
  result.bytes = std::move(bytes);
  return result;
}

namespace {

// Writes and syncs a temporary file beside path, then hands it to place(),
// which moves it into position. Returns what failed; the temporary file never stays.
template <typename Place>
std::optional<std::string> writeBeside(const fs::path& path, std::string_view bytes, mode_t mode, Place place) {
  const fs::path folder = path.parent_path();
  std::string pattern = (folder / (path.filename().string() + ".tmpXXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Fd fd(::mkostemp(name.data(), O_CLOEXEC));
  if (fd.get() < 0) return lastError("cannot create a temporary file beside", path);
  const fs::path temp(name.data());
  auto fail = [&](std::string error) {
    ::unlink(temp.c_str());
    return std::optional<std::string>(std::move(error));
  };
  if (::fchmod(fd.get(), mode) != 0) return fail(lastError("cannot set the mode of", temp));
  if (!writeAll(fd.get(), bytes)) return fail(lastError("cannot write", temp));
  if (::fsync(fd.get()) != 0) return fail(lastError("cannot sync", temp));
  if (!fd.close()) return fail(lastError("cannot close", temp));
  if (auto error = place(temp)) return fail(std::move(*error));
  ::unlink(temp.c_str());  // still there after a link(); gone after a rename()
  syncFolder(folder);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> writeAtomically(const fs::path& path, std::string_view bytes, mode_t mode) {
  return writeBeside(path, bytes, mode, [&](const fs::path& temp) -> std::optional<std::string> {
    if (::rename(temp.c_str(), path.c_str()) != 0) return lastError("cannot replace", path);
    return std::nullopt;
  });
}

std::optional<std::string> createExclusively(const fs::path& path, std::string_view bytes, mode_t mode,
                                             bool& alreadyExists) {
  alreadyExists = false;
  return writeBeside(path, bytes, mode, [&](const fs::path& temp) -> std::optional<std::string> {
    // link() never replaces an existing name, so a file made meanwhile by someone else wins.
    if (::link(temp.c_str(), path.c_str()) == 0) return std::nullopt;
    if (errno == EEXIST) alreadyExists = true;
    return lastError("cannot create", path);
  });
}

std::optional<fs::path> setAside(const fs::path& path, std::string_view tag) {
  const std::string base = path.string() + "." + std::string(tag);
  for (int n = 0; n < 1000; ++n) {
    fs::path candidate = n == 0 ? fs::path(base) : fs::path(fmt::format("{}-{}", base, n));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(candidate, ec))) continue;
    // link() refuses to replace an existing name, unlike rename(); the old
    // name is removed only once the new one is in place.
    if (::link(path.c_str(), candidate.c_str()) == 0) {
      ::unlink(path.c_str());
      syncFolder(path.parent_path());
      return candidate;
    }
    if (errno == EEXIST) continue;
    // Filesystems without hard links: rename into the name just found free.
    if (::rename(path.c_str(), candidate.c_str()) == 0) {
      syncFolder(path.parent_path());
      return candidate;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace plat::fileio
