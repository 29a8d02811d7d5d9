/*
 * Shows a NewMenu model as a dialog with a name field and an editable list of band names, and
 * keeps the two in step. Each edit goes to the model first, and the dialog then shows what the
 * model kept: its band text and whether OK may be pressed. OK closes the dialog only when the
 * model's Ok() succeeds.
 */
#include "shell/qt/new_menu_view.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "shell/qt/center_on_screen.h"

namespace morvane {

NewMenuView::NewMenuView(NewMenu& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
  setWindowTitle(ToQString(kNewMenuCaption));
  name_ = new QLineEdit(this);
  name_->setObjectName("MenuName");
  bands_ = new QComboBox(this);
  bands_->setObjectName("Toolbar");
  bands_->setEditable(true);
  for (const std::string& band : dialog.BandNames()) bands_->addItem(ToQString(band));
  // The dialog starts with no band chosen and empty text, and OK stays disabled until the model
  // enables it.
  bands_->setCurrentIndex(-1);
  bands_->setEditText(QString());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setDefault(true);
  ok_->setEnabled(false);
  // textEdited fires only for typing, not for setText. Setting the name may change the model's
  // band text, so that text is shown again.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    dialog_.SetMenuName(text.toStdString());
    ShowBandText();
  });
  connect(bands_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    dialog_.SetBandText(text.toStdString());
    ok_->setEnabled(dialog_.OkEnabled());
  });
  // A toolbar kept from becoming a menu leaves the dialog open.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (dialog_.Ok()) accept();
    // Runs whether or not Ok() succeeded; after a refusal the field shows whatever band text the
    // model now holds.
    ShowBandText();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* fields = new QFormLayout;
  fields->addRow("Menu Name:", name_);
  fields->addRow("Toolbar to use for menu:", bands_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  CenterOnScreen(*this);
}

void NewMenuView::ShowBandText() {
  {
    // This blocks editTextChanged while the model's text is written back, so SetBandText is not
    // called with the model's own text.
    const QSignalBlocker quiet(bands_);
    bands_->setEditText(ToQString(dialog_.BandText()));
  }
  ok_->setEnabled(dialog_.OkEnabled());
}

}  // namespace morvane
