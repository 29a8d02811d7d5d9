/*
 * Edits a CustomiseLayout through three Qt views: a tree of command categories, the bands with
 * visibility checkboxes, and the chosen band's tools. The buttons call layout operations, show the
 * resulting status in the reason label, and on success rebuild the affected lists from the layout,
 * so the widgets mirror the layout and hold no state of their own. List items carry the band name
 * or tool key under kKeyRole. OK calls the layout's Ok before accepting.
 */
#include "shell/qt/customise_view.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "shell/commands/command_table.h"
#include "shell/qt/band_name_dialog.h"
#include "shell/qt/tool_icons.h"

namespace morvane {
namespace {

constexpr int kKeyRole = Qt::UserRole;
// The master list's tools without a category group under this heading.
constexpr const char* kNoCategory = "Other";

// A band shows its caption, and its name too where the program knows it by another.
QString BandLabel(const Band& band) {
  // Caption "Standard" with name "MainTools" shows "Standard (MainTools)"; an empty caption, or
  // one equal to the name, shows just the name.
  if (band.Caption.empty() || band.Caption == band.Name) return ToQString(band.Name);
  return ToQString(band.Caption + " (" + band.Name + ")");
}

// A tool shows its caption as a menu would; tools without one show their key.
QString ToolLabel(const CustomiseLayout& layout, const std::string& key) {
  const Tool* tool = layout.FindTool(key);
  // The caption loses its access marks; an unknown key or an empty caption falls back to the key
  // itself.
  const std::string caption = tool != nullptr ? WithoutAccessMarks(tool->Caption) : "";
  return ToQString(caption.empty() ? key : caption);
}

void ShowTool(QListWidgetItem& item, const CustomiseLayout& layout, const std::string& key) {
  item.setText(ToolLabel(layout, key));
  item.setIcon(ToolIcon(key));
  item.setToolTip(ToQString(key));
  // The key is stored in the item, so later code reads it back instead of parsing the label.
  item.setData(kKeyRole, ToQString(key));
}

std::string KeyOfItem(const QVariant& data) { return data.toString().toStdString(); }

}  // namespace

CustomiseView::CustomiseView(CustomiseLayout& layout, QWidget* owner)
    : QDialog(owner), layout_(layout) {
  setWindowTitle(ToQString(kCustomiseCaption));
  setModal(true);

  bands_ = new QListWidget(this);
  bands_->setObjectName(QStringLiteral("Bands"));
  bandTools_ = new QListWidget(this);
  bandTools_->setObjectName(QStringLiteral("BandTools"));
  bandTools_->setIconSize(QSize(16, 16));
  categories_ = new QTreeWidget(this);
  categories_->setObjectName(QStringLiteral("Categories"));
  categories_->setHeaderHidden(true);
  categories_->setColumnCount(1);
  reason_ = new QLabel(this);
  reason_->setObjectName(QStringLiteral("Reason"));
  reason_->setTextFormat(Qt::PlainText);
  reason_->setWordWrap(true);

  auto* bandButtons = new QHBoxLayout;
  bandButtons->addWidget(AddButton("NewBand", QStringLiteral("New..."), &CustomiseView::NewBand));
  bandButtons->addWidget(
      AddButton("RenameBand", QStringLiteral("Rename..."), &CustomiseView::RenameBand));
  bandButtons->addWidget(
      AddButton("DeleteBand", QStringLiteral("Delete"), &CustomiseView::DeleteBand));
  auto* toolButtons = new QVBoxLayout;
  toolButtons->addStretch();
  toolButtons->addWidget(
      AddButton("AddTool", QStringLiteral("Add \u2192"), &CustomiseView::AddTool));
  toolButtons->addWidget(
      AddButton("RemoveTool", QStringLiteral("\u2190 Remove"), &CustomiseView::RemoveTool));
  toolButtons->addSpacing(12);
  toolButtons->addWidget(AddButton("MoveUp", QStringLiteral("Up"), &CustomiseView::MoveUp));
  toolButtons->addWidget(AddButton("MoveDown", QStringLiteral("Down"), &CustomiseView::MoveDown));
  toolButtons->addStretch();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Ok"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { PressOk(); });
  // Cancel and Escape leave the copy unused: the bar stays as it was.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Categories and their tools | Add/Remove/Up/Down | bands over the chosen band's tools.
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Commands:"), this), 0, 0);
  grid->addWidget(categories_, 1, 0, 3, 1);
  grid->addLayout(toolButtons, 1, 1, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("Toolbars and menus:"), this), 0, 2);
  grid->addWidget(bands_, 1, 2);
  grid->addLayout(bandButtons, 2, 2);
  grid->addWidget(bandTools_, 3, 2);
  auto* layoutBox = new QVBoxLayout(this);
  layoutBox->addLayout(grid, 1);
  layoutBox->addWidget(reason_);
  layoutBox->addWidget(buttons);

  // Choosing another band lists its tools from the first row.
  connect(bands_, &QListWidget::currentRowChanged, this, [this] { ShowBandTools(0); });
  connect(bands_, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) { BandChecked(item); });
  // A double-click on a command adds it as Add does.
  connect(categories_, &QTreeWidget::itemDoubleClicked, this, [this] { AddTool(); });
  ShowCategories();
  // The first band is chosen at the start, or none when the layout has no bands.
  ShowBands(layout_.Bands().empty() ? std::string() : layout_.Bands().front().Name);
  resize(640, 480);
}

QPushButton* CustomiseView::AddButton(const char* objectName, const QString& text,
                                      void (CustomiseView::*press)()) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QLatin1String(objectName));
  // Auto-default is off so Enter reaches OK; the member pointer is called when the button is
  // clicked.
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, [this, press] { (this->*press)(); });
  return button;
}

void CustomiseView::ShowBands(const std::string& chosenBand) {
  // Filling the list is not the user ticking its boxes.
  const QSignalBlocker quiet(bands_);
  bands_->clear();
  int chosenRow = 0;
  for (const Band& band : layout_.Bands()) {
    auto* item = new QListWidgetItem(BandLabel(band), bands_);
    item->setData(kKeyRole, ToQString(band.Name));
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The menu bar is always shown.
    if (!layout_.IsMenuBar(band)) flags |= Qt::ItemIsUserCheckable;
    item->setFlags(flags);
    item->setCheckState(band.Visible ? Qt::Checked : Qt::Unchecked);
    // The chosen band's row is found by comparing pointers; a name matching no band leaves row 0.
    if (layout_.FindBand(chosenBand) == &band) chosenRow = bands_->count() - 1;
  }
  // Signals are blocked here, so currentRowChanged does not fire, and the tools list is shown
  // explicitly on the next line.
  bands_->setCurrentRow(bands_->count() == 0 ? -1 : chosenRow);
  ShowBandTools(0);
}

void CustomiseView::ShowBandTools(int chosenRow) {
  bandTools_->clear();
  const Band* band = layout_.FindBand(ChosenBand());
  if (band == nullptr) return;
  for (const std::string& key : band->ToolKeys) {
    ShowTool(*new QListWidgetItem(bandTools_), layout_, key);
  }
  if (bandTools_->count() == 0) return;
  // Clamping keeps the selection on the list: after removing row 2 of three tools, two remain and
  // row 2 becomes 1.
  bandTools_->setCurrentRow(std::clamp(chosenRow, 0, bandTools_->count() - 1));
}

void CustomiseView::ShowCategories() {
  categories_->clear();
  for (const ToolCategory& category : layout_.Categories()) {
    const QString name =
        category.Name.empty() ? QString::fromLatin1(kNoCategory) : ToQString(category.Name);
    auto* heading = new QTreeWidgetItem(categories_, QStringList{name});
    // Headings can't be selected, and AddTool ignores items without a parent, so only commands can
    // be added.
    heading->setFlags(Qt::ItemIsEnabled);
    for (const std::string& key : category.Keys) {
      auto* item = new QTreeWidgetItem(heading, QStringList{ToolLabel(layout_, key)});
      item->setIcon(0, ToolIcon(key));
      item->setToolTip(0, ToQString(key));
      item->setData(0, kKeyRole, ToQString(key));
    }
  }
}

std::string CustomiseView::ChosenBand() const {
  const QListWidgetItem* item = bands_->currentItem();
  return item == nullptr ? std::string() : KeyOfItem(item->data(kKeyRole));
}

bool CustomiseView::Report(const Status& status) {
  // Writes the status's message into the reason label and returns whether the status succeeded.
  reason_->setText(ToQString(status.message()));
  return status.ok();
}

void CustomiseView::NewBand() {
  std::string created;
  BandNameDialog ask(
      QStringLiteral("New Toolbar or Menu"), QString(), BandNameDialog::Asks::NameAndKind,
      [&](const std::string& name, BandKind kind) {
        // Holds the last name tried; it is used only after Accepted, when that last try succeeded.
        created = name;
        return layout_.CreateBand(name, kind);
      },
      this);
  if (ask.exec() != QDialog::Accepted) return;
  // Resets the reason label after the name was accepted.
  Report(Status::Ok());
  // A new menu brings its title to the master list.
  ShowCategories();
  ShowBands(created);
}

void CustomiseView::RenameBand() {
  const Band* band = layout_.FindBand(ChosenBand());
  if (band == nullptr) return;
  // The name is copied before the dialog runs, so every try renames from the name the band had
  // when it was chosen.
  const std::string oldName = band->Name;
  std::string renamed;
  BandNameDialog ask(
      QStringLiteral("Rename"), ToQString(oldName), BandNameDialog::Asks::NameOnly,
      [&](const std::string& name, BandKind) {
        renamed = name;
        return layout_.RenameBand(oldName, name);
      },
      this);
  if (ask.exec() != QDialog::Accepted) return;
  Report(Status::Ok());
  ShowBands(renamed);
}

void CustomiseView::DeleteBand() {
  // The row is read before the delete, because ShowBands rebuilds the list.
  const int row = bands_->currentRow();
  if (!Report(layout_.DeleteBand(ChosenBand()))) return;
  ShowCategories();
  // The band that took the deleted one's place is chosen next (the menu
  // bar always stays, so there is one).
  const std::vector<Band>& bands = layout_.Bands();
  // Deleting row 3 of four bands leaves three, so the choice clamps to row 2, the new last band.
  const int next = std::clamp(row, 0, static_cast<int>(bands.size()) - 1);
  ShowBands(bands[static_cast<size_t>(next)].Name);
}

void CustomiseView::AddTool() {
  const QTreeWidgetItem* item = categories_->currentItem();
  if (item == nullptr || item->parent() == nullptr) return;
  // The new tool goes after the chosen one; with none chosen, at the end.
  const int chosen = bandTools_->currentRow();
  // With row 1 chosen the tool goes in at 2; an empty list with nothing chosen gives position 0.
  const int position = chosen < 0 ? bandTools_->count() : chosen + 1;
  const std::string key = KeyOfItem(item->data(0, kKeyRole));
  if (Report(layout_.AddTool(ChosenBand(), key, static_cast<size_t>(position)))) {
    // The added tool becomes the current row.
    ShowBandTools(position);
  }
}

void CustomiseView::RemoveTool() {
  const int row = bandTools_->currentRow();
  if (row < 0) return;
  // The same row stays chosen, clamped by ShowBandTools when the last tool was removed.
  if (Report(layout_.RemoveTool(ChosenBand(), static_cast<size_t>(row)))) ShowBandTools(row);
}

void CustomiseView::MoveUp() { MoveChosenTool(-1); }

void CustomiseView::MoveDown() { MoveChosenTool(1); }

void CustomiseView::MoveChosenTool(int step) {
  const int row = bandTools_->currentRow();
  const int target = row + step;
  // Up on the first row, Down on the last, or no selection returns before the layout is asked.
  if (row < 0 || target < 0 || target >= bandTools_->count()) return;
  const std::string band = ChosenBand();
  if (!Report(
          layout_.MoveTool(band, static_cast<size_t>(row), band, static_cast<size_t>(target)))) {
    return;
  }
  ShowBandTools(target);
}

void CustomiseView::BandChecked(QListWidgetItem* item) {
  const std::string name = KeyOfItem(item->data(kKeyRole));
  // Runs when the user ticks a band's box; the layout decides whether the visibility change is
  // allowed.
  Report(layout_.SetBandVisible(name, item->checkState() == Qt::Checked));
  // A refused change shows the copy's state again.
  const Band* band = layout_.FindBand(name);
  // Blocking signals stops the restored check state from calling BandChecked again.
  const QSignalBlocker quiet(bands_);
  item->setCheckState(band != nullptr && band->Visible ? Qt::Checked : Qt::Unchecked);
}

void CustomiseView::PressOk() {
  // The layout applies its changes before the dialog closes.
  layout_.Ok();
  accept();
}

void ShowCustomise(QWidget* owner, CustomiseLayout& layout) {
  // Runs the dialog modally; OK and Cancel differ only in whether PressOk ran, so the exec result
  // is not needed.
  CustomiseView view(layout, owner);
  view.exec();
}

}  // namespace morvane
