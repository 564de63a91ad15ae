#pragma once
// Fuzz input read as a run of server replies, each a 16-bit reply id, a 16-bit
// body length and the body (a short last body is taken as it is), and handed
// to the manager registry's handlers through the real dispatch, as the frame
// reader would. The caller's step runs after each reply.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GeneralManager.h"
#include "net/MessageDispatcher.h"

namespace fuzz_support {

inline void dispatchReplyRun(const std::uint8_t* data, std::size_t size, const std::function<void()>& afterEach) {
  Corvane::Net::NetHooks hooks;
  hooks.findHandler = [](std::int16_t id) { return GeneralManager::FindHandler(id); };
  std::vector<std::string> waits;
  Corvane::Net::MessageDispatcher dispatcher(hooks, waits);

  std::size_t at = 0;
  while (size - at >= 4) {
    const std::size_t length = data[at + 2] | (data[at + 3] << 8);
    const std::size_t body = std::min(length, size - at - 4);
    // The payload as the frame reader hands it over: the reply id, then the body.
    std::vector<std::uint8_t> payload(data + at, data + at + 2);
    payload.insert(payload.end(), data + at + 4, data + at + 4 + body);
    at += 4 + body;
    Corvane::Net::ByteBuffer message(std::move(payload));
    dispatcher.dispatch(message);
    afterEach();
  }
}

}  // namespace fuzz_support
