#pragma once
// Every warning the client logs while a walk runs, counted by its text, for the walk's
// closing lines: the total, then each text with its count, in the order of the texts, so
// that two runs that met the same warnings print the same lines. A warning does not fail
// the walk here: each walk judges the warnings of its own steps; the tally shows what all
// of them met, once, by count. The unset telemetry endpoints are left out, as the walks'
// watch leaves them out. Main thread.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "tools/OneLineText.h"
#include "tools/tour/TourLogWatch.h"

namespace client_road {

class WarningTally {
 public:
  WarningTally() {
    subscription_ = plat::log::subscribe([this](const std::string& text, const std::string&, plat::LogLevel level) {
      if (level != plat::LogLevel::Warning || LogWatch::NotTheClients(text)) return;
      ++counts_[OneLine(text)];
    });
  }
  ~WarningTally() { plat::log::unsubscribe(subscription_); }
  WarningTally(const WarningTally&) = delete;
  WarningTally& operator=(const WarningTally&) = delete;

  // "warnings met: N", then "warned K times: TEXT" for each text met.
  std::vector<std::string> lines() const {
    std::size_t total = 0;
    for (const auto& [text, count] : counts_) total += count;
    std::vector<std::string> out{"warnings met: " + std::to_string(total)};
    for (const auto& [text, count] : counts_) out.push_back("warned " + std::to_string(count) + " times: " + text);
    return out;
  }

 private:
  plat::log::SubscriptionId subscription_ = 0;
  std::map<std::string, std::size_t> counts_;
};

}  // namespace client_road
