#include "social/friends/PeopleItemView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/binding/DataContext.h"
#include "social/friends/People.h"

void PeopleItemView::Bind(const std::shared_ptr<People>& person, int index) {
  plat::ui::DataContext* context = gameObject().GetComponent<plat::ui::DataContext>();
  if (!context) context = &gameObject().AddComponent<plat::ui::DataContext>();
  if (!person || index < 0) {
    currentDataIndex = -1;
    person_.reset();
    context->SetContext(std::shared_ptr<plat::bind::Context>());
    return;
  }
  currentDataIndex = index;
  person_ = person;
  person->ItemObjectInit(gameObject());
  context->SetContext(std::static_pointer_cast<plat::bind::Context>(person));
}
