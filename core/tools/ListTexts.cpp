/*
 * Turns separated configuration text into number lists and offers two small text helpers. The
 * three split methods share one template and differ only in number type and separator. A bad piece
 * throws out of the whole call, so no partly filled list is returned.
 */
#include "core/tools/ListTexts.h"

#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/text/Utf.h"

namespace {

template <class T>
std::optional<std::vector<T>> splitNumbers(std::string_view text, char32_t separator) {
  if (text.empty()) return std::nullopt;
  std::vector<T> values;
  for (const std::string& piece : plat::text::Split(text, separator)) values.push_back(plat::text::Parse<T>(piece));
  return values;
}

}  // namespace

std::optional<std::vector<std::int32_t>> ListTexts::SplitStringToInts(std::string_view text, char separator) {
  // Going through unsigned char keeps a separator above 0x7F in the range 0 to 255; a negative
  // char would otherwise widen to a huge code point.
  return splitNumbers<std::int32_t>(text, static_cast<unsigned char>(separator));
}

std::optional<std::vector<std::int16_t>> ListTexts::SplitStringToShort(std::string_view text) {
  return splitNumbers<std::int16_t>(text, U',');
}

std::optional<std::vector<float>> ListTexts::SplitStringToFloats(std::string_view text) {
  return splitNumbers<float>(text, U',');
}

std::string ListTexts::ContextWrap(std::string_view text) {
  if (text.empty()) return std::string(text);
  return plat::text::Replace(text, "\\n", "\n");
}

int ListTexts::GetInputLength(std::string_view text) {
  int length = 0;
  // The loop has no step of its own: DecodeUtf8 moves pos past each character. "Ab" followed by
  // one ideograph gives 1 + 1 + 2 = 4.
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = plat::text::DecodeUtf8(text, pos);
    length += (c >= 0x4E00 && c <= 0x9FBB) ? 2 : plat::text::Utf16Units(c);
  }
  return length;
}
