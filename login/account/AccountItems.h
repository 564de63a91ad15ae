#pragma once
// The rows of the channel account panel: one external account with its bind
// state, and one sign-in channel with its bind and unbind actions.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class AccountInfoItem : public plat::ui::ItemContext {
 public:
  AccountInfoItem(std::string tip, std::string channelName);

  const std::string channel;
  plat::bind::Property<std::string> Tip;
  plat::bind::Property<std::string> Value;

  // "Bound" or "UnBound", localised.
  void Refresh(bool bound);
};

class AccountListItem : public plat::ui::ItemContext {
 public:
  // Rows 0 to 2 are Facebook, Google and Game Center; any other index names no channel.
  explicit AccountListItem(std::int32_t index);

  std::int32_t m_index;
  std::string channel;
  plat::bind::Property<std::string> Icon;
  plat::bind::Property<std::string> Name;
  plat::bind::Property<bool> BindState{false};

  void Refresh(bool bound) { BindState.set(bound); }
  // The host's "bind" and "unBind" with the row's channel; the new state comes back to the panel.
  void Bind();
  void Unbind();
};
