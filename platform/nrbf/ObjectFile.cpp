/*
 * Moves whole files between disk and memory for the load and save templates, turning a failure
 * into one log line that names the path and an empty or false result.
 */
#include "platform/nrbf/ObjectFile.h"

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/sys/FileIo.h"

namespace plat::nrbf {

std::optional<std::string> readObjectBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  fileio::ReadResult file = fileio::readFile(path, maxBytes);
  switch (file.status) {
    case fileio::ReadResult::Status::Ok: return std::move(file.bytes);
    case fileio::ReadResult::Status::TooLarge:
      plat::log::error(fmt::format("object file {}: larger than {} bytes, not read", path.string(), maxBytes));
      return std::nullopt;
    // Any status besides Ok and TooLarge lands here, so a status added later is logged and gives
    // nothing.
    default:
      plat::log::exception(fmt::format("object file {}: {}", path.string(), file.error));
      return std::nullopt;
  }
}

bool writeObjectBytes(const std::filesystem::path& path, std::string_view bytes) {
  // The optional holds the failure text, so an engaged one means the write failed.
  if (std::optional<std::string> failure = fileio::writeAtomically(path, bytes)) {
    plat::log::exception(fmt::format("object file {}: {}", path.string(), *failure));
    return false;
  }
  return true;
}

void reportBadObjectFile(const std::filesystem::path& path, const std::string& error) {
  plat::log::error(fmt::format("object file {}: {}", path.string(), error));
}

}  // namespace plat::nrbf
