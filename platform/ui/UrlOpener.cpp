/*
 * Checks a web address and passes it to a process-wide opener, which starts out as one that calls
 * the host. OpenUrl is the gate: the address must pass IsOpenableUrl before the installed opener
 * is looked up, and a refusal at either step is logged with a shortened copy of the address.
 */
#include "platform/ui/UrlOpener.h"

#include <fmt/format.h>

#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/text/Case.h"

namespace plat::ui {

namespace {

class ThroughHost final : public UrlOpener {
 public:
  void Open(std::string_view url) override { currentHost()->call("OpenURL", url); }
};

// Built on first use, so replacing the opener before any link is opened works too.
std::shared_ptr<UrlOpener>& opener() {
  static std::shared_ptr<UrlOpener> installed = HostUrlOpener();
  return installed;
}

// The address cut for a log line: it may be long or hold anything.
std::string printable(std::string_view url) {
  std::string shown;
  for (char c : url.substr(0, 120)) shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
  return url.size() > 120 ? shown + "..." : shown;
}

}  // namespace

std::shared_ptr<UrlOpener> HostUrlOpener() { return std::make_shared<ThroughHost>(); }

void SetUrlOpener(std::shared_ptr<UrlOpener> installed) { opener() = std::move(installed); }

bool IsOpenableUrl(std::string_view url) {
  const std::string lower = text::ToLowerInvariant(url.substr(0, 8));
  std::size_t hostStart = 0;
  if (lower.starts_with("https://")) {
    hostStart = 8;
  } else if (lower.starts_with("http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  // The cast keeps bytes from 0x80 up positive; as signed chars they would compare below 0x20 and
  // be refused.
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  const std::string_view rest = url.substr(hostStart);
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, hostEnd);
  return !host.empty();
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    log::warning(fmt::format("Link not opened: '{}' is no http or https address", printable(url)));
    return false;
  }
  // The copy keeps the opener alive through Open, even if that call installs another one.
  std::shared_ptr<UrlOpener> target = opener();
  if (!target) {
    log::warning(fmt::format("Link not opened: no URL opener for '{}'", printable(url)));
    return false;
  }
  target->Open(url);
  return true;
}

}  // namespace plat::ui
