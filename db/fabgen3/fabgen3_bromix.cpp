#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_bromix"
#include "fabgen3_common.h"

#include "fabgen3_bromix.h"

namespace {
constexpr DEV_ELEMENT_ENUM kElementPll = static_cast<DEV_ELEMENT_ENUM>(50);
constexpr int kKindGeneralPll = 27;
constexpr int kKindLvdsPll = 31;
}  // namespace

FABGEN3_BROMIX_RBA_COORD_MAP::FABGEN3_BROMIX_RBA_COORD_MAP(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info,
                                                           ASMDB_DIRT* dirt)
    : m_basic_info(basic_info), m_die_info(die_info), m_dirt(dirt), m_num_lvds_plls(0), m_num_general_plls(0) {
  FABGEN3_CHECK(m_gid_to_regular_pll_index_map.size() == 0, "m_gid_to_regular_pll_index_map.size() == 0");
  FABGEN3_CHECK(m_gid_to_lvds_pll_index_map.size() == 0, "m_gid_to_lvds_pll_index_map.size() == 0");
  const DEV_ELEMENT_DESC* elem_desc =
      m_basic_info != nullptr ? m_basic_info->get_element_by_enum(kElementPll) : nullptr;
  // Without a PLL element or die information there is nothing to number.
  if (!FABGEN3_CHECK(elem_desc != nullptr, "elem_desc != NULL") || m_die_info == nullptr) return;
  const unsigned n = m_die_info->get_num_instances(elem_desc);
  uint32_t num_general = 0, num_lvds = 0;
  for (unsigned i = 0; i < n; ++i) {
    const unsigned gid = m_die_info->get_gid_of_instance(elem_desc, i);
    FABGEN3_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
    const int kind = m_die_info->get_kind_of_gid(gid, 0);
    if (kind == kKindGeneralPll) {
      m_gid_to_regular_pll_index_map[gid] = num_general++;
    } else if (kind == kKindLvdsPll) {
      m_gid_to_lvds_pll_index_map[gid] = num_lvds++;
    } else {
      FABGEN3_REPORT("Unknow PLL type");
    }
  }
  m_num_general_plls = num_general;
  m_num_lvds_plls = num_lvds;
}

FABGEN3_BROMIX_RBA_COORD_MAP::~FABGEN3_BROMIX_RBA_COORD_MAP() {}
