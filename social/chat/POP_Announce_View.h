#pragma once
// The notice pop-up "POP_Announce": a server notice split into titled pages, one
// tab per page, each page with the built-in picture or one downloaded over HTTP.
// Texts show as text, never as markup. Closing tells the main screen's queue and
// destroys the pop-up. Main thread only.
//
// A notice: pages separated by "[(#)]", each "title[(@)]body[(@)]picture address"
// (the address optional). A text with no page of a title and a body shows whole.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "social/chat/AnnounceTabItem.h"
#include "social/chat/NoticePicture.h"
#include "ui/shell/PopupContracts.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace plat::ui {
class ScrollView;
class Texture;
}  // namespace plat::ui
namespace plat::web {
class HttpClient;
}

class POP_Announce_View;

class POP_Announce_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kBuiltInPicture = "SK_noticeBG";

  POP_Announce_Model();
  plat::bind::Property<std::string> MsgProperty;
  plat::bind::ObservableList<AnnounceTabItem> TabList;
  plat::Ref<POP_Announce_View> m_view;
  std::function<void()> close;

  // The tabs rebuilt from the pages, then the first selected.
  void RefreshPage(const NoticePages& msgs, const NoticePages& textures);
  // One tab per title (trimmed) with its body and its picture, or the built-in one.
  void RefresfTabList(const NoticePages& msgs, const NoticePages& textures);
  // The selected tab highlighted alone, its body shown, its picture shown or fetched.
  void OnSelTabChange();

 private:
  plat::bind::Subscription selection_;
};

class POP_Announce_View : public Corvane::UI::UIInterface, public Corvane::UI::AnnouncePopup {
 public:
  // Run when any announcement pop-up closes (the main screen's queue moves on).
  static inline std::function<void()> onClose;

  POP_Announce_View() = default;
  POP_Announce_View(const POP_Announce_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_Announce_Model> model;
  NoticePages msgDic;
  NoticePages msgTexDic;
  plat::Ref<plat::ui::Texture> m_UiTexture;
  plat::Ref<plat::ui::ScrollView> m_uIScrollView;

  // The client of the picture downloads; none installed: one over curl with the
  // pictures' limits, made at the first download.
  static void SetPictureClient(std::shared_ptr<plat::web::HttpClient> client);

  void Awake() override;
  void OnDestroy() override;
  void SetMsg(const std::string& msg) override;
  // Fills msgDic and msgTexDic from a notice text.
  void ParseString(const std::string& msg);
  // Fetches the picture for the picture widget; an address other than http or https
  // is refused with a warning. Only the latest picture asked for is ever shown.
  void StartGetImage(const std::string& address);
  // The built-in picture on the widget; a download still running will not show.
  void ShowBuiltInPicture();
  // The base show, then the picture widget cleared.
  void show(const Corvane::UI::UIArgs& args) override;
  void Close();
  void DestroyView();
  void back() override {}
  void Clear() override {}

  static void Register();

 private:
  plat::Routine GetImage(std::string address, std::uint64_t token);

  // Bumped by every picture asked for; a download whose number is no longer current is dropped.
  std::uint64_t pictureToken_ = 0;
};
