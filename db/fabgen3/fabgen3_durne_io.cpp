// Builds the configuration-bit groups of the IO and clock pins, and sets their bits from the
// "$CRAM" lines. The constructor sorts the device's pads by kind into gid-to-index maps; neither
// the groups nor the readers here use those maps. build_io_groups turns the row tables into groups
// in the die, and read_rba_cram_io later picks a handler by the line's block name, which finds
// those groups again by type, index and block type. The groups must therefore be in the die before
// reading starts. What a build table creates and what a bit table looks up must agree in those
// three numbers, because a lookup that finds nothing is passed over without a report.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_durne_io"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_durne_io.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <string>

#include "fabgen3_bit_writes.h"
#include "fabgen3_dirt_nodes.h"
#include "fabgen3_io_group_rows.h"
#include "fabgen3_name_numbers.h"
#include "fabgen3_refused_tokens.h"

namespace {

// The tables hold plain ints to keep their rows short, and these three casts turn them into the
// host's enums at the point of use. They check no range, so a mistyped number in a table goes
// through as it is.
ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block(int b) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(b); }
DEV_PAD_BOOL_DATA_ENUM pad_bool(int item) { return static_cast<DEV_PAD_BOOL_DATA_ENUM>(item); }

// ================================================================ pad census

constexpr int FAMILY_DURNE_A = 28;
// Families 28 and 29 take the same branch in the constructor. Only 30 sets m_is_peltra, which
// changes how the clock pads are picked.
constexpr int FAMILY_DURNE_B = 29;
constexpr int FAMILY_PELTRA = 30;
// Type of the child node under the tree node where the pad kinds are recorded. The constructor
// finds or adds it once and hands the same node to each pad walk.
constexpr int IO_DIRT_TYPE = 23;

// Pad booleans and the block types the pad kinds are recorded under.
constexpr int PAD_GPIO = 8;
// A clock pad is picked by this boolean together with PAD_CLOCK_KIND and PAD_POSITIVE, not by this
// one alone.
constexpr int PAD_CLOCK = 9;
constexpr int PAD_JTAG = 47;
constexpr int PAD_DEDPROG = 55;
constexpr int PAD_CLOCK_KIND = 58;
// Splits the clock pads in two: true sends a pad to block type 59 and its own map, false to block
// type 60 and the negative clock map.
constexpr int PAD_POSITIVE = 63;
// Used in two ways: as a kind of its own that is counted, and on PELTRA as a condition that must
// be false for a clock pad.
constexpr int PAD_HSSI_INPUT = 65;
constexpr int PAD_HSSI_OUTPUT = 66;
constexpr int GPIO_BLOCK = 133;
constexpr int CLK_BLOCK = 59;
constexpr int NEG_CLK_BLOCK = 60;
constexpr int JTAG_BLOCK = 8;
constexpr int DEDPROG_BLOCK = 3;
constexpr int HSSI_INPUT_BLOCK = 63;
constexpr int HSSI_OUTPUT_BLOCK = 64;

// ================================================================ group rows

// Where a row's progress line goes: before each of its block types' groups, or once before
// the first.
enum LOG_PLAN { EACH, ONCE };

// Values in bit slots that no line supplies.
enum MARKS { NO_MARKS, BIT0_MISSING, BIT1_MISSING, IOST_MARKS, LVDS_IOST_MARKS };
// Each pair is a bit slot and the value put in it, so slot 0 gets -3 here. The rows with this mark
// are two-bit maps that the file feeds in bit 1 only: RIO30 sets bit 1 of type 316 on 185, 183 and
// 184, and no RIO row names bit 0 there.
const FABGEN3_IO_BIT_MARKER BIT0_MISSING_MARKERS[] = {{0, -3}};
// The mirror case, where the file feeds bit 0 only. RIO5 sets bit 0 of type 271 on 189, 187 and
// 188, while RIO8, which carries bit 1, goes to 145 and 191 instead.
const FABGEN3_IO_BIT_MARKER BIT1_MISSING_MARKERS[] = {{1, -3}};
// The select-IOST code: bit 2 is not in the file, bit 3 is used by no setting.
const FABGEN3_IO_BIT_MARKER IOST_MARKERS[] = {{2, -5}, {3, -3}};
// The LVDS inputs' select-IOST code: only bit 3 comes from the file.
const FABGEN3_IO_BIT_MARKER LVDS_IOST_MARKERS[] = {{0, -5}, {1, -5}, {2, -5}};

// Some rows fill all six places, such as the last of BUFFER_ROWS, and then no 0 ends the list.
// That is why the loops over `blocks` test the count before they look at the entry. A row that
// needs a seventh block type must be split or this number raised.
constexpr unsigned MAX_ROW_BLOCKS = 6;

// One row: a group (or one per block type, in the order listed), or a progress line alone
// when no block type is listed.
struct IO_ROW {
  // Text for the progress line, not a key: MIO_SET_SLEW_RATE stands for both type 228 and type
  // 227, and IO_OCT for types 153 to 157. The readers go by type, index and block type.
  const char* name;
  FABGEN3_IO_LOG log;
  // ONCE silences the row's later groups only. A row with ONCE and a single block type would log
  // just as EACH does.
  LOG_PLAN plan;
  int type;
  // Decides which lookup can find the group again: the bit tables reach DUMB rows through the dumb
  // lookup, and encoded and mapped rows through the std lookup. If the shape of a row changes, the
  // action of its row in BUFFER_BITS, LVDS_BITS or RIO_ROWS has to change with it.
  FABGEN3_IO_GROUP_SHAPE shape;
  // -1 for a group that has no number of its own. Where one type comes several times on one block
  // type, as type 305 does on 186 with 0 to 3, the index alone tells the groups apart, so the bit
  // tables must repeat it exactly.
  int index;
  bool polarity;  // DUMB groups
  // For mapped rows this equals the number of entries in the code map. Encoded rows leave it 0 and
  // give only `bits`, and DUMB rows leave both at 0.
  unsigned settings;
  // Width of the group's mux. It must hold the largest code of the map, as the 6 bits of type 230
  // hold code 63, and have a slot for each bit number that the bit tables write.
  unsigned bits;
  // A setting number, not a bit pattern. The pattern comes from the code map: default 1 with
  // EXTRA_INPUT_MUX_MODE_CODES is code 0, so no bit is set.
  int default_setting;       // -1: none
  // True only for the two duty-cycle rows of type 303, on 148 and on 146 and 147.
  bool default_after_codes;  // the default follows the code map
  // Pairs of setting and code, in that order. VOD_CODES shows which is which: its row has 6
  // settings and 6 bits, so the 63 in {3, 63} can only be the code.
  const FABGEN3_IO_CODE* codes;
  unsigned num_codes;
  MARKS marks;
  // The order counts: groups are added in it, and with ONCE the first one listed carries the
  // progress line.
  int blocks[MAX_ROW_BLOCKS];  // 0 ends the list
};

// Setting and code are the same, and setting 4 is the only one that needs the third bit. For index
// 0 the bits come from RIO33, RIO32 and RIO103 (bits 0, 1, 2), for index 1 from RIO38, RIO37 and
// RIO104.
const FABGEN3_IO_CODE INPUT_REGISTER_MODE_CODES[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
// The settings are not in code order. The rows that use this map have default 1, whose code is 0,
// so the default is the state with no bit set; setting 0 needs bits 0 and 1 together (code 3).
const FABGEN3_IO_CODE EXTRA_INPUT_MUX_MODE_CODES[] = {{1, 0}, {3, 1}, {2, 2}, {0, 3}, {4, 4}};
// Only bit 1 reaches these blocks (RIO30), so the map can tell 0 from 2 and nothing more: settings
// 1 and 2 share code 2.
const FABGEN3_IO_CODE SCLR_INREG_CODES[] = {{0, 0}, {1, 2}, {2, 2}};       // input registers
// Only bit 0 reaches these blocks (RIO31). Setting 1 falls together with setting 0 here, and
// setting 2 alone sets the bit.
const FABGEN3_IO_CODE SCLR_INREG_DDIO_CODES[] = {{0, 0}, {1, 0}, {2, 1}};  // DDIO inputs, second registers
// RIO5 gives bit 0 and nothing gives bit 1, so settings 1 and 2 both read as code 1.
const FABGEN3_IO_CODE SCLR_OEREG_CODES[] = {{0, 0}, {1, 1}, {2, 1}};       // OE registers
// Both bits exist on the half-rate blocks, so the three settings stay distinct. On 191 they come
// from RIO5 (bit 0) and RIO8 (bit 1), on 190 from RIO17 and RIO19; setting 2 needs both, code 3.
const FABGEN3_IO_CODE SCLR_HALF_RATE_CODES[] = {{0, 0}, {1, 1}, {2, 3}};
// Block type 145 gets only bit 1, from RIO8. Setting 2 is therefore code 2, and setting 1 looks
// the same as setting 0.
const FABGEN3_IO_CODE SCLR_DDIO_OE_CODES[] = {{0, 0}, {1, 0}, {2, 2}};
// Seven settings on a single bit: 5 and 6 set it, the others leave it clear. The bit is RIO80.
const FABGEN3_IO_CODE PIN_MODE_REG_CODES[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 1}};
// Settings 3, 2 and 0 take the patterns 0, 1 and 2. Setting 1 has -2, which is no two-bit pattern,
// and pattern 3 belongs to no setting. The row's default is setting 0, so it stands for pattern 2
// and not for cleared bits.
const FABGEN3_IO_CODE REG_FEEDS_PIN_OUT_CODES[] = {{3, 0}, {2, 1}, {0, 2}, {1, -2}};
// The four patterns of two bits go to settings 1, 4, 2 and 3. Settings 0 and 5 have no pattern
// left and carry -2. RIO127 gives bit 0 and RIO95 bit 1, so RIO95 alone means setting 2.
const FABGEN3_IO_CODE EDGE_SELECTION_CODES[] = {{0, -2}, {1, 0}, {2, 2}, {3, 3}, {4, 1}, {5, -2}};
// Within each pair the settings are swapped against the codes: 1 is code 0 and 0 is code 1, 3 is
// code 2 and 2 is code 3. With neither RIO75 nor RIO79 set the mux therefore stands at setting 1.
const FABGEN3_IO_CODE DQS_CLK_SELECTION_CODES[] = {{1, 0}, {0, 1}, {3, 2}, {2, 3}};
// The code is the setting less one: setting 3 is code 2, which is bit 1 alone (RIO92). Setting 0
// has no pattern and carries -2.
const FABGEN3_IO_CODE T4_STATIC_DELAY_CODES[] = {{0, -2}, {1, 0}, {2, 1}, {3, 2}, {4, 3}};
// Settings 1 and 3 change places against their codes, unlike in HALF_RATE_SELECTION_CODES. RIO98
// alone (bit 0) therefore means setting 3, and both bits together mean setting 1.
const FABGEN3_IO_CODE HALF_RATE_INPUT_CODES[] = {{0, 0}, {3, 1}, {2, 2}, {1, 3}};
const FABGEN3_IO_CODE HALF_RATE_SELECTION_CODES[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// One bit again, but set by other settings than in the register map above: 3, 4 and 6. The bit
// comes from the ROPDRAIN lines.
const FABGEN3_IO_CODE PIN_MODE_BUF_CODES[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 0}, {6, 1}};
// The code repeats the two-bit setting in the lower and the upper pair of bits, which is 5 times
// the setting: setting 2 is binary 10 10, or 10.
const FABGEN3_IO_CODE PRE_EMPHASIS_CODES[] = {{0, 0}, {1, 5}, {2, 10}, {3, 15}};
// The code is 3 less the setting, so the highest setting has no bit set. The IO pin's rows default
// to setting 3 (code 0), the clock-pin rows to setting 2 (code 1).
const FABGEN3_IO_CODE SLEW_RATE_CODES[] = {{0, 3}, {1, 2}, {2, 1}, {3, 0}};
// Bits 0 and 1 hold the N delay and bits 2 and 3 the P delay. Settings 1 to 9 run through N and P
// from 1 to 3 with P the faster: setting 8 is N 3 and P 2, so 3 + 4 * 2 = 11. A pattern with only
// one of the two at 0 belongs to no setting.
const FABGEN3_IO_CODE DUTY_CYCLE_CODES[] = {{0, 0},  {1, 5},  {2, 9}, {3, 13}, {4, 6},
                                            {5, 10}, {6, 14}, {7, 7}, {8, 11}, {9, 15}};
// The code holds the same three-bit value in its lower and its upper half: 9 is 001 001, 18 is 010
// 010, 27 is 011 011 and 63 is 111 111. Settings 4 and 5 carry -2, which is no pattern of six
// bits.
const FABGEN3_IO_CODE VOD_CODES[] = {{0, 9}, {1, 18}, {2, 27}, {3, 63}, {4, -2}, {5, -2}};

// Short names for the columns of the row tables. They are undefined right after the last table,
// because words as common as MAP or NONE would otherwise replace text in the code that follows.
#define FLUSH FABGEN3_IO_LOG_FLUSH
#define NL FABGEN3_IO_LOG_NEWLINE
#define NONE FABGEN3_IO_LOG_NONE
#define DUMB FABGEN3_IO_SHAPE_DUMB
#define ENC FABGEN3_IO_SHAPE_ENCODED
#define MAP FABGEN3_IO_SHAPE_MAPPED
// Fills two fields of a row at once, `codes` and `num_codes`. NO_CODES has to fill the same two,
// or the marks and the block list after it would land in the wrong fields.
#define CODES FABGEN3_IO_CODES
#define NO_CODES FABGEN3_IO_NO_CODES

// The IO pin's register blocks: input, OE and output registers, then delay chains, duty cycle
// and the DDR and half-rate paths. A group with two indices is two rows.
// clang-format off
const IO_ROW REG_ROWS[] = {
  // name                                                 log    plan  type shape idx pol    set bits def late  codes                               marks         blocks
  {"MIO_SELECT_INPUT_REGISTER_MODE",                      FLUSH, EACH, 235, MAP,  0,  false, 5,  3,   0,  false, CODES(INPUT_REGISTER_MODE_CODES),  NO_MARKS,     {185}},
  {"MIO_SELECT_INPUT_REGISTER_MODE",                      FLUSH, EACH, 235, MAP,  1,  false, 5,  3,   0,  false, CODES(INPUT_REGISTER_MODE_CODES),  NO_MARKS,     {185}},
  {"MIO_SELECT_EXTRA_INPUT_MUX_MODE",                     FLUSH, EACH, 234, MAP,  0,  false, 5,  3,   1,  false, CODES(EXTRA_INPUT_MUX_MODE_CODES), NO_MARKS,     {185}},
  {"MIO_SELECT_EXTRA_INPUT_MUX_MODE",                     FLUSH, EACH, 234, MAP,  1,  false, 5,  3,   1,  false, CODES(EXTRA_INPUT_MUX_MODE_CODES), NO_MARKS,     {185}},
  {"MIO_SELECT_EXTRA_INPUT_MUX_MODE",                     FLUSH, EACH, 234, MAP,  0,  false, 5,  3,   1,  false, CODES(EXTRA_INPUT_MUX_MODE_CODES), NO_MARKS,     {184}},
  {"MIO_SELECT_EXTRA_INPUT_MUX_MODE",                     FLUSH, EACH, 234, MAP,  1,  false, 5,  3,   1,  false, CODES(EXTRA_INPUT_MUX_MODE_CODES), NO_MARKS,     {184}},
  {"IO_USE_SCLR_INREG",                                   FLUSH, EACH, 316, MAP,  -1, false, 3,  2,   -1, false, CODES(SCLR_INREG_CODES),           BIT0_MISSING, {185}},
  {"IO_USE_SCLR_INREG",                                   FLUSH, EACH, 316, MAP,  -1, false, 3,  2,   -1, false, CODES(SCLR_INREG_DDIO_CODES),      BIT1_MISSING, {143, 142}},
  {"MIO_INREG_CE_INVERT",                                 FLUSH, EACH, 277, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {185}},
  {"MIO_USE_CLR_INREG",                                   FLUSH, EACH, 306, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {185}},
  {"MIO_INREG_CLK_INVERT",                                FLUSH, EACH, 279, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {185, 143}},
  {"IO_INREG_POWERS_UP_HIGH",                             NL,    EACH, 314, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {185, 142, 140, 138}},
  {"MIO_SET_T3_FOR_CDATA0IN",                             FLUSH, EACH, 204, ENC,  -1, false, 0,  3,   -1, false, NO_CODES,                          NO_MARKS,     {143}},
  {"MIO_SET_T3_FOR_CDATA1IN",                             FLUSH, EACH, 205, ENC,  -1, false, 0,  3,   -1, false, NO_CODES,                          NO_MARKS,     {143}},
  {"MIO_SELECT_DQS_INPUT",                                NL,    EACH, 281, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {143}},
  {"MIO_SELECT_NDQS_CLK_INPUT",                           NL,    EACH, 282, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {143}},
  {"MIO_OE_INVERT",                                       FLUSH, ONCE, 265, DUMB, 0,  false, 0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_OE_INVERT",                                       FLUSH, ONCE, 265, DUMB, 1,  false, 0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_OEREG_CLK_INVERT",                                FLUSH, ONCE, 273, DUMB, 0,  true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_OEREG_CLK_INVERT",                                FLUSH, ONCE, 273, DUMB, 1,  true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_OUTREG_CLK_INVERT",                               FLUSH, EACH, 276, DUMB, 0,  true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {186}},
  {"MIO_OUTREG_CLK_INVERT",                               FLUSH, EACH, 276, DUMB, 1,  true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {186}},
  {"MIO_OEREG_CE_INVERT",                                 FLUSH, ONCE, 266, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_OUTREG_CE_INVERT",                                FLUSH, ONCE, 280, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_CLR_INVERT",                                      FLUSH, ONCE, 267, DUMB, -1, false, 0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_SCLR_INVERT",                                     FLUSH, ONCE, 268, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_USE_CLR_OEREG",                                   FLUSH, ONCE, 269, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_DATA0_INVERT",                                    FLUSH, EACH, 305, DUMB, 0,  true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {186}},
  {"MIO_DATA1_INVERT",                                    FLUSH, EACH, 305, DUMB, 1,  true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {186}},
  {"MIO_DATA2_INVERT",                                    FLUSH, EACH, 305, DUMB, 2,  true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {186}},
  {"MIO_DATA3_INVERT",                                    FLUSH, EACH, 305, DUMB, 3,  true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {186}},
  {"MIO_OEREG_POWERS_UP_HIGH",                            NL,    ONCE, 270, DUMB, -1, true,  0,  0,   1,  false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_OEREG_POWERS_UP_HIGH",                            NL,    EACH, 270, DUMB, -1, true,  0,  0,   1,  false, NO_CODES,                          NO_MARKS,     {145}},
  {"MIO_CLR_SELECT_DDIO_OE",                              FLUSH, EACH, 261, DUMB, -1, false, 0,  0,   0,  false, NO_CODES,                          NO_MARKS,     {145}},
  {"MIO_SET_CE_TO_OEREG_TIE_OFF",                         FLUSH, ONCE, 272, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_USE_SCLR_OEREG",                                  FLUSH, ONCE, 271, MAP,  -1, false, 3,  2,   -1, false, CODES(SCLR_OEREG_CODES),           BIT1_MISSING, {189, 187, 188}},
  {"MIO_USE_SCLR_OEREG",                                  FLUSH, EACH, 271, MAP,  -1, false, 3,  2,   -1, false, CODES(SCLR_HALF_RATE_CODES),       NO_MARKS,     {191}},
  {"MIO_USE_SCLR_OEREG",                                  FLUSH, EACH, 271, MAP,  -1, false, 3,  2,   -1, false, CODES(SCLR_DDIO_OE_CODES),         BIT0_MISSING, {145}},
  {"MIO_USE_SCLR_OUTREG",                                 FLUSH, EACH, 501, MAP,  -1, false, 3,  2,   -1, false, CODES(SCLR_HALF_RATE_CODES),       NO_MARKS,     {190}},
  {"MIO_DQS_OPA_OUT_CLK_SELECTION_MUX",                   FLUSH, EACH, 296, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {186}},
  {"MIO_SET_CE_TO_OUTREG_TIE_OFF",                        FLUSH, EACH, 505, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {186}},
  {"MIO_USE_CLR_OUTREG",                                  FLUSH, EACH, 307, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {186}},
  {"MIO_OUTREG_POWERS_UP_HIGH",                           NL,    EACH, 315, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {186, 144}},
  {"MIO_DDIO_SELECT_REG",                                 FLUSH, EACH, 262, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {144}},
  {"MIO_USE_T4_DELAY_OE",                                 NL,    EACH, 219, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {145}},
  {"IO_PIN_MODE_REG_MELDEN",                              NL,    EACH, 503, MAP,  -1, false, 7,  1,   -1, false, CODES(PIN_MODE_REG_CODES),         NO_MARKS,     {145}},
  {"MIO_REG_FEEDS_PIN_OUT_BROMIX",                        FLUSH, EACH, 309, MAP,  -1, false, 4,  2,   0,  false, CODES(REG_FEEDS_PIN_OUT_CODES),    NO_MARKS,     {144}},
  {"MIO_CFF_SCAN_CHAIN_SELECTION",                        NL,    EACH, 289, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {185}},
  // Delay chains, duty cycle, DDR and half-rate paths.
  {"MIO_T1_STATIC_DELAY_SETTING",                         FLUSH, EACH, 199, ENC,  -1, false, 0,  4,   -1, false, NO_CODES,                          NO_MARKS,     {168, 167, 166}},
  {"MIO_SET_T8_DELAY_FOR_POS_CLK",                        FLUSH, EACH, 220, ENC,  -1, false, 0,  2,   -1, false, NO_CODES,                          NO_MARKS,     {143}},
  {"MIO_SET_T8_DELAY_FOR_NEG_CLK",                        FLUSH, EACH, 221, ENC,  -1, false, 0,  2,   -1, false, NO_CODES,                          NO_MARKS,     {143}},
  {"MIO_T1_DYNAMIC_CONTROL",                              FLUSH, EACH, 200, DUMB, -1, false, 0,  0,   0,  false, NO_CODES,                          NO_MARKS,     {168, 167, 166}},
  {"MIO_T1_FINE_TUNE_DYNAMIC_CONTROL",                    FLUSH, EACH, 201, DUMB, -1, false, 0,  0,   0,  false, NO_CODES,                          NO_MARKS,     {168, 167, 166}},
  {"MIO_T1_FINE_TUNE_STATIC_DELAY_SETTING",               FLUSH, EACH, 202, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {168, 167, 166}},
  {"MIO_T9_STATIC_DELAY_SETTING",                         FLUSH, EACH, 217, ENC,  -1, false, 0,  4,   -1, false, NO_CODES,                          NO_MARKS,     {197, 199}},
  {"MIO_T9_FINE_TUNE_STATIC_DELAY_SETTING",               FLUSH, EACH, 218, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {197, 199}},
  {"MIO_T9_DYNAMIC_CONTROL",                              FLUSH, EACH, 216, DUMB, -1, false, 0,  0,   0,  false, NO_CODES,                          NO_MARKS,     {197, 199}},
  {"MIO_T9_FINE_TUNE_DYNAMIC_CONTROL",                    FLUSH, EACH, 215, DUMB, -1, false, 0,  0,   0,  false, NO_CODES,                          NO_MARKS,     {197, 199}},
  {"MIO_T10_STATIC_DELAY_SETTING",                        FLUSH, EACH, 213, ENC,  -1, false, 0,  3,   -1, false, NO_CODES,                          NO_MARKS,     {198, 200}},
  {"MIO_T10_DYNAMIC_CONTROL",                             FLUSH, EACH, 212, DUMB, -1, false, 0,  0,   0,  false, NO_CODES,                          NO_MARKS,     {198, 200}},
  {"MIO_T10_FINE_TUNE_DYNAMIC_CONTROL",                   FLUSH, EACH, 211, DUMB, -1, false, 0,  0,   0,  false, NO_CODES,                          NO_MARKS,     {198, 200}},
  {"MIO_T10_FINE_TUNE_STATIC_DELAY_SETTING",              FLUSH, EACH, 214, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {198, 200}},
  {"MIO_T10_OUTPUT_ONLY_FINE_TUNE_STATIC_DELAY_SETTING",  FLUSH, EACH, 210, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {198}},
  {"MIO_T10_OUTPUT_ONLY_STATIC_DELAY_SETTING",            FLUSH, EACH, 209, ENC,  -1, false, 0,  3,   -1, false, NO_CODES,                          NO_MARKS,     {198}},
  {"MIO_T10_OUTPUT_ONLY_FINE_TUNE_DYNAMIC_CONTROL",       FLUSH, EACH, 208, DUMB, -1, false, 0,  0,   0,  false, NO_CODES,                          NO_MARKS,     {198}},
  {"MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS",     FLUSH, EACH, 207, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {198}},
  {"MIO_OUTPUT_DUTY_CYCLE_STATIC_DELAY_SETTING",          FLUSH, EACH, 224, ENC,  -1, false, 0,  4,   -1, false, NO_CODES,                          NO_MARKS,     {171, 172}},
  {"MIO_OUTPUT_DUTY_CYCLE_DYNAMIC_CONTROL",               FLUSH, EACH, 222, DUMB, -1, true,  0,  0,   0,  false, NO_CODES,                          NO_MARKS,     {171, 172}},
  {"MIO_SET_OUTPUT_DUTY_CYCLE_EDGE_SELECTION",            FLUSH, EACH, 223, MAP,  -1, false, 6,  2,   -1, false, CODES(EDGE_SELECTION_CODES),       NO_MARKS,     {171, 172}},
  {"MIO_SET_T2_DELAY_CHAIN",                              FLUSH, EACH, 203, ENC,  -1, false, 0,  3,   -1, false, NO_CODES,                          NO_MARKS,     {143}},
  {"MIO_DQS_CLK_SELECTION_MUX",                           FLUSH, ONCE, 297, MAP,  -1, false, 4,  2,   -1, false, CODES(DQS_CLK_SELECTION_CODES),    NO_MARKS,     {189, 187, 188}},
  {"MIO_USE_HALF_RATE_OE_MUX",                            FLUSH, EACH, 291, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {201}},
  {"MIO_USE_HALF_RATE_OUTPUT_MUX",                        FLUSH, EACH, 292, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {209}},
  {"MIO_SELECT_NEG_EDGE_OUT_REG",                         FLUSH, EACH, 304, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {191, 190}},
  {"MIO_SET_DYNAMIC_OUTPUT_CYCLE_DELAY",                  FLUSH, EACH, 198, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {191, 190}},
  {"MIO_SET_DYNAMIC_PHASE_TRANSFER_REG",                  FLUSH, EACH, 225, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {191, 190}},
  {"MIO_SET_T4_STATIC_DELAY_CHAIN",                       FLUSH, EACH, 206, MAP,  -1, false, 5,  2,   -1, false, CODES(T4_STATIC_DELAY_CODES),      NO_MARKS,     {144, 145}},
  {"MIO_HALF_RATE_INPUT_SELECTION_MUX",                   FLUSH, EACH, 293, MAP,  -1, false, 4,  2,   -1, false, CODES(HALF_RATE_INPUT_CODES),      NO_MARKS,     {195, 193, 194}},
  {"MIO_HALF_RATE_OUTPUT_SELECTION_MUX",                  FLUSH, EACH, 294, MAP,  -1, false, 4,  2,   -1, false, CODES(HALF_RATE_SELECTION_CODES),  NO_MARKS,     {190}},
  {"MIO_HALF_RATE_OE_SELECTION_MUX",                      FLUSH, EACH, 295, MAP,  -1, false, 4,  2,   -1, false, CODES(HALF_RATE_SELECTION_CODES),  NO_MARKS,     {191}},
  {"MIO_OPA_OE_CLK_SELECTION",                            FLUSH, ONCE, 283, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {189, 187, 188}},
  {"MIO_DYNAMIC_OUTPUT_CYCLE_DELAY_SELECTION",            FLUSH, EACH, 285, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {190}},
  {"MIO_DYNAMIC_OE_CYCLE_DELAY_SELECTION",                FLUSH, EACH, 284, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {191}},
  {"MIO_DYNAMIC_PHASE_TRANSFER_OUT_SELECTION",            FLUSH, EACH, 288, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {191, 190}},
  {"MIO_ENABLE_INPUT_CYCLE_DELAY",                        FLUSH, EACH, 197, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {195, 193, 194}},
  {"MIO_DYNAMIC_INPUT_CYCLE_DELAY_SELECTION",             FLUSH, EACH, 286, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {195, 193, 194}},
  {"MIO_DYNAMIC_PHASE_TRANSFER_IN_SELECTION",             FLUSH, EACH, 287, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {195, 193, 194}},
  {"MIO_ENABLE_PHASE_TRANSFER_REG",                       FLUSH, EACH, 226, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {195, 193, 194}},
};

// The clock pins' register blocks: input registers 183 and 184, DDIO inputs 141 and 139,
// second input registers 140 and 138.
const IO_ROW CLK_REG_ROWS[] = {
  // name                                                 log    plan  type shape idx pol    set bits def late  codes                               marks         blocks
  {"MIO_SELECT_INPUT_REGISTER_MODE",                      FLUSH, EACH, 235, MAP,  0,  false, 5,  3,   0,  false, CODES(INPUT_REGISTER_MODE_CODES),  NO_MARKS,     {183}},
  {"MIO_SELECT_INPUT_REGISTER_MODE",                      FLUSH, EACH, 235, MAP,  1,  false, 5,  3,   0,  false, CODES(INPUT_REGISTER_MODE_CODES),  NO_MARKS,     {183}},
  {"MIO_SELECT_INPUT_REGISTER_MODE",                      FLUSH, EACH, 235, MAP,  0,  false, 5,  3,   0,  false, CODES(INPUT_REGISTER_MODE_CODES),  NO_MARKS,     {184}},
  {"MIO_SELECT_INPUT_REGISTER_MODE",                      FLUSH, EACH, 235, MAP,  1,  false, 5,  3,   0,  false, CODES(INPUT_REGISTER_MODE_CODES),  NO_MARKS,     {184}},
  {"MIO_SELECT_EXTRA_INPUT_MUX_MODE",                     FLUSH, EACH, 234, MAP,  0,  false, 5,  3,   1,  false, CODES(EXTRA_INPUT_MUX_MODE_CODES), NO_MARKS,     {183}},
  {"MIO_SELECT_EXTRA_INPUT_MUX_MODE",                     FLUSH, EACH, 234, MAP,  1,  false, 5,  3,   1,  false, CODES(EXTRA_INPUT_MUX_MODE_CODES), NO_MARKS,     {183}},
  {"IO_USE_SCLR_INREG",                                   FLUSH, EACH, 316, MAP,  -1, false, 3,  2,   -1, false, CODES(SCLR_INREG_CODES),           BIT0_MISSING, {184, 183}},
  {"IO_USE_SCLR_INREG",                                   FLUSH, EACH, 316, MAP,  -1, false, 3,  2,   -1, false, CODES(SCLR_INREG_DDIO_CODES),      BIT1_MISSING, {139, 138, 140, 141}},
  {"MIO_INREG_CE_INVERT",                                 FLUSH, EACH, 277, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {183, 184}},
  {"MIO_USE_CLR_INREG",                                   FLUSH, EACH, 306, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {183, 184}},
  {"MIO_INREG_CLK_INVERT",                                FLUSH, EACH, 279, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {183, 141, 184, 139}},
  {"MIO_CFF_SCAN_CHAIN_SELECTION",                        NL,    EACH, 289, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {183, 184}},
  {"IO_INREG_POWERS_UP_HIGH",                             NL,    EACH, 314, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {183, 184}},
  {"MIO_SET_T3_FOR_CDATA0IN",                             FLUSH, EACH, 204, ENC,  -1, false, 0,  3,   -1, false, NO_CODES,                          NO_MARKS,     {141}},
  {"MIO_SET_T3_FOR_CDATA1IN",                             FLUSH, EACH, 205, ENC,  -1, false, 0,  3,   -1, false, NO_CODES,                          NO_MARKS,     {141}},
  {"MIO_SET_T3_FOR_CDATA0IN",                             FLUSH, EACH, 204, ENC,  -1, false, 0,  3,   -1, false, NO_CODES,                          NO_MARKS,     {139}},
  {"MIO_SET_T3_FOR_CDATA1IN",                             FLUSH, EACH, 205, ENC,  -1, false, 0,  3,   -1, false, NO_CODES,                          NO_MARKS,     {139}},
  {"MIO_SELECT_DQS_INPUT",                                NL,    EACH, 281, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {141}},
  {"MIO_SELECT_NDQS_CLK_INPUT",                           NL,    EACH, 282, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                          NO_MARKS,     {141}},
  {"MIO_SET_T8_DELAY_FOR_POS_CLK",                        FLUSH, EACH, 220, ENC,  -1, false, 0,  2,   -1, false, NO_CODES,                          NO_MARKS,     {141}},
  {"MIO_SET_T8_DELAY_FOR_NEG_CLK",                        FLUSH, EACH, 221, ENC,  -1, false, 0,  2,   -1, false, NO_CODES,                          NO_MARKS,     {141}},
  {"MIO_SET_T2_DELAY_CHAIN",                              FLUSH, EACH, 203, ENC,  -1, false, 0,  3,   -1, false, NO_CODES,                          NO_MARKS,     {141}},
};

// The IO pin's buffer (148), termination (151), LVDS inputs (181, 179, 180) and output (182),
// top/bottom mux (178), and the buffer flag of the clock-pin buffers (146, 147).
const IO_ROW BUFFER_ROWS[] = {
  // name                                                 log    plan  type  shape idx pol    set bits def late  codes                         marks       blocks
  {"ASMDB_AT_MIO_SELECT_IOST_DIRT",                       FLUSH, EACH, 250,  ENC,  -1, false, 0,  4,   3,  false, NO_CODES,                    IOST_MARKS, {148}},
  {"IO_PIN_MODE_BUF_MELDEN",                              FLUSH, EACH, 504,  MAP,  -1, false, 7,  1,   -1, false, CODES(PIN_MODE_BUF_CODES),   NO_MARKS,   {148}},
  {"MIO_USE_BUS_HOLD",                                    FLUSH, EACH, 301,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,   {148}},
  {"OCT_RESISTANCE_VARIATION",                            FLUSH, EACH, 1064, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,   {181, 179, 180}},
  {"MIO_LVDS_TERMINATION_ENABLE",                         FLUSH, EACH, 233,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,   {181, 179}},
  {"TX_ENABLE",                                           FLUSH, EACH, 2012, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,   {182}},
  {"MIO_USE_DIFFERENTIAL_OUTPUT",                         FLUSH, EACH, 232,  DUMB, 0,  true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,   {182}},
  {"MIO_USE_DIFFERENTIAL_OUTPUT",                         FLUSH, EACH, 232,  DUMB, 1,  true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,   {182}},
  {"ASMDB_AT_MIO_USE_PSEUDO_DIFFERENTIAL_OUTPUT",         FLUSH, EACH, 249,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,   {178}},
  {"MIO_SET_PRE_EMPHASIS_AMPLITUDE",                      FLUSH, EACH, 231,  MAP,  -1, false, 4,  4,   -1, false, CODES(PRE_EMPHASIS_CODES),   NO_MARKS,   {182}},
  {"MIO_USE_PULL_UP",                                     FLUSH, EACH, 302,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,   {148}},
  {"MIO_SET_SLEW_RATE",                                   FLUSH, EACH, 228,  MAP,  -1, false, 4,  2,   3,  false, CODES(SLEW_RATE_CODES),      NO_MARKS,   {148}},
  {"MIO_SET_SLEW_RATE",                                   FLUSH, EACH, 227,  MAP,  -1, false, 4,  2,   3,  false, CODES(SLEW_RATE_CODES),      NO_MARKS,   {148}},
  {"MIO_OUTPUT_DUTY_CYCLE",                               FLUSH, EACH, 303,  MAP,  -1, false, 10, 4,   0,  true,  CODES(DUTY_CYCLE_CODES),     NO_MARKS,   {148}},
  {"MIO_SET_PULLUP_STRENGTH",                             FLUSH, EACH, 244,  ENC,  -1, false, 0,  7,   -1, false, NO_CODES,                    NO_MARKS,   {151}},
  // A line without a group: the core-PLL selects come with build_io_groups' own rows.
  {"MIO_BROMIX_CORE_PLL_SELECT",                          FLUSH, EACH, 0,    DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,   {}},
  {"MIO_SET_PULLDOWN_STRENGTH",                           FLUSH, EACH, 243,  ENC,  -1, false, 0,  7,   -1, false, NO_CODES,                    NO_MARKS,   {151}},
  {"MIO_SET_VOD",                                         FLUSH, EACH, 230,  MAP,  -1, false, 6,  6,   -1, false, CODES(VOD_CODES),            NO_MARKS,   {182}},
  {"MIO_SSTL_LVDS_BUFFER_USED",                           FLUSH, EACH, 147,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,   {181, 179, 180, 148, 146, 147}},
};

// The clock-pin buffers (146, 147), the IO pin's PCI clamp, the LVDS inputs' select-IOST code
// and the register blocks' scan bypass (no line).
const IO_ROW CLK_BUFFER_ROWS[] = {
  // name                                                 log    plan  type  shape idx pol    set bits def late  codes                         marks            blocks
  {"ASMDB_AT_MIO_SELECT_IOST_DIRT",                       FLUSH, EACH, 250,  ENC,  -1, false, 0,  4,   3,  false, NO_CODES,                    IOST_MARKS,      {146, 147}},
  {"ASMDB_AT_MIO_SELECT_IOST_DIRT",                       FLUSH, EACH, 250,  ENC,  -1, false, 0,  4,   -1, false, NO_CODES,                    LVDS_IOST_MARKS, {181, 179}},
  {"IO_PIN_MODE_BUF_MELDEN",                              FLUSH, EACH, 504,  MAP,  -1, false, 7,  1,   -1, false, CODES(PIN_MODE_BUF_CODES),   NO_MARKS,        {146, 147}},
  {"MIO_USE_PCI_DIODE_CLAMP",                             FLUSH, EACH, 242,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,        {148, 146, 147}},
  {"MIO_USE_BUS_HOLD",                                    FLUSH, EACH, 301,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,        {146, 147}},
  {"MIO_USE_PULL_UP",                                     FLUSH, EACH, 302,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,        {146, 147}},
  {"MIO_SET_SLEW_RATE",                                   FLUSH, EACH, 228,  MAP,  -1, false, 4,  2,   2,  false, CODES(SLEW_RATE_CODES),      NO_MARKS,        {146, 147}},
  {"MIO_SET_SLEW_RATE",                                   FLUSH, EACH, 227,  MAP,  -1, false, 4,  2,   2,  false, CODES(SLEW_RATE_CODES),      NO_MARKS,        {146, 147}},
  {"MIO_OUTPUT_DUTY_CYCLE",                               FLUSH, EACH, 303,  MAP,  -1, false, 10, 4,   0,  true,  CODES(DUTY_CYCLE_CODES),     NO_MARKS,        {146, 147}},
  {"ASMDB_AT_VX_SCAN_CHAIN_BYPASS",                       NONE,  EACH, 2473, DUMB, -1, true,  0,  0,   -1, false, NO_CODES,                    NO_MARKS,        {184, 183, 185, 187, 188, 189}},
};

// build_io_groups' own groups: the core-PLL selects (one line for both) and the on-chip
// termination bits (one line for all eight).
const IO_ROW ENTRY_ROWS[] = {
  // name                                                 log    plan  type  shape idx pol    set bits def late  codes     marks     blocks
  {"MIO_DURNE_CORE_PLL_SELECT",                           FLUSH, EACH, 2457, DUMB, 0,  true,  0,  0,   -1, false, NO_CODES, NO_MARKS, {178}},
  {"MIO_DURNE_CORE_PLL_SELECT",                           NONE,  EACH, 2457, DUMB, 1,  true,  0,  0,   -1, false, NO_CODES, NO_MARKS, {178}},
  {"IO_OCT",                                              FLUSH, EACH, 153,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES, NO_MARKS, {151}},
  {"IO_OCT",                                              NONE,  EACH, 154,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES, NO_MARKS, {151, 148, 146, 147}},
  {"IO_OCT",                                              NONE,  EACH, 155,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES, NO_MARKS, {151}},
  {"IO_OCT",                                              NONE,  EACH, 156,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES, NO_MARKS, {151}},
  {"IO_OCT",                                              NONE,  EACH, 157,  DUMB, -1, true,  0,  0,   -1, false, NO_CODES, NO_MARKS, {151}},
};
// clang-format on

#undef FLUSH
#undef NL
#undef NONE
#undef DUMB
#undef ENC
#undef MAP
#undef CODES
#undef NO_CODES

// Turns a row's mark into the pointer and length that go along with the group. The lengths are
// written by hand, so a marker added to one of the arrays needs its number changed here too. The
// arrays are static, so the pointers stay valid after the return.
FABGEN3_IO_ROW_FINISH finish_of(const IO_ROW& row) {
  switch (row.marks) {
    case BIT0_MISSING:
      return {BIT0_MISSING_MARKERS, 1, row.default_after_codes};
    case BIT1_MISSING:
      return {BIT1_MISSING_MARKERS, 1, row.default_after_codes};
    case IOST_MARKS:
      return {IOST_MARKERS, 2, row.default_after_codes};
    case LVDS_IOST_MARKS:
      return {LVDS_IOST_MARKERS, 3, row.default_after_codes};
    case NO_MARKS:
      break;
  }
  // Reached by rows without marks. The late-default flag still has to go along, since the
  // duty-cycle rows that use it have no marks.
  return {nullptr, 0, row.default_after_codes};
}

// Adds one group per row and block type, in table order. The array is taken by reference so that
// its length comes from its type and a new row needs no count changed.
template <std::size_t N>
void add_rows(ASMDB_DIE* die, const IO_ROW (&rows)[N]) {
  for (const IO_ROW& row : rows) {
    // A fresh copy for each row, filled by position in the order of FABGEN3_IO_GROUP_ROW's fields.
    // It is not const because the loop below may switch its log off, which must last for the rest
    // of this row and not reach the next one.
    FABGEN3_IO_GROUP_ROW group = {row.name,     row.log,      row.type, row.shape,           row.index,
                                  row.polarity, row.settings, row.bits, row.default_setting, row.codes,
                                  row.num_codes};
    // An empty block list means a progress line without a group. MIO_BROMIX_CORE_PLL_SELECT is the
    // row that does this; its type 0 is never looked up.
    if (row.blocks[0] == 0) {
      fabgen3_log_io_group_row(group);
      continue;
    }
    const FABGEN3_IO_ROW_FINISH finish = finish_of(row);
    // Ends at the first 0 or after six entries. The count is tested first because a full row has
    // no 0 to stop at.
    for (unsigned b = 0; b < MAX_ROW_BLOCKS && row.blocks[b] != 0; ++b) {
      // Both are needed by the call but not read afterwards. The readers find the group again in
      // the die by its numbers.
      ASMDB_ARCH_GROUP_STD* std_group = nullptr;
      ASMDB_ARCH_GROUP_DUMB* dumb_group = nullptr;
      fabgen3_add_io_group_row(die, group, 1, block(row.blocks[b]), std_group, dumb_group, finish);
      // One line for the row: the later block types' groups come without it.
      if (row.plan == ONCE) group.log = FABGEN3_IO_LOG_NONE;
    }
  }
}

// ================================================================ buffer and LVDS bits

enum NAME_TEST { EQUAL, CONTAINS };
// What the line's block name must contain besides.
enum BLOCK_TEST { ANY_BLOCK, OCT_BLOCK, IO_BLOCK };
// The action also chooses the lookup: the two DUMB actions search dumb groups and the two STD
// actions search std groups. It has to match the shape the group was built with, or the lookup
// finds none and the line's bit is lost without a report.
enum BIT_ACTION {
  SET_DUMB,       // each group's bit
  SET_STD,        // bit `bit` of each group's mux
  SET_STD_N,      // bit n (the name's first number) plus `bit`
  SET_DUMB_AT_N,  // the group of index n
  TAKE            // the line is taken and sets nothing
};

// Ties a bit name to the groups its line writes. The rows are tried from the top, so a row with a
// more general test must stand below the more special one, as the two RUPDN rows do.
struct BIT_ROW {
  const char* token;
  NAME_TEST test;
  // Needed where one token goes to different groups in different blocks. Only RUPDN uses it: in a
  // termination block it belongs to 151, in the other IO blocks to 148, 146 and 147.
  BLOCK_TEST block_test;
  BIT_ACTION action;
  // The whole bit number for SET_STD, and a base to which the name's number is added for
  // SET_STD_N: RPDLY has 2 here, so its number 1 means bit 3. The DUMB actions do not read it.
  unsigned bit;
  int type;
  // Not read by SET_DUMB_AT_N, which takes the index from the name instead. For the other setting
  // actions it must be the index the group was built with.
  int index;
  // A line sets its bit in all of the listed groups that exist, so the address of one line can end
  // up in up to three groups with these tables.
  int blocks[MAX_ROW_BLOCKS];  // 0 ends the list
  // SET_STD_N: how many of the mux's bits, from `bit` on, the token owns (0: all the rest).
  // Where tokens share one mux, a larger number would land on the other token's bit.
  unsigned own_bits = 0;
};

// Tested in this order; the first that holds decides. The IO pin's buffer (148) and both
// clock-pin buffers (146, 147) share their bits, as the LVDS inputs (181, 179, 180) do.
// clang-format off
const BIT_ROW BUFFER_BITS[] = {
  {"RPCI",        EQUAL,    ANY_BLOCK, SET_DUMB,      0, 242,  -1, {148, 146, 147}},
  {"RINBUF",      CONTAINS, ANY_BLOCK, SET_STD_N,     0, 250,  -1, {148, 146, 147}},
  {"RPLLDAT",     CONTAINS, ANY_BLOCK, SET_DUMB_AT_N, 0, 2457, -1, {178}},
  {"RPULLUP",     EQUAL,    ANY_BLOCK, SET_DUMB,      0, 302,  -1, {148, 146, 147}},
  {"ROPDRAIN",    EQUAL,    ANY_BLOCK, SET_STD,       0, 504,  -1, {148, 146, 147}},
  {"RAMBH",       EQUAL,    ANY_BLOCK, SET_DUMB,      0, 301,  -1, {148, 146, 147}},
  // The duty-cycle mux: the N delay bits 0 and 1, the P delay bits 2 and 3.
  {"RNDLY",       CONTAINS, ANY_BLOCK, SET_STD_N,     0, 303,  -1, {148, 146, 147}, 2},
  {"RPDLY",       CONTAINS, ANY_BLOCK, SET_STD_N,     2, 303,  -1, {148, 146, 147}, 2},
  {"RPSLEW",      CONTAINS, ANY_BLOCK, SET_STD_N,     0, 228,  -1, {148, 146, 147}},
  {"RNSLEW",      CONTAINS, ANY_BLOCK, SET_STD_N,     0, 227,  -1, {148, 146, 147}},
  {"RPCDN",       CONTAINS, ANY_BLOCK, SET_STD_N,     0, 243,  -1, {151}},
  {"RPCDP",       CONTAINS, ANY_BLOCK, SET_STD_N,     0, 244,  -1, {151}},
  {"RDYNOCT",     CONTAINS, ANY_BLOCK, SET_DUMB,      0, 157,  -1, {151}},
  {"ROCTCAL",     CONTAINS, ANY_BLOCK, SET_DUMB,      0, 153,  -1, {151}},
  {"ROCTRT",      CONTAINS, ANY_BLOCK, SET_DUMB,      0, 156,  -1, {151}},
  {"ROCTSHFT",    CONTAINS, ANY_BLOCK, SET_DUMB,      0, 155,  -1, {151}},
  // Before the IO blocks' test: every termination block name holds "DURNE_IO" too.
  {"RUPDN",       CONTAINS, OCT_BLOCK, SET_DUMB,      0, 154,  -1, {151}},
  {"RLDINOPT",    CONTAINS, ANY_BLOCK, SET_DUMB,      0, 147,  -1, {148, 146, 147}},
  {"RSPLIT",      CONTAINS, ANY_BLOCK, SET_DUMB,      0, 249,  -1, {178}},
  {"RUPDN",       CONTAINS, IO_BLOCK,  SET_DUMB,      0, 154,  -1, {148, 146, 147}},
  {"S3NS4",       CONTAINS, ANY_BLOCK, TAKE,          0, 0,    -1, {}},
  {"ROEBYPASS",   CONTAINS, ANY_BLOCK, TAKE,          0, 0,    -1, {}},
  {"RLOOPBK",     CONTAINS, ANY_BLOCK, TAKE,          0, 0,    -1, {}},
  {"RPUREINVSPL", CONTAINS, ANY_BLOCK, TAKE,          0, 0,    -1, {}},
};

// Bits of the LVDS blocks, kept apart because some tokens mean other groups here: RLDINOPT goes to
// 181, 179 and 180 instead of the pin buffers. RLVDSIE0 has the fixed bit 3, the one slot that
// LVDS_IOST_MARKERS leaves open. The two differential-output groups do not follow the order of the
// rows: RLVDSOE is index 1 and RTERM1 is index 0.
const BIT_ROW LVDS_BITS[] = {
  {"RKICK",       CONTAINS, ANY_BLOCK, SET_STD_N,     0, 231,  -1, {182}},
  {"RLVDSIE0",    CONTAINS, ANY_BLOCK, SET_STD,       3, 250,  -1, {181, 179}},
  {"RLDINOPT",    CONTAINS, ANY_BLOCK, SET_DUMB,      0, 147,  -1, {181, 179, 180}},
  {"RLVDSREN",    CONTAINS, ANY_BLOCK, SET_DUMB,      0, 233,  -1, {181, 179}},
  {"RRDSEL0",     CONTAINS, ANY_BLOCK, SET_DUMB,      0, 1064, -1, {181, 179, 180}},
  {"RRDSEL1",     CONTAINS, ANY_BLOCK, TAKE,          0, 0,    -1, {}},
  {"RLBACK",      CONTAINS, ANY_BLOCK, TAKE,          0, 0,    -1, {}},
  {"RLVDSOE",     EQUAL,    ANY_BLOCK, SET_DUMB,      0, 232,  1,  {182}},
  {"RTERM1",      EQUAL,    ANY_BLOCK, SET_DUMB,      0, 232,  0,  {182}},
  {"RTERM0",      EQUAL,    ANY_BLOCK, TAKE,          0, 0,    -1, {}},
  {"RTIME",       EQUAL,    ANY_BLOCK, TAKE,          0, 0,    -1, {}},
  {"RTXDAT",      EQUAL,    ANY_BLOCK, SET_DUMB,      0, 2012, -1, {182}},
  {"S3NS4",       EQUAL,    ANY_BLOCK, TAKE,          0, 0,    -1, {}},
  {"RVOD",        CONTAINS, ANY_BLOCK, SET_STD_N,     0, 230,  -1, {182}},
};
// clang-format on

bool contains(const std::string& text, const char* word) { return std::strstr(text.c_str(), word) != nullptr; }

// A whole-name row takes the name as written; a contained token is looked for in the name's
// plain spelling (`plain_name`), so that a number written with a leading zero meets its own
// row: "RRDSEL01" is "RRDSEL1"'s, never "RRDSEL0"'s.
template <std::size_t N>
const BIT_ROW* find_bit_row(const BIT_ROW (&rows)[N], const std::string& bit_name, const std::string& plain_name,
                            const std::string& block_name) {
  // The first row that passes both tests wins, and later rows are not looked at.
  for (const BIT_ROW& row : rows) {
    const bool named = row.test == EQUAL ? bit_name == row.token : contains(plain_name, row.token);
    if (!named) continue;
    // A failed block test goes on to the next row instead of giving up. A RUPDN line from a block
    // named only "DURNE_IO" passes over the termination row here and is caught by the later RUPDN
    // row.
    if (row.block_test == OCT_BLOCK && !contains(block_name, "DURNE_IO_OCT")) continue;
    if (row.block_test == IO_BLOCK && !contains(block_name, "DURNE_IO")) continue;
    return &row;
  }
  // No row fits. The caller reports the name; a name that is known but sets nothing has a TAKE row
  // instead and does not come here.
  return nullptr;
}

// Only reports; the caller has to return by itself. It serves the LVDS table as well, so the same
// text appears for both.
void report_unsupported_buffer_bit(const std::string& bit_name) {
  FABGEN3_REPORT(std::string("Unsupported BUFFER bit: ") + bit_name);
}

// One line's bit by its row. A bit number beyond the groups' mux, or beyond the bits its token
// owns in a mux it shares (a name's number too large for its setting), would land outside the
// setting or on the other token's bit: it is reported as an unknown name and nothing is
// written.
template <std::size_t N>
void set_buffer_bit(const BIT_ROW (&rows)[N], const std::string& bit_name, FABGEN_JEV_RBA_LINE_PARSER* parser,
                    ASMDB_DIE* die) {
  // Working space for the plain spelling. It is declared outside the call so that it lives at
  // least as long as the lookup that reads the spelling.
  std::string scratch;
  const BIT_ROW* row =
      find_bit_row(rows, bit_name, fabgen3_plain_spelling(bit_name, scratch), parser->get_block_name());
  // An unknown name costs only its own line: it is reported, nothing is written, and the caller
  // reads on.
  if (row == nullptr) {
    report_unsupported_buffer_bit(bit_name);
    return;
  }
  // A known bit without a group. It leaves before the number in the name is looked at, so such a
  // line causes neither a write nor a report.
  if (row->action == TAKE) return;
  const int address = parser->get_cram_bit_address();
  // The conversion to unsigned lets one upper bound do for the bit number. Should the number be
  // negative, it becomes a very large one here, which the tests further down refuse for SET_STD_N.
  const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string(bit_name));
  // DUMB groups have one bit, so there is no bit number to check. For RPLLDAT the name's number
  // chooses between the groups of index 0 and 1 that ENTRY_ROWS builds.
  if (row->action == SET_DUMB || row->action == SET_DUMB_AT_N) {
    // An index without its group finds none and sets nothing.
    const int index = row->action == SET_DUMB_AT_N ? static_cast<int>(n) : row->index;
    for (unsigned b = 0; b < MAX_ROW_BLOCKS && row->blocks[b] != 0; ++b)
      if (ASMDB_ARCH_GROUP_DUMB* g =
              fabgen_find_arch_group_dumb(die, group_type(row->type), index, block(row->blocks[b])))
        fabgen3_set_dumb_bit(g, address, 0);
    return;
  }
  // The sum is made in 64 bits because the leading 0ULL widens it from the start. In 32 bits a
  // number such as 4294967295 plus the base 2 would wrap round to 1 and pass as a valid bit.
  const unsigned long long wide_bit = row->action == SET_STD_N ? 0ULL + n + row->bit : row->bit;
  // Compares the name's own number, before the base is added. RNDLY owns two bits, so its number 2
  // is refused here; the mux has four bits and would accept it, but bit 2 is the first P delay
  // bit.
  if (row->action == SET_STD_N && row->own_bits != 0 && n >= row->own_bits) {
    report_unsupported_buffer_bit(bit_name);
    return;
  }
  // Two passes: the first finds the groups and checks the bit against each mux, the second writes.
  // A bit that is too large for one group thus leaves all of them untouched. Places without a
  // group stay null and are skipped when writing.
  ASMDB_ARCH_GROUP_STD* groups[MAX_ROW_BLOCKS] = {};
  for (unsigned b = 0; b < MAX_ROW_BLOCKS && row->blocks[b] != 0; ++b) {
    groups[b] = fabgen_find_arch_group_std(die, group_type(row->type), row->index, block(row->blocks[b]));
    // Mux 0, 0 is the one that the write below addresses with its last two arguments, so the size
    // tested is that of the mux that gets the bit.
    const ASMDB_MUX* mux = groups[b] != nullptr ? groups[b]->get_mux(0, 0) : nullptr;
    if (mux != nullptr && wide_bit >= mux->get_size()) {
      report_unsupported_buffer_bit(bit_name);
      return;
    }
  }
  // Reached only when no mux refused the bit. As an example, RPDLY with number 1 sets bit 3 of
  // type 303 on 148, 146 and 147, all with the same address.
  for (ASMDB_ARCH_GROUP_STD* g : groups)
    if (g != nullptr) fabgen3_set_std_bit(g, address, static_cast<unsigned>(wide_bit), 0, 0);
}

// ================================================================ register-block bits

enum RIO_ACTION {
  // For numbers that are known but have no group: 78, 88, 94 and 118 to 121. They keep their rows
  // because the table is read by position, and so they are taken without a report.
  RIO_NOTHING,
  RIO_DUMB,        // the DUMB groups of `type` (and `second_type`) on the block types
  RIO_STD,         // bit `setting` of the STD groups of `type` on the block types
  RIO_DEFAULT_BIT  // a default bit of the first block type's description
};

// One RIO index: the groups its bit goes to, in lookup order (with a second type, each block
// type's group of `type`, then of `second_type`).
struct RIO_ROW {
  // Repeats the row's position. The lookup does not read it; it is there for the compile-time
  // check that the rows are in order.
  int rio;
  RIO_ACTION action;
  int type;
  // 0 for none. Only RIO2 has one: its line sets both type 266 and type 280 on each of 189, 187
  // and 188, six groups in all.
  int second_type;
  int index;
  // The bit number inside the mux, despite its name, and not a setting of the code map. RIO103 has
  // 2 here and so sets the bit of value 4 in type 235. Only RIO_STD reads it.
  unsigned setting;
  int blocks[MAX_ROW_BLOCKS];  // 0 ends the list
};

// One-letter names keep the long table in columns. They are undefined directly after it, so that
// they cannot replace a letter in later code.
#define NOTHING RIO_NOTHING
#define D RIO_DUMB
#define S RIO_STD
#define DEFAULT_BIT RIO_DEFAULT_BIT

// Row k serves "RIO" names that end in k. The IO pin's registers and both clock-pin kinds'
// (185, 183, 184; 143, 141, 139; 142, 140, 138) share their bits.
// clang-format off
constexpr RIO_ROW RIO_ROWS[] = {
  // rio action       type 2nd  idx set blocks
  {0,   D,            265, 0,   0,  0, {189, 187, 188}},
  {1,   D,            273, 0,   0,  0, {189, 187, 188}},
  {2,   D,            266, 280, -1, 0, {189, 187, 188}},
  {3,   D,            267, 0,   -1, 0, {189, 187, 188}},
  {4,   D,            268, 0,   -1, 0, {189, 187, 188}},
  {5,   S,            271, 0,   -1, 0, {189, 187, 188, 191}},
  {6,   DEFAULT_BIT,  0,   0,   -1, 0, {200}},
  {7,   D,            272, 0,   -1, 0, {189, 187, 188}},
  {8,   S,            271, 0,   -1, 1, {145, 191}},
  {9,   D,            269, 0,   -1, 0, {189, 187, 188}},
  {10,  D,            270, 0,   -1, 0, {189, 187, 188, 145}},
  {11,  D,            261, 0,   -1, 0, {145}},
  {12,  D,            219, 0,   -1, 0, {145}},
  {13,  S,            295, 0,   -1, 1, {191}},
  {14,  D,            305, 0,   0,  0, {186}},
  {15,  D,            305, 0,   1,  0, {186}},
  {16,  D,            276, 0,   0,  0, {186}},
  {17,  S,            501, 0,   -1, 0, {190}},
  {18,  S,            309, 0,   -1, 0, {144}},
  {19,  S,            501, 0,   -1, 1, {190}},
  {20,  D,            296, 0,   -1, 0, {186}},
  {21,  D,            505, 0,   -1, 0, {186}},
  {22,  D,            307, 0,   -1, 0, {186}},
  {23,  D,            315, 0,   -1, 0, {186, 144}},
  {24,  D,            262, 0,   -1, 0, {144}},
  {25,  S,            309, 0,   -1, 1, {144}},
  {26,  S,            294, 0,   -1, 1, {190}},
  {27,  S,            204, 0,   -1, 2, {143, 141, 139}},
  {28,  S,            205, 0,   -1, 1, {143, 141, 139}},
  {29,  S,            205, 0,   -1, 2, {143, 141, 139}},
  {30,  S,            316, 0,   -1, 1, {185, 183, 184}},
  {31,  S,            316, 0,   -1, 0, {143, 141, 139, 142, 140, 138}},
  {32,  S,            235, 0,   0,  1, {185, 183, 184}},
  {33,  S,            235, 0,   0,  0, {185, 183, 184}},
  {34,  S,            204, 0,   -1, 0, {143, 141, 139}},
  {35,  S,            205, 0,   -1, 0, {143, 141, 139}},
  {36,  D,            277, 0,   -1, 0, {185, 183, 184}},
  {37,  S,            235, 0,   1,  1, {185, 183, 184}},
  {38,  S,            235, 0,   1,  0, {185, 183, 184}},
  {39,  D,            306, 0,   -1, 0, {185, 183, 184}},
  {40,  D,            279, 0,   -1, 0, {185, 143, 183, 141, 184, 139}},
  {41,  D,            289, 0,   -1, 0, {185, 183, 184}},
  {42,  D,            314, 0,   -1, 0, {185, 183, 184, 142, 140, 138}},
  {43,  S,            204, 0,   -1, 1, {143, 141, 139}},
  {44,  S,            199, 0,   -1, 0, {168, 167, 166}},
  {45,  S,            199, 0,   -1, 1, {168, 167, 166}},
  {46,  S,            199, 0,   -1, 2, {168, 167, 166}},
  {47,  D,            281, 0,   -1, 0, {143, 141}},
  {48,  S,            220, 0,   -1, 1, {143, 141}},
  {49,  S,            220, 0,   -1, 0, {143, 141}},
  {50,  S,            199, 0,   -1, 3, {168, 167, 166}},
  {51,  D,            282, 0,   -1, 0, {143, 141}},
  {52,  S,            221, 0,   -1, 1, {143, 141}},
  {53,  S,            221, 0,   -1, 0, {143, 141}},
  {54,  D,            200, 0,   -1, 0, {168, 167, 166}},
  {55,  S,            217, 0,   -1, 0, {197, 199}},
  {56,  S,            217, 0,   -1, 1, {197, 199}},
  {57,  S,            217, 0,   -1, 2, {197, 199}},
  {58,  S,            217, 0,   -1, 3, {197, 199}},
  {59,  D,            216, 0,   -1, 0, {197, 199}},
  {60,  S,            213, 0,   -1, 0, {198, 200}},
  {61,  S,            213, 0,   -1, 1, {198, 200}},
  {62,  S,            213, 0,   -1, 2, {198, 200}},
  {63,  D,            212, 0,   -1, 0, {198, 200}},
  {64,  S,            203, 0,   -1, 0, {143, 141}},
  {65,  S,            203, 0,   -1, 1, {143, 141}},
  {66,  S,            203, 0,   -1, 2, {143, 141}},
  {67,  D,            218, 0,   -1, 0, {197, 199}},
  {68,  D,            214, 0,   -1, 0, {198, 200}},
  {69,  D,            208, 0,   -1, 0, {198}},
  {70,  D,            202, 0,   -1, 0, {168, 167, 166}},
  {71,  S,            295, 0,   -1, 0, {191}},
  {72,  D,            284, 0,   -1, 0, {191}},
  {73,  D,            273, 0,   1,  0, {189, 187, 188}},
  {74,  D,            283, 0,   -1, 0, {189, 187, 188}},
  {75,  S,            297, 0,   -1, 0, {189, 187, 188}},
  {76,  D,            265, 0,   1,  0, {189, 187, 188}},
  {77,  D,            291, 0,   -1, 0, {201}},
  {78,  NOTHING,      0,   0,   -1, 0, {}},
  {79,  S,            297, 0,   -1, 1, {189, 187, 188}},
  {80,  S,            503, 0,   -1, 0, {145}},
  {81,  S,            294, 0,   -1, 0, {190}},
  {82,  D,            285, 0,   -1, 0, {190}},
  {83,  D,            276, 0,   1,  0, {186}},
  {84,  D,            305, 0,   2,  0, {186}},
  {85,  D,            305, 0,   3,  0, {186}},
  {86,  D,            288, 0,   -1, 0, {191, 190}},
  {87,  D,            292, 0,   -1, 0, {209}},
  {88,  NOTHING,      0,   0,   -1, 0, {}},
  {89,  D,            304, 0,   -1, 0, {191, 190}},
  {90,  D,            198, 0,   -1, 0, {191, 190}},
  {91,  D,            225, 0,   -1, 0, {191, 190}},
  {92,  S,            206, 0,   -1, 1, {144, 145}},
  {93,  S,            206, 0,   -1, 0, {144, 145}},
  {94,  NOTHING,      0,   0,   -1, 0, {}},
  {95,  S,            223, 0,   -1, 1, {171, 172}},
  {96,  D,            197, 0,   -1, 0, {195, 193, 194}},
  {97,  D,            286, 0,   -1, 0, {195, 193, 194}},
  {98,  S,            293, 0,   -1, 0, {195, 193, 194}},
  {99,  S,            293, 0,   -1, 1, {195, 193, 194}},
  {100, D,            287, 0,   -1, 0, {195, 193, 194}},
  {101, D,            226, 0,   -1, 0, {195, 193, 194}},
  {102, S,            234, 0,   1,  0, {185, 183, 184}},
  {103, S,            235, 0,   0,  2, {185, 183, 184}},
  {104, S,            235, 0,   1,  2, {185, 183, 184}},
  {105, S,            234, 0,   0,  2, {185, 183, 184}},
  {106, S,            234, 0,   0,  1, {185, 183, 184}},
  {107, S,            234, 0,   0,  0, {185, 183, 184}},
  {108, S,            234, 0,   1,  2, {185, 183, 184}},
  {109, S,            234, 0,   1,  1, {185, 183, 184}},
  {110, D,            215, 0,   -1, 0, {197, 199}},
  {111, D,            211, 0,   -1, 0, {198, 200}},
  {112, D,            201, 0,   -1, 0, {168, 167, 166}},
  {113, D,            210, 0,   -1, 0, {198}},
  {114, S,            209, 0,   -1, 0, {198}},
  {115, S,            209, 0,   -1, 1, {198}},
  {116, S,            209, 0,   -1, 2, {198}},
  {117, D,            207, 0,   -1, 0, {198}},
  {118, NOTHING,      0,   0,   -1, 0, {}},
  {119, NOTHING,      0,   0,   -1, 0, {}},
  {120, NOTHING,      0,   0,   -1, 0, {}},
  {121, NOTHING,      0,   0,   -1, 0, {}},
  {122, D,            222, 0,   -1, 0, {171, 172}},
  {123, S,            224, 0,   -1, 0, {171, 172}},
  {124, S,            224, 0,   -1, 1, {171, 172}},
  {125, S,            224, 0,   -1, 2, {171, 172}},
  {126, S,            224, 0,   -1, 3, {171, 172}},
  {127, S,            223, 0,   -1, 0, {171, 172}},
};
// clang-format on

#undef NOTHING
#undef D
#undef S
#undef DEFAULT_BIT

// Taken from the table itself, so the range test in the register handler follows the table's real
// length.
constexpr int NUM_RIO_ROWS = static_cast<int>(sizeof RIO_ROWS / sizeof RIO_ROWS[0]);

// Runs at compile time, which is why RIO_ROWS is constexpr. It wants row k to carry number k and
// the table to have exactly 128 rows.
constexpr bool rio_rows_in_order() {
  for (int i = 0; i < NUM_RIO_ROWS; ++i)
    if (RIO_ROWS[i].rio != i) return false;
  return NUM_RIO_ROWS == 128;
}
// The register handler takes row k straight from position k without a search. A row left out or
// put in the wrong place would send all the following bits to other groups, so the build stops
// instead.
static_assert(rio_rows_in_order(), "one RIO row per index, in index order");

// The scan-bypass bit: set on these block types at once, then held on 183.
constexpr int SCAN_BYPASS_TYPE = 2473;
// Together with the held type 183 these are the six block types on which CLK_BUFFER_ROWS builds
// type 2473. A block type added there needs its place here too.
const int SCAN_BYPASS_BLOCKS[] = {184, 189, 187, 188, 185};
constexpr int SCAN_BYPASS_HELD_BLOCK = 183;

// Sets a found DUMB group's bit (instance 0); a missing group is passed over.
void set_dumb(ASMDB_ARCH_GROUP_DUMB* group, int address) {
  if (group != nullptr) fabgen3_set_dumb_bit(group, address, 0);
}
// Passes over a missing group just as set_dumb does. `setting` is the number of the bit in mux 0,
// 0, not a setting of the code map.
void set_std(ASMDB_ARCH_GROUP_STD* group, int address, unsigned setting) {
  if (group != nullptr) fabgen3_set_std_bit(group, address, setting, 0, 0);
}

}  // namespace

// ================================================================ construction

FABGEN3_DURNE_IO_BUILDER::FABGEN3_DURNE_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                   const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_pad_info(pad_info), m_dirt(dirt) {
  // Dereferences the basic info and its family view at once, so both must exist. The family
  // matters only for the clock pads further down.
  switch (static_cast<int>(m_basic_info->get_internal_family_view()->get_internal_family_enum())) {
    case FAMILY_DURNE_A:
    case FAMILY_DURNE_B:
      m_is_peltra = false;
      break;
    case FAMILY_PELTRA:
      m_is_peltra = true;
      break;
    default:
      // The pads are then sorted as on a DURNE device.
      FABGEN3_REPORT("Unknown Family");
      // The flag has to be set on this path too, because the choice of the clock-pad walks reads
      // it whatever the family is.
      m_is_peltra = false;
      break;
  }
  // Only asks whether the device describes its X coordinate. The pointer is not kept or used.
  FABGEN3_CHECK(m_basic_info->get_location_by_enum(DEV_LOCATION_X) != nullptr, "loc_desc != NULL");

  // The IO node under the tree node, found or added; without a tree there is none, and the
  // maps are built all the same.
  ASMDB_DIRT_INNER* io_node = nullptr;
  if (FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL"))
    io_node = fabgen3_find_or_add_inner_child(m_dirt, static_cast<ASMDB_DIRT_TYPE>(IO_DIRT_TYPE));

  // The host fills plain maps; the builder keeps them on the tracked heap.
  std::map<unsigned, unsigned> pins;
  // Moves one walk's result into its member map and empties the plain map. Without the clear, the
  // gids of one kind would be carried over into the next kind's map and count.
  auto keep = [&pins](PIN_INDEX_MAP& map) {
    map.insert(pins.begin(), pins.end());
    pins.clear();
  };
  // The walks share one pattern: fill `pins` from the pads with the given booleans, with the IO
  // node and the block type handed along for the record, then keep or count the result. `pins`
  // must be empty when a walk starts.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_GPIO), m_pad_info, io_node, block(GPIO_BLOCK));
  keep(m_gid_to_gpio_index_map);
  // The two branches differ only in the extra condition on the transceiver input boolean. Both
  // fill the same two maps, so the rest of the constructor need not know the family.
  if (m_is_peltra) {
    // A transceiver input pad is no clock pad.
    fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_KIND), true,
                                          pad_bool(PAD_POSITIVE), true, pad_bool(PAD_HSSI_INPUT), false, m_pad_info,
                                          io_node, block(CLK_BLOCK));
    keep(m_gid_to_clk_index_map);
    // The same test as for the positive clock pads with PAD_POSITIVE turned round, so no pad can
    // pass both.
    fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_KIND), true,
                                          pad_bool(PAD_POSITIVE), false, pad_bool(PAD_HSSI_INPUT), false, m_pad_info,
                                          io_node, block(NEG_CLK_BLOCK));
    keep(m_gid_to_neg_clk_index_map);
  } else {
    fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_KIND), true,
                                          pad_bool(PAD_POSITIVE), true, m_pad_info, io_node, block(CLK_BLOCK));
    keep(m_gid_to_clk_index_map);
    fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_CLOCK_KIND), true,
                                          pad_bool(PAD_POSITIVE), false, m_pad_info, io_node, block(NEG_CLK_BLOCK));
    keep(m_gid_to_neg_clk_index_map);
  }
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_JTAG), m_pad_info, io_node, block(JTAG_BLOCK));
  keep(m_gid_to_jtag_index_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_DEDPROG), m_pad_info, io_node, block(DEDPROG_BLOCK));
  keep(m_gid_to_dedprog_index_map);
  // Transceiver pads: counted, not kept.
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_HSSI_INPUT), m_pad_info, io_node, block(HSSI_INPUT_BLOCK));
  // The size must be read before the clear, since no member keeps these gids and the count is
  // needed for the sum below.
  const uint32_t num_hssi_input = static_cast<uint32_t>(pins.size());
  pins.clear();
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_HSSI_OUTPUT), m_pad_info, io_node, block(HSSI_OUTPUT_BLOCK));
  const uint32_t num_hssi_output = static_cast<uint32_t>(pins.size());
  pins.clear();

  // Without pad info the total is 0, and the sum below then holds only if the maps are empty too.
  const uint32_t total_pads = m_pad_info != nullptr ? m_pad_info->get_number_of_pads() : 0;
  const uint32_t num_gpio = static_cast<uint32_t>(m_gid_to_gpio_index_map.size());
  const uint32_t num_clk = static_cast<uint32_t>(m_gid_to_clk_index_map.size());
  const uint32_t num_neg_clk = static_cast<uint32_t>(m_gid_to_neg_clk_index_map.size());
  const uint32_t num_jtag = static_cast<uint32_t>(m_gid_to_jtag_index_map.size());
  const uint32_t num_dedprog = static_cast<uint32_t>(m_gid_to_dedprog_index_map.size());
  // The seven kinds should divide the pads among them. A pad of two kinds is counted twice and a
  // pad of none not at all, and either makes the sum differ. That is why PELTRA's clock walks
  // leave out transceiver inputs: such a pad would add 1 to the clock count and 1 to the input
  // count.
  FABGEN3_CHECK(
      total_pads == num_gpio + num_clk + num_neg_clk + num_jtag + num_dedprog + num_hssi_input + num_hssi_output,
      "total_pads == num_gpio + num_clk + num_neg_clk + num_jtag + num_dedprog+ num_hssi_input + num_hssi_output");
}

// ================================================================ build phase

void FABGEN3_DURNE_IO_BUILDER::build_io_groups(
    ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_142, ASMDB_BLOCK_INFO* info_144, ASMDB_BLOCK_INFO* info_148,
    ASMDB_BLOCK_INFO* info_145, ASMDB_BLOCK_INFO* info_189, ASMDB_BLOCK_INFO* info_143, ASMDB_BLOCK_INFO* info_186,
    ASMDB_BLOCK_INFO* info_185, ASMDB_BLOCK_INFO* info_190, ASMDB_BLOCK_INFO* info_197, ASMDB_BLOCK_INFO* info_198,
    ASMDB_BLOCK_INFO* info_199, ASMDB_BLOCK_INFO* info_200, ASMDB_BLOCK_INFO* info_151, ASMDB_BLOCK_INFO* info_212) {
  // The IO groups read none of the descriptions: each names its block type.
  (void)info_142, (void)info_144, (void)info_148, (void)info_145, (void)info_189, (void)info_143, (void)info_186;
  (void)info_185, (void)info_190, (void)info_197, (void)info_198, (void)info_199, (void)info_200, (void)info_151;
  (void)info_212;
  // Adds the groups in this order, with the core-PLL selects and the termination bits last. All
  // five steps must be done before read_rba_cram_io runs, because the handlers only look groups up
  // and never create one.
  build_io_reg_archgroups(die);
  build_clk_reg_archgroups(die);
  build_io_buffer_cff_archgroups(die);
  build_clk_buffer_cff_archgroups(die);
  add_rows(die, ENTRY_ROWS);
}

// The counterpart of these rows is RIO_ROWS, through which the register handler finds the groups.
// A type, index or block type changed in one table has to be changed in the other.
void FABGEN3_DURNE_IO_BUILDER::build_io_reg_archgroups(ASMDB_DIE* die) { add_rows(die, REG_ROWS); }

// Adds the clock pins' share of groups that the IO pin has as well: RIO33 sets type 235 with index
// 0 on 185 from REG_ROWS and on 183 and 184 from here. Some clock-pin groups come from REG_ROWS
// instead, such as type 234 on 184 and type 314 on 140 and 138, so neither method alone completes
// the clock pins.
void FABGEN3_DURNE_IO_BUILDER::build_clk_reg_archgroups(ASMDB_DIE* die) { add_rows(die, CLK_REG_ROWS); }

// Its groups are filled by two handlers: those on 148, 151 and 178 through BUFFER_BITS, those on
// 181, 179, 180 and 182 through LVDS_BITS.
void FABGEN3_DURNE_IO_BUILDER::build_io_buffer_cff_archgroups(ASMDB_DIE* die) { add_rows(die, BUFFER_ROWS); }

// Also holds groups that are not on clock-pin buffers. The scan-bypass groups sit on register
// block types and are set by the register handler, not by the buffer handlers.
void FABGEN3_DURNE_IO_BUILDER::build_clk_buffer_cff_archgroups(ASMDB_DIE* die) { add_rows(die, CLK_BUFFER_ROWS); }

// ================================================================ reading

bool FABGEN3_DURNE_IO_BUILDER::read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  using HANDLER = void (FABGEN3_DURNE_IO_BUILDER::*)(std::string, FABGEN_JEV_RBA_LINE_PARSER*, ASMDB_DIE*);
  // Ties a word in the block name to the handler for its lines. The order of the entries matters,
  // because "DURNE_IO" is also part of the three longer names: in first place it would take the
  // mux, termination and LVDS lines as well.
  struct RUN {
    const char* word;  // in the line's block name
    HANDLER handler;
  };
  // One run each, in this order: a line ends its run when its block name lacks the word, and
  // the next run sees it (so once plain IO lines have come, "DURNE_IO" takes every IO name).
  static const RUN RUNS[] = {
      {"DURNE_IO_TB_MUX", &FABGEN3_DURNE_IO_BUILDER::process_rba_buffer_block},
      {"DURNE_IO_OCT", &FABGEN3_DURNE_IO_BUILDER::process_rba_buffer_block},
      {"DURNE_IO_LVDS", &FABGEN3_DURNE_IO_BUILDER::process_rba_lvds_block},
      {"DURNE_IO", &FABGEN3_DURNE_IO_BUILDER::process_rba_buffer_block},
      {"DURNE_DDIO", &FABGEN3_DURNE_IO_BUILDER::process_rba_register_block},
  };
  // The parser already holds a line on entry, so the first block name can be tested before
  // anything is read.
  bool more = true;
  std::string bit_name;
  for (const RUN& run : RUNS) {
    // A line that does not fit is left held in the parser, bit name unread, for the next run or
    // the next reader. A run whose word does not occur takes no line at all.
    while (more && contains(parser->get_block_name(), run.word)) {
      // Made anew for each line and before the bit name is read, so that it answers for this one
      // read only.
      const FABGEN3_REFUSED_TOKENS refused(file);
      // The string is reused from line to line. After a refused read its content does not belong
      // to this line, so the handler must not see it.
      file >> bit_name;
      // A line that ends before its bit name names no bit: it writes nothing.
      if (!refused.any()) (this->*run.handler)(bit_name, parser, die);
      // Fetches the next line's prefix, after which the parser's block name and address are those
      // of the next line. The handler must therefore be finished with the current line before this
      // call.
      more = parser->read_rba_cram_prefix(file);
    }
  }
  // True means that the parser still holds a line that no run here has taken, so the next reader
  // must begin with that one and not fetch a new one.
  return more;
}

// Serves three of the runs: mux, termination and plain IO blocks. They can share one table because
// their tokens differ, apart from RUPDN, which the table settles by the block name.
void FABGEN3_DURNE_IO_BUILDER::process_rba_buffer_block(std::string bit_name, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                        ASMDB_DIE* die) {
  set_buffer_bit(BUFFER_BITS, bit_name, parser, die);
}

// Differs from the buffer handler only in its table. The same token can mean another group here,
// so an LVDS line sent to the other handler would set the wrong block's bit or be reported.
void FABGEN3_DURNE_IO_BUILDER::process_rba_lvds_block(std::string bit_name, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                      ASMDB_DIE* die) {
  set_buffer_bit(LVDS_BITS, bit_name, parser, die);
}

void FABGEN3_DURNE_IO_BUILDER::process_rba_register_block(std::string bit_name, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                          ASMDB_DIE* die) {
  // Read once at the start, since all groups that this line touches get the same address.
  const int address = parser->get_cram_bit_address();
  // -1 stands for a name without "RIO", and no table row is then used. Otherwise the number at the
  // end of the name is the position in RIO_ROWS.
  const int rio = contains(bit_name, "RIO") ? fabgen_get_index_from_string_at_end(bit_name) : -1;
  // The line's last lookup of each kind is held and set at the end.
  ASMDB_ARCH_GROUP_DUMB* held_dumb = nullptr;
  // Held apart from the dumb group because one line can reach both kinds. Null means that nothing
  // is held, either because no lookup was made or because the last one found no group.
  ASMDB_ARCH_GROUP_STD* held_std = nullptr;
  unsigned held_setting = 0;

  // Not an alternative to the RIO lookup: a name can pass both tests, and then the row is handled
  // as well. A name with "RSCANBYP" alone sets five groups here and the sixth, on 183, at the end.
  if (contains(bit_name, "RSCANBYP")) {
    for (int b : SCAN_BYPASS_BLOCKS)
      set_dumb(fabgen_find_arch_group_dumb(die, group_type(SCAN_BYPASS_TYPE), -1, block(b)), address);
    held_dumb = fabgen_find_arch_group_dumb(die, group_type(SCAN_BYPASS_TYPE), -1, block(SCAN_BYPASS_HELD_BLOCK));
  }

  // Guards the table access. With 128 rows the numbers 0 to 127 are valid and 128 is reported; -1
  // is let through here and then skips the table. A report does not end the method, so a held scan
  // bypass is still set below.
  if (rio < -1 || rio >= NUM_RIO_ROWS) {
    FABGEN3_REPORT("Unsupported CFF bit");
  } else if (rio >= 0) {
    const RIO_ROW& row = RIO_ROWS[rio];
    // The last group of a DUMB or STD row is left held, not set, in its case. The two ifs at the
    // end of the method complete it, so a return added in a case would lose that group's bit.
    switch (row.action) {
      case RIO_NOTHING:
        break;
      case RIO_DEFAULT_BIT:
        // Without the description there is nothing to attach the default bit to.
        if (ASMDB_BLOCK_INFO* info = die->get_block_info(block(row.blocks[0])))
          die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_BIT_CALC, address, info, true));
        break;
      case RIO_DUMB:
        // Each lookup replaces the held group (a held scan bypass included, which stays unset);
        // the one it replaces from this row is set now.
        for (unsigned b = 0; b < MAX_ROW_BLOCKS && row.blocks[b] != 0; ++b) {
          // With a second type the order is by block type first. For RIO2 it is 266 and 280 on
          // 189, then both on 187, then both on 188.
          for (int type : {row.type, row.second_type}) {
            if (type == 0) continue;
            // False only for the row's very first lookup, when the held group is not yet one of
            // this row's. For RIO2's six lookups this sets five groups, and the sixth is set after
            // the switch.
            if (b > 0 || type != row.type) set_dumb(held_dumb, address);
            held_dumb = fabgen_find_arch_group_dumb(die, group_type(type), row.index, block(row.blocks[b]));
          }
        }
        break;
      case RIO_STD:
        for (unsigned b = 0; b < MAX_ROW_BLOCKS && row.blocks[b] != 0; ++b) {
          // Skipped for the first block type, where nothing from this row is held yet. For RIO33
          // the groups on 185 and 183 are set here and the one on 184 after the switch.
          if (b > 0) set_std(held_std, address, held_setting);
          held_std = fabgen_find_arch_group_std(die, group_type(row.type), row.index, block(row.blocks[b]));
          // The same value for all block types of the row, kept beside the group because the final
          // set below no longer has the row at hand.
          held_setting = row.setting;
        }
        break;
    }
  }

  // Both kinds held: a scan-bypass name that also names an STD row. Both are set, and reported.
  if (held_std != nullptr) {
    if (held_dumb != nullptr) FABGEN3_REPORT("arch_group_dumb == NULL");
    // Completes an STD row with the group of its last block type. If that group is missing,
    // nothing is held and only this last write drops out; the earlier ones were made in the loop.
    set_std(held_std, address, held_setting);
  }
  if (held_dumb != nullptr) {
    if (held_std != nullptr) FABGEN3_REPORT("arch_group_std == NULL");
    // Completes a DUMB row, or a scan-bypass line that has no row of its own, for which the group
    // held here is the one on 183.
    set_dumb(held_dumb, address);
  }
}
