// BROMIX DQS logic builder: the DQS logic blocks beside the DQS pads of the IO rows (one per
// DQS pad, plus the extra DQS logic blocks of the vertical rows) and the write-leveling
// blocks (one per IO bank that holds DQS pads). Reused by MOLTA.
//
// Construction numbers the blocks from the pad list and publishes their gids under node 23
// of the information tree (lists 51, 52 and 53). The build phase makes the configuration
// groups (block types 51 and 54) and, called by the IO builder once per row kind, the
// interface groups (52, 53: DQS logic; 55, 56: leveling). In the reading phase the IO
// builder's readers hand this builder its "$CRAM" clock-mux and LEIM lines (the six
// handlers), ask it to fill in the holes of its LEIM groups between the two LEIM passes, and
// let it read its "$CFF" runs ("IRH_DCD_DQS"/"IRV_DCD_DQS" and "DDR_CFF_LEV"). Destruction
// publishes the leveling banks met while reading (lists 55 and 56).
#ifndef FABGEN3_BROMIX_DQS_LOGIC_H
#define FABGEN3_BROMIX_DQS_LOGIC_H

#include <cstdint>
#include <string>

#include "fabgen3_io_leim_fill_in.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;

class FABGEN3_BROMIX_DQS_LOGIC_BUILDER {
 public:
  using GID_INDEX_MAP = MEM_MAP<uint32_t, uint32_t>;
  // Pad names are looked up once per "$CFF" DQS line: hashed.
  using PADNAME_GID_MAP = MEM_UNORDERED_MAP<std::string, uint32_t>;
  // RBA column to IO bank index, one per RBA row of leveling lines.
  using COLUMN_MAP = MEM_MAP<uint32_t, uint32_t>;
  using INDEX_CACHES = MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*>;

  // Input LEIM groups (and index caches) per DQS logic block and per leveling block.
  static constexpr unsigned NUM_DQS_LOGIC_INPUTS = 23;
  static constexpr unsigned NUM_LEVELING_INPUTS = 3;
  static constexpr unsigned NUM_LEIM_INTERNAL_NODES = 3;
  // What the index lookups answer for "no block": fails every caller's range check.
  static constexpr uint32_t NO_INDEX = 0xFFFFFFFFu;

  FABGEN3_BROMIX_DQS_LOGIC_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                   const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt,
                                   FABGEN3_BROMIX_ADDRESS_MAP* addr_map);
  ~FABGEN3_BROMIX_DQS_LOGIC_BUILDER();
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER(const FABGEN3_BROMIX_DQS_LOGIC_BUILDER&) = delete;
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER& operator=(const FABGEN3_BROMIX_DQS_LOGIC_BUILDER&) = delete;

  // ---- counts and lookups

  // DQS logic blocks that belong to DQS pads (the extra blocks not counted).
  unsigned get_num_dqs_logic_blocks() const;
  // IO bank names without a capital "Q": one leveling block each.
  unsigned get_num_leveling_blocks() const;
  // Leveling interface index of an IO bank in the row kind's numbering; NO_INDEX (reported)
  // for a bank the row kind has not numbered.
  unsigned get_leveling_interface_index(unsigned io_bank_index, bool is_vio) const;

  // ---- build phase

  // The configuration groups of the DQS logic blocks (51) and leveling blocks (54).
  void build_dqs_logic_groups(ASMDB_DIE* die);
  // The 32 interface groups of one row kind: A LAB lines, B first-stage and C second-stage
  // settings per input LEIM group.
  void build_dqs_logic_interface_archgroups(ASMDB_DIE* die, unsigned A, unsigned B, unsigned C, bool is_vio);

  // ---- reading phase

  // Between the first-stage and the second-stage LEIM lines: marks the LAB lines that no
  // first-stage line named as holes (-2) in both stage maps of every input LEIM instance of
  // the row kind, and reports an instance whose hole count is not the expected one.
  void fill_in_half_populated_leim_archgroup(ASMDB_DIE* die, unsigned expected_holes, bool is_vio);
  void post_process_leim_archgroup(ASMDB_ARCH_GROUP_STD* group, unsigned expected_holes, unsigned instance_count) const;

  // "$CFF" readers (chain protocol): each takes the run of its lines from the held line on
  // and answers whether lines remain (true when it took none).
  bool read_rba_cff_dqs_logic(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cff_leveling(FABGEN_RBA_FILE& rba_file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                             ASMDB_DIE* die);

  // IO bank index of the leveling function a "$CRAM" line drives (the bank name follows its
  // last "CLK"); records the bank under the line's Y and X and numbers it in the row kind.
  // NO_INDEX (reported as "found") when no bank has that name.
  unsigned get_io_bank_index_from_func_name(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                            const std::string& func_name, bool is_vio);
  // Row index of the DQS logic block whose RBA row and column a function name carries
  // ("DQS1R<row>C<col>..."); NO_INDEX after a reported failure that leaves no block.
  unsigned get_dqs_logic_interface_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                         const std::string& func_name, bool is_vio) const;

  // "$CRAM" handlers, called by the IO builder's reader. `line_index` holds the LAB line of
  // each internal node (-1 for none); the caches are the reader's, 23 per DQS logic block
  // (horizontal rows first) and 3 per IO bank. `labline_limit` is not read.
  void handle_dqs_logic_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                               const std::string& func_name, const std::string& source_name, bool is_vio);
  void handle_dqs_logic_input_leim_2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                                     const std::string& func_name, unsigned stage2_setting, bool is_vio);
  void handle_dqs_logic_input_leim_1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                                     const std::string& func_name, unsigned* line_index,
                                     INDEX_CACHES& dqs_logic_index_cache, unsigned labline_limit, bool is_vio);
  void handle_leveling_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                              const std::string& func_name, const std::string& source_name, bool is_vio);
  void handle_leveling_input_leim_2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                                    const std::string& func_name, unsigned stage2_setting, bool is_vio);
  void handle_leveling_input_leim_1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                                    const std::string& func_name, unsigned* line_index,
                                    INDEX_CACHES& leveling_index_cache, unsigned labline_limit, bool is_vio);

  // ---- members, in declaration order (borrowed pointers first)

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT* m_dirt;
  FABGEN3_BROMIX_ADDRESS_MAP* m_address_map;  // the family's address map
  int32_t m_y_extent;
  int32_t m_x_extent;
  // Pad name of every DQS pad, and bank name + "1"/"2" of every extra block, to its gid.
  PADNAME_GID_MAP m_dqs_padname_gid_map;
  // Gid to DQS index (the instance in the block-type-51 groups).
  GID_INDEX_MAP m_gid_to_dqs_map;
  // Gid of a DQS pad to its row index (the instance in the row kind's interface groups).
  GID_INDEX_MAP m_gid_to_dqs_hio_map;
  GID_INDEX_MAP m_gid_to_dqs_vio_map;
  // IO bank index to leveling interface index, filled while "$CRAM" is read.
  GID_INDEX_MAP m_leveling_hio_interface_map;
  GID_INDEX_MAP m_leveling_vio_interface_map;
  MEM_VECTOR<std::string> m_io_bank_names;
  // RBA row to its column map (owned), filled while "$CRAM" is read.
  MEM_MAP<uint32_t, COLUMN_MAP*> m_leveling_io_bank_map;
  uint32_t m_num_leveling_hio;
  uint32_t m_num_leveling_vio;
  uint32_t m_num_extra_dqs_logic_blocks;

 private:
  bool is_molta() const;
  // The instance of a line's block in the row kind's interface groups; NO_INDEX after the
  // report of a failed check. The leveling lookup also gives the block's IO bank index.
  unsigned dqs_logic_instance(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, const std::string& func_name,
                              bool is_vio) const;
  unsigned leveling_instance(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, const std::string& func_name,
                             bool is_vio, unsigned* io_bank_index);
  // The input LEIM group (or the leveling clock-mux group) a function name selects, and the
  // input's cache slot; null after the report. A name of no input is written to the
  // progress log (with a flush where asked) and reported first.
  ASMDB_ARCH_GROUP_STD* dqs_logic_input_group(ASMDB_DIE* die, const std::string& func_name, bool is_vio, bool flush,
                                              unsigned* position) const;
  ASMDB_ARCH_GROUP_STD* leveling_group(ASMDB_DIE* die, const std::string& func_name, bool is_vio, bool clkmux,
                                       unsigned* slot) const;
  // Node 23 of the information tree as an inner node; null after the report of what is
  // missing.
  ASMDB_DIRT_INNER* get_gid_list_node() const;
  // The group of one input LEIM line, its instance's stage muxes and a first-stage write:
  // shared by the DQS logic and leveling first-stage handlers.
  void write_input_leim_1(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_position, unsigned* line_index,
                          FABGEN_MUX_INDEX_CACHE* cache) const;
  void write_input_leim_2(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_position,
                          unsigned stage2_setting) const;
  void write_clkmux(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_position, const std::string& source_name,
                    bool is_vio, const char* unsupported_source) const;

  // The input LEIM groups the fill-in completes, found once per die, by row kind (is_vio).
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD> m_fill_in_groups[2];
};

#endif  // FABGEN3_BROMIX_DQS_LOGIC_H
