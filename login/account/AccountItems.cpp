/*
 * Builds the panel rows from a fixed channel table and sends their bind and unbind requests to the
 * host. A request changes nothing in the row itself; the shown state moves only when Refresh is
 * called.
 */
#include "login/account/AccountItems.h"

#include <array>
#include <string_view>
#include <utility>

#include "login/account/AccountPopupServices.h"
#include "ui/shell/ShellServices.h"

namespace {

struct ChannelRow {
  std::string_view channel;
  std::string_view icon;
  std::string_view name;
};

constexpr const char* IC_FB = "IC_SDK_FB";
constexpr const char* IC_Google = "IC_SDK_GP";
constexpr const char* IC_GC = "IC_SDK_GC";
constexpr const char* Name_FB = "Facebook";
constexpr const char* Name_Google = "Google +";
constexpr const char* Name_GC = "GameCenter";

constexpr std::array<ChannelRow, 3> kChannelRows{{
    {"facebook", IC_FB, Name_FB},
    {"google", IC_Google, Name_Google},
    {"gamecenter", IC_GC, Name_GC},
}};

}  // namespace

// Value stays empty until the first Refresh.
AccountInfoItem::AccountInfoItem(std::string tip, std::string channelName) : channel(std::move(channelName)) {
  Tip.set(std::move(tip));
  registerProperty("Tip", Tip);
  registerProperty("Value", Value);
}

void AccountInfoItem::Refresh(bool bound) { Value.set(Corvane::UI::Localize(bound ? "Bound" : "UnBound")); }

AccountListItem::AccountListItem(std::int32_t index) : m_index(index) {
  registerProperty("Icon", Icon);
  registerProperty("Name", Name);
  registerProperty("BindState", BindState);
  registerCommand("Bind", [this] { Bind(); });
  registerCommand("Unbind", [this] { Unbind(); });
  // Properties and commands are registered before this return, so a row with a bad index still
  // binds to its template, with empty texts and an empty channel. The test for negatives must come
  // before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<std::int32_t>(kChannelRows.size())) return;
  const ChannelRow& row = kChannelRows[static_cast<std::size_t>(index)];
  channel = std::string(row.channel);
  Icon.set(std::string(row.icon));
  Name.set(std::string(row.name));
}

// BindState is left alone here, since the host's answer decides it.
void AccountListItem::Bind() { account_services::hostCall("bind", channel); }

void AccountListItem::Unbind() { account_services::hostCall("unBind", channel); }
