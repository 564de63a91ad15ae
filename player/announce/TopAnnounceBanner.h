#pragma once
// The top banner of the status bars as the common manager drives it: a status bar
// hands the manager the object its banner sits on, and the manager starts or stops
// the banner found there. The banner itself is a screen's (strategy/map/RollingAnnounceItem).
#include <memory>

class AnnounceItem;

class TopAnnounceBanner {
 public:
  // Null does nothing.
  virtual void StartShow(std::shared_ptr<AnnounceItem> announce) = 0;
  // Stops the current announcement; it keeps what it has left.
  virtual void StopShow() = 0;

 protected:
  TopAnnounceBanner() = default;
  TopAnnounceBanner(const TopAnnounceBanner&) = default;
  TopAnnounceBanner& operator=(const TopAnnounceBanner&) = default;
  ~TopAnnounceBanner() = default;
};
