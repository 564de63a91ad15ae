/*
 * Points a row's data context at the given record, or at a blank one made on the first unbind and
 * reused after that, and hands the record the row's object before the switch.
 */
#include "social/friends/PeopleItemView.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "social/friends/People.h"
#include "ui/services/binding/PlexoUtils.h"

void PeopleItemView::Bind(const std::shared_ptr<People>& person, int index) {
  if (!person || index < 0) {
    currentDataIndex = -1;
    person_.reset();
    if (!blank_) blank_ = std::make_shared<People>();
    PlexoUtils::SetCellContext(gameObject(), std::static_pointer_cast<plat::bind::Context>(blank_));
    return;
  }
  currentDataIndex = index;
  person_ = person;
  person->ItemObjectInit(gameObject());
  PlexoUtils::SetCellContext(gameObject(), std::static_pointer_cast<plat::bind::Context>(person));
}
