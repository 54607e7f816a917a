#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra_hssi_pcs"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_peltra_hssi.h"
// clang-format on

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fabgen3_hssi_pcs_table.h"

// The transceiver PCS of PELTRA: the quad, transmit, receive and CMU PCS settings as group
// rows in the PMA-quad container, and the three PCS standard-bit handlers.

namespace {

using namespace fabgen3_hssi_pcs;
using namespace fabgen3_hssi_pcs::runs;
using PCS = FABGEN3_HSSI_PCS_TABLE;

constexpr DEV_ELEMENT_ENUM E(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }

// ================================================================ group rows

// Setting 1 has code 2: no setting has code 1.
const CODE_RUN kBiasCt[] = {{0, 0, 0}, {1, 1, 2}, {2, 2, 3}};

// In build order: the two quad rows, the transmit, receive and CMU rows; most are SORVIK's and
// MOLTA's (in runs), the others PELTRA's own.
// clang-format off
const ROW kQuadRows[] = {
    {"VH_QUAD_PCS_WRPBCK", nullptr, DUMB, 1372, 65, QU, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_PWRDWN_N", nullptr, DUMB, 1856, 65, QU, -1, 1, 0, {}, NO_DEFAULT},
};
// The transmit protocol hint and clock-buffer enable close the transmit rows.
const ROW kTxOwnRows[] = {
    {"VH_PROTOCOL_HINT", nullptr, MAPPED, 2411, 218, CH, -1, 26, 2, codes(kProtocolHintTx), NO_DEFAULT},
    {"VH_TX_PCS_PCLK_CLKBUF_ENABLE", nullptr, DUMB, 1902, 218, CH, TWICE_ONE_LINE, 1, 0, {}, NO_DEFAULT},
};
// The receive clock-buffer enable, then the CMU rows, counted per CMU.
const ROW kCmuOwnRows[] = {
    {"VH_RX_PCS_PCLK_CLKBUF_ENABLE", nullptr, DUMB, 1900, 217, CH, TWICE_ONE_LINE, 1, 0, {}, NO_DEFAULT},
    {"VH_BIAS_CT", nullptr, MAPPED, 1859, 68, CM, -1, 3, 2, codes(kBiasCt), 2},
    {"VH_CMU_USE_QUAD_RESET", nullptr, DUMB, 1074, 68, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_OFFSET_ALL_ERRORS_ALIGN", nullptr, DUMB, 1078, 68, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_QUAD_ENABLE ", " BLOCK_VH_CMU", DUMB, 1073, 68, CM, TWICE, 0, 0, {}, 0},
    {"VH_USE_DESKEW_FIFO", nullptr, DUMB, 1080, 68, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_BONDED_MASTER_UP,0", nullptr, DUMB, 2438, 68, CM, 0, 1, 0, {}, NO_DEFAULT},
    {"VH_PCS_BONDED_MASTER_UP,1", nullptr, DUMB, 2438, 68, CM, 1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_DEV_ADDR", nullptr, ENCODED, 1088, 68, CM, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_CMU_PORT_ADDR", nullptr, ENCODED, 1089, 68, CM, -1, 5, 0, {}, NO_DEFAULT},
    {"VH_CMU_CENTRAL_TEST_BUS_SELECT", nullptr, ENCODED, 1085, 68, CM, -1, 4, 0, {}, NO_DEFAULT},
    {"VH_RX_RXAUI_ZORT_EN", nullptr, DUMB, 2449, 68, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_TX_RXAUI_ZORT_EN", nullptr, DUMB, 2450, 68, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_CORECLK_OUT_GATED_BY_QUAD_RESET", nullptr, DUMB, 1077, 239, CM, -1, 0, 0, {}, NO_DEFAULT},
    {"VH_CMU_SELECT_REFCLK_DIG", nullptr, DUMB, 1076, 239, CM, -1, 1, 0, {}, NO_DEFAULT},
    {"VH_CMU_USE_CORECLK_OUT_POST_DIVIDER", nullptr, DUMB, 1079, 239, CM, -1, 1, 0, {}, NO_DEFAULT},
};
// clang-format on

constexpr ROWS kRows[] = {
    rows(kQuadRows),
    quad_rows::kTxRows,
    quad_rows::kTxBistRow,
    rows(kTxOwnRows),
    quad_rows::kRxRowsToRmFifoReset,
    quad_rows::kRxRowsToSelfSwitch,
    quad_rows::kRxRowsToErrFlags,
    quad_rows::kRxProtocolHintRow,
    rows(kCmuOwnRows),
};
constexpr std::size_t count_rows() {
  std::size_t n = 0;
  for (const ROWS& run : kRows) n += run.count;
  return n;
}
static_assert(count_rows() == 151, "one row per PCS group (four that run twice)");

// The PMA-quad wrappers of the builder.
class QUAD_BUILDER final : public PCS::QUAD_BUILDER {
 public:
  QUAD_BUILDER(FABGEN3_PELTRA_HSSI_BUILDER& builder, ASMDB_DIE* die) : m_builder(builder), m_die(die) {}
  void dumb(ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag, int index,
            ASMDB_ARCH_GROUP_BLOCK_TYPE block) override {
    m_builder.build_pma_quad_arch_dumb_mux(m_die, type, count, flag, index, block);
  }
  void encoded(ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
               unsigned bits) override {
    m_builder.build_pma_quad_arch_typical_encoded_mux(m_die, type, count, index, block, bits);
  }
  void mapped(ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block, unsigned values,
              unsigned bits, const std::map<unsigned, int>& codes) override {
    m_builder.build_pma_quad_arch_typical_mapped(m_die, type, count, index, block, values, bits, codes);
  }
  void set_default(ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block, unsigned value) override {
    m_builder.set_default_for_ag(m_die, type, index, block, value);
  }

 private:
  FABGEN3_PELTRA_HSSI_BUILDER& m_builder;
  ASMDB_DIE* m_die;
};

}  // namespace

void FABGEN3_PELTRA_HSSI_BUILDER::build_hssi_pcs_groups(ASMDB_DIE* die) {
  // Counted afresh on every call: another die has other counts. Without PMA quads there is
  // nothing per quad (no division).
  const unsigned channels_total = fabgen_get_num_elem(E(693), m_basic_info, m_die_info);
  const unsigned quads = fabgen_get_num_elem(E(793), m_basic_info, m_die_info);
  const unsigned cmus_total = fabgen_get_num_elem(E(587), m_basic_info, m_die_info);
  const auto per_quad = [quads](std::size_t n) { return quads != 0 ? static_cast<unsigned>(n / quads) : 0u; };
  const PCS::QUAD_COUNTS counts{per_quad(channels_total), per_quad(cmus_total), per_quad(m_gid_to_quad.size())};
  QUAD_BUILDER builder(*this, die);
  for (const ROWS& run : kRows) PCS::build_quad_groups(run.rows, run.count, counts, builder);
}

// ================================================================ bit names

namespace {

constexpr FABGEN_AG_SEARCH_TYPE kWrapped = static_cast<FABGEN_AG_SEARCH_TYPE>(2);
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE B(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE T(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

// SORVIK's and MOLTA's names but for PELTRA's own rows, in table order, the first fragment
// found in the name deciding. A 1- or 2-bit group answered with the name's number checks it
// against its field: a larger number would lie past the field.
// clang-format off
// Its test pattern's groups placed the other way round.
const FRAGMENT kTxPrbsSel[] = {
    {"RPRBS_SEL", BOTH, LT(3), S(1206, 218), 2, S(1211, 217), 4},
};
// The wrap-back is a transmit name here.
const FRAGMENT kTxOwnLast[] = {
    {"RPCS_WRAPBACK_EN", ANSWER, NO, D(1857, 218), CFF, NONE, 0},
};
// The rows that spread over the quad: the channels of the quad, each with its index checked.
// The protocol hint's data select owns bit 0 alone: bit 1 is "RRX_PIPE_ENABLE"'s (on the
// transmitter "RTX_PIPE_ENABLE"'s) and bit 2 "RCLKCMP_PIPE_EN"'s.
const FRAGMENT kCmuEndecRx[] = {
    {"RENDEC_DATA_SEL_RX", SPREAD_QUAD, LT(1), S(2411, 217), CFF, NONE, 0},
};
const FRAGMENT kCmuEndecTx[] = {
    {"RENDEC_DATA_SEL_TX", SPREAD_QUAD, LT(1), S(2411, 218), CFF, NONE, 0},
};
const FRAGMENT kCmuTxSpread[] = {
    {"RINDV_TX", SPREAD_QUAD, LT(1), S(1083, 218), CFF, NONE, 0},
    {"RMASTER_TX", SPREAD_FOUR, LT(1), S(1081, 218), CFF, NONE, 0},
};
const FRAGMENT kCmuRxSpread[] = {
    {"RINDV_RX", SPREAD_QUAD, LT(1), S(1083, 217), CFF, NONE, 0},
    {"RMASTER_RX", SPREAD_QUAD, LT(1), S(1081, 217), CFF, NONE, 0},
};
const FRAGMENT kCmuDskChrp[] = {
    {"RDSKCHRP", SPREAD_QUAD, LT(10), S(1086, 217), CFF, NONE, 0},
};
// The quad's addresses, bias and power-down.
const FRAGMENT kCmuOwnLast[] = {
    {"DEV_ADDR", ANSWER, LT(5), S(1088, 68), CFF, NONE, 0},
    {"PORT_ADDR", ANSWER, LT(5), S(1089, 68), CFF, NONE, 0},
    {"PMA_SIDE_PCS_BIAS_CTL", ANSWER, LT(2), S(1859, 68), CFF, NONE, 0},
    {"PCS_PWRDWN_N", ANSWER, NO, D(1856, 65), CFF, NONE, 0},
};
// clang-format on

const TABLE kTxFragments[] = {
    quad_names::kTxBeforePrbsSel,
    table(kTxPrbsSel),
    quad_names::kTxAfterPrbsSel,
    table(kTxOwnLast),
};
// Without "RRXPCSCLKPWDN" and "RPCS_WRAPBACK_EN".
const TABLE kRxFragments[] = {
    quad_names::kRxBeforePcsClkPwdn,
    quad_names::kRxAfterPcsClkPwdn,
};
// The quad's CMU and the bits a quad sets on all its channels; "PCS_WRPBCK" is matched whole
// after the table.
const TABLE kCmuFragments[] = {
    quad_names::kCmuBeforeEndecRx, table(kCmuEndecRx),  quad_names::kCmuBetweenEndecs, table(kCmuEndecTx),
    quad_names::kCmuAfterEndecTx,  table(kCmuTxSpread), quad_names::kCmuMasterUpTx,    table(kCmuRxSpread),
    quad_names::kCmuAfterMasterRx, table(kCmuDskChrp),  quad_names::kCmuAfterDskChrp,  table(kCmuOwnLast),
};

// The PMA-side clock-mux select bits 0 to 23 of the quad's clock buffers, by bit number:
// the group (indexes 0 and 1, each on the channel get_associated_channel_index gives);
// type 0 for 8, 9, 12 and 13, which the handler treats apart.
struct CLOCK_MUX_ROW {
  int type;
  int block;
};
// clang-format off
const CLOCK_MUX_ROW kClockMuxRows[24] = {
    {1902, 218}, {1900, 217}, {1903, 220}, {1901, 219},
    {1902, 218}, {1900, 217}, {1903, 220}, {1901, 219},
    {0, 0}, {0, 0}, {1903, 222}, {1901, 221},
    {0, 0}, {0, 0}, {1903, 222}, {1901, 221},
    {1902, 218}, {1900, 217}, {1903, 220}, {1901, 219},
    {1902, 218}, {1900, 217}, {1903, 220}, {1901, 219},
};
// clang-format on

// The builder's placement primitives, on the line's block.
class PLACER final : public PCS::QUAD_PLACER {
 public:
  PLACER(FABGEN3_PELTRA_HSSI_BUILDER& builder, ASMDB_DIE* die, unsigned icd_index)
      : m_builder(builder), m_die(die), m_icd_index(icd_index) {}
  void place(const GROUP& group, unsigned channel, uint32_t mux_bit, int address) override {
    if (group.kind == 'S')
      m_builder.handle_arch_std(m_die, address, T(group.type), B(group.block), group.index, m_icd_index, channel,
                                mux_bit, kWrapped);
    else
      m_builder.handle_arch_dumb(m_die, address, T(group.type), B(group.block), group.index, m_icd_index, channel,
                                 kWrapped);
  }

 private:
  FABGEN3_PELTRA_HSSI_BUILDER& m_builder;
  ASMDB_DIE* m_die;
  unsigned m_icd_index;
};

}  // namespace

bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_tx_pcs_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                  unsigned icd_index, int channel_index, unsigned,
                                                                  unsigned) {
  PLACER placer(*this, die, icd_index);
  const PCS::QUAD_BIT bit = {FABGEN3_THIS_FILE, &name, channel_index, bit_address, 0};
  if (PCS::place_quad(kTxFragments, bit, placer)) return true;
  if (name.find("PMA_SIDE_CLKMUXSEL") == std::string::npos) return false;
  FABGEN3_CHECK(channel_index == 0, "channel_index == 0");
  const uint32_t cram_index = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(name));
  // 24 and above are the TX PMA handler's.
  if (cram_index > 23) return false;
  if (cram_index == 9 || cram_index == 13) {
    handle_arch_dumb(die, bit_address, T(1904), B(239), cram_index == 9 ? 1 : 0, icd_index, 0, kWrapped);
    return true;
  }
  const CLOCK_MUX_ROW& row = kClockMuxRows[cram_index];
  if (row.type == 0) return true;  // 8 and 12: taken, nothing placed
  for (int group_index = 0; group_index <= 1; ++group_index)
    handle_arch_dumb(die, bit_address, T(row.type), B(row.block), group_index, icd_index,
                     static_cast<unsigned>(get_associated_channel_index(cram_index, group_index == 1)), kWrapped);
  return true;
}

bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_rx_pcs_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                  unsigned icd_index, int channel_index, unsigned,
                                                                  unsigned) {
  PLACER placer(*this, die, icd_index);
  const PCS::QUAD_BIT bit = {FABGEN3_THIS_FILE, &name, channel_index, bit_address, 0};
  return PCS::place_quad(kRxFragments, bit, placer);
}

bool FABGEN3_PELTRA_HSSI_BUILDER::handle_quad_cmu_pcs_standard_bit(ASMDB_DIE* die, std::string& name, int bit_address,
                                                                   unsigned icd_index, int channel_index, unsigned,
                                                                   unsigned) {
  // Counted on every call, for this builder's device: a die of another device has other
  // counts. Without quad blocks there are no channels per quad (no division).
  const unsigned channels = fabgen_get_num_elem(E(693), m_basic_info, m_die_info);
  const unsigned quad_blocks = fabgen_get_num_elem(E(397), m_basic_info, m_die_info);
  const unsigned channels_per_quad = quad_blocks != 0 ? channels / quad_blocks : 0;
  PLACER placer(*this, die, icd_index);
  const PCS::QUAD_BIT bit = {FABGEN3_THIS_FILE, &name, channel_index, bit_address, channels_per_quad};
  if (PCS::place_quad(kCmuFragments, bit, placer)) return true;
  if (name != "PCS_WRPBCK") return false;
  handle_arch_dumb(die, bit_address, T(1372), B(65), -1, icd_index, static_cast<unsigned>(channel_index), kWrapped);
  return true;
}
