#define FABGEN3_THIS_FILE "db/fabgen3/fabgen3_rba_runs"
// clang-format off
#include "fabgen3_common.h"
// clang-format on
#include "fabgen3_rba_runs.h"

#include <cstring>
#include <string>

namespace {

ASMDB_BLOCK_INFO_DATA_TYPE data_type(int t) { return static_cast<ASMDB_BLOCK_INFO_DATA_TYPE>(t); }
ASMDB_ARCH_GROUP_BLOCK_TYPE block_type(int t) { return static_cast<ASMDB_ARCH_GROUP_BLOCK_TYPE>(t); }

// Data written from a file must stay inside its data type: an index outside it is
// reported and nothing is written.
bool fits_data_type(const ASMDB_BLOCK_INFO* info, int type, unsigned index, const char* report_path) {
  return FABGEN3_CHECK_AT(report_path, index < info->get_size(data_type(type)),
                          "index < block_info->get_size(data_type)");
}

}  // namespace

// ================================================================ "$BLOCKS" rows

bool fabgen3_read_rba_block_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                                 const FABGEN3_BLOCK_RUN* runs, unsigned num_runs, bool more,
                                 const FABGEN3_PLL_ROW_HANDLER& on_pll_row, const char* report_path) {
  for (unsigned k = 0; k < num_runs; ++k) {
    const FABGEN3_BLOCK_RUN& run = runs[k];
    // Looked up whether or not the run has rows; null in logic-block-only mode.
    ASMDB_BLOCK_INFO* const info = run.use == FABGEN3_BLOCK_ROW_RECORDED || run.use == FABGEN3_BLOCK_ROW_CFF_DATA ||
                                           run.use == FABGEN3_BLOCK_ROW_CFF_BLOCK ||
                                           run.use == FABGEN3_BLOCK_ROW_CFF_RANGE
                                       ? die->get_block_info(block_type(run.block_type))
                                       : nullptr;
    bool first = true;                 // data type 2 still to come from this run
    uint32_t lowest = 0, highest = 0;  // CFF-range rows: 0 is none yet
    while (more && parser->get_block_name() == run.prefix) {
      switch (run.use) {
        case FABGEN3_BLOCK_ROW_RECORDED: {
          parser->calculate_sw_block_coordinates(run.x_scale, run.y_scale);
          const int index = parser->calculate_block_index(static_cast<DEV_ELEMENT_ENUM>(run.element));
          // A row without a block names no entry: -1 is no index.
          if (info == nullptr || index == -1 || !fits_data_type(info, 1, static_cast<unsigned>(index), report_path))
            break;
          info->add_block_data(data_type(1), parser->get_block_value(1), parser->get_block_value(2),
                               static_cast<unsigned>(index));
          if (first) {
            info->add_block_data(data_type(2), parser->get_block_value(3), parser->get_block_value(4), 0u);
            first = false;
          }
          break;
        }
        case FABGEN3_BLOCK_ROW_PLL:
          parser->calculate_sw_block_coordinates(run.x_scale, run.y_scale);
          if (on_pll_row) on_pll_row(parser, run.block_type);
          break;
        case FABGEN3_BLOCK_ROW_CFF_DATA:
          if (info == nullptr) break;
          info->add_block_data(data_type(3), parser->get_block_value(5), 0u);
          info->add_block_data(data_type(8), parser->get_block_value(6), 0u);
          break;
        case FABGEN3_BLOCK_ROW_CFF_BLOCK: {
          parser->calculate_sw_block_coordinates(run.x_scale, run.y_scale);
          const DEV_ELEMENT_ENUM element = static_cast<DEV_ELEMENT_ENUM>(run.element);
          const int index =
              run.z < 0 ? parser->calculate_block_index(element) : parser->calculate_block_index(element, run.z);
          if (info == nullptr || index == -1 || !fits_data_type(info, 3, static_cast<unsigned>(index), report_path))
            break;
          info->add_block_data(data_type(3), parser->get_block_value(5), static_cast<unsigned>(index));
          if (first && fits_data_type(info, 8, 0, report_path))
            info->add_block_data(data_type(8), parser->get_block_value(6), 0u);
          first = false;
          break;
        }
        case FABGEN3_BLOCK_ROW_CFF_RANGE: {
          // The highest end is compared after the lowest has moved: a 0 resets both.
          const uint32_t value = parser->get_block_value(5);
          if (lowest == 0 || value < lowest) lowest = value;
          if (lowest == 0 || value > highest) highest = value;
          break;
        }
        case FABGEN3_BLOCK_ROW_DROPPED:
          break;
      }
      more = parser->read_rba_blocks_prefix(file);
    }
    if (run.use == FABGEN3_BLOCK_ROW_CFF_RANGE && lowest != 0 && highest != 0 && info != nullptr &&
        fits_data_type(info, 3, 0, report_path) && fits_data_type(info, 8, 0, report_path)) {
      info->add_block_data(data_type(3), lowest, 0u);
      info->add_block_data(data_type(8), highest - lowest + 1, 0u);
    }
  }
  return more;
}

// ================================================================ "$TABLES" rows

bool fabgen3_read_rba_table_runs(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER* parser,
                                 const FABGEN3_TABLE_RUN* runs, unsigned num_runs, uint32_t max_x, uint32_t max_y,
                                 const FABGEN3_TABLE_ROW_HANDLERS& handlers) {
  // Kept across rows so that a row reads its tokens without allocating.
  std::string token, input_name, driver_name, tag, name_1, name_2, probe;
  MEM_VECTOR<std::string> row_tokens;
  bool more = parser->read_rba_table_prefix(file);
  for (unsigned k = 0; k < num_runs; ++k) {
    const FABGEN3_TABLE_RUN& run = runs[k];
    const auto is_other = [&run](const std::string& prefix) {
      return run.other_prefix != nullptr && prefix == run.other_prefix;
    };
    const auto is_ours = [&run, &is_other](const std::string& prefix) {
      if (run.prefix_anywhere) return prefix.find(run.prefix) != std::string::npos;
      return prefix == run.prefix || is_other(prefix);
    };
    while (more && is_ours(parser->get_table_name())) {
      switch (run.use) {
        case FABGEN3_TABLE_ROW_DROPPED:
          for (unsigned t = 0; t < run.tokens; ++t) file >> token;
          break;
        case FABGEN3_TABLE_ROW_CLOCK_DRIVER: {
          uint32_t rba_row = 0, rba_col = 0, unused = 0;
          file >> rba_row >> rba_col >> token >> unused >> token >> input_name;
          for (unsigned t = 7; t <= run.tokens; ++t) {
            const bool marked_place = t == run.driver_token || (run.driver_step != 0 && t > run.driver_token &&
                                                                (t - run.driver_token) % run.driver_step == 0);
            if (!marked_place) {
              file >> (t == run.probe_token ? probe : token);
              continue;
            }
            file >> driver_name;
            if (std::strstr(driver_name.c_str(), run.driver_marker) != nullptr && handlers.on_corein)
              handlers.on_corein(max_x - rba_col, max_y - rba_row, input_name, block_type(run.block_type), driver_name);
          }
          // Asked afresh for every row, once its tabled tokens are read.
          if (run.extra_tokens > 0 && handlers.has_extra_tokens && handlers.has_extra_tokens(rba_row, rba_col, probe))
            for (unsigned t = 0; t < run.extra_tokens; ++t) file >> token;
          break;
        }
        case FABGEN3_TABLE_ROW_ADDR_MAP_TB:
        case FABGEN3_TABLE_ROW_ADDR_MAP_LR: {
          uint32_t first = 0, row = 0, col = 0;
          file >> first >> tag >> row >> col;
          if (!handlers.on_addr_map_row) break;
          if (run.use == FABGEN3_TABLE_ROW_ADDR_MAP_TB)
            handlers.on_addr_map_row(col, row, tag, first, row);
          else
            handlers.on_addr_map_row(col, row, tag, col, first);
          break;
        }
        case FABGEN3_TABLE_ROW_NAME_PAIR:
          file >> name_1 >> name_2;
          // A handler that refuses the row stops the section there.
          if (handlers.on_name_pair && !handlers.on_name_pair(run, name_1, name_2)) return false;
          break;
        case FABGEN3_TABLE_ROW_TOKENS:
          if (is_other(parser->get_table_name())) {
            for (unsigned t = 0; t < run.other_tokens; ++t) file >> token;
            break;
          }
          if (row_tokens.size() < run.tokens) row_tokens.resize(run.tokens);
          for (unsigned t = 0; t < run.tokens; ++t) file >> row_tokens[t];
          if (handlers.on_token_row) handlers.on_token_row(run, row_tokens.data());
          break;
      }
      more = parser->read_rba_table_prefix(file);
    }
  }
  return more;
}
