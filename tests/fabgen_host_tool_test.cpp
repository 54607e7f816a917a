// The command-line host run as users run it: a subprocess, its exit status, its messages
// and its output file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

// Whether this build runs under AddressSanitizer (and so the tool too, with its leak checker).
#if defined(__SANITIZE_ADDRESS__)
#define FABGEN_TOOL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FABGEN_TOOL_TEST_ASAN 1
#endif
#endif

namespace {

const std::string TOOL_DATA = std::string(FABGEN_TEST_DATA_DIR) + "/tool/";
const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/veska_small.json";
const std::string EXAMPLE_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/veska_small.rba";
const std::string NIXOR_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/nixor_small.json";
const std::string NIXOR_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/nixor_small.rba";
const std::string MOLTA_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/molta_small.json";
const std::string MOLTA_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/molta_small.rba";
const std::string DURNE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.json";
const std::string DURNE_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.rba";
const std::string DURNE_BVP = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.bvp";

struct RUN {
  int status = -1;  // exit status; -1 when the tool did not exit normally
  std::string out;
  std::string err;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool file_exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Runs the tool with these arguments in the working directory (the test's scratch
// directory); standard output and error are collected through files there.
RUN run_tool(const std::vector<std::string>& args) {
  RUN run;
  const std::string out_path = "fabgen_host_tool_test.stdout";
  const std::string err_path = "fabgen_host_tool_test.stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> argv_storage;
  argv_storage.push_back(FABGEN_HOST_TOOL_PATH);
  argv_storage.insert(argv_storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argv_storage) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, FABGEN_HOST_TOOL_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << FABGEN_HOST_TOOL_PATH;
    return run;
  }
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0) {
  }
  if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  run.out = read_file(out_path);
  run.err = read_file(err_path);
  return run;
}

std::string describe(const RUN& run) { return "exit " + std::to_string(run.status) + ", stderr:\n" + run.err; }

class FabgenHostToolTest : public ::testing::Test {
 protected:
  void SetUp() override { std::remove(m_out.c_str()); }
  void TearDown() override { std::remove(m_out.c_str()); }
  const std::string m_out = "fabgen_host_tool_test.die.json";
};

TEST_F(FabgenHostToolTest, BadArgumentsExitTwoWithUsage) {
  struct CASE {
    std::vector<std::string> args;
    const char* message;
  };
  const std::string device = TOOL_DATA + "family13.json";
  const std::string rba = TOOL_DATA + "sections_only.rba";
  const CASE cases[] = {
      {{}, "--device is required"},
      {{"--device", device}, "--rba is required"},
      {{"--rba", rba}, "--device is required"},
      {{"--device"}, "--device needs a file name"},
      {{"--device", device, "--rba"}, "--rba needs a file name"},
      {{"--device", device, "--rba", rba, "--frobnicate"}, "unknown argument '--frobnicate'"},
      {{"--device", device, "--rba", rba, "extra.rba"}, "unknown argument 'extra.rba'"},
      {{"--device", device, "--device", device, "--rba", rba}, "--device given twice"},
  };
  for (const CASE& c : cases) {
    const RUN run = run_tool(c.args);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run.status, 2) << describe(run);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << describe(run);
    EXPECT_NE(run.err.find("usage: fabgen_host"), std::string::npos) << describe(run);
  }
}

TEST_F(FabgenHostToolTest, HelpPrintsUsageAndSucceeds) {
  const RUN run = run_tool({"--help"});
  EXPECT_EQ(run.status, 0) << describe(run);
  EXPECT_NE(run.out.find("usage: fabgen_host --device DEVICE.json --rba FILE.rba"), std::string::npos);
}

// Each bad device description: exit 2, a message that names the file, the place of the
// fault in the JSON and what was expected, and no die written.
TEST_F(FabgenHostToolTest, BadDeviceDescriptionsExitTwoNamingFileAndPlace) {
  struct CASE {
    const char* file;
    std::vector<std::string> fragments;  // besides the file's path
  };
  const CASE cases[] = {
      {"not_json.json", {"line 1, column 27"}},
      {"root_array.json", {": /: expected an object"}},
      {"family_string.json", {": /family: expected an integer"}},
      {"family_missing.json", {": /family: expected an integer", "missing"}},
      {"int_key_not_number.json", {": /int/seven: expected"}},
      {"instance_gid_string.json", {": /elements/227/instances/0/gid: expected an unsigned integer"}},
      {"duplicate_gid.json", {": /elements/260/instances/0/gid: duplicate gid 1000"}},
      {"dirt_node_without_type.json", {": /dirt/children/0/type: expected"}},
      {"pads_not_array.json", {": /pads: expected an array"}},
      {"config_not_bool.json", {": /config/fabgen3_dump_pll_loc: expected true or false"}},
      {"location_extent_string.json", {": /locations/13/extent: expected"}},
      {"no_such_device.json", {"cannot open"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string device = TOOL_DATA + c.file;
    const RUN run = run_tool({"--device", device, "--rba", TOOL_DATA + "sections_only.rba", "--out", m_out});
    EXPECT_EQ(run.status, 2) << describe(run);
    EXPECT_NE(run.err.find(device), std::string::npos) << "the message names the file; " << describe(run);
    for (const std::string& fragment : c.fragments)
      EXPECT_NE(run.err.find(fragment), std::string::npos) << "expected '" << fragment << "'; " << describe(run);
    EXPECT_FALSE(file_exists(m_out)) << "nothing is written for a bad device";
    EXPECT_EQ(run.err.find("internal error:"), std::string::npos) << "the plug-in is never called; " << describe(run);
  }
}

TEST_F(FabgenHostToolTest, UnreadableInputsAndPluginExitTwo) {
  const std::string device = TOOL_DATA + "family13.json";
  const std::string rba = TOOL_DATA + "sections_only.rba";
  const std::string missing = TOOL_DATA + "no_such_file.rba";
  struct CASE {
    std::vector<std::string> args;
    std::string message;
  };
  const CASE cases[] = {
      {{"--device", device, "--rba", missing}, "cannot read the RBA file " + missing},
      {{"--device", device, "--rba", rba, "--bvp", missing}, "cannot read the BVP file " + missing},
      {{"--device", device, "--rba", rba, "--plugin", TOOL_DATA + "no_such_plugin.so"},
       "cannot load the plug-in " + TOOL_DATA + "no_such_plugin.so"},
      // A loadable library that is no plug-in.
      {{"--device", device, "--rba", rba, "--plugin", "libm.so.6"},
       "the plug-in libm.so.6 does not export fabgen3_generate_builder"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--out", m_out});
    const RUN run = run_tool(args);
    EXPECT_EQ(run.status, 2) << describe(run);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << describe(run);
    EXPECT_FALSE(file_exists(m_out));
  }
}

// An unknown family: the plug-in reports it (echoed) and returns no builder.
TEST_F(FabgenHostToolTest, FamilyWithoutBuilderExitsTwo) {
  const RUN run =
      run_tool({"--device", TOOL_DATA + "family13.json", "--rba", TOOL_DATA + "sections_only.rba", "--out", m_out});
  EXPECT_EQ(run.status, 2) << describe(run);
  EXPECT_NE(run.err.find("internal error: Illegal Family [FABGEN3 db/fabgen3/fabgen3:"), std::string::npos)
      << describe(run);
  EXPECT_NE(run.err.find("the plug-in has no builder for family 13"), std::string::npos) << describe(run);
  EXPECT_FALSE(file_exists(m_out));
}

// The bundled example, once the VESKA family builder is part of the library.
class FabgenHostExampleTest : public FabgenHostToolTest {
 protected:
  void SetUp() override {
    FabgenHostToolTest::SetUp();
    if (!file_exists(EXAMPLE_DEVICE) || !file_exists(EXAMPLE_RBA)) GTEST_SKIP() << "no bundled example yet";
    const RUN probe = run_tool({"--device", EXAMPLE_DEVICE, "--rba", EXAMPLE_RBA, "--quiet"});
    if (probe.status == 2 && probe.err.find("Family not built: VESKA") != std::string::npos)
      GTEST_SKIP() << "the VESKA family builder is not built yet";
  }
};

TEST_F(FabgenHostExampleTest, CleanRunWritesTheDie) {
  const RUN run = run_tool({"--device", EXAMPLE_DEVICE, "--rba", EXAMPLE_RBA, "--out", m_out});
  ASSERT_EQ(run.status, 0) << describe(run);
  EXPECT_EQ(run.err.find("internal error:"), std::string::npos) << describe(run);
  EXPECT_NE(run.err.find("Reading CRAM"), std::string::npos) << "progress log on stderr; " << describe(run);
  ASSERT_TRUE(file_exists(m_out));
  const nlohmann::json die = nlohmann::json::parse(read_file(m_out));
  EXPECT_EQ(die.at("format"), "fabgen-die");
  EXPECT_EQ(die.at("version"), 1);
  EXPECT_TRUE(die.at("reports").empty());
  EXPECT_FALSE(die.at("groups").empty());
  EXPECT_FALSE(die.at("blocks").empty());
  const nlohmann::json& log = die.at("log");
  EXPECT_NE(std::find(log.begin(), log.end(), "Reading CRAM"), log.end());

  // Same input, same bytes.
  const std::string first = read_file(m_out);
  const RUN again = run_tool({"--device", EXAMPLE_DEVICE, "--rba", EXAMPLE_RBA, "--out", m_out, "--quiet"});
  ASSERT_EQ(again.status, 0) << describe(again);
  EXPECT_EQ(read_file(m_out), first);
}

TEST_F(FabgenHostExampleTest, QuietKeepsTheLogOutOfStderrButInTheDie) {
  const RUN run = run_tool({"--device", EXAMPLE_DEVICE, "--rba", EXAMPLE_RBA, "--out", m_out, "--quiet"});
  ASSERT_EQ(run.status, 0) << describe(run);
  EXPECT_EQ(run.err.find("Reading CRAM"), std::string::npos) << describe(run);
  EXPECT_FALSE(run.err.empty()) << "the summary is printed even when quiet";
  const nlohmann::json die = nlohmann::json::parse(read_file(m_out));
  const nlohmann::json& log = die.at("log");
  EXPECT_NE(std::find(log.begin(), log.end(), "Reading CRAM"), log.end());
}

// The BROMIX example: the tool reads it to the end without a report and writes the die
// with the block descriptions the family builder fills from "$BLOCKS".
TEST_F(FabgenHostToolTest, BromixExampleRunsClean) {
  const std::string device = std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.json";
  const std::string rba = std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.rba";
  const RUN run = run_tool({"--device", device, "--rba", rba, "--out", m_out, "--quiet"});
  ASSERT_EQ(run.status, 0) << describe(run);
  EXPECT_EQ(run.err.find("internal error:"), std::string::npos) << describe(run);
  const nlohmann::json die = nlohmann::json::parse(read_file(m_out));
  EXPECT_TRUE(die.at("reports").empty());
  std::vector<int> types;
  for (const nlohmann::json& b : die.at("blocks")) types.push_back(b.at("type").get<int>());
  EXPECT_NE(std::find(types.begin(), types.end(), 42), types.end());
  EXPECT_NE(std::find(types.begin(), types.end(), 44), types.end());
}

// The MOLTA example: a die with transceivers read to the end ("$DPRIO" included) with no
// report, with the transceiver CFF block description beside the BROMIX ones.
TEST_F(FabgenHostToolTest, MoltaExampleRunsClean) {
  const RUN run = run_tool({"--device", MOLTA_DEVICE, "--rba", MOLTA_RBA, "--out", m_out, "--quiet"});
  ASSERT_EQ(run.status, 0) << describe(run);
  const nlohmann::json die = nlohmann::json::parse(read_file(m_out));
  EXPECT_TRUE(die.at("reports").empty()) << describe(run);
  std::vector<int> types;
  for (const nlohmann::json& b : die.at("blocks")) types.push_back(b.at("type").get<int>());
  EXPECT_EQ(types, (std::vector<int>{17, 19, 38, 39, 40, 44, 42, 228}));
  const nlohmann::json& log = die.at("log");
  EXPECT_NE(std::find(log.begin(), log.end(), "Reading DPRIO"), log.end());
}

// The example device with the RBA file that adds its clock network and LVDS channel.
TEST_F(FabgenHostToolTest, BromixClockNetworkRunsClean) {
  const std::string device = std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.json";
  const std::string rba = std::string(FABGEN_TEST_DATA_DIR) + "/bromix_clocks/bromix_clocks.rba";
  const RUN run = run_tool({"--device", device, "--rba", rba, "--out", m_out, "--quiet"});
  ASSERT_EQ(run.status, 0) << describe(run);
  EXPECT_EQ(run.err.find("internal error:"), std::string::npos) << describe(run);
  EXPECT_TRUE(nlohmann::json::parse(read_file(m_out)).at("reports").empty());
}

// The SORVIK example: the tool reads it to the end without a report and writes the die with
// the block descriptions of a SORVIK die, the transceiver's among them.
TEST_F(FabgenHostToolTest, SorvikExampleRunsClean) {
  const std::string device = std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.json";
  const std::string rba = std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.rba";
  const RUN run = run_tool({"--device", device, "--rba", rba, "--out", m_out, "--quiet"});
  ASSERT_EQ(run.status, 0) << describe(run);
  EXPECT_EQ(run.err.find("internal error:"), std::string::npos) << describe(run);
  const nlohmann::json die = nlohmann::json::parse(read_file(m_out));
  EXPECT_TRUE(die.at("reports").empty());
  std::vector<int> types;
  for (const nlohmann::json& b : die.at("blocks")) types.push_back(b.at("type").get<int>());
  EXPECT_EQ(types, (std::vector<int>{17, 19, 38, 40, 42, 228}));
}

// In a sanitizer build the tool runs under LeakSanitizer: anything the host or the plug-in
// leaks over the example is reported when the tool exits, and its exit status then fails.
TEST_F(FabgenHostExampleTest, ExampleRunIsLeakFreeUnderTheSanitizer) {
#ifndef FABGEN_TOOL_TEST_ASAN
  GTEST_SKIP() << "not a sanitizer build";
#else
  const char* given = std::getenv("ASAN_OPTIONS");
  const bool had_options = given != nullptr;
  const std::string saved = had_options ? given : "";
  // The last setting wins: the leak checker is on whatever the caller gave.
  setenv("ASAN_OPTIONS", ((saved.empty() ? "" : saved + ":") + "detect_leaks=1").c_str(), 1);
  const std::pair<std::string, std::string> examples[] = {
      {EXAMPLE_DEVICE, EXAMPLE_RBA}, {NIXOR_DEVICE, NIXOR_RBA}, {MOLTA_DEVICE, MOLTA_RBA}};
  for (const auto& example : examples) {
    SCOPED_TRACE(example.first);
    const RUN run = run_tool({"--device", example.first, "--rba", example.second, "--out", m_out, "--quiet"});
    EXPECT_EQ(run.err.find("LeakSanitizer"), std::string::npos) << describe(run);
    EXPECT_EQ(run.err.find("AddressSanitizer"), std::string::npos) << describe(run);
    EXPECT_TRUE(run.status == 0 || run.status == 1) << "the tool ran to its end; " << describe(run);
  }
  if (had_options)
    setenv("ASAN_OPTIONS", saved.c_str(), 1);
  else
    unsetenv("ASAN_OPTIONS");
#endif
}

// The NIXOR example (family 46): a clean run, and the die holds the option-register bits
// only family 46 has: default bits 0x88000023 and 0x880000A1 to 0x880000E0, forced bits
// 0x880000E1 to 0x880000EF.
TEST_F(FabgenHostToolTest, NixorExampleRunsCleanWithTheFamily46OptionRegisterBits) {
  const RUN run = run_tool({"--device", NIXOR_DEVICE, "--rba", NIXOR_RBA, "--out", m_out, "--quiet"});
  ASSERT_EQ(run.status, 0) << describe(run);
  EXPECT_EQ(run.err.find("internal error:"), std::string::npos) << describe(run);
  const nlohmann::json die = nlohmann::json::parse(read_file(m_out));
  EXPECT_TRUE(die.at("reports").empty());
  const std::vector<int> defaults = die.at("default_bits").get<std::vector<int>>();
  const std::vector<int> forced = die.at("forced_bits").get<std::vector<int>>();
  auto has = [](const std::vector<int>& bits, unsigned bit) {
    return std::find(bits.begin(), bits.end(), static_cast<int>(bit)) != bits.end();
  };
  EXPECT_TRUE(has(defaults, 0x88000023u));
  for (unsigned n = 0xA1; n <= 0xE0; ++n) EXPECT_TRUE(has(defaults, 0x88000000u | n)) << n;
  for (unsigned n = 0xE1; n <= 0xEF; ++n) EXPECT_TRUE(has(forced, 0x88000000u | n)) << n;
}

// The lines of a text file, each with its line end.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

void write_lines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line;
}

// Runs the tool on a device and an RBA file given as lines; the die without its reports (as
// text) and the reports' texts.
struct DIE_RUN {
  RUN run;
  std::string die;
  std::vector<std::string> reports;
};
DIE_RUN run_on_lines(const std::string& device, const std::vector<std::string>& lines, const std::string& out) {
  const std::string rba = "fabgen_host_tool_test.rba";
  write_lines(rba, lines);
  std::remove(out.c_str());
  DIE_RUN result;
  result.run = run_tool({"--device", device, "--rba", rba, "--out", out, "--quiet"});
  std::remove(rba.c_str());
  if (!file_exists(out)) return result;
  nlohmann::json die = nlohmann::json::parse(read_file(out));
  for (const nlohmann::json& r : die.at("reports")) result.reports.push_back(r.at("text").get<std::string>());
  die.erase("reports");
  result.die = die.dump();
  return result;
}

// A bit address below 0 (or no number) in a "$CRAM" line of the BROMIX example, between two
// good lines of the same run: the line's report, exit status 1, the bits of the lines around
// it written and none for it (its entry stays unset, -1). The rest of the die is that of the
// file without the line: the MAC reader then marks the LAB lines that only this line reaches
// as holes, and its check of the holes' count reports as it does for a file without the line.
TEST_F(FabgenHostToolTest, AFaultyBitAddressWritesNothingForItsLine) {
  const std::string device = std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.json";
  const std::vector<std::string> lines = lines_of(read_file(std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small.rba"));
  const std::string faulty = "SW_D_LEIM_1 0 0 0 0 0 30392 ";
  std::size_t at = 0;
  while (at < lines.size() && lines[at].compare(0, faulty.size(), faulty) != 0) ++at;
  ASSERT_LT(at, lines.size());
  ASSERT_EQ(lines[at - 1].compare(0, faulty.size(), "SW_D_LEIM_1 0 0 0 0 0 30391 "), 0);
  ASSERT_EQ(lines[at + 1].compare(0, faulty.size(), "SW_D_LEIM_1 0 0 0 0 0 30393 "), 0);

  std::vector<std::string> without_line = lines;
  without_line[at] = "#\n";
  const DIE_RUN reference = run_on_lines(device, without_line, m_out);
  EXPECT_EQ(reference.reports, std::vector<std::string>{"(count >= (NUM_PIA_LINES_PER_MAC / 2)-4) && "
                                                        "(count <= (NUM_PIA_LINES_PER_MAC / 2)+4)"});

  const std::string line = std::to_string(at + 1);
  const std::pair<const char*, std::string> cases[] = {
      {"-2", "RBA line " + line + ": expected a bit address, got \"-2\""},
      {"-1", "RBA line " + line + ": expected a bit address, got \"-1\""},
      {"4294967295", "RBA line " + line + ": expected a number, got \"4294967295\""},
      {"303x92", "RBA line " + line + ": expected a number, got \"303x92\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    std::vector<std::string> changed = lines;
    changed[at].replace(faulty.size() - 6, 5, c.first);
    const DIE_RUN run = run_on_lines(device, changed, m_out);
    EXPECT_EQ(run.run.status, 1) << describe(run.run);
    ASSERT_FALSE(run.reports.empty());
    EXPECT_EQ(run.reports.front(), c.second);
    EXPECT_EQ(std::vector<std::string>(run.reports.begin() + 1, run.reports.end()), reference.reports);
    EXPECT_NE(run.die.find("30391,-1,30393"), std::string::npos);
    EXPECT_EQ(run.die.find("30392"), std::string::npos);
    EXPECT_TRUE(run.die == reference.die) << "the die differs from the one without the line";
  }
}

// In every family and every section of addressed lines ("$CRAM", "$CFF", "$DPRIO"), lines
// with a negative bit address read as if they were not there: the die is the one of the file
// without them, and the run has one report more for each. The lines tried: the first and
// last of each section, and the first of a run of another bit type or name in its middle
// (where readers hand over to one another).
TEST_F(FabgenHostToolTest, LinesWithANegativeAddressReadAsIfTheyWereNotThere) {
  for (const char* family : {"veska", "nixor", "bromix", "sorvik", "molta"}) {
    SCOPED_TRACE(family);
    const std::string device = std::string(FABGEN_EXAMPLES_DIR) + "/" + family + "_small.json";
    const std::vector<std::string> lines =
        lines_of(read_file(std::string(FABGEN_EXAMPLES_DIR) + "/" + family + "_small.rba"));
    ASSERT_FALSE(lines.empty());
    // The record lines of each section, by section.
    std::vector<std::pair<std::string, std::vector<std::size_t>>> sections;
    std::vector<std::vector<std::string>> fields(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::istringstream tokens(lines[i]);
      for (std::string t; tokens >> t;) fields[i].push_back(t);
      if (fields[i].empty() || fields[i][0][0] == '#') continue;
      if (fields[i][0][0] == '$')
        sections.push_back({fields[i][0], {}});
      else if (!sections.empty())
        sections.back().second.push_back(i);
    }
    std::vector<std::string> changed = lines, without = lines;
    std::vector<std::string> expected_reports;
    std::vector<std::string> tried;
    for (const auto& section : sections) {
      const std::vector<std::size_t>& at = section.second;
      const bool dprio = section.first == "$DPRIO";
      if ((section.first != "$CRAM" && section.first != "$CFF" && !dprio) || at.size() < 3) continue;
      std::size_t boundary = at.size() / 2;
      while (boundary + 2 < at.size() && fields[at[boundary]][0] == fields[at[boundary - 1]][0]) ++boundary;
      for (std::size_t i : {at.front(), at[boundary], at.back()}) {
        std::vector<std::string> f = fields[i];
        ASSERT_GT(f.size(), dprio ? 1u : 6u) << "line " << i + 1;
        f[dprio ? 1 : 6] = "-2";
        std::string text;
        for (const std::string& t : f) text += (text.empty() ? "" : " ") + t;
        changed[i] = text + "\n";
        without[i] = "#\n";
        expected_reports.push_back("RBA line " + std::to_string(i + 1) + ": expected a bit address, got \"-2\"");
        tried.push_back(section.first + " " + f[0]);
      }
    }
    EXPECT_GE(tried.size(), 6u);  // "$CRAM" and "$CFF" at least
    const DIE_RUN faulty = run_on_lines(device, changed, m_out);
    const DIE_RUN reference = run_on_lines(device, without, m_out);
    EXPECT_EQ(faulty.run.status, 1) << describe(faulty.run);
    // Reports of the file without the lines (a reader may miss one of them) come as well.
    std::vector<std::string> got = faulty.reports;
    expected_reports.insert(expected_reports.end(), reference.reports.begin(), reference.reports.end());
    std::sort(got.begin(), got.end());
    std::sort(expected_reports.begin(), expected_reports.end());
    EXPECT_EQ(got, expected_reports);
    EXPECT_FALSE(faulty.die.empty());
    EXPECT_TRUE(faulty.die == reference.die) << "the die differs from the one without the lines";
  }
}

// A run whose RBA file lacks a section still completes, but its reports make the exit
// status 1; they are echoed and written with the die.
TEST_F(FabgenHostExampleTest, ReportsGiveExitOne) {
  {
    std::ofstream rba("fabgen_host_tool_test.rba");
    rba << "$VERSION\n$BLOCKS\n$CRAM\n$CFF\n";  // no $TABLES
  }
  const RUN run =
      run_tool({"--device", EXAMPLE_DEVICE, "--rba", "fabgen_host_tool_test.rba", "--out", m_out, "--quiet"});
  std::remove("fabgen_host_tool_test.rba");
  ASSERT_EQ(run.status, 1) << describe(run);
  EXPECT_NE(run.err.find("internal error: "), std::string::npos) << describe(run);
  const nlohmann::json die = nlohmann::json::parse(read_file(m_out));
  EXPECT_FALSE(die.at("reports").empty());
}

// The DURNE example, with its BVP file: read without a report.
TEST_F(FabgenHostToolTest, DurneExampleReadsWithItsBvpFile) {
  const RUN run =
      run_tool({"--device", DURNE_DEVICE, "--rba", DURNE_RBA, "--bvp", DURNE_BVP, "--quiet", "--out", m_out});
  EXPECT_EQ(run.status, 0) << describe(run);
  EXPECT_EQ(run.err.find("internal error"), std::string::npos) << describe(run);
  EXPECT_EQ(run.out.find("ERROR:"), std::string::npos) << describe(run);
  ASSERT_TRUE(file_exists(m_out));
  // Every node and wire of the file reaches the die, each port resolved.
  const nlohmann::json die = nlohmann::json::parse(read_file(m_out));
  EXPECT_EQ(die.at("base_nodes").size(), 5u);
  EXPECT_EQ(die.at("fringe_nodes").size(), 2u);
  ASSERT_EQ(die.at("wires").size(), 9u);
  for (const nlohmann::json& node : die.at("base_nodes")) EXPECT_NE(node.at("node_gid"), 4294967295u) << node;
  for (const nlohmann::json& node : die.at("fringe_nodes")) EXPECT_NE(node.at("node_gid"), 4294967295u) << node;
  for (const nlohmann::json& wire : die.at("wires")) {
    EXPECT_NE(wire.at("dst_port_type"), 7904) << wire;
    EXPECT_NE(wire.at("dst_port_index"), 65535) << wire;
    EXPECT_NE(wire.at("src_port_index"), 65535) << wire;
  }
  EXPECT_EQ(die.at("wires")[7].at("src_port_type"), 9);  // IQTXRXCLKB as IQTXRXCLKB_OUT
  // Without the BVP file the family cannot be read.
  const RUN without = run_tool({"--device", DURNE_DEVICE, "--rba", DURNE_RBA, "--quiet"});
  EXPECT_EQ(without.status, 2) << describe(without);
}

// Bad device descriptions of every kind, run as users run the tool: each exits with status 2
// and one line on standard error, "fabgen_host: FILE: what is wrong", never a crash or a hang
// (nesting thousands of levels deep included).
TEST_F(FabgenHostToolTest, EveryBadDescriptionIsOneLineAndExitTwo) {
  auto nested = [](const std::string& open, const std::string& inner, const std::string& close, int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
  };
  const std::string head = R"({"family": 12, "device": 96, )";
  const std::string good = read_file(EXAMPLE_DEVICE);
  struct CASE {
    const char* name;
    std::string text;
    const char* what;  // follows "FILE: "
  };
  const CASE cases[] = {
      {"empty", "", "syntax error while parsing value - unexpected end of input"},
      {"root_string", R"("device")", "/: expected an object"},
      {"family_string", R"({"family": "12", "device": 96})", "/family: expected an integer"},
      {"family_float", R"({"family": 12.0, "device": 96})", "/family: expected an integer"},
      {"family_huge", R"({"family": 99999999999999999999999, "device": 96})", "/family: expected an integer"},
      {"number_overflow", R"({"family": 12, "device": 1.8e552})", "number overflow parsing '1.8e552'"},
      {"device_past_int", R"({"family": 12, "device": 2147483648})",
       "/device: expected an integer from -2147483648 to 2147483647"},
      {"device_missing", R"({"family": 12})", "/device: expected an integer (the key is missing)"},
      {"family_twice", R"({"family": 12, "family": 12, "device": 96})", "/family: expected each key once in an object"},
      {"key_twice_deeper", head + R"("locations": {"13": {"extent": 1, "extent": 2}}})",
       "/locations/13/extent: expected each key once in an object"},
      {"extent_negative", head + R"("locations": {"13": {"extent": -1}}})",
       "/locations/13/extent: expected a non-negative integer"},
      {"gid_illegal", head + R"("elements": {"227": {"instances": [{"gid": 4294967295, "x": 1, "y": 1}]}}})",
       "/elements/227/instances/0/gid: expected an unsigned integer below 4294967295 (the illegal gid)"},
      {"gid_negative", head + R"("pads": [{"gid": -1}]})", "/pads/0/gid: expected an unsigned integer"},
      {"lablines_past_unsigned", head + R"("lablines": {"LAB": 4294967296}})",
       "/lablines/LAB: expected an unsigned integer up to 4294967295"},
      {"item_key_past_int", head + R"("int": {"2147483648": 1}})", "/int/2147483648: expected a decimal number"},
      {"item_key_long", head + R"("elements": {"55555555555555555555555": {"instances": []}}})",
       "/elements/55555555555555555555555: expected a decimal number as the key"},
      {"item_key_twice", head + R"("int": {"7": 1, "07": 2}})",
       "/int/07: expected a number not listed before (also listed as \"7\")"},
      {"instances_object", head + R"("elements": {"227": {"instances": {}}}})",
       "/elements/227/instances: expected an array"},
      {"deep_arrays", head + R"("int": )" + nested("[", "", "]", 100000) + "}", "/int: expected an object"},
      {"deep_objects", head + R"("config": )" + nested(R"({"a": )", "true", "}", 100000) + "}",
       "/config/a: expected true or false"},
      {"deep_tree",
       head + R"("dirt": )" + nested(R"({"type": 0, "children": [)", R"({"type": 0, "ints": []})", "]}", 5000) + "}",
       "expected at most 1000 levels of nodes"},
      {"deep_unclosed", head + R"("int": )" + std::string(100000, '['), "syntax error while parsing value"},
      {"cut_short", good.substr(0, good.size() / 2), "syntax error while parsing"},
      {"bad_escape", head + R"("config": {"a\x": true}})", "invalid string: forbidden character after backslash"},
      {"lone_surrogate", head + R"("config": {"\ud800": true}})", "invalid string: surrogate"},
      {"control_in_string", head + "\"config\": {\"a\x01\": true}}", "invalid string: control character"},
      // A key holding a line break (escaped in the text) stays on the message's one line.
      {"line_break_in_key", head + R"("locations": {"1\n3": {"extent": 1}}})",
       "/locations/1\\n3: expected a decimal number as the key"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string device = std::string("bad_") + c.name + ".json";
    {
      std::ofstream out(device, std::ios::binary | std::ios::trunc);
      out << c.text;
    }
    const RUN run = run_tool({"--device", device, "--rba", EXAMPLE_RBA, "--out", m_out});
    EXPECT_EQ(run.status, 2) << describe(run);
    const std::string prefix = "fabgen_host: " + device + ": ";
    EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << describe(run);
    EXPECT_NE(run.err.find(c.what), std::string::npos) << "expected '" << c.what << "'; " << describe(run);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << describe(run);
    EXPECT_FALSE(run.err.empty() || run.err.back() != '\n') << describe(run);
    EXPECT_FALSE(file_exists(m_out)) << "nothing is written for a bad device";
    std::remove(device.c_str());
  }
}

// The progress log goes to standard error as the die keeps it, and a report made while a
// line is read comes right after that line's log line: the log's writes and the reports'
// share standard error in the order they were made (the DURNE MLAB reader logs a line per bit).
TEST_F(FabgenHostToolTest, StderrHoldsTheLogInOrderWithTheReportsBetween) {
  if (!file_exists(DURNE_DEVICE) || !file_exists(DURNE_RBA)) GTEST_SKIP() << "no DURNE example";
  std::vector<std::string> lines = lines_of(read_file(DURNE_RBA));
  const std::string mlab = "DURNE_MLAB 0 0 1 1 0 503 RDATAOUT\n";
  const auto at = std::find(lines.begin(), lines.end(), mlab);
  ASSERT_NE(at, lines.end());
  *at = "DURNE_MLAB 0 0 1 1 0 503 RBOGUS\n";
  const std::string rba = "fabgen_host_tool_test_log.rba";
  write_lines(rba, lines);
  std::remove(m_out.c_str());
  const RUN run = run_tool({"--device", DURNE_DEVICE, "--rba", rba, "--bvp", DURNE_BVP, "--out", m_out});
  std::remove(rba.c_str());
  EXPECT_EQ(run.status, 1) << describe(run);
  ASSERT_TRUE(file_exists(m_out)) << describe(run);
  const nlohmann::json die = nlohmann::json::parse(read_file(m_out));
  // Standard error without the reports' lines holds the log of the RBA file's sections whole
  // (the tool's own lines come between the files).
  std::string log;
  bool in_rba = false;
  for (const nlohmann::json& line : die.at("log")) {
    const std::string text = line.get<std::string>();
    in_rba = in_rba || text == "Reading Versions";
    if (in_rba) log += text + "\n";
    if (text == "Reading CFF") break;
  }
  ASSERT_NE(log.find("\nRBOGUS\n"), std::string::npos) << log;
  std::string without_reports;
  for (const std::string& line : lines_of(run.err))
    if (line.rfind("internal error: ", 0) != 0) without_reports += line;
  EXPECT_NE(without_reports.find(log), std::string::npos) << describe(run);
  const std::string report =
      "\nRCLKINV1\nRBOGUS\ninternal error: Unrecognized cram function [FABGEN3 db/fabgen3/fabgen3_durne_mlab:";
  const std::size_t found = run.err.find(report);
  ASSERT_NE(found, std::string::npos) << describe(run);
  const std::size_t next = run.err.find('\n', found + report.size());
  ASSERT_NE(next, std::string::npos);
  EXPECT_EQ(run.err.compare(next, 10, "\nRENAINV0\n"), 0) << describe(run);
}

}  // namespace
