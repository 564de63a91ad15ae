#pragma once
// Secrets kept on the device (a saved password): never written in the clear.
// Each entry is sealed with AES-256-GCM under a fresh random 12-byte nonce,
// its name bound in as associated data, so an entry that was altered, moved to
// another name or sealed under another key fails to open. Such an entry reads
// as absent and a warning says why; the data file as it was is kept aside
// ("secure.dat.corrupt") and the store goes on with the other entries.
//
// The key is 32 random bytes in a file of its own (mode 0600, created on first
// use), or is handed in by a setting. A key file that is unreadable, of the
// wrong size, or open to other users (the key may have been read) is kept
// aside ("secure.key.bad", made private) and replaced by a new key: what the
// old one sealed is lost and must be asked for again.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class SecureStore {
 public:
  using Key = std::array<unsigned char, 32>;

  inline static constexpr const char* kDataFileName = "secure.dat";
  inline static constexpr const char* kKeyFileName = "secure.key";

  // Key read from keyFile, made there on first use.
  SecureStore(std::filesystem::path dataFile, std::filesystem::path keyFile);
  // Key given by a setting; no key file is read or made.
  SecureStore(std::filesystem::path dataFile, const Key& key);
  ~SecureStore();
  SecureStore(const SecureStore&) = delete;
  SecureStore& operator=(const SecureStore&) = delete;

  // Both files in one folder under their default names.
  static SecureStore inFolder(const std::filesystem::path& folder);

  // Returns false with a warning when the entry could not be written.
  bool Put(std::string_view name, std::string_view secret);
  // Absent when never stored, removed, or unreadable (warning logged).
  std::optional<std::string> Get(std::string_view name);
  bool Remove(std::string_view name);

  // A key setting as 64 hexadecimal digits; absent when malformed.
  static std::optional<Key> keyFromHex(std::string_view hex);

 private:
  SecureStore(std::filesystem::path dataFile, std::filesystem::path keyFile, std::optional<Key> key);
  const Key* key();

  std::filesystem::path dataFile_;
  std::filesystem::path keyFile_;
  std::optional<Key> key_;
};

}  // namespace plat
