// The IO cell and buffer groups of the build phase that the VESKA, NIXOR and GLEVOR IO
// builders create alike: the ten PIA input muxes, the thirty cell configuration groups, the
// two register clock fast muxes and the buffer groups of the IO, clock and negative clock
// pads, with the markers their pad walks write. The families differ only in which IO block
// type's pads lose bits through pad boolean 87, and in the marks of two buffer groups: a
// FABGEN3_IO_CELL_VARIANT says which. The pad classes (the six gid-to-cell-index maps) are the
// builder's; they are only read.
#ifndef FABGEN3_IO_CELL_GROUPS_H
#define FABGEN3_IO_CELL_GROUPS_H

#include <cstdint>

#include "fabgen_unified_base_export.h"

struct FABGEN3_IO_CELL_VARIANT {
  // The IO block type (4 or 5) whose pads with boolean 87 lack bit 1 of the pin mode, the
  // IO-standard select bits, the bus hold, the PCI clamp and the duty cycle.
  ASMDB_ARCH_GROUP_BLOCK_TYPE feature_block;
  int bus_hold_marker;            // the bus-hold mark of such a pad
  bool marks_termination_select;  // such a pad also lacks the termination control select
};

// A builder's pad classes: gid to cell index, one map per IO block type (4, 5, 59, 60, 8, 3).
struct FABGEN3_IO_PAD_CLASSES {
  using MAP = MEM_MAP<uint32_t, uint32_t>;
  const DEV_PAD_INFO* pad_info;
  const MAP* hio;
  const MAP* vio;
  const MAP* clk;
  const MAP* neg_clk;
  const MAP* jtag;
  const MAP* dedprog;
};

class FABGEN3_VESKA_RBA_LEIM_MAP;

// First stage of a two-stage interconnect mux: the line's bit at the triple's setting (from
// `cache`) of mux slot 0 of the instance, the triple stored in `leim_map` under
// `leim_mux_id`, and each routing line's code: 1 << setting in the instance's heterogeneous
// mux, or (`shared_aux`) the setting in the group's aux mux 0. Bit n of `faulty_entries`
// marks entry n as reported by the reader: it keys the cache but is neither stored nor coded.
// A setting beyond the first stage, or (codes in the heterogeneous mux) beyond a 32-bit code,
// writes nothing; a line beyond the codes only loses its code. Reports carry `path`:`line`.
void fabgen3_write_io_first_stage(ASMDB_ARCH_GROUP_STD* group, unsigned instance, int bit_address,
                                  const unsigned* line_index, unsigned faulty_entries, FABGEN_MUX_INDEX_CACHE* cache,
                                  FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned leim_mux_id, bool shared_aux,
                                  const char* path, int line);

// Clock-output pad: boolean 14 set, and boolean 15 not both valid and set.
bool fabgen3_is_clkout_pad(const DEV_PAD* pad);

class FABGEN3_IO_CELL_GROUPS {
 public:
  // `path` is the source path the builder's allocations and reports carry.
  FABGEN3_IO_CELL_GROUPS(const FABGEN3_IO_PAD_CLASSES& classes, const FABGEN3_IO_CELL_VARIANT& variant,
                         const char* path)
      : m_classes(classes), m_variant(variant), m_path(path) {}

  // Cell index of a pad and its block type, the maps tried in the order 4, 5, 59, 60, 8, 3
  // (the first that holds the gid answers); -1 and block type 0 when none does.
  int32_t find_cell(uint32_t gid, ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type) const;

  // The ten PIA input mux groups of one IO block type, `count` instances each.
  void build_pia_input_muxes(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                             unsigned num_lab_lines, unsigned num_first_stage, unsigned num_second_stage) const;
  // The thirty cell configuration groups, their three defaults and the pin-mode marks.
  void build_cell_cfg(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
  // The input and output register clock fast muxes.
  void build_fast_muxes(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
  // The buffer groups of one block type (4, 5, 59 or 60) with their marks.
  void build_buffers(ASMDB_DIE* die, unsigned count, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;

 private:
  const MEM_MAP<uint32_t, uint32_t>* map_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
  void walk_buffer_group(unsigned walk, ASMDB_ARCH_GROUP_STD* std_group, ASMDB_ARCH_GROUP_DUMB* dumb_group,
                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;

  FABGEN3_IO_PAD_CLASSES m_classes;
  FABGEN3_IO_CELL_VARIANT m_variant;
  const char* m_path;
};

#endif  // FABGEN3_IO_CELL_GROUPS_H
