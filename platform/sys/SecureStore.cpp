/*
 * Stores short secrets by name in a JSON file, each one encrypted with AES-256-GCM and written as
 * hex. The key comes from the caller or from a separate key file that is read or created when
 * first needed, then kept in memory until destruction. Data entries are not cached: each operation
 * reads the data file, and a change rewrites it whole. An entry that fails to open is dropped and
 * reported as absent, after the file has been set aside.
 */
#include "platform/sys/SecureStore.h"

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/log/Log.h"
#include "platform/sys/FileIo.h"
#include "platform/sys/Hex.h"
#include "platform/sys/JsonFile.h"

namespace plat {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kStoreWhat = "Secure store";
constexpr int kStoreFormatVersion = 1;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
// Both files hold a handful of short secrets.
constexpr std::size_t kMaxDataFileBytes = 1024 * 1024;
// Also keeps a secret's length well within the int that the OpenSSL calls take.
constexpr std::size_t kMaxSecretBytes = 64 * 1024;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

// nonce | ciphertext | tag, with the entry's name as associated data.
std::optional<std::string> seal(const SecureStore::Key& key, std::string_view name, std::string_view plain) {
  // One buffer for all three parts: a 20-byte secret takes 12 + 20 + 16 = 48 bytes.
  std::string out(kNonceBytes + plain.size() + kTagBytes, '\0');
  // A fresh random nonce for each call, because GCM loses its protection when a nonce repeats
  // under the same key.
  if (RAND_bytes(bytes(out), static_cast<int>(kNonceBytes)) != 1) return std::nullopt;
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0;
  unsigned char* cipher = bytes(out) + kNonceBytes;
  // The order matters: cipher, nonce length, then key and nonce. The name is passed with a null
  // output, so it is authenticated but not encrypted, and an entry copied under another name will
  // not open. GCM adds no padding, so the ciphertext is as long as the secret; the tag exists only
  // after the final step.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) != 1 ||
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), bytes(out)) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(name), static_cast<int>(name.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), cipher, &len, bytes(plain), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), cipher + len, &len) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                          cipher + plain.size()) != 1)
    return std::nullopt;
  return out;
}

std::optional<std::string> unseal(const SecureStore::Key& key, std::string_view name, std::string_view sealed) {
  // Keeps the subtraction below from wrapping. Exactly 28 bytes is valid and stands for an empty
  // secret.
  if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
  const std::size_t size = sealed.size() - kNonceBytes - kTagBytes;
  std::string plain(size, '\0');
  // Copied because the OpenSSL control call takes a non-const pointer.
  std::string tag(sealed.substr(kNonceBytes + size));
  CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int len = 0;
  // Mirrors the steps of seal, with the same name as associated data. The tag is set before the
  // final step, which is where it is compared; until that succeeds the decrypted bytes are
  // unverified.
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) == 1 &&
            EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), bytes(sealed)) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes(name), static_cast<int>(name.size())) == 1 &&
            EVP_DecryptUpdate(ctx.get(), bytes(plain), &len, bytes(sealed) + kNonceBytes,
                              static_cast<int>(size)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), bytes(tag)) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), bytes(plain) + len, &len) == 1;
  if (!ok) {
    // Decryption may already have filled the buffer with unverified plaintext, so it is wiped
    // before release.
    OPENSSL_cleanse(plain.data(), plain.size());
    return std::nullopt;
  }
  return plain;
}

bool openToOthers(const fs::path& file) {
  struct stat st {};
  // Any group or other permission bit counts: 0644 leaves 044 and is open, 0600 leaves 0. A file
  // that cannot be examined counts as not open.
  return ::stat(file.c_str(), &st) == 0 && (st.st_mode & 077) != 0;
}

// The entries object of the data file; empty when there is none yet. A file
// of the wrong shape is moved aside. One open to other users is made private
// again: its entries reveal nothing without the key, which stays private.
json readEntries(const fs::path& file) {
  std::optional<json> doc = jsonfile::read(file, kMaxDataFileBytes, kStoreWhat);
  if (!doc) return json::object();
  if (openToOthers(file)) {
    log::warning(fmt::format("{}: file '{}' was open to other users; made private", kStoreWhat, file.string()));
    ::chmod(file.c_str(), 0600);
  }
  if (!doc->is_object() || !doc->contains("entries") || !(*doc)["entries"].is_object()) {
    jsonfile::setAsideDamaged(file, kStoreWhat, "no entries object", "nothing");
    return json::object();
  }
  // Moved out of the local document, which would otherwise be copied.
  return std::move((*doc)["entries"]);
}

bool writeEntries(const fs::path& file, json entries) {
  return jsonfile::write(file, json{{"version", kStoreFormatVersion}, {"entries", std::move(entries)}}, 0600, kStoreWhat);
}

std::optional<SecureStore::Key> keyFromBytes(std::string_view raw) {
  // The exact size is required; the copy below relies on it.
  if (raw.size() != SecureStore::Key().size()) return std::nullopt;
  SecureStore::Key key;
  std::memcpy(key.data(), raw.data(), key.size());
  return key;
}

// Moves an unusable key file aside, private to the owner, so that a new key
// can take its name; false (logged) when it could not be moved.
bool keepKeyAside(const fs::path& keyFile, std::string_view reason) {
  // Renamed rather than deleted. When the rename fails the caller gives up, as the old file still
  // holds the name.
  auto aside = fileio::setAside(keyFile, "bad");
  if (aside) ::chmod(aside->c_str(), 0600);
  log::warning(fmt::format("{}: key file '{}' {}; kept as '{}' and replaced, so what it sealed is lost", kStoreWhat,
                           keyFile.string(), reason, aside ? aside->string() : std::string("(could not be moved)")));
  return aside.has_value();
}

// Reads the key file, making it when it does not exist. A key file that
// cannot serve (unreadable, of the wrong size, or open to other users, who may
// have read the key) is kept aside and replaced: what it sealed is given up.
std::optional<SecureStore::Key> loadOrCreateKey(const fs::path& keyFile) {
  // The second round is for losing a race: another process created the file between the read and
  // the exclusive creation, so its key is read instead.
  for (int attempt = 0; attempt < 2; ++attempt) {
    fileio::ReadResult read = fileio::readFile(keyFile, 4096);
    if (read.ok()) {
      std::optional<SecureStore::Key> key = keyFromBytes(read.bytes);
      // The key has been copied out, so the raw file content is wiped whether or not it was
      // usable.
      OPENSSL_cleanse(read.bytes.data(), read.bytes.size());
      // Exposure is only tested for a key of the right size; other content is reported as not
      // being a key.
      const bool exposed = key && openToOthers(keyFile);
      if (key && !exposed) return key;
      // An exposed key is about to be replaced, so its copy in memory is wiped too.
      if (key) OPENSSL_cleanse(key->data(), key->size());
      if (!keepKeyAside(keyFile, exposed ? "was open to other users" : "is not a key")) return std::nullopt;
    } else if (read.status != fileio::ReadResult::Status::Missing) {
      if (!keepKeyAside(keyFile, fmt::format("cannot be read ({})", read.error))) return std::nullopt;
    }
    SecureStore::Key key;
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
      log::warning(fmt::format("{}: no random source for a new key", kStoreWhat));
      return std::nullopt;
    }
    std::error_code ec;
    if (!keyFile.parent_path().empty()) fs::create_directories(keyFile.parent_path(), ec);
    bool exists = false;
    // Exclusive creation never replaces a key that appeared meanwhile, which could already have
    // sealed entries.
    auto error = fileio::createExclusively(
        keyFile, std::string_view(reinterpret_cast<const char*>(key.data()), key.size()), 0600, exists);
    if (!error) return key;
    OPENSSL_cleanse(key.data(), key.size());
    // No file in the way means a real write failure, and trying again is not attempted.
    if (!exists) {
      log::warning(fmt::format("{}: {}", kStoreWhat, *error));
      return std::nullopt;
    }
    // Made by someone else meanwhile: read that one.
  }
  // Reached only when both rounds found the name taken at creation.
  return std::nullopt;
}

}  // namespace

SecureStore::SecureStore(fs::path dataFile, fs::path keyFile, std::optional<Key> key)
    : dataFile_(std::move(dataFile)), keyFile_(std::move(keyFile)), key_(key) {}

SecureStore::SecureStore(fs::path dataFile, fs::path keyFile)
    : SecureStore(std::move(dataFile), std::move(keyFile), std::nullopt) {}

// The empty key path tells key() that there is no file to load from or create.
SecureStore::SecureStore(fs::path dataFile, const Key& key) : SecureStore(std::move(dataFile), fs::path(), key) {}

SecureStore::~SecureStore() {
  // Wiped explicitly, since releasing memory does not erase it.
  if (key_) OPENSSL_cleanse(key_->data(), key_->size());
}

SecureStore SecureStore::inFolder(const fs::path& folder) {
  return SecureStore(folder / kDataFileName, folder / kKeyFileName);
}

// Loads on first use and keeps the result. A failure is not remembered, so the next call tries
// again. The pointer refers to the member and must not outlive the store.
const SecureStore::Key* SecureStore::key() {
  if (!key_ && !keyFile_.empty()) key_ = loadOrCreateKey(keyFile_);
  return key_ ? &*key_ : nullptr;
}

bool SecureStore::Put(std::string_view name, std::string_view secret) {
  // Checked before key(), so a refused secret does not cause a key file to be created.
  if (secret.size() > kMaxSecretBytes) {
    log::warning(fmt::format("{}: '{}' not stored: {} bytes is more than {}", kStoreWhat, name, secret.size(),
                             kMaxSecretBytes));
    return false;
  }
  const Key* k = key();
  if (!k) {
    log::warning(fmt::format("{}: '{}' not stored: no key", kStoreWhat, name));
    return false;
  }
  std::optional<std::string> sealed = seal(*k, name, secret);
  if (!sealed) {
    log::warning(fmt::format("{}: '{}' not stored: encryption failed", kStoreWhat, name));
    return false;
  }
  // The other entries are read back and written out with the new one. If the file was missing or
  // damaged, the new file holds just this entry.
  json entries = readEntries(dataFile_);
  entries[std::string(name)] = toHex(*sealed);
  return writeEntries(dataFile_, std::move(entries));
}

std::optional<std::string> SecureStore::Get(std::string_view name) {
  json entries = readEntries(dataFile_);
  auto it = entries.find(std::string(name));
  if (it == entries.end()) return std::nullopt;
  // An entry that is not a string or not hex leaves this empty and is then handled like a failed
  // decryption.
  std::optional<std::string> sealed = it->is_string() ? fromHex(it->get_ref<const std::string&>()) : std::nullopt;
  // Asked for only once an entry exists, so looking up an absent name creates no key file.
  const Key* k = key();
  if (!k) {
    log::warning(fmt::format("{}: '{}' cannot be opened without a key; treated as absent", kStoreWhat, name));
    return std::nullopt;
  }
  std::optional<std::string> plain = sealed ? unseal(*k, name, *sealed) : std::nullopt;
  if (!plain) {
    // The file as it was is kept aside; the store goes on with the other
    // entries, so that the next save of this one is a clean one.
    auto aside = fileio::setAside(dataFile_, "corrupt");
    log::warning(fmt::format("{}: '{}' cannot be opened (wrong key or altered file); treated as absent, file "
                             "kept as '{}'",
                             kStoreWhat, name, aside ? aside->string() : std::string("(could not be moved)")));
    // Erased while the iterator is still valid, before the entries are moved into the write.
    entries.erase(it);
    // Written only if the old file was moved, as otherwise this would replace the sole copy. With
    // no entries left no file is made, and the next read starts empty.
    if (aside && !entries.empty()) writeEntries(dataFile_, std::move(entries));
  }
  return plain;
}

bool SecureStore::Remove(std::string_view name) {
  json entries = readEntries(dataFile_);
  // Removing an absent name succeeds without rewriting the file.
  if (entries.erase(std::string(name)) == 0) return true;
  return writeEntries(dataFile_, std::move(entries));
}

std::optional<SecureStore::Key> SecureStore::keyFromHex(std::string_view hex) {
  std::optional<std::string> raw = fromHex(hex);
  if (!raw) return std::nullopt;
  std::optional<Key> key = keyFromBytes(*raw);
  // The decoded bytes are a second copy of the key and are wiped even when their size was wrong.
  OPENSSL_cleanse(raw->data(), raw->size());
  return key;
}

}  // namespace plat
