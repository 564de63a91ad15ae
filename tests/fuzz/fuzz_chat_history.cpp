// The friends' chat history file is stored data that may be damaged: any bytes give a
// record or no history, never a throw, a crash or an unbounded allocation; a record
// that reads writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "social/friends/ChatRecordStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto record = ChatRecordStorageData::Read(bytes);
  if (!record) return 0;
  const std::string again = record->Serialize();
  if (again.empty()) std::abort();
  auto back = ChatRecordStorageData::Read(again);
  if (!back || back->storage != record->storage) std::abort();
  return 0;
}
