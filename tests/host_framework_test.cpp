// The host's framework services: memory tracker, reports, switches, string helpers,
// numbers in names, the mux index cache, routing lines per kind, the pin-index maps and
// the progress log.
#include <gtest/gtest.h>
#include <algorithm>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FABGEN_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(FABGEN_TEST_ASAN)
#define FABGEN_TEST_ASAN 1
#endif
#ifdef FABGEN_TEST_ASAN
#include <sanitizer/allocator_interface.h>
#endif

#include <climits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "fabgen_unified_base_export.h"
#include "test_support.h"

namespace {

// ---------------------------------------------------------------- memory tracker

struct TRACKED_THING {
  explicit TRACKED_THING(int v) : value(v) {}
  int value;
};

struct THROWING_THING {
  THROWING_THING() { throw std::runtime_error("no"); }
};

struct POLY_BASE {
  virtual ~POLY_BASE() {}
  int a = 1;
};
struct POLY_OTHER {
  virtual ~POLY_OTHER() {}
  int b = 2;
};
struct POLY_DERIVED : POLY_OTHER, POLY_BASE {
  int c = 3;
};

TEST(HostMemTracker, CountsLiveObjectsPerModule) {
  const std::size_t total = mem_get_live_count();
  TRACKED_THING* a1 = MEM_NEW("TEST_MOD_A", "tests/host_framework_test", TRACKED_THING, 1);
  TRACKED_THING* a2 = MEM_NEW("TEST_MOD_A", "tests/host_framework_test", TRACKED_THING, 2);
  // Another pointer to the same module text still counts for the same module.
  std::string name_b = "TEST_MOD_B";
  TRACKED_THING* b1 = MEM_NEW(name_b.c_str(), "tests/host_framework_test", TRACKED_THING, 3);
  EXPECT_EQ(mem_get_live_count("TEST_MOD_A"), 2u);
  EXPECT_EQ(mem_get_live_count("TEST_MOD_B"), 1u);
  EXPECT_EQ(mem_get_live_count(), total + 3);
  EXPECT_TRUE(mem_is_live(a1));
  EXPECT_EQ(a2->value, 2);

  mem_delete_object(a1);
  EXPECT_FALSE(mem_is_live(a1));
  EXPECT_EQ(mem_get_live_count("TEST_MOD_A"), 1u);
  mem_delete_object(a2);
  mem_delete_object(b1);
  EXPECT_EQ(mem_get_live_count("TEST_MOD_A"), 0u);
  EXPECT_EQ(mem_get_live_count("TEST_MOD_B"), 0u);
  EXPECT_EQ(mem_get_live_count(), total);
  EXPECT_EQ(mem_get_live_count("NEVER_USED_MODULE"), 0u);
}

// Many objects made and deleted in turns, as a die's build and a fuzz run's put-back do: the
// tracker's table grows, reuses the places of deleted objects and sees freed addresses come
// back; every count and every answer of mem_is_live stays right throughout.
TEST(HostMemTracker, KeepsCountsThroughGrowthAndReuse) {
  const std::size_t total = mem_get_live_count();
  std::vector<TRACKED_THING*> live;
  std::vector<const void*> gone;
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 5000; ++i)
      live.push_back(MEM_NEW("TEST_MOD_CHURN", "tests/host_framework_test", TRACKED_THING, i));
    // Every other object goes (the table keeps their places as removed).
    std::vector<TRACKED_THING*> kept;
    for (std::size_t i = 0; i < live.size(); ++i) {
      if (i % 2 == 0) {
        gone.push_back(live[i]);
        mem_delete_object(live[i]);
      } else {
        kept.push_back(live[i]);
      }
    }
    live.swap(kept);
    ASSERT_EQ(mem_get_live_count("TEST_MOD_CHURN"), live.size()) << "round " << round;
    ASSERT_EQ(mem_get_live_count(), total + live.size()) << "round " << round;
  }
  for (const TRACKED_THING* p : live) ASSERT_TRUE(mem_is_live(p));
  // A freed address may have come back for a later object (not under the sanitizer's
  // quarantine): then it is live again.
  for (const void* p : gone) ASSERT_EQ(mem_is_live(p), std::find(live.begin(), live.end(), p) != live.end());
  for (TRACKED_THING* p : live) mem_delete_object(p);
  EXPECT_EQ(mem_get_live_count("TEST_MOD_CHURN"), 0u);
  EXPECT_EQ(mem_get_live_count(), total);
}

TEST(HostMemTracker, DeletesThroughTheMostDerivedObject) {
  // The base pointer of a second base class is not the start of the allocation.
  POLY_DERIVED* d = MEM_NEW("TEST_MOD_POLY", "tests/host_framework_test", POLY_DERIVED);
  POLY_BASE* base = d;
  ASSERT_NE(static_cast<void*>(base), static_cast<void*>(d));
  EXPECT_EQ(mem_get_live_count("TEST_MOD_POLY"), 1u);
  mem_delete_object(base);
  EXPECT_EQ(mem_get_live_count("TEST_MOD_POLY"), 0u);
}

TEST(HostMemTracker, ThrowingConstructorGivesTheMemoryBack) {
  EXPECT_THROW(MEM_NEW("TEST_MOD_THROW", "tests/host_framework_test", THROWING_THING), std::runtime_error);
  EXPECT_EQ(mem_get_live_count("TEST_MOD_THROW"), 0u);
}

TEST(HostMemTracker, AcceptsMemoryItNeverSaw) {
  const std::size_t total = mem_get_live_count();
  TRACKED_THING* plain = new TRACKED_THING(7);
  EXPECT_FALSE(mem_is_live(plain));
  plain->~TRACKED_THING();
  mem_delete_wrapper(plain, "TEST_MOD_A");  // freed with operator delete, counts untouched
  mem_delete_wrapper(nullptr, "TEST_MOD_A");
  mem_delete_object(static_cast<TRACKED_THING*>(nullptr));
  EXPECT_EQ(mem_get_live_count(), total);
  EXPECT_EQ(mem_get_live_count("TEST_MOD_A"), 0u);
}

TEST(HostMemTracker, StlBytesBalance) {
  const std::size_t before = mem_get_stl_live_bytes();
  {
    MEM_VECTOR<int> v(1000, 5);
    MEM_MAP<int, int> m;
    m[1] = 2;
    EXPECT_GE(mem_get_stl_live_bytes(), before + 1000 * sizeof(int));
  }
  EXPECT_EQ(mem_get_stl_live_bytes(), before);
}

TEST(HostMemTracker, InitializerRegistrationsCount) {
  const std::size_t before = mem_get_registered_file_count("TEST_MOD_INIT");
  {
    MEM_INITIALIZER one("TEST_MOD_INIT");
    MEM_INITIALIZER two("TEST_MOD_INIT");
    EXPECT_EQ(mem_get_registered_file_count("TEST_MOD_INIT"), before + 2);
  }
  EXPECT_EQ(mem_get_registered_file_count("TEST_MOD_INIT"), before);
}

// ---------------------------------------------------------------- reports and switches

TEST(HostReports, RecordedInOrderAndEchoedWhenAsked) {
  MSG_INTERNAL_ERROR::clear_reports();
  MSG_INTERNAL_ERROR::report("first", "MOD", "db/x/file", 10);
  MSG_INTERNAL_ERROR::report(std::string("second"), "MOD", "db/x/other", 20);
  MSG_INTERNAL_ERROR::report(nullptr, nullptr, nullptr, 0);  // recorded as empty texts, no crash
  ASSERT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 3u);
  const auto& r = MSG_INTERNAL_ERROR::get_reports();
  EXPECT_EQ(r[0].text, "first");
  EXPECT_EQ(r[1].text, "second");
  EXPECT_EQ(r[1].path, "db/x/other");
  EXPECT_EQ(r[1].line, 20);
  EXPECT_EQ(r[2].text, "");

  testing::internal::CaptureStderr();
  MSG_INTERNAL_ERROR::set_echo_to_stderr(true);
  MSG_INTERNAL_ERROR::report("size > 0", "FABGEN3", "db/h/asmdb_export", 354);
  MSG_INTERNAL_ERROR::set_echo_to_stderr(false);
  MSG_INTERNAL_ERROR::report("quiet", "FABGEN3", "p", 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "internal error: size > 0 [FABGEN3 db/h/asmdb_export:354]\n");
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
}

// Cleared reports lend their storage to the next ones: each round must show exactly its own
// reports, whatever the lengths before, also when a report repeats a recorded report's text.
TEST(HostReports, EachRoundAfterAClearShowsOnlyItsOwnReports) {
  const std::string long_text(100, 'x');
  const std::vector<std::vector<std::string>> rounds = {
      {"short", long_text, "third of three"}, {long_text + "y"}, {}, {"a", "b", "c", "d", long_text}};
  for (const std::vector<std::string>& texts : rounds) {
    MSG_INTERNAL_ERROR::clear_reports();
    int line = 0;
    for (const std::string& text : texts) MSG_INTERNAL_ERROR::report(text, "MOD", "db/x/file", ++line);
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), texts.size());
    const auto& r = MSG_INTERNAL_ERROR::get_reports();
    ASSERT_EQ(r.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(r[i].text, texts[i]);
      EXPECT_EQ(r[i].module, "MOD");
      EXPECT_EQ(r[i].path, "db/x/file");
      EXPECT_EQ(r[i].line, static_cast<int>(i + 1));
    }
  }
  // A recorded report's own text, reported again many times (the list grows meanwhile).
  MSG_INTERNAL_ERROR::clear_reports();
  MSG_INTERNAL_ERROR::report("s", "MOD", "p", 1);
  for (int i = 0; i < 200; ++i)
    MSG_INTERNAL_ERROR::report(MSG_INTERNAL_ERROR::get_reports().front().text, "MOD", "p", 2);
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.text, "s");
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
}

// A list handed out by get_reports() goes on showing the reports made after it, until the
// next clear; texts, modules, paths and lines come out as reported (a text ends at its first
// zero character, as a C string does), also across the texts of the report before and after.
TEST(HostReports, AHandedOutListShowsLaterReports) {
  MSG_INTERNAL_ERROR::clear_reports();
  MSG_INTERNAL_ERROR::report("one", "M1", "db/a", 1);
  const std::vector<MSG_REPORT_RECORD>& r = MSG_INTERNAL_ERROR::get_reports();
  ASSERT_EQ(r.size(), 1u);
  MSG_INTERNAL_ERROR::report(std::string("two\0with a zero", 14), "", "db/b", 2);
  MSG_INTERNAL_ERROR::report("", "M3", "", -3);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(&r, &MSG_INTERNAL_ERROR::get_reports());
  const std::vector<std::vector<std::string>> expected = {{"one", "M1", "db/a"}, {"two", "", "db/b"}, {"", "M3", ""}};
  const int lines[] = {1, 2, -3};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r[i].text, expected[i][0]) << i;
    EXPECT_EQ(r[i].module, expected[i][1]) << i;
    EXPECT_EQ(r[i].path, expected[i][2]) << i;
    EXPECT_EQ(r[i].line, lines[i]) << i;
  }
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  MSG_INTERNAL_ERROR::report("after", "M", "p", 4);
  ASSERT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 1u);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].text, "after");
  MSG_INTERNAL_ERROR::clear_reports();
}

// Texts, modules and paths of every length around a machine word (copied a word at a time
// and then byte by byte) come back whole, each beside the others.
TEST(HostReports, TextsOfEveryLengthAroundAWordComeBackWhole) {
  MSG_INTERNAL_ERROR::clear_reports();
  const auto piece = [](std::size_t n, char first) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(first + i % 26);
    return s;
  };
  constexpr std::size_t kLongest = 25;
  for (std::size_t n = 0; n <= kLongest; ++n) {
    const std::string module = piece(n % 10, 'A'), path = piece(kLongest - n, 'a');
    MSG_INTERNAL_ERROR::report(piece(n, 'a').c_str(), module.c_str(), path.c_str(), static_cast<int>(n));
  }
  const std::vector<MSG_REPORT_RECORD>& r = MSG_INTERNAL_ERROR::get_reports();
  ASSERT_EQ(r.size(), kLongest + 1);
  for (std::size_t n = 0; n <= kLongest; ++n) {
    EXPECT_EQ(r[n].text, piece(n, 'a')) << n;
    EXPECT_EQ(r[n].module, piece(n % 10, 'A')) << n;
    EXPECT_EQ(r[n].path, piece(kLongest - n, 'a')) << n;
    EXPECT_EQ(r[n].line, static_cast<int>(n));
  }
  MSG_INTERNAL_ERROR::clear_reports();
}

// Reports made from several threads at once are each recorded whole: none lost, none mixing
// the texts of two, each thread's in its own order.
TEST(HostReports, ReportsFromSeveralThreadsAreEachRecordedWhole) {
  MSG_INTERNAL_ERROR::clear_reports();
  constexpr int kThreads = 4;
  constexpr int kEach = 2000;
  const auto text_of = [](int t) { return "report of thread " + std::to_string(t) + std::string(t * 7, '-'); };
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &text_of] {
      const std::string text = text_of(t);
      const std::string path = "db/x/thread_" + std::to_string(t);
      for (int i = 0; i < kEach; ++i) MSG_INTERNAL_ERROR::report(text, "MOD", path.c_str(), i);
    });
  for (std::thread& thread : threads) thread.join();
  const std::vector<MSG_REPORT_RECORD>& r = MSG_INTERNAL_ERROR::get_reports();
  ASSERT_EQ(r.size(), static_cast<std::size_t>(kThreads * kEach));
  std::vector<int> next(kThreads, 0);
  std::size_t whole = 0;
  for (const MSG_REPORT_RECORD& record : r) {
    const int t = record.path.empty() ? -1 : record.path.back() - '0';
    ASSERT_TRUE(t >= 0 && t < kThreads) << record.path;
    if (record.text == text_of(t) && record.module == "MOD" && record.path == "db/x/thread_" + std::to_string(t) &&
        record.line == next[t])
      ++whole;
    next[t] = record.line + 1;
  }
  EXPECT_EQ(whole, r.size());
  MSG_INTERNAL_ERROR::clear_reports();
}

// Bytes the process has allocated and not freed (the sanitizer's allocator or glibc's).
std::size_t bytes_in_use() {
#ifdef FABGEN_TEST_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// A long run clears the reports after each file: once the storage has held a file's reports,
// the next files' reports, as many or fewer, take no new memory (the fuzz targets rerun every
// input after which more memory is held than before, to look for a leak).
TEST(HostReports, ReportsAfterAClearReuseTheStorage) {
  std::vector<std::string> texts;
  for (int i = 0; i < 5000; ++i)
    texts.push_back("entry " + std::to_string(i) + " of a mux that is not where it should be");
  const auto round = [&texts](std::size_t count) {
    MSG_INTERNAL_ERROR::clear_reports();
    for (std::size_t i = 0; i < count; ++i)
      MSG_INTERNAL_ERROR::report(texts[i], "FABGEN3", "db/fabgen3/fabgen3_some_family_block", static_cast<int>(i));
    MSG_INTERNAL_ERROR::report("a constant text", "FABGEN3", "db/fabgen3/fabgen3_some_family_block", 1);
  };
  std::vector<std::size_t> after;
  after.reserve(8);  // before the warm figure: its own growth would count
  round(texts.size());
  const std::size_t warm = bytes_in_use();
  for (std::size_t count : {texts.size(), std::size_t{10}, std::size_t{0}, texts.size() - 1, texts.size()}) {
    round(count);
    after.push_back(bytes_in_use());
  }
  for (std::size_t bytes : after) EXPECT_LE(bytes, warm);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), texts.size() + 1);
  const std::vector<MSG_REPORT_RECORD>& r = MSG_INTERNAL_ERROR::get_reports();
  ASSERT_EQ(r.size(), texts.size() + 1);
  EXPECT_EQ(r[4321].text, texts[4321]);
  EXPECT_EQ(r[4321].line, 4321);
  EXPECT_EQ(r.back().text, "a constant text");
  EXPECT_EQ(r.back().path, "db/fabgen3/fabgen3_some_family_block");
  MSG_INTERNAL_ERROR::clear_reports();
}

TEST(HostConfig, SwitchesAnswerTheDefaultUntilSet) {
  cfg_clear_all();
  EXPECT_FALSE(cfg_is_on("fabgen3_dump_pll_loc", false));
  EXPECT_TRUE(cfg_is_on("fabgen3_dump_pll_loc", true));
  cfg_set("fabgen3_dump_pll_loc", true);
  EXPECT_TRUE(cfg_is_on("fabgen3_dump_pll_loc", false));
  cfg_set("fabgen3_dump_pll_loc", false);
  EXPECT_FALSE(cfg_is_on("fabgen3_dump_pll_loc", true));
  EXPECT_TRUE(cfg_is_on(nullptr, true));
  cfg_clear_all();
  EXPECT_TRUE(cfg_is_on("fabgen3_dump_pll_loc", true));
}

// ---------------------------------------------------------------- string helpers

TEST(HostGen, CompareAndLengthTreatNullAsEmpty) {
  EXPECT_EQ(gen_strcmp("abc", "abc"), 0);
  EXPECT_NE(gen_strcmp("abc", "abd"), 0);
  EXPECT_EQ(gen_strcmp(nullptr, ""), 0);
  EXPECT_NE(gen_strcmp(nullptr, "a"), 0);
  EXPECT_EQ(gen_strlen(nullptr), 0u);
  EXPECT_EQ(gen_strlen("four"), 4u);
}

TEST(HostGen, AtoiReadsTheLeadingNumberAndSaturates) {
  struct CASE {
    const char* text;
    int value;
  } cases[] = {
      {"42", 42},
      {"  -17xyz", -17},
      {"+8", 8},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"99999999999999999999999", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"-99999999999999999999999", INT_MIN},
      {"007", 7},
  };
  for (const CASE& c : cases) EXPECT_EQ(gen_atoi(std::string(c.text)), c.value) << '"' << c.text << '"';
}

TEST(HostGen, AtoiWithIteratorAdvancesPastTheDigits) {
  const std::string text = "12,345 x";
  std::string::const_iterator it = text.begin();
  EXPECT_EQ(gen_atoi(text, &it), 12);
  EXPECT_EQ(*it, ',');
  ++it;
  EXPECT_EQ(gen_atoi(text, &it), 345);
  EXPECT_EQ(*it, ' ');
  std::string::const_iterator before = it + 1;
  it = before;
  EXPECT_EQ(gen_atoi(text, &it), 0);  // "x": no digits, the iterator stays
  EXPECT_EQ(it, before);
  EXPECT_EQ(gen_atoi(text, nullptr), 12);
}

TEST(HostGen, ItoaInBases) {
  EXPECT_EQ(gen_itoa(0), "0");
  EXPECT_EQ(gen_itoa(-305), "-305");
  EXPECT_EQ(gen_itoa(255, 16), "ff");
  EXPECT_EQ(gen_itoa(5, 2), "101");
  EXPECT_EQ(gen_itoa(INT_MIN), "-2147483648");
  EXPECT_EQ(gen_itoa(12, 99), "12");  // an unusable base counts as 10
}

TEST(HostGen, SprintfReplacesAndToleratesItsOwnTextAsArgument) {
  std::string s = "old text";
  stl_sprintf(s, "%d-%s", 5, "x");
  EXPECT_EQ(s, "5-x");
  s = "abc";
  stl_sprintf(s, "%s/%s/%d", s.c_str(), s.c_str(), 7);
  EXPECT_EQ(s, "abc/abc/7");
  // Longer than any fixed buffer, still aliasing.
  s = std::string(300, 'q');
  stl_sprintf(s, "[%s]", s.c_str());
  EXPECT_EQ(s, "[" + std::string(300, 'q') + "]");
}

// ---------------------------------------------------------------- numbers in names

TEST(HostIndexFromString, FirstRunAndTrailingRunOfDigits) {
  struct CASE {
    const char* name;
    int first;
    int at_end;
  } cases[] = {
      {"RPCDN5", 5, 5},
      {"ROCTCSR12", 12, 12},
      {"LE3_OUT12", 3, 12},
      {"A12B", 12, 0},
      {"RXCOREA", 0, 0},
      {"", 0, 0},
      {"007", 7, 7},
      {"X-5", 5, 5},
      {"N99999999999", INT_MAX, INT_MAX},
      {"N2147483647", INT_MAX, INT_MAX},
      {"N2147483648", INT_MAX, INT_MAX},
      {"N0000000000000000001", 1, 1},
      {"99999999999X3", INT_MAX, 3},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(fabgen_get_index_from_string(c.name), c.first) << c.name;
    EXPECT_EQ(fabgen_get_index_from_string(std::string(c.name)), c.first) << c.name;
    EXPECT_EQ(fabgen_get_index_from_string_at_end(c.name), c.at_end) << c.name;
    EXPECT_EQ(fabgen_get_index_from_string_at_end(std::string(c.name)), c.at_end) << c.name;
  }
  EXPECT_EQ(fabgen_get_index_from_string(static_cast<const char*>(nullptr)), 0);
  EXPECT_EQ(fabgen_get_index_from_string_at_end(static_cast<const char*>(nullptr)), 0);
}

// ---------------------------------------------------------------- mux index cache

TEST(HostIndexCache, DenseFirstSeenNumbering) {
  FABGEN_MUX_INDEX_CACHE cache(3);
  const unsigned a[] = {1, 2, 3}, b[] = {3, 2, 1}, c[] = {0xFFFFFFFFu, 0, 0}, a_again[] = {1, 2, 3};
  EXPECT_EQ(cache.get_mux_index(a), 0u);
  EXPECT_EQ(cache.get_mux_index(b), 1u);
  EXPECT_EQ(cache.get_mux_index(a_again), 0u);
  EXPECT_EQ(cache.get_mux_index(c), 2u);
  EXPECT_EQ(cache.get_mux_index(b), 1u);
  EXPECT_EQ(cache.get_num_indices(), 3u);
  EXPECT_EQ(cache.get_tuple_size(), 3u);
}

TEST(HostIndexCache, ManyTuplesStayDistinct) {
  FABGEN_MUX_INDEX_CACHE cache(2);
  for (unsigned round = 0; round < 2; ++round) {
    for (unsigned i = 0; i < 2000; ++i) {
      const unsigned t[] = {i % 50, i / 50};
      ASSERT_EQ(cache.get_mux_index(t), i);
    }
  }
  EXPECT_EQ(cache.get_num_indices(), 2000u);
}

// ---------------------------------------------------------------- routing lines per kind

TEST(HostLablines, DefaultsSetAndReset) {
  fabgen_reset_num_associated_lablines();
  struct CASE {
    const char* kind;
    unsigned lines;
  } defaults[] = {{"LAB", 52}, {"MEAB", 52}, {"MAC", 60}, {"MRAM", 52}, {"HIOL", 48}, {"HIOR", 48}, {"VIO", 33}};
  for (const CASE& c : defaults) EXPECT_EQ(fabgen_get_num_associated_lablines(c.kind), c.lines) << c.kind;
  EXPECT_EQ(fabgen_get_num_associated_lablines("PLL"), 0u);
  EXPECT_EQ(fabgen_get_num_associated_lablines("lab"), 0u);
  EXPECT_EQ(fabgen_get_num_associated_lablines(nullptr), 0u);

  fabgen_set_num_associated_lablines("VIO", 24);
  fabgen_set_num_associated_lablines("PLL", 9);  // not a kind: ignored
  EXPECT_EQ(fabgen_get_num_associated_lablines("VIO"), 24u);
  EXPECT_EQ(fabgen_get_num_associated_lablines("PLL"), 0u);
  fabgen_reset_num_associated_lablines();
  EXPECT_EQ(fabgen_get_num_associated_lablines("VIO"), 33u);
}

// ---------------------------------------------------------------- pin-index maps and element counts

DEV_PAD* make_pad(unsigned gid, std::initializer_list<std::pair<int, bool>> bools) {
  DEV_PAD* pad = new DEV_PAD;
  pad->set_global_id(gid);
  for (auto& b : bools) pad->set_bool_data(static_cast<DEV_PAD_BOOL_DATA_ENUM>(b.first), b.second);
  return pad;
}

TEST(HostPinMap, RunningIndexInPadOrderOverSelectedPads) {
  const auto IO = static_cast<DEV_PAD_BOOL_DATA_ENUM>(8);
  const auto LEFT = static_cast<DEV_PAD_BOOL_DATA_ENUM>(3);
  const auto CLK = static_cast<DEV_PAD_BOOL_DATA_ENUM>(9);
  const auto LVDS = static_cast<DEV_PAD_BOOL_DATA_ENUM>(61);
  DEV_PAD_INFO pads;
  pads.add_pad(make_pad(500, {{8, true}, {3, true}}));
  pads.add_pad(make_pad(400, {{8, true}, {3, false}}));
  pads.add_pad(make_pad(300, {{8, false}, {3, true}}));  // not an IO pad
  pads.add_pad(make_pad(200, {{8, true}, {3, true}, {9, true}}));
  pads.add_pad(make_pad(100, {{8, true}}));  // item 3 not valid: reads false
  pads.add_pad(make_pad(600, {{8, true}, {3, true}, {61, true}}));
  const auto BT = static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(4);

  std::map<unsigned, unsigned> all;
  fabgen_construct_gid_to_pin_index_map(all, IO, &pads, nullptr, BT);
  EXPECT_EQ(all, (std::map<unsigned, unsigned>{{500, 0}, {400, 1}, {200, 2}, {100, 3}, {600, 4}}));

  std::map<unsigned, unsigned> left;
  fabgen_construct_gid_to_pin_index_map(left, IO, LEFT, true, &pads, nullptr, BT);
  EXPECT_EQ(left, (std::map<unsigned, unsigned>{{500, 0}, {200, 1}, {600, 2}}));

  std::map<unsigned, unsigned> right;
  fabgen_construct_gid_to_pin_index_map(right, IO, LEFT, false, &pads, nullptr, BT);
  EXPECT_EQ(right, (std::map<unsigned, unsigned>{{400, 0}, {100, 1}}));

  std::map<unsigned, unsigned> left_plain;
  fabgen_construct_gid_to_pin_index_map(left_plain, IO, LEFT, true, CLK, false, &pads, nullptr, BT);
  EXPECT_EQ(left_plain, (std::map<unsigned, unsigned>{{500, 0}, {600, 1}}));

  std::map<unsigned, unsigned> three;
  fabgen_construct_gid_to_pin_index_map(three, IO, LEFT, true, CLK, false, LVDS, false, &pads, nullptr, BT);
  EXPECT_EQ(three, (std::map<unsigned, unsigned>{{500, 0}}));

  std::map<unsigned, unsigned> none;
  fabgen_construct_gid_to_pin_index_map(none, IO, nullptr, nullptr, BT);
  EXPECT_TRUE(none.empty());
}

TEST(HostElements, CountIsZeroForUndescribedElements) {
  DEV_BASIC_INFO basic;
  DEV_STANDIN_DIE_INFO die;
  const auto LAB = static_cast<DEV_ELEMENT_ENUM>(227);
  basic.add_element(LAB);
  for (unsigned i = 0; i < 3; ++i)
    die.add_instance(LAB, DEV_STANDIN_DIE_INFO::INSTANCE{1000 + i, 1, int(i), 0, {}, {}});
  EXPECT_EQ(fabgen_get_num_elem(LAB, &basic, &die), 3u);
  EXPECT_EQ(fabgen_get_num_elem(static_cast<DEV_ELEMENT_ENUM>(260), &basic, &die), 0u);
  EXPECT_EQ(fabgen_get_num_elem(LAB, nullptr, &die), 0u);
  EXPECT_EQ(fabgen_get_num_elem(LAB, &basic, nullptr), 0u);
}

// ---------------------------------------------------------------- progress log

class HostCerr : public QUIET_HOST_TEST {};

TEST_F(HostCerr, CapturesWholeLinesAndTheOpenRest) {
  CERR << "Reading CRAM\n"
       << "RBA line: " << 12u << std::endl;
  CERR << 'a' << -3 << ' ' << 4000000000ull << "\n\nrest";
  const auto& lines = CERR.get_captured_lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Reading CRAM");
  EXPECT_EQ(lines[1], "RBA line: 12");
  EXPECT_EQ(lines[2], "a-3 4000000000");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(CERR.get_captured_text(), "Reading CRAM\nRBA line: 12\na-3 4000000000\n\nrest");
  CERR.clear_captured();
  EXPECT_TRUE(CERR.get_captured_lines().empty());
  EXPECT_EQ(CERR.get_captured_text(), "");
}

TEST_F(HostCerr, EchoesToStandardErrorWhenOn) {
  CERR.set_echo(true);
  testing::internal::CaptureStderr();
  CERR << "Reading BLOCKs" << std::endl;
  CERR.set_echo(false);
  CERR << "not echoed\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Reading BLOCKs\n");
  EXPECT_EQ(CERR.get_captured_lines().size(), 2u);
}

// With neither echo nor capture the text goes nowhere; either one switched back on takes the
// next text again (the quiet host's fast path must not stick).
TEST_F(HostCerr, NeitherEchoNorCaptureDropsTextUntilOneIsBack) {
  CERR.set_capture(false);
  CERR.set_echo(false);
  testing::internal::CaptureStderr();
  CERR << "dropped\n";
  CERR.set_capture(true);
  CERR << "kept\n";
  CERR.set_capture(false);
  CERR.set_echo(true);
  CERR << "echoed\n";
  CERR.set_echo(false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "echoed\n");
  CERR.set_capture(true);
  EXPECT_EQ(CERR.get_captured_lines(), (std::vector<std::string>{"kept"}));
}

// The echo goes to whatever std::cerr writes to, as std::cerr.write would: the tied stream
// flushed before each piece, the stream's buffer synced after each while unitbuf is set,
// nothing written while the stream has failed. Pieces of one line and whole lines in one
// piece are captured alike.
TEST_F(HostCerr, EchoWritesAsTheStreamWould) {
  struct COUNTING_BUF : std::stringbuf {
    int syncs = 0;
    int sync() override {
      ++syncs;
      return 0;
    }
  };
  COUNTING_BUF err, tied;
  std::ostream tied_stream(&tied);
  std::streambuf* const old_buf = std::cerr.rdbuf(&err);
  std::ostream* const old_tie = std::cerr.tie(&tied_stream);
  const std::ios_base::fmtflags old_flags = std::cerr.flags();
  CERR.set_echo(true);

  std::cerr.unsetf(std::ios_base::unitbuf);
  CERR << "ab" << std::string_view("c\nd\n") << "e";
  EXPECT_EQ(err.str(), "abc\nd\ne");
  EXPECT_EQ(tied.syncs, 3);
  EXPECT_EQ(err.syncs, 0);

  std::cerr.setf(std::ios_base::unitbuf);
  CERR << "f\n";
  EXPECT_EQ(err.str(), "abc\nd\nef\n");
  EXPECT_EQ(tied.syncs, 4);
  EXPECT_EQ(err.syncs, 1);

  std::cerr.setstate(std::ios_base::badbit);
  CERR << "lost\n";
  EXPECT_EQ(err.str(), "abc\nd\nef\n");
  std::cerr.clear();

  CERR.set_echo(false);
  std::cerr.flags(old_flags);
  std::cerr.tie(old_tie);
  std::cerr.rdbuf(old_buf);
  EXPECT_EQ(CERR.get_captured_lines(), (std::vector<std::string>{"abc", "d", "ef", "lost"}));
}

}  // namespace
