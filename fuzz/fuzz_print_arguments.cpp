// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The command line's printing options on arbitrary arguments (the bytes cut
// at each NUL, as a shell hands them over): every command is either taken,
// within the limits a booklet keeps, or refused with a message.

#include <QCommandLineParser>
#include <cstdint>
#include <string_view>
#include <variant>

#include "fuzz_checks.h"
#include "printing/booklet.h"
#include "printing/print_request.h"

namespace {

using quilvane::fuzzing::Require;

// Splits the bytes at each NUL, after the program name. Because the loop runs while start is at
// most the size, a trailing NUL or an empty input adds one empty argument: "a\0b" gives quilvane,
// a, b, and no bytes give quilvane and "". When no NUL is left, find returns npos and min clamps
// it to the end.
QStringList ArgumentsOf(std::string_view bytes) {
  QStringList arguments{"quilvane"};
  std::size_t start = 0;
  while (start <= bytes.size()) {
    const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
    arguments << QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(end - start));
    start = end + 1;
  }
  return arguments;
}

// Checks a request that was taken against what the parser saw, including a count, when one is
// given, within 1 to kMostPuzzles.
void CheckRequest(const quilvane::PrintRequest& request, const QCommandLineParser& parser) {
  Require(!request.output.isEmpty(), "a request without a PDF to write");
  Require(request.output == parser.value("print-pdf"), "the PDF is not the one named");
  Require(!request.count || (*request.count >= 1 && *request.count <= quilvane::kMostPuzzles),
          "a count past the limits");
  Require(quilvane::IsPerPageChoice(request.perPage), "a number to a page that is not offered");
  // Exactly one of the two holds: a named file with no levels, or levels with no file.
  Require(request.source.isEmpty() != request.levels.empty(), "levels with a file, or new puzzles without a level");
  Require(request.solutions == parser.isSet("solutions"), "solutions not as asked");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QCommandLineParser parser;
  parser.addPositionalArgument("FILE", "A puzzle file.");
  quilvane::DescribePrintOptions(parser);
  const bool parsed = parser.parse(ArgumentsOf(std::string_view(reinterpret_cast<const char*>(data), size)));
  // The request is read even when parsing failed. An empty result means printing was not asked
  // for; otherwise it holds a refusal message or a request.
  const auto reading = quilvane::ReadPrintRequest(parser);
  if (!parsed) Require(!parser.errorText().isEmpty(), "a parse error without a message");
  // An empty result is allowed only if none of the three printing options was set.
  if (!reading) {
    Require(!parser.isSet("print-pdf") && !parser.isSet("count") && !parser.isSet("solutions"),
            "printing options passed over in silence");
    return 0;
  }
  if (const QString* problem = std::get_if<QString>(&*reading)) {
    Require(!problem->isEmpty(), "a refusal without a message");
    return 0;
  }
  CheckRequest(std::get<quilvane::PrintRequest>(*reading), parser);
  return 0;
}
