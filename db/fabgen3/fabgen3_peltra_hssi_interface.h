// The transceiver interface record of the PELTRA family: one record ties an interface-signal
// name pattern (and a rule on the RBA line's block string) to a run of DUMB arch groups. Its
// matcher says whether a bit name belongs to the record; its getter (or, without one, the
// plain lookup) finds the group and the instance index the bit serves. The builder's tables
// are vectors of these records (fabgen3_peltra_hssi.h).
#ifndef FABGEN3_PELTRA_HSSI_INTERFACE_H
#define FABGEN3_PELTRA_HSSI_INTERFACE_H

#include <cstdint>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_PELTRA_HSSI_BUILDER;

#if defined(FABGEN3_BUILDING_PLUGIN)
#define FABGEN3_PELTRA_INTERFACE_EXPORT __attribute__((visibility("default")))
#else
#define FABGEN3_PELTRA_INTERFACE_EXPORT
#endif

// Where a primary record put a bit, for the sub-group records after it. The member
// initialisers are the unset value.
struct FABGEN3_PELTRA_HSSI_INTERFACE_PRIMARY_ARCH_INFO {
  int32_t arch_group_type = 4459;  // the primary record's arch-group type
  int32_t bus_index = -1;          // the bit's index on the primary record's bus; -1 unindexed
  int32_t block_type = 483;        // the primary record's block type
  int32_t instance_index = 0;      // the instance the primary record's bit was set at
  int32_t unused_0 = 0;
  int32_t unused_1 = 0;
  int32_t unused_2 = 0;
};

class FABGEN3_PELTRA_INTERFACE_EXPORT FABGEN3_PELTRA_HSSI_INTERFACE_HELPER {
 public:
  using PRIMARY_ARCH_INFO = FABGEN3_PELTRA_HSSI_INTERFACE_PRIMARY_ARCH_INFO;
  // Matcher: whether the bit name (on a line of that block string) belongs to the record.
  using STR_MATCH = bool (FABGEN3_PELTRA_HSSI_INTERFACE_HELPER::*)(const std::string& name, const std::string& prefix);
  // Getter: true when the bit is the record's; then the DUMB out holds its group and, for
  // most getters, the index out the instance to set it at. The STD out is never written.
  using ARCH_IMPLEMENTATION = bool (FABGEN3_PELTRA_HSSI_INTERFACE_HELPER::*)(
      ASMDB_DIE* die, const std::string& name, const std::string& prefix, unsigned icd_index, PRIMARY_ARCH_INFO primary,
      ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);

  FABGEN3_PELTRA_HSSI_INTERFACE_HELPER(ASMDB_ARCH_GROUP_TYPE arch_group_type, int32_t index_size,
                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, uint32_t instance_count, bool group_flag,
                                       bool is_dumb, const std::string& pattern, bool is_sub_group, STR_MATCH str_match,
                                       ARCH_IMPLEMENTATION specific_arch_implementation, bool add_default,
                                       uint32_t default_value);

  // ---- dispatch
  // The matcher's answer; false without one.
  bool ismatch(const std::string& name, const std::string& prefix);
  bool has_specific_arch_implementation() const { return m_specific_arch_implementation != nullptr; }
  // The getter with the unset primary info; false (outputs untouched) without one.
  bool get_specific_arch_implementation(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                        unsigned icd_index, ASMDB_ARCH_GROUP_STD*& std_group,
                                        ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);
  // The getter with the caller's primary info; false (outputs untouched) without one.
  bool get_subarchgroup_info(ASMDB_DIE* die, const std::string& name, const std::string& prefix, unsigned icd_index,
                             PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                             ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);

  // ---- plain lookup and the per-channel bus rule
  // A per-channel RPI name ("RPI_QUAD_TXD_CH" and four more): the channel character after
  // the listed name is skipped and the digits after it are the bus index. False (index -1)
  // when no listed name applies.
  static bool weird_processing_required(const std::string& name, unsigned& index);
  // The record's DUMB group for an accepted bit (reported and null when there is none).
  ASMDB_ARCH_GROUP_DUMB* get_arch_group_dumb(ASMDB_DIE* die, const std::string& name);

  // ---- block rule and matchers
  bool match_mode(const std::string& name, const std::string& prefix);
  bool generic_str_match(const std::string& name, const std::string& prefix);
  bool generic_str_match_followed_by_number(const std::string& name, const std::string& prefix);
  bool rx_pcs_str_match(const std::string& name, const std::string& prefix);
  bool rx_power_down_str_match(const std::string& name, const std::string& prefix);
  bool rxurst_str_match(const std::string& name, const std::string& prefix);

  // ---- PMA-direct and PCS-bypass matchers (the rule the MOLTA record keeps)
  // Passes when the unit part of the name fits the block type; the name then becomes the
  // part after its first "_".
  bool match_mode_for_pma_pcs_if(std::string& name);
  bool rpcsbypss_str_match(const std::string& name, const std::string& prefix);
  bool rpcsbypss_din_match(const std::string& name, const std::string& prefix);
  bool rpmadirect_bus_str_match(const std::string& name, const std::string& prefix);
  bool rpmadirect_pll_str_match(const std::string& name, const std::string& prefix);
  bool rpcsbypss_cmu_match(const std::string& name, const std::string& prefix);

  // ---- getters: the transmit bus (sub-groups of the 44-wide "_TXD_CH" bus)
  bool get_molta_tx_pia_data_in_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                           unsigned icd_index, PRIMARY_ARCH_INFO primary,
                                           ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb_group,
                                           unsigned& index);
  bool get_tx_pia_ctrl_enable_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                         unsigned icd_index, PRIMARY_ARCH_INFO primary,
                                         ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb_group,
                                         unsigned& index);
  bool get_tx_pia_force_disp_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                        unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                        ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);
  bool get_tx_pia_disp_val_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                      unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                      ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);
  // ---- getters: buses numbered by the name's trailing number
  bool get_rpmadirect_bus_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                     unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                     ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);
  bool get_rpcsbypss_din_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                    unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                    ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);
  // ---- getters: the quad's CMU block (channels 0-3, CMUs 4-5)
  bool get_cmu_urstpcs_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                  unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                  ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);
  bool get_cmu_rx_analog_reset_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                          unsigned icd_index, PRIMARY_ARCH_INFO primary,
                                          ASMDB_ARCH_GROUP_STD*& std_group, ASMDB_ARCH_GROUP_DUMB*& dumb_group,
                                          unsigned& index);
  bool get_cmu_rx_det_clk_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                     unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                     ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);
  bool get_cmu_rx_power_down_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                        unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                        ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);
  // ---- getters: the PCIe switch
  bool get_cmu_pcie_sw_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                  unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                  ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);
  bool get_pcie_sw_sub_arch_group(ASMDB_DIE* die, const std::string& name, const std::string& prefix,
                                  unsigned icd_index, PRIMARY_ARCH_INFO primary, ASMDB_ARCH_GROUP_STD*& std_group,
                                  ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index);

  ASMDB_ARCH_GROUP_TYPE m_arch_group_type;
  int32_t m_index_size;  // groups 0 to m_index_size - 1; -1: one group of index -1
  ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
  uint32_t m_instance_count;  // instances of each group
  bool m_group_flag;          // third argument of the DUMB group constructor
  std::string m_pattern;
  bool m_is_sub_group;  // found from the primary info of the last primary record
  bool m_is_dumb;
  bool m_add_default;
  uint32_t m_default_value;
  FABGEN3_PELTRA_HSSI_BUILDER* m_owner_builder;  // set by the handler before it asks; not owned
  STR_MATCH m_str_match;
  ARCH_IMPLEMENTATION m_specific_arch_implementation;

 private:
  // The DUMB group of the record at that group index, searched through the container
  // wrappers; reported (and left) when the record is no DUMB record.
  void find_dumb_group(ASMDB_DIE* die, int group_index, ASMDB_ARCH_GROUP_DUMB*& dumb_group) const;
  // The owner, reported when the handler did not set it.
  FABGEN3_PELTRA_HSSI_BUILDER* owner() const;
  // The common end of the CMU getters: the instance of the row's block type, then the group.
  bool cmu_lookup(ASMDB_DIE* die, const std::string& name, const std::string& prefix, unsigned icd_index,
                  int64_t group_index, ASMDB_ARCH_GROUP_DUMB*& dumb_group, unsigned& index, bool index_first);
};

using FABGEN3_PELTRA_HSSI_INTERFACE_TABLE = std::vector<FABGEN3_PELTRA_HSSI_INTERFACE_HELPER>;

#endif  // FABGEN3_PELTRA_HSSI_INTERFACE_H
