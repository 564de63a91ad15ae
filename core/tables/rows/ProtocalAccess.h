#pragma once
// A row of "sample.protocalaccess.xml": `path` holds a request key (main id,
// "_", sub id) and `response` the reply id, in decimal, that ends the wait.
#include <string>
#include <string_view>

#include "core/tables/Sample.h"

class protocalAccess : public Row<protocalAccess> {
 public:
  static constexpr std::string_view kClassName = "protocalAccess";

  std::string response;

  static const plat::refl::Fields<protocalAccess>& fields();
};
