// Frames from a peer: any byte stream, read in pieces whose sizes the input
// picks, gives whole frames or a clean protocol error, within the length limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/FrameReader.h"
#include "net/MessageDispatcher.h"
#include "platform/log/Log.h"

using namespace Corvane::Net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (plat::log::setEcho(false), true);
  (void)quiet;
  if (size < 1) return 0;
  // The first byte sets the piece size; a small limit keeps every case cheap.
  const std::size_t piece = static_cast<std::size_t>(data[0] % 16) + 1;
  constexpr std::int32_t kLimit = 64 * 1024;
  FrameReader reader(kLimit);
  std::vector<ByteBuffer> out;
  const std::span<const std::uint8_t> stream(data + 1, size - 1);
  for (std::size_t at = 0; at < stream.size(); at += piece) {
    const auto part = stream.subspan(at, std::min(piece, stream.size() - at));
    if (!reader.feed(part, out)) break;
  }
  NetHooks hooks;
  hooks.findHandler = [](std::int16_t) -> ReplyHandler {
    return [](std::int16_t, ByteBuffer& body) {
      while (body.remaining() > 0) body.readUTF();
    };
  };
  std::vector<std::string> waits;
  MessageDispatcher dispatcher(hooks, waits);
  for (auto& message : out) {
    if (message.length() <= 0 || message.length() > kLimit) std::abort();
    dispatcher.dispatch(message);
  }
  return 0;
}
