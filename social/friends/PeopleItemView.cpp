#include "social/friends/PeopleItemView.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/ui/binding/DataContext.h"
#include "social/friends/People.h"

void PeopleItemView::Bind(const std::shared_ptr<People>& person, int index) {
  plat::ui::DataContext* context = gameObject().GetComponent<plat::ui::DataContext>();
  if (!context) context = &gameObject().AddComponent<plat::ui::DataContext>();
  if (!person || index < 0) {
    currentDataIndex = -1;
    person_.reset();
    if (!blank_) blank_ = std::make_shared<People>();
    context->SetContext(std::static_pointer_cast<plat::bind::Context>(blank_));
    return;
  }
  currentDataIndex = index;
  person_ = person;
  person->ItemObjectInit(gameObject());
  context->SetContext(std::static_pointer_cast<plat::bind::Context>(person));
}
