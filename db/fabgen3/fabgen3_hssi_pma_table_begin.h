// Shorthands of the PMA row and rule tables (fabgen3_hssi_pma_engine.h), so that a family's
// tables read one row per line. Included inside the family source file's anonymous namespace
// just before its tables, with fabgen3_hssi_pma_table_end.h right after them, which takes
// the shorthands back. No include guard: a file may open and close the shorthands again.

// ---------------------------------------------------------------- setting-to-code maps
#define CODES(A) \
  { A, sizeof(A) / sizeof(A[0]), 0 }
#define LISTED(A, N) \
  { A, sizeof(A) / sizeof(A[0]), N }
#define NO_CODES \
  { nullptr, 0, 0 }

// ---------------------------------------------------------------- group rows
#define ND FABGEN3_PMA_NO_DEFAULT
#define ENC PMA_ENCODED
#define DUMB PMA_DUMB
#define MAP PMA_MAPPED
#define STL PMA_STLMAPPED

// ---------------------------------------------------------------- bit rules
#define C PMA_CONTAINS
#define EQ PMA_EQUALS
#define ON_PASS PMA_CONTAINS_SECOND_ON_PASS
#define ANY FABGEN3_PMA_ANY_PASS
#define BR FABGEN3_PMA_BLOCK_RULE
#define NONE \
  { PMA_NO_GROUP, 0, 0, 0 }
#define STD(T, S, BLOCK) \
  { PMA_STD_GROUP, T, S, BLOCK }
#define DMB(T, S, BLOCK) \
  { PMA_DUMB_GROUP, T, S, BLOCK }
#define STLMAP(T, S, BLOCK) \
  { PMA_STLMAP_GROUP, T, S, BLOCK }
#define NO_RANGE \
  { 0, 0, nullptr }
#define BELOW(N) \
  { 0, N, "cff_index < " #N }
#define UPTO(N) \
  { 0, N, "(cff_index >= 0) && (cff_index < " #N ")" }
#define KEEP PMA_INDEX_KEEP, 0
#define SET(V) PMA_INDEX_SET, V
#define ADD(V) PMA_INDEX_ADD, V
#define SUB(V) PMA_INDEX_SUB, V
#define RK PMA_REPEAT_KEEP
#define RT PMA_REPEAT_TRUE
#define RF PMA_REPEAT_FALSE
#define PLAIN PMA_REQUIRE_NONE, {0, 0}, nullptr, 0, NONE, 0
// Checks of the PELTRA handlers, on the number the name ends with.
#define CRAM_BELOW(N) \
  { 0, N, "cram_index < " #N }
#define CRAM_UPTO(N) \
  { 0, N, "(cram_index >= 0) && (cram_index < " #N ")" }
// A name that shares its group with names of fixed bits and owns bit 0 alone (a name
// without a number counts as 0): another number would be one of their bits. The line goes on
// to its other groups, each reporting it again.
#define OWN_BIT0 \
  { 0, 1, "cff_index == 0", true }
#define CRAM_OWN_BIT0 \
  { 0, 1, "cram_index == 0", true }
// A number whose bit would lie past its group's field (no check of its own).
#define FIELD(N) \
  { 0, N, "cram_index < " #N " (past the group's field)" }
