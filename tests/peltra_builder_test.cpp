// The PELTRA family builder: the entry for family 30, construction (die data loads, owned
// builders), teardown (die data given back before any builder goes, nothing left), build_asmdb
// (the die and its 107 block descriptions in run order), read_rba with its frame (version
// section, "$BLOCKS" with the transceiver kinds, "$TABLES", the "$CRAM" chain ending in the
// transceiver readers, "$CFF" as the last section, section and end checks), read_bvp, and the
// bundled example. RBA files are short texts on the example's device.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "cram_chain_stop.h"
#include "dev_export.h"
#include "fabgen3_durne.h"
#include "fabgen3_durne_steps.h"
#include "fabgen3_peltra.h"
#include "fabgen3_peltra_hssi.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "family_builder_support.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const PELTRA_PATH = "db/fabgen3/fabgen3_peltra";
const char* const PELTRA_HSSI_PATH = "db/fabgen3/fabgen3_peltra_hssi";
const std::string EXAMPLE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/peltra_small.json";
const std::string EXAMPLE_RBA = std::string(FABGEN_EXAMPLES_DIR) + "/peltra_small.rba";
const std::string EXAMPLE_BVP = std::string(FABGEN_EXAMPLES_DIR) + "/peltra_small.bvp";
const std::string DURNE_DEVICE = std::string(FABGEN_EXAMPLES_DIR) + "/durne_small.json";
const std::string NOT_PROCESSED = "the RBA file has not been completely processed";
const std::string PROCESSING_ERROR = "RBA processing error";
const std::string OFFSET_CACHE = "offset_cache != NULL";
const std::string TABLES_STOPPED = "the $TABLES section not been completely processed.  Stopped at:";

ASMDB_ARCH_GROUP_BLOCK_TYPE block(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
ASMDB_BLOCK_INFO_DATA_TYPE data(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }

using family_builder_support::logged;
using family_builder_support::section_check;

std::vector<std::string> reports_of(const char* path = PELTRA_PATH) {
  return family_builder_support::reports_from(path);
}

// The block types of the die's descriptions, in the order they are made: the sixteen runs.
const std::vector<int> RUN_TYPES = {
    22,  38,  39,  40,  151, 178, 179, 180, 181, 182, 142, 206, 176, 195, 204, 193, 205, 194, 148, 212, 210, 211,
    144, 145, 201, 209, 189, 187, 188, 143, 186, 185, 190, 191, 197, 198, 199, 200, 174, 175, 168, 167, 166, 183,
    141, 140, 146, 184, 139, 138, 147, 149, 213, 150, 214, 171, 172, 44,  42,  95,  96,  97,  128, 129, 99,  100,
    54,  51,  196, 136, 137, 177, 152, 153, 165, 160, 161, 169, 173, 164, 76,  82,  81,  90,  88,  89,  91,  92,
    79,  77,  246, 247, 243, 244, 245, 9,   135, 47,  48,  49,  94,  256, 71,  230, 260, 259, 258};

// A whole RBA text from its sections' lines.
std::string rba(const std::string& version, const std::string& blocks, const std::string& tables,
                const std::string& cram, const std::string& cff = "CFF_X 0 0 0 0 0 1 TOKEN\n") {
  return "$VERSION\n" + version + "$BLOCKS\n" + blocks + "$TABLES\n" + tables + "$CRAM\n" + cram + "$CFF\n" + cff;
}
// A "$CRAM" line: bit type, seven leading fields, the bit name.
std::string line(const std::string& name, int address, const std::string& bit = "BIT") {
  return name + " 0 0 0 0 0 " + std::to_string(address) + " " + bit + "\n";
}
// A "$BLOCKS" row at RBA (x, y).
std::string row(const std::string& name, int x, int y) {
  return name + " " + std::to_string(x) + " " + std::to_string(y) + " 0 0 0 0 0 0\n";
}

// A die information that records, at each release, how many tracked objects of the plug-in
// are alive: the builders must all still be there.
class RELEASE_SPY : public DEV_STANDIN_DIE_INFO {
 public:
  void release_data(DEV_DIE_INFO_TYPE kind) override {
    live_at_release.push_back(mem_get_live_count("FABGEN3"));
    DEV_STANDIN_DIE_INFO::release_data(kind);
  }
  std::vector<std::size_t> live_at_release;
};

// Where one bit address landed in the PMA-quad container: "type:index:block@stored" for a
// dumb group, with "/bit" for a muxed one (stored: the container's run, quad 0 first).
std::vector<std::string> pma_hits_of(const ASMDB_DIE& die, int address) {
  std::vector<std::string> out;
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_CERBERUS* wrapper = die.get_arch_group(i)->cast_to_cerberus();
    if (wrapper == nullptr) continue;
    const std::string key = std::to_string(static_cast<int>(wrapper->get_type())) + ":" +
                            std::to_string(wrapper->get_index()) + ":" +
                            std::to_string(static_cast<int>(wrapper->get_block_type())) + "@";
    const ASMDB_ARCH_GROUP_BASE* inner = wrapper->get_arch_group();
    if (inner->get_kind() == ASMDB_ARCH_GROUP_KIND_DUMB) {
      const auto* dumb = static_cast<const ASMDB_ARCH_GROUP_DUMB*>(inner);
      for (unsigned s = 0; s < dumb->get_num_stored_instances(); ++s)
        if (dumb->get_stored_bit_value(s) == address) out.push_back(key + std::to_string(s));
      continue;
    }
    const auto* muxed = static_cast<const ASMDB_ARCH_GROUP_MUXED*>(inner);
    for (unsigned s = 0; s < muxed->get_num_stored_instances(); ++s) {
      const std::vector<int> bits = mux_values(muxed->get_stored_mux(s, 0));
      for (std::size_t b = 0; b < bits.size(); ++b)
        if (bits[b] == address) out.push_back(key + std::to_string(s) + "/" + std::to_string(b));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// How many places of the die's groups (every stored instance and mux slot, through the
// transceiver wrappers) hold `address`.
unsigned places_holding(const ASMDB_DIE& die, int address) {
  unsigned count = 0;
  for (unsigned i = 0; i < die.get_num_arch_groups(); ++i) {
    const ASMDB_ARCH_GROUP_BASE* g = die.get_arch_group(i);
    if (const ASMDB_ARCH_GROUP_CERBERUS* wrapper = die.get_arch_group(i)->cast_to_cerberus())
      g = wrapper->get_arch_group();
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

class PeltraBuilderTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(EXAMPLE_DEVICE, m_device, error)) << error;
  }

  std::unique_ptr<FABGEN3_PELTRA_UNIFIED_BUILDER> make_builder() {
    return std::make_unique<FABGEN3_PELTRA_UNIFIED_BUILDER>(&m_device.basic_info, &m_device.die_info,
                                                            &m_device.pad_info, m_device.dirt);
  }

  // Builds the die and reads `text` into it; reports and log start empty for the read.
  DIE_PTR read(FABGEN3_PELTRA_UNIFIED_BUILDER& builder, const std::string& text) {
    DIE_PTR die(builder.build_asmdb(&m_device.basic_info));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    FABGEN_RBA_FILE file;
    file.open_text(text, "test.rba");
    builder.read_rba(file, die.get());
    m_end_flag = file.get_end_flag();
    return die;
  }

  // The values appended to one data type of a type's description.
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
  // The (x, y) entries of a type, in order.
  static std::vector<std::pair<unsigned, unsigned>> entries(const ASMDB_DIE& die, int block_type) {
    const std::vector<unsigned> x = values(die, block_type, 1), y = values(die, block_type, 2);
    std::vector<std::pair<unsigned, unsigned>> out;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) out.emplace_back(x[i], y[i]);
    EXPECT_EQ(x.size(), y.size()) << "block type " << block_type;
    return out;
  }

  FABGEN_DEVICE m_device;
  bool m_end_flag = false;
};

// ---------------------------------------------------------------- entry and construction

TEST_F(PeltraBuilderTest, FamilyThirtyOfAnyDeviceGetsThePeltraBuilder) {
  // Devices without a base device of their own have no DQS clock-tree table: the DQS builder
  // reports that, and each of the example's six DQS pads; nothing else is reported.
  const std::vector<std::string> no_clock_tree = {"DQS clock tree mapping table not found for device.",
                                                  "ct_iter != dqs_clocktree_map.end()",
                                                  "ct_iter != dqs_clocktree_map.end()",
                                                  "ct_iter != dqs_clocktree_map.end()",
                                                  "ct_iter != dqs_clocktree_map.end()",
                                                  "ct_iter != dqs_clocktree_map.end()",
                                                  "ct_iter != dqs_clocktree_map.end()"};
  for (int device : {0, 229, 230, 12345}) {
    SCOPED_TRACE("device " + std::to_string(device));
    m_device.basic_info.set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN_UNIFIED_BUILDER* builder =
        fabgen3_generate_builder(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, m_device.dirt);
    ASSERT_NE(dynamic_cast<FABGEN3_PELTRA_UNIFIED_BUILDER*>(builder), nullptr);
    EXPECT_TRUE(builder->builder_uses_rba());
    EXPECT_TRUE(builder->builder_uses_bvp());
    EXPECT_EQ(builder->cast_to_bromix_unified_builder(), nullptr);
    EXPECT_EQ(builder->cast_to_molta_unified_builder(), nullptr);
    EXPECT_EQ(builder->cast_to_sorvik_unified_builder(), nullptr);
    EXPECT_EQ(builder->cast_to_veska_unified_builder(), nullptr);
    EXPECT_EQ(builder->cast_to_glevor_unified_builder(), nullptr);
    EXPECT_EQ(builder->cast_to_nixor_unified_builder(), nullptr);
    EXPECT_EQ(builder->cast_to_wendrel_unified_builder(), nullptr);
    EXPECT_EQ(builder->cast_to_poskel_unified_builder(), nullptr);
    EXPECT_EQ(report_texts(), device == 229 || device == 230 ? std::vector<std::string>{} : no_clock_tree);
    DIE_PTR die(builder->build_asmdb(&m_device.basic_info));
    EXPECT_EQ(die->get_block_infos().size(), 107u);
    mem_delete_object(builder);
  }
}

TEST_F(PeltraBuilderTest, ConstructionLoadsDieDataAndWiresEveryBuilder) {
  m_device.die_info.record_data_journal(true);
  auto b = make_builder();
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
  EXPECT_EQ(m_device.die_info.get_data_journal(), (std::vector<std::string>{"load 4", "load 2", "load 1"}));
  EXPECT_EQ(b->m_int7, 4);
  EXPECT_EQ(b->m_int8, 6);
  EXPECT_EQ(b->m_die_param_1, 0);
  EXPECT_EQ(b->m_die_param_2, 2);
  EXPECT_EQ(b->m_die_param_3, 0);
  auto expect_fields = [&](const auto* r, const void* dirt) {
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(mem_is_live(r));
    EXPECT_EQ(r->m_basic_info, &m_device.basic_info);
    EXPECT_EQ(r->m_die_info, &m_device.die_info);
    EXPECT_EQ(static_cast<const void*>(r->m_dirt), dirt);
  };
  const void* root = m_device.dirt;
  const void* inner = m_device.dirt->get_inner();
  expect_fields(b->m_serdes_dpa_builder, root);
  expect_fields(b->m_meab_builder, root);
  expect_fields(b->m_mram_builder, root);
  expect_fields(b->m_mac_builder, root);
  expect_fields(b->m_dll_builder, root);
  expect_fields(b->m_dqs_builder, root);
  expect_fields(b->m_mlab_builder, root);
  expect_fields(b->m_oct_builder, root);
  expect_fields(b->m_pll_builder, root);
  expect_fields(b->m_io_builder, inner);
  expect_fields(b->m_cb_builder, root);
  expect_fields(b->m_tsd_builder, root);
  expect_fields(b->m_clocks_builder, inner);
  expect_fields(b->m_hssi_builder, inner);
  EXPECT_EQ(b->m_dqs_builder->m_pad_info, &m_device.pad_info);
  EXPECT_EQ(b->m_oct_builder->m_pad_info, &m_device.pad_info);
  EXPECT_EQ(b->m_io_builder->m_pad_info, &m_device.pad_info);
  EXPECT_EQ(b->m_clocks_builder->m_unified_builder, b.get());
}

TEST_F(PeltraBuilderTest, FailedLoadsAreReportedInOrderAndConstructionGoesOn) {
  struct CASE {
    std::vector<DEV_DIE_INFO_TYPE> failing;
    std::vector<std::string> reports;
    std::vector<std::string> journal;
  };
  const CASE cases[] = {
      {{DEV_DIE_INFO_TYPE_PLACE},
       {"m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)"},
       {"load 4 failed", "load 2", "load 1"}},
      {{DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_GID_DATABASE},
       {"m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)", "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)",
        "m_die_info->load_data(DEV_DIE_INFO_TYPE_GID_DATABASE)"},
       {"load 4 failed", "load 2 failed", "load 1 failed"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.reports.size());
    for (DEV_DIE_INFO_TYPE kind : c.failing) m_device.die_info.set_load_fails(kind, true);
    m_device.die_info.record_data_journal(true);
    MSG_INTERNAL_ERROR::clear_reports();
    auto b = make_builder();
    EXPECT_EQ(reports_of(), c.reports);
    EXPECT_EQ(m_device.die_info.get_data_journal(), c.journal);
    EXPECT_NE(b->m_hssi_builder, nullptr);
    DIE_PTR die(b->build_asmdb(&m_device.basic_info));
    EXPECT_EQ(die->get_block_infos().size(), 107u);
    for (DEV_DIE_INFO_TYPE kind : c.failing) m_device.die_info.set_load_fails(kind, false);
  }
}

// The die data goes back first, in load order, while every builder is still alive; then the
// builders go, and with the tree gone too (it keeps the nodes the builders handed to it: the
// gid lists, the DQS clock-tree node) nothing the builder made is left.
TEST_F(PeltraBuilderTest, TeardownReleasesTheDieDataFirstAndGivesBackEverything) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  RELEASE_SPY spy;
  spy.record_data_journal(true);
  std::size_t live = 0;
  {
    FABGEN_DEVICE device;
    std::string error;
    ASSERT_TRUE(fabgen_load_device_file(EXAMPLE_DEVICE, device, error)) << error;
    FABGEN3_PELTRA_UNIFIED_BUILDER b(&device.basic_info, &spy, &device.pad_info, device.dirt);
    live = mem_get_live_count("FABGEN3");
    EXPECT_GE(live, before + 14);
    spy.record_data_journal(true);
  }
  EXPECT_EQ(spy.get_data_journal(), (std::vector<std::string>{"release 4", "release 2", "release 1"}));
  EXPECT_EQ(spy.live_at_release, (std::vector<std::size_t>{live, live, live}));
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
  for (DEV_DIE_INFO_TYPE kind : {DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_GID_DATABASE})
    EXPECT_FALSE(spy.is_loaded(kind));
}

// Without a tree, or with a root that is no inner node, the builders that take the inner node
// get null; the builder is still made, builds and reads, and goes without a trace.
TEST_F(PeltraBuilderTest, ARootThatIsNoInnerNodeGivesNullToTheBuildersThatTakeOne) {
  ASMDB_DIRT_INTEGER integer_root(static_cast<ASMDB_DIRT_TYPE>(0));
  for (ASMDB_DIRT* root : {static_cast<ASMDB_DIRT*>(nullptr), static_cast<ASMDB_DIRT*>(&integer_root)}) {
    SCOPED_TRACE(root == nullptr ? "no tree" : "an integer root");
    const std::size_t before = mem_get_live_count("FABGEN3");
    {
      MSG_INTERNAL_ERROR::clear_reports();
      FABGEN3_PELTRA_UNIFIED_BUILDER b(&m_device.basic_info, &m_device.die_info, &m_device.pad_info, root);
      EXPECT_EQ(b.m_io_builder->m_dirt, nullptr);
      EXPECT_EQ(b.m_clocks_builder->m_dirt, nullptr);
      EXPECT_EQ(b.m_hssi_builder->m_dirt, nullptr);
      EXPECT_EQ(b.m_meab_builder->m_dirt, root);
      DIE_PTR die = read(b, rba("", row("MLAB", 1, 1), "", line("DURNE_MLAB", 1, "RCLKEN")));
      EXPECT_EQ(die->get_block_infos().size(), 107u);
    }
    EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
  }
}

// ---------------------------------------------------------------- build phase

TEST_F(PeltraBuilderTest, TheDieHasItsFixedArgumentsAnd107DescriptionsInRunOrder) {
  auto b = make_builder();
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
  EXPECT_EQ(types, RUN_TYPES);
  // Each description is the one the die finds for its type: no type is made twice.
  for (const ASMDB_BLOCK_INFO* info : die->get_block_infos())
    EXPECT_EQ(die->get_block_info(info->get_block_type()), info);
  // The block builders' groups in call order, by the first group of each block type: MLAB,
  // MEAB, MRAM, MAC, then the IO, PLL, clock, SERDES/DPA, OCT, DQS, control-block, TSD and DLL
  // builders on the example's pads and blocks, then the transceiver groups (PMA, then the
  // interface); the MAC groups take the type-40 description.
  std::vector<int> group_types;
  for (unsigned i = 0; i < die->get_num_arch_groups(); ++i) {
    const int t = static_cast<int>(die->get_arch_group(i)->get_block_type());
    if (std::find(group_types.begin(), group_types.end(), t) == group_types.end()) group_types.push_back(t);
  }
  // The transceiver groups come last: the PMA groups, the PCS groups, the interface groups, then
  // the hard-IP, LC, AUX and misc groups.
  const std::size_t num_block_types = std::min<std::size_t>(group_types.size(), 90);
  const std::vector<int> transceiver_types(group_types.begin() + num_block_types, group_types.end());
  group_types.resize(num_block_types);
  EXPECT_EQ(group_types, (std::vector<int>{22,  38,  39,  40,  185, 184, 143, 142, 140, 138, 189, 187, 188, 186, 145,
                                           191, 190, 144, 168, 167, 166, 197, 199, 198, 200, 171, 172, 201, 209, 195,
                                           193, 194, 183, 139, 141, 148, 181, 179, 180, 182, 178, 151, 146, 147, 42,
                                           44,  97,  95,  128, 129, 99,  100, 177, 164, 54,  160, 196, 165, 161, 153,
                                           176, 173, 169, 152, 174, 175, 137, 136, 76,  82,  81,  90,  88,  91,  89,
                                           92,  96,  79,  246, 247, 77,  243, 244, 245, 9,   135, 94,  47,  48,  49}));
  EXPECT_EQ(transceiver_types, (std::vector<int>{65,  229, 233, 72, 220, 222, 238, 240, 239, 219, 221,
                                                 218, 217, 68,  71, 232, 231, 227, 242, 258, 260, 259}));
  ASMDB_ARCH_GROUP_CALC* mac = die->get_arch_group(129)->cast_to_calc();
  ASSERT_NE(mac, nullptr);
  EXPECT_EQ(mac->get_block_info(), die->get_block_info(block(40)));
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
}

TEST_F(PeltraBuilderTest, TheBuildArgumentMakesNoDifference) {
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

TEST_F(PeltraBuilderTest, VersionSectionForms) {
  struct CASE {
    std::string lines;
    std::string die_version;
    std::string quad_version;  // of block type 256
  };
  const CASE cases[] = {
      {"", "{ }", ""},
      {"PMA_QUAD 1.0\nPMA_QUAD 2.0\n", "{ { PMA_QUAD 1.0 } { PMA_QUAD 2.0 } }", "2.0"},
      {"NOT_A_BLOCK 7\n", "{ { NOT_A_BLOCK 7 } }", ""},
      {"PMA_QUAD 1.0 beta\nBUILD 7\n", "{ { PMA_QUAD 1.0 beta } { BUILD 7 } }", "1.0 beta"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    auto b = make_builder();
    DIE_PTR die = read(*b, rba(c.lines, "", "", ""));
    EXPECT_EQ(die->get_version(), c.die_version);
    EXPECT_EQ(die->get_block_info(block(256))->get_version(), c.quad_version);
    EXPECT_TRUE(logged("Reading Versions"));
    EXPECT_TRUE(reports_of().empty());
  }
}

// ---------------------------------------------------------------- "$BLOCKS"

TEST_F(PeltraBuilderTest, AnIoLineFillsTenDescriptionsAndADdioLineThirtyFour) {
  auto b = make_builder();
  DIE_PTR die = read(*b, rba("", row("IO", 3, 7) + row("IO", 4, 7) + row("DDIO", 5, 6), "", ""));
  EXPECT_TRUE(reports_of().empty());
  using E = std::vector<std::pair<unsigned, unsigned>>;
  for (int t : {148, 146, 147, 212, 210, 211}) EXPECT_EQ(entries(*die, t), (E{{3, 7}, {4, 7}})) << t;
  for (int t : {149, 150, 213, 214}) EXPECT_EQ(entries(*die, t), (E{{0, 0}, {0, 0}})) << t;
  unsigned ddio_xy = 0, ddio_zero = 0, others = 0;
  for (int t : RUN_TYPES) {
    const E e = entries(*die, t);
    if (e == E{{5, 6}})
      ++ddio_xy;
    else if (e == E{{0, 0}} && (t == 206 || t == 204 || t == 205))
      ++ddio_zero;
    else if (!e.empty())
      ++others;
  }
  EXPECT_EQ(ddio_xy, 31u);
  EXPECT_EQ(ddio_zero, 3u);
  EXPECT_EQ(others, 10u);  // the IO types
  EXPECT_EQ(log(), "Reading Versions\nReading BLOCKs\nIO\nIO\nDDIO\nReading TABLES\nReading CRAM\nReading CFF\n");
}

// Each kind fills its own descriptions: whole prefixes where the kind says so, prefixes that
// hold the kind's text elsewhere; the feedback-clock kinds pair as they do for DURNE.
TEST_F(PeltraBuilderTest, BlocksKindsMatchTheirPrefixesAndFillTheirTypes) {
  struct CASE {
    std::string prefix;
    std::vector<int> types;  // every type the line fills
  };
  const CASE cases[] = {
      {"OCT_LOGIC", {100}},        {"OCT", {99}},
      {"IO_OCT", {151}},           {"Q_PLLFB_CLKMUX", {91}},
      {"VG_PLLFB_CLKMUX", {89}},   {"HG_PLLFB_CLKMUX", {88, 90}},
      {"DLL", {47, 48, 49}},       {"DLL_CLK_SPLIT", {94}},
      {"X_DPA_LVDS_MUX", {96}},    {"HSSI_PMA_QUAD_3", {256}},
      {"TOP_HSSI_LC_1", {230}},    {"HSSI_AUX", {71}},
      {"R_HSSI_CMU_FB", {260}},    {"HSSI_CENTER_IQ_0", {258}},
      {"HSSI_CORNER_IQ_0", {259}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.prefix);
    auto b = make_builder();
    DIE_PTR die = read(*b, rba("", row(c.prefix, 7, 3), "", ""));
    // A file without hard-IP RPI rows: every hard-IP group is reported without its quad.
    EXPECT_EQ(report_texts_except({"is_uq ^ is_dq"}), std::vector<std::string>{});
    std::vector<int> filled;
    for (int t : RUN_TYPES)
      if (!entries(*die, t).empty()) {
        filled.push_back(t);
        EXPECT_EQ(entries(*die, t), (std::vector<std::pair<unsigned, unsigned>>{{7, 3}}));
      }
    std::sort(filled.begin(), filled.end());
    std::vector<int> expected = c.types;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filled, expected);
  }
}

// Every kind of the table, in table order, reads without a report; each transceiver kind
// writes its progress text.
TEST_F(PeltraBuilderTest, EveryKindInTableOrderReadsAndLogs) {
  std::string rows;
  unsigned expected_entries = 0;
  const unsigned num_kinds = fabgen3_durne_num_block_kinds(true);
  ASSERT_EQ(num_kinds, 42u);
  for (unsigned k = 0; k < num_kinds; ++k) {
    const char* prefix = nullptr;
    const int* types = nullptr;
    unsigned n = 0;
    ASSERT_TRUE(fabgen3_durne_block_kind(k, prefix, types, n));
    rows += row(prefix, 1, 2);
    expected_entries += n;
  }
  EXPECT_EQ(expected_entries, 107u);
  auto b = make_builder();
  DIE_PTR die = read(*b, rba("", rows, "", ""));
  // A file without hard-IP RPI rows: every hard-IP group is reported without its quad.
  EXPECT_EQ(report_texts_except({"is_uq ^ is_dq"}), std::vector<std::string>{});
  unsigned filled = 0;
  for (int t : RUN_TYPES) filled += static_cast<unsigned>(entries(*die, t).size());
  EXPECT_EQ(filled, 107u);
  for (const char* text : {"HSSI PMA QUAD", "HSSI LC", "HSSI AUX", "HSSI PLL FEEDBACK MUX", "HSSI CENTER IQ TAP",
                           "HSSI CORNER IQ TAP", "LEVLLING DELAY CHAINs", "PLLs", "Q CLKMUX"})
    EXPECT_TRUE(logged(text)) << text;
}

TEST_F(PeltraBuilderTest, ALineOutOfKindOrderStopsTheSection) {
  struct CASE {
    std::string name;
    std::string blocks;
    std::string prefix;  // of the line left
    unsigned line;
  };
  const CASE cases[] = {
      {"an MLAB line after MEAB lines", row("MEAB", 1, 1) + row("MLAB", 1, 2) + row("MEAB", 1, 3), "MLAB", 4},
      {"an OCT line after the JTAG lines", row("JTAG", 1, 1) + row("OCT", 1, 2), "OCT", 4},
      {"a DURNE kind after a transceiver kind", row("HSSI_LC", 1, 1) + row("MAC", 1, 2), "MAC", 4},
      {"a prefix of no kind", row("MEAB", 1, 1) + row("NOT_A_KIND", 1, 2), "NOT_A_KIND", 4},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = make_builder();
    DIE_PTR die = read(*b, rba("", c.blocks, "", ""));
    EXPECT_EQ(reports_of(), (std::vector<std::string>{NOT_PROCESSED, section_check("$TABLES"), section_check("$CRAM"),
                                                      section_check("$CFF"), PROCESSING_ERROR}));
    EXPECT_TRUE(logged("RBA block type: " + c.prefix));
    EXPECT_TRUE(logged("RBA line: " + std::to_string(c.line)));
    // The line before it keeps its entry; nothing after it is read.
    EXPECT_EQ(values(*die, 38, 2).size() + values(*die, 9, 2).size() + values(*die, 230, 2).size(), 1u);
  }
}

// On a die without descriptions every line reports each missing type once.
TEST_F(PeltraBuilderTest, OnABareDieEveryLineReportsEachMissingType) {
  auto b = make_builder();
  DIE_PTR die(MEM_NEW("TEST", "tests/peltra_builder_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u));
  FABGEN_RBA_FILE file;
  file.open_text("$BLOCKS\n" + row("MRAM", 1, 1) + row("MRAM", 2, 1) + row("DDIO", 1, 1) + row("HSSI_AUX", 3, 3) +
                 "$TABLES\n");
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_device.basic_info, &m_device.die_info, 4, 6, 2);
  ASSERT_TRUE(parser.read_section_name(file));
  MSG_INTERNAL_ERROR::clear_reports();
  b->read_rba_blocks_section(file, &parser, die.get());
  EXPECT_EQ(reports_of(), std::vector<std::string>(2 + 34 + 1, OFFSET_CACHE));
  EXPECT_EQ(parser.get_section_name(), "$TABLES");
}

// ---------------------------------------------------------------- "$TABLES"

TEST_F(PeltraBuilderTest, TablesRowsGoToTheTransceiverBuilderWithTheirWordRoles) {
  auto b = make_builder();
  const std::string tables =
      "HSSI_DPRIO_RBA_MAP CSR_A RPMA_A\n"
      "QUAD_HSSI_DPRIO_RBA_MAP_2 CSR_B RPMA_B\n"  // the text anywhere in the name
      "HSSI_DPRIO_RBA_MAP CSR_A RPMA_A2\n"        // a repeated key: reported, the later value wins
      "WDL_HSSI_RPI RBA_1 OCTAL_RPI_LTR\n"
      "WDL_HSSI_RPI RBA_2 QUAD_RPI_LTR\n"
      "WDL_HSSI_RPI RBA_3 RPI_LTR\n"
      "WDL_HSSI_RPI RBA_4 OCTAL_QUAD_RPI_X\n"  // one leading part only
      "WDL_HSSI_RPI RBA_5 QUAD_OCTAL_RPI_Y\n"
      "WDL_HSSI_RPI RBA_6 QUAD\n"  // shorter than either part
      "WDL_HSSI_RPI RBA_7 OCTAL_\n";
  DIE_PTR die = read(*b, rba("", "", tables, ""));
  EXPECT_TRUE(reports_of().empty());
  EXPECT_EQ(reports_of(PELTRA_HSSI_PATH),
            (std::vector<std::string>{"iter == this->m_quad_dprio_translation_map.end()"}));
  const FABGEN3_PELTRA_HSSI_BUILDER& h = *b->m_hssi_builder;
  EXPECT_EQ(h.m_quad_dprio_translation_map.size(), 2u);
  EXPECT_EQ(h.m_quad_dprio_translation_map.at("CSR_A"), "RPMA_A2");
  EXPECT_EQ(h.m_quad_dprio_translation_map.at("CSR_B"), "RPMA_B");
  const std::vector<std::pair<std::string, std::string>> rpi = {
      {"RPI_LTR", "RBA_3"}, {"QUAD_RPI_X", "RBA_4"}, {"OCTAL_RPI_Y", "RBA_5"}, {"QUAD", "RBA_6"}, {"", "RBA_7"}};
  EXPECT_EQ(h.m_rpi_table.size(), rpi.size());
  for (const auto& [key, value] : rpi) {
    ASSERT_EQ(h.m_rpi_table.count(key), 1u) << key;
    EXPECT_EQ(h.m_rpi_table.at(key), value);
  }
  EXPECT_TRUE(logged("Reading TABLES"));
  EXPECT_TRUE(m_end_flag);
}

// A second file read through the same builder reads with its own rows only.
TEST_F(PeltraBuilderTest, ASecondFileForgetsTheRowsOfTheFirst) {
  auto b = make_builder();
  DIE_PTR first = read(*b, rba("", "", "HSSI_DPRIO_RBA_MAP CSR_A RPMA_A\nWDL_HSSI_RPI RBA_1 QUAD_K\n", ""));
  DIE_PTR second = read(*b, rba("", "", "HSSI_DPRIO_RBA_MAP CSR_A RPMA_B\n", ""));
  // Files without hard-IP RPI rows: every hard-IP group is reported without its quad.
  EXPECT_EQ(report_texts_except({"is_uq ^ is_dq"}), std::vector<std::string>{});
  EXPECT_EQ(b->m_hssi_builder->m_quad_dprio_translation_map.size(), 1u);
  EXPECT_EQ(b->m_hssi_builder->m_quad_dprio_translation_map.at("CSR_A"), "RPMA_B");
  EXPECT_TRUE(b->m_hssi_builder->m_rpi_table.empty());
}

TEST_F(PeltraBuilderTest, ARowOfNoKindOrOutOfOrderStopsTheTables) {
  struct CASE {
    std::string name;
    std::string tables;
    std::string table;  // the row left
    unsigned line;
    std::size_t rpi_rows;
  };
  const CASE cases[] = {
      {"a DPRIO row after an RPI row", "WDL_HSSI_RPI A OCTAL_K\nHSSI_DPRIO_RBA_MAP C D\nWDL_HSSI_RPI E F\n",
       "HSSI_DPRIO_RBA_MAP", 5, 1},
      {"an RPI name that only holds the text", "WDL_HSSI_RPI_X A B\n", "WDL_HSSI_RPI_X", 4, 0},
      {"another table", "HSSI_DPRIO_RBA_MAP C D\nC_CLKENB A B\n", "C_CLKENB", 5, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = make_builder();
    DIE_PTR die = read(*b, rba("", "", c.tables, ""));
    EXPECT_EQ(reports_of(), (std::vector<std::string>{TABLES_STOPPED + c.table, section_check("$CRAM"),
                                                      section_check("$CFF"), PROCESSING_ERROR}));
    EXPECT_TRUE(logged("RBA bit type: " + c.table));
    EXPECT_TRUE(logged("RBA line: " + std::to_string(c.line)));
    EXPECT_EQ(b->m_hssi_builder->m_rpi_table.size(), c.rpi_rows);
  }
}

// ---------------------------------------------------------------- frame

TEST_F(PeltraBuilderTest, SectionChecksTheCramChainAndTheCffStep) {
  struct CASE {
    std::string name;
    std::string text;
    std::vector<std::string> reports;
    std::vector<std::string> log;  // lines that must be logged
  };
  const std::string HSSI_LINES = line("DURNE_HSSI_PMA", 1) + line("DURNE_HSSI_LC", 2) + line("DURNE_HSSI_AUX", 3) +
                                 line("DURNE_HSSI_CMU", 4) + line("DURNE_HSSI_CENTER_IQ", 5) +
                                 line("DURNE_HSSI_CORNER_IQ", 6);
  const CASE cases[] = {
      {"an empty $CRAM is no fault", rba("", "", "", ""), {}, {"Reading CRAM", "Reading CFF"}},
      {"every chain turn once, in order, the transceivers last",
       rba("", "", "",
           line("DURNE_MLAB", 1, "RPULSE") + line("DURNE_MEAB", 2, "RPWRDN") + line("DURNE_MRAM", 3, "RPWRDN") +
               line("DURNE_MAC", 4, "RNCE0") + line("QCLKMUX", 5) + line("DURNE_TX_SER", 6, "RCLKPHASE") +
               line("DURNE_OCT_LOGIC", 7) + line("DURNE_JTAG", 8, "OPT_REG0") + line("X_DURNE_ADCTSD", 9, "RALTREF") +
               line("DURNE_LEVEL_SHIFTER", 10) + line("DURNE_DLL_CLK_SPLIT", 11) + line("DURNE_DQS_X", 12) +
               line("DURNE_IO_LVDS", 13) + line("DURNE_LEVELLING_DELAY_CHAINS", 14) + line("DURNE_LR_FPLL", 15) +
               HSSI_LINES),
       {},
       {}},
      {"transceiver lines only", rba("", "", "", HSSI_LINES), {}, {}},
      {"a DQS line after a PLL line",
       rba("", "", "", line("DURNE_TB_GPLL", 1) + line("DURNE_DQS", 2)),
       {NOT_PROCESSED, section_check("$CFF"), PROCESSING_ERROR},
       {"RBA bit type: DURNE_DQS", "RBA line: 6"}},
      {"a DURNE line after a transceiver line",
       rba("", "", "", line("DURNE_HSSI_PMA", 1) + line("DURNE_MLAB", 2)),
       {NOT_PROCESSED, section_check("$CFF"), PROCESSING_ERROR},
       {"RBA bit type: DURNE_MLAB", "RBA line: 6"}},
      {"transceiver lines out of their order",
       rba("", "", "", line("DURNE_HSSI_AUX", 1) + line("DURNE_HSSI_LC", 2)),
       {NOT_PROCESSED, section_check("$CFF"), PROCESSING_ERROR},
       {"RBA bit type: DURNE_HSSI_LC"}},
      {"a file without $TABLES",
       "$VERSION\n$BLOCKS\n$CRAM\n" + line("DURNE_MLAB", 1, "RPULSE") + "$CFF\nC 0 0 0 0 0 1 T\n",
       {section_check("$TABLES")},
       {}},
      {"$CFF as the last line of the file", rba("", "", "", "", ""), {}, {}},
      {"two $CFF lines", rba("", "", "", "", "C 0 0 0 0 0 1 T\nC 0 0 0 0 0 2 U\n"), {PROCESSING_ERROR}, {}},
      {"a section after the $CFF line",
       rba("", "", "", "", "C 0 0 0 0 0 1 T\n$MAC_DYN\nDURNE_MEAB 1 2 3 4 5\n"),
       {NOT_PROCESSED, PROCESSING_ERROR},
       {}},
      // A section without a line leaves none over: only the end check reports what follows.
      {"a section after an empty $CFF", rba("", "", "", "", "$MAC_DYN\n"), {PROCESSING_ERROR}, {}},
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
    if (std::find(c.reports.begin(), c.reports.end(), NOT_PROCESSED) == c.reports.end()) {
      EXPECT_EQ(log().find("RBA bit type"), std::string::npos);
    }
  }
}

// A reader that refuses a line stops the chain on it, at the section's first line or a later
// one, and the lines after it (the transceivers' too) are not read.
TEST_F(PeltraBuilderTest, ALineThatStopsTheChainIsNamedAndTheLinesAfterItAreLeftUnread) {
  // The builder of the last read stays until its die has been looked at.
  std::unique_ptr<FABGEN3_PELTRA_UNIFIED_BUILDER> builder;
  cram_chain_stop::FAMILY family;
  family.read = [&](const std::string& cram) {
    builder = make_builder();
    return read(*builder, rba("", "", "", cram));
  };
  family.places_holding = places_holding;
  family.first_cram_line = 5;
  family.more_lines_after = line("DURNE_HSSI_PMA", 16, "RBIT");
  family.unread_addresses = {12, 13, 14, 15, 16};
  family.family_path = PELTRA_PATH;
  family.family_reports = {NOT_PROCESSED, section_check("$CFF"), PROCESSING_ERROR};
  // Besides these, only the interface groups' reports of a file without "$TABLES" rows.
  family.quiet_paths = {"db/fabgen3/fabgen3_peltra_hssi_interface"};
  cram_chain_stop::expect_the_refused_line_stops_the_chain(family);
}

// read_bvp is the DURNE reader on the builder's own device: the same file gives the same
// nodes and wires as a DURNE builder on the DURNE example, whose elements the PELTRA example
// shares.
TEST_F(PeltraBuilderTest, ReadBvpReadsLikeTheDurneBuilder) {
  auto read_with = [](FABGEN_UNIFIED_BUILDER& builder, const FABGEN_DEVICE& device) {
    DIE_PTR die(builder.build_asmdb(&device.basic_info));
    FABGEN_RBA_FILE file;
    EXPECT_TRUE(file.open(EXAMPLE_BVP));
    builder.read_bvp(file, die.get());
    EXPECT_TRUE(file.get_end_flag());
    return die;
  };
  auto b = make_builder();
  DIE_PTR peltra = read_with(*b, m_device);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
  FABGEN_DEVICE durne_device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(DURNE_DEVICE, durne_device, error)) << error;
  FABGEN3_DURNE_UNIFIED_BUILDER durne(&durne_device.basic_info, &durne_device.die_info, &durne_device.pad_info,
                                      durne_device.dirt);
  DIE_PTR expected = read_with(durne, durne_device);
  ASSERT_FALSE(peltra->base_nodes.empty());
  ASSERT_FALSE(peltra->wires.empty());
  auto same_nodes = [](const auto& a, const auto& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].node_name, b[i].node_name);
      EXPECT_EQ(a[i].node_id, b[i].node_id);
      EXPECT_EQ(a[i].node_gid, b[i].node_gid);
    }
  };
  same_nodes(peltra->base_nodes, expected->base_nodes);
  same_nodes(peltra->fringe_nodes, expected->fringe_nodes);
  ASSERT_EQ(peltra->wires.size(), expected->wires.size());
  for (std::size_t i = 0; i < peltra->wires.size(); ++i) {
    const ASMDB_VX_WIRE_DATA &p = peltra->wires[i], &d = expected->wires[i];
    EXPECT_EQ(p.dst_node_name, d.dst_node_name);
    EXPECT_EQ(p.dst_port_type, d.dst_port_type);
    EXPECT_EQ(p.dst_port_index, d.dst_port_index);
    EXPECT_EQ(p.src_node_name, d.src_node_name);
    EXPECT_EQ(p.src_port_type, d.src_port_type);
    EXPECT_EQ(p.src_port_index, d.src_port_index);
  }
}

// ---------------------------------------------------------------- the example

TEST_F(PeltraBuilderTest, TheExampleReadsWithoutAReport) {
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
  EXPECT_EQ(die->get_version(), "{ { MEAB 1.0 } { PMA_QUAD 3.1 } { BUILD 7 } }");
  EXPECT_EQ(die->get_block_info(block(256))->get_version(), "3.1");
  EXPECT_EQ(values(*die, 256, 2), (std::vector<unsigned>{4, 7}));
  EXPECT_EQ(values(*die, 259, 1), (std::vector<unsigned>{11}));
  EXPECT_EQ(values(*die, 91, 1), (std::vector<unsigned>{1}));
  // Five rows, then one for each PMA CSR name of the PMA lines.
  EXPECT_EQ(b->m_hssi_builder->m_quad_dprio_translation_map.size(), 5u + 17u);
  // Three rows, then one for each hard-IP interface bit, then the interface lines' eight.
  EXPECT_EQ(b->m_hssi_builder->m_rpi_table.size(), 3u + 562u + 8u);
  EXPECT_EQ(b->m_hssi_builder->m_rpi_table.at("RPI_LTR"), "HSSI_PMA_QUAD_0_RLTR");
  // The transceiver elements: two PMA quads with their quads, one LC tank with its hard IP.
  EXPECT_EQ(b->m_hssi_builder->m_gid_to_pma_quad.size(), 2u);
  EXPECT_EQ(b->m_hssi_builder->m_gid_to_quad.size(), 2u);
  EXPECT_EQ(b->m_hssi_builder->m_gid_to_hssi_lc_tank.size(), 1u);
  EXPECT_EQ(b->m_hssi_builder->m_gid_to_pcie_hip.size(), 1u);
  // The MLAB bits are where the DURNE example puts them.
  ASMDB_ARCH_GROUP_DUMB* g =
      fabgen_find_arch_group_dumb(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(682), -1, block(22));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->get_bit_value(0), 500);
  EXPECT_FALSE(die->base_nodes.empty());
}

// The example's PMA lines, a few per handler on both quads: each bit lands at its quad's,
// channel's and bit's place (quad 0 at 34100, quad 1 at 34200, the same names), a chained
// name in both handlers' groups. Stored instances run quad 0 first: channel blocks 0-3 and
// 4-7, central blocks 0-1 and 2-3, quad blocks and central clock dividers 0 and 1.
TEST_F(PeltraBuilderTest, TheExamplePmaBitsLandInTheirGroups) {
  auto b = make_builder();
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(EXAMPLE_RBA));
  DIE_PTR die(b->build_asmdb(&m_device.basic_info));
  b->read_rba(file, die.get());
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {34100, {"1115:-1:238@1/0"}},                                        // UQ_CSR_CHNL_IN_CH1_CGB_CMU_SEL
      {34102, {"1116:-1:240@0/0"}},                                        // UQ_CSR_CENTRL_IN_CGB_M_SEL400
      {34104, {"1114:-1:240@0/1", "1144:-1:222@1/1", "1145:-1:222@1/1"}},  // UQ_CSR_CENTRL_IN_CGB_X_EN330
      {34105, {"1213:-1:220@3", "1213:-1:238@3"}},                         // UQ_CSR_CHNL_IN_CH3_POWDNT
      {34108, {"1119:-1:239@0", "1914:-1:222@0/0"}},                       // RCMUN_PMADWIDTH_TX
      {34110, {"1172:0:65@0/18", "1172:3:65@0/6"}},                        // PMA_SIDE_CLKMUXSEL30
      {34114, {"1934:-1:219@0", "1934:-1:220@0"}},                         // RPMA_RESERVED16
      {34117, {"1158:-1:221@0", "1158:-1:233@0"}},                         // RCMUN_RXURST
      {34118, {"1138:-1:72@1/1", "1189:-1:221@1/1"}},                      // UQ_CSR_CENTRL_IN_TERM420
      {34123, {"1137:-1:72@1/1"}},                                         // UQ_CSR_CENTRL_IN_CLK_DIV2_400
      {34127, {"1133:-1:229@3/6"}},                                        // UQ_CSR_CHNL_IN_CH3_CRU_PDOF_90I
      {34131, {"1117:-1:233@0", "1117:-1:239@0"}},                         // RCMUN_DYNAMIC_SW
      {34132, {"1171:-1:65@0/15"}},                                        // CH2_IQCLKEN3
      {34135, {"1371:-1:65@0"}},                                           // PMA_WRPBCK
      {34205, {"1213:-1:220@7", "1213:-1:238@7"}},                         // UQ_CSR_CHNL_IN_CH3_POWDNT
      {34211, {"1173:1:229@7/0", "1173:3:229@4/0"}},                       // PMA_SIDE_CLKMUXSEL60
      {34213, {"1114:-1:239@1/0", "1145:-1:222@2/0"}},                     // RCMUN_RESERVED19
      {34218, {"1138:-1:72@3/1", "1189:-1:221@3/1"}},                      // UQ_CSR_CENTRL_IN_TERM420
      {34229, {"1117:-1:229@6", "1117:-1:238@6"}},                         // UQ_CSR_CHNL_IN_CH2_DYNAMIC_SW
      {34230, {"1136:0:233@3"}},                                           // UQ_CSR_CENTRL_IN_CRU_PDB330
      {34234, {"1135:-1:65@1/5"}},                                         // CH3_RGPLLEN0
      {34235, {"1371:-1:65@1"}},                                           // PMA_WRPBCK
  };
  for (const auto& [address, hits] : cases) EXPECT_EQ(pma_hits_of(*die, address), hits) << address;
}

TEST_F(PeltraBuilderTest, TheExampleInterfaceBitsLandInTheirGroups) {
  auto b = make_builder();
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(EXAMPLE_RBA));
  DIE_PTR die(b->build_asmdb(&m_device.basic_info));
  b->read_rba(file, die.get());
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {35000, {"1656:-1:217@0"}},                   // RPI_A1A2_SIZE: the quad
      {35001, {"1674:-1:219@1"}},                   // RPI_CH1_CRU_LTR: channel 1
      {35002, {"1691:11:218@1", "1692:12:218@1"}},  // RPI_TXD_CH112: the bus and its data
      {35003, {"1672:-1:221@0"}},                   // RPI_CMU0_LTD: CMU 0
      {35004, {"1823:-1:227@0"}},                   // RPI_HIP_TX_VALID_VC1_OCTAL: UQ, DQ
      {35005, {"1840:-1:229@0", "1840:-1:238@0"}},  // CH0_RPCSBYPSS23: two rows
      {35006, {"1833:-1:221@1"}},                   // CMU1_RPCSBYPSS20 (233 holds -5)
      {35007, {"1848:-1:219@3"}},                   // CH3_RPMADIRECT6
      {35008, {"1842:-1:220@2"}},                   // CH2_RPMADIRECT0
      {35009, {"1854:-1:68@0/0"}},                  // CMU_RCMUPRBSIN: setting 0
      {-5, {"1840:-1:233@1"}},                      // CMU1_RPCSBYPSS20's second row
  };
  for (const auto& [address, hits] : cases) EXPECT_EQ(pma_hits_of(*die, address), hits) << address;
}

}  // namespace
