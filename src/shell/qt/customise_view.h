// CustomiseView: the "Customise" dialog over a CustomiseLayout: the bands
// (checked while shown), the chosen band's tools in order, the master list
// by category, and the buttons that change the copy; OK or Cancel close it.
#pragma once

#include <QDialog>
#include <string>

#include "shell/customise_layout.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;

namespace morvane {

class CustomiseView : public QDialog {
 public:
  explicit CustomiseView(CustomiseLayout& layout, QWidget* owner = nullptr);

 private:
  QPushButton* AddButton(const char* objectName, const QString& text,
                         void (CustomiseView::*press)());
  // The lists show the copy again, keeping the chosen band and tool.
  void ShowBands(const std::string& chosenBand);
  void ShowBandTools(int chosenRow);
  void ShowCategories();
  std::string ChosenBand() const;
  // Shows why the copy refused a change; a success clears the reason.
  bool Report(const Status& status);

  void NewBand();
  void RenameBand();
  void DeleteBand();
  void AddTool();
  void RemoveTool();
  void MoveUp();
  void MoveDown();
  void MoveChosenTool(int step);
  void BandChecked(QListWidgetItem* item);
  void PressOk();

  CustomiseLayout& layout_;
  QListWidget* bands_ = nullptr;
  QListWidget* bandTools_ = nullptr;
  QTreeWidget* categories_ = nullptr;
  QLabel* reason_ = nullptr;
};

// Shows the dialog modally over owner.
void ShowCustomise(QWidget* owner, CustomiseLayout& layout);

}  // namespace morvane
