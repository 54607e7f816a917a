// The MOLTA family builder: construction (die data, owned objects, the transceiver builder
// on a die with element 691), teardown, build_asmdb (block descriptions, PLL census,
// logic-only mode), read_rba with its frame (section checks, "$BLOCKS", "$TABLES", the
// "$CRAM", "$CFF" and "$DPRIO" chains, leftover reports, end check), the coordinate services,
// the transceiver builder's reading contract as the family builder uses it, and the bundled
// example. Devices are built here; RBA files are short texts. Reports are those of the family
// builder's own file unless a test says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_bromix_dqs_logic.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_bromix_lab.h"
#include "fabgen3_bromix_mac.h"
#include "fabgen3_bromix_meab.h"
#include "fabgen3_bromix_mram.h"
#include "fabgen3_bromix_option_reg.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_bromix_serdes_dpa.h"
#include "fabgen3_bromix_tsd.h"
#include "fabgen3_molta.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const MOLTA_PATH = "db/fabgen3/fabgen3_molta";
const char* const MOLTA_HSSI_PATH = "db/fabgen3/fabgen3_molta_hssi";
constexpr DEV_ELEMENT_ENUM MEAB = static_cast<DEV_ELEMENT_ENUM>(260);
constexpr DEV_ELEMENT_ENUM MRAM = static_cast<DEV_ELEMENT_ENUM>(261);
constexpr DEV_ELEMENT_ENUM MAC = static_cast<DEV_ELEMENT_ENUM>(262);
constexpr DEV_ELEMENT_ENUM PLL = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr DEV_ELEMENT_ENUM CLKBUF = static_cast<DEV_ELEMENT_ENUM>(511);
constexpr DEV_ELEMENT_ENUM SERDES_66 = static_cast<DEV_ELEMENT_ENUM>(66);
constexpr DEV_ELEMENT_ENUM SERDES_67 = static_cast<DEV_ELEMENT_ENUM>(67);
constexpr DEV_ELEMENT_ENUM RX_PCS = static_cast<DEV_ELEMENT_ENUM>(691);
constexpr DEV_ELEMENT_ENUM HSSI_CFF = static_cast<DEV_ELEMENT_ENUM>(699);
const std::string NOT_PROCESSED = "the RBA file has not been completely processed";
const std::string PROCESSING_ERROR = "RBA processing error";
// The OCT reader asks this family builder where an OCT line's block stands; the chain
// tests' lines stand where the address map holds no block.
const std::string OCT_PLACE_MISSING = "this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)";
const std::string TABLES_LEFT = "the $TABLES section not been completely processed.  Stopped at:";

ASMDB_ARCH_GROUP_BLOCK_TYPE block(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
ASMDB_BLOCK_INFO_DATA_TYPE data(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }

std::string section_check(const char* name) {
  return std::string("!gen_strcmp(rba_line_parser.get_section_name().c_str(), \"") + name + "\")";
}

std::vector<std::string> reports_of(const char* path) {
  std::vector<std::string> out;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    if (r.path == path) out.push_back(r.text);
  return out;
}
std::vector<std::string> molta_reports() { return reports_of(MOLTA_PATH); }

bool logged(const std::string& line) {
  const auto& lines = CERR.get_captured_lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The block types of the die's descriptions, in the order they were added.
std::vector<int> block_order(const ASMDB_DIE& die) {
  std::vector<int> out;
  for (const ASMDB_BLOCK_INFO* info : die.get_block_infos()) out.push_back(static_cast<int>(info->get_block_type()));
  return out;
}

// The block data of one data type: the first value per index, -1 where unwritten.
std::vector<int> firsts(const ASMDB_DIE& die, int block_type, int data_type) {
  std::vector<int> out;
  const ASMDB_BLOCK_INFO* info = die.get_block_info(block(block_type));
  if (info == nullptr) return out;
  for (unsigned i = 0; i < info->get_size(data(data_type)); ++i) {
    const ASMDB_BLOCK_INFO::ENTRY* e = info->get_block_data(data(data_type), i);
    out.push_back(e == nullptr || e->count == 0 ? -1 : static_cast<int>(e->values[0]));
  }
  return out;
}

// Die information that records the loads and releases in order, the first query of an
// element's instances, and at each release whether the builder still owned its objects.
class RECORDING_DIE_INFO : public DEV_STANDIN_DIE_INFO {
 public:
  bool load_data(DEV_DIE_INFO_TYPE kind) override {
    m_events.push_back("load " + std::to_string(kind));
    return DEV_STANDIN_DIE_INFO::load_data(kind);
  }
  void release_data(DEV_DIE_INFO_TYPE kind) override {
    m_events.push_back("release " + std::to_string(kind));
    if (m_builder != nullptr) m_owned_at_release.push_back(owns_everything(*m_builder));
    DEV_STANDIN_DIE_INFO::release_data(kind);
  }
  unsigned get_num_instances(const DEV_ELEMENT_DESC* elem) const override {
    if (m_events.empty() || m_events.back() != "query") m_events.push_back("query");
    return DEV_STANDIN_DIE_INFO::get_num_instances(elem);
  }
  // Every member builder and map is there and live; the transceiver builder exactly when
  // the die has transceivers.
  static bool owns_everything(const FABGEN3_MOLTA_UNIFIED_BUILDER& b) {
    const void* const owned[] = {b.m_clocks_builder, b.m_lab_builder,       b.m_io_builder,         b.m_meab_builder,
                                 b.m_mram_builder,   b.m_mac_builder,       b.m_option_reg_builder, b.m_pll_builder,
                                 b.m_dll_builder,    b.m_dqs_logic_builder, b.m_serdes_dpa_builder, b.m_tsd_builder,
                                 b.m_rba_coord_map,  b.m_addr_map};
    const bool hssi_ok =
        b.m_has_hssi ? b.m_hssi_builder != nullptr && mem_is_live(b.m_hssi_builder) : b.m_hssi_builder == nullptr;
    return hssi_ok && std::all_of(std::begin(owned), std::end(owned),
                                  [](const void* p) { return p != nullptr && mem_is_live(p); });
  }

  mutable std::vector<std::string> m_events;
  std::vector<bool> m_owned_at_release;
  const FABGEN3_MOLTA_UNIFIED_BUILDER* m_builder = nullptr;
};

// A die information whose gid kinds cannot be read: the coordinate map, the first object
// the builder creates, throws.
class THROWING_KIND_DIE_INFO : public RECORDING_DIE_INFO {
 public:
  int get_kind_of_gid(unsigned, int) const override { throw std::out_of_range("kind"); }
};

struct AT {
  unsigned gid;
  int x, y, z;
  int kind;
};

void add_instances(DEV_BASIC_INFO& basic, DEV_STANDIN_DIE_INFO& die, DEV_ELEMENT_ENUM element,
                   const std::vector<AT>& at) {
  basic.add_element(element);
  for (const AT& a : at) {
    DEV_STANDIN_DIE_INFO::INSTANCE inst;
    inst.gid = a.gid;
    inst.x = a.x;
    inst.y = a.y;
    inst.z = a.z;
    inst.ints[0] = a.kind;
    ASSERT_TRUE(die.add_instance(element, inst));
  }
}

// Whether the die has transceivers: element 691 not described, described without
// instances, or with the four channels of one quad.
enum HSSI { NO_ELEMENT, NO_INSTANCES, ONE_QUAD };

struct DEVICE_SPEC {
  std::vector<int> pll_kinds = {};
  HSSI hssi = ONE_QUAD;
  std::vector<DEV_ELEMENT_ENUM> without = {};
  int device = 410;
  int family = 7;
};

// A small MOLTA die of 20 x 12: a MEAB at (3, 2), MRAMs at (1, 6) and (1, 9), a MAC at
// (2, 4), PLLs of the kinds given (at x 0, 10, 20, ... on row 5), one PCLK clock buffer and,
// with transceivers, the transceiver CFF blocks at (0, 1), (0, 2) and (0, 3), Z 135.
void make_device(DEV_BASIC_INFO& basic, DEV_STANDIN_DIE_INFO& die, const DEVICE_SPEC& spec) {
  auto has = [&](DEV_ELEMENT_ENUM e) {
    return std::find(spec.without.begin(), spec.without.end(), e) == spec.without.end();
  };
  basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(spec.family));
  basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(spec.device));
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7), 4);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(8), 6);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9), 1);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(11), 2);
  basic.set_location_extent(DEV_LOCATION_X, 20);
  basic.set_location_extent(DEV_LOCATION_Y, 12);
  if (has(MEAB)) add_instances(basic, die, MEAB, {{100, 3, 2, 0, 0}});
  if (has(MRAM)) add_instances(basic, die, MRAM, {{110, 1, 6, 0, 0}, {111, 1, 9, 0, 0}});
  if (has(MAC)) add_instances(basic, die, MAC, {{120, 2, 4, 0, 0}});
  if (has(PLL)) {
    std::vector<AT> plls;
    for (std::size_t i = 0; i < spec.pll_kinds.size(); ++i)
      plls.push_back({static_cast<unsigned>(900 + i), static_cast<int>(i * 10), 5, 0, spec.pll_kinds[i]});
    add_instances(basic, die, PLL, plls);
  }
  if (has(CLKBUF)) add_instances(basic, die, CLKBUF, {{950, 0, 3, 127, 49}});
  if (spec.hssi == NO_INSTANCES) basic.add_element(RX_PCS);
  if (spec.hssi == ONE_QUAD) {
    add_instances(basic, die, RX_PCS, {{800, 0, 1, 0, 0}, {801, 0, 1, 1, 0}, {802, 0, 1, 2, 0}, {803, 0, 1, 3, 0}});
    add_instances(basic, die, HSSI_CFF, {{810, 0, 1, 135, 0}, {811, 0, 2, 135, 0}, {812, 0, 3, 135, 0}});
  }
}

struct DEVICE {
  DEV_BASIC_INFO basic;
  RECORDING_DIE_INFO die;
};

// A whole RBA text from its sections' lines; "$DPRIO" only when given.
std::string rba(const std::string& blocks, const std::string& tables, const std::string& cram, const std::string& cff,
                const std::string* dprio = nullptr) {
  std::string text = "$VERSION\n$BLOCKS\n" + blocks + "$TABLES\n" + tables + "$CRAM\n" + cram + "$CFF\n" + cff;
  if (dprio != nullptr) text += "$DPRIO\n" + *dprio;
  return text;
}
std::string rba_with_dprio(const std::string& blocks, const std::string& tables, const std::string& cram,
                           const std::string& cff, const std::string& dprio) {
  return rba(blocks, tables, cram, cff, &dprio);
}
// A "$CRAM" or "$CFF" line with its seven leading fields; `rest` are the reader's tokens.
std::string line(const char* name, int address, const std::string& rest = "BIT FIELD") {
  return std::string(name) + " 0 0 0 0 0 " + std::to_string(address) + " " + rest + "\n";
}
// A "$TABLES" row of `n` tokens t1 .. tn, with `at` put in at their positions.
std::string row(const char* prefix, unsigned n, const std::vector<std::pair<unsigned, std::string>>& at = {}) {
  std::string out = prefix;
  for (unsigned k = 1; k <= n; ++k) {
    std::string token = "t" + std::to_string(k);
    for (const auto& [pos, text] : at)
      if (pos == k) token = text;
    out += " " + token;
  }
  return out + "\n";
}

class MoltaBuilderTest : public QUIET_HOST_TEST {
 protected:
  // A builder on a fresh device (the previous builder must be gone).
  std::unique_ptr<FABGEN3_MOLTA_UNIFIED_BUILDER> make_builder(const DEVICE_SPEC& spec = {}) {
    m_dev = std::make_unique<DEVICE>();
    make_device(m_dev->basic, m_dev->die, spec);
    return std::make_unique<FABGEN3_MOLTA_UNIFIED_BUILDER>(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  }

  // Builds the die and reads `text` into it; reports and log start empty for the read.
  DIE_PTR read(FABGEN3_MOLTA_UNIFIED_BUILDER& builder, const std::string& text) {
    DIE_PTR die(builder.build_asmdb(&m_dev->basic));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    FABGEN_RBA_FILE file;
    file.open_text(text, "test.rba");
    builder.read_rba(file, die.get());
    return die;
  }

  std::unique_ptr<DEVICE> m_dev = std::make_unique<DEVICE>();
  DEV_PAD_INFO m_pads;
  ASMDB_DIRT_INNER m_root{static_cast<ASMDB_DIRT_TYPE>(0)};
};

// ================================================================ construction and teardown

TEST_F(MoltaBuilderTest, DieDataIsLoadedFirstAndReleasedBeforeAnythingIsDeleted) {
  for (HSSI hssi : {NO_ELEMENT, ONE_QUAD}) {
    SCOPED_TRACE(hssi);
    const std::size_t before = mem_get_live_count("FABGEN3");
    {
      ASMDB_DIRT_INNER root(static_cast<ASMDB_DIRT_TYPE>(0));
      DEVICE dev;
      DEVICE_SPEC spec;
      spec.hssi = hssi;
      make_device(dev.basic, dev.die, spec);
      auto* builder = new FABGEN3_MOLTA_UNIFIED_BUILDER(&dev.basic, &dev.die, &m_pads, &root);
      EXPECT_EQ(dev.die.m_events, (std::vector<std::string>{"load 4", "load 2", "load 1", "query"}));
      EXPECT_TRUE(RECORDING_DIE_INFO::owns_everything(*builder));
      dev.die.m_events.clear();
      dev.die.m_builder = builder;
      delete static_cast<FABGEN_UNIFIED_BUILDER*>(builder);
      EXPECT_EQ(dev.die.m_events, (std::vector<std::string>{"release 4", "release 2", "release 1"}));
      EXPECT_EQ(dev.die.m_owned_at_release, (std::vector<bool>{true, true, true}));
    }
    // With the tree gone too (it keeps the nodes the coordinate map added), nothing is left.
    EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
  }
}

TEST_F(MoltaBuilderTest, LoadFailuresAreReportedAndConstructionGoesOn) {
  const DEV_DIE_INFO_TYPE kinds[] = {DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_GID_DATABASE};
  const char* const texts[] = {"m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)",
                               "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)",
                               "m_die_info->load_data(DEV_DIE_INFO_TYPE_GID_DATABASE)"};
  for (unsigned failing = 0; failing < 3; ++failing) {
    SCOPED_TRACE(texts[failing]);
    MSG_INTERNAL_ERROR::clear_reports();
    DEVICE dev;
    make_device(dev.basic, dev.die, {});
    dev.die.set_load_fails(kinds[failing], true);
    {
      FABGEN3_MOLTA_UNIFIED_BUILDER builder(&dev.basic, &dev.die, &m_pads, &m_root);
      EXPECT_EQ(molta_reports(), std::vector<std::string>{texts[failing]});
      EXPECT_TRUE(RECORDING_DIE_INFO::owns_everything(builder));
    }
    EXPECT_EQ(std::count(dev.die.m_events.begin(), dev.die.m_events.end(), "release " + std::to_string(kinds[failing])),
              1);
  }
}

TEST_F(MoltaBuilderTest, ConstructorThatThrowsLeaksNothingAndReleasesTheDieData) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    ASMDB_DIRT_INNER root(static_cast<ASMDB_DIRT_TYPE>(0));
    DEV_BASIC_INFO basic;
    THROWING_KIND_DIE_INFO die;
    DEVICE_SPEC spec;
    spec.pll_kinds = {31};
    make_device(basic, die, spec);
    // Through the entry: the builder's own memory goes back too.
    EXPECT_THROW(fabgen3_generate_builder(&basic, &die, &m_pads, &root), std::out_of_range);
    EXPECT_EQ(std::count_if(die.m_events.begin(), die.m_events.end(),
                            [](const std::string& e) { return e.rfind("release", 0) == 0; }),
              3);
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

TEST_F(MoltaBuilderTest, TheEntryBuildsItForFamilies7And47WhateverTheDevice) {
  for (int family : {7, 47}) {
    for (int device : {1, 398, 424}) {
      SCOPED_TRACE(std::to_string(family) + "/" + std::to_string(device));
      MSG_INTERNAL_ERROR::clear_reports();
      m_dev = std::make_unique<DEVICE>();
      DEVICE_SPEC spec;
      spec.family = family;
      spec.device = device;
      make_device(m_dev->basic, m_dev->die, spec);
      OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(
          fabgen3_generate_builder(&m_dev->basic, &m_dev->die, &m_pads, &m_root));
      ASSERT_NE(builder, nullptr);
      EXPECT_TRUE(mem_is_live(dynamic_cast<void*>(builder.get())));
      EXPECT_EQ(builder->cast_to_molta_unified_builder(), dynamic_cast<FABGEN3_MOLTA_UNIFIED_BUILDER*>(builder.get()));
      EXPECT_TRUE(molta_reports().empty());
    }
  }
}

TEST_F(MoltaBuilderTest, OwnedObjectsAreWiredToTheDeviceTheMapsAndTheBuilder) {
  auto builder = make_builder({{31, 27}});
  FABGEN3_MOLTA_UNIFIED_BUILDER* self = builder.get();
  FABGEN_UNIFIED_BUILDER* base = self;
  EXPECT_EQ(base->cast_to_molta_unified_builder(), self);
  EXPECT_EQ(base->cast_to_bromix_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_sorvik_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_veska_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_glevor_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_nixor_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_wendrel_unified_builder(), nullptr);
  EXPECT_EQ(base->cast_to_poskel_unified_builder(), nullptr);
  EXPECT_TRUE(base->builder_uses_rba());
  EXPECT_FALSE(base->builder_uses_bvp());

  EXPECT_EQ(std::make_tuple(self->m_int_data_7, self->m_int_data_8, self->m_int_data_7_times_8, self->m_int_data_9,
                            self->m_int_data_11),
            std::make_tuple(4u, 6u, 24u, 1u, 2u));
  EXPECT_EQ(self->m_basic_info, &m_dev->basic);
  EXPECT_EQ(self->m_die_info, &m_dev->die);
  EXPECT_EQ(self->m_rba_coord_map->get_num_lvds_plls(), 1u);
  EXPECT_EQ(self->m_rba_coord_map->get_num_general_plls(), 1u);
  EXPECT_EQ(self->m_lab_builder->m_dirt, &m_root);
  EXPECT_EQ(self->m_clocks_builder->m_unified_builder, base);
  EXPECT_EQ(self->m_io_builder->m_unified_builder, base);
  EXPECT_EQ(self->m_io_builder->m_pad_info, &m_pads);
  EXPECT_EQ(self->m_io_builder->m_rba_coord_map, self->m_rba_coord_map);
  EXPECT_EQ(self->m_io_builder->m_addr_map, self->m_addr_map);
  EXPECT_TRUE(self->m_io_builder->m_is_molta);
  EXPECT_EQ(self->m_serdes_dpa_builder->m_address_map, self->m_addr_map);
  EXPECT_EQ(self->m_serdes_dpa_builder->m_rba_coord_map, self->m_rba_coord_map);
  EXPECT_EQ(self->m_dqs_logic_builder->m_pad_info, &m_pads);
  EXPECT_EQ(self->m_dqs_logic_builder->m_address_map, self->m_addr_map);
  EXPECT_EQ(self->m_dll_builder->m_addr_map, self->m_addr_map);
  EXPECT_EQ(self->m_pll_builder->m_unified_builder, nullptr) << "the PLL builder's owner stays null";
  const ASMDB_DIRT* root = &m_root;
  for (auto fields : {std::make_tuple(self->m_meab_builder->m_basic_info, self->m_meab_builder->m_die_info,
                                      self->m_meab_builder->m_dirt),
                      std::make_tuple(self->m_option_reg_builder->m_basic_info, self->m_option_reg_builder->m_die_info,
                                      self->m_option_reg_builder->m_dirt),
                      std::make_tuple(self->m_tsd_builder->m_basic_info, self->m_tsd_builder->m_die_info,
                                      self->m_tsd_builder->m_dirt),
                      std::make_tuple(self->m_pll_builder->m_basic_info, self->m_pll_builder->m_die_info,
                                      self->m_pll_builder->m_dirt)}) {
    EXPECT_EQ(std::get<0>(fields), &m_dev->basic);
    EXPECT_EQ(std::get<1>(fields), &m_dev->die);
    EXPECT_EQ(std::get<2>(fields), root);
  }
  ASSERT_NE(self->m_hssi_builder, nullptr);
  EXPECT_EQ(self->m_hssi_builder->m_basic_info, &m_dev->basic);
  EXPECT_EQ(self->m_hssi_builder->m_die_info, &m_dev->die);
  EXPECT_EQ(self->m_hssi_builder->m_dirt, &m_root);
  EXPECT_EQ(self->m_hssi_builder->cast_to_molta_hssi_builder(), self->m_hssi_builder);
}

// Element 691 decides whether the die has transceivers: the transceiver builder, block
// description 228, the transceiver groups and the "$DPRIO" section follow it.
TEST_F(MoltaBuilderTest, TransceiversFollowTheInstancesOfElement691) {
  struct CASE {
    HSSI hssi;
    bool has_hssi;
  };
  for (const CASE& c : {CASE{NO_ELEMENT, false}, CASE{NO_INSTANCES, false}, CASE{ONE_QUAD, true}}) {
    SCOPED_TRACE(c.hssi);
    DEVICE_SPEC spec;
    spec.hssi = c.hssi;
    MSG_INTERNAL_ERROR::clear_reports();
    auto builder = make_builder(spec);
    EXPECT_EQ(builder->m_has_hssi, c.has_hssi);
    EXPECT_EQ(builder->m_hssi_builder != nullptr, c.has_hssi);
    EXPECT_TRUE(molta_reports().empty()) << "a die without transceivers is no fault";

    const std::string dprio = "QUAD 100 0 RPMA_RESERVED99\nHIP 101 0 A B\n";
    DIE_PTR die = read(*builder, rba_with_dprio("", "", "", "", dprio));
    const ASMDB_BLOCK_INFO* hssi_cff = die->get_block_info(block(228));
    EXPECT_EQ(hssi_cff != nullptr, c.has_hssi);
    if (hssi_cff != nullptr) {
      EXPECT_EQ(hssi_cff->get_count(), 0u);
      EXPECT_EQ(hssi_cff->get_data_types(), (std::vector<int>{3, 8}));
      EXPECT_EQ(std::make_pair(hssi_cff->get_size(data(3)), hssi_cff->get_size(data(8))), std::make_pair(2u, 1u));
    }
    // Without transceivers the "$DPRIO" section is not read: its lines are left over.
    EXPECT_EQ(logged("Reading DPRIO"), c.has_hssi);
    EXPECT_EQ(molta_reports(), c.has_hssi ? std::vector<std::string>{} : std::vector<std::string>{PROCESSING_ERROR});
  }
}

// ================================================================ build phase

TEST_F(MoltaBuilderTest, BuildAsmdbAddsTheBlockDescriptionsInOrder) {
  DEVICE_SPEC spec;
  spec.pll_kinds = {27, 31, 27, 31, 31, 28};
  auto builder = make_builder(spec);
  MSG_INTERNAL_ERROR::clear_reports();
  DIE_PTR die(builder->build_asmdb(&m_dev->basic));
  ASSERT_NE(die, nullptr);
  unsigned a = 0, c = 0, d = 0, e = 0;
  bool b = true;
  die->get_args(a, b, c, d, e);
  EXPECT_EQ(std::make_tuple(a, b, c, d, e), std::make_tuple(24u, false, 1u, 0u, 2u));
  EXPECT_EQ(molta_reports(), std::vector<std::string>{"Unknow PLL type"});
  EXPECT_EQ(block_order(*die), (std::vector<int>{17, 19, 38, 39, 40, 44, 42, 228}));

  struct DESC {
    int type;
    unsigned count;
    std::vector<std::pair<int, unsigned>> sizes;  // data type, size
  };
  const DESC expected[] = {
      {38, 6, {{1, 1}, {2, 1}}}, {39, 6, {{1, 2}, {2, 1}}}, {40, 6, {{1, 1}, {2, 1}}},
      {44, 0, {{3, 2}, {8, 1}}}, {42, 0, {{3, 3}, {8, 1}}}, {228, 0, {{3, 2}, {8, 1}}},
  };
  for (const DESC& desc : expected) {
    SCOPED_TRACE(desc.type);
    const ASMDB_BLOCK_INFO* info = die->get_block_info(block(desc.type));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->get_count(), desc.count);
    std::vector<std::pair<int, unsigned>> sizes;
    for (int t : info->get_data_types()) sizes.emplace_back(t, info->get_size(data(t)));
    EXPECT_EQ(sizes, desc.sizes);
  }
}

// The IO builder reaches the MOLTA family builder as its owner: the DLL interface groups
// come from the owner's DLL builder, and the transceiver interface groups from its
// transceiver builder, on a die with transceivers other than device 424.
TEST_F(MoltaBuilderTest, TheIoBuilderBuildsTheOwnersInterfaceGroups) {
  struct CASE {
    const char* name;
    HSSI hssi;
    int device;
    bool interface_groups;
  };
  const CASE cases[] = {
      {"transceivers", ONE_QUAD, 410, true},
      {"device 424", ONE_QUAD, 424, false},
      {"no transceivers", NO_INSTANCES, 410, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    DEVICE_SPEC spec;
    spec.hssi = c.hssi;
    spec.device = c.device;
    auto builder = make_builder(spec);
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    const std::vector<std::string> io_reports = reports_of("db/fabgen3/fabgen3_bromix_io");
    EXPECT_EQ(std::count(io_reports.begin(), io_reports.end(), "Unified Builder Missing"), 0);
    // The DLL reset input, one group whatever the DLL count.
    EXPECT_NE(fabgen_find_arch_group_std(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(872), -1, block(47)), nullptr);
    // The interface tables set the line count when the groups are built.
    if (builder->m_hssi_builder != nullptr)
      EXPECT_EQ(builder->m_hssi_builder->m_num_interface_lines, c.interface_groups ? 16u : 0u);
    else
      EXPECT_FALSE(c.interface_groups);
  }
}

// Device 424 has transceivers but no interface groups: its read completes none of them and
// the transceiver builder reports nothing, while a die with interface groups has them
// completed (the other blocks of this tiny die get no lines, and their fill-ins say so).
TEST_F(MoltaBuilderTest, Device424ReadsWithoutInterfaceGroupsOrTheirReports) {
  for (const int device : {424, 410}) {
    SCOPED_TRACE(device);
    DEVICE_SPEC spec;
    spec.device = device;
    auto builder = make_builder(spec);
    ASSERT_TRUE(builder->m_has_hssi);
    // One IO clock-mux line that reaches no group: the IO reader and its fill-ins run.
    DIE_PTR die = read(*builder, rba_with_dprio("", "", line("IH_CLKMUX", 100, "NA HCLKMXIN7"), "", ""));
    std::string transceiver_reports;
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      if (r.path.rfind("db/fabgen3/fabgen3_hssi", 0) == 0 || r.path.rfind(MOLTA_HSSI_PATH, 0) == 0)
        transceiver_reports += r.path + ": " + r.text + "\n";
    // The first LEIM record's group with an instance: none on device 424; else the fill-in
    // marked its unwired bits missing.
    FABGEN3_HSSI_INTERFACE_TABLE table;
    builder->m_hssi_builder->populate_hssi_interface_leim_arch_group(table);
    const auto first = std::find_if(table.begin(), table.end(),
                                    [](const FABGEN3_MOLTA_HSSI_INTERFACE_HELPER& r) { return r.m_num_instances > 0; });
    ASSERT_NE(first, table.end());
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die.get(), first->m_arch_group_type,
                                                             first->m_index_size == -1 ? -1 : 0, first->m_block_type);
    EXPECT_EQ(builder->m_hssi_builder->interface_groups_built(die.get()), device != 424);
    if (device == 424) {
      EXPECT_EQ(transceiver_reports, "");
      EXPECT_EQ(group, nullptr);
      continue;
    }
    EXPECT_NE(transceiver_reports, "") << "no line wired the interface groups";
    ASSERT_NE(group, nullptr);
    const ASMDB_MUX* mux = group->get_mux(0, 0);
    ASSERT_NE(mux, nullptr);
    for (unsigned b = 0; b < mux->get_size(); ++b) EXPECT_EQ(mux->get_bit_value(b), -3) << b;
  }
}

TEST_F(MoltaBuilderTest, MissingElementIsReportedAndItsBlockHasNoInstances) {
  for (DEV_ELEMENT_ENUM missing : {MEAB, MRAM, MAC, PLL}) {
    SCOPED_TRACE(static_cast<int>(missing));
    DEVICE_SPEC spec;
    spec.pll_kinds = {31};
    spec.without = {missing};
    auto builder = make_builder(spec);
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    EXPECT_EQ(molta_reports(), std::vector<std::string>{"elem_desc != NULL"});
    EXPECT_EQ(block_order(*die), (std::vector<int>{17, 19, 38, 39, 40, 44, 42, 228}));
    const int type = missing == MEAB ? 38 : missing == MRAM ? 39 : missing == MAC ? 40 : 42;
    EXPECT_EQ(die->get_block_info(block(type))->get_size(data(type == 42 ? 3 : 1)), 0u);
  }
}

// Boolean 58 of build_asmdb's argument, valid and set, builds the LAB and MLAB blocks alone,
// transceivers or not; the builder's own basic information does not decide.
TEST_F(MoltaBuilderTest, LogicOnlyModeBuildsTheLabBlocksAlone) {
  struct CASE {
    const char* name;
    int argument_58;  // -1: not valid
    int own_58;
    std::vector<int> blocks;
  };
  const std::vector<int> all = {17, 19, 38, 39, 40, 44, 42, 228};
  const CASE cases[] = {
      {"valid and set", 1, -1, {17, 19}},
      {"valid and clear", 0, -1, all},
      {"not valid", -1, -1, all},
      {"set only in the builder's own information", -1, 1, all},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    if (c.own_58 >= 0) m_dev->basic.set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, c.own_58 != 0);
    DEV_BASIC_INFO argument;
    if (c.argument_58 >= 0) argument.set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, c.argument_58 != 0);
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die(builder->build_asmdb(&argument));
    EXPECT_EQ(block_order(*die), c.blocks);
    // Only LAB and MLAB groups in logic-only mode.
    bool lab_only = true;
    for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
      const int type = static_cast<int>(die->get_arch_group(g)->get_block_type());
      lab_only = lab_only && (type == 17 || type == 19);
    }
    EXPECT_EQ(lab_only, c.blocks.size() == 2);
    EXPECT_TRUE(molta_reports().empty());
  }
}

// ================================================================ reading frame

TEST_F(MoltaBuilderTest, ASectionOfTheWrongNameIsReportedAndItsReaderStillRuns) {
  struct CASE {
    HSSI hssi;
    std::string text;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {ONE_QUAD, "$V\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRIO\n", {}},
      {NO_ELEMENT, "$V\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\n", {}},
      {NO_ELEMENT, "$V\n$BLOKS\n$TABLES\n$CRAM\n$CFF\n", {section_check("$BLOCKS")}},
      {NO_ELEMENT, "$V\n$BLOCKS\n$TABLE\nADDR_MAP_T 4 T 3 2\n$CRAM\n$CFF\n", {section_check("$TABLES")}},
      {NO_ELEMENT, "$V\n$BLOCKS\n$TABLES\n$DPRIO\n$CFF\n", {section_check("$CRAM")}},
      {NO_ELEMENT, "$V\n$BLOCKS\n$TABLES\n$CRAM\n$CFX\n", {section_check("$CFF")}},
      {ONE_QUAD, "$V\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRI\n", {section_check("$DPRIO")}},
      // No "$DPRIO" without transceivers; one with them, and text after the last section.
      {NO_ELEMENT, "$V\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRIO\n", {PROCESSING_ERROR}},
      {ONE_QUAD, "$V\n$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRIO\n$MAC_DYN\nX 1\n", {PROCESSING_ERROR}},
      // The second section is "$TABLES": the "$BLOCKS" reader runs on it first.
      {NO_ELEMENT,
       "$V\n$TABLES\nM 3 2 100 0 24 40 0 0\n$CRAM\n$CFF\n",
       {section_check("$BLOCKS"), section_check("$TABLES"), section_check("$CRAM")}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.text);
    DEVICE_SPEC spec;
    spec.hssi = c.hssi;
    auto builder = make_builder(spec);
    DIE_PTR die = read(*builder, c.text);
    EXPECT_EQ(molta_reports(), c.reports);
  }
  // The "$TABLES" reader ran on the misnamed section: its row is in the address map. The
  // "$BLOCKS" reader ran on the "$TABLES" section: its row is block data.
  DEVICE_SPEC spec;
  spec.hssi = NO_ELEMENT;
  auto builder = make_builder(spec);
  DIE_PTR die = read(*builder, cases[3].text);
  EXPECT_TRUE(builder->m_addr_map->get(19 - 2, 11 - 3, nullptr, nullptr, nullptr));
  builder.reset();
  builder = make_builder(spec);
  die = read(*builder, cases[9].text);
  EXPECT_EQ(firsts(*die, 38, 1), std::vector<int>{100});
}

TEST_F(MoltaBuilderTest, SectionBannersGoToTheProgressLogInOrder) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, rba_with_dprio("", "", "", "", ""));
  EXPECT_TRUE(molta_reports().empty());
  const std::vector<std::string> banners = {"Reading Versions", "Reading BLOCKs", "Reading TABLES",
                                            "Reading CRAM",     "Reading CFF",    "Reading DPRIO"};
  std::vector<std::string> seen;
  for (const std::string& l : CERR.get_captured_lines())
    if (std::find(banners.begin(), banners.end(), l) != banners.end()) seen.push_back(l);
  EXPECT_EQ(seen, banners);
}

TEST_F(MoltaBuilderTest, VersionSectionStampsBlockDescriptionsAndTheDie) {
  struct CASE {
    const char* lines;
    std::string die_version;
    std::string meab, hssi;  // block versions
  };
  const CASE cases[] = {
      {"", "{ }", "", ""},
      {"MEAB 1.0\nHSSI 2.0\n", "{ { MEAB 1.0 } { HSSI 2.0 } }", "1.0", "2.0"},
      {"MEAB 1.0\nMEAB 1.1\n", "{ { MEAB 1.0 } { MEAB 1.1 } }", "1.1", ""},
      {"DURNE_THING 7\nLEVELING 3\n", "{ { DURNE_THING 7 } { LEVELING 3 } }", "", ""},
      {"BUILD 7 and more\n", "{ { BUILD 7 and more } }", "", ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.lines);
    auto builder = make_builder();
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    die->set_version("old");
    CERR.clear_captured();
    FABGEN_RBA_FILE file;
    file.open_text(std::string("$VERSION\n") + c.lines + "$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRIO\n");
    builder->read_rba(file, die.get());
    EXPECT_EQ(die->get_version(), c.die_version);
    EXPECT_EQ(die->get_block_info(block(38))->get_version(), c.meab);
    EXPECT_EQ(die->get_block_info(block(228))->get_version(), c.hssi);
  }
  EXPECT_TRUE(logged("BUILD -> 7 and more"));
}

// ================================================================ "$BLOCKS"

TEST_F(MoltaBuilderTest, BlockRowsGiveBlockDataInTheirOrder) {
  struct CASE {
    const char* name;
    std::string rows;
    std::vector<std::tuple<int, int, std::vector<int>>> data;  // block, data type, first values
    std::vector<std::string> reports;
    const char* left;  // kind of the row left over, or null
  };
  const CASE cases[] = {
      {"one memory row: data types 1 and 2", "M 3 2 100 0 24 40 0 0\n", {{38, 1, {100}}, {38, 2, {24}}}, {}, nullptr},
      {"data type 2 from the first row only",
       "M 3 2 100 0 24 40 0 0\nM 3 2 101 0 25 41 0 0\n",
       {{38, 1, {101}}, {38, 2, {24}}},
       {},
       nullptr},
      {"a DSP row at no DSP block adds nothing and keeps the first-row turn",
       "D 0 0 200 0 26 40 0 0\nD 8 4 201 0 27 40 0 0\n",
       {{40, 1, {201}}, {40, 2, {27}}},
       {},
       nullptr},
      {"a memory or large-RAM row at no block adds nothing",
       "M 0 0 100 0 24 40 0 0\nMR 0 0 300 0 24 40 0 0\nMR 8 9 301 0 28 40 0 0\n",
       {{38, 1, {-1}}, {38, 2, {-1}}, {39, 1, {-1, 301}}, {39, 2, {28}}},
       {},
       nullptr},
      {"transceiver CFF rows: value 5 at their block's index, value 6 of the first at 0",
       "HSSICFF 7 2 0 0 0 0 5001 65\nHSSICFF 3 1 0 0 0 0 5000 64\n",
       {{228, 3, {5000, 5001}}, {228, 8, {65}}},
       {},
       nullptr},
      {"a transceiver CFF block beyond the data type: reported, nothing written",
       "HSSICFF 0 3 0 0 0 0 5002 66\nHSSICFF 0 1 0 0 0 0 5000 64\n",
       {{228, 3, {5000, -1}}, {228, 8, {64}}},
       {"index < block_info->get_size(data_type)"},
       nullptr},
      {"every dropped kind in its place",
       "IH 0 0 0 0 0 0 0 0\nLABVIO 0 0 0 0 0 0 0 0\nMLABVIO 0 0 0 0 0 0 0 0\nMEABVIO 0 0 0 0 0 0 0 0\n"
       "DSPVIO 0 0 0 0 0 0 0 0\nIRHCFF 0 0 0 0 0 0 0 0\nIRVCFF 0 0 0 0 0 0 0 0\nIOHCFF 0 0 0 0 0 0 0 0\n"
       "IOVCFF 0 0 0 0 0 0 0 0\nHSSI_PCIE_HIP 0 0 0 0 0 0 0 0\nC 0 0 0 0 0 0 0 0\nCCFF 0 0 0 0 0 0 0 0\n"
       "DDRCFF 0 0 0 0 0 0 0 0\nOCFF 0 0 0 0 0 0 0 0\nE 0 0 0 0 0 0 0 0\nTCFF 0 0 0 0 0 0 0 0\n",
       {},
       {},
       nullptr},
      {"a dropped kind before the memory rows leaves them untaken",
       "IH 0 0 0 0 0 0 0 0\nM 3 2 100 0 24 40 0 0\n",
       {{38, 1, {-1}}},
       {NOT_PROCESSED},
       "M"},
      {"a transceiver CFF row before the PLL rows",
       "HSSICFF 0 1 0 0 0 0 5000 64\nPLL_LRCFF 0 5 0 0 0 0 7 1\n",
       {{228, 3, {5000, -1}}},
       {NOT_PROCESSED},
       "PLL_LRCFF"},
      {"a kind no reader knows", "X 0 0 0 0 0 0 0 0\n", {}, {NOT_PROCESSED}, "X"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, rba(c.rows, "", "", "", nullptr) + "$DPRIO\n");
    for (const auto& [block_type, data_type, values] : c.data)
      EXPECT_EQ(firsts(*die, block_type, data_type), values) << block_type << "/" << data_type;
    std::vector<std::string> expected = c.reports;
    if (c.left != nullptr) {
      EXPECT_TRUE(logged(std::string("RBA block type: ") + c.left));
      // Line 2 is the first row; the left row is the last one.
      const unsigned rows = static_cast<unsigned>(std::count(c.rows.begin(), c.rows.end(), '\n'));
      EXPECT_TRUE(logged("RBA line: " + std::to_string(2 + rows))) << ::testing::PrintToString(log());
      // A row left in "$BLOCKS" shifts every later section by one header: each check fails.
      for (const std::string& r :
           {section_check("$TABLES"), TABLES_LEFT + "$TABLES", section_check("$CRAM"), NOT_PROCESSED,
            section_check("$CFF"), NOT_PROCESSED, section_check("$DPRIO"), PROCESSING_ERROR})
        expected.push_back(r);
    }
    EXPECT_EQ(molta_reports(), expected);
  }
}

// Rows whose block description is missing (logic-only mode; 228 on a die without
// transceivers) are read and write nothing, silently; PLL rows are still collected.
TEST_F(MoltaBuilderTest, BlockRowsWithoutTheirDescriptionAreConsumedSilently) {
  const std::string rows =
      "M 3 2 100 0 24 40 0 0\nD 8 4 200 0 24 40 0 0\nMR 8 6 300 0 24 40 0 0\nPLL_LRCFF 0 5 0 0 0 0 7 1\n"
      "PLL_TBCFF 10 10 0 0 0 0 9 2\nHSSICFF 0 1 0 0 0 0 5000 64\n";
  struct CASE {
    const char* name;
    HSSI hssi;
    bool logic_only;
    bool paired;
  };
  for (const CASE& c : {CASE{"logic-only", ONE_QUAD, true, false}, CASE{"no transceivers", NO_ELEMENT, false, true}}) {
    SCOPED_TRACE(c.name);
    DEVICE_SPEC spec;
    spec.hssi = c.hssi;
    spec.pll_kinds = {31, 27};
    auto builder = make_builder(spec);
    if (c.logic_only) m_dev->basic.set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, true);
    DIE_PTR die = read(*builder, rba(rows, "", "", "") + (c.hssi == ONE_QUAD ? "$DPRIO\n" : ""));
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
    EXPECT_EQ(die->get_block_info(block(228)), nullptr);
    EXPECT_EQ(builder->m_rba_coord_map->get_rba_entry_vector().size(), 2u);
    // Paired entries carry their device PLL's gid.
    EXPECT_EQ(builder->m_rba_coord_map->get_rba_entry_vector()[0].get_gid() != DEV_ILLEGAL_GLOBAL_ID, c.paired);
  }
}

TEST_F(MoltaBuilderTest, ASecondFileOnTheSameBuilderPairsOnlyItsOwnPllRows) {
  DEVICE_SPEC spec;
  spec.hssi = NO_ELEMENT;
  spec.pll_kinds = {31, 27};
  auto builder = make_builder(spec);
  DIE_PTR die = read(*builder, rba("PLL_LRCFF 0 5 0 0 0 0 7 1\nPLL_TBCFF 10 10 0 0 0 0 9 2\n", "", "", ""));
  FABGEN_RBA_FILE second;
  second.open_text(rba("PLL_LRCFF 0 5 0 0 0 0 5 3\nPLL_TBCFF 10 10 0 0 0 0 6 4\n", "", "", ""), "second.rba");
  builder->read_rba(second, die.get());
  EXPECT_TRUE(molta_reports().empty()) << ::testing::PrintToString(molta_reports());
  EXPECT_EQ(builder->m_rba_coord_map->get_rba_entry_vector().size(), 2u);
  EXPECT_EQ(firsts(*die, 42, 3), (std::vector<int>{5}));
  EXPECT_EQ(firsts(*die, 44, 3), (std::vector<int>{6}));
}

// ================================================================ "$CRAM"

TEST_F(MoltaBuilderTest, CramChainTheSkippedRunsAndTheLeftoverReport) {
  struct CASE {
    const char* name;
    std::vector<const char*> lines;
    const char* left;  // bit type of the first line left, or null
  };
  const CASE cases[] = {
      {"empty section", {}, nullptr},
      {"check lines after the clock spine", {"C_SP_SCLK", "E_CRAMEDCRC", "E_CRAMEDCRC_MLAB_CNT"}, nullptr},
      {"row-clock lines after the check lines are skipped",
       {"E_CRAMEDCRC", "C_SP_ROWCLK_1", "C_SP_ROWCLK_1", "C_SP_ROWCLK_2"},
       nullptr},
      {"row-clock lines out of order", {"E_CRAMEDCRC", "C_SP_ROWCLK_2", "C_SP_ROWCLK_1"}, "C_SP_ROWCLK_1"},
      {"MLAB check lines before the check lines", {"E_CRAMEDCRC_MLAB_CNT", "E_CRAMEDCRC"}, "E_CRAMEDCRC"},
      {"LAB lines after MAC lines", {"SW_D_CLKMUX", "SW_L_SEC"}, "SW_L_SEC"},
      {"a kind no reader knows", {"E_CRAMEDCRC", "X_UNKNOWN"}, "X_UNKNOWN"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    DEVICE_SPEC spec;
    spec.hssi = NO_ELEMENT;
    auto builder = make_builder(spec);
    std::string cram;
    int address = 100;
    for (const char* prefix : c.lines) cram += line(prefix, address++, "");
    DIE_PTR die = read(*builder, rba("", "", cram, ""));
    if (c.left == nullptr) {
      EXPECT_EQ(molta_reports(), std::vector<std::string>{});
      continue;
    }
    EXPECT_EQ(molta_reports(), (std::vector<std::string>{NOT_PROCESSED, section_check("$CFF"), PROCESSING_ERROR}));
    EXPECT_TRUE(logged(std::string("RBA bit type: ") + c.left));
    const auto it = std::find(c.lines.begin(), c.lines.end(), std::string(c.left));
    EXPECT_TRUE(logged("RBA line: " + std::to_string(5 + (it - c.lines.begin()))));
  }
}

// ================================================================ "$CFF"

TEST_F(MoltaBuilderTest, CffChainWithoutTransceiversSkipsOnlyTheClockMuxLines) {
  struct CASE {
    const char* name;
    std::vector<const char*> lines;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"clock-mux lines between the PLL and the IO lines",
       {"SW_P_CFF_TB", "H_CFF_PMA_CLKMUX", "H_CFF_PMA_CLKMUX", "IOH_CFFCFG", "C_GCLK_SEL", "O_CFFOCT", "T_CFFADCTSD"},
       {OCT_PLACE_MISSING}},
      {"clock-mux lines before the PLL lines", {"H_CFF_PMA_CLKMUX", "SW_P_CFF_TB"}, {PROCESSING_ERROR}},
      {"another transceiver kind stops the chain, with no leftover report",
       {"SW_P_CFF_TB", "H_CFF_PCS_6G", "IOH_CFFCFG", "T_CFFADCTSD"},
       {PROCESSING_ERROR}},
      {"a stray line after the TSD lines", {"T_CFFADCTSD", "X_STRAY"}, {PROCESSING_ERROR}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    DEVICE_SPEC spec;
    spec.hssi = NO_ELEMENT;
    auto builder = make_builder(spec);
    std::string cff;
    int address = 100;
    for (const char* prefix : c.lines) cff += line(prefix, address++);
    DIE_PTR die = read(*builder, rba("", "", "", cff));
    EXPECT_EQ(molta_reports(), c.reports);
    EXPECT_FALSE(logged("RBA bit type: H_CFF_PCS_6G"));
  }
  // A clock-mux line has two tokens after its leading fields: one is short.
  DEVICE_SPEC spec;
  spec.hssi = NO_ELEMENT;
  auto builder = make_builder(spec);
  DIE_PTR die = read(*builder, rba("", "", "", line("H_CFF_PMA_CLKMUX", 1, "A B") + line("H_CFF_PMA_CLKMUX", 2, "A")));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"RBA line 7: expected more tokens"});
}

TEST_F(MoltaBuilderTest, CffChainWithTransceiversAndItsLeftoverReport) {
  struct CASE {
    const char* name;
    std::vector<const char*> lines;
    const char* left;
  };
  const CASE cases[] = {
      {"every transceiver kind in its turn",
       {"IOH_CFFSDEDPA", "SW_P_CFF_LR", "H_CFF_PCS_6G", "H_CFF_PMA_10G", "H_CFF_PMA_6G", "H_CFF_PMA_AUX",
        "H_CFF_PMA_CLKMUX", "H_CFF_HIP_LC", "IOH_CFFCFG", "C_GCLK_SEL", "O_CFFOCT", "T_CFFADCTSD"},
       nullptr},
      {"a stray line after the TSD lines", {"T_CFFADCTSD", "X_STRAY"}, "X_STRAY"},
      {"a transceiver kind after its turn", {"H_CFF_HIP_LC", "H_CFF_PCS_6G"}, "H_CFF_PCS_6G"},
      {"a PLL line after the transceiver lines", {"H_CFF_PMA_AUX", "SW_P_CFF_LR"}, "SW_P_CFF_LR"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    std::string cff;
    int address = 100;
    for (const char* prefix : c.lines) cff += line(prefix, address++, "PMA_SIDE_CLKMUXSEL0 L0");
    DIE_PTR die = read(*builder, rba_with_dprio("", "", "", cff, ""));
    if (c.left == nullptr) {
      // The OCT line was read by the OCT reader, the one report it gives here.
      EXPECT_EQ(molta_reports(), std::vector<std::string>{OCT_PLACE_MISSING});
      continue;
    }
    EXPECT_EQ(molta_reports(), (std::vector<std::string>{NOT_PROCESSED, section_check("$DPRIO"), PROCESSING_ERROR}));
    EXPECT_TRUE(logged(std::string("RBA bit type: ") + c.left));
    EXPECT_TRUE(logged("RBA line: " + std::to_string(5 + c.lines.size())));
  }
}

// ================================================================ "$DPRIO"

TEST_F(MoltaBuilderTest, DprioQuadLinesThenHipLines) {
  struct CASE {
    const char* name;
    std::string lines;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"empty", "", {}},
      {"QUAD lines, then HIP lines",
       "QUAD 1 0 RPMA_RESERVED99\nQUAD 2 3 RCMUN_RESERVED77\nHIP 3 0 A B\nHIP 4 1 C D\n",
       {}},
      {"HIP lines first: the QUAD lines stay unread", "HIP 3 0 A B\nQUAD 1 0 RPMA_RESERVED99\n", {PROCESSING_ERROR}},
      {"another kind", "QUAD 1 0 RPMA_RESERVED99\nX 2\n", {PROCESSING_ERROR}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, rba_with_dprio("", "", "", "", c.lines));
    EXPECT_EQ(report_texts(), c.reports) << "the QUAD and HIP lines have their tokens read";
    EXPECT_FALSE(logged("RBA bit type: X")) << "no leftover report in \"$DPRIO\"";
  }
}

// ================================================================ "$TABLES"

TEST_F(MoltaBuilderTest, EveryTableKindInOrderIsReadWithoutAReport) {
  std::string rows;
  for (const FABGEN3_TABLE_RUN& run : FABGEN3_MOLTA_TABLE_RUNS) {
    std::vector<std::pair<unsigned, std::string>> numbers;
    if (run.use == FABGEN3_TABLE_ROW_CLOCK_DRIVER) numbers = {{1, "1"}, {2, "2"}, {4, "4"}};
    if (run.use == FABGEN3_TABLE_ROW_ADDR_MAP_TB || run.use == FABGEN3_TABLE_ROW_ADDR_MAP_LR)
      numbers = {{1, "1"}, {3, "3"}, {4, "4"}};
    rows += row(run.prefix, run.tokens, numbers);
    if (run.other_prefix != nullptr) rows += row(run.other_prefix, run.tokens, numbers);
  }
  for (HSSI hssi : {ONE_QUAD, NO_ELEMENT}) {
    SCOPED_TRACE(hssi);
    DEVICE_SPEC spec;
    spec.hssi = hssi;
    auto builder = make_builder(spec);
    DIE_PTR die = read(*builder, rba("", rows, "", "") + (hssi == ONE_QUAD ? "$DPRIO\n" : ""));
    // Without transceivers the transceiver rows are read and dropped. With them the RPI
    // row's index text names no quad of this tree, which the transceiver builder reports.
    const std::vector<std::string> hssi_reports = {"coord_map_node != NULL", "Unrecognized index found in the RBA: "};
    EXPECT_EQ(molta_reports(), std::vector<std::string>{});
    EXPECT_EQ(report_texts(), hssi == ONE_QUAD ? hssi_reports : std::vector<std::string>{});
    EXPECT_EQ(builder->m_addr_map->size(), 1u);
    if (builder->m_hssi_builder != nullptr) {
      EXPECT_EQ(builder->m_hssi_builder->m_quad_dprio_translation_map.size(), 1u);
    }
  }
  EXPECT_EQ(std::string(FABGEN3_MOLTA_TABLE_RUNS[NUM_MOLTA_TABLE_RUNS - 1].prefix), "WDL_HSSI_RPI");
}

TEST_F(MoltaBuilderTest, TableRowsOutOfOrderStopTheReadingWithTheirName) {
  struct CASE {
    const char* name;
    std::string rows;
    std::string left;  // "" when every row is taken
  };
  const CASE cases[] = {
      {"no rows", "", ""},
      {"a decoder row after its table", row("C_CLKENB", 7) + row("C_CLKENB_DEC", 6), "C_CLKENB_DEC"},
      {"top and bottom rows mixed, then right before left",
       "ADDR_MAP_B 1 B 1 1\nADDR_MAP_T 1 T 2 2\nADDR_MAP_B 1 B 3 3\nADDR_MAP_R 1 R 4 4\nADDR_MAP_L 1 L 5 5\n", ""},
      {"a top row after a left row", "ADDR_MAP_L 1 T 1 1\nADDR_MAP_T 1 T 1 1\n", "ADDR_MAP_T"},
      {"a DFT row after the RPI rows", row("WDL_HSSI_RPI", 2) + row("WDL_HSSI_DFT", 2), "WDL_HSSI_DFT"},
      {"a table no reader knows", row("WB_BUF", 2), "WB_BUF"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    DEVICE_SPEC spec;
    spec.hssi = NO_ELEMENT;
    auto builder = make_builder(spec);
    DIE_PTR die = read(*builder, rba("", c.rows, "", ""));
    if (c.left.empty()) {
      EXPECT_EQ(molta_reports(), std::vector<std::string>{});
    } else {
      EXPECT_EQ(molta_reports().at(0), TABLES_LEFT + c.left);
      EXPECT_EQ(molta_reports().at(1), section_check("$CRAM"));
      EXPECT_FALSE(logged("RBA bit type: " + c.left)) << "nothing is logged for a table row";
    }
  }
  // Every address-map row of the mixed runs was taken.
  DEVICE_SPEC spec;
  spec.hssi = NO_ELEMENT;
  auto builder = make_builder(spec);
  DIE_PTR die = read(*builder, rba("", cases[2].rows, "", ""));
  EXPECT_EQ(builder->m_addr_map->size(), 5u);
}

// A "C_QCLK1" row has 12 tokens, or 14 when its token 11 names a VH_QCLK or it is one of the
// edge rows of devices 398 and 424. A row of 12 tokens that should have 14 is short: the
// host reports the two missing tokens' line.
TEST_F(MoltaBuilderTest, QclkRowsOfTwelveOrFourteenTokens) {
  struct CASE {
    int device;
    const char* table;
    unsigned row, col;
    const char* token_11;
    bool fourteen;
  };
  const CASE cases[] = {
      {398, "C_QCLK1", 22, 81, "Q", true},
      {398, "C_QCLK1", 22, 0, "Q", true},
      {398, "C_QCLK1", 22, 80, "Q", false},
      {398, "C_QCLK1", 21, 81, "Q", false},
      {424, "C_QCLK1", 45, 219, "Q", true},
      {424, "C_QCLK1", 45, 0, "Q", true},
      {424, "C_QCLK1", 22, 81, "Q", false},
      {410, "C_QCLK1", 22, 81, "Q", false},
      {410, "C_QCLK1", 1, 1, "X_VH_QCLK3", true},
      {410, "C_QCLK1", 1, 1, "VH_QCL", false},
      {410, "C_QCLK_CORNER1", 1, 1, "VH_QCLK", false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.device) + " " + c.table + " " + std::to_string(c.row) + "/" + std::to_string(c.col) +
                 " " + c.token_11);
    DEVICE_SPEC spec;
    spec.device = c.device;
    spec.hssi = NO_ELEMENT;
    auto builder = make_builder(spec);
    const std::string twelve =
        row(c.table, 12, {{1, std::to_string(c.row)}, {2, std::to_string(c.col)}, {4, "0"}, {11, c.token_11}});
    DIE_PTR die = read(*builder, rba("", twelve + row("C_QCLK2", 7), "", ""));
    const std::vector<std::string> short_line = {"RBA line 4: expected more tokens"};
    EXPECT_EQ(report_texts(), c.fourteen ? short_line : std::vector<std::string>{});
  }
}

// The clock-driver rows through the shared table reader with the MOLTA tables: the buffer's
// place turned over against the clocks builder's maxima (unsigned), the driver in its token.
TEST_F(MoltaBuilderTest, ClockDriverRowsReachTheClocksBuilder) {
  using COREIN = std::tuple<unsigned, unsigned, std::string, int, std::string>;
  struct CASE {
    const char* name;
    std::string row;
    std::vector<COREIN> calls;
  };
  const CASE cases[] = {
      {"GCLK top/bottom: driver in token 19",
       row("C_GCLK_TB1", 20, {{1, "3"}, {2, "5"}, {4, "0"}, {6, "CLKIN7"}, {19, "XGCKDRV12"}}),
       {{14, 8, "CLKIN7", 74, "XGCKDRV12"}}},
      {"QCLK corner: 12 tokens, driver in token 11",
       row("C_QCLK_CORNER1", 12, {{1, "11"}, {2, "19"}, {4, "0"}, {6, "IN5"}, {11, "QCKDRV6"}}),
       {{0, 0, "IN5", 76, "QCKDRV6"}}},
      {"QCLK: driver in token 9, a VH_QCLK row of 14",
       row("C_QCLK1", 14, {{1, "1"}, {2, "1"}, {4, "0"}, {6, "IN3"}, {9, "QCKDRV4"}, {11, "VH_QCLK"}}),
       {{18, 10, "IN3", 76, "QCKDRV4"}}},
      {"GCLK left/right: 24 tokens, driver in token 19",
       row("C_GCLK_RL1", 24, {{1, "0"}, {2, "0"}, {4, "0"}, {6, "IN1"}, {19, "GCKDRV2"}}),
       {{19, 11, "IN1", 74, "GCKDRV2"}}},
      {"a place beyond the maxima is handed on turned over",
       row("C_GCLK_TB1", 20, {{1, "12"}, {2, "21"}, {4, "0"}, {6, "IN0"}, {19, "GCKDRV0"}}),
       {{0xFFFFFFFEu, 0xFFFFFFFFu, "IN0", 74, "GCKDRV0"}}},
      {"the QCLK marker in a GCLK row", row("C_GCLK_RL1", 24, {{1, "3"}, {2, "5"}, {4, "0"}, {19, "QCKDRV1"}}), {}},
      {"the marker in the corner row's token 9",
       row("C_QCLK_CORNER1", 12, {{1, "1"}, {2, "1"}, {4, "0"}, {9, "QCKDRV1"}}),
       {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    FABGEN_RBA_FILE file;
    file.open_text("$TABLES\n" + c.row + "$CRAM\n");
    DEV_BASIC_INFO basic;
    DEV_STANDIN_DIE_INFO die_info;
    FABGEN_JEV_RBA_LINE_PARSER parser(&basic, &die_info);
    parser.read_section_name(file);
    std::vector<COREIN> calls;
    const bool more = fabgen3_read_table_runs(
        file, &parser, FABGEN3_MOLTA_TABLE_RUNS, NUM_MOLTA_TABLE_RUNS, 19, 11,
        [&calls](uint32_t col, uint32_t r, std::string& input, ASMDB_ARCH_GROUP_BLOCK_TYPE type, std::string& driver) {
          calls.emplace_back(col, r, input, static_cast<int>(type), driver);
        },
        nullptr, nullptr,
        [](uint32_t r, uint32_t col, const std::string& probe) {
          return fabgen3_molta_qclk_row_has_extra_tokens(410, r, col, probe);
        });
    EXPECT_FALSE(more);
    EXPECT_EQ(calls, c.calls);
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  }
}

TEST_F(MoltaBuilderTest, AddressRowsOfBothForms) {
  DEVICE_SPEC spec;
  spec.hssi = NO_ELEMENT;
  auto builder = make_builder(spec);
  DIE_PTR die = read(*builder, rba("", "ADDR_MAP_T 7 TOP 3 5\nADDR_MAP_L 7 LEFT 4 6\n", "", ""));
  EXPECT_TRUE(report_texts().empty());
  // Top/bottom: store(5, 3, TOP, 7, 3); left/right: store(6, 4, LEFT, 6, 7); both turned over
  // against max x 19 and max y 11.
  std::string tag;
  unsigned x = 0, y = 0;
  EXPECT_TRUE(builder->m_addr_map->get(19 - 5, 11 - 3, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("TOP"), 19u - 7u, 11u - 3u));
  EXPECT_TRUE(builder->m_addr_map->get(19 - 6, 11 - 4, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("LEFT"), 19u - 6u, 11u - 7u));
}

// The transceiver rows go to the transceiver builder: DPRIO translations by name (a repeated
// name is reported and takes the later value), RPI rows filed under the RPI name and the
// quad's icd index.
TEST_F(MoltaBuilderTest, TransceiverRowsGoToTheTransceiverBuilder) {
  // The tree's coordinate map: quad "L0" has icd index 3.
  ASMDB_DIRT_INNER* map =
      MEM_NEW("TEST", "tests/molta_builder_test", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(40));
  ASMDB_DIRT_INNER* entry =
      MEM_NEW("TEST", "tests/molta_builder_test", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(1));
  entry->add_child(
      MEM_NEW("TEST", "tests/molta_builder_test", ASMDB_DIRT_STRING, static_cast<ASMDB_DIRT_TYPE>(32), "QUAD"));
  ASMDB_DIRT_INNER* elements =
      MEM_NEW("TEST", "tests/molta_builder_test", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(40));
  ASMDB_DIRT_INNER* element =
      MEM_NEW("TEST", "tests/molta_builder_test", ASMDB_DIRT_INNER, static_cast<ASMDB_DIRT_TYPE>(2));
  ASMDB_DIRT_INTEGER* icd =
      MEM_NEW("TEST", "tests/molta_builder_test", ASMDB_DIRT_INTEGER, static_cast<ASMDB_DIRT_TYPE>(48));
  icd->add_value(3);
  element->add_child(icd);
  element->add_child(
      MEM_NEW("TEST", "tests/molta_builder_test", ASMDB_DIRT_STRING, static_cast<ASMDB_DIRT_TYPE>(49), "L0"));
  elements->add_child(element);
  entry->add_child(elements);
  map->add_child(entry);
  m_root.add_child(map);

  const std::string rows =
      "HSSI_DPRIO_RBA_MAP CSR_A RA\nHSSI_DPRIO_RBA_MAP CSR_B RB\nHSSI_DPRIO_RBA_MAP CSR_A RA2\n"
      "WDL_HSSI_DFT D0 D1\nWDL_HSSI_RPI HSSI_QUADL0_PCS0_INV RPI_INV\n";
  auto builder = make_builder();
  DIE_PTR die = read(*builder, rba_with_dprio("", rows, "", "", ""));
  EXPECT_TRUE(molta_reports().empty());
  EXPECT_EQ(reports_of(MOLTA_HSSI_PATH), std::vector<std::string>{"iter == this->m_quad_dprio_translation_map.end()"});
  using PAIRS = std::vector<std::pair<std::string, std::string>>;
  const auto& translations = builder->m_hssi_builder->m_quad_dprio_translation_map;
  EXPECT_EQ(PAIRS(translations.begin(), translations.end()), (PAIRS{{"CSR_A", "RA2"}, {"CSR_B", "RB"}}));
  const auto& rpi = builder->m_hssi_builder->m_rpi_table;
  ASSERT_EQ(rpi.size(), 1u);
  EXPECT_EQ(rpi.begin()->first, "RPI_INV_3");
  EXPECT_EQ(rpi.begin()->second, "HSSI_QUADL0_PCS0_INV");
}

// ================================================================ coordinate services

class MoltaServicesTest : public MoltaBuilderTest {
 protected:
  // A die of 100 x 60 with address-map rows for the blocks in row 3, column 12 (kept under
  // (87, 56) with x 59 and y 39) and row 3, column 13 (x 58, y 39), SERDES blocks of both
  // elements at (59, 39) and one of element 67 alone at (58, 39).
  std::unique_ptr<FABGEN3_MOLTA_UNIFIED_BUILDER> make() {
    m_dev = std::make_unique<DEVICE>();
    DEVICE_SPEC spec;
    spec.hssi = NO_ELEMENT;
    make_device(m_dev->basic, m_dev->die, spec);
    m_dev->basic.set_location_extent(DEV_LOCATION_X, 100);
    m_dev->basic.set_location_extent(DEV_LOCATION_Y, 60);
    add_instances(m_dev->basic, m_dev->die, SERDES_66, {{300, 59, 39, 125, 0}});
    add_instances(m_dev->basic, m_dev->die, SERDES_67, {{400, 58, 39, 126, 0}, {401, 59, 39, 126, 0}});
    auto builder = std::make_unique<FABGEN3_MOLTA_UNIFIED_BUILDER>(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
    builder->m_addr_map->store(12, 3, "T", 40, 20);
    builder->m_addr_map->store(13, 3, "U", 41, 20);
    MSG_INTERNAL_ERROR::clear_reports();
    return builder;
  }
};

TEST_F(MoltaServicesTest, DpaNameToDevicePlace) {
  auto builder = make();
  const std::string MISS = "this->m_addr_map->get(sw_block_col, sw_block_row, &tag, out_x, out_y)";
  struct CASE {
    const char* name;
    unsigned x, y;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"IOREG_DPA7_PR3C12", 59, 39, {}},
      {"IOREG_DPA7_PR003C012", 59, 39, {}},
      {"DPA_PR3C13_X", 58, 39, {}},
      {"IOREG_DPA7_PR4C12", 77, 88, {MISS}},
      // The only "R" before the "P": the row is read from the name's first character.
      {"RXPC12", 77, 88, {"row_start != STL_STRING::npos", "isdigit(func_name[row_start])", MISS}},
      // No "P": both numbers from the first character, each reported.
      {"R3C12",
       77,
       88,
       {"temp != STL_STRING::npos", "row_start != STL_STRING::npos", "col_start != STL_STRING::npos",
        "isdigit(func_name[row_start])", "isdigit(func_name[col_start])", MISS}},
      // Four digits: reported once and still read (row 1234 names no block).
      {"IOREG_DPA7_PR1234C12", 77, 88, {"count < 4", MISS}},
      {"IOREG_DPA7_PR3C", 77, 88, {"isdigit(func_name[col_start])", MISS}},
      {"",
       77,
       88,
       {"temp != STL_STRING::npos", "row_start != STL_STRING::npos", "col_start != STL_STRING::npos",
        "isdigit(func_name[row_start])", "isdigit(func_name[col_start])", MISS}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MSG_INTERNAL_ERROR::clear_reports();
    unsigned x = 77, y = 88;
    builder->calculate_dpa_sw_coords(c.name, &x, &y);
    EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(c.x, c.y));
    EXPECT_EQ(molta_reports(), c.reports);
    EXPECT_EQ(report_texts(), c.reports) << "every report carries the MOLTA path";
  }
}

TEST_F(MoltaServicesTest, SerdesInstancesAtTheDpaPlace) {
  auto builder = make();
  unsigned first = 9, second = 9;
  builder->calculate_serdes_dpa_indexes("IOREG_DPA7_PR3C12", &first, &second);
  EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(1u, 0u));
  EXPECT_TRUE(report_texts().empty());
  // No element 66 at Z 125 there: reported, and element 67 at Z 126 is still asked.
  builder->calculate_serdes_dpa_indexes("IOREG_DPA7_PR3C13", &first, &second);
  EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(0u, static_cast<unsigned>(-1)));
  EXPECT_EQ(molta_reports(), std::vector<std::string>{"gid != DEV_ILLEGAL_GLOBAL_ID"});
  // The kept place is refilled at each call: the first place again.
  MSG_INTERNAL_ERROR::clear_reports();
  builder->calculate_serdes_dpa_indexes("IOREG_DPA7_PR3C12", &first, &second);
  EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(1u, 0u));
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(MoltaServicesTest, SerdesElementsNotDescribedAreReportedAndTheirOutputsStay) {
  m_dev = std::make_unique<DEVICE>();
  DEVICE_SPEC spec;
  spec.hssi = NO_ELEMENT;
  make_device(m_dev->basic, m_dev->die, spec);
  auto builder = std::make_unique<FABGEN3_MOLTA_UNIFIED_BUILDER>(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  builder->m_addr_map->store(12, 3, "T", 4, 2);
  MSG_INTERNAL_ERROR::clear_reports();
  unsigned first = 9, second = 9;
  builder->calculate_serdes_dpa_indexes("PR3C12", &first, &second);
  EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(9u, 9u));
  EXPECT_EQ(molta_reports(), (std::vector<std::string>{"elem_desc != NULL", "elem_desc != NULL"}));
}

TEST_F(MoltaServicesTest, AddressMapCoordinatesOfTheLinesPlace) {
  auto builder = make();
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_dev->basic, &m_dev->die, 0, 0, 0);
  parser.set_x(87);
  parser.set_y(56);
  unsigned x = 77, y = 88;
  builder->read_address_map_coordinates(&parser, &x, &y);
  EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(59u, 39u));
  EXPECT_TRUE(report_texts().empty());
  parser.set_x(12);
  parser.set_y(3);
  x = 77;
  y = 88;
  builder->read_address_map_coordinates(&parser, &x, &y);
  EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(77u, 88u));
  EXPECT_EQ(molta_reports(), std::vector<std::string>{"this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)"});
}

// ================================================================ the transceiver builder's reading contract

// What the family builder relies on: each transceiver reader takes its own kinds' runs in
// their order, leaves the first line of another kind and answers whether one is waiting.
TEST_F(MoltaBuilderTest, TransceiverReadersTakeTheirRunsInOrder) {
  struct CASE {
    const char* name;
    bool dprio;
    std::string lines;
    bool more;
    std::string waiting;  // the prefix the parser is left on
  };
  const CASE cases[] = {
      {"another kind first: nothing taken", false, line("IOH_CFFCFG", 1), true, "IOH_CFFCFG"},
      {"clock-mux lines, then another kind", false,
       line("H_CFF_PMA_CLKMUX", 1, "A L0") + line("H_CFF_PMA_CLKMUX", 2, "B L0") + line("T_CFFADCTSD", 3), true,
       "T_CFFADCTSD"},
      {"clock-mux lines to the end of the section", false, line("H_CFF_PMA_CLKMUX", 1, "A L0"), false, "$DPRIO"},
      {"an earlier kind after a later one is left", false,
       line("H_CFF_PMA_CLKMUX", 1, "A L0") + line("H_CFF_PMA_AUX", 2, "B L0"), true, "H_CFF_PMA_AUX"},
      {"HIP lines first: nothing taken", true, "HIP 1 0 A B\n", true, "HIP"},
      {"QUAD lines with reserved names are dropped", true,
       "QUAD 1 0 RPMA_RESERVED99\nQUAD 2 1 RCMUN_RESERVED5\nHIP 3 0 A B\n", true, "HIP"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    FABGEN_RBA_FILE file;
    file.open_text((c.dprio ? "$DPRIO\n" : "$CFF\n") + c.lines + "$DPRIO\n");
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_dev->basic, &m_dev->die, 0, 0, 0);
    ASSERT_TRUE(parser.read_section_name(file));
    ASSERT_TRUE(c.dprio ? parser.read_rba_dprio_prefix(file) : parser.read_rba_cff_prefix(file));
    MSG_INTERNAL_ERROR::clear_reports();
    const bool more = c.dprio ? builder->m_hssi_builder->read_rba_dprio_quad(file, &parser, die.get())
                              : builder->m_hssi_builder->read_rba_cff_hssi(file, &parser, die.get());
    EXPECT_EQ(more, c.more);
    EXPECT_EQ(parser.get_prefix(), c.waiting);
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  }
}

TEST_F(MoltaBuilderTest, TransceiverInterfaceBitsIgnoredByName) {
  auto builder = make_builder();
  const FABGEN3_HSSI_BUILDER* hssi = builder->m_hssi_builder;
  struct CASE {
    const char* name;
    bool ignored;
  };
  for (const CASE& c : {CASE{"HSSI_QUADL0_PCS0_RX", false}, CASE{"HSSI_QUADL0_EXTRA_BIT", true},
                        CASE{"QUADL0_PCS0_RX", true}, CASE{"", true}, CASE{"EXTRA", true}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hssi->ignore_hssi_interface_bit(c.name), c.ignored);
  }
}

// ================================================================ the bundled example

TEST_F(MoltaBuilderTest, TheExampleReadsWithoutAReport) {
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/molta_small.json", device, error)) << error;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(
      fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt));
  ASSERT_NE(builder, nullptr);
  DIE_PTR die(builder->build_asmdb(&device.basic_info));
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_EXAMPLES_DIR) + "/molta_small.rba"));
  builder->read_rba(file, die.get());
  std::string texts;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) texts += r.path + ": " + r.text + "\n";
  // The CMU test-in muxes of a die 12 rows high are built with the interface clock muxes,
  // so their count check holds.
  EXPECT_EQ(texts, "");

  FABGEN3_MOLTA_UNIFIED_BUILDER* molta = builder->cast_to_molta_unified_builder();
  ASSERT_NE(molta, nullptr);
  ASSERT_TRUE(molta->m_has_hssi);
  EXPECT_EQ(die->get_block_info(block(228))->get_version(), "3.0");
  EXPECT_EQ(firsts(*die, 228, 3), (std::vector<int>{5000, -1}));
  EXPECT_EQ(firsts(*die, 228, 8), (std::vector<int>{64}));
  EXPECT_EQ(firsts(*die, 38, 1), (std::vector<int>{100}));
  EXPECT_EQ(molta->m_addr_map->size(), 13u);
  EXPECT_EQ(molta->m_hssi_builder->m_quad_dprio_translation_map.size(), 6u);
  EXPECT_EQ(molta->m_hssi_builder->m_rpi_table.count("RPI_RX_INV0_0"), 1u);
  // The interface names the read remembered are forgotten when it ends.
  EXPECT_EQ(molta->m_hssi_builder->num_remembered_names(), 0u);
  EXPECT_TRUE(logged("Reading DPRIO"));

  // Every transceiver block kind the builder numbers has its instances: four per channel
  // block, two per CMU block, one of each other; the hard IP stands on the left half.
  const FABGEN3_MOLTA_HSSI_BUILDER* hssi = molta->m_hssi_builder;
  const std::pair<const FABGEN3_HSSI_BUILDER::GID_MAP*, size_t> maps[] = {
      {&hssi->m_gid_to_quad_map, 1u},
      {&hssi->m_gid_to_rx_pcs, 4u},
      {&hssi->m_gid_to_cmu_tx_pma, 2u},
      {&hssi->m_gid_to_clkdiv_central_regular, 1u},
      {&hssi->m_gid_to_10g_refclk_divider, 1u},
      {&hssi->m_gid_to_lc_cmu, 1u},
      {&hssi->m_gid_to_aux, 1u},
      {&hssi->m_left_gid_to_pcie_hip, 1u},
      {&hssi->m_right_gid_to_pcie_hip, 0u},
  };
  for (const auto& m : maps) EXPECT_EQ(m.first->size(), m.second);
  // The quad's channel blocks are found from its coordinate-map record.
  for (int channel = 0; channel < 4; ++channel) EXPECT_EQ(hssi->get_hssi_index(0, block(217), channel), channel);
  EXPECT_EQ(hssi->get_hssi_index(0, block(240), 1), 0);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << "the look-ups report nothing";
}

// Where the die holds a bit address: "type:index:block@instance" for a DUMB group,
// "...@instance/setting" for a muxed one (a local group's with "local " before it), "default"
// for a default bit.
std::set<std::string> places_of(ASMDB_DIE& die, int address) {
  std::set<std::string> out;
  const unsigned num_global = die.get_num_arch_groups();
  for (unsigned g = 0; g < num_global + die.get_num_local_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = g < num_global ? die.get_arch_group(g) : die.get_local_arch_group(g - num_global);
    const std::string head = std::string(g < num_global ? "" : "local ") + std::to_string(group->get_type()) + ":" +
                             std::to_string(group->get_index()) + ":" + std::to_string(group->get_block_type()) + "@";
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) == address) out.insert(head + std::to_string(i));
      continue;
    }
    ASMDB_ARCH_GROUP_MUXED* muxed = group->cast_to_std();
    if (muxed == nullptr) muxed = group->cast_to_stlmap();
    if (muxed == nullptr) continue;
    for (unsigned i = 0; i < muxed->get_num_instances(); ++i) {
      const ASMDB_MUX* mux = muxed->get_mux(i, 0);
      for (unsigned b = 0; mux != nullptr && b < mux->get_size(); ++b)
        if (mux->get_bit_value(b) == address) out.insert(head + std::to_string(i) + "/" + std::to_string(b));
    }
  }
  const std::vector<int> defaults = die.get_default_bits();
  if (std::find(defaults.begin(), defaults.end(), address) != defaults.end()) out.insert("default");
  return out;
}

// The example's transceiver lines reach their groups: a few bits of every kind of line, at
// the addresses the generator gave them ($CFF from 9100, $DPRIO QUAD lines from 12288).
TEST_F(MoltaBuilderTest, TheExamplesTransceiverLinesLand) {
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/molta_small.json", device, error)) << error;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(
      fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt));
  ASSERT_NE(builder, nullptr);
  DIE_PTR die(builder->build_asmdb(&device.basic_info));
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_EXAMPLES_DIR) + "/molta_small.rba"));
  builder->read_rba(file, die.get());
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
  struct CASE {
    int address;
    const char* place;  // nullptr: the line sets nothing
  };
  const CASE cases[] = {
      // "H_CFF_PCS_6G": translated CSR names of channels 1 and 2 and of the central block
      {9100, "1230:-1:218@1"},
      {9101, "1211:-1:217@2/5"},
      {9103, "1213:-1:239@0"},
      {9105, "1088:-1:68@0/3"},  // HSSI_DEV_ADDR3
      {9106, "1089:-1:68@0/4"},  // HSSI_PORT_ADDR4
      {9108, nullptr},           // a reserved name
      // "H_CFF_PMA_10G"
      {9109, "1137:-1:225@0"},
      {9111, "1126:-1:234@0/3"},
      {9113, "1937:0:241@0"},
      // "H_CFF_PMA_6G": inter-quad clock enables of channels 0 and 2, a GPLL clock enable
      {9114, "1171:-1:65@0/5"},
      {9115, "1171:-1:65@0/15"},
      {9118, "1135:-1:65@0/5"},
      {9119, nullptr},
      // "H_CFF_PMA_AUX"
      {9121, "1268:-1:71@0"},
      {9124, "default"},
      {9125, "1267:-1:71@0/3"},
      {9127, nullptr},  // a clock-mux line
      // "H_CFF_HIP_LC": CSR_HIP_IN bits, address bits, LC bits
      {9129, "1463:0:227@0"},
      {9131, "1602:2:227@0/1"},
      {9133, nullptr},
      {9136, "1594:-1:227@0/2"},
      {9138, "1595:-1:227@0/7"},
      {9139, "1644:-1:242@0/0"},
      {9141, "1607:-1:232@0"},
      // "$DPRIO" QUAD lines go to the local groups, the channel naming the instance
      {12288, nullptr},
      {12290, "local 1117:-1:238@3"},
      {12291, "local 1126:-1:229@2/3"},
      {12293, "local 1213:-1:240@0"},
      {12295, "local 1248:0:217@0/19"},
  };
  for (const CASE& c : cases) {
    const std::set<std::string> places = places_of(*die, c.address);
    if (c.place == nullptr)
      EXPECT_TRUE(places.empty()) << c.address;
    else
      EXPECT_EQ(places.count(c.place), 1u) << c.address << " is not at " << c.place;
  }
}

}  // namespace
