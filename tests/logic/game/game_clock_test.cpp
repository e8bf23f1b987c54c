// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of the game clock: what holds it and how its time reads.

#include <gtest/gtest.h>

#include "game/game_clock.h"

namespace quilvane {
namespace {

using Hold = GameClock::Hold;

// A clock on a new puzzle at t = 0 with the window active.
GameClock Running() {
  // Restart(0, 0) starts from 0 s at time 0. Lifting the Finished hold is what lets a new clock
  // run.
  GameClock clock;
  clock.Restart(0, 0);
  clock.Set(Hold::Finished, false, 0);
  return clock;
}

TEST(GameClock, StandsStillUntilAPuzzleStarts) {
  GameClock clock;
  // A fresh clock reads 0 at any time until a puzzle starts.
  EXPECT_FALSE(clock.Running());
  EXPECT_EQ(clock.ElapsedMs(50'000), 0);
}

TEST(GameClock, CountsWhileRunning) {
  GameClock clock = Running();
  EXPECT_TRUE(clock.Running());
  // 61,999 ms reads as 61 s: seconds are whole and rounded down.
  EXPECT_EQ(clock.Seconds(61'999), 61);
}

struct HoldCase {
  const char* name;
  Hold hold;
};

class GameClockHolds : public testing::TestWithParam<HoldCase> {};

TEST_P(GameClockHolds, EachHoldStopsTheClockUntilLifted) {
  GameClock clock = Running();
  // Held from 10 s to 90 s, then freed. Five more seconds give 15 s, so the 80 s held are not
  // counted.
  clock.Set(GetParam().hold, true, 10'000);
  EXPECT_FALSE(clock.Running());
  EXPECT_EQ(clock.ElapsedMs(90'000), 10'000);
  clock.Set(GetParam().hold, false, 90'000);
  EXPECT_EQ(clock.ElapsedMs(95'000), 15'000);
}

TEST_P(GameClockHolds, AnotherHoldKeepsItStillWhenOneIsLifted) {
  GameClock clock = Running();
  // Picks a second hold distinct from the one under test: Inactive when the parameter is Paused,
  // otherwise Paused.
  const Hold other = GetParam().hold == Hold::Paused ? Hold::Inactive : Hold::Paused;
  clock.Set(GetParam().hold, true, 1'000);
  clock.Set(other, true, 2'000);
  // Lifting the first hold at 3 s leaves the other in force, so the time stays at the 1 s counted
  // before any hold.
  clock.Set(GetParam().hold, false, 3'000);
  EXPECT_FALSE(clock.Running());
  EXPECT_EQ(clock.ElapsedMs(9'000), 1'000);
}

INSTANTIATE_TEST_SUITE_P(Holds, GameClockHolds,
                         testing::Values(HoldCase{"Inactive", Hold::Inactive}, HoldCase{"Search", Hold::Search},
                                         HoldCase{"Paused", Hold::Paused}, HoldCase{"Finished", Hold::Finished}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameClock, RestartCarriesOnFromASavedTime) {
  GameClock clock = Running();
  // Restart(754, 20000) carries on from 754 s, so one second later it reads 755 s.
  clock.Restart(754, 20'000);
  EXPECT_EQ(clock.Seconds(21'000), 755);
  clock.Set(Hold::Paused, true, 21'000);
  // The Paused hold survives a Restart, so 10 s after restarting from 0 the clock still reads 0.
  clock.Restart(0, 30'000);
  EXPECT_EQ(clock.ElapsedMs(40'000), 0);
}

TEST(GameClock, NeverCountsBackwards) {
  GameClock clock = Running();
  // A time before the start reads 0 rather than a negative span.
  EXPECT_EQ(clock.ElapsedMs(-500), 0);
}

struct TextCase {
  std::int64_t seconds;
  const char* text;
};

class ClockTexts : public testing::TestWithParam<TextCase> {};

TEST_P(ClockTexts, ReadsAsMinutesAndSeconds) { EXPECT_EQ(ClockText(GetParam().seconds), GetParam().text); }

// Under an hour the text is m:ss, and from an hour on it is h:mm:ss. For 3723 s that is 1 h 2 min
// 3 s. Hours are not capped, and negative times read 0:00.
INSTANTIATE_TEST_SUITE_P(Times, ClockTexts,
                         testing::Values(TextCase{0, "0:00"}, TextCase{7, "0:07"}, TextCase{754, "12:34"},
                                         TextCase{3599, "59:59"}, TextCase{3723, "1:02:03"},
                                         TextCase{360'000, "100:00:00"}, TextCase{-5, "0:00"}));

}  // namespace
}  // namespace quilvane
