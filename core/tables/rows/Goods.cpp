/*
 * Resolves what a store offer sells: the product id for the client's channel and platform, and the
 * icons of its contents. Product ids come from productIdStr, either by a quick walk over the text
 * or through the parsed map, and the chosen one is kept in productId_. Contents come from gearId,
 * with each entry looked up in the current props table. The field tables of Goods, LuckyBox and
 * MonthCard tie their members to the configuration columns.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "core/boot/GameComponent.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Items.h"
#include "platform/log/Log.h"
#include "platform/text/Case.h"
#include "platform/text/Trim.h"

namespace {

// The pieces of a text between separators, empty ones included.
std::vector<std::string_view> splitGoodsText(std::string_view text, char separator) {
  // The pieces are views into the text, which must outlive them. There is one more piece than
  // separators, so an empty text gives a single empty piece.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

// A whole decimal number of the piece, or nothing.
template <class Int>
std::optional<Int> goodsNumber(std::string_view piece) {
  Int value{};
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // The range follows Int: "40000" is refused as an int16 and accepted as an int32. Trailing
  // characters, as in "12x", are refused as well.
  if (error != std::errc() || end != piece.data() + piece.size() || piece.empty()) return std::nullopt;
  return value;
}

// Each "key_tag,id[,...]" part of a product id text (parts joined by ";"), walked in place:
// f(key, id) in order; a part without "," is skipped.
template <class F>
void forEachProductPart(std::string_view text, F&& f) {
  for (;;) {
    const std::size_t end = text.find(';');
    const std::string_view part = text.substr(0, end);
    if (const std::size_t comma = part.find(','); comma != std::string_view::npos) {
      const std::string_view first = part.substr(0, comma);
      const std::string_view after = part.substr(comma + 1);
      // The cut is at the last underscore, so "3_1_abc,id9" gives key "3_1" and id "id9", but
      // "3_1,id9" without a tag gives key "3". Text after a second comma is dropped.
      const std::size_t cut = first.rfind('_');
      f(cut == std::string_view::npos ? first : first.substr(0, cut), after.substr(0, after.find(',')));
    }
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

// Turns each backslash followed by the letter n into one line break. Other backslashes stay,
// including one at the very end, which the bound check keeps from reading past the text.
std::string Goods::WrapLines(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// The pointer leads into this row and holds until bytesRead resets the map. A text that gave no
// parts leaves an empty map, which is built again on the next call.
const plat::OrderedMap<std::string, std::string>* Goods::productIds() {
  if (productIdStr.empty()) return nullptr;
  if (productIds_ && !productIds_->empty()) return &*productIds_;
  productIds_.emplace();
  forEachProductPart(productIdStr, [this](std::string_view keyText, std::string_view id) {
    std::string key(keyText);
    if (!productIds_->insert(key, std::string(id))) {
      plat::log::warning(fmt::format("goods {}: product id key {} repeated, the first kept", sid, key));
    }
  });
  return &*productIds_;
}

const std::string& Goods::productId() {
  const auto channel = static_cast<std::int32_t>(GameComponent::AccountPLATFORM_TYPE);
  // An id already found wins over everything else, so a later change of channel or text does not
  // alter it.
  if (!productId_.empty() || channel == 0 || productIdStr.empty()) return productId_;
  constexpr std::int32_t kQlm = static_cast<std::int32_t>(AccountPlatform::Qlm);
  if (platformKey.empty()) {
    // The Qlm channel uses platform 1 whatever the client runs on. For another channel, say 3 on
    // platform 2, the key is "3_2"; it is built once and then kept.
    const auto platform = channel == kQlm ? 1 : static_cast<std::int32_t>(GameComponent::PLATFORM_TYPE);
    platformKey = std::to_string(channel) + '_' + std::to_string(platform);
  }
  // The text is walked in place for the first part under the key; a text whose keys repeat
  // (or that has more parts than are compared here) goes through the parsed ids, which warn.
  std::optional<std::string_view> entry;
  if (productIds_ && !productIds_->empty()) {
    if (const std::string* parsed = productIds_->find(platformKey)) entry = *parsed;
  } else {
    // A small fixed array holds the keys seen so far, which spares building the map for short
    // texts; a ninth part switches to the parsed map.
    constexpr std::size_t kComparedParts = 8;
    std::array<std::string_view, kComparedParts> keys;
    std::size_t parts = 0;
    bool parseWhole = false;
    forEachProductPart(productIdStr, [&](std::string_view key, std::string_view id) {
      // The walk can't be stopped from inside the callback, so the remaining parts are passed
      // over.
      if (parseWhole) return;
      // The full-array test comes first, so the store below stays within the eight places.
      if (parts == keys.size() || std::find(keys.begin(), keys.begin() + parts, key) != keys.begin() + parts) {
        parseWhole = true;
        return;
      }
      keys[parts++] = key;
      if (!entry && key == platformKey) entry = id;
    });
    if (parseWhole) {
      // The quick result is dropped and the map decides; it also keeps the first id of a key, so
      // the choice stays the same and the repeat gets logged.
      entry.reset();
      // productIds() can't return null here, because an empty productIdStr has already returned
      // above. The entry is a view into the map's string, copied by Trim below before anything can
      // reset the map.
      if (const std::string* parsed = productIds()->find(platformKey)) entry = *parsed;
    }
  }
  // With no match productId_ stays empty, so the next call searches again.
  if (!entry) return productId_;
  productId_ = plat::text::Trim(*entry);
  if (channel == kQlm && GameComponent::PLATFORM_TYPE == Platform::Android) {
    productId_ = plat::text::ToLowerInvariant(productId_);
  }
  return productId_;
}

// Gives the row's own list, so changes made by a caller stay until SetAwardList replaces it.
std::vector<GoodsIcon>& Goods::AwardList() {
  if (!awardList_) awardList_ = InitAwardList();
  return *awardList_;
}

std::vector<GoodsIcon> Goods::InitAwardList() const {
  std::vector<GoodsIcon> icons;
  // Without this return an empty text would split into one empty entry and log a warning for a row
  // that simply has no contents.
  if (gearId.empty()) return icons;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  for (std::string_view entry : splitGoodsText(gearId, ',')) {
    const auto pieces = splitGoodsText(entry, ':');
    // "12:3" means prop row 12 with count 3; "12" and "12:3:1" split into one and three pieces and
    // are left out.
    if (pieces.size() != 2) {
      plat::log::warning(fmt::format("goods {}: contents entry \"{}\" is not id:count, left out", sid, entry));
      continue;
    }
    const auto propSid = goodsNumber<std::int16_t>(pieces[0]);
    const auto count = goodsNumber<std::int32_t>(pieces[1]);
    if (!propSid || !count) {
      plat::log::warning(fmt::format("goods {}: contents entry \"{}\" does not parse, left out", sid, entry));
      continue;
    }
    // Without current tables each entry ends in the warning below and the list comes back empty.
    const auto prop = tables ? tables->propsSample.get(*propSid) : nullptr;
    if (!prop) {
      plat::log::warning(fmt::format("goods {}: no prop row {}", sid, *propSid));
      continue;
    }
    // Added after every check has passed, so a rejected entry leaves no blank icon. countTip and
    // tip keep their empty defaults.
    GoodsIcon& icon = icons.emplace_back();
    icon.path = prop->path;
    icon.name = prop->name;
    icon.quality = prop->quality;
    icon.count = *count;
  }
  return icons;
}

// Four members are read under another XML name: productIdStr, gearId, sortId and getCoin. Price
// texts, visibility and platformKey are runtime state and are not registered.
const plat::refl::Fields<Goods>& Goods::fields() {
  static const plat::refl::Fields<Goods> f = plat::refl::Fields<Goods>(std::string(kClassName))
                                                  .base<Sample>()
                                                  .field("type", &Goods::type)
                                                  .field("subType", &Goods::subType)
                                                  .field("productIdStr", &Goods::productIdStr, {.xml = "productId"})
                                                  .field("directSid", &Goods::directSid)
                                                  .field("tip", &Goods::tip)
                                                  .field("tip2", &Goods::tip2)
                                                  .field("costValue", &Goods::costValue)
                                                  .field("meritValue", &Goods::meritValue)
                                                  .field("buyValue", &Goods::buyValue)
                                                  .field("present", &Goods::present)
                                                  .field("free", &Goods::free)
                                                  .field("gearId", &Goods::gearId, {.xml = "gearid"})
                                                  .field("bg", &Goods::bg)
                                                  .field("multiple", &Goods::multiple)
                                                  .field("discount", &Goods::discount)
                                                  .field("couldBuyCount", &Goods::couldBuyCount)
                                                  .field("sortId", &Goods::sortId, {.xml = "sortid"})
                                                  .field("getCoin", &Goods::getCoin, {.xml = "coin"})
                                                  .field("coloSkinSidStr", &Goods::coloSkinSidStr)
                                                  .field("remainTime", &Goods::remainTime)
                                                  .field("isNew", &Goods::isNew)
                                                  .field("isDouble", &Goods::isDouble);
  return f;
}

// The name "posiblility" is registered in exactly this spelling, so changing the string would
// change the column it stands for.
const plat::refl::Fields<LuckyBox>& LuckyBox::fields() {
  static const plat::refl::Fields<LuckyBox> f = plat::refl::Fields<LuckyBox>(std::string(kClassName))
                                                     .base<Sample>()
                                                     .field("sidStr", &LuckyBox::sidStr)
                                                     .field("quality", &LuckyBox::quality)
                                                     .field("posiblility", &LuckyBox::posiblility)
                                                     .field("showMaterial", &LuckyBox::showMaterial)
                                                     .field("showColor", &LuckyBox::showColor)
                                                     .field("random", &LuckyBox::random);
  return f;
}

// merits is filled from the XML name "militaryIntegral".
const plat::refl::Fields<MonthCard>& MonthCard::fields() {
  static const plat::refl::Fields<MonthCard> f = plat::refl::Fields<MonthCard>(std::string(kClassName))
                                                      .base<Sample>()
                                                      .field("type", &MonthCard::type)
                                                      .field("time", &MonthCard::time)
                                                      .field("coins", &MonthCard::coins)
                                                      .field("merits", &MonthCard::merits, {.xml = "militaryIntegral"})
                                                      .field("luckBox", &MonthCard::luckBox);
  return f;
}
