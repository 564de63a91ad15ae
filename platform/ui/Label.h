#pragma once
// Label: a text widget. With `supportEncoding` its text's markup is interpreted
// (Markup.h); without it the text shows as it is.
//
// Headless layout, for hits on characters: glyphs advance fontSize / 2 units, lines
// are fontSize units high, text starts at the rectangle's top left, wraps at its
// width and at "\n".
//
// printedSize() is the room the text needs: the longest line's glyphs times fontSize / 2
// wide, fontSize per line high, markup taken out. Lines break at "\n"; with
// `wrapAtWidth` they also break where the next glyph would pass `width` (a bubble sets
// its width, then its text, then reads the printed size). A TextMeasure installed with
// SetTextMeasure replaces that measure (tests give texts the widths they need).
// Nothing shrinks a text headless: finalFontSize() is fontSize.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Markup.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class Label;
enum class TextAlignment { Automatic, Left, Center, Right, Justified };
using TextMeasure = std::function<Vector2(const Label&)>;

class Label : public Widget {
 public:
  std::string text;
  int fontSize = 20;
  bool supportEncoding = true;
  // Characters shown from the start of the processed text; -1 shows all (typewriter).
  int visibleCharacters = -1;
  // Lines break at the width too (see the top of this file).
  bool wrapAtWidth = false;
  // How the lines sit inside the rectangle; state only, nothing is drawn.
  TextAlignment alignment = TextAlignment::Automatic;

  // The size the glyphs are printed at.
  int finalFontSize() const { return fontSize; }

  // The characters shown, markup removed (before visibleCharacters applies).
  std::string processedText() const;
  // processedText cut to visibleCharacters.
  std::string shownText() const;
  std::vector<MarkupRun> runs() const;

  // The index (in code points of processedText) of the character under a world
  // point, or -1 when the point is on no character.
  int GetCharacterIndexAtPosition(const Vector3& worldPoint) const;
  // The link payload of a character, or empty.
  std::string GetUrlAtCharacterIndex(int index) const;
  std::string GetUrlAtPosition(const Vector3& worldPoint) const;

  // The size of the shown text (see the top of this file); (0, 0) for an empty text.
  Vector2 printedSize() const;
  // The printed lines: the printed height over the final font size (0 for no text or
  // no font size).
  int printedLineCount() const;
  // The headless measure, used while no other is installed.
  static Vector2 HeadlessMeasure(const Label& label);
  // Replaces the measure of every label; an empty one restores the headless measure.
  static void SetTextMeasure(TextMeasure measure);
};

}  // namespace plat::ui
