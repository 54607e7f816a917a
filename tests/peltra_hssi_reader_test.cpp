// The PELTRA transceiver "$CRAM" readers on the two-quad device of tests/data/peltra_hssi:
// the CSR name rules, the name tests, the placement primitives, and the PMA, LC, AUX and
// misc readers with the handler chains watched by a spy builder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "fabgen3_peltra_hssi.h"
#include "fabgen_device.h"
#include "mem_export.h"
#include "test_support.h"

namespace {

using json = nlohmann::json;
using BUILDER = FABGEN3_PELTRA_HSSI_BUILDER;
using TEXTS = std::vector<std::string>;

constexpr ASMDB_ARCH_GROUP_TYPE GT(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE BT(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr FABGEN_AG_SEARCH_TYPE WRAPPED = static_cast<FABGEN_AG_SEARCH_TYPE>(2);
constexpr FABGEN_AG_SEARCH_TYPE PLAIN = static_cast<FABGEN_AG_SEARCH_TYPE>(0);

const std::string DEVICE_FILE = std::string(FABGEN_TEST_DATA_DIR) + "/peltra_hssi/device.json";

// The fixture with its quads named as the PMA lines name them (ICD indices 10 and 11); the LC
// tank is "DURNE_HSSI_LC" (30), the AUX block "DURNE_HSSI_AUX" (40), the CMU feedback block
// "DURNE_HSSI_CMU" (50), the corner and center IQ taps (51, 52).
std::string device_text() {
  std::string text = json::parse(read_file(DEVICE_FILE)).dump();
  for (const char* quad : {"QUAD_0", "QUAD_1"}) {
    const std::string from = std::string("\"") + quad + "\"";
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), std::string("\"DURNE_HSSI_PMA_") + quad + "\"");
  }
  return text;
}
const char* const Q0 = "DURNE_HSSI_PMA_QUAD_0";
const char* const Q1 = "DURNE_HSSI_PMA_QUAD_1";

// Records every handler call of the readers' chains ("handler name arguments") and answers
// true for the handlers named in `takers`.
class SPY_BUILDER : public BUILDER {
 public:
  using BUILDER::BUILDER;
  TEXTS calls;
  std::set<std::string> takers;

  bool answer(const std::string& handler, const std::string& arguments) {
    calls.push_back(handler + " " + arguments);
    return takers.count(handler) != 0;
  }
  static std::string args(const std::string& name, int bit_address, unsigned icd_index, int channel) {
    return name + " " + std::to_string(bit_address) + " " + std::to_string(static_cast<int>(icd_index)) + " " +
           std::to_string(channel);
  }
  static std::string iargs(const std::string& name, const std::string& block, unsigned icd_index, int bit_address) {
    return name + " " + block + " " + std::to_string(static_cast<int>(icd_index)) + " " + std::to_string(bit_address);
  }
  bool handle_quad_hip_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c) override {
    return answer("hip", args(n, a, i, c));
  }
  bool handle_quad_tx_pcs_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c, unsigned,
                                       unsigned) override {
    return answer("tx_pcs", args(n, a, i, c));
  }
  bool handle_quad_rx_pcs_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c, unsigned,
                                       unsigned) override {
    return answer("rx_pcs", args(n, a, i, c));
  }
  bool handle_quad_cmu_pcs_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c, unsigned,
                                        unsigned) override {
    return answer("cmu_pcs", args(n, a, i, c));
  }
  bool handle_quad_tx_pma_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c, unsigned,
                                       unsigned) override {
    return answer("tx_pma", args(n, a, i, c));
  }
  bool handle_quad_rx_pma_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c, unsigned,
                                       unsigned) override {
    return answer("rx_pma", args(n, a, i, c));
  }
  bool handle_quad_cmu_pma_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c, unsigned,
                                        unsigned) override {
    return answer("cmu_pma", args(n, a, i, c));
  }
  bool handle_quad_pll_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c, unsigned, unsigned) override {
    return answer("pll", args(n, a, i, c));
  }
  bool handle_quad_clkdiv_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c, unsigned,
                                       unsigned) override {
    return answer("clkdiv", args(n, a, i, c));
  }
  bool handle_dedicated_clock_paths_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c, unsigned,
                                                 unsigned) override {
    return answer("dcp", args(n, a, i, c));
  }
  bool handle_rpi_bit(ASMDB_DIE*, const std::string& n, const std::string& b, unsigned i, int a) override {
    return answer("rpi", iargs(n, b, i, a));
  }
  bool handle_hssi_interface_pma_pcs(ASMDB_DIE*, const std::string& n, const std::string& b, unsigned i,
                                     int a) override {
    return answer("pma_pcs", iargs(n, b, i, a));
  }
  bool handle_hssi_interface_rpcsbypss(ASMDB_DIE*, const std::string& n, const std::string& b, unsigned i,
                                       int a) override {
    return answer("rpcsbypss", iargs(n, b, i, a));
  }
  bool handle_hssi_interface_rpmadirect(ASMDB_DIE*, const std::string& n, const std::string& b, unsigned i,
                                        int a) override {
    return answer("rpmadirect", iargs(n, b, i, a));
  }
  bool handle_hssi_interface_aux_lc(ASMDB_DIE*, const std::string& n, const std::string& b, unsigned i,
                                    ASMDB_ARCH_GROUP_BLOCK_TYPE t, int a) override {
    return answer("aux_lc", iargs(n, b, i, a) + " " + std::to_string(static_cast<int>(t)));
  }
  bool handle_hip_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c) override {
    return answer("hip_bit", args(n, a, i, c));
  }
  bool handle_lc_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c) override {
    return answer("lc_bit", args(n, a, i, c));
  }
  bool handle_hssi_aux_bit(ASMDB_DIE*, std::string& n, int a, unsigned i) override {
    return answer("aux_bit", args(n, a, i, 0));
  }
  bool handle_hssi_misc_standard_bit(ASMDB_DIE*, std::string& n, int a, unsigned i, int c, unsigned,
                                     unsigned) override {
    return answer("misc", args(n, a, i, c));
  }
};

// The handler names of the calls, in order.
TEXTS handlers_of(const TEXTS& calls) {
  TEXTS out;
  for (const std::string& call : calls) out.push_back(call.substr(0, call.find(' ')));
  return out;
}

const TEXTS kPmaChain = {"hip",     "tx_pcs", "rx_pcs", "cmu_pcs", "tx_pma", "rx_pma",
                         "cmu_pma", "pll",    "clkdiv", "dcp",     "rpi",    "pma_pcs"};

class PeltraHssiReaderTest : public QUIET_HOST_TEST {
 protected:
  void TearDown() override {
    m_parser.reset();
    m_file.reset();
    m_spy.reset();
    m_builder.reset();
    m_die.reset();
    m_device.reset();
    DEV_PART_MANAGER::clear_base_devices();
    QUIET_HOST_TEST::TearDown();
  }

  void load() {
    m_device = std::make_unique<FABGEN_DEVICE>();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(device_text(), "peltra_hssi", *m_device, error)) << error;
    m_spy.reset(MEM_NEW("TEST", "tests/peltra_hssi_reader_test", SPY_BUILDER, &m_device->basic_info,
                        &m_device->die_info, m_device->dirt));
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // The real builder on a die with the container links built.
  void build() {
    load();
    m_builder.reset(MEM_NEW("TEST", "tests/peltra_hssi_reader_test", BUILDER, &m_device->basic_info,
                            &m_device->die_info, m_device->dirt));
    m_die.reset(MEM_NEW("TEST", "tests/peltra_hssi_reader_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_builder->build_hssi_groups(m_die.get());
    MSG_INTERNAL_ERROR::clear_reports();
  }
  // Reads "$CRAM" lines (and what follows them) with the spy's dispatcher.
  bool read(const std::string& lines) {
    m_file = rba_text("$CRAM\n" + lines);
    m_parser = parser_at_first_line(*m_file, &m_device->basic_info, &m_device->die_info);
    m_spy->calls.clear();
    MSG_INTERNAL_ERROR::clear_reports();
    CERR.clear_captured();
    return m_spy->read_rba_cram_hssi(*m_file, m_parser.get(), nullptr);
  }

  std::unique_ptr<FABGEN_DEVICE> m_device;
  OBJECT_PTR<SPY_BUILDER> m_spy;
  OBJECT_PTR<BUILDER> m_builder;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// ================================================================ CSR names and name tests

TEST_F(PeltraHssiReaderTest, NormalisedCsrNames) {
  load();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"UQ_CSR_CHNL_IN_CH2_X", "CSR_CHNL_IN_CH2_X"},
      {"DQ_CSR_CENTRL_IN400", "CSR_CENTRL_IN400"},
      {"DQ_RTX_OB_PDB", "RTX_OB_PDB"},
      {"RX_UQ_FOO", "UQ_FOO"},  // a mid-name marker cuts the first three characters all the same
      {"AB_DQ_", "DQ_"},
      {"RTX_OB_PDB", "RTX_OB_PDB"},
      {"UQX_CSR", "UQX_CSR"},
      {"", ""},
  };
  for (const auto& [name, expected] : cases) {
    std::string text = name;
    m_spy->normalize_csr_name(text);
    EXPECT_EQ(text, expected) << name;
  }
  EXPECT_TRUE(report_texts().empty());
}

TEST_F(PeltraHssiReaderTest, ChannelOfACsrName) {
  load();
  const std::string kRange = "(channel_index >= 0) && (channel_index < 4)";
  struct CASE {
    const char* name;
    int channel;
    TEXTS reports;
  };
  const std::vector<CASE> cases = {
      {"CSR_CHNL_IN_RESERVED_AB3", 3, {}},         // the character at 23
      {"CSR_CHNL_IN_RESERVED_AB5X", 5, {kRange}},  // reported, given all the same
      {"CSR_CHNL_IN_RESERVED_ABX", 0, {}},         // no digit: gen_atoi's 0
      {"CSR_CHNL_IN_RESERVED12", 0, {}},           // too short for 23: the row does not match
      {"CSR_CHNL_IN_RESERVED_CH", 0, {}},          // too short, and no later row matches
      {"CSR_CENTRL_IN_RESERVED16", 1, {}},
      {"CSR_CENTRL_IN_RESERVED23", 1, {}},
      {"CSR_CENTRL_IN_RESERVED24", 0, {}},
      {"CSR_CENTRL_IN_RESERVED400", 0, {}},  // row 2 decides before row 4
      {"CSR_CHNL_IN_CH2_FOO", 2, {}},
      {"CSR_CHNL_IN_CH7", 7, {kRange}},
      // Numbers are read whole: "CH31" is no channel 3, "CH03" channel 3.
      {"CSR_CHNL_IN_CH31_POWDNT", 31, {kRange}},
      {"CSR_CHNL_IN_CH03_X", 3, {}},
      {"CSR_CHNL_IN_RESERVED_AB12X", 12, {kRange}},
      {"CH20_IQCLKEN3", 20, {}},
      {"CH11_RGPLLEN0", 11, {}},
      {"CHX_GCLKEN1", 0, {}},     // no number: channel 0
      {"CSR_CHNL_IN_CH", 0, {}},  // nothing at 14: the empty text
      {"CSR_CENTRL_IN320", 1, {}},
      {"CSR_CENTRL_IN639", 1, {}},
      {"CSR_CENTRL_IN640", 0, {}},
      {"CSR_CENTRL_IN12", 0, {}},
      {"CH3_IQCLKEN", 3, {}},
      {"XX7_RGPLLEN", 7, {}},  // the lane rows are not range-checked
      {"AB1_GCLKEN", 1, {}},
      {"RPMA_FOO500", 0, {}},  // no trailing-number rule outside "CSR_CENTRL_IN"
      {"", 0, {}},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    std::string name = c.name;
    EXPECT_EQ(m_spy->extract_channel_index(name), c.channel) << c.name;
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(report_texts(), c.reports) << c.name;
  }
}

TEST_F(PeltraHssiReaderTest, NopAndHardIpNames) {
  load();
  const std::vector<std::pair<std::string, bool>> nop = {
      {"RPMA_RESERVED3", false},
      {"RPMA_RESERVED4", true},
      {"RPMA_RESERVED5", true},
      {"RPMA_RESERVED31", false},
      {"RPMA_RESERVED32", true},
      {"RCMUN_RESERVED1", true},
      {"RCMUN_RESERVED18", false},
      {"XRPMA_RESERVED3", true},
      {"CMU_RRESERVED7", false},
      {"CSR_HIP_IN_RESERVED2", false},
      {"CSR_HIP_IN_NU_2", true},
      {"RMENU_X", true},
      {"X_NU", true},
      {"PMA_SIDE_RBIASDFT", true},
      {"PMA_SIDE_RBIASDFT3", true},
      {"RTX_OB_PDB", false},
      {"NU", false},
      {"", false},
  };
  for (const auto& [name, expected] : nop) EXPECT_EQ(m_spy->is_csr_nop(name), expected) << name;
  const std::vector<std::pair<std::string, bool>> hip = {
      {"HIP_PORT_ADDR3", true}, {"CSR_HIP_IN1", true}, {"X_HIP", true}, {"XHIP_", true},
      {"HIPX", false},          {"CHIP", false},       {"", false},
  };
  for (const auto& [name, expected] : hip) EXPECT_EQ(m_spy->is_hip_cram(name), expected) << name;
}

// ================================================================ placement primitives

TEST_F(PeltraHssiReaderTest, PrimitivesSetTheBitAtTheBlocksInstance) {
  build();
  BUILDER& b = *m_builder;
  ASMDB_DIE* die = m_die.get();
  b.build_pma_quad_arch_typical_encoded_mux(die, GT(1901), 4, -1, BT(220), 3);
  b.build_pma_quad_arch_typical_stlmapped(die, GT(1902), 4, -1, BT(220), 2, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  b.build_pma_quad_arch_dumb_mux(die, GT(1903), 4, true, -1, BT(220));
  b.build_single_headed_arch_dumb_mux(die, GT(1904), 1, true, -1, BT(71));
  MSG_INTERNAL_ERROR::clear_reports();

  ASMDB_ARCH_GROUP_STD* std_group = fabgen_find_arch_group_std(die, GT(1901), -1, BT(220), WRAPPED);
  ASMDB_ARCH_GROUP_STLMAP* stlmap = fabgen_find_arch_group_stlmap(die, GT(1902), -1, BT(220), WRAPPED);
  ASMDB_ARCH_GROUP_DUMB* dumb = fabgen_find_arch_group_dumb(die, GT(1903), -1, BT(220), WRAPPED);
  ASMDB_ARCH_GROUP_DUMB* aux = fabgen_find_arch_group_dumb(die, GT(1904), -1, BT(71), PLAIN);
  ASSERT_TRUE(std_group != nullptr && stlmap != nullptr && dumb != nullptr && aux != nullptr);

  // Quad 1 (ICD index 11), channel 2: a block of the second quad.
  const int block = b.get_hssi_index(11u, BT(220), 2);
  ASSERT_GE(block, 4);
  b.handle_arch_std(die, 600, GT(1901), BT(220), -1, 11, 2, 1, WRAPPED);
  b.handle_arch_stlmap(die, 601, GT(1902), BT(220), -1, 11, 2, 1, WRAPPED);
  b.handle_arch_dumb(die, 602, GT(1903), BT(220), -1, 11, 2, WRAPPED);
  // The AUX block takes no channel: -1 reaches the lookup as -1.
  b.handle_arch_dumb(die, 603, GT(1904), BT(71), -1, 40, static_cast<unsigned>(-1), PLAIN);
  EXPECT_TRUE(report_texts().empty());
  const unsigned at = static_cast<unsigned>(block);
  EXPECT_EQ(mux_values(std_group->get_mux(at, 0)), (std::vector<int>{-1, 600, -1}));
  EXPECT_EQ(mux_values(stlmap->get_mux(at, 0)), (std::vector<int>{-1, 601}));
  EXPECT_EQ(dumb->get_bit_value(at), 602);
  EXPECT_EQ(aux->get_bit_value(0), 603);
}

TEST_F(PeltraHssiReaderTest, PrimitivesOnMissingGroupsAndMissingBlocks) {
  build();
  BUILDER& b = *m_builder;
  ASMDB_DIE* die = m_die.get();
  b.build_pma_quad_arch_dumb_mux(die, GT(1903), 4, true, -1, BT(220));
  b.build_pma_quad_arch_typical_encoded_mux(die, GT(1901), 4, -1, BT(220), 3);
  ASMDB_ARCH_GROUP_DUMB* dumb = fabgen_find_arch_group_dumb(die, GT(1903), -1, BT(220), WRAPPED);
  ASMDB_ARCH_GROUP_STD* std_group = fabgen_find_arch_group_std(die, GT(1901), -1, BT(220), WRAPPED);
  ASSERT_TRUE(dumb != nullptr && std_group != nullptr);
  auto untouched = [&] {
    for (unsigned i = 0; i < dumb->get_num_stored_instances(); ++i)
      if (dumb->get_stored_bit_value(i) != -1) return false;
    for (unsigned i = 0; i < std_group->get_num_stored_instances(); ++i)
      if (mux_values(std_group->get_stored_mux(i, 0)) != std::vector<int>{-1, -1, -1}) return false;
    return true;
  };
  struct CASE {
    const char* what;
    std::function<void()> call;
    TEXTS reports;
  };
  const std::vector<CASE> cases = {
      // No group: one report, and the block is not even looked up (ICD 99 would report).
      {"std", [&] { b.handle_arch_std(die, 1, GT(1999), BT(220), -1, 99, 0, 0, WRAPPED); }, {"arch_group_std != NULL"}},
      {"stlmap",
       [&] { b.handle_arch_stlmap(die, 1, GT(1901), BT(220), -1, 99, 0, 0, WRAPPED); },
       {"arch_group_stlmap != NULL"}},
      {"dumb", [&] { b.handle_arch_dumb(die, 1, GT(1901), BT(220), -1, 99, 0, WRAPPED); }, {"arch_group_dumb != NULL"}},
      // A wrapped group is not found with the plain search.
      {"plain", [&] { b.handle_arch_dumb(die, 1, GT(1903), BT(220), -1, 10, 0, PLAIN); }, {"arch_group_dumb != NULL"}},
      // No block (reported by the lookup): nothing is written.
      {"no record", [&] { b.handle_arch_dumb(die, 2, GT(1903), BT(220), -1, 99, 0, WRAPPED); }, {"found"}},
      {"channel 4",
       [&] { b.handle_arch_std(die, 3, GT(1901), BT(220), -1, 10, 4, 0, WRAPPED); },
       {"Unexpected channel index"}},
      // The ICD index of a block name the RBA lookup did not know: no block, no further report.
      {"unknown name",
       [&] { b.handle_arch_dumb(die, 4, GT(1903), BT(220), -1, BUILDER::kNoIcdIndex, 0, WRAPPED); },
       {}},
  };
  for (const CASE& c : cases) {
    MSG_INTERNAL_ERROR::clear_reports();
    c.call();
    EXPECT_EQ(report_texts(), c.reports) << c.what;
    EXPECT_TRUE(untouched()) << c.what;
  }
  EXPECT_EQ(b.get_hssi_index(BUILDER::kNoIcdIndex, BT(220), 0), -1);
  // A mux bit past the group's mux is refused by the host (a report, no write).
  MSG_INTERNAL_ERROR::clear_reports();
  b.handle_arch_std(die, 5, GT(1901), BT(220), -1, 10, 0, 3, WRAPPED);
  EXPECT_EQ(report_texts().size(), 1u);
  EXPECT_TRUE(untouched());
}

// ================================================================ PMA reader

TEST_F(PeltraHssiReaderTest, APmaBitGoesThroughTheChainAndIsReportedWhenNoneTakesIt) {
  load();
  m_spy->process_hssi_quad_dprio_translation_tables("CSR_CHNL_IN_CH2_FOO", "RPMA_BAR");
  EXPECT_TRUE(read(cram(Q1, 77, "UQ_CSR_CHNL_IN_CH2_FOO") + "$CFF\n") == false);
  TEXTS expected;
  for (std::size_t i = 0; i < 10; ++i) expected.push_back(kPmaChain[i] + " RPMA_BAR 77 11 2");
  expected.push_back("rpi UQ_CSR_CHNL_IN_CH2_FOO DURNE_HSSI_PMA_QUAD_1 11 77");
  expected.push_back("pma_pcs UQ_CSR_CHNL_IN_CH2_FOO DURNE_HSSI_PMA_QUAD_1 11 77");
  EXPECT_EQ(m_spy->calls, expected);
  EXPECT_EQ(report_texts(), TEXTS{"Found unknown bit in PMA section: UQ_CSR_CHNL_IN_CH2_FOO mapped to RPMA_BAR"});

  // No translation: the handlers see the name as read, on both sides of the report.
  read(cram(Q0, 5, "RTX_OB_PDB1"));
  EXPECT_EQ(m_spy->calls.front(), "hip RTX_OB_PDB1 5 10 0");
  EXPECT_EQ(report_texts(), TEXTS{"Found unknown bit in PMA section: RTX_OB_PDB1 mapped to RTX_OB_PDB1"});
}

TEST_F(PeltraHssiReaderTest, TheFirstTakerEndsThePmaChain) {
  load();
  // Rows 13 and 14 only for their names.
  const std::vector<std::pair<std::string, TEXTS>> names = {
      {"RFOO", kPmaChain},
      {"X_RPCSBYPSS_Y",
       [] {
         TEXTS t = kPmaChain;
         t.push_back("rpcsbypss");
         return t;
       }()},
      {"X_RPMADIRECT",
       [] {
         TEXTS t = kPmaChain;
         t.push_back("rpmadirect");
         return t;
       }()},
      {"RPCSBYPSS_RPMADIRECT",
       [] {  // no "_RPCSBYPSS"
         TEXTS t = kPmaChain;
         t.push_back("rpmadirect");
         return t;
       }()},
  };
  for (const auto& [name, chain] : names) {
    read(cram(Q0, 1, name));
    EXPECT_EQ(handlers_of(m_spy->calls), chain) << name;
  }
  TEXTS full = kPmaChain;
  full.push_back("rpcsbypss");
  full.push_back("rpmadirect");
  for (std::size_t k = 0; k < full.size(); ++k) {
    m_spy->takers = {full[k]};
    read(cram(Q0, 1, "X_RPCSBYPSS_RPMADIRECT"));
    EXPECT_EQ(handlers_of(m_spy->calls), TEXTS(full.begin(), full.begin() + static_cast<long>(k) + 1)) << full[k];
    EXPECT_TRUE(report_texts().empty()) << full[k];
  }
}

TEST_F(PeltraHssiReaderTest, PmaNopNamesAreSkippedAfterTheQuadLookup) {
  load();
  m_spy->process_hssi_quad_dprio_translation_tables("RFOO", "RPMA_RESERVED7");
  m_spy->process_hssi_quad_dprio_translation_tables("RBAR", "RPMA_RESERVED3");
  // Skipped silently: a NOP name, a translation to one; "RPMA_RESERVED3" is placed.
  read(cram(Q0, 1, "RPMA_RESERVED5") + cram(Q0, 2, "DQ_RFOO") + cram(Q1, 3, "RBAR"));
  EXPECT_EQ(handlers_of(m_spy->calls).size(), kPmaChain.size());
  EXPECT_EQ(m_spy->calls.front(), "hip RPMA_RESERVED3 3 11 0");
  EXPECT_EQ(report_texts(), TEXTS{"Found unknown bit in PMA section: RBAR mapped to RPMA_RESERVED3"});
  // The quad is looked up first: a skipped line of an unknown quad is reported.
  read(cram("DURNE_HSSI_PMA_QUAD_9", 1, "RPMA_RESERVED5"));
  EXPECT_TRUE(m_spy->calls.empty());
  EXPECT_EQ(report_texts(), TEXTS{"Unrecognized index found in the RBA: DURNE_HSSI_PMA_QUAD_9"});
}

TEST_F(PeltraHssiReaderTest, AnUnknownQuadIsReportedOnEveryLineAndResolvesToNoBlock) {
  load();
  m_spy->takers = {"tx_pma"};
  read(cram("DURNE_HSSI_PMA_QUAD_9", 1, "RA") + cram("DURNE_HSSI_PMA_QUAD_9", 2, "RB"));
  const std::string no_icd = std::to_string(static_cast<int>(BUILDER::kNoIcdIndex));
  EXPECT_EQ(m_spy->calls.back(), "tx_pma RB 2 " + no_icd + " 0");
  EXPECT_EQ(report_texts(), (TEXTS{"Unrecognized index found in the RBA: DURNE_HSSI_PMA_QUAD_9",
                                   "Unrecognized index found in the RBA: DURNE_HSSI_PMA_QUAD_9"}));
  // A known quad's answer is kept for the file and forgotten with its tables.
  read(cram(Q1, 3, "RC") + cram(Q1, 4, "RD"));
  EXPECT_EQ(m_spy->calls.back(), "tx_pma RD 4 11 0");
  EXPECT_TRUE(report_texts().empty());
  m_spy->clear_rba_tables();
  read(cram(Q1, 3, "RC"));
  EXPECT_EQ(m_spy->calls.back(), "tx_pma RC 3 11 0");
}

// ================================================================ LC, AUX and misc readers

TEST_F(PeltraHssiReaderTest, LcBits) {
  load();
  read(cram("DURNE_HSSI_LC", 9, "CSR_HIP_IN3") + cram("DURNE_HSSI_LC", 10, "CMU_RDIV2"));
  EXPECT_EQ(m_spy->calls,
            (TEXTS{"hip_bit CSR_HIP_IN3 9 30 -1", "lc_bit CSR_HIP_IN3 9 30 -1", "rpi CSR_HIP_IN3 DURNE_HSSI_LC 30 9",
                   "aux_lc CSR_HIP_IN3 DURNE_HSSI_LC 30 9 232", "lc_bit CMU_RDIV2 10 30 -1",
                   "rpi CMU_RDIV2 DURNE_HSSI_LC 30 10", "aux_lc CMU_RDIV2 DURNE_HSSI_LC 30 10 232"}));
  EXPECT_EQ(report_texts(), (TEXTS{"Found unknown H_CFF_HIP_LC bit in LC section: CSR_HIP_IN3",
                                   "Found unknown H_CFF_HIP_LC bit in LC section: CMU_RDIV2"}));
  m_spy->takers = {"lc_bit"};
  read(cram("DURNE_HSSI_LC", 9, "HIP_X"));
  EXPECT_EQ(handlers_of(m_spy->calls), (TEXTS{"hip_bit", "lc_bit"}));
  EXPECT_TRUE(report_texts().empty());
  // NOP before the lookup: an unknown tank's NOP line is silent; "CMU_RRESERVED" is no NOP.
  m_spy->takers.clear();
  read(cram("DURNE_HSSI_LC_9", 1, "LC_RESERVED1") + cram("DURNE_HSSI_LC_9", 2, "X_NU"));
  EXPECT_TRUE(m_spy->calls.empty());
  EXPECT_TRUE(report_texts().empty());
  read(cram("DURNE_HSSI_LC", 1, "CMU_RRESERVED1"));
  EXPECT_EQ(m_spy->calls.size(), 3u);
}

TEST_F(PeltraHssiReaderTest, AuxBits) {
  load();
  read(cram("DURNE_HSSI_AUX", 4, "RPI_X") + cram("DURNE_HSSI_AUX", 5, "RSVD_NU_1") +
       cram("DURNE_HSSI_AUX", 6, "RZCAL"));
  EXPECT_EQ(m_spy->calls, (TEXTS{"rpi AUX_RPI_X DURNE_HSSI_AUX 40 4", "aux_lc RPI_X DURNE_HSSI_AUX 40 4 71",
                                 "aux_bit RPI_X 4 40 0", "rpi AUX_RZCAL DURNE_HSSI_AUX 40 6",
                                 "aux_lc RZCAL DURNE_HSSI_AUX 40 6 71", "aux_bit RZCAL 6 40 0"}));
  EXPECT_EQ(report_texts(),
            (TEXTS{"Found unknown bit in AUX section: RPI_X", "Found unknown bit in AUX section: RZCAL"}));
  // One progress line per bit not skipped, before its handlers.
  EXPECT_EQ(log(), "AUX RPI_X\nAUX RZCAL\n");
  m_spy->takers = {"aux_lc"};
  read(cram("DURNE_HSSI_AUX", 4, "PMASELIN"));
  EXPECT_EQ(handlers_of(m_spy->calls), (TEXTS{"rpi", "aux_lc"}));
  EXPECT_TRUE(report_texts().empty());
  // An unknown AUX block's NOP line: no lookup, no log line.
  read(cram("DURNE_HSSI_AUX_9", 4, "RESERVED2"));
  EXPECT_TRUE(report_texts().empty());
  EXPECT_EQ(log(), "");
}

TEST_F(PeltraHssiReaderTest, MiscRuns) {
  load();
  // Corner lines only: the first two runs read nothing; no NOP test here.
  EXPECT_FALSE(read(cram("DURNE_HSSI_CORNER_IQ", 7, "RESERVED_X") + cram("DURNE_HSSI_CORNER_IQ", 8, "GCLK_SEL1")));
  EXPECT_EQ(m_spy->calls, (TEXTS{"misc RESERVED_X 7 51 0", "misc GCLK_SEL1 8 51 0"}));
  EXPECT_EQ(report_texts(), (TEXTS{"Found unknown CRAM bit in CORNER IQTAP section: RESERVED_X",
                                   "Found unknown CRAM bit in CORNER IQTAP section: GCLK_SEL1"}));
  read(cram("DURNE_HSSI_CMU", 1, "A") + cram("DURNE_HSSI_CENTER_IQ", 2, "B"));
  EXPECT_EQ(m_spy->calls, (TEXTS{"misc A 1 50 0", "misc B 2 52 0"}));
  EXPECT_EQ(report_texts(), (TEXTS{"Found unknown CRAM bit in CMU FB section: A",
                                   "Found unknown CRAM bit in CENTER IQTAP section: B"}));
  m_spy->takers = {"misc"};
  read(cram("DURNE_HSSI_CMU", 1, "QCLK_SEL0"));
  EXPECT_TRUE(report_texts().empty());
}

// ================================================================ run boundaries

TEST_F(PeltraHssiReaderTest, RunBoundaries) {
  load();
  m_spy->takers = {"hip", "hip_bit", "lc_bit", "rpi", "misc"};
  // An LC line first: the PMA reader reads nothing, the LC reader takes it.
  EXPECT_FALSE(read(cram("DURNE_HSSI_LC", 1, "A")));
  EXPECT_EQ(handlers_of(m_spy->calls), TEXTS{"lc_bit"});
  // The section ends in the PMA run: nothing after it is called.
  EXPECT_FALSE(read(cram(Q0, 1, "A") + "$CFF\n" + cram("DURNE_HSSI_LC", 2, "B")));
  EXPECT_EQ(handlers_of(m_spy->calls), TEXTS{"hip"});
  // ... in the LC run, the AUX run, each misc run.
  EXPECT_FALSE(read(cram(Q0, 1, "A") + cram("DURNE_HSSI_LC", 2, "B") + "$END\n"));
  EXPECT_EQ(handlers_of(m_spy->calls), (TEXTS{"hip", "lc_bit"}));
  EXPECT_FALSE(read(cram("DURNE_HSSI_AUX", 2, "B")));
  EXPECT_EQ(handlers_of(m_spy->calls), TEXTS{"rpi"});
  EXPECT_FALSE(read(cram("DURNE_HSSI_CMU", 2, "B")));
  EXPECT_FALSE(read(cram("DURNE_HSSI_CENTER_IQ", 2, "B")));
  EXPECT_EQ(handlers_of(m_spy->calls), TEXTS{"misc"});
  // A PMA line after an LC line is left over, and so are center lines after corner lines.
  EXPECT_TRUE(read(cram("DURNE_HSSI_LC", 1, "A") + cram(Q0, 2, "B")));
  EXPECT_EQ(m_parser->get_prefix(), Q0);
  EXPECT_EQ(handlers_of(m_spy->calls), TEXTS{"lc_bit"});
  EXPECT_TRUE(read(cram("DURNE_HSSI_CORNER_IQ", 1, "A") + cram("DURNE_HSSI_CENTER_IQ", 2, "B")));
  EXPECT_EQ(m_parser->get_prefix(), "DURNE_HSSI_CENTER_IQ");
  // Another block's line first: nothing is read.
  EXPECT_TRUE(read(cram("DURNE_MRAM", 1, "A")));
  EXPECT_TRUE(m_spy->calls.empty());
  EXPECT_TRUE(report_texts().empty());
}

}  // namespace
