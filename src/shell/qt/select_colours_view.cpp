/*
 * Shows one swatch button for each entry of kColourButtons over a SelectColours model. A click
 * goes to the model's Click, and the swatch then shows whatever colour the model now holds for
 * that button. OK calls the model's Ok before closing, while Cancel closes without it.
 */
#include "shell/qt/select_colours_view.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "shell/qt/center_on_screen.h"
#include "shell/qt/colour_swatch.h"

namespace morvane {

SelectColoursView::SelectColoursView(SelectColours& dialog, QWidget* parent) : QDialog(parent) {
  setWindowTitle(ToQString(kSelectColoursCaption));
  auto* fields = new QFormLayout;
  for (ColourButton button : kColourButtons) {
    auto* swatch = new ColourSwatch(this);
    swatch->setObjectName(ToQString(LabelOf(button)));
    swatch->ShowColour(dialog.ColourOf(button));
    // dialog is captured by reference, so it must outlive this view; ShowSelectColours runs the
    // view modally with exec(), which covers that. The swatch is captured by pointer and is a
    // child of the view.
    connect(swatch, &QPushButton::clicked, this, [&dialog, swatch, button] {
      dialog.Click(button);
      swatch->ShowColour(dialog.ColourOf(button));
    });
    fields->addRow(ToQString(LabelOf(button)), swatch);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, [this, &dialog] {
    dialog.Ok();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  CenterOnScreen(*this);
}

}  // namespace morvane
