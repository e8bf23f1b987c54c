// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How fast puzzle texts are read and saved games written, and how much heap a
// read takes, on inputs from 1 MB up to the 16 MB limit:
//
//   read/list/<puzzles>        one-line puzzles; 49151 is the size of the
//                              sudoku17 collection, 204600 about the limit
//   read/file/sudoku17_royle   the real sudoku17 file, title line and all
//                              (../shared/puzzle-files; skipped without it)
//   read/boxed_grids/<MiB>     nine-line grids drawn with | - + and blanks
//   read/blank_lines/<MiB>     nothing but line ends: the most lines per byte
//   read/one_comment/<MiB>     a single comment line as long as the input
//   read/saved_game/<MiB>      a saved game whose cells hold long escaped texts
//   write/saved_game/<MiB>     WritePuzzleFile of the same grid
//
// Each family reports bytes/s, heap (the most heap a single call held on
// top of its input, result included) and, last, its fitted complexity against
// the input size, which should come out O(N). Every iteration checks what was
// read, so a wrong reading fails the run instead of looking fast.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <variant>

#include "puzzle_text/puzzle_reading.h"
#include "puzzle_text/saved_game.h"

namespace {

// Counts live heap bytes, to measure what a read holds at its peak.
std::atomic<std::size_t> gLiveBytes{0};
std::atomic<std::size_t> gPeakBytes{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  const std::size_t live = gLiveBytes.fetch_add(size) + size;
  std::size_t peak = gPeakBytes.load();
  while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
  }
  return static_cast<char*>(block) + kHeader;
}

void Release(void* pointer) {
  if (pointer == nullptr) return;
  char* block = static_cast<char*>(pointer) - kHeader;
  gLiveBytes.fetch_sub(*reinterpret_cast<std::size_t*>(block));
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }

namespace {

using quilvane::CellContent;
using quilvane::CellKind;
using quilvane::PuzzleCells;
using quilvane::PuzzleText;
using quilvane::ReadError;

constexpr std::size_t kMiB = std::size_t{1} << 20;
const std::string kLine = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kBoxed =
    "+-------+-------+-------+\n| 5 3 . | . 7 . | . . . |\n| 6 . . | 1 9 5 | . . . |\n"
    "| . 9 8 | . . . | . 6 . |\n+-------+-------+-------+\n| 8 . . | . 6 . | . . 3 |\n"
    "| 4 . . | 8 . 3 | . . 1 |\n| 7 . . | . 2 . | . . 6 |\n+-------+-------+-------+\n"
    "| . 6 . | . . . | 2 8 . |\n| . . . | 4 1 9 | . . 5 |\n| . . . | . 8 . | . 7 9 |\n"
    "+-------+-------+-------+\n\n";

// Whole repetitions of the unit, at most bytes long.
std::string Repeated(const std::string& unit, std::size_t bytes) {
  std::string text;
  text.reserve(bytes);
  while (text.size() + unit.size() <= bytes) text += unit;
  return text;
}

// A grid with long texts of mixed bytes, saving to about bytes.
PuzzleCells GridOfAbout(std::size_t bytes) {
  // 11 bytes that escape to 17: the line end and the two bytes of an 'é' take three each.
  const std::string unit = "12345678\n\xC3\xA9";
  PuzzleCells cells;
  for (int i = 0; i < quilvane::kCellCount; ++i) {
    const CellKind kind = i % 3 == 0 ? CellKind::Given : i % 3 == 1 ? CellKind::Entry : CellKind::Temporary;
    cells[i] = CellContent{kind, Repeated(unit, bytes / 81 / 2)};
  }
  return cells;
}

// Set when a run reads or writes wrongly; the program then exits non-zero.
// The run is not skipped: this libbenchmark crashes fitting the complexity of
// a family with a skipped run.
bool gFailed = false;

void Fail(const benchmark::State& state, const char* what) {
  if (!gFailed) std::fprintf(stderr, "puzzle_text_bench: %s (argument %ld)\n", what, static_cast<long>(state.range(0)));
  gFailed = true;
}

void Finish(benchmark::State& state, std::size_t inputBytes, std::size_t peakHeap) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inputBytes));
  state.SetComplexityN(static_cast<std::int64_t>(inputBytes));
  state.counters["heap"] = benchmark::Counter(static_cast<double>(peakHeap), benchmark::Counter::kDefaults,
                                              benchmark::Counter::kIs1024);
}

// Reads the input every iteration; check says whether the reading is right.
template <typename Check>
void MeasureRead(benchmark::State& state, const std::string& input, Check check) {
  std::size_t peakHeap = 0;
  for (auto _ : state) {
    const std::size_t before = gLiveBytes.load();
    gPeakBytes.store(before);
    const auto result = quilvane::ReadPuzzles(input);
    peakHeap = std::max(peakHeap, gPeakBytes.load() - before);
    if (!check(result)) Fail(state, "the input read wrongly");
  }
  Finish(state, input.size(), peakHeap);
}

std::size_t PuzzleCount(const std::variant<PuzzleText, ReadError>& result) {
  const auto* text = std::get_if<PuzzleText>(&result);
  return text == nullptr ? 0 : text->puzzles.size();
}

bool FindsNoPuzzle(const std::variant<PuzzleText, ReadError>& result) {
  const auto* error = std::get_if<ReadError>(&result);
  return error != nullptr && error->line == 0 && error->message.rfind("No puzzle found", 0) == 0;
}

std::size_t MiB(const benchmark::State& state) {
  return std::min(quilvane::kMaxPuzzleBytes, kMiB * static_cast<std::size_t>(state.range(0)));
}

void BM_ReadList(benchmark::State& state) {
  const std::size_t puzzles = static_cast<std::size_t>(state.range(0));
  const std::string input = Repeated(kLine + "\n", puzzles * (kLine.size() + 1));
  MeasureRead(state, input, [&](const auto& result) { return PuzzleCount(result) == puzzles; });
}

void BM_ReadSudoku17File(benchmark::State& state) {
  std::ifstream in(QUILVANE_SHARED_PUZZLE_FILES "/sudoku17_royle.txt", std::ios::binary);
  if (!in) return state.SkipWithError("../shared/puzzle-files/sudoku17_royle.txt is not here");
  const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  MeasureRead(state, input, [](const auto& result) {
    const auto* text = std::get_if<PuzzleText>(&result);
    return text != nullptr && text->puzzles.size() == 49151 && text->skipped == 0 && text->puzzles[0].line == 2;
  });
}

void BM_ReadBoxedGrids(benchmark::State& state) {
  const std::string input = Repeated(kBoxed, MiB(state));
  const std::size_t grids = input.size() / kBoxed.size();
  MeasureRead(state, input, [&](const auto& result) { return PuzzleCount(result) == grids; });
}

void BM_ReadBlankLines(benchmark::State& state) {
  MeasureRead(state, std::string(MiB(state), '\n'), FindsNoPuzzle);
}

void BM_ReadOneComment(benchmark::State& state) {
  MeasureRead(state, "#" + std::string(MiB(state) - 1, 'x'), FindsNoPuzzle);
}

void BM_ReadSavedGame(benchmark::State& state) {
  const PuzzleCells cells = GridOfAbout(MiB(state));
  const std::string input = quilvane::WritePuzzleFile(cells).value_or("");
  MeasureRead(state, input, [&](const auto& result) {
    const auto* text = std::get_if<PuzzleText>(&result);
    return text != nullptr && text->savedGame == cells;
  });
}

void BM_WriteSavedGame(benchmark::State& state) {
  const PuzzleCells cells = GridOfAbout(MiB(state));
  std::size_t written = 0;
  std::size_t peakHeap = 0;
  for (auto _ : state) {
    const std::size_t before = gLiveBytes.load();
    gPeakBytes.store(before);
    const std::optional<std::string> file = quilvane::WritePuzzleFile(cells);
    peakHeap = std::max(peakHeap, gPeakBytes.load() - before);
    if (!file) Fail(state, "a grid under the limit was too large to save");
    written = file ? file->size() : 0;
  }
  Finish(state, written, peakHeap);
}

}  // namespace

BENCHMARK(BM_ReadList)->Name("read/list")->Arg(12288)->Arg(49151)->Arg(204600)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSudoku17File)->Name("read/file/sudoku17_royle")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBoxedGrids)->Name("read/boxed_grids")->Arg(1)->Arg(4)->Arg(16)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBlankLines)->Name("read/blank_lines")->Arg(1)->Arg(4)->Arg(16)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOneComment)->Name("read/one_comment")->Arg(1)->Arg(4)->Arg(16)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSavedGame)->Name("read/saved_game")->Arg(1)->Arg(4)->Arg(16)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSavedGame)->Name("write/saved_game")->Arg(1)->Arg(4)->Arg(16)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::size_t matched = benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return gFailed || matched == 0 ? 1 : 0;
}
