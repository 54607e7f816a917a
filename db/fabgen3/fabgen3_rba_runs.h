// The "$BLOCKS" and "$TABLES" readers that several families share: each family lists the kinds
// of rows of a section in the order they must come, with what to do with each kind, and this
// engine takes the rows run by run. What a row hands to a family's own objects (its coordinate
// map, its address map, its clock or transceiver builder) goes through the handlers.
#ifndef FABGEN3_RBA_RUNS_H
#define FABGEN3_RBA_RUNS_H

#include <cstdint>
#include <functional>
#include <string>

#include "fabgen_unified_base_export.h"

// ---------------------------------------------------------------- "$BLOCKS" rows

// What a "$BLOCKS" reader does with the rows of one kind.
enum FABGEN3_BLOCK_ROW_USE {
  FABGEN3_BLOCK_ROW_DROPPED,    // taken whole by the parser, nothing done
  FABGEN3_BLOCK_ROW_RECORDED,   // a memory or DSP block: block values 1-4 into block data 1 and 2
  FABGEN3_BLOCK_ROW_PLL,        // a PLL: handed to the PLL-row handler
  FABGEN3_BLOCK_ROW_CFF_DATA,   // block values 5 and 6 into block data 3 and 8, entry 0
  FABGEN3_BLOCK_ROW_CFF_BLOCK,  // block value 5 into block data 3 at the block's index, value 6 into 8
  FABGEN3_BLOCK_ROW_CFF_RANGE   // block value 5 of each row widens a range: its start and size into 3 and 8
};

// One kind of "$BLOCKS" row. A recorded row's software position is its RBA position divided
// by the scales; data type 1 gets (value 1, value 2) at the block index of `element` there,
// and the first row of the run that adds data also gives data type 2 (value 3, value 4) at
// entry 0; a row without a block adds nothing. A PLL row goes to the PLL-row handler with
// `block_type`, at its scaled position. A CFF-block row's block is the instance of `element`
// at its scaled position and Z `z`; the first row of the run that adds data also gives data
// type 8 at entry 0. The rows of a CFF-range run give a lowest and a highest value 5 (0 is
// none: a row of value 0 starts the range afresh); after the run, a range whose both ends are
// set gives data type 3 (lowest, 0) and data type 8 (highest - lowest + 1, 0).
struct FABGEN3_BLOCK_RUN {
  const char* prefix;
  FABGEN3_BLOCK_ROW_USE use;
  int block_type;    // recorded, PLL and CFF rows: the block description or entry type
  int element;       // recorded and CFF-block rows
  unsigned x_scale;  // recorded, PLL and CFF-block rows
  unsigned y_scale;  // recorded, PLL and CFF-block rows
  int z = -1;        // CFF-block rows: the block's Z (-1: any)
};

// Receives a PLL row, the parser standing on it at its scaled position, and the run's block type.
using FABGEN3_PLL_ROW_HANDLER = std::function<void(FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, int block_type)>;

// Takes the rows of each kind in order, each kind's rows as one run, from the waiting row on
// while `more` holds (a kind passed already takes nothing more). A block description the die
// lacks (logic-block-only mode) takes its rows and gets nothing; an index beyond its data
// type is reported (with `report_path`) and not written. Answers the more-lines flag.
bool fabgen3_read_rba_block_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                 const FABGEN3_BLOCK_RUN* runs, unsigned num_runs, bool more,
                                 const FABGEN3_PLL_ROW_HANDLER& on_pll_row, const char* report_path);

// ---------------------------------------------------------------- "$TABLES" rows

// What a "$TABLES" reader does with the rows of one table.
enum FABGEN3_TABLE_ROW_USE {
  FABGEN3_TABLE_ROW_DROPPED,       // tokens read as text and dropped
  FABGEN3_TABLE_ROW_CLOCK_DRIVER,  // a clock buffer's core input and its driver
  FABGEN3_TABLE_ROW_ADDR_MAP_TB,   // address map, top/bottom form: x, tag, row (also y), column
  FABGEN3_TABLE_ROW_ADDR_MAP_LR,   // address map, left/right form: y, tag, row, column (also x)
  FABGEN3_TABLE_ROW_NAME_PAIR,     // two names for the family's transceiver builder
  FABGEN3_TABLE_ROW_TOKENS         // the row's tokens to the token-row handler
};

// One table of a "$TABLES" section: its rows carry `prefix` (or `other_prefix`, mixed in one
// run) and `tokens` tokens after it. A clock-driver row holds the buffer's RBA row and column
// in tokens 1 and 2 (token 4 a number too) and a name in token 6; token `driver_token` (and,
// with a `driver_step`, every `driver_step`-th token after it) names a core input of the
// buffer when it contains `driver_marker`. Each such token is handed on with the token-6
// name, which the handler may change for the row's later tokens. Some clock-driver rows
// carry `extra_tokens` more tokens, when the family's rule says so for the row's place and
// its token `probe_token`. The rows of `other_prefix` in a token-row run carry
// `other_tokens` tokens and are read and dropped.
struct FABGEN3_TABLE_RUN {
  const char* prefix;
  const char* other_prefix;  // null: none
  unsigned tokens;
  FABGEN3_TABLE_ROW_USE use;
  int block_type;             // clock-driver rows
  unsigned driver_token;      // clock-driver rows
  const char* driver_marker;  // clock-driver rows
  unsigned driver_step = 0;   // clock-driver rows: 0, the one token only
  unsigned extra_tokens = 0;  // clock-driver rows
  unsigned probe_token = 0;   // clock-driver rows with extra tokens
  unsigned other_tokens = 0;  // token-row runs: the rows of `other_prefix`
  // The rows' table names hold `prefix` anywhere (no other prefix then).
  bool prefix_anywhere = false;
};

// Receives a clock-driver row that names a core input: the buffer's software column and row
// (the RBA column and row turned over against the die's largest x and y), the token-6 name,
// the block type and the marked token.
using FABGEN3_COREIN_HANDLER = std::function<void(uint32_t sw_col, uint32_t sw_row, std::string& input_name,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, std::string& driver_name)>;
// Receives an address-map row as the table gives it: column, row, tag, x and y.
using FABGEN3_ADDR_MAP_HANDLER =
    std::function<void(uint32_t col, uint32_t row, const std::string& tag, uint32_t x, uint32_t y)>;
// Receives a name-pair row (its table, its first and second token); false stops the section
// at that row, which then stays waiting.
using FABGEN3_NAME_PAIR_HANDLER =
    std::function<bool(const FABGEN3_TABLE_RUN& run, std::string& first, std::string& second)>;
// Whether the clock-driver row at the RBA row and column, whose probe token is given,
// carries its table's extra tokens.
using FABGEN3_EXTRA_TOKENS_RULE =
    std::function<bool(uint32_t rba_row, uint32_t rba_col, const std::string& probe_token)>;
// Receives a token row: its table and its `run.tokens` tokens.
using FABGEN3_TOKEN_ROW_HANDLER = std::function<void(const FABGEN3_TABLE_RUN& run, const std::string* tokens)>;

// Where the rows of a "$TABLES" section go; a handler left empty reads its rows and drops them.
struct FABGEN3_TABLE_ROW_HANDLERS {
  FABGEN3_COREIN_HANDLER on_corein;
  FABGEN3_ADDR_MAP_HANDLER on_addr_map_row;
  FABGEN3_NAME_PAIR_HANDLER on_name_pair;
  FABGEN3_EXTRA_TOKENS_RULE has_extra_tokens;
  FABGEN3_TOKEN_ROW_HANDLER on_token_row;
};

// Takes the rows of each table in order, each table's rows as one run, from the waiting row
// on (a table passed already takes nothing more); every row goes to its handler. Leaves the
// parser on the first row it did not take; true when that row belongs to the section. A
// name-pair handler that answers false ends the walk at once: false, no further row read.
bool fabgen3_read_rba_table_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                 const FABGEN3_TABLE_RUN* runs, unsigned num_runs, uint32_t max_x, uint32_t max_y,
                                 const FABGEN3_TABLE_ROW_HANDLERS& handlers);

#endif  // FABGEN3_RBA_RUNS_H
