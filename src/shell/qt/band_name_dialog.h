// BandNameDialog: asks the "Customise" dialog's user for a band's name (and,
// for a new band, whether it is a toolbar or a menu); a refused name keeps
// it open with the reason.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "shell/command_bar.h"
#include "support/expected.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace morvane {

class BandNameDialog : public QDialog {
 public:
  // Offers the kinds a user may create, or none when a band is renamed.
  enum class Asks { NameOnly, NameAndKind };
  // Takes the name the user typed; a failure is shown and the dialog stays.
  using TryName = std::function<Status(const std::string& name, BandKind kind)>;

  BandNameDialog(const QString& title, const QString& name, Asks asks, TryName tryName,
                 QWidget* owner = nullptr);

 private:
  void PressOk();

  TryName tryName_;
  QLineEdit* name_ = nullptr;
  QComboBox* kind_ = nullptr;  // null when renaming
  QLabel* reason_ = nullptr;
};

}  // namespace morvane
