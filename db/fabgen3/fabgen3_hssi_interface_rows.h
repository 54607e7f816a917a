// Transceiver interface tables as constant rows, one row per line, and the engine that
// appends their records (FABGEN3_MOLTA_HSSI_INTERFACE_HELPER) to a family's table. A family
// keeps its tables in these row forms and says how many instances a count block type has.
#ifndef FABGEN3_HSSI_INTERFACE_ROWS_H
#define FABGEN3_HSSI_INTERFACE_ROWS_H

#include <cstddef>
#include <cstdint>
#include <functional>

#include "fabgen3_hssi.h"

// The index size of a row whose groups are the die's CMU test-in indices: the width is
// given when the row is appended.
constexpr int FABGEN3_HSSI_TESTIN_WIDTH = -2;

// One record: the pattern, the block type, the block type whose gid map gives the instance
// count (0: one instance), the index size (-1: one group), the arch-group type, the DUMB
// constructor's flag, DUMB (else STD) groups, the sub-group flag, and the matcher and arch
// implementation (null matcher: the record matches no name). No default.
struct FABGEN3_HSSI_INTERFACE_ROW {
  const char* pattern;
  int block_type;
  int count_block_type;
  int index_size;
  int type;
  bool dumb_default;
  bool dumb;
  bool subgroup;
  FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::STR_MATCH match;
  FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::ARCH_IMPLEMENTATION arch;
};

// One signal of the LEIM and invert tables, which list the same signals in the same order:
// its LEIM record (STD, no default) and, unless invert_type is LEIM_ONLY, its invert record
// (DUMB, default invert_default unless NO_DEFAULT); both hand true to the DUMB constructor.
struct FABGEN3_HSSI_INTERFACE_PAIR_ROW {
  static constexpr int LEIM_ONLY = 0;
  static constexpr int NO_DEFAULT = -1;
  const char* pattern;
  int block_type;
  int count_block_type;
  int index_size;
  int leim_type;
  int invert_type;
  int invert_default;
  bool subgroup;
  FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::STR_MATCH match;
  FABGEN3_MOLTA_HSSI_INTERFACE_HELPER::ARCH_IMPLEMENTATION arch;
};

// The instance count of a count block type other than 0.
using FABGEN3_HSSI_COUNT_OF = std::function<uint32_t(int count_block_type)>;

// Append the rows' records to the table as it stands. The counts are asked once per call
// and count block type, before the first record. The records' reports carry `report_path`,
// the source path of the family whose table it is.
void fabgen3_append_interface_rows(FABGEN3_HSSI_INTERFACE_TABLE& table, const FABGEN3_HSSI_INTERFACE_ROW* rows,
                                   std::size_t num_rows, int testin_width, const FABGEN3_HSSI_COUNT_OF& count_of,
                                   const char* report_path = FABGEN3_MOLTA_HSSI_INTERFACE_PATH);
// The LEIM records (invert false) or the invert records of the rows.
void fabgen3_append_interface_pair_rows(FABGEN3_HSSI_INTERFACE_TABLE& table,
                                        const FABGEN3_HSSI_INTERFACE_PAIR_ROW* rows, std::size_t num_rows, bool invert,
                                        int testin_width, const FABGEN3_HSSI_COUNT_OF& count_of,
                                        const char* report_path = FABGEN3_MOLTA_HSSI_INTERFACE_PATH);

#endif  // FABGEN3_HSSI_INTERFACE_ROWS_H
