#pragma once
// The host application's reports that the login screen stores in the
// process-wide values of GameComponent. A report that does not have its form
// is refused with a warning and changes nothing.
#include <string_view>

namespace HostReports {

// Two decimal integers joined by a comma: the platform, then the account
// channel. The channel 27 also turns the quick login on.
bool ApplyPlatform(std::string_view report);
// A boolean written as text ("True", "false"); forced true on the channel 27.
bool ApplyQuickLogin(std::string_view report);
// Two texts joined by a comma: the advertising and the vendor identifier.
bool ApplyAdvertisingIds(std::string_view report);
// Two texts joined by a comma: the device serial number and the device id.
bool ApplySerialIds(std::string_view report);

}  // namespace HostReports
