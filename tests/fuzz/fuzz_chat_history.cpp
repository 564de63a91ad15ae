// The friends' chat history file is stored data that may be damaged: any bytes give a
// record or no history, never a throw, a crash or an unbounded allocation; a record
// that reads writes and reads back the same. The history's own readers take nothing
// that the general object-file reader reads otherwise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/nrbf/ObjectForm.h"
#include "social/friends/ChatRecordStorage.h"
#include "social/friends/ChatRecordStorageFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto list = chat_history_format::readList(bytes)) {
    const auto tree = plat::nrbf::fromBytes<std::vector<ChatRecordStorage>>(bytes);
    if (!tree.ok() || *tree.value != *list) std::abort();
  }
  if (const auto entries = chat_history_format::readEntries(bytes)) {
    const auto tree = plat::nrbf::read(bytes, plat::nrbf::ReadOptions{plat::nrbf::ClassAllowList().allow(chat_history_format::kRecordClass), {}});
    const plat::nrbf::ClassObject* root = tree.root.object();
    const plat::nrbf::Member* stored = root ? root->find(chat_history_format::kStoredEntry) : nullptr;
    if (!stored || !stored->value.array() || stored->value.array()->bytes != entries->storageBytes) std::abort();
  }
  auto record = ChatRecordStorageData::Read(bytes);
  if (!record) return 0;
  const std::string again = record->Serialize();
  if (again.empty()) std::abort();
  auto back = ChatRecordStorageData::Read(again);
  if (!back || back->storage != record->storage) std::abort();
  return 0;
}
