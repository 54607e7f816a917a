// Inputs the fuzz target once failed on (tests/data/fuzz_regressions/), replayed through the
// same path: a fresh die of the bundled example device reads each one as an RBA file. Each
// must complete (reports are allowed) and leave no tracked object behind; the sanitizer build
// also checks the memory accesses on the way.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_read_rba_input.h"
#include "test_support.h"

namespace {

const std::string REGRESSION_DIR = std::string(FABGEN_TEST_DATA_DIR) + "/fuzz_regressions";
const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/veska_small.json";

// The regular files of the directory, sorted; a README describes the directory.
std::vector<std::string> regression_inputs() {
  std::vector<std::string> names;
  DIR* dir = opendir(REGRESSION_DIR.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    struct stat st;
    if (name.rfind("README", 0) == 0 || stat((REGRESSION_DIR + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
      continue;
    names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

using FuzzRegressionTest = QUIET_HOST_TEST;

TEST_F(FuzzRegressionTest, EveryKeptInputReadsToTheEnd) {
  const std::vector<std::string> names = regression_inputs();
  if (names.empty()) GTEST_SKIP() << "no kept inputs in " << REGRESSION_DIR;
  std::string device_text;
  ASSERT_TRUE(fabgen_fuzz_read_file(EXAMPLE_DEVICE, device_text));
  fabgen_fuzz_silence_host();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string rba;
    ASSERT_TRUE(fabgen_fuzz_read_file(REGRESSION_DIR + "/" + name, rba));
    const FABGEN_FUZZ_RESULT result = fabgen_fuzz_read_rba(device_text, rba.data(), rba.size());
    EXPECT_TRUE(result.ran) << result.error;
    EXPECT_EQ(result.leftover_plugin, 0u) << "plug-in objects outlived the builder, the die and the device";
    EXPECT_EQ(result.leftover_total, 0u) << "tracked objects outlived the builder, the die and the device";
  }
}

}  // namespace
