#pragma once
// The two locks of the friends screen's invite tab, each kept as an end time on the game
// clock so that closing the screen cannot leave one on: a search starts a 5 s throttle;
// the change command locks itself for 6 s, its button reading "5s" … "1s" at seconds 1 to
// 5 after the press and the caller's own caption again from second 6. Main thread only.
#include <optional>
#include <string>

class FriendInviteLocks {
 public:
  static constexpr float kSearchSeconds = 5.0f;
  static constexpr int kChangeSteps = 5;

  // False while the throttle runs; otherwise starts it and answers true.
  bool TrySearch(float now);
  // False while the change lock runs; otherwise starts it and answers true.
  bool TryChange(float now);
  bool canSearch(float now) const { return now >= searchEnd_; }
  bool canChange(float now) const { return now >= changeEnd_; }
  // The change button's countdown caption at `now`: none in the first second of the lock
  // (the caption stays as it was) and once the lock is over.
  std::optional<std::string> ChangeCaption(float now) const;

 private:
  float searchEnd_ = -1.0f;
  float changeStart_ = -1.0f;
  float changeEnd_ = -1.0f;
};
