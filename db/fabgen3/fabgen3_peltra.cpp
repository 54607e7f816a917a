#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_peltra"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_peltra.h"

#include <cstring>
#include <string>

#include "fabgen3_bromix.h"
#include "fabgen3_die_data.h"
#include "fabgen3_durne.h"
#include "fabgen3_durne_steps.h"
#include "fabgen3_owned.h"
#include "fabgen3_peltra_hssi.h"
#include "fabgen3_rba_frame.h"

namespace {

// The transceiver block types, made last; their builder is handed none of them.
const int STEP_HSSI[] = {256, 71, 230, 260, 259, 258};

// The "$TABLES" rows, in the order they must come: quad DPRIO translations (table names that
// hold the text), then RPI names (the exact text).
const char* const DPRIO_TABLE = "HSSI_DPRIO_RBA_MAP";
const FABGEN3_TABLE_RUN TABLE_RUNS[] = {
    {DPRIO_TABLE, nullptr, 2, FABGEN3_TABLE_ROW_NAME_PAIR, 0, 0, nullptr, 0, 0, 0, 0, true},
    {"WDL_HSSI_RPI", nullptr, 2, FABGEN3_TABLE_ROW_NAME_PAIR, 0, 0, nullptr},
};

using fabgen3_owned::new_record;
using fabgen3_owned::release;

}  // namespace

// ================================================================ construction and teardown

FABGEN3_PELTRA_UNIFIED_BUILDER::FABGEN3_PELTRA_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                               const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : FABGEN_UNIFIED_BUILDER(dirt) {
  m_int7 = basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7));
  m_int8 = basic_info->get_int_data(DEV_BASIC_INFO_INT_CRAM_COLS);
  m_die_param_1 = 0;
  m_die_param_2 = 2;
  m_die_param_3 = 0;
  m_basic_info = basic_info;
  m_die_info = die_info;
  m_pad_info = pad_info;

  // Place, route and then the gid database; a failed load is reported and the builder is
  // completed all the same.
  fabgen3_load_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS, FABGEN3_THIS_FILE);

  // A constructor that throws leaves no destructor to run: give back what was created and
  // loaded so far before the exception goes on.
  try {
    create_owned_objects();
  } catch (...) {
    release_die_data();
    delete_owned_objects();
    throw;
  }
}

void FABGEN3_PELTRA_UNIFIED_BUILDER::create_owned_objects() {
  // The tree's inner node, for the builders that take one; without a tree they get null and
  // report it themselves.
  ASMDB_DIRT_INNER* const dirt_inner = m_dirt != nullptr ? m_dirt->get_inner() : nullptr;
  m_serdes_dpa_builder = new_record<FABGEN3_DURNE_SERDES_DPA_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_meab_builder = new_record<FABGEN3_DURNE_MEAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_mram_builder = new_record<FABGEN3_DURNE_MRAM_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_mac_builder = new_record<FABGEN3_DURNE_MAC_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_dll_builder = new_record<FABGEN3_DURNE_DLL_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_dqs_builder = FABGEN3_NEW(FABGEN3_DURNE_DQS_BUILDER, m_basic_info, m_die_info, m_pad_info, m_dirt);
  m_mlab_builder = new_record<FABGEN3_DURNE_MLAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_oct_builder = FABGEN3_NEW(FABGEN3_DURNE_OCT_BUILDER, m_basic_info, m_die_info, m_pad_info, m_dirt);
  m_pll_builder = new_record<FABGEN3_DURNE_PLL_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_io_builder = FABGEN3_NEW(FABGEN3_DURNE_IO_BUILDER, m_basic_info, m_die_info, m_pad_info, dirt_inner);
  m_cb_builder = new_record<FABGEN3_DURNE_CB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_tsd_builder = new_record<FABGEN3_DURNE_TSD_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_clocks_builder = FABGEN3_NEW(FABGEN3_DURNE_CLOCKS_BUILDER, m_basic_info, m_die_info, dirt_inner, this);
  m_hssi_builder = FABGEN3_NEW(FABGEN3_PELTRA_HSSI_BUILDER, m_basic_info, m_die_info, dirt_inner);
}

FABGEN3_PELTRA_UNIFIED_BUILDER::~FABGEN3_PELTRA_UNIFIED_BUILDER() {
  release_die_data();
  delete_owned_objects();
}

void FABGEN3_PELTRA_UNIFIED_BUILDER::release_die_data() {
  fabgen3_release_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS);
}

void FABGEN3_PELTRA_UNIFIED_BUILDER::delete_owned_objects() {
  release(m_serdes_dpa_builder);
  release(m_meab_builder);
  release(m_mram_builder);
  release(m_mac_builder);
  release(m_dll_builder);
  release(m_dqs_builder);
  release(m_mlab_builder);
  release(m_oct_builder);
  release(m_pll_builder);
  release(m_io_builder);
  release(m_cb_builder);
  release(m_tsd_builder);
  release(m_clocks_builder);
  release(m_hssi_builder);
}

// ================================================================ build phase

ASMDB_DIE* FABGEN3_PELTRA_UNIFIED_BUILDER::build_asmdb(const DEV_BASIC_INFO* basic_info) {
  (void)basic_info;  // the builder's own basic information serves
  // What the block builders keep of an earlier die goes with them.
  m_built_die.begin_build([this] {
    delete_owned_objects();
    create_owned_objects();
  });
  ASMDB_DIE* die = FABGEN3_NEW(ASMDB_DIE, static_cast<unsigned>(m_die_param_1), false,
                               static_cast<unsigned>(m_die_param_2), 0u, static_cast<unsigned>(m_die_param_3));
  // The die is the caller's only once it is returned: an exception on the way deletes it
  // with everything already added to it.
  try {
    FABGEN3_DURNE_STEP_DESCRIPTIONS d(die, FABGEN3_THIS_FILE);
    fabgen3_build_durne_block_groups(*this, die, d, [] {});
    // The transceivers last, once their descriptions are in the die.
    d.add(STEP_HSSI);
    m_hssi_builder->build_hssi_groups(die);
  } catch (...) {
    FABGEN3_DELETE(die);
    throw;
  }
  return m_built_die.built(die);
}

// ================================================================ reading

void FABGEN3_PELTRA_UNIFIED_BUILDER::read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  if (!m_built_die.is_built_last(die, FABGEN3_THIS_FILE)) return;
  // A file reads with its own "$TABLES" rows, whatever a file read before gave.
  m_hssi_builder->clear_rba_tables();
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z rba_line_parser(m_basic_info, m_die_info, m_int7, m_int8, m_die_param_2);
  rba_line_parser.read_section_name(file);
  // The version section's name is not compared; each later section is read whether or not
  // the parser stands on its name.
  read_rba_version_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$BLOCKS", FABGEN3_THIS_FILE, __LINE__);
  read_rba_blocks_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$TABLES", FABGEN3_THIS_FILE, __LINE__);
  read_rba_tables_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$CRAM", FABGEN3_THIS_FILE, __LINE__);
  read_rba_cram_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$CFF", FABGEN3_THIS_FILE, __LINE__);
  read_rba_cff_section(file, &rba_line_parser, die);
  fabgen3_check_rba_end(file, FABGEN3_THIS_FILE);
}

void FABGEN3_PELTRA_UNIFIED_BUILDER::read_bvp(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  if (!m_built_die.is_built_last(die, FABGEN3_THIS_FILE)) return;
  FABGEN3_DURNE_UNIFIED_BUILDER::read_durne_bvp(file, die, m_basic_info, m_die_info);
}

void FABGEN3_PELTRA_UNIFIED_BUILDER::read_rba_version_section(FABGEN_RBA_FILE& file,
                                                              FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                              ASMDB_DIE* die) {
  fabgen3_read_rba_version_section(file, parser, die);
}

void FABGEN3_PELTRA_UNIFIED_BUILDER::read_rba_blocks_section(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  CERR << "Reading BLOCKs"
       << "\n";
  // The DURNE kinds and the transceiver kinds; a missing description is reported at every
  // line, and the "DLL_CLK_SPLIT" lines keep the coordinates they were read with.
  static const FABGEN3_BLOCK_KINDS_READING how = {true, true, false};
  fabgen3_read_durne_block_kinds(file, parser, die, how, FABGEN3_THIS_FILE);
  // A file that ends inside "$BLOCKS" keeps the section name but leaves no line waiting; the
  // "$TABLES" check reports that case.
  fabgen3_report_rba_leftover(file, *parser, "$BLOCKS", "RBA block type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_PELTRA_UNIFIED_BUILDER::read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                             ASMDB_DIE* die) {
  CERR << "Reading TABLES"
       << "\n";
  FABGEN3_PELTRA_HSSI_BUILDER* const hssi = m_hssi_builder;
  const bool more =
      fabgen3_read_table_runs(file, parser, TABLE_RUNS, sizeof TABLE_RUNS / sizeof TABLE_RUNS[0], 0, 0, nullptr,
                              nullptr, [hssi](const FABGEN3_TABLE_RUN& run, std::string& first, std::string& second) {
                                if (std::strcmp(run.prefix, DPRIO_TABLE) == 0)
                                  return hssi->process_hssi_quad_dprio_translation_tables(first, second);
                                // An RPI row names the RBA name first and the RPI name second.
                                hssi->insert_hssi_rpi_table(second, first);
                                return true;
                              });
  // The second pass, whatever the rows were: the groups that need the RPI names.
  m_hssi_builder->build_hssi_interface_rpi_groups(die, true);
  // Only a row that no reader took is left over: rows that met the next section's name, or the
  // "$TABLES" name itself after a failed section check, leave none. A file that ends inside
  // "$TABLES" keeps the section name but leaves no row waiting; the "$CRAM" check reports that.
  if (more) fabgen3_report_rba_tables_leftover(file, *parser, "RBA bit type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_PELTRA_UNIFIED_BUILDER::read_rba_cram_section(FABGEN_RBA_FILE& file,
                                                           FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CRAM"
       << "\n";
  const bool any_line = parser->read_rba_cram_prefix(file);
  bool more = any_line;
  if (more) more = fabgen3_read_durne_cram_chain(*this, file, parser, die);
  // The transceiver readers end the chain.
  if (more) m_hssi_builder->read_rba_cram_hssi(file, parser, die);
  // The line the chain ended on is left over whichever reader stopped there: one that none
  // took, or one that a reader refused (the control block's unknown bit names). A section
  // without a line (its first read met the next section's name, or the "$CRAM" name itself
  // after a failed section check) has none.
  if (any_line) fabgen3_report_rba_leftover(file, *parser, "$CRAM", "RBA bit type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_PELTRA_UNIFIED_BUILDER::read_rba_cff_section(FABGEN_RBA_FILE& file,
                                                          FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  (void)die;  // nothing of the section reaches the die
  CERR << "Reading CFF"
       << "\n";
  // After a failed section check the parser stands elsewhere: that check has reported it.
  const bool in_section = parser->get_section_name() == "$CFF";
  // The one line: a prefix and one token.
  const bool any_line = fabgen3_step_over_cff_line(file, parser);
  // "$CFF" is the last section: a section after its line is a line no reader takes. A section
  // without a line (its first read met the next section's name) has none; the end check
  // reports what follows it.
  if (in_section && any_line && parser->get_section_name() != "$CFF" && !file.get_end_flag()) {
    CERR << "RBA bit type: " << parser->get_bit_type() << std::endl;
    CERR << "RBA line: " << parser->get_line_number() << std::endl;
    FABGEN3_REPORT("the RBA file has not been completely processed");
  }
}
