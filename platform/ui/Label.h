#pragma once
// Label: a text widget. With `supportEncoding` its text's markup is interpreted
// (Markup.h); without it the text shows as it is.
//
// Headless layout, for hits on characters: glyphs advance fontSize / 2 units, lines
// are fontSize units high, text starts at the rectangle's top left, wraps at its
// width and at "\n".
#include <string>
#include <vector>

#include "platform/ui/Markup.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class Label : public Widget {
 public:
  std::string text;
  int fontSize = 20;
  bool supportEncoding = true;
  // Characters shown from the start of the processed text; -1 shows all (typewriter).
  int visibleCharacters = -1;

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
};

}  // namespace plat::ui
