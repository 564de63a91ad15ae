#pragma once
// The corps tech tab, in its least form: shown and hidden by the corps main
// screen, its values still to come.
#include "social/corps/CorpsTabPanel.h"

class CorpsTechPanel : public CorpsTabPanel {
 public:
  CorpsTechPanel() = default;
  CorpsTechPanel(const CorpsTechPanel& other) : CorpsTabPanel(other) {}
};
