#pragma once
// Sets the process's time zone ("TZ") for a scope and restores the one before.
#include <cstdlib>
#include <ctime>
#include <string>

namespace testing_support {

class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old, had_ = true;
    set(zone);
  }
  ~ZoneScope() {
    if (had_) {
      set(saved_.c_str());
    } else {
      unsetenv("TZ");
      tzset();
    }
  }
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

  static void set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::string saved_;
  bool had_ = false;
};

}  // namespace testing_support
