/*
 * Writes and reads the private chat history file, a record of a version, a prefix, a hash and the
 * stored list as bytes. The hash covers the list's bytes alone. Serialize writes the file first
 * and fills the hash in afterwards; Read finds the four entries, checks version, prefix and hash
 * in that order, and decodes the list last. Both directions try to keep to the layout in the
 * format header, and reading falls back on the general reader for other layouts.
 */
#include "social/friends/ChatRecordStorage.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/nrbf/ObjectForm.h"
#include "platform/sys/Sha256.h"
#include "social/friends/ChatRecordStorageFormat.h"

namespace {

constexpr const char* kLibrary = "Assembly-CSharp";
// Hex digits of a SHA-256.
constexpr std::size_t kHashDigits = 64;

using StorageList = std::vector<ChatRecordStorage>;
using chat_history_format::Entries;

// Used for both passes of the general reader, over the file and over the stored list, so the
// bounds must suit either one.
plat::nrbf::Limits limits() {
  plat::nrbf::Limits l;
  l.maxBytes = ChatRecordStorageData::kMaxFileBytes;
  // One value per stored byte at most, and a few for the record around them.
  l.maxValues = ChatRecordStorageData::kMaxFileBytes + 64;
  l.maxMembers = 16;
  l.maxTextBytes = ChatRecordStorageData::kMaxFileBytes;
  // A history's texts fill at most its file; a text shared by reference counts at each use.
  l.maxTotalTextBytes = 2 * ChatRecordStorageData::kMaxFileBytes;
  l.maxDepth = 16;
  return l;
}

// The bytes of a byte array as the reader holds it; none for any other value.
const std::string* bytesOf(const plat::nrbf::Value& value) {
  const plat::nrbf::ArrayObject* array = value.array();
  if (!array || !array->holdsBytes() || !array->items.empty()) return nullptr;
  return &array->bytes;
}

// Lets a caller give its reason and return empty in one statement; a null `why` drops the reason.
std::nullopt_t refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

// The entries of a file in a layout other than the one this client writes, as the
// general reader finds them; `tree` keeps the stored bytes.
std::optional<Entries> entriesOfTree(std::string_view file, plat::nrbf::ReadResult& tree, std::string* why) {
  using chat_history_format::kRecordClass;
  // The record class is enough here, because the list inside it is still plain bytes at this stage
  // and is decoded separately once its hash matches.
  plat::nrbf::ClassAllowList allowed;
  allowed.allow(kRecordClass);
  tree = plat::nrbf::read(file, plat::nrbf::ReadOptions{allowed, limits()});
  if (!tree.ok()) return refuse(why, tree.error);
  const plat::nrbf::ClassObject* root = tree.root.object();
  if (!root || root->name != kRecordClass) return refuse(why, "not a chat history record");
  const plat::nrbf::Member* version = root->find(chat_history_format::kVersionEntry);
  const plat::nrbf::Member* prefix = root->find(chat_history_format::kPrefixEntry);
  const plat::nrbf::Member* hash = root->find(chat_history_format::kHashEntry);
  const plat::nrbf::Member* stored = root->find(chat_history_format::kStoredEntry);
  // All four entries must be present before any value is looked at, since the pointers are
  // followed from here on.
  if (!version || !prefix || !hash || !stored) return refuse(why, "an entry is missing");
  const plat::nrbf::Primitive* number = version->value.primitive();
  const auto* v = number ? std::get_if<std::int64_t>(&number->value) : nullptr;
  // The reader holds the number in 64 bits, so the stored type is tested as well: a version of the
  // right value but another integer type is refused.
  if (!number || number->type != plat::nrbf::PrimitiveType::Int32 || !v) return refuse(why, "the version is no number");
  const std::string* prefixText = prefix->value.text();
  const std::string* hashText = hash->value.text();
  const std::string* bytes = bytesOf(stored->value);
  if (!prefixText || !hashText || !bytes) return refuse(why, "an entry of another type");
  return Entries{*v, *prefixText, *hashText, *bytes};
}

}  // namespace

const plat::refl::Fields<ChatRecord>& ChatRecord::fields() {
  // Built at the first call and shared afterwards; the returned reference stays valid until the
  // program ends.
  static const auto f = plat::refl::Fields<ChatRecord>("ChatRecord", kLibrary)
                            .field("userId", &ChatRecord::userId)
                            .field("text", &ChatRecord::text)
                            .field("timeStamp", &ChatRecord::timeStamp);
  return f;
}

const plat::refl::Fields<ChatRecordStorage>& ChatRecordStorage::fields() {
  static const auto f = plat::refl::Fields<ChatRecordStorage>("ChatRecordStorage", kLibrary)
                            .field("userId", &ChatRecordStorage::userId)
                            .field("chatRecordList", &ChatRecordStorage::chatRecordList)
                            .field("unreadCount", &ChatRecordStorage::unreadCount);
  return f;
}

std::string ChatRecordStorageData::GetSHA256HashString(std::string_view bytes) { return plat::sys::sha256Hex(bytes); }

std::string ChatRecordStorageData::Serialize() {
  // The hash can be taken only once the list's bytes exist, so the file is written with room for
  // 64 digits and the offsets of both places are returned.
  std::optional<chat_history_format::InPlace> written = chat_history_format::writeFile(VERSION, prefix, kHashDigits, storage);
  if (!written) return {};
  hash = GetSHA256HashString(std::string_view(written->file).substr(written->storedAt, written->storedSize));
  // The offsets hold only if the digits fill the reserved room exactly; any other length gives an
  // empty result, as a failed write does.
  if (hash.size() != kHashDigits) return {};
  // Replacing 64 characters by 64 leaves the file's size and all later positions unchanged.
  written->file.replace(written->hashAt, kHashDigits, hash);
  return std::move(written->file);
}

// Takes the entries as given and computes no hash, so Read refuses the result unless the caller
// passes the one that fits the bytes.
std::string ChatRecordStorageData::WriteEntries(std::int32_t version, std::string_view prefix, std::string_view hash,
                                                std::string_view storageBytes) {
  return chat_history_format::writeFile(version, prefix, hash, storageBytes);
}

// Gives a record or nothing, with the reason in `why` if one was passed; exceptions from the
// readers become a refusal too.
std::optional<ChatRecordStorageData> ChatRecordStorageData::Read(std::string_view file, std::string* why) {
  try {
    // A file of exactly the maximum size is still accepted.
    if (file.size() > kMaxFileBytes) return refuse(why, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    // The layout this client writes is read record by record; any other goes to the
    // general reader, which gives the reason when the file is not a history.
    plat::nrbf::ReadResult tree;
    // Entries from the general reader rely on bytes held by `tree`, which therefore has to outlive
    // the decoding below.
    std::optional<Entries> entries = chat_history_format::readEntries(file);
    if (!entries) entries = entriesOfTree(file, tree, why);
    if (!entries) return std::nullopt;
    if (entries->version != VERSION) return refuse(why, "version " + std::to_string(entries->version));
    if (!plat::sys::equalsIgnoringCase(entries->prefix, kPrefix)) return refuse(why, "another prefix");
    // Checked before the list is decoded, so changed bytes are turned away unread. Case does not
    // matter: digits written as AB match ab.
    if (!plat::sys::equalsIgnoringCase(entries->hash, GetSHA256HashString(entries->storageBytes))) {
      return refuse(why, "the hash does not match");
    }
    std::optional<StorageList> list = chat_history_format::readList(entries->storageBytes);
    if (!list) {
      // The general decoder runs only if the quick one cannot read the list, and its error is the
      // one reported.
      plat::nrbf::Decoded<StorageList> decoded = plat::nrbf::fromBytes<StorageList>(entries->storageBytes, limits());
      if (!decoded.ok()) return refuse(why, "the stored list: " + decoded.error);
      list = std::move(decoded.value);
    }
    ChatRecordStorageData record;
    // The hash keeps the spelling found in the file, and the prefix is not copied, so the record
    // has its default one.
    record.hash = std::move(entries->hash);
    record.storage = std::move(*list);
    return record;
  } catch (const std::exception& e) {
    return refuse(why, e.what());
  }
}
