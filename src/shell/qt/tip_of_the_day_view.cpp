/*
 * Shows the tip-of-the-day window over a TipOfTheDay model. The window has a fixed-size white
 * panel with a bold heading and the current tip, a column of OK, Next Tip and Suggest buttons, and
 * the start-up check box. The buttons and the check box call straight into the model, and the tip
 * label is redrawn from the model after each step. ShowTipOfTheDay runs the whole cycle: it opens
 * the model from the settings store, returns without a window when Open reports false, shows the
 * view modally, and then closes the model back into the store.
 */
#include "shell/qt/tip_of_the_day_view.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/document_commands.h"
#include "platform/qt/desktop_shell_qt.h"
#include "platform/qt/qt_text.h"
#include "shell/qt/center_on_screen.h"

namespace morvane {
namespace {

// Room for the longest tip, so the window keeps its size from tip to tip.
constexpr int kPanelWidth = 380;
constexpr int kPanelHeight = 190;

// Turning on auto-fill with a white Window colour paints the frame white whatever the style's own
// colours are. Black WindowText keeps the heading and the tip readable on it.
QFrame* MakeWhitePanel(QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setAutoFillBackground(true);
  QPalette colours = panel->palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(colours);
  panel->setFixedSize(kPanelWidth, kPanelHeight);
  return panel;
}

// The buttons are not auto-default, so Return goes only to the button marked default (OK),
// whichever button has focus.
QPushButton* MakeButton(std::string_view caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(ToQString(caption), parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TipOfTheDayView::TipOfTheDayView(TipOfTheDay& tips, DesktopShell& shell, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tips_(tips),
      shell_(shell) {
  setWindowTitle(ToQString(kTipCaption));
  setModal(true);

  QFrame* panel = MakeWhitePanel(this);
  auto* heading = new QLabel(ToQString(kTipHeading), panel);
  heading->setObjectName(QStringLiteral("TipHeading"));
  QFont headingFont = heading->font();
  headingFont.setBold(true);
  // Scales the label's own size by one and a half, so a 9 pt font becomes 13.5 pt.
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
  heading->setFont(headingFont);
  tipText_ = new QLabel(panel);
  tipText_->setObjectName(QStringLiteral("TipText"));
  // Plain text, so tip text is never read as rich text markup.
  tipText_->setTextFormat(Qt::PlainText);
  tipText_->setWordWrap(true);
  tipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->addWidget(heading);
  // The stretch factor of 1 gives the tip label all the spare height under the heading.
  panelLayout->addWidget(tipText_, 1);

  QPushButton* ok = MakeButton(kTipOkCaption, "OK", this);
  ok->setDefault(true);
  QPushButton* next = MakeButton(kNextTipCaption, "NextTip", this);
  QPushButton* suggest = MakeButton(kSuggestTipCaption, "SuggestTip", this);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(next);
  buttons->addWidget(suggest);
  buttons->addStretch();

  showTips_ = new QCheckBox(ToQString(kShowTipsCaption), this);
  showTips_->setObjectName(QStringLiteral("ShowTips"));
  showTips_->setChecked(tips_.ShowTipsAtStartup());

  auto* top = new QHBoxLayout;
  top->addWidget(panel);
  top->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(showTips_);
  // SetFixedSize sizes the dialog to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // OK accepts; Escape rejects: both close the window the same way.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(next, &QPushButton::clicked, this, [this] { NextTip(); });
  connect(suggest, &QPushButton::clicked, this, [this] { SuggestTip(); });
  // The model hears each toggle at once, so Close stores the choice even when the window is closed
  // with Escape.
  connect(showTips_, &QCheckBox::toggled, this,
          [this](bool checked) { tips_.SetShowTipsAtStartup(checked); });

  ShowCurrentTip();
  CenterOnScreen(*this);
}

void TipOfTheDayView::ShowCurrentTip() {
  QString text = ToQString(tips_.CurrentTipText());
  // CR LF line ends in the tip text are reduced to LF, so the label breaks lines once and shows no
  // stray carriage return.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  tipText_->setText(text);
}

void TipOfTheDayView::NextTip() {
  tips_.NextTip();
  ShowCurrentTip();
}

void TipOfTheDayView::SuggestTip() {
  const Status opened = tips_.SuggestTip(shell_);
  // A Status that tests true means the suggestion was opened. Otherwise its message is shown as a
  // warning.
  if (opened) return;
  QMessageBox::warning(this, ToQString(kProgramTitle), ToQString(opened.message()));
}

void ShowTipOfTheDay(QWidget* owner, SettingsStore& store, bool askedFor) {
  TipOfTheDay tips;
  tips.AskedFor = askedFor;
  // The model must be opened from the store before the view reads it in its constructor.
  if (!tips.Open(store)) return;
  QtDesktopShell shell;
  TipOfTheDayView view(tips, shell, owner);
  view.exec();
  // Runs after exec however the window closed, so the start-up choice is saved in either case.
  tips.Close(store);
}

}  // namespace morvane
