#pragma once
// Object files on disk: a described value read from or written to a file in
// the binary object format, and its one-line JSON form. Failures are logged
// and reported by the result (nothing, false); they never throw.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/nrbf/ObjectForm.h"
#include "platform/refl/JsonForm.h"

namespace plat::nrbf {

// The file's bytes; a missing or unreadable file is logged as an exception,
// one over the size limit as an error, and gives nothing.
std::optional<std::string> readObjectBytes(const std::filesystem::path& path, std::size_t maxBytes);
// Creates or replaces the file whole; a failure is logged as an exception.
bool writeObjectBytes(const std::filesystem::path& path, std::string_view bytes);
// Logs a file whose content is not the expected object graph.
void reportBadObjectFile(const std::filesystem::path& path, const std::string& error);

// Nothing when the file is missing, unreadable or holds something else (logged).
template <class T>
std::optional<T> loadObjectFile(const std::filesystem::path& path, const Limits& limits = {}) {
  std::optional<std::string> bytes = readObjectBytes(path, limits.maxBytes);
  if (!bytes) return std::nullopt;
  Decoded<T> decoded = fromBytes<T>(*bytes, limits);
  if (!decoded.ok()) reportBadObjectFile(path, decoded.error);
  return std::move(decoded.value);
}

template <class T>
bool saveObjectFile(const std::filesystem::path& path, const T& value) {
  WriteResult written = toBytes(value);
  if (!written.ok()) {
    reportBadObjectFile(path, written.error);
    return false;
  }
  return writeObjectBytes(path, written.bytes);
}

// The JSON form as one line followed by a line break, replacing the file.
template <class T>
bool saveJsonFile(const std::filesystem::path& path, const T& value) {
  return writeObjectBytes(path, refl::json::dumpLine(refl::json::toJson(value)) + "\n");
}

}  // namespace plat::nrbf
