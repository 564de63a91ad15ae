#pragma once
// CappedTextBinding: a TextBinding for text a server or another player wrote
// (titles, tips, notices): the value is cut to `characterLimit` characters
// (code points; 0 leaves it whole) before it is escaped and formatted, so a
// text of any length fills its label only as far as its template allows.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/binding/TextBinding.h"

namespace plat::ui {

class CappedTextBinding : public TextBinding {
 public:
  int characterLimit = 0;

  // The first `limit` code points of the text (all of it for a limit of 0 or less).
  static std::string Cut(std::string_view text, int limit);

 protected:
  void OnValue(const bind::Value& value) override;
};

}  // namespace plat::ui
