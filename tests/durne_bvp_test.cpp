// The BVP reader of the DURNE (and PELTRA) family: the file's frame, the node sections with
// their c-number tables and global ids, the wire section's port resolution (constants, IO
// buffers with their literal indices, the bidirectional clock ports, the port search), the
// two "ERROR:" lines on standard output, the records in the die, and malformed records.
// Each case reads a short text on a small device with elements and port tables.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "asmdb_export.h"
#include "dev_export.h"
#include "fabgen3_durne.h"
#include "fabgen_device.h"
#include "fabgen_rba_file.h"
#include "mem_export.h"
#include "msg_export.h"
#include "test_support.h"
#include "wys_export.h"

namespace {

// reports() drops this path from the texts it returns, so the reader's own reports compare as bare
// text while those of other sources keep their path in front, as in the number errors of the
// malformed records.
const char* const DURNE_PATH = "db/fabgen3/fabgen3_durne";
const char* const CUT_SHORT = "BVP record cut short by the end of the file";
// A wire with this report is dropped. It comes once per wire even when both ends are unknown, and
// not at all when the source is a constant: then the wire is still appended.
const char* const MISSING = "!missing_node || source_is_vss || source_is_vcc";
// The node is appended all the same, with DEV_ILLEGAL_GLOBAL_ID as its gid. An unsupported
// c-number therefore gives two reports: its own text, then this one.
const char* const NO_GID = "gid != DEV_ILLEGAL_GLOBAL_ID";

// Elements at places (64800 gives 599 in the base section and 600 in the fringe section: both
// stand at (1, 1) with their own gids), and the port tables the wires are resolved with.
const char* const DEVICE = R"({
  "family": 29, "device": 300,
  "elements": {
    "599": { "instances": [ { "gid": 100, "x": 1, "y": 1 } ] },
    "600": { "instances": [ { "gid": 200, "x": 1, "y": 1 } ] },
    "790": { "instances": [ { "gid": 101, "x": 2, "y": 1 } ] },
    "804": { "instances": [ { "gid": 102, "x": 3, "y": 1 } ] },
    "803": { "instances": [ { "gid": 103, "x": 3, "y": 2 } ] },
    "627": { "instances": [ { "gid": 104, "x": 4, "y": 1 } ] },
    "731": { "instances": [ { "gid": 106, "x": 5, "y": 2, "z": 3 } ] }
  },
  "wys_ports": {
    "inputs": {
      "70": { "0": "DATAA", "3": "DATAB", "5": "DATAB", "8": "IQTXRXCLKT0_IN" },
      "90": { "4": "DATAIN" },
      "119": { "7": "IQTXRXCLKT0_IN" }
    },
    "outputs": {
      "70": { "0": "COMBOUT", "1": "DATAOUT" },
      "119": { "9": "IQTXRXCLKB_OUT" },
      "628": { "3": "COMBOUT" }
    },
    "phys_inputs": { "113": { "3027": { "PAD_BUF_IN": 4, "XBUF_IN": 6 }, "3032": { "OE1": 5, "OE0": 7 } } },
    "phys_outputs": { "112": { "4161": { "PAD_BUF_OUT": 2 }, "4155": { "DATAOUT2": 3 } } }
  }
})";

// The nodes the wire cases refer to. "VSS" (c-number 0) is unsupported: type 628.
const std::string NODES =
    "$BASE_NODES\n"
    "LC_64800 1 1 1 0\n"
    "IQ_69030 2 2 1 0\n"
    "IOBUF_99700 3 3 1 0\n"
    "IOBUF_99710 4 3 2 0\n"
    "CTRL_63051 5 4 1 0\n"
    "VSS 8 1 1 0\n"
    "$FRINGE_NODES\n"
    "FR_60311 7 5 2 3\n"
    "$WIRES\n";

// Standard output while the reader runs, with the number of reports made when each line was
// ended: shows that an "ERROR:" line comes before the report that follows it.
class RECORDING_BUFFER : public std::streambuf {
 public:
  std::string text;
  // Entry i belongs to the i-th line of text; its count includes the reports made by the nodes
  // read earlier in the same file.
  std::vector<std::size_t> reports_at_line_end;

 protected:
  // No put area is ever set, so the stream hands over its characters one by one through here and
  // the report count is taken exactly when a newline arrives, not at some later flush.
  int overflow(int c) override {
    // Any value other than EOF tells the stream that the call succeeded.
    if (c == EOF) return 0;
    text += static_cast<char>(c);
    if (c == '\n') reports_at_line_end.push_back(MSG_INTERNAL_ERROR::get_report_count());
    return c;
  }
};

// Expected numbers of one wire. They are plain ints so that -1 can mark a wire that must not be
// appended at all.
struct WIRE {
  int dst_type, dst_index, src_type, src_index;
};

// One device serves a whole test, while the die is replaced only where a case calls fresh_die().
// Successive reads into the same die append to it, but the reports, the captured output and the
// end flag describe the last read only.
class DurneBvpTest : public QUIET_HOST_TEST {
 protected:
  // A device text that fails to load is a fatal failure here, so the test body does not run on a
  // half-filled device.
  void SetUp() override {
    QUIET_HOST_TEST::SetUp();
    std::string error;
    ASSERT_TRUE(fabgen_load_device_text(DEVICE, "bvp_device.json", m_device, error)) << error;
    fresh_die();
  }
  void TearDown() override {
    // WYS_INFO is cleared through the class, not through a member of the fixture, so destroying
    // m_device and m_die would not do this.
    WYS_INFO::clear();
    QUIET_HOST_TEST::TearDown();
  }

  // References to nodes or wires of the previous die are no longer valid after this call.
  void fresh_die() { m_die.reset(MEM_NEW("TEST", "tests/durne_bvp_test", ASMDB_DIE, 0u, false, 2u, 0u, 0u)); }

  // Reads the text into the die; reports and standard output start empty.
  void read(const std::string& text) {
    // Counting restarts with each read. That is why a number of reports measured on one text can
    // be skipped after reading another text that begins with the same nodes.
    MSG_INTERNAL_ERROR::clear_reports();
    m_stdout = RECORDING_BUFFER();
    FABGEN_RBA_FILE file;
    file.open_text(text, "test.bvp");
    // The reader writes to std::cout itself, so the stream's buffer is swapped for the call and
    // put back directly after it; otherwise std::cout would go on pointing at a member of a
    // finished test.
    std::streambuf* const old = std::cout.rdbuf(&m_stdout);
    FABGEN3_DURNE_UNIFIED_BUILDER::read_durne_bvp(file, m_die.get(), &m_device.basic_info, &m_device.die_info);
    std::cout.rdbuf(old);
    // The file object ends with this function, so its flag is copied for the tests that check it.
    m_end_flag = file.get_end_flag();
  }

  // Every report of the read, as "TEXT" for the reader's own and "PATH: TEXT" for others.
  static std::vector<std::string> reports(std::size_t skip = 0) {
    // The first skip reports are left out. Callers pass the number made by the nodes of NODES,
    // which leaves just those of the wires.
    std::vector<std::string> out;
    const auto& all = MSG_INTERNAL_ERROR::get_reports();
    for (std::size_t i = skip; i < all.size(); ++i)
      out.push_back(all[i].path == DURNE_PATH ? all[i].text : all[i].path + ": " + all[i].text);
    return out;
  }

  // Names come back in list order, so comparing them also checks the order of appending.
  static std::vector<std::string> names(const MEM_DEQUE<ASMDB_VX_NODE_DATA>& list) {
    std::vector<std::string> out;
    for (const ASMDB_VX_NODE_DATA& n : list) out.emplace_back(n.node_name.c_str());
    return out;
  }

  FABGEN_DEVICE m_device;
  DIE_PTR m_die;
  RECORDING_BUFFER m_stdout;
  // True once the last read has consumed its text; tests use it to show that bad records do not
  // stop the reader early.
  bool m_end_flag = false;
};

using V = std::vector<std::string>;

// ---------------------------------------------------------------- the frame

TEST_F(DurneBvpTest, SectionsComeInOrderAndATokenWithADollarEndsASection) {
  // The sections are tried once each in the order base, fringe, wires, and each may be absent.
  // What is left over gives one report and is not read, but only if text follows the leftover
  // name: "$END" as the last token is silent, while "$BASE_NODE" followed by a record is reported.
  struct CASE {
    const char* what;
    std::string text;
    V base, fringe;
    std::size_t wires;
    V reports;
  } cases[] = {
      {"empty file", "", {}, {}, 0, {}},
      {"comments only", "# nothing\n\n", {}, {}, 0, {}},
      {"all three",
       "$BASE_NODES\nLC_64800 1 1 1 0\n$FRINGE_NODES\nFR_60311 7 5 2 3\n$WIRES\nLC_64800 1 DATAA 0 X 0 VSS 0\n",
       V{"LC_64800"},
       V{"FR_60311"},
       1,
       {}},
      {"fringe before base: the rest is left",
       "$FRINGE_NODES\nFR_60311 7 5 2 3\n$BASE_NODES\nLC_64800 1 1 1 0\n$WIRES\nLC_64800 1 DATAA 0 X 0 VSS 0\n",
       {},
       V{"FR_60311"},
       0,
       {"BVP processing error"}},
      {"base directly followed by fringe", "$BASE_NODES\n$FRINGE_NODES\nFR_60311 7 5 2 3\n", {}, V{"FR_60311"}, 0, {}},
      {"wires alone: their nodes are unknown",
       "$WIRES\nLC_64800 1 DATAA 0 LC_64800 1 COMBOUT 0\n",
       {},
       {},
       0,
       {MISSING}},
      {"a name with a dollar ends the section",
       "$BASE_NODES\nLC_64800 1 1 1 0\nLC$64800 2 1 1 0\n",
       V{"LC_64800"},
       {},
       0,
       {"BVP processing error"}},
      {"a dollar name at the very end", "$BASE_NODES\nLC_64800 1 1 1 0\n$END\n", V{"LC_64800"}, {}, 0, {}},
      {"a misspelt name", "$BASE_NODE\nLC_64800 1 1 1 0\n", {}, {}, 0, {"BVP processing error"}},
      {"names match whole", "$BASE_NODES_\nLC_64800 1 1 1 0\n", {}, {}, 0, {"BVP processing error"}},
      {"a fourth section", "$WIRES\n$WIRES\nLC_64800 1 DATAA 0 X 0 VSS 0\n", {}, {}, 0, {"BVP processing error"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // Reads append, so without a new die each case would also see the records of the cases before
    // it.
    fresh_die();
    read(c.text);
    EXPECT_EQ(names(m_die->base_nodes), c.base);
    EXPECT_EQ(names(m_die->fringe_nodes), c.fringe);
    EXPECT_EQ(m_die->wires.size(), c.wires);
    EXPECT_EQ(reports(), c.reports);
  }
}

TEST_F(DurneBvpTest, ASecondFileAppendsToTheListsAndLeavesTheFirstRecordsAsTheyWere) {
  // DATAB stands at ports 3 and 5 of type 70 and the lower one is taken, hence type 3 below.
  // IQTXRXCLKB gets its _OUT suffix first and is then found at port 9 of type 119.
  const std::string text = NODES + "LC_64800 1 DATAB 70000 IQ_69030 2 IQTXRXCLKB 0\nLC_64800 1 DATAA 0 X 0 VCC 0\n";
  read(text);
  ASSERT_EQ(m_die->wires.size(), 2u);
  // Copies, not references: they hold the values from before the second read, which appends to the
  // same lists.
  const ASMDB_VX_WIRE_DATA first = m_die->wires[0];
  const ASMDB_VX_NODE_DATA node = m_die->base_nodes[0];
  read(text);
  // NODES has six base nodes and one fringe node, so the second file's base nodes start at index 6
  // and its wires at index 2.
  ASSERT_EQ(m_die->base_nodes.size(), 12u);
  ASSERT_EQ(m_die->fringe_nodes.size(), 2u);
  ASSERT_EQ(m_die->wires.size(), 4u);
  // Wires 0 and 2 come from the same line of the text, once from each read, and must agree in
  // every field.
  for (std::size_t i : {0u, 2u}) {
    const ASMDB_VX_WIRE_DATA& w = m_die->wires[i];
    EXPECT_EQ(w.dst_node_name, first.dst_node_name);
    EXPECT_EQ(w.dst_node_id, 1u);
    EXPECT_EQ(w.dst_port_type, 3);
    EXPECT_EQ(w.dst_port_index, 4464u);  // 70000's low 16 bits
    EXPECT_EQ(w.src_node_name, "IQ_69030");
    EXPECT_EQ(w.src_node_id, 2u);
    EXPECT_EQ(w.src_port_type, 9);
    EXPECT_EQ(w.src_port_index, 0u);
    EXPECT_TRUE(w.dst_reserved_text.empty());
    EXPECT_TRUE(w.src_reserved_text.empty());
  }
  EXPECT_EQ(m_die->base_nodes[0].node_name, node.node_name);
  EXPECT_EQ(m_die->base_nodes[0].node_gid, 100u);
  EXPECT_EQ(m_die->base_nodes[6].node_name, node.node_name);
  // Wire 3 is the second file's constant source, whose reserved text stays empty too.
  EXPECT_TRUE(m_die->wires[3].src_reserved_text.empty());
}

// ---------------------------------------------------------------- the c-number tables

TEST_F(DurneBvpTest, TheTablesHoldTheirPairsRangesAndNumbers) {
  // The three counts are returned through references and are overwritten by the second call, so
  // the base values must be checked before it.
  unsigned pairs, ranges, numbers;
  fabgen3_durne_bvp_table_size(false, pairs, ranges, numbers);
  EXPECT_EQ(pairs, 66u);
  EXPECT_EQ(ranges, 168u);
  EXPECT_EQ(numbers, 250u);
  fabgen3_durne_bvp_table_size(true, pairs, ranges, numbers);
  EXPECT_EQ(pairs, 25u);
  EXPECT_EQ(ranges, 76u);
  EXPECT_EQ(numbers, 88u);

  // 85 fringe numbers are base numbers; five of them change between 599 and 600.
  unsigned shared = 0, base_count = 0, fringe_count = 0;
  std::vector<unsigned> changed;
  // The scan recounts the tables through the lookup alone. It finds the same 250 and 88 numbers as
  // the size call gives, which also means that none lies at or above 1000000.
  for (unsigned n = 0; n < 1000000; ++n) {
    // These four are not initialised; they are read only when both lookups have succeeded, and so
    // rely on a successful lookup setting both outputs.
    int be, bw, fe, fw;
    const bool in_base = fabgen3_durne_bvp_cnumber(false, n, be, bw);
    const bool in_fringe = fabgen3_durne_bvp_cnumber(true, n, fe, fw);
    base_count += in_base;
    fringe_count += in_fringe;
    if (in_base && in_fringe) {
      ++shared;
      // A number counts as changed if either its element or its type differs. With 85 of the 88
      // fringe numbers shared, three are known to the fringe table alone.
      if (be != fe || bw != fw) changed.push_back(n);
    }
  }
  EXPECT_EQ(base_count, 250u);
  EXPECT_EQ(fringe_count, 88u);
  EXPECT_EQ(shared, 85u);
  EXPECT_EQ(changed, (std::vector<unsigned>{64800, 64830, 64840, 65800, 65830}));
}

TEST_F(DurneBvpTest, CNumbersSelectElementAndType) {
  // The same number can have another meaning in each table: 64800 is element 599 in the base table
  // and 600 in the fringe table, and 60311 is known only to the fringe table. Zero and the largest
  // unsigned value must both miss.
  struct CASE {
    bool fringe;
    unsigned cnumber;
    int element, wysiwyg;  // element -1: not in the table
  } cases[] = {
      {false, 80000, 27, 72},   {false, 3779, 511, 49},      {false, 60169, 630, 56}, {false, 633450, 630, 56},
      {false, 64800, 599, 70},  {true, 64800, 600, 70},      {false, 64840, 600, 70}, {true, 64840, 599, 70},
      {false, 60311, -1, 0},    {true, 60311, 731, 90},      {true, 60322, 634, 66},  {true, 69101, 66, 84},
      {false, 69101, -1, 0},    {false, 90246, 746, 59},     {false, 90245, 746, 59}, {true, 90245, -1, 0},
      {false, 99721, 804, 113}, {false, 69030, 790, 119},    {false, 3700, 736, 79},  {false, 3703, -1, 0},
      {false, 0, -1, 0},        {false, 4294967295u, -1, 0},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.cnumber) + (c.fringe ? " fringe" : " base"));
    int element = -1, wysiwyg = 0;
    // On a miss only the returned false is checked; nothing is promised here about the two
    // outputs.
    EXPECT_EQ(fabgen3_durne_bvp_cnumber(c.fringe, c.cnumber, element, wysiwyg), c.element >= 0);
    if (c.element >= 0) {
      EXPECT_EQ(element, c.element);
      EXPECT_EQ(wysiwyg, c.wysiwyg);
    }
  }
}

// ---------------------------------------------------------------- node sections

TEST_F(DurneBvpTest, NodesGetTheGidOfTheirSectionsElementAtTheirPlace) {
  // A node's fields are name, id, x, y and z. D_64800 has a known element but none stands at (9,
  // 9). H_60311 differs from G_60311 only in z, 0 instead of 3, and gets no gid, so z is part of
  // the place.
  read(
      "$BASE_NODES\nA_64800 1 1 1 0\nB_64840 2 1 1 0\nC_60311 3 5 2 3\nNODE 4 1 1 0\nD_64800 5 9 9 0\n"
      "$FRINGE_NODES\nE_64800 6 1 1 0\nF_64840 7 1 1 0\nG_60311 8 5 2 3\nH_60311 9 5 2 0\n");
  auto gids = [](const MEM_DEQUE<ASMDB_VX_NODE_DATA>& list) {
    std::vector<unsigned> out;
    for (const ASMDB_VX_NODE_DATA& n : list) out.push_back(n.node_gid);
    return out;
  };
  const unsigned NONE = DEV_ILLEGAL_GLOBAL_ID;
  // 64840 is 600 in the base section, 599 in the fringe section. 60311 is no base number:
  // element 0, which the device does not describe. NODE has no digits: c-number 0.
  EXPECT_EQ(gids(m_die->base_nodes), (std::vector<unsigned>{100, 200, NONE, NONE, NONE}));
  EXPECT_EQ(gids(m_die->fringe_nodes), (std::vector<unsigned>{200, 100, 106, NONE}));
  // A node with an unsupported number still keeps its name and id, so the list stays in step with
  // the file.
  EXPECT_EQ(m_die->base_nodes[2].node_name, "C_60311");
  EXPECT_EQ(m_die->base_nodes[2].node_id, 3u);
  // C_60311 and NODE give two reports each, D_64800 and H_60311 one each: six in file order, base
  // section first.
  EXPECT_EQ(reports(), (V{"Unsupported c-number 60311", NO_GID, "Unsupported c-number 0", NO_GID, NO_GID, NO_GID}));
  EXPECT_TRUE(m_end_flag);
}

TEST_F(DurneBvpTest, AnIdMetAgainKeepsBothNodesAndTheLaterType) {
  // Id 5 is a cell of type 70 in the base section, then of type 90 in the fringe section.
  read(
      "$BASE_NODES\nA_64800 5 1 1 0\n$FRINGE_NODES\nB_60311 5 5 2 3\n$WIRES\n"
      "A_64800 5 DATAIN 0 X 0 VSS 0\nA_64800 5 DATAA 0 X 0 VSS 0\n");
  EXPECT_EQ(names(m_die->base_nodes), V{"A_64800"});
  EXPECT_EQ(names(m_die->fringe_nodes), V{"B_60311"});
  // Both wires name A_64800, yet id 5 now means type 90. A wire's cell type follows its id and not
  // the name beside it: DATAIN is found at port 4, while DATAA, which only type 70 has, is not
  // found and leaves 7904.
  ASSERT_EQ(m_die->wires.size(), 2u);
  EXPECT_EQ(m_die->wires[0].dst_port_type, 4);
  EXPECT_EQ(m_die->wires[1].dst_port_type, 7904);
  EXPECT_EQ(reports(), V{"found_dest_port"});
}

// ---------------------------------------------------------------- wires

TEST_F(DurneBvpTest, WireEndsAreResolvedByTheirKind) {
  // A first read without wires measures how many reports the nodes alone make, so that this number
  // can be skipped in every case below.
  read(NODES);
  const std::size_t node_reports = MSG_INTERNAL_ERROR::get_report_count();  // the node "VSS"
  const WIRE DROPPED = {-1, -1, -1, -1};
  // The source's port name decides whether it is a constant: VSS gives index 1, VCC and VCCL give
  // 2, and the id and index written beside it are ignored. On an ordinary cell the table gives the
  // type and the record gives the index. On an IO buffer it is the reverse: the type depends on
  // whether the name contains BUF_IN or BUF_OUT, and the index is the table's literal.
  struct CASE {
    const char* what;
    const char* line;
    // An IO buffer's name is looked up as written, then with its index added: OE with 1 becomes
    // OE1 and gives 5. The index is cut to 16 bits before that, so 65536 tries OE0 and gives 7. If
    // both lookups miss, the wire is kept with -1, which reads as 65535 in 16 bits.
    WIRE wire;
    // The "ERROR:" lines are built from the parsed fields, not copied from the text: index 70000
    // shows as 4464, and a clock port shows with its suffix.
    std::string out;
    V reports;
  } cases[] = {
      {"an unknown constant source", "LC_64800 1 DATAA 0 X 77 VSS 9", {0, 0, 8816, 1}, "", {}},
      {"VCC", "LC_64800 1 DATAA 0 X 77 VCC 9", {0, 0, 8816, 2}, "", {}},
      {"VCCL is VCC", "LC_64800 1 DATAA 0 X 77 VCCL 9", {0, 0, 8816, 2}, "", {}},
      {"port VSS on an IO buffer", "LC_64800 1 DATAA 0 IOBUF_99710 4 VSS 0", {0, 0, 8816, 1}, "", {}},
      {"a node named VSS is ordinary", "LC_64800 1 DATAA 0 VSS 8 COMBOUT 6", {0, 0, 3, 6}, "", {}},
      {"69030 in", "IQ_69030 2 IQTXRXCLKT0 0 LC_64800 1 COMBOUT 0", {7, 0, 0, 0}, "", {}},
      {"69030 out", "LC_64800 1 DATAA 0 IQ_69030 2 IQTXRXCLKB 0", {0, 0, 9, 0}, "", {}},
      {"already suffixed", "IQ_69030 2 IQTXRXCLKT0_IN 0 LC_64800 1 COMBOUT 0", {7, 0, 0, 0}, "", {}},
      {"no suffix on another c-number",
       "LC_64800 1 IQTXRXCLKT0 0 LC_64800 1 DATAOUT 0",
       {7904, 0, 1, 0},
       "ERROR: last dest BVP line: LC_64800 1 IQTXRXCLKT0 0\n",
       {"found_dest_port"}},
      {"the lowest port wins", "LC_64800 1 DATAB 0 LC_64800 1 COMBOUT 0", {3, 0, 0, 0}, "", {}},
      {"BUF_IN inside the name", "IOBUF_99700 3 XBUF_IN 9 LC_64800 1 COMBOUT 0", {3027, 6, 0, 0}, "", {}},
      {"BUF_IN", "IOBUF_99700 3 PAD_BUF_IN 0 LC_64800 1 COMBOUT 0", {3027, 4, 0, 0}, "", {}},
      {"retry with the index", "IOBUF_99700 3 OE 1 LC_64800 1 COMBOUT 0", {3032, 5, 0, 0}, "", {}},
      {"retry with 65536 is 0", "IOBUF_99700 3 OE 65536 LC_64800 1 COMBOUT 0", {3032, 7, 0, 0}, "", {}},
      {"input double miss",
       "IOBUF_99700 3 OE 2 LC_64800 1 COMBOUT 0",
       {3032, 65535, 0, 0},
       "",
       {"Physical input port index should not be -1"}},
      {"BUF_OUT", "LC_64800 1 DATAA 0 IOBUF_99710 4 PAD_BUF_OUT 9", {0, 0, 4161, 2}, "", {}},
      {"output retry", "LC_64800 1 DATAA 0 IOBUF_99710 4 DATAOUT 2", {0, 0, 4155, 3}, "", {}},
      {"output double miss",
       "LC_64800 1 DATAA 0 IOBUF_99710 4 DATAOUT 3",
       {0, 0, 4155, 65535},
       "",
       {"Physical output port index should not be -1"}},
      {"both ends fail",
       "LC_64800 1 NOPE 70000 LC_64800 1 NOPE2 5",
       {7904, 4464, 8816, 5},
       "ERROR: last dest BVP line: LC_64800 1 NOPE 4464\nERROR: Last source BVP line: LC_64800 1 NOPE2 5\n",
       {"found_dest_port", "found_source_port"}},
      {"the lines show the suffix",
       "IQ_69030 2 IQTXRXCLKT1 3 IQ_69030 2 IQTXRXCLKB1 4",
       {7904, 3, 8816, 4},
       "ERROR: last dest BVP line: IQ_69030 2 IQTXRXCLKT1_IN 3\nERROR: Last source BVP line: IQ_69030 2 "
       "IQTXRXCLKB1_OUT 4\n",
       {"found_dest_port", "found_source_port"}},
      {"unknown source", "LC_64800 1 DATAA 0 GHOST_64800 55 COMBOUT 0", DROPPED, "", {MISSING}},
      {"unknown destination", "GHOST_64800 55 DATAA 0 LC_64800 1 COMBOUT 0", DROPPED, "", {MISSING}},
      {"unknown destination, constant source",
       "GHOST_64800 55 DATAA 0 X 0 VCC 0",
       {7904, 0, 8816, 2},
       "ERROR: last dest BVP line: GHOST_64800 55 DATAA 0\n",
       {"found_dest_port"}},
      {"unknown IO-buffer destination, constant source",
       "IOBUF_99700 55 PAD_BUF_IN 0 X 0 VSS 0",
       {3027, 4, 8816, 1},
       "",
       {}},
  };
  // The die is not renewed between cases, so this counts the wires appended so far and tells a
  // dropped wire from a kept one.
  std::size_t wires = 0;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // The nodes are repeated in front of every line so that the ids it uses are defined in the
    // same text.
    read(NODES + c.line + "\n");
    EXPECT_EQ(reports(node_reports), c.reports);
    // When both ends fail, the destination's line ends with no wire report made yet and the
    // source's line with one, because the destination's report falls between them.
    EXPECT_EQ(m_stdout.text, c.out);
    // Each "ERROR:" line is out before its report.
    for (std::size_t i = 0; i < m_stdout.reports_at_line_end.size(); ++i)
      EXPECT_EQ(m_stdout.reports_at_line_end[i], node_reports + i);
    // A dropped wire must leave the list as long as it was; there is no record to compare.
    if (c.wire.dst_type == -1) {
      EXPECT_EQ(m_die->wires.size(), wires);
      continue;
    }
    // Fatal on purpose: with a wire missing, back() would show an earlier case's record, or none
    // at all.
    ASSERT_EQ(m_die->wires.size(), wires + 1);
    const ASMDB_VX_WIRE_DATA& w = m_die->wires.back();
    ++wires;
    EXPECT_EQ(w.dst_port_type, c.wire.dst_type);
    EXPECT_EQ(w.dst_port_index, c.wire.dst_index);
    EXPECT_EQ(w.src_port_type, c.wire.src_type);
    EXPECT_EQ(w.src_port_index, c.wire.src_index);
    EXPECT_TRUE(w.dst_reserved_text.empty());
    EXPECT_TRUE(w.src_reserved_text.empty());
  }
}

// The port names are looked up once per file: a wire whose end was asked before, or whose
// name was asked for another cell type, port index or end, resolves as it does alone.
TEST_F(DurneBvpTest, WiresOfOneFileResolveAsEachDoesAlone) {
  // The order matters, since a remembered answer can only go wrong on a later line. DATAIN is
  // asked on type 70, then 90, then 70 again, and OE with index 1 returns after 0 and 2. A key
  // without the cell type, the index or the end would give one of these lines another line's
  // answer.
  const char* const lines[] = {
      "IOBUF_99700 3 OE 1 LC_64800 1 COMBOUT 0",  // literal found with the index: 5
      "IOBUF_99700 3 OE 0 LC_64800 1 COMBOUT 0",  // the same name, another index: 7
      "IOBUF_99700 3 OE 2 LC_64800 1 COMBOUT 0",  // neither: a report
      "IOBUF_99700 3 OE 1 LC_64800 1 COMBOUT 0",  // asked before
      "IOBUF_99700 3 OE 2 LC_64800 1 COMBOUT 0",  // reported again
      "IOBUF_99700 3 PAD_BUF_IN 1 LC_64800 1 COMBOUT 0",
      "LC_64800 1 DATAIN 0 LC_64800 1 COMBOUT 0",       // no such input on type 70
      "FR_60311 7 DATAIN 0 LC_64800 1 COMBOUT 0",       // type 90 has it
      "LC_64800 1 DATAIN 0 LC_64800 1 COMBOUT 0",       // still none on type 70
      "LC_64800 1 DATAA 0 VSS 8 COMBOUT 6",             // COMBOUT of type 628
      "LC_64800 1 DATAA 0 LC_64800 1 COMBOUT 6",        // COMBOUT of type 70
      "LC_64800 1 DATAA 0 IOBUF_99710 4 DATAOUT 2",     // output literal with the index
      "LC_64800 1 DATAA 0 IOBUF_99710 4 DATAOUT 3",     // none
      "LC_64800 1 DATAA 0 IOBUF_99710 4 DATAOUT 2",     // asked before
      "IQ_69030 2 IQTXRXCLKT0 0 LC_64800 1 COMBOUT 0",  // suffixed: type 119's 7
      "LC_64800 1 IQTXRXCLKT0_IN 0 LC_64800 1 COMBOUT 0",
      "LC_64800 1 IQTXRXCLKT0 0 LC_64800 1 COMBOUT 0",  // not suffixed on type 70: none
      "IOBUF_99710 4 DATAOUT 2 LC_64800 1 COMBOUT 0",   // an output's name as an input
      "LC_64800 1 DATAA 0 IOBUF_99700 3 OE 1",          // an input's name as an output
  };
  read(NODES);
  const std::size_t node_reports = MSG_INTERNAL_ERROR::get_report_count();
  std::vector<std::vector<int>> alone;
  std::string alone_out;
  V alone_reports;
  for (const char* line : lines) {
    fresh_die();
    read(NODES + line + "\n");
    // All nodes used here are known, so even a line whose port is not found appends its wire. This
    // keeps the entries of alone in step with those of lines.
    ASSERT_EQ(m_die->wires.size(), 1u) << line;
    const ASMDB_VX_WIRE_DATA& w = m_die->wires.back();
    // The entry holds destination type, destination index, source type and source index, in that
    // order; the checks at the end pick from it by position.
    alone.push_back(
        {static_cast<int>(w.dst_port_type), w.dst_port_index, static_cast<int>(w.src_port_type), w.src_port_index});
    alone_out += m_stdout.text;
    // The node reports are skipped for every line, because the joined file has its nodes, and so
    // their reports, only once.
    for (const std::string& r : reports(node_reports)) alone_reports.push_back(r);
  }
  // One copy of the nodes followed by all the lines, so that every lookup falls within a single
  // read.
  std::string file = NODES;
  for (const char* line : lines) file += std::string(line) + "\n";
  fresh_die();
  read(file);
  std::vector<std::vector<int>> together;
  for (const ASMDB_VX_WIRE_DATA& w : m_die->wires)
    together.push_back(
        {static_cast<int>(w.dst_port_type), w.dst_port_index, static_cast<int>(w.src_port_type), w.src_port_index});
  EXPECT_EQ(together, alone);
  EXPECT_EQ(m_stdout.text, alone_out);
  // A failed lookup must be reported each time it is asked for: OE with index 2 occurs twice and
  // counts twice.
  EXPECT_EQ(reports(node_reports), alone_reports);
  // The cases above are the ones meant: each kind of answer is among them.
  EXPECT_EQ(alone[0][1], 5);
  EXPECT_EQ(alone[1][1], 7);
  // DATAIN resolves on type 90 although the line before asked for it on type 70 and failed.
  EXPECT_EQ(alone[7][0], 4);
  // COMBOUT is port 3 on type 628 and port 0 on type 70, asked one directly after the other.
  EXPECT_EQ(alone[9][2], 3);
  EXPECT_EQ(alone[10][2], 0);
  EXPECT_EQ(alone[11][3], 3);
  // The suffixed clock name is port 7 on type 119, while the same full name written out is port 8
  // on type 70.
  EXPECT_EQ(alone[14][0], 7);
  EXPECT_EQ(alone[15][0], 8);
  // The failures are OE with 2 twice, DATAIN on type 70 twice, DATAOUT with 3, the clock name
  // without suffix on type 70, and the two names asked for at the wrong end.
  EXPECT_EQ(alone_reports.size(), 8u);
}

// The flag chooses between _IN and _OUT. Names are compared whole and by case, so IQTXRXCLKT2 and
// the lower-case name stay as they are.
TEST_F(DurneBvpTest, RenameBidirPortAddsItsSuffixOnce) {
  struct CASE {
    const char* name;
    bool input;
    const char* after;
  } cases[] = {
      {"IQTXRXCLKB", true, "IQTXRXCLKB_IN"},    {"IQTXRXCLKB0", false, "IQTXRXCLKB0_OUT"},
      {"IQTXRXCLKB1", true, "IQTXRXCLKB1_IN"},  {"IQTXRXCLKT", false, "IQTXRXCLKT_OUT"},
      {"IQTXRXCLKT0", true, "IQTXRXCLKT0_IN"},  {"IQTXRXCLKT1", false, "IQTXRXCLKT1_OUT"},
      {"IQTXRXCLKT2", true, "IQTXRXCLKT2"},     {"iqtxrxclkt", true, "iqtxrxclkt"},
      {"IQTXRXCLKT_IN", true, "IQTXRXCLKT_IN"}, {"", false, ""},
  };
  for (const CASE& c : cases) {
    std::string name = c.name;
    FABGEN3_DURNE_UNIFIED_BUILDER::rename_bidir_port(&name, c.input);
    EXPECT_EQ(name, c.after) << c.name;
    // A suffixed name is no longer one of the names that get a suffix, so a second call changes
    // nothing. A port already written with its suffix in the file relies on this.
    FABGEN3_DURNE_UNIFIED_BUILDER::rename_bidir_port(&name, c.input);
    EXPECT_EQ(name, c.after) << c.name << " twice";
  }
}

// ---------------------------------------------------------------- malformed records

TEST_F(DurneBvpTest, ARecordCutShortOrWithABadNumberIsReportedAndNotAppended) {
  const std::string not_a_number = "db/host/fabgen_rba_file: RBA line ";
  // A record is appended only when all its fields are present and valid. After a bad number the
  // reader goes on with the next record, while a cut record is the last one. A number too large
  // for its field, such as 99999999999, counts as no number. A bad id in a wire gives just that
  // report, without the one for a missing node.
  struct CASE {
    const char* what;
    std::string text;
    V base;
    std::size_t wires;
    V reports;
  } cases[] = {
      {"a node cut short", "$BASE_NODES\nLC_64800 1 1 1\n", {}, 0, {CUT_SHORT}},
      {"a node cut after its name", "$BASE_NODES\nLC_64800 1 1 1 0\nLC_64800", V{"LC_64800"}, 0, {CUT_SHORT}},
      {"a wire cut short", NODES + "LC_64800 1 DATAA 0 X 0 VSS\n", V{"LC_64800"}, 0, {CUT_SHORT}},
      {"a node id that is no number",
       "$BASE_NODES\nLC_64800 one 1 1 0\nLC_64800 2 1 1 0\n",
       V{"LC_64800"},
       0,
       {not_a_number + "2: expected a number, got \"one\""}},
      {"a coordinate out of range",
       "$BASE_NODES\nLC_64800 1 1 99999999999 0\n",
       {},
       0,
       {not_a_number + "2: expected a number, got \"99999999999\""}},
      {"a wire index that is no number",
       NODES + "LC_64800 1 DATAA x X 0 VSS 0\nLC_64800 1 DATAA 0 X 0 VSS 0\n",
       V{"LC_64800"},
       1,
       {not_a_number + "11: expected a number, got \"x\""}},
      {"a wire id that is no number, its nodes unknown",
       NODES + "LC_64800 1 DATAA 0 X -x COMBOUT 0\n",
       V{"LC_64800"},
       0,
       {not_a_number + "11: expected a number, got \"-x\""}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_die();
    read(c.text);
    std::vector<std::string> base = names(m_die->base_nodes);
    // Cases built on NODES have six base nodes; only the first name is compared, which shows
    // whether the section was read at all.
    if (base.size() > 1) base.resize(1);
    EXPECT_EQ(base, c.base);
    EXPECT_EQ(m_die->wires.size(), c.wires);
    // The node "VSS" of NODES is reported as unsupported: only the reports after it count.
    std::vector<std::string> got = reports();
    std::vector<std::string> tail;
    for (const std::string& r : got)
      if (r.rfind("Unsupported", 0) != 0 && r != NO_GID) tail.push_back(r);
    EXPECT_EQ(tail, c.reports);
    // The text is used up in every case, whether the bad record stands in the middle or at the
    // end.
    EXPECT_TRUE(m_end_flag);
  }
}

}  // namespace
