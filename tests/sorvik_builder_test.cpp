// The SORVIK family builder: construction (die data, owned objects and their wiring, casts),
// teardown (release before delete, nothing left), build_asmdb (die, block descriptions, the
// LVDS PLL census, logic-array blocks alone), read_rba with its frame ("$BLOCKS",
// "$TABLES", the "$CRAM", "$CFF" and "$DPRIO" chains and their dropped kinds, section and
// end checks), the coordinate services, and the bundled example. Devices are built here;
// RBA files are short texts. Reports are those of the family builder's own file unless a
// test says otherwise, so the block builders' own checks on the lines they are handed do
// not enter the frame's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_bromix_lab.h"
#include "fabgen3_bromix_mac.h"
#include "fabgen3_bromix_meab.h"
#include "fabgen3_bromix_option_reg.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_bromix_serdes_dpa.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_sorvik_dqs_logic.h"
#include "fabgen3_sorvik_hssi.h"
#include "fabgen3_sorvik_io.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "family_builder_support.h"
#include "hssi_test_family.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

const char* const SORVIK_PATH = "db/fabgen3/fabgen3_sorvik";
constexpr DEV_ELEMENT_ENUM MEAB = static_cast<DEV_ELEMENT_ENUM>(260);
constexpr DEV_ELEMENT_ENUM MAC = static_cast<DEV_ELEMENT_ENUM>(262);
constexpr DEV_ELEMENT_ENUM PLL = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr DEV_ELEMENT_ENUM CLKBUF = static_cast<DEV_ELEMENT_ENUM>(511);
constexpr DEV_ELEMENT_ENUM SERDES_66 = static_cast<DEV_ELEMENT_ENUM>(66);
constexpr DEV_ELEMENT_ENUM SERDES_67 = static_cast<DEV_ELEMENT_ENUM>(67);
const std::string NOT_PROCESSED = "the RBA file has not been completely processed";
const std::string PROCESSING_ERROR = "RBA processing error";
const std::string TABLES_LEFT = "the $TABLES section not been completely processed.  Stopped at:";

ASMDB_ARCH_GROUP_BLOCK_TYPE block(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
ASMDB_BLOCK_INFO_DATA_TYPE data(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }

using family_builder_support::logged;
using family_builder_support::section_check;

// Reports of one source file, by default the family builder's.
std::vector<std::string> reports_of(const char* path = SORVIK_PATH) {
  return family_builder_support::reports_from(path);
}

struct AT {
  unsigned gid;
  int x, y, z;
  int kind;
};

// Die information that records the loads, releases and first instance queries in order,
// and at each release whether the builder still owned its objects.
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
    const std::string event = "query " + std::to_string(static_cast<int>(elem->get_enum()));
    if (std::find(m_events.begin(), m_events.end(), event) == m_events.end()) m_events.push_back(event);
    return DEV_STANDIN_DIE_INFO::get_num_instances(elem);
  }
  static bool owns_everything(const FABGEN3_SORVIK_UNIFIED_BUILDER& b) {
    const void* const owned[] = {b.m_clocks_builder,    b.m_lab_builder,        b.m_io_builder,    b.m_meab_builder,
                                 b.m_mac_builder,       b.m_option_reg_builder, b.m_pll_builder,   b.m_dll_builder,
                                 b.m_dqs_logic_builder, b.m_serdes_dpa_builder, b.m_rba_coord_map, b.m_addr_map,
                                 b.m_hssi_builder};
    return std::all_of(std::begin(owned), std::end(owned),
                       [](const void* p) { return p != nullptr && mem_is_live(p); });
  }

  mutable std::vector<std::string> m_events;
  std::vector<bool> m_owned_at_release;
  const FABGEN3_SORVIK_UNIFIED_BUILDER* m_builder = nullptr;
};

// A die information whose gid kinds cannot be read: the coordinate map, the first object
// the builder creates, throws.
class THROWING_KIND_DIE_INFO : public RECORDING_DIE_INFO {
 public:
  int get_kind_of_gid(unsigned, int) const override { throw std::out_of_range("kind"); }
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

// A small SORVIK die of 20 x 12: a MEAB at (3, 2), MACs at (2, 4) and (2, 8), PLLs of the
// kinds given (the first at the left edge, the next further right, all in row 5), one PCLK
// clock buffer. Elements listed in `without` are not described.
void make_device(DEV_BASIC_INFO& basic, DEV_STANDIN_DIE_INFO& die, const std::vector<int>& pll_kinds = {},
                 const std::vector<DEV_ELEMENT_ENUM>& without = {}, int device = 400) {
  auto has = [&](DEV_ELEMENT_ENUM e) { return std::find(without.begin(), without.end(), e) == without.end(); };
  basic.set_internal_family_enum(static_cast<DEV_INTERNAL_FAMILY_ENUM>(40));
  basic.set_device_enum(static_cast<DEV_DEVICE_ENUM>(device));
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7), 4);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(8), 6);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9), 1);
  basic.set_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(11), 2);
  basic.set_location_extent(DEV_LOCATION_X, 20);
  basic.set_location_extent(DEV_LOCATION_Y, 12);
  if (has(MEAB)) add_instances(basic, die, MEAB, {{100, 3, 2, 0, 0}});
  if (has(MAC)) add_instances(basic, die, MAC, {{120, 2, 4, 0, 0}, {121, 2, 8, 0, 0}});
  if (has(PLL)) {
    std::vector<AT> plls;
    for (std::size_t i = 0; i < pll_kinds.size(); ++i)
      plls.push_back({static_cast<unsigned>(900 + i), static_cast<int>(i * 10), 5, 0, pll_kinds[i]});
    add_instances(basic, die, PLL, plls);
  }
  if (has(CLKBUF)) add_instances(basic, die, CLKBUF, {{950, 0, 3, 127, 49}});
}

struct DEVICE {
  DEV_BASIC_INFO basic;
  RECORDING_DIE_INFO die;
};

// A whole RBA text from its sections' lines.
std::string rba(const std::string& blocks, const std::string& tables = "", const std::string& cram = "",
                const std::string& cff = "", const std::string& dprio = "") {
  return "$BLOCKS\n" + blocks + "$TABLES\n" + tables + "$CRAM\n" + cram + "$CFF\n" + cff + "$DPRIO\n" + dprio;
}
// A "$CRAM" or "$CFF" line with its seven leading fields; `rest` are the reader's tokens.
std::string line(const std::string& name, int address, const std::string& rest = "BIT FIELD") {
  return name + " 0 0 0 0 0 " + std::to_string(address) + " " + rest + "\n";
}
// A "$BLOCKS" row.
std::string row(const char* name, int rba_x, int rba_y, const std::vector<unsigned>& values = {0, 0, 0, 0, 0, 0}) {
  std::string out = std::string(name) + " " + std::to_string(rba_x) + " " + std::to_string(rba_y);
  for (unsigned v : values) out += " " + std::to_string(v);
  return out + "\n";
}

class SorvikBuilderTest : public QUIET_HOST_TEST {
 protected:
  // A builder on a fresh device (the previous builder must be gone); boolean 58 is left
  // not valid when `lab_only` is -1, else set to it.
  std::unique_ptr<FABGEN3_SORVIK_UNIFIED_BUILDER> make_builder(const std::vector<int>& pll_kinds = {},
                                                               const std::vector<DEV_ELEMENT_ENUM>& without = {},
                                                               int lab_only = -1) {
    m_dev = std::make_unique<DEVICE>();
    make_device(m_dev->basic, m_dev->die, pll_kinds, without);
    if (lab_only >= 0) m_dev->basic.set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, lab_only != 0);
    return std::make_unique<FABGEN3_SORVIK_UNIFIED_BUILDER>(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  }

  // Builds the die and reads `text` into it; reports and log start empty for the read.
  DIE_PTR read(FABGEN3_SORVIK_UNIFIED_BUILDER& builder, const std::string& text) {
    DIE_PTR die(builder.build_asmdb(&m_dev->basic));
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    FABGEN_RBA_FILE file;
    file.open_text(text, "test.rba");
    builder.read_rba(file, die.get());
    return die;
  }

  // The block data of one data type: (value 1, value 2) per index, (-1, -1) where unwritten.
  static std::vector<std::pair<int, int>> pairs(const ASMDB_DIE& die, int block_type, int data_type) {
    std::vector<std::pair<int, int>> out;
    const ASMDB_BLOCK_INFO* info = die.get_block_info(block(block_type));
    if (info == nullptr) return out;
    for (unsigned i = 0; i < info->get_size(data(data_type)); ++i) {
      const ASMDB_BLOCK_INFO::ENTRY* e = info->get_block_data(data(data_type), i);
      if (e == nullptr || e->count == 0)
        out.emplace_back(-1, -1);
      else
        out.emplace_back(static_cast<int>(e->values[0]), static_cast<int>(e->values[1]));
    }
    return out;
  }

  // The block types of the die's descriptions, in the order they were added.
  static std::vector<int> block_types(const ASMDB_DIE& die) {
    std::vector<int> out;
    for (const ASMDB_BLOCK_INFO* info : die.get_block_infos()) out.push_back(static_cast<int>(info->get_block_type()));
    return out;
  }

  std::unique_ptr<DEVICE> m_dev = std::make_unique<DEVICE>();
  DEV_PAD_INFO m_pads;
  ASMDB_DIRT_INNER m_root{static_cast<ASMDB_DIRT_TYPE>(0)};
};

using P = std::vector<std::pair<int, int>>;

// ================================================================ construction and teardown

TEST_F(SorvikBuilderTest, DieDataIsLoadedFirstAndReleasedBeforeAnythingIsDeleted) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    ASMDB_DIRT_INNER root(static_cast<ASMDB_DIRT_TYPE>(0));
    DEVICE dev;
    make_device(dev.basic, dev.die, {31});
    auto* builder = new FABGEN3_SORVIK_UNIFIED_BUILDER(&dev.basic, &dev.die, &m_pads, &root);
    // The three loads, then the coordinate map, the first object created, asks for the PLLs.
    ASSERT_GE(dev.die.m_events.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(dev.die.m_events.begin(), dev.die.m_events.begin() + 4),
              (std::vector<std::string>{"load 4", "load 2", "load 1", "query 50"}));
    EXPECT_TRUE(RECORDING_DIE_INFO::owns_everything(*builder));
    dev.die.m_events.clear();
    dev.die.m_builder = builder;
    delete static_cast<FABGEN_UNIFIED_BUILDER*>(builder);
    EXPECT_EQ(dev.die.m_events, (std::vector<std::string>{"release 4", "release 2", "release 1"}));
    EXPECT_EQ(dev.die.m_owned_at_release, (std::vector<bool>{true, true, true}));
    for (DEV_DIE_INFO_TYPE kind : {DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_GID_DATABASE})
      EXPECT_FALSE(dev.die.is_loaded(kind));
  }
  // With the tree gone too (it keeps the nodes the maps added), nothing is left.
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

TEST_F(SorvikBuilderTest, LoadFailuresAreReportedAndConstructionGoesOn) {
  const DEV_DIE_INFO_TYPE kinds[] = {DEV_DIE_INFO_TYPE_PLACE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_GID_DATABASE};
  const char* const texts[] = {"m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)",
                               "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)",
                               "m_die_info->load_data(DEV_DIE_INFO_TYPE_GID_DATABASE)"};
  for (unsigned failing = 0; failing < 3; ++failing) {
    SCOPED_TRACE(texts[failing]);
    MSG_INTERNAL_ERROR::clear_reports();
    DEVICE dev;
    make_device(dev.basic, dev.die);
    dev.die.set_load_fails(kinds[failing], true);
    {
      FABGEN3_SORVIK_UNIFIED_BUILDER builder(&dev.basic, &dev.die, &m_pads, &m_root);
      EXPECT_EQ(reports_of(), std::vector<std::string>{texts[failing]});
      EXPECT_TRUE(RECORDING_DIE_INFO::owns_everything(builder));
    }
    EXPECT_EQ(std::count(dev.die.m_events.begin(), dev.die.m_events.end(), "release " + std::to_string(kinds[failing])),
              1);
  }
}

TEST_F(SorvikBuilderTest, ConstructorThatThrowsLeaksNothingAndReleasesTheDieData) {
  const std::size_t before = mem_get_live_count("FABGEN3");
  {
    ASMDB_DIRT_INNER root(static_cast<ASMDB_DIRT_TYPE>(0));
    DEV_BASIC_INFO basic;
    THROWING_KIND_DIE_INFO die;
    make_device(basic, die, {31});
    // Through the entry: the builder's own memory goes back too.
    EXPECT_THROW(fabgen3_generate_builder(&basic, &die, &m_pads, &root), std::out_of_range);
    EXPECT_EQ(std::count_if(die.m_events.begin(), die.m_events.end(),
                            [](const std::string& e) { return e.rfind("release", 0) == 0; }),
              3);
  }
  EXPECT_EQ(mem_get_live_count("FABGEN3"), before);
}

TEST_F(SorvikBuilderTest, OwnedObjectsAreWiredToTheDeviceTheMapsAndTheBuilder) {
  // Any device number: no list is checked, every SORVIK device gets the same objects.
  for (int device : {400, 1, 9999}) {
    SCOPED_TRACE(device);
    MSG_INTERNAL_ERROR::clear_reports();
    m_dev = std::make_unique<DEVICE>();
    make_device(m_dev->basic, m_dev->die, {31}, {}, device);
    FABGEN3_SORVIK_UNIFIED_BUILDER builder(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
    FABGEN3_SORVIK_UNIFIED_BUILDER* self = &builder;
    FABGEN_UNIFIED_BUILDER* base = self;
    EXPECT_TRUE(reports_of().empty());
    EXPECT_TRUE(RECORDING_DIE_INFO::owns_everything(builder));

    EXPECT_EQ(base->cast_to_sorvik_unified_builder(), self);
    EXPECT_EQ(base->cast_to_bromix_unified_builder(), nullptr);
    EXPECT_EQ(base->cast_to_molta_unified_builder(), nullptr);
    EXPECT_EQ(base->cast_to_veska_unified_builder(), nullptr);
    EXPECT_EQ(base->cast_to_glevor_unified_builder(), nullptr);
    EXPECT_EQ(base->cast_to_nixor_unified_builder(), nullptr);
    EXPECT_EQ(base->cast_to_wendrel_unified_builder(), nullptr);
    EXPECT_EQ(base->cast_to_poskel_unified_builder(), nullptr);
    EXPECT_TRUE(base->builder_uses_rba());
    EXPECT_FALSE(base->builder_uses_bvp());

    EXPECT_EQ(std::make_tuple(self->m_int_data_7, self->m_int_data_8, self->m_int_data_7x8, self->m_int_data_9,
                              self->m_int_data_11),
              std::make_tuple(4u, 6u, 24u, 1u, 2u));
    EXPECT_EQ(self->m_rba_coord_map->get_num_lvds_plls(), 1u);
    EXPECT_EQ(self->m_addr_map->get_max_x(), 19);
    EXPECT_EQ(self->m_addr_map->get_max_y(), 11);

    // The LAB, clocks, IO and transceiver builders see the tree as an inner node, the
    // others as the root.
    const ASMDB_DIRT* root = &m_root;
    EXPECT_EQ(self->m_lab_builder->m_dirt, &m_root);
    EXPECT_EQ(self->m_clocks_builder->m_dirt, &m_root);
    EXPECT_EQ(self->m_io_builder->m_dirt, &m_root);
    EXPECT_EQ(self->m_hssi_builder->m_dirt, &m_root);
    EXPECT_EQ(self->m_clocks_builder->m_unified_builder, base);
    EXPECT_EQ(self->m_io_builder->m_unified_builder, base);
    EXPECT_EQ(self->m_io_builder->m_basic_info, &m_dev->basic);
    EXPECT_EQ(self->m_io_builder->m_die_info, &m_dev->die);
    EXPECT_EQ(self->m_io_builder->m_pad_info, &m_pads);
    EXPECT_EQ(self->m_io_builder->m_rba_coord_map, self->m_rba_coord_map);
    EXPECT_EQ(self->m_io_builder->m_addr_map, self->m_addr_map);
    EXPECT_EQ(self->m_io_builder->m_pll_leim_types, nullptr);
    EXPECT_EQ(self->m_serdes_dpa_builder->m_address_map, self->m_addr_map);
    EXPECT_EQ(self->m_serdes_dpa_builder->m_rba_coord_map, self->m_rba_coord_map);
    EXPECT_EQ(self->m_dqs_logic_builder->m_pad_info, &m_pads);
    EXPECT_EQ(self->m_dqs_logic_builder->m_address_map, self->m_addr_map);
    EXPECT_EQ(self->m_dll_builder->m_addr_map, self->m_addr_map);
    EXPECT_EQ(self->m_pll_builder->m_unified_builder, nullptr) << "a SORVIK PLL builder has no owner";
    EXPECT_EQ(self->m_hssi_builder->cast_to_sorvik_hssi_builder(), self->m_hssi_builder);
    for (auto fields : {std::make_tuple(self->m_meab_builder->m_basic_info, self->m_meab_builder->m_die_info,
                                        self->m_meab_builder->m_dirt),
                        std::make_tuple(self->m_mac_builder->m_basic_info, self->m_mac_builder->m_die_info,
                                        self->m_mac_builder->m_dirt),
                        std::make_tuple(self->m_option_reg_builder->m_basic_info,
                                        self->m_option_reg_builder->m_die_info, self->m_option_reg_builder->m_dirt),
                        std::make_tuple(self->m_pll_builder->m_basic_info, self->m_pll_builder->m_die_info,
                                        self->m_pll_builder->m_dirt),
                        std::make_tuple(self->m_dll_builder->m_basic_info, self->m_dll_builder->m_die_info,
                                        self->m_dll_builder->m_dirt),
                        std::make_tuple(self->m_serdes_dpa_builder->m_basic_info,
                                        self->m_serdes_dpa_builder->m_die_info, self->m_serdes_dpa_builder->m_dirt),
                        std::make_tuple(self->m_dqs_logic_builder->m_basic_info, self->m_dqs_logic_builder->m_die_info,
                                        self->m_dqs_logic_builder->m_dirt)}) {
      EXPECT_EQ(std::get<0>(fields), &m_dev->basic);
      EXPECT_EQ(std::get<1>(fields), &m_dev->die);
      EXPECT_EQ(std::get<2>(fields), root);
    }
  }
}

TEST_F(SorvikBuilderTest, TheEntryBuildsItForFamily40) {
  make_device(m_dev->basic, m_dev->die);
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(fabgen3_generate_builder(&m_dev->basic, &m_dev->die, &m_pads, &m_root));
  ASSERT_NE(builder, nullptr);
  EXPECT_TRUE(mem_is_live(dynamic_cast<void*>(builder.get())));
  EXPECT_EQ(builder->cast_to_sorvik_unified_builder(), dynamic_cast<FABGEN3_SORVIK_UNIFIED_BUILDER*>(builder.get()));
  EXPECT_TRUE(reports_of().empty());
  EXPECT_TRUE(reports_of("db/fabgen3/fabgen3").empty()) << "no \"Family not built\"";
}

// ================================================================ build phase

TEST_F(SorvikBuilderTest, BuildAsmdbAddsTheBlockDescriptionsInOrder) {
  auto builder = make_builder({31, 31, 27});
  MSG_INTERNAL_ERROR::clear_reports();
  DIE_PTR die(builder->build_asmdb(&m_dev->basic));
  ASSERT_NE(die, nullptr);
  unsigned a = 0, c = 0, d = 0, e = 0;
  bool b = true;
  die->get_args(a, b, c, d, e);
  EXPECT_EQ(std::make_tuple(a, b, c, d, e), std::make_tuple(24u, false, 1u, 0u, 2u));
  EXPECT_EQ(reports_of(), std::vector<std::string>{"Unknow PLL type"});

  EXPECT_EQ(block_types(*die), (std::vector<int>{17, 19, 38, 40, 42, 228}));
  struct DESC {
    int type;
    unsigned count;
    std::vector<std::pair<int, unsigned>> sizes;  // data type, size
  };
  const DESC expected[] = {
      {38, 6, {{1, 1}, {2, 1}}},  // one MEAB
      {40, 6, {{1, 2}, {2, 1}}},  // two MACs
      {42, 0, {{3, 2}, {8, 1}}},  // the two kind-31 PLLs
      {228, 0, {{3, 1}, {8, 1}}},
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

TEST_F(SorvikBuilderTest, ThePllDescriptionCountsTheLvdsPllsOnly) {
  struct CASE {
    std::vector<int> kinds;
    unsigned lvds;
    int unknown;
  };
  const CASE cases[] = {{{31, 31, 27}, 2, 1}, {{}, 0, 0}, {{27, 27}, 0, 2}, {{31}, 1, 0}, {{5, 31, 8}, 1, 2}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.kinds));
    auto builder = make_builder(c.kinds);
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    EXPECT_EQ(die->get_block_info(block(42))->get_size(data(3)), c.lvds);
    EXPECT_EQ(die->get_block_info(block(42))->get_size(data(8)), 1u);
    const std::vector<std::string> own = reports_of();
    EXPECT_EQ(std::count(own.begin(), own.end(), "Unknow PLL type"), c.unknown);
    EXPECT_EQ(own.size(), static_cast<std::size_t>(c.unknown));
    EXPECT_EQ(die->get_block_info(block(44)), nullptr) << "no top/bottom PLL description";
  }
}

TEST_F(SorvikBuilderTest, PllGroupsGetTheLvdsDescription) {
  auto builder = make_builder({31});
  DIE_PTR die(builder->build_asmdb(&m_dev->basic));
  unsigned checked = 0;
  for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_CALC* group = die->get_arch_group(g)->cast_to_calc();
    if (group == nullptr || static_cast<int>(group->get_block_type()) != 42) continue;
    EXPECT_EQ(group->get_block_info(), die->get_block_info(block(42)));
    ++checked;
  }
  EXPECT_GT(checked, 0u);
}

// A missing element is reported; its block description is made all the same, with no
// instances.
TEST_F(SorvikBuilderTest, MissingElementIsReportedAndItsBlockHasNoInstances) {
  struct CASE {
    DEV_ELEMENT_ENUM missing;
    int type;
    int data_type;
  };
  for (const CASE& c : {CASE{MEAB, 38, 1}, CASE{MAC, 40, 1}, CASE{PLL, 42, 3}}) {
    SCOPED_TRACE(static_cast<int>(c.missing));
    auto builder = make_builder({31}, {c.missing});
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die(builder->build_asmdb(&m_dev->basic));
    EXPECT_EQ(reports_of(), std::vector<std::string>{"elem_desc != NULL"});
    EXPECT_EQ(block_types(*die), (std::vector<int>{17, 19, 38, 40, 42, 228}));
    EXPECT_EQ(die->get_block_info(block(c.type))->get_size(data(c.data_type)), 0u);
  }
}

// Boolean 58 of the argument decides: not valid or false, the whole die; true, the LAB and
// MLAB blocks alone.
TEST_F(SorvikBuilderTest, LogicBlocksAloneOnlyWhenTheArgumentsBoolean58IsTrue) {
  struct CASE {
    const char* name;
    int flag;  // -1: not valid
    std::vector<int> blocks;
  };
  const CASE cases[] = {
      {"not valid", -1, {17, 19, 38, 40, 42, 228}},
      {"false", 0, {17, 19, 38, 40, 42, 228}},
      {"true", 1, {17, 19}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder({31});
    // The device's own item stays unset: only the argument is read.
    DEV_BASIC_INFO argument;
    if (c.flag >= 0) argument.set_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY, c.flag != 0);
    MSG_INTERNAL_ERROR::clear_reports();
    DIE_PTR die(builder->build_asmdb(&argument));
    EXPECT_EQ(block_types(*die), c.blocks);
    EXPECT_TRUE(reports_of().empty());
    // Every group of the die belongs to a LAB or MLAB in logic-blocks-only mode.
    if (c.flag == 1) {
      for (unsigned g = 0; g < die->get_num_arch_groups(); ++g) {
        const int type = static_cast<int>(die->get_arch_group(g)->get_block_type());
        EXPECT_TRUE(type == 17 || type == 19) << type;
      }
    }
  }
}

// ================================================================ reading frame

TEST_F(SorvikBuilderTest, ACleanFileIsReadWithTheBannersInOrder) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, rba(""));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  std::vector<std::string> banners;
  for (const std::string& l : CERR.get_captured_lines())
    if (l.rfind("Reading ", 0) == 0) banners.push_back(l);
  EXPECT_EQ(banners, (std::vector<std::string>{"Reading BLOCKs", "Reading TABLES", "Reading CRAM", "Reading CFF",
                                               "Reading DPRIO"}));
}

TEST_F(SorvikBuilderTest, ASectionOfTheWrongNameIsReportedAndItsReaderStillRuns) {
  struct CASE {
    const char* name;
    std::string text;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"misnamed blocks", "$BLOKS\n$TABLES\n$CRAM\n$CFF\n$DPRIO\n", {section_check("$BLOCKS")}},
      {"misnamed tables", "$BLOCKS\n$TABLE\nADDR_MAP_T 4 T 3 2\n$CRAM\n$CFF\n$DPRIO\n", {section_check("$TABLES")}},
      {"misnamed cram", "$BLOCKS\n$TABLES\n$CRAMX\n$CFF\n$DPRIO\n", {section_check("$CRAM")}},
      {"misnamed cff", "$BLOCKS\n$TABLES\n$CRAM\n$CFX\n$DPRIO\n", {section_check("$CFF")}},
      {"no dprio section", "$BLOCKS\n$TABLES\n$CRAM\n$CFF\n", {section_check("$DPRIO")}},
      {"misnamed dprio", "$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRIOX\n", {section_check("$DPRIO")}},
      {"a section after dprio", "$BLOCKS\n$TABLES\n$CRAM\n$CFF\n$DPRIO\n$MAC_DYN\n", {PROCESSING_ERROR}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, c.text);
    EXPECT_EQ(reports_of(), c.reports);
  }
  // The "$TABLES" reader ran on the misnamed section: its row is in the address map.
  auto builder = make_builder();
  DIE_PTR die = read(*builder, cases[1].text);
  EXPECT_TRUE(builder->m_addr_map->get(19 - 2, 11 - 3, nullptr, nullptr, nullptr));
}

TEST_F(SorvikBuilderTest, ALeadingVersionSectionIsReportedAndTheBlocksReaderStillRuns) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, "$VERSION\nLAB 1.0\n" + rba(""));
  const std::vector<std::string> own = reports_of();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.front(), section_check("$BLOCKS"));
  EXPECT_TRUE(logged("Reading BLOCKs"));
}

// Which "$CRAM" lines are left over: the readers in chain order, then the four dropped kinds.
TEST_F(SorvikBuilderTest, CramChainAndTheDroppedKinds) {
  struct CASE {
    const char* name;
    std::vector<const char*> lines;
    const char* left;  // bit type of the first line left, or null
  };
  const CASE cases[] = {
      {"empty section", {}, nullptr},
      {"the four dropped kinds in their order",
       {"E_CRAMEDCRC", "E_CRAMEDCRC", "E_CRAMEDCRC_MLAB_CNT", "C_SP_ROWCLK_1", "C_SP_ROWCLK_2", "C_SP_ROWCLK_2"},
       nullptr},
      {"each dropped kind alone", {"E_CRAMEDCRC_MLAB_CNT", "C_SP_ROWCLK_2"}, nullptr},
      {"a check line after an MLAB check line", {"E_CRAMEDCRC_MLAB_CNT", "E_CRAMEDCRC"}, "E_CRAMEDCRC"},
      {"row-clock 2 before row-clock 1", {"E_CRAMEDCRC", "C_SP_ROWCLK_2", "C_SP_ROWCLK_1"}, "C_SP_ROWCLK_1"},
      {"a check line inside the chain", {"SW_L_SEC", "E_CRAMEDCRC", "IH_LEIM_1"}, "IH_LEIM_1"},
      {"a LAB line after a MAC line", {"SW_D_CLKMUX", "SW_L_SEC"}, "SW_L_SEC"},
      {"an IO line after a MEAB line", {"SW_M_SEC", "IV_CLKMUX"}, "IV_CLKMUX"},
      {"no large RAM reader", {"SW_MR_SEC"}, "SW_MR_SEC"},
      {"a prefix is compared whole", {"E_CRAMEDCRC_X"}, "E_CRAMEDCRC_X"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    std::string cram;
    int address = 100;
    for (const char* prefix : c.lines) cram += line(prefix, address++);
    DIE_PTR die = read(*builder, rba("", "", cram));
    if (c.left == nullptr) {
      EXPECT_EQ(reports_of(), std::vector<std::string>{});
      continue;
    }
    // The line left is the section's last: "$CFF" and "$DPRIO" are then each read one
    // section late.
    EXPECT_EQ(reports_of(), (std::vector<std::string>{NOT_PROCESSED, section_check("$CFF"), section_check("$DPRIO"),
                                                      PROCESSING_ERROR}));
    EXPECT_TRUE(logged(std::string("RBA bit type: ") + c.left)) << log();
  }
}

TEST_F(SorvikBuilderTest, LeftoverCramLineIsLoggedWithItsLineNumber) {
  auto builder = make_builder();
  // Line 6 of the file is the check line after the MLAB check line.
  DIE_PTR die = read(*builder, "$BLOCKS\n$TABLES\n$CRAM\n" + line("E_CRAMEDCRC", 1) + line("E_CRAMEDCRC_MLAB_CNT", 2) +
                                   line("E_CRAMEDCRC", 3) + "$CFF\n$DPRIO\n");
  EXPECT_TRUE(logged("RBA bit type: E_CRAMEDCRC"));
  EXPECT_TRUE(logged("RBA line: 6"));
}

// Which "$CFF" lines are left over: the readers in chain order, the DPA clock-mux runs after
// the transceiver lines, the bandgap trim lines at the end.
TEST_F(SorvikBuilderTest, CffChainTheDpaClockMuxRunsAndTheTrimLines) {
  struct CASE {
    const char* name;
    std::vector<std::string> lines;
    bool left;
  };
  const std::string trim = "BG_TRIM 0 0 0 0 0 7 T\n";
  const CASE cases[] = {
      {"each reader's first kind in chain order",
       {line("IOH_CFFSDEDPA", 1), line("SW_P_CFF_LR", 2, "CRDPA_EN1 DPA"), line("H_CFF_PCS_6G", 3),
        line("C_DPALVDS_MUX", 4), line("IRH_DCD_CFG", 5), line("C_H_CLKMUX", 6), line("O_CFFOCT", 7), trim},
       false},
      {"DPA clock-mux lines right after the transceiver lines",
       {line("H_CFF_HIP_LC", 1), line("C_DPALVDS_MUX", 2), line("C_DPALVDS_MUX", 3), line("C_DPALVDS_MUX", 4),
        line("IOH_CFFCFG", 5)},
       false},
      {"DPA clock-mux lines first", {line("C_DPALVDS_MUX", 1), line("C_DPALVDS_MUX", 2)}, false},
      {"a DPA clock-mux line after the IO lines", {line("IOH_CFFCFG", 1), line("C_DPALVDS_MUX", 2)}, true},
      {"a DPA clock-mux line before the transceiver lines", {line("C_DPALVDS_MUX", 1), line("H_CFF_PMA_6G", 2)}, true},
      {"trim lines alone, one token each", {trim, trim, trim}, false},
      {"a trim line before the OCT lines", {trim, line("O_CFFOCT", 2)}, true},
      {"a trim line is compared whole", {"BG_TRIM_X 0 0 0 0 0 7 T\n"}, true},
      {"a kind no reader knows", {line("X_CFF", 1)}, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    std::string cff;
    for (const std::string& l : c.lines) cff += l;
    DIE_PTR die = read(*builder, rba("", "", "", cff));
    // "$CFF" reports nothing itself: the "$DPRIO" check does, and then the end check.
    EXPECT_EQ(reports_of(), c.left ? (std::vector<std::string>{section_check("$DPRIO"), PROCESSING_ERROR})
                                   : std::vector<std::string>{});
    // The trim lines' own token is read; the other kinds carry only their prefix here, which
    // the clock-spine readers report as short.
    if (std::string(c.name).find("trim") != std::string::npos) {
      for (const std::string& text : report_texts())
        EXPECT_EQ(text.find("expected more tokens"), std::string::npos) << "a trim line has one token";
    }
  }
  // A trim line without its token: the reader reads one and meets the line's end.
  auto builder = make_builder();
  DIE_PTR die = read(*builder, rba("", "", "", "BG_TRIM 0 0 0 0 0 7\n"));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"RBA line 5: expected more tokens"});
}

TEST_F(SorvikBuilderTest, DprioQuadAndHipLines) {
  struct CASE {
    const char* name;
    std::string lines;
    bool left;
  };
  const CASE cases[] = {
      {"no lines", "", false},
      {"quad lines then hard-IP lines",
       "QUAD 4096 0 RPMA_RESERVED5\nQUAD 4097 1 RVOD_SELA0\nHIP 8192 0 H0 H1\nHIP 8193 1 H2 H3\n", false},
      {"hard-IP lines alone, three tokens each", "HIP 8192 0 H0 H1\n", false},
      {"a quad line after the hard-IP lines", "HIP 8192 0 H0 H1\nQUAD 4096 0 RVOD_SELA0\n", true},
      {"a line nothing takes", "QUAD 4096 0 RVOD_SELA0\nLC 1 2 3\n", true},
  };
  // The quad bits are reserved or ignored names: the quad reader places and reports nothing.
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, rba("", "", "", "", c.lines));
    EXPECT_EQ(reports_of(), c.left ? std::vector<std::string>{PROCESSING_ERROR} : std::vector<std::string>{});
    EXPECT_EQ(report_texts_except({PROCESSING_ERROR}), std::vector<std::string>{}) << "no short hard-IP line";
    EXPECT_TRUE(logged("Reading DPRIO"));
  }
  // A hard-IP line one token short: the reader reads three tokens and meets the line's end.
  auto builder = make_builder();
  DIE_PTR die = read(*builder, rba("", "", "", "", "HIP 8192 0 H0\n"));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"RBA line 6: expected more tokens"});
}

// ================================================================ "$BLOCKS"

TEST_F(SorvikBuilderTest, MemoryAndDspRowsFillTheirDescriptions) {
  auto builder = make_builder();
  // "M" at scale 1; "D" at scale 4: RBA X 8 to 11 is the MAC at x 2. A row at a place
  // without its block adds nothing, and data type 2 comes from the first row that added
  // data, into its one entry.
  const std::string blocks = row("M", 3, 9, {1, 2, 3, 4, 0, 0}) +       // no MEAB at (3, 9)
                             row("M", 3, 2, {10, 11, 12, 13, 0, 0}) +   // the MEAB
                             row("D", 12, 4, {5, 6, 7, 8, 0, 0}) +      // 12 / 4 = 3: none
                             row("D", 11, 8, {20, 21, 22, 23, 0, 0}) +  // the MAC at (2, 8), index 1
                             row("D", 8, 4, {30, 31, 32, 33, 0, 0});    // the MAC at (2, 4), index 0
  DIE_PTR die = read(*builder, rba(blocks));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(pairs(*die, 38, 1), (P{{10, 11}}));
  EXPECT_EQ(pairs(*die, 38, 2), (P{{12, 13}}));
  EXPECT_EQ(pairs(*die, 40, 1), (P{{30, 31}, {20, 21}}));
  EXPECT_EQ(pairs(*die, 40, 2), (P{{22, 23}}));
  // Every D row with RBA X 8 to 11 finds the MAC at x 2. (A builder goes before its device.)
  builder.reset();
  for (int rba_x : {8, 9, 10, 11}) {
    SCOPED_TRACE(rba_x);
    auto b = make_builder();
    DIE_PTR d = read(*b, rba(row("D", rba_x, 4, {40, 41, 42, 43, 0, 0})));
    EXPECT_EQ(pairs(*d, 40, 1), (P{{40, 41}, {-1, -1}}));
  }
}

TEST_F(SorvikBuilderTest, TransceiverRowGivesBothValuesAtEntryZero) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, rba(row("HSSICFF", 19, 6, {1, 2, 3, 4, 11, 3})));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  const ASMDB_BLOCK_INFO* info = die->get_block_info(block(228));
  ASSERT_NE(info, nullptr);
  const ASMDB_BLOCK_INFO::ENTRY* d3 = info->get_block_data(data(3), 0);
  const ASMDB_BLOCK_INFO::ENTRY* d8 = info->get_block_data(data(8), 0);
  ASSERT_NE(d3, nullptr);
  ASSERT_NE(d8, nullptr);
  EXPECT_EQ(std::make_tuple(d3->count, d3->values[0]), std::make_tuple(1u, 11u));
  EXPECT_EQ(std::make_tuple(d8->count, d8->values[0]), std::make_tuple(1u, 3u));
}

TEST_F(SorvikBuilderTest, BlocksRowsMustComeInTheReadersOrder) {
  struct CASE {
    const char* name;
    std::string rows;
    const char* left;  // block type of the row left, or null
  };
  std::string all;
  for (const char* kind : {"L", "ML", "M", "D", "IH", "LABVIO", "MLABVIO", "MEABVIO", "DSPVIO", "IRHCFF", "IRVCFF",
                           "IOHCFF", "C", "CCFF", "DDRCFF", "OCFF", "E", "HSSICFF", "BGCFF"})
    all += row(kind, 0, 0);
  const CASE cases[] = {
      {"every kind in order", all, nullptr},
      {"an M row after a D row", row("D", 0, 0) + row("M", 0, 0), "M"},
      {"a large-RAM row", row("MR", 0, 0), "MR"},
      {"a vertical IO row", row("IOVCFF", 0, 0), "IOVCFF"},
      {"a top/bottom PLL row", row("PLL_TBCFF", 0, 0), "PLL_TBCFF"},
      {"a PLL row after a C row", row("C", 0, 0) + row("PLL_LRCFF", 0, 5), "PLL_LRCFF"},
      {"a transceiver row after a bandgap row", row("BGCFF", 0, 0) + row("HSSICFF", 0, 0), "HSSICFF"},
      {"a BROMIX kind", row("TCFF", 0, 0), "TCFF"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, rba(c.rows));
    if (c.left == nullptr) {
      EXPECT_TRUE(reports_of().empty()) << ::testing::PrintToString(reports_of());
      continue;
    }
    const std::vector<std::string> own = reports_of();
    ASSERT_GE(own.size(), 2u);
    // Reported by the reader itself, then by the "$TABLES" check.
    EXPECT_EQ(own[0], NOT_PROCESSED);
    EXPECT_EQ(own[1], section_check("$TABLES"));
    EXPECT_TRUE(logged(std::string("RBA block type: ") + c.left)) << log();
  }
  auto builder = make_builder();
  DIE_PTR die = read(*builder, "$BLOCKS\n" + row("C", 0, 0) + row("PLL_LRCFF", 0, 5) + "$TABLES\n");
  EXPECT_TRUE(logged("RBA line: 3"));
}

TEST_F(SorvikBuilderTest, AFileEndingInsideBlocksIsNoLeftoverRow) {
  auto builder = make_builder();
  DIE_PTR die = read(*builder, "$BLOCKS\n" + row("C", 0, 0));
  const std::vector<std::string> own = reports_of();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.front(), section_check("$TABLES"));
  EXPECT_FALSE(logged("RBA block type: C"));
}

// PLL rows are paired with the device's LVDS PLLs by (section, y, x), after the middle
// section of the rows has become the left one.
TEST_F(SorvikBuilderTest, PllRowsArePairedByRowThenColumn) {
  m_dev = std::make_unique<DEVICE>();
  make_device(m_dev->basic, m_dev->die, {}, {PLL});
  // Device PLLs A at (2, 3) and B at (0, 8), both in the left section.
  add_instances(m_dev->basic, m_dev->die, PLL, {{900, 2, 3, 0, 31}, {901, 0, 8, 0, 31}});
  FABGEN3_SORVIK_UNIFIED_BUILDER builder(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  // Rows r2 at (0, 2) (first in the file) and r1 at (2, 9): by row, r1 pairs with B and r2
  // with A; by column it would be the other way round.
  DIE_PTR die = read(builder, rba(row("PLL_LRCFF", 0, 2, {0, 0, 0, 0, 30, 3}) +
                                  row("PLL_LRCFF", 2, 9, {0, 0, 0, 0, 70, 7}) + row("C", 0, 0)));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  // PLL index 0 is A (instance 0), 1 is B; data type 8 comes from the first sorted pair (r1).
  EXPECT_EQ(pairs(*die, 42, 3), (P{{30, 0}, {70, 0}}));
  EXPECT_EQ(pairs(*die, 42, 8), (P{{7, 0}}));
}

TEST_F(SorvikBuilderTest, PllRowsOfTheMiddleSectionPairWithTheLeftOnes) {
  // RBA sections cut at x 3 and 15, the device's at 3 and 12: a row at x 5 is in the middle
  // section, its PLL at x 1 in the left one.
  m_dev = std::make_unique<DEVICE>();
  make_device(m_dev->basic, m_dev->die, {}, {PLL});
  add_instances(m_dev->basic, m_dev->die, PLL, {{900, 1, 4, 0, 31}});
  FABGEN3_SORVIK_UNIFIED_BUILDER builder(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
  DIE_PTR die = read(builder, rba(row("PLL_LRCFF", 5, 4, {0, 0, 0, 0, 9, 4})));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(pairs(*die, 42, 3), (P{{9, 0}}));
  EXPECT_EQ(builder.m_rba_coord_map->get_rba_entry_vector().at(0).get_gid(), 900u);
}

// Logic-array blocks alone: the memory, DSP and transceiver rows are taken and write
// nothing; the PLL rows become coordinate-map entries that are not paired.
TEST_F(SorvikBuilderTest, LogicBlocksAloneTakeEveryRowAndWriteOnlyTheLabs) {
  auto builder = make_builder({31}, {}, 1);
  DIE_PTR die =
      read(*builder, rba(row("M", 3, 2, {10, 11, 12, 13, 0, 0}) + row("D", 8, 4, {20, 21, 22, 23, 0, 0}) +
                         row("PLL_LRCFF", 0, 5) + row("C", 0, 0) + row("HSSICFF", 0, 0, {0, 0, 0, 0, 11, 3})));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(block_types(*die), (std::vector<int>{17, 19}));
  const auto& entries = builder->m_rba_coord_map->get_rba_entry_vector();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].get_gid(), DEV_ILLEGAL_GLOBAL_ID) << "not paired";
}

// ================================================================ "$TABLES"

// A row of `n` tokens t1 .. tn, with `at` put in at their positions.
std::string table_row(const char* prefix, unsigned n, const std::vector<std::pair<unsigned, std::string>>& at = {}) {
  std::string out = prefix;
  for (unsigned k = 1; k <= n; ++k) {
    std::string token = "t" + std::to_string(k);
    for (const auto& [pos, text] : at)
      if (pos == k) token = text;
    out += " " + token;
  }
  return out + "\n";
}

// A recording of the clock-driver rows handed on: x, y, driver name (as handed), block type,
// signal name.
using COREIN = std::tuple<unsigned, unsigned, std::string, int, std::string>;

class SorvikTablesTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    m_basic.set_location_extent(DEV_LOCATION_X, 20);
    m_basic.set_location_extent(DEV_LOCATION_Y, 12);
    m_map = std::make_unique<FABGEN3_BROMIX_ADDRESS_MAP>(&m_basic, &m_die_info, nullptr);
  }
  // Reads the "$TABLES" rows with the SORVIK tables (max x 19, max y 11). The handler cuts
  // the driver name at its last "_" when "CLK" comes before it, as the clocks builder does
  // for SORVIK.
  bool read(const std::string& rows) {
    m_file.open_text("$TABLES\n" + rows + "$CRAM\n");
    FABGEN_JEV_RBA_LINE_PARSER parser(&m_basic, &m_die_info);
    parser.read_section_name(m_file);
    const bool more = fabgen3_read_table_runs(
        m_file, &parser, FABGEN3_SORVIK_TABLE_RUNS, NUM_SORVIK_TABLE_RUNS, 19, 11,
        [this](uint32_t x, uint32_t y, std::string& driver, ASMDB_ARCH_GROUP_BLOCK_TYPE type, std::string& signal) {
          m_calls.emplace_back(x, y, driver, static_cast<int>(type), signal);
          const std::size_t cut = driver.rfind('_');
          const std::size_t clk = driver.find("CLK");
          if (cut != std::string::npos && clk != std::string::npos && clk < cut) driver.erase(cut);
        },
        m_map.get(),
        [this](const FABGEN3_TABLE_RUN& run, std::string& first, std::string& second) {
          m_pairs.emplace_back(run.prefix, first + " " + second);
          return first != "STOP";
        });
    m_section = parser.get_section_name();
    m_prefix = parser.get_table_name();
    return more;
  }

  DEV_BASIC_INFO m_basic;
  DEV_STANDIN_DIE_INFO m_die_info;
  std::unique_ptr<FABGEN3_BROMIX_ADDRESS_MAP> m_map;
  FABGEN_RBA_FILE m_file;
  std::vector<COREIN> m_calls;
  std::vector<std::pair<std::string, std::string>> m_pairs;
  std::string m_section;
  std::string m_prefix;
};

TEST_F(SorvikTablesTest, EachTableTakesItsNumberOfTokens) {
  // Every table once, in order, with numbers where numbers are read.
  auto numbers = [](const FABGEN3_TABLE_RUN& run) -> std::vector<std::pair<unsigned, std::string>> {
    switch (run.use) {
      case FABGEN3_TABLE_ROW_CLOCK_DRIVER:
        return {{1, "1"}, {2, "2"}, {4, "4"}};
      case FABGEN3_TABLE_ROW_ADDR_MAP_TB:
      case FABGEN3_TABLE_ROW_ADDR_MAP_LR:
        return {{1, "1"}, {3, "3"}, {4, "4"}};
      default:
        return {};
    }
  };
  std::string rows;
  for (const FABGEN3_TABLE_RUN& run : FABGEN3_SORVIK_TABLE_RUNS)
    rows += table_row(run.prefix, run.tokens, numbers(run));
  EXPECT_FALSE(read(rows));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(m_section, "$CRAM");
  EXPECT_EQ(m_pairs.size(), 2u);

  // One token short: each table reads exactly one token past the end, and reports it.
  for (const FABGEN3_TABLE_RUN& run : FABGEN3_SORVIK_TABLE_RUNS) {
    SCOPED_TRACE(run.prefix);
    MSG_INTERNAL_ERROR::clear_reports();
    read(table_row(run.prefix, run.tokens - 1, numbers(run)));
    EXPECT_EQ(report_texts(), std::vector<std::string>{"RBA line 2: expected more tokens"});
  }
}

TEST_F(SorvikTablesTest, ClockDriverRowsHandOnEverySignalWithTheCoreWord) {
  // A driver row: y, x, three tokens, the driver name, then (signal, dropped) pairs.
  auto driver_row = [](const char* prefix, unsigned pairs, const char* y, const char* x, const char* driver,
                       const std::vector<std::pair<unsigned, std::string>>& signals) {
    std::vector<std::pair<unsigned, std::string>> at = {{1, y}, {2, x}, {4, "0"}, {6, driver}};
    for (const auto& [pair, signal] : signals) at.emplace_back(5 + 2 * pair, signal);
    // The dropped token of each pair holds the word too: it is never looked at.
    for (unsigned p = 1; p <= pairs; ++p) at.emplace_back(6 + 2 * p, "G_CORE_SIGNAL_Q_CORE_SIGNAL");
    return table_row(prefix, 6 + 2 * pairs, at);
  };
  struct CASE {
    const char* name;
    std::string rows;
    std::vector<COREIN> calls;
  };
  const CASE cases[] = {
      {"GCLK top/bottom: six pairs, each signal with the word",
       driver_row("C_GCLKTB_1", 6, "3", "5", "GDRV", {{1, "G_CORE_SIGNAL0"}, {6, "XG_CORE_SIGNAL5"}}),
       {{14, 8, "GDRV", 74, "G_CORE_SIGNAL0"}, {14, 8, "GDRV", 74, "XG_CORE_SIGNAL5"}}},
      {"QCLK: three pairs",
       driver_row("C_QCLK1", 3, "11", "19", "QDRV", {{3, "Q_CORE_SIGNAL2"}}),
       {{0, 0, "QDRV", 76, "Q_CORE_SIGNAL2"}}},
      {"QCLK left/right: five pairs",
       driver_row("C_QCLKLR_1", 5, "1", "1", "QDRV", {{5, "Q_CORE_SIGNAL4"}}),
       {{18, 10, "QDRV", 76, "Q_CORE_SIGNAL4"}}},
      {"GCLK left/right: nine pairs",
       driver_row("C_GCLK_RL1", 9, "0", "0", "GDRV", {{9, "G_CORE_SIGNAL8"}}),
       {{19, 11, "GDRV", 74, "G_CORE_SIGNAL8"}}},
      {"a QCLK row naming GCLK signals only",
       driver_row("C_QCLK1", 3, "1", "1", "QDRV", {{1, "G_CORE_SIGNAL0"}, {2, "G_CORE_SIGNAL1"}}),
       {}},
      {"the word in the driver name only", driver_row("C_GCLKTB_1", 6, "1", "1", "G_CORE_SIGNAL", {}), {}},
      {"the driver name cut call by call; the next row reads its own",
       driver_row("C_GCLKTB_1", 6, "3", "5", "CLK1_2_3",
                  {{1, "G_CORE_SIGNAL0"}, {2, "G_CORE_SIGNAL1"}, {4, "G_CORE_SIGNAL3"}}) +
           driver_row("C_GCLKTB_1", 6, "3", "5", "CLK7_8", {{1, "G_CORE_SIGNAL0"}}),
       {{14, 8, "CLK1_2_3", 74, "G_CORE_SIGNAL0"},
        {14, 8, "CLK1_2", 74, "G_CORE_SIGNAL1"},
        {14, 8, "CLK1", 74, "G_CORE_SIGNAL3"},
        {14, 8, "CLK7_8", 74, "G_CORE_SIGNAL0"}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    m_calls.clear();
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_FALSE(read(c.rows));
    EXPECT_EQ(m_calls, c.calls);
    EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  }
}

TEST_F(SorvikTablesTest, AddressRowsOfBothForms) {
  // Fields 7, a tag, 3 and 5: top/bottom gives (column 5, row 3) x 7 and y 3, left/right
  // x 5 and y 7; the map keeps all of them turned over against max x 19 and max y 11.
  read("ADDR_MAP_B 1 BOT 2 4\nADDR_MAP_T 7 TOP 3 5\nADDR_MAP_B 0 BOT2 0 0\n");
  EXPECT_TRUE(report_texts().empty());
  std::string tag;
  unsigned x = 0, y = 0;
  EXPECT_TRUE(m_map->get(19 - 5, 11 - 3, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("TOP"), 19u - 7u, 11u - 3u));
  EXPECT_TRUE(m_map->get(19 - 4, 11 - 2, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("BOT"), 19u - 1u, 11u - 2u));
  EXPECT_TRUE(m_map->get(19, 11, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("BOT2"), 19u, 11u));
  EXPECT_EQ(m_map->size(), 3u);

  read("ADDR_MAP_L 7 LEFT 3 5\nADDR_MAP_R 1 RIGHT 2 4\n");
  EXPECT_TRUE(m_map->get(19 - 5, 11 - 3, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("LEFT"), 19u - 5u, 11u - 7u));
  EXPECT_TRUE(m_map->get(19 - 4, 11 - 2, &tag, &x, &y));
  EXPECT_EQ(std::make_tuple(tag, x, y), std::make_tuple(std::string("RIGHT"), 19u - 4u, 11u - 1u));
  EXPECT_EQ(m_map->size(), 3u) << "a later row of the same place replaces the earlier";
}

TEST_F(SorvikTablesTest, RowsOutOfOrderStopTheReading) {
  struct CASE {
    const char* name;
    std::string rows;
    std::string left;  // "" when every row is taken
  };
  const CASE cases[] = {
      {"no rows", "", ""},
      {"a top row after a left row", "ADDR_MAP_L 1 T 1 1\nADDR_MAP_T 1 T 1 1\n", "ADDR_MAP_T"},
      {"an enable decoder row after a quadrant decoder row", table_row("C_QCLK_DEC", 10) + table_row("C_CLKENB_DEC", 6),
       "C_CLKENB_DEC"},
      {"a decoder row is no enable row", table_row("C_CLKENB", 7) + table_row("C_CLKENB_DEC", 6), "C_CLKENB_DEC"},
      {"an RPI row before a test row", table_row("WDL_HSSI_RPI", 2) + table_row("WDL_HSSI_DFT", 2), "WDL_HSSI_DFT"},
      {"a BROMIX table", table_row("C_GCLK_TB1", 20), "C_GCLK_TB1"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const bool more = read(c.rows);
    EXPECT_EQ(more, !c.left.empty());
    EXPECT_EQ(m_section, c.left.empty() ? "$CRAM" : "$TABLES");
    if (!c.left.empty()) {
      EXPECT_EQ(m_prefix, c.left);
    }
  }
  // A name pair its handler refuses ends the section at once: the row stays waiting and no
  // further line is read.
  m_pairs.clear();
  EXPECT_FALSE(read("HSSI_DPRIO_RBA_MAP STOP B\nWDL_HSSI_RPI A B\n"));
  EXPECT_EQ(m_section, "$TABLES");
  EXPECT_EQ(m_prefix, "HSSI_DPRIO_RBA_MAP");
  EXPECT_EQ(m_pairs.size(), 1u);
}

class SorvikTablesSectionTest : public SorvikBuilderTest {
 protected:
  // A builder whose tree holds the transceiver quads L0 (icd 0), L1 (1) and R0 (2).
  std::unique_ptr<FABGEN3_SORVIK_UNIFIED_BUILDER> make() {
    add_standard_coord_map(&m_root);
    return make_builder();
  }
};

TEST_F(SorvikTablesSectionTest, RowsReachTheAddressMapAndTheTransceiverBuilder) {
  auto builder = make();
  const std::string tables =
      "ADDR_MAP_T 4 TOP0 3 2\n"
      "ADDR_MAP_R 8 RIGHT0 9 19\n"
      "HSSI_DPRIO_RBA_MAP CSR_A RSTD_A\n"
      "HSSI_DPRIO_RBA_MAP CSR_B RSTD_B\n"
      "WDL_HSSI_DFT d0 d1\n"
      "WDL_HSSI_RPI HSSI_QUADL1_PCS0_RX_INV RPI_RX_INV\n"
      "WDL_HSSI_RPI HSSI_QUADR0_PCS1_TX_INV RPI_TX_INV\n";
  DIE_PTR die = read(*builder, rba("", tables));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
  std::string tag;
  EXPECT_TRUE(builder->m_addr_map->get(19 - 2, 11 - 3, &tag, nullptr, nullptr));
  EXPECT_EQ(tag, "TOP0");
  EXPECT_TRUE(builder->m_addr_map->get(19 - 19, 11 - 9, &tag, nullptr, nullptr));
  EXPECT_EQ(tag, "RIGHT0");
  const FABGEN3_SORVIK_HSSI_BUILDER& hssi = *builder->m_hssi_builder;
  EXPECT_EQ(hssi.m_quad_dprio_translation_map,
            (MEM_MAP<std::string, std::string>{{"CSR_A", "RSTD_A"}, {"CSR_B", "RSTD_B"}}));
  // An RPI row files its first field under its second field and the quad's icd index.
  EXPECT_EQ(hssi.m_rpi_table.size(), 2u);
  EXPECT_EQ(hssi.m_rpi_table.at("RPI_RX_INV_1"), "HSSI_QUADL1_PCS0_RX_INV");
  EXPECT_EQ(hssi.m_rpi_table.at("RPI_TX_INV_2"), "HSSI_QUADR0_PCS1_TX_INV");
}

TEST_F(SorvikTablesSectionTest, ADprioNameGivenTwiceIsReportedOnceAndTheLaterWins) {
  auto builder = make();
  DIE_PTR die = read(*builder, rba("",
                                   "HSSI_DPRIO_RBA_MAP CSR_A RSTD_1\nHSSI_DPRIO_RBA_MAP CSR_A RSTD_2\n"
                                   "WDL_HSSI_RPI HSSI_QUADL0_PCS0_RX_INV RPI_X\n"));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"iter == this->m_quad_dprio_translation_map.end()"});
  EXPECT_EQ(reports_of("db/fabgen3/fabgen3_sorvik_hssi").size(), 1u);
  EXPECT_EQ(builder->m_hssi_builder->m_quad_dprio_translation_map.at("CSR_A"), "RSTD_2");
  EXPECT_EQ(builder->m_hssi_builder->m_rpi_table.count("RPI_X_0"), 1u) << "the rows after it are read";
}

TEST_F(SorvikTablesSectionTest, LeftoverRowIsReportedWithItsPrefix) {
  struct CASE {
    const char* name;
    std::string rows;
    const char* prefix;
  };
  const CASE cases[] = {
      {"a top row after a left row", "ADDR_MAP_L 1 LEFT 1 1\nADDR_MAP_T 4 TOP 3 2\n", "ADDR_MAP_T"},
      {"an enable decoder row after a quadrant decoder row", table_row("C_QCLK_DEC", 10) + table_row("C_CLKENB_DEC", 6),
       "C_CLKENB_DEC"},
      {"a table no reader knows", table_row("WB_BUF", 2), "WB_BUF"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    auto builder = make_builder();
    DIE_PTR die = read(*builder, rba("", c.rows));
    const std::vector<std::string> own = reports_of();
    ASSERT_GE(own.size(), 2u);
    EXPECT_EQ(own[0], TABLES_LEFT + c.prefix);
    EXPECT_EQ(own[1], section_check("$CRAM"));
    EXPECT_FALSE(logged(std::string("RBA bit type: ") + c.prefix)) << "nothing is logged for a table row";
  }
  // The rows before the stopping row keep their effect.
  auto builder = make_builder();
  DIE_PTR die = read(*builder, rba("", cases[0].rows));
  EXPECT_TRUE(builder->m_addr_map->get(19 - 1, 11 - 1, nullptr, nullptr, nullptr));
  EXPECT_EQ(builder->m_addr_map->size(), 1u);
}

// ================================================================ coordinate services

class SorvikServicesTest : public SorvikBuilderTest {
 protected:
  // A die of 60 x 40 with one address-map row for the block in row 2, column 5 of the DPA
  // names (kept under the key (54, 37) with x 7 and y 9), SERDES blocks of both elements at
  // (7, 9) and one of element 67 alone at (3, 3).
  std::unique_ptr<FABGEN3_SORVIK_UNIFIED_BUILDER> make() {
    m_dev = std::make_unique<DEVICE>();
    make_device(m_dev->basic, m_dev->die);
    m_dev->basic.set_location_extent(DEV_LOCATION_X, 60);
    m_dev->basic.set_location_extent(DEV_LOCATION_Y, 40);
    add_instances(m_dev->basic, m_dev->die, SERDES_66, {{300, 1, 1, 125, 0}, {301, 7, 9, 125, 0}});
    add_instances(m_dev->basic, m_dev->die, SERDES_67, {{400, 1, 1, 126, 0}, {401, 3, 3, 126, 0}, {402, 7, 9, 126, 0}});
    auto builder = std::make_unique<FABGEN3_SORVIK_UNIFIED_BUILDER>(&m_dev->basic, &m_dev->die, &m_pads, &m_root);
    builder->m_addr_map->store(5, 2, "T", 59 - 7, 39 - 9);
    MSG_INTERNAL_ERROR::clear_reports();
    return builder;
  }
};

TEST_F(SorvikServicesTest, DpaNameToDevicePlace) {
  auto builder = make();
  std::string tag;
  ASSERT_TRUE(builder->m_addr_map->get(54, 37, &tag, nullptr, nullptr));
  const std::string MISS = "this->m_addr_map->get(sw_block_col, sw_block_row, &tag, out_x, out_y)";
  struct CASE {
    const char* name;
    unsigned x, y;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      // The "R" of "IOREG" comes before the "P" and is not taken.
      {"IOREG_DPA3_R2C5", 7, 9, {}},
      {"IOREG_DPA3_C5R2", 7, 9, {}},
      {"IOREG_DPA3_R0002C5", 7, 9, {"count < 4"}},
      {"IOREG_DPA3_R2C6", 77, 88, {MISS}},
      {"IOREG_DPA3_RC5", 77, 88, {"isdigit(func_name[row_start])", MISS}},
      // Without the "P" neither letter is looked for: both scans start at the name's start.
      {"IOREG_DA3_R2C5",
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
    // Every report carries the SORVIK family builder's path.
    EXPECT_EQ(reports_of(), c.reports);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

TEST_F(SorvikServicesTest, SerdesInstancesAtTheDpaPlaceSecondFirst) {
  auto builder = make();
  unsigned first = 9, second = 9;
  builder->calculate_serdes_dpa_indexes("IOREG_DPA3_R2C5", &first, &second);
  EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(2u, 1u));
  EXPECT_TRUE(report_texts().empty());
  // Twice in a row: the same answers.
  first = second = 9;
  builder->calculate_serdes_dpa_indexes("IOREG_DPA3_R2C5", &first, &second);
  EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(2u, 1u));
  // One output for both: the element-67 number, written last, stays.
  unsigned both = 9;
  builder->calculate_serdes_dpa_indexes("IOREG_DPA3_R2C5", &both, &both);
  EXPECT_EQ(both, 2u);
}

TEST_F(SorvikServicesTest, AMissingElement66IsReportedAndTheElement67LookupGoesOn) {
  auto builder = make();
  builder->m_addr_map->store(9, 8, "U", 59 - 3, 39 - 3);  // row 8, column 9: the place (3, 3)
  unsigned first = 9, second = 9;
  builder->calculate_serdes_dpa_indexes("IOREG_DPA3_R8C9", &first, &second);
  EXPECT_EQ(std::make_tuple(first, second), std::make_tuple(1u, static_cast<unsigned>(-1)));
  EXPECT_EQ(reports_of(), std::vector<std::string>{"gid != DEV_ILLEGAL_GLOBAL_ID"});
}

TEST_F(SorvikServicesTest, AddressMapCoordinatesOfTheLinesPlace) {
  auto builder = make();
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z parser(&m_dev->basic, &m_dev->die, 0, 0, 0);
  parser.set_x(54);
  parser.set_y(37);
  unsigned x = 77, y = 88;
  builder->read_address_map_coordinates(&parser, &x, &y);
  EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(7u, 9u));
  EXPECT_TRUE(report_texts().empty());
  parser.set_x(5);
  parser.set_y(2);
  x = 77;
  y = 88;
  builder->read_address_map_coordinates(&parser, &x, &y);
  EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(77u, 88u));
  EXPECT_EQ(reports_of(), std::vector<std::string>{"this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)"});
}

TEST_F(SorvikServicesTest, TheCastReachesTheServicesFromTheBase) {
  auto builder = make();
  FABGEN_UNIFIED_BUILDER* owner = builder.get();
  FABGEN3_SORVIK_UNIFIED_BUILDER* sorvik = owner->cast_to_sorvik_unified_builder();
  ASSERT_EQ(sorvik, builder.get());
  EXPECT_EQ(owner->cast_to_bromix_unified_builder(), nullptr);
  EXPECT_EQ(owner->cast_to_molta_unified_builder(), nullptr);
  unsigned x = 0, y = 0;
  sorvik->calculate_dpa_sw_coords("IOREG_DPA3_R2C5", &x, &y);
  EXPECT_EQ(std::make_tuple(x, y), std::make_tuple(7u, 9u));
}

// ================================================================ the bundled example

TEST_F(SorvikBuilderTest, TheExampleReadsWithoutAReport) {
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.json", device, error)) << error;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(
      fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt));
  ASSERT_NE(builder, nullptr);
  DIE_PTR die(builder->build_asmdb(&device.basic_info));
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.rba"));
  builder->read_rba(file, die.get());
  std::string texts;
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports()) texts += r.path + ": " + r.text + "\n";
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u) << texts;

  EXPECT_EQ(block_types(*die), (std::vector<int>{17, 19, 38, 40, 42, 228}));
  EXPECT_EQ(pairs(*die, 38, 1), (P{{100, 0}}));
  EXPECT_EQ(pairs(*die, 40, 1), (P{{200, 0}, {400, 0}}));
  EXPECT_EQ(pairs(*die, 42, 3), (P{{7, 0}}));
  EXPECT_EQ(pairs(*die, 228, 3), (P{{11, 0}}));
  EXPECT_EQ(pairs(*die, 228, 8), (P{{3, 0}}));
  FABGEN3_SORVIK_UNIFIED_BUILDER* sorvik = builder->cast_to_sorvik_unified_builder();
  // The BROMIX example's four edge rows, the nine blocks of its clock buffers and LVDS channel,
  // and the top DQS pad's place (the left one's, (0, 3), is a clock-buffer block's too).
  EXPECT_EQ(sorvik->m_addr_map->size(), 14u);
  EXPECT_EQ(sorvik->m_hssi_builder->m_quad_dprio_translation_map.size(), 14u);
  EXPECT_EQ(sorvik->m_hssi_builder->m_rpi_table.count("RPI_RX_INV_0"), 1u);
  // The interface names the read remembered are forgotten when it ends.
  EXPECT_EQ(sorvik->m_hssi_builder->num_remembered_names(), 0u);
  // The transceiver stretch of "$CFF" reaches the AUX block: its bandgap bit and its
  // impedance-control default.
  ASMDB_ARCH_GROUP_DUMB* bandgap = fabgen_find_arch_group_dumb(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(1268), -1,
                                                               static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(71));
  ASSERT_NE(bandgap, nullptr);
  EXPECT_EQ(bandgap->get_bit_value(0), 9010);
  const std::vector<int> defaults = die->get_default_bits();
  EXPECT_NE(std::find(defaults.begin(), defaults.end(), 9014), defaults.end());
  // The PMA and PCS lines: the quad's clock-buffer enables of both channels, and a bit that
  // the transmitter's handler places in two selects, one per pass.
  const auto std_group = [&die](int type, int block) {
    return fabgen_find_arch_group_std(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(type), -1,
                                      static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(block));
  };
  ASSERT_NE(std_group(1171, 65), nullptr);
  const std::vector<int> buffers = mux_values(std_group(1171, 65)->get_mux(0, 0));
  ASSERT_EQ(buffers.size(), 24u);
  EXPECT_EQ(buffers[3], 9080);
  EXPECT_EQ(buffers[23], 9081);
  for (int type : {1144, 1145}) {
    ASSERT_NE(std_group(type, 220), nullptr);
    EXPECT_EQ(mux_values(std_group(type, 220)->get_mux(2, 0))[1], 9073) << type;
  }
}

// The example's programmable-invert bits reach the interface invert groups their RPI rows
// name: (type, index, block type, instance, bit address).
TEST_F(SorvikBuilderTest, TheExamplesInvertBitsReachTheirInterfaceGroups) {
  FABGEN_DEVICE device;
  std::string error;
  ASSERT_TRUE(fabgen_load_device_file(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.json", device, error)) << error;
  OBJECT_PTR<FABGEN_UNIFIED_BUILDER> builder(
      fabgen3_generate_builder(&device.basic_info, &device.die_info, &device.pad_info, device.dirt));
  ASSERT_NE(builder, nullptr);
  DIE_PTR die(builder->build_asmdb(&device.basic_info));
  FABGEN_RBA_FILE file;
  ASSERT_TRUE(file.open(std::string(FABGEN_EXAMPLES_DIR) + "/sorvik_small.rba"));
  builder->read_rba(file, die.get());
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 0u);
  struct CASE {
    int type, index, block_type;
    unsigned instance;
    int address;
  };
  const CASE cases[] = {
      {1655, -1, 217, 1, 9060},                          // PLD_RX_CLK of channel 1
      {1692, 10, 218, 2, 9061},                          // transmit data bit 10 of channel 2: the bus and its sub-group
      {1695, 0, 218, 2, 9061},  {1715, 5, 68, 0, 9062},  // CMU receiver reset 1: both reset records
      {1716, 1, 68, 0, 9062},   {1727, -1, 229, 3, 9063}, {1826, -1, 71, 0, 9064}, {1804, 9, 227, 0, 9065},
  };
  for (const CASE& c : cases) {
    ASMDB_ARCH_GROUP_DUMB* group =
        fabgen_find_arch_group_dumb(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(c.type), c.index,
                                    static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(c.block_type));
    ASSERT_NE(group, nullptr) << c.type;
    EXPECT_EQ(group->get_bit_value(c.instance), c.address) << c.type << "/" << c.index;
  }
  // Data bit 10 is no data-in bit.
  ASMDB_ARCH_GROUP_DUMB* data_in = fabgen_find_arch_group_dumb(die.get(), static_cast<ASMDB_ARCH_GROUP_TYPE>(1691), 9,
                                                               static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(218));
  ASSERT_NE(data_in, nullptr);
  EXPECT_NE(data_in->get_bit_value(2), 9061);
}

}  // namespace
