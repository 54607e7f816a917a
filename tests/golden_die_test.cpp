// Each bundled example, run through the command-line host, against its expected die in
// tests/data/golden/<example>.die.json: every group, mux entry, default, block description,
// the device tree and the progress log. Only what changes with the build is left out: the
// source path and line of internal-error reports. The expected dies keep the host's layout
// (one mux per line) with number lists written shorter ("-1*12" for twelve -1, "40..47"
// for 40 to 47); docs/die-json.md describes the form.
// Also, on the same runs: lines that name one bit at two places land apart.
//
// A deliberate change that moves bits of an example refreshes the expected dies in the
// same commit, so that the diff shows what moved:
//   bash tools/update_golden_dies.sh     (or FABGEN_UPDATE_GOLDEN=1 with this test)
// On a difference the test prints the first differing groups and entries, not the file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string GOLDEN_DIR = std::string(FABGEN_TEST_DATA_DIR) + "/golden/";
const char* const EXAMPLES[] = {"veska_small", "nixor_small", "bromix_small", "sorvik_small",
                                "molta_small", "durne_small", "peltra_small", "glevor_small"};
constexpr unsigned MAX_SHOWN = 12;  // differences printed before the rest is only counted

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Runs the host on the example; its exit status, or -1.
int run_host(const std::string& example, const std::string& out) {
  const std::string dir = FABGEN_EXAMPLES_DIR;
  std::vector<std::string> args = {FABGEN_HOST_TOOL_PATH,
                                   "--device",
                                   dir + "/" + example + ".json",
                                   "--rba",
                                   dir + "/" + example + ".rba",
                                   "--out",
                                   out,
                                   "--quiet"};
  // A family that reads a BVP file too has it beside its RBA file.
  const std::string bvp = dir + "/" + example + ".bvp";
  if (std::ifstream(bvp).good()) {
    args.push_back("--bvp");
    args.push_back(bvp);
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string err = example + ".golden.stderr";
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, FABGEN_HOST_TOOL_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  std::remove(err.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A number list written shorter: a run of three or more equal numbers as "v*n", a run of
// three or more numbers that each add one as "a..b". The die files are mostly such lists
// (unset entries, consecutive bit addresses); the short form keeps one entry per mux line.
void append_compact(std::string& out, const std::vector<long>& items) {
  out += '[';
  for (std::size_t i = 0; i < items.size();) {
    if (i != 0) out += ", ";
    std::size_t same = i, step = i;
    while (same + 1 < items.size() && items[same + 1] == items[i]) ++same;
    while (step + 1 < items.size() && items[step + 1] == items[step] + 1) ++step;
    if (same - i >= 2) {
      out += std::to_string(items[i]) + "*" + std::to_string(same - i + 1);
      i = same + 1;
    } else if (step - i >= 2) {
      out += std::to_string(items[i]) + ".." + std::to_string(items[step]);
      i = step + 1;
    } else {
      out += std::to_string(items[i]);
      ++i;
    }
  }
  out += ']';
}

// The list of numbers "[a, b, ...]" starting at text[at], or false.
bool number_list(const std::string& text, std::size_t at, std::vector<long>& items, std::size_t& end) {
  items.clear();
  std::size_t k = at + 1;
  while (true) {
    std::size_t digits = k + (k < text.size() && text[k] == '-' ? 1 : 0);
    const std::size_t first = digits;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == first || digits - first > 12) return false;
    items.push_back(std::stol(text.substr(k, digits - k)));
    if (digits < text.size() && text[digits] == ']') {
      end = digits + 1;
      return items.size() >= 3;
    }
    if (text.compare(digits, 2, ", ") != 0) return false;
    k = digits + 2;
  }
}

// The die file as kept in tests/data/golden: without what differs between builds (the
// source path and line of a report), its number lists in the short form.
std::string normalise(const std::string& die) {
  std::string out;
  out.reserve(die.size());
  std::vector<long> items;
  std::istringstream in(die);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t place = line.rfind(", \"path\": \"");
    if (line.rfind("    {\"text\": ", 0) == 0 && place != std::string::npos)
      line = line.substr(0, place) + (line.back() == ',' ? "}," : "}");
    for (std::size_t i = 0; i < line.size(); ++i) {
      std::size_t end = 0;
      if (line[i] == '[' && number_list(line, i, items, end)) {
        append_compact(out, items);
        i = end - 1;
      } else {
        out += line[i];
      }
    }
    out += '\n';
  }
  return out;
}

// ---------------------------------------------------------------- readable differences

// Where a line of the die file sits: its section, and inside "groups" the group's header
// (kind, type, index, block), the slot and the instance of a mux line.
struct PLACE {
  std::string section;
  std::string group;
  int group_number = -1;
  int slot = -1;
  int instance = -1;
};

std::string group_header(const std::string& line) {
  // The header keys up to "name" say which group it is; the rest is the group's content.
  const std::size_t name = line.find(", \"local\"");
  return line.substr(5, name == std::string::npos ? std::string::npos : name - 5);
}

std::vector<PLACE> places_of(const std::vector<std::string>& lines) {
  std::vector<PLACE> places(lines.size());
  PLACE at;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.rfind("  \"", 0) == 0) {
      at = PLACE{};
      at.section = l.substr(3, l.find('"', 3) - 3);
    } else if (at.section == "groups" && l.rfind("    {\"kind\"", 0) == 0) {
      at.group = group_header(l);
      ++at.group_number;
      at.slot = -1;
      at.instance = -1;
    } else if (at.section == "groups" && l.rfind("      {\"muxes\"", 0) == 0) {
      ++at.slot;
      at.instance = -1;
    } else if (at.section == "groups" && l.rfind("        ", 0) == 0) {
      ++at.instance;
    }
    places[i] = at;
  }
  return places;
}

std::string describe(const PLACE& p) {
  std::string s = "in \"" + p.section + "\"";
  if (!p.group.empty()) {
    s += ", group #" + std::to_string(p.group_number) + " (" + p.group + ")";
    if (p.slot >= 0) s += ", slot " + std::to_string(p.slot);
    if (p.instance >= 0) s += ", instance " + std::to_string(p.instance);
  }
  return s;
}

std::string clip(const std::string& line) {
  constexpr std::size_t WIDTH = 400;
  return line.size() <= WIDTH ? line : line.substr(0, WIDTH) + " ...";
}

// The first differences, line by line while both files have the same shape; where a line
// was added or removed, the lines are matched again at the next line they share (within a
// window), so that one extra group does not make every later line a difference.
std::string differences(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  const std::vector<PLACE> ep = places_of(expected);
  const std::vector<PLACE> ap = places_of(actual);
  std::ostringstream out;
  unsigned shown = 0, total = 0;
  std::size_t e = 0, a = 0;
  constexpr std::size_t WINDOW = 4000;
  auto show = [&](const std::string& text) {
    ++total;
    if (shown < MAX_SHOWN) {
      out << text;
      ++shown;
    }
  };
  while (e < expected.size() && a < actual.size()) {
    if (expected[e] == actual[a]) {
      ++e;
      ++a;
      continue;
    }
    // Same line count ahead on both sides, and the next lines agree: a changed line.
    const bool changed = e + 1 >= expected.size() || a + 1 >= actual.size() || expected[e + 1] == actual[a + 1];
    if (changed) {
      show("line " + std::to_string(e + 1) + " " + describe(ep[e]) + ":\n  expected: " + clip(expected[e]) +
           "\n  actual:   " + clip(actual[a]) + "\n");
      ++e;
      ++a;
      continue;
    }
    // Otherwise the nearest resynchronisation: lines only in one of the two files.
    std::size_t best_e = expected.size(), best_a = actual.size();
    for (std::size_t d = 1; d < WINDOW && best_e == expected.size(); ++d) {
      if (a + d < actual.size() && actual[a + d] == expected[e]) {
        best_e = e;
        best_a = a + d;
      } else if (e + d < expected.size() && expected[e + d] == actual[a]) {
        best_e = e + d;
        best_a = a;
      }
    }
    if (best_e == expected.size()) {
      show("line " + std::to_string(e + 1) + " " + describe(ep[e]) + ":\n  expected: " + clip(expected[e]) +
           "\n  actual:   " + clip(actual[a]) + "\n");
      ++e;
      ++a;
      continue;
    }
    for (; e < best_e; ++e)
      show("only expected, line " + std::to_string(e + 1) + " " + describe(ep[e]) + ":\n  " + clip(expected[e]) + "\n");
    for (; a < best_a; ++a)
      show("only actual, line " + std::to_string(a + 1) + " " + describe(ap[a]) + ":\n  " + clip(actual[a]) + "\n");
  }
  for (; e < expected.size(); ++e)
    show("only expected, line " + std::to_string(e + 1) + " " + describe(ep[e]) + ":\n  " + clip(expected[e]) + "\n");
  for (; a < actual.size(); ++a)
    show("only actual, line " + std::to_string(a + 1) + " " + describe(ap[a]) + ":\n  " + clip(actual[a]) + "\n");
  if (total > shown) out << "... and " << (total - shown) << " more differing lines\n";
  return out.str();
}

// The example's die file, normalised; made once per example and kept for the other tests.
const std::string& example_die(const std::string& example) {
  static std::map<std::string, std::string> dies;
  auto it = dies.find(example);
  if (it != dies.end()) return it->second;
  const std::string out = example + ".golden_test.die.json";
  std::remove(out.c_str());
  const int status = run_host(example, out);
  EXPECT_EQ(status, 0) << "the host did not read " << example << " cleanly";
  std::string die = status == 0 ? normalise(read_file(out)) : std::string();
  std::remove(out.c_str());
  return dies.emplace(example, std::move(die)).first->second;
}

class GoldenDieTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GoldenDieTest, ExampleDieMatchesItsExpectedDie) {
  const std::string example = GetParam();
  const std::string& actual = example_die(example);
  ASSERT_FALSE(actual.empty());
  const std::string golden = GOLDEN_DIR + example + ".die.json";

  const char* update = std::getenv("FABGEN_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(golden, std::ios::binary) << actual;
    std::cout << "wrote " << golden << "\n";
    return;
  }
  const std::string expected = read_file(golden);
  ASSERT_FALSE(expected.empty()) << golden << " is missing: bash tools/update_golden_dies.sh writes it";
  if (expected == actual) return;
  ADD_FAILURE() << example << ": the die differs from " << golden << "\n"
                << differences(split_lines(expected), split_lines(actual))
                << "After a deliberate change: bash tools/update_golden_dies.sh, and review the diff.";
}

// ---------------------------------------------------------------- lines that differ in place

// Where each bit address sits in the die file: "group#/slot/instance/entry" of a mux entry,
// "group#/instance" of a DUMB bit, or a default.
std::map<int, std::set<std::string>> address_places(const std::vector<std::string>& lines) {
  std::map<int, std::set<std::string>> places;
  const std::vector<PLACE> at = places_of(lines);
  auto numbers_after = [](const std::string& line, const std::string& key) {
    std::vector<int> values;
    const std::size_t k = line.find(key);
    if (k == std::string::npos) return values;
    // Items of the short form: "v", "v*n" or "a..b".
    std::istringstream in(line.substr(k + key.size(), line.find(']', k) - k - key.size()));
    std::string item;
    while (std::getline(in, item, ',')) {
      const std::size_t star = item.find('*'), dots = item.find("..");
      if (star != std::string::npos)
        values.insert(values.end(), std::stoul(item.substr(star + 1)), std::stoi(item.substr(0, star)));
      else if (dots != std::string::npos)
        for (int v = std::stoi(item.substr(0, dots)); v <= std::stoi(item.substr(dots + 2)); ++v) values.push_back(v);
      else
        values.push_back(std::stoi(item));
    }
    return values;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const std::string group = "#" + std::to_string(at[i].group_number);
    if (at[i].section == "groups" && l.rfind("    {\"kind\"", 0) == 0) {
      const std::vector<int> bits = numbers_after(l, "\"bits\": [");
      for (std::size_t b = 0; b < bits.size(); ++b)
        if (bits[b] >= 0) places[bits[b]].insert(group + "/" + std::to_string(b));
    } else if (at[i].section == "groups" && l.rfind("        ", 0) == 0) {
      const std::vector<int> values = numbers_after(l, "\"values\": [");
      for (std::size_t e = 0; e < values.size(); ++e)
        if (values[e] >= 0)
          places[values[e]].insert(group + "/" + std::to_string(at[i].slot) + "/" + std::to_string(at[i].instance) +
                                   "/" + std::to_string(e));
    } else if (at[i].section == "defaults") {
      const std::size_t k = l.find("\"address\": ");
      if (k != std::string::npos) places[std::stoi(l.substr(k + 11))].insert("default line " + std::to_string(i + 1));
    } else if (at[i].section == "default_bits" || at[i].section == "forced_bits") {
      for (int bit : numbers_after(l, "\": [")) places[bit].insert(at[i].section);
    }
  }
  return places;
}

// A "$CRAM" or "$CFF" line: name, RBA X and Y, X, Y, Z, bit address and the rest.
struct RBA_LINE {
  int number;
  std::string section, name;
  int coordinates[5];
  int address;
  std::string rest;
};
const char* const COORDINATE_NAMES[5] = {"RBA X", "RBA Y", "X", "Y", "Z"};

std::vector<RBA_LINE> placed_lines(const std::string& example) {
  std::vector<RBA_LINE> lines;
  std::ifstream in(std::string(FABGEN_EXAMPLES_DIR) + "/" + example + ".rba");
  std::string text, section;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::istringstream fields(text);
    RBA_LINE line;
    if (!(fields >> line.name) || line.name[0] == '#') continue;
    if (line.name[0] == '$') {
      section = line.name;
      continue;
    }
    if (section != "$CRAM" && section != "$CFF") continue;
    bool ok = true;
    for (int& c : line.coordinates) ok = ok && static_cast<bool>(fields >> c);
    if (!ok || !(fields >> line.address)) continue;
    std::getline(fields, line.rest);
    line.number = number;
    line.section = section;
    lines.push_back(line);
  }
  return lines;
}

// Two lines of one run that name the same bit at two places must not land on the same entry
// (a reader that kept a coordinate of an earlier line would put both bits there, the later
// overwriting the earlier). Pairs: lines of one section with the same name and the same text
// after the address whose coordinates differ, neighbours in coordinate order. Of the bundled
// examples, the BROMIX, SORVIK and MOLTA ones have such lines (IO LEIM lines of both stages,
// OCT lines); FABGEN_GOLDEN_VERBOSE=1 lists them.
TEST_P(GoldenDieTest, LinesThatDifferOnlyInPlaceLandApart) {
  const std::string example = GetParam();
  const std::string& die = example_die(example);
  ASSERT_FALSE(die.empty());
  const std::map<int, std::set<std::string>> places = address_places(split_lines(die));
  std::map<std::string, std::vector<const RBA_LINE*>> alike;
  const std::vector<RBA_LINE> lines = placed_lines(example);
  for (const RBA_LINE& l : lines) alike[l.section + " " + l.name + " |" + l.rest].push_back(&l);

  std::map<std::string, unsigned> pairs_by_kind;  // "name: coordinates that differ"
  unsigned failures = 0;
  for (auto& entry : alike) {
    std::vector<const RBA_LINE*>& same = entry.second;
    std::sort(same.begin(), same.end(), [](const RBA_LINE* a, const RBA_LINE* b) {
      return std::lexicographical_compare(a->coordinates, a->coordinates + 5, b->coordinates, b->coordinates + 5);
    });
    for (std::size_t k = 1; k < same.size(); ++k) {
      const RBA_LINE& a = *same[k - 1];
      const RBA_LINE& b = *same[k];
      std::string differ;
      for (int c = 0; c < 5; ++c)
        if (a.coordinates[c] != b.coordinates[c])
          differ += std::string(differ.empty() ? "" : ", ") + COORDINATE_NAMES[c];
      if (differ.empty() || a.address == b.address) continue;
      const auto pa = places.find(a.address);
      const auto pb = places.find(b.address);
      if (pa == places.end() && pb == places.end()) continue;  // both dropped alike
      ++pairs_by_kind[a.section + " " + a.name + ": " + differ];
      const bool apart = pa != places.end() && pb != places.end() && pa->second != pb->second;
      if (!apart && ++failures <= MAX_SHOWN)
        ADD_FAILURE() << example << ": lines " << a.number << " and " << b.number << " (" << a.name << ", differing in "
                      << differ << ") do not land apart: address " << a.address << " at "
                      << (pa == places.end() ? "nowhere" : *pa->second.begin()) << ", address " << b.address << " at "
                      << (pb == places.end() ? "nowhere" : *pb->second.begin());
    }
  }
  EXPECT_EQ(failures, 0u);
  std::ostringstream kinds;
  for (const auto& k : pairs_by_kind) kinds << "  " << k.first << " (" << k.second << ")\n";
  RecordProperty("pairs", kinds.str());
  if (std::getenv("FABGEN_GOLDEN_VERBOSE") != nullptr) std::cout << example << ":\n" << kinds.str();
}

INSTANTIATE_TEST_SUITE_P(Examples, GoldenDieTest, ::testing::ValuesIn(EXAMPLES),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The difference printer itself: a changed entry, an inserted group.
TEST(GoldenDieDifferences, NameTheGroupSlotAndInstanceOfAChangedEntry) {
  const std::vector<std::string> expected = {
      "{",
      "  \"groups\": [",
      "    {\"kind\": \"STD\", \"type\": 7, \"index\": -1, \"block\": 3, \"name\": \"A\", \"local\": false, "
      "\"instances\": 2, \"slots\": [",
      "      {\"muxes\": [",
      "        {\"kind\": \"ENCODED\", \"size\": 2, \"values\": [1, 2]},",
      "        {\"kind\": \"ENCODED\", \"size\": 2, \"values\": [3, 4]}",
      "      ], \"aux\": null, \"selection\": null, \"arch\": []}",
      "    ]}",
      "  ],",
      "  \"log\": [",
      "  ]",
      "}"};
  std::vector<std::string> actual = expected;
  actual[5] = "        {\"kind\": \"ENCODED\", \"size\": 2, \"values\": [3, 5]}";
  const std::string changed = differences(expected, actual);
  EXPECT_NE(changed.find("line 6 in \"groups\", group #0 (\"kind\": \"STD\", \"type\": 7, \"index\": -1, \"block\": 3, "
                         "\"name\": \"A\"), slot 0, instance 1"),
            std::string::npos)
      << changed;
  EXPECT_NE(changed.find("[3, 5]"), std::string::npos) << changed;

  actual = expected;
  actual.insert(actual.begin() + 2, {"    {\"kind\": \"DUMB\", \"type\": 9, \"index\": -1, \"block\": 3, \"name\": "
                                     "\"B\", \"local\": false, \"instances\": 1, \"flag\": true, \"bits\": [5]},"});
  const std::string inserted = differences(expected, actual);
  EXPECT_NE(inserted.find("only actual, line 3"), std::string::npos) << inserted;
  EXPECT_EQ(inserted.find("expected:"), std::string::npos) << "later lines match again:\n" << inserted;
  EXPECT_TRUE(differences(expected, expected).empty());
}

}  // namespace
