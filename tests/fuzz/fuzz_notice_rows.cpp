// The notice rows' inputs: after a first byte choosing the reader, either an
// announcement record read from the bytes (a short one fails inside the buffer, never
// the client), or the server message's extra fields (split at zero bytes) on a
// notice row that is then dismissed on a map stub: whatever the fields, the row goes
// exactly once and the camera moves at most once, to the cell the fields name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/OwnedRecords.h"
#include "social/chat/MessageData.h"
#include "tests/support/MapViewStub.h"

namespace {

void readAnnouncement(const std::uint8_t* data, std::size_t size) {
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(data, data + size));
  try {
    const auto item = AnnounceItem::ByteRead(buffer);
    const auto type = item->m_type;
    const bool shown = type == AnnounceType::StaticAnnounce || type == AnnounceType::RollingAnnounce;
    if (!shown && !item->m_annoceText.empty()) std::abort();
  } catch (const Corvane::Net::ByteBufferError&) {
  }
}

void dismissNotice(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      fields.emplace_back();
    } else {
      fields.back().push_back(static_cast<char>(data[i]));
    }
  }
  int moves = 0;
  testing_support::MapViewStub view;
  view.moveCameraToCell = [&moves](std::int32_t, std::int32_t) { ++moves; };
  int removed = 0;
  auto row = std::make_shared<MessageData>("", "notice", [&removed](const std::shared_ptr<MessageData>&) { ++removed; },
                                           fields);
  row->RemoveNotice();
  if (removed != 1 || moves > 1) std::abort();
  if (moves == 1 && !MessageData::NoticeCell(fields)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    plat::log::setEcho(false);
    return true;
  }();
  (void)once;
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    readAnnouncement(data + 1, size - 1);
  } else {
    dismissNotice(data + 1, size - 1);
  }
  return 0;
}
