// The journal of committed items: a run stopped part way goes on from it and prints what an
// uninterrupted run prints, without searching again what it holds; a damaged end is cut off;
// a journal of another program is refused.
#include "frame/search/journal.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/search/counting_sink.hpp"
#include "frame/search/runner.hpp"
#include "frame/search/tests/weekly_search.hpp"
#include "frame/testing.hpp"

namespace {

using frame::search::Flow;
using frame::search::Journal;
using frame::search::JournalError;

using frame::search::testing::items_searched;

// 120 items without a pause.
class FiveWeekSearch : public frame::search::testing::WeeklySearch {
 public:
  FiveWeekSearch() : WeeklySearch(120) {}
};

// A tally per item, as a search that reports only counts gives it.
struct Tally {
  int item;
  std::int64_t squares;
};

class TallySearch : public FiveWeekSearch {
 public:
  using Found = Tally;
  template <class Sink>
  Flow run(const int& item, Sink& sink) {
    ++items_searched;
    return sink(Tally{item, 3 * std::int64_t{item}});
  }
};

class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("journal-test-" + std::to_string(::getpid()) + ".journal");
    std::filesystem::remove(path_);
  }
  void TearDown() override { std::filesystem::remove(path_); }

  // The program's output: a block every 7th square, then the count; with a journal, and
  // stopped after `stop_after` squares when that is not 0.
  std::string listing(bool journalled, int workers, std::int64_t stop_after = 0) {
    return frame::testing::run_in_memory(
        [&](frame::Console& console) {
          auto sink = frame::search::counting_sink<std::int64_t>(
              console, 7, [](frame::Console& out, std::int64_t number, const std::int64_t& v) {
                out.print("%lld: %lld\n", static_cast<long long>(number),
                          static_cast<long long>(v));
              });
          auto until = [&](const std::int64_t& found) {
            const Flow flow = sink(found);
            return sink.count() == stop_after ? Flow::stop : flow;
          };
          std::optional<Journal> journal;
          if (journalled) journal.emplace(path_.string(), "five-weeks");
          Journal* used = journal ? &*journal : nullptr;
          if (stop_after > 0) {
            if (frame::search::run_journalled(FiveWeekSearch(), until, used, &console, workers) ==
                Flow::stop) {
              return;
            }
          } else {
            frame::search::run_journalled(FiveWeekSearch(), sink, used, &console, workers);
          }
          console.print("count %lld\n", static_cast<long long>(sink.count()));
        },
        "");
  }

  std::filesystem::path path_;
};

TEST_F(JournalTest, AStoppedRunGoesOnFromItsJournalAsIfNeverStopped) {
  const std::string uninterrupted = listing(false, 1);
  ASSERT_NE(uninterrupted.find("7: 401\n"), std::string::npos);  // items 1, 2, 3 find 6
  ASSERT_NE(uninterrupted.find("count 240\n"), std::string::npos);
  for (const int workers : {1, 3}) {
    std::filesystem::remove(path_);
    // Stopped within item 17 (items 0 to 16 find 31 squares, square 32 is the first of item
    // 17's two): items 0 to 16 are in the journal, item 17 is searched again.
    listing(true, workers, 32);
    items_searched = 0;
    EXPECT_EQ(listing(true, workers), uninterrupted) << workers;
    EXPECT_EQ(items_searched, 120 - 17) << workers;
    // The journal now holds the whole run: nothing is searched again.
    items_searched = 0;
    EXPECT_EQ(listing(true, workers), uninterrupted) << workers;
    EXPECT_EQ(items_searched, 0) << workers;
  }
}

TEST_F(JournalTest, TalliesAreHandedBackOneByOne) {
  std::vector<std::pair<int, std::int64_t>> first;
  std::vector<std::pair<int, std::int64_t>> again;
  for (auto* seen : {&first, &again}) {
    Journal journal(path_.string(), "tallies");
    auto take = [&](const Tally& tally) {
      seen->emplace_back(tally.item, tally.squares);
      return seen->size() == 50 && seen == &first ? Flow::stop : Flow::go_on;
    };
    frame::search::run_journalled(TallySearch(), take, &journal, nullptr, 2);
  }
  ASSERT_EQ(again.size(), 120U);
  for (int k = 0; k < 120; ++k) EXPECT_EQ(again[k], std::make_pair(k, 3 * std::int64_t{k}));
}

TEST_F(JournalTest, ADamagedEndIsCutOffWithOneLine) {
  const std::string uninterrupted = listing(false, 2);
  for (const std::string damage : {"torn", "flipped"}) {
    std::filesystem::remove(path_);
    ASSERT_EQ(listing(true, 2), uninterrupted);
    const auto whole = std::filesystem::file_size(path_);
    if (damage == "torn") {
      std::filesystem::resize_file(path_, whole - 3);
    } else {
      std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(static_cast<std::streamoff>(whole) - 10);
      file.put('\x5a');
    }
    ::testing::internal::CaptureStderr();
    items_searched = 0;
    const std::string resumed = listing(true, 2);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(resumed, uninterrupted) << damage;
    EXPECT_EQ(items_searched, 1) << damage << ": only the last item is searched again";
    EXPECT_NE(message.find("cut off"), std::string::npos) << damage << ": " << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
  }
}

TEST_F(JournalTest, AJournalOfAnotherProgramOrFormatIsRefusedUntouched) {
  { Journal mine(path_.string(), "cube4-symmetric-search"); }
  const auto size = std::filesystem::file_size(path_);
  try {
    Journal other(path_.string(), "sq5-all-by-centre");
    FAIL() << "taken";
  } catch (const JournalError& error) {
    EXPECT_NE(std::string(error.what())
                  .find("is the journal of cube4-symmetric-search, not of "
                        "sq5-all-by-centre"),
              std::string::npos)
        << error.what();
  }
  EXPECT_EQ(std::filesystem::file_size(path_), size);
  for (const std::string text :
       {"magic-squares journal, format 99, program x\n", "1 2 3 4\n5 6 7 8\n"}) {
    std::ofstream(path_, std::ios::binary) << text;
    EXPECT_THROW(Journal(path_.string(), "x"), JournalError) << text;
    EXPECT_EQ(frame::testing::read_file(path_), text);
  }
}

// The probe program's runs as processes, in the journal at `journal`.
class ResumedProcessTest : public JournalTest {
 protected:
  frame::testing::ProcessResult probe(const std::string& before = "") {
    return frame::testing::run_command(
        before + "MAGIC_JOURNAL='" + path_.string() + "' '" JOURNAL_PROBE "'", "");
  }
};

TEST_F(ResumedProcessTest, AKilledRunGoesOnFromItsJournal) {
  const auto uninterrupted = frame::testing::run_command("'" JOURNAL_PROBE "'", "");
  ASSERT_EQ(uninterrupted.exit_status, 0);
  ASSERT_NE(uninterrupted.output.find("\n7: 401\n"), std::string::npos);
  ASSERT_NE(uninterrupted.output.find("\ncount 800\n"), std::string::npos);
  ASSERT_NE(uninterrupted.output.find("\nsecond count 120\n"), std::string::npos);
  ASSERT_EQ(uninterrupted.error, "searched 460 items\n");

  // Killed once its journal holds some 50 items (about 40 bytes each).
  const auto killed =
      frame::testing::run_command("MAGIC_JOURNAL='" + path_.string() +
                                      "' '" JOURNAL_PROBE
                                      "' & probe=$!; "
                                      "while [ $(stat -c %s '" +
                                      path_.string() +
                                      "' 2>/dev/null || echo 0) -lt 2000 ]; "
                                      "do sleep 0.005; done; kill -9 $probe; wait $probe",
                                  "");
  ASSERT_EQ(killed.exit_status, 128 + 9);
  const auto resumed = probe();
  EXPECT_EQ(resumed.exit_status, 0);
  EXPECT_EQ(resumed.output, uninterrupted.output);
  int searched = 400;
  ASSERT_EQ(std::sscanf(resumed.error.c_str(), "searched %d items", &searched), 1) << resumed.error;
  EXPECT_LT(searched, 460 - 40) << "the items in the journal are not searched again";

  // Its last record, the second search's last item, torn: cut off, one line on standard error,
  // and the same output again.
  std::filesystem::resize_file(path_, std::filesystem::file_size(path_) - 5);
  const auto torn = probe();
  EXPECT_EQ(torn.output, uninterrupted.output);
  EXPECT_NE(torn.error.find("journal-probe: journal " + path_.string()), std::string::npos)
      << torn.error;
  EXPECT_NE(torn.error.find("searched 1 items\n"), std::string::npos) << torn.error;

  // The journal of another program: refused with one line and a failure, journal untouched.
  const std::string before = frame::testing::read_file(path_);
  const auto other = frame::testing::run_command(
      "MAGIC_JOURNAL='" + path_.string() + "' '" PROGRAM_DIR "/sq4-all'", "");
  EXPECT_EQ(other.exit_status, 1);
  EXPECT_NE(other.error.find("is the journal of journal-probe, not of sq4-all"), std::string::npos)
      << other.error;
  EXPECT_EQ(frame::testing::read_file(path_), before);
}

}  // namespace
