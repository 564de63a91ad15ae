#pragma once
// The corps contribution store tab, in its least form: shown and hidden by the corps main
// screen, its values still to come.
#include "social/corps/CorpsTabPanel.h"

class CorpsContributionStore : public CorpsTabPanel {
 public:
  CorpsContributionStore() = default;
  CorpsContributionStore(const CorpsContributionStore& other) : CorpsTabPanel(other) {}
};
