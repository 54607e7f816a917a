// The rows in which the IO builders of every family describe their OCT calibration blocks: the
// calibration groups in their order of creation, and what each "ROCTCSR" bit sets. Each family
// has its own tables; the runs of groups that several families have alike are here.
#ifndef FABGEN3_OCT_ROWS_H
#define FABGEN3_OCT_ROWS_H

#include "asmdb_export.h"

// The group of a calibration row: one plain bit, an interface LEIM, a fast mux, an encoded mux,
// or a simple or encoded mux mapped through an aux mux of settings.
enum class FABGEN3_OCT_CAL_KIND : unsigned char { DUMB, INTERFACE, FAST_MUX, ENCODED, MAPPED_SIMPLE, MAPPED_ENCODED };

// Code of an aux-mux entry of a mapped group, in the order they are written.
struct FABGEN3_OCT_AUX_CODE {
  unsigned entry;
  int code;
};

struct FABGEN3_OCT_CAL_ROW {
  const char* name;  // progress-log line; null: none
  int type;
  FABGEN3_OCT_CAL_KIND kind;
  bool flag;                          // DUMB groups
  int default_setting;                // -1: none
  unsigned size;                      // mux bits or settings
  unsigned aux_size;                  // mapped groups
  const FABGEN3_OCT_AUX_CODE* codes;  // mapped groups; every other aux entry becomes a hole
  unsigned num_codes;
};

// A run of rows of a family's table, which may be made of shared runs and its own.
struct FABGEN3_OCT_CAL_RUN {
  const FABGEN3_OCT_CAL_ROW* first;
  unsigned count;
  const FABGEN3_OCT_CAL_ROW* begin() const { return first; }
  const FABGEN3_OCT_CAL_ROW* end() const { return first + count; }
};
template <unsigned N>
constexpr FABGEN3_OCT_CAL_RUN fabgen3_oct_cal_run(const FABGEN3_OCT_CAL_ROW (&rows)[N]) {
  return {rows, N};
}

// The calibration groups that the VESKA and SORVIK blocks both have, in their order: a first
// run before the divider group, which each family makes its own way, and a second run after it.
extern const FABGEN3_OCT_CAL_ROW FABGEN3_OCT_CAL_SHARED_ROWS[12];
constexpr FABGEN3_OCT_CAL_RUN FABGEN3_OCT_CAL_ROWS_BEFORE_DIVIDER = {FABGEN3_OCT_CAL_SHARED_ROWS, 7};
constexpr FABGEN3_OCT_CAL_RUN FABGEN3_OCT_CAL_ROWS_AFTER_DIVIDER = {FABGEN3_OCT_CAL_SHARED_ROWS + 7, 5};

// A mapped calibration group of `instances` instances, not yet added to the die: its mux (a
// simple or an encoded one, as the row's kind says) over an aux mux of the row's settings, the row's codes in order,
// and a hole (-2) at every setting without a code.
ASMDB_ARCH_GROUP_STD* fabgen3_new_oct_mapped_group(const FABGEN3_OCT_CAL_ROW& row, unsigned instances,
                                                   ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

// What "ROCTCSR" bit k sets: a DUMB bit, or entry `entry` of mux 0 of an STD group (type 0:
// nothing).
struct FABGEN3_OCT_CSR_BIT {
  int type;
  bool dumb;
  unsigned entry;
};

#endif  // FABGEN3_OCT_ROWS_H
