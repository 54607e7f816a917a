// Row-driven IO cell and buffer groups: one table row gives a group's progress line, type,
// index, shape (one bit per cell, an encoded mux, or an encoded mux mapped through a code map
// of one entry per setting), default setting and code map. The BROMIX and SORVIK IO builders
// keep their own rows and build them all with fabgen3_add_io_group_row. Included after
// fabgen3_common.h: allocation sites carry the includer's path.
#ifndef FABGEN3_IO_GROUP_ROWS_H
#define FABGEN3_IO_GROUP_ROWS_H

#include <iostream>

#include "asmdb_export.h"
#include "fabgen_unified_base_export.h"

// Setting -> code of a mapped group's code map, written in the order of the rows.
struct FABGEN3_IO_CODE {
  unsigned setting;
  int code;
};

enum FABGEN3_IO_GROUP_SHAPE { FABGEN3_IO_SHAPE_DUMB, FABGEN3_IO_SHAPE_ENCODED, FABGEN3_IO_SHAPE_MAPPED };

// How the progress line ends: a flushed end of line, a plain "\n" (the name of a literal that
// carries its own line end), or the group's index and "\n".
enum FABGEN3_IO_LOG { FABGEN3_IO_LOG_FLUSH, FABGEN3_IO_LOG_NEWLINE, FABGEN3_IO_LOG_INDEX };

struct FABGEN3_IO_GROUP_ROW {
  const char* name;
  FABGEN3_IO_LOG log;
  int type;
  FABGEN3_IO_GROUP_SHAPE shape;
  int index;
  bool flag;            // DUMB groups
  unsigned settings;    // mapped groups: entries of the code map
  unsigned bits;        // encoded and mapped groups
  int default_setting;  // -1: none
  const FABGEN3_IO_CODE* codes;
  unsigned num_codes;
};

#define FABGEN3_IO_CODES(TABLE) TABLE, sizeof(TABLE) / sizeof(TABLE[0])
#define FABGEN3_IO_NO_CODES nullptr, 0

// Logs and creates the group of `row` with `count` instances of `block_type`, adds it to the
// die, then its default setting and its code map. The STD or DUMB view of the new group comes
// back through the outputs (the other one null).
static inline void fabgen3_add_io_group_row(ASMDB_DIE* die, const FABGEN3_IO_GROUP_ROW& row, unsigned count,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_STD*& std_group,
                                            ASMDB_ARCH_GROUP_DUMB*& dumb_group) {
  std_group = nullptr;
  dumb_group = nullptr;
  switch (row.log) {
    case FABGEN3_IO_LOG_FLUSH:
      CERR << row.name << std::endl;
      break;
    case FABGEN3_IO_LOG_NEWLINE:
      CERR << row.name << "\n";
      break;
    case FABGEN3_IO_LOG_INDEX:
      CERR << row.name << row.index << "\n";
      break;
  }
  const ASMDB_ARCH_GROUP_TYPE type = static_cast<ASMDB_ARCH_GROUP_TYPE>(row.type);
  ASMDB_ARCH_GROUP_BASE* group = nullptr;
  switch (row.shape) {
    case FABGEN3_IO_SHAPE_DUMB:
      dumb_group = FABGEN3_NEW(ASMDB_ARCH_GROUP_DUMB, type, count, row.flag, row.index, block_type);
      group = dumb_group;
      break;
    case FABGEN3_IO_SHAPE_ENCODED: {
      std_group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, 1u, row.index, block_type);
      group = std_group;
      // The group keeps a copy of the mux.
      ASMDB_ENCODED_MUX mux(row.bits);
      std_group->add_mux(&mux, 0);
      break;
    }
    case FABGEN3_IO_SHAPE_MAPPED: {
      std_group = FABGEN3_NEW(ASMDB_ARCH_GROUP_STD, type, count, 1u, row.index, block_type);
      group = std_group;
      ASMDB_SIMPLE_MUX* code_map = FABGEN3_NEW(ASMDB_SIMPLE_MUX, row.settings);
      {
        ASMDB_MAPPED_ENCODED_MUX mapped(row.bits, code_map);
        std_group->add_mux(&mapped, 0);
        std_group->add_aux_mux(code_map, 0);
      }
      break;
    }
  }
  die->add_arch_group(group);
  if (row.default_setting >= 0)
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
  for (unsigned c = 0; c < row.num_codes; ++c)
    std_group->set_aux_mux_bit_value(row.codes[c].code, row.codes[c].setting, 0);
}

#endif  // FABGEN3_IO_GROUP_ROWS_H
