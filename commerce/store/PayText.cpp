/*
 * Writes integer cents as decimal text, names pay channels, hashes tokens for logs and extracts an
 * order's goods from a type-erased argument.
 */
#include "commerce/store/PayText.h"

#include <cstdio>
#include <memory>

#include "core/tables/rows/Items.h"

namespace {

// The row's price is in cents (`free`).
PayGoods fromRow(const Goods& row) { return PayGoods{row.sid, row.free, row.name}; }

}  // namespace

std::string centsText(std::int32_t cents) {
  const std::int64_t value = cents;
  // Negated in 64 bits, since the smallest 32-bit value has no positive counterpart in its own
  // type.
  const std::int64_t magnitude = value < 0 ? -value : value;
  std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / 100);
  const int fraction = static_cast<int>(magnitude % 100);
  if (fraction == 0) return text;
  text += '.';
  // Tenths are written even when zero, hundredths only when not: 505 gives "5.05", 550 "5.5".
  text += static_cast<char>('0' + fraction / 10);
  if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  return text;
}

std::string centsFixedText(std::int32_t cents) {
  const std::int64_t value = cents;
  const std::int64_t magnitude = value < 0 ? -value : value;
  char digits[4];
  std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(magnitude % 100));
  // The sign is added apart from the digits, so -5 gives "-0.05" although its whole part is 0.
  return (value < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + digits;
}

std::string payChannelName(std::uint8_t payType) {
  switch (payType) {
    case 1:
      return "AliPay";
    case 2:
      return "WeiXin";
    default:
      return "UnKnown";
  }
}

std::string shortHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  // Read as unsigned char so that bytes above 127 are not sign-extended; the multiplication wraps
  // modulo 2^32.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  char out[9];
  std::snprintf(out, sizeof out, "%08x", hash);
  return out;
}

std::optional<PayGoods> payGoodsOf(const std::any& goods) {
  if (const auto* pay = std::any_cast<PayGoods>(&goods)) return *pay;
  // any_cast matches the exact type only, so each pointer form needs its own test; a null pointer
  // falls through to none.
  if (const auto* row = std::any_cast<std::shared_ptr<Goods>>(&goods)) {
    if (*row) return fromRow(**row);
  }
  if (const auto* row = std::any_cast<std::shared_ptr<const Goods>>(&goods)) {
    if (*row) return fromRow(**row);
  }
  if (const auto* row = std::any_cast<Goods>(&goods)) return fromRow(*row);
  return std::nullopt;
}
