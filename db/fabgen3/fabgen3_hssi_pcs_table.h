// Transceiver PCS arch groups of the families whose quads keep quad-local twins: the row
// engine that creates each channel's and each quad's PCS groups as pairs from a family's row
// table, and the engine that turns a PCS bit name into the group and setting that hold the
// bit through a family's three name tables (transmit, receive, quad central), placing it
// itself where the bit belongs to several groups or channels. SORVIK and MOLTA share one set
// of tables (quad_data()); GLEVOR brings its own. Each family adapts the engine to its own
// handlers and report path.
#ifndef FABGEN3_HSSI_PCS_TABLE_H
#define FABGEN3_HSSI_PCS_TABLE_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "fabgen3_hssi.h"
#include "fabgen3_hssi_pairs.h"

// The row and name tables of a family, with their short forms (a family's source file uses
// them inside its anonymous namespace).
namespace fabgen3_hssi_pcs {

// ---------------------------------------------------------------- group rows

enum KIND : unsigned char { DUMB, ENCODED, MAPPED };
// Instance counts: every channel of the die and of a quad; every quad and the quad itself;
// every quad with no twin.
enum COUNTS : unsigned char { CH, QD, QG, CM, QU };
// On the PMA-quad families (groups on the quad container, instances per quad) CH is the
// channels of a quad, CM the CMUs of a quad and QU the quad blocks of a quad.

// Settings first..last have the code; settings no run names have none (-2).
struct CODE_RUN {
  unsigned first, last;
  int code;
};
struct CODES {
  const CODE_RUN* runs;
  std::size_t count;
};
template <std::size_t N>
constexpr CODES codes(const CODE_RUN (&runs)[N]) {
  return CODES{runs, N};
}

// The setting-to-code runs that several families' rows share.
namespace runs {
extern const CODE_RUN k8b10bMode[3];
extern const CODE_RUN kTxWrClkMuxSelect[2];
extern const CODE_RUN kTxRefclkSelect[3];
extern const CODE_RUN kChannelBonding[8];
extern const CODE_RUN kBondedQuadMode[3];
extern const CODE_RUN kTxDisparityMode[3];
extern const CODE_RUN kTxElecIdleDelay[9];
extern const CODE_RUN kRxRdClkMuxSelect[3];
extern const CODE_RUN kRxRecoveredClkMuxSelect[4];
extern const CODE_RUN kRxClk1MuxSelect[6];
extern const CODE_RUN kRxClk2MuxSelect[6];
extern const CODE_RUN kRxAlignPatternLength[13];
extern const CODE_RUN kRxByteOrderMode[5];
extern const CODE_RUN kRxPipeFreqScaleMode[2];
extern const CODE_RUN kRxByteOrder2SymEn[2];
extern const CODE_RUN kProtocolHintRx[10];
extern const CODE_RUN kProtocolHintTx[10];
}  // namespace runs

constexpr int NO_DEFAULT = -1;
// The row runs for index 0 and then 1; its progress line is the text, the index and the
// suffix.
constexpr int TWICE = -1000;
// The row runs for index 0 and then 1 under one progress line, the text alone.
constexpr int TWICE_ONE_LINE = -1001;

struct ROW {
  const char* text;
  const char* suffix;  // rows that run twice
  KIND kind;
  int type;
  int block;
  COUNTS counts;
  int index;
  unsigned arg;   // dumb: the flag; encoded: the width; mapped: the settings
  unsigned bits;  // mapped
  CODES codes;    // mapped
  int default_value;
};

// ---------------------------------------------------------------- bit names

enum EFFECT : unsigned char {
  ANSWER,       // the group, with the setting
  CONSUME,      // taken; nothing placed
  BELOW,        // indexes below the second setting: answer; the others: consume
  SPLIT,        // indexes below 20: the group; the others, less 20: the second group
  SPREAD_QUAD,  // the bit on every channel of the quad, then the second group answered if there is one
  SPREAD_FOUR,  // the bit on channels 0 to 3
  // The bit on channels 0 to 3; among the twins only on those a quad holds (the others
  // passed over, unreported).
  SPREAD_FOUR_HELD,
  AT_CHANNEL,  // the bit on the channel the name's index gives
  BOTH,        // the bit on the channel of both groups, at the index plus each group's setting
  MISSING,     // the channel's bit of the group marked missing
};

struct GROUP {
  char kind;  // 'S' (STD), 'D' (DUMB); 0: none
  int type;
  int block;
  int index;
};
constexpr GROUP S(int type, int block, int index = -1) { return GROUP{'S', type, block, index}; }
constexpr GROUP D(int type, int block, int index = -1) { return GROUP{'D', type, block, index}; }
constexpr GROUP NONE = {0, 0, 0, 0};

// The range the name's index must lie in: below the limit, or (op '=') at most the limit;
// and below the mux's `bits` where that is given. A failed check is reported, and the name
// is taken with no group and nothing placed: the index would lie past the mux or on another
// name's bit. It runs before the group lookup, or (`after`) between the lookup and the
// answer.
struct CHECK {
  char op;  // 0: none
  unsigned limit;
  bool after;
  unsigned bits;  // 0: no mux bound
};
constexpr CHECK LT(unsigned limit) { return CHECK{'<', limit, false, 0}; }
constexpr CHECK LE(unsigned limit) { return CHECK{'=', limit, false, 0}; }
constexpr CHECK NO = {0, 0, false, 0};
constexpr CHECK AFTER(CHECK check) { return CHECK{check.op, check.limit, true, check.bits}; }
// The group's mux has `bits` bits; checked after the lookup, after the check given.
constexpr CHECK WIDTH(unsigned bits, CHECK check = NO) { return CHECK{check.op, check.limit, true, bits}; }

constexpr int CFF = -1;  // the setting is the index at the end of the name

struct FRAGMENT {
  const char* text;
  EFFECT effect;
  CHECK check;
  GROUP group;
  int setting;  // BOTH: added to the index
  GROUP second;
  int second_setting;  // BELOW: the bound
};

struct TABLE {
  const FRAGMENT* rows;
  std::size_t count;
};
template <std::size_t N>
constexpr TABLE table(const FRAGMENT (&rows)[N]) {
  return TABLE{rows, N};
}

// A family's PCS: its group rows in build order and its transmit, receive and quad-central
// name tables, each tested in table order, the first fragment found in a name deciding.
struct DATA {
  const ROW* rows;
  std::size_t num_rows;
  TABLE sides[3];
};

// SORVIK's and MOLTA's transmit, receive and quad-central names, and the runs of them that
// a family with its own variants of a few rows shares, its own rows between them.
namespace quad_names {
extern const FRAGMENT kTx[37];
extern const FRAGMENT kRx[103];
extern const FRAGMENT kCmu[27];

// Transmit: all but "RPRBS_SEL" (row 15), whose groups a family may place in the other order.
constexpr TABLE kTxBeforePrbsSel = {kTx, 15};
constexpr TABLE kTxAfterPrbsSel = {kTx + 16, 21};
// Receive: all but "RRXPCSCLKPWDN" (row 82) and the last, "RPCS_WRAPBACK_EN".
constexpr TABLE kRxBeforePcsClkPwdn = {kRx, 82};
constexpr TABLE kRxAfterPcsClkPwdn = {kRx + 83, 19};
// Quad central: all but the rows that spread over the quad's channels ("RENDEC_DATA_SEL_RX",
// "RENDEC_DATA_SEL_TX", "RINDV_TX", "RMASTER_TX", "RINDV_RX", "RMASTER_RX", "RDSKCHRP"), whose
// spread and index range a family may set otherwise.
constexpr TABLE kCmuBeforeEndecRx = {kCmu, 2};
constexpr TABLE kCmuBetweenEndecs = {kCmu + 3, 2};
constexpr TABLE kCmuAfterEndecTx = {kCmu + 6, 5};
constexpr TABLE kCmuMasterUpTx = {kCmu + 13, 1};
constexpr TABLE kCmuAfterMasterRx = {kCmu + 16, 3};
constexpr TABLE kCmuAfterDskChrp = {kCmu + 20, 7};
}  // namespace quad_names

// A run of group rows, built in order.
struct ROWS {
  const ROW* rows;
  std::size_t count;
};
template <std::size_t N>
constexpr ROWS rows(const ROW (&table)[N]) {
  return ROWS{table, N};
}

// SORVIK's and MOLTA's group rows, and the runs of them that a PMA-quad family with rows of its
// own between them shares.
namespace quad_rows {
extern const ROW kRows[147];

// Transmit: all but the last two rows ("VH_TX_RXAUI_ZORT_EN" and then the transmit
// "VH_BIST_CXPAT_CHANNEL_SETTING", its own run).
constexpr ROWS kTxRows = {kRows, 33};
constexpr ROWS kTxBistRow = {kRows + 34, 1};
// Receive: all but "VH_RX_USE_CHANNEL" (row 91) and "VH_RX_RXAUI_ZORT_EN" (row 127).
constexpr ROWS kRxRowsToRmFifoReset = {kRows + 35, 56};
constexpr ROWS kRxRowsToSelfSwitch = {kRows + 92, 35};
constexpr ROWS kRxRowsToErrFlags = {kRows + 128, 5};
// The receive protocol hint, after the quad's "VH_CMU_USE_QUAD_RESET" (row 133).
constexpr ROWS kRxProtocolHintRow = {kRows + 134, 1};
}  // namespace quad_rows

}  // namespace fabgen3_hssi_pcs

class FABGEN3_HSSI_PCS_TABLE {
 public:
  using DATA = fabgen3_hssi_pcs::DATA;

  // SORVIK's and MOLTA's rows and names.
  static const DATA& quad_data();

  // Writes each row's progress line, then builds its pair (and default). `channels`: the
  // TX PCS channels of the die; `quads`: its quads. Without quads there are no channels
  // per quad, so the channel rows get no twins.
  static void build_groups(const DATA& data, const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die, unsigned channels,
                           unsigned quads);

  // The families whose PCS groups live on the PMA-quad container: the group builders the
  // rows call, with the per-quad instance count of the row.
  class QUAD_BUILDER {
   public:
    virtual void dumb(ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag, int index,
                      ASMDB_ARCH_GROUP_BLOCK_TYPE block) = 0;
    virtual void encoded(ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                         unsigned bits) = 0;
    virtual void mapped(ASMDB_ARCH_GROUP_TYPE type, unsigned count, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                        unsigned values, unsigned bits, const std::map<unsigned, int>& codes) = 0;
    virtual void set_default(ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                             unsigned value) = 0;

   protected:
    ~QUAD_BUILDER() = default;
  };
  struct QUAD_COUNTS {
    unsigned channels, cmus, quad_units;
  };
  // Writes each row's progress line, then builds its group (and default) through the
  // builder, the row's count taken from the per-quad counts.
  static void build_quad_groups(const fabgen3_hssi_pcs::ROW* rows, std::size_t num_rows, const QUAD_COUNTS& counts,
                                QUAD_BUILDER& builder);

  // The PMA-quad families place every bit themselves, where the table says.
  class QUAD_PLACER {
   public:
    // The bit (or `address` in its place) on the channel's instance of the group, at the
    // mux bit for a STD group.
    virtual void place(const fabgen3_hssi_pcs::GROUP& group, unsigned channel, uint32_t mux_bit, int address) = 0;

   protected:
    ~QUAD_PLACER() = default;
  };
  struct QUAD_BIT {
    const char* path;  // source path of the reports
    const std::string* name;
    int channel;
    int bit_address;
    unsigned channels_per_quad;  // read by the rows that spread over the quad
  };
  // Whether the table holds a fragment of the name; the first one found decides and places
  // its bits through the placer. A failed check ("cram_index") is reported and nothing
  // placed: the number would lie past the field or on another name's bit.
  static bool place_quad(const fabgen3_hssi_pcs::TABLE& fragments, const QUAD_BIT& bit, QUAD_PLACER& placer);

  enum SIDE { TX, RX, CMU };

  // One bit offered to a handler.
  struct BIT {
    const FABGEN3_HSSI_PAIRS* pairs;     // the family's finder
    const FABGEN3_HSSI_BUILDER* family;  // its get_hssi_index
    const char* path;                    // source path of the family's reports
    ASMDB_DIE* die;
    bool local;  // quad-local twins, instance = channel; else global groups
    uint32_t quad_icd_index;
    int channel;
    const std::string* name;
    int bit_address;
    unsigned channels_per_quad;  // read by the quad-central table only
  };
  // Written only when the handler takes the name.
  struct ANSWER {
    ASMDB_ARCH_GROUP_STLMAP* stlmap;
    ASMDB_ARCH_GROUP_STD* std_group;
    ASMDB_ARCH_GROUP_DUMB* dumb;
    uint32_t setting;
  };

  // Whether the side's table holds a fragment of the name; the first one found decides.
  static bool handle(const DATA& data, SIDE side, const BIT& bit, ANSWER& answer);

  // ---------------------------------------------------------------- family adapters

  // build_groups with the family's TX PCS channel and quad counts.
  static void build_groups(const DATA& data, const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die,
                           const FABGEN3_HSSI_BUILDER& family);
  static void build_groups(const FABGEN3_HSSI_PAIRS& pairs, ASMDB_DIE* die, const FABGEN3_HSSI_BUILDER& family) {
    build_groups(quad_data(), pairs, die, family);
  }
  // A family's PCS standard-bit handler: offers the name to the side's table (the CMU side
  // with the family's channels per quad, counted on every call); the outputs are written
  // only when it is taken. `path`: the family's source path, for the reports.
  static bool offer(const DATA& data, SIDE side, const FABGEN3_HSSI_BUILDER& family, const FABGEN3_HSSI_PAIRS& pairs,
                    const char* path, bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel,
                    const std::string& name, int bit_address, ASMDB_ARCH_GROUP_STLMAP*& stlmap,
                    ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting);
  static bool offer(SIDE side, const FABGEN3_HSSI_BUILDER& family, const FABGEN3_HSSI_PAIRS& pairs, const char* path,
                    bool local, ASMDB_DIE* die, uint32_t quad_icd_index, int channel, const std::string& name,
                    int bit_address, ASMDB_ARCH_GROUP_STLMAP*& stlmap, ASMDB_ARCH_GROUP_STD*& std_group,
                    ASMDB_ARCH_GROUP_DUMB*& dumb, uint32_t& setting) {
    return offer(quad_data(), side, family, pairs, path, local, die, quad_icd_index, channel, name, bit_address, stlmap,
                 std_group, dumb, setting);
  }

  // place_quad over a table made of runs, tested in order as one table: another family's
  // shared runs and the family's own rows between them.
  static bool place_quad(const fabgen3_hssi_pcs::TABLE* runs, std::size_t num_runs, const QUAD_BIT& bit,
                         QUAD_PLACER& placer);
  template <std::size_t N>
  static bool place_quad(const fabgen3_hssi_pcs::TABLE (&runs)[N], const QUAD_BIT& bit, QUAD_PLACER& placer) {
    return place_quad(runs, N, bit, placer);
  }
};

#endif  // FABGEN3_HSSI_PCS_TABLE_H
