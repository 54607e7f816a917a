// Ties together the block builders of one die and drives them through two phases, building the die
// and then reading an RBA file into it. Construction copies the size figures, loads the place and
// route data and creates the block builders. build_asmdb makes an empty die from those figures and
// hands it to the shared layout code together with this builder. read_rba then sets up one line
// parser, which the section readers pass along, each going on where the one before stopped. The
// block builders are shared state between the phases, so a die has to be built before its file is
// read.
#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_nixor"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_nixor.h"

#include <string>

#include "fabgen3_bromix_pll.h"
#include "fabgen3_die_data.h"
#include "fabgen3_nixor_cb.h"
#include "fabgen3_nixor_dim.h"
#include "fabgen3_owned.h"
#include "fabgen3_rba_frame.h"
#include "fabgen3_veska.h"
#include "fabgen3_veska_clocks.h"
#include "fabgen3_veska_io.h"
#include "fabgen3_veska_lab.h"
#include "fabgen3_veska_mac.h"
#include "fabgen3_veska_meab.h"
#include "fabgen3_veska_option_reg.h"

namespace {

using fabgen3_owned::new_record;
using fabgen3_owned::release;

}  // namespace

FABGEN3_NIXOR_UNIFIED_BUILDER::FABGEN3_NIXOR_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                             const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : FABGEN_UNIFIED_BUILDER(dirt) {
  m_int_data_7 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7)));
  m_int_data_8 = static_cast<uint32_t>(basic_info->get_int_data(DEV_BASIC_INFO_INT_CRAM_COLS));
  // Both factors are uint32_t, so the product is kept modulo 2^32: 5000 times 4000 gives 20000000,
  // but 65536 times 65536 would give 0.
  m_int_data_7_times_8 = m_int_data_7 * m_int_data_8;
  m_int_data_9 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9)));
  m_int_data_11 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(11)));
  m_basic_info = basic_info;
  m_die_info = die_info;
  m_pad_info = pad_info;

  // Loaded ahead of the block builders, and given back with the same place and route selector in
  // release_die_data.
  fabgen3_load_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE, FABGEN3_THIS_FILE);

  // A constructor that throws leaves no destructor to run: give back what was created
  // and loaded so far before the exception goes on. The coordinate map comes first: the IO
  // and clock builders keep a pointer to it.
  try {
    create_owned_objects();
  } catch (...) {
    // Works on a half-made set too: pointers that creation had not reached are still null from
    // their initializers.
    delete_owned_objects();
    release_die_data();
    throw;
  }
}

void FABGEN3_NIXOR_UNIFIED_BUILDER::create_owned_objects() {
  ASMDB_DIRT_INNER* const inner = m_dirt != nullptr ? m_dirt->get_inner() : nullptr;
  m_rba_coord_map = FABGEN3_NEW(FABGEN3_VESKA_RBA_COORD_MAP, m_basic_info, m_die_info, m_dirt);
  m_lab_builder = new_record<FABGEN3_VESKA_LAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  // The IO builder receives this object while m_clocks_builder is still null, on a rebuild as
  // well, so its constructor must not follow that pointer; it is set further down.
  m_io_builder =
      FABGEN3_NEW(FABGEN3_VESKA_IO_BUILDER, m_basic_info, m_die_info, m_pad_info, inner, this, m_rba_coord_map);
  m_meab_builder = new_record<FABGEN3_VESKA_MEAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_mac_builder = new_record<FABGEN3_VESKA_MAC_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_option_reg_builder = new_record<FABGEN3_VESKA_OPTION_REG_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_clocks_builder = FABGEN3_NEW(FABGEN3_VESKA_CLOCKS_BUILDER, m_basic_info, m_die_info, inner, this, m_rba_coord_map);
  m_pll_builder = new_record<FABGEN3_BROMIX_PLL_BUILDER>(m_basic_info, m_die_info, m_dirt);
  // Set after construction, so the PLL builder's constructor cannot use it.
  m_pll_builder->m_unified_builder = this;
  m_cb_builder = new_record<FABGEN3_NIXOR_CB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  // This one is created without arguments; its two information pointers have to be filled in
  // before read_rba_cram_section calls it.
  m_dim_builder = FABGEN3_NEW(FABGEN3_NIXOR_DIM_BUILDER);
  m_dim_builder->m_basic_info = m_basic_info;
  m_dim_builder->m_die_info = m_die_info;
}

FABGEN3_NIXOR_UNIFIED_BUILDER::~FABGEN3_NIXOR_UNIFIED_BUILDER() {
  release_die_data();
  delete_owned_objects();
}

void FABGEN3_NIXOR_UNIFIED_BUILDER::release_die_data() {
  fabgen3_release_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE);
}

void FABGEN3_NIXOR_UNIFIED_BUILDER::delete_owned_objects() {
  release(m_lab_builder);
  release(m_io_builder);
  release(m_option_reg_builder);
  release(m_meab_builder);
  release(m_mac_builder);
  release(m_pll_builder);
  release(m_clocks_builder);
  release(m_cb_builder);
  release(m_dim_builder);
  // Last, because the IO and clocks builders deleted above hold pointers to the map.
  release(m_rba_coord_map);
}

ASMDB_DIE* FABGEN3_NIXOR_UNIFIED_BUILDER::build_asmdb(const DEV_BASIC_INFO* basic_info) {
  // What the block builders keep of an earlier die goes with them.
  m_built_die.begin_build([this] {
    delete_owned_objects();
    // If this throws during a rebuild, the builders made so far stay in their members and the
    // destructor deletes them.
    create_owned_objects();
  });
  ASMDB_DIE* die = FABGEN3_NEW(ASMDB_DIE, m_int_data_7_times_8, false, m_int_data_9, 0u, m_int_data_11);
  // Passing the result through built() records the die, which is what the check at the start of
  // read_rba compares against.
  return m_built_die.built(fabgen3_build_veska_layout_die(*this, die, basic_info, m_int_data_8, FABGEN3_THIS_FILE));
}

// ---------------------------------------------------------------- reading

void FABGEN3_NIXOR_UNIFIED_BUILDER::read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  if (!m_built_die.is_built_last(die, FABGEN3_THIS_FILE)) return;
  // The parser lives on the stack for this one call, so a section reader must not keep the pointer
  // it is given.
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z rba_line_parser(m_basic_info, m_die_info, m_int_data_7, m_int_data_8, m_int_data_9);
  fabgen3_read_veska_rba_sections(*this, file, rba_line_parser, die, FABGEN3_THIS_FILE);
}

void FABGEN3_NIXOR_UNIFIED_BUILDER::read_rba_version_section(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  fabgen3_read_rba_version_section(file, parser, die);
}

void FABGEN3_NIXOR_UNIFIED_BUILDER::read_rba_blocks_section(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  fabgen3_read_veska_rba_blocks_section(file, parser, die, m_rba_coord_map, FABGEN3_THIS_FILE);
}

void FABGEN3_NIXOR_UNIFIED_BUILDER::read_rba_tables_section(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  (void)die;  // nothing of "$TABLES" is stored
  fabgen3_read_veska_rba_tables_section(file, parser, FABGEN3_THIS_FILE);
}

void FABGEN3_NIXOR_UNIFIED_BUILDER::read_rba_cram_section(FABGEN_RBA_FILE& file,
                                                          FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CRAM"
       << "\n";
  // DIM lines are tried only when the shared chain returns true; on false the DIM reader is
  // skipped and the check below still runs.
  if (fabgen3_read_veska_rba_cram_chain(*this, file, parser, die)) m_dim_builder->read_rba_cram_dim(file, parser, die);

  // A CRAM line still pending here was taken by neither the chain nor the DIM reader, so its bit
  // type and line number are reported.
  if (fabgen3_cram_line_left(file, *parser)) {
    const std::string bit_type = parser->get_bit_type();
    std::string message;
    stl_sprintf(message, "RBA bit type: %s.\nRBA line: %d.\nThe RBA file has not been completely processed",
                bit_type.c_str(), static_cast<int>(parser->get_line_number()));
    FABGEN3_REPORT(message);
  }
}

void FABGEN3_NIXOR_UNIFIED_BUILDER::read_rba_cff_section(FABGEN_RBA_FILE& file,
                                                         FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  // Works through the PLL and IO builders of the current build, not those of an earlier die.
  fabgen3_read_veska_rba_cff_section(file, parser, die, m_pll_builder, m_io_builder);
}
