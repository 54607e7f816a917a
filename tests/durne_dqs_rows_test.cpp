// Row sweeps of the DURNE DQS builder: every group its driver builds against the listed
// groups (tests/data/durne_dqs/group_rows.txt), and every bit number of a "DURNE_DQS" line
// against the group bit it sets (bit_rows.txt), all bits read in one pass.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dqs_logic_test_rig.h"
#include "fabgen3_durne_dqs.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const PATH = "tests/durne_dqs_rows_test";
const std::string DATA_DIR = std::string(FABGEN_TEST_DATA_DIR) + "/durne_dqs/";

using BUILDER = FABGEN3_DURNE_DQS_BUILDER;
using KEY = std::tuple<int, int, int>;  // type, index, block type

// The data lines of a fixture list, comments left out.
std::vector<std::string> data_lines(const std::string& file) {
  // Blank lines and lines starting with "#" are dropped. A file that can't be opened fails the
  // EXPECT and yields an empty list, which the callers' row counts then stop on.
  std::vector<std::string> out;
  std::ifstream in(DATA_DIR + file);
  EXPECT_TRUE(in.good()) << file;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.push_back(line);
  return out;
}

// A die with every DQS group of a device whose base device is 221.
class DurneDqsRowsTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_device = std::make_unique<FABGEN_DEVICE>();
    m_device->basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(500));
    // Maps device 500 to base device 221 before the builder is created and run, so the groups are
    // built under that mapping.
    DEV_PART_MANAGER::set_base_device(static_cast<DEV_DEVICE_ENUM>(500), static_cast<DEV_DEVICE_ENUM>(221));
    m_device->basic_info.set_location_extent(DEV_LOCATION_X, 30);
    m_device->basic_info.set_location_extent(DEV_LOCATION_Y, 20);
    m_builder.reset(MEM_NEW("TEST", PATH, BUILDER, &m_device->basic_info, &m_device->die_info, &m_device->pad_info,
                            m_device->dirt));
    m_die.reset(MEM_NEW("TEST", PATH, ASMDB_DIE, 1u, false, 2u, 0u, 0u));
    m_builder->build_dqs_groups(m_die.get(), nullptr, nullptr, nullptr);
    // Drops whatever building reported or printed, so the later report check covers only the read.
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  void TearDown() override {
    // The builder goes first because it was given pointers into m_device. The base device mapping
    // is static state, so it is cleared to keep it out of later tests.
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

// Turns the list and the die into maps from group key to one line of text, so a missing group, an
// extra one or a wrong field all show up in a single comparison.
TEST_F(DurneDqsRowsTest, EveryGroupHasItsKindBitsFlagMapAndDefault) {
  std::map<const ASMDB_ARCH_GROUP_BASE*, int> defaults;
  for (ASMDB_DEFAULT_GROUP* d : m_die->get_default_groups())
    if (auto* setting = dynamic_cast<ASMDB_DEFAULT_MUX_SETTING*>(d))
      defaults[setting->get_group()] = setting->get_setting();

  std::map<KEY, std::string> want;
  for (const std::string& line : data_lines("group_rows.txt")) {
    std::istringstream fields(line);
    int type = 0, index = 0, block = 0;
    std::string rest;
    ASSERT_TRUE(fields >> type >> index >> block) << line;
    // The rest keeps its leading space, which is why each shape below starts with one. The texts
    // must match exactly, so a stray trailing space in the list fails the test.
    std::getline(fields, rest);
    EXPECT_TRUE(want.emplace(KEY{type, index, block}, rest).second) << line;
  }
  ASSERT_EQ(want.size(), 123u);

  // Each group written as its list line after the key: " kind bits flag default map...".
  std::map<KEY, std::string> got;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    const auto d = defaults.find(g);
    // -1 stands for a group with no default setting.
    const int setting = d != defaults.end() ? d->second : -1;
    std::ostringstream shape;
    if (const ASMDB_ARCH_GROUP_DUMB* dumb = const_cast<ASMDB_ARCH_GROUP_BASE*>(g)->cast_to_dumb()) {
      shape << " DUMB 1 " << (dumb->get_flag() ? 1 : 0) << " " << setting;
    } else {
      const ASMDB_ARCH_GROUP_STD* s = const_cast<ASMDB_ARCH_GROUP_BASE*>(g)->cast_to_std();
      ASSERT_NE(s, nullptr) << g->get_type();
      const ASMDB_MUX* mux = s->get_mux(0, 0);
      // The flag column is a fixed 0 for a mux, as only switches have their flag read here. Any
      // kind other than mapped encoded is written as ENCODED.
      shape << (mux->get_kind() == ASMDB_MUX_KIND_MAPPED_ENCODED ? " MAPPED " : " ENCODED ") << mux->get_size() << " 0 "
            << setting;
      for (int v : mux_values(s->get_aux_mux(0))) shape << " " << v;
    }
    // A second group with the same key would fail here instead of being silently dropped by the
    // map.
    EXPECT_TRUE(got.emplace(KEY{g->get_type(), g->get_index(), g->get_block_type()}, shape.str()).second);
  }
  EXPECT_EQ(got, want);
}

// Gives each bit name its own address, so the address found in a group bit tells which line set
// it.
TEST_F(DurneDqsRowsTest, EveryBitNumberSetsItsOwnGroupBit) {
  // The set bits of the die: (type, index, block type, bit) to the address set there.
  using BIT = std::tuple<int, int, int, int>;
  std::string text = "$CRAM\n";
  std::map<BIT, int> want;
  std::string last_name;
  int address = 2000;
  unsigned lines = 0;
  for (const std::string& line : data_lines("bit_rows.txt")) {
    std::istringstream fields(line);
    std::string name, type;
    ASSERT_TRUE(fields >> name >> type) << line;
    // Rows that share a name must be adjacent: they make one CRAM line and expect one address. If
    // the first name has two rows, both expect 2001 and the next name gets 2002.
    if (name != last_name) {
      text += cram("DURNE_DQS", ++address, name);
      last_name = name;
      ++lines;
    }
    // The line is already in the text, so a "none" name is still read, and any bit it set would
    // appear as an extra entry in the final comparison.
    if (type == "none") continue;
    int index = 0, block = 0, bit = 0;
    ASSERT_TRUE(fields >> index >> block >> bit) << line;
    if (block == 51) continue;  // not built on a DURNE die: nothing to set
    EXPECT_TRUE(want.emplace(BIT{std::stoi(type), index, block, bit}, address).second) << line;
  }
  ASSERT_EQ(lines, 144u);

  DQS_LINE l = dqs_line(*m_device, text);
  // The text ends on a DURNE_DQS line with no other block or section after it, and false is the
  // result expected then.
  EXPECT_FALSE(m_builder->read_rba_cram_dqs(*l.file, l.parser.get(), m_die.get()));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());

  std::map<BIT, int> got;
  for (unsigned i = 0; i < m_die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = m_die->get_arch_group(i);
    const auto key = [&](int b) { return BIT{g->get_type(), g->get_index(), g->get_block_type(), b}; };
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      // A switch has a single bit, listed as bit 0. The value -1 means unset, so only bits that
      // were written are collected.
      if (d->get_bit_value(0) != -1) got[key(0)] = d->get_bit_value(0);
    } else if (ASMDB_ARCH_GROUP_STD* s = g->cast_to_std()) {
      const std::vector<int> v = mux_values(s->get_mux(0, 0));
      for (unsigned k = 0; k < v.size(); ++k)
        if (v[k] != -1) got[key(static_cast<int>(k))] = v[k];
    }
  }
  EXPECT_EQ(got, want);
}

}  // namespace
