// The part that the SORVIK and MOLTA family builders share while they stand in as
// placeholders: the die data they load, the maps and block builders borrowed from BROMIX
// that the shared builders reach through their casts, and the build phase of those block
// builders. Included after fabgen3_common.h: reports and allocations carry the includer's
// path.
#ifndef FABGEN3_BROMIX_CLASS_PARTS_H
#define FABGEN3_BROMIX_CLASS_PARTS_H

#include "fabgen3_bromix.h"
#include "fabgen3_bromix_clocks.h"
#include "fabgen3_bromix_io.h"
#include "fabgen3_bromix_serdes_dpa.h"

template <class FAMILY>
void fabgen3_release_bromix_class_parts(FAMILY* family) {
  family->m_die_info->release_data(DEV_DIE_INFO_TYPE_PLACE);
  family->m_die_info->release_data(DEV_DIE_INFO_TYPE_ROUTE);
  family->m_die_info->release_data(DEV_DIE_INFO_TYPE_GID_DATABASE);
  FABGEN3_DELETE(family->m_io_builder);
  FABGEN3_DELETE(family->m_clocks_builder);
  FABGEN3_DELETE(family->m_serdes_dpa_builder);
  FABGEN3_DELETE(family->m_rba_coord_map);
  FABGEN3_DELETE(family->m_addr_map);
  family->m_io_builder = nullptr;
  family->m_clocks_builder = nullptr;
  family->m_serdes_dpa_builder = nullptr;
  family->m_rba_coord_map = nullptr;
  family->m_addr_map = nullptr;
}

// Loads the die data, then creates the maps and block builders as the BROMIX family builder
// does (the IO builder last, owned by `family`).
template <class FAMILY>
void fabgen3_create_bromix_class_parts(FAMILY* family, const DEV_PAD_INFO* pad_info, ASMDB_DIRT* dirt) {
  DEV_DIE_INFO* const die_info = family->m_die_info;
  FABGEN3_CHECK(die_info->load_data(DEV_DIE_INFO_TYPE_PLACE), "m_die_info->load_data(DEV_DIE_INFO_TYPE_PLACE)");
  FABGEN3_CHECK(die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE), "m_die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE)");
  FABGEN3_CHECK(die_info->load_data(DEV_DIE_INFO_TYPE_GID_DATABASE),
                "m_die_info->load_data(DEV_DIE_INFO_TYPE_GID_DATABASE)");
  ASMDB_DIRT_INNER* const dirt_inner = dirt != nullptr ? dirt->get_inner() : nullptr;
  const DEV_BASIC_INFO* const basic_info = family->m_basic_info;
  try {
    family->m_rba_coord_map = FABGEN3_NEW(FABGEN3_BROMIX_RBA_COORD_MAP, basic_info, die_info, dirt);
    family->m_addr_map = FABGEN3_NEW(FABGEN3_BROMIX_ADDRESS_MAP, basic_info, die_info, dirt);
    family->m_clocks_builder = FABGEN3_NEW(FABGEN3_BROMIX_CLOCKS_BUILDER, basic_info, die_info, dirt_inner, family);
    family->m_serdes_dpa_builder = FABGEN3_NEW(FABGEN3_BROMIX_SERDES_DPA_BUILDER, basic_info, die_info, dirt,
                                               family->m_addr_map, family->m_rba_coord_map);
    family->m_io_builder = FABGEN3_NEW(FABGEN3_BROMIX_IO_BUILDER, basic_info, die_info, pad_info, dirt_inner,
                                       family->m_rba_coord_map, family->m_addr_map, family);
  } catch (...) {
    fabgen3_release_bromix_class_parts(family);
    throw;
  }
}

// A die with the SERDES/DPA and clock groups (none in logic-block-only mode).
template <class FAMILY>
ASMDB_DIE* fabgen3_build_bromix_class_die(FAMILY* family) {
  const DEV_BASIC_INFO* const basic_info = family->m_basic_info;
  const auto int_data = [basic_info](int item) {
    return static_cast<uint32_t>(basic_info->get_int_data(static_cast<DEV_BASIC_INFO_INT_ENUM>(item)));
  };
  ASMDB_DIE* die = FABGEN3_NEW(ASMDB_DIE, int_data(7) * int_data(8), false, int_data(9), 0u, int_data(11));
  if (basic_info->get_bool_data(DEV_BASIC_INFO_BOOL_LAB_ONLY)) return die;
  try {
    family->m_serdes_dpa_builder->build_serdes_dpa_groups(die);
    family->m_clocks_builder->build_clocks_groups(die);
  } catch (...) {
    FABGEN3_DELETE(die);
    throw;
  }
  return die;
}

#endif  // FABGEN3_BROMIX_CLASS_PARTS_H
