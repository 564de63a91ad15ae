/*
 * Holds the state behind the panel for players without a corps: the corps list with its search,
 * language filter, sorting and details, and the bindings of the founding and edit pages. open
 * attaches the event listeners and sends the first request; the replies make the view reload the
 * list. A reload starts with InitLoadCorpsList, repeats SortCorpsListByLevel until it returns
 * false, and then TrimCorpsRows drops leftover rows. Rows report clicks through a callback, and
 * the list's selection handler fills the details. close detaches the listeners.
 */
#include "social/corps/NoCorps_Model.h"

#include <algorithm>
#include <utility>

#include "core/boot/ProcessServices.h"
#include "core/contents/LanguageUtil.h"
#include "core/scene/SceneReference.h"
#include "platform/log/Log.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/NoCorps_View.h"
#include "ui/shell/UIManager.h"

NoCorps_Model::NoCorps_Model(plat::Ref<NoCorps_View> view) : m_view(std::move(view)) {
  registerProperty("MyUIState", MyUIStateProperty);
  registerProperty("IsDesend", IsDesendProperty);
  registerProperty("InSearch", InSearchProperty);
  registerProperty("SearchStr", SearchStrProperty);
  registerProperty("SelectAnyCorps", SelectAnyCorpsProperty);
  registerProperty("CropsZone", CropsZoneProperty);
  registerProperty("PlayerZone", PlayerZoneProperty);
  registerProperty("ApplyCorpsName", ApplyCorpsNameProperty);
  registerProperty("SelectCorpsName", SelectCorpsNameProperty);
  registerProperty("SelectCorpsInfo", SelectCorpsInfoProperty);
  registerProperty("SelectJoinType", SelectJoinTypeProperty);
  registerProperty("SelectLocation", SelectLocationProperty);
  registerProperty("SelectPlayerLevelLimit", SelectPlayerLevelLimitProperty);
  registerProperty("SelectHonorLevelLimit", SelectHonorLevelLimitProperty);
  registerProperty("SelectLimitHonorIcon", SelectLimitHonorIconProperty);
  registerProperty("CorpsHonor", CorpsHonorProperty);
  registerProperty("CorpsCoin", CorpsCoinProperty);
  registerProperty("CorpsTax", CorpsTaxProperty);
  registerProperty("ShowLanguageList", ShowLanguageListProperty);
  registerCollection("CorpsList", CorpsList);
  registerCollection("CorpsLocations", CorpsLocations);
  registerCommand("Search", [this] { Search(); });
  registerCommand("SortCorps", [this] { SortCorps(); });
  registerCommand("ShowLanguage", [this] { ShowLanguage(); });
  registerCommand("CreateCorps", [this] { CreateCorps(); });

  registerProperty("EditState", EditStateProperty);
  registerProperty("EditCorpsName", EditCorpsNameProperty);
  registerProperty("EditCorpsInfo", EditCorpsInfoProperty);
  registerProperty("NameWarning", NameWarningProperty);
  registerProperty("NameIsOk", NameIsOkProperty);
  registerProperty("LimitPlayerLevel", LimitPlayerLevelProperty);
  registerProperty("HonorLimitLevel", HonorLimitLevelProperty);
  registerProperty("HornorLimitIcon", HornorLimitIconProperty);
  registerProperty("CreateCost", CreateCostProperty);
  registerProperty("SelectedCorpsIcon", SelectedCorpsIconProperty);
  registerProperty("SelectCorpsColor", SelectCorpsColorProperty);
  registerCollection("Locations", Locations);
  registerCollection("IconList", IconList);
  registerCollection("Conditions", Conditions);
  registerCollection("CheckPointList", CheckPointList);
  registerCommand("RightClick", [this] { RightClick(); });
  registerCommand("LeftClick", [this] { LeftClick(); });
  registerCommand("incrPlayerLevel", [this] { incrPlayerLevel(); });
  registerCommand("decrPlayerLevel", [this] { decrPlayerLevel(); });
  registerCommand("incrHonorLevel", [this] { incrHonorLevel(); });
  registerCommand("decrHonorLevel", [this] { decrHonorLevel(); });
  registerCommand("FinishEdit", [this] { FinishEdit(); });
  registerCommand("refreshCorpsEditInfo", [this] { refreshCorpsEditInfo(); });
  registerCommand("CreateCancel", [this] { CreateCancel(); });
  registerCommand("CreateCorpsNow", [this] { CreateCorpsNow(); });

  CorpsList.setAutoSelect(true);
  // The selection handler fills the details; the change handler below steps in when a removal
  // takes the selected row.
  corpsSelection_ = CorpsList.onSelectionChanged([this] { onCorpsSelectionChanged(); });
  corpsChanges_ = CorpsList.onChanged([this](const plat::bind::CollectionChange& c) { onCorpsListChanged(c); });
  conditionSelection_ = Conditions.onSelectionChanged([this] { OnConditionsSelected(); });
}

// The listeners capture this model, so they must be gone before it is, even if close was never
// called.
NoCorps_Model::~NoCorps_Model() { RemoveListener(); }

// Opens the panel in the mode given as first argument; without a usable argument the current mode
// stays. Searching requests the list, editing fills the edit pages, and founding is prepared later
// by CreateCorps.
void NoCorps_Model::open(const Corvane::UI::UIArgs& args) {
  if (!args.empty()) {
    if (const auto* mode = Corvane::UI::ArgAt<std::int32_t>(args, 0)) {
      MyUIStateProperty.set(*mode);
    } else {
      plat::log::warning("NoCorps: the opening argument is not a 32-bit mode; the mode stays");
    }
  }
  // Attached before any request goes out, so that the reply finds its listener.
  AddListener();
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(false);
  // The rows must exist before initCropsEditView, which selects one of them when it opens the
  // language page.
  InitLocations();
  if (MyUIState() == STATE_SEARCH) {
    IsDesendProperty.set(true);
    filterLocationIndex = 1;
    CorpsManager::sendRefreshCorpsList();
  } else if (MyUIState() == STATE_EDIT) {
    initCropsEditView();
  }
  PlayerZoneProperty.set(Player::player ? Player::player->zoneName : std::string());
  if (NoCorps_View* view = m_view.get()) view->playListTweens();
}

void NoCorps_Model::close() {
  ShowLanguageListProperty.set(false);
  RemoveListener();
  // Forgetting the filter choice lets ShowLanguage preselect a language again at the next opening.
  languageItem.reset();
}

// Drops the rows of these five lists. InitLocations and initCropsEditView refill the languages,
// emblems and conditions because they find the lists empty; the filter rows in CorpsLocations
// stay.
void NoCorps_Model::Clear() {
  IconList.clear();
  CheckPointList.clear();
  CorpsList.clear();
  Locations.clear();
  Conditions.clear();
}

void NoCorps_Model::AddListener() {
  // Starting from an empty list keeps a second open without a close from running each listener
  // twice.
  listeners_.clear();
  auto add = [this](EGameEvent event, auto listener) {
    listeners_.emplace_back(Messenger::AddListener(event, std::move(listener)));
  };
  // List and search replies also end the search state; the filter reply only reloads.
  auto reload = [this](bool searchEnds) {
    if (searchEnds) InSearchProperty.set(false);
    if (NoCorps_View* view = m_view.get()) view->StartLoadCorpList();
  };
  add(EGameEvent::E_CORPS_CORPSLIST_RSP, Listener<>(this, "list", [reload] { reload(true); }));
  add(EGameEvent::E_CORPS_SEARCH_CORPS, Listener<>(this, "search", [reload] { reload(true); }));
  add(EGameEvent::E_CORPS_FILTER_LANGUAGE_RSP, Listener<>(this, "filter", [reload] { reload(false); }));
  add(EGameEvent::E_CORPS_APPLY_RSP, Listener<bool, std::string>(this, "apply", [this](bool joined, const std::string& name) {
        OnApplyReply(joined, name);
      }));
  add(EGameEvent::E_CORPS_PUSH_MEJOIN, Listener<>(this, "joined", [this] { openCorps(); }));
  add(EGameEvent::E_CORPS_SELECT_LANGUAGE,
      Listener<std::int32_t>(this, "language", [this](std::int32_t position) { OnSelectLanguage(position); }));
  // The founded corps continues on the emblem page, the step RightClick leaves to this reply.
  add(EGameEvent::E_CORPS_CREATE_RSP, Listener<>(this, "created", [this] { SetPage(PAGE_ICON); }));
  add(EGameEvent::E_CORPS_VERIFY_NAME, Listener<bool, std::string>(this, "verify", [this](bool valid, const std::string& text) {
        OnVerifyName(valid, text);
      }));
}

void NoCorps_Model::openCorps() {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(Corvane::UI::UiTag::Corps);
}

// Builds both language lists once. Locations counts from 1 and CorpsLocations from 0, so "lan3"
// and the filter row with index 2 are the same language.
void NoCorps_Model::InitLocations() {
  if (Locations.empty()) {
    for (std::int32_t n = 1; n <= kLanguages; ++n) Locations.add(std::make_shared<LocationItem>("lan" + std::to_string(n), false, n));
  }
  if (CorpsLocations.empty()) {
    for (std::int32_t p = 0; p < kLanguages; ++p) CorpsLocations.add(std::make_shared<CorpsLanguageItem>(p));
  }
}

void NoCorps_Model::Search() {
  // Stays set until the list or search reply clears it. An empty search text asks for the ordinary
  // list instead.
  InSearchProperty.set(true);
  const std::string& text = SearchStrProperty.get();
  if (text.empty()) {
    CorpsManager::sendRefreshCorpsList();
  } else {
    CorpsManager::SeachCorps(text);
  }
}

// Only flips the direction and reloads the list already received; no request is sent.
// InitLoadCorpsList reads the flag when it sorts.
void NoCorps_Model::SortCorps() {
  IsDesendProperty.set(!IsDesendProperty.get());
  if (NoCorps_View* view = m_view.get()) view->StartLoadCorpList();
}

void NoCorps_Model::ShowLanguage() {
  const bool open = !ShowLanguageListProperty.get();
  ShowLanguageListProperty.set(open);
  // Preselects only on opening, and only while no filter row is remembered, so the player's own
  // choice isn't replaced.
  if (!open || !languageItem.expired()) return;
  std::int32_t number = 0;
  if (CorpsManager::myCorp) {
    number = CorpsManager::myCorp->Location;
  } else {
    number = LanguageUtil::languageIndex(displayLanguageCode());
  }
  // Language numbers run from 1 to kLanguages; for others nothing is preselected. Number 5 is the
  // row at position 4.
  if (number < 1 || number > kLanguages) return;
  if (auto row = CorpsLocations.at(static_cast<std::size_t>(number - 1))) row->Select();
}

// Remembers the row at the position and switches off the toggles of the others. A position out of
// range therefore clears the toggles but requests nothing; position 4 asks for language 5.
void NoCorps_Model::OnSelectLanguage(std::int32_t position) {
  for (const auto& row : CorpsLocations.items()) {
    if (row->index == position) {
      languageItem = row;
    } else {
      row->SetToggle(false);
    }
  }
  if (position < 0 || position >= kLanguages) return;
  filterLocationIndex = static_cast<std::uint8_t>(position + 1);
  CorpsManager::refreshLocationIndex(filterLocationIndex);
}

// Starts a reload: scrolls to the top, restarts the batches and sorts the manager's own list in
// place, so the batches that follow read it in this order.
void NoCorps_Model::InitLoadCorpsList() {
  if (NoCorps_View* view = m_view.get()) {
    if (plat::ui::ScrollView* scroll = view->corpsScroll.get()) scroll->ResetPosition();
  }
  loadIndex = 0;
  auto& list = CorpsManager::corpsMetaList;
  const bool highestFirst = IsDesendProperty.get();
  // Arrival order breaks ties.
  std::stable_sort(list.begin(), list.end(), [highestFirst](const auto& a, const auto& b) {
    // A missing entry counts as level 0. The comparison must stay strict, since equal levels have
    // to compare false both ways for the sort to be valid.
    const std::int32_t la = a ? a->level : 0, lb = b ? b->level : 0;
    return highestFirst ? la > lb : la < lb;
  });
}

// Loads the next batch into the rows and returns whether more remain; the sorting was done by
// InitLoadCorpsList. If kLoadBatch were 10, a list of 23 would load 10, 10 and 3 and return true,
// true, false. Stop at false: a further call finds nothing remaining and clears the rows, as it
// does for an empty list.
bool NoCorps_Model::SortCorpsListByLevel() {
  const auto& list = CorpsManager::corpsMetaList;
  const std::size_t remaining = loadIndex < list.size() ? list.size() - loadIndex : 0;
  if (remaining == 0) {
    CorpsList.clear();
    return false;
  }
  const std::size_t n = std::min(remaining, kLoadBatch);
  // Rows keep this callback, so it holds a handle and does nothing once the model is gone.
  plat::bind::Handle<plat::bind::Context> self = handle();
  auto callback = [self](CorpsButton& row) {
    if (auto* model = static_cast<NoCorps_Model*>(self.get())) model->CorpsSelectedCallback(row);
  };
  for (std::size_t i = 0; i < n; ++i, ++loadIndex) {
    // Rows from the previous load are refilled in place and new ones are appended, so row and list
    // positions stay equal.
    if (auto row = CorpsList.at(loadIndex)) {
      row->Refresh(list[loadIndex], callback);
    } else {
      auto made = std::make_shared<CorpsButton>();
      made->Refresh(list[loadIndex], callback);
      CorpsList.add(std::move(made));
    }
  }
  return loadIndex < list.size();
}

// Removes rows left over from a longer list: with 30 rows and 12 loaded, positions 29 down to 12
// go. It belongs after the last batch, since earlier it would remove rows the next batches could
// reuse.
void NoCorps_Model::TrimCorpsRows() {
  while (CorpsList.size() > loadIndex) CorpsList.removeAt(CorpsList.size() - 1);
}

void NoCorps_Model::onCorpsListChanged(const plat::bind::CollectionChange& change) {
  // A removal took the selected row: the first remaining row takes over.
  if (change.kind == plat::bind::CollectionChange::Kind::Selection && change.index < 0) {
    if (!CorpsList.empty()) {
      CorpsList.SelectItem(0);
    } else {
      // With no row left to take over, the handler finds no selection and clears SelectAnyCorps.
      onCorpsSelectionChanged();
    }
  }
}

// Moves the highlight to the selected row and shows its details. Without a selection only
// SelectAnyCorps changes.
void NoCorps_Model::onCorpsSelectionChanged() {
  std::shared_ptr<CorpsButton> row = CorpsList.selectedItem();
  if (!row) {
    SelectAnyCorpsProperty.set(false);
    return;
  }
  SelectAnyCorpsProperty.set(true);
  // Skipped when the row is already the last selected one, so its highlight doesn't flicker off
  // and on.
  if (auto previous = lastSelectCorps.lock(); previous && previous != row) previous->IsSelectedProperty.set(false);
  lastSelectCorps = row;
  row->IsSelectedProperty.set(true);
  CropsZoneProperty.set(row->corps ? row->corps->corpsZoneName : std::string());
  refreshSelectedCorpsInfo(*row);
}

void NoCorps_Model::CorpsSelectedCallback(CorpsButton& row) {
  const int index = CorpsList.indexOf(&row);
  // A row no longer in the list is ignored.
  if (index < 0) return;
  // Selecting runs the selection handler, which makes the row the last selected one
  // and fills the details.
  CorpsList.SelectItem(index);
}

// Name and introduction come from the row's displayed values, the rest from its corps record; a
// row without a record fills only those two.
void NoCorps_Model::refreshSelectedCorpsInfo(const CorpsButton& row) {
  SelectCorpsNameProperty.set(row.CorpsNameProperty.get());
  SelectCorpsInfoProperty.set(row.InfoProperty.get());
  const Corps* corps = row.corps.get();
  if (!corps) return;
  SelectJoinTypeProperty.set(localizedText(getConditionStr(corps->conditionType)));
  // The language name is looked up by number, so location 3 uses the key "lan3".
  SelectLocationProperty.set(localizedText("lan" + std::to_string(corps->Location)));
  SelectPlayerLevelLimitProperty.set(corps->levelLimit);
  SelectHonorLevelLimitProperty.set(corps->honorLimit);
  SelectLimitHonorIconProperty.set(Player::getHornorIcon(corps->honorLimit));
  CorpsHonorProperty.set(corps->currentHonorPoints);
  CorpsCoinProperty.set(corps->StockCoin);
  CorpsTaxProperty.set(corps->taxRatio);
}

// Handles both outcomes of an application: an immediate entry opens the corps panel, otherwise the
// application is shown as sent and its row marked.
void NoCorps_Model::OnApplyReply(bool joined, const std::string& corpsName) {
  if (joined) {
    openCorps();
    return;
  }
  // Escaped so that markup characters in a corps name appear as text instead of formatting the
  // label.
  ApplyCorpsNameProperty.set(plat::ui::EscapeMarkup(corpsName));
  // The row may have been removed by a reload since the application went out.
  if (auto row = lastSelectCorps.lock()) {
    row->JoinStateProperty.set(CorpsButton::STATE_APPLIED);
    row->PlaySendedTween();
  }
}
