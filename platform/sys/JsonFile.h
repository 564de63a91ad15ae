#pragma once
// A small JSON document kept in one file of the data folder: read with a size
// limit, damaged files moved aside (never deleted), writes atomic.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace plat::jsonfile {

// The document, or nothing when the file is missing, or is unreadable or
// damaged (then moved aside, with a warning). `what` names the file in
// warnings ("Settings").
std::optional<nlohmann::json> read(const std::filesystem::path& path, std::size_t maxBytes, std::string_view what);

// Moves a file whose content was unusable aside ("<file>.corrupt...") and warns
// with the reason and what was recovered.
void setAsideDamaged(const std::filesystem::path& path, std::string_view what, std::string_view reason,
                     std::string_view recovered);

// Creates the folder if needed and replaces the file atomically. Invalid UTF-8
// in keys is written replaced. Returns false with a warning on failure.
bool write(const std::filesystem::path& path, const nlohmann::json& doc, mode_t mode, std::string_view what);

}  // namespace plat::jsonfile
