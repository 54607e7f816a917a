#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_sorvik_hssi"
// clang-format off
#include "fabgen3_common.h"
#include "fabgen3_sorvik_hssi.h"
// clang-format on

FABGEN3_SORVIK_HSSI_BUILDER::FABGEN3_SORVIK_HSSI_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                         ASMDB_DIRT_INNER* dirt)
    : FABGEN3_HSSI_BUILDER(basic_info, die_info, dirt) {}

FABGEN3_SORVIK_HSSI_BUILDER::~FABGEN3_SORVIK_HSSI_BUILDER() {}

int FABGEN3_SORVIK_HSSI_BUILDER::get_sorvik_hssi_pclk_index(const std::string& name) const {
  const auto gid_iter = m_hssi_pclk_map.find(name);
  if (!FABGEN3_CHECK(gid_iter != m_hssi_pclk_map.end(), "gid_iter != m_hssi_pclk_map.end()")) return -1;
  const uint32_t gid = gid_iter->second;
  if (!FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID")) return -1;
  const auto iter = m_gid_to_pclk.find(gid);
  if (!FABGEN3_CHECK(iter != m_gid_to_pclk.end(), "iter != m_gid_to_pclk.end()")) return -1;
  return static_cast<int>(iter->second);
}
