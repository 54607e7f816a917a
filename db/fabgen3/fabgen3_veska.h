// VESKA family builder (families 12 and 14) and its coordinate map. The family builder
// owns the coordinate map and the eight VESKA block builders, builds the die and reads the
// RBA file into it. The coordinate map numbers the LVDS PLLs; NIXOR builds one the same way.
#ifndef FABGEN3_VESKA_H
#define FABGEN3_VESKA_H

#include <cstdint>

#include "fabgen3_block_descriptions.h"
#include "fabgen3_built_die.h"
#include "fabgen3_device_modes.h"
#include "fabgen3_rba_frame.h"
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
  // Index of the corner PLL with design index 1 to 4; -1 when there is none, and (after a
  // report) for any other design index.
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

  // A second die is built by block builders made afresh.
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  // Reads into the die built last only.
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
  // Creates the coordinate map and the block builders, in their fixed order. An exception
  // leaves what was created in place for the caller to release.
  void create_owned_objects();
  // Deletes what the builder owns, in the release order, and nulls the pointers.
  void delete_owned_objects();
  // Gives back the place and route data loaded at construction.
  void release_die_data();

  const DEV_PAD_INFO* m_pad_info = nullptr;  // for the IO builder
  FABGEN3_BUILT_DIE m_built_die;
};

// ---------------------------------------------------------------- the VESKA layout
// VESKA and NIXOR build their dies from the same block builders in the same order and read
// RBA files of the same sections with the same rules; only the control block, the end of the
// "$CRAM" chain and its leftover report are each family's own. What they share is here.
// Reports of these helpers carry `report_path`, the source path of the calling family
// builder. The templates expect a family builder with the VESKA layout's members
// (m_basic_info, m_die_info, m_lab_builder, m_io_builder, m_meab_builder, m_mac_builder,
// m_pll_builder, m_clocks_builder, m_cb_builder, m_option_reg_builder, m_rba_coord_map) and
// section readers, and are instantiated where the builder classes are complete.

// Fills the new `die`: the LAB block and groups; unless the logic-array block is built alone,
// then the IO groups, the MEAB, MAC and PLL blocks and groups, the clock, control-block and
// option-register groups, in this order. An exception on the way deletes the die.
template <class FAMILY_BUILDER>
ASMDB_DIE* fabgen3_build_veska_layout_die(FAMILY_BUILDER& builder, ASMDB_DIE* die, const DEV_BASIC_INFO* basic_info,
                                          uint32_t cram_cols, const char* report_path) {
  auto describe = [&](FABGEN3_VESKA_BLOCK_KIND kind) {
    return fabgen3_add_veska_block_description(die, builder.m_basic_info, builder.m_die_info, cram_cols, kind,
                                               report_path);
  };
  try {
    builder.m_lab_builder->build_lab_groups(die, describe(FABGEN3_VESKA_BLOCK_LAB));
    if (fabgen3_logic_block_only(basic_info)) return die;
    // The IO groups come before the MEAB block description is added.
    builder.m_io_builder->build_io_groups(die);
    builder.m_meab_builder->build_meab_groups(die, describe(FABGEN3_VESKA_BLOCK_MEAB));
    builder.m_mac_builder->build_mac_groups(die, describe(FABGEN3_VESKA_BLOCK_MAC));
    builder.m_pll_builder->build_veska_pll_groups(die, describe(FABGEN3_VESKA_BLOCK_PLL), builder.m_rba_coord_map);
    builder.m_clocks_builder->build_clocks_groups(die);
    builder.m_cb_builder->build_cb_groups(die);
    builder.m_option_reg_builder->build_option_reg_groups(die);
  } catch (...) {
    mem_delete_object(die);
    throw;
  }
  return die;
}

// The sections after the version section, in file order.
enum FABGEN3_VESKA_SECTION : unsigned {
  FABGEN3_VESKA_SECTION_BLOCKS,
  FABGEN3_VESKA_SECTION_TABLES,
  FABGEN3_VESKA_SECTION_CRAM,
  FABGEN3_VESKA_SECTION_CFF,
  FABGEN3_VESKA_NUM_SECTIONS
};
// Reports the failed condition when the parser does not stand on the section's name;
// answers whether it does.
bool fabgen3_check_veska_rba_section(const FABGEN_JEV_RBA_LINE_PARSER& parser, FABGEN3_VESKA_SECTION section,
                                     const char* report_path);

// From the first section's name to the end check: the version section (its name is not
// compared), then "$BLOCKS", "$TABLES", "$CRAM" and "$CFF", each section's reader called
// whether or not the parser stands on its name.
template <class FAMILY_BUILDER>
void fabgen3_read_veska_rba_sections(FAMILY_BUILDER& builder, FABGEN_RBA_FILE& file,
                                     FABGEN_JEV_RBA_LINE_PARSER_WITH_Z& parser, ASMDB_DIE* die,
                                     const char* report_path) {
  parser.read_section_name(file);
  builder.read_rba_version_section(file, &parser, die);
  fabgen3_check_veska_rba_section(parser, FABGEN3_VESKA_SECTION_BLOCKS, report_path);
  builder.read_rba_blocks_section(file, &parser, die);
  fabgen3_check_veska_rba_section(parser, FABGEN3_VESKA_SECTION_TABLES, report_path);
  builder.read_rba_tables_section(file, &parser, die);
  fabgen3_check_veska_rba_section(parser, FABGEN3_VESKA_SECTION_CRAM, report_path);
  builder.read_rba_cram_section(file, &parser, die);
  fabgen3_check_veska_rba_section(parser, FABGEN3_VESKA_SECTION_CFF, report_path);
  builder.read_rba_cff_section(file, &parser, die);
  fabgen3_check_rba_end(file, report_path);
}

// "$BLOCKS": the runs L, M, D, C, VCLKMUX, HCLKMUX, CB, IH, IV, HIOR, VIOR, PLLINT, PLLCFF,
// IOCFF, VRCFF in this order; L, M, D and PLLCFF rows give the block data of their block
// descriptions. Stops at the first row out of that order.
void fabgen3_read_veska_rba_blocks_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                           ASMDB_DIE* die, FABGEN3_VESKA_RBA_COORD_MAP* rba_coord_map,
                                           const char* report_path);
// "$TABLES": the runs WB_BUF, C_GCLK_DEC, C_GCLK, WB_MUX, their tokens dropped; a row left
// over is reported ("!status").
void fabgen3_read_veska_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                           const char* report_path);
// "$CRAM" up to and including the control block: the LAB, IO, MEAB, MAC, clock-spine and
// control-block readers, each only while the previous one answers that lines remain.
// Answers the last answer (false when the section has ended).
template <class FAMILY_BUILDER>
bool fabgen3_read_veska_rba_cram_chain(FAMILY_BUILDER& builder, FABGEN_RBA_FILE& file,
                                       FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  bool in_section = parser->read_rba_cram_prefix(file);
  if (in_section) in_section = builder.m_lab_builder->read_rba_cram_lab(file, parser, die);
  if (in_section) in_section = builder.m_io_builder->read_rba_cram_io(file, parser, die);
  if (in_section) in_section = builder.m_meab_builder->read_rba_cram_meab(file, parser, die);
  if (in_section) in_section = builder.m_mac_builder->read_rba_cram_mac(file, parser, die);
  if (in_section) in_section = builder.m_clocks_builder->read_rba_cram_clockspine(file, parser, die);
  if (in_section) in_section = builder.m_cb_builder->read_rba_cram_cb(file, parser, die);
  return in_section;
}
// "$CFF": the PLL reader, then the IO reader. A line neither takes is left for the end check.
void fabgen3_read_veska_rba_cff_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                        ASMDB_DIE* die, FABGEN3_BROMIX_PLL_BUILDER* pll_builder,
                                        FABGEN3_VESKA_IO_BUILDER* io_builder);

// The muxes of a two-stage interconnect group: in slot 0 a mapped simple mux of the
// first-stage settings over an aux simple mux of one entry per routing line (the group owns
// the aux), a selection simple mux of one entry per routing line, and in slot 1 an encoded
// mux of the second-stage bits.
void fabgen3_add_interconnect_muxes(ASMDB_ARCH_GROUP_MUXED* group, unsigned first_stage_settings, unsigned lines,
                                    unsigned second_stage_bits);

#endif  // FABGEN3_VESKA_H
