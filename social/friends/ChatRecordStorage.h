#pragma once
// The friends' chat history as the history file keeps it: per friend the newest lines
// and the unread count, behind a version, a prefix and an upper-case SHA-256 of the
// stored bytes (a damage check only; nothing is enciphered).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "social/friends/ChatRecord.h"

struct ChatRecordStorage {
  std::string userId;
  std::vector<ChatRecord> chatRecordList;
  std::int32_t unreadCount = 0;

  bool operator==(const ChatRecordStorage&) const = default;
  static const plat::refl::Fields<ChatRecordStorage>& fields();
};

class ChatRecordStorageData {
 public:
  static constexpr std::int32_t VERSION = 1;
  // Read by nothing: the file is not enciphered and no key is derived from it.
  static constexpr std::string_view encryptKey = "CORVANEKY";
  static constexpr std::string_view kPrefix = "CHAT";

  std::string prefix{kPrefix};
  std::string hash;
  std::vector<ChatRecordStorage> storage;
  // The player whose file the record came from or goes to; empty before any load.
  std::string owner;

  // Upper-case hexadecimal SHA-256 of the bytes.
  static std::string GetSHA256HashString(std::string_view bytes);

  // The largest history file read.
  static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

  // The whole file: the record with its four named entries "Version", "Prefix",
  // "Hash" and "StorageBytes" (fills hash). Empty when the record cannot be written.
  std::string Serialize();
  // A file of the four entries as given (tests and tools build damaged files with it).
  static std::string WriteEntries(std::int32_t version, std::string_view prefix, std::string_view hash,
                                  std::string_view storageBytes);
  // The record read from a whole file; on a damaged or foreign file, one of another
  // version, prefix or hash, or one over kMaxFileBytes, none and the reason. Never throws.
  static std::optional<ChatRecordStorageData> Read(std::string_view file, std::string* why = nullptr);
};
