// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// A small hand-written reader for OpenSudoku XML: tags, attributes and quotes only.

#include "puzzle_text/opensudoku_reading.h"

#include <algorithm>
#include <optional>

#include "text/translation.h"

namespace quilvane {
namespace {

constexpr std::size_t kCells = 81;

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
         c == '-' || c == '.';
}

// Walks the text keeping the line number as LineCursor counts it.
class XmlCursor {
 public:
  explicit XmlCursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ >= text_.size(); }
  int Line() const { return line_; }
  std::size_t At() const { return at_; }
  bool LooksAt(std::string_view what) const { return text_.substr(at_).starts_with(what); }

  // Moves to `to`, counting the line ends passed.
  void MoveTo(std::size_t to) {
    for (to = std::min(to, text_.size()); at_ < to; ++at_) {
      const char c = text_[at_];
      const bool crlf = c == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n';
      line_ += (c == '\n' || (c == '\r' && !crlf)) ? 1 : 0;
    }
  }
  // Moves past the next `what`, or to the end.
  void SkipPast(std::string_view what) {
    const std::size_t found = text_.find(what, at_);
    MoveTo(found == std::string_view::npos ? text_.size() : found + what.size());
  }
  void SkipSpaces() {
    while (!AtEnd() && IsSpace(text_[at_])) MoveTo(at_ + 1);
  }
  std::string_view Name() {
    const std::size_t start = at_;
    while (!AtEnd() && IsNameChar(text_[at_])) MoveTo(at_ + 1);
    return text_.substr(start, at_ - start);
  }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  // A quoted value, the cursor then past its closing quote; nothing when unclosed.
  std::optional<std::string_view> Quoted() {
    const char quote = Peek();
    if (quote != '"' && quote != '\'') return std::nullopt;
    const std::size_t end = text_.find(quote, at_ + 1);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view value = text_.substr(at_ + 1, end - at_ - 1);
    MoveTo(end + 1);
    return value;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// The tag's attributes up to its '>'; the data attribute's value if present.
std::optional<std::string_view> DataOfTag(XmlCursor& xml) {
  std::optional<std::string_view> data;
  while (!xml.AtEnd()) {
    xml.SkipSpaces();
    if (xml.Peek() == '>' || xml.LooksAt("/>")) break;
    const std::string_view name = xml.Name();
    xml.SkipSpaces();
    if (name.empty() || xml.Peek() != '=') return std::nullopt;  // damaged: the caller skips to '>'
    xml.MoveTo(xml.At() + 1);
    xml.SkipSpaces();
    const std::optional<std::string_view> value = xml.Quoted();
    if (!value) return std::nullopt;
    if (name == "data") data = value;
  }
  return data;
}

bool IsGameData(std::string_view data) {
  return data.size() == kCells && std::all_of(data.begin(), data.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One element or markup declaration from its '<' on.
void ReadMarkup(XmlCursor& xml, PuzzleText& found) {
  if (xml.LooksAt("<!--")) return xml.SkipPast("-->");
  if (xml.LooksAt("<![CDATA[")) return xml.SkipPast("]]>");
  if (xml.LooksAt("<?")) return xml.SkipPast("?>");
  const int line = xml.Line();
  xml.MoveTo(xml.At() + 1);
  if (xml.Name() != "game") return xml.SkipPast(">");
  const std::optional<std::string_view> data = DataOfTag(xml);
  xml.SkipPast(">");
  if (data && IsGameData(*data)) {
    found.puzzles.push_back(FoundPuzzle{GivensOfRun(*data), line, {}});
  } else if (found.skipped++ == 0) {
    found.firstSkipped = {line, 0, Tr("Reading", "this game's data is not 81 digits")};
  }
}

}  // namespace

bool IsOpenSudoku(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return false;
  text.remove_prefix(start);
  return text.starts_with("<?xml") || text.starts_with("<opensudoku");
}

std::variant<PuzzleText, ReadError> ReadOpenSudoku(std::string_view text) {
  XmlCursor xml(text);
  PuzzleText found;
  while (!xml.AtEnd()) {
    const std::size_t next = text.find('<', xml.At());
    xml.MoveTo(next == std::string_view::npos ? text.size() : next);
    if (!xml.AtEnd()) ReadMarkup(xml, found);
  }
  if (!found.puzzles.empty()) return found;
  if (found.skipped > 0) return ErrorOf(found.firstSkipped);
  return ReadError{0, Tr("Reading", "No puzzle found: this OpenSudoku collection holds no game")};
}

}  // namespace quilvane
