#pragma once
// The least of the login gift: the request for its refresh time (3015/10).
class WeekRewardViewManager {
 public:
  WeekRewardViewManager() = delete;
  static void SendRefreshTime();
};
