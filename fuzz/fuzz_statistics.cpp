// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// ReadStatistics on arbitrary bytes: never a crash, an error on a line
// within the text, or statistics that keep solved within played and write
// and read back the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_checks.h"
#include "game/statistics.h"

namespace {

using quilvane::fuzzing::Require;
using quilvane::fuzzing::LineCount;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = quilvane::ReadStatistics(bytes);
  if (const auto* error = std::get_if<quilvane::ReadError>(&read)) {
    Require(!error->message.empty(), "an error without a message");
    Require(error->line >= 0 && error->line <= LineCount(bytes), "an error on a line outside the text");
    return 0;
  }
  const auto& statistics = std::get<quilvane::Statistics>(read);
  for (quilvane::Level level : quilvane::kLevels) {
    const quilvane::LevelRecord& record = statistics.Of(level);
    Require(record.solved >= 0 && record.solved <= record.played, "solved outside 0..played");
  }
  const auto reread = quilvane::ReadStatistics(quilvane::WriteStatistics(statistics));
  Require(std::holds_alternative<quilvane::Statistics>(reread), "written statistics do not read back");
  Require(std::get<quilvane::Statistics>(reread) == statistics, "written statistics read back as others");
  // What the window shows must not overflow on any file it accepted.
  for (quilvane::Level level : quilvane::kLevels) {
    quilvane::Statistics copy = statistics;
    copy.Solved(level, 999'999'999);
    (void)copy.AverageSeconds(level);
  }
  return 0;
}
