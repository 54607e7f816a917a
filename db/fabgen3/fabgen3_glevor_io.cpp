#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_io"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_glevor_io.h"
#include "fabgen3_dirt_nodes.h"

#include <map>

#include "fabgen3_glevor.h"
#include "fabgen3_glevor_hssi.h"
#include "fabgen3_rba_frame.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;

constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr DEV_PAD_BOOL_DATA_ENUM pad_bool(int n) { return static_cast<DEV_PAD_BOOL_DATA_ENUM>(n); }

const BLOCK_TYPE DEDPROG_BLOCK = block(3);
const BLOCK_TYPE HIO_BLOCK = block(4);
const BLOCK_TYPE VIO_BLOCK = block(5);
const BLOCK_TYPE JTAG_BLOCK = block(8);
const BLOCK_TYPE CLK_BLOCK = block(59);
const BLOCK_TYPE NEG_CLK_BLOCK = block(60);
const BLOCK_TYPE HSSI_INPUT_BLOCK = block(63);
const BLOCK_TYPE HSSI_OUTPUT_BLOCK = block(64);

// Node of the information tree under which the host files the pad classes.
const ASMDB_DIRT_TYPE IO_DIRT_TYPE = static_cast<ASMDB_DIRT_TYPE>(23);

// Pad boolean items of the census.
enum : int {
  PAD_TOP = 1,
  PAD_BOTTOM = 2,
  PAD_LEFT = 3,
  PAD_RIGHT = 4,
  PAD_IO = 8,
  PAD_CLOCK = 9,
  PAD_JTAG = 47,
  PAD_DEDPROG = 55,
  PAD_LVDS_POSITIVE = 63,
  PAD_HSSI_INPUT = 65,
  PAD_HSSI_OUTPUT = 66
};
const DEV_PAD_INT_DATA_ENUM PAD_INT_GID = static_cast<DEV_PAD_INT_DATA_ENUM>(0);
const DEV_PAD_STRING_DATA_ENUM PAD_STRING_NAME = static_cast<DEV_PAD_STRING_DATA_ENUM>(5);

// The transceiver interface groups take 14 first-stage muxes and a second stage of 2,
// whatever the HIO lines give.
const unsigned HSSI_INTERFACE_LINES = 14;
const unsigned HSSI_LEIM_INPUTS = 2;

}  // namespace

// ================================================================ construction

FABGEN3_GLEVOR_IO_BUILDER::FABGEN3_GLEVOR_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                     const DEV_PAD_INFO* pad_info, ASMDB_DIRT_INNER* dirt,
                                                     FABGEN_UNIFIED_BUILDER* unified_builder,
                                                     FABGEN3_GLEVOR_RBA_COORD_MAP* rba_coord_map)
    : m_basic_info(basic_info),
      m_die_info(die_info),
      m_pad_info(pad_info),
      m_dirt(dirt),
      m_unified_builder(unified_builder),
      m_rba_coord_map(rba_coord_map) {
  const DEV_LOCATION_DESC* loc_desc =
      m_basic_info != nullptr ? m_basic_info->get_location_by_enum(DEV_LOCATION_X) : nullptr;
  FABGEN3_CHECK(loc_desc != nullptr, "loc_desc != NULL");
  FABGEN3_CHECK(m_dirt != nullptr, "m_dirt != NULL");

  // The pad classes are filed under the node of type 23, made when the tree has none.
  // Without a tree the census still runs, with no node to file under.
  ASMDB_DIRT_INNER* io_node = fabgen3_find_or_add_inner_child(m_dirt, IO_DIRT_TYPE);

  // The host fills plain maps; the builder keeps them on the tracked heap.
  std::map<unsigned, unsigned> pins;
  auto keep = [&pins](PIN_INDEX_MAP& map) {
    map.insert(pins.begin(), pins.end());
    pins.clear();
  };
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_IO), pad_bool(PAD_TOP), false, pad_bool(PAD_BOTTOM), false,
                                        m_pad_info, io_node, HIO_BLOCK);
  keep(m_gid_to_hio_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_IO), pad_bool(PAD_LEFT), false, pad_bool(PAD_RIGHT), false,
                                        m_pad_info, io_node, VIO_BLOCK);
  keep(m_gid_to_vio_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_LVDS_POSITIVE), true, m_pad_info,
                                        io_node, CLK_BLOCK);
  keep(m_gid_to_clk_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_CLOCK), pad_bool(PAD_LVDS_POSITIVE), false, m_pad_info,
                                        io_node, NEG_CLK_BLOCK);
  keep(m_gid_to_neg_clk_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_JTAG), m_pad_info, io_node, JTAG_BLOCK);
  keep(m_gid_to_jtag_map);
  fabgen_construct_gid_to_pin_index_map(pins, pad_bool(PAD_DEDPROG), m_pad_info, io_node, DEDPROG_BLOCK);
  keep(m_gid_to_dedprog_map);
  // Transceiver pads that are not clock pads: counted, not kept.
  std::map<unsigned, unsigned> hssi_input;
  std::map<unsigned, unsigned> hssi_output;
  fabgen_construct_gid_to_pin_index_map(hssi_input, pad_bool(PAD_HSSI_INPUT), pad_bool(PAD_CLOCK), false, m_pad_info,
                                        io_node, HSSI_INPUT_BLOCK);
  fabgen_construct_gid_to_pin_index_map(hssi_output, pad_bool(PAD_HSSI_OUTPUT), pad_bool(PAD_CLOCK), false, m_pad_info,
                                        io_node, HSSI_OUTPUT_BLOCK);

  // The eight kinds together are expected to account for every pad.
  const std::size_t num_hio = m_gid_to_hio_map.size();
  const std::size_t num_vio = m_gid_to_vio_map.size();
  const std::size_t num_clk = m_gid_to_clk_map.size();
  const std::size_t num_neg_clk = m_gid_to_neg_clk_map.size();
  const std::size_t num_jtag = m_gid_to_jtag_map.size();
  const std::size_t num_dedprog = m_gid_to_dedprog_map.size();
  const std::size_t num_hssi_input = hssi_input.size();
  const std::size_t num_hssi_output = hssi_output.size();
  const unsigned total_pads = m_pad_info != nullptr ? m_pad_info->get_number_of_pads() : 0;
  FABGEN3_CHECK(total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog + num_hssi_input +
                                  num_hssi_output,
                "total_pads == num_hio + num_vio + num_clk + num_neg_clk + num_jtag + num_dedprog + num_hssi_input + "
                "num_hssi_output");

  FABGEN3_CHECK(m_padname_gid_map.size() == 0, "m_padname_gid_map.size() == 0");
  FABGEN3_CHECK(dirt != nullptr, "dirt != NULL");

  // Every pad's name to its gid; a later pad of the same name wins, and a pad without a gid
  // is still entered.
  for (unsigned i = 0; i < total_pads; ++i) {
    const DEV_PAD* pad = m_pad_info->get_pad(i);
    if (pad == nullptr) continue;
    const unsigned pad_gid = static_cast<unsigned>(pad->get_int_data(PAD_INT_GID));
    const std::string pad_name = pad->get_string_data(PAD_STRING_NAME);
    FABGEN3_CHECK(pad_gid != DEV_ILLEGAL_GLOBAL_ID, "pad_gid != DEV_ILLEGAL_GLOBAL_ID");
    m_padname_gid_map[pad_name] = pad_gid;
  }
}

FABGEN3_GLEVOR_IO_BUILDER::~FABGEN3_GLEVOR_IO_BUILDER() {}

void FABGEN3_GLEVOR_IO_BUILDER::print_debug(std::string text) const { (void)text; }

void FABGEN3_GLEVOR_IO_BUILDER::print_debug_current_rba_line(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                             std::string text,
                                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
  (void)parser;
  (void)text;
  (void)block_type;
}

bool FABGEN3_GLEVOR_IO_BUILDER::is_clkout_pad(DEV_PAD* pad) { return fabgen3_is_clkout_pad(pad); }

FABGEN3_IO_CELL_GROUPS FABGEN3_GLEVOR_IO_BUILDER::cell_groups() const {
  // GLEVOR's vertical IOs are the ones whose boolean 87 removes bits; they lose the bus hold
  // with -3, and the termination control select too.
  static const FABGEN3_IO_CELL_VARIANT kVariant = {VIO_BLOCK, -3, true};
  const FABGEN3_IO_PAD_CLASSES classes = {m_pad_info,           &m_gid_to_hio_map,     &m_gid_to_vio_map,
                                          &m_gid_to_clk_map,    &m_gid_to_neg_clk_map, &m_gid_to_jtag_map,
                                          &m_gid_to_dedprog_map};
  return FABGEN3_IO_CELL_GROUPS(classes, kVariant, FABGEN3_THIS_FILE);
}

// ================================================================ pads to cells

int32_t FABGEN3_GLEVOR_IO_BUILDER::calculate_io_type_and_index(const unsigned& gid,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const {
  block_type = block(0);
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  const int32_t index = cell_groups().find_cell(gid, block_type);
  if (index >= 0) return index;
  // A gid of no pad shows an empty name.
  const DEV_PAD* pad = m_pad_info != nullptr ? m_pad_info->get_pad_by_global_id(gid) : nullptr;
  const int pad_id = m_pad_info != nullptr ? static_cast<int>(m_pad_info->get_pad_id_by_global_id(gid)) : -1;
  const std::string name = pad != nullptr ? pad->get_string_data(PAD_STRING_NAME) : std::string();
  std::string message;
  stl_sprintf(message, "Illegal io!  pad: %d - %s", pad_id, name.c_str());
  FABGEN3_REPORT(message.c_str());
  return -1;
}

// ================================================================ build phase

void FABGEN3_GLEVOR_IO_BUILDER::build_io_groups(ASMDB_DIE* die) {
  const unsigned num_hio = static_cast<unsigned>(m_gid_to_hio_map.size());
  const unsigned num_vio = static_cast<unsigned>(m_gid_to_vio_map.size());
  const unsigned num_clk = static_cast<unsigned>(m_gid_to_clk_map.size());
  const unsigned num_neg_clk = static_cast<unsigned>(m_gid_to_neg_clk_map.size());
  const unsigned hio_lines = fabgen_get_num_associated_lablines("HIOL");
  const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
  // One first-stage mux per group of up to three LAB lines.
  const unsigned hio_first_stage = (hio_lines + 2) / 3;
  const unsigned vio_first_stage = (vio_lines + 2) / 3;
  const unsigned second_stage = 2;

  build_io_pia_input_mux_archgroups(die, num_hio, HIO_BLOCK, hio_lines, hio_first_stage, second_stage);
  build_io_pia_input_mux_archgroups(die, num_vio, VIO_BLOCK, vio_lines, vio_first_stage, second_stage);
  build_io_cell_cfg_archgroups(die, num_hio, HIO_BLOCK);
  build_io_cell_cfg_archgroups(die, num_vio, VIO_BLOCK);
  build_io_cell_fast_muxes(die, num_hio, HIO_BLOCK);
  build_io_cell_fast_muxes(die, num_vio, VIO_BLOCK);
  build_io_buffer_cff_archgroups(die, num_hio, HIO_BLOCK);
  build_io_buffer_cff_archgroups(die, num_vio, VIO_BLOCK);
  build_io_buffer_cff_archgroups(die, num_clk, CLK_BLOCK);
  build_io_buffer_cff_archgroups(die, num_neg_clk, NEG_CLK_BLOCK);
  build_oct_calibration_archgroups(die);
  build_oct_calibration_interface_archgroups(die, hio_lines, hio_first_stage, second_stage);

  // An owner that is not the GLEVOR family builder has no transceivers to connect.
  FABGEN3_GLEVOR_UNIFIED_BUILDER* glevor =
      m_unified_builder != nullptr ? m_unified_builder->cast_to_glevor_unified_builder() : nullptr;
  if (glevor == nullptr || glevor->m_hssi_builder == nullptr) return;
  glevor->m_hssi_builder->build_hssi_interface_archgroups(die, hio_lines, HSSI_INTERFACE_LINES, HSSI_LEIM_INPUTS);
}

void FABGEN3_GLEVOR_IO_BUILDER::build_io_pia_input_mux_archgroups(ASMDB_DIE* die, unsigned count,
                                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                                  unsigned num_lab_lines, unsigned num_first_stage,
                                                                  unsigned num_second_stage) {
  cell_groups().build_pia_input_muxes(die, count, block_type, num_lab_lines, num_first_stage, num_second_stage);
}

void FABGEN3_GLEVOR_IO_BUILDER::build_io_cell_cfg_archgroups(ASMDB_DIE* die, unsigned count,
                                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  cell_groups().build_cell_cfg(die, count, block_type);
}

void FABGEN3_GLEVOR_IO_BUILDER::build_io_cell_fast_muxes(ASMDB_DIE* die, unsigned count,
                                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  cell_groups().build_fast_muxes(die, count, block_type);
}

void FABGEN3_GLEVOR_IO_BUILDER::build_io_buffer_cff_archgroups(ASMDB_DIE* die, unsigned count,
                                                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  cell_groups().build_buffers(die, count, block_type);
}

// ================================================================ readers

bool FABGEN3_GLEVOR_IO_BUILDER::read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  (void)die;
  static const FABGEN3_PREFIX_RUN kRuns[] = {
      {"IH_HSSI_CLKIN", 0}, {"IH_LEIM_1", 1},  {"IV_LEIM_1", 1},  {"IH_LEIM_2A", 2},
      {"IH_LEIM_2B", 2},    {"IV_LEIM_2A", 2}, {"IV_LEIM_2B", 2}, {"IRH_DCD_CFG", 3},
      {"IRV_DCD_CFG", 3},   {"IH_DCD_MUX", 4}, {"IV_DCD_MUX", 5},
  };
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cram_prefix, kRuns,
                                  sizeof kRuns / sizeof kRuns[0]);
}

bool FABGEN3_GLEVOR_IO_BUILDER::read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  (void)die;
  static const FABGEN3_PREFIX_RUN kRuns[] = {
      {"IOH_CFF", 0}, {"IOV_CFF", 1}, {"VR_TEST", 2}, {"VR_TRIM", 3}, {"OCT_CFF", 4},
  };
  return fabgen3_take_prefix_runs(file, parser, &FABGEN_JEV_RBA_LINE_PARSER::read_rba_cff_prefix, kRuns,
                                  sizeof kRuns / sizeof kRuns[0]);
}
