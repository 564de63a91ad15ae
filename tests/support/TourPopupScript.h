#pragma once
// The pop-ups the tour's stand-in game server opens by its answers, so that the tour's
// walks see them open from a press as a player would: the settings panel's notice request
// 3047/1 answered by the system notice 1152 (the announcement pop-up); the feedback 3015/5
// by 1153 (accepted) and the rating page 1347 (survey row 7, a question and a page); the
// compensation claim 3010/17 by 1294 (the resources after it) and the award display 1530
// (two icons); the rating's choice 3016/10 by 1348 (the choice sent, so a complaint opens
// the rating's mail form) and the complaint 3015/15 by 1349 (taken); the match store
// 5505/1 by 1371 (an unlocked goods in stock, then a locked one; kMatchCrystal crystal) and
// its exchange 5505/3 by 1372 (the goods left; refused past them). The login's answers
// end with 5001: the bound account may be changed (the logout confirmation then offers the
// change). The same bytes on every run.
#include <cstdint>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class TourPopupScript {
 public:
  static constexpr const char* kNotice = "Maintenance tonight: the galaxy rests for an hour.";
  static constexpr std::int16_t kSurveyRow = 7;
  static constexpr const char* kQuestion = "Do you enjoy commanding the station?";
  static constexpr const char* kSurveyPage = "https://survey.invalid/rate";
  static constexpr std::int32_t kMetalAfter = 900, kCrystalAfter = 450;
  static constexpr const char* kDownloadPage = "https://download.invalid/game";
  static constexpr const char* kComplaintTaken = "Thank you: your words reach the crew.";

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> notice();
  static std::vector<std::uint8_t> ratingPage();
  static std::vector<std::uint8_t> awardDisplay();
  // 1348: the rating's choice, as the request 3016/10 sent it.
  static std::vector<std::uint8_t> ratingChoice(std::uint8_t choice);
  // 5001: changing the bound account allowed, with the game's download page.
  static std::vector<std::uint8_t> bindChangeAllowed();
  // The match store's goods (its next refresh far past any walk) and their price, the
  // stock of the first, the player's match crystal.
  static constexpr std::int32_t kMatchStoreRefresh = 36000, kMatchGoods = 1, kMatchGoodsCost = 20,
                                kMatchGoodsStock = 5, kMatchCrystal = 450;
  // 1371 with the first goods' stock; 1372: an exchange of the goods, with what is left.
  static std::vector<std::uint8_t> matchStore(std::int32_t inStock);
  static std::vector<std::uint8_t> matchExchanged(std::int32_t sid, std::int32_t left);
  // 1309: the player logged in on a guest account, which it may bind to an account.
  static std::vector<std::uint8_t> guestLogin();

  static void install(ScriptedServer& server);
};

}  // namespace testing_support
