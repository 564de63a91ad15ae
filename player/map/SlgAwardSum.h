#pragma once
// The award merge of an ended war: each player's result takes the items of
// its corps' result, counts of equal names added (64-bit, saturating).
#include <vector>

namespace Proto {
class CorpsEndInfo;
class PlayerEndInfo;
}  // namespace Proto

struct SlgAwardSum {
  // An item count that is no decimal number is logged and the player's item kept.
  static void AddAward(const Proto::CorpsEndInfo& corps, Proto::PlayerEndInfo& player);
  // Every corps result into the player results of that corps, in order.
  static void Merge(const std::vector<Proto::CorpsEndInfo>& corps, std::vector<Proto::PlayerEndInfo>& players);
};
