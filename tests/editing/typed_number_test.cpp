// The numbers users type into the editor's boxes, and their 16-bit form.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "support/number_text.h"

namespace morvane {
namespace {

// Each case pairs typed text with the number ParseTypedNumber must return, or with nothing when
// the text must be refused.
struct TypedNumberCase {
  std::string_view text;
  std::optional<double> number;
};

// Only the C locale's decimal form is accepted: an optional sign, digits with an optional point,
// and an optional exponent. Spaces around the number are allowed, as "  42 " shows. A tab, a comma
// as the point, hex, inf, nan and 1e400, which is beyond double's range, are all refused.
TEST(TypedNumberTest, ReadsDecimalNumbersInTheCLocale) {
  const TypedNumberCase cases[] = {
      {"12", 12},        {"-7", -7},          {"+3", 3},        {"  42 ", 42},
      {"12.5", 12.5},    {".5", 0.5},         {"5.", 5},        {"-0.25", -0.25},
      {"1e3", 1000},     {"2.5E-1", 0.25},    {"1E+2", 100},    {"-4e0", -4},
      {"12,5", {}},      {"", {}},            {"  ", {}},       {"-", {}},
      {".", {}},         {"1e", {}},          {"1e+", {}},      {"e3", {}},
      {"1 2", {}},       {"--1", {}},         {"+-1", {}},      {"1.2.3", {}},
      {"0x10", {}},      {"inf", {}},         {"nan", {}},      {"12a", {}},
      {"1e400", {}},     {"\t5", {}},
  };
  for (const TypedNumberCase& c : cases) {
    // The message quotes the failing text, so leading and trailing spaces show in the report.
    EXPECT_EQ(ParseTypedNumber(c.text), c.number) << '"' << c.text << '"';
  }
}

struct Int16Case {
  std::string_view text;
  std::optional<int16_t> value;
};

// Halves round to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2. Rounding
// comes before the range check, so 32767.4 becomes 32767 and is kept, while 32767.5 becomes 32768
// and is refused. Likewise -32768.5 rounds to the even -32768 and is kept.
TEST(TypedNumberTest, ConvertsToSixteenBitsByNearestHalvesToEvenWithinRange) {
  const Int16Case cases[] = {
      {"12.5", 12},        {"13.5", 14},        {"-2.5", -2},       {"12.4", 12},
      {"12.6", 13},        {"32767", 32767},    {"32767.4", 32767}, {"32767.5", {}},
      {"32768", {}},       {"-32768", -32768},  {"-32768.5", -32768}, {"-32769", {}},
      {"1e5", {}},         {"3.2767e4", 32767}, {"abc", {}},
  };
  for (const Int16Case& c : cases) {
    EXPECT_EQ(ParseTypedInt16(c.text), c.value) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace morvane
