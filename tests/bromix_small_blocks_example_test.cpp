// The small blocks of the bundled BROMIX example end to end: the example's clock-mux and
// interconnect lines of the configuration block, OCT blocks, DLL and TSD handed to their
// handlers as the IO "$CRAM" reader routes them, the completion of every interface group, and
// the "$CFF" lines of the three blocks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bromix_small_blocks_rig.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_bromix_tsd.h"
#include "test_support.h"

using namespace small_blocks_rig;

namespace {

const std::string EXAMPLE = std::string(FABGEN_EXAMPLES_DIR) + "/bromix_small";

bool starts_with(const std::string& text, const char* part) { return text.rfind(part, 0) == 0; }

// The caches the IO "$CRAM" reader keeps for one call, for the small blocks.
struct READER_CACHES {
  FABGEN_MUX_INDEX_CACHE oct_clkusr{3}, oct_nclrusr{3}, oct_clkenusr{3};
  FABGEN_MUX_INDEX_CACHE* regscan[10];
  FABGEN_MUX_INDEX_CACHE* enserusr[10];
  FABGEN_MUX_INDEX_CACHE* ser_data[10];
  std::vector<FABGEN_MUX_INDEX_CACHE*> s2pload;
  FABGEN_MUX_INDEX_CACHE tsd_clkusr{3}, tsd_nclrusr{3}, tsd_clkenusr{3}, tsd_compout{3}, tsd_fdbk{3};
  FABGEN_MUX_INDEX_CACHE* tsd_offset[6];
  MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*> dll = MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*>(17, nullptr);
  FABGEN3_IO_INDEX_CACHE_MAP cb;

  explicit READER_CACHES(unsigned num_oct_logic_blocks) {
    for (auto* array : {regscan, enserusr, ser_data})
      for (unsigned i = 0; i < 10; ++i) array[i] = new FABGEN_MUX_INDEX_CACHE(3);
    for (unsigned i = 0; i < num_oct_logic_blocks; ++i) s2pload.push_back(new FABGEN_MUX_INDEX_CACHE(3));
    for (auto*& cache : tsd_offset) cache = new FABGEN_MUX_INDEX_CACHE(3);
    for (auto*& cache : dll) cache = new FABGEN_MUX_INDEX_CACHE(3);
  }
  ~READER_CACHES() {
    for (auto* array : {regscan, enserusr, ser_data})
      for (unsigned i = 0; i < 10; ++i) delete array[i];
    for (auto* cache : s2pload) delete cache;
    for (auto* cache : tsd_offset) delete cache;
    for (auto* cache : dll) delete cache;
    for (auto& entry : cb) mem_delete_object(entry.second);
  }
};

class BromixSmallBlocksExampleTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(EXAMPLE + ".json", m_device, error)) << error;
    m_builder = MEM_NEW("TEST", "tests/bromix_small_blocks_example_test", FABGEN3_BROMIX_UNIFIED_BUILDER,
                        &m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt);
    m_die.reset(m_builder->build_asmdb(&m_device.basic_info));
    ASSERT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  }
  void TearDown() override {
    m_die.reset();
    mem_delete_object(m_builder);
    QUIET_HOST_TEST::TearDown();
  }

  // Routes one "$CRAM" line of the example as the IO reader does for the small blocks.
  void route(const std::string& text, READER_CACHES& caches) {
    LINE line(m_device, text + "\n");
    FABGEN_RBA_FILE& file = *line.file;
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser = line.parser.get();
    FABGEN3_BROMIX_IO_BUILDER& io = *m_builder->m_io_builder;
    const std::string prefix = parser->get_bit_type();
    std::string destination, source;
    if (prefix == "IH_CLKMUX" || prefix == "IV_CLKMUX") {
      file >> destination >> source;
      if (starts_with(destination, "CTRLBLK"))
        io.handle_cb_clkmux(parser, m_die.get(), destination, source);
      else if (starts_with(destination, "OCT"))
        io.handle_oct_fast_mux(parser, m_die.get(), source);
      else
        ADD_FAILURE() << text;
      return;
    }
    unsigned leim_number = 0, trailing = 0;
    unsigned line_index[3] = {0, 0, 0};
    unsigned* lines = nullptr;
    std::string lab_lines[3], nodes[3];
    unsigned setting = 0;
    const bool first_stage = prefix == "IH_LEIM_1" || prefix == "IV_LEIM_1";
    file >> leim_number;
    if (first_stage) {
      for (unsigned i = 0; i < 3; ++i) {
        file >> lab_lines[i] >> nodes[i];
        const unsigned node = static_cast<unsigned>(fabgen_get_index_from_string(nodes[i]));
        ASSERT_LT(node, 3u) << text;
        line_index[node] = lab_lines[i] == "VCC"
                               ? 0xFFFFFFFFu
                               : static_cast<unsigned>(fabgen_get_index_from_string_at_end(lab_lines[i]));
      }
      lines = line_index;
    } else {
      file >> nodes[0];
      setting = static_cast<unsigned>(fabgen_get_index_from_string_at_end(nodes[0]));
    }
    file >> destination >> trailing;
    if (starts_with(destination, "DLL")) {
      EXPECT_TRUE(prefix[1] == 'V') << "DLL lines come from vertical rows: " << text;
      if (first_stage)
        m_builder->m_dll_builder->handle_dll_input_leim_1(parser, m_die.get(), destination, lab_lines, nodes, lines,
                                                          caches.dll, 40);
      else
        m_builder->m_dll_builder->handle_dll_input_leim_2(parser, m_die.get(), destination, nodes[0]);
    } else if (starts_with(destination, "OCT")) {
      io.handle_oct_interface_leim(parser, m_die.get(), destination, leim_number, lines, setting, &caches.oct_clkusr,
                                   &caches.oct_nclrusr, &caches.oct_clkenusr, caches.regscan, caches.enserusr,
                                   caches.ser_data);
    } else if (starts_with(destination, "TSD")) {
      m_builder->m_tsd_builder->handle_tsd_interface_leim(parser, m_die.get(), destination, leim_number, lines, setting,
                                                          caches.tsd_clkusr, caches.tsd_nclrusr, caches.tsd_clkenusr,
                                                          caches.tsd_compout, caches.tsd_fdbk, caches.tsd_offset);
    } else if (starts_with(destination, "CTRLBLK") || starts_with(destination, "VOLTREG") ||
               starts_with(destination, "BGEN_CTRL")) {
      io.handle_cb_interface_leim(parser, m_die.get(), static_cast<unsigned>(-1), destination, &caches.cb, lines,
                                  setting);
    } else if (starts_with(destination, "IOS2PLOAD")) {
      io.handle_oct_s2pload_interface_leim(parser, m_die.get(), destination, leim_number, lines, setting,
                                           caches.s2pload.data());
    } else {
      ADD_FAILURE() << text;
    }
  }

  FABGEN_DEVICE m_device;
  FABGEN3_BROMIX_UNIFIED_BUILDER* m_builder = nullptr;
  DIE_PTR m_die;
};

// The example's small-block "$CRAM" lines in file order: clock-mux, first-stage, second-stage.
// Their generator numbers their addresses from 40000 on; the IO, clock-buffer and SERDES/DPA
// lines of the same kinds have addresses from 60000 on.
std::vector<std::string> small_block_lines(const char* first_prefix, const char* second_prefix) {
  std::istringstream in(read_file(EXAMPLE + ".rba"));
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    if (!starts_with(line, first_prefix) && !starts_with(line, second_prefix)) continue;
    std::istringstream tokens(line);
    std::string token;
    long address = -1;
    for (int i = 0; i < 7 && tokens >> token; ++i)
      if (i == 6) address = std::stol(token);
    if (address >= 40000 && address < 60000) out.push_back(line);
  }
  return out;
}

TEST_F(BromixSmallBlocksExampleTest, InterconnectLinesCompleteEveryInterfaceGroup) {
  FABGEN3_BROMIX_IO_BUILDER& io = *m_builder->m_io_builder;
  READER_CACHES caches(io.m_num_oct_logic_blocks);
  MSG_INTERNAL_ERROR::clear_reports();
  for (const std::string& line : small_block_lines("IH_CLKMUX", "IV_CLKMUX")) route(line, caches);
  for (const std::string& line : small_block_lines("IH_LEIM_1", "IV_LEIM_1")) route(line, caches);
  // The fill-ins in the reader's order; 40 "VIO" lines: the DLL expects 20 + 6 holes.
  io.fill_in_half_populated_cb_leim_archgroups(m_die.get(), &caches.cb);
  io.fill_in_half_populated_oct_leim_archgroups(m_die.get());
  io.fill_in_half_populated_tsd_leim_archgroups(m_die.get());
  m_builder->m_dll_builder->fill_in_half_populated_leim_archgroup(m_die.get(), 40 / 2 + 6);
  for (const std::string& line : small_block_lines("IH_LEIM_2", "IV_LEIM_2")) route(line, caches);
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());

  // Every interface group of the small blocks: no entry left unset. In a core-control group
  // of offset control B, instance 0 (offset control A) holds holes where B holds bits.
  unsigned checked = 0;
  for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_STD* group = m_die->get_arch_group(g)->cast_to_std();
    if (group == nullptr || group->get_num_mux_slots() != 2 || group->get_selection_mux(0) == nullptr) continue;
    const int b = group->get_block_type();
    if (b != 8 && b != 10 && b != 11 && b != 13 && b != 14 && b != 47 && b != 99 && b != 100 && b != 135) continue;
    SCOPED_TRACE(std::to_string(group->get_type()) + " " + std::to_string(group->get_index()));
    ++checked;
    for (const ASMDB_MUX* mux : {group->get_aux_mux(0), group->get_selection_mux(0)}) {
      const std::vector<int> values = mux_values(mux);
      EXPECT_EQ(std::count(values.begin(), values.end(), -1), 0);
    }
    // Instance 0 is the DLL or the A offset control of the one DLL.
    const std::vector<int> first = mux_values(group->get_mux(0, 0));
    const std::vector<int> second = mux_values(group->get_mux(0, 1));
    EXPECT_EQ(std::count(first.begin(), first.end(), -1) + std::count(first.begin(), first.end(), -3), 0);
    EXPECT_EQ(std::count(second.begin(), second.end(), -1), 0);
  }
  // 17 configuration-block, 3 + 2 x 3 OCT, 2 OCT logic, 11 TSD and 17 DLL groups.
  EXPECT_EQ(checked, 17u + 9u + 2u + 11u + 17u);
  // The clock muxes: two default bits, the OCT fast mux fully set.
  const std::vector<int>& defaults = m_die->get_default_bits();
  EXPECT_EQ(std::vector<int>(defaults.end() - 2, defaults.end()), (std::vector<int>{40000, 40002}));
  EXPECT_EQ(std::count(defaults.begin(), defaults.end(), 40001), 0);
  EXPECT_EQ(mux(m_die.get(), 1032, -1, 99), (std::vector<int>{40003, 40004, 40005, 40006, 40007, 40008, 40009}));
  EXPECT_EQ(caches.cb.size(), 17u);
}

TEST_F(BromixSmallBlocksExampleTest, CffLinesSetTheDllOctAndTsdBits) {
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(EXAMPLE + ".rba"));
  m_builder->read_rba(file, m_die.get());
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  // The OCT and TSD lines came through the family builder's "$CFF" chain.
  const std::vector<int> power_down = bits(m_die.get(), 1014, -1, 99);
  EXPECT_EQ(power_down.size(), 2u);
  EXPECT_TRUE(power_down[0] >= 49000 && power_down[1] >= 49000);
  EXPECT_EQ(mux(m_die.get(), 1042, -1, 99, 1), (std::vector<int>{49113, 49114, 49115, 49116, 49117}));
  EXPECT_EQ(mux(m_die.get(), 2396, -1, 135), (std::vector<int>{49160, 49161, 49162, 49163, 49164, 49165}));
  // The DLL lines, read with the address map the file's "$TABLES" filled.
  std::string text;
  for (const std::string& line : small_block_lines("DDR_CFF_DLL", "DDR_CFF_DLL")) text += line + "\n";
  LINE lines(m_device, text, true);
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_FALSE(m_builder->m_dll_builder->read_rba_cff_dll(*lines.file, lines.parser.get(), m_die.get()));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(mux(m_die.get(), 878, -1, 47).front(), 49025);
  EXPECT_EQ(bits(m_die.get(), 885, 5, 47), (std::vector<int>{49071, 49078}));
}

}  // namespace
