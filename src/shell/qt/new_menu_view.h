// NewMenuView: the modal "Add New Menu" dialog over a NewMenu.
#pragma once

#include <QDialog>

#include "shell/new_menu.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace morvane {

class NewMenuView : public QDialog {
 public:
  NewMenuView(NewMenu& dialog, QWidget* parent = nullptr);

 private:
  void ShowBandText();

  NewMenu& dialog_;
  QLineEdit* name_ = nullptr;
  QComboBox* bands_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace morvane
