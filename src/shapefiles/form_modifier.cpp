#include "shapefiles/form_modifier.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "shapefiles/form_header_reader.h"
#include "shapefiles/region_function_code.h"
#include "shapefiles/vb_form_writer.h"
#include "support/file_io.h"
#include "support/number_text.h"
#include "support/text_lines.h"
#include "support/text_writer.h"

namespace morvane {
namespace {

constexpr std::string_view kBorderStyleMark = " BorderStyle ";
constexpr std::string_view kBorderlessLine = "   BorderStyle     =   0  'None";
// The form's own Begin line starts the line; its controls' are indented.
constexpr std::string_view kControlBeginMark = " Begin ";
constexpr std::string_view kFormEnd = "End";
constexpr std::string_view kCodeStarts[] = {"Private", "Public"};

constexpr std::string_view kEndFunction = "End Function";
// Lines an earlier pass generated that are no longer written, by event
// procedure in the order of kFormEventProcedures (Form_Load first).
constexpr std::string_view kAnimatedFormLoadLines[] = {
    "    nRet = SetWindowRgn(Me.hWnd, CreateFormRegion(0, 1, 1, 0, 0), True)"};
constexpr std::array<std::span<const std::string_view>, kFormEventProcedures.size()>
    kFormerGeneratedLines = {kAnimatedFormLoadLines, {}, {}};

constexpr size_t DeclarationIndex(std::string_view start) {
  for (size_t index = 0; index < kFormDeclarationLines.size(); ++index) {
    if (kFormDeclarationLines[index].starts_with(start)) return index;
  }
  return kFormDeclarationLines.size();
}
// The point type's members are dropped only inside its own block, so that a
// type of the form's own keeps them.
constexpr size_t kPointTypeHead = DeclarationIndex("Private Type ");
constexpr size_t kPointTypeEnd = DeclarationIndex("End Type");
static_assert(kPointTypeHead < kPointTypeEnd && kPointTypeEnd < kFormDeclarationLines.size());

size_t FindDeclaration(std::string_view line) {
  for (size_t index = 0; index < kFormDeclarationLines.size(); ++index) {
    if (kFormDeclarationLines[index] == line) return index;
  }
  return kFormDeclarationLines.size();
}

bool StartsCode(std::string_view line) {
  for (std::string_view start : kCodeStarts) {
    if (line.starts_with(start)) return true;
  }
  return false;
}

// A BorderStyle value may stand between spaces and tabs.
std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

class FormModifier {
 public:
  FormModifier(std::string_view form, const std::string& path, const DrawingObjectList& objects,
               const WriterSettings& settings, FormModifyHost& host)
      : lines_(SplitLines(form)),
        path_(path),
        objects_(objects),
        settings_(settings),
        host_(host),
        writer_(text_) {
    text_.reserve(form.size() + form.size() / 4 + 4096);
    // The form keeps the byte-order mark it was read past.
    text_.append(ByteOrderMarkOf(form));
  }

  Expected<std::optional<std::string>> Run() {
    if (lines_.empty()) return Refuse("it is empty, not a Visual Basic form.");
    // Open's own test: anything else (a picture, a shape file, a swapped
    // argument) would be rewritten out of recognition.
    if (!IsVisualBasicForm(lines_)) return Refuse("it is not a Visual Basic form.");
    size_t next = 0;
    if (Status header = CopyHeader(next); !header) return Failure{header.message()};
    WriteFormDeclarations(writer_);
    while (next < lines_.size() && !regionKept_) {
      if (Status handled = HandleCodeLine(next); !handled) return Failure{handled.message()};
    }
    if (regionKept_) return std::optional<std::string>();
    if (!regionFunctionWritten_) WriteRegionFunction();
    for (size_t procedure = 0; procedure < kFormEventProcedures.size(); ++procedure) {
      if (procedureHandled_[procedure]) continue;
      writer_.Line(kFormEventProcedures[procedure].head);
      WriteGeneratedLines(procedure);
    }
    return std::optional<std::string>(std::move(text_));
  }

 private:
  Failure Refuse(std::string_view cause) const {
    std::string message = "Unable to modify " + path_ + ": ";
    message.append(cause).append(" The form was left as it was.");
    return Failure{std::move(message)};
  }

  // The form description and its controls, up to the first line of code.
  // next becomes the first line of code, or the end of the form.
  Status CopyHeader(size_t& next) {
    int borderStyle = -1;  // no BorderStyle line met yet
    for (;;) {
      const std::string_view line = lines_[next];
      if (line.find(kBorderStyleMark) != std::string_view::npos) {
        Expected<int> value = BorderStyleValue(line, next);
        if (!value) return value.failure();
        borderStyle = *value;
        writer_.Line(borderStyle != 0 && host_.CorrectBorder() ? kBorderlessLine : line);
      } else {
        // A form with the default border has no BorderStyle line: the
        // question comes at its first control or at its end.
        if (borderStyle == -1 &&
            (line.find(kControlBeginMark) != std::string_view::npos || line == kFormEnd)) {
          if (host_.CorrectBorder()) writer_.Line(kBorderlessLine);
          borderStyle = 0;
        }
        writer_.Line(line);
      }
      if (++next == lines_.size() || StartsCode(lines_[next])) return Status::Ok();
    }
  }

  Expected<int> BorderStyleValue(std::string_view line, size_t lineIndex) const {
    const size_t equals = line.find('=');
    const size_t comment = line.find('\'');
    if (equals != std::string_view::npos && comment != std::string_view::npos && equals < comment) {
      std::optional<int> value =
          ParseInteger<int>(TrimBlanks(line.substr(equals + 1, comment - equals - 1)));
      if (value) return *value;
    }
    std::string cause = "line ";
    AppendInteger(cause, lineIndex + 1);
    cause.append(", \"").append(line).append(
        "\", does not give BorderStyle a number between \"=\" and \"'\".");
    return Refuse(cause);
  }

  // Handles the code line at next and the lines that go with it, moving
  // next past them.
  Status HandleCodeLine(size_t& next) {
    const std::string_view line = lines_[next];
    if (line == kRegionFunctionHead || line == kAnimatedRegionFunctionHead) {
      // A second region function would clash with the one written in place
      // of the first: it is only dropped.
      if (regionFunctionWritten_) return SkipThrough(next, kEndFunction);
      if (!host_.ReplaceRegionInformation()) {
        regionKept_ = true;
        return Status::Ok();
      }
      if (Status skipped = SkipThrough(next, kEndFunction); !skipped) return skipped;
      WriteRegionFunction();
      return Status::Ok();
    }
    for (size_t procedure = 0; procedure < kFormEventProcedures.size(); ++procedure) {
      if (line == kFormEventProcedures[procedure].head) return CopyEventProcedure(next, procedure);
    }
    if (IsPointFunctionHead(line)) return SkipThrough(next, kEndFunction);
    if (line == kExampleAnimateHead) return SkipThrough(next, kEndSub);
    if (!IsDroppedDeclaration(line) && !line.starts_with(kCreatedByDeclarationStart)) {
      writer_.Line(WithoutAnimationArgument(line));
    }
    ++next;
    return Status::Ok();
  }

  bool IsDroppedDeclaration(std::string_view line) {
    if (line == kResultRegionDeclaration) return true;
    const size_t index = FindDeclaration(line);
    if (index == kFormDeclarationLines.size()) return false;
    if (index == kPointTypeHead) {
      insidePointType_ = true;
      return true;
    }
    const bool pointTypeMember = index > kPointTypeHead && index <= kPointTypeEnd;
    if (!pointTypeMember) return true;
    if (!insidePointType_) return false;
    if (index == kPointTypeEnd) insidePointType_ = false;
    return true;
  }

  // Moves next past the first line after it that is exactly end.
  Status SkipThrough(size_t& next, std::string_view end) {
    const size_t head = next;
    for (++next; next < lines_.size(); ++next) {
      if (lines_[next] == end) {
        ++next;
        return Status::Ok();
      }
    }
    return EndsInside(head, end);
  }

  Failure EndsInside(size_t head, std::string_view end) const {
    std::string cause = "it ends inside \"";
    cause.append(lines_[head]).append("\" (line ");
    AppendInteger(cause, head + 1);
    cause.append("), which has no \"").append(end).append("\" line.");
    return Refuse(cause);
  }

  // The procedure's own lines stay in their order; the generated ones are
  // written again after them.
  Status CopyEventProcedure(size_t& next, size_t procedure) {
    const size_t head = next;
    writer_.Line(lines_[head]);
    for (++next; next < lines_.size() && lines_[next] != kEndSub; ++next) {
      if (!IsGeneratedLine(lines_[next], procedure)) {
        writer_.Line(WithoutAnimationArgument(lines_[next]));
      }
    }
    if (next == lines_.size()) return EndsInside(head, kEndSub);
    ++next;
    writer_.Line();
    writer_.Line();
    WriteGeneratedLines(procedure);
    procedureHandled_[procedure] = true;
    return Status::Ok();
  }

  static bool IsGeneratedLine(std::string_view line, size_t procedure) {
    for (std::string_view generated : kFormEventProcedures[procedure].generatedLines) {
      if (line == generated) return true;
    }
    for (std::string_view former : kFormerGeneratedLines[procedure]) {
      if (line == former) return true;
    }
    return false;
  }

  void WriteGeneratedLines(size_t procedure) {
    for (std::string_view line : kFormEventProcedures[procedure].generatedLines) {
      writer_.Line(line);
    }
    writer_.Line(kEndSub);
  }

  void WriteRegionFunction() {
    host_.RegionFunctionStarted(static_cast<int>(objects_.size()));
    WriteVisualBasicRegionFunction(writer_, objects_, settings_, [this](int objectsDone) {
      host_.RegionObjectWritten(objectsDone);
    });
    host_.RegionFunctionFinished();
    regionFunctionWritten_ = true;
  }

  std::vector<std::string_view> lines_;
  const std::string& path_;
  const DrawingObjectList& objects_;
  const WriterSettings& settings_;
  FormModifyHost& host_;
  std::string text_;
  TextWriter writer_;
  bool regionFunctionWritten_ = false;
  bool regionKept_ = false;  // the user answered No to replacing it
  bool insidePointType_ = false;
  std::array<bool, kFormEventProcedures.size()> procedureHandled_{};
};

}  // namespace

Expected<std::optional<std::string>> ModifyFormText(std::string_view form, const std::string& path,
                                                    const DrawingObjectList& objects,
                                                    const WriterSettings& settings,
                                                    FormModifyHost& host) {
  return FormModifier(form, path, objects, settings, host).Run();
}

Expected<bool> ModifyFormFile(const std::string& path, const DrawingObjectList& objects,
                              const WriterSettings& settings, FormModifyHost& host) {
  Expected<std::string> form = ReadWholeFile(path);
  if (!form) return form.failure();
  Expected<std::optional<std::string>> modified =
      ModifyFormText(*form, path, objects, settings, host);
  if (!modified) return modified.failure();
  if (!*modified) return false;
  Status replaced = WriteFilesAtomically({OutputFile{path, std::move(**modified)}});
  if (!replaced) return Failure{replaced.message()};
  return true;
}

}  // namespace morvane
