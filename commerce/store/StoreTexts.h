#pragma once
// A localised format of the store's screens filled with one value; a text of the
// package that is no valid format is logged and shown bare.
#include <exception>
#include <string>

#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"

template <class T>
std::string FillLocalized(const char* key, const T& value) {
  const std::string format = plat::ui::Localization::Get(key);
  try {
    return plat::text::Format(format, value);
  } catch (const std::exception& e) {
    plat::log::warning(std::string("store: the text of ") + key + " is not a format: " + e.what());
    return format;
  }
}
