// The reading-phase rules of the IO cells that the VESKA, NIXOR and GLEVOR IO builders share:
// the input signals of an IO cell and their interconnect lines, the strict-IO DCD lines, the
// differential partner of a pad and the "$CFF" pad bits. A family brings its own pad lookups
// and its "$CFF" row tables (the widths of its buffer muxes differ); the rules are one. Every
// report carries the source path of the family code that called (`path`).
#ifndef FABGEN3_IO_CELL_LINES_H
#define FABGEN3_IO_CELL_LINES_H

#include <cstdint>
#include <string>

#include "fabgen3_io_cell_groups.h"

class FABGEN3_VESKA_RBA_LEIM_MAP;

// Input signals of an IO cell ("DOUTX", "DOUT", "OE", "CE_IN", "CE_OUT", "ACLR", "SCLR",
// "CLK"): the position of a signal is its index cache, position + 1 its LEIM mux id (plus
// 100 on a VIO cell).
constexpr unsigned FABGEN3_NUM_IO_INPUT_SIGNALS = 8;
constexpr unsigned FABGEN3_VIO_LEIM_MUX_ID_OFFSET = 100;

// Checked writes of the reading phase: a missing group writes nothing silently; an instance
// or bit outside the group is reported and not written. True when written.
bool fabgen3_set_io_std_bit(ASMDB_ARCH_GROUP_STD* group, int value, unsigned bit, unsigned instance, unsigned slot,
                            const char* path, int line);
bool fabgen3_set_io_dumb_bit(ASMDB_ARCH_GROUP_DUMB* group, int value, unsigned instance, const char* path, int line);

// Position of the signal a name names ("DOUTX" before "DOUT"); -1 after the name is logged
// and "Error in RBA file" reported.
int fabgen3_find_io_signal(const std::string& name, const char* path);
// LEIM mux id of a signal name: 1 to 8, 0 for none; plus 100 on a VIO cell.
uint32_t fabgen3_io_leim_mux_id(bool is_vio, const std::string& name, const char* path);
// First-stage line into an IO cell input: bit k (the triple's number in the signal's cache,
// `caches` holding the eight caches in signal order) of mux slot 0 of each of the signal's
// groups, the triple stored in the map, the codes 1 << k (HIO) or the aux entries k (VIO).
// Bit n of `faulty_entries` marks entry n as reported by the reader: it keys the cache but
// is neither stored nor coded.
void fabgen3_handle_io_leim_1(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                              const unsigned* line_index, unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                              FABGEN_MUX_INDEX_CACHE* const* caches, FABGEN3_VESKA_RBA_LEIM_MAP* leim_map,
                              unsigned faulty_entries, bool is_vio, const char* path);
// Second-stage line: bit 0 (2A) or 1 (2B) of mux slot 1; a 2B line writes the codes from the
// map (the selection mux on a VIO cell, the cell's heterogeneous mux on an HIO cell).
void fabgen3_handle_io_leim_2(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die, const std::string& name,
                              unsigned stage2_bit, unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                              FABGEN3_VESKA_RBA_LEIM_MAP* leim_map, unsigned leim_mux_id, bool is_vio,
                              const char* path);
// One strict-IO DCD configuration bit by the number at the end of its name (0 to 39).
void fabgen3_handle_io_dcd_cfg(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                               const std::string& config_name, unsigned io_index,
                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const char* path);
// One register clock fast-mux bit: "CLK" setting 0, "PCLK" n setting n + 1.
void fabgen3_handle_io_dcd_mux(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                               const std::string& source_name, const std::string& kind_name, unsigned source_index,
                               unsigned io_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const char* path);

// Cell index and block type (4, 5, 59 or 60) of the pad's differential partner (the pad
// whose position its integer item 8 gives); -1 and block type 0 when it has none (a
// partner of no IO, clock or negative clock cell: "Illegal io").
int32_t fabgen3_find_io_lvds_partner(const FABGEN3_IO_PAD_CLASSES& classes, uint32_t gid,
                                     ASMDB_ARCH_GROUP_BLOCK_TYPE& block_type, const char* path);

// ---------------------------------------------------------------- "$CFF" pad bits

enum FABGEN3_IO_CFF_MATCH { IO_CFF_IS, IO_CFF_CONTAINS, IO_CFF_ONE_OF };
enum FABGEN3_IO_CFF_BIT { IO_CFF_FIXED, IO_CFF_FROM_NAME, IO_CFF_FROM_NAME_LESS_1 };
// Whether a row also writes the partner's instance (in the cell's own block type's group).
enum FABGEN3_IO_CFF_PARTNER {
  IO_CFF_PARTNER_NONE,
  IO_CFF_PARTNER_ALSO,            // the cell, then the partner when there is one
  IO_CFF_PARTNER_REQUIRED,        // nothing without a partner; else the cell, then the partner
  IO_CFF_PARTNER_CLOCK_PAD_ONLY,  // nothing on a negative clock pad; else as IO_CFF_PARTNER_ALSO
};
struct FABGEN3_IO_CFF_ROW {
  FABGEN3_IO_CFF_MATCH match;
  const char* text;  // IO_CFF_ONE_OF: unused (the table's ignored names)
  int type;          // 0: the bit is taken and nothing is written
  bool dumb;
  FABGEN3_IO_CFF_BIT bit_mode;
  unsigned bit;  // IO_CFF_FIXED: the bit; otherwise the highest bit the name may give
  FABGEN3_IO_CFF_PARTNER partner;
};
// Rows tried in order, the first match deciding; `ignored`: the names of the IO_CFF_ONE_OF row.
struct FABGEN3_IO_CFF_TABLE {
  const FABGEN3_IO_CFF_ROW* rows;
  unsigned num_rows;
  const char* const* ignored;
  unsigned num_ignored;
};
// A family's tables: HIO cells on "IOH_CFF", VIO cells on "IOV_CFF", clock pads on both.
struct FABGEN3_IO_CFF_TABLES {
  const FABGEN3_IO_CFF_TABLE* hio;
  const FABGEN3_IO_CFF_TABLE* vio;
  const FABGEN3_IO_CFF_TABLE* clock_pad;
};

// One "IOH_CFF" (`is_vio` false) or "IOV_CFF" bit of the cell `cell` of `block_type`, whose
// pad is `pad` and partner `lvds_index` (-1: none). On "IOV_CFF" the partner is checked
// against the pad's differential items 61 and 62. A name no row takes, or one whose number
// is past its row's bits, is "RBA error" and writes nothing.
void fabgen3_read_io_cff_pad_bit(int bit_address, ASMDB_DIE* die, const std::string& bit_name, bool is_vio,
                                 const DEV_PAD* pad, int32_t cell, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                 int32_t lvds_index, const FABGEN3_IO_CFF_TABLES& tables, const char* path);
// "VR_TEST": "CSR10" and "CSR12" become default bits, "CSR11" is known; else "RBA Error".
void fabgen3_read_io_vr_test_bit(ASMDB_DIE* die, const std::string& bit_name, int bit_address, const char* path);
// "VR_TRIM": a name with one of "CSR0" to "CSR9" is known and dropped; else "RBA Error".
void fabgen3_read_io_vr_trim_bit(const std::string& bit_name, const char* path);

#endif  // FABGEN3_IO_CELL_LINES_H
