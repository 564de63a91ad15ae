#include "platform/text/Format.h"

#include "platform/text/Utf.h"
#include "platform/text/Case.h"
#include "platform/text/Utf16Ops.h"

namespace plat::text {
namespace {

// The original platform's limits on an item's index and alignment.
constexpr int kIndexLimit = 1000000;
constexpr int kWidthLimit = 1000000;
constexpr std::size_t kQuotedFormatBytes = 60;

[[noreturn]] void malformed(std::string_view format, std::size_t pos, std::string_view why) {
  std::string shown(format.substr(0, kQuotedFormatBytes));
  if (format.size() > kQuotedFormatBytes) shown += "...";
  throw FormatError("Input string was not in a correct format: " + std::string(why) + " at " + std::to_string(pos) +
                    " in \"" + shown + "\"");
}


}  // namespace

FormatArg FormatArg::text(std::string_view value) {
  FormatArg a;
  a.text_ = value;
  return a;
}

FormatArg FormatArg::ownedText(std::string value) {
  FormatArg a;
  a.owned_ = std::move(value);
  a.useOwned_ = true;
  return a;
}

FormatArg FormatArg::integer(std::int64_t value, int bits) {
  FormatArg a;
  a.kind_ = Kind::Signed;
  a.signed_ = value;
  a.bits_ = bits;
  return a;
}

FormatArg FormatArg::unsignedInteger(std::uint64_t value, int bits) {
  FormatArg a;
  a.kind_ = Kind::Unsigned;
  a.unsigned_ = value;
  a.bits_ = bits;
  return a;
}

FormatArg FormatArg::number(float value) {
  FormatArg a;
  a.kind_ = Kind::Float;
  a.float_ = value;
  return a;
}

FormatArg FormatArg::number(double value) {
  FormatArg a;
  a.kind_ = Kind::Double;
  a.double_ = value;
  return a;
}

FormatArg FormatArg::boolean(bool value) {
  FormatArg a;
  a.kind_ = Kind::Bool;
  a.signed_ = value ? 1 : 0;
  return a;
}

FormatArg FormatArg::date(const DateTime& value) {
  FormatArg a;
  a.kind_ = Kind::Date;
  a.date_ = value;
  return a;
}

std::string FormatArg::toString(std::string_view format) const {
  switch (kind_) {
    case Kind::Text:
      return useOwned_ ? owned_ : std::string(text_);
    case Kind::Signed: {
      const bool negative = signed_ < 0;
      const std::uint64_t magnitude =
          negative ? std::uint64_t{0} - static_cast<std::uint64_t>(signed_) : static_cast<std::uint64_t>(signed_);
      return detail::formatInteger(negative, magnitude, bits_, format);
    }
    case Kind::Unsigned:
      return detail::formatInteger(false, unsigned_, bits_, format);
    case Kind::Float:
      return toText(float_, format);
    case Kind::Double:
      return toText(double_, format);
    case Kind::Bool:
      return toText(signed_ != 0);
    case Kind::Date:
      return toText(date_, format);
  }
  return {};
}

namespace detail {

std::string characterText(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

std::string formatComposite(std::string_view f, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(f.size() + 16 * args.size());
  std::size_t pos = 0;
  const std::size_t len = f.size();
  auto skipSpaces = [&] {
    while (pos < len && f[pos] == ' ') ++pos;
  };
  while (true) {
    while (pos < len) {
      const char c = f[pos];
      if (c == '}') {
        if (pos + 1 < len && f[pos + 1] == '}') {
          out.push_back('}');
          pos += 2;
          continue;
        }
        malformed(f, pos, "unmatched '}'");
      }
      if (c == '{') {
        if (pos + 1 < len && f[pos + 1] == '{') {
          out.push_back('{');
          pos += 2;
          continue;
        }
        break;
      }
      out.push_back(c);
      ++pos;
    }
    if (pos == len) break;
    const std::size_t itemStart = pos++;
    if (pos == len || !isAsciiDigit(f[pos])) malformed(f, itemStart, "an item without an index");
    int index = 0;
    do {
      index = index * 10 + (f[pos++] - '0');
      if (index >= kIndexLimit) malformed(f, itemStart, "an index too large");
    } while (pos < len && isAsciiDigit(f[pos]));
    if (static_cast<std::size_t>(index) >= args.size()) {
      malformed(f, itemStart, "index " + std::to_string(index) + " past the " + std::to_string(args.size()) +
                                  " argument(s)");
    }
    skipSpaces();
    bool leftJustify = false;
    int width = 0;
    if (pos < len && f[pos] == ',') {
      ++pos;
      skipSpaces();
      if (pos < len && f[pos] == '-') {
        leftJustify = true;
        ++pos;
      }
      if (pos == len || !isAsciiDigit(f[pos])) malformed(f, itemStart, "an alignment without digits");
      do {
        width = width * 10 + (f[pos++] - '0');
        if (width >= kWidthLimit) malformed(f, itemStart, "an alignment too large");
      } while (pos < len && isAsciiDigit(f[pos]));
    }
    skipSpaces();
    std::string_view itemFormat;
    if (pos < len && f[pos] == ':') {
      const std::size_t start = ++pos;
      while (true) {
        if (pos == len) malformed(f, itemStart, "an unclosed item");
        if (f[pos] == '}') break;
        if (f[pos] == '{') malformed(f, pos, "'{' inside an item's format");
        ++pos;
      }
      itemFormat = f.substr(start, pos - start);
    } else if (pos == len || f[pos] != '}') {
      malformed(f, itemStart, "an unclosed item");
    }
    ++pos;
    const std::string text = args[static_cast<std::size_t>(index)].toString(itemFormat);
    const int padding = width - Utf16Length(text);
    if (!leftJustify && padding > 0) out.append(static_cast<std::size_t>(padding), ' ');
    out += text;
    if (leftJustify && padding > 0) out.append(static_cast<std::size_t>(padding), ' ');
  }
  return out;
}

}  // namespace detail
}  // namespace plat::text
