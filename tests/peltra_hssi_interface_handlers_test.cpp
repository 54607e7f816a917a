// The PELTRA transceiver interface bit handlers on the two-quad device of
// tests/data/peltra_hssi: the PMA/PCS and AUX/LC selects, the PMA-direct and PCS-bypass
// walks, the RPI lookups and row walk, and "hssi_interface.txt" for the bits nothing takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "fabgen3_peltra_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

using json = nlohmann::json;
using BUILDER = FABGEN3_PELTRA_HSSI_BUILDER;

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr FABGEN_AG_SEARCH_TYPE WRAPPED = static_cast<FABGEN_AG_SEARCH_TYPE>(2);
constexpr FABGEN_AG_SEARCH_TYPE PLAIN = static_cast<FABGEN_AG_SEARCH_TYPE>(0);

const std::string DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/peltra_hssi/device.json";
const char* const QUAD = "DURNE_HSSI_PMA_QUAD_1";
const char* const INTERFACE_FILE = "hssi_interface.txt";
const char* const UNKNOWN_BIT = "Unknown HSSI INTERFACE bit.  See hssi_interface.txt for offending bit.";
constexpr unsigned QUAD_ICD = 11;  // quad 1 of the fixture

// A bit set in a DUMB group: (type, index, block type, instance, value).
using DUMB_BIT = std::tuple<int, int, int, unsigned, int>;

class PeltraInterfaceHandlersTest : public QUIET_HOST_TEST {
 protected:
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::remove(INTERFACE_FILE);
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(read_file(DEVICE_FILE), "peltra_hssi", *m_device, error)) << error;
    m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_interface_handlers_test", BUILDER, &m_device->basic_info,
                            &m_device->die_info, m_device->dirt));
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_interface_handlers_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder->build_hssi_groups(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
  }
  void TearDown() override {
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    DEV_PART_MANAGER::clear_base_devices();
    std::remove(INTERFACE_FILE);
    QUIET_HOST_TEST::TearDown();
  }
  // Every bit set in a DUMB group of the die (wrapped groups included).
  std::vector<DUMB_BIT> dumb_bits() const {
    std::vector<DUMB_BIT> out;
    for (unsigned g = 0; g < m_die->get_num_arch_groups(); ++g) {
      ASMDB_ARCH_GROUP_BASE* base = m_die->get_arch_group(g);
      ASMDB_ARCH_GROUP_CERBERUS* wrapper = base->cast_to_cerberus();
      ASMDB_ARCH_GROUP_DUMB* group = (wrapper != nullptr ? wrapper->get_arch_group() : base)->cast_to_dumb();
      if (group == nullptr) continue;
      // A wrapped group answers for every block of its type (the wrapper's view places it).
      const BUILDER::GID_MAP* blocks = m_builder->gid_map_of(base->get_block_type());
      const std::size_t instances = wrapper != nullptr && blocks != nullptr ? blocks->size() : group->get_count();
      for (unsigned i = 0; i < instances; ++i)
        if (group->get_bit_value(i) != -1)
          out.emplace_back(base->get_type(), base->get_index(), base->get_block_type(), i, group->get_bit_value(i));
    }
    return out;
  }
  std::vector<int> select_bits(int type, int block_type, FABGEN_AG_SEARCH_TYPE search, unsigned instance) const {
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(m_die.get(), GT(type), -1, BT(block_type), search);
    if (group == nullptr) return {};
    return mux_values(group->get_mux(instance, 0));
  }
  static std::string interface_file() {
    std::FILE* file = std::fopen(INTERFACE_FILE, "r");
    if (file == nullptr) return "<none>";
    std::string text;
    char buffer[256];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
};

// ================================================================ selects

TEST_F(PeltraInterfaceHandlersTest, PmaPcsSelectTakesTheFirstNameItHolds) {
  struct CASE {
    const char* name;
    int setting;  // -1: not taken
  };
  const std::vector<CASE> cases = {
      {"CMU_RCMUPRBSIN", 0},      {"CMU_WRPBCKSELIN", 1},      {"CMU_PMASELIN", 2},
      {"RCMUPRBSIN_PMASELIN", 0}, {"WRPBCKSELIN_PMASELIN", 1}, {"CMU_RPI_OTHER", -1},
  };
  const int cmu = m_builder->get_hssi_index(QUAD_ICD, BT(68), -1);
  ASSERT_GE(cmu, 0);
  for (const CASE& c : cases) {
    TearDown();
    SetUp();
    EXPECT_EQ(m_builder->handle_hssi_interface_pma_pcs(m_die.get(), c.name, "ignored", QUAD_ICD, 77), c.setting >= 0)
        << c.name;
    std::vector<int> expected(3, -1);
    if (c.setting >= 0) expected[c.setting] = 77;
    EXPECT_EQ(select_bits(1854, 68, WRAPPED, static_cast<unsigned>(cmu)), expected) << c.name;
    EXPECT_TRUE(report_texts().empty()) << c.name << ::testing::PrintToString(report_texts());
  }
}

TEST_F(PeltraInterfaceHandlersTest, AuxLcSelectSearchesByBlockType) {
  struct CASE {
    const char* name;
    int block_type;
    unsigned icd;
    int setting;
  };
  const std::vector<CASE> cases = {
      {"AUX_WRPBCKSELIN", 71, 40, 0}, {"AUX_PMASELIN", 71, 40, 1}, {"WRPBCKSELIN_PMASELIN", 71, 40, 0},
      {"LC_WRPBCKSELIN", 232, 30, 0}, {"LC_PMASELIN", 232, 30, 1}, {"LC_RCMUPRBSIN", 232, 30, -1},
  };
  for (const CASE& c : cases) {
    TearDown();
    SetUp();
    EXPECT_EQ(m_builder->handle_hssi_interface_aux_lc(m_die.get(), c.name, "x", c.icd, BT(c.block_type), 5),
              c.setting >= 0)
        << c.name;
    std::vector<int> expected(2, -1);
    if (c.setting >= 0) expected[c.setting] = 5;
    EXPECT_EQ(select_bits(1855, c.block_type, c.block_type == 71 ? PLAIN : WRAPPED, 0), expected) << c.name;
    EXPECT_TRUE(report_texts().empty()) << c.name << ::testing::PrintToString(report_texts());
  }
}

TEST_F(PeltraInterfaceHandlersTest, SelectsWithoutTheirGroupStillTakeTheBit) {
  m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_interface_handlers_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
  EXPECT_TRUE(m_builder->handle_hssi_interface_pma_pcs(m_die.get(), "PMASELIN", QUAD, QUAD_ICD, 3));
  EXPECT_TRUE(m_builder->handle_hssi_interface_aux_lc(m_die.get(), "PMASELIN", "x", 40, BT(71), 3));
  EXPECT_EQ(report_texts(), std::vector<std::string>({"arch_group_std != NULL", "arch_group_std != NULL"}));
}

// ================================================================ PMA-direct and PCS-bypass

TEST_F(PeltraInterfaceHandlersTest, DirectAndBypassBitsGoToEveryAcceptingRow) {
  struct CASE {
    const char* name;
    bool bypass;
    std::vector<DUMB_BIT> bits;
  };
  const int ch3_219 = m_builder->get_hssi_index(QUAD_ICD, BT(219), 3);
  const int ch0_238 = m_builder->get_hssi_index(QUAD_ICD, BT(238), 0);
  const int ch0_229 = m_builder->get_hssi_index(QUAD_ICD, BT(229), 0);
  const int cmu1_221 = m_builder->get_hssi_index(QUAD_ICD, BT(221), 1);
  const int cmu1_233 = m_builder->get_hssi_index(QUAD_ICD, BT(233), 1);
  const int cmu0_239 = m_builder->get_hssi_index(QUAD_ICD, BT(239), 0);
  const int cmu0_233 = m_builder->get_hssi_index(QUAD_ICD, BT(233), 0);
  const int ch2_220 = m_builder->get_hssi_index(QUAD_ICD, BT(220), 2);
  auto u = [](int i) { return static_cast<unsigned>(i); };
  const std::vector<CASE> cases = {
      {"CH3_RPMADIRECT6", false, {{1848, -1, 219, u(ch3_219), 9}}},
      {"CH3_RPMADIRECT12", false, {{1849, 5, 219, u(ch3_219), 9}}},
      {"CH2_RPMADIRECT0", false, {{1842, -1, 220, u(ch2_220), 9}}},
      {"CH0_RPCSBYPSS23", true, {{1840, -1, 229, u(ch0_229), 9}, {1840, -1, 238, u(ch0_238), 9}}},
      // The second CMU's PCS-bypass group of the central PLL marks its instance with -5.
      {"CMU1_RPCSBYPSS20", true, {{1833, -1, 221, u(cmu1_221), 9}, {1840, -1, 233, u(cmu1_233), -5}}},
      {"CMU0_RPCSBYPSS20", true, {{1840, -1, 233, u(cmu0_233), 9}, {1840, -1, 239, u(cmu0_239), 9}}},
      // The data-in bus starts at bypass bit 2.
      {"CH2_RPCSBYPSS7", true, {{1841, 5, 220, u(ch2_220), 9}}},
  };
  for (const CASE& c : cases) {
    TearDown();
    SetUp();
    const bool taken = c.bypass ? m_builder->handle_hssi_interface_rpcsbypss(m_die.get(), c.name, QUAD, QUAD_ICD, 9)
                                : m_builder->handle_hssi_interface_rpmadirect(m_die.get(), c.name, QUAD, QUAD_ICD, 9);
    EXPECT_TRUE(taken) << c.name;
    std::vector<DUMB_BIT> bits = dumb_bits();
    std::sort(bits.begin(), bits.end());
    EXPECT_EQ(bits, c.bits) << c.name;
    EXPECT_TRUE(report_texts().empty()) << c.name << ::testing::PrintToString(report_texts());
    EXPECT_EQ(interface_file(), "<none>") << c.name;
  }
}

TEST_F(PeltraInterfaceHandlersTest, UnacceptedDirectAndBypassNamesAreFiledLoggedAndReported) {
  {
    std::FILE* file = std::fopen(INTERFACE_FILE, "w");
    ASSERT_NE(file, nullptr);
    std::fputs("earlier line\n", file);
    std::fclose(file);
  }
  EXPECT_FALSE(m_builder->handle_hssi_interface_rpmadirect(m_die.get(), "CH0_RPMADIRECT36", QUAD, QUAD_ICD, 4));
  EXPECT_FALSE(m_builder->handle_hssi_interface_rpcsbypss(m_die.get(), "CMU1_RPCSBYPSS21", QUAD, QUAD_ICD, 4));
  EXPECT_EQ(interface_file(), "earlier line\nRPMADIRECT: CH0_RPMADIRECT36\nRPCSBYPSS: CMU1_RPCSBYPSS21\n");
  EXPECT_EQ(log(),
            "**** Unable to handle rpmadirect: CH0_RPMADIRECT36\n**** Unable to handle rpcsbypss: "
            "CMU1_RPCSBYPSS21\n");
  EXPECT_EQ(report_texts(), std::vector<std::string>({UNKNOWN_BIT, UNKNOWN_BIT}));
  EXPECT_TRUE(dumb_bits().empty());

  // "EXTRA" excuses a PMA-direct name only.
  MSG_INTERNAL_ERROR::clear_reports();
  CERR.clear_captured();
  EXPECT_FALSE(m_builder->handle_hssi_interface_rpmadirect(m_die.get(), "CH0_RPMADIRECT_EXTRA", QUAD, QUAD_ICD, 4));
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(log(), "");
  EXPECT_FALSE(m_builder->handle_hssi_interface_rpcsbypss(m_die.get(), "CH0_RPCSBYPSS_EXTRA", QUAD, QUAD_ICD, 4));
  EXPECT_EQ(report_texts(), std::vector<std::string>({UNKNOWN_BIT}));
  EXPECT_EQ(interface_file(),
            "earlier line\nRPMADIRECT: CH0_RPMADIRECT36\nRPCSBYPSS: CMU1_RPCSBYPSS21\n"
            "RPCSBYPSS: CH0_RPCSBYPSS_EXTRA\n");
}

TEST_F(PeltraInterfaceHandlersTest, ANumberWithALetterWritesNothingButIsTaken) {
  // "1A" would read as CMU or channel 1: another block's bit.
  EXPECT_TRUE(m_builder->handle_hssi_interface_rpmadirect(m_die.get(), "CMU1A_RPMADIRECT0", QUAD, QUAD_ICD, 4));
  EXPECT_EQ(count_reports_of("found"), 3);
  EXPECT_TRUE(m_builder->handle_hssi_interface_rpcsbypss(m_die.get(), "CH1A_RPCSBYPSS23", QUAD, QUAD_ICD, 4));
  EXPECT_EQ(count_reports_of("found"), 5);
  EXPECT_TRUE(dumb_bits().empty());
  EXPECT_EQ(interface_file(), "<none>");
}

// A channel number as large as an int holds names no block: the name is taken, the lookup
// reports and nothing is written (the sanitizer build once found the block memo's key
// overflowing on it).
TEST_F(PeltraInterfaceHandlersTest, AChannelBeyondEveryBlockWritesNothing) {
  // The PCS-bypass name has two accepting rows, each looking its block up.
  EXPECT_TRUE(m_builder->handle_hssi_interface_rpcsbypss(m_die.get(), "CH2147483647_RPCSBYPSS23", QUAD, QUAD_ICD, 4));
  EXPECT_EQ(report_texts(), std::vector<std::string>({"Unexpected channel index", "Unexpected channel index"}));
  MSG_INTERNAL_ERROR::clear_reports();
  EXPECT_TRUE(m_builder->handle_hssi_interface_rpmadirect(m_die.get(), "CH2147483647_RPMADIRECT6", QUAD, QUAD_ICD, 4));
  EXPECT_EQ(report_texts(), std::vector<std::string>({"Unexpected channel index"}));
  EXPECT_TRUE(dumb_bits().empty());
  EXPECT_EQ(interface_file(), "<none>");
}

// ================================================================ RPI

TEST_F(PeltraInterfaceHandlersTest, RpiLookupNames) {
  const int cmu = m_builder->get_hssi_index(QUAD_ICD, BT(68), -1);
  (void)cmu;
  // Names without "RPI" are not the handler's.
  EXPECT_FALSE(m_builder->handle_rpi_bit(m_die.get(), "CMU_PMASELIN", QUAD, QUAD_ICD, 1));
  EXPECT_EQ(log(), "");

  // "PMA_SIDE_LC": looked up from the first "_LC" on.
  m_builder->m_rpi_table["LC3"] = "RPI_LC_EXTRA_ONE";
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "RPI_PMA_SIDE_LC3", QUAD, QUAD_ICD, 1));
  m_builder->m_rpi_table["LCX_PMA_SIDE_LC3"] = "RPI_LC_EXTRA_TWO";
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "RPI_LCX_PMA_SIDE_LC3", QUAD, QUAD_ICD, 1));
  EXPECT_EQ(log(), "");

  // A missed key: one " not found:" line, but a file and a log line per bit.
  EXPECT_FALSE(m_builder->handle_rpi_bit(m_die.get(), "RPI_MISSING", QUAD, QUAD_ICD, 1));
  EXPECT_FALSE(m_builder->handle_rpi_bit(m_die.get(), "RPI_MISSING", QUAD, QUAD_ICD, 1));
  EXPECT_EQ(log(), " not found:RPI_MISSING\n**** Unable to handle rpi: \n**** Unable to handle rpi: \n");
  EXPECT_EQ(interface_file(), "RPI: \nRPI: \n");
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
}

TEST_F(PeltraInterfaceHandlersTest, HardIpBitsWalkTheUpThenTheDownQuad) {
  m_builder->m_rpi_table["UQ_RPI_HIP_X"] = "RPI_QUAD_A1A2_SIZE";
  m_builder->m_rpi_table["DQ_RPI_HIP_X"] = "RPI_QUAD_BITSLIP";
  EXPECT_TRUE(m_builder->handle_rpi_bit(m_die.get(), "RPI_HIP_X", QUAD, QUAD_ICD, 6));
  std::vector<DUMB_BIT> bits = dumb_bits();
  ASSERT_EQ(bits.size(), 2u) << ::testing::PrintToString(bits);
  EXPECT_EQ(std::get<0>(bits[0]) + std::get<0>(bits[1]), 1656 + 1658);

  // The up quad's walk writes; the down quad's key is missing: the answer is the down walk's.
  TearDown();
  SetUp();
  m_builder->m_rpi_table["UQ_RPI_HIP_Y"] = "RPI_QUAD_A1A2_SIZE";
  EXPECT_FALSE(m_builder->handle_rpi_bit(m_die.get(), "RPI_HIP_Y", QUAD, QUAD_ICD, 6));
  EXPECT_EQ(dumb_bits().size(), 1u);
  EXPECT_EQ(log(), " not found:DQ_RPI_HIP_Y\n**** Unable to handle rpi: \n");
  EXPECT_EQ(interface_file(), "RPI: \n");
}

TEST_F(PeltraInterfaceHandlersTest, RpiRowWalk) {
  const int pcs = m_builder->get_hssi_index(QUAD_ICD, BT(217), -1);
  (void)pcs;
  struct CASE {
    const char* name;
    bool result;
    std::size_t bits;
  };
  const std::vector<CASE> cases = {
      {"RPI_QUAD_A1A2_SIZE", true, 1},
      {"RPI_QUAD_TXD_CH112", true, 0},  // filled below from what the walk writes
      {"RPI_EXTRA_NOTHING", true, 0},
      {"RPI_QUAD_NOTHING_AT_ALL", false, 0},
  };
  for (const CASE& c : cases) {
    TearDown();
    SetUp();
    EXPECT_EQ(m_builder->handle_hssi_interface_rpi(m_die.get(), c.name, QUAD, QUAD_ICD, 8), c.result) << c.name;
    if (c.bits > 0) {
      EXPECT_EQ(dumb_bits().size(), c.bits) << c.name << ::testing::PrintToString(dumb_bits());
    }
    if (c.result) {
      EXPECT_EQ(interface_file(), "<none>") << c.name;
    }
  }
  EXPECT_EQ(interface_file(), "RPI: RPI_QUAD_NOTHING_AT_ALL\n");
  EXPECT_EQ(log(), "**** Unable to handle rpi: RPI_QUAD_NOTHING_AT_ALL\n");
}

TEST_F(PeltraInterfaceHandlersTest, SubGroupRowsWorkFromTheTransmitBusPrimary) {
  // Channel 1, bus bit 12: the 44-wide primary takes it, and of its sub-groups the data bus
  // (bit 11: every lane of 11 drops its last position) takes it too.
  const unsigned ch1 = static_cast<unsigned>(m_builder->get_hssi_index(QUAD_ICD, BT(218), 1));
  EXPECT_TRUE(m_builder->handle_hssi_interface_rpi(m_die.get(), "RPI_QUAD_TXD_CH112", QUAD, QUAD_ICD, 8));
  std::vector<DUMB_BIT> bits = dumb_bits();
  std::sort(bits.begin(), bits.end());
  EXPECT_EQ(bits, (std::vector<DUMB_BIT>{{1691, 11, 218, ch1, 8}, {1692, 12, 218, ch1, 8}}));
  EXPECT_TRUE(report_texts().empty()) << ::testing::PrintToString(report_texts());
}

// The instance of the block that a line of quad 1 (ICD 11) names by its channel (-1: none), on
// the fixture's device: every kind numbers its blocks in the device's instance order, quad 0's
// first. The quad's record lies at Y 1000 (quad 0's at 3000); its channels' blocks sit 0, 254,
// 1016 and 1270 above it, the central slots 508 and 762 above it, so channel c is the fifth
// to eighth block of its kind, central slot s the third or fourth; the CMU and the two central
// clock dividers come once per quad. The AUX, the LC blocks and the hard IP (at the LC
// record's place, 210 above it on the fixture's base device) come once.
unsigned instance_on_fixture(int block_type, int channel) {
  switch (block_type) {
    case 217:  // RX and TX PCS, RX and TX PMA, CDR PLL, channel clock divider
    case 218:
    case 219:
    case 220:
    case 229:
    case 238:
      return 4 + static_cast<unsigned>(channel);
    case 221:  // central RX and TX PMA, central PLL
    case 222:
    case 233:
      return 2 + static_cast<unsigned>(channel);
    case 68:  // CMU, central enhanced and regular clock dividers
    case 239:
    case 240:
      return 1;
    case 71:  // AUX, LC PLL and CMU, hard IP
    case 227:
    case 231:
    case 232:
      return 0;
  }
  ADD_FAILURE() << "no instance rule for block type " << block_type;
  return 99;
}

// Every row of the RPI table, each through a name it takes on a line of its own block, where
// the bit must land (type, index, block type, the instance of the line's channel as the
// fixture's layout gives it); a bus row also at its last index and its first index past it,
// where nothing is written.
TEST_F(PeltraInterfaceHandlersTest, EveryRpiRowPlacesItsBitAndNothingPastItsWidth) {
  m_builder->build_hssi_interface_rpi_groups(m_die.get(), true);  // the hard-IP groups
  MSG_INTERNAL_ERROR::clear_reports();
  constexpr unsigned AUX_ICD = 40;
  constexpr unsigned LC_ICD = 30;
  const char* const AUX = "DURNE_HSSI_AUX";
  const char* const LC = "DURNE_HSSI_LC";
  // A landing: group type, index, block type and the channel the line names (-1: none).
  struct HIT {
    int type, index, block, channel;
  };
  struct CASE {
    std::string name;
    const char* block_name;
    std::vector<HIT> hits;  // none: a bus index past the row's width
  };
  std::vector<CASE> cases = {
      // Receive (217) and transmit (218) PCS side, channel 1.
      {"RPI_QUAD_A1A2_SIZE1", QUAD, {{1656, -1, 217, 1}}},
      {"RPI_QUAD_BITLOC_REV_EN1", QUAD, {{1665, -1, 217, 1}}},
      {"RPI_QUAD_BITSLIP1", QUAD, {{1658, -1, 217, 1}}},
      {"RPI_QUAD_BYTE_REV_EN1", QUAD, {{1666, -1, 217, 1}}},
      {"RPI_QUAD_BYTORDPLD1", QUAD, {{1661, -1, 217, 1}}},
      {"RPI_QUAD_CMPFIFOURST1", QUAD, {{1668, -1, 217, 1}}},
      {"RPI_QUAD_EIDLEINFERSEL_CH12", QUAD, {{1677, 2, 218, 1}}},
      {"RPI_QUAD_EIDLEINFERSEL_CH13", QUAD, {}},
      {"RPI_QUAD_ENCDT1", QUAD, {{1657, -1, 217, 1}}},
      {"RPI_QUAD_PHFIFOURST_RX1", QUAD, {{1667, -1, 217, 1}}},
      {"RPI_QUAD_PHFIFOURST_TX1", QUAD, {{1699, -1, 218, 1}}},
      {"RPI_QUAD_WRDISABLE_RX1", QUAD, {{1663, -1, 217, 1}}},
      {"RPI_QUAD_WRENABLE_TX1", QUAD, {{1703, -1, 218, 1}}},
      {"RPI_QUAD_RDDISABLE_TX1", QUAD, {{1702, -1, 218, 1}}},
      {"RPI_QUAD_RDENABLE_RX1", QUAD, {{1662, -1, 217, 1}}},
      {"RPI_QUAD_PLD_RX_CLK1", QUAD, {{1655, -1, 217, 1}}},
      {"RPI_QUAD_PLD_TX_CLK1", QUAD, {{1701, -1, 218, 1}}},
      {"RPI_QUAD_POLINV_RX1", QUAD, {{1664, -1, 217, 1}}},
      {"RPI_QUAD_POLINV_TX1", QUAD, {{1700, -1, 218, 1}}},
      {"RPI_QUAD_TXELECIDLE1", QUAD, {{1698, -1, 218, 1}}},
      {"RPI_QUAD_TXDEEMPH1", QUAD, {{1704, -1, 218, 1}}},
      {"RPI_QUAD_TXDETECTRXLOOPBACK1", QUAD, {{1697, -1, 218, 1}}},
      {"RPI_QUAD_TXMARGIN_CH12", QUAD, {{1705, 2, 218, 1}}},
      {"RPI_QUAD_TXMARGIN_CH13", QUAD, {}},
      {"RPI_QUAD_TXSWING1", QUAD, {{1706, -1, 218, 1}}},
      {"RPI_QUAD_TX_BOUNDARY_SEL_CH14", QUAD, {{1707, 4, 218, 1}}},
      {"RPI_QUAD_TX_BOUNDARY_SEL_CH15", QUAD, {}},
      {"RPI_QUAD_REV_LOOPBK1", QUAD, {{1689, -1, 218, 1}}},
      {"RPI_QUAD_RXPOLARITY1", QUAD, {{1288, -1, 217, 1}}},
      {"RPI_QUAD_POWERDOWN_CH11", QUAD, {{1696, 1, 218, 1}}},
      {"RPI_QUAD_POWERDOWN_CH12", QUAD, {}},
      {"RPI_QUAD_PRBS_CID_EN1", QUAD, {{1708, -1, 218, 1}}},
      {"RPI_QUAD_RATE1", QUAD, {{1709, -1, 217, 1}}},
      {"RPI_QUAD_LTR1", QUAD, {{1674, -1, 217, 1}}},
      // PMA side: receive (219) and transmit (220) channels, CMU channels (221, 222).
      {"RPI_PLD_SIDE_CH1_FREQLOCK", QUAD, {{1678, -1, 219, 1}}},
      {"RPI_PLD_SIDE_CMU1_FREQLOCK", QUAD, {{1678, -1, 221, 1}}},
      {"RPI_PLD_SIDE_CH1_CRU_LTD", QUAD, {{1672, -1, 219, 1}}},
      {"RPI_PLD_SIDE_CMU0_LTD", QUAD, {{1672, -1, 221, 0}}},
      {"RPI_QUAD_LTD1", QUAD, {{1673, -1, 219, 1}}},  // a PCS-side name on the PMA block
      {"RPI_PLD_SIDE_CH1_CRU_LTR", QUAD, {{1674, -1, 219, 1}}},
      {"RPI_PLD_SIDE_CMU0_LTR", QUAD, {{1674, -1, 221, 0}}},
      {"RPI_PLD_SIDE_CH1_TX_DET_RX", QUAD, {{1710, -1, 220, 1}}},
      {"RPI_PLD_SIDE_CMU1_TX_DET_RX", QUAD, {{1710, -1, 222, 1}}},
      {"RPI_PLD_SIDE_CH1_TX_ELEC_IDL", QUAD, {{1698, -1, 220, 1}}},
      {"RPI_PLD_SIDE_CMU0_TX_ELEC_IDL", QUAD, {{1698, -1, 222, 0}}},
      {"RPI_PLD_SIDE_CH1_RS_LPBK", QUAD, {{1669, -1, 219, 1}}},
      {"RPI_PLD_SIDE_CMU1_RS_LPBK", QUAD, {{1669, -1, 221, 1}}},
      {"RPI_QUAD_S_LPBK1", QUAD, {{1670, -1, 219, 1}}},
      {"RPI_PLD_SIDE_CH1_RTESTBUS_SEL3", QUAD, {{1711, 3, 219, 1}}},
      {"RPI_PLD_SIDE_CH1_RTESTBUS_SEL4", QUAD, {}},
      {"RPI_PLD_SIDE_CMU0_RTESTBUS_SEL2", QUAD, {{1711, 2, 221, 0}}},
      {"RPI_PLD_SIDE_CMU0_RTESTBUS_SEL3", QUAD, {}},
      {"RPI_PLD_SIDE_CH1_ADAPT_CAPTURE", QUAD, {{1680, -1, 219, 1}}},
      {"RPI_PLD_SIDE_CH1_ADCE_STANDBY", QUAD, {{1681, -1, 219, 1}}},
      // The quad's CMU (68): indices 4 and 5 are the CMUs', the channels fill the rest.
      {"RPI_QUAD_RX_DET_CLK_CMU1", QUAD, {{1718, 5, 68, -1}}},
      {"RPI_QUAD_RX_DET_CLK_CH3", QUAD, {{1718, 3, 68, -1}}},
      {"RPI_QUAD_MDC", QUAD, {{1721, -1, 68, -1}}},
      {"RPI_QUAD_MDIO_DIS", QUAD, {{1720, -1, 68, -1}}},
      {"RPI_QUAD_MDIO_IN", QUAD, {{1722, -1, 68, -1}}},
      {"RPI_QUAD_PLLURST", QUAD, {{1719, -1, 68, -1}}},
      {"RPI_QUAD_PMA_CRAM_TEST", QUAD, {{1724, -1, 68, -1}}},
      {"RPI_QUAD_RXURSTCMU1", QUAD, {{1715, 5, 68, -1}, {1716, 1, 68, -1}}},
      {"RPI_QUAD_RXURSTPMA3", QUAD, {{1715, 3, 68, -1}}},
      {"RPI_QUAD_RXURSTPCS3", QUAD, {{1713, 3, 68, -1}}},
      {"RPI_QUAD_TXURSTPCS3", QUAD, {{1714, 3, 68, -1}}},
      {"RPI_QUAD_UCMURX_PDB1", QUAD, {{1717, 5, 68, -1}}},
      {"RPI_QUAD_URX_PDB2", QUAD, {{1717, 2, 68, -1}}},
      {"RPI_QUAD_SCAN_MODE_N", QUAD, {{1725, -1, 68, -1}}},
      {"RPI_QUAD_SCAN_SHIFT_N", QUAD, {{1726, -1, 68, -1}}},
      {"RPI_QUAD_SER_SHIFT_LOAD", QUAD, {{1723, -1, 68, -1}}},
      // Early EIOS, PLD clock, PCIe switch (with its sub-groups) and the digital reference clock.
      {"RPI_PLD_SIDE_CH1_EARLY_EIOS", QUAD, {{1679, -1, 229, 1}}},
      {"RPI_PLD_SIDE_CMU1_EARLY_EIOS", QUAD, {{1679, -1, 233, 1}}},
      {"RPI_PLD_SIDE_CH1_PLDCLK", QUAD, {{1727, -1, 229, 1}}},
      {"RPI_PLD_SIDE_CMU0_PLDCLK", QUAD, {{1727, -1, 233, 0}}},
      {"RPI_PLD_SIDE_CH1_PCIE_SW", QUAD, {{1728, -1, 238, 1}, {1728, -1, 229, 1}}},
      {"RPI_PLD_SIDE_CMU0_PCIE_SW", QUAD, {{1728, -1, 239, 0}, {1728, -1, 233, 0}}},
      {"RPI_PLD_SIDE_CMU1_PCIE_SW", QUAD, {{1728, -1, 240, 1}, {1728, -1, 233, 1}}},
      {"RPI_QUAD_REFCLK_DIG", QUAD, {{1729, -1, 239, 0}}},
      // The 44-wide transmit bus and its sub-groups, the two PMA data-in buses.
      {"RPI_QUAD_TXD_CH141", QUAD, {{1692, 41, 218, 1}, {1691, 38, 218, 1}, {1693, 3, 218, 1}}},
      {"RPI_QUAD_TXD_CH142", QUAD, {{1692, 42, 218, 1}, {1691, 39, 218, 1}, {1694, 3, 218, 1}}},
      {"RPI_QUAD_TXD_CH143", QUAD, {{1692, 43, 218, 1}, {1695, 3, 218, 1}}},
      {"RPI_PLD_SIDE_CH1_DIN19", QUAD, {{1691, 19, 220, 1}}},
      {"RPI_PLD_SIDE_CH1_DIN20", QUAD, {}},
      {"RPI_PLD_SIDE_CMU1_DIN19", QUAD, {{1691, 19, 222, 1}}},
      {"RPI_PLD_SIDE_CMU1_DIN20", QUAD, {}},
      // AUX (71) and LC (232, 231).
      {"RPI_AUX_CAL_CLK", AUX, {{1825, -1, 71, -1}}},
      {"RPI_AUX_CAL_PDB", AUX, {{1826, -1, 71, -1}}},
      {"RPI_AUX_AUX_PLD_TEST_CNTL", AUX, {{1827, -1, 71, -1}}},
      {"RPI_CMU_CRU_URST", LC, {{1828, -1, 232, -1}}},
      {"RPI_CMU_PLL_URST", LC, {{1829, -1, 232, -1}}},
      {"RPI_CMU_RTESTBUS_SEL2", LC, {{1830, 2, 232, -1}}},
      {"RPI_CMU_RTESTBUS_SEL3", LC, {}},
      {"RPI_PLDCLK", LC, {{1831, -1, 231, -1}}},
  };
  // The hard IP's rows, types 1736 on in order, with their widths (0: one signal).
  struct HIP_ROW {
    const char* pattern;
    int width;
  };
  const HIP_ROW hip_rows[] = {
      {"BIST_SCANEN", 0},
      {"BIST_SCANIN", 0},
      {"BIST_TESTEN", 0},
      {"BISTEN_RCV0", 0},
      {"BISTEN_RCV1", 0},
      {"BISTEN_RPL", 0},
      {"SCAN_MODE_N", 0},
      {"CORE_CLK_IN", 0},
      {"CORE_CRST", 0},
      {"CORE_POR", 0},
      {"CORE_RST", 0},
      {"CORE_SRST", 0},
      {"CPL_ERR", 7},
      {"CPL_PENDING", 0},
      {"MRAM_REGSCANEN", 0},
      {"MRAM_REGSCANIN", 0},
      {"MRAM_HIP_TEST_ENABLE", 0},
      {"DBG_PIPEX1_RX", 15},
      {"DL_ASPM_CR0", 0},
      {"DL_COMCLK_REG", 0},
      {"DL_CTRL_LINK2", 13},
      {"DL_DATA_UPFC", 12},
      {"DL_HDR_UPFC", 8},
      {"DL_INH_DLLP", 0},
      {"DL_MAXPLOAD_DCR", 3},
      {"DL_REQ_PHYCFG", 4},
      {"DL_REQ_PHYPM", 4},
      {"DL_REQ_UPFC", 0},
      {"DL_REQ_WAKE", 0},
      {"DL_RX_ECRCCHK", 0},
      {"DL_SND_UPFC", 0},
      {"DL_TX_REQ_PM", 0},
      {"DL_TX_TYP_PM", 3},
      {"DL_TXCFG_EXTSY", 0},
      {"DL_TYP_UPFC", 2},
      {"DL_VC_CTRL", 8},
      {"DL_VCID_MAP", 24},
      {"DL_VCID_UPFC", 3},
      {"HIP_MDC", 0},
      {"HIP_MDIO_DIS", 0},
      {"HIP_MDIO_IN", 0},
      {"HIP_SER_SHIFT_LOAD", 0},
      {"LMI_ADDR", 12},
      {"LMI_DIN", 32},
      {"LMI_RDEN", 0},
      {"LMI_WREN", 0},
      {"MODE", 2},
      {"PHY_RST", 0},
      {"PHY_SRST", 0},
      {"PLD_CLK", 0},
      {"PLD_RST", 0},
      {"PLD_SRST", 0},
      {"RX_MASK_VC0", 0},
      {"RX_MASK_VC1", 0},
      {"RX_READY_VC0", 0},
      {"RX_READY_VC1", 0},
      {"SCAN_EN", 0},
      {"SWDN_IN", 3},
      {"SWUP_IN", 7},
      {"TEST_IN_HIP", 40},
      {"TL_AER_MSI_NUM", 5},
      {"TL_APP_INTA_STS", 0},
      {"TL_APP_MSI_NUM", 5},
      {"TL_APP_MSI_REQ", 0},
      {"TL_APP_MSI_TC", 3},
      {"TL_HPG_CTRLER", 5},
      {"TL_PEX_MSI_NUM", 5},
      {"TL_PM_AUXPWR", 0},
      {"TL_PM_DATA", 10},
      {"TL_PM_EVENT", 0},
      {"TL_PME_TO_CR", 0},
      {"TL_SLOTCLK_CFG", 0},
      {"TX_DATA_VC0_0", 64},
      {"TX_DATA_VC0_1", 64},
      {"TX_DATA_VC1_0", 64},
      {"TX_DATA_VC1_1", 64},
      {"TX_EOP_VC0_0", 0},
      {"TX_EOP_VC0_1", 0},
      {"TX_EOP_VC1_0", 0},
      {"TX_EOP_VC1_1", 0},
      {"TX_ERR_VC0", 0},
      {"TX_ERR_VC1", 0},
      {"TX_SOP_VC0_0", 0},
      {"TX_SOP_VC0_1", 0},
      {"TX_SOP_VC1_0", 0},
      {"TX_SOP_VC1_1", 0},
      {"TX_VALID_VC0", 0},
      {"TX_VALID_VC1", 0},
      {"EXTRAIN", 12},
  };
  ASSERT_EQ(std::size(hip_rows), 89u);
  for (std::size_t k = 0; k < std::size(hip_rows); ++k) {
    const HIP_ROW& row = hip_rows[k];
    const int type = 1736 + static_cast<int>(k);
    const std::string name = std::string("OCTAL_") + row.pattern;
    if (row.width == 0) {
      cases.push_back({name, QUAD, {{type, -1, 227, -1}}});
      continue;
    }
    cases.push_back({name + std::to_string(row.width - 1), QUAD, {{type, row.width - 1, 227, -1}}});
    cases.push_back({name + std::to_string(row.width), QUAD, {}});
  }

  auto icd_of = [&](const char* block_name) {
    return block_name == AUX ? AUX_ICD : block_name == LC ? LC_ICD : QUAD_ICD;
  };
  const std::vector<std::string> past_width = {"bus_index >=0 && bus_index <static_cast<DWORD>(m_index_size)",
                                               "ret != NULL", "arch_group_dumb != NULL"};
  int address = 5000;
  for (const CASE& c : cases) {
    ++address;
    MSG_INTERNAL_ERROR::clear_reports();
    const unsigned icd = icd_of(c.block_name);
    EXPECT_TRUE(m_builder->handle_hssi_interface_rpi(m_die.get(), c.name, c.block_name, icd, address)) << c.name;
    std::vector<DUMB_BIT> expected;
    for (const HIT& h : c.hits) {
      expected.emplace_back(h.type, h.index, h.block, instance_on_fixture(h.block, h.channel), address);
    }
    std::vector<DUMB_BIT> landed;
    for (const DUMB_BIT& bit : dumb_bits())
      if (std::get<4>(bit) == address) landed.push_back(bit);
    std::sort(expected.begin(), expected.end());
    std::sort(landed.begin(), landed.end());
    EXPECT_EQ(landed, expected) << c.name;
    EXPECT_EQ(report_texts(), c.hits.empty() ? past_width : std::vector<std::string>{}) << c.name;
  }
  EXPECT_EQ(cases.size(), 212u);
  EXPECT_EQ(interface_file(), "<none>");
}

}  // namespace
