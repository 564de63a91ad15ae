/*
 * Reads and writes whole JSON documents on top of the file helpers, turning failures into log
 * warnings. Reading yields a document or nothing, and an unusable file is renamed first so that a
 * later write cannot replace it. Callers that find a parsed document of the wrong shape use the
 * same set-aside step themselves.
 */
#include "platform/sys/JsonFile.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/sys/FileIo.h"

namespace plat::jsonfile {

namespace fs = std::filesystem;
using nlohmann::json;

std::optional<json> read(const fs::path& path, std::size_t maxBytes, std::string_view what) {
  fileio::ReadResult file = fileio::readFile(path, maxBytes);
  switch (file.status) {
    case fileio::ReadResult::Status::Missing:
      return std::nullopt;
    case fileio::ReadResult::Status::Failed: {
      // Moved aside too, so that the next write cannot replace what could not be read.
      std::error_code ec;
      // The link itself is examined, not its target, so a dangling symbolic link also counts as
      // present and is moved.
      if (fs::exists(fs::symlink_status(path, ec))) setAsideDamaged(path, what, file.error, "nothing");
      else log::warning(fmt::format("{}: {}; starting from defaults", what, file.error));
      return std::nullopt;
    }
    case fileio::ReadResult::Status::TooLarge:
      setAsideDamaged(path, what, file.error, "nothing");
      return std::nullopt;
    case fileio::ReadResult::Status::Ok:
      break;
  }
  // With exceptions off, a parse error comes back as a discarded value, tested next.
  json doc = json::parse(file.bytes, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    setAsideDamaged(path, what, "not valid JSON (truncated or corrupt)", "nothing");
    return std::nullopt;
  }
  return doc;
}

void setAsideDamaged(const fs::path& path, std::string_view what, std::string_view reason,
                     std::string_view recovered) {
  // An empty result means the rename failed; the warning then says so instead of giving a new
  // name.
  auto aside = fileio::setAside(path, "corrupt");
  log::warning(fmt::format("{}: file '{}' is damaged ({}); kept as '{}', recovered {}", what, path.string(), reason,
                           aside ? aside->string() : std::string("(could not be moved)"), recovered));
}

bool write(const fs::path& path, const json& doc, mode_t mode, std::string_view what) {
  std::string text;
  try {
    text = doc.dump(1, '\t', false, json::error_handler_t::replace);
  } catch (const std::exception& e) {
    log::warning(fmt::format("{}: cannot encode: {}", what, e.what()));
    return false;
  }
  std::error_code ec;
  // The error code is not examined: if the folder could not be made, the write below fails and
  // reports it.
  if (!path.parent_path().empty()) fs::create_directories(path.parent_path(), ec);
  if (auto error = fileio::writeAtomically(path, text, mode)) {
    log::warning(fmt::format("{}: not saved: {}", what, *error));
    return false;
  }
  return true;
}

}  // namespace plat::jsonfile
