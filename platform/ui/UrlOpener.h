#pragma once
// Opening a web address with the platform's browser. Addresses can come from texts
// other players wrote, so only http and https addresses are handed to the opener.
#include <memory>
#include <string_view>

namespace plat::ui {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(std::string_view url) = 0;
};

// Installs the platform's opener (null removes it).
void SetUrlOpener(std::shared_ptr<UrlOpener> opener);
// Whether the address is http(s) with a host and no control characters or blanks.
bool IsOpenableUrl(std::string_view url);
// Hands an openable address to the opener and answers true; refuses any other address
// (or one given without an opener) with a warning and answers false.
bool OpenUrl(std::string_view url);

}  // namespace plat::ui
