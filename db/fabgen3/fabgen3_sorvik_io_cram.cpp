#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_io"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// The SORVIK IO builder's "$CRAM" reader: the clock-mux, first-stage and second-stage runs
// of the IO rows, each line routed by the name of the node it drives to an IO cell or to the
// sibling builder that owns the node, and the completion of every partly populated
// interconnect group between the two LEIM runs. Reports carry the IO builder's path.
#include <algorithm>
#include <cstring>
#include <string>

#include "fabgen3_bit_writes.h"
#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_device_modes.h"
#include "fabgen3_index_cache_holders.h"
#include "fabgen3_input_cache_key.h"
#include "fabgen3_io_cram_runs.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_reported_line.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_sorvik_dqs_logic.h"
#include "fabgen3_sorvik_hssi.h"
#include "fabgen3_sorvik_io.h"
#include "fabgen3_veska_leim_map.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;
using PARSER = FABGEN_JEV_RBA_LINE_PARSER_WITH_Z;

constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }

const BLOCK_TYPE NO_BLOCK = block(0);
const BLOCK_TYPE HIO_BLOCK = block(4);
const BLOCK_TYPE VIO_BLOCK = block(5);
const BLOCK_TYPE LVDS_PLL_BLOCK = block(42);
const BLOCK_TYPE SERDES_DPA_BLOCK = block(61);
const DEV_ELEMENT_ENUM PAD_SITE_ELEMENT = static_cast<DEV_ELEMENT_ENUM>(602);
// The PLL feedback fast mux: one instance per LVDS PLL, settings 6 to 8 unused by an "IH" row.
const ASMDB_ARCH_GROUP_TYPE PLL_FB_FAST_MUX = group_type(2315);
const unsigned PLL_FB_UNUSED_SETTINGS[] = {6, 7, 8};
// A DPA channel's pad sites lie 31 apart in Z.
const unsigned DPA_IO_Z_STEP = 31;

constexpr unsigned NO_LINE = 0xFFFFFFFFu;
constexpr unsigned NO_INDEX = 0xFFFFFFFFu;
constexpr unsigned NUM_LEIM_INTERNAL_NODES = 3;

// The reader's cache sets (the clock-buffer arrays at least the clocks builder's counts).
constexpr unsigned NUM_OCT_SIGNAL_CACHES = 5;
constexpr unsigned NUM_GCLK_CACHES = 16;
constexpr unsigned NUM_QCLK_CACHES = 48;
constexpr unsigned NUM_DLL_CACHES = 17;
constexpr unsigned NUM_DQS_LOGIC_CACHES = 23;

// Register-prefix lengths of IO register names: "RHIOREG"/"DHIOREG" and "VIOREG".
constexpr unsigned HIO_REGISTER_PREFIX = 7;
constexpr unsigned VIO_REGISTER_PREFIX = 6;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
// Compares exactly the characters of `prefix`; a shorter text does not match. Char by char
// against the text's terminating NUL, which no prefix character equals: the routes test a
// line's name against a dozen prefixes, and a length and a compare call each cost more.
bool starts_with(const std::string& text, const char* prefix) {
  for (const char* t = text.c_str(); *prefix != '\0'; ++t, ++prefix)
    if (*t != *prefix) return false;
  return true;
}
unsigned trailing_number(const std::string& text) {
  return static_cast<unsigned>(fabgen_get_index_from_string_at_end(text));
}

// Signal lengths (the port digit included) of IO register names.
unsigned clock_mux_signal_length(const std::string& name) {
  if (contains(name, "CLKOUT")) return 7;
  if (contains(name, "CLKIN")) return 6;
  FABGEN3_REPORT("Unknown Fast Mux Destination");
  return 7;
}
unsigned leim_signal_length(const std::string& name) {
  if (contains(name, "NIOD")) return 9;
  if (contains(name, "NOE")) return 4;
  if (contains(name, "NACLR") || contains(name, "NSCLR") || contains(name, "NCEIN")) return 6;
  if (contains(name, "NCEOUT")) return 7;
  FABGEN3_REPORT("Unknown LEIM Destination");
  return 0;
}

// The LEIM destinations and clock-mux drivers, by the route they take.
enum ROUTE {
  ROUTE_NONE,
  ROUTE_IO_REGISTER,
  ROUTE_CLOCK_MUX_DRIVERS,
  ROUTE_CLOCK_BUFFER,
  ROUTE_PLL,
  ROUTE_TRANSCEIVER,
  ROUTE_DPA,
  ROUTE_DQS_LOGIC,
  ROUTE_DLL,
  ROUTE_OCT,
  ROUTE_CONFIGURATION_BLOCK,
  ROUTE_DROPPED,
  ROUTE_PLL_FAST_MUX
};
struct ROUTE_TEST {
  ROUTE route;
  bool prefix;  // begins with (else contains) one of the texts
  const char* texts[3];
};
// LEIM destinations: the first row that matches, in the line's stage order. Every text is a
// beginning that excludes the others, so the two orders agree on each name; they are kept
// as given.
// clang-format off
const ROUTE_TEST FIRST_STAGE_DESTINATIONS[] = {
  {ROUTE_IO_REGISTER,         true, {"RHIOREG", "DHIOREG", "VIOREG"}},
  {ROUTE_CLOCK_MUX_DRIVERS,   true, {"HCLKMX", "VCLKMX", nullptr}},
  {ROUTE_CLOCK_BUFFER,        true, {"HCLKNETWK", "VCLKNETWK", "CCLKNETWK"}},
  {ROUTE_PLL,                 true, {"LRPLL", nullptr, nullptr}},
  {ROUTE_TRANSCEIVER,         true, {"HSSI", nullptr, nullptr}},
  {ROUTE_DPA,                 true, {"DPA", nullptr, nullptr}},
  {ROUTE_DQS_LOGIC,           true, {"DQS", nullptr, nullptr}},
  {ROUTE_DLL,                 true, {"DLL", nullptr, nullptr}},
  {ROUTE_OCT,                 true, {"OCT", nullptr, nullptr}},
  {ROUTE_CONFIGURATION_BLOCK, true, {"CTRLBLK", nullptr, nullptr}},
  {ROUTE_DROPPED,             true, {"TPD", nullptr, nullptr}},
};
const ROUTE_TEST SECOND_STAGE_DESTINATIONS[] = {
  {ROUTE_IO_REGISTER,         true, {"RHIOREG", "DHIOREG", "VIOREG"}},
  {ROUTE_DPA,                 true, {"DPA", nullptr, nullptr}},
  {ROUTE_PLL,                 true, {"LRPLL", nullptr, nullptr}},
  {ROUTE_DLL,                 true, {"DLL", nullptr, nullptr}},
  {ROUTE_CLOCK_BUFFER,        true, {"HCLKNETWK", "VCLKNETWK", "CCLKNETWK"}},
  {ROUTE_CLOCK_MUX_DRIVERS,   true, {"HCLKMX", "VCLKMX", nullptr}},
  {ROUTE_DQS_LOGIC,           true, {"DQS", nullptr, nullptr}},
  {ROUTE_OCT,                 true, {"OCT", nullptr, nullptr}},
  {ROUTE_CONFIGURATION_BLOCK, true, {"CTRLBLK", nullptr, nullptr}},
  {ROUTE_DROPPED,             true, {"TPD", nullptr, nullptr}},
  {ROUTE_TRANSCEIVER,         true, {"HSSI", nullptr, nullptr}},
};
// Clock-mux drivers: here the PLL feedback mux comes last in the first stage and second in
// the second, which decides for a PLL name that also holds "DQS" or "DPA".
const ROUTE_TEST FIRST_STAGE_DRIVERS[] = {
  {ROUTE_IO_REGISTER,         true,  {"RHIOREG", "DHIOREG", "VIOREG"}},
  {ROUTE_DQS_LOGIC,           false, {"DQS", nullptr, nullptr}},
  {ROUTE_DPA,                 false, {"DPA", nullptr, nullptr}},
  {ROUTE_CONFIGURATION_BLOCK, true,  {"CTRLBLK", nullptr, nullptr}},
  {ROUTE_OCT,                 true,  {"OCT", nullptr, nullptr}},
  {ROUTE_TRANSCEIVER,         true,  {"HSSI", nullptr, nullptr}},
  {ROUTE_PLL_FAST_MUX,        true,  {"LRPLLPLL", nullptr, nullptr}},
};
const ROUTE_TEST SECOND_STAGE_DRIVERS[] = {
  {ROUTE_IO_REGISTER,         true,  {"RHIOREG", "DHIOREG", "VIOREG"}},
  {ROUTE_PLL_FAST_MUX,        true,  {"LRPLLPLL", nullptr, nullptr}},
  {ROUTE_DQS_LOGIC,           false, {"DQS", nullptr, nullptr}},
  {ROUTE_DPA,                 false, {"DPA", nullptr, nullptr}},
  {ROUTE_CONFIGURATION_BLOCK, true,  {"CTRLBLK", nullptr, nullptr}},
  {ROUTE_OCT,                 true,  {"OCT", nullptr, nullptr}},
  {ROUTE_TRANSCEIVER,         true,  {"HSSI", nullptr, nullptr}},
};
// clang-format on

template <unsigned N>
ROUTE route_of(const std::string& name, const ROUTE_TEST (&table)[N]) {
  for (const ROUTE_TEST& row : table)
    for (const char* text : row.texts)
      if (text != nullptr && (row.prefix ? starts_with(name, text) : contains(name, text))) return row.route;
  return ROUTE_NONE;
}

// The IO interconnect groups that the fill-in completes, in its order; the VIO calls expect
// 12 missing first-stage settings and no hole but the input-register clock's 12.
struct IO_FILL_ROW {
  int type;
  int index;
  unsigned vio_holes;
};
const IO_FILL_ROW IO_FILL_ROWS[] = {{248, 0, 0},  {248, 1, 0},  {251, -1, 0}, {252, -1, 0},  {257, -1, 0},
                                    {256, -1, 0}, {253, -1, 0}, {255, -1, 0}, {254, -1, 12}, {258, -1, 0}};
const unsigned VIO_MISSING_SETTINGS = 12;

// `lines` - `less` for an expected count; a count that would wrap is 0 (reported).
unsigned lines_less(unsigned lines, unsigned less, const char* text) {
  if (!FABGEN3_CHECK(lines >= less, text)) return 0;
  return lines - less;
}

}  // namespace

// One call of read_rba_cram_io_routed. The constructor is the set-up, the destructor the release
// (every cache it or the handlers made, and the PLL kinds); read() runs the three runs with
// the fill-in between the two LEIM runs.
class FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION {
 public:
  CRAM_SESSION(FABGEN3_SORVIK_IO_BUILDER& io, FABGEN_RBA_FILE& file, PARSER* parser, ASMDB_DIE* die);
  ~CRAM_SESSION();
  CRAM_SESSION(const CRAM_SESSION&) = delete;
  CRAM_SESSION& operator=(const CRAM_SESSION&) = delete;

  // The more-lines flag at the end.
  bool read();

 private:
  // ---- clock-mux run
  void read_clkmux_line();
  void io_register_clock(const std::string& destination, const std::string& source);
  void pll_fast_mux(const std::string& destination, const std::string& source);
  void dpa_clock(const std::string& destination, const std::string& source);

  // ---- LEIM runs
  void read_leim_1_line();
  void read_leim_2_line();
  void route_destination(const std::string& name);
  void route_driver(const std::string& driver);
  void io_register_destination(const std::string& name);
  void io_register_driver(const std::string& driver);
  void clock_buffer(const std::string& name);
  void pll(const std::string& name);
  void transceiver(const std::string& name);
  void dpa(const std::string& name, const std::string& cache_key);
  void dqs_logic(const std::string& name);
  void dll(const std::string& name);
  void oct(const std::string& name, bool heterogeneous_clear);
  void configuration_block(const std::string& name);

  // ---- shared steps
  // Cuts an IO register name (R from the row, T given) and finds its pad: false when the
  // name is too short for the cut (reported as a name that names no pad).
  bool io_register_pad(const std::string& name, unsigned signal_length);
  // The pad behind a DPA node: false when the schematic name is unknown ("Bad Index"). The
  // gid stays illegal without the pad-site element.
  bool dpa_pad(const std::string& name, bool clock_mux_run);
  // The owner's transmitter (first) and receiver (second) indices of a DPA node.
  void serdes_dpa_indices(const std::string& name, unsigned& first, unsigned& second) const;
  // The OCT index of the line's block; -1 (after "found") when none stands there.
  int oct_index() const;

  unsigned* stage_lines() { return m_first_stage ? m_line_index : nullptr; }
  unsigned stage_setting() const { return m_first_stage ? 0 : m_setting; }
  unsigned stage_faulty() const { return m_first_stage ? m_faulty_entries : 0; }

  // ---- between the LEIM runs
  void fill_in();

  FABGEN3_SORVIK_IO_BUILDER& m_io;
  FABGEN_RBA_FILE& m_file;
  PARSER* m_parser;
  ASMDB_DIE* m_die;
  // A device that asks for the logic-array block alone: no IO-side group exists.
  bool m_no_io_groups = false;

  FABGEN3_SORVIK_UNIFIED_BUILDER* m_owner = nullptr;
  FABGEN3_BROMIX_CLOCKS_BUILDER* m_clocks = nullptr;
  FABGEN3_BROMIX_DLL_BUILDER* m_dll = nullptr;
  FABGEN3_SORVIK_DQS_LOGIC_BUILDER* m_dqs_logic = nullptr;
  FABGEN3_SORVIK_HSSI_BUILDER* m_hssi = nullptr;

  // The kind of row each LVDS PLL's interconnect lines come from (0: none yet), lent to the
  // builder's m_pll_leim_types while the session lives.
  MEM_VECTOR<FABGEN3_PLL_LEIM_TYPE> m_pll_kinds;
  unsigned m_hio_lablines = 0;
  unsigned m_vio_lablines = 0;

  // The builder's lists of caches by block.
  FABGEN3_IO_CRAM_CACHES& m_caches;
  FABGEN3_CACHE_MAP_HOLDER m_io_map, m_pll_map, m_cb_map, m_serdes_dpa_map, m_hssi_map;

  // The line being read; the strings keep their storage from line to line. Its record begins
  // with the line, before the reader's own checks, whose reports count for every handler.
  FABGEN3_REPORTED_LINE m_line_record;
  bool m_is_vio = false;
  bool m_first_stage = true;
  int m_rba_x = 0;
  int m_rba_y = 0;
  unsigned m_leim_number = 0;
  unsigned m_number = 0;
  std::string m_line_names[NUM_LEIM_INTERNAL_NODES];
  std::string m_node_names[NUM_LEIM_INTERNAL_NODES];
  std::string m_destination;
  std::string m_source;
  // The last destination routed, its stage and its route.
  std::string m_route_name;
  bool m_route_known = false;
  bool m_route_first_stage = false;
  ROUTE m_route = ROUTE_NONE;
  // Each slot keeps its line until a first-stage line names its node again; -1 at the start.
  unsigned m_line_index[NUM_LEIM_INTERNAL_NODES] = {NO_LINE, NO_LINE, NO_LINE};
  // Bit n: slot n holds a line the reader reported (beyond the limit, or no LAB line).
  unsigned m_faulty_entries = 0;
  unsigned m_labline_limit = 0;
  unsigned m_setting = 0;
  unsigned m_clkbuf_setting = 0;
  std::string m_driver;
  std::string m_first_part;
  std::string m_second_part;
  std::string m_schematic;
  // The pad found by io_register_pad or dpa_pad.
  BLOCK_TYPE m_pad_block = NO_BLOCK;
  unsigned m_pad_gid = DEV_ILLEGAL_GLOBAL_ID;
  int32_t m_pad_index = -1;
  DEV_LOCATION m_location;
};

FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::CRAM_SESSION(FABGEN3_SORVIK_IO_BUILDER& io, FABGEN_RBA_FILE& file,
                                                      PARSER* parser, ASMDB_DIE* die)
    : m_io(io), m_file(file), m_parser(parser), m_die(die), m_caches(io.m_cram_caches) {
  // Only this file's clock-mux lines give ports to its LEIM lines.
  io.release_port_info();
  const unsigned num_plls = io.m_rba_coord_map != nullptr ? io.m_rba_coord_map->get_num_lvds_plls() : 0;
  m_pll_kinds.assign(num_plls, static_cast<FABGEN3_PLL_LEIM_TYPE>(0));
  io.m_pll_leim_types = m_pll_kinds.data();
  m_hio_lablines = fabgen_get_num_associated_lablines("HIOL");
  m_vio_lablines = fabgen_get_num_associated_lablines("VIO");
  m_no_io_groups = io.m_basic_info != nullptr && fabgen3_logic_block_only(io.m_basic_info);
  m_owner = io.m_unified_builder != nullptr ? io.m_unified_builder->cast_to_sorvik_unified_builder() : nullptr;
  if (!FABGEN3_CHECK(m_owner != nullptr, "sorvik_unified_builder != NULL")) return;
  m_clocks = m_owner->m_clocks_builder;
  m_dll = m_owner->m_dll_builder;
  m_dqs_logic = m_owner->m_dqs_logic_builder;
  m_hssi = m_owner->m_hssi_builder;

  m_caches.oct_signals.prepare(NUM_OCT_SIGNAL_CACHES);
  // The clocks builder indexes its arrays up to its own buffer counts.
  const unsigned num_gclk_caches = std::max(NUM_GCLK_CACHES, m_clocks != nullptr ? m_clocks->m_num_gclks : 0u);
  const unsigned num_qclk_caches = std::max(NUM_QCLK_CACHES, m_clocks != nullptr ? m_clocks->m_num_qclks : 0u);
  m_caches.gclk_corein.prepare(num_gclk_caches);
  m_caches.gclk_enout.prepare(num_gclk_caches);
  m_caches.gclk_switch_0.prepare(num_gclk_caches);
  m_caches.gclk_switch_1.prepare(num_gclk_caches);
  m_caches.qclk_corein.prepare(num_qclk_caches);
  m_caches.qclk_enout.prepare(num_qclk_caches);
  m_caches.dll.prepare(NUM_DLL_CACHES);
  m_caches.dqs_logic.prepare(NUM_DQS_LOGIC_CACHES *
                             (m_dqs_logic != nullptr ? m_dqs_logic->get_num_dqs_logic_blocks() : 0));
}

FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::~CRAM_SESSION() {
  m_caches.empty();
  for (FABGEN3_CACHE_MAP_HOLDER* holder : {&m_io_map, &m_pll_map, &m_cb_map, &m_serdes_dpa_map, &m_hssi_map})
    holder->clear();
  m_io.m_pll_leim_types = nullptr;
  m_io.release_port_info();
}

bool FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::read() {
  // Without the owner no line can be routed: the reader takes none.
  if (m_owner == nullptr) return true;
  return fabgen3_read_io_cram_runs(
      m_file, m_parser, true, [this] { read_clkmux_line(); }, [this] { read_leim_1_line(); }, [this] { fill_in(); },
      [this] { read_leim_2_line(); });
}

// ---------------------------------------------------------------- clock-mux run

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::read_clkmux_line() {
  const FABGEN3_REFUSED_TOKENS refused(m_file);
  m_file >> m_number >> m_destination >> m_source;
  // A token the file refused or could not give: the line writes nothing and gives no port.
  if (refused.any()) return;
  m_line_record = FABGEN3_REPORTED_LINE();
  m_is_vio = m_parser->get_prefix() != "IH_CLKMUX";
  const std::string& destination = m_destination;
  const std::string& source = m_source;
  // The LEIM lines of a clock-mux node ask here for the blocks it drives.
  if (contains(source, "CLKMX")) m_io.put_port_info(source, m_parser->get_rba_x(), m_parser->get_rba_y(), destination);

  if (starts_with(destination, "RHIOREG") || starts_with(destination, "VIOREG")) {
    io_register_clock(destination, source);
  } else if (starts_with(destination, "LRPLLPLL")) {
    pll_fast_mux(destination, source);
  } else if (contains(destination, "DPA")) {
    dpa_clock(destination, source);
  } else if (starts_with(destination, "CTRLBLK")) {
    m_io.handle_sorvik_cb_clkmux(m_parser, m_die, destination, source);
  } else if (starts_with(destination, "OCT")) {
    m_io.handle_oct_fast_mux(m_parser, m_die, destination, source, oct_index());
  } else if (starts_with(destination, "HSSI")) {
    FABGEN3_CHECK(!m_is_vio, "!is_vio");
    if (m_hssi != nullptr)
      m_hssi->handle_hssi_interface_clkmux(m_parser, m_die, destination, source, m_line_record.if_touched());
  } else if (starts_with(destination, "NA")) {
    // a node that drives no mux
  } else {
    CERR << "ERROR: Unsupported CLK Destination - " << destination << std::endl;
    FABGEN3_REPORT("Unsupported CLK Destination");
  }
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::io_register_clock(const std::string& destination,
                                                                const std::string& source) {
  if (!io_register_pad(destination, clock_mux_signal_length(destination))) return;
  if (m_pad_gid == DEV_ILLEGAL_GLOBAL_ID) return;
  const unsigned source_number = trailing_number(source);
  m_io.handle_clk_mux_for_strict_io_locations(m_parser, m_die, source, destination, source_number,
                                              static_cast<unsigned>(m_pad_index), m_pad_block);
  if (m_dqs_logic != nullptr)
    m_dqs_logic->handle_dqs_logic_post_amble_clkmux(m_parser, m_die, source, destination, source_number, m_pad_gid,
                                                    m_is_vio);
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::pll_fast_mux(const std::string& destination, const std::string& source) {
  const int32_t pll_index =
      m_io.m_rba_coord_map != nullptr ? m_io.m_rba_coord_map->calculate_leim_pll_index(destination) : -1;
  FABGEN3_CHECK(pll_index != -1, "pll_index != -1");
  const bool vertical = m_is_vio;
  if (!contains(source, vertical ? "VIOCLK" : "RCLK")) {
    if (!contains(source, vertical ? "VCLK" : "HCLK")) FABGEN3_REPORT("Unexpected PLL Fast Mux feedback input!");
    return;
  }
  // No PLL: no instance to write.
  if (pll_index < 0) return;
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(m_die, PLL_FB_FAST_MUX, -1, LVDS_PLL_BLOCK);
  if (!FABGEN3_CHECK(group != nullptr, "arch_group != NULL")) return;
  const unsigned instance = static_cast<unsigned>(pll_index);
  const int address = m_parser->get_cram_bit_address();
  const unsigned setting = trailing_number(source);
  if (vertical) {
    fabgen3_set_std_bit(group, address, setting, instance, 0);
    return;
  }
  // A horizontal row's feedback never uses the last three inputs: its sources own the settings
  // before them. A higher number writes nothing (its bit would go under the marks).
  if (FABGEN3_CHECK(setting < PLL_FB_UNUSED_SETTINGS[0], "Unexpected PLL Fast Mux feedback input!"))
    fabgen3_set_std_bit(group, address, setting, instance, 0);
  for (unsigned unused : PLL_FB_UNUSED_SETTINGS) fabgen3_set_std_bit(group, -3, unused, instance, 0);
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::dpa_clock(const std::string& destination, const std::string& source) {
  const unsigned source_number = trailing_number(source);
  if (dpa_pad(destination, true) && m_pad_gid != DEV_ILLEGAL_GLOBAL_ID)
    m_io.handle_clk_mux_for_strict_io_locations(m_parser, m_die, source, m_schematic, source_number,
                                                static_cast<unsigned>(m_pad_index), m_pad_block);
  if (!contains(source, "HCLKMXIN") || !contains(destination, "IOREG_DPA")) return;
  unsigned tx = 0;
  unsigned rx = 0;
  serdes_dpa_indices(destination, tx, rx);
  // The clock select belongs to the transmitter groups, which count transmitter channels: a
  // place without one has no bit to set.
  if (tx != NO_INDEX) m_io.handle_tx_clkmux(m_parser, m_die, destination, tx);
}

// ---------------------------------------------------------------- LEIM runs

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::read_leim_1_line() {
  const FABGEN3_REFUSED_TOKENS refused(m_file);
  m_file >> m_leim_number;
  for (unsigned i = 0; i < NUM_LEIM_INTERNAL_NODES; ++i) m_file >> m_line_names[i] >> m_node_names[i];
  m_file >> m_destination >> m_number;
  // A token the file refused or could not give: the line writes nothing, and its slots keep the lines they held.
  if (refused.any()) return;
  m_line_record = FABGEN3_REPORTED_LINE();
  m_first_stage = true;
  m_is_vio = m_parser->get_prefix() != "IH_LEIM_1";
  m_labline_limit = m_is_vio ? m_vio_lablines : m_hio_lablines;
  m_rba_x = m_parser->get_rba_x();
  m_rba_y = m_parser->get_rba_y();

  const bool nodes_in_range = fabgen3_decode_io_leim_pairs(m_line_names, m_node_names, m_labline_limit, NO_LINE,
                                                           m_line_index, m_faulty_entries);
  if (!nodes_in_range) return;
  route_destination(m_destination);
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::read_leim_2_line() {
  const FABGEN3_REFUSED_TOKENS refused(m_file);
  m_file >> m_leim_number >> m_source >> m_destination >> m_number;
  // A token the file refused or could not give: the line writes nothing.
  if (refused.any()) return;
  m_line_record = FABGEN3_REPORTED_LINE();
  m_first_stage = false;
  m_is_vio = m_parser->get_prefix() != "IH_LEIM_2";
  m_rba_x = m_parser->get_rba_x();
  m_rba_y = m_parser->get_rba_y();
  m_setting = trailing_number(m_source);
  route_destination(m_destination);
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::route_destination(const std::string& name) {
  if (name == "NA") {
    if (!m_is_vio) transceiver(name);
    return;
  }
  // A LEIM's lines come one after the other: its destination's route is the last line's.
  if (!m_route_known || m_route_first_stage != m_first_stage || name != m_route_name) {
    m_route = m_first_stage ? route_of(name, FIRST_STAGE_DESTINATIONS) : route_of(name, SECOND_STAGE_DESTINATIONS);
    m_route_name = name;
    m_route_first_stage = m_first_stage;
    m_route_known = true;
  }
  const ROUTE route = m_route;
  switch (route) {
    case ROUTE_IO_REGISTER:
      io_register_destination(name);
      break;
    case ROUTE_CLOCK_MUX_DRIVERS:
      // Each block the clock mux drives, as the clock-mux run recorded it at this place.
      for (int k = 0; k < 2; ++k) {
        m_driver = "NA";
        m_io.get_port_info(name, m_rba_x, m_rba_y, k, m_driver);
        route_driver(m_driver);
      }
      break;
    case ROUTE_CLOCK_BUFFER:
      clock_buffer(name);
      break;
    case ROUTE_PLL:
      pll(name);
      break;
    case ROUTE_TRANSCEIVER:
      FABGEN3_CHECK(!m_is_vio, "!is_vio");
      transceiver(name);
      break;
    case ROUTE_DPA: {
      // The IO cell's triples are numbered in the cache of what the line is read as there, its
      // place and the name's trailing number: a name read so however it is spelt (text after
      // the DPA name, a number written with a leading zero) takes that input's settings.
      std::string key;
      dpa(name, fabgen3_dpa_io_cell_key(key, m_parser->get_x(), m_parser->get_y(), trailing_number(name)));
      break;
    }
    case ROUTE_DQS_LOGIC:
      dqs_logic(name);
      break;
    case ROUTE_DLL:
      dll(name);
      break;
    case ROUTE_OCT:
      oct(name, contains(name, "OCTNCLRUSR"));
      break;
    case ROUTE_CONFIGURATION_BLOCK:
      configuration_block(name);
      break;
    case ROUTE_DROPPED:
    case ROUTE_PLL_FAST_MUX:
      break;
    case ROUTE_NONE:
      if (m_first_stage) {
        FABGEN3_REPORT("Unexpected IO output name");
      } else {
        CERR << "ERROR: Unsupported LEIM destination - " << name << std::endl;
        FABGEN3_REPORT("Unsupported LEIM destination");
      }
      break;
  }
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::route_driver(const std::string& driver) {
  if (driver == "NA") {
    if (!m_is_vio) transceiver(driver);
    return;
  }
  const ROUTE route = m_first_stage ? route_of(driver, FIRST_STAGE_DRIVERS) : route_of(driver, SECOND_STAGE_DRIVERS);
  switch (route) {
    case ROUTE_IO_REGISTER:
      io_register_driver(driver);
      break;
    case ROUTE_DQS_LOGIC:
      dqs_logic(driver);
      break;
    case ROUTE_DPA: {
      // The line reaches the IO cell the driver names at this place: its triples are numbered
      // in that input's cache, as a line that names the driver itself is, whichever clock-mux
      // node leads there.
      std::string key;
      dpa(driver, fabgen3_dpa_io_cell_key(key, m_parser->get_x(), m_parser->get_y(), trailing_number(driver)));
      break;
    }
    case ROUTE_CONFIGURATION_BLOCK:
      configuration_block(driver);
      break;
    case ROUTE_OCT:
      oct(driver, false);
      break;
    case ROUTE_TRANSCEIVER:
      FABGEN3_CHECK(!m_is_vio, "!is_vio");
      transceiver(driver);
      break;
    case ROUTE_PLL_FAST_MUX:
      break;
    default:
      CERR << "ERROR: Unsupported CLK Destination - " << driver << std::endl;
      FABGEN3_REPORT("Unsupported CLK Destination");
      break;
  }
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::io_register_destination(const std::string& name) {
  // Handed over whether or not a pad was found: without one (block type 0) nothing is written.
  // The line names the cell's input: it is numbered in that input's cache, whichever kind
  // prefix the name has.
  io_register_pad(name, leim_signal_length(name));
  m_io.handle_leim_for_io(m_is_vio, m_parser, m_die, name, stage_lines(), stage_setting(),
                          static_cast<unsigned>(m_pad_index), m_pad_block, m_pad_gid, m_io_map.get(),
                          FABGEN3_IO_CELL_OWN_CACHE, stage_faulty());
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::io_register_driver(const std::string& driver) {
  if (!io_register_pad(driver, clock_mux_signal_length(driver)) || m_pad_gid == DEV_ILLEGAL_GLOBAL_ID) return;
  // Numbered in the cache of the cell input the driver names, as the cell's own lines are.
  m_io.handle_leim_for_io(m_is_vio, m_parser, m_die, driver, stage_lines(), stage_setting(),
                          static_cast<unsigned>(m_pad_index), m_pad_block, m_pad_gid, m_io_map.get(),
                          FABGEN3_IO_CELL_OWN_CACHE, stage_faulty());
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::clock_buffer(const std::string& name) {
  if (m_clocks == nullptr) return;
  // The line as the reader and the clock builder leave it: where either reported it and that
  // builder set none of its bits, its CMU test-in LEIM write goes only where no other line's
  // bit is.
  FABGEN3_REPORTED_LINE& line = m_line_record;
  m_clkbuf_setting = 0;
  line.placed(m_clocks->handle_clkbuf_interface_leim(
      m_parser, m_die, name, m_leim_number, stage_lines(), stage_setting(), m_caches.gclk_corein.data(),
      m_caches.qclk_corein.data(), m_caches.gclk_enout.data(), m_caches.qclk_enout.data(),
      m_caches.gclk_switch_0.data(), m_caches.gclk_switch_1.data(), m_clkbuf_setting, stage_faulty()));
  if (!starts_with(name, "HCLKNETWK") || m_hssi == nullptr) return;
  // A routing line the reader reported keys the triple but gets no code.
  unsigned kept[NUM_LEIM_INTERNAL_NODES];
  if (m_first_stage) FABGEN3_VESKA_RBA_LEIM_MAP::keep_written_entries(m_line_index, m_faulty_entries, kept);
  m_hssi->handle_hssi_interface_cmu_testin_clk_leim(m_parser, m_die, name, m_leim_number,
                                                    m_first_stage ? m_clkbuf_setting : m_setting,
                                                    m_first_stage ? kept : nullptr, stage_setting(), line);
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::pll(const std::string& name) {
  const int32_t pll_index = m_io.m_rba_coord_map != nullptr ? m_io.m_rba_coord_map->calculate_leim_pll_index(name) : -1;
  m_io.check_and_set_pll_leim_type(pll_index, m_is_vio ? 1 : 0);
  // No PLL: no instance to write.
  if (!FABGEN3_CHECK(pll_index != -1, "pll_index != -1") || pll_index < 0) return;
  m_io.handle_pll_interface_leim(m_parser, m_die, static_cast<unsigned>(pll_index), LVDS_PLL_BLOCK, name,
                                 m_pll_map.get(), stage_lines(), stage_setting(), stage_faulty());
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::transceiver(const std::string& name) {
  if (m_hssi == nullptr) return;
  m_hssi->FABGEN3_HSSI_BUILDER::handle_hssi_interface_leim(m_parser, m_die, name, m_leim_number, m_hssi_map.get(),
                                                           stage_lines(), stage_setting(), stage_faulty(),
                                                           m_line_record.if_touched());
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::dpa(const std::string& name, const std::string& cache_key) {
  // An unknown sub-location names no schematic port: no IO cell to reach.
  if (dpa_pad(name, false))
    m_io.handle_leim_for_io(m_is_vio, m_parser, m_die, m_schematic, stage_lines(), stage_setting(),
                            static_cast<unsigned>(m_pad_index), m_pad_block, m_pad_gid, m_io_map.get(), cache_key,
                            stage_faulty());
  unsigned first = 0;
  unsigned second = 0;
  serdes_dpa_indices(name, first, second);
  // The receiver (element 66) first, the transmitter (67) second.
  m_io.handle_serdes_dpa_interface_leim(m_parser, m_die, second, first, SERDES_DPA_BLOCK, name, m_serdes_dpa_map.get(),
                                        stage_lines(), stage_setting(), stage_faulty());
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::dqs_logic(const std::string& name) {
  if (m_dqs_logic == nullptr) return;
  if (m_first_stage)
    m_dqs_logic->handle_dqs_logic_input_leim_1(m_parser, m_die, name, m_line_index, m_caches.dqs_logic.list(),
                                               m_labline_limit, m_is_vio);
  else
    m_dqs_logic->handle_dqs_logic_input_leim_2(m_parser, m_die, name, m_setting, m_is_vio);
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::dll(const std::string& name) {
  FABGEN3_CHECK(m_is_vio, "is_vio");
  if (m_dll == nullptr) return;
  if (m_first_stage)
    m_dll->handle_dll_input_leim_1(m_parser, m_die, name, m_line_names, m_node_names, m_line_index, m_caches.dll.list(),
                                   m_vio_lablines);
  else
    m_dll->handle_dll_input_leim_2(m_parser, m_die, name, m_source);
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::oct(const std::string& name, bool heterogeneous_clear) {
  const int index = oct_index();
  if (heterogeneous_clear) {
    m_io.handle_oct_interface_leim_heterogeneous(m_parser, m_die, name, stage_lines(), stage_setting(), m_io_map.get(),
                                                 index);
    return;
  }
  FABGEN_MUX_INDEX_CACHE** caches = m_caches.oct_signals.data();
  m_io.handle_oct_interface_leim(m_parser, m_die, name, m_leim_number, stage_lines(), stage_setting(), caches[0],
                                 caches[1], caches[2], caches[3], caches[4], index);
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::configuration_block(const std::string& name) {
  m_io.handle_sorvik_cb_interface_leim(m_parser, m_die, NO_INDEX, name, m_cb_map.get(), stage_lines(), stage_setting());
}

// ---------------------------------------------------------------- shared steps

bool FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::io_register_pad(const std::string& name, unsigned signal_length) {
  m_pad_block = NO_BLOCK;
  m_pad_gid = DEV_ILLEGAL_GLOBAL_ID;
  m_pad_index = -1;
  const std::size_t prefix_length = m_is_vio ? VIO_REGISTER_PREFIX : HIO_REGISTER_PREFIX;
  // The first name part, one character, then the signal and its port digit.
  if (name.size() < prefix_length + 1 + signal_length) {
    FABGEN3_REPORT("iter != m_padname_gid_map.end()");
    return false;
  }
  const std::size_t first_length = name.size() - prefix_length - 1 - signal_length;
  m_first_part.assign(name, prefix_length, first_length);
  m_second_part.assign(name, prefix_length + first_length, 1);
  const char last[2] = {name.back(), '\0'};
  const unsigned port_number = trailing_number(last);
  m_pad_index = m_io.calculate_io_gid_and_index(m_pad_block, m_pad_gid, port_number, m_first_part, m_second_part, "");
  return true;
}

bool FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::dpa_pad(const std::string& name, bool clock_mux_run) {
  m_pad_block = NO_BLOCK;
  m_pad_gid = DEV_ILLEGAL_GLOBAL_ID;
  m_pad_index = -1;
  m_location[DEV_LOCATION_X] = m_parser->get_x();
  m_location[DEV_LOCATION_Y] = m_parser->get_y();
  const unsigned sub_location = trailing_number(name);
  if (clock_mux_run) FABGEN3_CHECK(sub_location < 4, "loc[DEV_LOCATION_Z] < 4");
  // The name starts empty: a sub-location without a port leaves it so.
  m_schematic.clear();
  m_io.convert_schematic_interface(sub_location, false, m_schematic);
  if (m_schematic.empty()) return false;
  const unsigned func_index = trailing_number(m_schematic);
  if (!clock_mux_run) FABGEN3_CHECK(func_index < 4, "func_index < 4");
  // A large index finds no site (the product wraps, it does not overflow).
  m_location[DEV_LOCATION_Z] = static_cast<int>(func_index * DPA_IO_Z_STEP);
  const DEV_ELEMENT_DESC* elem = m_io.m_basic_info->get_element_by_enum(PAD_SITE_ELEMENT);
  if (!FABGEN3_CHECK(elem != nullptr, "elem != NULL")) return true;
  m_pad_gid = m_io.m_die_info->get_gid_at_location(m_location, elem);
  m_pad_index = m_io.calculate_io_type_and_index(m_pad_gid, m_pad_block);
  return true;
}

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::serdes_dpa_indices(const std::string& name, unsigned& first,
                                                                 unsigned& second) const {
  first = 0;
  second = 0;
  if (m_owner == nullptr) {
    FABGEN3_REPORT("Unified Builder Missing");
    return;
  }
  m_owner->calculate_serdes_dpa_indexes(name, &first, &second);
}

int FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::oct_index() const {
  unsigned index = 0;
  // No OCT block at the line's place ("found"): no instance to write.
  if (!m_io.locate_oct_index(m_parser, false, &index)) return -1;
  return static_cast<int>(index);
}

// ---------------------------------------------------------------- fill-in

void FABGEN3_SORVIK_IO_BUILDER::CRAM_SESSION::fill_in() {
  m_io.m_fill_in_groups.start_pass();
  // A device that asks for the logic-array block alone has no interface group to complete;
  // the PLL fill-in still checks its lines.
  if (m_no_io_groups) {
    m_io.fill_in_half_populated_sorvik_pll_leim_archgroups(m_die, m_pll_map.get());
    return;
  }
  const unsigned num_hio = static_cast<unsigned>(m_io.m_gid_to_hio_index_map.size());
  const unsigned num_vio = static_cast<unsigned>(m_io.m_gid_to_vio_index_map.size());
  const unsigned hio_holes = lines_less(m_hio_lablines, 36, "num_hiol_lablines >= 36");
  const unsigned half_vio = m_vio_lablines / 2;
  for (const IO_FILL_ROW& row : IO_FILL_ROWS) {
    const ASMDB_ARCH_GROUP_TYPE type = group_type(row.type);
    m_io.fill_in_half_populated_leim_heterogeneous_archgroup(m_die, type, row.index, HIO_BLOCK, num_hio, hio_holes, 0);
    m_io.fill_in_half_populated_leim_archgroup(m_die, type, row.index, VIO_BLOCK, num_vio, row.vio_holes,
                                               VIO_MISSING_SETTINGS);
  }
  m_io.fill_in_half_populated_sorvik_pll_leim_archgroups(m_die, m_pll_map.get());
  m_io.fill_in_half_populated_serdes_dpa_leim_archgroups(m_die, m_serdes_dpa_map.get());
  m_io.fill_in_half_populated_sorvik_cb_leim_archgroups(m_die, m_cb_map.get());
  m_io.fill_in_half_populated_clkbuf_leim_archgroups(m_die);
  m_io.fill_in_half_populated_oct_leim_archgroups(m_die);
  if (m_hssi != nullptr) {
    m_hssi->FABGEN3_HSSI_BUILDER::fill_in_half_populated_hssi_interface_leim_archgroups(m_die, m_hssi_map.get());
    m_hssi->fill_in_hssi_interface_cmutestin_clkmux_archgroups(m_die, m_hssi_map.get());
  }
  if (m_dll != nullptr) m_dll->fill_in_half_populated_leim_archgroup(m_die, half_vio + 6);
  if (m_dqs_logic != nullptr) {
    m_dqs_logic->fill_in_half_populated_leim_archgroup(m_die, half_vio + 6, true);
    m_dqs_logic->fill_in_half_populated_leim_archgroup(m_die, hio_holes, false);
    m_dqs_logic->fill_in_half_populated_leim_heterogeneous_archgroup(m_die, group_type(436), -1, hio_holes, 0, false);
    m_dqs_logic->fill_in_half_populated_leim_archgroup(m_die, group_type(436), -1, 36, 12, true);
  }
}

// ---------------------------------------------------------------- the reader

bool FABGEN3_SORVIK_IO_BUILDER::read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  return read_rba_cram_io_routed(file, parser, die);
}

bool FABGEN3_SORVIK_IO_BUILDER::read_rba_cram_io_routed(FABGEN_RBA_FILE& file,
                                                        FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die) {
  CRAM_SESSION session(*this, file, parser, die);
  return session.read();
}
