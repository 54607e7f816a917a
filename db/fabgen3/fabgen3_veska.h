// VESKA family builder (families 12 and 14) and its coordinate map. The family builder
// owns the coordinate map and the eight VESKA block builders, builds the die and reads the
// RBA file into it. The coordinate map numbers the LVDS PLLs; NIXOR builds one the same way.
#ifndef FABGEN3_VESKA_H
#define FABGEN3_VESKA_H

#include <cstdint>

#include "fabgen_unified_base_export.h"

class FABGEN3_VESKA_CB_BUILDER;
class FABGEN3_VESKA_CLOCKS_BUILDER;
class FABGEN3_VESKA_IO_BUILDER;
class FABGEN3_VESKA_LAB_BUILDER;
class FABGEN3_VESKA_MEAB_BUILDER;
class FABGEN3_VESKA_MAC_BUILDER;
class FABGEN3_VESKA_OPTION_REG_BUILDER;
class FABGEN3_BROMIX_PLL_BUILDER;

// LVDS PLL indices from RBA coordinates and from corner numbers. The numbering is fixed
// once, at construction, from the device's PLL instances, and published in the
// information tree (an integer node of type 42 under the node of type 23).
class FABGEN3_VESKA_RBA_COORD_MAP {
 public:
  // A clock buffer's place and IC index; only the last four fields are read.
  struct SENTINEL_DATA {
    int32_t field_1;
    int32_t field_2;
    int32_t field_3;
    int32_t x;
    int32_t y;
    int32_t z;
    int32_t ic_index;
  };

  FABGEN3_VESKA_RBA_COORD_MAP(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt);
  ~FABGEN3_VESKA_RBA_COORD_MAP();
  FABGEN3_VESKA_RBA_COORD_MAP(const FABGEN3_VESKA_RBA_COORD_MAP&) = delete;
  FABGEN3_VESKA_RBA_COORD_MAP& operator=(const FABGEN3_VESKA_RBA_COORD_MAP&) = delete;

  uint32_t get_num_lvds_plls() const { return m_num_lvds_plls; }
  // Index of the LVDS PLL at the current line's X and Y (Z 0); -1 when there is none.
  int32_t calculate_pll_index(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser);
  // Index of the corner PLL with design index 1 to 4; -1 when there is none.
  int32_t calculate_pll_index(unsigned design_index);
  // IC index of the clock buffer at (x, y, z) of block type 74 or 75; -1 when none.
  int32_t get_clock_buffer_ic_index(int x, int y, int z, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;

  // Read back (tests, dumps).
  const MEM_MAP<uint32_t, uint32_t>& get_gid_to_lvds_pll_index_map() const { return m_gid_to_lvds_pll_index_map; }

 private:
  // Index of the PLL whose gid sits at `loc`; -1 when none. `report_missing_gid` makes a
  // place without a PLL a report.
  int32_t pll_index_at(const DEV_LOCATION& loc, bool report_missing_gid);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT* m_dirt;
  uint32_t m_num_lvds_plls;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_lvds_pll_index_map;
  MEM_VECTOR<SENTINEL_DATA> m_block_74_sentinels;
  MEM_VECTOR<SENTINEL_DATA> m_block_75_sentinels;
  // One place per query form, rewritten on every call, so a query allocates nothing.
  DEV_LOCATION m_line_location;
  DEV_LOCATION m_corner_location;
};

class FABGEN3_VESKA_UNIFIED_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  FABGEN3_VESKA_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                ASMDB_DIRT* dirt);
  ~FABGEN3_VESKA_UNIFIED_BUILDER() override;

  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;
  FABGEN3_VESKA_UNIFIED_BUILDER* cast_to_veska_unified_builder() override { return this; }

  // Section readers: each starts on the line that opened its section (or where the
  // previous reader stopped) and leaves the parser on the first line it did not take.
  void read_rba_version_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_blocks_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cram_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cff_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Members, in this order. The IO builder reads m_clocks_builder, the IO and PLL
  // builders m_variant_device, through cast_to_veska_unified_builder().
  uint32_t m_int_data_7 = 0;
  uint32_t m_cram_cols = 0;
  uint32_t m_int_data_7x8 = 0;
  uint32_t m_int_data_9 = 0;
  uint32_t m_int_data_11 = 0;
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  FABGEN3_VESKA_CB_BUILDER* m_cb_builder = nullptr;
  FABGEN3_VESKA_CLOCKS_BUILDER* m_clocks_builder = nullptr;
  FABGEN3_VESKA_IO_BUILDER* m_io_builder = nullptr;
  FABGEN3_VESKA_LAB_BUILDER* m_lab_builder = nullptr;
  FABGEN3_VESKA_MEAB_BUILDER* m_meab_builder = nullptr;
  FABGEN3_VESKA_MAC_BUILDER* m_mac_builder = nullptr;
  FABGEN3_VESKA_OPTION_REG_BUILDER* m_option_reg_builder = nullptr;
  FABGEN3_BROMIX_PLL_BUILDER* m_pll_builder = nullptr;
  FABGEN3_VESKA_RBA_COORD_MAP* m_rba_coord_map = nullptr;
  bool m_variant_device = false;

 private:
  // Creates the block description of one block kind (its row of kBlockDescs), adds it
  // to the die and answers it.
  ASMDB_BLOCK_INFO* add_block_description(ASMDB_DIE* die, unsigned kind);
  // Deletes what the builder owns, in the release order, and nulls the pointers.
  void delete_owned_objects();
  // Gives back the place and route data loaded at construction.
  void release_die_data();
};

// Reading frame shared by the families that read their RBA sections alike.
// The version section: every line's key and value enter the die's version text, and a key
// that names a block type of the die also sets that block description's version. Leaves the
// parser on the next section's name.
void fabgen3_read_rba_version_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);
// Compares the parser's section name with `name`; a different name is reported, as the
// failed comparison, with the caller's source path and line. Answers whether they are equal.
bool fabgen3_check_rba_section_name(const FABGEN_JEV_RBA_LINE_PARSER& rba_line_parser, const char* name,
                                    const char* source_path, int line);

// Chain protocol for readers that take runs of prefixes in a fixed order: one prefix of a
// reader's phases; lines with this prefix belong to phase `run`. A phase may own several
// prefixes (its lines come mixed); the table lists the phases in ascending order.
struct FABGEN3_PREFIX_RUN {
  const char* prefix;
  unsigned run;
};
using FABGEN3_PREFIX_READER = bool (FABGEN_JEV_RBA_LINE_PARSER::*)(FABGEN_RBA_FILE&);
// From the waiting line on, takes the lines of each phase in order (a phase's prefix seen
// again after a later phase has started is not taken), reading the next line with
// `read_prefix` after each; the rest of a taken line is dropped. Answers true while a line
// of the section that it did not take is waiting, false when the section has ended.
bool fabgen3_take_prefix_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                              FABGEN3_PREFIX_READER read_prefix, const FABGEN3_PREFIX_RUN* runs, unsigned num_runs);

// The muxes of a two-stage interconnect group: in slot 0 a mapped simple mux of the
// first-stage settings over an aux simple mux of one entry per routing line (the group owns
// the aux), a selection simple mux of one entry per routing line, and in slot 1 an encoded
// mux of the second-stage bits.
void fabgen3_add_interconnect_muxes(ASMDB_ARCH_GROUP_MUXED* group, unsigned first_stage_settings, unsigned lines,
                                    unsigned second_stage_bits);

#endif  // FABGEN3_VESKA_H
