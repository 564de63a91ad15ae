/*
 * Shows a notice as tabs and fetches their pictures. SetMsg parses the text and hands the pages to
 * the model, which rebuilds its tabs and selects the first; the selection callback then writes the
 * body and asks the view for the picture. Each request for a picture takes a new number, and a
 * download applies its result only while its number is still the current one. Awake has to run
 * before SetMsg, since it makes the model. All pop-ups share one HTTP client.
 */
#include "social/chat/POP_Announce_View.h"

#include <utility>

#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/tools/SceneTools.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/text/Trim.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Texture.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/web/CurlHttpClient.h"
#include "social/chat/NoticePicture.h"

namespace {

std::shared_ptr<plat::web::HttpClient>& pictureClient() {
  static std::shared_ptr<plat::web::HttpClient> client;
  return client;
}

plat::web::HttpClient& pictureHttp() {
  auto& client = pictureClient();
  if (!client) {
    plat::web::HttpSettings settings;
    // 15 seconds become 15000 ms, the same limit GetImage waits for by its own clock.
    settings.timeout = std::chrono::milliseconds(static_cast<int>(notice_picture::kTimeoutSeconds * 1000));
    settings.maxResponseBytes = notice_picture::kMaxBytes;
    client = std::make_shared<plat::web::CurlHttpClient>(settings);
  }
  return *client;
}

// Carries a name only, without bytes or a size; the one instance is made at first use and shared
// by all pop-ups.
const std::shared_ptr<const plat::ui::Image>& builtInPicture() {
  static const auto image = [] {
    auto made = std::make_shared<plat::ui::Image>();
    made->name = POP_Announce_Model::kBuiltInPicture;
    return std::shared_ptr<const plat::ui::Image>(std::move(made));
  }();
  return image;
}

float noticeRealNow() { return plat::Engine::current().time().realtimeSinceStartup(); }

}  // namespace

// ---- model ----

POP_Announce_Model::POP_Announce_Model() {
  registerProperty("Msg", MsgProperty);
  registerCollection("TabList", TabList);
  registerCommand("Close", [this] {
    if (close) close();
  });
  selection_ = TabList.onSelectionChanged([this] { OnSelTabChange(); });
}

void POP_Announce_Model::RefreshPage(const NoticePages& msgs, const NoticePages& textures) {
  RefresfTabList(msgs, textures);
  // With no pages nothing is selected, so the text and picture are left as they were.
  if (!TabList.empty()) TabList.SelectItem(0);
}

void POP_Announce_Model::RefresfTabList(const NoticePages& msgs, const NoticePages& textures) {
  TabList.clear();
  for (const auto& [title, body] : msgs) {
    // Both maps are keyed by the title as it was sent, so the lookup must use it untrimmed;
    // trimming is only for the tab's label.
    const std::string* picture = textures.find(title);
    // The body goes in raw because OnSelTabChange escapes it when it is shown; escaping it here as
    // well would do it twice.
    TabList.add(std::make_shared<AnnounceTabItem>(plat::ui::EscapeMarkup(plat::text::Trim(title)), body,
                                                  picture ? *picture : std::string(kBuiltInPicture)));
  }
}

void POP_Announce_Model::OnSelTabChange() {
  std::shared_ptr<AnnounceTabItem> selected = TabList.selectedItem();
  if (!selected) return;
  // All tabs are switched off first, so the previous highlight goes without having to be
  // remembered.
  for (const auto& tab : TabList.items()) tab->ToggleProperty.set(false);
  POP_Announce_View* view = m_view.get();
  if (view && view->m_uIScrollView) view->m_uIScrollView->ResetPosition();
  selected->ToggleProperty.set(true);
  MsgProperty.set(plat::ui::EscapeMarkup(selected->m_Msg));
  if (!view) return;
  // The name counts anywhere in the path, so such a path is never downloaded.
  if (selected->m_TexPath.find(kBuiltInPicture) != std::string::npos) {
    view->ShowBuiltInPicture();
  } else {
    view->StartGetImage(selected->m_TexPath);
  }
}

// ---- view ----

void POP_Announce_View::SetPictureClient(std::shared_ptr<plat::web::HttpClient> client) {
  // Replaces the client for later downloads; after a null one, the next download makes the default
  // again.
  pictureClient() = std::move(client);
}

void POP_Announce_View::Awake() {
  model = std::make_shared<POP_Announce_Model>();
  model->m_view = plat::Ref<POP_Announce_View>(this);
  // The model is shared and may outlive the pop-up, so the close action checks the reference
  // first.
  model->close = [self = plat::Ref<POP_Announce_View>(this)] {
    if (self) self->Close();
  };
  initContext(model);
  plat::GameObject* bg = SceneTools::findChild(gameObject(), "BG");
  plat::GameObject* texture = bg ? bg->FindChild("Texture") : nullptr;
  m_UiTexture = plat::Ref<plat::ui::Texture>(texture ? texture->GetComponent<plat::ui::Texture>() : nullptr);
  // The space at the end is part of the name searched for.
  plat::GameObject* scroll = SceneTools::findChild(gameObject(), "MissionScroll ");
  m_uIScrollView = plat::Ref<plat::ui::ScrollView>(scroll ? scroll->GetComponent<plat::ui::ScrollView>() : nullptr);
}

void POP_Announce_View::OnDestroy() {
  // The download routine ends with the object; its answer is never applied.
  ++pictureToken_;
}

void POP_Announce_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  if (m_UiTexture) m_UiTexture->mainTexture = nullptr;
}

void POP_Announce_View::SetMsg(const std::string& msg) {
  // Has to come before the pages are applied: show clears the picture widget and would wipe a
  // built-in picture that the first tab had just set.
  show({});
  ParseString(msg);
  // No page had both a title and a body, so the whole text is shown without tabs.
  if (msgDic.empty()) {
    model->TabList.clear();
    model->MsgProperty.set(plat::ui::EscapeMarkup(msg));
    return;
  }
  model->RefreshPage(msgDic, msgTexDic);
}

void POP_Announce_View::ParseString(const std::string& msg) { notice_picture::ParseNotice(msg, msgDic, msgTexDic); }

void POP_Announce_View::ShowBuiltInPicture() {
  // Makes the number of a running download stale, so its late answer cannot cover the built-in
  // picture.
  ++pictureToken_;
  if (m_UiTexture) m_UiTexture->mainTexture = builtInPicture();
}

void POP_Announce_View::StartGetImage(const std::string& address) {
  // Taken before the address check, so even a refused address drops the download still running for
  // the previous tab.
  const std::uint64_t token = ++pictureToken_;
  if (!notice_picture::IsFetchable(address)) {
    plat::log::warning("notice picture refused: not an http or https address");
    return;
  }
  StartRoutine("GetImage", GetImage(address, token));
}

// The address is taken by value because the routine outlives the call that starts it and still
// needs the text after waiting.
plat::Routine POP_Announce_View::GetImage(std::string address, std::uint64_t token) {
  std::shared_ptr<plat::web::HttpRequest> request = pictureHttp().Get(address);
  const float deadline = noticeRealNow() + notice_picture::kTimeoutSeconds;
  auto ended = [request, deadline] { return request->isDone() || noticeRealNow() >= deadline; };
  co_await plat::WaitUntil(ended);
  // Tested before the result is looked at, so an overtaken download ends without a warning: if
  // number 3 resumes when 4 is current, it just stops.
  if (token != pictureToken_) co_return;
  if (!request->isDone()) {
    plat::log::warning("notice picture: no answer in time");
    co_return;
  }
  if (request->failed()) {
    plat::log::warning("notice picture: " + request->error());
    co_return;
  }
  std::shared_ptr<const plat::ui::Image> image = notice_picture::Decode(address, request->body());
  if (!image) {
    plat::log::warning("notice picture: not a picture of an accepted size");
    co_return;
  }
  if (m_UiTexture) m_UiTexture->mainTexture = std::move(image);
}

void POP_Announce_View::Close() { DestroyView(); }

void POP_Announce_View::DestroyView() {
  UIInterface::hide();
  Messenger::Broadcast(EGameEvent::E_Close_Anounce);
  plat::Destroy(gameObject());
  // The hook is static, so calling it after Destroy needs nothing from this object.
  if (onClose) onClose();
}

void POP_Announce_View::Register() { plat::ui::TemplateRegistry::Register<POP_Announce_View>("POP_Announce_View"); }

CORVANE_HOOK_SLOT("POP_Announce_View", onClose, POP_Announce_View::onClose);
