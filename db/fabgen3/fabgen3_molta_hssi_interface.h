// The transceiver interface record of the SORVIK, MOLTA and GLEVOR families (and of the HSSI
// base's handlers): one record ties an interface-signal name pattern to a run of arch groups.
// Its matcher says whether an RBA bit name belongs to the record; its arch implementation (or,
// without one, the generic lookup) finds the group and the instance index the bit serves.
// The family tables are vectors of these records; each record reports under the source path
// its family's table gives.
#ifndef FABGEN3_MOLTA_HSSI_INTERFACE_H
#define FABGEN3_MOLTA_HSSI_INTERFACE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fabgen_unified_base_export.h"

class FABGEN3_HSSI_BUILDER;

// The source path the record's reports carry unless its table gives its family's own.
inline constexpr const char FABGEN3_MOLTA_HSSI_INTERFACE_PATH[] = "db/fabgen3/fabgen3_molta_hssi_interface";

// What a sub-group record needs of the primary record matched before it for the same bit,
// and of the RBA line being read. The member initialisers are the unset value.
struct FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO {
  int32_t m_group_type = 4459;       // arch-group type of the primary record
  int32_t m_bus_index = -1;          // trailing number of the bit name; -1 for an unindexed primary
  int32_t m_group_block_type = 483;  // block type of the primary record
  int32_t m_instance_index = 0;      // instance index the primary record's lookup gave
  int32_t m_rba_y = 0;               // RBA y of the line
  int32_t m_sw_x = 0;                // device x of the line
  int32_t m_leim_index = 0;          // LEIM input index of the line
  // The RBA rows of the transceiver interface strip (GLEVOR), inclusive.
  int32_t m_first_interface_row = 0;
  int32_t m_last_interface_row = 0;
};

// Mux index caches of the interface LEIM lines by key; the caches belong to the map's owner
// (the IO reader that hands the LEIM lines to the HSSI builder), which deletes them.
using FABGEN3_HSSI_INDEX_CACHE_MAP = MEM_UNORDERED_MAP<std::string, FABGEN_MUX_INDEX_CACHE*>;

class FABGEN3_MOLTA_HSSI_INTERFACE_HELPER {
 public:
  using PRIMARY_ARCH_INFO = FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO;
  // Matcher: whether the bit name belongs to the record.
  using STR_MATCH = bool (FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::*)(const std::string& name);
  // Arch implementation: true when the name (and info) designate one of the record's groups;
  // then the STD out (m_is_dumb false) or the DUMB out (true) is written, and usually the
  // instance index.
  using ARCH_IMPLEMENTATION = bool (FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::*)(ASMDB_DIE* die, const std::string& name,
                                                                            PRIMARY_ARCH_INFO info,
                                                                            ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                                            ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                                                            unsigned& index);

  FABGEN3_MOLTA_HSSI_INTERFACE_HELPER(ASMDB_ARCH_GROUP_TYPE arch_group_type, int32_t index_size,
                                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, uint32_t num_instances, bool dumb_default,
                                      bool is_dumb, const std::string& pattern, bool is_subarchgroup,
                                      STR_MATCH str_match, ARCH_IMPLEMENTATION arch_implementation, bool has_default,
                                      int32_t default_value,
                                      const char* report_path = FABGEN3_MOLTA_HSSI_INTERFACE_PATH);

  // ---- dispatch and generic lookups
  bool ismatch(const std::string& name);
  // Whether a matcher may report on the name (its CMU number is not a number); on any other
  // name matching has no effect beyond its answer.
  static bool matching_reports(const std::string& name);
  // What the matcher asks of a name, for finding the records of a new name quickly: NO_NAME
  // (no matcher: it takes none), WORD (every name it takes holds `word`, set then) or
  // ANY_NAME (nothing known: the matcher must be tried).
  enum class NAME_NEED { NO_NAME, ANY_NAME, WORD };
  NAME_NEED name_need(std::string_view& word) const;
  bool has_specific_arch_implementation() const { return m_arch_implementation != nullptr; }
  // The arch implementation with the unset primary info; false (outputs untouched) without one.
  bool get_specific_arch_implementation(ASMDB_DIE* die, const std::string& name, ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                        ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index);
  // The arch implementation with the given info; false (outputs untouched) without one.
  bool get_subarchgroup_info(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                             ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                             unsigned& index);
  // The record's group for the name: index -1 when unindexed, else the trailing number
  // after the pattern. Null (reported) when there is none.
  ASMDB_ARCH_GROUP_STD* get_arch_group_std(ASMDB_DIE* die, const std::string& name);
  ASMDB_ARCH_GROUP_DUMB* get_arch_group_dumb(ASMDB_DIE* die, const std::string& name);
  // The cache stored under the key, created (tuples of 3 line indices) on its first use.
  FABGEN_MUX_INDEX_CACHE* fabgen3_lookup_hssi_interface_index_cache(const std::string& key,
                                                                    FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map);

  // ---- block-word rule and matchers
  bool match_mode(const std::string& name);
  bool generic_str_match(const std::string& name);
  bool generic_str_match_followed_by_number(const std::string& name);
  bool rx_pcs_str_match(const std::string& name);
  bool rx_power_down_str_match(const std::string& name);
  bool rxurst_str_match(const std::string& name);
  bool cmu_testin_match(const std::string& name);

  // ---- CMU test-in rules (test-in clock muxes of block type 228, numbered by row)
  static bool is_molta_cmu_testin_clkmux(int index);
  static bool is_sorvik_cmu_testin_clkmux(int index);
  // The test-in index of a line's LEIM number in the line's row: SORVIK row x 104 + the
  // number's place (inputs 26 to 61 moved, the others kept), MOLTA row x 40 + the number
  // less 64. A number whose place lies outside its row (SORVIK 0 to 103, MOLTA LEIM numbers
  // 64 to 103) would name a test-in group of another row: it is reported under `report_path`
  // and gives no index (false, `index` left). Every path that takes a line's number to a
  // test-in group asks these.
  static bool get_sorvik_cmu_testin_index(int row, int input, int& index, const char* report_path);
  static bool get_molta_cmu_testin_index(int row, int leim, int& index, const char* report_path);

  // ---- simple arch implementations
  bool get_sorvik_cmu_testin_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                        ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                        unsigned& index);
  bool get_cmu_testin_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                 ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                 unsigned& index);
  bool get_tx_pia_disp_val_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                      ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                      unsigned& index);
  bool get_tx_pia_force_disp_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                        ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                        unsigned& index);
  bool get_tx_pia_ctrl_enable_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                         ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                         unsigned& index);
  bool get_molta_tx_pia_data_in_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                           ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                           ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index);
  bool get_rpmadirect_bus_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                     ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                     unsigned& index);
  bool get_rpcsbypss_din_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                    ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                    unsigned& index);
  bool get_sorvik_pclk_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                  ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                  unsigned& index);
  bool get_cmu_pcie_sw_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                  ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                  unsigned& index);
  bool get_pcie_sw_sub_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                  ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                  unsigned& index);

  // ---- PMA/PCS interface matchers
  // Passes when the unit part of the name fits the block type; the name then becomes the
  // part after its first "_".
  bool match_mode_for_pma_pcs_if(std::string& name);
  bool rpmadirect_bus_str_match(const std::string& name);
  bool rpmadirect_pll_str_match(const std::string& name);
  bool rpcsbypss_str_match(const std::string& name);
  bool rpcsbypss_din_match(const std::string& name);
  bool rpcsbypss_cmu_match(const std::string& name);
  bool high_speed_pldclk_str_match(const std::string& name);

  // ---- CMU reset, power-down and detect-clock lookups (quad channels and CMUs)
  bool get_cmu_urstpcs_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                  ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                  unsigned& index);
  bool get_cmu_rx_power_down_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                        ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                        unsigned& index);
  bool get_cmu_rx_analog_reset_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                          ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                          ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index);
  bool get_cmu_rx_det_clk_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                     ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                     unsigned& index);

  // ---- 10G receive and transmit PMA signals
  bool extra10g_rx_pma_str_match(const std::string& name);
  bool extra10g_tx_pma_str_match(const std::string& name);
  bool get_extra10g_rx_pma_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                      ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                      unsigned& index);
  bool get_extra10g_tx_pma_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                      ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                      unsigned& index);

  // ---- 10G PLL and CMU signals
  bool extra10g_pll_str_match(const std::string& name);
  bool extra10g_cmu_str_match(const std::string& name);
  bool get_extra10g_pll_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                   ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                   unsigned& index);
  bool get_extra10g_cmu_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                   ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                   unsigned& index);

  // ---- GLEVOR matchers and arch implementations (defined in fabgen3_glevor_hssi_interface)
  // The channel-only forms of rx_power_down_str_match and rxurst_str_match: GLEVOR names
  // carry no CMU power-down or reset bits.
  bool glevor_rx_power_down_str_match(const std::string& name);
  bool glevor_rxurst_str_match(const std::string& name);
  // The CMU channel signals: the channel after "_PCS", "_PMA" or "_CMU" is the group index.
  bool get_glevor_cmu_rx_det_clk_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                            ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                            ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index);
  bool get_glevor_cmu_rx_analog_reset_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                 ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                 ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index);
  bool get_glevor_cmu_rx_power_down_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                               ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                               ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index);
  // The 22-bit TX data bus: two words of 11 positions, from the primary's bus index.
  bool get_glevor_tx_pia_data_in_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                            ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                            ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index);
  bool get_glevor_tx_pia_ctrl_enable_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                                ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                                ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index);
  bool get_glevor_tx_pia_force_disp_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                               ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                               ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index);
  bool get_glevor_tx_pia_disp_val_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                             ASMDB_ARCH_GROUP_STD*& arch_group_std,
                                             ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index);
  // The CMU test-in group of the line: 32 per interface row, from the first interface row;
  // none for a line outside the rows. Mux 1 for a line at a block X other than 0.
  bool get_glevor_cmu_testin_arch_group(ASMDB_DIE* die, const std::string& name, PRIMARY_ARCH_INFO info,
                                        ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb,
                                        unsigned& index);

  ASMDB_ARCH_GROUP_TYPE m_arch_group_type;
  int32_t m_index_size;  // groups 0 to m_index_size - 1; -1: one group of index -1
  ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
  uint32_t m_num_instances;
  bool m_dumb_default;  // third argument of the DUMB group constructor
  std::string m_pattern;
  bool m_is_subarchgroup;
  bool m_is_dumb;  // DUMB (true) or STD (false) groups
  bool m_has_default;
  int32_t m_default_value;
  FABGEN3_HSSI_BUILDER* m_hssi_builder;  // the builder handling the current bit; not owned
  STR_MATCH m_str_match;
  ARCH_IMPLEMENTATION m_arch_implementation;
  // The source path of the family whose table the record belongs to: the record's own
  // reports (lookups, matchers, arch implementations) carry it.
  const char* m_report_path;

 private:
  // The group of the record's type and block type at that index, DUMB or STD by m_is_dumb,
  // written into the matching out; the other out is left as it is.
  void find_group(ASMDB_DIE* die, int arch_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                  ASMDB_ARCH_GROUP_STD*& arch_group_std, ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb) const;
  // The group index of the generic lookup: -1 for an unindexed record, else the number
  // that ends the name after the pattern. False for a name without the pattern.
  bool generic_arch_index(const std::string& name, int& arch_index);
  // Where the pattern stands in the name, its numbers read whole (a bus index may follow a
  // number that ends the pattern of an indexed record); false when it does not.
  bool find_pattern(const std::string& name, std::size_t& begin, std::size_t& end) const;
  bool holds_pattern(const std::string& name) const;
  // A sub-group's lookup: the primary's instance, and the group of the arch index (none
  // when it is negative).
  bool find_sub_group(ASMDB_DIE* die, int arch_index, int32_t instance, ASMDB_ARCH_GROUP_STD*& arch_group_std,
                      ASMDB_ARCH_GROUP_DUMB*& arch_group_dumb, unsigned& index) const;
  // The owner, reported when a handler did not set it.
  FABGEN3_HSSI_BUILDER* owner();
};

#endif  // FABGEN3_MOLTA_HSSI_INTERFACE_H
