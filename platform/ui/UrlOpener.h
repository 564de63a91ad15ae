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

// The platform's browser: hands the address to the host application as the call
// "OpenURL" (a desktop or test host records it). Installed from the start.
std::shared_ptr<UrlOpener> HostUrlOpener();
// Installs another opener (null removes it: nothing opens).
void SetUrlOpener(std::shared_ptr<UrlOpener> opener);
// Whether the address is http(s) with a host and no control characters or blanks.
bool IsOpenableUrl(std::string_view url);
// Hands an openable address to the opener and answers true; refuses any other address
// (or one given without an opener) with a warning and answers false.
bool OpenUrl(std::string_view url);

}  // namespace plat::ui
