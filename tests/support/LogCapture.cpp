/*
 * Subscribes to the log for the object's lifetime and answers queries by scanning the stored lines
 * in order. The previous echo setting is saved before it is switched off and put back at the end.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() : echoBefore_(plat::log::echo()) {
  plat::log::setEcho(false);
  id_ = plat::log::subscribe([this](const std::string& text, const std::string& trace, plat::LogLevel level) {
    lines_.push_back({level, text, trace});
  });
}

LogCapture::~LogCapture() {
  // The callback holds this object's address, so it must be removed before the lines are
  // destroyed.
  plat::log::unsubscribe(id_);
  plat::log::setEcho(echoBefore_);
}

int LogCapture::count(plat::LogLevel level, const std::string& fragment) const {
  int n = 0;
  for (const Line& line : lines_) {
    // An empty fragment is found in every text, so the default argument counts all lines of the
    // level.
    if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

bool LogCapture::contains(const std::string& fragment) const {
  for (const Line& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> LogCapture::starting(plat::LogLevel level, const std::string& prefix) const {
  std::vector<std::string> texts;
  for (const Line& line : lines_) {
    // rfind from position 0 can match only at the very start.
    if (line.level == level && line.text.rfind(prefix, 0) == 0) texts.push_back(line.text);
  }
  return texts;
}

}  // namespace testing_support
