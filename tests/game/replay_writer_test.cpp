// Writing replays: what the writer writes, the reader reads back the same;
// the inputs of the ticks played become runs; P stands for a pause.
#include "replay/replay_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ozzle {
namespace {

// Builds a TickRun in the field order count, keys, suicide, paused, with both flags off unless
// given.
TickRun RunOf(std::uint32_t count, HeldKeys keys, bool suicide = false, bool paused = false)
{
    return {count, keys, suicide, paused};
}

TEST(ReplayWriter, WhatItWritesReadsBackTheSame)
{
    const std::string sha(64, 'a');
    struct Case {
        const char* name;
        ReplayScript script;
    };
    // Each case covers different fields, and equality below compares the whole script, so any
    // field the writer drops or reads back changed fails the case.
    const Case cases[] = {
        {"header only", {.level = 1}},
        {"every header",
         {.level = 10, .rng = 4294967295u, .name = "Ann Lee", .levelFileSha256 = sha, .runs = {RunOf(3, {})}}},
        {"every letter alone",
         {.level = 2,
          .rng = 7,
          .runs = {RunOf(1, {.right = true}), RunOf(2, {.left = true}), RunOf(3, {.up = true}), RunOf(4, {.down = true}),
           RunOf(5, {.space = true}), RunOf(6, {}, true), RunOf(7, {}, false, true)}}},
        {"all letters at once",
         {.level = 3,
          .runs = {RunOf(kMaxRunLength, {true, true, true, true, true}, true, true), RunOf(1, {.right = true, .up = true}, false, true)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two-line comment must come out as two '#' lines, or its second line would be refused
        // as an unknown keyword.
        const std::string text = WriteReplay(c.script, "made by a test\nover two lines");
        const ParsedReplay parsed = ParseReplay(text);
        ASSERT_TRUE(parsed.script) << parsed.error.line << ": " << parsed.error.what << "\n" << text;
        EXPECT_EQ(*parsed.script, c.script) << text;
    }
}

TEST(ReplayWriter, CheckpointsStandAfterTheirTicksSplittingRuns)
{
    // Checkpoints at ticks 100, 200 and 250 split the 250-tick run into 100, 100 and 50, and the
    // one at 300 closes the second run.
    ReplayScript script{.level = 1,
                        .runs = {RunOf(250, {.right = true}), RunOf(50, {})},
                        .tenthScore = 900,
                        .nameTick = 260,
                        .checkpoints = {{0, 1}, {100, 0xabc}, {200, 2}, {250, 3}, {300, 4}, {301, 5}},
                        .exited = true};
    // Tick 0 and tick 301 have no place in a file: they are left out.
    EXPECT_EQ(WriteReplay(script),
              "ozzle-replay 1\nlevel 1\nrng 0\ntenth 900\nnamed 260\n"
              "100 R\n= 0000000000000abc\n100 R\n= 0000000000000002\n50 R\n= 0000000000000003\n"
              "50 -\n= 0000000000000004\nexit\n");

    const ParsedReplay parsed = ParseReplay(WriteReplay(script));
    ASSERT_TRUE(parsed.script) << parsed.error.line << ": " << parsed.error.what;
    // Only the four checkpoints that fall inside ticks 1 to 300 come back.
    EXPECT_EQ(parsed.script->checkpoints, (std::vector<Checkpoint>{{100, 0xabc}, {200, 2}, {250, 3}, {300, 4}}));
    // The split runs still add up: 100 + 100 + 50 + 50 = 300.
    EXPECT_EQ(TickCount(*parsed.script), 300u);
    EXPECT_EQ(parsed.script->tenthScore, 900);
    EXPECT_EQ(parsed.script->nameTick, 260u);
    EXPECT_TRUE(parsed.script->exited);
    // Written again, the split runs give the same text.
    EXPECT_EQ(WriteReplay(*parsed.script), WriteReplay(script));
}

TEST(ReplayWriter, WritesTheFileOzzleSolveAlwaysWrote)
{
    ReplayScript script{.level = 4, .runs = {RunOf(12, {.right = true}), RunOf(3, {}), RunOf(2, {.space = true})}};
    // The comment goes right after the version line with "# " before it; without tenth, named,
    // checkpoints or exit, only level, rng and the runs are written.
    EXPECT_EQ(WriteReplay(script, "Level D, made by ozzle-solve from its route."),
              "ozzle-replay 1\n# Level D, made by ozzle-solve from its route.\nlevel 4\nrng 0\n12 R\n3 -\n2 S\n");
}

TEST(ReplayWriter, LeavesOutWhatANameLineCannotHold)
{
    // A name holding a '#', a CR and a LF, with a leading space.
    ReplayScript script{.level = 1, .name = " Ann # 1\r\n"};
    const ParsedReplay parsed = ParseReplay(WriteReplay(script));
    ASSERT_TRUE(parsed.script);
    // The '#' is dropped where it stood, leaving two spaces, and the leading space and line ending
    // are gone.
    EXPECT_EQ(parsed.script->name, "Ann  1");
}

TEST(ReplayWriter, TicksWithTheSameInputShareARunUpToTheLongestALineHolds)
{
    ReplayScript script;
    TickInput right;
    right.keys.right = true;
    TickInput paused = right;
    paused.paused = true;
    TickInput named;
    named.highScoreName = "Ann";

    // The three right ticks share one run; the paused tick then starts its own, and so does the
    // next right tick.
    for (int i = 0; i < 3; ++i) AppendTick(script, right);
    AppendTick(script, paused);
    AppendTick(script, right);
    // The name does not enter the run, so the named tick and the empty tick after it share a run
    // of 2.
    AppendTick(script, named);
    AppendTick(script, TickInput{});
    const std::vector<TickRun> expected = {RunOf(3, {.right = true}), RunOf(1, {.right = true}, false, true),
                                           RunOf(1, {.right = true}), RunOf(2, {})};
    EXPECT_EQ(script.runs, expected);
    EXPECT_EQ(script.name, "Ann");
    EXPECT_EQ(script.nameTick, 6u);  // the tick the name came with

    // A run one tick short of the limit: the first append fills it to kMaxRunLength and the second
    // must start a new run.
    script.runs = {RunOf(kMaxRunLength - 1, {})};
    AppendTick(script, TickInput{});
    AppendTick(script, TickInput{});
    EXPECT_EQ(script.runs, (std::vector<TickRun>{RunOf(kMaxRunLength, {}), RunOf(1, {})}));
}

TEST(ReplayFile, PMarksAPauseBeforeTheTickAndOldFilesStayValid)
{
    struct Case {
        const char* keys;
        bool valid;
        bool paused, suicide, right;
    };
    // P combines with other letters in any order, but a second P and the lower-case p are refused.
    const Case cases[] = {
        {"P", true, true, false, false},
        {"RKP", true, true, true, true},
        {"PR", true, true, false, true},
        {"K", true, false, true, false},
        {"-", true, false, false, false},
        {"PP", false, false, false, false},
        {"p", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const ParsedReplay parsed = ParseReplay(std::string("ozzle-replay 1\nlevel 1\n2 ") + c.keys + "\n");
        ASSERT_EQ(parsed.script.has_value(), c.valid) << parsed.error.what;
        if (!c.valid) continue;
        // InputOf turns a run back into the input each of its ticks had; a run carries no name, so
        // none comes back.
        const TickInput input = InputOf(parsed.script->runs.at(0));
        EXPECT_EQ(input.paused, c.paused);
        EXPECT_EQ(input.suicide, c.suicide);
        EXPECT_EQ(input.keys.right, c.right);
        EXPECT_FALSE(input.highScoreName);
    }
}

}  // namespace
}  // namespace ozzle
