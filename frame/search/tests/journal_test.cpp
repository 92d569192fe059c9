// The journal: a run stopped part way goes on from its last checkpoint and prints what an
// uninterrupted run prints, without searching again what it holds; the journal is tied to the
// program, the format and the search that wrote it, grows with the output rather than with the
// items, and a damaged end is cut off.
#include "frame/search/journal.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "frame/search/counting_sink.hpp"
#include "frame/search/runner.hpp"
#include "frame/search/tests/weekly_search.hpp"
#include "frame/test_support.hpp"

// The folders this process synced: the tests' own fsync stands in for the C library's, so that
// a test can see which entries a journal made sure of.
namespace {
std::vector<std::filesystem::path> synced_folders;
}  // namespace

extern "C" int fsync(int fd) {
  std::error_code error;
  const std::filesystem::path file =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
  if (!error && std::filesystem::is_directory(file, error)) synced_folders.push_back(file);
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using frame::search::Flow;
using frame::search::Journal;
using frame::search::JournalError;
using frame::search::test_support::items_searched;
using frame::search::test_support::items_streamed;
using frame::search::test_support::StreamedWeeklySearch;
using frame::search::test_support::WeeklySearch;

// 120 items without a pause.
class FiveWeekSearch : public WeeklySearch {
 public:
  FiveWeekSearch() : WeeklySearch(120) {}
};

// The same number of items, another list: 0, 2, 4, ...
class EvenWeekSearch : public FiveWeekSearch {
 public:
  std::vector<int> items() const {
    std::vector<int> all = FiveWeekSearch::items();
    for (int& item : all) item *= 2;
    return all;
  }
};

// The same items and squares, from an engine of another revision.
class RevisedFiveWeekSearch : public FiveWeekSearch {
 public:
  static constexpr std::uint32_t revision = 2;
};

// A tally per item, as a search that reports only counts gives it: item k adds k squares to
// the count of value k / 10, and the last item of a value closes it.
struct Tally {
  std::int32_t value;
  std::int32_t closes;
  std::int64_t squares;
};

class TallySearch : public FiveWeekSearch {
 public:
  using Found = Tally;
  static constexpr frame::search::Counted<Tally> counted{
      .noun = "squares",
      .objects = [](const Tally& tally) { return tally.squares; },
      .fold =
          [](Tally& last, const Tally& next) {
            if (last.value != next.value || last.closes != 0) return false;
            last.squares += next.squares;
            last.closes = next.closes;
            return true;
          }};
  template <class Sink>
  Flow run(const int& item, Sink& sink) {
    ++items_searched;
    return sink(Tally{item / 10, item % 10 == 9 ? 1 : 0, std::int64_t{item}});
  }
};

class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("journal-test-" + std::to_string(::getpid()) + ".journal");
    std::filesystem::remove(path_);
  }
  void TearDown() override { std::filesystem::remove_all(path_); }

  // The program's output: a block every 7th square, then the count; with a journal that takes a
  // checkpoint after every item, and stopped after `stop_after` squares when that is not 0.
  template <class Search = FiveWeekSearch>
  std::string listing(bool journalled, int workers, std::int64_t stop_after = 0,
                      const Search& search = Search()) {
    return frame::test_support::run_in_memory(
        [&](frame::Console& console) {
          auto sink = frame::search::counting_sink<std::int64_t>(
              console, 7, [](frame::Console& out, std::int64_t number, const std::int64_t& v) {
                out.print("%lld: %lld\n", static_cast<long long>(number),
                          static_cast<long long>(v));
              });
          frame::search::StopAt until(sink, stop_after);
          std::optional<Journal> journal;
          if (journalled) {
            journal.emplace(path_.string(), "five-weeks");
            journal->set_checkpoint_interval({});
          }
          Journal* used = journal ? &*journal : nullptr;
          if (stop_after > 0) {
            if (frame::search::run_journalled(search, until, used, &console, workers) ==
                Flow::stop) {
              return;
            }
          } else {
            frame::search::run_journalled(search, sink, used, &console, workers);
          }
          console.print("count %lld\n", static_cast<long long>(sink.count()));
        },
        "");
  }

  // Why opening the journal with `search` is refused; empty when it is not.
  template <class Search>
  std::string refusal(const Search& search, std::string_view program = "five-weeks") {
    try {
      Journal journal(path_.string(), program);
      journal.begin_run(frame::search::fingerprint_of(search, 7));
    } catch (const JournalError& error) {
      return error.what();
    }
    return {};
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

TEST_F(JournalTest, AStreamedSearchGoesOnAtItsItemWithoutGoingThroughThoseBefore) {
  const StreamedWeeklySearch search(120);
  const std::string uninterrupted = listing(false, 1, 0, search);
  ASSERT_NE(uninterrupted.find("count 240\n"), std::string::npos);
  for (const int workers : {1, 2}) {
    std::filesystem::remove(path_);
    listing(true, workers, 32, search);
    items_streamed = 0;
    EXPECT_EQ(listing(true, workers, 0, search), uninterrupted) << workers;
    // The fingerprint reads the first items, then the stream starts after item 16.
    EXPECT_EQ(items_streamed, 120 + 120 - 17) << workers;
  }
}

TEST_F(JournalTest, TalliesComeBackFoldedAsTheSinkWouldHaveAddedThem) {
  // value -> squares, and the values closed, as the sink saw them.
  const auto run = [&](std::size_t stop_after, std::vector<std::int64_t>& squares,
                       std::vector<int>& closed) {
    Journal journal(path_.string(), "tallies");
    std::size_t seen = 0;
    auto take = [&](const Tally& tally) {
      squares[static_cast<std::size_t>(tally.value)] += tally.squares;
      if (tally.closes != 0) closed.push_back(tally.value);
      return ++seen == stop_after ? Flow::stop : Flow::go_on;
    };
    return frame::search::run_journalled(TallySearch(), take, &journal, nullptr, 2);
  };
  std::vector<std::int64_t> first(12);
  std::vector<std::int64_t> again(12);
  std::vector<int> first_closed;
  std::vector<int> closed;
  EXPECT_EQ(run(55, first, first_closed), Flow::stop);
  items_searched = 0;
  EXPECT_EQ(run(0, again, closed), Flow::go_on);
  EXPECT_EQ(items_searched, 120 - 54);
  for (std::size_t value = 0; value < 12; ++value) {
    const auto v = static_cast<std::int64_t>(value);
    EXPECT_EQ(again[value], 100 * v + 45) << value;  // 10 v + 0 + ... + 10 v + 9
  }
  EXPECT_EQ(closed, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // One tally per value in the journal, not one per item: 54 items held in a few records.
  EXPECT_LT(std::filesystem::file_size(path_), 54U * 16);
}

TEST_F(JournalTest, AJournalGrowsWithTheOutputNotWithTheItemsSearched) {
  // 100,000 items at the usual checkpoint interval, a line every 10,000th square: a few
  // checkpoints and the 20 squares printed.
  const auto output = [&](bool journalled) {
    return frame::test_support::run_in_memory(
        [&](frame::Console& console) {
          auto sink = frame::search::counting_sink<std::int64_t>(
              console, 10'000, [](frame::Console& out, std::int64_t number, const std::int64_t& v) {
                out.print("%lld: %lld\n", static_cast<long long>(number),
                          static_cast<long long>(v));
              });
          std::optional<Journal> journal;
          if (journalled) journal.emplace(path_.string(), "many-items");
          frame::search::run_journalled(WeeklySearch(100'000), sink, journal ? &*journal : nullptr,
                                        &console, 2);
          console.print("count %lld\n", static_cast<long long>(sink.count()));
        },
        "");
  };
  const std::string uninterrupted = output(false);
  ASSERT_NE(uninterrupted.find("count 200000\n"), std::string::npos);
  EXPECT_EQ(output(true), uninterrupted);
  EXPECT_LT(std::filesystem::file_size(path_), 2'000U);
  items_searched = 0;
  EXPECT_EQ(output(true), uninterrupted);
  EXPECT_EQ(items_searched, 0);
}

TEST_F(JournalTest, AWeekOfCheckpointsReopensAtTheLastOne) {
  // A streamed search five seconds a checkpoint for a week, a thousand items each time.
  constexpr int checkpoints = 7 * 24 * 3600 / 5;
  constexpr int items_per_checkpoint = 1000;
  const StreamedWeeklySearch search(checkpoints * items_per_checkpoint + 60);
  {
    Journal journal(path_.string(), "weekly");
    journal.set_synced(false);
    const std::uint32_t run =
        journal.begin_run(frame::search::fingerprint_of(search, 1'000'000'000));
    std::int64_t items = 0;
    for (int k = 0; k < checkpoints; ++k) {
      items += items_per_checkpoint;
      // Each thousand items find 2000 squares; none of them printed (a line every 10^9th).
      const int last = static_cast<int>(items - 1);
      journal.checkpoint(run, static_cast<std::uint64_t>(items),
                         2 * static_cast<std::uint64_t>(items), frame::search::bytes_of(last), {});
    }
  }
  items_streamed = 0;
  items_searched = 0;
  const std::string output = frame::test_support::run_in_memory(
      [&](frame::Console& console) {
        auto sink = frame::search::counting_sink<std::int64_t>(
            console, 1'000'000'000, [](frame::Console&, std::int64_t, const std::int64_t&) {});
        Journal journal(path_.string(), "weekly");
        frame::search::run_journalled(search, sink, &journal, &console, 1);
        console.print("count %lld\n", static_cast<long long>(sink.count()));
      },
      "");
  // The last 60 items find 0 + 1 + 2 + 3 + 4 squares each five.
  EXPECT_EQ(output,
            "count " + std::to_string(2LL * checkpoints * items_per_checkpoint + 120) + "\n");
  EXPECT_EQ(items_searched, 60);
  EXPECT_EQ(items_streamed, static_cast<int>(frame::search::streamed_items_checked) + 60);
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
       {"magic-squares journal, format 1, program x\n", "1 2 3 4\n5 6 7 8\n"}) {
    std::ofstream(path_, std::ios::binary) << text;
    EXPECT_THROW(Journal(path_.string(), "x"), JournalError) << text;
    EXPECT_EQ(frame::test_support::read_file(path_), text);
  }
}

TEST_F(JournalTest, AJournalOfAnotherSearchIsRefusedUntouchedNamingWhatDiffers) {
  listing(true, 2, 32);
  const std::string before = frame::test_support::read_file(path_);
  ASSERT_EQ(refusal(FiveWeekSearch()), "");
  struct Case {
    std::string what;
    std::string refusal;
  };
  const Case cases[] = {
      {"one more item", refusal(WeeklySearch(121))},
      {"other items", refusal(EvenWeekSearch())},
      {"other found values", refusal(TallySearch())},
      {"another engine", refusal(RevisedFiveWeekSearch())},
  };
  const std::string expected[] = {"120 items, not 121 items", "items with checksum",
                                  "found values of 8 bytes, not 16", "engine revision 1, not 2"};
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const std::string& message = cases[k].refusal;
    EXPECT_NE(message.find("was written by another search"), std::string::npos) << message;
    EXPECT_NE(message.find(expected[k]), std::string::npos) << cases[k].what << ": " << message;
    EXPECT_NE(message.find("remove it to start again"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
  EXPECT_EQ(frame::test_support::read_file(path_), before);
}

TEST_F(JournalTest, AJournalHoldingMoreItemsThanItsSearchIsRefusedUntouched) {
  {
    Journal journal(path_.string(), "five-weeks");
    const std::uint32_t run = journal.begin_run(frame::search::fingerprint_of(FiveWeekSearch()));
    const int last = 120;
    journal.checkpoint(run, 121, 240, frame::search::bytes_of(last), {});
  }
  const std::string before = frame::test_support::read_file(path_);
  const std::string message = refusal(FiveWeekSearch());
  EXPECT_NE(message.find("more items than its search has"), std::string::npos) << message;
  EXPECT_EQ(frame::test_support::read_file(path_), before);
}

// The records of a journal: the offset of each and its length, header line excluded.
struct RecordPlace {
  std::size_t offset;
  std::size_t size;
};

std::vector<RecordPlace> records_of(const std::string& bytes) {
  std::vector<RecordPlace> places;
  for (std::size_t at = bytes.find('\n') + 1; at + 8 <= bytes.size();) {
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + at, sizeof length);
    places.push_back({at, 8 + std::size_t{length}});
    at += 8 + std::size_t{length};
  }
  return places;
}

TEST_F(JournalTest, DamageWithWholeRecordsAfterItIsRefusedUntouchedNamingItsOffset) {
  const std::string uninterrupted = listing(false, 2);
  ASSERT_EQ(listing(true, 2), uninterrupted);
  const std::string whole = frame::test_support::read_file(path_);
  const std::vector<RecordPlace> records = records_of(whole);
  ASSERT_GT(records.size(), 20U);
  const RecordPlace middle = records[records.size() / 2];
  struct Case {
    std::string what;
    std::size_t at;  // the byte changed
    std::uint32_t length;
  };
  // A payload byte flipped; the length field made 1 GiB, or one byte longer than the record: a
  // length that would take the reader past whole records, or to allocate far more than is left.
  const Case cases[] = {
      {"a flipped byte", middle.offset + 12, 0},
      {"a length of 1 GiB", middle.offset, (1U << 30) - 1},
      {"a length one too long", middle.offset, static_cast<std::uint32_t>(middle.size - 8 + 1)}};
  for (const Case& c : cases) {
    std::string damaged = whole;
    if (c.length == 0) {
      damaged[c.at] = static_cast<char>(damaged[c.at] ^ 0x21);
    } else {
      std::memcpy(damaged.data() + c.at, &c.length, sizeof c.length);
    }
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << damaged;
    try {
      Journal journal(path_.string(), "five-weeks");
      ADD_FAILURE() << c.what << ": taken";
    } catch (const JournalError& error) {
      EXPECT_NE(std::string(error.what())
                    .find("is damaged at byte " + std::to_string(middle.offset) + " "),
                std::string::npos)
          << c.what << ": " << error.what();
    }
    EXPECT_EQ(frame::test_support::read_file(path_), damaged) << c.what << ": untouched";
  }

  // Zeros after the last record, as a power cut may leave them: cut off, nothing lost.
  std::ofstream(path_, std::ios::binary | std::ios::trunc) << whole << std::string(64, '\0');
  ::testing::internal::CaptureStderr();
  items_searched = 0;
  EXPECT_EQ(listing(true, 2), uninterrupted);
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(items_searched, 0);
  EXPECT_NE(message.find("cut off"), std::string::npos) << message;
  EXPECT_EQ(frame::test_support::read_file(path_), whole);
}

TEST_F(JournalTest, PrintedSquaresThatDoNotMatchTheirCountAreRefused) {
  // Items 0 to 16 find 31 squares, of which the 7th, 14th, 21st and 28th are printed.
  const auto write = [&](std::size_t kept) {
    std::filesystem::remove(path_);
    Journal journal(path_.string(), "five-weeks");
    const std::uint32_t run = journal.begin_run(frame::search::fingerprint_of(FiveWeekSearch(), 7));
    const std::vector<std::int64_t> printed(kept, 401);
    const int last = 16;
    journal.checkpoint(run, 17, 31, frame::search::bytes_of(last),
                       frame::search::bytes_of(printed));
  };
  for (const std::size_t kept : {3U, 5U}) {
    write(kept);
    const std::string before = frame::test_support::read_file(path_);
    const std::string message = refusal(FiveWeekSearch());
    EXPECT_NE(message.find("printed squares do not match its count"), std::string::npos)
        << kept << ": " << message;
    EXPECT_EQ(frame::test_support::read_file(path_), before);
  }
  write(4);
  EXPECT_EQ(refusal(FiveWeekSearch()), "");
}

TEST_F(JournalTest, AJournalIsLockedWhileARunHasIt) {
  {
    Journal first(path_.string(), "five-weeks");
    try {
      Journal second(path_.string(), "five-weeks");
      ADD_FAILURE() << "opened twice";
    } catch (const JournalError& error) {
      EXPECT_NE(std::string(error.what()).find(path_.string() + " is in use by another run"),
                std::string::npos)
          << error.what();
    }
  }
  EXPECT_NO_THROW(Journal(path_.string(), "five-weeks")) << "free again once the first is closed";
}

TEST_F(JournalTest, ANewJournalHasItsFolderSynced) {
  const std::filesystem::path folder = path_.string() + ".folder";
  std::filesystem::create_directory(folder);
  synced_folders.clear();
  { Journal journal((folder / "new.journal").string(), "five-weeks"); }
  EXPECT_NE(std::find(synced_folders.begin(), synced_folders.end(), folder), synced_folders.end());
  std::filesystem::remove_all(folder);
}

TEST_F(JournalTest, APathThatIsNotARegularFileIsRefusedAtOnce) {
  std::filesystem::create_directory(path_);
  const std::string fifo = path_.string() + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), std::string("/dev/full"), fifo}) {
    try {
      Journal journal(path, "five-weeks");
      ADD_FAILURE() << path << " taken";
    } catch (const JournalError& error) {
      EXPECT_NE(std::string(error.what()).find("is not a regular file"), std::string::npos)
          << error.what();
    }
  }
  EXPECT_THROW(Journal(path_.string(), "five-weeks"), JournalError) << "a directory";
}

// The probe program's runs as processes, in the journal at `journal`.
class ResumedProcessTest : public JournalTest {
 protected:
  frame::test_support::ProcessResult probe(const std::string& before = "",
                                           const std::string& after = "") {
    return frame::test_support::run_command(
        before + "MAGIC_JOURNAL='" + path_.string() + "' '" JOURNAL_PROBE "'" + after, "");
  }
};

TEST_F(ResumedProcessTest, AKilledRunGoesOnFromItsJournal) {
  const auto uninterrupted = frame::test_support::run_command("'" JOURNAL_PROBE "'", "");
  ASSERT_EQ(uninterrupted.exit_status, 0);
  ASSERT_NE(uninterrupted.output.find("\n7: 401\n"), std::string::npos);
  ASSERT_NE(uninterrupted.output.find("\ncount 800\n"), std::string::npos);
  ASSERT_NE(uninterrupted.output.find("\nsecond count 120\n"), std::string::npos);
  ASSERT_EQ(uninterrupted.error, "searched 460 items\n");

  // Killed once its journal holds some 50 checkpoints (about 40 bytes each).
  const auto killed =
      frame::test_support::run_command("MAGIC_JOURNAL='" + path_.string() +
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

  // Its last record, the second search's last checkpoint, torn: cut off, one line on standard
  // error, and the same output again.
  std::filesystem::resize_file(path_, std::filesystem::file_size(path_) - 5);
  const auto torn = probe();
  EXPECT_EQ(torn.output, uninterrupted.output);
  EXPECT_NE(torn.error.find("journal-probe: journal " + path_.string()), std::string::npos)
      << torn.error;
  EXPECT_NE(torn.error.find("searched 1 items\n"), std::string::npos) << torn.error;

  // The journal of another program: refused with one line and a failure, journal untouched.
  const std::string before = frame::test_support::read_file(path_);
  const auto other = frame::test_support::run_command(
      "MAGIC_JOURNAL='" + path_.string() + "' '" PROGRAM_DIR "/sq4-all'", "");
  EXPECT_EQ(other.exit_status, 1);
  EXPECT_NE(other.error.find("is the journal of journal-probe, not of sq4-all"), std::string::npos)
      << other.error;
  EXPECT_EQ(other.output, "") << "refused before anything is printed";
  EXPECT_EQ(frame::test_support::read_file(path_), before);
}

TEST_F(ResumedProcessTest, ASecondRunOnAJournalIsRefusedAndTheFirstGoesOnAsAlone) {
  const auto alone = probe();
  ASSERT_EQ(alone.exit_status, 0);
  const std::string journal_alone = frame::test_support::read_file(path_);
  std::filesystem::remove(path_);

  // The first run is held still (SIGSTOP) once it has written its first checkpoints, while the
  // second starts on the same journal; then it goes on to its end.
  const std::string path = path_.string();
  const auto second = frame::test_support::run_command(
      "MAGIC_JOURNAL='" + path + "' '" JOURNAL_PROBE "' > '" + path + ".out' 2> '" + path +
          ".err' & first=$!; while [ $(stat -c %s '" + path +
          "' 2>/dev/null || echo 0) -lt 400 ]; do sleep 0.005; done; kill -STOP $first; "
          "MAGIC_JOURNAL='" +
          path +
          "' '" JOURNAL_PROBE
          "'; status=$?; kill -CONT $first; "
          "wait $first; echo \"first: $?\" >&2; exit $status",
      "");
  EXPECT_EQ(second.exit_status, 1);
  EXPECT_EQ(second.output, "") << "refused before anything is printed";
  const std::size_t line_end = second.error.find('\n');
  EXPECT_NE(second.error.find(path + " is in use by another run"), std::string::npos)
      << second.error;
  EXPECT_EQ(second.error.substr(line_end + 1), "first: 0\n") << "one line: " << second.error;
  EXPECT_EQ(frame::test_support::read_file(path + ".out"), alone.output);
  EXPECT_EQ(frame::test_support::read_file(path + ".err"), alone.error);
  EXPECT_EQ(frame::test_support::read_file(path_), journal_alone);

  // A journal named for the file the output goes to: refused, untouched.
  const auto onto_output = probe("", " >> '" + path + "'");
  EXPECT_EQ(onto_output.exit_status, 1);
  EXPECT_NE(onto_output.error.find("is the file standard output goes to"), std::string::npos)
      << onto_output.error;
  EXPECT_EQ(frame::test_support::read_file(path_), journal_alone);
  std::filesystem::remove(path + ".out");
  std::filesystem::remove(path + ".err");
}

TEST_F(ResumedProcessTest, AFailedWriteEndsTheRunWithOneLineAndNoTotal) {
  struct Case {
    std::string what;
    std::string before;
    std::string after;
    std::string message;
  };
  // A journal that stops growing at 2 KB (SIGXFSZ ignored, so the write fails instead), a full
  // disk under standard output, and a journal that is a device.
  const Case cases[] = {
      {"journal on a full disk", "trap '' XFSZ; ulimit -f 2; ", "", "File too large"},
      {"output on a full disk", "", " > /dev/full", "cannot write the output"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(path_);
    const auto failed = probe(c.before, c.after);
    EXPECT_EQ(failed.exit_status, 1) << c.what;
    EXPECT_NE(failed.error.find(c.message), std::string::npos) << c.what << ": " << failed.error;
    EXPECT_EQ(failed.error.find('\n'), failed.error.size() - 1) << "one line: " << failed.error;
    EXPECT_EQ(failed.output.find("count"), std::string::npos) << c.what;
  }
  const auto device =
      frame::test_support::run_command("MAGIC_JOURNAL=/dev/zero '" JOURNAL_PROBE "'", "");
  EXPECT_EQ(device.exit_status, 1);
  EXPECT_EQ(device.output, "");
  EXPECT_NE(device.error.find("/dev/zero is not a regular file"), std::string::npos)
      << device.error;
}

}  // namespace
