// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The logic's texts through the window's translator, and templates filled in after translation.

#include "text/translation.h"

#include <atomic>

namespace quilvane {
namespace {

// Set once at start (and by tests between languages); read from the
// threads that rate puzzles, hence atomic.
std::atomic<Translator> translator{nullptr};

}  // namespace

void SetTranslator(Translator to) { translator.store(to); }

std::string Tr(const char* context, const char* source) {
  const Translator to = translator.load();
  return to != nullptr ? to(context, source) : std::string(source);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
    const std::size_t number = static_cast<std::size_t>(next - '0');
    if (pattern[k] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
      text += arguments.begin()[number - 1];
      ++k;
    } else {
      text += pattern[k];
    }
  }
  return text;
}

}  // namespace quilvane
