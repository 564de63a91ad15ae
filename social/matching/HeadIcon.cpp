/*
 * Looks up a head index's icon and publishes it under the name "Icon".
 */
#include "social/matching/HeadIcon.h"

#include "core/ResourceDefine.h"

HeadIcon::HeadIcon(std::int32_t head) {
  registerProperty("Icon", IconProperty);
  Refresh(head);
}

void HeadIcon::Refresh(std::int32_t head) { IconProperty.set(ResourceDefine::GetHeadWithIndex(head)); }
