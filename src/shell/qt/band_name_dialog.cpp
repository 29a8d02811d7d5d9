/*
 * Asks for a band name and, for a new band, a toolbar-or-menu kind, then hands both to the
 * caller's TryName on OK. It accepts only when TryName succeeds. A failure's message is shown in
 * the reason label and the dialog stays open, so the callback both checks the name and applies it.
 */
#include "shell/qt/band_name_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace morvane {

BandNameDialog::BandNameDialog(const QString& title, const QString& name, Asks asks,
                               TryName tryName, QWidget* owner)
    : QDialog(owner), tryName_(std::move(tryName)) {
  setWindowTitle(title);
  setModal(true);
  name_ = new QLineEdit(name, this);
  name_->setObjectName(QStringLiteral("Name"));
  // The whole starting name is selected, so typing replaces it.
  name_->selectAll();
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Name:"), name_);
  if (asks == Asks::NameAndKind) {
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("Kind"));
    // Each entry stores its BandKind as an int, which PressOk reads back.
    kind_->addItem(QStringLiteral("Toolbar"), static_cast<int>(BandKind::Toolbar));
    kind_->addItem(QStringLiteral("Menu"), static_cast<int>(BandKind::PopupMenu));
    fields->addRow(QStringLiteral("Kind:"), kind_);
  }
  reason_ = new QLabel(this);
  reason_->setObjectName(QStringLiteral("Reason"));
  // Plain text shows a refusal message exactly as given, even if it looks like markup.
  reason_->setTextFormat(Qt::PlainText);
  reason_->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName(QStringLiteral("Ok"));
  ok->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
  // OK goes through PressOk rather than accept, so a refused name can keep the dialog open.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { PressOk(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(reason_);
  layout->addWidget(buttons);
}

void BandNameDialog::PressOk() {
  const BandKind kind =
      kind_ != nullptr ? static_cast<BandKind>(kind_->currentData().toInt()) : BandKind::Toolbar;
  const Status named = tryName_(name_->text().toStdString(), kind);
  if (!named) {
    // A refusal only fills the reason label; the typed name stays for editing.
    reason_->setText(ToQString(named.message()));
    return;
  }
  accept();
}

}  // namespace morvane
