// Numbers in the transceiver interface names of MOLTA, read whole, on the bundled example with
// one line added: a PCS-bypass channel past an int is past the quad's channels.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "example_lines.h"
#include "fabgen_device.h"
#include "test_support.h"

namespace {

using example_lines::REPORTS;

const char* const MOLTA_HSSI = "db/fabgen3/fabgen3_molta_hssi";
const char* const CHANNEL = "Unexpected channel index";
const char* const INTERFACE_FILE = "hssi_interface.txt";

struct READ {
  std::map<std::string, int> entries;
  REPORTS reports;
  std::string interface_file;
};

class HssiInterfaceNumbersTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_example.reset();
    std::remove(INTERFACE_FILE);
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }
  bool load(const std::string& example) {
    if (!m_example.load(example)) {
      ADD_FAILURE() << m_example.m_error;
      return false;
    }
    m_text = example_lines::example_rba(example);
    m_base = read(m_text);
    EXPECT_EQ(m_base.reports, REPORTS{}) << "the example reads cleanly";
    EXPECT_EQ(m_base.interface_file, "");
    return !m_text.empty();
  }
  READ read(const std::string& text) {
    std::remove(INTERFACE_FILE);
    READ out;
    if (!m_example.read(text)) {
      ADD_FAILURE() << "no builder";
      return out;
    }
    out.entries = example_lines::entries_of(*m_example.m_die);
    out.reports = example_lines::reports();
    out.interface_file = read_file(INTERFACE_FILE);
    return out;
  }
  // The example with `line` after the line that holds `anchor`: its reports, the entries it
  // changes and what it appends to the interface file.
  READ with_line(const std::string& anchor, const std::string& line, std::vector<std::string>& changes) {
    const std::string text = example_lines::with_lines_after(m_text, anchor, line + "\n");
    READ out = read(text);
    changes = example_lines::changed_entries(m_base.entries, out.entries);
    return out;
  }

  example_lines::EXAMPLE_READER m_example;
  std::string m_text;
  READ m_base;
};

// "H_CFF_PMA_6G" PCS-bypass bits: the channel after "CH" or "CMU" is read whole, so channel
// 4294967296 is past the quad's four (not channel 0, whose "CH0_RPCSBYPSS24" keeps its bit)
// and CMU 4294967297 past its two (not CMU 1): the index scheme's reports, and no write.
TEST_F(HssiInterfaceNumbersTest, MoltaReadsAPcsBypassChannelWhole) {
  ASSERT_TRUE(load("molta_small"));
  struct CASE {
    const char* name;
    REPORTS reports;
  };
  const CASE cases[] = {
      {"CH4294967296_RPCSBYPSS24", {{MOLTA_HSSI, CHANNEL}}},
      {"CH4_RPCSBYPSS24", {{MOLTA_HSSI, CHANNEL}}},
      // The data-in bit of a CMU: the CMU's place is none either.
      {"CMU4294967297_RPCSBYPSS5", {{MOLTA_HSSI, CHANNEL}, {MOLTA_HSSI, "iter != gid_map->end()"}}},
  };
  int address = 39000;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> changes;
    const std::string line = "H_CFF_PMA_6G 0 1 0 1 0 " + std::to_string(++address) + " " + c.name + " L0";
    const READ read = with_line("9514 CH0_RPCSBYPSS24 L0", line, changes);
    EXPECT_EQ(read.reports, c.reports);
    EXPECT_EQ(changes, std::vector<std::string>{});
    EXPECT_EQ(read.interface_file, "");
  }
}

}  // namespace
