// BROMIX temperature-sensing-diode builder: the TSD arch groups and their interface LEIM
// groups, and the TSD "$CFF" reader. Reused by SORVIK and MOLTA.
#ifndef FABGEN3_BROMIX_TSD_H
#define FABGEN3_BROMIX_TSD_H

#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_TSD_BUILDER {
 public:
  virtual ~FABGEN3_BROMIX_TSD_BUILDER() {}

  // Build phase: the TSD groups and their interface LEIM groups.
  void build_tsd_groups(ASMDB_DIE* die);
  // "$CFF" reader (chain protocol): takes the consecutive lines whose CFF name contains
  // "T_CFFADCTSD" (not only those equal to it).
  bool read_rba_cff_tsd(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

  // Filled in by the family builder, in this order.
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DEV_DIE_INFO* m_die_info = nullptr;
  ASMDB_DIRT* m_dirt = nullptr;
};

#endif  // FABGEN3_BROMIX_TSD_H
