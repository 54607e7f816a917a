// The NIXOR DIM reader: the four DIM line kinds in their order, each line's bit a default
// bit of the die, and where the reader stops.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "fabgen3_nixor_dim.h"
#include "fabgen_device.h"
#include "fabgen_unified_base_export.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

using V = std::vector<int>;
using S = std::vector<std::string>;

class NixorDimTest : public QUIET_HOST_TEST {
 protected:
  // Reads the lines, a "$CRAM" section followed by "$CFF", into a new die; answers the
  // reader's answer.
  bool read(const std::string& lines) {
    m_die.reset(MEM_NEW("TEST", "tests/nixor_dim_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u));
    m_file = rba_text("$CRAM\n" + lines + "$CFF\n");
    m_parser = parser_at_first_line(*m_file, &m_device.basic_info, &m_device.die_info);
    return m_builder.read_rba_cram_dim(*m_file, m_parser.get(), m_die.get());
  }

  FABGEN_DEVICE m_device;
  FABGEN3_NIXOR_DIM_BUILDER m_builder;
  DIE_PTR m_die;
  std::unique_ptr<FABGEN_RBA_FILE> m_file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> m_parser;
};

// A line of the kind with `tokens` fields after the address.
std::string dim(const char* prefix, int address, unsigned tokens) {
  std::string rest;
  for (unsigned k = 0; k < tokens; ++k) rest += (k == 0 ? "F" : " F") + std::to_string(k);
  return cram(prefix, address, rest);
}

TEST_F(NixorDimTest, EveryLineAddsItsBitInFileOrderDuplicatesKept) {
  const std::string lines = dim("R_DIM_V4_2A", 7, 10) + dim("R_DIM_V4_2A", 3, 10) + dim("R_DIM_V4_2B", 7, 13) +
                            dim("R_DIM_H4_2A", 9, 10) + dim("R_DIM_H4_2B", 1, 13) + dim("R_DIM_H4_2B", 1, 13);
  EXPECT_FALSE(read(lines));
  EXPECT_EQ(report_texts(), S{});
  EXPECT_EQ(m_die->get_default_bits(), (V{7, 3, 7, 9, 1, 1}));
  EXPECT_TRUE(m_die->get_forced_bits().empty());
  EXPECT_EQ(m_die->get_num_arch_groups(), 0u);
}

TEST_F(NixorDimTest, EachKindSkipsItsOwnNumberOfFields) {
  struct CASE {
    const char* prefix;
    unsigned tokens;
  };
  const CASE cases[] = {{"R_DIM_V4_2A", 10}, {"R_DIM_V4_2B", 13}, {"R_DIM_H4_2A", 10}, {"R_DIM_H4_2B", 13}};
  for (const CASE& c : cases) {
    for (const unsigned given : {c.tokens, c.tokens - 1}) {
      SCOPED_TRACE(std::string(c.prefix) + " with " + std::to_string(given) + " fields");
      MSG_INTERNAL_ERROR::clear_reports();
      // A second line of the kind follows: it is taken only if the first was read whole. A
      // line one short (the reader asked one more) names no bit: only the file reports it.
      EXPECT_FALSE(read(dim(c.prefix, 5, given) + dim(c.prefix, 6, c.tokens)));
      EXPECT_EQ(report_texts(), given == c.tokens ? S{} : S{"RBA line 2: expected more tokens"});
      EXPECT_EQ(m_die->get_default_bits(), (given == c.tokens ? V{5, 6} : V{6}));
    }
  }
}

TEST_F(NixorDimTest, TheReaderStopsAtALineNotItsOwnOrOfAnEarlierKind) {
  struct CASE {
    const char* what;
    std::string lines;
    const char* waiting;
    V bits;
  };
  const CASE cases[] = {
      {"nothing of ours", cram("CBI_INV", 1, "CBI_INV0") + dim("R_DIM_V4_2A", 2, 10), "CBI_INV", {}},
      {"a kind after a later kind", dim("R_DIM_H4_2A", 3, 10) + dim("R_DIM_V4_2A", 4, 10), "R_DIM_V4_2A", {3}},
      {"a 2A line after the 2B lines of its kind",
       dim("R_DIM_V4_2B", 5, 13) + dim("R_DIM_V4_2A", 6, 10),
       "R_DIM_V4_2A",
       {5}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(read(c.lines));
    EXPECT_EQ(m_parser->get_bit_type(), c.waiting);
    EXPECT_EQ(m_die->get_default_bits(), c.bits);
    EXPECT_EQ(report_texts(), S{});
  }
}

}  // namespace
