#pragma once
// The corps contribution store tab's model: the shared goods cells and exchange
// page in contribution, with the corps store's requests and answers. Main
// thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/core/Ref.h"
#include "social/store/StoreExchange_Model.h"

class CorpsContributionStore;

class CorpsContributionStore_Model : public StoreExchange_Model {
 public:
  explicit CorpsContributionStore_Model(CorpsContributionStore& view);

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

 protected:
  void SetInputText(const std::string& text) override;
  void SendBuy(std::int32_t sid, std::int32_t count) override;

 private:
  // The tab, checked before use: the model may outlive it in a binding.
  plat::Ref<CorpsContributionStore> m_view;
  std::vector<Messenger::Subscription> subscriptions_;
};
