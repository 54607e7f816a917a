// The SORVIK IO builder's reading side: IO names to pads (keys, ports, classes), the
// schematic port names and interconnect mux ids, the IO interconnect and clock-mux line
// handlers, and the PLL interconnect kinds with their fill-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bromix_io_rig.h"
#include "bromix_small_blocks_rig.h"
#include "fabgen3_bromix.h"
#include "fabgen3_input_cache_key.h"
#include "fabgen3_sorvik.h"
#include "fabgen3_sorvik_io.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

// The fixture adds nothing to its base; a test makes its own device in a rig. Several tests raise
// reports, build another rig and then expect an empty list or exact counts with no clear in
// between, so building a rig has to leave the report list empty. Keep that if the rigs change.
class SorvikIoReadTest : public QUIET_HOST_TEST {};

// Holds the device parts that the builder is given as plain pointers. The object must outlive the
// builder made from it, which is why the rigs below declare it before their `io` member: members
// are destroyed in reverse order, so the builder goes first. The tests register their pads before
// calling make().
struct SORVIK_BARE : BARE {
  SORVIK_BARE() : BARE(40, 400) {}
  std::unique_ptr<FABGEN3_SORVIK_IO_BUILDER> make() {
    // The last argument is the coordinate map. Null is enough for the IO, configuration block and
    // termination tests; PLL_RIG builds its own builder with a real map because the PLL range
    // check and the cache count check ask it for the number of LVDS PLLs.
    return std::make_unique<FABGEN3_SORVIK_IO_BUILDER>(&basic, &die_info, &pads, &root, &owner, nullptr, nullptr);
  }
};

// ================================================================ IO names

TEST_F(SorvikIoReadTest, IoNamesBuildTheirKeyFromPortOrPolarity) {
  SORVIK_BARE bare;
  // A pad is given as id, name and the classes it belongs to. The classes decide the block type,
  // and the index counts the pads of that class in order: pads 10, 11 and 12 share class 3, so
  // they become block type 4 with indices 0, 1 and 2. Pad 20, in class 1, becomes block type 5
  // with index 0.
  bare.pad({10, "IO_L1B0X", {8, 3}, {}, {}});
  bare.pad({11, "IO_L1A1X", {8, 3}, {}, {}});
  bare.pad({12, "IO_L1B1X", {8, 3}, {}, {}});
  bare.pad({20, "IO_T1A0Y", {8, 1}, {}, {}});
  // The four clock-like pads differ in class 63. Pad 30 lacks it and resolves to block type 60,
  // while pads 31 and 32 have it and resolve to 59. Pad 32 therefore gets index 1, as pad 31 comes
  // before it in that class.
  bare.pad({30, "CLK1XN", {9, 58}, {}, {}});
  bare.pad({31, "CLK1XP", {9, 58, 63}, {}, {}});
  bare.pad({32, "PLL_CLKX", {9, 58, 63}, {}, {}});
  bare.pad({33, "MYCLK2Z", {9, 58, 63}, {}, {}});
  auto io = bare.make();
  // Inputs first, then what the lookup must give back. `first` and `second` are the parts of the
  // IO name on either side of the port, so "IO_L1" and "X" with port "B0" make the key "IO_L1B0X".
  // For a clock name the polarity letter goes after `second` instead: "CLK1", "X" and port index 1
  // make "CLK1XN".
  struct CASE {
    unsigned port_index;
    std::string first, second, port;
    unsigned gid;  // DEV_ILLEGAL_GLOBAL_ID: not found
    int block;
    int index;
    int unsupported;
  };
  const unsigned NONE = DEV_ILLEGAL_GLOBAL_ID;
  // The index maps to ports as 0 to A0, 1 to B0, 2 to A1 and 3 to B1. In the fifth row index 9
  // raises no "Unsupported index" because the explicit port "B1" is used without looking at the
  // index. In the last row index 4 has no port, so the same call reports both the index and the
  // failed lookup.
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
    // The block type starts at 77, a value no row expects. A failed lookup must give 0, so seeing
    // 0 afterwards proves that the call wrote the result and did not merely leave the argument
    // alone.
    ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(77);
    unsigned gid = DEV_ILLEGAL_GLOBAL_ID;
    const int index = io->calculate_io_gid_and_index(bt, gid, c.port_index, c.first, c.second, c.port);
    EXPECT_EQ(gid, c.gid);
    EXPECT_EQ(static_cast<int>(bt), c.block);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(count_reports_of("Unsupported index"), c.unsupported);
    // One failed lookup raises two reports, the first for the name that is not in the map and the
    // second for the id that is still illegal afterwards. "Illegal io" stays at zero even then,
    // because an illegal id passed on to the class search is answered with index -1 and no report.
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
  // A single report shows that the id given on entry is the sole complaint and that the lookup
  // itself then succeeds. The report path carries no file extension, and tests further down
  // compare paths in the same form.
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
  // Two kinds of failure are kept apart. Id 99 is a well-formed id that no class holds, so it is
  // reported as "Illegal io"; the illegal id means nothing was found earlier and is accepted
  // silently. Both give block type 0 and index -1.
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
  // The flag chooses between two tables that share the indices 0 to 21, and the rows cover both
  // tables in full. The numbering does not follow the names: index 2 is "CLKOUT3" and index 3 is
  // "CLKOUT2". With the flag set, indices 0, 3 and 19 have no signal and give "NA".
  const struct {
    unsigned index;
    bool flag;
    const char* name;
  } names[] = {
      // clang-format off
      {0, false, "CLKOUT0"}, {2, false, "CLKOUT3"}, {3, false, "CLKOUT2"}, {6, false, "NCEOUT3"},
      {11, false, "NSCLR2"}, {15, false, "NIOD1OUT2"}, {19, false, "NCEIN2"}, {21, false, "CSRCLKOUT"},
      {0, true, "NA"}, {3, true, "NA"}, {19, true, "NA"}, {17, true, "CORE_IN"},
      {20, true, "NCSREN"}, {8, true, "DPA_HOLD"},
      // the rest of the table
      {1, true, "TXDAT9"}, {1, false, "CLKOUT1"}, {2, true, "TXDAT4"}, {4, true, "FIFORST"},
      {4, false, "NCEOUT0"}, {5, true, "TXDAT8"}, {5, false, "NCEOUT1"}, {6, true, "TXDAT3"},
      {7, true, "TXDAT0"}, {7, false, "NCEOUT2"}, {8, false, "NSCLR0"}, {9, true, "DPARST"},
      {9, false, "NSCLR1"}, {10, true, "TXDAT6"}, {10, false, "NSCLR3"}, {11, true, "TXDAT1"},
      {12, true, "BSLIPCNTL"}, {12, false, "NIOD1OUT0"}, {13, true, "DPASWITCH"}, {13, false, "NIOD1OUT1"},
      {14, true, "TXDAT5"}, {14, false, "NIOD1OUT3"}, {15, true, "TXDAT2"}, {16, true, "BSLIPRST"},
      {16, false, "NCEIN0"}, {17, false, "NCEIN1"}, {18, true, "TXDAT7"}, {18, false, "NCEIN3"},
      {20, false, "CSRENOUT"}, {21, true, "CSRCLK"}
      // clang-format on
  };
  for (const auto& n : names) {
    // The text set beforehand shows that a valid index replaces the name and does not append to
    // it. Index 22 below is the first one past the table, and there the caller's text must survive
    // unchanged.
    std::string name = "before";
    io->convert_schematic_interface(n.index, n.flag, name);
    EXPECT_EQ(name, n.name) << n.index << " " << n.flag;
  }
  MSG_INTERNAL_ERROR::clear_reports();
  std::string name = "kept";
  io->convert_schematic_interface(22, false, name);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(count_reports_of("Bad Index"), 1);

  // The signals number 1 to 8 and the flag adds 100, so "CE_OUT" is 5 and becomes 105 when the
  // flag is set. An unknown signal is reported but still returns the bare offset, 0 or 100, so a
  // caller cannot tell the failure from the report-free ids unless it treats those two values as
  // invalid.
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

// ================================================================ IO cell lines

const unsigned NO_LINE = 0xFFFFFFFFu;

// Two HIO and two VIO cells with their interconnect and clock fast-mux groups (HIO 48 lines,
// 12 first-stage bits; VIO 60 lines, 20 bits).
struct CELL_RIG {
  SORVIK_BARE bare;
  std::unique_ptr<FABGEN3_SORVIK_IO_BUILDER> io;
  DIE_PTR die{MEM_NEW("TEST", "tests/sorvik_io_read_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u)};
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;
  // The line handler creates the caches in this map on first use of a key and the rig owns them,
  // which is why the destructor deletes them. They stay alive between calls, so the numbering of
  // line triples continues from one leim() call to the next within a rig.
  FABGEN3_IO_INDEX_CACHE_MAP caches;

  CELL_RIG() {
    // Two pads per row kind match the instance count 2 passed to the group builders below.
    // Instance 1 is the one most tests write to, which leaves instance 0 as a control that must
    // stay unset.
    bare.pad({10, "IO_L1A0", {8, 3}, {}, {}});
    bare.pad({11, "IO_L2A0", {8, 3}, {}, {}});
    bare.pad({20, "IO_T1A0", {8, 1}, {}, {}});
    bare.pad({21, "IO_T2A0", {8, 1}, {}, {}});
    io = bare.make();
    io->build_io_pia_input_mux_archgroups(die.get(), 2, block(4), 48, 12, 3);
    io->build_io_pia_input_mux_archgroups(die.get(), 2, block(5), 60, 20, 3);
    io->build_io_cell_fast_muxes(die.get(), 2, block(4));
    io->build_io_cell_fast_muxes(die.get(), 2, block(5));
    // The parser stands on a single line whose bit address is 777. The handlers record that
    // address, so finding 777 in a mux position means that this position was written by the call
    // under test.
    file = rba_text("$CRAM\n" + cram("IH_LEIM_1", 777, ""));
    parser = parser_at_first_line(*file, &bare.basic, &bare.die_info);
  }
  ~CELL_RIG() {
    for (auto& c : caches) mem_delete_object(c.second);
  }
  ASMDB_ARCH_GROUP_STD* group(int t, int index, int b) {
    return fabgen_find_arch_group_std(die.get(), type(t), index, block(b));
  }
  // Drives the handler in its two forms. With `lines` given, the call is for the first stage, and
  // the position comes from the cache's number for that triple of lines; with null, it is for the
  // second stage and `setting` is the position itself. `faulty` is a bit mask over the triple, so
  // 1u << 1 marks lines[1].
  void leim(bool is_vio, const std::string& node, unsigned* lines, unsigned setting, unsigned instance, int b,
            const std::string& key = "KEY", unsigned faulty = 0) {
    ASMDB_ARCH_GROUP_BLOCK_TYPE bt = block(b);
    unsigned gid = 10;
    io->handle_leim_for_io(is_vio, parser.get(), die.get(), node, lines, setting, instance, bt, gid, &caches, key,
                           faulty);
  }
};

// Gives the line map of one stage of one instance. A mux of another kind yields an empty vector,
// so the comparison with the expected map fails in the test instead of following a null pointer.
std::vector<int> map_of(ASMDB_ARCH_GROUP_STD* group, unsigned instance, unsigned slot) {
  auto* mux = dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(group->get_mux(instance, slot));
  return mux != nullptr ? mux_values(mux->get_mapping_mux()) : std::vector<int>{};
}

TEST_F(SorvikIoReadTest, IoLeimLinesFindTheirGroupsByTheFirstContainedSignal) {
  struct CASE {
    std::string node;
    std::vector<std::pair<int, int>> groups;  // (type, index) that get the bit
    std::string vio_key;                      // empty: no group, the caller's key
  };
  // Node names can contain more than one known signal, and the order of the checks decides. The
  // first row holds both "NCEIN" and "CLKIN" and must reach group 254, not 253. "NCEOUT" is the
  // one signal here that feeds two groups, so its bit has to appear in both 257 and 256.
  const CASE cases[] = {
      {"IO_L1ANCEINCLKIN0", {{254, -1}}, "MIO_LABLINE_TO_INREG_CLK"},  // "CLKIN" before "NCEIN"
      {"IO_L1ANCEIN0", {{253, -1}}, "MIO_LABLINE_TO_INREG_CE"},
      {"IO_L1ANIOD0OUT0", {{248, 0}}, "MIO_LABLINE_TO_DATA0"},
      {"IO_L1ANIOD1OUT0", {{248, 1}}, "MIO_LABLINE_TO_DATA1"},
      {"IO_L1ANOE0", {{255, -1}}, "MIO_LABLINE_TO_OE"},
      {"IO_L1ANCEOUT0", {{257, -1}, {256, -1}}, "MIO_LABLINE_TO_OUTREG_CE"},
      {"IO_L1ANACLR0", {{251, -1}}, "MIO_LABLINE_TO_CLR"},
      {"IO_L1ANSCLR0", {{252, -1}}, "MIO_LABLINE_TO_SCLR"},
      {"IO_L1ACLKOUT3", {{258, -1}}, "MIO_LABLINE_TO_OUTREG_CLK"},
      {"IO_L1ADQS_BUSNOE0", {}, ""},  // the DQS bus: not the cell's
      {"IO_L1AIOPCLK0", {}, ""},
  };
  // The ten groups that any of these signals can reach. The loop checks all of them for each node,
  // so a bit that lands in a second, unintended group is caught as well as one that is lost.
  const int all[][2] = {{248, 0},  {248, 1},  {251, -1}, {252, -1}, {253, -1},
                        {254, -1}, {255, -1}, {256, -1}, {257, -1}, {258, -1}};
  for (const CASE& c : cases) {
    for (bool is_vio : {false, true}) {
      SCOPED_TRACE(c.node + (is_vio ? " VIO" : " HIO"));
      // A new rig for each node and row kind keeps the caches and bits of one case out of the
      // next. With a shared cache the triple below might no longer be number 0, and the check on
      // first-stage position 0 would say nothing.
      CELL_RIG rig;
      const int b = is_vio ? 5 : 4;
      // The first call writes the first stage: the triple is new, so it is number 0 and sets
      // position 0. The second call has no lines and writes position 2 of the second stage. Both
      // go to instance 1, and the loop confirms that instance 0 stays at -1.
      unsigned lines[3] = {5, NO_LINE, 7};
      rig.leim(is_vio, c.node, lines, 0, 1, b);
      rig.leim(is_vio, c.node, nullptr, 2, 1, b);
      EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
      for (const auto& g : all) {
        const bool chosen = std::find(c.groups.begin(), c.groups.end(), std::make_pair(g[0], g[1])) != c.groups.end();
        ASMDB_ARCH_GROUP_STD* group = rig.group(g[0], g[1], b);
        EXPECT_EQ(group->get_mux(1, 0)->get_bit_value(0), chosen ? 777 : -1) << g[0] << " " << g[1];
        EXPECT_EQ(group->get_mux(1, 1)->get_bit_value(2), chosen ? 777 : -1) << g[0] << " " << g[1];
        EXPECT_EQ(group->get_mux(0, 0)->get_bit_value(0), -1);
      }
      // One cache, under the row's group name on a vertical row, else the caller's key.
      ASSERT_EQ(rig.caches.size(), 1u);
      EXPECT_EQ(rig.caches.begin()->first, is_vio && !c.vio_key.empty() ? c.vio_key : "KEY");
    }
  }
}

TEST_F(SorvikIoReadTest, IoLeimFirstStageRecordsTheTripleBySide) {
  // (5, -1, 7) at setting 2: the third distinct triple of the cache.
  for (bool is_vio : {false, true}) {
    SCOPED_TRACE(is_vio);
    CELL_RIG rig;
    const int b = is_vio ? 5 : 4;
    unsigned a[3] = {1, 2, 3}, c[3] = {4, 5, 6}, t[3] = {5, NO_LINE, 7};
    rig.leim(is_vio, "IO_L1ANOE0", a, 0, 0, b);
    rig.leim(is_vio, "IO_L1ANOE0", c, 0, 0, b);
    rig.leim(is_vio, "IO_L1ANOE0", t, 0, 1, b);
    ASMDB_ARCH_GROUP_STD* g = rig.group(255, -1, b);
    EXPECT_EQ(g->get_mux(1, 0)->get_bit_value(2), 777);
    if (is_vio) {
      EXPECT_EQ(g->get_aux_mux(0)->get_bit_value(5), 2);
      EXPECT_EQ(g->get_aux_mux(0)->get_bit_value(7), 2);
      EXPECT_EQ(g->get_selection_mux(0)->get_bit_value(5), 0);
      EXPECT_EQ(g->get_selection_mux(0)->get_bit_value(7), 2);
      EXPECT_EQ(g->get_aux_mux(0)->get_bit_value(6), 1);
    } else {
      EXPECT_EQ(map_of(g, 1, 0), unset_but(48, {{5, 4}, {7, 4}}));
      EXPECT_EQ(map_of(g, 1, 1), unset_but(48, {{5, 1}, {7, 4}}));
    }
  }
}

TEST_F(SorvikIoReadTest, IoLeimOwnLinesOfAHorizontalCellAreNumberedPerCellAndInput) {
  CELL_RIG rig;
  unsigned a[3] = {1, 2, 3}, b[3] = {4, 5, 6};
  // This key tells the handler to number the triples separately for each cell and each input. An
  // ordinary key would put all the calls below through one cache, and triple b would then be
  // number 1 wherever it is used.
  const std::string& own = FABGEN3_IO_CELL_OWN_CACHE;
  // Cell 0 sees a and then b on its NOE input, giving numbers 0 and 1. The call with the "DHIOREG"
  // name finds b already known and adds nothing. Cell 1 and the data input of cell 0 start from
  // empty caches, so b is number 0 there. That makes three caches in all.
  rig.leim(false, "RHIOREGIO_L1ANOE0", a, 0, 0, 4, own);
  rig.leim(false, "RHIOREGIO_L1ANOE0", b, 0, 0, 4, own);
  // Another name of the input, another cell, another input of the cell.
  rig.leim(false, "DHIOREGIO_L1ANOE0", b, 0, 0, 4, own);
  rig.leim(false, "RHIOREGIO_L1ANOE0", b, 0, 1, 4, own);
  rig.leim(false, "RHIOREGIO_L1ANIOD0OUT0", b, 0, 0, 4, own);
  // The bits set in each first stage: the input's numbering at each cell.
  const auto first_stage = [&](int t, int index, unsigned cell) {
    std::vector<int> set;
    const ASMDB_MUX* mux = rig.group(t, index, 4)->get_mux(cell, 0);
    for (unsigned k = 0; k < mux->get_size(); ++k) set.push_back(mux->get_bit_value(k) == 777 ? 1 : 0);
    // The first three positions are enough to tell the numberings apart: {1, 1, 0} means two
    // triples were seen and {1, 0, 0} one. The comparison with 777 also rejects a position that
    // holds some other address.
    return std::vector<int>(set.begin(), set.begin() + 3);
  };
  EXPECT_EQ(first_stage(255, -1, 0), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(first_stage(255, -1, 1), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(first_stage(248, 0, 0), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(rig.caches.size(), 3u);
}

TEST_F(SorvikIoReadTest, IoLeimFaultsWriteNothingForTheFaultyPart) {
  // A reported LAB line keys the cache but is not recorded; the good one and the bit are.
  {
    CELL_RIG rig;
    unsigned t[3] = {5, 9, 7};
    rig.leim(false, "IO_L1ANOE0", t, 0, 0, 4, "KEY", 1u << 1);
    ASMDB_ARCH_GROUP_STD* g = rig.group(255, -1, 4);
    EXPECT_EQ(g->get_mux(0, 0)->get_bit_value(0), 777);
    EXPECT_EQ(map_of(g, 0, 0), unset_but(48, {{5, 1}, {7, 1}}));
  }
  // A line beyond the map: reported, the other lines recorded.
  {
    CELL_RIG rig;
    unsigned t[3] = {5, 48, NO_LINE};
    rig.leim(false, "IO_L1ANOE0", t, 0, 0, 4);
    EXPECT_EQ(count_reports_of("line_index < mapping_mux->get_size()"), 1);
    EXPECT_EQ(map_of(rig.group(255, -1, 4), 0, 1), unset_but(48, {{5, 1}}));
    unsigned v[3] = {60, 3, NO_LINE};
    rig.leim(true, "IO_T1ANOE0", v, 0, 0, 5);
    EXPECT_EQ(count_reports_of("line_index < aux_mux->get_size()"), 1);
    EXPECT_EQ(rig.group(255, -1, 5)->get_selection_mux(0)->get_bit_value(3), 1);
  }
  // A setting past the first stage (12 bits on HIO): the thirteenth triple writes nothing.
  {
    CELL_RIG rig;
    for (unsigned k = 0; k < 13; ++k) {
      unsigned t[3] = {k, NO_LINE, NO_LINE};
      rig.leim(false, "IO_L1ANOE0", t, 0, 0, 4);
    }
    EXPECT_EQ(count_reports_of("mux_index < mux->get_size()"), 1);
    EXPECT_EQ(map_of(rig.group(255, -1, 4), 0, 0)[12], -1);
    // A second-stage setting past the 3 bits, an instance past the cells.
    rig.leim(false, "IO_L1ANOE0", nullptr, 3, 0, 4);
    EXPECT_EQ(count_reports_of("mux_bit < mux->get_size()"), 1);
    rig.leim(false, "IO_L1ANOE0", nullptr, 0, 2, 4);
    EXPECT_EQ(count_reports_of("instance < arch_group->get_num_instances()"), 1);
  }
  // No pad (block type 0), a pad of a block type without these groups, an unknown signal.
  {
    CELL_RIG rig;
    unsigned t[3] = {1, 2, 3};
    // Block types 0 and 8 have none of these groups, and the handler accepts that without a
    // report. An unknown signal on a proper cell is different: it is reported, and the node name
    // goes to the error stream with a newline so that the faulty input line can be found.
    rig.leim(false, "IO_L1ANOE0", t, 0, 0, 0);
    rig.leim(false, "IO_L1ANOE0", t, 0, 0, 8);
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
    rig.leim(false, "IO_L1AFOO0", t, 0, 0, 4);
    EXPECT_EQ(count_reports_of("Error in RBA file"), 1);
    EXPECT_NE(CERR.get_captured_text().find("IO_L1AFOO0\n"), std::string::npos);
    EXPECT_EQ(rig.caches.size(), 1u);  // the first-stage lines still made their cache
  }
}

TEST_F(SorvikIoReadTest, StrictIoClockMuxSettingsAndGroups) {
  struct CASE {
    std::string source, destination;
    unsigned clock;
    int type;  // 0: nothing written
    int setting;
    std::string report;
  };
  // The mux position is 0 for a "CLKMXIN" source, whatever number follows, and the clock number
  // plus one for a global clock, so GCLK3 gives 4. GCLK9 would need position 10 in a mux of 7 and
  // is reported by the range check. The destination chooses group 259 for "CLKIN" or 260 for
  // "CLKOUT".
  const CASE cases[] = {
      {"HCLKMXIN3", "IO_L1ACLKIN0", 3, 259, 0, ""},  // "CLKMXIN" even with a number
      {"GCLK3", "IO_L1ACLKIN0", 3, 259, 4, ""},
      {"GCLK1", "IO_L1ACLKINCLKOUT0", 1, 259, 2, ""},  // "CLKIN" before "CLKOUT"
      {"GCLK0", "IO_L1ACLKOUT1", 0, 260, 1, ""},
      {"LAB3", "IO_L1ACLKIN0", 3, 0, 0, "unsupported IO CLK MUX source node"},
      {"GCLK0", "IO_L1ANOE0", 0, 0, 0, "unsupported IO CLK MUX type"},
      {"GCLK9", "IO_L1ACLKIN0", 9, 0, 0, "mux_bit < mux->get_size()"},  // 7 inputs on HIO
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.source + " " + c.destination);
    CELL_RIG rig;
    rig.io->handle_clk_mux_for_strict_io_locations(rig.parser.get(), rig.die.get(), c.source, c.destination, c.clock, 1,
                                                   block(4));
    for (int t : {259, 260}) {
      // Both groups are compared over their full width for every case. A row that expects nothing
      // to be written has type 0, which matches neither group, so both must then be unset
      // throughout.
      const std::vector<int> values = mux_values(rig.group(t, -1, 4)->get_mux(1, 0));
      EXPECT_EQ(values, t == c.type ? unset_but(7, {{static_cast<unsigned>(c.setting), 777}}) : unset_but(7, {}));
    }
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), c.report.empty() ? 0u : 1u);
    if (!c.report.empty()) {
      EXPECT_EQ(count_reports_of(c.report), 1);
    }
  }
}

// ================================================================ "$CFF" IO lines

// Every entry of the die's groups that is not -1: (block type, type, index, instance, slot,
// position).
using ENTRY = std::tuple<int, int, int, unsigned, unsigned, unsigned>;
// Takes a flat picture of the die so that a test can compare everything a handler wrote in one
// step. Single-bit groups use slot 0 and position 0 to fit the same key. Aux muxes, selection
// muxes and line maps are not part of the picture, so tests that care about them must read them
// directly.
std::map<ENTRY, int> entries(const ASMDB_DIE& die) {
  std::map<ENTRY, int> out;
  for (unsigned g = 0; g < die.get_num_arch_groups(); ++g) {
    ASMDB_ARCH_GROUP_BASE* group = die.get_arch_group(g);
    if (ASMDB_ARCH_GROUP_DUMB* dumb = group->cast_to_dumb()) {
      for (unsigned i = 0; i < dumb->get_count(); ++i)
        if (dumb->get_bit_value(i) != -1)
          out[ENTRY(group->get_block_type(), group->get_type(), group->get_index(), i, 0, 0)] = dumb->get_bit_value(i);
    } else if (ASMDB_ARCH_GROUP_STD* std_group = group->cast_to_std()) {
      for (unsigned i = 0; i < std_group->get_num_instances(); ++i)
        for (unsigned slot = 0; slot < std_group->get_num_mux_slots(); ++slot) {
          const std::vector<int> values = mux_values(std_group->get_mux(i, slot));
          for (unsigned p = 0; p < values.size(); ++p)
            if (values[p] != -1)
              out[ENTRY(group->get_block_type(), group->get_type(), group->get_index(), i, slot, p)] = values[p];
        }
    }
  }
  return out;
}
// The entries that differ from `before`.
std::map<ENTRY, int> changed(const ASMDB_DIE& die, const std::map<ENTRY, int>& before) {
  // Compares against an earlier picture because building the groups can itself leave markers other
  // than -1. The loop runs over the present entries, so a value that went back to -1 since
  // `before` would not appear in the result.
  std::map<ENTRY, int> out;
  for (const auto& e : entries(die)) {
    const auto it = before.find(e.first);
    if (it == before.end() || it->second != e.second) out.insert(e);
  }
  return out;
}

// Four HIO cells at one place ("IO_L1" + port + "X"; A0 with a true differential input
// buffer, B0 with an output one), four VIO cells at another ("IO_T1" + port + "Y": A0, B1,
// B0, A1 in instance order), their configuration and buffer groups, and a
// parser on a "$CFF" line at bit address 555.
struct CFF_RIG {
  SORVIK_BARE bare;
  std::unique_ptr<FABGEN3_SORVIK_IO_BUILDER> io;
  DIE_PTR die{MEM_NEW("TEST", "tests/sorvik_io_read_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u)};
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;
  // The picture taken right after the groups are built. The helpers below compare with it and not
  // with the previous call, so their result adds up all writes since construction when a test
  // calls them more than once on one rig.
  std::map<ENTRY, int> before;

  explicit CFF_RIG(const char* prefix = "IOH_CFFCFG") {
    // Class 114 gives the pad a true differential input buffer and class 115 an output one; the
    // LVDS test counts its reports from that. The horizontal pads are added in port index order,
    // so on this row the port index and the instance are the same number: A0 is 0, B0 is 1, A1 is
    // 2 and B1 is 3.
    bare.pad({10, "IO_L1A0X", {8, 3, 114}, {}, {}});
    bare.pad({11, "IO_L1B0X", {8, 3, 115}, {}, {}});
    bare.pad({12, "IO_L1A1X", {8, 3}, {}, {}});
    bare.pad({13, "IO_L1B1X", {8, 3}, {}, {}});
    // These pads are deliberately out of port order in effect: port index 1 is B0, which is
    // instance 2 here, and B1 is instance 1. A handler that used the port index as the instance
    // would write to the wrong cell on this row.
    bare.pad({20, "IO_T1A0Y", {8, 1}, {}, {}});
    bare.pad({21, "IO_T1B1Y", {8, 1}, {}, {}});
    bare.pad({22, "IO_T1B0Y", {8, 1}, {}, {}});
    bare.pad({23, "IO_T1A1Y", {8, 1}, {}, {}});
    io = bare.make();
    for (int b : {4, 5}) {
      io->build_io_cell_cfg_archgroups(die.get(), 4, block(b));
      io->build_io_buffer_cff_archgroups(die.get(), 4, block(b));
    }
    file = rba_text("$CFF\n" + cram(prefix, 555, ""));
    parser = parser_at_first_line(*file, &bare.basic, &bare.die_info, true);
    before = entries(*die);
  }
  std::map<ENTRY, int> dcd(const std::string& bit, const std::string& io_name, unsigned port_index, bool v = false) {
    io->handle_dcdcfg_for_io(v, parser.get(), die.get(), bit, io_name, port_index);
    return changed(*die, before);
  }
  std::map<ENTRY, int> cfg(const std::string& func, const std::string& io_name, unsigned port_index,
                           const std::string& port) {
    io->handle_cffcfg_for_io(false, parser.get(), die.get(), func, io_name, port_index, port);
    return changed(*die, before);
  }
  // The last argument is 7 in all cases, so the cells that get written follow from the bit name
  // and the IO name. The letter in the bit name stands for two cells: A is A0 and A1, instances 0
  // and 2, and B is B0 and B1, instances 1 and 3.
  std::map<ENTRY, int> lvd(const std::string& bit, const std::string& io_name) {
    io->handle_cfflvd_for_io(false, parser.get(), die.get(), bit, io_name, 7);
    return changed(*die, before);
  }
};

using WRITES = std::map<ENTRY, int>;
// Builds the key that entries() uses for a single-bit group, with slot and position fixed at 0.
// The block type defaults to 4, the horizontal cells; a vertical cell needs 5 as the last
// argument.
ENTRY dumb_at(int t, int index, unsigned instance, int b = 4) { return ENTRY(b, t, index, instance, 0, 0); }
ENTRY std_at(int t, int index, unsigned instance, unsigned setting) { return ENTRY(4, t, index, instance, 0, setting); }

TEST_F(SorvikIoReadTest, DcdBitsGoToTheirCellGroups) {
  struct CASE {
    std::string bit;
    // A bit can have more than one target: IO2 sets two single-bit groups, and IO45 to IO50 write
    // the same position in groups 235 and 435. Number order and position order often run against
    // each other, as IO45, IO46 and IO47 go to positions 2, 1 and 0. IO11 is a known bit with no
    // target and raises no report.
    WRITES writes;  // on HIO cell 1 (port index 1: "B0")
    std::string report;
  };
  // One case per bit number 0 to 65, then the first number past the table.
  const CASE cases[] = {
      {"IO0", {{dumb_at(265, -1, 1), 555}}, ""},
      {"IO1", {{dumb_at(273, -1, 1), 555}}, ""},
      {"IO2", {{dumb_at(266, -1, 1), 555}, {dumb_at(280, -1, 1), 555}}, ""},
      {"IO3", {{dumb_at(267, -1, 1), 555}}, ""},
      {"IO4", {{dumb_at(268, -1, 1), 555}}, ""},
      {"IO5", {{dumb_at(272, -1, 1), 555}}, ""},
      {"IO6", {{std_at(271, -1, 1, 0), 555}}, ""},
      {"IO7", {{std_at(271, -1, 1, 1), 555}}, ""},
      {"IO8", {{dumb_at(269, -1, 1), 555}}, ""},
      {"IO9", {{dumb_at(270, -1, 1), 555}}, ""},
      {"IO10", {{std_at(502, -1, 1, 0), 555}}, ""},
      {"IO11", {}, ""},
      {"IO12", {{dumb_at(305, 0, 1), 555}}, ""},
      {"IO13", {{dumb_at(276, -1, 1), 555}}, ""},
      {"IO14", {{std_at(501, -1, 1, 1), 555}}, ""},
      {"IO15", {{dumb_at(505, -1, 1), 555}}, ""},
      {"IO16", {{dumb_at(307, -1, 1), 555}}, ""},
      {"IO17", {{std_at(501, -1, 1, 0), 555}}, ""},
      {"IO18", {{dumb_at(315, -1, 1), 555}}, ""},
      {"IO19", {{std_at(308, -1, 1, 1), 555}}, ""},
      {"IO20", {{std_at(308, -1, 1, 0), 555}}, ""},
      {"IO21", {{dumb_at(277, -1, 1), 555}}, ""},
      {"IO22", {{dumb_at(306, -1, 1), 555}}, ""},
      {"IO23", {{dumb_at(279, -1, 1), 555}}, ""},
      {"IO24", {{dumb_at(314, -1, 1), 555}}, ""},
      {"IO25", {{std_at(316, -1, 1, 0), 555}}, ""},
      {"IO26", {{std_at(316, -1, 1, 1), 555}}, ""},
      {"IO27", {{dumb_at(282, -1, 1), 555}}, ""},
      {"IO28", {{dumb_at(281, -1, 1), 555}}, ""},
      {"IO29", {{std_at(313, 0, 1, 1), 555}}, ""},
      {"IO30", {{std_at(313, 0, 1, 0), 555}}, ""},
      {"IO31", {{std_at(313, 1, 1, 1), 555}}, ""},
      {"IO32", {{std_at(313, 1, 1, 0), 555}}, ""},
      {"IO33", {{std_at(313, 0, 1, 5), 555}}, ""},
      {"IO34", {{std_at(313, 0, 1, 4), 555}}, ""},
      {"IO35", {{std_at(313, 0, 1, 3), 555}}, ""},
      {"IO36", {{std_at(313, 0, 1, 2), 555}}, ""},
      {"IO37", {{dumb_at(262, -1, 1), 555}}, ""},
      {"IO38", {{dumb_at(305, 1, 1), 555}}, ""},
      {"IO39", {{std_at(263, -1, 1, 0), 555}}, ""},
      {"IO40", {{std_at(313, 1, 1, 5), 555}}, ""},
      {"IO41", {{std_at(313, 1, 1, 4), 555}}, ""},
      {"IO42", {{std_at(313, 1, 1, 3), 555}}, ""},
      {"IO43", {{std_at(313, 1, 1, 2), 555}}, ""},
      {"IO44", {{dumb_at(261, -1, 1), 555}}, ""},
      {"IO45", {{std_at(235, 1, 1, 2), 555}, {std_at(435, 1, 1, 2), 555}}, ""},
      {"IO46", {{std_at(235, 1, 1, 1), 555}, {std_at(435, 1, 1, 1), 555}}, ""},
      {"IO47", {{std_at(235, 1, 1, 0), 555}, {std_at(435, 1, 1, 0), 555}}, ""},
      {"IO48", {{std_at(235, 0, 1, 2), 555}, {std_at(435, 0, 1, 2), 555}}, ""},
      {"IO49", {{std_at(235, 0, 1, 1), 555}, {std_at(435, 0, 1, 1), 555}}, ""},
      {"IO50", {{std_at(235, 0, 1, 0), 555}, {std_at(435, 0, 1, 0), 555}}, ""},
      {"IO51", {{std_at(299, -1, 1, 2), 555}}, ""},
      {"IO52", {{std_at(299, -1, 1, 1), 555}}, ""},
      {"IO53", {{std_at(299, -1, 1, 0), 555}}, ""},
      {"IO54", {{std_at(300, -1, 1, 2), 555}}, ""},
      {"IO55", {{std_at(300, -1, 1, 1), 555}}, ""},
      {"IO56", {{std_at(300, -1, 1, 0), 555}}, ""},
      {"IO57", {{dumb_at(278, -1, 1), 555}}, ""},
      {"IO58", {{dumb_at(443, -1, 1), 555}}, ""},
      {"IO59", {{dumb_at(444, -1, 1), 555}}, ""},
      {"IO60", {{std_at(263, -1, 1, 3), 555}}, ""},
      {"IO61", {{std_at(263, -1, 1, 2), 555}}, ""},
      {"IO62", {{std_at(263, -1, 1, 1), 555}}, ""},
      {"IO63", {{std_at(264, -1, 1, 2), 555}}, ""},
      {"IO64", {{std_at(264, -1, 1, 1), 555}}, ""},
      {"IO65", {{std_at(264, -1, 1, 0), 555}}, ""},
      {"IO66", {}, "Error in RBA file"},
      {"IOUNUSED1", {{dumb_at(273, -1, 1), 555}}, ""},  // "IO" first
      {"UNUSED1", {}, ""},
      {"XYZ1", {}, "Invalid Confivguration for Strict IO"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit);
    CFF_RIG rig;
    // The whole set of changes is compared, so the test fails on a stray write in another group or
    // cell as well as on a wrong position. A new rig per bit is needed because changes add up
    // within one rig.
    EXPECT_EQ(rig.dcd(c.bit, "IO_L1X", 1), c.writes);
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), c.report.empty() ? 0u : 1u);
    if (!c.report.empty()) {
      EXPECT_EQ(count_reports_of(c.report), 1);
    }
  }
  // An IO that does not resolve writes nothing (its lookup reports it).
  CFF_RIG rig;
  // "IO_L1" is the only horizontal name with pads, so "IO_L9X" gives a failed lookup. The count of
  // one is checked before the next call, where an empty IO name must also leave the die unchanged.
  EXPECT_EQ(rig.dcd("IO0", "IO_L9X", 0), WRITES{});
  EXPECT_EQ(count_reports_of("iter != m_padname_gid_map.end()"), 1);
  EXPECT_EQ(rig.dcd("IO0", "", 0), WRITES{});
}

TEST_F(SorvikIoReadTest, BufferConfigurationBitsByFunctionName) {
  struct CASE {
    std::string func, port;
    WRITES writes;
    std::string report;
  };
  // The port text decides the cell here: "B1" with "IO_L1X" makes "IO_L1B1X", which is instance 3.
  // A trailing digit is the position in the group, so "RPCDP3" goes to position 3. "RPCDSR1" is
  // written while "RPCDSR0" is accepted and dropped, and names such as "RPDLY2" are known but have
  // no target.
  const CASE cases[] = {
      {"RPULLUP", "B1", {{dumb_at(302, -1, 3), 555}}, ""},
      {"RAMBH", "A1", {{dumb_at(301, -1, 2), 555}}, ""},
      {"ROPDRAIN", "A0", {{std_at(502, -1, 0, 1), 555}}, ""},
      {"RINBUF1", "A0", {{std_at(250, -1, 0, 1), 555}}, ""},
      {"RPCDN2", "A0", {{std_at(243, -1, 0, 2), 555}}, ""},
      {"RPCDP3", "A0", {{std_at(244, -1, 0, 3), 555}}, ""},
      {"RPCI", "A0", {{dumb_at(242, -1, 0), 555}}, ""},
      {"RPDLY2", "A0", {}, ""},
      {"RPCDSR1", "A0", {{dumb_at(229, -1, 0), 555}}, ""},
      {"RPCDSR0", "A0", {}, ""},
      {"ROCTSEL", "A0", {{dumb_at(152, -1, 0), 555}}, ""},
      {"RPLLCLKOUT_A", "NA", {}, ""},  // "NA": no IO, even for a fixed port
      {"REXTRA7", "A0", {}, ""},
      {"RNDLY1", "A0", {}, ""},
      {"RDEBUG", "A0", {}, ""},
      {"RDEBUGX", "A0", {}, "RBA error"},
      {"RPULLUPX", "A0", {}, "RBA error"},  // an equality test takes no longer name
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.func + " " + c.port);
    CFF_RIG rig;
    // Port index 9 is outside the range 0 to 3. No row expects an "Unsupported index" report, so
    // this also checks that the index is not consulted when the line gives a port.
    EXPECT_EQ(rig.cfg(c.func, "IO_L1X", 9, c.port), c.writes);
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), c.report.empty() ? 0u : 1u);
    if (!c.report.empty()) {
      EXPECT_EQ(count_reports_of(c.report), 1);
    }
  }
  // The PLL clock-output names fix their port (the group is the vertical rows').
  {
    CFF_RIG rig;
    // The name fixes port B1 although the line says A0, and B1 is instance 1 in this row's pad
    // order. The second call fixes A0, instance 0, despite index 3 and the meaningless port "XX".
    // Its expected result holds both writes because the comparison is with the state before the
    // first call.
    EXPECT_EQ(rig.cfg("RPLLCLKOUT0_B", "IO_T1Y", 0, "A0"), (WRITES{{dumb_at(151, -1, 1, 5), 555}}));
    EXPECT_EQ(rig.cfg("RPLLCLKOUT_A", "IO_T1Y", 3, "XX"),
              (WRITES{{dumb_at(151, -1, 0, 5), 555}, {dumb_at(151, -1, 1, 5), 555}}));
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  }
  // Each of the four on the port its name fixes, whatever port the line gives.
  const std::pair<const char*, unsigned> fixed[] = {
      {"RPLLCLKOUT_A", 0}, {"RPLLCLKOUT_B", 2}, {"RPLLCLKOUT0_A", 3}, {"RPLLCLKOUT0_B", 1}};
  // The instances follow from the pad order A0, B1, B0, A1: "_A" means A0 at 0, "_B" means B0 at
  // 2, "0_A" means A1 at 3 and "0_B" means B1 at 1. The line gives "B1" in all four cases, so
  // three of them would fail if the line's port were used.
  for (const auto& [func, instance] : fixed) {
    SCOPED_TRACE(func);
    CFF_RIG rig;
    EXPECT_EQ(rig.cfg(func, "IO_T1Y", 0, "B1"), (WRITES{{dumb_at(151, -1, instance, 5), 555}}));
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
  }
  // A vertical line is reported and still set.
  CFF_RIG rig("IOV_CFFCFG");
  EXPECT_EQ(rig.cfg("RPULLUP", "IO_L1X", 0, "A0"), (WRITES{{dumb_at(302, -1, 0), 555}}));
  EXPECT_EQ(count_reports_of("!gen_strcmp (rba_line_parser->get_cff_name().c_str(), \"IOH_CFFCFG\")"), 1);
}

TEST_F(SorvikIoReadTest, LvdsBitsGoToBothIosOfTheirPorts) {
  // Report texts are matched literally, and this is the condition as it is reported when a pad has
  // no true differential input buffer. The text below is its counterpart for the output buffer. A
  // change in the wording of the condition has to be repeated here.
  const std::string IN_CHECK =
      "(dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_IN_BUFFER)) && "
      "(dev_pad->get_bool_data(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_IN_BUFFER))";
  const std::string OUT_CHECK =
      "(dev_pad->is_valid_bool_enum(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_OUT_BUFFER)) && "
      "(dev_pad->get_bool_data(DEV_PAD_BOOL_HAS_TRUE_DIFFERENTIAL_OUT_BUFFER))";
  struct CASE {
    std::string bit;
    WRITES writes;  // A ports: cells 0 and 2; B ports: cells 1 and 3
    std::string report;
    int reports;
  };
  // The buffer checks report and do not block the write. "RLVDSIE_A" finds the buffer at A0 and
  // not at A1, one report; "RLVDSIE_B" finds it at neither B cell, two reports; both cells are
  // written in either case. The range failure of "RLVDSB_B4" is counted once per cell too, but
  // nothing is written there.
  const CASE cases[] = {
      {"RLVDSIE_A", {{std_at(250, -1, 0, 3), 555}, {std_at(250, -1, 2, 3), 555}}, IN_CHECK, 1},  // A1 lacks it
      {"RLVDSIE_B", {{std_at(250, -1, 1, 3), 555}, {std_at(250, -1, 3, 3), 555}}, IN_CHECK, 2},
      {"RLVDSA_B0", {{dumb_at(232, -1, 1), 555}, {dumb_at(232, -1, 3), 555}}, OUT_CHECK, 1},
      {"RLVDSA_B1", {{std_at(231, -1, 1, 0), 555}, {std_at(231, -1, 3, 0), 555}}, "", 0},
      {"RLVDSA_B2", {{std_at(231, -1, 1, 1), 555}, {std_at(231, -1, 3, 1), 555}}, "", 0},
      {"RLVDSA_B3", {}, "", 0},
      {"RLVDSB_B0", {{std_at(230, -1, 1, 0), 555}, {std_at(230, -1, 3, 0), 555}}, "", 0},
      {"RLVDSB_B2", {{std_at(230, -1, 1, 2), 555}, {std_at(230, -1, 3, 2), 555}}, "", 0},
      {"RLVDSB_B3", {}, "", 0},
      {"RLVDSB_B4", {}, "mux_bit < mux->get_size()", 2},  // past the 3 settings
      {"XRLBACKX", {}, "", 0},
      {"RLDINOPT_A", {{dumb_at(147, -1, 0), 555}, {dumb_at(147, -1, 2), 555}}, "", 0},
      {"RLDINOPT_B", {{dumb_at(147, -1, 1), 555}, {dumb_at(147, -1, 3), 555}}, "", 0},
      {"RLDINOPT_AX", {}, "Unexpected Bit", 1},
      {"XREXTRA7", {}, "", 0},
      {"RLVDSOE_A", {{dumb_at(249, -1, 0), 555}, {dumb_at(249, -1, 2), 555}}, "", 0},
      {"RLVDSOE_B", {{dumb_at(249, -1, 1), 555}, {dumb_at(249, -1, 3), 555}}, "", 0},
      {"RLVDSOE_B1", {}, "Unexpected Bit", 1},
      {"RLVDSRDEN_A", {{dumb_at(233, -1, 0), 555}, {dumb_at(233, -1, 2), 555}}, "", 0},
      {"RLVDSRDEN_B", {}, "Unexpected Bit", 1},
      {"RRDSEL1", {{std_at(1064, -1, 0, 1), 555}, {std_at(1064, -1, 2, 1), 555}}, "", 0},
      {"RLVDSOE_AX", {}, "Unexpected Bit", 1},
      {"RTXDAT3", {}, "", 0},  // no transmitter at (0, 0, 126)
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit);
    CFF_RIG rig;
    EXPECT_EQ(rig.lvd(c.bit, "IO_L1X"), c.writes);
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), static_cast<size_t>(c.reports));
    if (!c.report.empty()) {
      EXPECT_EQ(count_reports_of(c.report), c.reports);
    }
  }
  // IOs that do not resolve: the lookups' reports, no pad check, nothing written.
  CFF_RIG rig;
  // An A bit looks up two pads, A0 and A1, so an unknown IO name fails twice. The buffer check
  // must not follow, since there is no pad to ask.
  EXPECT_EQ(rig.lvd("RLVDSIE_A", "IO_L9X"), WRITES{});
  EXPECT_EQ(count_reports_of("iter != m_padname_gid_map.end()"), 2);
  EXPECT_EQ(count_reports_of(IN_CHECK), 0);
}

// A transmitter at the line's block (the address map has no entry for it: place (0, 0)) takes
// the data bit by its own instance index, not the IO's; another place's transmitter takes none.
TEST_F(SorvikIoReadTest, TransmitterDataBitsGoToTheTransmitterAtTheLinesBlock) {
  CFF_RIG rig;
  // The two transmitters are added so that the one at (0, 0) is the second, instance 1, and the
  // one at (5, 5) is instance 0. The write must land on instance 1, which tells the transmitter's
  // own number apart from the A0 cell's instance 0.
  rig.bare.site(67, 900, 5, 5, 126);
  rig.bare.site(67, 901, 0, 0, 126);
  rig.die->add_arch_group(
      MEM_NEW("TEST", "tests/sorvik_io_read_test", ASMDB_ARCH_GROUP_DUMB, type(2011), 2u, false, -1, block(61)));
  EXPECT_EQ(rig.lvd("RTXDAT3", "IO_L1X"), (WRITES{{dumb_at(2011, -1, 1, 61), 555}}));
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());

  CFF_RIG elsewhere;
  elsewhere.bare.site(67, 900, 5, 5, 126);
  elsewhere.die->add_arch_group(
      MEM_NEW("TEST", "tests/sorvik_io_read_test", ASMDB_ARCH_GROUP_DUMB, type(2011), 2u, false, -1, block(61)));
  EXPECT_EQ(elsewhere.lvd("XRTXDATX", "IO_L1X"), WRITES{});
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
}

TEST_F(SorvikIoReadTest, CffReaderTakesItsRunsOnceInOrder) {
  CFF_RIG rig;
  // The lines form three runs: DCD, then CFG, then LVD, with horizontal and vertical lines mixed
  // inside a run. Each has its own address, 101 to 107, so the expected table shows which line
  // made which write. The final DCD line comes after its run is over and must be left unread.
  const std::string lines = cram("IRH_DCD_CFG", 101, "IO0 IO_L1X 0") + cram("IRV_DCD_CFG", 102, "IO0 IO_T1Y 0") +
                            cram("IRH_DCD_CFG", 103, "IO3 IO_L1X 0") + cram("IOV_CFFCFG", 104, "RPULLUP IO_L1X 1 B0") +
                            cram("IOH_CFFLVD", 105, "RLVDSOE_A IO_L1X 0 EXTRA") +
                            cram("IOV_CFFLVD", 106, "RLDINOPT_B IO_L1X 0 EXTRA") +
                            cram("IRH_DCD_CFG", 107, "IO4 IO_L1X 0");
  auto file = rba_text("$CFF\n" + lines);
  auto parser = parser_at_first_line(*file, &rig.bare.basic, &rig.bare.die_info, true);
  // True means that the reader stopped at a line it did not take, and the parser still stands on
  // that line. The two checks on name and address make sure that the line was not skipped, since
  // the next reader starts from the parser's position.
  EXPECT_TRUE(rig.io->read_rba_cff_io(*file, parser.get(), rig.die.get()));
  // The DCD line after the LVDS lines is left to the readers after this one.
  EXPECT_EQ(parser->get_cff_name(), "IRH_DCD_CFG");
  EXPECT_EQ(parser->get_bit_address(), 107);
  // Address 104 comes from a vertical CFG line: it raises the one report checked below and is
  // still written, at B0, instance 1. Addresses 105 and 106 appear twice because LVDS bits go to
  // both cells of their letter. Address 107 must not appear.
  const WRITES expected = {
      {dumb_at(265, -1, 0), 101}, {dumb_at(265, -1, 0, 5), 102}, {dumb_at(267, -1, 0), 103}, {dumb_at(302, -1, 1), 104},
      {dumb_at(249, -1, 0), 105}, {dumb_at(249, -1, 2), 105},    {dumb_at(147, -1, 1), 106}, {dumb_at(147, -1, 3), 106},
  };
  EXPECT_EQ(changed(*rig.die, rig.before), expected);
  EXPECT_EQ(count_reports_of("!gen_strcmp (rba_line_parser->get_cff_name().c_str(), \"IOH_CFFCFG\")"), 1);

  // A section that ends on an IO line: false.
  auto end_file = rba_text("$CFF\n" + cram("IOH_CFFLVD", 5, "RLBACK IO_L1X 0 EXTRA"));
  auto end_parser = parser_at_first_line(*end_file, &rig.bare.basic, &rig.bare.die_info, true);
  EXPECT_FALSE(rig.io->read_rba_cff_io(*end_file, end_parser.get(), rig.die.get()));
}

// ================================================================ configuration block

const char* const CB_PATH = "db/fabgen3/fabgen3_sorvik_cb";

// The configuration-block groups over 33 "VIO" lines and a parser on a "$CRAM" line at 777.
struct CB_RIG {
  SORVIK_BARE bare;
  std::unique_ptr<FABGEN3_SORVIK_IO_BUILDER> io;
  DIE_PTR die{MEM_NEW("TEST", "tests/sorvik_io_read_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u)};
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;
  // Caches are made by the handler when a line finds its group and are deleted by the destructor.
  // Their number matters to the fill step, which expects one cache for each of the 18 interconnect
  // groups.
  FABGEN3_IO_INDEX_CACHE_MAP caches;

  CB_RIG() {
    io = bare.make();
    file = rba_text("$CRAM\n" + cram("IV_LEIM_1", 777, ""));
    parser = parser_at_first_line(*file, &bare.basic, &bare.die_info);
    io->build_sorvik_cb_archgroups(die.get());
  }
  ~CB_RIG() {
    for (auto& c : caches) mem_delete_object(c.second);
  }
  // Calls the handler in its two forms, as for the IO cells: with lines for the first stage, where
  // the triple's number in the cache gives the position, and with null for the second stage, where
  // `setting` does.
  void leim(const std::string& name, unsigned* lines, unsigned setting = 0) {
    io->handle_sorvik_cb_interface_leim(parser.get(), die.get(), 0xFFFFFFFFu, name, &caches, lines, setting);
  }
  ASMDB_ARCH_GROUP_STD* group(int t, int b) { return fabgen_find_arch_group_std(die.get(), type(t), -1, block(b)); }
};

TEST_F(SorvikIoReadTest, ConfigurationBlockGroupsAndLog) {
  CB_RIG rig;
  EXPECT_EQ(rig.die->get_num_arch_groups(), 32u);
  const std::string log = CERR.get_captured_text();
  // The first two progress lines have 20 and 21 characters including their newlines, 41 together.
  // The trailing blank in the second one is part of the expected text, as it is in many of the
  // texts below.
  EXPECT_EQ(log.substr(0, 41), "JTAG_TDOUSER_INVERT\nJTAG_PIA_TO_TDOUSER \n");
  EXPECT_NE(log.find("\nOSC_ENA_INVERT \nOSC_PIA_TO_ENA\n"), std::string::npos);
  ASMDB_ARCH_GROUP_DUMB* invert = fabgen_find_arch_group_dumb(rig.die.get(), type(565), -1, block(7));
  ASSERT_NE(invert, nullptr);
  // The invert bit starts at -3, the marker these tests use for a bit that is missing, and not at
  // -1, which is an open position that a line may still fill.
  EXPECT_EQ(invert->get_bit_value(0), -3);
  ASMDB_ARCH_GROUP_STD* leim = rig.group(521, 8);
  ASSERT_NE(leim, nullptr);
  EXPECT_EQ(leim->get_mux(0, 0)->get_size(), 8u);
  EXPECT_EQ(leim->get_mux(0, 1)->get_size(), 3u);
  EXPECT_EQ(leim->get_aux_mux(0)->get_size(), 33u);

  // Every group in the order of creation, each after its progress line.
  struct ROW {
    const char* text;
    bool leim;
    int type, block;
  };
  // clang-format off
  const ROW rows[] = {
      {"JTAG_TDOUSER_INVERT", false, 525, 8},
      {"JTAG_PIA_TO_TDOUSER ", true, 519, 8},
      {"ASMDB_AT_JTAG_PIA_TO_CORECTL ", true, 521, 8},
      {"JTAG_PIA_TO_TCKCORE ", true, 522, 8},
      {"JTAG_PIA_TO_TDICORE ", true, 523, 8},
      {"JTAG_PIA_TO_TMSCORE ", true, 524, 8},
      {"CRC_CLOCK_INVERT ", false, 541, 10},
      {"CRC_PIA_TO_CLOCK", true, 538, 10},
      {"CRC_SHIFTNLD_INVERT ", false, 542, 10},
      {"CRC_PIA_TO_SHIFTNLD", true, 539, 10},
      {"RU_CLOCK_INVERT ", false, 558, 13},
      {"RU_PIA_TO_CLOCK", true, 552, 13},
      {"RU_CONFIG_INVERT ", false, 561, 13},
      {"RU_PIA_TO_CONFIG", true, 555, 13},
      {"RU_CAPTNUPDT_INVERT ", false, 562, 13},
      {"RU_PIA_TO_CAPTNUPDT", true, 556, 13},
      {"RU_SHIFTNLD_INVERT ", false, 559, 13},
      {"RU_PIA_TO_SHIFTNLD", true, 553, 13},
      {"RU_RSTTIMER_INVERT ", false, 560, 13},
      {"RU_PIA_TO_RSTTIMER", true, 554, 13},
      {"RU_REGIN_INVERT ", false, 563, 13},
      {"RU_PIA_TO_REGIN", true, 557, 13},
      {"SPI_SCE_INVERT ", false, 545, 14},
      {"SPI_PIA_TO_SCE", true, 544, 14},
      {"SPI_SDO_INVERT ", false, 547, 14},
      {"SPI_PIA_TO_SDO", true, 546, 14},
      {"SPI_DCLKO_INVERT ", false, 549, 14},
      {"SPI_PIA_TO_DCLKO", true, 548, 14},
      {"SPI_SPIOE_INVERT ", false, 551, 14},
      {"SPI_PIA_TO_SPIOE", true, 550, 14},
      {"OSC_ENA_INVERT ", false, 565, 7},
      {"OSC_PIA_TO_ENA", true, 564, 7},
  };
  // clang-format on
  ASSERT_EQ(rig.die->get_num_arch_groups(), std::size(rows));
  std::string texts;
  for (unsigned i = 0; i < std::size(rows); ++i) {
    const ROW& r = rows[i];
    SCOPED_TRACE(r.text);
    // The log is rebuilt from the rows and compared as a whole at the end. That pins the order of
    // creation twice, by the position of the group in the die and by the order of the printed
    // lines, and shows that nothing else was printed.
    texts += std::string(r.text) + "\n";
    ASMDB_ARCH_GROUP_BASE* g = rig.die->get_arch_group(i);
    EXPECT_EQ(static_cast<int>(g->get_type()), r.type);
    EXPECT_EQ(static_cast<int>(g->get_block_type()), r.block);
    EXPECT_EQ(g->get_index(), -1);
    EXPECT_EQ(g->get_kind(), r.leim ? ASMDB_ARCH_GROUP_KIND_STD : ASMDB_ARCH_GROUP_KIND_DUMB);
  }
  EXPECT_EQ(log, texts);
}

TEST_F(SorvikIoReadTest, ConfigurationBlockLinesFindTheirGroup) {
  struct CASE {
    std::string name;
    int type, block;  // 0: no group
    bool reported;
  };
  // Signals are found by containment, so the order of the checks matters. "CTRLBLK_RU_CLK_ED_CLK"
  // must go to the CRC clock, 538, and not to 552, and "CTRLBLK_TDO_UTAPTDI" to 519 although it
  // contains "UTAPTDI". That signal alone is known and ignored, so it makes neither a report nor a
  // cache.
  const CASE cases[] = {
      {"CTRLBLK_ED_SHIFTNLD", 539, 10, false},
      {"CTRLBLK_RU_CLK_ED_CLK", 538, 10, false},
      {"CTRLBLK_RU_DIN", 557, 13, false},
      {"CTRLBLK_RU_NRSTIMER", 554, 13, false},
      {"CTRLBLK_SPI_DCLKO", 548, 14, false},
      {"CTRLBLK_TDO_UTAPTDI", 519, 8, false},
      {"CTRLBLK_OSC_EN", 564, 7, false},
      {"CTRLBLK_JTAG_CORE_CTL", 521, 8, false},
      {"CTRLBLK_TMS_CORE", 524, 8, false},
      {"CTRLBLK_UTAPTDI", 0, 0, false},
      {"CTRLBLK_NOTHING", 0, 0, true},
      // The other signals of the table, one line each.
      {"CTRLBLK_RU_CAPTNUPDT", 556, 13, false},
      {"CTRLBLK_RU_NCONFIG", 555, 13, false},
      {"CTRLBLK_RU_SHIFTNLD", 553, 13, false},
      {"CTRLBLK_RU_CLK", 552, 13, false},
      {"CTRLBLK_SPI_SCE", 544, 14, false},
      {"CTRLBLK_SPI_SDO", 546, 14, false},
      {"CTRLBLK_SPI_SPIOE", 550, 14, false},
      {"CTRLBLK_TCK_CORE", 522, 8, false},
      {"CTRLBLK_TDI_CORE", 523, 8, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CB_RIG rig;
    MSG_INTERNAL_ERROR::clear_reports();
    unsigned t[3] = {5, NO_LINE, 7};
    rig.leim(c.name, t);
    rig.leim(c.name, nullptr, 2);
    if (c.type != 0) {
      ASMDB_ARCH_GROUP_STD* g = rig.group(c.type, c.block);
      EXPECT_EQ(g->get_mux(0, 0)->get_bit_value(0), 777);
      EXPECT_EQ(g->get_mux(0, 1)->get_bit_value(2), 777);
      EXPECT_EQ(mux_values(g->get_aux_mux(0)), unset_but(33, {{5, 0}, {7, 0}}));
      EXPECT_EQ(mux_values(g->get_selection_mux(0)), unset_but(33, {{5, 0}, {7, 2}}));
    }
    EXPECT_EQ(rig.caches.size(), c.type != 0 ? 1u : 0u);
    if (c.reported) {
      // There are two reports because both calls, the one with lines and the one without, fail to
      // find a group. An unknown name makes no cache here, unlike the IO cell handler, where the
      // first-stage lines create theirs before the signal is looked up.
      ASSERT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 2u);
      EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].text,
                "func_name '" + c.name + "' doesn't have an archgroup associated with it :-(");
      EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports()[0].path, CB_PATH);
    } else {
      EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
    }
  }
  // A ninth distinct triple of one destination: reported, nothing written.
  CB_RIG rig;
  for (unsigned k = 0; k < 9; ++k) {
    unsigned t[3] = {k, NO_LINE, NO_LINE};
    rig.leim("CTRLBLK_RU_CLK", t);
  }
  EXPECT_EQ(count_reports_of("mux_index < mux->get_size()"), 1);
  EXPECT_EQ(rig.group(552, 13)->get_aux_mux(0)->get_bit_value(8), -1);
}

TEST_F(SorvikIoReadTest, ConfigurationBlockClockMux) {
  struct CASE {
    std::string destination, source;
    bool default_bit;
    std::string report;
  };
  // Both "VCLKMXIN" and "VIOCLK" sources are accepted, but the first alone is stored as a default
  // bit; the other leaves no trace. An unsupported destination and an unsupported source have
  // different reports, and the one for the source names both ends of the line.
  const CASE cases[] = {
      {"CTRLBLK_RU_CLK", "VCLKMXIN2", true, ""},
      {"CTRLBLK_SPI_DCLKO", "VIOCLK1", false, ""},
      {"CTRLBLK_OSC_EN", "VCLKMXIN2", false, "unsupported CONFIG CLKMUX"},
      {"CTRLBLK_ED_CLK", "GCLK3", false,
       "unsupported CONFIG CLKMUX source node: source_name = GCLK3, func_name = CTRLBLK_ED_CLK"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.destination + " " + c.source);
    CB_RIG rig;
    MSG_INTERNAL_ERROR::clear_reports();
    rig.io->handle_sorvik_cb_clkmux(rig.parser.get(), rig.die.get(), c.destination, c.source);
    EXPECT_EQ(rig.die->get_default_bits().size(), c.default_bit ? 1u : 0u);
    EXPECT_EQ(count_reports_of(c.report), c.report.empty() ? 0 : 1);
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), c.report.empty() ? 0u : 1u);
  }
}

TEST_F(SorvikIoReadTest, ConfigurationBlockFillExpectsEighteenDestinationsOfTwentyFourLines) {
  // The first 17 names are used in both rounds and "TMS_CORE" in the first one alone. Its group,
  // type 524, is therefore the one that stays empty when `used` is 17, so the last place in this
  // list matters to the check further down.
  const char* const names[] = {"ED_SHIFTNLD", "ED_CLK", "RU_CAPTNUPDT",  "RU_DIN",   "RU_NCONFIG", "RU_NRSTIMER",
                               "RU_SHIFTNLD", "RU_CLK", "SPI_SCE",       "SPI_SDO",  "SPI_SPIOE",  "SPI_DCLKO",
                               "TDO_U",       "OSC_EN", "JTAG_CORE_CTL", "TCK_CORE", "TDI_CORE",   "TMS_CORE"};
  for (unsigned used : {18u, 17u}) {
    SCOPED_TRACE(used);
    CB_RIG rig;
    for (unsigned i = 0; i < used; ++i)
      for (unsigned k = 0; k < 8; ++k) {
        unsigned t[3] = {3 * k, 3 * k + 1, 3 * k + 2};
        rig.leim(std::string("CTRLBLK_") + names[i], t);
      }
    MSG_INTERNAL_ERROR::clear_reports();
    rig.io->fill_in_half_populated_sorvik_cb_leim_archgroups(rig.die.get(), &rig.caches);
    ASMDB_ARCH_GROUP_STD* g = rig.group(519, 8);
    EXPECT_EQ(g->get_aux_mux(0)->get_bit_value(24), -2);
    EXPECT_EQ(g->get_aux_mux(0)->get_bit_value(23), 7);
    if (used == 18) {
      EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty()) << ::testing::PrintToString(report_texts());
    } else {
      EXPECT_EQ(count_reports_of("index_cache_map->size() == 18"), 1);
      // The group no line reached: its lines are all holes, its first stage all missing.
      EXPECT_EQ(rig.group(524, 8)->get_mux(0, 0)->get_bit_value(0), -3);
      EXPECT_GT(MSG_INTERNAL_ERROR::get_reports().size(), 1u);
    }
  }
}

// ================================================================ on-chip termination

const char* const OCT_SORVIK_PATH = "db/fabgen3/fabgen3_sorvik_oct";

// Three OCT calibration blocks (element 548 at x 1, 2, 3) and two OCT logic blocks (element
// 625, items 11 and 12 at (5, 6) and (7, 8)), their groups over 30 "VIO" lines, and a parser
// on a "$CRAM" line at 777.
struct OCT_RIG {
  SORVIK_BARE bare;
  std::unique_ptr<FABGEN3_SORVIK_IO_BUILDER> io;
  DIE_PTR die{MEM_NEW("TEST", "tests/sorvik_io_read_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u)};
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;
  // The caches, in order, serve the user clock, the scan clock, the scan input, the input mux and
  // the shift mux. They are held by value and need no deletion, unlike those in `map`, which the
  // handler for the clear signal creates.
  FABGEN_MUX_INDEX_CACHE caches[5] = {FABGEN_MUX_INDEX_CACHE(3), FABGEN_MUX_INDEX_CACHE(3), FABGEN_MUX_INDEX_CACHE(3),
                                      FABGEN_MUX_INDEX_CACHE(3), FABGEN_MUX_INDEX_CACHE(3)};
  FABGEN3_IO_INDEX_CACHE_MAP map;

  explicit OCT_RIG(const std::string& lines = cram("IV_LEIM_1", 777, "")) {
    for (int i = 0; i < 3; ++i) bare.site(548, 700 + i, i + 1, 9);
    for (int i = 0; i < 2; ++i) {
      DEV_STANDIN_DIE_INFO::INSTANCE inst;
      inst.gid = 800 + i;
      inst.x = 20 + i;
      inst.y = 20;
      inst.z = 124;
      // These two items, and not the instance's own x and y, give the place that is matched with
      // an "O_CFFOCT" line. Block 0 gets (5, 6) and block 1 gets (7, 8), while the instances
      // themselves sit at (20, 20) and (21, 20).
      inst.ints[11] = 5 + 2 * i;
      inst.ints[12] = 6 + 2 * i;
      bare.basic.add_element(element(625));
      bare.die_info.add_instance(element(625), inst);
    }
    fabgen_set_num_associated_lablines("VIO", 30);
    io = bare.make();
    // The section header and the parser's mode must agree with the kind of line. The rig takes
    // both from the first line of the text, so a test must put an "O_CFFOCT" line first to get a
    // "$CFF" section.
    const bool cff = lines.compare(0, 8, "O_CFFOCT") == 0;
    file = rba_text((cff ? "$CFF\n" : "$CRAM\n") + lines);
    parser = parser_at_first_line(*file, &bare.basic, &bare.die_info, cff);
    // The order of these three calls fixes the order of the groups and of the defaults in the die.
    // The blocks and the line count have to be set up before, as the groups are sized from them.
    io->build_oct_calibration_archgroups(die.get());
    io->build_oct_calibration_interface_archgroups(die.get(), 30, 8, 3);
    io->build_oct_logic_archgroups(die.get());
  }
  ~OCT_RIG() {
    for (auto& c : map) mem_delete_object(c.second);
  }
  ASMDB_ARCH_GROUP_STD* group(int t, int b = 99) {
    return fabgen_find_arch_group_std(die.get(), type(t), -1, block(b));
  }
  // The clear signal has its own handler, which keeps one-hot line maps for each block and a map
  // of caches. The other signals go through the common handler and its five caches. Sending both
  // through one helper lets a test list all signals in a single table.
  void leim(const std::string& name, unsigned* lines, unsigned setting, int oct) {
    if (name.find("NCLRUSR") != std::string::npos)
      io->handle_oct_interface_leim_heterogeneous(parser.get(), die.get(), name, lines, setting, &map, oct);
    else
      io->handle_oct_interface_leim(parser.get(), die.get(), name, 0, lines, setting, &caches[0], &caches[1],
                                    &caches[2], &caches[3], &caches[4], oct);
  }
};

TEST_F(SorvikIoReadTest, OctGroupsDefaultsAndBuildMarkers) {
  OCT_RIG rig;
  EXPECT_EQ(rig.die->get_num_arch_groups(), 28u);
  EXPECT_EQ(rig.io->m_num_oct_logic_blocks, 2u);
  // 1053: settings 1, 4 and 32 only; its default (32) comes before the group's neighbours'.
  std::vector<int> aux(33, -2);
  aux[1] = 0;
  aux[4] = 3;
  aux[32] = 2;
  EXPECT_EQ(mux_values(rig.group(1053)->get_aux_mux(0)), aux);
  const auto& defaults = rig.die->get_default_groups();
  ASSERT_EQ(defaults.size(), 3u);
  // The defaults are kept in the order in which they were added: a 1 for group 1036, a 0 for 1019
  // and setting 32 for 1053. The aux mux above translates that setting 32 to position 2.
  const int expected_defaults[][2] = {{1036, 1}, {1019, 0}, {1053, 32}};
  for (unsigned d = 0; d < 3; ++d) {
    const auto* setting = dynamic_cast<const ASMDB_DEFAULT_MUX_SETTING*>(defaults[d]);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->get_group()->get_type(), expected_defaults[d][0]);
    EXPECT_EQ(setting->get_setting(), expected_defaults[d][1]);
  }
  EXPECT_EQ(mux_values(rig.group(1067, 100)->get_aux_mux(0)), (std::vector<int>{0, 2, 3}));
  // Scan inputs of blocks 0 and 2 are missing from the build; block 1's are open.
  for (int t : {1026, 1027, 1025, 1024}) {
    EXPECT_EQ(mux_values(rig.group(t)->get_mux(0, 0)), std::vector<int>(8, -3)) << t;
    EXPECT_EQ(mux_values(rig.group(t)->get_mux(2, 1)), std::vector<int>(3, -3)) << t;
    EXPECT_EQ(mux_values(rig.group(t)->get_mux(1, 0)), std::vector<int>(8, -1)) << t;
  }
  EXPECT_EQ(mux_values(rig.group(1023)->get_mux(0, 0)), std::vector<int>(8, -1));
  EXPECT_EQ(mux_values(rig.group(1033)->get_mux(2, 0)), std::vector<int>(10, -3));
  EXPECT_EQ(mux_values(rig.group(1032)->get_mux(2, 0)), std::vector<int>(10, -1));
  EXPECT_EQ(mux_values(rig.group(1028)->get_selection_mux(0))[29], 29);
}

TEST_F(SorvikIoReadTest, OctFastMuxPositions) {
  struct CASE {
    std::string mux, input;
    int type, position;  // type 0: nothing written
    std::string report;
  };
  // "VCLKMXIN" goes to position 0 whatever its number, and "VIOCLKR" followed by n to position n +
  // 1, so 8 gives 9, the last of the 10 positions. With 9 the result would be 10, which the range
  // check reports. An unknown input must not fall back to position 0, where it would look like a
  // valid source.
  const CASE cases[] = {
      {"OCTCLKUSR_X", "VIOCLKR0", 1032, 1, ""},
      {"OCT_SCAN_CLK_X", "VIOCLKR8", 1033, 9, ""},
      {"OCTCLKUSR_X", "VCLKMXIN3", 1032, 0, ""},
      {"OCTCLKUSR_X", "GCLK3", 0, 0, "Invalid OCT CLKUSR fast mux input signal."},  // position 0 is not its
      {"OCTOTHER", "VCLKMXIN3", 0, 0, "Unexpected OCT Fast mux"},
      {"OCTCLKUSR_X", "VIOCLKR9", 0, 0, "mux_bit < mux->get_size()"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.mux + " " + c.input);
    OCT_RIG rig;
    rig.io->handle_oct_fast_mux(rig.parser.get(), rig.die.get(), c.mux, c.input, 1);
    for (int t : {1032, 1033})
      EXPECT_EQ(mux_values(rig.group(t)->get_mux(1, 0)),
                t == c.type ? unset_but(10, {{static_cast<unsigned>(c.position), 777}}) : unset_but(10, {}));
    EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), c.report.empty() ? 0u : 1u);
    if (!c.report.empty()) {
      EXPECT_EQ(count_reports_of(c.report), 1);
    }
  }
}

TEST_F(SorvikIoReadTest, OctInterfaceLinesBySignal) {
  struct CASE {
    std::string name;
    int type;  // 0: unrecognized
    int cache;
  };
  // `cache` is the entry in the rig's five caches that the signal must use, with -1 for none. The
  // first row contains both the user clock and the scan clock name and must be taken as the user
  // clock. "OCTSCANIN" and "OCTSCAN_INMUX" look alike but go to different groups and caches.
  const CASE cases[] = {
      {"OCTCLKUSR_SCAN_CLK", 1023, 0}, {"OCTSCAN_CLK", 1026, 1}, {"OCTSCAN_SHFTMUX", 1027, 4},
      {"OCTSCAN_INMUX", 1025, 3},      {"OCTSCANIN", 1024, 2},   {"OCTNCLRUSR", 1028, -1},
      {"OCTNOTHING", 0, -1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    OCT_RIG rig;
    unsigned t[3] = {5, NO_LINE, 7};
    rig.leim(c.name, t, 0, 1);
    rig.leim(c.name, nullptr, 2, 1);
    if (c.type == 0) {
      EXPECT_EQ(count_reports_of("Unrecognized LEIM signal name."), 2);
      continue;
    }
    EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
    ASMDB_ARCH_GROUP_STD* g = rig.group(c.type);
    EXPECT_EQ(g->get_mux(1, 0)->get_bit_value(0), 777);
    EXPECT_EQ(g->get_mux(1, 1)->get_bit_value(2), 777);
    if (c.type == 1028) {
      // The clear signal stores one-hot values for its block: triple number 0 is 1 << 0 = 1 for
      // both lines, and the places 0 and 2 become 1 and 4. The other signals, below, store the
      // plain numbers 0 and 2 in muxes shared by the blocks.
      EXPECT_EQ(map_of(g, 1, 0), unset_but(30, {{5, 1}, {7, 1}}));
      EXPECT_EQ(map_of(g, 1, 1), unset_but(30, {{5, 1}, {7, 4}}));
      EXPECT_EQ(rig.map.size(), 1u);
    } else {
      EXPECT_EQ(mux_values(g->get_aux_mux(0)), unset_but(30, {{5, 0}, {7, 0}}));
      EXPECT_EQ(mux_values(g->get_selection_mux(0)), unset_but(30, {{5, 0}, {7, 2}}));
      // Exactly one cache may have grown. If two signals shared one, their triples would be
      // numbered together and the first-stage positions of the second signal would be shifted.
      for (int k = 0; k < 5; ++k) EXPECT_EQ(rig.caches[k].get_num_indices(), k == c.cache ? 1u : 0u) << k;
    }
  }
  // An OCT index past the blocks: reported, nothing written.
  OCT_RIG rig;
  unsigned t[3] = {1, 2, 3};
  rig.leim("OCTCLKUSR", t, 0, 3);
  EXPECT_EQ(count_reports_of("instance < arch_group->get_num_instances()"), 1);
}

TEST_F(SorvikIoReadTest, OctFillCountsHolesPerGroup) {
  OCT_RIG rig;
  // Block 1 of every group gets 8 triples over lines 0-23; blocks 0 and 2 of the scan groups
  // are missing from the build; 1023 and 1028 blocks 0 and 2 get the same triples.
  for (const char* name : {"OCTCLKUSR", "OCTNCLRUSR", "OCTSCAN_CLK", "OCTSCANIN", "OCTSCAN_INMUX", "OCTSCAN_SHFTMUX"})
    for (int oct = 0; oct < 3; ++oct)
      for (unsigned k = 0; k < 8; ++k) {
        unsigned t[3] = {3 * k, 3 * k + 1, 3 * k + 2};
        rig.leim(name, t, 0, oct);
      }
  // Reports from the setup lines are dropped here, so the next check speaks for the fill step
  // alone: it must accept both the blocks that were filled and those marked as missing from the
  // build.
  MSG_INTERNAL_ERROR::clear_reports();
  rig.io->fill_in_half_populated_oct_leim_archgroups(rig.die.get());
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty()) << ::testing::PrintToString(report_texts());
  EXPECT_EQ(rig.group(1023)->get_aux_mux(0)->get_bit_value(24), -2);
  EXPECT_EQ(map_of(rig.group(1028), 2, 1)[29], -2);
}

TEST_F(SorvikIoReadTest, OctCffLines) {
  // OCT logic bits by the line's X + 1 and Y + 1; calibration bits need the owner's address
  // map, which this owner lacks: no instance, nothing written.
  const std::string lines = cram("O_CFFOCT", 4, 5, 901, "RLOGIC1") + cram("O_CFFOCT", 6, 7, 902, "RLOGIC0") +
                            cram("O_CFFOCT", 9, 9, 903, "RLOGIC0") + cram("O_CFFOCT", 4, 5, 904, "ROCTCSR36") +
                            cram("O_CFFOCT", 4, 5, 905, "ROCTCSR35") + cram("O_CFFOCT", 4, 5, 906, "ROCTCSR0") +
                            cram("IH_CLKMUX", 0, 0, 907, "");
  OCT_RIG rig(lines);
  // The reader returns true because it stops at the "IH_CLKMUX" line, which is not its own. Lines
  // (4, 5) and (6, 7) become (5, 6) and (7, 8), blocks 0 and 1, and the digit in "RLOGIC" is the
  // position: 901 goes to position 1 of block 0, 902 to position 0 of block 1.
  EXPECT_TRUE(rig.io->read_rba_cff_oct(*rig.file, rig.parser.get(), rig.die.get()));
  EXPECT_EQ(rig.parser->get_cff_name(), "IH_CLKMUX");
  EXPECT_EQ(mux_values(rig.group(1067, 100)->get_mux(0, 0)), (std::vector<int>{-1, 901}));
  EXPECT_EQ(mux_values(rig.group(1067, 100)->get_mux(1, 0)), (std::vector<int>{902, -1}));
  EXPECT_EQ(count_reports_of("found"), 1 + 3);  // the logic bit at (10, 10), three calibration bits
  EXPECT_EQ(count_reports_of("Unexpected Bit"), 1);
  // Counting by path separates the two kinds of "found" report. The one for the logic block comes
  // from this path together with "Unexpected Bit", and the three for the calibration lines come
  // from elsewhere, which is why the total above is written as 1 + 3.
  EXPECT_EQ(std::count_if(MSG_INTERNAL_ERROR::get_reports().begin(), MSG_INTERNAL_ERROR::get_reports().end(),
                          [](const MSG_REPORT_RECORD& r) { return r.path == OCT_SORVIK_PATH; }),
            2);  // "Unexpected Bit" and the OCT logic bit's "found"
  EXPECT_EQ(fabgen_find_arch_group_dumb(rig.die.get(), type(1016), -1, block(99))->get_bit_value(0), -1);
}

TEST_F(SorvikIoReadTest, RoctcsrBitsOfTheBlockTheAddressMapNames) {
  // `position` counts inside a group with several settings and is 0 for single-bit groups. Numbers
  // 34 and 35 have type 0 because they are known bits without a target and raise no report; 36
  // also has type 0 but is the first unknown number and is reported.
  struct CASE {
    unsigned bit;
    int type;  // 0: nothing written
    bool dumb;
    unsigned position;
  };
  // Every bit number of the calibration table, and the first past it (reported, nothing written).
  const CASE cases[] = {
      {0, 1016, true, 0},   {1, 1014, true, 0},   {2, 1010, true, 0},   {3, 1037, true, 0},   {4, 1017, false, 0},
      {5, 1017, false, 1},  {6, 1017, false, 2},  {7, 1017, false, 3},  {8, 1017, false, 4},  {9, 1017, false, 5},
      {10, 1017, false, 6}, {11, 1017, false, 7}, {12, 1036, true, 0},  {13, 1019, true, 0},  {14, 1053, false, 1},
      {15, 1038, true, 0},  {16, 1053, false, 0}, {17, 1018, false, 0}, {18, 1018, false, 1}, {19, 1018, false, 2},
      {20, 1018, false, 3}, {21, 1018, false, 4}, {22, 1018, false, 5}, {23, 1018, false, 6}, {24, 1018, false, 7},
      {25, 1039, true, 0},  {26, 1040, true, 0},  {27, 1041, true, 0},  {28, 1059, true, 0},  {29, 1060, true, 0},
      {30, 1061, true, 0},  {31, 1062, true, 0},  {32, 1057, true, 0},  {33, 1058, true, 0},  {34, 0, true, 0},
      {35, 0, true, 0},     {36, 0, true, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit);
    // The small-block device: address-map position (2, 7) is OCT block 3 at (6, 11).
    small_blocks_rig::FAMILY f(40);
    // The line at map position (2, 7) is translated to the place (6, 11), where block 3 stands.
    // The write must go to instance 3, which neither coordinate of the line would give by itself.
    f.map_position(2, 7, 6, 11);
    // The family holds its builder through a more general type. The cast is unchecked, so it
    // relies on the argument 40 having made a SORVIK builder.
    auto* io = static_cast<FABGEN3_SORVIK_IO_BUILDER*>(f.io);
    DIE_PTR die = small_blocks_rig::new_die();
    io->build_oct_calibration_archgroups(die.get());
    const std::map<ENTRY, int> before = entries(*die);
    small_blocks_rig::LINE line(f.device, cram("O_CFFOCT", 2, 7, 3000, "ROCTCSR" + std::to_string(c.bit)), true);
    // The section ends with its one line, so the reader returns false, in contrast to the test
    // above, where a foreign line follows.
    EXPECT_FALSE(io->read_rba_cff_oct(*line.file, line.parser.get(), die.get()));
    WRITES expected;
    if (c.type != 0) expected[ENTRY(99, c.type, -1, 3, 0, c.dumb ? 0 : c.position)] = 3000;
    EXPECT_EQ(changed(*die, before), expected);
    if (c.bit > 35)
      EXPECT_EQ(report_texts(), std::vector<std::string>{"Unexpected Bit"});
    else
      EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty()) << ::testing::PrintToString(report_texts());
  }
  // No block at the mapped place: "found", nothing written (block 0 is not this line's).
  small_blocks_rig::FAMILY f(40);
  // The position now maps to (1, 1), where no block stands. The line must then be dropped with one
  // report, as a fallback to instance 0 would put the bit into a block that it does not belong to.
  f.map_position(2, 7, 1, 1);
  auto* io = static_cast<FABGEN3_SORVIK_IO_BUILDER*>(f.io);
  DIE_PTR die = small_blocks_rig::new_die();
  io->build_oct_calibration_archgroups(die.get());
  const std::map<ENTRY, int> before = entries(*die);
  small_blocks_rig::LINE line(f.device, cram("O_CFFOCT", 2, 7, 3000, "ROCTCSR0"), true);
  io->read_rba_cff_oct(*line.file, line.parser.get(), die.get());
  EXPECT_EQ(changed(*die, before), WRITES{});
  EXPECT_EQ(report_texts(), std::vector<std::string>{"found"});
}

// ================================================================ PLL interconnect kinds

const char* const PLL_PATH = "db/fabgen3/fabgen3_bromix_pll";
// These are the literal texts of the three conditions that guard a PLL's kind record. The first is
// reported when a vertical line reaches a PLL recorded as horizontal, the second in the opposite
// case, and the third when the index is outside the PLLs.
const std::string TYPE_VIO = "m_pll_leim_types[pll_index] == FABGEN3_PLL_LEIM_TYPE_VIO";
const std::string TYPE_HIO = "m_pll_leim_types[pll_index] == FABGEN3_PLL_LEIM_TYPE_HIO";
const std::string PLL_RANGE = "(DWORD)pll_index < m_rba_coord_map->get_num_lvds_plls()";

// A SORVIK IO builder over `plls` LVDS PLLs, with its kind record as a "$CRAM" reader makes it.
struct PLL_RIG {
  SORVIK_BARE bare;
  std::unique_ptr<FABGEN3_BROMIX_RBA_COORD_MAP> coord_map;
  std::unique_ptr<FABGEN3_SORVIK_IO_BUILDER> io;
  std::vector<FABGEN3_PLL_LEIM_TYPE> kinds;
  DIE_PTR die{MEM_NEW("TEST", "tests/sorvik_io_read_test", ASMDB_DIE, 0u, false, 0u, 0u, 0u)};

  explicit PLL_RIG(unsigned plls) {
    bare.basic.add_element(element(50));
    for (unsigned i = 0; i < plls; ++i) {
      // The instances are added before the coordinate map is made, since the map is built from the
      // device information and its count of LVDS PLLs is what the builder compares with.
      DEV_STANDIN_DIE_INFO::INSTANCE inst;
      inst.gid = 900 + i;
      inst.x = static_cast<int>(i);
      inst.y = 3;
      inst.z = 0;
      inst.ints[0] = 31;  // an LVDS PLL
      bare.die_info.add_instance(element(50), inst);
    }
    coord_map = std::make_unique<FABGEN3_BROMIX_RBA_COORD_MAP>(&bare.basic, &bare.die_info, &bare.root);
    io = std::make_unique<FABGEN3_SORVIK_IO_BUILDER>(&bare.basic, &bare.die_info, &bare.pads, &bare.root, &bare.owner,
                                                     nullptr, coord_map.get());
    // Value 0 means that no line has reached the PLL yet. The builder gets a bare pointer into
    // this vector, so the vector must not be resized afterwards, or the builder would keep a
    // pointer to freed storage.
    kinds.assign(plls, static_cast<FABGEN3_PLL_LEIM_TYPE>(0));
    io->m_pll_leim_types = kinds.data();
  }
  // `kinds` is declared after `io` and is thus destroyed before it. Clearing the pointer first
  // makes sure that the builder does not reach into the vector's storage while it is being
  // destroyed.
  ~PLL_RIG() { io->m_pll_leim_types = nullptr; }
  // The 14 PLL input groups over `lines` routing lines with 16 first-stage bits.
  void add_groups(unsigned lines) {
    // Ten types make 14 groups because 757 appears with the indices 0 to 3. With two PLLs that
    // gives 14 * 2 = 28 signal inputs, the number of caches the fill step expects.
    const int groups[][2] = {{746, -1}, {745, -1}, {744, -1}, {761, -1}, {758, -1}, {760, -1}, {759, -1},
                             {755, -1}, {754, -1}, {2311, 0}, {757, 0},  {757, 1},  {757, 2},  {757, 3}};
    for (const auto& g : groups) {
      // Each group has one instance per PLL and two slots, the first stage with 16 positions and
      // the second with 3. Both stages carry a line map of the same length, which the fill step
      // compares position by position.
      auto* group = MEM_NEW("TEST", "tests/sorvik_io_read_test", ASMDB_ARCH_GROUP_STD, type(g[0]),
                            static_cast<unsigned>(kinds.size()), 2u, g[1], block(42));
      ASMDB_HETEROGENEOUS_ENCODED_MUX stage_0(16, lines), stage_1(3, lines);
      group->add_mux(&stage_0, 0);
      group->add_mux(&stage_1, 1);
      die->add_arch_group(group);
    }
  }
  // The group is used without a null check, so add_groups() has to run first and the type and
  // index must be among those it adds. A mux of another kind comes back as null.
  ASMDB_HETEROGENEOUS_ENCODED_MUX* mux(int t, int index, unsigned pll, unsigned slot) {
    ASMDB_ARCH_GROUP_STD* g = fabgen_find_arch_group_std(die.get(), type(t), index, block(42));
    return dynamic_cast<ASMDB_HETEROGENEOUS_ENCODED_MUX*>(g->get_mux(pll, slot));
  }
};

TEST_F(SorvikIoReadTest, APllKeepsTheRowKindItWasFirstReachedFrom) {
  struct STEP {
    int pll;
    int is_vio;
  };
  struct CASE {
    std::vector<STEP> steps;
    std::vector<int> kinds;
    int vio_reports, hio_reports, range_reports;
  };
  // Kind 1 is horizontal and 2 is vertical. In the first row PLL 0 becomes 1, and the two vertical
  // lines that follow are reported without changing it, so the first line decides. In the last row
  // the indices -1 and 2 both fall outside two PLLs, and no kind is recorded.
  const CASE cases[] = {
      {{{0, 0}, {0, 1}, {0, 1}}, {1, 0}, 2, 0, 0},  // first horizontal: two vertical lines reported
      {{{1, 1}, {1, 1}, {1, 0}}, {0, 2}, 0, 1, 0},
      {{{0, 5}, {1, 0}}, {2, 1}, 0, 0, 0},   // any non-zero flag is vertical
      {{{-1, 0}, {2, 1}}, {0, 0}, 0, 0, 2},  // -1 and past the PLLs: nothing recorded
  };
  for (const CASE& c : cases) {
    PLL_RIG rig(2);
    MSG_INTERNAL_ERROR::clear_reports();
    for (const STEP& s : c.steps) rig.io->check_and_set_pll_leim_type(s.pll, s.is_vio);
    EXPECT_EQ(static_cast<int>(rig.kinds[0]), c.kinds[0]);
    EXPECT_EQ(static_cast<int>(rig.kinds[1]), c.kinds[1]);
    EXPECT_EQ(count_reports_of(TYPE_VIO), c.vio_reports);
    EXPECT_EQ(count_reports_of(TYPE_HIO), c.hio_reports);
    EXPECT_EQ(count_reports_of(PLL_RANGE), c.range_reports);
    for (const auto& r : MSG_INTERNAL_ERROR::get_reports()) EXPECT_EQ(r.path, PLL_PATH);
  }

  // Outside a "$CRAM" reader there is no record: nothing is touched.
  PLL_RIG rig(1);
  rig.io->m_pll_leim_types = nullptr;
  MSG_INTERNAL_ERROR::clear_reports();
  rig.io->check_and_set_pll_leim_type(0, 1);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
}

// Sets first-stage bit `bit` and map position `line` in both stages of one PLL's group 746.
void reach(PLL_RIG& rig, unsigned pll, unsigned line, unsigned bit) {
  // Several lines may share a first-stage bit, so calls with the same `bit` rewrite the same
  // value. The value 100 + bit tells the positions apart: bit 11 reads 111 after the fill. The
  // line map holds 1 << bit, and the second-stage map a constant 1, since it only has to be
  // occupied.
  auto* s0 = rig.mux(746, -1, pll, 0);
  auto* s1 = rig.mux(746, -1, pll, 1);
  s0->set_bit_value(bit, 100 + static_cast<int>(bit));
  s0->get_mapping_mux()->set_bit_value(line, 1 << bit);
  s1->get_mapping_mux()->set_bit_value(line, 1);
}

TEST_F(SorvikIoReadTest, PllFillInCountsHolesByRowKind) {
  // 48 "HIOR" lines: a horizontally fed PLL reaches 36 lines with all 16 bits, a vertically
  // fed one 24 lines with 12 bits.
  PLL_RIG rig(2);
  rig.add_groups(48);
  rig.kinds[0] = FABGEN3_PLL_LEIM_TYPE_HIO;
  rig.kinds[1] = FABGEN3_PLL_LEIM_TYPE_VIO;
  // With 48 lines, PLL 0 is left with 48 - 36 = 12 holes and no missing bit, as l % 16 uses all
  // 16. PLL 1 has 48 - 24 = 24 holes, and l % 12 leaves 16 - 12 = 4 bits missing. Those are the
  // counts expected for the horizontal and the vertical kind.
  for (unsigned l = 0; l < 36; ++l) reach(rig, 0, l, l % 16);
  for (unsigned l = 0; l < 24; ++l) reach(rig, 1, l, l % 12);
  FABGEN3_IO_INDEX_CACHE_MAP caches;
  // The map holds plain pointers, so this vector owns the caches and frees them at the end of the
  // test. Erasing an entry from the map later on does not leak its cache.
  std::vector<std::unique_ptr<FABGEN_MUX_INDEX_CACHE>> owned;
  for (unsigned i = 0; i < 28; ++i) {
    owned.emplace_back(new FABGEN_MUX_INDEX_CACHE(3));
    caches["c" + std::to_string(i)] = owned.back().get();
  }
  MSG_INTERNAL_ERROR::clear_reports();
  rig.io->fill_in_half_populated_sorvik_pll_leim_archgroups(rig.die.get(), &caches);
  // Group 746 meets its expectations; the 13 untouched groups are holes everywhere.
  EXPECT_EQ(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes"), 13 * 2);
  EXPECT_EQ(count_reports_of("missing_count == expected_number_of_level0_mux_holes"), 13 * 2);
  // The 13 untouched groups give two reports per PLL, one for the holes and one for the missing
  // first-stage bits: 13 * 2 * 2 = 52. The total also shows that the count of 28 caches was
  // accepted and that group 746 raised nothing.
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_reports().size(), 13u * 4);
  auto* s0 = rig.mux(746, -1, 1, 0);
  auto* s1 = rig.mux(746, -1, 1, 1);
  EXPECT_EQ(s0->get_mapping_mux()->get_bit_value(23), 1 << 11);
  EXPECT_EQ(s0->get_mapping_mux()->get_bit_value(24), -2);
  EXPECT_EQ(s1->get_mapping_mux()->get_bit_value(47), -2);
  EXPECT_EQ(s0->get_bit_value(11), 111);
  EXPECT_EQ(s0->get_bit_value(12), -3);
  EXPECT_EQ(rig.mux(757, 3, 0, 1)->get_bit_value(0), -1);  // second-stage bits stay
  EXPECT_EQ(rig.mux(757, 3, 0, 0)->get_bit_value(15), -3);

  // 27 caches: one report, and the groups are still filled.
  caches.erase("c0");
  // This rig leaves both kinds at 0 and reaches no line. The wrong number of caches is reported
  // once and does not stop the fill, so all 14 groups are still visited and their maps marked, as
  // the last check shows for group 2311.
  PLL_RIG again(2);
  again.add_groups(48);
  MSG_INTERNAL_ERROR::clear_reports();
  again.io->fill_in_half_populated_sorvik_pll_leim_archgroups(again.die.get(), &caches);
  EXPECT_EQ(count_reports_of(
                "index_cache_map->size() == (m_rba_coord_map->get_num_lvds_plls()*NUM_SORVIK_LVDS_PLL_LEIM_SIGNALS)"),
            1);
  // Two PLLs of kind 0 in 14 groups: one type report each, counts against the unreachable -1.
  EXPECT_EQ(count_reports_of("Unknown PLL LEIM type!\n"), 28);
  EXPECT_EQ(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes"), 28);
  EXPECT_EQ(again.mux(2311, 0, 1, 0)->get_mapping_mux()->get_bit_value(0), -2);
}

TEST_F(SorvikIoReadTest, PllFillInCarriesExpectationsAndMarksOnlyFirstMapHoles) {
  PLL_RIG rig(2);
  // The groups have 40 lines here, but the expected hole count is worked out from the "HIOR" line
  // count of 48: 48 - 24 = 24. The real counts are lower, so this mismatch makes the hole reports
  // below appear on purpose.
  rig.add_groups(40);  // 48 "HIOR" lines expected
  rig.kinds[0] = FABGEN3_PLL_LEIM_TYPE_VIO;
  // PLL 1 is of kind 0: it is measured against PLL 0's expectations (24 holes, 4 missing).
  for (unsigned p = 0; p < 2; ++p)
    for (unsigned l = 0; l < 24; ++l) reach(rig, p, l, l % 12);
  // Position 30 set only in the second map: reported and left; 31 only in the first: reported, counted.
  rig.mux(746, -1, 1, 1)->get_mapping_mux()->set_bit_value(30, 2);
  rig.mux(746, -1, 1, 0)->get_mapping_mux()->set_bit_value(31, 4);
  MSG_INTERNAL_ERROR::clear_reports();
  // Called for one group directly, which avoids the cache count check and the reports of the other
  // 13 groups. The PLL without a kind raises the type report and is then measured with the numbers
  // left from the PLL before it.
  rig.io->fill_in_sorvik_pll_leim_heterogeneous_archgroup(rig.die.get(), type(746), -1, block(42), 2);
  EXPECT_EQ(count_reports_of("Unknown PLL LEIM type!\n"), 1);
  EXPECT_EQ(count_reports_of("hole_in_map_mux0 == hole_in_map_mux1"), 2);
  // PLL 0: 16 holes of 40 lines, PLL 1: 15; both differ from 24.
  EXPECT_EQ(count_reports_of("aux_hole_count == expected_number_of_aux_mux_holes"), 2);
  EXPECT_EQ(count_reports_of("missing_count == expected_number_of_level0_mux_holes"), 0);
  // The first map decides what is marked. Position 30 is a hole there, so -2 goes into both maps
  // and replaces the 2 that was set in the second one. Position 31 is occupied in the first map,
  // so its -1 in the second map is left as it is.
  EXPECT_EQ(rig.mux(746, -1, 1, 0)->get_mapping_mux()->get_bit_value(30), -2);
  EXPECT_EQ(rig.mux(746, -1, 1, 1)->get_mapping_mux()->get_bit_value(30), -2);
  EXPECT_EQ(rig.mux(746, -1, 1, 1)->get_mapping_mux()->get_bit_value(31), -1);

  // A group the die lacks: nothing happens.
  MSG_INTERNAL_ERROR::clear_reports();
  rig.io->fill_in_sorvik_pll_leim_heterogeneous_archgroup(rig.die.get(), type(747), -1, block(42), 2);
  EXPECT_TRUE(MSG_INTERNAL_ERROR::get_reports().empty());
}

}  // namespace
