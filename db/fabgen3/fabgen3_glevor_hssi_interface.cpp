#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_glevor_hssi_interface"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_glevor_hssi.h"
// clang-format on

#include <algorithm>
#include <iostream>
#include <vector>

// The GLEVOR transceiver interface: the order of the hard IPs and the hard IP serving a quad.

namespace {

constexpr int kNoIndex = static_cast<int>(FABGEN3_HSSI_BUILDER::NO_INDEX);
// The die information's item of a quad's gid: the rank of the hard IP serving it.
constexpr auto kItemHipRank = static_cast<DEV_DIE_INFO_INT_ENUM>(19);

}  // namespace

void FABGEN3_GLEVOR_HSSI_BUILDER::build_hssi_hip_maps() {
  std::vector<FABGEN3_Y_LOC_STRUCT> hips;
  for (const auto& entry : m_gid_to_pcie_hip) {
    const uint32_t gid = entry.first;
    DEV_LOCATION location;
    if (m_die_info != nullptr) m_die_info->get_location_of_gid(gid, location);
    // Only the left half is ranked; a hard IP on the right still takes its place by its y.
    FABGEN3_CHECK(is_left_gid(gid), "is_left_gid(gid)");
    hips.push_back({gid, location[DEV_LOCATION_Y]});
  }
  // Equal y keeps ascending gid order.
  std::stable_sort(hips.begin(), hips.end(), fabgen3_compare_y_loc_struct);
  for (std::size_t i = 0; i < hips.size(); ++i) m_left_gid_to_pcie_hip[static_cast<uint32_t>(i)] = hips[i].gid;
}

int FABGEN3_GLEVOR_HSSI_BUILDER::convert_quad2hip_index(uint32_t quad_icd_index) const {
  const int quad_index = get_hssi_index(quad_icd_index, static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(65), -1);
  uint32_t quad_gid = DEV_ILLEGAL_GLOBAL_ID;
  bool found = false;
  for (auto it = m_gid_to_quad_map.begin(); it != m_gid_to_quad_map.end() && !found; ++it) {
    quad_gid = it->first;
    const auto find_iter = m_gid_to_quad_map.find(quad_gid);
    if (!FABGEN3_CHECK(find_iter != m_gid_to_quad_map.end(), "find_iter != m_gid_to_quad_map.end()")) continue;
    found = quad_index != kNoIndex && find_iter->second == static_cast<uint32_t>(quad_index);
  }
  FABGEN3_CHECK(found, "found");
  // The quad's place goes out on every call.
  DEV_LOCATION location;
  if (m_die_info != nullptr) m_die_info->get_location_of_gid(quad_gid, location);
  std::cout << "x=" << location[DEV_LOCATION_X] << " y=" << location[DEV_LOCATION_Y]
            << " z=" << location[DEV_LOCATION_Z] << "\n";
  // Without its quad (the last gid walked is another quad's) there is no hard IP to name.
  if (!found) return kNoIndex;
  int hip_rank = 0;
  const bool has_hip = m_die_info != nullptr && m_die_info->get_int_data(quad_gid, kItemHipRank, &hip_rank);
  // Rank 0 would be another quad's hard IP.
  if (!FABGEN3_CHECK(has_hip, "The quad that was specified is not associated with a HIP!")) return kNoIndex;
  // Hard IPs are ranked for the left half only.
  if (!FABGEN3_CHECK(is_left_gid(quad_gid), "is_left_gid(quad_gid)")) return kNoIndex;
  const auto index_iter = m_left_gid_to_pcie_hip.find(static_cast<uint32_t>(hip_rank));
  if (!FABGEN3_CHECK(index_iter != m_left_gid_to_pcie_hip.end(), "index_iter != m_left_gid_to_pcie_hip.end()"))
    return kNoIndex;
  const uint32_t hip_gid = index_iter->second;
  if (!FABGEN3_CHECK(hip_gid != DEV_ILLEGAL_GLOBAL_ID, "hip_gid != DEV_ILLEGAL_GLOBAL_ID")) return kNoIndex;
  const auto find_iter = m_gid_to_pcie_hip.find(hip_gid);
  if (!FABGEN3_CHECK(find_iter != m_gid_to_pcie_hip.end(), "find_iter != m_gid_to_pcie_hip.end()")) return kNoIndex;
  return static_cast<int>(find_iter->second);
}

bool FABGEN3_GLEVOR_HSSI_BUILDER::handle_hip_rpi_bit(ASMDB_DIE* die, const std::string& name, uint32_t hip_index,
                                                     uint32_t index, int bit_address) {
  (void)die;
  (void)name;
  (void)hip_index;
  (void)index;
  (void)bit_address;
  return true;
}

void FABGEN3_GLEVOR_HSSI_BUILDER::fill_in_hssi_interface_cmutestin_clkmux_archgroups(
    ASMDB_DIE* die, FABGEN3_HSSI_INDEX_CACHE_MAP* cache_map) {
  (void)die;
  (void)cache_map;
}
