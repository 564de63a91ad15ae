#pragma once
// The activities screen's panel (FestivalActivity, 78): finds its widgets when
// it wakes, shows the model's pages, and fetches advert pictures. A fetch is
// tagged with the selection that asked; an answer for an earlier selection is
// dropped, so a slow fetch never shows the wrong picture. Pictures are sized
// from their header alone (PNG or JPEG, each side capped): the clip width of
// the advert view and the height in proportion. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "commerce/activity/FestivalActivity_Model.h"
#include "platform/core/Ref.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Texture.h"
#include "platform/web/HttpClient.h"
#include "platform/web/TaggedGets.h"
#include "ui/shell/UIInterface.h"

class FestivalActivity_View : public Corvane::UI::UIInterface {
 public:
  // Widget paths below the panel's root.
  static constexpr const char* kActivityTexturePath = "Task/Top/Texture";
  static constexpr const char* kTaskListPath = "Task/List";
  static constexpr const char* kAdvertPath = "Advert/Scroll";
  static constexpr const char* kAdvertTexturePath = "Advert/Scroll/Texture";
  static constexpr const char* kNoticeTexturePath = "Notice/Top/Texture";
  static constexpr const char* kNoticePath = "Notice/Scroll";
  // Advert pictures: the time-out of a fetch.
  static constexpr double kAdvertTimeoutSeconds = 15;

  FestivalActivity_View() = default;
  FestivalActivity_View(const FestivalActivity_View& other) : Corvane::UI::UIInterface(other) {}

  // The client of the advert fetches (a capped web client unless a test sets one).
  static void SetPictureClient(std::shared_ptr<plat::web::HttpClient> client);

  std::shared_ptr<FestivalActivity_Model> m_model;
  plat::Ref<plat::ui::Texture> activityTexture, advertTexure, noticeTexure;
  plat::Ref<plat::ui::ScrollView> taskListView, noticeView, adScroolView;
  plat::Ref<plat::ui::Panel> advertView;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}

  // Starts fetching the advert picture; the earlier fetches no longer count.
  void ShowUrlImage(const std::string& url);
  // The selection the next answer must carry to be shown.
  std::uint64_t advertSelection() const { return advertSelection_; }

 private:
  void showAnswer(const plat::web::TaggedAnswer& answer);

  std::unique_ptr<plat::web::TaggedGets> gets_;
  std::uint64_t advertSelection_ = 0;
};
