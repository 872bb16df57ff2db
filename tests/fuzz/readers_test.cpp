/*
 * Feeds the readers bytes they must survive, in two passes. The first goes through the whole list
 * with each reader's own sample, an empty input, very deep nesting and random damage; the second
 * replays fixed inputs against readers looked up by name. Both take the logged errors after a read
 * only where the reader declares that it logs them.
 */
#include "fuzz/readers.h"

#include <algorithm>
#include <random>

#include "support/engine_test.h"

namespace rozized::fuzz {
namespace {

using ReadersTest = engine::EngineTest;

TEST_F(ReadersTest, AcceptTheirSamplesAndOutliveDamagedOnes) {
    engine::SetPrintedLogLevel(engine::LogLevel::Error);
    // The fixed seed repeats the same damage on each run, so a failure can be replayed.
    std::mt19937 dice(1);
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        const std::string sample = reader.sample();
        const auto takeErrors = [&] {
            if (reader.logsErrors) TakeErrors();
        };
        EXPECT_TRUE(reader.read(sample));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        EXPECT_EQ(reader.read(""), reader.acceptsEmpty);
        takeErrors();
        EXPECT_NO_THROW(reader.read(R"({"a":)" + std::string(200000, '[')));
        takeErrors();
        for (int round = 0; round < 300; ++round) {
            std::string bytes = sample;
            // Rounds 0, 1 and 2 damage one, two and three bytes, then the count starts over. The
            // modulo needs a sample that is not empty.
            for (int damage = 0; damage <= round % 3; ++damage)
                bytes[dice() % bytes.size()] = static_cast<char>(dice());
            if (round % 4 == 0) bytes.resize(dice() % bytes.size());
            EXPECT_NO_THROW(reader.read(bytes)) << testing::PrintToString(bytes);
            takeErrors();
        }
    }
}

/// What the fuzzer has found, so that it stays mended; the sanitizers tell most of these.
TEST_F(ReadersTest, OutliveWhatTheFuzzerFound) {
    engine::SetPrintedLogLevel(engine::LogLevel::Error);
    const std::pair<std::string_view, std::string> findings[] = {
        // A year that the clock cannot hold overflowed it.
        {"snapshot-reply", R"({"status":"success","files":[{"creation_date":"1013-05-02","name":"a","url":""}]})"},
        {"rewards", R"({"<GiftsLeft>k__BackingField":0,"<TimerStartTime>k__BackingField":"02/28/7026 03:01:25"})"},
    };
    for (const auto& [name, bytes] : findings) {
        SCOPED_TRACE(name);
        // Names are compared by their text. Readers() must give the same storage at each call, as
        // the iterator is checked against another call's end.
        const auto reader = std::ranges::find(Readers(), name, &Reader::name);
        ASSERT_NE(reader, Readers().end());
        EXPECT_NO_THROW(reader->read(bytes));
        if (reader->logsErrors) TakeErrors();
    }
}

}  // namespace
}  // namespace rozized::fuzz
