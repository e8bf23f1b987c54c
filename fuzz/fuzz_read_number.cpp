// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// ReadNumber on arbitrary bytes, checked against two readings written
// differently: one on digit strings, one through strtod.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "grid/numeric_reading.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (!IsBlank(c)) kept += c;
  }
  return kept;
}

// Cuts the number out of the blank-free text with string searches, then
// decides saturation by the length of the digit string and rounding by
// comparing the fraction's digits with "5", so no arithmetic can overflow.
std::int16_t ReadByDigitStrings(std::string_view text) {
  const std::string s = WithoutBlanks(text);
  std::size_t at = 0;
  bool negative = false;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
    negative = s[at] == '-';
    ++at;
  }
  std::size_t wholeEnd = s.find_first_not_of(kDigits, at);
  if (wholeEnd == std::string::npos) wholeEnd = s.size();
  std::string whole = s.substr(at, wholeEnd - at);
  std::string fraction;
  if (wholeEnd < s.size() && s[wholeEnd] == '.') {
    std::size_t fractionEnd = s.find_first_not_of(kDigits, wholeEnd + 1);
    if (fractionEnd == std::string::npos) fractionEnd = s.size();
    fraction = s.substr(wholeEnd + 1, fractionEnd - wholeEnd - 1);
  }
  whole.erase(0, whole.find_first_not_of('0'));      // npos clears an all-zero run
  fraction.erase(fraction.find_last_not_of('0') + 1);  // npos + 1 == 0 likewise

  // Six significant digits are already past 32768, whatever the fraction.
  long magnitude = whole.size() > 5 ? 100000 : (whole.empty() ? 0 : std::stol(whole));
  // With trailing zeros gone, comparing digit strings compares the fractions.
  const int versusHalf = fraction.empty() ? -1 : fraction.compare("5");
  if (versusHalf > 0 || (versusHalf == 0 && magnitude % 2 == 1)) ++magnitude;

  if (negative) return static_cast<std::int16_t>(-std::min(magnitude, 32768L));
  return static_cast<std::int16_t>(std::min(magnitude, 32767L));
}

// strtod takes the longest number it can from the front, like ReadNumber, as
// long as nothing it knows beyond that (exponents, hex, inf, other spaces) is
// present; nearbyint rounds ties to even in the default rounding mode. At 15
// characters a double holds every such number closely enough that no value
// short of a tie can round as one.
bool ReadsThroughStrtod(std::string_view text, std::int16_t& reading) {
  for (char c : text) {
    if (!IsBlank(c) && kDigits.find(c) == std::string_view::npos && c != '+' && c != '-' &&
        c != '.') {
      return false;
    }
  }
  const std::string s = WithoutBlanks(text);
  if (s.size() > 15) return false;
  const double rounded = std::nearbyint(std::strtod(s.c_str(), nullptr));
  reading = static_cast<std::int16_t>(rounded > 32767 ? 32767 : rounded < -32768 ? -32768 : rounded);
  return true;
}

[[noreturn]] void Mismatch(const char* which, std::string_view text, int got, int expected) {
  std::fprintf(stderr, "ReadNumber disagrees with the %s reading: got %d, expected %d for \"", which,
               got, expected);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fprintf(stderr, "\"\n");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::int16_t got = quilvane::ReadNumber(text);

  const std::int16_t byDigits = ReadByDigitStrings(text);
  if (got != byDigits) Mismatch("digit-string", text, got, byDigits);

  std::int16_t byStrtod = 0;
  if (ReadsThroughStrtod(text, byStrtod) && got != byStrtod) {
    Mismatch("strtod", text, got, byStrtod);
  }

  // A blank is skipped wherever it stands, so one more anywhere changes nothing.
  if (size > 0) {
    std::string padded(text);
    padded.insert(data[0] % (size + 1), 1, "\t\n "[data[size - 1] % 3]);
    const std::int16_t paddedReading = quilvane::ReadNumber(padded);
    if (paddedReading != got) Mismatch("blank-padded", padded, paddedReading, got);
  }
  return 0;
}
