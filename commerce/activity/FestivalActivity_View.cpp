/*
 * Connects the activities screen to its model and turns fetched advert files into a picture on the
 * panel. Awake must run first: it creates the model and gives it hooks that call back into the
 * view. After that, show attaches the model's listeners and requests the activities, and hide
 * detaches them. An advert goes from the model's hook to ShowUrlImage, waits in gets_, is
 * collected by Update and reaches its widget in showAnswer. The counter advertSelection_ ties an
 * answer to the request that is still wanted.
 */
#include "commerce/activity/FestivalActivity_View.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "commerce/activity/FestivalActivityManager.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/Engine.h"
#include "platform/image/ImageHeader.h"
#include "platform/log/Log.h"
#include "platform/web/CurlHttpClient.h"
#include "ui/shell/UIManager.h"

namespace {

// 4194304 bytes. It applies to the default client only; one given to SetPictureClient keeps its
// own settings.
constexpr std::size_t kAdvertMaxBytes = 4 * 1024 * 1024;

// One slot for all views, empty until a client is set or the first fetch needs one.
std::shared_ptr<plat::web::HttpClient>& advertClient() {
  static std::shared_ptr<plat::web::HttpClient> client;
  return client;
}

// Builds the default client on first use, with 15 s turned into 15000 ms, and keeps it for later
// calls.
std::shared_ptr<plat::web::HttpClient> advertHttp() {
  auto& client = advertClient();
  if (!client) {
    plat::web::HttpSettings settings;
    settings.timeout = std::chrono::milliseconds(static_cast<int>(FestivalActivity_View::kAdvertTimeoutSeconds * 1000));
    settings.maxResponseBytes = kAdvertMaxBytes;
    client = std::make_shared<plat::web::CurlHttpClient>(settings);
  }
  return client;
}

// Get and TakeEnded must be given times from the same clock, so both take theirs from here.
double advertNow() { return plat::Engine::current().time().realtimeSinceStartup(); }

template <class T>
plat::Ref<T> found(const plat::GameObject& root, const char* path) {
  return plat::Ref<T>(plat::FindChildComponent<T>(root, path));
}

// A picture from the application's resources (headless: its name).
void showResource(const plat::Ref<plat::ui::Texture>& texture, const std::string& path) {
  plat::ui::Texture* widget = texture.get();
  if (!widget) return;
  auto image = std::make_shared<plat::ui::Image>();
  image->name = path;
  widget->mainTexture = std::move(image);
}

}  // namespace

// Null makes the next advertHttp call build the default again. A view that has already fetched
// keeps the client its gets_ was built with.
void FestivalActivity_View::SetPictureClient(std::shared_ptr<plat::web::HttpClient> client) {
  advertClient() = std::move(client);
}

void FestivalActivity_View::Awake() {
  const plat::GameObject& root = gameObject();
  m_model = std::make_shared<FestivalActivity_Model>();
  initContext(m_model);
  activityTexture = found<plat::ui::Texture>(root, kActivityTexturePath);
  advertTexure = found<plat::ui::Texture>(root, kAdvertTexturePath);
  noticeTexure = found<plat::ui::Texture>(root, kNoticeTexturePath);
  taskListView = found<plat::ui::ScrollView>(root, kTaskListPath);
  noticeView = found<plat::ui::ScrollView>(root, kNoticePath);
  adScroolView = found<plat::ui::ScrollView>(root, kAdvertPath);
  advertView = found<plat::ui::Panel>(root, kAdvertPath);

  // The model is shared and can outlive the panel, so the hooks capture a Ref instead of this and
  // do nothing once it yields null.
  const plat::Ref<FestivalActivity_View> self(this);
  m_model->viewHooks.resetScroll = [self] {
    FestivalActivity_View* view = self.get();
    if (!view) return;
    if (auto* list = view->taskListView.get()) list->ResetPosition();
    if (auto* notice = view->noticeView.get()) notice->ResetPosition();
  };
  m_model->viewHooks.showActivityTexture = [self](const std::string& path) {
    if (FestivalActivity_View* view = self.get()) showResource(view->activityTexture, path);
  };
  m_model->viewHooks.showNoticeTexture = [self](const std::string& path) {
    if (FestivalActivity_View* view = self.get()) showResource(view->noticeTexure, path);
  };
  m_model->viewHooks.showUrlImage = [self](const std::string& url) {
    if (FestivalActivity_View* view = self.get()) view->ShowUrlImage(url);
  };
}

// m_model is still null if Awake never ran.
void FestivalActivity_View::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

void FestivalActivity_View::show(const Corvane::UI::UIArgs& args) {
  Corvane::UI::UIInterface::show(args);
  // Listeners go on before the request so that its answer finds them. RefreshAllPage in between
  // fills the screen from what the manager already holds.
  m_model->AddListener();
  m_model->RefreshAllPage();
  FestivalActivityManager::SendGetAllActivity();
}

void FestivalActivity_View::hide() {
  m_model->RemoveListener();
  // Choosing no ship drops the blueprint choice, so it does not carry over to the next show.
  m_model->ChooseBlueMapCustomizeShip(nullptr);
  if (FestivalActivity_Model::hooks.removeActivityPage) FestivalActivity_Model::hooks.removeActivityPage();
  Corvane::UI::UIInterface::hide();
}

// Empties the three lists before leaving; a plain hide leaves them filled.
void FestivalActivity_View::back() {
  m_model->ActivityList.clear();
  m_model->BookmarkList.clear();
  m_model->TaskList.clear();
  if (auto* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}

void FestivalActivity_View::ShowUrlImage(const std::string& url) {
  // Counting up first makes running fetches stale. With two quick selections tagged 1 and 2, the
  // answer tagged 1 is ignored even if it arrives last.
  ++advertSelection_;
  if (!gets_) {
    gets_ = std::make_unique<plat::web::TaggedGets>(
        advertHttp(), std::chrono::milliseconds(static_cast<int>(kAdvertTimeoutSeconds * 1000)));
  }
  gets_->Get(url, advertSelection_, advertNow());
}

void FestivalActivity_View::Update() {
  // gets_ does not exist until the first advert is asked for.
  if (!gets_ || !gets_->pending()) return;
  for (const plat::web::TaggedAnswer& answer : gets_->TakeEnded(advertNow())) showAnswer(answer);
}

void FestivalActivity_View::showAnswer(const plat::web::TaggedAnswer& answer) {
  // An answer for an earlier selection is not the picture asked for now.
  if (answer.tag != advertSelection_) return;
  if (!answer.ok()) {
    plat::log::warning("advert picture: " + answer.error);
    return;
  }
  // Only the size is read here; the undecoded bytes go to the image below.
  const plat::image::ImageHeader header = plat::image::ReadImageHeader(answer.body);
  if (!header.ok()) {
    plat::log::warning("advert picture: " + header.error);
    return;
  }
  plat::ui::Texture* texture = advertTexure.get();
  const plat::ui::Panel* clip = advertView.get();
  if (!texture || !clip) return;
  // The z of the clip region is its width; 600.7 becomes 600.
  const int width = static_cast<int>(std::trunc(clip->finalClipRegion().z));
  if (width <= 0) {
    plat::log::warning("advert picture: the advert view has no width");
    return;
  }
  auto image = std::make_shared<plat::ui::Image>();
  image->name = answer.url;
  image->width = header.size.width;
  image->height = header.size.height;
  image->bytes = answer.body;
  // Replaced only after every check has passed, so a failed fetch or unreadable header leaves the
  // earlier picture in place.
  texture->mainTexture = std::move(image);
  texture->width = width;
  // Keeps the proportions: a 1000 x 333 picture in a 600 wide view gets 333 * 0.6 = 199.8, cut to
  // 199.
  texture->height = static_cast<int>(std::trunc(static_cast<double>(header.size.height) *
                                                (static_cast<double>(width) / static_cast<double>(header.size.width))));
  if (plat::ui::ScrollView* scroll = adScroolView.get()) scroll->ResetPosition();
}
