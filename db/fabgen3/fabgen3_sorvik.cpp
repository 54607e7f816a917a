#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_sorvik.h"

#include <cstring>
#include <string>

#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_bromix_lab.h"
#include "fabgen3_bromix_mac.h"
#include "fabgen3_bromix_meab.h"
#include "fabgen3_bromix_option_reg.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_bromix_serdes_dpa.h"
#include "fabgen3_bromix_steps.h"
#include "fabgen3_device_modes.h"
#include "fabgen3_die_data.h"
#include "fabgen3_owned.h"
#include "fabgen3_rba_frame.h"
#include "fabgen3_sorvik_dqs_logic.h"
#include "fabgen3_sorvik_hssi.h"
#include "fabgen3_sorvik_io.h"
#include "fabgen3_veska.h"

namespace {

// Host numbers this file uses.
constexpr DEV_ELEMENT_ENUM kElementPll = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr DEV_ELEMENT_ENUM kElementMeab = static_cast<DEV_ELEMENT_ENUM>(260);
constexpr DEV_ELEMENT_ENUM kElementMac = static_cast<DEV_ELEMENT_ENUM>(262);
constexpr int kKindLvdsPll = 31;
constexpr int kBlockMeab = 38;
constexpr int kBlockMac = 40;
constexpr int kBlockLvdsPll = 42;
constexpr int kBlockHssi = 228;
constexpr int kBlockClkbufGclk = 74;
constexpr int kBlockClkbufQclk = 76;

ASMDB_BLOCK_INFO_DATA_TYPE data_type(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block_type(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }

// "$BLOCKS": the kinds of rows in the order they must come; the PLL rows are paired between
// the two lists.
const FABGEN3_BLOCK_RUN kBlockRunsBeforePairing[] = {
    {"M", FABGEN3_BLOCK_ROW_RECORDED, kBlockMeab, kElementMeab, 1, 1},
    {"D", FABGEN3_BLOCK_ROW_RECORDED, kBlockMac, kElementMac, 4, 1},
    {"IH", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"LABVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"MLABVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"MEABVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"DSPVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"IRHCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"IRVCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"IOHCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"PLL_LRCFF", FABGEN3_BLOCK_ROW_PLL, kBlockLvdsPll, 0, 1, 1},
};
const FABGEN3_BLOCK_RUN kBlockRunsAfterPairing[] = {
    {"C", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},      {"CCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"DDRCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0}, {"OCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"E", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},      {"HSSICFF", FABGEN3_BLOCK_ROW_CFF_DATA, kBlockHssi, 0, 0, 0},
    {"BGCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
};

// The "$TABLES" rows whose names go to the quad DPRIO translation map.
const char* const kDprioMapTable = "HSSI_DPRIO_RBA_MAP";

// "$CRAM" check and clock lines that follow the chain, dropped in this order.
const char* const kDroppedCramRuns[] = {"E_CRAMEDCRC", "E_CRAMEDCRC_MLAB_CNT", "C_SP_ROWCLK_1", "C_SP_ROWCLK_2"};

using fabgen3_owned::new_record;
using fabgen3_owned::release;

}  // namespace

// ================================================================ "$TABLES" rows

// A clock-driver row holds the driver's row and column, three tokens, the driver name, then
// (signal, dropped token) pairs; a signal with the core-signal word is a core input of the
// driver's clock buffer.
const FABGEN3_TABLE_RUN FABGEN3_SORVIK_TABLE_RUNS[NUM_SORVIK_TABLE_RUNS] = {
    {"C_CLKENB_DEC", nullptr, 6, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLKLR_GCLKTB_DEC", nullptr, 12, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLK_DEC", nullptr, 10, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_SWITCHCLK_DEC", nullptr, 24, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_RL_DEC", nullptr, 14, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_REFCLK_DEC", nullptr, 6, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_CLKENB", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLKTB_1", nullptr, 18, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufGclk, 7, "G_CORE_SIGNAL", 2},
    {"C_GCLKTB_2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLK1", nullptr, 12, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufQclk, 7, "Q_CORE_SIGNAL", 2},
    {"C_QCLK2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_SWITCHCLK1", nullptr, 8, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_SWITCHCLK2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLKLR_1", nullptr, 16, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufQclk, 7, "Q_CORE_SIGNAL", 2},
    {"C_QCLKLR_2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_RL1", nullptr, 24, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufGclk, 7, "G_CORE_SIGNAL", 2},
    {"C_GCLK_RL2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_REFCLK", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"ADDR_MAP_T", "ADDR_MAP_B", 4, FABGEN3_TABLE_ROW_ADDR_MAP_TB, 0, 0, nullptr},
    {"ADDR_MAP_R", "ADDR_MAP_L", 4, FABGEN3_TABLE_ROW_ADDR_MAP_LR, 0, 0, nullptr},
    {"HSSI_DPRIO_RBA_MAP", nullptr, 2, FABGEN3_TABLE_ROW_NAME_PAIR, 0, 0, nullptr},
    {"WDL_HSSI_DFT", nullptr, 2, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"WDL_HSSI_RPI", nullptr, 2, FABGEN3_TABLE_ROW_NAME_PAIR, 0, 0, nullptr},
};

// ================================================================ construction and teardown

FABGEN3_SORVIK_UNIFIED_BUILDER::FABGEN3_SORVIK_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                               const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : FABGEN_UNIFIED_BUILDER(dirt) {
  m_int_data_7 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(7)));
  m_int_data_8 = static_cast<uint32_t>(basic_info->get_int_data(DEV_BASIC_INFO_INT_CRAM_COLS));
  m_int_data_7x8 = m_int_data_7 * m_int_data_8;
  m_int_data_9 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(9)));
  m_int_data_11 = static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(11)));
  m_basic_info = basic_info;
  m_die_info = die_info;
  m_pad_info = pad_info;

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

void FABGEN3_SORVIK_UNIFIED_BUILDER::create_owned_objects() {
  ASMDB_DIRT_INNER* const dirt_inner = m_dirt != nullptr ? m_dirt->get_inner() : nullptr;
  // The maps first: the builders after them keep pointers to them.
  m_rba_coord_map = FABGEN3_NEW(FABGEN3_BROMIX_RBA_COORD_MAP, m_basic_info, m_die_info, m_dirt);
  m_addr_map = FABGEN3_NEW(FABGEN3_BROMIX_ADDRESS_MAP, m_basic_info, m_die_info, m_dirt);
  m_lab_builder = FABGEN3_NEW(FABGEN3_BROMIX_LAB_BUILDER, m_basic_info, m_die_info, dirt_inner);
  m_meab_builder = new_record<FABGEN3_BROMIX_MEAB_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_mac_builder = new_record<FABGEN3_BROMIX_MAC_BUILDER>(m_basic_info, m_die_info, m_dirt);
  // The PLL builder has no owner on a SORVIK die.
  m_pll_builder = new_record<FABGEN3_BROMIX_PLL_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_pll_builder->m_unified_builder = nullptr;
  m_option_reg_builder = new_record<FABGEN3_BROMIX_OPTION_REG_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_dll_builder = new_record<FABGEN3_BROMIX_DLL_BUILDER>(m_basic_info, m_die_info, m_dirt);
  m_dll_builder->m_addr_map = m_addr_map;
  m_dqs_logic_builder =
      FABGEN3_NEW(FABGEN3_SORVIK_DQS_LOGIC_BUILDER, m_basic_info, m_die_info, m_pad_info, m_dirt, m_addr_map);
  m_clocks_builder = FABGEN3_NEW(FABGEN3_BROMIX_CLOCKS_BUILDER, m_basic_info, m_die_info, dirt_inner, this);
  m_serdes_dpa_builder =
      FABGEN3_NEW(FABGEN3_BROMIX_SERDES_DPA_BUILDER, m_basic_info, m_die_info, m_dirt, m_addr_map, m_rba_coord_map);
  m_io_builder = FABGEN3_NEW(FABGEN3_SORVIK_IO_BUILDER, m_basic_info, m_die_info, m_pad_info, dirt_inner, this,
                             m_addr_map, m_rba_coord_map);
  m_hssi_builder = FABGEN3_NEW(FABGEN3_SORVIK_HSSI_BUILDER, m_basic_info, m_die_info, dirt_inner);
}

FABGEN3_SORVIK_UNIFIED_BUILDER::~FABGEN3_SORVIK_UNIFIED_BUILDER() {
  release_die_data();
  delete_owned_objects();
}

void FABGEN3_SORVIK_UNIFIED_BUILDER::release_die_data() {
  fabgen3_release_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS);
}

void FABGEN3_SORVIK_UNIFIED_BUILDER::delete_owned_objects() {
  release(m_lab_builder);
  release(m_pll_builder);
  release(m_dll_builder);
  release(m_dqs_logic_builder);
  release(m_clocks_builder);
  release(m_io_builder);
  release(m_serdes_dpa_builder);
  release(m_meab_builder);
  release(m_mac_builder);
  release(m_option_reg_builder);
  release(m_rba_coord_map);
  release(m_addr_map);
  release(m_hssi_builder);
}

// ================================================================ build phase

ASMDB_DIE* FABGEN3_SORVIK_UNIFIED_BUILDER::build_asmdb(const DEV_BASIC_INFO* basic_info) {
  // What the block builders keep of an earlier die goes with them.
  m_built_die.begin_build([this] {
    delete_owned_objects();
    create_owned_objects();
  });
  ASMDB_DIE* die = FABGEN3_NEW(ASMDB_DIE, m_int_data_7x8, false, m_int_data_9, 0u, m_int_data_11);
  // Without basic information to ask, the whole die is built.
  const bool lab_only = basic_info != nullptr && fabgen3_logic_block_only(basic_info);
  // The die is the caller's only once it is returned: an exception on the way deletes it
  // with everything already added to it.
  try {
    m_lab_builder->build_asmdb_for_lab_and_mlab(die, m_int_data_8);
    if (lab_only) return m_built_die.built(die);
    m_io_builder->build_io_groups(die);
    m_meab_builder->build_meab_groups(
        die, fabgen3_add_veska_block_description(die, m_basic_info, m_die_info, m_int_data_8, FABGEN3_VESKA_BLOCK_MEAB,
                                                 FABGEN3_THIS_FILE));
    m_mac_builder->build_mac_groups(
        die, fabgen3_add_veska_block_description(die, m_basic_info, m_die_info, m_int_data_8, FABGEN3_VESKA_BLOCK_MAC,
                                                 FABGEN3_THIS_FILE));

    // A SORVIK die has LVDS PLLs (kind 31) only; without the element it has none.
    const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(kElementPll);
    const unsigned num_plls =
        FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") ? m_die_info->get_num_instances(elem_desc) : 0;
    unsigned num_lvds = 0;
    for (unsigned i = 0; i < num_plls; ++i) {
      const uint32_t gid = m_die_info->get_gid_of_instance(elem_desc, i);
      FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
      if (m_die_info->get_kind_of_gid(gid, 0) == kKindLvdsPll)
        ++num_lvds;
      else
        FABGEN3_REPORT("Unknow PLL type");
    }
    ASMDB_BLOCK_INFO* const pll_info = FABGEN3_NEW(ASMDB_BLOCK_INFO, block_type(kBlockLvdsPll), 0u);
    pll_info->initialize_data_type(data_type(3), num_lvds);
    pll_info->initialize_data_type(data_type(8), 1);
    die->add_block_info(pll_info);
    // No second PLL block description: a SORVIK die has no top/bottom PLLs.
    m_pll_builder->build_bromix_pll_groups(die, pll_info, nullptr, m_rba_coord_map);

    m_serdes_dpa_builder->build_serdes_dpa_groups(die);
    m_dll_builder->build_dll_groups(die);
    m_dqs_logic_builder->build_dqs_logic_groups(die);
    m_clocks_builder->build_clocks_groups(die);
    m_option_reg_builder->build_option_reg_groups(die);

    ASMDB_BLOCK_INFO* const hssi_info = FABGEN3_NEW(ASMDB_BLOCK_INFO, block_type(kBlockHssi), 0u);
    hssi_info->initialize_data_type(data_type(3), 1);
    hssi_info->initialize_data_type(data_type(8), 1);
    die->add_block_info(hssi_info);
    m_hssi_builder->build_hssi_pma_groups(die);
    m_hssi_builder->build_hssi_aux_groups(die);
    m_hssi_builder->build_hssi_pcs_groups(die);
    m_hssi_builder->build_hssi_hip_groups(die);
  } catch (...) {
    FABGEN3_DELETE(die);
    throw;
  }
  return m_built_die.built(die);
}

// ================================================================ reading

void FABGEN3_SORVIK_UNIFIED_BUILDER::read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  if (!m_built_die.is_built_last(die, FABGEN3_THIS_FILE)) return;
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z rba_line_parser(m_basic_info, m_die_info, m_int_data_7, m_int_data_8, m_int_data_9);
  fabgen3_forget_last_rba_file(*this);
  m_hssi_builder->clear_rba_tables();
  const FABGEN3_HSSI_NAME_MEMOS_OF_READ name_memos(m_hssi_builder);
  rba_line_parser.read_section_name(file);
  // Each section is read whether or not the parser stands on its name.
  fabgen3_check_rba_section_name(rba_line_parser, "$BLOCKS", FABGEN3_THIS_FILE, __LINE__);
  read_rba_blocks_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$TABLES", FABGEN3_THIS_FILE, __LINE__);
  read_rba_tables_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$CRAM", FABGEN3_THIS_FILE, __LINE__);
  read_rba_cram_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$CFF", FABGEN3_THIS_FILE, __LINE__);
  read_rba_cff_section(file, &rba_line_parser, die);
  fabgen3_check_rba_section_name(rba_line_parser, "$DPRIO", FABGEN3_THIS_FILE, __LINE__);
  read_rba_dprio_section(file, &rba_line_parser, die);
  fabgen3_check_rba_end(file, FABGEN3_THIS_FILE);
}

void FABGEN3_SORVIK_UNIFIED_BUILDER::read_rba_blocks_section(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  CERR << "Reading BLOCKs"
       << "\n";
  // The LAB reader takes the first line as present, whatever this read answers.
  parser->read_rba_blocks_prefix(file);
  bool more = m_lab_builder->read_rba_blocks_lab(file, parser, die);
  more = fabgen3_read_block_runs(file, parser, die, kBlockRunsBeforePairing,
                                 sizeof kBlockRunsBeforePairing / sizeof kBlockRunsBeforePairing[0], more,
                                 m_rba_coord_map, FABGEN3_THIS_FILE);
  // Without the PLL block description (logic-array blocks only) the PLL rows stay unpaired.
  if (!fabgen3_logic_block_only(m_basic_info)) {
    m_rba_coord_map->do_special_sorvik_sorting();
    m_rba_coord_map->process_pll_blocks(die, false);
  }
  fabgen3_read_block_runs(file, parser, die, kBlockRunsAfterPairing,
                          sizeof kBlockRunsAfterPairing / sizeof kBlockRunsAfterPairing[0], more, m_rba_coord_map,
                          FABGEN3_THIS_FILE);
  // A file that ends inside "$BLOCKS" keeps the section name but leaves no row waiting; the
  // "$TABLES" check reports that case.
  fabgen3_report_rba_leftover(file, *parser, "$BLOCKS", "RBA block type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_SORVIK_UNIFIED_BUILDER::read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                             ASMDB_DIE* die) {
  (void)die;  // the rows go to the clocks builder, the address map and the transceiver builder
  CERR << "Reading TABLES"
       << "\n";
  FABGEN3_BROMIX_CLOCKS_BUILDER* const clocks = m_clocks_builder;
  FABGEN3_SORVIK_HSSI_BUILDER* const hssi = m_hssi_builder;
  fabgen3_read_table_runs(
      file, parser, FABGEN3_SORVIK_TABLE_RUNS, NUM_SORVIK_TABLE_RUNS, clocks->m_max_x, clocks->m_max_y,
      [clocks](uint32_t x, uint32_t y, std::string& driver_name, ASMDB_ARCH_GROUP_BLOCK_TYPE type,
               std::string& signal_name) { clocks->handle_clkbuf_corein_input(x, y, driver_name, type, signal_name); },
      m_addr_map,
      [hssi](const FABGEN3_TABLE_RUN& run, std::string& first, std::string& second) {
        if (std::strcmp(run.prefix, kDprioMapTable) == 0)
          return hssi->process_hssi_quad_dprio_translation_tables(first, second);
        // An RPI row names the RBA name first and the RPI name second.
        hssi->insert_hssi_rpi_table(second, first);
        return true;
      });
  // A file that ends inside "$TABLES" keeps the section name but leaves no row waiting; the
  // "$CRAM" check reports that case.
  fabgen3_report_rba_tables_leftover(file, *parser, nullptr, FABGEN3_THIS_FILE);
}

void FABGEN3_SORVIK_UNIFIED_BUILDER::read_rba_cram_section(FABGEN_RBA_FILE& file,
                                                           FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CRAM"
       << "\n";
  bool more = parser->read_rba_cram_prefix(file);
  if (more) more = m_lab_builder->read_rba_cram_lab(file, parser, die);
  if (more) more = m_lab_builder->read_rba_cram_mlab(file, parser, die);
  if (more) more = m_io_builder->read_rba_cram_io(file, parser, die);
  if (more) more = m_meab_builder->read_rba_cram_meab(file, parser, die);
  if (more) more = m_mac_builder->read_rba_cram_mac(file, parser, die);
  if (more) more = m_clocks_builder->read_rba_cram_clockspine(file, parser, die);
  // Nothing to set for these.
  for (const char* dropped : kDroppedCramRuns)
    while (more && parser->get_bit_type() == dropped) more = parser->read_rba_cram_prefix(file);

  fabgen3_report_rba_leftover(file, *parser, "$CRAM", "RBA bit type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_SORVIK_UNIFIED_BUILDER::read_rba_cff_section(FABGEN_RBA_FILE& file,
                                                          FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CFF"
       << "\n";
  bool more = parser->read_rba_cff_prefix(file);
  if (more) more = m_serdes_dpa_builder->read_rba_cff_serdes_dpa(file, parser, die);
  if (more) more = m_pll_builder->read_bromix_rba_cff_pll_h(file, parser, die);
  if (more) more = m_hssi_builder->read_rba_cff_hssi(file, parser, die);
  // The DPA clock-mux reader takes one run per call; a call that takes no line ends the loop.
  while (more && parser->get_cff_name() == "C_DPALVDS_MUX") {
    const unsigned line = parser->get_line_number();
    more = m_clocks_builder->read_rba_cff_dpa_clockspine_sorvik(file, parser, die);
    if (more && parser->get_line_number() == line) break;
  }
  if (more) more = m_io_builder->read_rba_cff_io(file, parser, die);
  if (more) more = m_clocks_builder->read_rba_cff_clockspine_sorvik(file, parser, die);
  if (more) more = m_io_builder->read_rba_cff_oct(file, parser, die);
  // Bandgap trim lines: one token each, nothing to set.
  std::string token;
  while (more && parser->get_cff_name() == "BG_TRIM") {
    file >> token;
    more = parser->read_rba_cff_prefix(file);
  }
  // A line no reader took is caught by the "$DPRIO" check.
}

void FABGEN3_SORVIK_UNIFIED_BUILDER::read_rba_dprio_section(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading DPRIO"
       << "\n";
  // The quad reader takes the first line as present, whatever this read answers.
  parser->read_rba_dprio_prefix(file);
  bool more = m_hssi_builder->read_rba_dprio_quad(file, parser, die);
  std::string token;
  while (more && parser->get_block_name() == "QUAD") {
    file >> token >> token;
    more = parser->read_rba_dprio_prefix(file);
  }
  // Hard-IP lines: three tokens each, nothing to set.
  while (more && parser->get_block_name() == "HIP") {
    file >> token >> token >> token;
    more = parser->read_rba_dprio_prefix(file);
  }
  // A line no reader took is caught by the end check.
}

// ================================================================ coordinate services

void FABGEN3_SORVIK_UNIFIED_BUILDER::read_address_map_coordinates(
    const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, unsigned* out_x, unsigned* out_y) {
  fabgen3_read_address_map_coordinates(m_addr_map, rba_line_parser, out_x, out_y, FABGEN3_THIS_FILE);
}

void FABGEN3_SORVIK_UNIFIED_BUILDER::calculate_dpa_sw_coords(const std::string& func_name, unsigned* out_x,
                                                             unsigned* out_y) {
  fabgen3_calculate_dpa_sw_coords(m_basic_info, m_addr_map, func_name, out_x, out_y, FABGEN3_THIS_FILE);
}

void FABGEN3_SORVIK_UNIFIED_BUILDER::calculate_serdes_dpa_indexes(const std::string& func_name, unsigned* first,
                                                                  unsigned* second) {
  fabgen3_calculate_serdes_dpa_indexes(m_basic_info, m_die_info, m_addr_map, func_name, first, second,
                                       FABGEN3_THIS_FILE);
}
