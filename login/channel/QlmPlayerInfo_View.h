#pragma once
// The channel account panel, a sub-panel of the settings panel on the
// publisher channel: the role, whether a Facebook and a Google account are
// bound, and binding, switching account or starting a new game, all done by
// the host application, which answers through SetPlayerAccountInfo and PopInfo.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "login/account/AccountItems.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/host/HostCallbacks.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class QlmPlayerInfo_View;

class QlmPlayerInfo_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* tip_FB = "Tip_FB";
  static constexpr const char* tip_Google = "Tip_Google";
  static constexpr std::int32_t channelCount = 2;

  explicit QlmPlayerInfo_Model(plat::Ref<QlmPlayerInfo_View> view);

  plat::Ref<QlmPlayerInfo_View> m_view;
  plat::bind::Property<std::int32_t> StateProperty{0};
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  plat::bind::ObservableList<AccountInfoItem> AccountInfoList;
  plat::bind::ObservableList<AccountListItem> AccountBindList;
  plat::bind::ObservableList<AccountListItem> AccountChangeList;

  void RefreshPlayerInfo();
  void RefreshAll();
  void StartNewGame();
  void Close();
  void ChangeAccount();
  void BindAccount();
  void OnChangeSelected();

 private:
  void refreshInfoRows();
  void refreshBindRows();
  void buildChangeRows();
  bool bound(const std::string& channel) const;
  plat::bind::Subscription changeSelection_;
};

class QlmPlayerInfo_View : public UISubInterface {
 public:
  static constexpr const char* FB = "facebook";
  static constexpr const char* GOOGLE = "google";
  static constexpr const char* GC = "gamecenter";

  QlmPlayerInfo_View() = default;
  QlmPlayerInfo_View(const QlmPlayerInfo_View& other) : UISubInterface(other) {}

  // Registers the component name "QlmPlayerInfo_View" for templates. Idempotent.
  static void Register();

  std::map<std::string, bool> QlmAccountDic{{FB, false}, {GOOGLE, false}};
  std::shared_ptr<QlmPlayerInfo_Model> m_model;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  // Host callbacks. "facebook,google" bound flags; "ok,message". A text
  // without a comma or with a part that is not a boolean is ignored.
  void SetPlayerAccountInfo(const std::string& text);
  void PopInfo(const std::string& text);

 private:
  plat::HostSubscription accountInfo_;
  plat::HostSubscription popInfo_;
};
