// The fuzz targets' path, replayed. For every family of tests/fuzz/families.txt: the inputs a
// target once failed on (tests/data/fuzz_regressions/<family>/) each read through a fresh die
// of the family's fuzz device must complete (reports are allowed) and leave no tracked
// object behind; the sanitizer build also checks the memory accesses on the way. And the
// die the targets keep from input to input must read every input exactly as a fresh die
// does, or a finding of the fuzzer would not replay.
#include <glob.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cfg_export.h"
#include "fuzz/fuzz_read_rba_input.h"
#include "test_support.h"
#include "wys_export.h"

namespace {

const std::string ROOT = std::string(FABGEN_TEST_DATA_DIR) + "/../..";

// One row of tests/fuzz/families.txt.
struct FUZZ_FAMILY {
  std::string name;
  std::string device;   // path
  std::string example;  // path
  std::vector<std::string> seed_patterns;
};

// The rows of a table of tests/fuzz/ (families.txt: the RBA targets; bvp_families.txt: the BVP
// targets, of the same columns).
std::vector<FUZZ_FAMILY> fuzz_families(const std::string& table_name = "families.txt") {
  std::string table;
  EXPECT_TRUE(fabgen_fuzz_read_file(ROOT + "/tests/fuzz/" + table_name, table));
  std::vector<FUZZ_FAMILY> families;
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    FUZZ_FAMILY f;
    if (!(fields >> f.name) || f.name[0] == '#') continue;
    fields >> f.device >> f.example;
    f.device = ROOT + "/" + f.device;
    f.example = ROOT + "/" + f.example;
    for (std::string p; fields >> p;) f.seed_patterns.push_back(ROOT + "/" + p);
    families.push_back(f);
  }
  return families;
}

// The regular files matching a shell pattern, sorted; a README describes a directory.
std::vector<std::string> files_matching(const std::string& pattern) {
  std::vector<std::string> paths;
  glob_t g;
  if (glob(pattern.c_str(), 0, nullptr, &g) == 0) {
    for (std::size_t i = 0; i < g.gl_pathc; ++i) {
      const std::string path = g.gl_pathv[i];
      if (path.find("/README") == std::string::npos) paths.push_back(path);
    }
  }
  globfree(&g);
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Where two dies as JSON differ: empty when they are the same, else the first lines that
// differ (at most a few, each with its line number), which is what a reader needs to find
// the state carried over; a whole die is megabytes.
std::string json_difference(const std::string& got, const std::string& want) {
  if (got == want) return {};
  std::istringstream a(got), b(want);
  std::string out, line_a, line_b;
  int shown = 0;
  for (std::size_t n = 1; shown < 8; ++n) {
    const bool more_a = static_cast<bool>(std::getline(a, line_a));
    const bool more_b = static_cast<bool>(std::getline(b, line_b));
    if (!more_a && !more_b) break;
    if (more_a && more_b && line_a == line_b) continue;
    out += "line " + std::to_string(n) + ":\n  kept:  " + (more_a ? line_a : "(end)") +
           "\n  fresh: " + (more_b ? line_b : "(end)") + "\n";
    ++shown;
  }
  return out.empty() ? "the dies differ" : out;
}

std::string text_of(const std::string& path) {
  std::string text;
  EXPECT_TRUE(fabgen_fuzz_read_file(path, text)) << path;
  return text;
}

using FuzzRegressionTest = QUIET_HOST_TEST;

TEST_F(FuzzRegressionTest, TheTableNamesFilesThatExist) {
  const std::vector<FUZZ_FAMILY> families = fuzz_families();
  ASSERT_FALSE(families.empty());
  for (const FUZZ_FAMILY& f : families) {
    SCOPED_TRACE(f.name);
    EXPECT_FALSE(text_of(f.device).empty());
    EXPECT_FALSE(text_of(f.example).empty());
    for (const std::string& p : f.seed_patterns) EXPECT_FALSE(files_matching(p).empty()) << p;
  }
}

TEST_F(FuzzRegressionTest, EveryKeptInputReadsToTheEnd) {
  fabgen_fuzz_silence_host();
  for (const FUZZ_FAMILY& family : fuzz_families()) {
    const std::string device = text_of(family.device);
    for (const std::string& path : files_matching(ROOT + "/tests/data/fuzz_regressions/" + family.name + "/*")) {
      SCOPED_TRACE(path);
      const std::string rba = text_of(path);
      const FABGEN_FUZZ_RESULT result = fabgen_fuzz_read_rba(device, rba.data(), rba.size());
      EXPECT_TRUE(result.ran) << result.error;
      EXPECT_EQ(result.leftover_plugin, 0u) << "plug-in objects outlived the builder, the die and the device";
      EXPECT_EQ(result.leftover_total, 0u) << "tracked objects outlived the builder, the die and the device";
    }
  }
}

// Every seed of the family (the example, its sections one by one, the fixtures and the kept
// inputs), read in turn into one kept die, twice over, gives the die and the reports that
// a fresh die gives.
TEST_F(FuzzRegressionTest, TheKeptDieReadsEveryInputAsAFreshDie) {
  fabgen_fuzz_silence_host();
  for (const FUZZ_FAMILY& family : fuzz_families()) {
    SCOPED_TRACE(family.name);
    const std::string device = text_of(family.device);
    std::vector<std::string> inputs = {"", "garbage\n", text_of(family.example)};
    // The example cut after each section name: every reader meets the end of the file.
    const std::string& example = inputs.back();
    for (std::size_t at = example.find("\n$"); at != std::string::npos; at = example.find("\n$", at + 1)) {
      const std::size_t end = example.find('\n', at + 1);
      inputs.push_back(example.substr(0, end == std::string::npos ? example.size() : end + 1));
    }
    std::vector<std::string> paths = files_matching(ROOT + "/tests/data/fuzz_regressions/" + family.name + "/*");
    for (const std::string& p : family.seed_patterns)
      for (const std::string& path : files_matching(p)) paths.push_back(path);
    for (const std::string& path : paths) inputs.push_back(text_of(path));

    std::vector<std::string> fresh(inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const FABGEN_FUZZ_RESULT result = fabgen_fuzz_read_rba(device, inputs[i].data(), inputs[i].size(), &fresh[i]);
      ASSERT_TRUE(result.ran) << result.error;
    }

    FABGEN_FUZZ_KEPT_DIE kept;
    std::string error;
    ASSERT_TRUE(kept.build(device, error)) << error;
    for (int pass = 0; pass < 2; ++pass) {
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE("input " + std::to_string(i) + " (pass " + std::to_string(pass) + ")");
        std::string json;
        const FABGEN_FUZZ_RESULT result = kept.read(inputs[i].data(), inputs[i].size(), &json);
        ASSERT_TRUE(result.ran) << result.error;
        EXPECT_EQ(result.leftover_plugin, 0u);
        EXPECT_EQ(result.leftover_total, 0u);
        const std::string difference = json_difference(json, fresh[i]);
        EXPECT_TRUE(difference.empty()) << difference;
      }
    }
    // Each input put back, none built anew: a die built again for every input is what made
    // a family's fuzzing a hundred times slower.
    EXPECT_EQ(kept.rebuilds(), 0u) << "inputs changed the die's make-up, so that it was built anew";
  }
  fabgen_reset_num_associated_lablines();
}

// The BVP targets: every kept input of a family (tests/data/fuzz_regressions/<family>_bvp/)
// read by its BVP reader through a fresh die completes and leaves nothing behind; and the
// kept die reads every BVP input (the example, cut after each section name and after each
// record, the fixtures and the kept inputs) as a fresh die does.
TEST_F(FuzzRegressionTest, BvpTargetsKeepTheirDieAsAFreshOne) {
  fabgen_fuzz_silence_host();
  const std::vector<FUZZ_FAMILY> families = fuzz_families("bvp_families.txt");
  ASSERT_FALSE(families.empty());
  for (const FUZZ_FAMILY& family : families) {
    SCOPED_TRACE(family.name + " (BVP)");
    const std::string device = text_of(family.device);
    const std::string example = text_of(family.example);
    ASSERT_FALSE(example.empty());
    std::vector<std::string> inputs = {"", "garbage\n", "$WIRES\n", example};
    for (std::size_t at = example.find('\n'); at != std::string::npos; at = example.find('\n', at + 1))
      inputs.push_back(example.substr(0, at + 1));
    std::vector<std::string> paths = files_matching(ROOT + "/tests/data/fuzz_regressions/" + family.name + "_bvp/*");
    for (const std::string& p : family.seed_patterns)
      for (const std::string& path : files_matching(p)) paths.push_back(path);
    for (const std::string& path : paths) inputs.push_back(text_of(path));

    std::vector<std::string> fresh(inputs.size());
    std::size_t clean = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      SCOPED_TRACE("input " + std::to_string(i));
      const FABGEN_FUZZ_RESULT result =
          fabgen_fuzz_read_rba(device, inputs[i].data(), inputs[i].size(), &fresh[i], FABGEN_FUZZ_INPUT::BVP);
      ASSERT_TRUE(result.ran) << result.error;
      EXPECT_EQ(result.leftover_plugin, 0u);
      EXPECT_EQ(result.leftover_total, 0u);
      if (result.reports == 0) ++clean;
    }
    // The example reads without a report, so the inputs reach the die, not only the reports.
    EXPECT_GT(clean, 0u);
    EXPECT_NE(fresh[3], fresh[0]);

    FABGEN_FUZZ_KEPT_DIE kept;
    std::string error;
    ASSERT_TRUE(kept.build(device, error)) << error;
    for (int pass = 0; pass < 2; ++pass) {
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE("input " + std::to_string(i) + " (pass " + std::to_string(pass) + ")");
        std::string json;
        const FABGEN_FUZZ_RESULT result = kept.read(inputs[i].data(), inputs[i].size(), &json, FABGEN_FUZZ_INPUT::BVP);
        ASSERT_TRUE(result.ran) << result.error;
        EXPECT_EQ(result.leftover_plugin, 0u);
        EXPECT_EQ(result.leftover_total, 0u);
        const std::string difference = json_difference(json, fresh[i]);
        EXPECT_TRUE(difference.empty()) << difference;
      }
    }
  }
  fabgen_reset_num_associated_lablines();
}

// The device-description target's kept inputs (tests/data/fuzz_regressions/device/): each
// loads, or is refused with one line naming the file, and leaves no tracked object behind.
TEST_F(FuzzRegressionTest, KeptDeviceDescriptionsLoadOrAreRefusedOnOneLine) {
  const std::vector<std::string> paths = files_matching(ROOT + "/tests/data/fuzz_regressions/device/*");
  EXPECT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::string text = text_of(path);
    const std::size_t live_before = mem_get_live_count();
    {
      FABGEN_DEVICE device;
      std::string error;
      if (!fabgen_load_device_text(text, "kept.json", device, error)) {
        EXPECT_EQ(error.rfind("kept.json: ", 0), 0u) << error;
        EXPECT_GT(error.size(), std::string("kept.json: ").size());
        EXPECT_EQ(error.find_first_of("\r\n"), std::string::npos) << error;
      }
    }
    EXPECT_EQ(mem_get_live_count(), live_before);
  }
  // A good load sets the process-wide tables: back to their defaults.
  cfg_clear_all();
  DEV_PART_MANAGER::clear_base_devices();
  fabgen_reset_num_associated_lablines();
  WYS_INFO::clear();
}

}  // namespace
