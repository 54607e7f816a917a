// The DURNE family builder: the entry for families 28 and 29, construction (die data, owned
// block builders and their wiring), teardown (nothing left), build_asmdb (the die and its 103
// block descriptions in step order), read_rba with its frame (version section, "$BLOCKS",
// the "$CRAM" chain and its leftover report, "$CFF", "$MAC_DYN", section and end checks),
// read_bvp, and the bundled example. RBA files are short texts on the example's device.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "asmdb_export.h"
#include "cram_chain_stop.h"
#include "dev_export.h"
#include "fabgen3_durne.h"
#include "fabgen3_durne_cb.h"
#include "fabgen3_durne_clocks.h"
#include "fabgen3_durne_dll.h"
#include "fabgen3_durne_dqs.h"
#include "fabgen3_durne_io.h"
#include "fabgen3_durne_mac.h"
#include "fabgen3_durne_meab.h"
#include "fabgen3_durne_mlab.h"
#include "fabgen3_durne_mram.h"
#include "fabgen3_durne_oct.h"
#include "fabgen3_durne_pll.h"
#include "fabgen3_durne_serdes_dpa.h"
#include "fabgen3_durne_tsd.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "family_builder_support.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const DURNE_PATH = "db/fabgen3/fabgen3_durne";
const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.json";
const std::string EXAMPLE_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.rba";
const std::string EXAMPLE_BVP = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.bvp";
const std::string NOT_PROCESSED = "the RBA file has not been completely processed";
const std::string PROCESSING_ERROR = "RBA processing error";
const std::string OFFSET_CACHE = "offset_cache != NULL";

ASMDB_ARCH_GROUP_BLOCK_TYPE block(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
ASMDB_BLOCK_INFO_DATA_TYPE data(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }

using family_builder_support::logged;
using family_builder_support::section_check;

std::vector<std::string> reports_of(const char* path = DURNE_PATH) {
  return family_builder_support::reports_from(path);
}

// The block types of the die's descriptions, in the order they were added.
const std::vector<int> STEP_TYPES = {
    22,  38,  39,  40,  99,  9,   151, 178, 179, 180, 181, 182, 142, 206, 176, 195, 204, 193, 205, 194, 148,
    212, 210, 211, 144, 145, 201, 209, 189, 187, 188, 143, 186, 185, 190, 191, 197, 198, 199, 200, 174, 175,
    168, 167, 166, 183, 141, 140, 146, 184, 139, 138, 147, 149, 213, 150, 214, 171, 172, 44,  42,  95,  96,
    97,  128, 129, 99,  100, 54,  51,  196, 136, 137, 177, 152, 153, 165, 160, 161, 169, 173, 164, 76,  82,
    81,  90,  88,  89,  91,  92,  79,  77,  246, 247, 243, 244, 245, 9,   135, 47,  48,  49,  94};

// A whole RBA text from its sections' lines.
std::string rba(const std::string& version, const std::string& blocks, const std::string& cram,
                const std::string& cff = "CFF_X 0 0 0 0 0 1 TOKEN\n", const std::string& mac_dyn = "") {
  return "$VERSION\n" + version + "$BLOCKS\n" + blocks + "$CRAM\n" + cram + "$CFF\n" + cff + "$MAC_DYN\n" + mac_dyn;
}
// A "$CRAM" line: bit type, seven leading fields, the bit name.
std::string line(const std::string& name, int address, const std::string& bit = "BIT") {
  return name + " 0 0 0 0 0 " + std::to_string(address) + " " + bit + "\n";
}
// A "$BLOCKS" row at RBA (x, y).
std::string row(const std::string& name, int x, int y) {
  return name + " " + std::to_string(x) + " " + std::to_string(y) + " 0 0 0 0 0 0\n";
}

// How many places of the die's groups (every stored instance and mux slot) hold `address`.
unsigned places_holding(const ASMDB_DIE& die, int address) {
  unsigned count = 0;
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_BASE* g = die.get_arch_group(i);
    if (g->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      const auto* d = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(g);
      for (unsigned s = 0; s < d->get_num_stored_instances(); ++s) count += d->get_stored_bit_value(s) == address;
    } else if (const auto* m = dynamic_cast<const ASMDB_ARCH_GROUP_MUXED*>(g)) {
      for (unsigned s = 0; s < m->get_num_stored_instances(); ++s)
        for (unsigned slot = 0; slot < m->get_num_mux_slots(); ++slot)
          for (int v : mux_values(m->get_stored_mux(s, slot))) count += v == address;
    }
  }
  return count;
}

class DurneBuilderTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(EXAMPLE_DEVICE, m_device, error)) << error;
  }

  std::unique_ptr<FABGEN3_DURNE_UNIFIED_BUILDER> make_builder() {
    return std::make_unique<FABGEN3_DURNE_UNIFIED_BUILDER>(&m_device.basic_info, &m_device.die_info, &m_device.pad_info,
                                                           m_device.dirt);
  }

  // Builds the die and reads `text` into it; reports and log start empty for the read.
  DIE_PTR read(FABGEN3_DURNE_UNIFIED_BUILDER& builder, const std::string& text) {
    DIE_PTR die(builder.build_asmdb(&m_device.basic_info));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    FABGEN_RBA_FILE file;
    file.open_text(text, "test.rba");
    builder.read_rba(file, die.get());
    m_end_flag = file.get_end_flag();
    return die;
  }

  // The values appended to one data type of the first description of a type.
  static std::vector<unsigned> values(const ASMDB_DIE& die, int block_type, int data_type) {
    std::vector<unsigned> out;
    const ASMDB_BLOCK_INFO* info = die.get_block_info(block(block_type));
    if (info == nullptr) return out;
    for (unsigned i = 0; i < info->get_size(data(data_type)); ++i) {
      const ASMDB_BLOCK_INFO::ENTRY* e = info->get_block_data(data(data_type), i);
      if (e != nullptr && e->count > 0) out.push_back(e->values[0]);
    }
    return out;
  }

  FABGEN_DEVICE m_device;
  bool m_end_flag = false;
};

// ---------------------------------------------------------------- entry and construction

TEST_F(DurneBuilderTest, FamiliesTwentyEightAndTwentyNineOfAnyDeviceGetTheDurneBuilder) {
  for (int family : {28, 29}) {
    for (int device : {0, 300, 12345}) {
      SCOPED_TRACE("family " + std::to_string(family) + " device " + std::to_string(device));
      m_device.basic_info.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(family));
      m_device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
      MSG_INTERNAL_ERROR::clear_reports();
      FABGEN_UNIFIED_BUILDER* builder =
          fabgen3_generate_builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt);
      ASSERT_NE(dynamic_cast<FABGEN3_DURNE_UNIFIED_BUILDER*>(builder), nullptr);
      EXPECT_TRUE(builder->builder_uses_rba());
      EXPECT_TRUE(builder->builder_uses_bvp());
      EXPECT_EQ(builder->cast_to_bromix_unified_builder(), nullptr);
      EXPECT_EQ(builder->cast_to_veska_unified_builder(), nullptr);
      // Only the example's device (base device 221) has a DQS clock-tree table: on the others
      // each of its six DQS pads misses its pin.
      EXPECT_EQ(reports_of(), std::vector<std::string>{});
      const std::vector<std::string> dqs = reports_of("db/fabgen3/fabgen3_durne_dqs");
      if (device == 300) {
        EXPECT_TRUE(dqs.empty());
      } else {
        ASSERT_EQ(dqs.size(), 7u);
        EXPECT_EQ(dqs[0], "DQS clock tree mapping table not found for device.");
        EXPECT_EQ(dqs[6], "ct_iter != dqs_clocktree_map.end()");
      }
      EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), dqs.size());
      DIE_PTR die(builder->build_asmdb(&m_device.basic_info));
      EXPECT_EQ(die->get_block_infos().size(), 103u);
      mem_delete_object(builder);
    }
  }
}

TEST_F(DurneBuilderTest, ConstructionLoadsDieDataAndWiresEveryBlockBuilder) {
  auto b = make_builder();
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
  EXPECT_EQ(b->m_int7, 4);
  EXPECT_EQ(b->m_int8, 6);
  EXPECT_EQ(b->m_die_param_1, 0);
  EXPECT_EQ(b->m_die_param_2, 2);
  EXPECT_EQ(b->m_die_param_3, 0);
  for (DEV_DIE_INFO_TYPE kind : {DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_GID_DATABASE})
    EXPECT_TRUE(m_device.die_info.is_loaded(kind));
  auto expect_record = [&](const auto* r) {
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(mem_is_live(r));
    EXPECT_EQ(r->m_basic_info, &m_device.basic_info);
    EXPECT_EQ(r->m_die_info, &m_device.die_info);
  };
  expect_record(b->m_meab_builder);
  expect_record(b->m_mram_builder);
  expect_record(b->m_mac_builder);
  expect_record(b->m_mlab_builder);
  expect_record(b->m_dll_builder);
  expect_record(b->m_pll_builder);
  expect_record(b->m_cb_builder);
  expect_record(b->m_serdes_dpa_builder);
  expect_record(b->m_tsd_builder);
  expect_record(b->m_dqs_builder);
  expect_record(b->m_oct_builder);
  expect_record(b->m_io_builder);
  expect_record(b->m_clocks_builder);
  EXPECT_EQ(b->m_meab_builder->m_dirt, m_device.dirt);
  EXPECT_EQ(b->m_mram_builder->m_dirt, m_device.dirt);
  EXPECT_EQ(b->m_tsd_builder->m_dirt, m_device.dirt);
  EXPECT_EQ(b->m_dqs_builder->m_pad_info, &m_device.pad_info);
  EXPECT_EQ(b->m_oct_builder->m_pad_info, &m_device.pad_info);
  EXPECT_EQ(b->m_io_builder->m_pad_info, &m_device.pad_info);
  EXPECT_EQ(b->m_io_builder->m_dirt, m_device.dirt->get_inner());
  EXPECT_EQ(b->m_clocks_builder->m_dirt, m_device.dirt->get_inner());
  EXPECT_EQ(b->m_clocks_builder->m_unified_builder, b.get());
}

TEST_F(DurneBuilderTest, FailedLoadsAreReportedInOrderAndTheBuilderIsComplete) {
  for (DEV_DIE_INFO_TYPE kind : {DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_GID_DATABASE})
    m_device.die_info.set_load_fails(kind, true);
  auto b = make_builder();
  EXPECT_EQ(reports_of(), (std::vector<std::string>{"m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)",
                                                    "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)",
                                                    "m_die_info->load_data(DEV_DIE_INFO_TYPE_GID_DATABASE)"}));
  EXPECT_NE(b->m_clocks_builder, nullptr);
  DIE_PTR die(b->build_asmdb(&m_device.basic_info));
  EXPECT_EQ(die->get_block_infos().size(), 103u);
}

TEST_F(DurneBuilderTest, DeletingTheBuilderGivesBackEverythingItMade) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    auto b = make_builder();
    EXPECT_GT(mem_get_live_count("FABGEN3"), before);
  }
  // What stays is what the builders handed to the information tree, which owns it: the DQS
  // builder's node 23 with its three lists and node 170 with one leaf per sub-location (five on
  // the example; the IO builder finds node 23 there and adds nothing), and the OCT table (one
  // node of type 169 and one list per IO bank).
  EXPECT_NE(m_device.dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(23)), nullptr);
  const ASMDB_DIRT* oct_table = m_device.dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(169));
  ASSERT_NE(oct_table, nullptr);
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before + 4u + 6u + 1u + oct_table->get_length());
  for (DEV_DIE_INFO_TYPE kind : {DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_GID_DATABASE})
    EXPECT_FALSE(m_device.die_info.is_loaded(kind));
}

// ---------------------------------------------------------------- build phase

TEST_F(DurneBuilderTest, TheDieHasItsFixedArgumentsAndOneHundredThreeDescriptionsInStepOrder) {
  auto b = make_builder();
  // The device's integer data play no part in the die.
  m_device.basic_info.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9), 7);
  DIE_PTR die(b->build_asmdb(&m_device.basic_info));
  unsigned a = 9, c = 9, d = 9, e = 9;
  bool flag = true;
  die->get_args(a, flag, c, d, e);
  EXPECT_EQ(a, 0u);
  EXPECT_FALSE(flag);
  EXPECT_EQ(c, 2u);
  EXPECT_EQ(d, 0u);
  EXPECT_EQ(e, 0u);
  std::vector<int> types;
  for (const ASMDB_BLOCK_INFO* info : die->get_block_infos()) {
    types.push_back(static_cast<int>(info->get_block_type()));
    EXPECT_EQ(info->get_count(), 1u);
    EXPECT_EQ(info->get_data_types(), (std::vector<int>{1, 2}));
    EXPECT_EQ(info->get_size(data(1)), 1u);
    EXPECT_EQ(info->get_size(data(2)), 1u);
  }
  EXPECT_EQ(types, STEP_TYPES);
  // The groups in step order: MLAB, MEAB, MRAM, MAC, IO, PLL, LVDS clock connections,
  // SERDES/DPA, OCT, DQS, clock network, programmable inverts, configuration block, TSD, DLL.
  // The MAC groups take the description of block type 40.
  EXPECT_EQ(die->get_num_arch_groups(),
            12u + 60u + 57u + 231u + 250u + 280u + 138u + 47u + 12u + 123u + 22u + 62u + 9u + 10u + 40u);
  EXPECT_EQ(die->get_arch_group(360)->get_block_type(), block(185));
  EXPECT_EQ(die->get_arch_group(610)->get_block_type(), block(42));
  EXPECT_EQ(die->get_arch_group(890)->get_block_type(), block(97));
  EXPECT_EQ(die->get_arch_group(1028)->get_block_type(), block(128));
  EXPECT_EQ(die->get_arch_group(1075)->get_block_type(), block(99));
  EXPECT_EQ(die->get_arch_group(1085)->get_block_type(), block(100));
  EXPECT_EQ(die->get_arch_group(1087)->get_block_type(), block(177));
  EXPECT_EQ(die->get_arch_group(1210)->get_block_type(), block(76));
  EXPECT_EQ(die->get_arch_group(1232)->get_block_type(), block(243));
  EXPECT_EQ(die->get_arch_group(1294)->get_block_type(), block(9));
  EXPECT_EQ(die->get_arch_group(1303)->get_block_type(), block(135));
  EXPECT_EQ(die->get_arch_group(1313)->get_block_type(), block(94));
  EXPECT_EQ(die->get_arch_group(1352)->get_block_type(), block(47));
  EXPECT_EQ(die->get_arch_group(0)->get_block_type(), block(22));
  EXPECT_EQ(die->get_arch_group(12)->get_block_type(), block(38));
  EXPECT_EQ(die->get_arch_group(72)->get_block_type(), block(39));
  EXPECT_EQ(die->get_arch_group(129)->get_block_type(), block(40));
  ASMDB_ARCH_GROUP_CALC* mac = die->get_arch_group(129)->cast_to_calc();
  ASSERT_NE(mac, nullptr);
  EXPECT_EQ(mac->get_block_info(), die->get_block_info(block(40)));
  EXPECT_EQ(die->get_default_groups().size(), 6u + 22u + 23u + 15u + 47u + 55u + 2u + 2u + 52u + 6u + 8u + 4u + 2u);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
}

TEST_F(DurneBuilderTest, TheBuildArgumentMakesNoDifference) {
  auto b = make_builder();
  DIE_PTR first(b->build_asmdb(&m_device.basic_info));
  DEV_BASIC_INFO other;
  DIE_PTR second(b->build_asmdb(&other));
  DIE_PTR third(b->build_asmdb(nullptr));
  for (const ASMDB_DIE* die : {second.get(), third.get()}) {
    ASSERT_EQ(die->get_block_infos().size(), first->get_block_infos().size());
    for (std::size_t i = 0; i < die->get_block_infos().size(); ++i)
      EXPECT_EQ(die->get_block_infos()[i]->get_block_type(), first->get_block_infos()[i]->get_block_type());
    EXPECT_EQ(die->get_num_arch_groups(), first->get_num_arch_groups());
  }
}

// ---------------------------------------------------------------- version section

TEST_F(DurneBuilderTest, VersionSectionForms) {
  struct CASE {
    std::string lines;
    std::string die_version;
    std::string meab_version;
  };
  const CASE cases[] = {
      {"", "{ }", ""},
      {"MEAB 1.0\nMEAB 2.0\n", "{ { MEAB 1.0 } { MEAB 2.0 } }", "2.0"},
      {"NOT_A_BLOCK 7\n", "{ { NOT_A_BLOCK 7 } }", ""},
      {"MEAB 1.0 beta\nBUILD 7\n", "{ { MEAB 1.0 beta } { BUILD 7 } }", "1.0 beta"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    auto b = make_builder();
    DIE_PTR die = read(*b, rba(c.lines, "", ""));
    EXPECT_EQ(die->get_version(), c.die_version);
    EXPECT_EQ(die->get_block_info(block(38))->get_version(), c.meab_version);
    EXPECT_TRUE(logged("Reading Versions"));
    EXPECT_TRUE(reports_of().empty());
  }
}

// ---------------------------------------------------------------- "$BLOCKS"

TEST_F(DurneBuilderTest, AnIoLineFillsTenDescriptionsAndADdioLineThirtyFour) {
  auto b = make_builder();
  DIE_PTR die = read(*b, rba("", row("IO", 3, 7) + row("DDIO", 4, 6), ""));
  EXPECT_TRUE(reports_of().empty());
  unsigned io_entries = 0, ddio_entries = 0, zeros = 0;
  for (const ASMDB_BLOCK_INFO* info : die->get_block_infos()) {
    const std::vector<unsigned> x = values(*die, static_cast<int>(info->get_block_type()), 1);
    const std::vector<unsigned> y = values(*die, static_cast<int>(info->get_block_type()), 2);
    if (die->get_block_info(info->get_block_type()) != info || x.empty()) continue;
    ASSERT_EQ(x.size(), 1u);
    if (x[0] == 3 && y[0] == 7) ++io_entries;
    if (x[0] == 4 && y[0] == 6) ++ddio_entries;
    if (x[0] == 0 && y[0] == 0) ++zeros;
  }
  EXPECT_EQ(io_entries, 6u);
  EXPECT_EQ(ddio_entries, 31u);
  EXPECT_EQ(zeros, 4u + 3u);
  EXPECT_EQ(values(*die, 149, 1), (std::vector<unsigned>{0}));
  EXPECT_EQ(values(*die, 206, 2), (std::vector<unsigned>{0}));
  EXPECT_EQ(values(*die, 148, 1), (std::vector<unsigned>{3}));
  EXPECT_EQ(values(*die, 172, 2), (std::vector<unsigned>{6}));
  EXPECT_TRUE(logged("IO"));
  EXPECT_TRUE(logged("DDIO"));
}

TEST_F(DurneBuilderTest, BlocksGroupsMatchTheirNamesExactlyOrByContaining) {
  struct CASE {
    std::string rows;
    std::vector<int> written;  // block types that got the line (x 5)
    bool left_over;            // the reading stopped on a line
  };
  const CASE cases[] = {
      {row("OCT_LOGIC", 5, 1), {100}, false},
      {row("OCT", 5, 1), {99}, false},
      {row("IO_OCT", 5, 1), {151}, false},
      {row("L_TB_GPLL_3", 5, 1), {44}, false},
      {row("XX_DPA_LVDS_MUX", 5, 1), {96}, false},
      {row("LEFT_ADCTSD", 5, 1), {135}, false},
      {row("DQS_TOP", 5, 1), {51, 196, 177, 137, 136, 160, 161, 152, 153, 176, 175, 174, 165, 169, 173, 164}, false},
      // Exact groups take no longer names.
      {row("MEAB_X", 5, 1), {}, true},
      // The feedback-clock groups and their block types.
      {row("Q_PLLFB_CLKMUX", 5, 1), {91}, false},
      {row("VG_PLLFB_CLKMUX", 5, 1), {89}, false},
      {row("HG_PLLFB_CLKMUX", 5, 1), {88, 90}, false},
      {row("CLKMUX_DELAY", 5, 1), {246, 247}, false},
      {row("DLL", 5, 1), {47, 48, 49}, false},
      {row("DLL_CLK_SPLIT", 5, 1), {94}, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.rows);
    auto b = make_builder();
    DIE_PTR die = read(*b, rba("", c.rows, ""));
    std::vector<int> written;
    for (int type : STEP_TYPES)
      if (values(*die, type, 1) == std::vector<unsigned>{5} && values(*die, type, 2) == std::vector<unsigned>{1} &&
          std::find(written.begin(), written.end(), type) == written.end())
        written.push_back(type);
    std::vector<int> expected = c.written;
    std::sort(expected.begin(), expected.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, expected);
    const std::vector<std::string> reports = reports_of();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), section_check("$CRAM")), c.left_over ? 1 : 0);
  }
}

TEST_F(DurneBuilderTest, BlocksGroupsComeInTableOrderAndBannersRepeat) {
  auto b = make_builder();
  // MRAM before MEAB: the MEAB line ends the reading and stays unread.
  DIE_PTR die = read(*b, rba("", row("MRAM", 2, 3) + row("MEAB", 4, 5), ""));
  EXPECT_EQ(values(*die, 39, 1), (std::vector<unsigned>{2}));
  EXPECT_TRUE(values(*die, 38, 1).empty());
  EXPECT_EQ(reports_of(), (std::vector<std::string>{section_check("$CRAM"), section_check("$CFF"),
                                                    section_check("$MAC_DYN"), PROCESSING_ERROR}));

  auto b2 = make_builder();
  die = read(*b2, rba("",
                      row("MEAB", 1, 1) + row("QCLKMUX", 0, 5) + row("QCLKMUX", 11, 5) + row("QCLKMUX", 0, 2) +
                          row("LEVELLING_DELAY_CHAINS", 3, 3),
                      ""));
  EXPECT_TRUE(reports_of().empty());
  EXPECT_EQ(values(*die, 76, 1), (std::vector<unsigned>{0, 11, 0}));
  EXPECT_EQ(values(*die, 76, 2), (std::vector<unsigned>{5, 5, 2}));
  const auto& lines = CERR.get_captured_lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Q CLKMUX"), 3);
  EXPECT_TRUE(logged("LEVLLING DELAY CHAINs"));
}

// Every group of the table, one line each in table order (group n at RBA (n, 100 + n)): each
// block type gets that line's coordinates, or 0 and 0 where its group stores zeros, and no other
// description gets anything. The feedback-clock groups store on the block types whose groups
// the clock-spine reader sets (Q on 91, VG on the two-bit 89, HG on 88 and 90).
TEST_F(DurneBuilderTest, EveryBlocksGroupStoresOnItsBlockTypes) {
  struct GROUP {
    const char* name;
    std::vector<int> types;
    std::vector<int> zeroed;
  };
  // clang-format off
  const GROUP groups[] = {
      {"MLAB", {22}, {}},
      {"MEAB", {38}, {}},
      {"MRAM", {39}, {}},
      {"MAC", {40}, {}},
      {"QCLKMUX", {76}, {}},
      {"G_TB_CLKMUX", {81}, {}},
      {"G_LR_CLKMUX", {82}, {}},
      {"CLKMUX_DELAY", {246, 247}, {}},
      {"Q_PLLFB_CLKMUX", {91}, {}},
      {"VG_PLLFB_CLKMUX", {89}, {}},
      {"HG_PLLFB_CLKMUX", {88, 90}, {}},
      {"REF_PLL_CLKMUX", {92}, {}},
      {"CLKMUX_SWITCH_CLK", {79}, {}},
      {"PCLKMUX", {77}, {}},
      {"TXRX_CLKIN", {97}, {}},
      {"LVDS_CLK_INT", {95}, {}},
      {"X_DPA_LVDS_MUX_1", {96}, {}},
      {"RX_DES", {128}, {}},
      {"TX_SER", {129}, {}},
      {"OCT_LOGIC", {100}, {}},
      {"OCT", {99}, {}},
      {"JTAG", {9}, {}},
      {"X_ADCTSD_1", {135}, {}},
      {"X_LEVEL_SHIFTER_1", {243, 244, 245}, {}},
      {"DLL_CLK_SPLIT", {94}, {}},
      {"DLL", {47, 48, 49}, {}},
      {"X_DQS_1", {51, 196, 177, 137, 136, 160, 161, 152, 153, 176, 175, 174, 165, 169, 173, 164}, {}},
      {"X_IO_TB_MUX_1", {178}, {}},
      {"IO_OCT", {151}, {}},
      {"IO_LVDS_IN", {181, 179, 180}, {}},
      {"IO_LVDS_OUT", {182}, {}},
      {"IO", {148, 146, 147, 212, 210, 211, 149, 150, 213, 214}, {149, 150, 213, 214}},
      {"DDIO", {142, 206, 195, 204, 193, 205, 194, 144, 145, 201, 209, 143, 189, 187, 188, 186, 185, 190, 191, 197, 198, 199, 200, 183, 184, 141, 139, 140, 138, 168, 167, 166, 171, 172}, {206, 204, 205}},
      {"LEVELLING_DELAY_CHAINS", {54}, {}},
      {"X_TB_GPLL_1", {44}, {}},
      {"X_LR_FPLL_1", {42}, {}},
  };
  // clang-format on
  std::string rows;
  std::map<int, std::pair<unsigned, unsigned>> expected;
  for (std::size_t k = 0; k < std::size(groups); ++k) {
    const unsigned n = static_cast<unsigned>(k + 1);
    rows += row(groups[k].name, static_cast<int>(n), static_cast<int>(100 + n));
    for (int type : groups[k].types) {
      const bool zero = std::find(groups[k].zeroed.begin(), groups[k].zeroed.end(), type) != groups[k].zeroed.end();
      EXPECT_TRUE(expected.insert({type, zero ? std::make_pair(0u, 0u) : std::make_pair(n, 100 + n)}).second) << type;
    }
  }
  auto b = make_builder();
  DIE_PTR die = read(*b, rba("", rows, ""));
  EXPECT_TRUE(reports_of().empty());
  EXPECT_EQ(expected.size(), 101u);
  for (int type : STEP_TYPES) {
    SCOPED_TRACE(type);
    const auto it = expected.find(type);
    if (it == expected.end()) {
      EXPECT_TRUE(values(*die, type, 1).empty());
      EXPECT_TRUE(values(*die, type, 2).empty());
    } else {
      EXPECT_EQ(values(*die, type, 1), std::vector<unsigned>{it->second.first});
      EXPECT_EQ(values(*die, type, 2), std::vector<unsigned>{it->second.second});
    }
  }
  for (const auto& [type, xy] : expected)
    EXPECT_NE(std::find(STEP_TYPES.begin(), STEP_TYPES.end(), type), STEP_TYPES.end()) << type;
}

TEST_F(DurneBuilderTest, OnABareDieTheOncePerGroupChecksReportTwentyFiveTimes) {
  auto b = make_builder();
  DIE_PTR die(MEM_NEW("TEST", "tests/durne_builder_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
  struct CASE {
    std::string rows;
    int reports;
  };
  // An IO line checks its nine other descriptions; a DDIO line all 34; a QCLKMUX line none
  // beyond its group's one.
  const CASE cases[] = {{"", 25}, {row("IO", 1, 1), 25 + 9}, {row("DDIO", 1, 1), 25 + 34}, {row("QCLKMUX", 1, 1), 25}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.rows);
    FABGEN_RBA_FILE file;
    file.open_text("$BLOCKS\n" + c.rows + "$CRAM\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_device.basic_info, &m_device.die_info, 4, 6, 2);
    ASSERT_TRUE(parser.read_section_name(file));
    MSG_INTERNAL_ERROR::clear_reports();
    b->read_rba_blocks_section(file, &parser, die.get());
    EXPECT_EQ(count_reports_of(OFFSET_CACHE), c.reports);
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), static_cast<std::size_t>(c.reports));
    EXPECT_EQ(parser.get_section_name(), "$CRAM");
  }
}

// ---------------------------------------------------------------- frame

TEST_F(DurneBuilderTest, SectionChecksAndTheChainLeftover) {
  struct CASE {
    std::string name;
    std::string text;
    std::vector<std::string> reports;
    std::vector<std::string> log;  // lines that must be logged
  };
  const CASE cases[] = {
      {"an empty $CRAM is no fault", rba("", "", ""), {}, {"Reading CRAM", "Reading CFF"}},
      {"every chain turn once, in order",
       rba("", "",
           line("DURNE_MLAB", 1, "RPULSE") + line("DURNE_MEAB", 2, "RPWRDN") + line("DURNE_MRAM", 3, "RPWRDN") +
               line("DURNE_MAC", 4, "RNCE0") + line("QCLKMUX", 5) + line("DURNE_TX_SER", 6, "RCLKPHASE") +
               line("DURNE_OCT_LOGIC", 7) + line("DURNE_JTAG", 8, "OPT_REG0") + line("X_DURNE_ADCTSD", 9, "RALTREF") +
               line("DURNE_LEVEL_SHIFTER", 10) + line("DURNE_DLL_CLK_SPLIT", 11) + line("DURNE_DQS_X", 12) +
               line("DURNE_IO_LVDS", 13, "RTXDAT") + line("DURNE_LEVELLING_DELAY_CHAINS", 14) +
               line("DURNE_LR_FPLL", 15)),
       {},
       {"MEAB"}},
      {"an MLAB line after MEAB lines",
       rba("", "", line("DURNE_MEAB", 2, "RPWRDN") + line("DURNE_MLAB", 3)),
       {NOT_PROCESSED, section_check("$CFF"), section_check("$MAC_DYN"), PROCESSING_ERROR},
       {"RBA bit type: DURNE_MLAB", "RBA line: 5"}},
      {"a $TABLES section after $BLOCKS",
       "$VERSION\n$BLOCKS\n$TABLES\nT 1\n$CRAM\n$CFF\nC 0 0 0 0 0 1 T\n$MAC_DYN\n",
       {section_check("$CRAM"), section_check("$CFF"), section_check("$MAC_DYN"), PROCESSING_ERROR},
       {}},
      {"$MAC_DYN groups in order, a MAC group by containing",
       rba("", "", "", "C 0 0 0 0 0 1 T\n",
           "DURNE_MEAB 1 2 3 4 5\nDURNE_MEAB 1 2 3 4 5 DURNE_MRAM 1 2 3 4 5\nDURNE_MAC 1 2 3 4 5\nX_MAC_Y 1 2 3 4 5\n"),
       {},
       {}},
      {"$MAC_DYN groups out of order",
       rba("", "", "", "C 0 0 0 0 0 1 T\n", "DURNE_MRAM 1 2 3 4 5\nDURNE_MEAB 1 2 3 4 5\n"),
       {PROCESSING_ERROR},
       {}},
      {"an empty $CFF takes nothing of $MAC_DYN", rba("", "", "", "", "DURNE_MEAB 1 2 3 4 5\n"), {}, {}},
      {"a file without $MAC_DYN", "$VERSION\n$BLOCKS\n$CRAM\n$CFF\nC 0 0 0 0 0 1 T\n", {section_check("$MAC_DYN")}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = make_builder();
    DIE_PTR die = read(*b, c.text);
    EXPECT_EQ(reports_of(), c.reports);
    for (const std::string& l : c.log) EXPECT_TRUE(logged(l)) << l;
    if (c.reports.empty()) {
      EXPECT_TRUE(m_end_flag);
    }
  }
}

// A reader that refuses a line stops the chain on it, at the section's first line or a later
// one, and the lines after it are not read.
TEST_F(DurneBuilderTest, ALineThatStopsTheChainIsNamedAndTheLinesAfterItAreLeftUnread) {
  // The builder of the last read stays until its die has been looked at.
  std::unique_ptr<FABGEN3_DURNE_UNIFIED_BUILDER> builder;
  cram_chain_stop::FAMILY family;
  family.read = [&](const std::string& cram) {
    builder = make_builder();
    return read(*builder, rba("", "", cram));
  };
  family.places_holding = places_holding;
  family.first_cram_line = 4;
  family.unread_addresses = {12, 13, 14, 15};
  family.family_path = DURNE_PATH;
  family.family_reports = {NOT_PROCESSED, section_check("$CFF"), section_check("$MAC_DYN"), PROCESSING_ERROR};
  cram_chain_stop::expect_the_refused_line_stops_the_chain(family);
}

TEST_F(DurneBuilderTest, MacDynLogHasNoLineEnd) {
  auto b = make_builder();
  DIE_PTR die = read(*b, rba("", "", "", "C 0 0 0 0 0 1 T\n", "DURNE_MEAB 1 2 3 4 5\n"));
  EXPECT_EQ(log().substr(log().size() - std::string("Reading MAC Dyn").size()), "Reading MAC Dyn");
}

// read_bvp hands the file to the BVP reader with the builder's own device: the node finds
// its gid there (the example device's element 599 at (1, 1)).
TEST_F(DurneBuilderTest, ReadBvpReadsTheFileWithTheBuildersDevice) {
  auto b = make_builder();
  DIE_PTR die(b->build_asmdb(&m_device.basic_info));
  const unsigned groups = die->get_num_arch_groups();
  MSG_INTERNAL_ERROR::clear_reports();
  FABGEN_RBA_FILE file;
  file.open_text("$BASE_NODES\nLC_64800 1 1 1 0\n$FRINGE_NODES\n$WIRES\nLC_64800 1 DATAA 0 X 0 VSS 0\n");
  b->read_bvp(file, die.get());
  EXPECT_TRUE(file.get_end_flag());
  EXPECT_EQ(die->get_num_arch_groups(), groups);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
  ASSERT_EQ(die->base_nodes.size(), 1u);
  EXPECT_EQ(die->base_nodes[0].node_gid, 100u);
  ASSERT_EQ(die->wires.size(), 1u);
  EXPECT_EQ(die->wires[0].dst_port_type, 0);
}

// The block builders that build nothing yet keep the reader contract: each takes the run of
// its own lines (whole names or names containing its word), one bit name a line, and answers
// whether a line of the section is waiting.
TEST_F(DurneBuilderTest, TheReadersOfTheOtherBlocksKeepTheChainContract) {
  auto b = make_builder();
  using READER =
      bool (*)(FABGEN3_DURNE_UNIFIED_BUILDER&, FABGEN_RBA_FILE&, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z*, ASMDB_DIE*);
  struct CASE {
    const char* name;
    READER reader;
    std::vector<std::string> own;         // bit types the reader takes
    std::string foreign;                  // a bit type it leaves
    std::vector<std::string> names = {};  // the bit name of each own line (none: "BIT_" and the type)
  };
  const CASE cases[] = {
      {"OCT",
       [](auto& u, auto& f, auto* p, auto* d) { return u.m_oct_builder->read_rba_cram_oct(f, p, d); },
       {"DURNE_OCT_LOGIC", "DURNE_OCT"},
       "DURNE_IO_OCT",
       {"RSCANBYP", "ROCTCSR5"}},
      {"DLL",
       [](auto& u, auto& f, auto* p, auto* d) { return u.m_dll_builder->read_rba_cram_dll(f, p, d); },
       {"DURNE_DLL_CLK_SPLIT", "DURNE_DLL", "DURNE_DLL_X"},
       "DURNE_DQS",
       {"CR_MIGRATE_DLL", "RDDR0", "S3NS4"}},
      {"DQS",
       [](auto& u, auto& f, auto* p, auto* d) { return u.m_dqs_builder->read_rba_cram_dqs(f, p, d); },
       {"DURNE_DQS", "DURNE_DQS_GROUP"},
       "DQS",
       {"BIT_DURNE_DQS_S3NS4", "BIT_DURNE_DQS_GROUP_S3NS4"}},  // the reader takes an ECO name silently
      {"leveling",
       [](auto& u, auto& f, auto* p, auto* d) { return u.m_dqs_builder->read_rba_cram_leveling(f, p, d); },
       {"DURNE_LEVELLING_DELAY_CHAINS"},
       "DURNE_DQS"},
  };
  DIE_PTR die(b->build_asmdb(&m_device.basic_info));
  const unsigned groups = die->get_num_arch_groups();
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::string lines;
    for (std::size_t i = 0; i < c.own.size(); ++i)
      lines += line(c.own[i], 1, i < c.names.size() ? c.names[i] : "BIT_" + c.own[i]);
    for (bool foreign : {true, false}) {
      FABGEN_RBA_FILE file;
      file.open_text("$CRAM\n" + lines + (foreign ? line(c.foreign, 2) : "") + "$CFF\n");
      FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_device.basic_info, &m_device.die_info, 4, 6, 2);
      ASSERT_TRUE(parser.read_section_name(file));
      ASSERT_TRUE(parser.read_rba_cram_prefix(file));
      MSG_INTERNAL_ERROR::clear_reports();
      EXPECT_EQ(c.reader(*b, file, &parser, die.get()), foreign);
      EXPECT_EQ(parser.get_prefix(), foreign ? c.foreign : "$CFF");
      EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
    }
    // Entered on another block's line: nothing taken, true.
    FABGEN_RBA_FILE file;
    file.open_text("$CRAM\n" + line(c.foreign, 2) + lines + "$CFF\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_device.basic_info, &m_device.die_info, 4, 6, 2);
    ASSERT_TRUE(parser.read_section_name(file));
    ASSERT_TRUE(parser.read_rba_cram_prefix(file));
    EXPECT_TRUE(c.reader(*b, file, &parser, die.get()));
    EXPECT_EQ(parser.get_prefix(), c.foreign);
  }
  EXPECT_EQ(die->get_num_arch_groups(), groups);
}

// ---------------------------------------------------------------- the example

TEST_F(DurneBuilderTest, TheExampleReadsWithoutAReportAndPutsItsBitsInPlace) {
  auto b = make_builder();
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(EXAMPLE_RBA));
  DIE_PTR die(b->build_asmdb(&m_device.basic_info));
  b->read_rba(file, die.get());
  FABGEN_RBA_FILE bvp;
  ASSERT_TRUE(bvp.open(EXAMPLE_BVP));
  b->read_bvp(bvp, die.get());
  std::string texts;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) texts += r.path + ": " + r.text + "\n";
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << texts;

  EXPECT_EQ(die->get_version(), "{ { MEAB 1.0 } { MRAM 2.0 } { BUILD 7 } }");
  EXPECT_EQ(die->get_block_info(block(39))->get_version(), "2.0");
  EXPECT_EQ(values(*die, 38, 1), (std::vector<unsigned>{3}));
  EXPECT_EQ(values(*die, 76, 1), (std::vector<unsigned>{0, 11}));
  EXPECT_EQ(values(*die, 91, 1), (std::vector<unsigned>{1}));
  EXPECT_EQ(values(*die, 42, 2), (std::vector<unsigned>{6}));

  auto std_bit = [&](int block_type, int type, int index, unsigned bit) {
    ASMDB_ARCH_GROUP_STD* g =
        fabgen_find_arch_group_std(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, block(block_type));
    return g == nullptr ? -100 : g->get_mux(0, 0)->get_values()[bit];
  };
  auto dumb_bit = [&](int block_type, int type, int index) {
    ASMDB_ARCH_GROUP_DUMB* g =
        fabgen_find_arch_group_dumb(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), index, block(block_type));
    return g == nullptr ? -100 : g->get_bit_value(0);
  };
  // MLAB lines from address 500, in the file's order.
  EXPECT_EQ(dumb_bit(22, 682, -1), 500);      // RCLKEN
  EXPECT_EQ(dumb_bit(22, 677, 1), 502);       // RCLKINV1
  EXPECT_EQ(dumb_bit(22, 679, 3), 507);       // RENAINV3
  EXPECT_EQ(std_bit(22, 647, -1, 639), 513);  // RROM639
  // MEAB lines from address 1001, in the file's order.
  EXPECT_EQ(dumb_bit(38, 636, -1), 1001);     // RXCOREA0
  EXPECT_EQ(std_bit(38, 592, -1, 6), 1002);   // RXCOREA1
  EXPECT_EQ(std_bit(38, 657, 0, 0), 1006);    // RXCOREA29
  EXPECT_EQ(std_bit(38, 613, 3, 0), 1015);    // RSECMUX65
  EXPECT_EQ(std_bit(38, 645, -1, 83), 1018);  // ER_R3_C5
  // MRAM lines from address 2000.
  EXPECT_EQ(std_bit(39, 624, -1, 19), 2000);  // RXCOREA0
  EXPECT_EQ(std_bit(39, 658, -1, 0), 2002);   // RXCOREA4
  EXPECT_EQ(dumb_bit(39, 601, -1), 2010);     // RSECMUX61
  EXPECT_EQ(std_bit(39, 646, -1, 72), 2014);  // BLER_R0_C296
  // The MAC lines (from 5000) set every bit of every DSP group.
  unsigned num_mac_groups = 0;
  for (unsigned i = 0; i < die->get_num_arch_groups(); ++i) {
    ASMDB_ARCH_GROUP_BASE* g = die->get_arch_group(i);
    if (g->get_block_type() != block(40)) continue;
    ++num_mac_groups;
    SCOPED_TRACE(std::to_string(static_cast<int>(g->get_type())) + "/" + std::to_string(g->get_index()));
    if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
      EXPECT_GE(d->get_bit_value(0), 5000);
    } else {
      ASMDB_ARCH_GROUP_CALC* c = g->cast_to_calc();
      ASSERT_NE(c, nullptr);
      // The switch's first group has the hole marker: its setting has no bit of its own.
      const bool hole = static_cast<int>(g->get_type()) == 2199 && g->get_index() == 0;
      for (int v : c->get_mux(0, 0)->get_values()) EXPECT_TRUE(hole ? v == -2 : v >= 5000) << v;
    }
  }
  EXPECT_EQ(num_mac_groups, 231u);
  EXPECT_EQ(dumb_bit(40, 2141, 126), 5069);  // RPROGINV0
  // The JTAG lines (from 3100), the TSD lines (from 3200) and the SERDES/DPA lines (from 3300)
  // set every bit of their groups but the transmitter loopback's unsupplied one (-5).
  for (const auto& [block_type, first, num_groups] :
       {std::tuple<int, int, unsigned>{9, 3100, 9u}, std::tuple<int, int, unsigned>{135, 3200, 10u},
        std::tuple<int, int, unsigned>{128, 3300, 29u}, std::tuple<int, int, unsigned>{129, 3300, 18u},
        // The OCT lines (from 5300) and the DLL lines (from 5400) set every bit of their groups.
        std::tuple<int, int, unsigned>{99, 5300, 10u}, std::tuple<int, int, unsigned>{100, 5300, 2u},
        std::tuple<int, int, unsigned>{47, 5400, 33u}, std::tuple<int, int, unsigned>{48, 5400, 3u},
        std::tuple<int, int, unsigned>{49, 5400, 3u}, std::tuple<int, int, unsigned>{94, 5400, 1u}}) {
    unsigned num = 0;
    for (unsigned i = 0; i < die->get_num_arch_groups(); ++i) {
      ASMDB_ARCH_GROUP_BASE* g = die->get_arch_group(i);
      if (g->get_block_type() != block(block_type)) continue;
      ++num;
      SCOPED_TRACE(std::to_string(static_cast<int>(g->get_type())));
      if (ASMDB_ARCH_GROUP_DUMB* d = g->cast_to_dumb()) {
        EXPECT_GE(d->get_bit_value(0), first);
        EXPECT_LT(d->get_bit_value(0), first + 100);
      } else {
        auto* m = dynamic_cast<ASMDB_ARCH_GROUP_MUXED*>(g);
        ASSERT_NE(m, nullptr);
        for (int v : m->get_mux(0, 0)->get_values()) {
          if (v == -5 && block_type == 129 && static_cast<int>(g->get_type()) == 2005) continue;
          EXPECT_GE(v, first);
          EXPECT_LT(v, first + 100);
        }
      }
    }
    EXPECT_EQ(num, num_groups);
  }
  EXPECT_EQ(std_bit(9, 531, -1, 31), 3135);    // JTAG_USRCD31
  EXPECT_EQ(std_bit(9, 536, -1, 2), 3138);     // CASESEL3
  EXPECT_EQ(std_bit(135, 2405, -1, 3), 3210);  // RCODE25C3
  EXPECT_EQ(dumb_bit(94, 2480, -1), 5400);     // CR_MIGRATE_DLL
  EXPECT_EQ(std_bit(47, 855, -1, 2), 5464);    // RDDR63
  EXPECT_EQ(dumb_bit(47, 886, 5), 5479);       // RDDR78
  EXPECT_EQ(std_bit(99, 1042, -1, 4), 5309);   // ROCTCSR4
  EXPECT_EQ(std_bit(100, 1063, -1, 3), 5303);  // ROCTS2P3
  std::vector<std::pair<int, int>> default_bits;
  for (const ASMDB_DEFAULT_GROUP* g : die->get_default_groups())
    if (auto* bit = dynamic_cast<const ASMDB_DEFAULT_BIT_CALC*>(g)) {
      // The clock and PLL default bits (from 30000) are checked in durne_clocks_pll_test.
      if (bit->get_address() >= 30000) continue;
      default_bits.emplace_back(static_cast<int>(bit->get_block_info()->get_block_type()), bit->get_address());
    }
  // The MRAM's RXCOREA29 and RXCOREB29, the four S2P bits of the OCT logic block, then the IO
  // register block's RIO6.
  EXPECT_EQ(default_bits,
            (std::vector<std::pair<int, int>>{
                {39, 2003}, {39, 2007}, {100, 5300}, {100, 5301}, {100, 5302}, {100, 5303}, {200, 20206}}));
  // The OCT blocks of the IO banks, in the order of the banks' first pads: bank 3's two pads and
  // bank 6's pad come first in the example, then the pads of banks 0, 1 and 2.
  const ASMDB_DIRT* table = m_device.dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(169));
  ASSERT_NE(table, nullptr);
  std::vector<const ASMDB_DIRT*> lists;
  table->get_children(lists);
  std::vector<std::pair<int, std::vector<unsigned>>> banks;
  for (const ASMDB_DIRT* list : lists)
    banks.emplace_back(static_cast<int>(list->get_type()), list->get_integer()->get_values());
  EXPECT_EQ(banks, (std::vector<std::pair<int, std::vector<unsigned>>>{
                       {3, {5903}}, {6, {5906}}, {0, {5900}}, {1, {5901}}, {2, {5902}}}));
}

}  // namespace
