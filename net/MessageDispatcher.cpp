/*
 * Reads the 2-byte reply id of a message and runs the handler found for it, turning an exception
 * into a log entry and a telemetry call. The waiting screen and the awaited list are updated
 * before the lookup, so a reply without a handler still clears them.
 */
#include "net/MessageDispatcher.h"

#include <algorithm>
#include <exception>

namespace Corvane::Net {

MessageDispatcher::MessageDispatcher(const NetHooks& hooks, std::vector<std::string>& waitProtocals)
    : hooks_(hooks), waitProtocals_(waitProtocals) {}

void MessageDispatcher::dispatch(ByteBuffer& message) {
  const std::int32_t length = message.length();
  if (length < 2) {
    plat::log::warning("message of " + std::to_string(length) + " bytes has no reply id; dropped");
    return;
  }
  message.setPosition(0);
  const std::int16_t id = message.readShort();
  const std::string idText = std::to_string(id);
  if (hooks_.logProtocols && hooks_.logProtocols()) plat::log::info("protocol receive " + idText);
  if (hooks_.hideServerWaiting) hooks_.hideServerWaiting();
  // Removes every equal entry, so one reply clears two requests that await the same id.
  std::erase(waitProtocals_, idText);

  // A local copy, so the handler stays alive during its call even if it changes the table it came
  // from.
  const ReplyHandler handler = hooks_.findHandler ? hooks_.findHandler(id) : ReplyHandler{};
  if (!handler) {
    plat::log::error("No handler for " + idText);
    return;
  }
  try {
    handler(id, message);
  } catch (const std::exception& e) {
    reportFailure(id, length, e.what());
  } catch (...) {
    reportFailure(id, length, "unknown error");
  }
}

void MessageDispatcher::reportFailure(std::int16_t id, std::int32_t length, const std::string& what) {
  // C++ failures carry no stack trace; the report keeps its place empty.
  const std::string trace;
  const std::string text =
      "msg parser error id: " + std::to_string(id) + " len: " + std::to_string(length) + "  content: \n" + what;
  plat::log::info(text + "\n" + trace);
  if (hooks_.sendError) hooks_.sendError(text, trace, plat::LogLevel::Exception);
}

}  // namespace Corvane::Net
