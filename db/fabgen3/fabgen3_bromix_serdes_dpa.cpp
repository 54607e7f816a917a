#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_serdes_dpa"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_bromix_serdes_dpa.h"

#include <algorithm>
#include <ostream>

#include "fabgen3_bit_writes.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_family.h"
#include "fabgen3_input_cache_key.h"
#include "fabgen3_name_numbers.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_serdes_dpa_rows.h"
#include "fabgen3_veska_leim_map.h"

namespace {

// Host numbers this file uses.
constexpr DEV_ELEMENT_ENUM kElementPll = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr DEV_ELEMENT_ENUM kElementRx = static_cast<DEV_ELEMENT_ENUM>(66);
constexpr DEV_ELEMENT_ENUM kElementTx = static_cast<DEV_ELEMENT_ENUM>(67);
constexpr DEV_ELEMENT_ENUM kElementIo = static_cast<DEV_ELEMENT_ENUM>(163);
constexpr int kZRx = 125;
constexpr int kZTx = 126;
constexpr int kBlockInterface = 61;
constexpr int kBlockPclk = 77;
constexpr int kBlockRx = 128;
constexpr int kBlockTx = 129;
constexpr int kFamilySorvik = 40;

constexpr int kAgDpaSelectCenterPll = 1994;
constexpr int kAgDpaEnableCenterPlls = 1995;
constexpr int kAgDpaEnableCornerPll = 1996;
constexpr int kAgDpaEnableCornerPllFclk = 1997;
constexpr int kAgSorvikCenterPllTop = 2455;
constexpr int kAgSorvikCenterPllBottom = 2456;
constexpr int kAgTxEnable = 2011;
constexpr int kAgTxData = 2013;
constexpr int kAgTxDataInvert = 2015;
constexpr int kAgRxDataOutput = 2377;
constexpr int kAgRxLockOutput = 2378;
constexpr int kAgRxBitslipMaxOutput = 2379;
constexpr int kAgPclkInterface = 2381;

constexpr unsigned kNoLine = FABGEN3_VESKA_RBA_LEIM_MAP::CONSTANT_LINE;
constexpr unsigned kNoChannel = 0xFFFFFFFFu;
constexpr unsigned kTxDataBits = 10;
// Of the "HIOR" lines, 36 reach a SERDES/DPA interface, three per first-stage setting.
constexpr unsigned kInterfaceLines = 36;
constexpr unsigned kFirstStageSize = (kInterfaceLines + 2) / 3;
constexpr unsigned kSecondStageSize = 3;
constexpr int kHole = -2;
constexpr int kUnsetInterfaceBit = -5;

ASMDB_ARCH_GROUP_TYPE ag(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }
int family_of(const DEV_BASIC_INFO* basic_info) {
  return static_cast<int>(basic_info->get_internal_family_view()->get_internal_family_enum());
}

// ---------------------------------------------------------------- group rows

// How many instances a group has: one per receiver or transmitter channel.
enum CHANNELS { kRxChannels, kTxChannels };
enum MUX_SHAPE { kDumb, kEncoded, kMapped };

using MAPPED_CODES = FABGEN3_SERDES_MAPPED_CODES;
const MAPPED_CODES& kTxOutputSignal = FABGEN3_SERDES_TX_OUTPUT_SIGNAL;
const MAPPED_CODES& kTxLoopback = FABGEN3_SERDES_TX_LOOPBACK;
const MAPPED_CODES& kHoldFifoUntilLock = FABGEN3_SERDES_HOLD_FIFO_UNTIL_LOCK;
const MAPPED_CODES& kPassClkUpOrDown = FABGEN3_SERDES_PASS_CLK_UP_OR_DOWN;
const MAPPED_CODES kSorvikCenterPllTop = {3, 7, {kHole, kHole, kHole, 6, kHole, 4, 5}};
const MAPPED_CODES kSorvikCenterPllBottom = {3, 7, {kHole, kHole, 6, kHole, kHole, 4, 5}};
const MAPPED_CODES kSorvikOutput = {3, 2, {6, kHole}};

// A group of the clock, mode, delay and DPA settings (index -1): a DUMB group (polarity
// `polarity`), an encoded mux of `width` bits or a mapped mux.
struct SETTING_GROUP {
  const char* log_name;
  int type;
  CHANNELS channels;
  int block_type;
  MUX_SHAPE shape;
  unsigned width;
  const MAPPED_CODES* mapped;
  bool polarity;
};
const SETTING_GROUP kSettingGroups[] = {
    {"SERDES_RX_SELECT_FCLK", 1999, kRxChannels, kBlockRx, kEncoded, 2, nullptr, true},
    {"ASMDB_AT_SERDES_RX_SELECT_LOADEN", 2000, kRxChannels, kBlockRx, kEncoded, 2, nullptr, true},
    {"ASMDB_AT_SERDES_TX_SELECT_FCLK", 2001, kTxChannels, kBlockTx, kEncoded, 2, nullptr, true},
    {"ASMDB_AT_SERDES_TX_SELECT_LOADEN", 2002, kTxChannels, kBlockTx, kEncoded, 2, nullptr, true},
    {"SERDES_RX_ROLLOVER_BITSLIP", 2003, kRxChannels, kBlockRx, kEncoded, 4, nullptr, true},
    {"SERDES_TX_SELECT_OUTPUT_SIGNAL", 2017, kTxChannels, kBlockTx, kMapped, 0, &kTxOutputSignal, true},
    {"SERDES_INVERT_FCLK", 2004, kTxChannels, kBlockTx, kDumb, 0, nullptr, false},
    {"TX_ENABLE_LOOPBACK_PATH", 2005, kTxChannels, kBlockTx, kMapped, 0, &kTxLoopback, true},
    {"RX_ENABLE_LOOPBACK_PATH", 2006, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"RX_SELECT_CLK_EDGE_TRIGGER", 1998, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"RX_ENGR_DELAY", 1986, kRxChannels, kBlockRx, kEncoded, 2, nullptr, true},
    {"TX_ENGR_DELAY", 1987, kTxChannels, kBlockTx, kEncoded, 2, nullptr, true},
    {"DPA_ENABLE", 1978, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"DPA_SELECT_CLOCK_PHASE", 1979, kRxChannels, kBlockRx, kEncoded, 3, nullptr, true},
    {"DPA_UNLOCK_CONF", 1980, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"DPA_RESET", 2204, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"DPA_HOLD_ENABLE", 1981, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"RX_DPA_SWITCH_ENABLE", 1982, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"DPA_HOLD_FIFO_UNTIL_LOCK", 1983, kRxChannels, kBlockRx, kMapped, 0, &kHoldFifoUntilLock, true},
    {"DPA_DEBUG", 1984, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"DPA_WRAPBACK", 1985, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"DPA_RISING_EDGE_DETECT", 1988, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"DPA_SOFT_CDR_ENABLE", 1989, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"ASMDB_AT_DPA_DESER_FACTOR", 1990, kRxChannels, kBlockRx, kEncoded, 4, nullptr, true},
    {"DPA_ENABLE_INITIAL_PHASE_SELECT", 1991, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"DPA_CLK_OUT_ENABLE", 1992, kRxChannels, kBlockRx, kDumb, 0, nullptr, true},
    {"DPA_PASS_CLK_UP_OR_DOWN", 1993, kRxChannels, kBlockRx, kMapped, 0, &kPassClkUpOrDown, true},
};

// The receiver-side interface groups after the outputs, in order: an input LEIM group (with
// its logged name) or its invert bits. The PCLK interface has one instance per PCLK block.
enum INTERFACE_KIND { kRxLeim, kRxInvert, kPclkLeim };
struct INTERFACE_GROUP {
  const char* log_name;
  int type;
  INTERFACE_KIND kind;
};
const INTERFACE_GROUP kRxInterfaceGroups[] = {
    {"RX_DPA_BITSLIP_INPUT ", 1950, kRxLeim},
    {"RX_DPA_BITSLIPCNTL_INVERT", 1974, kRxInvert},
    {"RX_BITSLIP_RESET_INPUT ", 1944, kRxLeim},
    {"RX_BITSLIP_RESET_INVERT", 1952, kRxInvert},
    {"PCLK_INTERFACE_COREIN_BROMIX ", kAgPclkInterface, kPclkLeim},
    {"RX_DPA_RESET_INPUT ", 1946, kRxLeim},
    {"RX_DPA_RESET_INVERT", 1953, kRxInvert},
    {"RX_DPA_HOLD_INPUT ", 1947, kRxLeim},
    {"RX_DPA_HOLD_INVERT", 1954, kRxInvert},
    {"RX_DPA_SWITCH_INPUT ", 1948, kRxLeim},
    {"RX_DPA_SWITCH_INVERT", 1955, kRxInvert},
    {"RX_DPA_FIFO_RESET_INPUT ", 1949, kRxLeim},
    {"RX_DPA_FIFO_RESET_INVERT", 1956, kRxInvert},
};

void add_dumb_group(ASMDB_DIE* die, int type, unsigned count, bool polarity, int index, int block_type) {
  die->add_arch_group(FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, ag(type), count, polarity, index, block(block_type)));
}

// A STD group of one mux slot holding an encoded mux of `width` bits, a mapped mux or a
// bank mux of one bank of three. The group keeps a copy of the mux and takes the aux mux.
enum STD_MUX { kStdEncoded, kStdMapped, kStdBank };
void add_std_group(ASMDB_DIE* die, int type, unsigned count, int index, int block_type, STD_MUX kind, unsigned width,
                   const MAPPED_CODES* mapped) {
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, ag(type), count, 1u, index, block(block_type));
  if (kind == kStdMapped) {
    ASMDB_SIMPLE_MUX* aux = FABGEN3_NEW(ASMDB_SIMPLE_MUX, mapped->settings);
    ASMDB_MAPPED_ENCODED_MUX* mux = FABGEN3_NEW(ASMDB_MAPPED_ENCODED_MUX, mapped->width, aux);
    group->add_mux(mux, 0);
    FABGEN3_DELETE(mux);
    group->add_aux_mux(aux, 0);
    for (unsigned setting = 0; setting < mapped->settings; ++setting)
      group->set_aux_mux_bit_value(mapped->codes[setting], setting, 0);
  } else {
    ASMDB_MUX* mux = kind == kStdBank ? static_cast<ASMDB_MUX*>(FABGEN3_NEW(ASMDB_SIMPLE_BANK_MUX, 1u, 3u))
                                      : static_cast<ASMDB_MUX*>(FABGEN3_NEW(ASMDB_ENCODED_MUX, width));
    group->add_mux(mux, 0);
    FABGEN3_DELETE(mux);
  }
  die->add_arch_group(group);
}

// ---------------------------------------------------------------- "IOH_CFFSDEDPA" bits

// What a bit name sets, by its row (fabgen3_serdes_dpa_rows.h).
using CFF_BIT = FABGEN3_SERDES_BIT_ROW;
constexpr auto kCffDumb = FABGEN3_SERDES_DUMB;
constexpr auto kCffBitK = FABGEN3_SERDES_BIT_K;
constexpr auto kCffFixedBit = FABGEN3_SERDES_FIXED_BIT;
constexpr auto kCffLoopback = FABGEN3_SERDES_LOOPBACK;
constexpr auto kCffConsumed = FABGEN3_SERDES_CONSUMED;
const char* const kRange01 = FABGEN3_SERDES_RANGE_01;
const char* const kRange02 = FABGEN3_SERDES_RANGE_02;
const char* const kRange03 = FABGEN3_SERDES_RANGE_03;
const char* const kRange13 = FABGEN3_SERDES_RANGE_13;
const CFF_BIT kCffBits[] = {
    {false, "RTXFCLKMX", kCffBitK, 2001, kBlockTx, 0, 1, kRange01},
    {false, "RTXLOADMX", kCffBitK, 2002, kBlockTx, 0, 1, kRange01},
    {false, "RRXFCLKMX", kCffBitK, 1999, kBlockRx, 0, 1, kRange01},
    {false, "RRXLOADMX", kCffBitK, 2000, kBlockRx, 0, 1, kRange01},
    {false, "RTBCLK", kCffConsumed, 0, 0, 0, 0, nullptr},
    {false, "RCLKMUX", kCffConsumed, 0, 0, 0, 0, nullptr},
    {false, "RBSLIPCFG", kCffBitK, 2003, kBlockRx, 0, 3, kRange03},
    {false, "RTXMODE", kCffBitK, 2017, kBlockTx, 0, 1, kRange01},
    {true, "RCLKPHASE", kCffDumb, 2004, kBlockTx, 0, 0, nullptr},
    {false, "RTXDLY", kCffBitK, 1987, kBlockTx, 0, 1, kRange01},
    {false, "RRXDLY", kCffBitK, 1986, kBlockRx, 0, 1, kRange01},
    {false, "RLOOPBACK", kCffLoopback, 0, 0, 1, 3, kRange13},
    {true, "RENDPA", kCffDumb, 1978, kBlockRx, 0, 0, nullptr},
    {false, "RPRST", kCffBitK, 1979, kBlockRx, 0, 2, kRange02},
    {true, "RUNLOCK1", kCffDumb, 1980, kBlockRx, 0, 0, nullptr},
    {true, "RDPARST", kCffDumb, 2204, kBlockRx, 0, 0, nullptr},
    {true, "RDPAHOLD", kCffDumb, 1981, kBlockRx, 0, 0, nullptr},
    {true, "RFIFOLOCK", kCffBitK, 1983, kBlockRx, 0, 0, nullptr},
    {true, "RTEST2", kCffDumb, 1985, kBlockRx, 0, 0, nullptr},
    {true, "RTEST", kCffDumb, 1984, kBlockRx, 0, 0, nullptr},
    {true, "RRISEDGE", kCffDumb, 1988, kBlockRx, 0, 0, nullptr},
    {true, "RDPASWITCH", kCffDumb, 1982, kBlockRx, 0, 0, nullptr},
    {true, "RSELECT", kCffDumb, 1998, kBlockRx, 0, 0, nullptr},
    {true, "RPHENABLE", kCffDumb, 1991, kBlockRx, 0, 0, nullptr},
    {true, "RDPACLKOUT", kCffDumb, 1992, kBlockRx, 0, 0, nullptr},
    {false, "RDEFACT", kCffBitK, 1990, kBlockRx, 0, 3, kRange03},
    {true, "RCDRENABLE", kCffDumb, 1989, kBlockRx, 0, 0, nullptr},
    {true, "RDN", kCffFixedBit, 1993, kBlockRx, 0, 0, nullptr},
    {true, "RUP", kCffFixedBit, 1993, kBlockRx, 1, 1, nullptr},
};

// The instance index of the channel of `element` at (x, y, z); -1 after a report when there
// is none.
unsigned channel_at(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info, DEV_ELEMENT_ENUM element,
                    uint32_t x, uint32_t y, int z) {
  DEV_LOCATION loc;
  loc[DEV_LOCATION_X] = static_cast<int>(x);
  loc[DEV_LOCATION_Y] = static_cast<int>(y);
  loc[DEV_LOCATION_Z] = z;
  const unsigned gid = die_info->get_gid_at_location(loc, basic_info->get_element_by_enum(element));
  if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) return kNoChannel;
  return static_cast<unsigned>(die_info->get_instance_index_of_gid(gid));
}

// ---------------------------------------------------------------- "IOREG_DPA" inputs

// The register inputs "IOREG_DPA0" to "IOREG_DPA19", by their number: the interface group and
// whose index is its instance.
enum DPA_CHANNEL { kDpaRx, kDpaTx, kDpaPclk, kDpaIgnored };
struct DPA_INPUT {
  int type;
  int index;
  DPA_CHANNEL channel;
};
const DPA_INPUT kDpaInputs[] = {
    {0, 0, kDpaIgnored},               // 0
    {kAgTxData, 9, kDpaTx},            // 1
    {kAgTxData, 4, kDpaTx},            // 2
    {0, 0, kDpaIgnored},               // 3
    {1949, -1, kDpaRx},                // 4
    {kAgTxData, 8, kDpaTx},            // 5
    {kAgTxData, 3, kDpaTx},            // 6
    {kAgPclkInterface, -1, kDpaPclk},  // 7
    {1947, -1, kDpaRx},                // 8
    {kAgTxData, 2, kDpaTx},            // 9
    {kAgTxData, 6, kDpaTx},            // 10
    {1948, -1, kDpaRx},                // 11
    {1950, -1, kDpaRx},                // 12
    {kAgTxData, 1, kDpaTx},            // 13
    {kAgTxData, 5, kDpaTx},            // 14
    {1946, -1, kDpaRx},                // 15
    {1944, -1, kDpaRx},                // 16
    {kAgTxData, 0, kDpaTx},            // 17
    {kAgTxData, 7, kDpaTx},            // 18
    {0, 0, kDpaIgnored},               // 19
};
constexpr unsigned kNumDpaInputs = sizeof kDpaInputs / sizeof kDpaInputs[0];

// The register input a node name holds: the whole number after its "IOREG_DPA" ("IOREG_DPA12"
// is input 12, never input 1), however it is written ("IOREG_DPA012" is input 12 too); false
// when no "IOREG_DPA" of it is followed by a digit. Inputs 0, 3 and 19 carry nothing, and so
// does a number past 19 whose digits, leading zeros left out, begin with theirs ("IOREG_DPA30",
// "IOREG_DPA030", "IOREG_DPA190"): a line that is dropped without a message. Any other number
// past the inputs would be taken for the input its first digits name ("IOREG_DPA20" for
// input 2): it reads as kNumDpaInputs.
bool dpa_register_input(const std::string& name, unsigned* number) {
  bool found = false;
  fabgen3_for_each_number_after(name, "IOREG_DPA", [&](unsigned n, std::string_view digits) {
    if (found) return;
    found = true;
    if (n < kNumDpaInputs) {
      *number = n;
      return;
    }
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits[0] == '3')
      *number = 3;
    else if (digits.substr(0, 2) == "19")
      *number = 19;
    else
      *number = kNumDpaInputs;
  });
  return found;
}

// ---------------------------------------------------------------- "IRH_DCD_CFG" RIO bits

// A RIO bit (n, k); n = -1: the output has no RIO bit there.
struct RIO_BIT {
  int n;
  int k;
};
// Receiver outputs: per data output i the RIO bits of bank settings 0 to 2, then those of
// the lock output and the bit-slip maximum output.
struct RX_OUTPUT_TABLE {
  RIO_BIT data[10][3];
  RIO_BIT lock[3];
  RIO_BIT bitslip_max[3];
};
constexpr RIO_BIT kNoRio = {-1, -1};
// Families 48, 7 and 47.
const RX_OUTPUT_TABLE kRxOutputs = {
    {
        {{0, 105}, {0, 106}, {0, 107}},
        {{0, 108}, {0, 109}, {0, 102}},
        {{1, 105}, {1, 106}, {1, 107}},
        {{1, 108}, {1, 109}, {1, 102}},
        {{2, 105}, {2, 106}, {2, 107}},
        {{2, 108}, {2, 109}, {2, 102}},
        {{3, 103}, {3, 32}, {3, 33}},
        {{3, 38}, {3, 104}, {3, 37}},
        {{3, 105}, {3, 106}, {3, 107}},
        {{3, 108}, {3, 109}, {3, 102}},
    },
    {{0, 38}, {0, 104}, {0, 37}},
    {{0, 103}, {0, 32}, {0, 33}},
};
// Family 40: only data outputs 6 and 7 have RIO bits.
const RX_OUTPUT_TABLE kRxOutputsSorvik = {
    {
        {kNoRio, kNoRio, kNoRio},
        {kNoRio, kNoRio, kNoRio},
        {kNoRio, kNoRio, kNoRio},
        {kNoRio, kNoRio, kNoRio},
        {kNoRio, kNoRio, kNoRio},
        {kNoRio, kNoRio, kNoRio},
        {{2, 48}, {2, 49}, {2, 50}},
        {{2, 45}, {2, 46}, {2, 47}},
        {kNoRio, kNoRio, kNoRio},
        {kNoRio, kNoRio, kNoRio},
    },
    {{0, 45}, {0, 46}, {0, 47}},
    {{0, 48}, {0, 49}, {0, 50}},
};

// A (k, n) pair of a receiver invert group or a TX data invert index, by family set.
struct RIO_LOCATION {
  int type;
  int index;
  unsigned k, n;                // families 48, 7, 47
  unsigned sorvik_k, sorvik_n;  // family 40
};
const RIO_LOCATION kRxInvertLocations[] = {
    {1956, -1, 2, 0, 2, 0},    // RX_DPA_FIFO_RESET_INVERT
    {1954, -1, 4, 0, 4, 0},    // RX_DPA_HOLD_INVERT
    {1955, -1, 4, 3, 4, 2},    // RX_DPA_SWITCH_INVERT
    {1974, -1, 15, 0, 38, 0},  // RX_DPA_BITSLIPCNTL_INVERT
    {1953, -1, 15, 3, 38, 2},  // RX_DPA_RESET_INVERT
    {1952, -1, 36, 0, 21, 0},  // RX_BITSLIP_RESET_INVERT
};
const RIO_LOCATION kTxInvertLocations[] = {
    {kAgTxDataInvert, 0, 36, 1, 21, 1}, {kAgTxDataInvert, 1, 15, 1, 38, 1}, {kAgTxDataInvert, 2, 4, 1, 4, 1},
    {kAgTxDataInvert, 3, 2, 2, 2, 3},   {kAgTxDataInvert, 4, 1, 2, 13, 3},  {kAgTxDataInvert, 5, 15, 2, 38, 3},
    {kAgTxDataInvert, 6, 4, 2, 4, 3},   {kAgTxDataInvert, 7, 36, 2, 21, 3}, {kAgTxDataInvert, 8, 2, 1, 2, 1},
    {kAgTxDataInvert, 9, 1, 1, 13, 1},
};

// The family's set of RIO tables: 0 for 48, 7 and 47, 1 for 40, -1 (reported) for another.
int rio_table_set(const DEV_BASIC_INFO* basic_info) {
  switch (family_of(basic_info)) {
    case 48:
    case 7:
    case 47:
      return 0;
    case kFamilySorvik:
      return 1;
    default:
      FABGEN3_REPORT("Unknown Family");
      return -1;
  }
}

// Writes the line's address into the DUMB group (type, index) of block 61 at `channel` for
// the first location whose pair is (k, n).
template <std::size_t N>
void set_rio_location(ASMDB_DIE* die, const RIO_LOCATION (&table)[N], int set, int address, unsigned k,
                      unsigned channel, unsigned n) {
  for (const RIO_LOCATION& row : table) {
    const bool match = set == 0 ? (row.k == k && row.n == n) : (row.sorvik_k == k && row.sorvik_n == n);
    if (!match) continue;
    ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, ag(row.type), row.index, block(kBlockInterface));
    if (group != nullptr && channel != kNoChannel) fabgen3_set_dumb_bit(group, address, channel);
    return;
  }
}

}  // namespace

// ================================================================ SERDES/DPA builder

FABGEN3_BROMIX_SERDES_DPA_BUILDER::FABGEN3_BROMIX_SERDES_DPA_BUILDER(const DEV_BASIC_INFO* basic_info,
                                                                     DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt,
                                                                     FABGEN3_BROMIX_ADDRESS_MAP* address_map,
                                                                     FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_dirt(dirt),
      m_rba_coord_map(rba_coord_map),
      m_address_map(address_map) {
  const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(kElementPll);
  if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL")) return;
  const unsigned num_plls = m_die_info->get_num_instances(elem_desc);
  for (unsigned i = 0; i < num_plls; ++i) {
    const unsigned gid = m_die_info->get_gid_of_instance(elem_desc, i);
    if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) continue;
    // A PLL whose flag cannot be read counts as no corner PLL.
    bool is_corner_pll = false;
    if (!FABGEN3_CHECK(m_die_info->get_bool_data(gid, DEV_DIE_INFO_BOOL_IS_CORNER_PLL, &is_corner_pll),
                       "die_info->get_bool_data(gid, DEV_DIE_INFO_BOOL_IS_CORNER_PLL, &device_has_corner_plls)"))
      is_corner_pll = false;
    if (is_corner_pll) {
      m_device_has_corner_plls = true;
      break;
    }
  }
}

void FABGEN3_BROMIX_SERDES_DPA_BUILDER::build_serdes_dpa_leim(ASMDB_DIE* die, unsigned count,
                                                              ASMDB_ARCH_GROUP_TYPE type,
                                                              ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int index,
                                                              bool third_mux) {
  const unsigned num_lines = fabgen_get_num_associated_lablines("HIOR");
  ASMDB_ARCH_GROUP_STD* group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, third_mux ? 3u : 2u, index, block_type);
  // The group keeps a copy of each mux given to add_mux and takes the selection muxes.
  ASMDB_HETEROGENEOUS_ENCODED_MUX* first_stage =
      FABGEN3_NEW(ASMDB_HETEROGENEOUS_ENCODED_MUX, kFirstStageSize, num_lines);
  group->add_mux(first_stage, 0);
  FABGEN3_DELETE(first_stage);
  group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lines), 0);
  for (unsigned line = 0; line < num_lines; ++line) group->set_selection_mux_bit_value(static_cast<int>(line), line, 0);
  ASMDB_HETEROGENEOUS_ENCODED_MUX* second_stage =
      FABGEN3_NEW(ASMDB_HETEROGENEOUS_ENCODED_MUX, kSecondStageSize, num_lines);
  group->add_mux(second_stage, 1);
  FABGEN3_DELETE(second_stage);
  if (third_mux) {
    // The transmitter clock select, set by the IO clock-mux lines.
    group->add_selection_mux(FABGEN3_NEW(ASMDB_SIMPLE_MUX, num_lines), 1);
    for (unsigned line = 0; line < num_lines; ++line) group->set_selection_mux_bit_value(1, line, 1);
    ASMDB_ENCODED_MUX* clock_select = FABGEN3_NEW(ASMDB_ENCODED_MUX, 1u);
    group->add_mux(clock_select, 2);
    FABGEN3_DELETE(clock_select);
  }
  die->add_arch_group(group);
}

void FABGEN3_BROMIX_SERDES_DPA_BUILDER::build_serdes_dpa_groups(ASMDB_DIE* die) {
  const unsigned num_rx = fabgen_get_num_elem(kElementRx, m_basic_info, m_die_info);
  const unsigned num_tx = fabgen_get_num_elem(kElementTx, m_basic_info, m_die_info);
  const unsigned num_pclks =
      m_rba_coord_map != nullptr ? static_cast<unsigned>(m_rba_coord_map->get_gid_to_pclk_map().size()) : 0;
  const DEV_ELEMENT_DESC* pll_desc = m_basic_info->get_element_by_enum(kElementPll);
  // Without the PLL description there are no PLLs to select.
  const unsigned num_plls =
      FABGEN3_CHECK(pll_desc != nullptr, "elem_desc != NULL") ? m_die_info->get_num_instances(pll_desc) : 0;
  FABGEN3_CHECK(m_basic_info->get_element_by_enum(kElementIo) != nullptr, "io_desc != NULL");
  const bool sorvik = family_of(m_basic_info) == kFamilySorvik;

  for (const SETTING_GROUP& row : kSettingGroups) {
    CERR << row.log_name << "\n";
    const unsigned count = row.channels == kRxChannels ? num_rx : num_tx;
    if (row.shape == kDumb)
      add_dumb_group(die, row.type, count, row.polarity, -1, row.block_type);
    else
      add_std_group(die, row.type, count, -1, row.block_type, row.shape == kMapped ? kStdMapped : kStdEncoded,
                    row.width, row.mapped);
  }

  // The PLLs that clock the DPA: two centre PLLs (SORVIK: a top and a bottom selection, with
  // exactly six PLLs), and four corner PLLs when the die has one.
  if (!sorvik) {
    for (int i = 0; i < 2; ++i) {
      CERR << "DPA_SELECT_CENTER_PLL\n";
      add_dumb_group(die, kAgDpaSelectCenterPll, 2, true, i, kBlockRx);
    }
  } else if (num_plls == 6) {
    CERR << "SORVIK_DPA_SELECT_CENTER_PLL_TOP\n";
    add_std_group(die, kAgSorvikCenterPllTop, 1, -1, kBlockRx, kStdMapped, 0, &kSorvikCenterPllTop);
    CERR << "SORVIK_DPA_SELECT_CENTER_PLL_BOTTOM\n";
    add_std_group(die, kAgSorvikCenterPllBottom, 1, -1, kBlockRx, kStdMapped, 0, &kSorvikCenterPllBottom);
  }
  if (!sorvik) {
    for (int i = 0; i < 2; ++i) {
      CERR << "DPA_ENABLE_CENTER_PLLS\n";
      add_dumb_group(die, kAgDpaEnableCenterPlls, 2, true, i, kBlockRx);
    }
  }
  if (m_device_has_corner_plls) {
    CERR << "DPA_ENABLE_CORNER_PLL\n";
    add_dumb_group(die, kAgDpaEnableCornerPll, 4, true, -1, kBlockRx);
    for (int i = 0; i < 2; ++i) {
      CERR << "DPA_ENABLE_CORNER_PLL_FCLK_AND_LDEN\n";
      add_dumb_group(die, kAgDpaEnableCornerPllFclk, 4, true, i, kBlockRx);
    }
  }
  if (sorvik) {
    // Only the middle two of the four corner-PLL bits exist (when the groups do).
    const std::pair<int, int> corner_groups[] = {
        {kAgDpaEnableCornerPllFclk, 0}, {kAgDpaEnableCornerPllFclk, 1}, {kAgDpaEnableCornerPll, -1}};
    for (const auto& type_index : corner_groups) {
      ASMDB_ARCH_GROUP_DUMB* group =
          fabgen_find_arch_group_dumb(die, ag(type_index.first), type_index.second, block(kBlockRx));
      if (group == nullptr) continue;
      group->set_bit_value(kHole, 0);
      group->set_bit_value(kHole, 3);
    }
  }

  // The interface to the core.
  CERR << "TX_ENABLE" << std::endl;
  add_dumb_group(die, kAgTxEnable, num_tx, true, -1, kBlockInterface);
  for (unsigned i = 0; i < kTxDataBits; ++i)
    build_serdes_dpa_leim(die, num_tx, ag(kAgTxData), block(kBlockInterface), static_cast<int>(i), i == 4 || i == 9);
  for (unsigned i = 0; i < kTxDataBits; ++i) {
    CERR << "TX_DATA_INVERT " << i << "\n";
    add_dumb_group(die, kAgTxDataInvert, num_tx, true, static_cast<int>(i), kBlockInterface);
  }
  const auto add_output_group = [&](int type, int index) {
    if (sorvik)
      add_std_group(die, type, num_rx, index, kBlockInterface, kStdMapped, 0, &kSorvikOutput);
    else
      add_std_group(die, type, num_rx, index, kBlockInterface, kStdBank, 0, nullptr);
  };
  for (unsigned i = 0; i < kTxDataBits; ++i) {
    CERR << "RX_DATA_OUTPUT\n";
    add_output_group(kAgRxDataOutput, static_cast<int>(i));
  }
  CERR << "RX_LOCK_OUTPUT\n";
  add_output_group(kAgRxLockOutput, -1);
  CERR << "RX_BSLIPMAX_OUTPUT\n";
  add_output_group(kAgRxBitslipMaxOutput, -1);
  for (const INTERFACE_GROUP& row : kRxInterfaceGroups) {
    CERR << row.log_name << "\n";
    if (row.kind == kRxInvert)
      add_dumb_group(die, row.type, num_rx, true, -1, kBlockInterface);
    else if (row.kind == kRxLeim)
      build_serdes_dpa_leim(die, num_rx, ag(row.type), block(kBlockInterface), -1, false);
    else
      build_serdes_dpa_leim(die, num_pclks, ag(row.type), block(kBlockPclk), -1, false);
  }
}

bool FABGEN3_BROMIX_SERDES_DPA_BUILDER::read_rba_cff_serdes_dpa(FABGEN_RBA_FILE& file,
                                                                FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                ASMDB_DIE* die) {
  CERR << "IOH_CFFSDEDPA"
       << "\n";
  bool more = true;
  while (more && parser->get_cff_name() == "IOH_CFFSDEDPA") {
    const FABGEN3_REFUSED_TOKENS refused(file);
    file >> m_bit_name;
    // A line cut short writes nothing.
    if (refused.any()) {
      more = parser->read_rba_cff_prefix(file);
      continue;
    }
    const uint32_t k = static_cast<uint32_t>(fabgen_get_index_from_string_at_end(m_bit_name));
    // Both channels of the line's block, whichever side the bit is of. A block the address
    // map lacks has neither.
    uint32_t x = 0, y = 0;
    unsigned rx = kNoChannel, tx = kNoChannel;
    if (FABGEN3_CHECK(m_address_map->get(parser, &m_tag_name, &x, &y),
                      "this->m_addr_map->get(rba_line_parser, NULL, out_x, out_y)")) {
      rx = channel_at(m_basic_info, m_die_info, kElementRx, x, y, kZRx);
      tx = channel_at(m_basic_info, m_die_info, kElementTx, x, y, kZTx);
    }

    const CFF_BIT* row = fabgen3_find_serdes_bit_row(kCffBits, m_bit_name);
    if (row == nullptr) {
      fabgen3_report_unexpected_serdes_bit(m_bit_name);
    } else if (row->action != kCffConsumed && fabgen3_serdes_k_in_range(*row, k)) {
      int type = row->type, block_type = row->block_type;
      unsigned bit = row->action == kCffFixedBit ? row->first : k;
      bool dumb = row->action == kCffDumb;
      if (row->action == kCffLoopback) {
        // k 2: the receiver's loopback bit; k 1 and 3: bits 0 and 1 of the transmitter's.
        const FABGEN3_SERDES_LOOPBACK_BIT loopback = fabgen3_serdes_loopback_bit(k, kBlockRx, kBlockTx);
        dumb = loopback.dumb;
        type = loopback.type;
        block_type = loopback.block_type;
        bit = loopback.bit;
      }
      const unsigned channel = block_type == kBlockRx ? rx : tx;
      const int address = parser->get_cram_bit_address();
      if (channel != kNoChannel) {
        if (dumb) {
          ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, ag(type), -1, block(block_type));
          if (group != nullptr) fabgen3_set_dumb_bit(group, address, channel);
        } else {
          ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, ag(type), -1, block(block_type));
          if (group != nullptr) fabgen3_set_std_bit(group, address, bit, channel, 0);
        }
      }
    }
    more = parser->read_rba_cff_prefix(file);
  }
  return more;
}

FABGEN_MUX_INDEX_CACHE* fabgen3_lookup_serdes_dpa_index_cache(
    const std::string& key, FABGEN3_BROMIX_IO_BUILDER::INDEX_CACHE_MAP* index_cache_map) {
  const auto found = index_cache_map->find(key);
  if (found != index_cache_map->end()) return found->second;
  FABGEN_MUX_INDEX_CACHE* cache = FABGEN3_NEW(FABGEN_MUX_INDEX_CACHE, 3u);
  index_cache_map->emplace(key, cache);
  return cache;
}

// ================================================================ IO builder: SERDES/DPA lines

void FABGEN3_BROMIX_IO_BUILDER::handle_serdes_dpa_interface_leim(
    FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, unsigned rx_index, unsigned tx_index,
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const std::string& name, INDEX_CACHE_MAP* index_cache_map,
    const unsigned* line_indices, unsigned setting, unsigned faulty_entries) {
  unsigned number = kNumDpaInputs;
  if (!dpa_register_input(name, &number) || number >= kNumDpaInputs) {
    FABGEN3_REPORT("Unexpected RBA entry\n");
    return;
  }
  const DPA_INPUT* input = &kDpaInputs[number];
  if (input->channel == kDpaIgnored) return;

  unsigned instance = input->channel == kDpaRx ? rx_index : tx_index;
  ASMDB_ARCH_GROUP_BLOCK_TYPE group_block = block_type;
  if (input->channel == kDpaPclk) {
    // The PCLK block of the DPA block that the name's row and column give. Without the
    // family builder or the block in its address map there is none.
    group_block = block(kBlockPclk);
    const FABGEN3_BROMIX_CLASS_FAMILY family(m_unified_builder);
    uint32_t x = 0, y = 0;
    if (!family.found()) {
      FABGEN3_REPORT("Unified Builder Missing");
      return;
    }
    if (!family.calculate_dpa_sw_coords(name, &x, &y) || m_rba_coord_map == nullptr) return;
    instance = m_rba_coord_map->calculate_pclk_index(x, y);
  }
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, ag(input->type), input->index, group_block);
  if (group == nullptr || instance == kNoChannel) return;
  const int address = parser->get_cram_bit_address();
  if (line_indices == nullptr) {
    fabgen3_set_std_bit(group, address, setting, instance, 1);
    return;
  }

  if (!FABGEN3_CHECK(instance < group->get_num_instances(), "instance < arch_group->get_num_instances()")) return;
  auto* first_stage = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, 0));
  auto* second_stage = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, 1));
  if (!FABGEN3_CHECK(first_stage != nullptr && second_stage != nullptr, "heterogeneous_mux != NULL")) return;
  // One cache per register input of a block, keyed by what the line is read as (the input and
  // the instance of its group it writes): a name read as the input however it is spelt, with
  // text after the input's name ("DPA_R8C19_IOREG_DPA7_X"), a number written with a leading
  // zero ("DPA_R08C19_IOREG_DPA13") or a row of the same block, numbers its triples in the
  // input's own cache, so that its settings are the input's and replace no other line's.
  std::string key;
  FABGEN_MUX_INDEX_CACHE* cache = fabgen3_lookup_serdes_dpa_index_cache(
      fabgen3_input_cache_key(key, FABGEN3_DPA_INPUT_KEY, {number, instance}), index_cache_map);
  // A triple beyond the first stage's settings has no bit and no code: the line writes nothing.
  const unsigned mux_index = cache->get_mux_index(line_indices);
  if (!FABGEN3_CHECK(mux_index < first_stage->get_size(), "mux_index < mux->get_size()")) return;
  group->set_mux_bit_value(address, mux_index, instance, 0);
  unsigned kept[3];
  FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(line_indices, faulty_entries, kept);
  for (unsigned node = 0; node < 3; ++node) {
    const unsigned line = kept[node];
    if (line == kNoLine || !FABGEN3_CHECK(line < first_stage->get_num_lines() && line < second_stage->get_num_lines(),
                                          "line_index < mapping_mux->get_size()"))
      continue;
    first_stage->get_mapping_mux()->set_bit_value(line, 1 << mux_index);
    second_stage->get_mapping_mux()->set_bit_value(line, 1 << node);
  }
}

void FABGEN3_BROMIX_IO_BUILDER::handle_tx_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                 const std::string& name, unsigned tx_index) {
  // Inputs 1 and 2 take a clock; "IOREG_DPA12" or "IOREG_DPA21" is neither.
  unsigned number = kNumDpaInputs;
  if (!dpa_register_input(name, &number) || (number != 1 && number != 2)) return;
  const int index = kDpaInputs[number].index;
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, ag(kAgTxData), index, block(kBlockInterface));
  if (group == nullptr || tx_index == kNoChannel) return;
  fabgen3_set_std_bit(group, parser->get_cram_bit_address(), 0, tx_index, 2);
}

void FABGEN3_BROMIX_IO_BUILDER::fill_in_half_populated_serdes_dpa_leim_archgroups(ASMDB_DIE* die,
                                                                                  INDEX_CACHE_MAP* index_cache_map) {
  (void)index_cache_map;
  // The "HIOR" lines that reach no interface stay holes; every first-stage setting is used.
  const unsigned unused_lines = fabgen_get_num_associated_lablines("HIOR") - kInterfaceLines;
  const unsigned num_tx = fabgen_get_num_elem(kElementTx, m_basic_info, m_die_info);
  const unsigned num_rx = fabgen_get_num_elem(kElementRx, m_basic_info, m_die_info);
  const unsigned num_pclks =
      m_rba_coord_map != nullptr ? static_cast<unsigned>(m_rba_coord_map->get_gid_to_pclk_map().size()) : 0;
  for (unsigned i = 0; i < kTxDataBits; ++i)
    fill_in_half_populated_leim_heterogeneous_archgroup(die, ag(kAgTxData), static_cast<int>(i), block(kBlockInterface),
                                                        num_tx, unused_lines, 0);
  for (const int type : {1950, 1944, 1949, 1948, 1946, 1947})
    fill_in_half_populated_leim_heterogeneous_archgroup(die, ag(type), -1, block(kBlockInterface), num_rx, unused_lines,
                                                        0);
  fill_in_half_populated_leim_heterogeneous_archgroup(die, ag(kAgPclkInterface), -1, block(kBlockPclk), num_pclks,
                                                      unused_lines, 0);
}

void FABGEN3_BROMIX_IO_BUILDER::handle_dcd_cfg_rio_for_rx_outputs(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                  ASMDB_DIE* die, int k, int rx, int n) {
  const int set = rio_table_set(m_basic_info);
  if (set < 0 || rx < 0) return;
  const RX_OUTPUT_TABLE& table = set == 0 ? kRxOutputs : kRxOutputsSorvik;
  const int address = parser->get_cram_bit_address();
  // A matching RIO bit writes the line's address at its bank setting; a setting without RIO
  // bit is marked unset.
  const auto apply = [&](int type, int index, const RIO_BIT(&bits)[3]) {
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, ag(type), index, block(kBlockInterface));
    if (group == nullptr) return;
    for (unsigned j = 0; j < 3; ++j) {
      if (bits[j].n == n && bits[j].k == k)
        fabgen3_set_std_bit(group, address, j, static_cast<unsigned>(rx), 0);
      else if (bits[j].n == -1)
        fabgen3_set_std_bit(group, kUnsetInterfaceBit, j, static_cast<unsigned>(rx), 0);
    }
  };
  for (unsigned i = 0; i < kTxDataBits; ++i) apply(kAgRxDataOutput, static_cast<int>(i), table.data[i]);
  apply(kAgRxLockOutput, -1, table.lock);
  apply(kAgRxBitslipMaxOutput, -1, table.bitslip_max);
}

void FABGEN3_BROMIX_IO_BUILDER::handle_dcd_cfg_rio_for_rx_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                    ASMDB_DIE* die, unsigned k, unsigned rx,
                                                                    unsigned n) {
  const int set = rio_table_set(m_basic_info);
  if (set < 0) return;
  set_rio_location(die, kRxInvertLocations, set, parser->get_cram_bit_address(), k, rx, n);
}

void FABGEN3_BROMIX_IO_BUILDER::handle_dcd_cfg_rio_for_tx_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                    ASMDB_DIE* die, unsigned k, unsigned tx,
                                                                    unsigned n) {
  const int set = rio_table_set(m_basic_info);
  if (set < 0) return;
  set_rio_location(die, kTxInvertLocations, set, parser->get_cram_bit_address(), k, tx, n);
}
