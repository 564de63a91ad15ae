#pragma once
// The history file's records written and read one by one, in exactly the layout the
// object form gives the record and its stored list (the same bytes), without building
// the object tree: saving and loading a full history cost little more than copying its
// texts. The readers take only that layout; for any other (another writer's, or a
// damaged file) they give nothing, and the general object-file reader decides.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "social/friends/ChatRecordStorage.h"

namespace chat_history_format {

using List = std::vector<ChatRecordStorage>;

// The file record's class and its entries, in their order.
inline constexpr const char* kRecordClass = "ChatRecordStorageData";
inline constexpr const char* kVersionEntry = "Version";
inline constexpr const char* kPrefixEntry = "Prefix";
inline constexpr const char* kHashEntry = "Hash";
inline constexpr const char* kStoredEntry = "StorageBytes";

// The four entries of the file's record; the stored bytes point into the file read.
struct Entries {
  std::int64_t version = 0;
  std::string prefix;
  std::string hash;
  std::string_view storageBytes;
};

// A whole file of the four entries as given.
std::string writeFile(std::int32_t version, std::string_view prefix, std::string_view hash, std::string_view storageBytes);

// A whole file with the list written in place as its stored bytes, behind a hash of
// `hashSize` placeholder characters the caller overwrites at `hashAt` once it has hashed
// file[storedAt, storedAt + storedSize). None when a count or a text is too large to write.
struct InPlace {
  std::string file;
  std::size_t hashAt = 0;
  std::size_t storedAt = 0;
  std::size_t storedSize = 0;
};
std::optional<InPlace> writeFile(std::int32_t version, std::string_view prefix, std::size_t hashSize, const List& list);

// The entries of a file in this layout; none for any other layout or a damaged file.
std::optional<Entries> readEntries(std::string_view file);
// The list of stored bytes in this layout; none for any other layout or damaged bytes.
// Texts are read as the general reader reads them (malformed UTF-8 replaced).
std::optional<List> readList(std::string_view bytes);

}  // namespace chat_history_format
