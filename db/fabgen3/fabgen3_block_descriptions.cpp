#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_block_descriptions"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_block_descriptions.h"

namespace {

ASMDB_BLOCK_INFO_DATA_TYPE data_type(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }
DEV_ELEMENT_ENUM element(int e) { return static_cast<DEV_ELEMENT_ENUM>(e); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block_type(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }

// By FABGEN3_VESKA_BLOCK_KIND: the element whose instance count sizes the per-instance data
// type, whether the constructor count is the CRAM column count (else 0), the per-instance
// data type and the per-block-type data type (one entry).
struct BLOCK_DESC {
  DEV_ELEMENT_ENUM element;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type;
  bool count_is_cram_cols;
  int per_instance_type;
  int per_block_type;
};
const BLOCK_DESC kBlockDescs[] = {
    {element(227), block_type(17), true, 1, 2},  // LAB
    {element(260), block_type(38), true, 1, 2},  // MEAB
    {element(262), block_type(40), true, 1, 2},  // MAC
    {element(50), block_type(42), false, 3, 8},  // PLL
};

}  // namespace

ASMDB_BLOCK_INFO* fabgen3_add_veska_block_description(ASMDB_DIE* die, const DEV_BASIC_INFO* basic_info,
                                                      DEV_DIE_INFO* die_info, uint32_t cram_cols,
                                                      FABGEN3_VESKA_BLOCK_KIND kind, const char* report_path) {
  const BLOCK_DESC& desc = kBlockDescs[kind];
  const DEV_ELEMENT_DESC* elem_desc = basic_info->get_element_by_enum(desc.element);
  // Without the element the block has no instances.
  const unsigned num_instances = FABGEN3_CHECK_AT(report_path, elem_desc != nullptr, "elem_desc != NULL")
                                     ? die_info->get_num_instances(elem_desc)
                                     : 0;
  ASMDB_BLOCK_INFO* info = FABGEN3_NEW(ASMDB_BLOCK_INFO, desc.block_type, desc.count_is_cram_cols ? cram_cols : 0u);
  info->initialize_data_type(data_type(desc.per_instance_type), num_instances);
  info->initialize_data_type(data_type(desc.per_block_type), 1);
  die->add_block_info(info);
  return info;
}
