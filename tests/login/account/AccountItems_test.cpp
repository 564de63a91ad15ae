/*
 * Checks the rows of the account list: an index picks the channel, icon and name, and the bind
 * commands turn into host calls carrying that channel. The host call is replaced by a recorder,
 * and a small language table makes the bound and unbound texts predictable.
 */
#include "login/account/AccountItems.h"

#include <gtest/gtest.h>

#include "login/account/AccountPopupServices.h"
#include "platform/ui/Localization.h"

namespace {

TEST(AccountItems, RowsByIndexAndTheirHostCalls) {
  plat::ui::Localization::Reset();
  plat::ui::Localization::SetTable("EN", {{"Bound", "Linked"}, {"UnBound", "Not linked"}});
  std::vector<std::string> calls;
  AccountPopupServices services;
  services.hostCall = [&](const std::string& method, const std::optional<std::string>& text) {
    calls.push_back(method + " " + text.value_or("<none>"));
  };
  setAccountPopupServices(std::move(services));

  struct Case {
    std::int32_t index;
    const char* channel;
    const char* icon;
    const char* name;
  };
  // Indexes outside 0 to 2, on either side, give a row with empty fields.
  const Case cases[] = {{0, "facebook", "IC_SDK_FB", "Facebook"},
                        {1, "google", "IC_SDK_GP", "Google +"},
                        {2, "gamecenter", "IC_SDK_GC", "GameCenter"},
                        {3, "", "", ""},
                        {-1, "", "", ""}};
  for (const auto& c : cases) {
    AccountListItem row(c.index);
    EXPECT_EQ(row.channel, c.channel) << c.index;
    EXPECT_EQ(row.Icon.get(), c.icon) << c.index;
    EXPECT_EQ(row.Name.get(), c.name) << c.index;
  }
  AccountListItem google(1);
  google.Refresh(true);
  EXPECT_TRUE(google.BindState.get());
  ASSERT_TRUE(google.Invoke("Bind"));
  ASSERT_TRUE(google.Invoke("Unbind"));
  EXPECT_EQ(calls, (std::vector<std::string>{"bind google", "unBind google"}));

  AccountInfoItem info("Phone", "phone");
  EXPECT_EQ(info.Tip.get(), "Phone");
  info.Refresh(true);
  EXPECT_EQ(info.Value.get(), "Linked");
  info.Refresh(false);
  EXPECT_EQ(info.Value.get(), "Not linked");

  // The recorder refers to the local list, so it is taken out before that list goes.
  setAccountPopupServices({});
  plat::ui::Localization::Reset();
}

}  // namespace
