#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_molta"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_molta.h"

#include <cstring>
#include <string>

#include "fabgen3_bromix.h"
#include "fabgen3_bromix_steps.h"
#include "fabgen3_device_modes.h"
#include "fabgen3_die_data.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_owned.h"
#include "fabgen3_rba_frame.h"

namespace {

// Host numbers this file uses.
constexpr DEV_ELEMENT_ENUM kElementHssi = static_cast<DEV_ELEMENT_ENUM>(691);  // RX PCS
constexpr int kElementHssiCff = 699;
constexpr int kZHssiCff = 135;
constexpr int kBlockMeab = 38;
constexpr int kBlockMram = 39;
constexpr int kBlockMac = 40;
constexpr int kBlockLvdsPll = 42;
constexpr int kBlockGeneralPll = 44;
constexpr int kBlockHssiCff = 228;
constexpr int kElementMeab = 260;
constexpr int kElementMram = 261;
constexpr int kElementMac = 262;
constexpr int kBlockClkbufGclk = 74;
constexpr int kBlockClkbufQclk = 76;
constexpr int kDeviceQclk398 = 398;
constexpr int kDeviceQclk424 = 424;

ASMDB_BLOCK_INFO_DATA_TYPE data_type(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block_type(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }

// "$BLOCKS" row kinds in the order they must come: before the PLLs are paired, and after.
// "HSSICFF" rows: the transceiver CFF block (element 699 at Z 135 of its scaled place),
// value 5 into data type 3 at its index, value 6 of the first row into data type 8.
const FABGEN3_BLOCK_RUN kBlockRunsBeforePlls[] = {
    {"M", FABGEN3_BLOCK_ROW_RECORDED, kBlockMeab, kElementMeab, 1, 1},
    {"D", FABGEN3_BLOCK_ROW_RECORDED, kBlockMac, kElementMac, 4, 1},
    {"MR", FABGEN3_BLOCK_ROW_RECORDED, kBlockMram, kElementMram, 8, 1},
    {"IH", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"LABVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"MLABVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"MEABVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"DSPVIO", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"IRHCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"IRVCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"IOHCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"IOVCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"HSSI_PCIE_HIP", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"PLL_LRCFF", FABGEN3_BLOCK_ROW_PLL, kBlockLvdsPll, 0, 1, 1},
    {"PLL_TBCFF", FABGEN3_BLOCK_ROW_PLL, kBlockGeneralPll, 0, 1, 2},
};
const FABGEN3_BLOCK_RUN kBlockRunsAfterPlls[] = {
    {"C", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"CCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"DDRCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"OCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"E", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"TCFF", FABGEN3_BLOCK_ROW_DROPPED, 0, 0, 0, 0},
    {"HSSICFF", FABGEN3_BLOCK_ROW_CFF_BLOCK, kBlockHssiCff, kElementHssiCff, 0, 1, kZHssiCff},
};

using fabgen3_owned::release;

}  // namespace

const FABGEN3_TABLE_RUN FABGEN3_MOLTA_TABLE_RUNS[NUM_MOLTA_TABLE_RUNS] = {
    {"C_CLKENB_DEC", nullptr, 6, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_TB_DEC", nullptr, 12, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLK_CORNER_DEC", nullptr, 10, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLK_DEC", nullptr, 10, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_SWITCHCLK_DEC", nullptr, 24, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_RL_DEC", nullptr, 14, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_REFCLK_DEC", nullptr, 6, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_CLKENB", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_TB1", nullptr, 20, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufGclk, 19, "GCKDRV"},
    {"C_GCLK_TB2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLK_CORNER1", nullptr, 12, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufQclk, 11, "QCKDRV"},
    {"C_QCLK_CORNER2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_QCLK1", nullptr, 12, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufQclk, 9, "QCKDRV", 0, 2, 11},
    {"C_QCLK2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_SWITCHCLK1", nullptr, 8, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_SWITCHCLK2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_GCLK_RL1", nullptr, 24, FABGEN3_TABLE_ROW_CLOCK_DRIVER, kBlockClkbufGclk, 19, "GCKDRV"},
    {"C_GCLK_RL2", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"C_REFCLK", nullptr, 7, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"ADDR_MAP_T", "ADDR_MAP_B", 4, FABGEN3_TABLE_ROW_ADDR_MAP_TB, 0, 0, nullptr},
    {"ADDR_MAP_L", "ADDR_MAP_R", 4, FABGEN3_TABLE_ROW_ADDR_MAP_LR, 0, 0, nullptr},
    {"HSSI_DPRIO_RBA_MAP", nullptr, 2, FABGEN3_TABLE_ROW_NAME_PAIR, 0, 0, nullptr},
    {"WDL_HSSI_DFT", nullptr, 2, FABGEN3_TABLE_ROW_DROPPED, 0, 0, nullptr},
    {"WDL_HSSI_RPI", nullptr, 2, FABGEN3_TABLE_ROW_NAME_PAIR, 0, 0, nullptr},
};

bool fabgen3_molta_qclk_row_has_extra_tokens(int device, uint32_t rba_row, uint32_t rba_col,
                                             const std::string& token_11) {
  if (std::strstr(token_11.c_str(), "VH_QCLK") != nullptr) return true;
  if (device == kDeviceQclk398 && rba_row == 22 && (rba_col == 0 || rba_col == 81)) return true;
  return device == kDeviceQclk424 && rba_row == 45 && (rba_col == 0 || rba_col == 219);
}

// ================================================================ construction

FABGEN3_MOLTA_UNIFIED_BUILDER::FABGEN3_MOLTA_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                             const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt)
    : FABGEN_UNIFIED_BUILDER(dirt) {
  fabgen3_begin_bromix_family_builder(*this, basic_info, die_info, FABGEN3_THIS_FILE);
  m_pad_info = pad_info;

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

void FABGEN3_MOLTA_UNIFIED_BUILDER::create_owned_objects() {
  fabgen3_create_bromix_members(*this, m_pad_info, m_dirt, FABGEN3_THIS_FILE);
  // A die whose description lacks the element has no transceivers.
  const DEV_ELEMENT_DESC* const hssi_desc = m_basic_info->get_element_by_enum(kElementHssi);
  m_has_hssi = hssi_desc != nullptr && m_die_info->get_num_instances(hssi_desc) > 0;
  if (m_has_hssi) {
    m_hssi_builder = FABGEN3_NEW(FABGEN3_MOLTA_HSSI_BUILDER, m_basic_info, m_die_info,
                                 m_dirt != nullptr ? m_dirt->get_inner() : nullptr);
  }
}

FABGEN3_MOLTA_UNIFIED_BUILDER::~FABGEN3_MOLTA_UNIFIED_BUILDER() {
  release_die_data();
  delete_owned_objects();
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::release_die_data() {
  fabgen3_release_die_data(m_die_info, FABGEN3_DIE_DATA_PLACE_ROUTE_GIDS);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::delete_owned_objects() {
  release(m_lab_builder);
  release(m_pll_builder);
  release(m_dll_builder);
  release(m_dqs_logic_builder);
  release(m_tsd_builder);
  release(m_clocks_builder);
  release(m_io_builder);
  release(m_serdes_dpa_builder);
  release(m_meab_builder);
  release(m_mram_builder);
  release(m_mac_builder);
  release(m_option_reg_builder);
  release(m_rba_coord_map);
  release(m_addr_map);
  release(m_hssi_builder);
}

bool FABGEN3_MOLTA_UNIFIED_BUILDER::logic_only(const DEV_BASIC_INFO* basic_info) {
  return basic_info != nullptr && fabgen3_logic_block_only(basic_info);
}

// ================================================================ build phase

ASMDB_DIE* FABGEN3_MOLTA_UNIFIED_BUILDER::build_asmdb(const DEV_BASIC_INFO* basic_info) {
  // What the block builders keep of an earlier die goes with them.
  m_built_die.begin_build([this] {
    delete_owned_objects();
    create_owned_objects();
  });
  ASMDB_DIE* die = FABGEN3_NEW(ASMDB_DIE, m_int_data_7_times_8, false, m_int_data_9, 0u, m_int_data_11);
  // The die is the caller's only once it is returned: an exception on the way deletes it
  // with everything already added to it.
  try {
    m_lab_builder->build_asmdb_for_lab_and_mlab(die, m_int_data_8);
    if (logic_only(basic_info)) return m_built_die.built(die);
    fabgen3_build_bromix_block_groups(*this, die, FABGEN3_THIS_FILE);
    if (m_hssi_builder == nullptr) return m_built_die.built(die);
    ASMDB_BLOCK_INFO* const hssi_cff_info = FABGEN3_NEW(ASMDB_BLOCK_INFO, block_type(kBlockHssiCff), 0u);
    hssi_cff_info->initialize_data_type(data_type(3), 2);
    hssi_cff_info->initialize_data_type(data_type(8), 1);
    die->add_block_info(hssi_cff_info);
    m_hssi_builder->build_hssi_pcs_groups(die);
    m_hssi_builder->build_hssi_pma_groups(die);
    m_hssi_builder->build_hssi_hip_groups(die);
    m_hssi_builder->build_hssi_aux_groups(die);
    m_hssi_builder->build_hssi_lc_groups(die);
    m_hssi_builder->build_hssi_10g_corner_groups(die);
  } catch (...) {
    FABGEN3_DELETE(die);
    throw;
  }
  return m_built_die.built(die);
}

// ================================================================ reading phase

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) {
  if (!m_built_die.is_built_last(die, FABGEN3_THIS_FILE)) return;
  FABGEN_JEV_RBA_LINE_PARSER_WITH_Z rba_line_parser(m_basic_info, m_die_info, m_int_data_7, m_int_data_8, m_int_data_9);
  // The transceiver tables are the file's too.
  if (m_hssi_builder != nullptr) m_hssi_builder->clear_rba_tables();
  const FABGEN3_HSSI_NAME_MEMOS_OF_READ name_memos(m_hssi_builder);
  fabgen3_read_bromix_rba_sections(*this, file, rba_line_parser, die, FABGEN3_THIS_FILE);
  // "$DPRIO" follows only on a die with transceivers.
  if (m_has_hssi) {
    fabgen3_check_rba_section_name(rba_line_parser, "$DPRIO", FABGEN3_THIS_FILE, __LINE__);
    read_rba_dprio_section(file, &rba_line_parser, die);
  }
  if (!file.get_end_flag()) FABGEN3_REPORT("RBA processing error");
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_rba_version_section(FABGEN_RBA_FILE& file,
                                                             FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             ASMDB_DIE* die) {
  fabgen3_read_rba_version_section(file, parser, die);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_rba_blocks_section(FABGEN_RBA_FILE& file,
                                                            FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading BLOCKs"
       << "\n";
  // The LAB reader takes the first line as present, whatever this read answers.
  parser->read_rba_blocks_prefix(file);
  bool more = m_lab_builder->read_rba_blocks_lab(file, parser, die);
  more = fabgen3_read_block_runs(file, parser, die, kBlockRunsBeforePlls,
                                 sizeof kBlockRunsBeforePlls / sizeof kBlockRunsBeforePlls[0], more, m_rba_coord_map,
                                 FABGEN3_THIS_FILE);
  // The PLL rows are still collected in logic-only mode; the die then has no PLL blocks.
  if (!fabgen3_logic_block_only(m_basic_info)) m_rba_coord_map->process_pll_blocks(die, true);
  fabgen3_read_block_runs(file, parser, die, kBlockRunsAfterPlls,
                          sizeof kBlockRunsAfterPlls / sizeof kBlockRunsAfterPlls[0], more, m_rba_coord_map,
                          FABGEN3_THIS_FILE);
  fabgen3_report_rba_leftover(file, *parser, "$BLOCKS", "RBA block type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                                            ASMDB_DIE* die) {
  (void)die;  // the rows go to the clocks builder, the address map and the transceiver builder
  CERR << "Reading TABLES"
       << "\n";
  FABGEN3_BROMIX_CLOCKS_BUILDER* const clocks = m_clocks_builder;
  FABGEN3_MOLTA_HSSI_BUILDER* const hssi = m_hssi_builder;
  const int device = static_cast<int>(m_basic_info->get_device_enum());
  // Without transceivers the transceiver rows are read and dropped.
  FABGEN3_NAME_PAIR_HANDLER on_name_pair;
  if (hssi != nullptr) {
    on_name_pair = [hssi](const FABGEN3_TABLE_RUN& run, std::string& first, std::string& second) {
      if (std::strcmp(run.prefix, "HSSI_DPRIO_RBA_MAP") == 0)
        return hssi->process_hssi_quad_dprio_translation_tables(first, second);
      // "WDL_HSSI_RPI": the RBA bit name is filed under the second token.
      hssi->insert_hssi_rpi_table(second, first);
      return true;
    };
  }
  fabgen3_read_table_runs(
      file, parser, FABGEN3_MOLTA_TABLE_RUNS, NUM_MOLTA_TABLE_RUNS, clocks->m_max_x, clocks->m_max_y,
      [clocks](uint32_t sw_col, uint32_t sw_row, std::string& input_name, ASMDB_ARCH_GROUP_BLOCK_TYPE type,
               std::string& driver_name) {
        clocks->handle_clkbuf_corein_input(sw_col, sw_row, input_name, type, driver_name);
      },
      m_addr_map, on_name_pair,
      [device](uint32_t rba_row, uint32_t rba_col, const std::string& token_11) {
        return fabgen3_molta_qclk_row_has_extra_tokens(device, rba_row, rba_col, token_11);
      });
  // A file that ends inside "$TABLES" keeps the section name but leaves no row waiting; the
  // "$CRAM" check reports that case.
  fabgen3_report_rba_tables_leftover(file, *parser, nullptr, FABGEN3_THIS_FILE);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_rba_cram_section(FABGEN_RBA_FILE& file,
                                                          FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CRAM"
       << "\n";
  const bool more = fabgen3_read_bromix_cram_chain(*this, file, parser, die);
  // Check lines of the configuration memory and row-clock lines: nothing to set.
  static const FABGEN3_PREFIX_RUN kSkippedRuns[] = {
      {"E_CRAMEDCRC", 0}, {"E_CRAMEDCRC_MLAB_CNT", 1}, {"C_SP_ROWCLK_1", 2}, {"C_SP_ROWCLK_2", 3}};
  if (more)
    fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kSkippedRuns,
                             sizeof kSkippedRuns / sizeof kSkippedRuns[0]);
  fabgen3_report_rba_leftover(file, *parser, "$CRAM", "RBA bit type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_rba_cff_section(FABGEN_RBA_FILE& file,
                                                         FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CERR << "Reading CFF"
       << "\n";
  bool more = fabgen3_read_bromix_cff_head(*this, file, parser, die);
  if (m_hssi_builder != nullptr) {
    // Once: it takes each transceiver kind's run in turn and stops at the first other line.
    if (more) more = m_hssi_builder->read_rba_cff_hssi(file, parser, die);
  } else {
    // The transceiver clock-mux lines of a die without transceivers: two tokens each.
    std::string token;
    while (more && parser->get_cff_name() == "H_CFF_PMA_CLKMUX") {
      file >> token >> token;
      more = parser->read_rba_cff_prefix(file);
    }
  }
  fabgen3_read_bromix_cff_tail(*this, file, parser, die, more);
  // Without transceivers a line left in the section is caught by the end check of read_rba.
  if (m_hssi_builder != nullptr)
    fabgen3_report_rba_leftover(file, *parser, "$CFF", "RBA bit type: ", FABGEN3_THIS_FILE);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_rba_dprio_section(FABGEN_RBA_FILE& file,
                                                           FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  if (m_hssi_builder == nullptr) return;
  CERR << "Reading DPRIO"
       << "\n";
  // The QUAD reader looks at the line itself, whatever this read answers.
  parser->read_rba_dprio_prefix(file);
  bool more = m_hssi_builder->read_rba_dprio_quad(file, parser, die);
  std::string token;
  while (more && parser->get_block_word() == "HIP") {
    file >> token >> token >> token;
    more = parser->read_rba_dprio_prefix(file);
  }
  // A line of another kind stays unread; the end check of read_rba reports it.
}

// ================================================================ coordinate services

void FABGEN3_MOLTA_UNIFIED_BUILDER::read_address_map_coordinates(
    const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, uint32_t* out_x, uint32_t* out_y) {
  fabgen3_read_address_map_coordinates(m_addr_map, rba_line_parser, out_x, out_y, FABGEN3_THIS_FILE);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::calculate_dpa_sw_coords(const std::string& func_name, uint32_t* out_x,
                                                            uint32_t* out_y) {
  fabgen3_calculate_dpa_sw_coords(m_basic_info, m_addr_map, func_name, out_x, out_y, FABGEN3_THIS_FILE);
}

void FABGEN3_MOLTA_UNIFIED_BUILDER::calculate_serdes_dpa_indexes(const std::string& func_name, uint32_t* out_first,
                                                                 uint32_t* out_second) {
  fabgen3_calculate_serdes_dpa_indexes(m_basic_info, m_die_info, m_addr_map, func_name, out_first, out_second,
                                       FABGEN3_THIS_FILE);
}
