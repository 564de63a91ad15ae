/*
 * Builds the payloads of the pop-up replies and registers them on a scripted server under the
 * request's main and sub id. Most answers are fixed frames made once at install; the rating choice
 * and the match store are computed for each request. The two match store handlers share one stock
 * counter, so an exchange shows in the next store reply. The guest login and the bind change are
 * only built here, not registered by install, so a caller has to send them itself.
 */
#include "tests/support/TourPopupScript.h"

#include <algorithm>
#include <memory>

#include "proto/corpsStore.pb.h"
#include "proto/sendResource.pb.h"
#include "tests/support/FriendWire.h"
#include "tests/support/MatchWire.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

// A request's payload starts with its main id (int16) and sub id (int8).
constexpr std::size_t kRequestIds = 3;

// The numeric count stays 1 for every icon; the amount, such as x500, travels only in the tip
// text.
Proto::Icon icon(const char* path, const char* name, const char* count, std::int32_t quality) {
  Proto::Icon i;
  i.set_path(path);
  i.set_name(name);
  i.set_counttip(count);
  i.set_count(1);
  i.set_quality(quality);
  return i;
}

}  // namespace

std::vector<std::uint8_t> TourPopupScript::notice() {
  Bytes b;
  b.text(kNotice);
  return bytesPayload(1152, b);
}

std::vector<std::uint8_t> TourPopupScript::ratingPage() {
  Bytes b;
  b.i16(kSurveyRow).text(kQuestion).text(kSurveyPage);
  return bytesPayload(1347, b);
}

std::vector<std::uint8_t> TourPopupScript::awardDisplay() {
  Proto::LOGIC_CLIENT_POP_ICON pop;
  *pop.add_icon() = icon("IC_mineral", "Mineral", "x500", 2);
  *pop.add_icon() = icon("IC_crystal", "", "x200", 0);
  return sizedPayload(1530, pop);
}

std::vector<std::uint8_t> TourPopupScript::ratingChoice(std::uint8_t choice) {
  Bytes b;
  b.u8(choice);
  return bytesPayload(1348, b);
}

std::vector<std::uint8_t> TourPopupScript::bindChangeAllowed() {
  Bytes b;
  b.b(true).text(kDownloadPage);
  return bytesPayload(5001, b);
}

std::vector<std::uint8_t> TourPopupScript::matchStore(std::int32_t inStock) {
  Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE m;
  m.set_next_refresh_time(kMatchStoreRefresh);
  m.set_store_type(1);
  Proto::CorpsStoreGoods* open = m.add_corps_store_goods();
  open->set_sid(kMatchGoods);
  open->set_name("goods_shield");
  open->set_icon_path("goods_1");
  open->set_cost_value(kMatchGoodsCost);
  open->set_count(inStock);
  open->set_unlocked(true);
  // The locked goods gets sid 2 and price 40 from the first one's constants; its count and
  // unlocked flag stay unset, and it carries an unlock message instead.
  Proto::CorpsStoreGoods* locked = m.add_corps_store_goods();
  locked->set_sid(kMatchGoods + 1);
  locked->set_name("goods_engine");
  locked->set_icon_path("goods_2");
  locked->set_cost_value(kMatchGoodsCost * 2);
  locked->set_unlock_msg("corps_level_3");
  // The plain tail: the gift icon, the player's match crystal, the title.
  return matchReply(1371, m, Bytes().text("IC_gift").i32(kMatchCrystal).text("Match store")).data();
}

std::vector<std::uint8_t> TourPopupScript::matchExchanged(std::int32_t sid, std::int32_t left) {
  Proto::LOGIC_CLIENT_CORPS_STORE_EXCHANGE m;
  *m.mutable_result_info() = matchOk();
  m.set_sid(sid);
  m.set_count(left);
  m.set_store_type(1);
  return matchReply(1372, m).data();
}

std::vector<std::uint8_t> TourPopupScript::guestLogin() {
  Bytes b;
  b.b(true);
  return bytesPayload(1309, b);
}

void TourPopupScript::install(ScriptedServer& server) {
  server.onFrames(3047, 1, {framedPayload(notice())});
  Bytes accepted;
  accepted.b(true);
  // One request gets two frames, the acceptance ahead of the rating page.
  server.onFrames(3015, 5, {framedPayload(bytesPayload(1153, accepted)), framedPayload(ratingPage())});
  Bytes compensation;
  compensation.b(true).i32(kMetalAfter).i32(kCrystalAfter);
  server.onFrames(3010, 17, {framedPayload(bytesPayload(1294, compensation)), framedPayload(awardDisplay())});
  // A choice cut short goes unanswered.
  server.on(3016, 10, [](const ServerRequest& request) {
    // With three bytes of ids, the choice is the byte at index 3, so a payload of three bytes or
    // fewer holds none and must not be indexed.
    if (request.payload.size() <= kRequestIds) return std::vector<Frame>{};
    return std::vector<Frame>{framedPayload(ratingChoice(request.payload[kRequestIds]))};
  });
  Bytes taken;
  taken.b(true).text(kComplaintTaken);
  server.onFrames(3015, 15, {framedPayload(bytesPayload(1349, taken))});
  // The match store's goods as the exchanges so far leave them; an exchange of more than
  // is left, or of other goods, is refused.
  auto stock = std::make_shared<std::int32_t>(kMatchGoodsStock);
  // Both lambdas hold the stock by shared pointer, so the counter outlives install and starts at 5
  // again only with another install.
  server.on(5505, 1, [stock](const ServerRequest&) { return std::vector<Frame>{framedPayload(matchStore(*stock))}; });
  server.on(5505, 3, [stock](const ServerRequest& request) {
    // The min clamps the start to the payload's end: a request shorter than its ids decodes an
    // empty range instead of forming an iterator past the end.
    const auto asked = decodeRelation<Proto::CLIENT_LOGIC_CORPS_STORE_EXCHANGE>(
        std::vector<std::uint8_t>(request.payload.begin() + std::min(kRequestIds, request.payload.size()), request.payload.end()));
    // The count must be positive, or a negative one would raise the stock. From a stock of 5, an
    // exchange of 3 leaves 2; a second one of 3 is then refused and the 2 remain.
    if (asked.sid() != kMatchGoods || asked.count() <= 0 || asked.count() > *stock) {
      // A refusal carries the result alone, with no sid, count or store type.
      Proto::LOGIC_CLIENT_CORPS_STORE_EXCHANGE refused;
      *refused.mutable_result_info() = matchRefused("Count_Not_Enough");
      return std::vector<Frame>{framedPayload(matchReply(1372, refused).data())};
    }
    *stock -= asked.count();
    return std::vector<Frame>{framedPayload(matchExchanged(asked.sid(), *stock))};
  });
}

}  // namespace testing_support
