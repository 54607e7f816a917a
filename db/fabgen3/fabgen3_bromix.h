// BROMIX family builder (family 48) and the two maps that SORVIK and MOLTA reuse.
//
// The RBA coordinate map pairs the PLL rows of the "$BLOCKS" section with the device's PLL
// instances, files their PLL data into the PLL block descriptions (42 left/right, 44
// top/bottom) and answers general-PLL, LVDS-PLL and PCLK indices. The address map keeps the
// address-map rows of "$TABLES" and turns a software block position into a device position.
// The family builder owns both maps and twelve block builders, builds the die and reads the
// RBA file into it; shared IO and clock readers reach it through cast_to_bromix_unified_builder.
#ifndef FABGEN3_BROMIX_H
#define FABGEN3_BROMIX_H

#include <cstdint>
#include <functional>
#include <string>

#include "fabgen3_built_die.h"
#include "fabgen3_rba_runs.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_CLOCKS_BUILDER;
class FABGEN3_BROMIX_LAB_BUILDER;
class FABGEN3_BROMIX_IO_BUILDER;
class FABGEN3_BROMIX_MEAB_BUILDER;
class FABGEN3_BROMIX_MRAM_BUILDER;
class FABGEN3_BROMIX_MAC_BUILDER;
class FABGEN3_BROMIX_OPTION_REG_BUILDER;
class FABGEN3_BROMIX_PLL_BUILDER;
class FABGEN3_BROMIX_DLL_BUILDER;
class FABGEN3_BROMIX_DQS_LOGIC_BUILDER;
class FABGEN3_BROMIX_SERDES_DPA_BUILDER;
class FABGEN3_BROMIX_TSD_BUILDER;

// ---------------------------------------------------------------- coordinate map

// The position of one PLL, either as a "$BLOCKS" row gives it (RBA form) or as the device
// gives it (device form). The section id (1 left, 2 middle, 3 right) comes from x; the two
// forms cut the die at different places (sixths and fifths of the X extent).
class FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY {
 public:
  // RBA form: the gid stays unset until the entry is paired.
  FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY(const DEV_BASIC_INFO* basic_info, int32_t rba_col, int32_t rba_row, int32_t x,
                                     int32_t y, uint32_t block_data_3, uint32_t block_data_8,
                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // Device form: no PLL values, no RBA position.
  FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY(const DEV_BASIC_INFO* basic_info, int32_t x, int32_t y, uint32_t gid,
                                     ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  int32_t get_x() const { return m_x; }
  int32_t get_y() const { return m_y; }
  int32_t get_section_id() const { return m_section_id; }
  ASMDB_ARCH_GROUP_BLOCK_TYPE get_block_type() const { return m_block_type; }
  uint32_t get_gid() const { return m_gid; }
  uint32_t get_block_data_3() const { return m_block_data_3; }
  uint32_t get_block_data_8() const { return m_block_data_8; }
  int32_t get_rba_row() const { return m_rba_row; }
  int32_t get_rba_col() const { return m_rba_col; }
  void set_x(int32_t x) { m_x = x; }
  void set_y(int32_t y) { m_y = y; }
  void set_section_id(int32_t section_id) { m_section_id = section_id; }
  void set_gid(uint32_t gid) { m_gid = gid; }

 private:
  int32_t m_x;
  int32_t m_y;
  int32_t m_section_id;
  ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
  uint32_t m_gid;
  uint32_t m_block_data_3;
  uint32_t m_block_data_8;
  int32_t m_rba_row;
  int32_t m_rba_col;
};

// True when `a` comes before `b`: descending by section id, then x, then y (by_sec_x_y), or
// by section id, then y, then x (by_sec_y_x).
bool fabgen3_compare_rba_coord_map_entry_by_sec_x_y(const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* a,
                                                    const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* b);
bool fabgen3_compare_rba_coord_map_entry_by_sec_y_x(const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* a,
                                                    const FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY* b);

// The row and column that an RBA function name carries after its first 'P': the digits after
// the first 'R' and the first 'C' at or after that 'P', each counted from 1 in the name and
// answered counted from 0 (a missing number gives -1; one too large for an int is read as the
// largest int). Every irregularity is reported with the failed condition and the scan goes
// on; it never reads past the name.
void fabgen3_scan_rba_func_name(const std::string& func_name, int32_t* row, int32_t* col);
// The same for a family builder that shares the scan: its reports carry `report_path`.
void fabgen3_scan_rba_func_name(const std::string& func_name, int32_t* row, int32_t* col, const char* report_path);

class FABGEN3_BROMIX_RBA_COORD_MAP {
 public:
  // Numbers the PLLs (element 50) by kind and the PCLK clock buffers (element 511), makes one
  // device-form entry per PLL instance, and publishes the three gid lists under the
  // information tree's node of type 23 (leaves 44, 42 and 77).
  FABGEN3_BROMIX_RBA_COORD_MAP(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT* dirt);
  virtual ~FABGEN3_BROMIX_RBA_COORD_MAP();
  FABGEN3_BROMIX_RBA_COORD_MAP(const FABGEN3_BROMIX_RBA_COORD_MAP&) = delete;
  FABGEN3_BROMIX_RBA_COORD_MAP& operator=(const FABGEN3_BROMIX_RBA_COORD_MAP&) = delete;

  // An RBA-form entry from the parser's current "$BLOCKS" row (its RBA X and Y as column and
  // row, its software X and Y, its block values 5 and 6 as the PLL values).
  void add_pll_rba_block_info(FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // SORVIK: the middle section of the RBA entries counts as the left one.
  void do_special_sorvik_sorting();
  // Sorts both entry lists (by section, x, y when `sort_by_x`, else by section, y, x), pairs
  // them by position, gives each RBA entry its partner's gid and place, and files the PLL
  // values into block descriptions 42 and 44 of the die.
  void process_pll_blocks(ASMDB_DIE* die, bool sort_by_x);

  uint32_t get_num_lvds_plls() const { return m_num_lvds_plls; }
  uint32_t get_num_general_plls() const { return m_num_general_plls; }

  // PLL index of a gid in the numbering of its kind; -1 when there is none.
  int32_t calculate_pll_index_from_gid(uint32_t gid);
  // The same for PLL instance `instance`.
  int32_t calculate_pll_index(uint32_t instance);
  // The same for the PLL at the line's X and Y (Z 0).
  int32_t calculate_pll_index(FABGEN_JEV_RBA_LINE_PARSER* parser);
  // The same for the paired RBA entry whose RBA row and column a LEIM function name carries.
  int32_t calculate_leim_pll_index(const std::string& func_name);
  // PCLK index of the clock buffer at (x, y, 127); 0 when there is none.
  uint32_t calculate_pclk_index(uint32_t x, uint32_t y);

  // Forgets the PLL rows of the last file read: each file pairs its own rows.
  void clear_rba_entries();

  // Read back (tests, dumps).
  const MEM_MAP<uint32_t, uint32_t>& get_gid_to_regular_pll_index_map() const { return m_gid_to_regular_pll_index_map; }
  const MEM_MAP<uint32_t, uint32_t>& get_gid_to_lvds_pll_index_map() const { return m_gid_to_lvds_pll_index_map; }
  const MEM_MAP<uint32_t, uint32_t>& get_gid_to_pclk_map() const { return m_gid_to_pclk_map; }
  const MEM_VECTOR<FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY*>& get_sw_entry_vector() const { return m_sw_entry_vector; }
  const MEM_VECTOR<FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY>& get_rba_entry_vector() const { return m_rba_entry_vector; }

 private:
  // The information tree's node of type 23 under the root, created when missing; null
  // (reported) without a root.
  ASMDB_DIRT_INNER* get_pll_dirt_node();

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT* m_dirt;
  uint32_t m_num_lvds_plls;
  uint32_t m_num_general_plls;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_regular_pll_index_map;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_lvds_pll_index_map;
  MEM_VECTOR<FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY*> m_sw_entry_vector;
  // Plain values: a file's rows live as long as the map and go with the next file.
  MEM_VECTOR<FABGEN3_BROMIX_RBA_COORD_MAP_ENTRY> m_rba_entry_vector;
  MEM_MAP<uint32_t, uint32_t> m_gid_to_pclk_map;
};

// ---------------------------------------------------------------- address map

// Software block column and row (as the RBA line parser gives them) to the tag and the device
// x and y of the block. The "$TABLES" rows give positions in the table's own frame, turned
// over on both axes against the die's largest x and y; store() turns key and value back,
// get() converts nothing.
class FABGEN3_BROMIX_ADDRESS_MAP {
 public:
  FABGEN3_BROMIX_ADDRESS_MAP(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info, const ASMDB_DIRT* dirt);
  ~FABGEN3_BROMIX_ADDRESS_MAP();
  FABGEN3_BROMIX_ADDRESS_MAP(const FABGEN3_BROMIX_ADDRESS_MAP&) = delete;
  FABGEN3_BROMIX_ADDRESS_MAP& operator=(const FABGEN3_BROMIX_ADDRESS_MAP&) = delete;

  // Column in the low 16 bits, row above; a column of 65536 or more runs into the row.
  static uint32_t make_key(uint32_t col, uint32_t row) { return col + (row << 16); }
  // One table row, all four numbers in the table's frame; a later row with the same turned
  // key replaces an earlier one.
  void store(uint32_t col, uint32_t row, const std::string& tag, uint32_t x, uint32_t y);
  // Forgets every row: the rows are those of the file being read ("$TABLES"). The storage
  // stays, so reading the next file allocates only where it has more rows than any before.
  void clear();
  // The block at a software position; writes only through the outputs that are not null and
  // leaves them alone when the block is missing (false).
  bool get(uint32_t sw_block_col, uint32_t sw_block_row, std::string* tag, uint32_t* out_x, uint32_t* out_y) const;
  bool get(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, std::string* tag, uint32_t* out_x,
           uint32_t* out_y) const {
    return get(static_cast<uint32_t>(rba_line_parser->get_x()), static_cast<uint32_t>(rba_line_parser->get_y()), tag,
               out_x, out_y);
  }

  int32_t get_max_x() const { return m_max_x; }
  int32_t get_max_y() const { return m_max_y; }
  // Number of distinct keys stored.
  std::size_t size() const { return m_count; }

 private:
  struct ENTRY {
    uint32_t key;
    uint32_t x;
    uint32_t y;
    std::string tag;
  };
  // The slot holding `key`, or the empty slot where it would go.
  std::size_t find_slot(uint32_t key) const;
  void grow_slots();

  const DEV_BASIC_INFO* m_basic_info;
  // The first m_count entries are the rows; those past it keep their tags' storage for reuse.
  MEM_VECTOR<ENTRY> m_entries;
  std::size_t m_count = 0;
  // Open addressing over a power-of-two table: entry index + 1, 0 for an empty slot.
  MEM_VECTOR<uint32_t> m_slots;
  int32_t m_max_y;
  int32_t m_max_x;
};

// ---------------------------------------------------------------- coordinate services

// The DPA and address-map services of the family builders that keep a BROMIX address map
// (BROMIX, SORVIK, MOLTA). Each family builder offers them under the same names over its own
// maps; their reports carry `report_path`, the family builder's source path. Each answers
// through its outputs; the two position services leave them alone when the address map
// lacks the block.

// Device x and y of the block whose row and column a DPA function name carries; false, after
// the report, when no block of the die's address map has them.
bool fabgen3_calculate_dpa_sw_coords(const DEV_BASIC_INFO* basic_info, const FABGEN3_BROMIX_ADDRESS_MAP* addr_map,
                                     const std::string& func_name, uint32_t* out_x, uint32_t* out_y,
                                     const char* report_path);
// Instance numbers of the element-67 block (first, Z 126) and the element-66 block (second,
// Z 125) at that block's place; the second is written first. Both are -1 when the address
// map lacks the block.
void fabgen3_calculate_serdes_dpa_indexes(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info,
                                          const FABGEN3_BROMIX_ADDRESS_MAP* addr_map, const std::string& func_name,
                                          uint32_t* first, uint32_t* second, const char* report_path);
// Device x and y of the block at the line's software position.
void fabgen3_read_address_map_coordinates(const FABGEN3_BROMIX_ADDRESS_MAP* addr_map,
                                          const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, uint32_t* out_x,
                                          uint32_t* out_y, const char* report_path);

// ---------------------------------------------------------------- "$BLOCKS" and "$TABLES" rows

// The shared run engine (fabgen3_rba_runs) with the BROMIX maps behind its handlers: PLL rows
// become RBA entries of `rba_coord_map`, address-map rows go to `addr_map`.
bool fabgen3_read_block_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                             const FABGEN3_BLOCK_RUN* runs, unsigned num_runs, bool more,
                             FABGEN3_BROMIX_RBA_COORD_MAP* rba_coord_map, const char* report_path);
bool fabgen3_read_table_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, const FABGEN3_TABLE_RUN* runs,
                             unsigned num_runs, uint32_t max_x, uint32_t max_y, const FABGEN3_COREIN_HANDLER& on_corein,
                             FABGEN3_BROMIX_ADDRESS_MAP* addr_map,
                             const FABGEN3_NAME_PAIR_HANDLER& on_name_pair = nullptr,
                             const FABGEN3_EXTRA_TOKENS_RULE& has_extra_tokens = nullptr);

// The tables of a BROMIX "$TABLES" section, in the order they must come.
constexpr unsigned NUM_BROMIX_TABLE_RUNS = 21;
extern const FABGEN3_TABLE_RUN FABGEN3_BROMIX_TABLE_RUNS[NUM_BROMIX_TABLE_RUNS];

void fabgen3_calculate_serdes_dpa_indexes(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info,
                                          const FABGEN3_BROMIX_ADDRESS_MAP* addr_map, const std::string& func_name,
                                          uint32_t* first, uint32_t* second);
void fabgen3_read_address_map_coordinates(const FABGEN3_BROMIX_ADDRESS_MAP* addr_map,
                                          const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, uint32_t* out_x,
                                          uint32_t* out_y);

// ---------------------------------------------------------------- family builder

class FABGEN3_BROMIX_UNIFIED_BUILDER : public FABGEN_UNIFIED_BUILDER {
 public:
  FABGEN3_BROMIX_UNIFIED_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                                 ASMDB_DIRT* dirt);
  ~FABGEN3_BROMIX_UNIFIED_BUILDER() override;

  // The argument is not read: the die is built from the information given at construction.
  // A second die is built by block builders made afresh.
  ASMDB_DIE* build_asmdb(const DEV_BASIC_INFO* basic_info) override;
  // Reads into the die built last only.
  void read_rba(FABGEN_RBA_FILE& file, ASMDB_DIE* die) override;
  FABGEN3_BROMIX_UNIFIED_BUILDER* cast_to_bromix_unified_builder() override { return this; }

  // Section readers: each starts on the line that opened its section (or where the
  // previous reader stopped) and leaves the parser on the first line it did not take.
  void read_rba_version_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_blocks_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_tables_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);
  void read_rba_cram_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  void read_rba_cff_section(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // Coordinate services of the shared IO and clock readers. Each answers through its
  // outputs and leaves them alone when the address map lacks the block.
  // Device x and y of the block whose row and column a DPA function name carries.
  void calculate_dpa_sw_coords(const std::string& func_name, uint32_t* out_x, uint32_t* out_y);
  // Instance numbers of the element-67 block (first, Z 126) and the element-66 block
  // (second, Z 125) at that block's place; the second is written first.
  void calculate_serdes_dpa_indexes(const std::string& func_name, uint32_t* first, uint32_t* second);
  // Device x and y of the block at the line's software position.
  void read_address_map_coordinates(const FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* rba_line_parser, uint32_t* out_x,
                                    uint32_t* out_y);

  // Members, in this order. The shared IO and clock builders read the block builders and the
  // maps directly, through cast_to_bromix_unified_builder().
  uint32_t m_int_data_7 = 0;
  uint32_t m_int_data_8 = 0;
  uint32_t m_int_data_7_times_8 = 0;
  uint32_t m_int_data_9 = 0;
  uint32_t m_int_data_11 = 0;
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  FABGEN3_BROMIX_CLOCKS_BUILDER* m_clocks_builder = nullptr;
  FABGEN3_BROMIX_LAB_BUILDER* m_lab_builder = nullptr;
  FABGEN3_BROMIX_IO_BUILDER* m_io_builder = nullptr;
  FABGEN3_BROMIX_MEAB_BUILDER* m_meab_builder = nullptr;
  FABGEN3_BROMIX_MRAM_BUILDER* m_mram_builder = nullptr;
  FABGEN3_BROMIX_MAC_BUILDER* m_mac_builder = nullptr;
  FABGEN3_BROMIX_OPTION_REG_BUILDER* m_option_reg_builder = nullptr;
  FABGEN3_BROMIX_PLL_BUILDER* m_pll_builder = nullptr;
  FABGEN3_BROMIX_DLL_BUILDER* m_dll_builder = nullptr;
  FABGEN3_BROMIX_DQS_LOGIC_BUILDER* m_dqs_logic_builder = nullptr;
  FABGEN3_BROMIX_SERDES_DPA_BUILDER* m_serdes_dpa_builder = nullptr;
  FABGEN3_BROMIX_TSD_BUILDER* m_tsd_builder = nullptr;
  FABGEN3_BROMIX_RBA_COORD_MAP* m_rba_coord_map = nullptr;
  FABGEN3_BROMIX_ADDRESS_MAP* m_addr_map = nullptr;

 private:
  // Creates the maps and the block builders, in their fixed order. An exception leaves what
  // was created in place for the caller to release.
  void create_owned_objects();
  // Deletes what the builder owns, in the release order, and nulls the pointers.
  void delete_owned_objects();
  // Gives back the die data loaded at construction.
  void release_die_data();

  const DEV_PAD_INFO* m_pad_info = nullptr;  // for the DQS logic and IO builders
  FABGEN3_BUILT_DIE m_built_die;
};

#endif  // FABGEN3_BROMIX_H
