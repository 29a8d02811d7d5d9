/*
 * Turns a CommandBarLayout into JSON text and reads it back. Writing builds the text directly,
 * placing members in a fixed order with CR LF line ends. Reading goes through LayoutReader, a
 * small recursive reader that walks the text with one position and keeps the first failure's
 * cause. Members it knows are filled in as they are met, and others are skipped up to a bounded
 * depth. ReadLayoutText then applies CheckLayout to the result, and the file functions add a size
 * limit plus atomic writing and whole-file reading.
 */
#include "shell/layout_file.h"

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <type_traits>

#include "support/file_io.h"
#include "support/number_text.h"

namespace morvane {
namespace {

// The "format" and "version" members must match these values, or ReadLayout refuses the file.
constexpr std::string_view kFormatName = "Morvane toolbar layout";
constexpr int32_t kFormatVersion = 1;
// Members we do not know may hold nested values; deeper ones are refused so
// skipping them cannot exhaust the stack.
constexpr int kMaxSkippedDepth = 32;

struct StyleName {
  ToolStyle style;
  std::string_view name;
};
// This one table serves both NameOf when writing and ReadName when reading, so each style's text
// is the same both ways.
constexpr std::array kStyleNames = {
    StyleName{ToolStyle::Button, "button"},       StyleName{ToolStyle::MenuTitle, "menuTitle"},
    StyleName{ToolStyle::DropDownList, "dropDownList"}, StyleName{ToolStyle::EditBox, "editBox"},
    StyleName{ToolStyle::Label, "label"},
};

struct KindName {
  BandKind kind;
  std::string_view name;
};
constexpr std::array kKindNames = {
    KindName{BandKind::MenuBar, "menuBar"},
    KindName{BandKind::PopupMenu, "popupMenu"},
    KindName{BandKind::Toolbar, "toolbar"},
};

// ---- Writing.

void AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (byte < 0x20) {
      out.append("\\u00");
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 15]);
    } else {
      out.push_back(c);  // other bytes pass through, so 8-bit captions keep their bytes
    }
  }
  out.push_back('"');
}

void AppendMember(std::string& out, std::string_view name, std::string_view text) {
  AppendQuoted(out, name);
  out.append(": ");
  AppendQuoted(out, text);
}

void AppendMember(std::string& out, std::string_view name, int32_t value) {
  AppendQuoted(out, name);
  out.append(": ");
  AppendInteger(out, value);
}

void AppendMember(std::string& out, std::string_view name, bool value) {
  AppendQuoted(out, name);
  out.append(value ? ": true" : ": false");
}

std::string_view NameOf(ToolStyle style) {
  for (const StyleName& entry : kStyleNames) {
    if (entry.style == style) return entry.name;
  }
  // A value missing from the table is written under the first entry's name, so any output still
  // reads back.
  return kStyleNames[0].name;
}

std::string_view NameOf(BandKind kind) {
  for (const KindName& entry : kKindNames) {
    if (entry.kind == kind) return entry.name;
  }
  return kKindNames[0].name;
}

// The member names here are the ones ReadTool looks for. Renaming one on only one side makes that
// value fall back to its default on load.
void AppendTool(std::string& out, const Tool& tool) {
  out.append("    {");
  AppendMember(out, "key", tool.Key);
  out.append(", ");
  AppendMember(out, "id", tool.Id);
  out.append(", ");
  AppendMember(out, "caption", tool.Caption);
  out.append(", ");
  AppendMember(out, "toolTip", tool.ToolTipText);
  out.append(", ");
  AppendMember(out, "description", tool.Description);
  out.append(", ");
  AppendMember(out, "category", tool.Category);
  out.append(", ");
  AppendMember(out, "enabled", tool.Enabled);
  out.append(", ");
  AppendMember(out, "checked", tool.Checked);
  out.append(", ");
  AppendMember(out, "visible", tool.Visible);
  out.append(", ");
  AppendMember(out, "helpContextId", tool.HelpContextId);
  out.append(", ");
  AppendMember(out, "shortcut", tool.ShortcutText);
  out.append(", ");
  AppendMember(out, "style", NameOf(tool.Style));
  out.append(", ");
  AppendMember(out, "opensBand", tool.OpensBand);
  out.push_back('}');
}

void AppendBand(std::string& out, const Band& band) {
  out.append("    {");
  AppendMember(out, "name", band.Name);
  out.append(", ");
  AppendMember(out, "caption", band.Caption);
  out.append(", ");
  AppendMember(out, "kind", NameOf(band.Kind));
  out.append(", ");
  AppendMember(out, "visible", band.Visible);
  // A band stores its tools by key only; the tools themselves are written in the layout's "tools"
  // list.
  out.append(", \"tools\": [");
  for (size_t index = 0; index < band.ToolKeys.size(); ++index) {
    if (index > 0) out.append(", ");
    AppendQuoted(out, band.ToolKeys[index]);
  }
  out.append("]}");
}

// Writes "[", the items one a line, "]" and the given ending.
template <typename Item, typename AppendItem>
void AppendList(std::string& out, const std::vector<Item>& items, AppendItem appendItem,
                std::string_view ending) {
  out.append("[\r\n");
  for (size_t index = 0; index < items.size(); ++index) {
    appendItem(out, items[index]);
    // Every item but the last gets a comma. For example, three items give ",", "," and then a bare
    // line end.
    out.append(index + 1 < items.size() ? ",\r\n" : "\r\n");
  }
  out.append("  ]");
  out.append(ending);
}

// ---- Reading: a small JSON reader driven by what the layout expects. The
// first failure sticks; every step after it returns false at once.

class LayoutReader {
 public:
  explicit LayoutReader(std::string_view text) : text_(text) {}

  // Members may come in any order, but each one is read as soon as its name is met. A second
  // "tools" or "bands" member therefore appends more entries.
  bool ReadLayout(CommandBarLayout& layout) {
    bool sawFormat = false;
    bool sawTools = false;
    bool sawBands = false;
    bool ok = ReadObject([&](const std::string& member) {
      if (member == "format") {
        sawFormat = true;
        return ReadFormat();
      }
      if (member == "version") return ReadVersion();
      if (member == "tools") {
        sawTools = true;
        return ReadArray([&] { return ReadTool(layout); });
      }
      if (member == "bands") {
        sawBands = true;
        return ReadArray([&] { return ReadBand(layout); });
      }
      // Unknown members are parsed and thrown away, so a layout with extra members still loads.
      return SkipValue(0);
    });
    if (!ok) return false;
    SkipSpace();
    // Only white space may follow the closing brace.
    if (position_ != text_.size()) return Fail("there is more text after the layout");
    // These checks run only after the whole object has parsed, so a syntax error is reported
    // before a missing member.
    if (!sawFormat) return Fail("it is not a layout file");
    if (!sawTools) return Fail("it lists no tools");
    if (!sawBands) return Fail("it lists no bands");
    return true;
  }

  const std::string& Cause() const { return cause_; }

 private:
  // Only the first cause is kept, because a failure deep in the reader bubbles up through callers
  // that may call Fail again.
  bool Fail(std::string cause) {
    if (cause_.empty()) cause_ = std::move(cause);
    return false;
  }

  // A failure in the text itself, with the place it was found.
  bool FailHere(const std::string& cause) {
    int line = 1;
    int column = 1;
    for (size_t index = 0; index < position_ && index < text_.size(); ++index) {
      // CR LF, LF and a lone CR each end a line.
      bool crBeforeLf = text_[index] == '\r' && index + 1 < text_.size() && text_[index + 1] == '\n';
      if ((text_[index] == '\n' || text_[index] == '\r') && !crBeforeLf) {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    return Fail(cause + " at line " + FormatInteger(line) + ", column " + FormatInteger(column));
  }

  void SkipSpace() {
    while (position_ < text_.size()) {
      char c = text_[position_];
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return;
      ++position_;
    }
  }

  // The next character after white space, or 0 at the end.
  char Peek() {
    SkipSpace();
    // Peek also moves position_ past the white space, so callers that only Peek still advance.
    return position_ < text_.size() ? text_[position_] : '\0';
  }

  bool Expect(char wanted) {
    if (Peek() == wanted) {
      ++position_;
      return true;
    }
    // At the end of the text, the message says the text ends early instead of naming the character
    // that was missing.
    if (position_ >= text_.size()) return FailHere("the text ends too early");
    return FailHere(std::string("\"") + wanted + "\" was expected");
  }

  template <typename ReadMember>
  bool ReadObject(ReadMember readMember) {
    if (!Expect('{')) return false;
    // An empty object is accepted without calling readMember.
    if (Peek() == '}') {
      ++position_;
      return true;
    }
    for (;;) {
      std::string member;
      // The member name is read and the colon checked before readMember consumes the value. After
      // a comma another quoted name must follow, so a trailing comma fails.
      if (!ReadString(member) || !Expect(':') || !readMember(member)) return false;
      if (Peek() == '}') {
        ++position_;
        return true;
      }
      if (!Expect(',')) return false;
    }
  }

  template <typename ReadItem>
  bool ReadArray(ReadItem readItem) {
    if (!Expect('[')) return false;
    if (Peek() == ']') {
      ++position_;
      return true;
    }
    for (;;) {
      // After a comma, an item must follow, so "[1,]" fails in readItem.
      if (!readItem()) return false;
      if (Peek() == ']') {
        ++position_;
        return true;
      }
      if (!Expect(',')) return false;
    }
  }

  bool ReadHexDigits(uint32_t& value) {
    // Fewer than four characters left is reported as an early end, before any digit is looked at.
    if (text_.size() - position_ < 4) return FailHere("the text ends too early");
    value = 0;
    for (int digit = 0; digit < 4; ++digit) {
      char c = text_[position_++];
      // Each digit shifts the value by four bits. For example, "00e9" gives 0xE9.
      value <<= 4;
      if (c >= '0' && c <= '9') {
        value |= static_cast<uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value |= static_cast<uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value |= static_cast<uint32_t>(c - 'A' + 10);
      } else {
        return FailHere("a \\u escape needs four hexadecimal digits");
      }
    }
    return true;
  }

  // \u escapes become UTF-8; a surrogate must come in a pair.
  bool ReadUnicodeEscape(std::string& out) {
    uint32_t code = 0;
    if (!ReadHexDigits(code)) return false;
    // A low surrogate without a high surrogate before it is refused.
    if (code >= 0xDC00 && code <= 0xDFFF) return FailHere("a \\u escape is half a pair");
    if (code >= 0xD800 && code <= 0xDBFF) {
      uint32_t low = 0;
      if (text_.substr(position_, 2) != "\\u") return FailHere("a \\u escape is half a pair");
      position_ += 2;
      if (!ReadHexDigits(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return FailHere("a \\u escape is half a pair");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return true;
  }

  bool ReadString(std::string& out) {
    if (!Expect('"')) return false;
    out.clear();
    while (position_ < text_.size()) {
      char c = text_[position_++];
      if (c == '"') return true;
      // Raw control characters are refused. The position steps back so that FailHere points at the
      // character itself.
      if (static_cast<unsigned char>(c) < 0x20) {
        --position_;
        return FailHere("a text holds a control character");
      }
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      // A backslash as the very last character leaves the loop and is reported as an unclosed
      // text.
      if (position_ >= text_.size()) break;
      char escaped = text_[position_++];
      switch (escaped) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u':
          if (!ReadUnicodeEscape(out)) return false;
          break;
        default:
          // The position steps back so that the reported column is that of the unknown escape
          // letter.
          --position_;
          return FailHere("a text holds an unknown escape");
      }
    }
    return FailHere("a text is not closed");
  }

  // The characters a JSON number may hold; the caller decides what they mean.
  std::string_view ReadNumberText() {
    // Peek skips white space first, so start marks the first character of the number.
    Peek();
    size_t start = position_;
    // Any run of these characters is taken, valid number or not. The caller decides whether it
    // means anything, and an empty run means no number was found.
    while (position_ < text_.size() &&
           std::string_view("0123456789+-.eE").find(text_[position_]) != std::string_view::npos) {
      ++position_;
    }
    return text_.substr(start, position_ - start);
  }

  bool ReadInteger(const std::string& member, int32_t& value) {
    Peek();
    size_t start = position_;
    std::optional<int32_t> parsed = ParseInteger<int32_t>(ReadNumberText());
    if (!parsed) {
      // When ParseInteger gives no value, the position goes back to the number's start, so the
      // reported place is where the number begins.
      position_ = start;
      return FailHere("\"" + member + "\" must be a whole number from -2147483648 to 2147483647");
    }
    value = *parsed;
    return true;
  }

  bool ReadWord(std::string_view word) {
    // The word is compared at the current position without skipping white space, so callers Peek
    // first.
    if (text_.substr(position_, word.size()) != word) return false;
    position_ += word.size();
    return true;
  }

  bool ReadBool(const std::string& member, bool& value) {
    Peek();
    if (ReadWord("true")) {
      value = true;
      return true;
    }
    if (ReadWord("false")) {
      value = false;
      return true;
    }
    return FailHere("\"" + member + "\" must be true or false");
  }

  bool SkipValue(int depth) {
    // Depth counts the nesting inside the member being skipped, and anything past kMaxSkippedDepth
    // levels is refused.
    if (depth > kMaxSkippedDepth) return FailHere("the text is nested too deeply");
    char next = Peek();
    if (next == '{') {
      return ReadObject([&](const std::string&) { return SkipValue(depth + 1); });
    }
    if (next == '[') return ReadArray([&] { return SkipValue(depth + 1); });
    if (next == '"') {
      std::string ignored;
      return ReadString(ignored);
    }
    // null is accepted only in skipped members; no known member takes it.
    if (ReadWord("true") || ReadWord("false") || ReadWord("null")) return true;
    if (!ReadNumberText().empty()) return true;
    if (position_ >= text_.size()) return FailHere("the text ends too early");
    return FailHere("a value was expected");
  }

  bool ReadFormat() {
    std::string format;
    if (!ReadString(format)) return false;
    // Fail, not FailHere: a wrong format name is reported without a place.
    if (format != kFormatName) return Fail("it is not a layout file");
    return true;
  }

  bool ReadVersion() {
    int32_t version = 0;
    if (!ReadInteger("version", version)) return false;
    if (version != kFormatVersion) {
      return Fail("its version " + FormatInteger(version) + " is not one this program reads");
    }
    return true;
  }

  template <typename Entry, size_t Count, typename Value>
  bool ReadName(const std::string& member, const std::array<Entry, Count>& names, Value& value) {
    std::string name;
    if (!ReadString(name)) return false;
    for (const Entry& entry : names) {
      if (entry.name != name) continue;
      // The table type picks which field of the entry is the value: style for tool styles, kind
      // for band kinds.
      if constexpr (std::is_same_v<Entry, StyleName>) {
        value = entry.style;
      } else {
        value = entry.kind;
      }
      return true;
    }
    return Fail("the " + member + " \"" + name + "\" is unknown");
  }

  bool ReadTool(CommandBarLayout& layout) {
    // The limit is checked before the object is read, so the entry past kMaxLayoutTools fails at
    // once.
    if (layout.Tools.size() >= kMaxLayoutTools) {
      return Fail("it lists more than " + FormatInteger(kMaxLayoutTools) + " tools");
    }
    Tool tool;
    bool sawKey = false;
    // Members that are absent keep Tool's default values. ReadString clears its output first, so a
    // repeated member keeps its last value.
    bool ok = ReadObject([&](const std::string& member) {
      if (member == "key") {
        sawKey = true;
        return ReadString(tool.Key);
      }
      if (member == "id") return ReadInteger(member, tool.Id);
      if (member == "caption") return ReadString(tool.Caption);
      if (member == "toolTip") return ReadString(tool.ToolTipText);
      if (member == "description") return ReadString(tool.Description);
      if (member == "category") return ReadString(tool.Category);
      if (member == "enabled") return ReadBool(member, tool.Enabled);
      if (member == "checked") return ReadBool(member, tool.Checked);
      if (member == "visible") return ReadBool(member, tool.Visible);
      if (member == "helpContextId") return ReadInteger(member, tool.HelpContextId);
      if (member == "shortcut") return ReadString(tool.ShortcutText);
      if (member == "style") return ReadName("tool style", kStyleNames, tool.Style);
      if (member == "opensBand") return ReadString(tool.OpensBand);
      return SkipValue(0);
    });
    if (!ok) return false;
    // A key is the one member every tool must have.
    if (!sawKey) return Fail("a tool has no key");
    layout.Tools.push_back(std::move(tool));
    return true;
  }

  bool ReadBand(CommandBarLayout& layout) {
    if (layout.Bands.size() >= kMaxLayoutBands) {
      return Fail("it lists more than " + FormatInteger(kMaxLayoutBands) + " bands");
    }
    Band band;
    bool sawName = false;
    bool ok = ReadObject([&](const std::string& member) {
      if (member == "name") {
        sawName = true;
        return ReadString(band.Name);
      }
      if (member == "caption") return ReadString(band.Caption);
      if (member == "kind") return ReadName("band kind", kKindNames, band.Kind);
      if (member == "visible") return ReadBool(member, band.Visible);
      if (member == "tools") {
        // Clearing here means a repeated "tools" member within one band replaces the earlier list
        // instead of adding to it.
        band.ToolKeys.clear();
        return ReadArray([&] {
          // Each key is read straight into a new last element. If the read fails, the whole load
          // fails, so the partial element is never used.
          band.ToolKeys.emplace_back();
          return ReadString(band.ToolKeys.back());
        });
      }
      return SkipValue(0);
    });
    if (!ok) return false;
    if (!sawName) return Fail("a band has no name");
    layout.Bands.push_back(std::move(band));
    return true;
  }

  std::string_view text_;
  size_t position_ = 0;
  std::string cause_;
};

Failure LoadFailure(const std::string& path, const std::string& cause) {
  return Failure{"Unable to load the layout " + path + ": " + cause + "."};
}

std::string TooLarge() {
  return "it is larger than " + FormatInteger(kMaxLayoutFileBytes) + " bytes";
}

}  // namespace

std::string WriteLayoutText(const CommandBarLayout& layout) {
  std::string out;
  // This only reserves room ahead: about 256 bytes for each tool or band, plus room for the
  // framing text.
  out.reserve(256 * (layout.Tools.size() + layout.Bands.size()) + 128);
  out.append("{\r\n  ");
  AppendMember(out, "format", kFormatName);
  out.append(",\r\n  ");
  AppendMember(out, "version", kFormatVersion);
  out.append(",\r\n  \"tools\": ");
  // The first list's ending holds the comma and the "bands" member name, so the second list
  // follows straight on.
  AppendList(out, layout.Tools, AppendTool, ",\r\n  \"bands\": ");
  AppendList(out, layout.Bands, AppendBand, "\r\n}\r\n");
  return out;
}

Expected<CommandBarLayout> ReadLayoutText(std::string_view text, const std::string& path) {
  // Text over the limit is refused before parsing starts.
  if (text.size() > kMaxLayoutFileBytes) return LoadFailure(path, TooLarge());
  CommandBarLayout layout;
  LayoutReader reader(text);
  if (!reader.ReadLayout(layout)) return LoadFailure(path, reader.Cause());
  // After the syntax has passed, CheckLayout tests the layout as a whole, and its message is added
  // after the path.
  Status sound = CheckLayout(layout);
  if (!sound) return Failure{"Unable to load the layout " + path + ": " + sound.message()};
  return layout;
}

Status SaveLayoutFile(const CommandBarLayout& layout, const std::string& path) {
  // The file is written through WriteFilesAtomically, with the text produced by WriteLayoutText.
  return WriteFilesAtomically({OutputFile{path, WriteLayoutText(layout)}});
}

Expected<CommandBarLayout> LoadLayoutFile(const std::string& path) {
  std::error_code error;
  // A size error is not reported here; ReadWholeFile is left to fail on a file it cannot read.
  uintmax_t size = std::filesystem::file_size(path, error);
  // A file too large is refused before it is read into memory.
  if (!error && size > kMaxLayoutFileBytes) return LoadFailure(path, TooLarge());
  Expected<std::string> text = ReadWholeFile(path);
  if (!text) return text.failure();
  // ReadLayoutText checks the size again, this time on the text that was actually read.
  return ReadLayoutText(*text, path);
}

}  // namespace morvane
