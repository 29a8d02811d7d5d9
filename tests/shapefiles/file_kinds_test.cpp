/*
 * Checks the table of file kinds: each kind's number, extension, save-filter entry and companion
 * extension, and the fallback for numbers of no kind. It also checks the open filter and how
 * ChooseFileKind picks a kind from a path. A helper splits the save filter into name-and-pattern
 * pairs, so each kind's entry can be found at its number minus one.
 */
#include "shapefiles/file_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/shape_document.h"

namespace morvane {
namespace {

// The save filter's entries ("Name|pattern" pairs), in order.
std::vector<std::string> SaveFilterEntries() {
  // Splits at every bar; the loop runs once past the last bar, so the text after it becomes a part
  // even when empty: "a|b" gives {"a", "b"} and "a|" gives {"a", ""}.
  std::vector<std::string> parts;
  std::string filter = SaveDialogFilter();
  for (size_t start = 0; start <= filter.size();) {
    size_t bar = filter.find('|', start);
    if (bar == std::string::npos) bar = filter.size();
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  std::vector<std::string> entries;
  // Parts are paired two by two; a trailing part with no pattern after it is dropped.
  for (size_t index = 0; index + 1 < parts.size(); index += 2) {
    entries.push_back(parts[index] + "|" + parts[index + 1]);
  }
  return entries;
}

TEST(FileKindsTest, EachKindIsOneRow) {
  struct Case {
    FileKind kind;
    int number;
    std::string_view extension;
    std::string_view saveFilterEntry;
    std::string_view companionExtension;
  };
  const Case cases[] = {
      {FileKind::VisualBasic5, 1, ".frm", "VB5 or 6 Form Files (*.frm)|*.frm;", ""},
      {FileKind::VisualBasic4, 2, ".frm", "VB4 Form Files (*.frm)|*.frm;", ""},
      {FileKind::DataFile, 3, ".dat", "Data Files (*.dat)|*.dat;", ""},
      {FileKind::Delphi, 4, ".pas", "Delphi Forms (*.pas)|*.pas;", "dfm"},
      {FileKind::Cpp, 5, ".cpp", "C++ Source Code (*.cpp)|*.cpp;", "h"},
  };
  const std::vector<std::string> entries = SaveFilterEntries();
  // One entry per kind, so a filter with an extra or missing entry fails here before the index
  // lookups below.
  ASSERT_EQ(entries.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(NumberOfFileKind(c.kind), c.number);
    EXPECT_EQ(FileKindFromNumber(c.number), c.kind);
    EXPECT_EQ(ExtensionOfFileKind(c.kind), c.extension);
    // The save dialog's filter index is the kind's number.
    EXPECT_EQ(entries[c.number - 1], c.saveFilterEntry);
    // A null row would mean the kind is absent from the table; the assert stops the test before it
    // is dereferenced.
    const FileKindRow* row = FindFileKindRow(c.kind);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, c.kind);
    EXPECT_EQ(row->companionExtension, c.companionExtension);
  }
}

TEST(FileKindsTest, ANumberOfNoKindIsAVisualBasic5Form) {
  // Zero, negative numbers and numbers past the last kind all map to VisualBasic5.
  for (int number : {-1, 0, 6, 99}) {
    EXPECT_EQ(FileKindFromNumber(number), FileKind::VisualBasic5) << number;
  }
}

TEST(FileKindsTest, TheOpenFilterOffersOneEntryForBothForms) {
  // Both form kinds share one "Form Files" entry, so the open filter has four entries where the
  // save filter has five. The text is compared exactly, including which patterns end in a
  // semicolon.
  EXPECT_EQ(OpenDialogFilter(),
            "Form Files (*.frm)|*.frm;|Data Files (*.dat)|*.dat|Delphi Forms (*.pas)|*.pas;|C++ "
            "Source Code (*.cpp)|*.cpp");
}

TEST(FileKindsTest, TheExtensionInItsExactCaseChoosesTheKind) {
  struct Case {
    const char* path;
    FileKind currentKind;
    FileKind expectedKind;
    bool recognised;
  };
  // The same cases as the integer-based rule, plus ".Dat", which shows that mixed case is also
  // unrecognised.
  const Case cases[] = {
      {"/s/a.cpp", FileKind::VisualBasic5, FileKind::Cpp, true},
      {"/s/a.dat", FileKind::Cpp, FileKind::DataFile, true},
      {"/s/a.pas", FileKind::DataFile, FileKind::Delphi, true},
      {"/s/a.frm", FileKind::VisualBasic4, FileKind::VisualBasic4, true},
      {"/s/a.frm", FileKind::VisualBasic5, FileKind::VisualBasic5, true},
      {"/s/a.frm", FileKind::DataFile, FileKind::VisualBasic5, true},
      {"/s/a.frm", FileKind::Cpp, FileKind::VisualBasic5, true},
      {"/s/a.FRM", FileKind::VisualBasic4, FileKind::VisualBasic5, false},
      {"/s/a.Dat", FileKind::DataFile, FileKind::VisualBasic5, false},
      {"/s/a.txt", FileKind::Delphi, FileKind::VisualBasic5, false},
      {"frm", FileKind::Delphi, FileKind::VisualBasic5, false},
  };
  for (const Case& c : cases) {
    FileKindChoice choice = ChooseFileKind(c.path, c.currentKind);
    EXPECT_EQ(choice.fileKind, c.expectedKind)
        << c.path << " from " << NumberOfFileKind(c.currentKind);
    EXPECT_EQ(choice.recognised, c.recognised) << c.path;
  }
}

}  // namespace
}  // namespace morvane
