// The rows of the OCT calibration blocks that every family's IO builder describes in its own
// data: the calibration groups in their order of creation, and what each "ROCTCSR" bit sets.
#ifndef FABGEN3_OCT_ROWS_H
#define FABGEN3_OCT_ROWS_H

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

// What "ROCTCSR" bit k sets: a DUMB bit, or entry `entry` of mux 0 of an STD group (type 0:
// nothing).
struct FABGEN3_OCT_CSR_BIT {
  int type;
  bool dumb;
  unsigned entry;
};

#endif  // FABGEN3_OCT_ROWS_H
