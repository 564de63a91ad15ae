#pragma once
// Texts of real-money amounts and purchases as the host application and the
// logs get them. Amounts are written from integer cents, never through float
// text: 600 gives "6", 599 "5.99", 1 "0.01"; the fixed form gives "6.00".
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string centsText(std::int32_t cents);
std::string centsFixedText(std::int32_t cents);

// The channel name of a grant's pay type: 1 "AliPay", 2 "WeiXin", else "UnKnown".
std::string payChannelName(std::uint8_t payType);

// Eight hexadecimal digits naming a token in logs without showing it.
std::string shortHash(std::string_view text);

// What an order needs of a real-money goods: its row id, its price in cents and its name.
struct PayGoods {
  std::int16_t sid = 0;
  std::int32_t price = 0;
  std::string name;
};

// The goods an order was asked for: a PayGoods, or a store goods row (shared,
// const or not); none for anything else.
std::optional<PayGoods> payGoodsOf(const std::any& goods);
