// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The hook through which the logic's texts reach the user's language: the
// logic has no toolkit, so the window lends it its translator.

#include <initializer_list>
#include <string>
#include <string_view>

namespace quilvane {

// Gives `source` in the user's language as UTF-8, or `source` itself when
// there is no translation. `context` names the part of the program the text
// belongs to, as the translators see it.
using Translator = std::string (*)(const char* context, const char* source);

// nullptr puts the texts back as written (English).
void SetTranslator(Translator translator);

// A text a person reads, in the user's language. The translation tools know
// this name, so every literal passed here lands in the catalogue.
std::string Tr(const char* context, const char* source);

// Marks a literal for the catalogue where it is only stored (a table of
// names); it is translated where it is shown, with Tr.
#define QUILVANE_TR_NOOP(context, source) (source)

// Fills the markers %1 to %9 of a (translated) template with `arguments`,
// in one pass, so that an argument that holds "%2" stays as it is. A
// translation may put the markers in any order.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace quilvane
