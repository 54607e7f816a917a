#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix_io"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
// The BROMIX IO builder's RBA reading: the "$CRAM" reader with its clock-mux and LEIM lines
// and the fill-in of partly populated LEIM groups, the PLL input LEIM lines, and the "$CFF"
// reader with its DCD configuration, CFFCFG and CFFLVD lines. The other halves of the
// builder (pads, groups) live in fabgen3_bromix_io.cpp; reports of both carry its path, but
// those of the PLL input lines carry the PLL builder's.
#include <algorithm>
#include <cstring>
#include <string>

#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_dll.h"
#include "fabgen3_bromix_dqs_logic.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_bromix_pll.h"
#include "fabgen3_bromix_tsd.h"
#include "fabgen3_device_modes.h"
#include "fabgen3_hssi.h"
#include "fabgen3_index_cache_holders.h"
#include "fabgen3_input_cache_key.h"
#include "fabgen3_io_cram_runs.h"
#include "fabgen3_molta.h"
#include "fabgen3_molta_hssi.h"
#include "fabgen3_refused_tokens.h"
#include "fabgen3_reported_line.h"

namespace {

using BLOCK_TYPE = ASMDB_ARCH_GROUP_BLOCK_TYPE;
using CACHE = FABGEN_MUX_INDEX_CACHE;
using CACHE_LIST = MEM_VECTOR<FABGEN_MUX_INDEX_CACHE*>;
using PARSER = FABGEN_JEV_RBA_LINE_PARSER_WITH_Z;

constexpr BLOCK_TYPE block(int b) { return static_cast<BLOCK_TYPE>(b); }
constexpr ASMDB_ARCH_GROUP_TYPE group_type(int t) { return static_cast<ASMDB_ARCH_GROUP_TYPE>(t); }
constexpr DEV_ELEMENT_ENUM element(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
constexpr DEV_PAD_BOOL_DATA_ENUM pad_bool(int n) { return static_cast<DEV_PAD_BOOL_DATA_ENUM>(n); }

const BLOCK_TYPE NO_BLOCK = block(0);
const BLOCK_TYPE HIO_BLOCK = block(4);
const BLOCK_TYPE VIO_BLOCK = block(5);
const BLOCK_TYPE CLK_BLOCK = block(59);
const BLOCK_TYPE NEG_CLK_BLOCK = block(60);
const BLOCK_TYPE LVDS_PLL_BLOCK = block(42);
const BLOCK_TYPE GENERAL_PLL_BLOCK = block(44);
const BLOCK_TYPE SERDES_DPA_BLOCK = block(61);
const BLOCK_TYPE OCT_LOGIC_BLOCK = block(100);

const DEV_ELEMENT_ENUM PAD_SITE_ELEMENT = element(602);
const DEV_ELEMENT_ENUM SERDES_RX_ELEMENT = element(66);
const DEV_ELEMENT_ENUM SERDES_TX_ELEMENT = element(67);
const DEV_ELEMENT_ENUM OCT_LOGIC_ELEMENT = element(625);
const int SERDES_RX_Z = 125;
const int SERDES_TX_Z = 126;
const int OCT_LOGIC_Z = 124;
// Pad sites of one DPA channel's IO cells lie 31 apart in Z.
const unsigned DPA_IO_Z_STEP = 31;

// Reports of the PLL input lines are filed under the PLL builder's source.
const char* const PLL_SOURCE = "db/fabgen3/fabgen3_bromix_pll";

// A line index that names no LAB line ("VCC"), and the other "no index" answers.
constexpr unsigned NO_LINE = 0xFFFFFFFFu;
constexpr unsigned NO_INDEX = 0xFFFFFFFFu;
constexpr unsigned NUM_LEIM_INTERNAL_NODES = 3;
// A level-0 setting k is coded 1 << k in the map muxes.
constexpr unsigned MAX_LEVEL0_SETTINGS = 32;
constexpr int HOLE = -2;

// Sizes of the reader's cache arrays, and the least of each (the sibling builders may index
// up to their own counts).
constexpr unsigned NUM_GCLK_CACHES = 16;
constexpr unsigned NUM_QCLK_CACHES = 88;
constexpr unsigned NUM_TSD_CACHES = 6;
constexpr unsigned NUM_DLL_CACHES = 17;
constexpr unsigned NUM_DQS_LOGIC_CACHES = 23;
constexpr unsigned NUM_LEVELING_CACHES = 3;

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
// The trailing number of the last character alone: a port code.
unsigned last_digit(const std::string& text) {
  const char last[2] = {text.empty() ? '\0' : text.back(), '\0'};
  return static_cast<unsigned>(fabgen_get_index_from_string_at_end(last));
}

// Expected counts of the form `lines` - `less`: a count that would wrap is 0 (reported).
unsigned lines_less(unsigned lines, unsigned less, const char* path, const char* text) {
  if (!FABGEN3_CHECK_AT(path, lines >= less, text)) return 0;
  return lines - less;
}

// Whether the device asks for the logic-array block alone: then no IO group was made.
bool no_io_groups(const DEV_BASIC_INFO* basic_info) {
  return basic_info != nullptr && fabgen3_logic_block_only(basic_info);
}
// Whether a group that the build phase makes is there. A missing one is reported, but not on a
// device whose IO groups were never made, whose lines write nothing and say nothing more.
#define FABGEN3_FOUND_GROUP(GROUP, BASIC_INFO) \
  ((GROUP) != nullptr ? true : (no_io_groups(BASIC_INFO) ? false : (FABGEN3_REPORT("arch_group != NULL"), false)))

// Checked writes for positions that come from the file: outside the group's instances or
// the mux's bits they would land on another instance's or setting's bit, so they are
// reported (under `path`) and not written.
bool set_std_bit(const char* path, ASMDB_ARCH_GROUP_STD* group, int value, unsigned bit, unsigned instance,
                 unsigned slot) {
  if (!FABGEN3_CHECK_AT(path, instance < group->get_num_instances(), "instance < arch_group->get_num_instances()"))
    return false;
  const ASMDB_MUX* mux = group->get_mux(instance, slot);
  if (!FABGEN3_CHECK_AT(path, mux != nullptr, "mux != NULL")) return false;
  if (!FABGEN3_CHECK_AT(path, bit < mux->get_size(), "mux_bit < mux->get_size()")) return false;
  group->set_mux_bit_value(value, bit, instance, slot);
  return true;
}
bool set_dumb_bit(const char* path, ASMDB_ARCH_GROUP_DUMB* group, int value, unsigned instance) {
  if (!FABGEN3_CHECK_AT(path, instance < group->get_count(), "instance < arch_group->get_count()")) return false;
  group->set_bit_value(value, instance);
  return true;
}

// A first-stage LEIM bit: `address` as level-0 setting k of the instance, then for each
// internal node i whose line L is named (and not faulty) the record that L reaches the input
// through setting k and node i: in the group's aux (k) and selection (i) muxes (mapped
// shape), or as 1 << k and 1 << i in the map muxes of the instance's two stages
// (heterogeneous shape). A setting the level-0 mux lacks writes nothing; a line the line
// muxes lack is reported and not recorded.
void write_first_stage(const char* path, ASMDB_ARCH_GROUP_STD* group, unsigned instance, int address, unsigned k,
                       const unsigned* line_index, unsigned faulty_entries, bool mapped) {
  if (!FABGEN3_CHECK_AT(path, instance < group->get_num_instances(), "instance < arch_group->get_num_instances()"))
    return;
  const ASMDB_MUX* level0 = group->get_mux(instance, 0);
  if (!FABGEN3_CHECK_AT(path, level0 != nullptr, "mux != NULL")) return;
  if (!FABGEN3_CHECK_AT(path, k < level0->get_size() && k < MAX_LEVEL0_SETTINGS, "mux_index < level0_mux->get_size()"))
    return;
  group->set_mux_bit_value(address, k, instance, 0);

  ASMDB_MUX* line_mux_0 = nullptr;
  ASMDB_MUX* line_mux_1 = nullptr;
  if (mapped) {
    line_mux_0 = group->get_aux_mux(0);
    line_mux_1 = group->get_selection_mux(0);
    if (!FABGEN3_CHECK_AT(path, line_mux_0 != nullptr && line_mux_1 != nullptr,
                          "aux_mux != NULL && selection_mux != NULL"))
      return;
  } else {
    auto* stage_0 = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, 0));
    auto* stage_1 = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, 1));
    if (!FABGEN3_CHECK_AT(path, stage_0 != nullptr && stage_1 != nullptr, "heterogeneous_mux != NULL")) return;
    line_mux_0 = stage_0->get_mapping_mux();
    line_mux_1 = stage_1->get_mapping_mux();
  }
  for (unsigned i = 0; i < NUM_LEIM_INTERNAL_NODES; ++i) {
    const unsigned line = line_index[i];
    if (line == NO_LINE || (faulty_entries & (1u << i)) != 0) continue;
    if (!FABGEN3_CHECK_AT(path, line < line_mux_0->get_size() && line < line_mux_1->get_size(),
                          "line_index < mapping_mux->get_size()"))
      continue;
    if (mapped) {
      line_mux_0->set_bit_value(line, static_cast<int>(k));
      line_mux_1->set_bit_value(line, static_cast<int>(i));
    } else {
      line_mux_0->set_bit_value(line, static_cast<int>(1u << k));
      line_mux_1->set_bit_value(line, static_cast<int>(1u << i));
    }
  }
}

// The sibling builders of the owning family builder (BROMIX or MOLTA) that the readers hand
// lines to; all null without such an owner.
struct IO_OWNER {
  FABGEN3_BROMIX_UNIFIED_BUILDER* bromix = nullptr;
  FABGEN3_MOLTA_UNIFIED_BUILDER* molta = nullptr;
  FABGEN3_BROMIX_DLL_BUILDER* dll = nullptr;
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER* dqs_logic = nullptr;
  FABGEN3_BROMIX_TSD_BUILDER* tsd = nullptr;
  FABGEN3_BROMIX_CLOCKS_BUILDER* clocks = nullptr;
  // MOLTA only: the die has transceivers, and their builder.
  bool has_hssi = false;
  FABGEN3_MOLTA_HSSI_BUILDER* hssi = nullptr;

  bool found() const { return bromix != nullptr || molta != nullptr; }
  // The transceiver builder when the line's rules may reach it.
  FABGEN3_MOLTA_HSSI_BUILDER* transceivers() const { return molta != nullptr && has_hssi ? hssi : nullptr; }
  // The owner's calculate_serdes_dpa_indexes; false when there is no owner.
  bool calculate_serdes_dpa_indexes(const std::string& name, uint32_t* first, uint32_t* second) const {
    if (bromix != nullptr) {
      bromix->calculate_serdes_dpa_indexes(name, first, second);
      return true;
    }
    if (molta != nullptr) {
      molta->calculate_serdes_dpa_indexes(name, first, second);
      return true;
    }
    return false;
  }
};

// Asks both casts of the owner and takes the builders of the first family builder found.
IO_OWNER find_owner(FABGEN_UNIFIED_BUILDER* owner) {
  IO_OWNER o;
  if (owner == nullptr) return o;
  o.bromix = owner->cast_to_bromix_unified_builder();
  o.molta = owner->cast_to_molta_unified_builder();
  if (o.bromix != nullptr) {
    o.dll = o.bromix->m_dll_builder;
    o.dqs_logic = o.bromix->m_dqs_logic_builder;
    o.tsd = o.bromix->m_tsd_builder;
    o.clocks = o.bromix->m_clocks_builder;
  } else if (o.molta != nullptr) {
    o.dll = o.molta->m_dll_builder;
    o.dqs_logic = o.molta->m_dqs_logic_builder;
    o.tsd = o.molta->m_tsd_builder;
    o.clocks = o.molta->m_clocks_builder;
    o.has_hssi = o.molta->m_has_hssi;
    o.hssi = o.has_hssi ? o.molta->m_hssi_builder : nullptr;
  }
  return o;
}

// The caches by destination name, or by the key of what a line is read as, that the handlers
// create on first use, which one reader call owns.
using CACHE_MAP_HOLDER = FABGEN3_CACHE_MAP_HOLDER;

}  // namespace

// ================================================================ "$CRAM"

// One call of read_rba_cram_io. The constructor is the set-up (caches, counts, owner), the
// destructor the teardown (every cache); read() runs the three line groups and the fill-in
// phase between the two LEIM groups.
class FABGEN3_BROMIX_IO_BUILDER::CRAM_READER {
 public:
  CRAM_READER(FABGEN3_BROMIX_IO_BUILDER& io, FABGEN_RBA_FILE& file, PARSER* parser, ASMDB_DIE* die);
  ~CRAM_READER();
  CRAM_READER(const CRAM_READER&) = delete;
  CRAM_READER& operator=(const CRAM_READER&) = delete;

  // The lines-remain flag at the end.
  bool read();

 private:
  // ---- clock-mux lines
  void read_clkmux_line();
  void io_register_fast_mux(const std::string& destination, const std::string& source);
  void pll_feedback_fast_mux(const std::string& destination, const std::string& source, BLOCK_TYPE block_type,
                             const char* clock_source, const char* silent_source);
  void dpa_fast_mux(const std::string& destination, const std::string& source);

  // ---- LEIM lines
  void read_leim_1_line();
  void read_leim_2_line();
  void route_destination(const std::string& destination);
  void route_port(const std::string& port);
  void io_cell_destination(const std::string& destination);
  void dpa_destination(const std::string& dpa_name);
  void io_register_port(const std::string& port);
  void pll_destination(const std::string& destination, BLOCK_TYPE block_type);
  void transceiver_leim(const std::string& name);
  // The sibling handlers that a destination and a clock-mux node's port share.
  void dqs_logic_leim(const std::string& name);
  void oct_leim(const std::string& name);
  void cb_leim(const std::string& name);
  // Rule 1 of both routings: an unnamed horizontal LEIM above 63 belongs to the transceivers.
  bool unnamed_transceiver_leim(const std::string& name) const {
    return m_owner.molta != nullptr && m_owner.has_hssi && name == "NA" && !m_is_vio && m_leim_number > 63;
  }
  // The stage arguments of the line being routed: (line_index, 0) or (null, setting).
  unsigned* stage_lines() { return m_first_stage ? m_line_index : nullptr; }
  unsigned stage_setting() const { return m_first_stage ? 0 : m_setting; }
  unsigned stage_faulty() const { return m_first_stage ? m_faulty_entries : 0; }

  // ---- between the LEIM groups
  void fill_in_phase();

  FABGEN3_BROMIX_IO_BUILDER& m_io;
  FABGEN_RBA_FILE& m_file;
  PARSER* m_parser;
  ASMDB_DIE* m_die;
  bool m_more = true;
  IO_OWNER m_owner;

  // Counts of the set-up.
  unsigned m_num_hior_lablines = 0;
  unsigned m_num_vio_lablines = 0;
  unsigned m_half_vio_lablines = 0;
  unsigned m_hior_lablines_less_36 = 0;
  unsigned m_num_dqs_logic_blocks = 0;
  unsigned m_num_leveling_blocks = 0;

  // Index caches of the sibling builders' LEIM lines: the lists by block, which the builder
  // keeps, these few of one file, and the caches by destination name or input key.
  FABGEN3_IO_CRAM_CACHES& m_caches;
  CACHE m_oct_caches[3] = {CACHE(3), CACHE(3), CACHE(3)};
  CACHE m_tsd_caches[5] = {CACHE(3), CACHE(3), CACHE(3), CACHE(3), CACHE(3)};
  CACHE_MAP_HOLDER m_io_map, m_pll_map, m_cb_map, m_serdes_dpa_map, m_hssi_map;

  // The line being read; the strings keep their storage from line to line. Its record begins
  // with the line, before the reader's own checks, whose reports count for every handler.
  FABGEN3_REPORTED_LINE m_line_record;
  bool m_is_vio = false;
  bool m_first_stage = true;
  int m_rba_row = 0;
  int m_rba_col = 0;
  unsigned m_leim_number = 0;
  unsigned m_trailing = 0;
  std::string m_lab_line_names[NUM_LEIM_INTERNAL_NODES];
  std::string m_node_names[NUM_LEIM_INTERNAL_NODES];
  std::string m_destination;
  std::string m_source;
  std::string m_node_name;
  unsigned m_line_index[NUM_LEIM_INTERNAL_NODES] = {NO_LINE, NO_LINE, NO_LINE};
  // Bit n: node n's line was reported (beyond the limit, or no LAB line).
  unsigned m_faulty_entries = 0;
  unsigned m_labline_limit = 0;
  unsigned m_setting = 0;
  unsigned m_clkbuf_scratch = 0;
  std::string m_port;
  std::string m_schematic;
  std::string m_io_base;
  std::string m_pad_letter;
  DEV_LOCATION m_dpa_location;
};

namespace {

// The IO base name and pad letter of an IO register name: after the kind prefix of
// `prefix_length` characters, the base name runs up to the `suffix_length` characters that
// end the name, of which the first is the pad letter. False for a name too short for that.
bool cut_io_name(const std::string& name, unsigned prefix_length, unsigned suffix_length, std::string& io_base,
                 std::string& pad_letter) {
  if (name.size() < prefix_length + suffix_length || suffix_length == 0) return false;
  const std::size_t base_length = name.size() - prefix_length - suffix_length;
  io_base.assign(name, prefix_length, base_length);
  pad_letter.assign(name, prefix_length + base_length, 1);
  return true;
}

}  // namespace

FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::CRAM_READER(FABGEN3_BROMIX_IO_BUILDER& io, FABGEN_RBA_FILE& file,
                                                    PARSER* parser, ASMDB_DIE* die)
    : m_io(io), m_file(file), m_parser(parser), m_die(die), m_caches(io.m_cram_caches) {
  // Only this file's clock-mux lines give ports to its LEIM lines.
  io.release_port_info();
  // The information tree's device, constant and temp nodes; a missing node leaves nothing
  // to look below.
  ASMDB_DIRT* device_dirt = io.m_dirt != nullptr ? io.m_dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(63)) : nullptr;
  if (FABGEN3_CHECK(device_dirt != nullptr, "device_dirt != NULL")) {
    ASMDB_DIRT* constant_dirt = device_dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(27));
    if (FABGEN3_CHECK(constant_dirt != nullptr, "constant_dirt != NULL")) {
      FABGEN3_CHECK(constant_dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(232)) != nullptr, "temp_dirt != NULL");
      FABGEN3_CHECK(constant_dirt->get_child(static_cast<ASMDB_DIRT_TYPE>(233)) != nullptr, "temp_dirt != NULL");
    }
  }

  m_num_hior_lablines = fabgen_get_num_associated_lablines("HIOR");
  m_num_vio_lablines = fabgen_get_num_associated_lablines("VIO");
  m_half_vio_lablines = m_num_vio_lablines / 2;
  m_hior_lablines_less_36 = lines_less(m_num_hior_lablines, 36, FABGEN3_THIS_FILE, "num_hior_lablines >= 36");

  m_owner = find_owner(io.m_unified_builder);
  // The clock builder may index its caches up to its own buffer counts.
  const unsigned num_gclk_caches =
      std::max(NUM_GCLK_CACHES, m_owner.clocks != nullptr ? m_owner.clocks->m_num_gclks : 0u);
  const unsigned num_qclk_caches =
      std::max(NUM_QCLK_CACHES, m_owner.clocks != nullptr ? m_owner.clocks->m_num_qclks : 0u);
  m_caches.gclk_corein.prepare(num_gclk_caches);
  m_caches.gclk_enout.prepare(num_gclk_caches);
  m_caches.gclk_switch_0.prepare(num_gclk_caches);
  m_caches.gclk_switch_1.prepare(num_gclk_caches);
  m_caches.qclk_corein.prepare(num_qclk_caches);
  m_caches.qclk_enout.prepare(num_qclk_caches);
  // One cache per OCT block, at least ten.
  const unsigned num_oct_caches = io.num_oct_index_caches();
  m_caches.oct_enserusr.prepare(num_oct_caches);
  m_caches.oct_regscan.prepare(num_oct_caches);
  m_caches.oct_ser_data.prepare(num_oct_caches);
  m_caches.oct_logic.prepare(io.m_num_oct_logic_blocks);
  m_caches.tsd_offsetusr.prepare(NUM_TSD_CACHES);
  m_caches.dll.prepare(NUM_DLL_CACHES);

  if (m_owner.found())
    m_num_dqs_logic_blocks = m_owner.dqs_logic != nullptr ? m_owner.dqs_logic->get_num_dqs_logic_blocks() : 0;
  else
    FABGEN3_REPORT("Unified Builder Missing");
  m_caches.dqs_logic.prepare(NUM_DQS_LOGIC_CACHES * m_num_dqs_logic_blocks);
  if (m_owner.found())
    m_num_leveling_blocks = m_owner.dqs_logic != nullptr ? m_owner.dqs_logic->get_num_leveling_blocks() : 0;
  else
    FABGEN3_REPORT("Unified Builder Missing");
  m_caches.leveling.prepare(NUM_LEVELING_CACHES * m_num_leveling_blocks);
}

// The caches by block are emptied for the next file, the caches of the five maps deleted, the
// transceivers' last (the holders would free them all the same, in member order), then the
// ports the clock-mux lines stored are dropped.
FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::~CRAM_READER() {
  m_caches.empty();
  for (CACHE_MAP_HOLDER* holder : {&m_io_map, &m_pll_map, &m_cb_map, &m_serdes_dpa_map, &m_hssi_map}) holder->clear();
  m_io.release_port_info();
}

bool FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::read() {
  m_more = fabgen3_read_io_cram_runs(
      m_file, m_parser, m_more, [this] { read_clkmux_line(); }, [this] { read_leim_1_line(); },
      [this] { fill_in_phase(); }, [this] { read_leim_2_line(); });
  return m_more;
}

// ---------------------------------------------------------------- clock-mux lines

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::read_clkmux_line() {
  const FABGEN3_REFUSED_TOKENS refused(m_file);
  m_file >> m_destination >> m_source;
  // A line cut short writes nothing, stores no port and hands nothing on.
  if (refused.any()) return;
  m_line_record = FABGEN3_REPORTED_LINE();
  m_is_vio = m_parser->get_prefix() != "IH_CLKMUX";
  // The LEIM lines of a clock-mux node ask for the ports it feeds here.
  if (contains(m_source, "CLKMX"))
    m_io.put_port_info(m_source, m_parser->get_rba_y(), m_parser->get_rba_x(), m_destination);

  const std::string& destination = m_destination;
  const std::string& source = m_source;
  if (m_owner.molta != nullptr && destination == "NA" && !m_is_vio && m_owner.has_hssi &&
      FABGEN3_MOLTA_HSSI_BUILDER::is_tied_fast_input(source)) {
    if (FABGEN3_MOLTA_HSSI_BUILDER* hssi = m_owner.transceivers())
      hssi->handle_hssi_interface_clkmux(m_parser, m_die, destination, source, m_line_record.if_touched());
  } else if (destination == "NA") {
    // no mux behind it
  } else if (starts_with(destination, "RHIOREG") || starts_with(destination, "DHIOREG") ||
             starts_with(destination, "VIOREG")) {
    io_register_fast_mux(destination, source);
  } else if (starts_with(destination, "LRPLL")) {
    pll_feedback_fast_mux(destination, source, LVDS_PLL_BLOCK, "RCLK", "HCLK");
  } else if (starts_with(destination, "TBPLL")) {
    pll_feedback_fast_mux(destination, source, GENERAL_PLL_BLOCK, "VIOCLK", "VCLK");
  } else if (contains(destination, "RWLVLR")) {
    if (m_owner.dqs_logic != nullptr)
      m_owner.dqs_logic->handle_leveling_clkmux(m_parser, m_die, destination, source, m_is_vio);
  } else if (contains(destination, "DQS")) {
    if (m_owner.dqs_logic != nullptr)
      m_owner.dqs_logic->handle_dqs_logic_clkmux(m_parser, m_die, destination, source, m_is_vio);
  } else if (contains(destination, "DPA")) {
    dpa_fast_mux(destination, source);
  } else if (starts_with(destination, "CTRLBLK")) {
    m_io.handle_cb_clkmux(m_parser, m_die, destination, source);
  } else if (starts_with(destination, "OCT")) {
    m_io.handle_oct_fast_mux(m_parser, m_die, source);
  } else if (starts_with(destination, "HSS")) {
    FABGEN3_CHECK(!m_is_vio, "!is_vio");
    if (FABGEN3_MOLTA_HSSI_BUILDER* hssi = m_owner.transceivers())
      hssi->handle_hssi_interface_clkmux(m_parser, m_die, destination, source, m_line_record.if_touched());
  } else {
    CERR << "ERROR: Unsupported CLK Destination - " << destination << "\n";
    FABGEN3_REPORT("Unsupported CLK Destination");
  }
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::io_register_fast_mux(const std::string& destination,
                                                                  const std::string& source) {
  const unsigned port_code = last_digit(destination);
  // Pad letter, signal ("CLKIN", or "CLKOUT" and a digit) and port code end the name.
  unsigned suffix_length = 0;
  if (contains(destination, "CLKOUT")) {
    suffix_length = 9;
  } else if (contains(destination, "CLKIN")) {
    suffix_length = 7;
  } else {
    FABGEN3_REPORT("Unknown Fast Mux Destination");
    return;
  }
  const unsigned source_index = trailing_number(source);
  const unsigned prefix_length = m_is_vio ? 6 : 7;
  if (!cut_io_name(destination, prefix_length, suffix_length, m_io_base, m_pad_letter)) {
    FABGEN3_REPORT("iter != m_padname_gid_map.end()");
    return;
  }
  BLOCK_TYPE block_type = NO_BLOCK;
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  const int32_t io_index = m_io.calculate_io_gid_and_index(block_type, gid, port_code, m_io_base, m_pad_letter);
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return;
  m_io.handle_clk_mux_for_strict_io_locations(m_parser, m_die, source, destination, source_index,
                                              static_cast<unsigned>(io_index), block_type);
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::pll_feedback_fast_mux(const std::string& destination,
                                                                   const std::string& source, BLOCK_TYPE block_type,
                                                                   const char* clock_source,
                                                                   const char* silent_source) {
  const int32_t pll_index =
      m_io.m_rba_coord_map != nullptr ? m_io.m_rba_coord_map->calculate_leim_pll_index(destination) : -1;
  FABGEN3_CHECK(pll_index != -1, "pll_index != -1");
  if (!contains(source, clock_source)) {
    if (!contains(source, silent_source)) FABGEN3_REPORT("Unexpected PLL Fast Mux feedback input!");
    return;
  }
  // No PLL: no mux to write.
  if (pll_index < 0) return;
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(m_die, group_type(2315), -1, block_type);
  if (!FABGEN3_FOUND_GROUP(group, m_io.m_basic_info)) return;
  // The setting is the source's number itself.
  set_std_bit(FABGEN3_THIS_FILE, group, m_parser->get_cram_bit_address(), trailing_number(source),
              static_cast<unsigned>(pll_index), 0);
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::dpa_fast_mux(const std::string& destination, const std::string& source) {
  DEV_LOCATION& loc = m_dpa_location;
  loc[DEV_LOCATION_X] = m_parser->get_x();
  loc[DEV_LOCATION_Y] = m_parser->get_y();
  const unsigned z = trailing_number(destination);
  FABGEN3_CHECK(z < 4, "loc[DEV_LOCATION_Z] < 4");
  m_schematic.clear();
  m_io.convert_schematic_interface(z, false, m_schematic);
  // A number far beyond 3 finds no site (the product wraps, it does not overflow).
  loc[DEV_LOCATION_Z] = static_cast<int>(z * DPA_IO_Z_STEP);
  const DEV_ELEMENT_DESC* elem = m_io.m_basic_info->get_element_by_enum(PAD_SITE_ELEMENT);
  // Without the pad sites there is no IO to find; the transmitter step needs none.
  if (FABGEN3_CHECK(elem != nullptr, "elem != NULL")) {
    const unsigned gid = m_io.m_die_info->get_gid_at_location(loc, elem);
    BLOCK_TYPE block_type = NO_BLOCK;
    const int32_t io_index = m_io.calculate_io_type_and_index(gid, block_type);
    if (gid != DEV_ILLEGAL_GLOBAL_ID)
      m_io.handle_clk_mux_for_strict_io_locations(m_parser, m_die, source, m_schematic, trailing_number(source),
                                                  static_cast<unsigned>(io_index), block_type);
  }
  if (!contains(source, "HCLKMXIN") || !contains(destination, "IOREG_DPA")) return;
  uint32_t tx = 0;
  uint32_t rx = 0;
  if (!m_owner.calculate_serdes_dpa_indexes(destination, &tx, &rx)) {
    FABGEN3_REPORT("Unified Builder Missing");
    return;
  }
  // The clock select belongs to the transmitter groups, which count transmitter channels: a
  // place without one has no bit to set.
  if (tx != NO_INDEX) m_io.handle_tx_clkmux(m_parser, m_die, destination, tx);
}

// ---------------------------------------------------------------- LEIM lines

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::read_leim_1_line() {
  const FABGEN3_REFUSED_TOKENS refused(m_file);
  m_file >> m_leim_number;
  for (unsigned i = 0; i < NUM_LEIM_INTERNAL_NODES; ++i) m_file >> m_lab_line_names[i] >> m_node_names[i];
  m_file >> m_destination >> m_trailing;
  // A token the file refused or could not give: the line writes nothing and numbers no triple.
  if (refused.any()) return;
  m_line_record = FABGEN3_REPORTED_LINE();
  m_first_stage = true;
  m_is_vio = m_parser->get_prefix() != "IH_LEIM_1";
  m_labline_limit = m_is_vio ? m_num_vio_lablines : m_num_hior_lablines;
  m_rba_row = m_parser->get_rba_y();
  m_rba_col = m_parser->get_rba_x();

  // Every line starts from "no line" at each node: a node the line does not name reaches
  // nothing.
  for (unsigned& line : m_line_index) line = NO_LINE;
  m_faulty_entries = 0;
  if (!fabgen3_decode_io_leim_pairs(m_lab_line_names, m_node_names, m_labline_limit, NO_LINE, m_line_index,
                                    m_faulty_entries))
    return;
  route_destination(m_destination);
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::read_leim_2_line() {
  const FABGEN3_REFUSED_TOKENS refused(m_file);
  m_file >> m_leim_number >> m_node_name >> m_destination >> m_trailing;
  // A token the file refused or could not give: the line writes nothing.
  if (refused.any()) return;
  m_line_record = FABGEN3_REPORTED_LINE();
  m_first_stage = false;
  m_is_vio = m_parser->get_prefix() != "IH_LEIM_2";
  m_rba_row = m_parser->get_rba_y();
  m_rba_col = m_parser->get_rba_x();
  m_setting = trailing_number(m_node_name);
  route_destination(m_destination);
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::route_destination(const std::string& destination) {
  if (unnamed_transceiver_leim(destination)) {
    transceiver_leim(destination);
  } else if (destination == "NA") {
    // no LEIM behind it
  } else if (starts_with(destination, "RHIOREG") || starts_with(destination, "DHIOREG") ||
             starts_with(destination, "VIOREG")) {
    io_cell_destination(destination);
  } else if (starts_with(destination, "DPA")) {
    dpa_destination(destination);
  } else if (starts_with(destination, "LRPLL")) {
    pll_destination(destination, LVDS_PLL_BLOCK);
  } else if (starts_with(destination, "TBPLL")) {
    pll_destination(destination, GENERAL_PLL_BLOCK);
  } else if (starts_with(destination, "DLL")) {
    FABGEN3_CHECK(m_is_vio, "is_vio");
    if (m_owner.dll == nullptr) return;
    if (m_first_stage)
      m_owner.dll->handle_dll_input_leim_1(m_parser, m_die, destination, m_lab_line_names, m_node_names, m_line_index,
                                           m_caches.dll.list(), m_num_vio_lablines);
    else
      m_owner.dll->handle_dll_input_leim_2(m_parser, m_die, destination, m_node_name);
  } else if (starts_with(destination, "HCLKNETWK") || starts_with(destination, "VCLKNETWK") ||
             starts_with(destination, "CCLKNETWK")) {
    if (m_owner.clocks == nullptr) return;
    m_owner.clocks->handle_clkbuf_interface_leim(
        m_parser, m_die, destination, m_leim_number, stage_lines(), stage_setting(), m_caches.gclk_corein.data(),
        m_caches.qclk_corein.data(), m_caches.gclk_enout.data(), m_caches.qclk_enout.data(),
        m_caches.gclk_switch_0.data(), m_caches.gclk_switch_1.data(), m_clkbuf_scratch, stage_faulty());
  } else if (starts_with(destination, "HCLKMX") || starts_with(destination, "VCLKMX")) {
    // The ports the clock-mux lines named with this node at this place, each handled alone.
    for (int port_index = 0; port_index < 2; ++port_index) {
      m_port = "NA";
      m_io.get_port_info(destination, m_rba_row, m_rba_col, port_index, m_port);
      route_port(m_port);
    }
  } else if (starts_with(destination, "DQS")) {
    dqs_logic_leim(destination);
  } else if (starts_with(destination, "OCT")) {
    oct_leim(destination);
  } else if (starts_with(destination, "TSD")) {
    if (m_owner.tsd == nullptr) return;
    m_owner.tsd->handle_tsd_interface_leim(m_parser, m_die, destination, m_leim_number, stage_lines(), stage_setting(),
                                           m_tsd_caches[0], m_tsd_caches[1], m_tsd_caches[2], m_tsd_caches[3],
                                           m_tsd_caches[4], m_caches.tsd_offsetusr.data());
  } else if (starts_with(destination, "CTRLBLK") || starts_with(destination, "VOLTREG") ||
             starts_with(destination, "BGEN_CTRL")) {
    cb_leim(destination);
  } else if (starts_with(destination, "IOS2PLOAD")) {
    m_io.handle_oct_s2pload_interface_leim(m_parser, m_die, destination, m_leim_number, stage_lines(), stage_setting(),
                                           m_caches.oct_logic.data());
  } else if (starts_with(destination, "HSS")) {
    FABGEN3_CHECK(!m_is_vio, "!is_vio");
    transceiver_leim(destination);
  } else {
    CERR << "ERROR: Unsupported LEIM destination - " << destination << "\n";
    FABGEN3_REPORT("Unsupported LEIM destination");
  }
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::route_port(const std::string& port) {
  if (unnamed_transceiver_leim(port)) {
    transceiver_leim(port);
  } else if (port == "NA") {
    // an empty slot
  } else if (starts_with(port, "RHIOREG") || starts_with(port, "DHIOREG") || starts_with(port, "VIOREG")) {
    io_register_port(port);
  } else if (starts_with(port, "LRPLL") || starts_with(port, "TBPLL")) {
    // the PLL feedback muxes have no LEIM
  } else if (contains(port, "RWLVLR")) {
    if (m_owner.dqs_logic == nullptr) return;
    if (m_first_stage)
      m_owner.dqs_logic->handle_leveling_input_leim_1(m_parser, m_die, port, m_line_index, m_caches.leveling.list(),
                                                      m_labline_limit, m_is_vio);
    else
      m_owner.dqs_logic->handle_leveling_input_leim_2(m_parser, m_die, port, m_setting, m_is_vio);
  } else if (contains(port, "DQS")) {
    dqs_logic_leim(port);
  } else if (contains(port, "DPA")) {
    dpa_destination(port);
  } else if (starts_with(port, "CTRLBLK")) {
    cb_leim(port);
  } else if (starts_with(port, "OCT")) {
    oct_leim(port);
  } else if (starts_with(port, "HSS")) {
    FABGEN3_CHECK(!m_is_vio, "!is_vio");
    transceiver_leim(port);
  } else {
    CERR << "ERROR: Unsupported CLK Destination - " << port << "\n";
    FABGEN3_REPORT("Unsupported CLK Destination");
  }
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::transceiver_leim(const std::string& name) {
  // Without transceivers there is no group for the line.
  FABGEN3_MOLTA_HSSI_BUILDER* hssi = m_owner.transceivers();
  if (hssi == nullptr) return;
  hssi->handle_hssi_interface_leim(m_parser, m_die, name, m_leim_number, m_hssi_map.get(), stage_lines(),
                                   stage_setting(), stage_faulty(), m_line_record.if_touched());
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::dqs_logic_leim(const std::string& name) {
  if (m_owner.dqs_logic == nullptr) return;
  if (m_first_stage)
    m_owner.dqs_logic->handle_dqs_logic_input_leim_1(m_parser, m_die, name, m_line_index, m_caches.dqs_logic.list(),
                                                     m_labline_limit, m_is_vio);
  else
    m_owner.dqs_logic->handle_dqs_logic_input_leim_2(m_parser, m_die, name, m_setting, m_is_vio);
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::oct_leim(const std::string& name) {
  m_io.handle_oct_interface_leim(m_parser, m_die, name, m_leim_number, stage_lines(), stage_setting(), &m_oct_caches[0],
                                 &m_oct_caches[1], &m_oct_caches[2], m_caches.oct_regscan.data(),
                                 m_caches.oct_enserusr.data(), m_caches.oct_ser_data.data());
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::cb_leim(const std::string& name) {
  m_io.handle_cb_interface_leim(m_parser, m_die, NO_INDEX, name, m_cb_map.get(), stage_lines(), stage_setting());
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::io_cell_destination(const std::string& destination) {
  BLOCK_TYPE block_type = NO_BLOCK;
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  const unsigned port_code = last_digit(destination);
  // Pad letter, signal and port code end the name; without a known signal the pad letter
  // is the last character.
  unsigned suffix_length = 1;
  if (contains(destination, "NIOD")) {
    suffix_length = 8 + 2;
  } else if (contains(destination, "NOE")) {
    suffix_length = 4 + 2;
  } else if (contains(destination, "NACLR") || contains(destination, "NSCLR") || contains(destination, "NCEIN")) {
    suffix_length = 5 + 2;
  } else if (contains(destination, "NCEOUT")) {
    suffix_length = 6 + 2;
  } else {
    FABGEN3_REPORT("Unknown LEIM Destination");
  }
  const unsigned prefix_length = m_is_vio ? 6 : 7;
  int32_t io_index = -1;
  if (cut_io_name(destination, prefix_length, suffix_length, m_io_base, m_pad_letter))
    io_index = m_io.calculate_io_gid_and_index(block_type, gid, port_code, m_io_base, m_pad_letter);
  else
    FABGEN3_REPORT("iter != m_padname_gid_map.end()");
  // The line names the cell's input: it is numbered in that input's cache, whichever kind
  // prefix the name has.
  m_io.handle_leim_for_io(m_is_vio, m_parser, m_die, destination, stage_lines(), stage_setting(),
                          static_cast<unsigned>(io_index), block_type, gid, m_io_map.get(), FABGEN3_IO_CELL_OWN_CACHE,
                          stage_faulty());
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::dpa_destination(const std::string& dpa_name) {
  DEV_LOCATION& loc = m_dpa_location;
  loc[DEV_LOCATION_X] = m_parser->get_x();
  loc[DEV_LOCATION_Y] = m_parser->get_y();
  const unsigned z = trailing_number(dpa_name);
  m_schematic.clear();
  m_io.convert_schematic_interface(z, false, m_schematic);
  const unsigned func_index = trailing_number(m_schematic);
  FABGEN3_CHECK(func_index < 4, "func_index < 4");
  loc[DEV_LOCATION_Z] = static_cast<int>(func_index * DPA_IO_Z_STEP);
  const DEV_ELEMENT_DESC* elem = m_io.m_basic_info->get_element_by_enum(PAD_SITE_ELEMENT);
  // Without the pad sites no IO is found (the IO-cell handler writes nothing for block type 0).
  const unsigned gid = FABGEN3_CHECK(elem != nullptr, "elem != NULL") ? m_io.m_die_info->get_gid_at_location(loc, elem)
                                                                      : DEV_ILLEGAL_GLOBAL_ID;
  BLOCK_TYPE block_type = NO_BLOCK;
  const int32_t io_index = m_io.calculate_io_type_and_index(gid, block_type);
  // The IO cell's triples are numbered in the cache of what the line is read as here, its place
  // and the name's trailing number: a name read so however it is spelt (text after the DPA
  // name, a number written with a leading zero) takes that input's settings.
  std::string key;
  m_io.handle_leim_for_io(m_is_vio, m_parser, m_die, m_schematic, stage_lines(), stage_setting(),
                          static_cast<unsigned>(io_index), block_type, gid, m_io_map.get(),
                          fabgen3_dpa_io_cell_key(key, loc[DEV_LOCATION_X], loc[DEV_LOCATION_Y], z), stage_faulty());

  uint32_t first = 0;
  uint32_t second = 0;
  if (!m_owner.calculate_serdes_dpa_indexes(dpa_name, &first, &second)) {
    FABGEN3_REPORT("Unified Builder Missing");
    return;
  }
  // The receiver (element 66) first, the transmitter (67) second.
  m_io.handle_serdes_dpa_interface_leim(m_parser, m_die, second, first, SERDES_DPA_BLOCK, dpa_name,
                                        m_serdes_dpa_map.get(), stage_lines(), stage_setting(), stage_faulty());
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::io_register_port(const std::string& port) {
  const unsigned port_code = last_digit(port);
  unsigned suffix_length = 9;
  if (contains(port, "CLKOUT")) {
    suffix_length = 9;
  } else if (contains(port, "CLKIN")) {
    suffix_length = 7;
  } else {
    FABGEN3_REPORT("Unknown Fast Mux Destination");
  }
  const unsigned prefix_length = m_is_vio ? 6 : 7;
  if (!cut_io_name(port, prefix_length, suffix_length, m_io_base, m_pad_letter)) {
    FABGEN3_REPORT("iter != m_padname_gid_map.end()");
    return;
  }
  BLOCK_TYPE block_type = NO_BLOCK;
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  const int32_t io_index = m_io.calculate_io_gid_and_index(block_type, gid, port_code, m_io_base, m_pad_letter);
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return;
  // Numbered in the cache of the cell input the port names, as the cell's own lines are.
  m_io.handle_leim_for_io(m_is_vio, m_parser, m_die, port, stage_lines(), stage_setting(),
                          static_cast<unsigned>(io_index), block_type, gid, m_io_map.get(), FABGEN3_IO_CELL_OWN_CACHE,
                          stage_faulty());
}

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::pll_destination(const std::string& destination, BLOCK_TYPE block_type) {
  const int32_t pll_index =
      m_io.m_rba_coord_map != nullptr ? m_io.m_rba_coord_map->calculate_leim_pll_index(destination) : -1;
  // No PLL: no instance to write.
  if (!FABGEN3_CHECK(pll_index != -1, "pll_index != -1") || pll_index < 0) return;
  m_io.handle_pll_interface_leim(m_parser, m_die, static_cast<unsigned>(pll_index), block_type, destination,
                                 m_pll_map.get(), stage_lines(), stage_setting(), stage_faulty());
}

// ---------------------------------------------------------------- fill-in phase

namespace {

// The LEIM groups of an IO cell with the holes (LAB lines no line reaches) and missing
// level-0 settings the vertical rows' groups must show; the other rows expect
// num_hior_lablines - 36 holes and no missing setting.
enum VIO_HOLES : unsigned { HALF_VIO_LABLINES = 0xFFFFFFFFu };
struct IO_FILL_ROW {
  int type;
  int index;
  unsigned vio_holes;  // or HALF_VIO_LABLINES
  unsigned vio_missing;
};
// clang-format off
const IO_FILL_ROW IO_FILL_ROWS[] = {
  // type index  vio holes          vio missing
  {248,  0,      12,                8},   // MIO_LABLINE_TO_DATA0
  {248,  1,      12,                8},   // MIO_LABLINE_TO_DATA1
  {248,  2,      12,                8},   // MIO_LABLINE_TO_DATA2
  {248,  3,      12,                8},   // MIO_LABLINE_TO_DATA3
  {251,  -1,     HALF_VIO_LABLINES, 8},   // MIO_LABLINE_TO_CLR
  {252,  -1,     HALF_VIO_LABLINES, 8},   // MIO_LABLINE_TO_SCLR
  {257,  -1,     HALF_VIO_LABLINES, 8},   // MIO_LABLINE_TO_OUTREG_CE
  {256,  -1,     HALF_VIO_LABLINES, 8},   // MIO_LABLINE_TO_OUTREG_CE
  {253,  -1,     HALF_VIO_LABLINES, 8},   // MIO_LABLINE_TO_INREG_CE
  {255,  0,      HALF_VIO_LABLINES, 8},   // MIO_LABLINE_TO_OE
  {255,  1,      HALF_VIO_LABLINES, 8},   // MIO_LABLINE_TO_OE
  {254,  -1,     6,                 10},  // MIO_LABLINE_TO_INREG_CLK
  {258,  0,      6,                 12},  // MIO_LABLINE_TO_OUTREG_CLK
  {258,  1,      0,                 12},  // MIO_LABLINE_TO_OUTREG_CLK
};
// clang-format on

}  // namespace

void FABGEN3_BROMIX_IO_BUILDER::CRAM_READER::fill_in_phase() {
  m_io.m_fill_in_groups.start_pass();
  // A device that asks for the logic-array block alone has no interface group to complete;
  // the PLL fill-in still checks its lines.
  if (no_io_groups(m_io.m_basic_info)) {
    m_io.fill_in_half_populated_pll_leim_archgroups(m_die, m_pll_map.get());
    return;
  }
  const unsigned num_hio = static_cast<unsigned>(m_io.m_gid_to_hio_index_map.size());
  const unsigned num_vio = static_cast<unsigned>(m_io.m_gid_to_vio_index_map.size());
  const unsigned num_clk = static_cast<unsigned>(m_io.m_gid_to_clk_index_map.size());
  const unsigned num_neg_clk = static_cast<unsigned>(m_io.m_gid_to_neg_clk_index_map.size());
  for (const IO_FILL_ROW& row : IO_FILL_ROWS) {
    const ASMDB_ARCH_GROUP_TYPE type = group_type(row.type);
    const unsigned vio_holes = row.vio_holes == HALF_VIO_LABLINES ? m_half_vio_lablines : row.vio_holes;
    m_io.fill_in_half_populated_leim_heterogeneous_archgroup(m_die, type, row.index, HIO_BLOCK, num_hio,
                                                             m_hior_lablines_less_36, 0);
    m_io.fill_in_half_populated_leim_archgroup(m_die, type, row.index, VIO_BLOCK, num_vio, vio_holes, row.vio_missing);
    m_io.fill_in_half_populated_leim_heterogeneous_archgroup(m_die, type, row.index, CLK_BLOCK, num_clk,
                                                             m_hior_lablines_less_36, 0);
    m_io.fill_in_half_populated_leim_heterogeneous_archgroup(m_die, type, row.index, NEG_CLK_BLOCK, num_neg_clk,
                                                             m_hior_lablines_less_36, 0);
  }
  m_io.fill_in_half_populated_pll_leim_archgroups(m_die, m_pll_map.get());
  m_io.fill_in_half_populated_serdes_dpa_leim_archgroups(m_die, m_serdes_dpa_map.get());
  m_io.fill_in_half_populated_cb_leim_archgroups(m_die, m_cb_map.get());
  m_io.fill_in_half_populated_clkbuf_leim_archgroups(m_die);
  m_io.fill_in_half_populated_oct_leim_archgroups(m_die);
  m_io.fill_in_half_populated_tsd_leim_archgroups(m_die);
  // Transceivers whose interface groups were never built on this die (device 424) leave
  // nothing to complete.
  FABGEN3_MOLTA_HSSI_BUILDER* hssi = m_owner.transceivers();
  if (hssi != nullptr && hssi->interface_groups_built(m_die)) {
    hssi->fill_in_half_populated_hssi_interface_leim_archgroups(m_die, m_hssi_map.get());
    hssi->fill_in_hssi_interface_cmutestin_clkmux_archgroups(m_die, m_hssi_map.get());
  }
  if (m_owner.dll != nullptr) m_owner.dll->fill_in_half_populated_leim_archgroup(m_die, m_half_vio_lablines + 6);
  if (m_owner.dqs_logic != nullptr) {
    m_owner.dqs_logic->fill_in_half_populated_leim_archgroup(m_die, m_half_vio_lablines + 6, true);
    m_owner.dqs_logic->fill_in_half_populated_leim_archgroup(m_die, m_hior_lablines_less_36, false);
  }
}

// ---------------------------------------------------------------- the reader's methods

bool FABGEN3_BROMIX_IO_BUILDER::read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                 ASMDB_DIE* die) {
  CRAM_READER reader(*this, file, parser, die);
  return reader.read();
}

void FABGEN3_BROMIX_IO_BUILDER::handle_clk_mux_for_strict_io_locations(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                                       ASMDB_DIE* die, const std::string& source,
                                                                       const std::string& destination,
                                                                       unsigned source_index, unsigned io_index,
                                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  // Setting 0 is the clock-mux input, k + 1 the clock source numbered k.
  bool setting_known = true;
  unsigned setting = 0;
  if (contains(source, "CLKMXIN")) {
    setting = 0;
  } else if (contains(source, "CLK")) {
    setting = source_index + 1;
  } else {
    FABGEN3_REPORT("unsupported IO CLK MUX source node");
    setting_known = false;
  }
  int type = 0;
  int index = -1;
  if (contains(destination, "CLKIN")) {
    type = 259;
  } else if (contains(destination, "CLKOUT0")) {
    type = 260;
    index = 0;
  } else if (contains(destination, "CLKOUT1")) {
    type = 260;
    index = 1;
  } else {
    FABGEN3_REPORT("unsupported IO CLK MUX type");
    return;
  }
  // Without a setting the bit has no place in the mux.
  if (!setting_known) return;
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(type), index, block_type);
  if (!FABGEN3_FOUND_GROUP(group, m_basic_info)) return;
  set_std_bit(FABGEN3_THIS_FILE, group, parser->get_cram_bit_address(), setting, io_index, 0);
}

namespace {

// An IO cell input: the text its signal name contains, its group(s) and, on a vertical row,
// the key of the index cache that all cells of the row share.
struct IO_LEIM_SIGNAL {
  const char* text;
  int type;  // 0: no group
  int index;
  int second_type;  // 0: none; index -1
  std::string vio_cache_key;
};
// In the order they are tested: the first text found decides.
// clang-format off
const IO_LEIM_SIGNAL IO_LEIM_SIGNALS[] = {
  {"CLKIN",    254, -1, 0,   "MIO_LABLINE_TO_INREG_CLK"},
  {"NCEIN",    253, -1, 0,   "MIO_LABLINE_TO_INREG_CE"},
  {"NIOD0OUT", 248, 0,  0,   "MIO_LABLINE_TO_DATA0"},
  {"NIOD1OUT", 248, 1,  0,   "MIO_LABLINE_TO_DATA1"},
  {"NIOD2OUT", 248, 2,  0,   "MIO_LABLINE_TO_DATA2"},
  {"NIOD3OUT", 248, 3,  0,   "MIO_LABLINE_TO_DATA3"},
  {"CLKOUT1",  258, 1,  0,   "MIO_LABLINE_TO_OUTREG_CLK"},
  {"IOPCLK0",  0,   -1, 0,   ""},
  {"NOE0",     255, 0,  0,   "MIO_LABLINE_TO_OE"},
  {"NCEOUT",   257, -1, 256, "MIO_LABLINE_TO_OUTREG_CE"},
  {"NOE1",     255, 1,  0,   "MIO_LABLINE_TO_OE"},
  {"NACLR",    251, -1, 0,   "MIO_LABLINE_TO_CLR"},
  {"NSCLR",    252, -1, 0,   "MIO_LABLINE_TO_SCLR"},
  {"CLKOUT0",  258, 0,  0,   "MIO_LABLINE_TO_OUTREG_CLK"},
};
// clang-format on
constexpr std::size_t NUM_IO_LEIM_SIGNALS = sizeof IO_LEIM_SIGNALS / sizeof IO_LEIM_SIGNALS[0];

}  // namespace

void FABGEN3_BROMIX_IO_BUILDER::handle_leim_for_io(bool is_vio, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                   ASMDB_DIE* die, const std::string& signal_name,
                                                   const unsigned* line_index, unsigned setting, unsigned io_index,
                                                   const ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, const unsigned& gid,
                                                   FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map,
                                                   const std::string& cache_key, unsigned faulty_entries) {
  (void)gid;
  if (block_type == NO_BLOCK) return;
  if (contains(signal_name, "DQS_BUS")) return;
  std::size_t row = 0;
  while (row < NUM_IO_LEIM_SIGNALS && !contains(signal_name, IO_LEIM_SIGNALS[row].text)) ++row;
  if (row == NUM_IO_LEIM_SIGNALS) {
    CERR << signal_name << std::endl;
    FABGEN3_REPORT("Error in RBA file");
    return;
  }
  const IO_LEIM_SIGNAL* signal = &IO_LEIM_SIGNALS[row];
  if (signal->type == 0) return;

  const struct {
    int type;
    int index;
  } targets[2] = {{signal->type, signal->index}, {signal->second_type, -1}};
  const int address = parser->get_cram_bit_address();
  // The vertical row's numbering of the input, the caller's, or the input's own at this cell;
  // made for a first-stage line, the one that numbers a triple.
  std::string input_key;
  const std::string* key = nullptr;
  for (const auto& target : targets) {
    if (target.type == 0) break;
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(target.type), target.index, block_type);
    // A pad of a block type without IO groups (JTAG, dedicated programming).
    if (!FABGEN3_FOUND_GROUP(group, m_basic_info)) continue;
    if (line_index == nullptr) {
      set_std_bit(FABGEN3_THIS_FILE, group, address, setting, io_index, 1);
      continue;
    }
    if (!FABGEN3_CHECK(index_cache_map != nullptr, "index_cache_map != NULL")) return;
    if (key == nullptr)
      key = &fabgen3_io_cell_cache_key(input_key, is_vio, signal->vio_cache_key, cache_key, block_type, io_index,
                                       signal->type, signal->index);
    FABGEN_MUX_INDEX_CACHE* cache = fabgen3_lookup_io_index_cache(*key, *index_cache_map);
    write_first_stage(FABGEN3_THIS_FILE, group, io_index, address, cache->get_mux_index(line_index), line_index,
                      faulty_entries, is_vio);
  }
}

// ---------------------------------------------------------------- PLL input lines

FABGEN_MUX_INDEX_CACHE* fabgen3_lookup_pll_index_cache(const std::string& key,
                                                       FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map) {
  return fabgen3_lookup_io_index_cache(key, *index_cache_map);
}

void FABGEN3_BROMIX_IO_BUILDER::handle_pll_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                                          unsigned pll_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                          const std::string& name,
                                                          FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map,
                                                          const unsigned* line_indices, unsigned setting,
                                                          unsigned faulty_entries) {
  // "SCANCLKEN" is tested before "SCANCLK" and "CLKEN", which it contains.
  const FABGEN3_PLL_INPUT_SIGNAL* signal = fabgen3_find_pll_input_signal_by_group_order(name.c_str());
  ASMDB_ARCH_GROUP_STD* group = nullptr;
  int index = -1;
  if (signal != nullptr) {
    if (signal->bromix_max_index >= 0) {
      const unsigned bus_index = trailing_number(name);
      if (signal->bromix_max_index == 3)
        FABGEN3_CHECK_AT(PLL_SOURCE, bus_index <= 3, "bus_index >=0 && bus_index <=3");
      else
        FABGEN3_CHECK_AT(PLL_SOURCE, bus_index <= 5, "bus_index >=0 && bus_index <=5");
      index = static_cast<int>(bus_index);
    }
    group = fabgen_find_arch_group_std(die, signal->bromix_group_type, index, block_type);
  }
  if (!FABGEN3_CHECK_AT(PLL_SOURCE, group != nullptr, "arch_group != NULL")) return;
  const int address = parser->get_cram_bit_address();
  if (line_indices == nullptr) {
    set_std_bit(PLL_SOURCE, group, address, setting, pll_index, 1);
    return;
  }
  if (!FABGEN3_CHECK_AT(PLL_SOURCE, index_cache_map != nullptr, "index_cache_map != NULL")) return;
  // One cache per input of a PLL, keyed by what the line is read as (the PLL, the signal, its
  // bus bit): a name read as the input however it is spelt, with text after the input's name
  // ("LRPLLR6C1CLKEN1_X") or a number written with a leading zero ("LRPLLR6C1CLKEN00"), numbers
  // its triples in the input's own cache, so that its settings are the input's and replace no
  // other line's.
  std::string key;
  fabgen3_input_cache_key(key, FABGEN3_PLL_INPUT_KEY, {block_type, pll_index, signal->id, index});
  FABGEN_MUX_INDEX_CACHE* cache = fabgen3_lookup_pll_index_cache(key, index_cache_map);
  write_first_stage(PLL_SOURCE, group, pll_index, address, cache->get_mux_index(line_indices), line_indices,
                    faulty_entries, false);
}

void FABGEN3_BROMIX_IO_BUILDER::fill_in_half_populated_pll_leim_archgroups(
    ASMDB_DIE* die, FABGEN3_IO_INDEX_CACHE_MAP* index_cache_map) {
  const unsigned hior_lines = fabgen_get_num_associated_lablines("HIOR");
  const unsigned vio_lines = fabgen_get_num_associated_lablines("VIO");
  const unsigned num_lvds = m_rba_coord_map != nullptr ? m_rba_coord_map->get_num_lvds_plls() : 0;
  const unsigned num_general = m_rba_coord_map != nullptr ? m_rba_coord_map->get_num_general_plls() : 0;
  // One cache per input of every PLL that the first-stage lines named.
  const std::size_t num_caches = index_cache_map != nullptr ? index_cache_map->size() : 0;
  FABGEN3_CHECK_AT(PLL_SOURCE,
                   num_caches == std::size_t{num_lvds} * NUM_BROMIX_LVDS_PLL_LEIM_SIGNALS +
                                     std::size_t{NUM_BROMIX_GENERAL_PLL_LEIM_SIGNALS} * num_general,
                   "index_cache_map->size() == "
                   "(m_rba_coord_map->get_num_lvds_plls()*NUM_BROMIX_LVDS_PLL_LEIM_SIGNALS + "
                   "NUM_BROMIX_GENERAL_PLL_LEIM_SIGNALS*m_rba_coord_map->get_num_general_plls())");
  // A device that asks for the logic-array block alone has no PLL group to complete.
  if (no_io_groups(m_basic_info)) return;
  // Twelve level-0 settings of three lines over the LVDS PLLs' lines, eight over the
  // general PLLs'.
  const unsigned lvds_holes = lines_less(hior_lines, 36, PLL_SOURCE, "num_hior_lablines >= 36");
  const unsigned general_holes = lines_less(vio_lines, 24, PLL_SOURCE, "num_vio_lablines >= 24");
  const int unindexed[] = {746, 745, 744, 761, 758, 760, 759, 755, 754};
  for (const int type : unindexed)
    fill_in_half_populated_leim_heterogeneous_archgroup(die, group_type(type), -1, LVDS_PLL_BLOCK, num_lvds, lvds_holes,
                                                        0);
  for (const int type : unindexed)
    fill_in_half_populated_leim_heterogeneous_archgroup(die, group_type(type), -1, GENERAL_PLL_BLOCK, num_general,
                                                        general_holes, 0);
  for (int index = 0; index <= 1; ++index)
    fill_in_half_populated_leim_heterogeneous_archgroup(die, group_type(2311), index, LVDS_PLL_BLOCK, num_lvds,
                                                        lvds_holes, 0);
  for (int index = 0; index <= 5; ++index)
    fill_in_half_populated_leim_heterogeneous_archgroup(die, group_type(2311), index, GENERAL_PLL_BLOCK, num_general,
                                                        general_holes, 0);
  for (int index = 0; index <= 3; ++index) {
    fill_in_half_populated_leim_heterogeneous_archgroup(die, group_type(757), index, LVDS_PLL_BLOCK, num_lvds,
                                                        lvds_holes, 0);
    fill_in_half_populated_leim_heterogeneous_archgroup(die, group_type(757), index, GENERAL_PLL_BLOCK, num_general,
                                                        general_holes, 0);
  }
}

// ================================================================ "$CFF"

bool FABGEN3_BROMIX_IO_BUILDER::read_rba_cff_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                ASMDB_DIE* die) {
  bool more = true;
  const IO_OWNER owner = find_owner(m_unified_builder);
  // Without an owner the DQS-logic, DLL and leveling lines have no reader here; they are left
  // to the section's chain.
  if (!owner.found()) FABGEN3_REPORT("Unified Builder Missing");
  std::string bit_name;
  std::string io_name;
  std::string dropped;
  unsigned port_code = 0;
  // One run of a line kind: its two prefixes, the H form first.
  const auto read_run = [&](const char* h_prefix, const char* v_prefix, bool fourth_token,
                            void (FABGEN3_BROMIX_IO_BUILDER::*handle)(bool, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z*,
                                                                      ASMDB_DIE*, const std::string&,
                                                                      const std::string&, unsigned)) {
    while (more && (parser->get_cff_name() == h_prefix || parser->get_cff_name() == v_prefix)) {
      const bool is_vertical = parser->get_cff_name() != h_prefix;
      const FABGEN3_REFUSED_TOKENS refused(file);
      file >> bit_name >> io_name >> port_code;
      if (fourth_token) file >> dropped;
      // A token the file refused or could not give: the line writes nothing.
      if (!refused.any()) (this->*handle)(is_vertical, parser, die, bit_name, io_name, port_code);
      more = parser->read_rba_cff_prefix(file);
    }
  };
  read_run("IRH_DCD_CFG", "IRV_DCD_CFG", false, &FABGEN3_BROMIX_IO_BUILDER::handle_dcdcfg_for_io);
  if (more && owner.dqs_logic != nullptr) more = owner.dqs_logic->read_rba_cff_dqs_logic(file, parser, die);
  read_run("IOH_CFFCFG", "IOV_CFFCFG", false, &FABGEN3_BROMIX_IO_BUILDER::handle_cffcfg_for_io);
  read_run("IOH_CFFLVD", "IOV_CFFLVD", true, &FABGEN3_BROMIX_IO_BUILDER::handle_cfflvd_for_io);
  if (more && owner.dll != nullptr) more = owner.dll->read_rba_cff_dll(file, parser, die);
  if (more && owner.dqs_logic != nullptr) more = owner.dqs_logic->read_rba_cff_leveling(file, parser, die);
  return more;
}

namespace {

// The IO base name (all but the last character) and the pad letter (the last character) of
// an IO name; false for an empty name.
bool split_io_name(const std::string& io_name, std::string& io_base, std::string& pad_letter) {
  if (io_name.empty()) return false;
  io_base.assign(io_name, 0, io_name.size() - 1);
  pad_letter.assign(io_name, io_name.size() - 1, 1);
  return true;
}

// Writes of one IO bit into the group of a pad's block type. Block type 0 is no pad (its
// lookup reported it): nothing. A block type without the group is reported.
void write_io_dumb(const DEV_BASIC_INFO* basic_info, ASMDB_DIE* die, int type, int index, BLOCK_TYPE block_type,
                   int32_t io_index, int address) {
  if (block_type == NO_BLOCK || io_index < 0) return;
  ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(type), index, block_type);
  if (!FABGEN3_FOUND_GROUP(group, basic_info)) return;
  set_dumb_bit(FABGEN3_THIS_FILE, group, address, static_cast<unsigned>(io_index));
}
void write_io_std(const DEV_BASIC_INFO* basic_info, ASMDB_DIE* die, int type, int index, BLOCK_TYPE block_type,
                  int32_t io_index, unsigned bit, int address) {
  if (block_type == NO_BLOCK || io_index < 0) return;
  ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(type), index, block_type);
  if (!FABGEN3_FOUND_GROUP(group, basic_info)) return;
  set_std_bit(FABGEN3_THIS_FILE, group, address, bit, static_cast<unsigned>(io_index), 0);
}

// ---------------------------------------------------------------- DCD configuration bits

enum DCD_KIND : unsigned char {
  DCD_NOTHING,      // read, nothing written
  DCD_DUMB,         // the bit of the IO
  DCD_STD,          // bit `bit` of the IO's mux
  DCD_DEFAULT_BIT,  // a default bit of the die
  DCD_TWO_DUMB      // the bit of the IO in `type`, then in `second_type`
};
struct DCD_ROW {
  unsigned number;
  DCD_KIND kind;
  int type;
  int index;
  unsigned bit;
  bool molta_only;
  int second_type;
};
constexpr unsigned NUM_DCD_BITS = 128;
// By DCD bit number: the group of the IO cell configuration that each bit fills.
// clang-format off
constexpr DCD_ROW DCD_ROWS[NUM_DCD_BITS] = {
  // number kind             type index bit  molta  second
  {0,   DCD_DUMB,        265, 0,  0, false, 0},    // MIO_OE_INVERT
  {1,   DCD_DUMB,        273, 0,  0, false, 0},    // MIO_OEREG_CLK_INVERT
  {2,   DCD_TWO_DUMB,    266, -1, 0, false, 280},  // MIO_OEREG_CE_INVERT, MIO_OUTREG_CE_INVERT
  {3,   DCD_DUMB,        267, -1, 0, false, 0},    // MIO_CLR_INVERT
  {4,   DCD_DUMB,        268, -1, 0, false, 0},    // MIO_SCLR_INVERT
  {5,   DCD_STD,         271, -1, 0, false, 0},    // MIO_USE_SCLR_OEREG
  {6,   DCD_DEFAULT_BIT, 0,   -1, 0, false, 0},
  {7,   DCD_DUMB,        272, -1, 0, false, 0},    // MIO_SET_CE_TO_OEREG_TIE_OFF
  {8,   DCD_STD,         271, -1, 1, false, 0},    // MIO_USE_SCLR_OEREG
  {9,   DCD_DUMB,        269, -1, 0, false, 0},    // MIO_USE_CLR_OEREG
  {10,  DCD_DUMB,        270, -1, 0, false, 0},    // MIO_OEREG_POWERS_UP_HIGH
  {11,  DCD_DUMB,        261, -1, 0, false, 0},    // MIO_CLR_SELECT_DDIO_OE
  {12,  DCD_DUMB,        219, -1, 0, false, 0},    // MIO_USE_T4_DELAY_OE
  {13,  DCD_STD,         295, -1, 1, false, 0},    // MIO_HALF_RATE_OE_SELECTION_MUX
  {14,  DCD_DUMB,        305, 0,  0, false, 0},    // MIO_DATA0_INVERT
  {15,  DCD_DUMB,        305, 1,  0, false, 0},    // MIO_DATA1_INVERT
  {16,  DCD_DUMB,        276, 0,  0, false, 0},    // MIO_OUTREG_CLK_INVERT
  {17,  DCD_STD,         501, -1, 0, false, 0},    // MIO_USE_SCLR_OUTREG
  {18,  DCD_STD,         309, -1, 0, false, 0},    // MIO_REG_FEEDS_PIN_OUT_BROMIX
  {19,  DCD_STD,         501, -1, 1, false, 0},    // MIO_USE_SCLR_OUTREG
  {20,  DCD_DUMB,        296, -1, 0, false, 0},    // MIO_DQS_OPA_OUT_CLK_SELECTION_MUX
  {21,  DCD_DUMB,        505, -1, 0, false, 0},    // MIO_SET_CE_TO_OUTREG_TIE_OFF
  {22,  DCD_DUMB,        307, -1, 0, false, 0},    // MIO_USE_CLR_OUTREG
  {23,  DCD_DUMB,        315, -1, 0, false, 0},    // MIO_OUTREG_POWERS_UP_HIGH
  {24,  DCD_DUMB,        262, -1, 0, false, 0},    // MIO_DDIO_SELECT_REG
  {25,  DCD_STD,         309, -1, 1, false, 0},    // MIO_REG_FEEDS_PIN_OUT_BROMIX
  {26,  DCD_STD,         294, -1, 1, false, 0},    // MIO_HALF_RATE_OUTPUT_SELECTION_MUX
  {27,  DCD_STD,         204, -1, 2, false, 0},    // MIO_SET_T3_FOR_CDATA0IN
  {28,  DCD_STD,         205, -1, 1, false, 0},    // MIO_SET_T3_FOR_CDATA1IN
  {29,  DCD_STD,         205, -1, 2, false, 0},    // MIO_SET_T3_FOR_CDATA1IN
  {30,  DCD_STD,         316, -1, 1, false, 0},    // IO_USE_SCLR_INREG
  {31,  DCD_STD,         316, -1, 0, false, 0},    // IO_USE_SCLR_INREG
  {32,  DCD_STD,         235, 0,  1, false, 0},    // MIO_SELECT_INPUT_REGISTER_MODE
  {33,  DCD_STD,         235, 0,  0, false, 0},    // MIO_SELECT_INPUT_REGISTER_MODE
  {34,  DCD_STD,         204, -1, 0, false, 0},    // MIO_SET_T3_FOR_CDATA0IN
  {35,  DCD_STD,         205, -1, 0, false, 0},    // MIO_SET_T3_FOR_CDATA1IN
  {36,  DCD_DUMB,        277, -1, 0, false, 0},    // MIO_INREG_CE_INVERT
  {37,  DCD_STD,         235, 1,  1, false, 0},    // MIO_SELECT_INPUT_REGISTER_MODE
  {38,  DCD_STD,         235, 1,  0, false, 0},    // MIO_SELECT_INPUT_REGISTER_MODE
  {39,  DCD_DUMB,        306, -1, 0, false, 0},    // MIO_USE_CLR_INREG
  {40,  DCD_DUMB,        279, -1, 0, false, 0},    // MIO_INREG_CLK_INVERT
  {41,  DCD_DUMB,        289, -1, 0, false, 0},    // MIO_CFF_SCAN_CHAIN_SELECTION
  {42,  DCD_DUMB,        314, -1, 0, false, 0},    // IO_INREG_POWERS_UP_HIGH
  {43,  DCD_STD,         204, -1, 1, false, 0},    // MIO_SET_T3_FOR_CDATA0IN
  {44,  DCD_STD,         199, -1, 0, false, 0},    // MIO_T1_STATIC_DELAY_CHAIN
  {45,  DCD_STD,         199, -1, 1, false, 0},    // MIO_T1_STATIC_DELAY_CHAIN
  {46,  DCD_STD,         199, -1, 2, false, 0},    // MIO_T1_STATIC_DELAY_CHAIN
  {47,  DCD_DUMB,        281, -1, 0, false, 0},    // MIO_SELECT_DQS_INPUT
  {48,  DCD_STD,         220, -1, 1, false, 0},    // MIO_SET_T8_DELAY_FOR_POS_CLK
  {49,  DCD_STD,         220, -1, 0, false, 0},    // MIO_SET_T8_DELAY_FOR_POS_CLK
  {50,  DCD_STD,         199, -1, 3, false, 0},    // MIO_T1_STATIC_DELAY_CHAIN
  {51,  DCD_DUMB,        282, -1, 0, false, 0},    // MIO_SELECT_NDQS_CLK_INPUT
  {52,  DCD_STD,         221, -1, 1, false, 0},    // MIO_SET_T8_DELAY_FOR_NEG_CLK
  {53,  DCD_STD,         221, -1, 0, false, 0},    // MIO_SET_T8_DELAY_FOR_NEG_CLK
  {54,  DCD_DUMB,        200, -1, 0, false, 0},    // MIO_T1_DYNAMIC_CONTROL
  {55,  DCD_STD,         217, -1, 0, false, 0},    // MIO_T9_STATIC_DELAY_SETTING
  {56,  DCD_STD,         217, -1, 1, false, 0},    // MIO_T9_STATIC_DELAY_SETTING
  {57,  DCD_STD,         217, -1, 2, false, 0},    // MIO_T9_STATIC_DELAY_SETTING
  {58,  DCD_STD,         217, -1, 3, false, 0},    // MIO_T9_STATIC_DELAY_SETTING
  {59,  DCD_DUMB,        216, -1, 0, false, 0},    // MIO_T9_DYNAMIC_CONTROL
  {60,  DCD_STD,         213, -1, 0, false, 0},    // MIO_T10_STATIC_DELAY_SETTING
  {61,  DCD_STD,         213, -1, 1, false, 0},    // MIO_T10_STATIC_DELAY_SETTING
  {62,  DCD_STD,         213, -1, 2, false, 0},    // MIO_T10_STATIC_DELAY_SETTING
  {63,  DCD_DUMB,        212, -1, 0, false, 0},    // MIO_T10_DYNAMIC_CONTROL
  {64,  DCD_STD,         203, -1, 0, false, 0},    // MIO_SET_T2_DELAY_CHAIN
  {65,  DCD_STD,         203, -1, 1, false, 0},    // MIO_SET_T2_DELAY_CHAIN
  {66,  DCD_STD,         203, -1, 2, false, 0},    // MIO_SET_T2_DELAY_CHAIN
  {67,  DCD_DUMB,        218, -1, 0, true,  0},    // MIO_T9_FINE_TUNE_STATIC_DELAY_SETTING
  {68,  DCD_DUMB,        214, -1, 0, true,  0},    // MIO_T10_FINE_TUNE_STATIC_DELAY_SETTING
  {69,  DCD_DUMB,        208, -1, 0, true,  0},    // MIO_T10_OUTPUT_ONLY_FINE_TUNE_DYNAMIC_CONTROL
  {70,  DCD_DUMB,        202, -1, 0, true,  0},    // MIO_T1_FINE_TUNE_STATIC_DELAY_SETTING
  {71,  DCD_STD,         295, -1, 0, false, 0},    // MIO_HALF_RATE_OE_SELECTION_MUX
  {72,  DCD_DUMB,        284, -1, 0, false, 0},    // MIO_DYNAMIC_OE_CYCLE_DELAY_SELECTION
  {73,  DCD_DUMB,        273, 1,  0, false, 0},    // MIO_OEREG_CLK_INVERT
  {74,  DCD_DUMB,        283, -1, 0, false, 0},    // MIO_OPA_OE_CLK_SELECTION
  {75,  DCD_STD,         297, -1, 0, false, 0},    // MIO_DQS_CLK_SELECTION_MUX
  {76,  DCD_DUMB,        265, 1,  0, false, 0},    // MIO_OE_INVERT
  {77,  DCD_DUMB,        291, -1, 0, false, 0},    // MIO_USE_HALF_RATE_OE_MUX
  {78,  DCD_NOTHING,     0,   -1, 0, false, 0},
  {79,  DCD_STD,         297, -1, 1, false, 0},    // MIO_DQS_CLK_SELECTION_MUX
  {80,  DCD_STD,         502, -1, 0, false, 0},    // IO_PIN_MODE
  {81,  DCD_STD,         294, -1, 0, false, 0},    // MIO_HALF_RATE_OUTPUT_SELECTION_MUX
  {82,  DCD_DUMB,        285, -1, 0, false, 0},    // MIO_DYNAMIC_OUTPUT_CYCLE_DELAY_SELECTION
  {83,  DCD_DUMB,        276, 1,  0, false, 0},    // MIO_OUTREG_CLK_INVERT
  {84,  DCD_DUMB,        305, 2,  0, false, 0},    // MIO_DATA2_INVERT
  {85,  DCD_DUMB,        305, 3,  0, false, 0},    // MIO_DATA3_INVERT
  {86,  DCD_DUMB,        288, -1, 0, false, 0},    // MIO_DYNAMIC_PHASE_TRANSFER_OUT_SELECTION
  {87,  DCD_DUMB,        292, -1, 0, false, 0},    // MIO_USE_HALF_RATE_OUTPUT_MUX
  {88,  DCD_NOTHING,     0,   -1, 0, false, 0},
  {89,  DCD_DUMB,        304, -1, 0, false, 0},    // MIO_SELECT_NEG_EDGE_OUT_REG
  {90,  DCD_DUMB,        198, -1, 0, false, 0},    // MIO_SET_DYNAMIC_OUTPUT_CYCLE_DELAY
  {91,  DCD_DUMB,        225, -1, 0, false, 0},    // MIO_SET_DYNAMIC_PHASE_TRANSFER_REG
  {92,  DCD_STD,         206, -1, 1, false, 0},    // MIO_SET_T4_STATIC_DELAY_CHAIN
  {93,  DCD_STD,         206, -1, 0, false, 0},    // MIO_SET_T4_STATIC_DELAY_CHAIN
  {94,  DCD_NOTHING,     0,   -1, 0, false, 0},
  {95,  DCD_STD,         223, -1, 1, true,  0},    // MIO_SET_OUTPUT_DUTY_CYCLE_EDGE_SELECTION
  {96,  DCD_DUMB,        197, -1, 0, false, 0},    // MIO_ENABLE_INPUT_CYCLE_DELAY
  {97,  DCD_DUMB,        286, -1, 0, false, 0},    // MIO_DYNAMIC_INPUT_CYCLE_DELAY_SELECTION
  {98,  DCD_STD,         293, -1, 0, false, 0},    // MIO_HALF_RATE_INPUT_SELECTION_MUX
  {99,  DCD_STD,         293, -1, 1, false, 0},    // MIO_HALF_RATE_INPUT_SELECTION_MUX
  {100, DCD_DUMB,        287, -1, 0, false, 0},    // MIO_DYNAMIC_PHASE_TRANSFER_IN_SELECTION
  {101, DCD_DUMB,        226, -1, 0, false, 0},    // MIO_ENABLE_PHASE_TRANSFER_REG
  {102, DCD_STD,         234, 1,  0, false, 0},    // MIO_SELECT_EXTRA_INPUT_MUX_MODE
  {103, DCD_STD,         235, 0,  2, false, 0},    // MIO_SELECT_INPUT_REGISTER_MODE
  {104, DCD_STD,         235, 1,  2, false, 0},    // MIO_SELECT_INPUT_REGISTER_MODE
  {105, DCD_STD,         234, 0,  2, false, 0},    // MIO_SELECT_EXTRA_INPUT_MUX_MODE
  {106, DCD_STD,         234, 0,  1, false, 0},    // MIO_SELECT_EXTRA_INPUT_MUX_MODE
  {107, DCD_STD,         234, 0,  0, false, 0},    // MIO_SELECT_EXTRA_INPUT_MUX_MODE
  {108, DCD_STD,         234, 1,  2, false, 0},    // MIO_SELECT_EXTRA_INPUT_MUX_MODE
  {109, DCD_STD,         234, 1,  1, false, 0},    // MIO_SELECT_EXTRA_INPUT_MUX_MODE
  {110, DCD_DUMB,        215, -1, 0, true,  0},    // MIO_T9_FINE_TUNE_DYNAMIC_CONTROL
  {111, DCD_DUMB,        211, -1, 0, true,  0},    // MIO_T10_FINE_TUNE_DYNAMIC_CONTROL
  {112, DCD_DUMB,        201, -1, 0, true,  0},    // MIO_T1_FINE_TUNE_DYNAMIC_CONTROL
  {113, DCD_DUMB,        210, -1, 0, true,  0},    // MIO_T10_OUTPUT_ONLY_FINE_TUNE_STATIC_DELAY_SETTING
  {114, DCD_STD,         209, -1, 0, true,  0},    // MIO_T10_OUTPUT_ONLY_STATIC_DELAY_SETTING
  {115, DCD_STD,         209, -1, 1, true,  0},    // MIO_T10_OUTPUT_ONLY_STATIC_DELAY_SETTING
  {116, DCD_STD,         209, -1, 2, true,  0},    // MIO_T10_OUTPUT_ONLY_STATIC_DELAY_SETTING
  {117, DCD_DUMB,        207, -1, 0, true,  0},    // MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS
  {118, DCD_NOTHING,     0,   -1, 0, false, 0},
  {119, DCD_NOTHING,     0,   -1, 0, false, 0},
  {120, DCD_NOTHING,     0,   -1, 0, false, 0},
  {121, DCD_NOTHING,     0,   -1, 0, false, 0},
  {122, DCD_DUMB,        222, -1, 0, true,  0},    // MIO_OUTPUT_DUTY_CYCLE_DYNAMIC_CONTROL
  {123, DCD_STD,         224, -1, 0, true,  0},    // MIO_OUTPUT_DUTY_CYCLE_STATIC_DELAY_SETTING
  {124, DCD_STD,         224, -1, 1, true,  0},    // MIO_OUTPUT_DUTY_CYCLE_STATIC_DELAY_SETTING
  {125, DCD_STD,         224, -1, 2, true,  0},    // MIO_OUTPUT_DUTY_CYCLE_STATIC_DELAY_SETTING
  {126, DCD_STD,         224, -1, 3, true,  0},    // MIO_OUTPUT_DUTY_CYCLE_STATIC_DELAY_SETTING
  {127, DCD_STD,         223, -1, 0, true,  0},    // MIO_SET_OUTPUT_DUTY_CYCLE_EDGE_SELECTION
};
// clang-format on
constexpr bool dcd_rows_in_order() {
  for (unsigned n = 0; n < NUM_DCD_BITS; ++n)
    if (DCD_ROWS[n].number != n) return false;
  return true;
}
static_assert(dcd_rows_in_order(), "one DCD row per number, in order");

// The instance of the element at the place that the address map gives the line's block,
// at sub-location `z`; -1 when the die has none there.
int instance_at_block(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info,
                      const FABGEN3_BROMIX_ADDRESS_MAP* addr_map, const PARSER* parser, DEV_ELEMENT_ENUM e, int z) {
  // A block the map lacks is looked up at (0, 0).
  uint32_t x = 0;
  uint32_t y = 0;
  std::string tag;
  if (addr_map != nullptr)
    addr_map->get(static_cast<uint32_t>(parser->get_x()), static_cast<uint32_t>(parser->get_y()), &tag, &x, &y);
  DEV_LOCATION loc;
  loc[DEV_LOCATION_X] = static_cast<int>(x);
  loc[DEV_LOCATION_Y] = static_cast<int>(y);
  loc[DEV_LOCATION_Z] = z;
  const DEV_ELEMENT_DESC* elem = basic_info->get_element_by_enum(e);
  if (elem == nullptr) return -1;
  const unsigned gid = die_info->get_gid_at_location(loc, elem);
  if (gid == DEV_ILLEGAL_GLOBAL_ID) return -1;
  return die_info->get_instance_index_of_gid(gid);
}

}  // namespace

void FABGEN3_BROMIX_IO_BUILDER::handle_dcdcfg_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die, const std::string& bit_name,
                                                     const std::string& io_name, unsigned port_code) {
  const unsigned dcd_bit = trailing_number(bit_name);
  std::string io_base;
  std::string pad_letter;
  BLOCK_TYPE block_type = NO_BLOCK;
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  int32_t io_index = -1;
  if (split_io_name(io_name, io_base, pad_letter))
    io_index = calculate_io_gid_and_index(block_type, gid, port_code, io_base, pad_letter);

  // A horizontal line's block may hold a SERDES receiver and transmitter, whose handlers take
  // the bits that are theirs.
  if (!is_vertical) {
    const int rx = instance_at_block(m_basic_info, m_die_info, m_addr_map, parser, SERDES_RX_ELEMENT, SERDES_RX_Z);
    if (rx >= 0) {
      handle_dcd_cfg_rio_for_rx_locations(parser, die, dcd_bit, static_cast<unsigned>(rx), port_code);
      handle_dcd_cfg_rio_for_rx_outputs(parser, die, static_cast<int>(dcd_bit), rx, static_cast<int>(port_code));
    }
    const int tx = instance_at_block(m_basic_info, m_die_info, m_addr_map, parser, SERDES_TX_ELEMENT, SERDES_TX_Z);
    if (tx >= 0) handle_dcd_cfg_rio_for_tx_locations(parser, die, dcd_bit, static_cast<unsigned>(tx), port_code);
  }

  if (gid == DEV_ILLEGAL_GLOBAL_ID) return;
  if (dcd_bit >= NUM_DCD_BITS) {
    FABGEN3_REPORT("Unsupported CFF bit: " + bit_name);
    return;
  }
  const DCD_ROW& row = DCD_ROWS[dcd_bit];
  if (row.molta_only && !m_is_molta) return;
  const int address = parser->get_bit_address();
  switch (row.kind) {
    case DCD_NOTHING:
      break;
    case DCD_DUMB:
      write_io_dumb(m_basic_info, die, row.type, row.index, block_type, io_index, address);
      break;
    case DCD_TWO_DUMB:
      write_io_dumb(m_basic_info, die, row.type, row.index, block_type, io_index, address);
      write_io_dumb(m_basic_info, die, row.second_type, row.index, block_type, io_index, address);
      break;
    case DCD_STD:
      write_io_std(m_basic_info, die, row.type, row.index, block_type, io_index, row.bit, address);
      break;
    case DCD_DEFAULT_BIT:
      die->add_default_bit(address);
      break;
  }
}

// ---------------------------------------------------------------- CFFCFG bits

namespace {

enum CFFCFG_ACTION : unsigned char {
  CFFCFG_DUMB,       // the bit of the IO
  CFFCFG_STD,        // bit n (the bit name's number) + `bit` of the IO's mux
  CFFCFG_STD_FIXED,  // bit `bit` of the IO's mux
  CFFCFG_IGNORED     // read, nothing written
};
struct CFFCFG_ROW {
  const char* text;
  bool whole_name;  // the bit name equals `text` (else contains it)
  CFFCFG_ACTION action;
  int type;
  unsigned bit;
  bool hio_vio_only;  // nothing for another block type
  // CFFCFG_STD: how many of the mux's bits, from `bit` on, the text owns (0: all the rest).
  // Where texts share one mux, a larger number would land on the other text's bit.
  unsigned own_bits = 0;
};
// Tested in order: the first row that matches decides.
// clang-format off
const CFFCFG_ROW CFFCFG_ROWS[] = {
  // text         whole  action            type  bit  4/5 only
  {"RPCI",        true,  CFFCFG_DUMB,      242,  0,   false},  // MIO_USE_PCI_DIODE_CLAMP
  {"NRINBUF",     false, CFFCFG_STD,       250,  0,   false},  // ASMDB_AT_MIO_SELECT_IOST_DIRT
  {"RPULLUP",     true,  CFFCFG_DUMB,      302,  0,   false},  // MIO_USE_PULL_UP
  {"ROPDRAIN",    true,  CFFCFG_STD_FIXED, 502,  1,   true},   // IO_PIN_MODE
  {"RPCDN",       false, CFFCFG_STD,       243,  0,   false},  // MIO_SET_PULLDOWN_STRENGTH
  {"RPCDP",       false, CFFCFG_STD,       244,  0,   false},  // MIO_SET_PULLUP_STRENGTH
  {"RAMBH",       true,  CFFCFG_DUMB,      301,  0,   false},  // MIO_USE_BUS_HOLD
  {"RDEBUG",      false, CFFCFG_IGNORED,   0,    0,   false},
  // The duty-cycle mux: the N delay bits 0 and 1, the P delay bits 2 and 3.
  {"RNDLY",       false, CFFCFG_STD,       303,  0,   false, 2},  // MIO_OUTPUT_DUTY_CYCLE
  {"RPDLY",       false, CFFCFG_STD,       303,  2,   false, 2},  // MIO_OUTPUT_DUTY_CYCLE
  {"RPSLEW",      false, CFFCFG_STD,       228,  0,   false},  // MIO_SET_SLEW_RATE
  {"RNSLEW",      false, CFFCFG_STD,       227,  0,   false},  // MIO_SET_SLEW_RATE
  {"RLOOPBK",     true,  CFFCFG_IGNORED,   0,    0,   false},
  {"ROEBYPASS",   true,  CFFCFG_IGNORED,   0,    0,   false},
  {"RUPDN",       false, CFFCFG_DUMB,      154,  0,   true},   // termination of the IO
  {"ROCTCAL",     false, CFFCFG_DUMB,      153,  0,   true},   // termination of the IO
  {"ROCTSHFT",    false, CFFCFG_DUMB,      155,  0,   true},   // termination of the IO
  {"ROCTRT",      false, CFFCFG_DUMB,      156,  0,   true},   // termination of the IO
  {"RDYNOCT",     false, CFFCFG_DUMB,      157,  0,   true},   // termination of the IO
  {"EXTRA",       false, CFFCFG_IGNORED,   0,    0,   false},
  {"RIO",         false, CFFCFG_IGNORED,   0,    0,   false},
};
// clang-format on

}  // namespace

void FABGEN3_BROMIX_IO_BUILDER::handle_cffcfg_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die, const std::string& bit_name,
                                                     const std::string& io_name, unsigned port_code) {
  (void)is_vertical;
  std::string io_base;
  std::string pad_letter;
  BLOCK_TYPE block_type = NO_BLOCK;
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  int32_t io_index = -1;
  if (split_io_name(io_name, io_base, pad_letter))
    io_index = calculate_io_buffer_gid_and_index(block_type, gid, port_code, io_base, pad_letter);

  for (const CFFCFG_ROW& row : CFFCFG_ROWS) {
    if (row.whole_name ? bit_name != row.text : !contains(bit_name, row.text)) continue;
    if (row.hio_vio_only && block_type != HIO_BLOCK && block_type != VIO_BLOCK) return;
    const int address = parser->get_bit_address();
    switch (row.action) {
      case CFFCFG_DUMB:
        write_io_dumb(m_basic_info, die, row.type, -1, block_type, io_index, address);
        break;
      case CFFCFG_STD: {
        const unsigned n = static_cast<unsigned>(fabgen_get_index_from_string(bit_name));
        if (row.own_bits != 0 && n >= row.own_bits) {
          FABGEN3_REPORT("Unsupported CFFCFG bit: " + bit_name);
          return;
        }
        write_io_std(m_basic_info, die, row.type, -1, block_type, io_index, n + row.bit, address);
        break;
      }
      case CFFCFG_STD_FIXED:
        write_io_std(m_basic_info, die, row.type, -1, block_type, io_index, row.bit, address);
        break;
      case CFFCFG_IGNORED:
        break;
    }
    return;
  }
  FABGEN3_REPORT("Unsupported CFFCFG bit: " + bit_name);
}

// ---------------------------------------------------------------- CFFLVD bits

namespace {

// A pad of a CFFLVD line and its differential partner.
struct LVDS_PAD {
  BLOCK_TYPE block_type = NO_BLOCK;
  unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
  int32_t io_index = -1;
  BLOCK_TYPE partner_block_type = NO_BLOCK;
  int32_t partner_index = -1;
  const DEV_PAD* pad = nullptr;
};

bool pad_has(const DEV_PAD* pad, int item) {
  return pad != nullptr && pad->is_valid_bool_enum(pad_bool(item)) && pad->get_bool_data(pad_bool(item));
}

const int PAD_IOST_FEATURE = 114;
const int PAD_TRUE_DIFF_OUT = 115;
// The termination logic's test-mode bit.
const unsigned OCT_LOGIC_TEST_MODE_BIT_INDEX = 4;

}  // namespace

void FABGEN3_BROMIX_IO_BUILDER::handle_cfflvd_for_io(bool is_vertical, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser,
                                                     ASMDB_DIE* die, const std::string& bit_name,
                                                     const std::string& io_name, unsigned port_code) {
  (void)is_vertical;
  const unsigned trailing = trailing_number(bit_name);
  std::string io_base;
  std::string pad_letter;
  const bool named = split_io_name(io_name, io_base, pad_letter);
  const int address = parser->get_bit_address();

  LVDS_PAD pad;
  // The pad of port code p (with its partner and pad record) becomes the line's pad.
  const auto take_pad = [&](unsigned p) {
    pad = LVDS_PAD();
    if (!named) return;
    pad.io_index = calculate_io_gid_and_index(pad.block_type, pad.gid, p, io_base, pad_letter);
    pad.partner_index = calculate_lvds_index(pad.gid, pad.partner_block_type);
    pad.pad = m_pad_info != nullptr ? m_pad_info->get_pad_by_global_id(pad.gid) : nullptr;
  };
  // One group, found once for the pad's block type, at the pad and at its partner. A partner
  // of another block type is numbered in that type's groups: its index names another cell
  // here, so it is not written.
  const auto write_both_dumb = [&](int type, int index, int value) {
    if (pad.block_type == NO_BLOCK || pad.io_index < 0) return;
    ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(type), index, pad.block_type);
    if (!FABGEN3_FOUND_GROUP(group, m_basic_info)) return;
    set_dumb_bit(FABGEN3_THIS_FILE, group, value, static_cast<unsigned>(pad.io_index));
    if (pad.partner_index >= 0 && pad.partner_block_type == pad.block_type)
      set_dumb_bit(FABGEN3_THIS_FILE, group, value, static_cast<unsigned>(pad.partner_index));
  };
  const auto write_both_std = [&](ASMDB_ARCH_GROUP_STD* group, unsigned bit, int value) {
    if (pad.block_type == NO_BLOCK || pad.io_index < 0) return;
    set_std_bit(FABGEN3_THIS_FILE, group, value, bit, static_cast<unsigned>(pad.io_index), 0);
    if (pad.partner_index >= 0 && pad.partner_block_type == pad.block_type)
      set_std_bit(FABGEN3_THIS_FILE, group, value, bit, static_cast<unsigned>(pad.partner_index), 0);
  };
  const auto find_std = [&](int type, BLOCK_TYPE block_type) -> ASMDB_ARCH_GROUP_STD* {
    if (block_type == NO_BLOCK) return nullptr;
    ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(type), -1, block_type);
    FABGEN3_FOUND_GROUP(group, m_basic_info);
    return group;
  };
  // Bit 3 of the IO standard selection at the pad and, in its own block type's group, at the
  // partner.
  const auto write_iost_bit = [&]() {
    if (ASMDB_ARCH_GROUP_STD* group = find_std(250, pad.block_type); group != nullptr && pad.io_index >= 0)
      set_std_bit(FABGEN3_THIS_FILE, group, address, 3, static_cast<unsigned>(pad.io_index), 0);
    if (pad.partner_index < 0) return;
    if (ASMDB_ARCH_GROUP_STD* group = find_std(250, pad.partner_block_type))
      set_std_bit(FABGEN3_THIS_FILE, group, address, 3, static_cast<unsigned>(pad.partner_index), 0);
  };
  // Differential output and termination: always on the IO rows but the VIO, there only on a
  // PLL clock-output pad with true differential output.
  const auto write_differential = [&](int index) {
    take_pad(port_code);
    if (pad.block_type == VIO_BLOCK && !(is_pll_clkout_pad(pad.pad) && pad_has(pad.pad, PAD_TRUE_DIFF_OUT))) return;
    write_both_dumb(232, index, address);
  };

  take_pad(port_code);
  if (contains(bit_name, "RPLLDAT")) {
    take_pad(trailing);
    if (is_pll_clkout_pad(pad.pad)) write_io_dumb(m_basic_info, die, 150, -1, pad.block_type, pad.io_index, address);
  } else if (contains(bit_name, "EXTRA")) {
  } else if (contains(bit_name, "RKICK")) {
    if (ASMDB_ARCH_GROUP_STD* group = find_std(231, pad.block_type))
      write_both_std(group, static_cast<unsigned>(fabgen_get_index_from_string(bit_name)), address);
  } else if (contains(bit_name, "RLBACK")) {
  } else if (bit_name == "RLVDSIE0") {
    take_pad(trailing);
    write_iost_bit();
  } else if (bit_name == "RLVDSIE1") {
    take_pad(port_code);
    FABGEN3_CHECK(pad.block_type == VIO_BLOCK, "block_type == BLOCK_VIO");
    if (pad_has(pad.pad, PAD_IOST_FEATURE)) write_iost_bit();
  } else if (bit_name == "RLVDSOE") {
    write_differential(1);
  } else if (bit_name == "RSPLIT0" || bit_name == "RSPLIT1") {
    take_pad(bit_name == "RSPLIT0" ? 0 : 1);
    write_both_dumb(249, -1, address);
  } else if (bit_name == "RTERM1") {
    write_differential(0);
  } else if (bit_name == "RTERM0" || bit_name == "RTIME") {
  } else if (contains(bit_name, "RTXDAT")) {
    const int tx = instance_at_block(m_basic_info, m_die_info, m_addr_map, parser, SERDES_TX_ELEMENT, SERDES_TX_Z);
    if (tx < 0) return;
    ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(2011), -1, SERDES_DPA_BLOCK);
    if (FABGEN3_FOUND_GROUP(group, m_basic_info))
      set_dumb_bit(FABGEN3_THIS_FILE, group, address, static_cast<unsigned>(tx));
  } else if (contains(bit_name, "RVOD")) {
    if (ASMDB_ARCH_GROUP_STD* group = find_std(230, pad.block_type))
      write_both_std(group, static_cast<unsigned>(fabgen_get_index_from_string(bit_name)), address);
  } else if (contains(bit_name, "RLVDSREN")) {
    take_pad(trailing);
    // The VIO rows have no LVDS termination.
    if (!FABGEN3_CHECK(pad.block_type != VIO_BLOCK, "block_type != BLOCK_VIO")) return;
    write_both_dumb(233, -1, address);
  } else if (contains(bit_name, "RRDSEL")) {
    take_pad(0);
    // The VIO rows have no termination resistance variation.
    if (!FABGEN3_CHECK(pad.block_type != VIO_BLOCK, "block_type != BLOCK_VIO")) return;
    ASMDB_ARCH_GROUP_STD* group = find_std(1064, pad.block_type);
    if (group == nullptr) return;
    write_both_std(group, trailing, address);
    if (pad_letter != "L" && pad_letter != "R") return;
    // The port-1 pair has no such bit: the same group, of the port-0 pad's block type.
    const BLOCK_TYPE group_block_type = pad.block_type;
    take_pad(1);
    if (pad.block_type != group_block_type) return;
    write_both_std(group, trailing, HOLE);
  } else if (contains(bit_name, "ROCTS2P")) {
    const int oct_logic =
        instance_at_block(m_basic_info, m_die_info, m_addr_map, parser, OCT_LOGIC_ELEMENT, OCT_LOGIC_Z);
    if (oct_logic < 0) return;
    if (trailing < OCT_LOGIC_TEST_MODE_BIT_INDEX) {
      die->add_default_bit(address);
      ASMDB_ARCH_GROUP_STD* group = fabgen_find_arch_group_std(die, group_type(1063), -1, OCT_LOGIC_BLOCK);
      if (FABGEN3_FOUND_GROUP(group, m_basic_info))
        set_std_bit(FABGEN3_THIS_FILE, group, address, trailing, static_cast<unsigned>(oct_logic), 0);
    } else {
      // A number past the test-mode bit would take that bit's place.
      if (!FABGEN3_CHECK(trailing == OCT_LOGIC_TEST_MODE_BIT_INDEX, "func_index == OCT_LOGIC_TEST_MODE_BIT_INDEX"))
        return;
      ASMDB_ARCH_GROUP_DUMB* group = fabgen_find_arch_group_dumb(die, group_type(1065), -1, OCT_LOGIC_BLOCK);
      if (FABGEN3_FOUND_GROUP(group, m_basic_info))
        set_dumb_bit(FABGEN3_THIS_FILE, group, address, static_cast<unsigned>(oct_logic));
    }
  } else if (contains(bit_name, "RLDINOPT")) {
    if (!m_is_molta) return;
    // Every pad of the IO: four on the IO rows, two on a clock IO.
    if (pad.block_type == HIO_BLOCK || pad.block_type == VIO_BLOCK) {
      for (unsigned p = 0; p < 4; ++p) {
        take_pad(p);
        write_io_dumb(m_basic_info, die, 147, -1, pad.block_type, pad.io_index, address);
      }
    }
    if (pad.block_type == CLK_BLOCK) {
      for (unsigned p = 0; p < 2; ++p) {
        take_pad(p);
        write_io_dumb(m_basic_info, die, 147, -1, pad.block_type, pad.io_index, address);
      }
    }
  } else {
    FABGEN3_REPORT("Unsupported CFFLVD bit: " + bit_name);
  }
}
