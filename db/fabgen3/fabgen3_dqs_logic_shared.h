// What the BROMIX (and MOLTA), SORVIK and DURNE (and PELTRA) DQS logic builders share: the
// DQS pad walk, the group rows and their creation, the leveling groups and their bit rule,
// the "$CFF" DQS bit-table reader, the DQS name parse, the writes of one input LEIM line and
// the completion of half-populated LEIM groups. Each family keeps its own tables and
// class; every report carries the source path of the family code that called (`path`), as
// that family's own checks do.
#ifndef FABGEN3_DQS_LOGIC_SHARED_H
#define FABGEN3_DQS_LOGIC_SHARED_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "fabgen3_io_leim_fill_in.h"
#include "fabgen3_leim_first_stage.h"
#include "fabgen_unified_base_export.h"

// ---------------------------------------------------------------- DQS pads

using FABGEN3_DQS_PADNAME_GID_MAP = MEM_UNORDERED_MAP<std::string, uint32_t>;
using FABGEN3_DQS_GID_INDEX_MAP = MEM_MAP<uint32_t, uint32_t>;

enum FABGEN3_DQS_PAD_SIDE { FABGEN3_DQS_SIDE_NONE, FABGEN3_DQS_SIDE_HIO, FABGEN3_DQS_SIDE_VIO };

// What the DQS pad walk leaves for further blocks: the list of block type 51 (null without
// node 23) and the next DQS index.
struct FABGEN3_DQS_PAD_NUMBERING {
  ASMDB_DIRT_INTEGER* dqs_leaf;
  uint32_t dqs_count;
};

// Where the pad walk finds node 23: the tree must hold it (reported when it does not), or
// the walk adds it to the root when the root has none.
enum FABGEN3_DQS_NODE_RULE { FABGEN3_DQS_NODE_EXISTING, FABGEN3_DQS_NODE_FIND_OR_ADD };
// What a side's map gives a DQS pad: its index among the pads of its kind of side, or the
// DQS count that includes it (its DQS index plus one).
enum FABGEN3_DQS_SIDE_NUMBERING { FABGEN3_DQS_NUMBER_PER_SIDE, FABGEN3_DQS_NUMBER_DQS_COUNT };

// Numbers the DQS pads (boolean 24) in pad-list order: name to gid, gid to DQS index, and
// the gid of a pad on the left or right side (else top or bottom; else "bad DQS found") to
// its number on that kind of side (`numbering`; both side maps may be one map). The gid
// lists 51, 52 and 53 go under node 23 of `dirt` before the walk fills them; without the
// node they are left out. `on_pad` sees every DQS pad with its side.
FABGEN3_DQS_PAD_NUMBERING fabgen3_number_dqs_pads(
    const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt, FABGEN3_DQS_PADNAME_GID_MAP& padname_gid_map,
    FABGEN3_DQS_GID_INDEX_MAP& gid_to_dqs_map, FABGEN3_DQS_GID_INDEX_MAP& gid_to_dqs_hio_map,
    FABGEN3_DQS_GID_INDEX_MAP& gid_to_dqs_vio_map,
    const std::function<void(const DEV_PAD*, FABGEN3_DQS_PAD_SIDE)>& on_pad, const char* path,
    FABGEN3_DQS_NODE_RULE node_rule = FABGEN3_DQS_NODE_EXISTING,
    FABGEN3_DQS_SIDE_NUMBERING numbering = FABGEN3_DQS_NUMBER_PER_SIDE);

// Numbers the bank entries (boolean 13 on a top or bottom pad) after the DQS pads, from
// `*dqs_count` on: each goes to list 51 (`dqs_leaf`, when there is one) and is named by its
// IO bank's name and "1" (positive side of a pair, boolean 63) or "2". An IO bank beyond
// the names is reported and leaves the entry unnamed. Answers the number of entries.
uint32_t fabgen3_number_dqs_bank_entries(const DEV_PAD_INFO* pad_info, const MEM_VECTOR<std::string>& io_bank_names,
                                         ASMDB_DIRT_INTEGER* dqs_leaf, FABGEN3_DQS_PADNAME_GID_MAP& padname_gid_map,
                                         FABGEN3_DQS_GID_INDEX_MAP& gid_to_dqs_map, uint32_t* dqs_count,
                                         const char* path);

// The IO banks of the DQS pads, each with the kind of row of its first DQS pad (true:
// vertical); a pad without a side takes the kind of the DQS pad before it. A later pad of
// a bank on the other kind is reported; the bank keeps its first kind.
class FABGEN3_DQS_LEVELING_BANKS {
 public:
  void add(const DEV_PAD* pad, FABGEN3_DQS_PAD_SIDE side, const char* path);
  const MEM_MAP<uint32_t, bool>& banks() const { return m_banks; }

 private:
  bool m_is_vio = false;
  MEM_MAP<uint32_t, bool> m_banks;
};

// A pad boolean that is valid and true.
bool fabgen3_dqs_pad_bool(const DEV_PAD* pad, int item);

// The physical implementation of the IO (element description `io_desc`) at the location;
// an IO missing there, or without the value, is reported and answers 0.
int fabgen3_dqs_io_phys_impl(const DEV_DIE_INFO* die_info, const DEV_LOCATION& location,
                             const DEV_ELEMENT_DESC* io_desc, const char* path);
// The index a side's map (pad gid to interface index) gives the gid; `miss`, reported, when
// the map lacks it.
uint32_t fabgen3_dqs_side_index(const FABGEN3_DQS_GID_INDEX_MAP& side_map, uint32_t gid, uint32_t miss,
                                const char* path);

// ---------------------------------------------------------------- configuration groups

enum FABGEN3_DQS_GROUP_SHAPE { FABGEN3_DQS_SHAPE_PLAIN, FABGEN3_DQS_SHAPE_MAPPED, FABGEN3_DQS_SHAPE_ENCODED };

// A DUMB group logged by the host's user string of its type, a blank and its index.
struct FABGEN3_DQS_PLAIN_ROW {
  int type;
  int index;
  bool flag;
};

constexpr int FABGEN3_DQS_NO_DEFAULT = -1;

// A named, unindexed group. Mapped: `settings` settings over `width` bits, `codes` giving
// each setting's code (-2: not available). Encoded: `width` bits. Plain: `flag`.
struct FABGEN3_DQS_NAMED_ROW {
  const char* name;
  int type;
  FABGEN3_DQS_GROUP_SHAPE shape;
  int block_type;
  unsigned settings;
  unsigned width;
  int codes[7];
  int default_setting;
  bool flag;
};

void fabgen3_add_dqs_plain_rows(ASMDB_DIE* die, const FABGEN3_DQS_PLAIN_ROW* rows, std::size_t num_rows, unsigned count,
                                int block_type);
void fabgen3_add_dqs_named_group(ASMDB_DIE* die, const FABGEN3_DQS_NAMED_ROW& row, unsigned count);
// The same with the group's index and block type given (the row's block type not read).
void fabgen3_add_dqs_named_group(ASMDB_DIE* die, const FABGEN3_DQS_NAMED_ROW& row, unsigned count, int index,
                                 int block_type);
// One input LEIM group, logged as the host's user string of its type, a blank and its
// index: `lines` LAB lines, heterogeneous stages of `first_stage` and `second_stage` bits
// and a selection mux whose entry l holds l.
void fabgen3_add_dqs_input_leim_group(ASMDB_DIE* die, int type, int index, unsigned count, int block_type,
                                      unsigned lines, unsigned first_stage, unsigned second_stage);

// ---------------------------------------------------------------- leveling delay chains

// The leveling groups: the switches 498, 499 and 500 (logged by the host's user string of
// their type, a blank and -1), then the leveling DLL select 497 ("MIO_LEVELING_DLL_SELECT",
// one bit read through a 7-setting map: 1, 0, then no code).
void fabgen3_add_dqs_leveling_groups(ASMDB_DIE* die, unsigned count, int block_type);

// The group a leveling bit number sets: 0 bit 0 of the DLL select's mux, 1 to 3 the switch
// 498 to 500, 4 nothing; a larger number is reported ("unknown Bromix DDR Leveling CFF
// bit"). A group the die lacks is left null.
struct FABGEN3_DQS_LEVELING_BIT {
  ASMDB_ARCH_GROUP_STD* select;
  ASMDB_ARCH_GROUP_DUMB* sw;
};
FABGEN3_DQS_LEVELING_BIT fabgen3_find_dqs_leveling_bit(ASMDB_DIE* die, unsigned bit, int block_type, const char* path);

// ---------------------------------------------------------------- "$CFF" DQS bits

enum FABGEN3_DQS_NAME_TEST { FABGEN3_DQS_TEST_NONE, FABGEN3_DQS_TEST_EQUALS, FABGEN3_DQS_TEST_CONTAINS };
enum FABGEN3_DQS_BIT_GROUP { FABGEN3_DQS_GROUP_NONE, FABGEN3_DQS_GROUP_PLAIN, FABGEN3_DQS_GROUP_STD };
// Index or mux bit given by the bit number: the bit less the row's first bit.
constexpr int FABGEN3_DQS_FROM_BIT = -100;

// Bits `first` to `last` of a DQS logic block: the function-name test and the group (type,
// index, and for an STD group the bit of its mux 0) that they set.
struct FABGEN3_DQS_CFF_BIT_ROW {
  int first;
  int last;
  bool molta_only;
  FABGEN3_DQS_NAME_TEST test;
  const char* literal;
  FABGEN3_DQS_BIT_GROUP group;
  int type;
  int index;
  int mux_bit;
};

// One family's bit table: rows for bits 0 to num_bits - 1, the two characters put before
// the last character of a pad name, and the text (followed by the function name) of a bit
// number beyond the table.
struct FABGEN3_DQS_CFF_TABLE {
  const FABGEN3_DQS_CFF_BIT_ROW* rows;
  std::size_t num_rows;
  unsigned num_bits;
  const char* pad_infix;
  const char* unknown_text;
};

// The run of "IRH_DCD_DQS"/"IRV_DCD_DQS" lines from the held line on (chain protocol): each
// line's pad (token 4, or token 5 and token 3 for "VSS") gives the DQS index, its bit number
// the table row. A failed name test is reported and the bit still set; a failed lookup is
// reported and the bit skipped. Rows marked MOLTA-only count only when `molta`.
bool fabgen3_read_dqs_logic_cff(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                const FABGEN3_DQS_CFF_TABLE& table, const FABGEN3_DQS_PADNAME_GID_MAP& padname_gid_map,
                                const FABGEN3_DQS_GID_INDEX_MAP& gid_to_dqs_map, bool molta, const char* path);

// ---------------------------------------------------------------- "$CRAM" names and lines

// The RBA row and column a DQS logic function name carries ("DQS1R<row>C<col>..." or
// "DQS2R..."); a name too short for a part yields 0 for it. The failed tests are reported.
void fabgen3_parse_dqs_logic_name(const std::string& func_name, int64_t* row, int64_t* col, const char* path);

// What a first-stage line on a heterogeneous input LEIM instance (fabgen3_write_leim_first_stage)
// reports: only a setting not below the stage's width (or 32). An instance without its two
// stages and a LAB line beyond a map pass without a report.
constexpr FABGEN3_LEIM_1_TEXTS FABGEN3_DQS_LEIM_1_TEXTS = {nullptr, nullptr, "s < min(first_stage->get_size(), 32)",
                                                           nullptr};
// A second-stage line: bit `setting` of the instance's second stage (reported, not written,
// when beyond it).
void fabgen3_write_leim_2(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_address, unsigned setting,
                          const char* path);

// ---------------------------------------------------------------- half-populated LEIM groups

// Marks the LAB lines that no first-stage line named as holes (-2) in both stage maps of the
// first `instance_count` instances of a heterogeneous group; an instance whose hole count is
// not `expected_holes` gets the line "Found <n> holes in <type>, <block type>, <index>
// (expected <e>)" on the progress log and as a report.
void fabgen3_post_process_leim_instances(ASMDB_ARCH_GROUP_STD* group, unsigned expected_holes, unsigned instance_count,
                                         const char* path);
// Completes a group whose shared aux and selection muxes hold the line codes: unset aux
// entries become holes in both, unset first-stage settings of `count` instances missing
// (-3); other counts than the expected ones are reported.
void fabgen3_fill_in_leim_homogeneous(ASMDB_ARCH_GROUP_STD* group, unsigned count,
                                      unsigned expected_number_of_aux_mux_holes,
                                      unsigned expected_number_of_level0_mux_holes, const char* path);
// The same for a group whose instances carry heterogeneous stages with their own maps: the
// hole count applies to each instance.
void fabgen3_fill_in_leim_heterogeneous(ASMDB_ARCH_GROUP_STD* group, unsigned count,
                                        unsigned expected_number_of_aux_mux_holes,
                                        unsigned expected_number_of_level0_mux_holes, const char* path);

#endif  // FABGEN3_DQS_LOGIC_SHARED_H
