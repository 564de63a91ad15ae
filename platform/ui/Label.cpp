/*
 * Works out which characters a label shows, how much room they take and which one lies under a
 * point. Hit tests and the headless measure both walk the shown text by code point, and links are
 * found by matching a character index against the lengths of the markup runs. One measure
 * function, shared by all labels, takes the place of the headless one while it is set.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/text/Utf.h"

namespace plat::ui {

namespace {

std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> points;
  std::size_t pos = 0;
  while (pos < text.size()) points.push_back(text::DecodeUtf8(text, pos));
  return points;
}

// A function-local static is built on first use, so a measure can be installed at any point of
// start-up.
TextMeasure& installedMeasure() {
  static TextMeasure measure;
  return measure;
}

}  // namespace

std::string Label::processedText() const { return supportEncoding ? StripMarkup(text) : text; }

std::string Label::shownText() const {
  std::string all = processedText();
  if (visibleCharacters < 0) return all;
  std::string cut;
  std::size_t pos = 0;
  for (int shown = 0; pos < all.size() && shown < visibleCharacters; ++shown) {
    const std::size_t start = pos;
    // The decoder moves pos past one whole code point, so the cut never splits a multi-byte
    // character: two visible characters of "aéb" give the three bytes of "aé".
    text::DecodeUtf8(all, pos);
    cut.append(all, start, pos - start);
  }
  return cut;
}

std::vector<MarkupRun> Label::runs() const {
  if (supportEncoding) return ParseMarkup(text);
  if (text.empty()) return {};
  return {MarkupRun{text, std::nullopt, {}}};
}

int Label::GetCharacterIndexAtPosition(const Vector3& worldPoint) const {
  if (fontSize <= 0) return -1;
  const Vector3 local = transform().InverseTransformPoint(worldPoint);
  const std::array<Vector3, 4> corners = localCorners();
  const float advance = static_cast<float>(fontSize) * 0.5f;
  const float lineHeight = static_cast<float>(fontSize);
  const float left = corners[1].x;
  const float top = corners[1].y;
  if (local.x < left || local.y > top) return -1;
  // At font size 20 the advance is 10, so a point 25 right of and 30 below the top left corner
  // falls in column 2, row 1.
  const int column = static_cast<int>(std::floor((local.x - left) / advance));
  const int row = static_cast<int>(std::floor((top - local.y) / lineHeight));
  const int perLine = width > 0 ? std::max(1, static_cast<int>(std::floor(static_cast<float>(width) / advance))) : 1 << 30;

  const std::vector<char32_t> points = codePoints(shownText());
  int atRow = 0;
  int atColumn = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A newline fills no cell but still uses up an index, which keeps indexes in step with the
    // code points counted in the runs.
    if (points[i] == U'\n') {
      ++atRow;
      atColumn = 0;
      continue;
    }
    // Wrapping waits for the next glyph, so a newline right after a full line adds one row, not
    // two.
    if (atColumn == perLine) {
      ++atRow;
      atColumn = 0;
    }
    if (atRow == row && atColumn == column) return static_cast<int>(i);
    // Rows only grow, so once past the wanted row the point lay beyond the end of its line.
    if (atRow > row) break;
    ++atColumn;
  }
  return -1;
}

std::string Label::GetUrlAtCharacterIndex(int index) const {
  if (index < 0) return {};
  // With runs of 5 and 3 characters, index 6 leaves 1 after the first run and so takes the second
  // run's link.
  std::size_t remaining = static_cast<std::size_t>(index);
  for (const MarkupRun& run : runs()) {
    const std::size_t count = text::CountCodePoints(run.text);
    if (remaining < count) return run.url;
    remaining -= count;
  }
  return {};
}

std::string Label::GetUrlAtPosition(const Vector3& worldPoint) const {
  return GetUrlAtCharacterIndex(GetCharacterIndexAtPosition(worldPoint));
}

Vector2 Label::HeadlessMeasure(const Label& label) {
  const float size = static_cast<float>(std::max(label.finalFontSize(), 0));
  const float advance = size * 0.5f;
  // Glyphs a line holds when wrapping: at least one, so a narrow label still ends.
  const int perLine = label.wrapAtWidth && advance > 0.0f
                          ? std::max(1, static_cast<int>(std::floor(static_cast<float>(label.width) / advance)))
                          : 1 << 30;
  int longest = 0;
  int lines = 0;
  int column = 0;
  const std::string shown = label.shownText();
  for (std::size_t pos = 0; pos < shown.size();) {
    const char32_t c = text::DecodeUtf8(shown, pos);
    // The first character opens line one, so an empty text measures zero lines, while "a" followed
    // by a newline measures two.
    if (lines == 0) lines = 1;
    if (c == U'\n') {
      ++lines;
      column = 0;
      continue;
    }
    if (column == perLine) {
      ++lines;
      column = 0;
    }
    longest = std::max(longest, ++column);
  }
  return {static_cast<float>(longest) * advance, static_cast<float>(lines) * size};
}

int Label::printedLineCount() const {
  const int size = finalFontSize();
  if (size <= 0) return 0;
  // The division drops any part line: an installed measure that returns a height of 50 at font
  // size 20 gives 2 lines.
  return static_cast<int>(printedSize().y) / size;
}

Vector2 Label::printedSize() const {
  const TextMeasure& measure = installedMeasure();
  return measure ? measure(*this) : HeadlessMeasure(*this);
}

void Label::SetTextMeasure(TextMeasure measure) { installedMeasure() = std::move(measure); }

}  // namespace plat::ui
