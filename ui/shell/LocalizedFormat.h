#pragma once
// A localised text formatted with arguments; a text whose format is broken is shown
// unformatted rather than lost.
#include <string>
#include <string_view>

#include "core/boot/ProcessServices.h"
#include "platform/text/Format.h"
#include "platform/text/TextErrors.h"

template <class... Args>
std::string FormatOrText(const std::string& text, const Args&... args) {
  try {
    return plat::text::Format(text, args...);
  } catch (const plat::text::FormatError&) {
    return text;
  }
}

template <class... Args>
std::string LocalizedFormat(std::string_view key, const Args&... args) {
  return FormatOrText(localizedText(key), args...);
}
