// The steps that the BROMIX and MOLTA family builders take alike: creating the BROMIX block
// builders and maps, building their groups, and the "$CRAM" and "$CFF" reader chains. Each
// works on a family builder that holds the BROMIX members under their BROMIX names.
#ifndef FABGEN3_BROMIX_STEPS_H
#define FABGEN3_BROMIX_STEPS_H

#include <cstdint>

#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_bromix_dqs_logic.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_bromix_lab.h"
#include "fabgen3_bromix_mac.h"
#include "fabgen3_bromix_meab.h"
#include "fabgen3_bromix_mram.h"
#include "fabgen3_bromix_option_reg.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_bromix_serdes_dpa.h"
#include "fabgen3_bromix_tsd.h"
#include "fabgen3_die_data.h"
#include "fabgen3_rba_frame.h"
#include "fabgen_unified_base_export.h"

// What a family builder's constructor does first: integer items 7, 8, 9 and 11 of the basic
// information (and 7 times 8), the basic and die information, and the die data it loads
// (place, route, gid database; a failed load is reported under `report_path`).
template <class FAMILY_BUILDER>
void fabgen3_begin_bromix_family_builder(FAMILY_BUILDER& b, const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                         const char* report_path) {
  b.m_int_data_7 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7)));
  b.m_int_data_8 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(8)));
  b.m_int_data_7_times_8 = b.m_int_data_7 * b.m_int_data_8;
  b.m_int_data_9 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9)));
  b.m_int_data_11 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(11)));
  b.m_basic_info = basic_info;
  b.m_die_info = die_info;
  fabgen3_load_die_data(die_info, FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS, report_path);
}

// A block builder without a constructor of its own: created (tracked under the caller's
// source path `site`), then its first three fields filled in.
template <class RECORD>
RECORD* fabgen3_new_block_record(const char* site, const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                 ASMDB_DIRT* dirt) {
  RECORD* record = MEM_NEW("FABGEN3", site, RECORD);
  record->m_basic_info = basic_info;
  record->m_die_info = die_info;
  record->m_dirt = dirt;
  return record;
}

// Creates the maps and the block builders in their fixed order, each pointed at the device,
// the tree (`dirt`), the maps and, where it asks for one, the family builder as its owner;
// they are tracked under the caller's source path `site`. The IO builder comes last: every
// member it may look at is set by then. An exception leaves what was created in place for
// the caller to release.
template <class FAMILY_BUILDER>
void fabgen3_create_bromix_members(FAMILY_BUILDER& b, const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt,
                                   const char* site) {
  ASMDB_DIRT_INNER* const dirt_inner = dirt != nullptr ? dirt->get_inner() : nullptr;
  b.m_rba_coord_map = MEM_NEW("FABGEN3", site, FABGEN3_BROMIX_RBA_COORD_MAP, b.m_basic_info, b.m_die_info, dirt);
  b.m_addr_map = MEM_NEW("FABGEN3", site, FABGEN3_BROMIX_ADDRESS_MAP, b.m_basic_info, b.m_die_info, dirt);
  b.m_lab_builder = MEM_NEW("FABGEN3", site, FABGEN3_BROMIX_LAB_BUILDER, b.m_basic_info, b.m_die_info, dirt_inner);

  b.m_meab_builder = fabgen3_new_block_record<FABGEN3_BROMIX_MEAB_BUILDER>(site, b.m_basic_info, b.m_die_info, dirt);
  b.m_mram_builder = fabgen3_new_block_record<FABGEN3_BROMIX_MRAM_BUILDER>(site, b.m_basic_info, b.m_die_info, dirt);
  b.m_mac_builder = fabgen3_new_block_record<FABGEN3_BROMIX_MAC_BUILDER>(site, b.m_basic_info, b.m_die_info, dirt);
  b.m_option_reg_builder =
      fabgen3_new_block_record<FABGEN3_BROMIX_OPTION_REG_BUILDER>(site, b.m_basic_info, b.m_die_info, dirt);
  // The PLL operations of these families never ask for their owner.
  b.m_pll_builder = fabgen3_new_block_record<FABGEN3_BROMIX_PLL_BUILDER>(site, b.m_basic_info, b.m_die_info, dirt);
  b.m_pll_builder->m_unified_builder = nullptr;
  b.m_dll_builder = fabgen3_new_block_record<FABGEN3_BROMIX_DLL_BUILDER>(site, b.m_basic_info, b.m_die_info, dirt);
  b.m_dll_builder->m_addr_map = b.m_addr_map;
  b.m_dqs_logic_builder = MEM_NEW("FABGEN3", site, FABGEN3_BROMIX_DQS_LOGIC_BUILDER, b.m_basic_info, b.m_die_info,
                                  pad_info, dirt, b.m_addr_map);
  b.m_tsd_builder = fabgen3_new_block_record<FABGEN3_BROMIX_TSD_BUILDER>(site, b.m_basic_info, b.m_die_info, dirt);

  b.m_clocks_builder =
      MEM_NEW("FABGEN3", site, FABGEN3_BROMIX_CLOCKS_BUILDER, b.m_basic_info, b.m_die_info, dirt_inner, &b);
  b.m_serdes_dpa_builder = MEM_NEW("FABGEN3", site, FABGEN3_BROMIX_SERDES_DPA_BUILDER, b.m_basic_info, b.m_die_info,
                                   dirt, b.m_addr_map, b.m_rba_coord_map);
  b.m_io_builder = MEM_NEW("FABGEN3", site, FABGEN3_BROMIX_IO_BUILDER, b.m_basic_info, b.m_die_info, pad_info,
                           dirt_inner, b.m_rba_coord_map, b.m_addr_map, &b);
}

// Creates block description 38, 39 or 40, sized by its element's instance count (0, reported
// under `report_path`, without the element), and adds it to the die.
ASMDB_BLOCK_INFO* fabgen3_add_bromix_block_description(ASMDB_DIE* die, const DEV_BASIC_INFO* basic_info,
                                                       DEV_DIE_INFO* die_info, uint32_t count, int block_type,
                                                       int element, const char* report_path);
// Counts the PLLs by kind (general 27, LVDS 31; another kind is reported as "Unknow PLL type")
// and adds block descriptions 44 (general) and 42 (LVDS), in that order, sized by them.
void fabgen3_add_bromix_pll_block_descriptions(ASMDB_DIE* die, const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                               ASMDB_BLOCK_INFO** general_info, ASMDB_BLOCK_INFO** lvds_info,
                                               const char* report_path);

// Every group of the BROMIX blocks but the LABs and MLABs, in the fixed order, with the
// memory, DSP and PLL block descriptions.
template <class FAMILY_BUILDER>
void fabgen3_build_bromix_block_groups(FAMILY_BUILDER& b, ASMDB_DIE* die, const char* report_path) {
  b.m_io_builder->build_io_groups(die);
  const auto describe = [&](int block_type, int element) {
    return fabgen3_add_bromix_block_description(die, b.m_basic_info, b.m_die_info, b.m_int_data_8, block_type, element,
                                                report_path);
  };
  b.m_meab_builder->build_meab_groups(die, describe(38, 260));
  b.m_mram_builder->build_mram_groups(die, describe(39, 261));
  b.m_mac_builder->build_mac_groups(die, describe(40, 262));
  ASMDB_BLOCK_INFO* general_info = nullptr;
  ASMDB_BLOCK_INFO* lvds_info = nullptr;
  fabgen3_add_bromix_pll_block_descriptions(die, b.m_basic_info, b.m_die_info, &general_info, &lvds_info, report_path);
  b.m_pll_builder->build_bromix_pll_groups(die, lvds_info, general_info, b.m_rba_coord_map);
  b.m_serdes_dpa_builder->build_serdes_dpa_groups(die);
  b.m_dll_builder->build_dll_groups(die);
  b.m_dqs_logic_builder->build_dqs_logic_groups(die);
  b.m_clocks_builder->build_clocks_groups(die);
  b.m_option_reg_builder->build_option_reg_groups(die);
  b.m_tsd_builder->build_tsd_groups(die);
}

// Forgets what the last file read through the builder gave it: its PLL rows, its address
// rows and clock-driver rows ("$TABLES"). Each file reads with its own, as on a new builder.
template <class FAMILY_BUILDER>
void fabgen3_forget_last_rba_file(FAMILY_BUILDER& b) {
  b.m_rba_coord_map->clear_rba_entries();
  b.m_addr_map->clear();
  b.m_clocks_builder->clear_corein_inputs();
}

// From the first section's name through "$CFF": the version section (its name is not
// compared), then "$BLOCKS", "$TABLES", "$CRAM" and "$CFF", each section's reader called
// whether or not the parser stands on its name; a different name is reported under
// `report_path`. What a file read before left (fabgen3_forget_last_rba_file) is forgotten
// first.
template <class FAMILY_BUILDER>
void fabgen3_read_bromix_rba_sections(FAMILY_BUILDER& b, FABGEN_RBA_FILE& file,
                                      FABGEN_JEV_RBA_LINE_PARSER_WITH_Z& rba_line_parser, ASMDB_DIE* die,
                                      const char* report_path) {
  fabgen3_forget_last_rba_file(b);
  rba_line_parser.read_section_name(file);
  b.read_rba_version_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$BLOCKS", report_path, __LINE__);
  b.read_rba_blocks_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$TABLES", report_path, __LINE__);
  b.read_rba_tables_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$CRAM", report_path, __LINE__);
  b.read_rba_cram_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$CFF", report_path, __LINE__);
  b.read_rba_cff_section(file, &rba_line_parser, die);
}

// "$CRAM" from its first line through the clock spine: the LAB, MLAB, IO, MEAB, MRAM, MAC
// and clock-spine readers, each only while lines remain. Answers whether a line is waiting.
template <class FAMILY_BUILDER>
bool fabgen3_read_bromix_cram_chain(FAMILY_BUILDER& b, FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                    ASMDB_DIE* die) {
  bool more = parser->read_rba_cram_prefix(file);
  if (more) more = b.m_lab_builder->read_rba_cram_lab(file, parser, die);
  if (more) more = b.m_lab_builder->read_rba_cram_mlab(file, parser, die);
  if (more) more = b.m_io_builder->read_rba_cram_io(file, parser, die);
  if (more) more = b.m_meab_builder->read_rba_cram_meab(file, parser, die);
  if (more) more = b.m_mram_builder->read_rba_cram_mram(file, parser, die);
  if (more) more = b.m_mac_builder->read_rba_cram_mac(file, parser, die);
  if (more) more = b.m_clocks_builder->read_rba_cram_clockspine(file, parser, die);
  return more;
}

// "$CFF" from its first line through the PLLs: the SERDES/DPA reader, then both PLL readers.
template <class FAMILY_BUILDER>
bool fabgen3_read_bromix_cff_head(FAMILY_BUILDER& b, FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                  ASMDB_DIE* die) {
  bool more = parser->read_rba_cff_prefix(file);
  if (more) more = b.m_serdes_dpa_builder->read_rba_cff_serdes_dpa(file, parser, die);
  if (more) more = b.m_pll_builder->read_bromix_rba_cff_pll_h(file, parser, die);
  if (more) more = b.m_pll_builder->read_bromix_rba_cff_pll_v(file, parser, die);
  return more;
}

// "$CFF" from the IO lines on: the IO, clock-spine and OCT readers, then the TSD runs.
template <class FAMILY_BUILDER>
bool fabgen3_read_bromix_cff_tail(FAMILY_BUILDER& b, FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                  ASMDB_DIE* die, bool more) {
  if (more) more = b.m_io_builder->read_rba_cff_io(file, parser, die);
  if (more) more = b.m_clocks_builder->read_rba_cff_clockspine(file, parser, die);
  if (more) more = b.m_io_builder->read_rba_cff_oct(file, parser, die);
  // The TSD reader takes every line whose name contains "T_CFFADCTSD", but only a run that
  // starts with the exact name is handed to it. A reader that takes nothing ends the loop.
  while (more && parser->get_cff_name() == "T_CFFADCTSD") {
    const unsigned line = parser->get_line_number();
    more = b.m_tsd_builder->read_rba_cff_tsd(file, parser, die);
    if (more && parser->get_line_number() == line) break;
  }
  return more;
}

#endif  // FABGEN3_BROMIX_STEPS_H
