#pragma once
// Hands one received message to the handler registered for its reply id.
// Main thread only.
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "net/NetHooks.h"

namespace Corvane::Net {

class MessageDispatcher {
 public:
  // Both are kept by reference and must outlive the dispatcher.
  MessageDispatcher(const NetHooks& hooks, std::vector<std::string>& waitProtocals);

  // Reads the reply id, hides the waiting screen, crosses the id off the
  // awaited list and calls its handler. A handler that throws is reported as
  // "msg parser error id: " and the message is dropped; an id without a
  // handler logs "No handler for "; a message too short for an id is dropped
  // with a warning. Never throws for a handler's failure.
  void dispatch(ByteBuffer& message);

 private:
  void reportFailure(std::int16_t id, std::int32_t length, const std::string& what);

  const NetHooks& hooks_;
  std::vector<std::string>& waitProtocals_;
};

}  // namespace Corvane::Net
