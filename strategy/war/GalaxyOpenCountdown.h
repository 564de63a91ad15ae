#pragma once
// The camp war panel's countdown to the next opening, stepped once a second
// from one second after show. The first step reads GalaxyBattleManager's
// nextOpenTime; each step counts one second down and gives the time text, and
// reaching exactly 0 asks for the camp war information again (5500/18) and
// tells the panel to leave for the hub. A count that starts at 0 or below
// stops at once with an empty text and asks for nothing.
#include <cstdint>
#include <optional>
#include <string>

class GalaxyOpenCountdown {
 public:
  enum class Next { Continue, Leave, Stop };

  Next Step();
  // The text of the last step; empty before the first one and after a stop.
  const std::string& Time() const { return time_; }

 private:
  std::optional<std::int32_t> counter_;
  std::string time_;
  bool ended_ = false;
};
