/*
 * Builds the snap and grid settings dialog over a SnapGrid model and keeps the model in step with
 * its fields. The spacing text and the grid colour go to the model while the user edits them, and
 * the model decides what text stays and what colour the swatch shows. The Snap and Grid check
 * boxes reach the model only when OK is pressed. They are written just before the model's Ok runs
 * and the dialog is accepted.
 */
#include "shell/qt/snap_grid_view.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "shell/qt/center_on_screen.h"
#include "shell/qt/colour_swatch.h"

namespace morvane {

SnapGridView::SnapGridView(SnapGrid& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {
  setWindowTitle(ToQString(kSnapGridCaption));
  snap_ = new QCheckBox("Snap", this);
  snap_->setChecked(dialog.Snap);
  grid_ = new QCheckBox("Grid", this);
  grid_->setChecked(dialog.Grid);
  spacing_ = new QLineEdit(ToQString(dialog.SpacingText()), this);
  spacing_->setObjectName("Spacing");
  spacing_->setMaxLength(kSpacingTextLength);
  // A text that is no spacing is cleared as it is typed.
  connect(spacing_, &QLineEdit::textEdited, this, [this](const QString& text) {
    dialog_.SetSpacingText(text.toStdString());
    // Reading the text back shows what the model kept. Writing it only when it differs leaves the
    // cursor in place after an edit the model accepts.
    const QString kept = ToQString(dialog_.SpacingText());
    if (kept != text) spacing_->setText(kept);
  });
  swatch_ = new ColourSwatch(this);
  swatch_->setObjectName("GridColour");
  swatch_->ShowColour(dialog.GridColour());
  connect(swatch_, &QPushButton::clicked, this, [this] {
    dialog_.ClickSwatch();
    // The swatch repaints from the model after the click, so it shows whatever colour ClickSwatch
    // left there.
    swatch_->ShowColour(dialog_.GridColour());
  });

  auto* fields = new QFormLayout;
  fields->addRow(snap_);
  fields->addRow(grid_);
  fields->addRow("Spacing:", spacing_);
  fields->addRow("Grid Colour:", swatch_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { PressOk(); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  CenterOnScreen(*this);
}

void SnapGridView::PressOk() {
  // The check boxes are copied here and nowhere else, before Ok, so that Ok sees their final
  // state. Closing the dialog any other way leaves Snap and Grid unchanged.
  dialog_.Snap = snap_->isChecked();
  dialog_.Grid = grid_->isChecked();
  dialog_.Ok();
  accept();
}

}  // namespace morvane
