// SnapGridView: the modal "Snap / Grid Settings" dialog over a SnapGrid.
#pragma once

#include <QDialog>

#include "shell/snap_grid.h"

class QCheckBox;
class QLineEdit;

namespace morvane {

class ColourSwatch;

class SnapGridView : public QDialog {
 public:
  SnapGridView(SnapGrid& dialog, QWidget* parent = nullptr);

 private:
  void PressOk();

  SnapGrid& dialog_;
  QCheckBox* snap_ = nullptr;
  QCheckBox* grid_ = nullptr;
  QLineEdit* spacing_ = nullptr;
  ColourSwatch* swatch_ = nullptr;
};

}  // namespace morvane
