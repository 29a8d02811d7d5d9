#include "shapefiles/form_header_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "shapefiles/region_block_format.h"
#include "support/number_text.h"

namespace morvane {
namespace {

constexpr std::string_view kFormVersion = "VERSION";
constexpr std::string_view kFormBegin = "begin vb.form";
// The form description ends where the attributes (and then the code) begin.
constexpr std::string_view kAttributesStart = "Attribute ";

enum Property : size_t { ClientHeight, ClientWidth, Height, Top, Width, Left, PropertyCount };
enum class Axis { Horizontal, Vertical };

// The property names tried on each line, in this order; the first found applies.
struct PropertyPattern {
  std::string_view name;  // with the spaces around it that the match needs
  Property property;
  Axis axis;
};
constexpr std::array<PropertyPattern, 6> kPatterns{{
    {" ClientHeight ", ClientHeight, Axis::Vertical},
    {" ClientWidth ", ClientWidth, Axis::Horizontal},
    {" Height ", Height, Axis::Vertical},
    {" Top ", Top, Axis::Vertical},
    {" Width ", Width, Axis::Horizontal},
    {" Left ", Left, Axis::Horizontal},
}};

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when line begins with expected once each character is mapped by fold.
bool BeginsFolded(std::string_view line, std::string_view expected, char (*fold)(char)) {
  if (line.size() < expected.size()) return false;
  for (size_t index = 0; index < expected.size(); ++index) {
    if (fold(line[index]) != expected[index]) return false;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number: optional "-", digits, optional "." and digits; leading
// spaces, trailing spaces and a "'" comment after it are allowed.
std::optional<double> ParseDecimal(std::string_view text) {
  size_t comment = text.find('\'');
  if (comment != std::string_view::npos) text = text.substr(0, comment);
  text = TrimSpaces(text);

  size_t position = text.starts_with('-') ? 1 : 0;
  size_t digitsStart = position;
  while (position < text.size() && IsDigit(text[position])) ++position;
  if (position == digitsStart) return std::nullopt;
  if (position < text.size() && text[position] == '.') {
    size_t fractionStart = ++position;
    while (position < text.size() && IsDigit(text[position])) ++position;
    if (position == fractionStart) return std::nullopt;
  }
  if (position != text.size()) return std::nullopt;

  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Twips to pixels, rounded to nearest with halves to even; none when the
// result does not fit 32 bits.
std::optional<int32_t> ToPixels(double twips, int16_t twipsPerPixel) {
  // A screen never has fewer than one twip per pixel; 0 would divide by zero.
  double divisor = twipsPerPixel < 1 ? 1.0 : static_cast<double>(twipsPerPixel);
  double pixels = std::nearbyint(twips / divisor);
  if (!(pixels >= std::numeric_limits<int32_t>::min() &&
        pixels <= std::numeric_limits<int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int32_t>(pixels);
}

// The first pattern the line matches: the name, and an "=" somewhere after it.
const PropertyPattern* MatchPattern(std::string_view line) {
  for (const PropertyPattern& pattern : kPatterns) {
    size_t found = line.find(pattern.name);
    if (found == std::string_view::npos) continue;
    if (line.find('=', found + pattern.name.size()) != std::string_view::npos) return &pattern;
  }
  return nullptr;
}

// Int32 sums of a box's corner, kept in range for absurd sizes.
int32_t SaturatingAdd(int32_t first, int32_t second) {
  int64_t sum = static_cast<int64_t>(first) + second;
  sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(sum);
}

// The values found so far: the form's client size, and the box of the form
// or control being described.
class OutlineCollector {
 public:
  OutlineCollector(int16_t twipsPerPixelX, int16_t twipsPerPixelY)
      : twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {}

  void Handle(std::string_view line) {
    TakeValue(line);
    if (values_[Height] && values_[Width] && values_[Left] && values_[Top]) AddBox();
    if (values_[ClientWidth] && values_[ClientHeight]) AddClientSize();
  }

  FormHeader TakeHeader() { return std::move(header_); }

 private:
  void TakeValue(std::string_view line) {
    const PropertyPattern* pattern = MatchPattern(line);
    if (!pattern) return;
    std::optional<double> twips = ParseDecimal(line.substr(line.find('=') + 1));
    if (!twips) return;
    int16_t twipsPerPixel = pattern->axis == Axis::Horizontal ? twipsPerPixelX_ : twipsPerPixelY_;
    std::optional<int32_t> pixels = ToPixels(*twips, twipsPerPixel);
    if (!pixels) return;
    values_[pattern->property] = *pixels;
  }

  // The first complete box before any client size is the form's own size
  // (older forms state their outer size); every later one is a control.
  void AddBox() {
    if (formSeen_) {
      int32_t left = *values_[Left];
      int32_t top = *values_[Top];
      header_.steps.push_back({FormOutlineStep::Kind::Control, left, top,
                               SaturatingAdd(left, *values_[Width]),
                               SaturatingAdd(top, *values_[Height])});
    } else {
      header_.steps.push_back(
          {FormOutlineStep::Kind::FormSize, 0, 0, *values_[Width], *values_[Height]});
      values_[ClientWidth].reset();
      values_[ClientHeight].reset();
      formSeen_ = true;
    }
    for (Property property : {Height, Width, Left, Top}) values_[property].reset();
  }

  void AddClientSize() {
    header_.steps.push_back(
        {FormOutlineStep::Kind::FormSize, 0, 0, *values_[ClientWidth], *values_[ClientHeight]});
    formSeen_ = true;
    values_[ClientWidth].reset();
    values_[ClientHeight].reset();
  }

  int16_t twipsPerPixelX_;
  int16_t twipsPerPixelY_;
  // Unset until a line gives the value; a known value may be any number.
  std::array<std::optional<int32_t>, PropertyCount> values_;
  bool formSeen_ = false;
  FormHeader header_;
};

// True when the first line begins "VERSION" (any case) and the second
// "begin vb.form" (any case); the lines are a copy, left as they stood.
template <typename Lines>
bool BeginsAsForm(Lines lines) {
  if (lines.AtEnd() || !BeginsFolded(lines.Next(), kFormVersion, AsciiUpper)) return false;
  return !lines.AtEnd() && BeginsFolded(lines.Next(), kFormBegin, AsciiLower);
}

// Reads the description up to and including the marker line.
template <typename Lines>
FormHeader ReadHeaderLines(Lines& lines, int16_t twipsPerPixelX, int16_t twipsPerPixelY) {
  OutlineCollector collector(twipsPerPixelX, twipsPerPixelY);
  bool inDescription = true;
  while (!lines.AtEnd()) {
    std::string_view line = lines.Next();
    // Code kept in a form ("If Width = 0 Then") is not the form's description.
    if (line.starts_with(kAttributesStart)) inDescription = false;
    if (inDescription) collector.Handle(line);
    if (line == kVisualBasicPrefixes.marker) break;
  }
  return collector.TakeHeader();
}

}  // namespace

bool IsVisualBasicForm(const std::vector<std::string_view>& lines) {
  return BeginsAsForm(LineListReader(lines, 0));
}

bool IsVisualBasicForm(const LineReader& lines) { return BeginsAsForm(lines); }

FormHeaderReading ReadFormHeader(const std::vector<std::string_view>& lines,
                                 int16_t twipsPerPixelX, int16_t twipsPerPixelY) {
  LineListReader listed(lines, 0);
  FormHeaderReading reading;
  reading.header = ReadHeaderLines(listed, twipsPerPixelX, twipsPerPixelY);
  reading.nextLine = listed.LinesRead();
  return reading;
}

FormHeader ReadFormHeader(LineReader& lines, int16_t twipsPerPixelX, int16_t twipsPerPixelY) {
  return ReadHeaderLines(lines, twipsPerPixelX, twipsPerPixelY);
}

}  // namespace morvane
