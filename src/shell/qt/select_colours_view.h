// SelectColoursView: the modal "Select Colours" dialog over a SelectColours.
#pragma once

#include <QDialog>

#include "shell/select_colours.h"

namespace morvane {

class SelectColoursView : public QDialog {
 public:
  SelectColoursView(SelectColours& dialog, QWidget* parent = nullptr);
};

}  // namespace morvane
