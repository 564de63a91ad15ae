#pragma once
// Records every log line while alive and silences the echo to stderr.
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace testing_support {

class LogCapture {
 public:
  struct Line {
    plat::LogLevel level;
    std::string text;
    std::string trace;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // Lines of one level whose text contains the fragment.
  int count(plat::LogLevel level, const std::string& fragment = {}) const;
  bool contains(const std::string& fragment) const;
  // The texts of one level's lines that start with the prefix, in order.
  std::vector<std::string> starting(plat::LogLevel level, const std::string& prefix) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  plat::log::SubscriptionId id_;
  bool echoBefore_;
};

}  // namespace testing_support
