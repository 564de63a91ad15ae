#pragma once
// Date and time to text in the invariant culture.
//
// A one-letter format is a standard pattern: "d" MM/dd/yyyy, "D" dddd, dd MMMM
// yyyy, "f"/"F" D with HH:mm / HH:mm:ss, "g"/"G" (the default) d with HH:mm /
// HH:mm:ss, "m"/"M" MMMM dd, "o"/"O" round trip, "r"/"R" RFC 1123, "s"
// sortable, "t" HH:mm, "T" HH:mm:ss, "u" universal sortable, "U" F in
// universal time, "y"/"Y" yyyy MMMM; any other single letter throws
// FormatError. Longer formats are custom: yyyy/yy/y, MMMM/MMM/MM/M, dddd/ddd/
// dd/d, HH/H, hh/h, mm/m, ss/s, f..fffffff, F..FFFFFFF, tt/t, z/zz/zzz, K, g,
// ":" and "/", quoted literals, "\" escapes and "%" before a single
// format letter. An unterminated quote, a lone "%" or "\" at the end, or more
// than seven fraction digits throw FormatError; an invalid date throws
// ArgumentError.
#include <string>
#include <string_view>

#include "platform/text/DateTime.h"

namespace plat::text {

std::string toText(const DateTime& value, std::string_view format = {});

// Appends value in decimal, zeros in front until it is minDigits characters long
// (as the custom formats write their numbers).
void appendPadded(std::string& out, long long value, std::size_t minDigits);

}  // namespace plat::text
