// Base of the transceiver (HSSI) builders of SORVIK, MOLTA, PELTRA and GLEVOR: gid maps of
// the transceiver block types, the index scheme from RBA transceiver names to arch-group
// instances, the RPI table, the interface arch groups and the handlers of the interface bits.
// A family supplies its interface tables, its block indices and its ignorable bits through
// the virtual operations; the defaults report that the family has not replaced them.
#ifndef FABGEN3_HSSI_H
#define FABGEN3_HSSI_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fabgen3_die_group_list.h"
#include "fabgen3_hssi_interface_index.h"
#include "fabgen3_molta_hssi_interface.h"
#include "fabgen3_reported_line.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_MOLTA_HSSI_BUILDER;
class FABGEN3_SORVIK_HSSI_BUILDER;
class FABGEN3_GLEVOR_HSSI_BUILDER;

// The source path of the base's reports (and of the shared handlers serving a family that
// gives none of its own).
inline constexpr const char FABGEN3_HSSI_PATH[] = "db/fabgen3/fabgen3_hssi";

// A block's gid and y coordinate; the hard-IP map builders sort these by y.
struct FABGEN3_Y_LOC_STRUCT {
  uint32_t gid;
  int32_t y;
};

// True exactly when a's y is below b's.
bool fabgen3_compare_y_loc_struct(FABGEN3_Y_LOC_STRUCT a, FABGEN3_Y_LOC_STRUCT b);

// One family interface-signal table, in table order.
using FABGEN3_HSSI_INTERFACE_TABLE = FABGEN3_HSSI_INTERFACE_INDEX::TABLE;

// The last interface LEIM line's decoding: a file gives a LEIM's lines one after the other
// (one per setting), all with the same name, LEIM number and place, so the records, groups,
// instances and index caches the first line found are what the next ones need. A builder
// keeps it only for a line whose decoding made no report and whose table stays as it is; the
// lines that repeat its key do its writes (its STEPs) alone.
template <class STEP>
struct FABGEN3_HSSI_LEIM_LINE_MEMO {
  bool valid = false;
  bool first_stage = false;
  std::string name;
  uint32_t leim_number = 0;
  int rba_y = 0;
  int sw_x = 0;
  unsigned long long serial = 0;  // the die's (0: none; a die's serial is never 0)
  // The cache map and its size: a new map (a new reading session) never passes for it.
  const FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map = nullptr;
  std::size_t cache_map_size = 0;
  std::vector<STEP> steps;

  // Whether a line with this key repeats the kept one.
  bool repeats(const ASMDB_DIE* on, const std::string& line_name, uint32_t leim, int y, int x, bool first,
               const FABGEN3_HSSI_INDEX_CACHE_MAP* map) const {
    return valid && on != nullptr && serial == on->get_serial() && first_stage == first && leim_number == leim &&
           rba_y == y && sw_x == x && cache_map == map && (map == nullptr || cache_map_size == map->size()) &&
           name == line_name;
  }
  // A line decoded anew: its steps are gathered from here.
  void start() {
    valid = false;
    steps.clear();
  }
  // Keeps the line just decoded under its key.
  void keep(const ASMDB_DIE* on, const std::string& line_name, uint32_t leim, int y, int x, bool first,
            const FABGEN3_HSSI_INDEX_CACHE_MAP* map) {
    valid = true;
    first_stage = first;
    name = line_name;
    leim_number = leim;
    rba_y = y;
    sw_x = x;
    serial = on->get_serial();
    cache_map = map;
    cache_map_size = map != nullptr ? map->size() : 0;
  }
  void forget() {
    valid = false;
    name.clear();
  }
};

class FABGEN3_HSSI_BUILDER {
 public:
  using GID_MAP = MEM_MAP<uint32_t, uint32_t>;  // gid -> running index of its block type
  // An instance index that the name scheme could not give (its index text is unknown);
  // nothing is written with it.
  static constexpr uint32_t NO_INDEX = 0xFFFFFFFFu;

  FABGEN3_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  virtual ~FABGEN3_HSSI_BUILDER();
  FABGEN3_HSSI_BUILDER(const FABGEN3_HSSI_BUILDER&) = delete;
  FABGEN3_HSSI_BUILDER& operator=(const FABGEN3_HSSI_BUILDER&) = delete;

  // ---------------------------------------------------------------- virtual operations
  // (in this order; a family replaces what it knows)

  // Files one "WDL_HSSI_RPI" row: the RPI name under the number of the block the RBA name
  // names, mapped to the RBA name.
  virtual void insert_hssi_rpi_table(const std::string& rpi_name, const std::string& rba_name);
  // Forgets the RPI rows of the last file read.
  void clear_hssi_rpi_table() { m_rpi_table.clear(); }
  // `line`, for a line that the IO reader reported before it, is the line as the reader left it.
  virtual void handle_hssi_interface_clkmux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                            const std::string& target_name, const std::string& source_name,
                                            FABGEN3_REPORTED_LINE* line = nullptr) {
    (void)parser;
    (void)die;
    (void)target_name;
    (void)source_name;
    (void)line;
    report_not_implemented("handle_hssi_interface_clkmux not implmented yet.", __LINE__);
  }
  virtual FABGEN3_MOLTA_HSSI_BUILDER* cast_to_molta_hssi_builder() { return nullptr; }
  virtual FABGEN3_SORVIK_HSSI_BUILDER* cast_to_sorvik_hssi_builder() { return nullptr; }
  virtual FABGEN3_GLEVOR_HSSI_BUILDER* cast_to_glevor_hssi_builder() { return nullptr; }
  // Numbers the instances of the element that have the physical implementation, from 0 in
  // the die information's order, into the map, and records their gids, in that order, as
  // an integer list of the block type under the tree node of type 23.
  virtual void build_gid_map(GID_MAP& gid_map, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, DEV_PHYS_IMPL_ENUM phys_impl,
                             DEV_ELEMENT_ENUM element);
  // The channel a quad name gives with "_PCS", "_PMA", "_CMU" or "_PCSCU"; -1 for none.
  virtual int get_quad_channel_index_from_rba_string(const std::string& name) const;
  // Append the family's interface tables (LEIM, programmable invert, clock mux, wrap-back,
  // direct PMA) to the empty vector; every call gives the same records in the same order.
  virtual void populate_hssi_interface_leim_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
    (void)table;
    report_not_implemented("populate_hssi_interface_leim_arch_group not implmented yet.", __LINE__);
  }
  virtual void populate_hssi_interface_invert_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
    (void)table;
    report_not_implemented("populate_hssi_interface_invert_arch_group not implmented yet.", __LINE__);
  }
  virtual void populate_hssi_interface_clkmux_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
    (void)table;
    report_not_implemented("populate_hssi_interface_clkmux_arch_group not implmented yet.", __LINE__);
  }
  virtual void populate_hssi_interface_wrpbck_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
    (void)table;
    report_not_implemented("populate_hssi_interface_wrpbck_arch_group not implmented yet.", __LINE__);
  }
  virtual void populate_hssi_interface_rpmadirect_arch_group(FABGEN3_HSSI_INTERFACE_TABLE& table) {
    (void)table;
    report_not_implemented("populate_hssi_interface_rpmadirect_arch_group not implmented yet.", __LINE__);
  }
  // The arch-group instance index of the block of that block type belonging to the
  // transceiver element with this icd index (channel -1: the whole block): the running
  // index of the block's gid in the family's gid map of the block type.
  virtual int get_hssi_index(uint32_t icd_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int channel) const {
    (void)icd_index;
    (void)block_type;
    (void)channel;
    report_not_implemented("get_hssi_index not implmented yet.", __LINE__);
    return 0;
  }
  // Whether an interface bit that matched no record is a known one to pass over silently.
  virtual bool ignore_hssi_interface_bit(const std::string& name) const {
    (void)name;
    report_not_implemented("ignore_hssi_interface_bit not implmented yet.", __LINE__);
    return false;
  }

  // ---------------------------------------------------------------- location

  // Whether the block lies in the left half of the die (x below half the x extent).
  bool is_left_gid(uint32_t gid) const;

  // ---------------------------------------------------------------- name scheme

  // The instance index (of the target block type) of the block a transceiver name names:
  // the family's get_hssi_index of the name's icd index and channel. -1 (NO_INDEX as an
  // unsigned index) when the name's index text is unknown.
  int get_group_index(const std::string& name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // The icd index of the element of that block kind whose icd index string is the text (or,
  // with m_index_text_numbers, the text without leading zeros); 0, reported, when none is.
  // `recognized` (when given) tells which.
  int get_index_from_rba_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const std::string& index_text,
                                bool* recognized = nullptr);
  // Appends the coordinate-map elements of that block kind, in tree order.
  void get_dirt_coord_map_children(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                   std::vector<const ASMDB_DIRT*>& children) const;

  // ---------------------------------------------------------------- RPI table

  // Hands the RPI bit of a $CFF line to the invert handler with the RBA name the table
  // holds for it (empty, logged once, when it holds none). Always true.
  bool handle_rpi_bit(ASMDB_DIE* die, const std::string& rpi_name, uint32_t icd_index, uint32_t rpi_index,
                      int bit_address);
  // The same for a made key ("RPI name_block number"): a key the table lacks is logged after
  // `not_found` and entered with an empty RBA name, so that its later bits log nothing. The
  // invert handler's reports carry `report_path`, the family's interface source path.
  void handle_rpi_key(ASMDB_DIE* die, const std::string& key, int bit_address, const char* not_found,
                      const char* report_path = FABGEN3_HSSI_PATH);

  // ---------------------------------------------------------------- interface-bit handlers

  // Programmable-invert bit: set in the DUMB group of every invert record that takes it.
  // Reports carry `report_path`, the source path of the family the bit belongs to.
  void handle_hssi_interface_rpi(ASMDB_DIE* die, const std::string& name, int bit_address,
                                 const char* report_path = FABGEN3_HSSI_PATH);
  // Direct PMA bit: set in the DUMB group of every direct-PMA record that takes it, at the
  // instance of the block and channel the name gives.
  void handle_hssi_interface_rpmadirect(ASMDB_DIE* die, const std::string& name, int bit_address, uint32_t icd_index);
  // Interface LEIM line of $CRAM: a first-stage line (line_indices: the LAB line of each of
  // the three LEIM nodes, 0xFFFFFFFF for none) sets a bit of mux 0 and the codes of its LAB
  // lines; a second-stage line (line_indices null) sets bit second_stage_bit of mux 1. Bit n
  // of faulty_entries marks line_indices[n] as reported by the reader: the triple as read
  // numbers the line, but that line gets no code. `line`, for a line that the IO reader
  // reported before it, is the line as the reader left it: its reports count here, and this
  // call's placed bits are added to it.
  void handle_hssi_interface_leim(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                  const std::string& bit_name, const uint32_t& leim_number,
                                  FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map, const uint32_t* line_indices,
                                  uint32_t second_stage_bit, uint32_t faulty_entries = 0,
                                  FABGEN3_REPORTED_LINE* line = nullptr);
  // PMA/PCS interface bit: one of three bits of the group of type 1854 on block type 68.
  void handle_hssi_interface_pma_pcs(ASMDB_DIE* die, const std::string& name, int bit_address, uint32_t icd_index);

  // ---------------------------------------------------------------- LEIM fill-in

  // After the first-stage interface lines: completes every interface LEIM group's mux 0
  // and input maps with hole (-2) and missing (-3) markers and checks their counts.
  void fill_in_half_populated_hssi_interface_leim_archgroups(ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map);
  void fill_in_half_populated_leim_heterogeneous_archgroup(ASMDB_DIE* die, ASMDB_ARCH_GROUP_TYPE group_type, int index,
                                                           ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, uint32_t instances,
                                                           uint32_t expected_number_of_aux_mux_holes,
                                                           uint32_t expected_number_of_level0_mux_holes);

  // ---------------------------------------------------------------- interface arch groups

  // Build phase: one group per record and index of the five interface tables.
  void build_hssi_interface_archgroups(ASMDB_DIE* die, uint32_t num_lab_lines, uint32_t num_interface_lines,
                                       uint32_t num_leim_inputs);
  // Forgets the names the interface lookups remembered while reading a file (answers that
  // hold for every file: only the cost of finding them again is lost). Called when a read
  // ends, so that a builder reading file after file (the fuzz target) holds no names of
  // files before and allocates no more than it frees.
  virtual void forget_name_memos();
  // The names those memos hold now.
  virtual std::size_t num_remembered_names() const;
  // Whether the build phase made the interface groups on this die: a die without them (a
  // device whose transceivers have no interface) has nothing for the fill-ins to complete.
  bool interface_groups_built(const ASMDB_DIE* die) const {
    return die != nullptr && die->get_serial() == m_interface_groups_serial;
  }

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT_INNER* m_dirt;
  // RPI key ("%s_%d" of the RPI name and the block number) -> RBA name.
  MEM_UNORDERED_MAP<std::string, std::string> m_rpi_table;
  // Primary info per interface bit name, for the clock-mux handlers.
  MEM_UNORDERED_MAP<std::string, FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO> m_primary_arch_info_map;
  uint32_t m_num_interface_lines;
  // The serial of the die the interface groups were last built on (0: none; a die's serial is
  // never 0): unlike its address, no later die has it.
  unsigned long long m_interface_groups_serial = 0;

  // The unmatched-bit record: a line in "hssi_interface.txt", the progress text and a report
  // under the handler's source path.
  static void report_unmatched_bit(const char* path, const char* file_prefix, const char* progress_text,
                                   const std::string& name);
  // The file line of that record alone, for handlers that log an unmatched bit without a
  // report.
  static void append_unmatched_bit(const char* file_prefix, const std::string& name);
  // The channel (or CMU) number text of a direct-PMA or PCS-bypass name: from after the first
  // occurrence of the block type's channel word ("CH" or "CMU"; none: the name's start) up to
  // the next "_" or the name's end. False when the word is absent.
  static bool interface_channel_text(const std::string& name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                     std::string& text);
  // Whether writing the address at `setting` of the instance's mux in `slot` would replace a
  // value another line wrote there (a reported line's second-path write is dropped then). A
  // write the mux refuses meets nothing here: it reports as it is made.
  static bool entry_meets_other(ASMDB_ARCH_GROUP_STD* group, uint32_t instance, uint32_t slot, uint32_t setting,
                                int bit_address);

 protected:
  enum TABLE_KIND { TABLE_LEIM, TABLE_INVERT, TABLE_RPMADIRECT, TABLE_CLKMUX, NUM_HANDLER_TABLES };
  // The family's table of that kind for the handlers, filled on first use and kept while the
  // family's tables stay the same from call to call (see interface_tables_fixed); else
  // refilled on every call, as the handlers always did.
  FABGEN3_HSSI_INTERFACE_INDEX& fetch_table(TABLE_KIND kind);
  // Whether the family's interface tables come out the same, with no report, on every call:
  // the SORVIK and MOLTA ones do once the die's Y extent gives their CMU test-in width (their
  // counts come from the gid maps, and the handlers read none of them). Asked once, on the
  // first interface bit.
  virtual bool interface_tables_fixed();

 private:
  static void report_not_implemented(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, "FABGEN3", "db/fabgen3/fabgen3_hssi", line);
  }
  FABGEN3_HSSI_INTERFACE_INDEX m_handler_tables[NUM_HANDLER_TABLES];
  int m_tables_fixed = -1;                        // interface_tables_fixed's answer; -1 before it is asked
  FABGEN3_HSSI_GROUP_INDEX_MEMO m_group_indices;  // get_group_index's answers
  // The interface LEIM groups the fill-in completes, in the order of the LEIM table's records
  // and indices (kept while that table is fixed), found once per die; a group missing when
  // listed is looked up again on use, and so reported as before.
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD> m_leim_fill_groups;
  // The LEIM fill-in's scratch list of one group's first stages (kept warm from file to file).
  std::vector<ASMDB_HETEROGENEOUS_ENCODED_MUX*> m_leim_first_stages;
  // get_group_index's work, without the memo.
  int look_up_group_index(const std::string& name, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // The last interface LEIM line's decoding (see FABGEN3_HSSI_LEIM_LINE_MEMO).
  struct LEIM_LINE_STEP {
    ASMDB_ARCH_GROUP_STD* group;
    uint32_t index;
    FABGEN_MUX_INDEX_CACHE* cache;  // first stage only
  };
  FABGEN3_HSSI_LEIM_LINE_MEMO<LEIM_LINE_STEP> m_leim_line_memo;

  // The name whose index cache numbers the settings of an interface LEIM group instance: the
  // first name of the read whose line's first record reached it (see leim_signal_cache). Of
  // one die; forgotten when a read ends.
  struct LEIM_SIGNAL {
    const ASMDB_ARCH_GROUP_STD* group;
    uint32_t instance;
    bool operator==(const LEIM_SIGNAL& other) const { return group == other.group && instance == other.instance; }
  };
  struct LEIM_SIGNAL_HASH {
    std::size_t operator()(const LEIM_SIGNAL& signal) const {
      return std::hash<const void*>()(signal.group) ^ (std::size_t{signal.instance} * 2654435761u);
    }
  };
  MEM_UNORDERED_MAP<LEIM_SIGNAL, std::string, LEIM_SIGNAL_HASH> m_leim_signal_names;
  unsigned long long m_leim_signal_serial = 0;  // the die's

 protected:
  // The index cache of a first-stage interface LEIM line: that of the name the group instance
  // of its primary record (null: none, the line's own name) was first reached with, so that a
  // second spelling of a signal, its numbers read whole ("..._RCV01" beside "..._RCV1"),
  // numbers its settings as the signal's own lines do.
  FABGEN_MUX_INDEX_CACHE* leim_signal_cache(FABGEN3_MOLTA_HSSI_INTERFACE_HELPER& record, const ASMDB_DIE* die,
                                            const std::string& name, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map,
                                            const ASMDB_ARCH_GROUP_STD* group, uint32_t instance);

  // A line that its records reported and did not place (an index text of no block, a bus
  // index past its width, a channel past the quad's, a name no record takes) still reaches
  // the CMU test-in group of its LEIM; there it writes only where every entry it would write
  // is unset or holds what it writes, so that it never replaces another line's. These weigh
  // such a write before it is made, so that a write dropped numbers no triple either.
  //
  // The setting an index cache would give the triple, without numbering it (no cache yet: a
  // new cache's first).
  static uint32_t peek_setting(const FABGEN_MUX_INDEX_CACHE* cache, const uint32_t* line_indices);
  // The cache kept under the key, or null; none is made.
  static FABGEN_MUX_INDEX_CACHE* cache_kept_under(const std::string& key,
                                                  const FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map);
  // Whether a first-stage write on the instance (the address at `setting`, the code
  // 1 << setting of each line in the first stage's line map and, with `node_codes`, 1 << node
  // in the second stage's) would replace a value another line wrote. A write the muxes refuse
  // (an instance, setting or line past them) meets nothing here: it reports as it is made.
  static bool first_stage_meets_other(ASMDB_ARCH_GROUP_STD* group, uint32_t instance, int bit_address, uint32_t setting,
                                      const uint32_t* line_indices, bool node_codes);
  // (entry_meets_other, public above for the clock-mux walk, weighs one entry so.)

  // Whether an index text with a number written with leading zeros ("H00", "Q01") names the
  // block of the text without them, as a second spelling of it; else it names none. The
  // families that read the numbers of their names so turn it on.
  bool m_index_text_numbers = false;

  // Reused lists of the coordinate map's nodes: the index lookups run on every interface
  // line, and a fresh list each time was a heap allocation per line. Each is filled and read
  // within one call that makes no other lookup.
  mutable std::vector<const ASMDB_DIRT*> m_coord_map_entries;   // get_dirt_coord_map_children's
  mutable std::vector<const ASMDB_DIRT*> m_coord_map_elements;  // the index lookups'
  // The CMU test-in groups the family's test-in fill-in completes: the clock-mux groups and
  // (SORVIK) the test-in LEIM groups. Forgotten when the interface groups are built anew.
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD> m_testin_clkmux_groups;
  FABGEN3_DIE_GROUP_LIST<ASMDB_ARCH_GROUP_STD> m_testin_leim_groups;
};

// Held for the length of a read: the builder (may be null) forgets its name memos when the
// read ends, whichever way it ends.
class FABGEN3_HSSI_NAME_MEMOS_OF_READ {
 public:
  explicit FABGEN3_HSSI_NAME_MEMOS_OF_READ(FABGEN3_HSSI_BUILDER* builder) : m_builder(builder) {}
  ~FABGEN3_HSSI_NAME_MEMOS_OF_READ() {
    if (m_builder != nullptr) m_builder->forget_name_memos();
  }
  FABGEN3_HSSI_NAME_MEMOS_OF_READ(const FABGEN3_HSSI_NAME_MEMOS_OF_READ&) = delete;
  FABGEN3_HSSI_NAME_MEMOS_OF_READ& operator=(const FABGEN3_HSSI_NAME_MEMOS_OF_READ&) = delete;

 private:
  FABGEN3_HSSI_BUILDER* m_builder;
};

// A transceiver builder's quad DPRIO translation map: the first name of each
// "HSSI_DPRIO_RBA_MAP" row of "$TABLES" -> its second name.
using FABGEN3_HSSI_DPRIO_TRANSLATION_MAP = MEM_MAP<std::string, std::string>;
// Files one "HSSI_DPRIO_RBA_MAP" row, `name` -> `translated_name`. A name filed already is
// reported under `report_path`, the source path of the family's transceiver builder, and the
// later translation replaces the earlier.
void fabgen3_file_hssi_dprio_translation(FABGEN3_HSSI_DPRIO_TRANSLATION_MAP& map, const std::string& name,
                                         const std::string& translated_name, const char* report_path);

#endif  // FABGEN3_HSSI_H
