// The Qt message box and file dialogs as the core asks for them.
#include "platform/qt/user_dialogs_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "support/qt/qt_test_application.h"
#include "support/qt/when_shown.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

class QtUserDialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApplication(); }
  QtUserDialogs dialogs;
};

TEST_F(QtUserDialogsTest, AMessageBoxShowsTheRequestAndAnswersWithTheButtonPressed) {
  testing::WhenShown<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.text(), "Save changes to the shape?");
    EXPECT_EQ(box.windowTitle(), "Morvane");
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
    box.button(QMessageBox::Cancel)->click();
  });
  EXPECT_EQ(dialogs.ShowMessage({"Save changes to the shape?", "Morvane", MessageIcon::Question,
                                 MessageButtons::YesNoCancel, 2}),
            MessageAnswer::Cancel);
}

// The message's own line break stays; a file name's newline and escape
// character are shown as escapes, and its markup as the characters it is.
TEST_F(QtUserDialogsTest, AFileNameInAMessageCannotBreakItsLineOrBeReadAsMarkup) {
  testing::WhenShown<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.text(),
              QString::fromUtf8("/\u2060tmp/\u2060<b>a\\nb\\x1b[2J.frm</\u2060b> already exists.\n"
                                "Do you want to replace it?"));
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    box.button(QMessageBox::No)->click();
  });
  EXPECT_EQ(dialogs.ShowMessage({"/tmp/<b>a\nb\x1b[2J.frm</b> already exists.\r\nDo you want to "
                                 "replace it?",
                                 "Morvane", MessageIcon::Question, MessageButtons::YesNo, 1}),
            MessageAnswer::No);
}

TEST_F(QtUserDialogsTest, TheSaveDialogTakesItsSuffixFromTheChosenEntry) {
  testing::TempFolder folder;
  const QStringList filters = {"Form Files (*.frm) (*.frm)", "Data Files (*.dat)"};
  testing::WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Save Shape");
    EXPECT_EQ(dialog.nameFilters(), filters);
    // Shown without its patterns: the name already tells them.
    EXPECT_EQ(dialog.selectedNameFilter(), "Form Files (*.frm)");
    EXPECT_EQ(dialog.defaultSuffix(), "frm");
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    // The user picks the second entry and types a bare name.
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    types->setCurrentIndex(1);
    emit types->activated(1);
    emit types->textActivated(types->currentText());
    EXPECT_EQ(dialog.defaultSuffix(), "dat");
    dialog.selectFile(QString::fromStdString(folder.Path("shape")));
    static_cast<QDialog&>(dialog).accept();  // QFileDialog::accept, as the Save button runs it
  });
  const std::optional<FileDialogResult> chosen = dialogs.ShowSaveDialog(
      {"Save Shape", "Form Files (*.frm)|*.frm;|Data Files|*.dat", 1, ".frm", "", 0});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, folder.Path("shape.dat"));
  EXPECT_EQ(chosen->filterIndex, 2);
}

// Types text into a field key by key, as the user would.
void Type(QLineEdit& field, const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&field, &press);
  }
}

TEST_F(QtUserDialogsTest, TheSaveDialogsEntryFollowsTheTypedExtension) {
  testing::TempFolder folder;
  testing::WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    Type(*name, "x.dat");
    EXPECT_TRUE(dialog.selectedNameFilter().startsWith("Data Files"));
    EXPECT_EQ(dialog.defaultSuffix(), "dat");
    EXPECT_EQ(name->text(), "x.dat");
    // A form name selects the first form entry, and keeps the second once chosen.
    name->clear();
    Type(*name, "x.frm");
    EXPECT_TRUE(dialog.selectedNameFilter().startsWith("VB5 Forms"));
    dialog.selectNameFilter("VB4 Forms (*.frm)");
    name->clear();
    Type(*name, "y.frm");
    EXPECT_TRUE(dialog.selectedNameFilter().startsWith("VB4 Forms"));
    // A name of no known extension leaves the entry alone.
    name->clear();
    Type(*name, "y.txt");
    EXPECT_TRUE(dialog.selectedNameFilter().startsWith("VB4 Forms"));

    dialog.setDirectory(QString::fromStdString(folder.Path("")));
    name->clear();
    Type(*name, "z.dat");
    static_cast<QDialog&>(dialog).accept();
  });
  const std::optional<FileDialogResult> chosen = dialogs.ShowSaveDialog(
      {"Save Form", "VB5 Forms|*.frm;|VB4 Forms|*.frm;|Data Files|*.dat;", 1, ".frm", "", 0});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, folder.Path("z.dat"));
  EXPECT_EQ(chosen->filterIndex, 3);
}

// Exporting a bitmap asks before replacing a file: its flags say so.
TEST_F(QtUserDialogsTest, TheSaveDialogAsksBeforeReplacingWhenItsFlagsSaySo) {
  testing::WhenShown<QFileDialog>([](QFileDialog& dialog) {
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.defaultSuffix(), "bmp");
    dialog.reject();
  });
  EXPECT_FALSE(dialogs.ShowSaveDialog(
      {"Export Bitmap", "Bitmaps|*.bmp;|All Files(*.*)|*.*", 1, ".bmp", "", 2099206}));
}

TEST(QtNameFiltersTest, EntriesBecomeQtFiltersWithTheirPatterns) {
  EXPECT_EQ(QtNameFilters("Form Files (*.frm)|*.frm;|Pictures|*.bmp;*.png"),
            QStringList({"Form Files (*.frm) (*.frm)", "Pictures (*.bmp *.png)"}));
  // A name without patterns is no entry.
  EXPECT_EQ(QtNameFilters("All|*.*|Dangling"), QStringList({"All (*.*)"}));
  EXPECT_TRUE(QtNameFilters("").isEmpty());
}

}  // namespace
}  // namespace morvane
