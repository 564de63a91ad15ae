#include "social/friends/ChatRecordStorage.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/nrbf/ObjectForm.h"
#include "platform/sys/Sha256.h"

namespace {

constexpr const char* kRecordClass = "ChatRecordStorageData";
constexpr const char* kLibrary = "Assembly-CSharp";

using StorageList = std::vector<ChatRecordStorage>;

plat::nrbf::Limits limits() {
  plat::nrbf::Limits l;
  l.maxBytes = ChatRecordStorageData::kMaxFileBytes;
  // One value per stored byte at most, and a few for the record around them.
  l.maxValues = ChatRecordStorageData::kMaxFileBytes + 64;
  l.maxMembers = 16;
  l.maxTextBytes = ChatRecordStorageData::kMaxFileBytes;
  l.maxDepth = 16;
  return l;
}

plat::nrbf::Member entry(std::string name, plat::nrbf::MemberType type, plat::nrbf::Value value) {
  return plat::nrbf::Member{std::move(name), std::move(type), std::move(value)};
}

plat::nrbf::Value byteArray(std::string_view bytes) {
  auto array = std::make_shared<plat::nrbf::ArrayObject>();
  array->shape = plat::nrbf::ArrayShape::SinglePrimitive;
  array->element = plat::nrbf::MemberType::ofPrimitive(plat::nrbf::PrimitiveType::Byte);
  array->lengths = {static_cast<std::int32_t>(bytes.size())};
  array->bytes = std::string(bytes);
  return plat::nrbf::Value{std::move(array)};
}

// The bytes of a byte array as the reader holds it; none for any other value.
const std::string* bytesOf(const plat::nrbf::Value& value) {
  const plat::nrbf::ArrayObject* array = value.array();
  if (!array || !array->holdsBytes() || !array->items.empty()) return nullptr;
  return &array->bytes;
}

std::optional<ChatRecordStorageData> refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

const plat::refl::Fields<ChatRecord>& ChatRecord::fields() {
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
  const plat::nrbf::WriteResult inner = plat::nrbf::toBytes(storage);
  if (!inner.ok()) return {};
  hash = GetSHA256HashString(inner.bytes);
  return WriteEntries(VERSION, prefix, hash, inner.bytes);
}

std::string ChatRecordStorageData::WriteEntries(std::int32_t version, std::string_view prefix, std::string_view hash,
                                                std::string_view storageBytes) {
  auto root = std::make_shared<plat::nrbf::ClassObject>();
  root->name = kRecordClass;
  root->library = kLibrary;
  using plat::nrbf::MemberType;
  using plat::nrbf::PrimitiveType;
  root->members.push_back(entry("Version", MemberType::ofPrimitive(PrimitiveType::Int32),
                                plat::nrbf::Value{plat::nrbf::Primitive{PrimitiveType::Int32, std::int64_t{version}}}));
  root->members.push_back(entry("Prefix", MemberType::ofString(), plat::nrbf::Value{std::string(prefix)}));
  root->members.push_back(entry("Hash", MemberType::ofString(), plat::nrbf::Value{std::string(hash)}));
  root->members.push_back(entry("StorageBytes",
                                MemberType{plat::nrbf::BinaryType::PrimitiveArray, PrimitiveType::Byte, {}, {}},
                                byteArray(storageBytes)));
  const plat::nrbf::WriteResult outer = plat::nrbf::write(plat::nrbf::Value{std::move(root)});
  return outer.ok() ? outer.bytes : std::string();
}

std::optional<ChatRecordStorageData> ChatRecordStorageData::Read(std::string_view file, std::string* why) {
  try {
    if (file.size() > kMaxFileBytes) return refuse(why, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    plat::nrbf::ClassAllowList allowed;
    allowed.allow(kRecordClass);
    const plat::nrbf::ReadResult tree = plat::nrbf::read(file, plat::nrbf::ReadOptions{allowed, limits()});
    if (!tree.ok()) return refuse(why, tree.error);
    const plat::nrbf::ClassObject* root = tree.root.object();
    if (!root || root->name != kRecordClass) return refuse(why, "not a chat history record");
    const plat::nrbf::Member* version = root->find("Version");
    const plat::nrbf::Member* prefix = root->find("Prefix");
    const plat::nrbf::Member* hash = root->find("Hash");
    const plat::nrbf::Member* stored = root->find("StorageBytes");
    if (!version || !prefix || !hash || !stored) return refuse(why, "an entry is missing");
    const plat::nrbf::Primitive* number = version->value.primitive();
    const auto* v = number ? std::get_if<std::int64_t>(&number->value) : nullptr;
    if (!number || number->type != plat::nrbf::PrimitiveType::Int32 || !v) return refuse(why, "the version is no number");
    if (*v != VERSION) return refuse(why, "version " + std::to_string(*v));
    const std::string* prefixText = prefix->value.text();
    const std::string* hashText = hash->value.text();
    const std::string* bytes = bytesOf(stored->value);
    if (!prefixText || !hashText || !bytes) return refuse(why, "an entry of another type");
    if (!plat::sys::equalsIgnoringCase(*prefixText, kPrefix)) return refuse(why, "another prefix");
    if (!plat::sys::equalsIgnoringCase(*hashText, GetSHA256HashString(*bytes))) return refuse(why, "the hash does not match");
    plat::nrbf::Decoded<StorageList> list = plat::nrbf::fromBytes<StorageList>(*bytes, limits());
    if (!list.ok()) return refuse(why, "the stored list: " + list.error);
    ChatRecordStorageData record;
    record.hash = *hashText;
    record.storage = std::move(*list.value);
    return record;
  } catch (const std::exception& e) {
    return refuse(why, e.what());
  }
}
