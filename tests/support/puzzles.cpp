// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reads the puzzle table the tests and benchmarks share.

#include "puzzles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quilvane {

std::vector<Puzzle> LoadPuzzles() {
  std::ifstream in(QUILVANE_PUZZLES_TSV);
  if (!in) throw std::runtime_error("cannot open " QUILVANE_PUZZLES_TSV);
  std::vector<Puzzle> puzzles;
  std::string line;
  std::getline(in, line);  // column names
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Puzzle puzzle;
    std::string steps;
    std::getline(fields, puzzle.name, '\t');
    std::getline(fields, puzzle.givens, '\t');
    std::getline(fields, steps, '\t');
    std::getline(fields, puzzle.result, '\t');
    if (puzzle.name.empty()) continue;
    puzzle.steps = std::stoll(steps);
    puzzles.push_back(puzzle);
  }
  return puzzles;
}

std::vector<std::string> LoadPuzzleSet(const std::string& file) {
  const std::string path = std::string(QUILVANE_PUZZLE_SETS_DIR) + "/" + file;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<std::string> puzzles;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // Some sets lead each puzzle with a name and a tab: the puzzle ends the line.
    if (line.size() >= 81 && line[0] != '#') puzzles.push_back(line.substr(line.size() - 81));
  }
  return puzzles;
}

Puzzle PuzzleNamed(const std::string& name) {
  for (Puzzle& puzzle : LoadPuzzles()) {
    if (puzzle.name == name) return puzzle;
  }
  throw std::runtime_error("no puzzle named " + name);
}

}  // namespace quilvane
