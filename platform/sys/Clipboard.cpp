/*
 * Keeps the clipboard text in one process-wide string; a reference from Text therefore shows later
 * changes by SetText or ResetForTests.
 */
#include "platform/sys/Clipboard.h"

#include "platform/log/Log.h"

namespace plat {
namespace {
std::string& slot() {
  static std::string text;
  return text;
}
}  // namespace

void Clipboard::SetText(std::string_view text) {
  slot() = std::string(text);
  log::info("clipboard: " + slot());
}

const std::string& Clipboard::Text() { return slot(); }

void Clipboard::ResetForTests() { slot().clear(); }

}  // namespace plat
