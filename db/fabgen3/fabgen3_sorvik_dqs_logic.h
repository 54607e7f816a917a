// SORVIK DQS logic builder: the DQS logic blocks of a SORVIK die (block type 51, one per DQS
// pad) and their interfaces on the horizontal (HIO, block type 52: left and right sides) and
// vertical (VIO, block type 53: top and bottom sides) IO rows.
//
// Construction numbers the DQS pads in pad-list order and publishes their gids under node 23
// of the information tree (lists 51, 52 and 53); nothing changes the maps afterwards. The
// family builder has the configuration groups built; the SORVIK IO builder has each side's
// interface and post-amble clock groups built, hands the DQS logic its "$CRAM" lines (input
// LEIM, post-amble clock LEIM, clock-mux and invert lines), has the LEIM groups completed
// between its first-stage and second-stage passes and lets it read its "$CFF" run.
#ifndef FABGEN3_SORVIK_DQS_LOGIC_H
#define FABGEN3_SORVIK_DQS_LOGIC_H

#include <cstdint>
#include <string>

#include "fabgen3_dqs_logic_shared.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_ADDRESS_MAP;

class FABGEN3_SORVIK_DQS_LOGIC_BUILDER {
 public:
  using GID_INDEX_MAP = FABGEN3_DQS_GID_INDEX_MAP;
  // Pad names are looked up once per "$CFF" DQS line: hashed.
  using PADNAME_GID_MAP = FABGEN3_DQS_PADNAME_GID_MAP;
  using INDEX_CACHES = MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*>;

  // Input LEIM groups (and index caches) per DQS logic interface.
  static constexpr unsigned NUM_DQS_LOGIC_INPUTS = 8;

  FABGEN3_SORVIK_DQS_LOGIC_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                   const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt,
                                   FABGEN3_BROMIX_ADDRESS_MAP* address_map);
  ~FABGEN3_SORVIK_DQS_LOGIC_BUILDER();
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER(const FABGEN3_SORVIK_DQS_LOGIC_BUILDER&) = delete;
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER& operator=(const FABGEN3_SORVIK_DQS_LOGIC_BUILDER&) = delete;

  // ---- counts and lookups

  // Distinct DQS pad gids.
  unsigned get_num_dqs_logic_blocks() const;
  // The side's interface index of the DQS logic serving the IO at the gid's place (Z 31);
  // `found` tells whether that IO has DQS logic (0 and false otherwise). A DQS IO missing
  // from the side answers the side's size, which fails every caller's range check.
  unsigned get_dqs_logic_interface_index(unsigned gid, bool is_vio, bool& found) const;
  // The side's interface index of the DQS logic whose RBA row and column a function name
  // carries ("DQS1R<row>C<col>..."); the side's size after a failed step.
  unsigned get_dqs_logic_interface_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                         const std::string& func_name, bool is_vio) const;

  // ---- build phase

  // The 25 configuration groups of the DQS logic blocks (block type 51).
  void build_dqs_logic_groups(ASMDB_DIE* die);
  // The eight input LEIM groups of one side: `lines` LAB lines, `first_stage` and
  // `second_stage` bits.
  void build_dqs_logic_interface_archgroups(ASMDB_DIE* die, unsigned lines, unsigned first_stage, unsigned second_stage,
                                            bool is_vio);
  // The post-amble clock LEIM, fast-mux and invert groups of one side.
  void build_dqs_logic_interface_post_amble_clk_archgroups(ASMDB_DIE* die, unsigned lines, unsigned first_stage,
                                                           unsigned second_stage, bool is_vio);

  // ---- "$CRAM" handlers, called by the IO builder's reader

  // A post-amble clock LEIM line of the IO `gid`: first stage with its three LAB lines (-1:
  // none) and `first_stage_setting`, or second stage (`line_indices` null) with
  // `second_stage_setting`. `cache` is not read.
  void handle_dqs_logic_interface_post_amble_clk_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser,
                                                      ASMDB_DIE* die, unsigned* line_indices,
                                                      unsigned second_stage_setting, unsigned& gid,
                                                      FABGEN_MUX_INDEX_CACHE* cache, unsigned first_stage_setting,
                                                      bool is_vio);
  // A clock-mux line of the IO `gid`; only "CLKIN" destinations set the fast mux.
  void handle_dqs_logic_post_amble_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                                          const std::string& source, const std::string& destination,
                                          unsigned source_number, unsigned& gid, bool is_vio);
  // The input-register clock invert line of the IO `gid`.
  void handle_dqs_logic_post_amble_clk_invert(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                                              unsigned& gid, bool is_vio);
  // Input LEIM lines ("NPOSTAMBLE", "NCORE_IN<k>", "NUPDTEN_CORE"). The caches are the
  // reader's, eight per interface, HIO interfaces first; `labline_limit` is not read.
  void handle_dqs_logic_input_leim_1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                                     const std::string& func_name, unsigned* line_index,
                                     INDEX_CACHES& dqs_logic_index_cache, unsigned labline_limit, bool is_vio);
  void handle_dqs_logic_input_leim_2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                                     const std::string& func_name, unsigned stage2_setting, bool is_vio);

  // ---- completion between the first-stage and the second-stage LEIM lines

  // One group of the side with shared aux and selection muxes (the VIO post-amble clock
  // LEIM group); a group not on the die is skipped.
  void fill_in_half_populated_leim_archgroup(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                             unsigned expected_number_of_aux_mux_holes,
                                             unsigned expected_number_of_level0_mux_holes, bool is_vio);
  // One group of the side with heterogeneous stages (the HIO post-amble clock LEIM group);
  // the hole count applies to each instance. A group not on the die is skipped.
  void fill_in_half_populated_leim_heterogeneous_archgroup(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE type, int index,
                                                           unsigned expected_number_of_aux_mux_holes,
                                                           unsigned expected_number_of_level0_mux_holes, bool is_vio);
  // Marks the holes of the first `instance_count` instances and reports ("Found ...") an
  // instance whose count is not `expected_holes`.
  void post_process_leim_archgroup(ASMDB_ARCH_GROUP_STD* group, unsigned expected_holes, unsigned instance_count) const;
  // The eight input LEIM groups of one side.
  void fill_in_half_populated_leim_archgroup(ASMDB_DIE* die, unsigned expected_holes, bool is_vio);

  // ---- "$CFF" reader (chain protocol): the "IRH_DCD_DQS"/"IRV_DCD_DQS" run

  bool read_rba_cff_dqs_logic(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // ---- members, in declaration order (borrowed pointers first)

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT* m_dirt;
  FABGEN3_BROMIX_ADDRESS_MAP* m_address_map;
  int32_t m_num_rows;  // Y extent
  int32_t m_num_cols;  // X extent
  PADNAME_GID_MAP m_dqs_padname_gid_map;
  GID_INDEX_MAP m_gid_to_dqs_map;
  GID_INDEX_MAP m_gid_to_dqs_hio_map;
  GID_INDEX_MAP m_gid_to_dqs_vio_map;
  uint32_t m_num_dqs_without_logic;

 private:
  const GID_INDEX_MAP& side_map(bool is_vio) const { return is_vio ? m_gid_to_dqs_vio_map : m_gid_to_dqs_hio_map; }
  unsigned side_size(bool is_vio) const { return static_cast<unsigned>(side_map(is_vio).size()); }
  // The interface a destination name names, the input group it selects and the input's
  // cache slot; null after the reports of what failed.
  ASMDB_ARCH_GROUP_STD* input_group(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, ASMDB_DIE* die,
                                    const std::string& func_name, bool is_vio, unsigned* instance,
                                    unsigned* slot) const;
  // The common start of the post-amble handlers: the interface index of the line's IO, or
  // false when the line sets nothing.
  bool post_amble_instance(unsigned gid, bool is_vio, unsigned* io_index) const;

  // The input LEIM groups of each side's fill-in, found once per die, by side (is_vio).
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD> m_fill_in_groups[2];
};

#endif  // FABGEN3_SORVIK_DQS_LOGIC_H
