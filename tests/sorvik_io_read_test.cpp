// The SORVIK IO builder's reading side: IO names to pads (keys, ports, classes), the
// schematic port names and interconnect mux ids, the IO interconnect and clock-mux line
// handlers, and the PLL interconnect kinds with their fill-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_sorvik_io.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

class SorvikIoReadTest : public QUIET_HOST_TEST {};

struct SORVIK_BARE : BARE {
  SORVIK_BARE() : BARE(40, 400) {}
  std::unique_ptr<FABGEN3_SORVIK_IO_BUILDER> make() {
    return std::make_unique<FABGEN3_SORVIK_IO_BUILDER>(&basic, &die_info, &pads, &root, &owner, nullptr, nullptr);
  }
};

// ================================================================ IO names

TEST_F(SorvikIoReadTest, IoNamesBuildTheirKeyFromPortOrPolarity) {
  SORVIK_BARE bare;
  bare.pad({10, "IO_L1B0X", {8, 3}, {}, {}});
  bare.pad({11, "IO_L1A1X", {8, 3}, {}, {}});
  bare.pad({12, "IO_L1B1X", {8, 3}, {}, {}});
  bare.pad({20, "IO_T1A0Y", {8, 1}, {}, {}});
  bare.pad({30, "CLK1XN", {9, 58}, {}, {}});
  bare.pad({31, "CLK1XP", {9, 58, 63}, {}, {}});
  bare.pad({32, "PLL_CLKX", {9, 58, 63}, {}, {}});
  bare.pad({33, "MYCLK2Z", {9, 58, 63}, {}, {}});
  auto io = bare.make();
  struct CASE {
    unsigned port_index;
    std::string first, second, port;
    unsigned gid;  // DEV_ILLEGAL_GLOBAL_ID: not found
    int block;
    int index;
    int unsupported;
  };
  const unsigned NONE = DEV_ILLEGAL_GLOBAL_ID;
  const CASE cases[] = {
      {1, "IO_L1", "X", "", 10, 4, 0, 0},       // port 1: "B0"
      {2, "IO_L1", "X", "", 11, 4, 1, 0},       // port 2: "A1"
      {3, "IO_L1", "X", "", 12, 4, 2, 0},       // port 3: "B1"
      {0, "IO_T1", "Y", "", 20, 5, 0, 0},       // port 0: "A0"
      {9, "IO_L1", "X", "B1", 12, 4, 2, 0},     // an explicit port wins over the index
      {1, "CLK1", "X", "", 30, 60, 0, 0},       // clock: the letter, not the port
      {0, "CLK1", "X", "A0", NONE, 0, -1, 0},   // an explicit port brings no letter
      {2, "PLL_CLK", "X", "A1", 32, 59, 1, 0},  // PLL (and clock) name: no port in the key
      {0, "MYCLK2", "Z", "", NONE, 0, -1, 0},   // "CLK" anywhere: key "MYCLK2ZP"
      {4, "IO_L1", "X", "", NONE, 0, -1, 1},    // no port for index 4
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.first + c.second + " " + std::to_string(c.port_index) + " " + c.port);
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(77);
    unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
    const int index = io->calculate_io_gid_and_index(bt, gid, c.port_index, c.first, c.second, c.port);
    EXPECT_EQ(gid, c.gid);
    EXPECT_EQ(static_cast<int>(bt), c.block);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(count_reports_of("Unsupported index"), c.unsupported);
    const int missing = c.gid == NONE ? 1 : 0;
    EXPECT_EQ(count_reports_of("iter != m_padname_gid_map.end()"), missing);
    EXPECT_EQ(count_reports_of("io_gid != DEV_ILLEGAL_GLOBAL_ID"), missing);
    EXPECT_EQ(count_reports_of("Illegal io"), 0);
  }

  // A gid given on entry is reported and replaced.
  MSG_INTERNAL_ERROR::clear_reports();
  ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(0);
  unsigned gid = 5;
  EXPECT_EQ(io->calculate_io_gid_and_index(bt, gid, 0, "IO_T1", "Y", ""), 0);
  EXPECT_EQ(gid, 20u);
  EXPECT_EQ(count_reports_of("io_gid == DEV_ILLEGAL_GLOBAL_ID"), 1);
  ASSERT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 1u);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, "db/fabgen3/fabgen3_sorvik_io");
}

TEST_F(SorvikIoReadTest, AGidIsFoundInTheFirstClassThatHoldsIt) {
  SORVIK_BARE bare;
  bare.pad({10, "IO_L1A0", {8, 3}, {}, {}});
  bare.pad({30, "CLK1P", {9, 58, 63}, {}, {}});
  bare.pad({40, "TCK", {47}, {}, {}});
  bare.pad({50, "DATA0", {55}, {}, {}});
  auto io = bare.make();
  struct CASE {
    unsigned gid;
    int block;
    int index;
    int illegal;
  };
  const CASE cases[] = {{10, 4, 0, 0}, {30, 59, 0, 0}, {40, 8, 0, 0},
                        {50, 3, 0, 0}, {99, 0, -1, 1}, {DEV_ILLEGAL_GLOBAL_ID, 0, -1, 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.gid);
    MSG_INTERNAL_ERROR::clear_reports();
    ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(77);
    EXPECT_EQ(io->calculate_io_type_and_index(c.gid, bt), c.index);
    EXPECT_EQ(static_cast<int>(bt), c.block);
    EXPECT_EQ(count_reports_of("Illegal io"), c.illegal);
  }
}

TEST_F(SorvikIoReadTest, SchematicNamesAndMuxIds) {
  SORVIK_BARE bare;
  auto io = bare.make();
  const struct {
    unsigned index;
    bool flag;
    const char* name;
  } names[] = {{0, false, "CLKOUT0"}, {2, false, "CLKOUT3"},    {3, false, "CLKOUT2"}, {6, false, "NCEOUT3"},
               {11, false, "NSCLR2"}, {15, false, "NIOD1OUT2"}, {19, false, "NCEIN2"}, {21, false, "CSRCLKOUT"},
               {0, true, "NA"},       {3, true, "NA"},          {19, true, "NA"},      {17, true, "CORE_IN"},
               {20, true, "NCSREN"},  {8, true, "DPA_HOLD"}};
  for (const auto& n : names) {
    std::string name = "before";
    io->convert_schematic_interface(n.index, n.flag, name);
    EXPECT_EQ(name, n.name) << n.index << " " << n.flag;
  }
  MSG_INTERNAL_ERROR::clear_reports();
  std::string name = "kept";
  io->convert_schematic_interface(22, false, name);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(count_reports_of("Bad Index"), 1);

  const struct {
    const char* signal;
    bool flag;
    unsigned id;
    int error;
  } ids[] = {{"DOUTX0", false, 1, 0},  {"DOUT1", false, 2, 0}, {"NOE", false, 3, 0},    {"CE_IN", false, 4, 0},
             {"CE_OUT", true, 105, 0}, {"NACLR", false, 6, 0}, {"NSCLR", true, 107, 0}, {"CLKIN", false, 8, 0},
             {"NONE", false, 0, 1},    {"NONE", true, 100, 1}};
  for (const auto& c : ids) {
    MSG_INTERNAL_ERROR::clear_reports();
    EXPECT_EQ(io->calculate_leim_mux_id(c.flag, c.signal), c.id) << c.signal;
    EXPECT_EQ(count_reports_of("Error in RBA file"), c.error) << c.signal;
  }
}

}  // namespace
