// Row-driven IO cell and buffer groups: one table row gives a group's progress line, type,
// index, shape (one bit per cell, an encoded mux, or an encoded mux mapped through a code map
// of one entry per setting), default setting and code map. The BROMIX, SORVIK and DURNE IO
// builders keep their own rows and build them all with fabgen3_add_io_group_row. Included after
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
// carries its own line end), or the group's index and "\n"; or no line at all (a group whose
// line another group's line stands for, or one built without a line).
enum FABGEN3_IO_LOG { FABGEN3_IO_LOG_FLUSH, FABGEN3_IO_LOG_NEWLINE, FABGEN3_IO_LOG_INDEX, FABGEN3_IO_LOG_NONE };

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

// A value that stands in a bit slot of mux 0 that no line supplies (-3: a bit no code uses,
// -5: a bit the file does not give), written once the code map is in place.
struct FABGEN3_IO_BIT_MARKER {
  unsigned bit;
  int value;
};

// What a row may add after the group is on the die: its markers, and whether the default
// setting follows the code map instead of coming right after the group.
struct FABGEN3_IO_ROW_FINISH {
  const FABGEN3_IO_BIT_MARKER* markers;
  unsigned num_markers;
  bool default_after_codes;
};

// The progress line of `row`.
static inline void fabgen3_log_io_group_row(const FABGEN3_IO_GROUP_ROW& row) {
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
    case FABGEN3_IO_LOG_NONE:
      break;
  }
}

// Logs and creates the group of `row` with `count` instances of `block_type`, adds it to the
// die, then its default setting and its code map (or the code map, then the default), then its
// markers. The STD or DUMB view of the new group comes back through the outputs (the other one
// null).
static inline void fabgen3_add_io_group_row(ASMDB_DIE* die, const FABGEN3_IO_GROUP_ROW& row, unsigned count,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_STD*& std_group,
                                            ASMDB_ARCH_GROUP_DUMB*& dumb_group, const FABGEN3_IO_ROW_FINISH& finish) {
  std_group = nullptr;
  dumb_group = nullptr;
  fabgen3_log_io_group_row(row);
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
  const bool with_default = row.default_setting >= 0;
  if (with_default && !finish.default_after_codes)
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
  for (unsigned c = 0; c < row.num_codes; ++c)
    std_group->set_aux_mux_bit_value(row.codes[c].code, row.codes[c].setting, 0);
  if (with_default && finish.default_after_codes)
    die->add_default_group(FABGEN3_NEW(ASMDB_DEFAULT_MUX_SETTING, group, row.default_setting));
  for (unsigned m = 0; std_group != nullptr && m < finish.num_markers; ++m)
    std_group->set_mux_bit_value(finish.markers[m].value, finish.markers[m].bit, 0, 0);
}

// The same with nothing after the code map.
static inline void fabgen3_add_io_group_row(ASMDB_DIE* die, const FABGEN3_IO_GROUP_ROW& row, unsigned count,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_STD*& std_group,
                                            ASMDB_ARCH_GROUP_DUMB*& dumb_group) {
  const FABGEN3_IO_ROW_FINISH nothing = {nullptr, 0, false};
  fabgen3_add_io_group_row(die, row, count, block_type, std_group, dumb_group, nothing);
}

#endif  // FABGEN3_IO_GROUP_ROWS_H
