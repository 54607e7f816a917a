// The BROMIX IO builder's "$CFF" reader: the order of its line kinds and nested readers, and
// the DCD configuration, CFFCFG and CFFLVD bits of the IO cells and buffers, on a BROMIX and
// a MOLTA die.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bromix_io_rig.h"
#include "fabgen3_molta.h"
#include "test_support.h"

using namespace bromix_io_rig;

namespace {

const std::string UNKNOWN_PAD = "iter != m_padname_gid_map.end()";
const std::string NO_GID = "io_gid != DEV_ILLEGAL_GLOBAL_ID";
const std::string NO_GROUP = "arch_group != NULL";
const int ADDRESS = 4321;

class BromixIoCffTest : public QUIET_HOST_TEST {};

std::string cff(const std::string& prefix, const std::string& rest, int address = ADDRESS, int x = 0, int y = 0) {
  return rba_line(prefix, 0, 0, x, y, address, rest);
}

// Groups that other builders make, made here when the die lacks them.
void ensure_dumb(ASMDB_DIE* die, int t, int index, int b, unsigned count) {
  if (fabgen_find_arch_group_dumb(die, type(t), index, block(b)) != nullptr) return;
  die->add_arch_group(MEM_NEW("TEST", "t", ASMDB_ARCH_GROUP_DUMB, type(t), count, false, index, block(b)));
}
void ensure_encoded(ASMDB_DIE* die, int t, int b, unsigned count, unsigned bits) {
  if (fabgen_find_arch_group_std(die, type(t), -1, block(b)) != nullptr) return;
  auto* group = MEM_NEW("TEST", "t", ASMDB_ARCH_GROUP_STD, type(t), count, 1u, -1, block(b));
  ASMDB_ENCODED_MUX mux(bits);
  group->add_mux(&mux, 0);
  die->add_arch_group(group);
}

// The read device as a MOLTA device (family 7) under the MOLTA family builder: an IO builder
// with its IO groups (the MOLTA-only ones among them) on a die of its own.
struct MOLTA_CFF_RIG {
  FABGEN_DEVICE device;
  std::unique_ptr<FABGEN3_BROMIX_RBA_COORD_MAP> coord_map;
  std::unique_ptr<FABGEN3_BROMIX_ADDRESS_MAP> addr_map;
  std::unique_ptr<FABGEN3_MOLTA_UNIFIED_BUILDER> owner;
  std::unique_ptr<FABGEN3_BROMIX_IO_BUILDER> io;
  DIE_PTR die;
  std::unique_ptr<FABGEN_RBA_FILE> file;
  std::unique_ptr<FABGEN_JEV_RBA_LINE_PARSER_WITH_Z> parser;

  MOLTA_CFF_RIG() {
    std::string error;
    EXPECT_TRUE(fabgen_load_device_text(read_device_text(7), "device.json", device, error)) << error;
    coord_map = std::make_unique<FABGEN3_BROMIX_RBA_COORD_MAP>(&device.basic_info, &device.die_info, device.dirt);
    addr_map = std::make_unique<FABGEN3_BROMIX_ADDRESS_MAP>(&device.basic_info, &device.die_info, device.dirt);
    owner = std::make_unique<FABGEN3_MOLTA_UNIFIED_BUILDER>(&device.basic_info, &device.die_info, &device.pad_info,
                                                            device.dirt);
    io = std::make_unique<FABGEN3_BROMIX_IO_BUILDER>(&device.basic_info, &device.die_info, &device.pad_info,
                                                     device.dirt, coord_map.get(), addr_map.get(), owner.get());
    die.reset(MEM_NEW("TEST", "tests/bromix_io_cff_test", ASMDB_DIE, 32u, false, 1u, 0u, 1u));
    io->build_io_groups(die.get());
    MSG_INTERNAL_ERROR::clear_reports();
  }
  bool read(const std::string& lines) {
    file = rba_text("$CFF\n" + lines);
    parser = parser_at_first_line(*file, &device.basic_info, &device.die_info, true);
    return io->read_rba_cff_io(*file, parser.get(), die.get());
  }
};

// ================================================================ the reader

TEST_F(BromixIoCffTest, TheLineKindsAreReadOnceEachInTheirOrder) {
  const std::string dcd_h = cff("IRH_DCD_CFG", "RD0 IO1L 0", 1);
  const std::string dcd_v = cff("IRV_DCD_CFG", "RD0 IO3T 0", 2);
  const std::string dqs = cff("IRH_DCD_DQS", "X Y 0", 3);
  const std::string cfg = cff("IOH_CFFCFG", "RPCI IO1L 0", 4);
  const std::string lvd = cff("IOV_CFFLVD", "RSPLIT0 IO3T 0 DROPPED", 5);
  const std::string dll = cff("DDR_CFF_DLL", "X", 6);
  const std::string lev = cff("DDR_CFF_LEV", "X", 7);
  const std::string clock = cff("C_H_CLKMUX", "X", 8);
  struct CASE {
    const char* name;
    std::string lines;
    bool result;
    std::string next_prefix;
    std::vector<int> read;  // the addresses that IO lines wrote
  };
  const CASE cases[] = {
      {"every kind", dcd_h + dcd_v + dqs + cfg + lvd + dll + lev + clock, true, "C_H_CLKMUX", {1, 2, 4, 5}},
      {"no IO line", clock, true, "C_H_CLKMUX", {}},
      {"a kind whose turn has passed", cfg + dcd_h + clock, true, "IRH_DCD_CFG", {4}},
      {"a nested reader's turn has passed", lvd + dqs, true, "IRH_DCD_DQS", {5}},
      {"the section ends with DQS-logic lines", dcd_h + dqs, false, "", {1}},
      {"the section ends with leveling lines", cfg + dll + lev, false, "", {4}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    READ_RIG rig;
    EXPECT_EQ(rig.read(c.lines, true), c.result);
    if (c.result) {
      EXPECT_EQ(rig.parser->get_cff_name(), c.next_prefix);
    }
    // The DQS-logic, DLL and leveling readers take their lines (these are too short for
    // them and get their reports); the IO lines are read without one.
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      EXPECT_NE(r.path, "db/fabgen3/fabgen3_bromix_io") << r.text;
    for (int address = 1; address <= 8; ++address) {
      const bool written = std::find(c.read.begin(), c.read.end(), address) != c.read.end();
      EXPECT_EQ(places_of(*rig.die, address).empty(), !written) << address;
    }
  }
}

// Under the MOLTA family builder the DQS-logic, DLL and leveling lines go to its own builders,
// at the same places among the IO lines.
TEST_F(BromixIoCffTest, AMoltaOwnerReadsTheNestedLinesWithItsOwnBuilders) {
  const std::string dcd = cff("IRH_DCD_CFG", "RD0 IO1L 0", 1);
  const std::string dqs = cff("IRH_DCD_DQS", "X Y 0", 2);
  const std::string cfg = cff("IOH_CFFCFG", "RPCI IO1L 0", 3);
  const std::string dll = cff("DDR_CFF_DLL", "X", 4);
  const std::string lev = cff("DDR_CFF_LEV", "X", 5);
  const std::string clock = cff("C_H_CLKMUX", "X", 6);
  struct CASE {
    const char* name;
    std::string lines;
    bool result;
    std::string next_prefix;
  };
  const CASE cases[] = {
      {"every kind", dcd + dqs + cfg + dll + lev + clock, true, "C_H_CLKMUX"},
      {"the section ends with leveling lines", cfg + dll + lev, false, ""},
      {"a nested reader's turn has passed", cfg + dqs, true, "IRH_DCD_DQS"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MOLTA_CFF_RIG rig;
    ASSERT_NE(rig.owner->m_dll_builder, nullptr);
    ASSERT_NE(rig.owner->m_dqs_logic_builder, nullptr);
    EXPECT_EQ(rig.read(c.lines), c.result);
    if (c.result) {
      EXPECT_EQ(rig.parser->get_cff_name(), c.next_prefix);
    }
    EXPECT_EQ(count_reports_of("Unified Builder Missing"), 0);
  }
}

TEST_F(BromixIoCffTest, WithoutAFamilyBuilderTheNestedReadersAreLeftOut) {
  BARE bare;
  bare.pad({5000, "IO1A0L", {8, 3}, {}, {{7, "A0"}}});
  auto io = bare.make();
  DIE_PTR die(MEM_NEW("TEST", "tests/bromix_io_cff_test", ASMDB_DIE, 8u, false, 1u, 0u, 1u));
  io->build_io_groups(die.get());
  auto file = rba_text("$CFF\n" + cff("IRH_DCD_CFG", "RD0 IO1L 0", 1) + cff("IRH_DCD_DQS", "X Y 0", 2) +
                       cff("IOH_CFFCFG", "RPCI IO1L 0", 3));
  auto parser = parser_at_first_line(*file, &bare.basic, &bare.die_info, true);
  EXPECT_TRUE(io->read_rba_cff_io(*file, parser.get(), die.get()));
  EXPECT_EQ(report_texts(), std::vector<std::string>{"Unified Builder Missing"});
  EXPECT_EQ(parser->get_cff_name(), "IRH_DCD_DQS");
  EXPECT_EQ(places_of(*die, 1), std::vector<std::string>{"DUMB 265 0 4 0"});
}

// ================================================================ CFFCFG bits

TEST_F(BromixIoCffTest, CffcfgBitsGoToTheBufferGroupTheirNameSelects) {
  struct CASE {
    std::string bit, io;
    unsigned port;
    std::vector<std::string> places;
    std::vector<std::string> reports;
  };
  // Buffer port codes 0, 1, 3, 4 are the pads A0, B0, B1, A1.
  const CASE cases[] = {
      {"RPCI", "IO1L", 0, {"DUMB 242 -1 4 0"}, {}},
      {"NRINBUF2", "IO1L", 1, {"STD 250 -1 4 1 0 2"}, {}},
      {"RPULLUP", "IO1L", 3, {"DUMB 302 -1 4 2"}, {}},
      {"RPULLUP1", "IO1L", 3, {}, {"Unsupported CFFCFG bit: RPULLUP1"}},
      {"ROPDRAIN", "IO1L", 4, {"STD 502 -1 4 3 0 1"}, {}},
      {"ROPDRAIN", "IO3T", 0, {"STD 502 -1 5 0 0 1"}, {}},
      {"ROPDRAIN", "CLK0L", 0, {}, {}},
      {"RPCDN3", "IO1L", 0, {"STD 243 -1 4 0 0 3"}, {}},
      {"RPCDP1", "CLK0L", 1, {"STD 244 -1 60 0 0 1"}, {}},
      {"RAMBH", "IO2R", 0, {"DUMB 301 -1 4 4"}, {}},
      {"RDEBUG7", "IO1L", 0, {}, {}},
      {"RNDLY1", "IO1L", 0, {"STD 303 -1 4 0 0 1"}, {}},
      {"RPDLY1", "IO1L", 0, {"STD 303 -1 4 0 0 3"}, {}},
      {"RNDLY1RIO", "IO1L", 0, {"STD 303 -1 4 0 0 1"}, {}},
      // Bits 2 and 3 of the duty-cycle mux are the P delays': an N delay past 1, or a P delay
      // past 1, names no bit of its own.
      {"RNDLY2", "IO1L", 0, {}, {"Unsupported CFFCFG bit: RNDLY2"}},
      {"RNDLY3", "IO1L", 0, {}, {"Unsupported CFFCFG bit: RNDLY3"}},
      {"RPDLY2", "IO1L", 0, {}, {"Unsupported CFFCFG bit: RPDLY2"}},
      {"RPSLEW0", "IO1L", 0, {"STD 228 -1 4 0 0 0"}, {}},
      {"RNSLEW1", "IO1L", 0, {"STD 227 -1 4 0 0 1"}, {}},
      {"RLOOPBK", "IO1L", 0, {}, {}},
      {"ROEBYPASS", "IO1L", 0, {}, {}},
      {"RUPDN", "IO1L", 0, {"DUMB 154 -1 4 0"}, {}},
      {"ROCTCAL", "IO3T", 0, {"DUMB 153 -1 5 0"}, {}},
      {"ROCTSHFT", "IO1L", 0, {"DUMB 155 -1 4 0"}, {}},
      {"ROCTRT", "IO1L", 0, {"DUMB 156 -1 4 0"}, {}},
      {"RDYNOCT", "IO1L", 0, {"DUMB 157 -1 4 0"}, {}},
      {"RUPDN", "CLK0L", 1, {}, {}},
      {"EXTRA3", "IO1L", 0, {}, {}},
      {"RIOX", "IO1L", 0, {}, {}},
      // Pads that are not there, or not IO cells.
      {"RPCI", "IO1L", 2, {}, {"Unsupported index", UNKNOWN_PAD, NO_GID}},
      {"RPCI", "IO9L", 0, {}, {UNKNOWN_PAD, NO_GID}},
      {"RPCI", "JT1L", 0, {}, {NO_GROUP}},
      // A bit beyond the group's mux.
      {"RPCDN9", "IO1L", 0, {}, {"mux_bit < mux->get_size()"}},
  };
  for (const CASE& c : cases) {
    for (const char* prefix : {"IOH_CFFCFG", "IOV_CFFCFG"}) {
      SCOPED_TRACE(std::string(prefix) + " " + c.bit + " " + c.io + " " + std::to_string(c.port));
      READ_RIG rig;
      for (const int b : {4, 5})
        for (const int t : {153, 154, 155, 156, 157}) ensure_dumb(rig.die.get(), t, -1, b, b == 4 ? 5 : 3);
      rig.read(cff(prefix, c.bit + " " + c.io + " " + std::to_string(c.port)), true);
      EXPECT_EQ(places_of(*rig.die, ADDRESS), c.places);
      EXPECT_EQ(report_texts(), c.reports);
    }
  }
}

// Under both owners, an "RNDLY" number past 1 is the line's own report and leaves the P delay
// bits that share the duty-cycle mux as the lines before it set them.
TEST_F(BromixIoCffTest, DelayNumbersStayInTheirOwnHalfOfTheDutyCycleMux) {
  const std::string lines = cff("IOH_CFFCFG", "RPDLY0 IO1L 0", 5) + cff("IOH_CFFCFG", "RPDLY1 IO1L 0", 6) +
                            cff("IOH_CFFCFG", "RNDLY2 IO1L 0", 7) + cff("IOV_CFFCFG", "RNDLY3 IO1L 0", 8);
  auto check = [](const ASMDB_DIE& die) {
    EXPECT_EQ(places_of(die, 5), std::vector<std::string>{"STD 303 -1 4 0 0 2"});
    EXPECT_EQ(places_of(die, 6), std::vector<std::string>{"STD 303 -1 4 0 0 3"});
    EXPECT_EQ(places_of(die, 7), std::vector<std::string>{});
    EXPECT_EQ(places_of(die, 8), std::vector<std::string>{});
    EXPECT_EQ(report_texts(),
              (std::vector<std::string>{"Unsupported CFFCFG bit: RNDLY2", "Unsupported CFFCFG bit: RNDLY3"}));
    for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
      EXPECT_EQ(r.path, "db/fabgen3/fabgen3_bromix_io") << r.text;
  };
  {
    SCOPED_TRACE("BROMIX");
    READ_RIG rig;
    rig.read(lines, true);
    check(*rig.die);
  }
  {
    SCOPED_TRACE("MOLTA");
    MOLTA_CFF_RIG rig;
    rig.read(lines);
    check(*rig.die);
  }
}

// ================================================================ DCD configuration bits

// Every DCD bit number, and the first past the last, on both owners: the places of the line's
// address on the whole die (group kind, type, index, block type, instance, mux position) and
// the die's default bits. Each line has an address of its own, so a line that lands on another
// number's place shows there.
TEST_F(BromixIoCffTest, DcdBitsGoToTheCellGroupTheirNumberSelects) {
  struct CASE {
    std::string bit;
    std::vector<std::string> bromix, molta;  // places of the address
    bool default_bit;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"RD0", {"DUMB 265 0 4 0"}, {"DUMB 265 0 4 0"}, false, {}},  // MIO_OE_INVERT
      {"RD1", {"DUMB 273 0 4 0"}, {"DUMB 273 0 4 0"}, false, {}},  // MIO_OEREG_CLK_INVERT
      // MIO_OEREG_CE_INVERT, then MIO_OUTREG_CE_INVERT
      {"RD2", {"DUMB 266 -1 4 0", "DUMB 280 -1 4 0"}, {"DUMB 266 -1 4 0", "DUMB 280 -1 4 0"}, false, {}},
      {"RD3", {"DUMB 267 -1 4 0"}, {"DUMB 267 -1 4 0"}, false, {}},         // MIO_CLR_INVERT
      {"RD4", {"DUMB 268 -1 4 0"}, {"DUMB 268 -1 4 0"}, false, {}},         // MIO_SCLR_INVERT
      {"RD5", {"STD 271 -1 4 0 0 0"}, {"STD 271 -1 4 0 0 0"}, false, {}},   // MIO_USE_SCLR_OEREG
      {"RD6", {}, {}, true, {}},                                            // a default bit of the die
      {"RD7", {"DUMB 272 -1 4 0"}, {"DUMB 272 -1 4 0"}, false, {}},         // MIO_SET_CE_TO_OEREG_TIE_OFF
      {"RD8", {"STD 271 -1 4 0 0 1"}, {"STD 271 -1 4 0 0 1"}, false, {}},   // MIO_USE_SCLR_OEREG
      {"RD9", {"DUMB 269 -1 4 0"}, {"DUMB 269 -1 4 0"}, false, {}},         // MIO_USE_CLR_OEREG
      {"RD10", {"DUMB 270 -1 4 0"}, {"DUMB 270 -1 4 0"}, false, {}},        // MIO_OEREG_POWERS_UP_HIGH
      {"RD11", {"DUMB 261 -1 4 0"}, {"DUMB 261 -1 4 0"}, false, {}},        // MIO_CLR_SELECT_DDIO_OE
      {"RD12", {"DUMB 219 -1 4 0"}, {"DUMB 219 -1 4 0"}, false, {}},        // MIO_USE_T4_DELAY_OE
      {"RD13", {"STD 295 -1 4 0 0 1"}, {"STD 295 -1 4 0 0 1"}, false, {}},  // MIO_HALF_RATE_OE_SELECTION_MUX
      {"RD14", {"DUMB 305 0 4 0"}, {"DUMB 305 0 4 0"}, false, {}},          // MIO_DATA0_INVERT
      {"RD15", {"DUMB 305 1 4 0"}, {"DUMB 305 1 4 0"}, false, {}},          // MIO_DATA1_INVERT
      {"RD16", {"DUMB 276 0 4 0"}, {"DUMB 276 0 4 0"}, false, {}},          // MIO_OUTREG_CLK_INVERT
      {"RD17", {"STD 501 -1 4 0 0 0"}, {"STD 501 -1 4 0 0 0"}, false, {}},  // MIO_USE_SCLR_OUTREG
      {"RD18", {"STD 309 -1 4 0 0 0"}, {"STD 309 -1 4 0 0 0"}, false, {}},  // MIO_REG_FEEDS_PIN_OUT_BROMIX
      {"RD19", {"STD 501 -1 4 0 0 1"}, {"STD 501 -1 4 0 0 1"}, false, {}},  // MIO_USE_SCLR_OUTREG
      {"RD20", {"DUMB 296 -1 4 0"}, {"DUMB 296 -1 4 0"}, false, {}},        // MIO_DQS_OPA_OUT_CLK_SELECTION_MUX
      {"RD21", {"DUMB 505 -1 4 0"}, {"DUMB 505 -1 4 0"}, false, {}},        // MIO_SET_CE_TO_OUTREG_TIE_OFF
      {"RD22", {"DUMB 307 -1 4 0"}, {"DUMB 307 -1 4 0"}, false, {}},        // MIO_USE_CLR_OUTREG
      {"RD23", {"DUMB 315 -1 4 0"}, {"DUMB 315 -1 4 0"}, false, {}},        // MIO_OUTREG_POWERS_UP_HIGH
      {"RD24", {"DUMB 262 -1 4 0"}, {"DUMB 262 -1 4 0"}, false, {}},        // MIO_DDIO_SELECT_REG
      {"RD25", {"STD 309 -1 4 0 0 1"}, {"STD 309 -1 4 0 0 1"}, false, {}},  // MIO_REG_FEEDS_PIN_OUT_BROMIX
      {"RD26", {"STD 294 -1 4 0 0 1"}, {"STD 294 -1 4 0 0 1"}, false, {}},  // MIO_HALF_RATE_OUTPUT_SELECTION_MUX
      {"RD27", {"STD 204 -1 4 0 0 2"}, {"STD 204 -1 4 0 0 2"}, false, {}},  // MIO_SET_T3_FOR_CDATA0IN
      {"RD28", {"STD 205 -1 4 0 0 1"}, {"STD 205 -1 4 0 0 1"}, false, {}},  // MIO_SET_T3_FOR_CDATA1IN
      {"RD29", {"STD 205 -1 4 0 0 2"}, {"STD 205 -1 4 0 0 2"}, false, {}},  // MIO_SET_T3_FOR_CDATA1IN
      {"RD30", {"STD 316 -1 4 0 0 1"}, {"STD 316 -1 4 0 0 1"}, false, {}},  // IO_USE_SCLR_INREG
      {"RD31", {"STD 316 -1 4 0 0 0"}, {"STD 316 -1 4 0 0 0"}, false, {}},  // IO_USE_SCLR_INREG
      {"RD32", {"STD 235 0 4 0 0 1"}, {"STD 235 0 4 0 0 1"}, false, {}},    // MIO_SELECT_INPUT_REGISTER_MODE
      {"RD33", {"STD 235 0 4 0 0 0"}, {"STD 235 0 4 0 0 0"}, false, {}},    // MIO_SELECT_INPUT_REGISTER_MODE
      {"RD34", {"STD 204 -1 4 0 0 0"}, {"STD 204 -1 4 0 0 0"}, false, {}},  // MIO_SET_T3_FOR_CDATA0IN
      {"RD35", {"STD 205 -1 4 0 0 0"}, {"STD 205 -1 4 0 0 0"}, false, {}},  // MIO_SET_T3_FOR_CDATA1IN
      {"RD36", {"DUMB 277 -1 4 0"}, {"DUMB 277 -1 4 0"}, false, {}},        // MIO_INREG_CE_INVERT
      {"RD37", {"STD 235 1 4 0 0 1"}, {"STD 235 1 4 0 0 1"}, false, {}},    // MIO_SELECT_INPUT_REGISTER_MODE
      {"RD38", {"STD 235 1 4 0 0 0"}, {"STD 235 1 4 0 0 0"}, false, {}},    // MIO_SELECT_INPUT_REGISTER_MODE
      {"RD39", {"DUMB 306 -1 4 0"}, {"DUMB 306 -1 4 0"}, false, {}},        // MIO_USE_CLR_INREG
      {"RD40", {"DUMB 279 -1 4 0"}, {"DUMB 279 -1 4 0"}, false, {}},        // MIO_INREG_CLK_INVERT
      {"RD41", {"DUMB 289 -1 4 0"}, {"DUMB 289 -1 4 0"}, false, {}},        // MIO_CFF_SCAN_CHAIN_SELECTION
      {"RD42", {"DUMB 314 -1 4 0"}, {"DUMB 314 -1 4 0"}, false, {}},        // IO_INREG_POWERS_UP_HIGH
      {"RD43", {"STD 204 -1 4 0 0 1"}, {"STD 204 -1 4 0 0 1"}, false, {}},  // MIO_SET_T3_FOR_CDATA0IN
      {"RD44", {"STD 199 -1 4 0 0 0"}, {"STD 199 -1 4 0 0 0"}, false, {}},  // MIO_T1_STATIC_DELAY_CHAIN
      {"RD45", {"STD 199 -1 4 0 0 1"}, {"STD 199 -1 4 0 0 1"}, false, {}},  // MIO_T1_STATIC_DELAY_CHAIN
      {"RD46", {"STD 199 -1 4 0 0 2"}, {"STD 199 -1 4 0 0 2"}, false, {}},  // MIO_T1_STATIC_DELAY_CHAIN
      {"RD47", {"DUMB 281 -1 4 0"}, {"DUMB 281 -1 4 0"}, false, {}},        // MIO_SELECT_DQS_INPUT
      {"RD48", {"STD 220 -1 4 0 0 1"}, {"STD 220 -1 4 0 0 1"}, false, {}},  // MIO_SET_T8_DELAY_FOR_POS_CLK
      {"RD49", {"STD 220 -1 4 0 0 0"}, {"STD 220 -1 4 0 0 0"}, false, {}},  // MIO_SET_T8_DELAY_FOR_POS_CLK
      {"RD50", {"STD 199 -1 4 0 0 3"}, {"STD 199 -1 4 0 0 3"}, false, {}},  // MIO_T1_STATIC_DELAY_CHAIN
      {"RD51", {"DUMB 282 -1 4 0"}, {"DUMB 282 -1 4 0"}, false, {}},        // MIO_SELECT_NDQS_CLK_INPUT
      {"RD52", {"STD 221 -1 4 0 0 1"}, {"STD 221 -1 4 0 0 1"}, false, {}},  // MIO_SET_T8_DELAY_FOR_NEG_CLK
      {"RD53", {"STD 221 -1 4 0 0 0"}, {"STD 221 -1 4 0 0 0"}, false, {}},  // MIO_SET_T8_DELAY_FOR_NEG_CLK
      {"RD54", {"DUMB 200 -1 4 0"}, {"DUMB 200 -1 4 0"}, false, {}},        // MIO_T1_DYNAMIC_CONTROL
      {"RD55", {"STD 217 -1 4 0 0 0"}, {"STD 217 -1 4 0 0 0"}, false, {}},  // MIO_T9_STATIC_DELAY_SETTING
      {"RD56", {"STD 217 -1 4 0 0 1"}, {"STD 217 -1 4 0 0 1"}, false, {}},  // MIO_T9_STATIC_DELAY_SETTING
      {"RD57", {"STD 217 -1 4 0 0 2"}, {"STD 217 -1 4 0 0 2"}, false, {}},  // MIO_T9_STATIC_DELAY_SETTING
      {"RD58", {"STD 217 -1 4 0 0 3"}, {"STD 217 -1 4 0 0 3"}, false, {}},  // MIO_T9_STATIC_DELAY_SETTING
      {"RD59", {"DUMB 216 -1 4 0"}, {"DUMB 216 -1 4 0"}, false, {}},        // MIO_T9_DYNAMIC_CONTROL
      {"RD60", {"STD 213 -1 4 0 0 0"}, {"STD 213 -1 4 0 0 0"}, false, {}},  // MIO_T10_STATIC_DELAY_SETTING
      {"RD61", {"STD 213 -1 4 0 0 1"}, {"STD 213 -1 4 0 0 1"}, false, {}},  // MIO_T10_STATIC_DELAY_SETTING
      {"RD62", {"STD 213 -1 4 0 0 2"}, {"STD 213 -1 4 0 0 2"}, false, {}},  // MIO_T10_STATIC_DELAY_SETTING
      {"RD63", {"DUMB 212 -1 4 0"}, {"DUMB 212 -1 4 0"}, false, {}},        // MIO_T10_DYNAMIC_CONTROL
      {"RD64", {"STD 203 -1 4 0 0 0"}, {"STD 203 -1 4 0 0 0"}, false, {}},  // MIO_SET_T2_DELAY_CHAIN
      {"RD65", {"STD 203 -1 4 0 0 1"}, {"STD 203 -1 4 0 0 1"}, false, {}},  // MIO_SET_T2_DELAY_CHAIN
      {"RD66", {"STD 203 -1 4 0 0 2"}, {"STD 203 -1 4 0 0 2"}, false, {}},  // MIO_SET_T2_DELAY_CHAIN
      {"RD67", {}, {"DUMB 218 -1 4 0"}, false, {}},  // MIO_T9_FINE_TUNE_STATIC_DELAY_SETTING (MOLTA only)
      {"RD68", {}, {"DUMB 214 -1 4 0"}, false, {}},  // MIO_T10_FINE_TUNE_STATIC_DELAY_SETTING (MOLTA only)
      {"RD69", {}, {"DUMB 208 -1 4 0"}, false, {}},  // MIO_T10_OUTPUT_ONLY_FINE_TUNE_DYNAMIC_CONTROL (MOLTA only)
      {"RD70", {}, {"DUMB 202 -1 4 0"}, false, {}},  // MIO_T1_FINE_TUNE_STATIC_DELAY_SETTING (MOLTA only)
      {"RD71", {"STD 295 -1 4 0 0 0"}, {"STD 295 -1 4 0 0 0"}, false, {}},  // MIO_HALF_RATE_OE_SELECTION_MUX
      {"RD72", {"DUMB 284 -1 4 0"}, {"DUMB 284 -1 4 0"}, false, {}},        // MIO_DYNAMIC_OE_CYCLE_DELAY_SELECTION
      {"RD73", {"DUMB 273 1 4 0"}, {"DUMB 273 1 4 0"}, false, {}},          // MIO_OEREG_CLK_INVERT
      {"RD74", {"DUMB 283 -1 4 0"}, {"DUMB 283 -1 4 0"}, false, {}},        // MIO_OPA_OE_CLK_SELECTION
      {"RD75", {"STD 297 -1 4 0 0 0"}, {"STD 297 -1 4 0 0 0"}, false, {}},  // MIO_DQS_CLK_SELECTION_MUX
      {"RD76", {"DUMB 265 1 4 0"}, {"DUMB 265 1 4 0"}, false, {}},          // MIO_OE_INVERT
      {"RD77", {"DUMB 291 -1 4 0"}, {"DUMB 291 -1 4 0"}, false, {}},        // MIO_USE_HALF_RATE_OE_MUX
      {"RD78", {}, {}, false, {}},                                          // no group
      {"RD79", {"STD 297 -1 4 0 0 1"}, {"STD 297 -1 4 0 0 1"}, false, {}},  // MIO_DQS_CLK_SELECTION_MUX
      {"RD80", {"STD 502 -1 4 0 0 0"}, {"STD 502 -1 4 0 0 0"}, false, {}},  // IO_PIN_MODE
      {"RD81", {"STD 294 -1 4 0 0 0"}, {"STD 294 -1 4 0 0 0"}, false, {}},  // MIO_HALF_RATE_OUTPUT_SELECTION_MUX
      {"RD82", {"DUMB 285 -1 4 0"}, {"DUMB 285 -1 4 0"}, false, {}},        // MIO_DYNAMIC_OUTPUT_CYCLE_DELAY_SELECTION
      {"RD83", {"DUMB 276 1 4 0"}, {"DUMB 276 1 4 0"}, false, {}},          // MIO_OUTREG_CLK_INVERT
      {"RD84", {"DUMB 305 2 4 0"}, {"DUMB 305 2 4 0"}, false, {}},          // MIO_DATA2_INVERT
      {"RD85", {"DUMB 305 3 4 0"}, {"DUMB 305 3 4 0"}, false, {}},          // MIO_DATA3_INVERT
      {"RD86", {"DUMB 288 -1 4 0"}, {"DUMB 288 -1 4 0"}, false, {}},        // MIO_DYNAMIC_PHASE_TRANSFER_OUT_SELECTION
      {"RD87", {"DUMB 292 -1 4 0"}, {"DUMB 292 -1 4 0"}, false, {}},        // MIO_USE_HALF_RATE_OUTPUT_MUX
      {"RD88", {}, {}, false, {}},                                          // no group
      {"RD89", {"DUMB 304 -1 4 0"}, {"DUMB 304 -1 4 0"}, false, {}},        // MIO_SELECT_NEG_EDGE_OUT_REG
      {"RD90", {"DUMB 198 -1 4 0"}, {"DUMB 198 -1 4 0"}, false, {}},        // MIO_SET_DYNAMIC_OUTPUT_CYCLE_DELAY
      {"RD91", {"DUMB 225 -1 4 0"}, {"DUMB 225 -1 4 0"}, false, {}},        // MIO_SET_DYNAMIC_PHASE_TRANSFER_REG
      {"RD92", {"STD 206 -1 4 0 0 1"}, {"STD 206 -1 4 0 0 1"}, false, {}},  // MIO_SET_T4_STATIC_DELAY_CHAIN
      {"RD93", {"STD 206 -1 4 0 0 0"}, {"STD 206 -1 4 0 0 0"}, false, {}},  // MIO_SET_T4_STATIC_DELAY_CHAIN
      {"RD94", {}, {}, false, {}},                                          // no group
      {"RD95", {}, {"STD 223 -1 4 0 0 1"}, false, {}},  // MIO_SET_OUTPUT_DUTY_CYCLE_EDGE_SELECTION (MOLTA only)
      {"RD96", {"DUMB 197 -1 4 0"}, {"DUMB 197 -1 4 0"}, false, {}},        // MIO_ENABLE_INPUT_CYCLE_DELAY
      {"RD97", {"DUMB 286 -1 4 0"}, {"DUMB 286 -1 4 0"}, false, {}},        // MIO_DYNAMIC_INPUT_CYCLE_DELAY_SELECTION
      {"RD98", {"STD 293 -1 4 0 0 0"}, {"STD 293 -1 4 0 0 0"}, false, {}},  // MIO_HALF_RATE_INPUT_SELECTION_MUX
      {"RD99", {"STD 293 -1 4 0 0 1"}, {"STD 293 -1 4 0 0 1"}, false, {}},  // MIO_HALF_RATE_INPUT_SELECTION_MUX
      {"RD100", {"DUMB 287 -1 4 0"}, {"DUMB 287 -1 4 0"}, false, {}},       // MIO_DYNAMIC_PHASE_TRANSFER_IN_SELECTION
      {"RD101", {"DUMB 226 -1 4 0"}, {"DUMB 226 -1 4 0"}, false, {}},       // MIO_ENABLE_PHASE_TRANSFER_REG
      {"RD102", {"STD 234 1 4 0 0 0"}, {"STD 234 1 4 0 0 0"}, false, {}},   // MIO_SELECT_EXTRA_INPUT_MUX_MODE
      {"RD103", {"STD 235 0 4 0 0 2"}, {"STD 235 0 4 0 0 2"}, false, {}},   // MIO_SELECT_INPUT_REGISTER_MODE
      {"RD104", {"STD 235 1 4 0 0 2"}, {"STD 235 1 4 0 0 2"}, false, {}},   // MIO_SELECT_INPUT_REGISTER_MODE
      {"RD105", {"STD 234 0 4 0 0 2"}, {"STD 234 0 4 0 0 2"}, false, {}},   // MIO_SELECT_EXTRA_INPUT_MUX_MODE
      {"RD106", {"STD 234 0 4 0 0 1"}, {"STD 234 0 4 0 0 1"}, false, {}},   // MIO_SELECT_EXTRA_INPUT_MUX_MODE
      {"RD107", {"STD 234 0 4 0 0 0"}, {"STD 234 0 4 0 0 0"}, false, {}},   // MIO_SELECT_EXTRA_INPUT_MUX_MODE
      {"RD108", {"STD 234 1 4 0 0 2"}, {"STD 234 1 4 0 0 2"}, false, {}},   // MIO_SELECT_EXTRA_INPUT_MUX_MODE
      {"RD109", {"STD 234 1 4 0 0 1"}, {"STD 234 1 4 0 0 1"}, false, {}},   // MIO_SELECT_EXTRA_INPUT_MUX_MODE
      {"RD110", {}, {"DUMB 215 -1 4 0"}, false, {}},  // MIO_T9_FINE_TUNE_DYNAMIC_CONTROL (MOLTA only)
      {"RD111", {}, {"DUMB 211 -1 4 0"}, false, {}},  // MIO_T10_FINE_TUNE_DYNAMIC_CONTROL (MOLTA only)
      {"RD112", {}, {"DUMB 201 -1 4 0"}, false, {}},  // MIO_T1_FINE_TUNE_DYNAMIC_CONTROL (MOLTA only)
      {"RD113", {}, {"DUMB 210 -1 4 0"}, false, {}},  // MIO_T10_OUTPUT_ONLY_FINE_TUNE_STATIC_DELAY_SETTING (MOLTA only)
      {"RD114", {}, {"STD 209 -1 4 0 0 0"}, false, {}},  // MIO_T10_OUTPUT_ONLY_STATIC_DELAY_SETTING (MOLTA only)
      {"RD115", {}, {"STD 209 -1 4 0 0 1"}, false, {}},  // MIO_T10_OUTPUT_ONLY_STATIC_DELAY_SETTING (MOLTA only)
      {"RD116", {}, {"STD 209 -1 4 0 0 2"}, false, {}},  // MIO_T10_OUTPUT_ONLY_STATIC_DELAY_SETTING (MOLTA only)
      {"RD117", {}, {"DUMB 207 -1 4 0"}, false, {}},     // MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS (MOLTA only)
      {"RD118", {}, {}, false, {}},                      // no group
      {"RD119", {}, {}, false, {}},                      // no group
      {"RD120", {}, {}, false, {}},                      // no group
      {"RD121", {}, {}, false, {}},                      // no group
      {"RD122", {}, {"DUMB 222 -1 4 0"}, false, {}},     // MIO_OUTPUT_DUTY_CYCLE_DYNAMIC_CONTROL (MOLTA only)
      {"RD123", {}, {"STD 224 -1 4 0 0 0"}, false, {}},  // MIO_OUTPUT_DUTY_CYCLE_STATIC_DELAY_SETTING (MOLTA only)
      {"RD124", {}, {"STD 224 -1 4 0 0 1"}, false, {}},  // MIO_OUTPUT_DUTY_CYCLE_STATIC_DELAY_SETTING (MOLTA only)
      {"RD125", {}, {"STD 224 -1 4 0 0 2"}, false, {}},  // MIO_OUTPUT_DUTY_CYCLE_STATIC_DELAY_SETTING (MOLTA only)
      {"RD126", {}, {"STD 224 -1 4 0 0 3"}, false, {}},  // MIO_OUTPUT_DUTY_CYCLE_STATIC_DELAY_SETTING (MOLTA only)
      {"RD127", {}, {"STD 223 -1 4 0 0 0"}, false, {}},  // MIO_SET_OUTPUT_DUTY_CYCLE_EDGE_SELECTION (MOLTA only)
      {"RD128", {}, {}, false, {"Unsupported CFF bit: RD128"}},
      // A name without a number is bit 0.
      {"RDX", {"DUMB 265 0 4 0"}, {"DUMB 265 0 4 0"}, false, {}},
  };
  auto check = [&cases](ASMDB_DIE& die, auto read, bool molta) {
    int address = ADDRESS;
    for (const CASE& c : cases) {
      SCOPED_TRACE(c.bit);
      ++address;
      MSG_INTERNAL_ERROR::clear_reports();
      read(cff("IRH_DCD_CFG", c.bit + " IO1L 0", address));
      EXPECT_EQ(places_of(die, address), molta ? c.molta : c.bromix);
      EXPECT_EQ(report_texts(), c.reports);
      const std::vector<int>& defaults = die.get_default_bits();
      EXPECT_EQ(std::count(defaults.begin(), defaults.end(), address), c.default_bit ? 1 : 0);
    }
  };
  {
    SCOPED_TRACE("BROMIX");
    READ_RIG rig;
    auto read = [&rig](const std::string& line) { rig.read(line, true); };
    check(*rig.die, read, false);
  }
  {
    SCOPED_TRACE("MOLTA");
    MOLTA_CFF_RIG rig;
    auto read = [&rig](const std::string& line) { rig.read(line); };
    check(*rig.die, read, true);
  }
}

TEST_F(BromixIoCffTest, DcdBitsOfAPadThatIsNotThereWriteNothing) {
  struct CASE {
    std::string line;
    std::vector<std::string> places;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {cff("IRV_DCD_CFG", "RD14 IO3T 1"), {"DUMB 305 0 5 1"}, {}},
      {cff("IRH_DCD_CFG", "RD14 CLK0L 1"), {"DUMB 305 0 60 0"}, {}},
      {cff("IRH_DCD_CFG", "RD14 IO9L 0"), {}, {UNKNOWN_PAD, NO_GID}},
      {cff("IRH_DCD_CFG", "RD14 IO1L 4"), {}, {"Unsupported index", UNKNOWN_PAD, NO_GID}},
      {cff("IRH_DCD_CFG", "RD200 IO9L 0"), {}, {UNKNOWN_PAD, NO_GID}},
      {cff("IRH_DCD_CFG", "RD14 JT1L 0"), {}, {NO_GROUP}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.line);
    READ_RIG rig;
    // The SERDES channel at (5, 5) is the block of the lines at (7, 1).
    rig.map_block(7, 1, 5, 5);
    rig.read(c.line, true);
    EXPECT_EQ(places_of(*rig.die, ADDRESS), c.places);
    EXPECT_EQ(report_texts(), c.reports);
  }
}

// ================================================================ CFFLVD bits

TEST_F(BromixIoCffTest, CfflvdBitsGoToThePadAndItsPartner) {
  struct CASE {
    std::string bit, io;
    unsigned port;
    std::vector<std::string> places;  // of the address
    std::vector<std::string> reports;
    std::vector<std::string> holes;  // places the line set to -2 (but the build phase's)
  };
  // IO1L: A0 (HIO 0) and B0 (HIO 1) are a pair, B1 (HIO 2) a PLL clock output, A1 (HIO 3)
  // is paired with a VIO pad (VIO 2). IO3T: A0 (VIO 0, a PLL clock output with true
  // differential output) and B0 (VIO 1) are a pair. IO2R: A0 (HIO 4) has no partner.
  const CASE cases[] = {
      {"RLVDSIE0", "IO1L", 2, {"STD 250 -1 4 0 0 3", "STD 250 -1 4 1 0 3"}, {}, {}},
      {"RLVDSIE1", "IO1L", 0, {"STD 250 -1 4 0 0 3", "STD 250 -1 4 1 0 3"}, {"block_type == BLOCK_VIO"}, {}},
      {"RLVDSIE1", "IO1L", 1, {}, {"block_type == BLOCK_VIO"}, {}},
      {"RLVDSIE1", "IO3T", 0, {"STD 250 -1 5 0 0 3", "STD 250 -1 5 1 0 3"}, {}, {}},
      // The partner in its own block type's group.
      {"RLVDSIE1", "IO1L", 3, {"STD 250 -1 4 3 0 3", "STD 250 -1 5 2 0 3"}, {"block_type == BLOCK_VIO"}, {}},
      {"RLVDSOE", "IO1L", 0, {"DUMB 232 1 4 0", "DUMB 232 1 4 1"}, {}, {}},
      {"RLVDSOE", "IO3T", 0, {"DUMB 232 1 5 0", "DUMB 232 1 5 1"}, {}, {}},
      {"RLVDSOE", "IO3T", 1, {}, {}, {}},
      {"RTERM1", "IO1L", 1, {"DUMB 232 0 4 0", "DUMB 232 0 4 1"}, {}, {}},
      {"RSPLIT0", "IO1L", 3, {"DUMB 249 -1 4 0", "DUMB 249 -1 4 1"}, {}, {}},
      {"RSPLIT1", "IO1L", 0, {"DUMB 249 -1 4 0", "DUMB 249 -1 4 1"}, {}, {}},
      {"RSPLIT1", "IO2R", 0, {}, {UNKNOWN_PAD, NO_GID}, {}},
      {"RKICK2", "IO1L", 0, {"STD 231 -1 4 0 0 2", "STD 231 -1 4 1 0 2"}, {}, {}},
      {"RKICK1RVOD2", "IO1L", 0, {"STD 231 -1 4 0 0 1", "STD 231 -1 4 1 0 1"}, {}, {}},
      {"RVOD3", "IO1L", 1, {"STD 230 -1 4 0 0 3", "STD 230 -1 4 1 0 3"}, {}, {}},
      // A partner of another block type is numbered in that type's groups: not written here.
      {"RKICK1", "IO1L", 3, {"STD 231 -1 4 3 0 1"}, {}, {}},
      {"RVOD0", "IO2R", 0, {"STD 230 -1 4 4 0 0"}, {}, {}},
      {"RLVDSREN0", "IO1L", 1, {"DUMB 233 -1 4 0", "DUMB 233 -1 4 1"}, {}, {}},
      {"RLVDSREN0", "IO3T", 0, {}, {"block_type != BLOCK_VIO"}, {}},
      // The port-0 pair gets the address, then the port-1 pair the hole marker.
      {"RRDSEL1", "IO1L", 0, {}, {}, {"STD 1064 -1 4 0 0 1", "STD 1064 -1 4 1 0 1"}},
      {"RRDSEL1", "IO2R", 0, {"STD 1064 -1 4 4 0 1"}, {UNKNOWN_PAD, NO_GID}, {}},
      {"RRDSEL1", "IO3T", 0, {}, {"block_type != BLOCK_VIO"}, {}},
      {"RPLLDAT2", "IO1L", 0, {"DUMB 150 -1 4 2"}, {}, {}},
      {"RPLLDAT0", "IO1L", 2, {}, {}, {}},
      {"RLDINOPT", "IO1L", 0, {}, {}, {}},
      {"EXTRA1", "IO1L", 0, {}, {}, {}},
      {"RLBACK1", "IO1L", 0, {}, {}, {}},
      {"RTERM0", "IO1L", 0, {}, {}, {}},
      {"RTIME", "IO1L", 0, {}, {}, {}},
      {"RXYZ", "IO1L", 0, {}, {"Unsupported CFFLVD bit: RXYZ"}, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit + " " + c.io + " " + std::to_string(c.port));
    READ_RIG rig;
    const std::vector<std::string> holes_before = places_of(*rig.die, -2);
    rig.read(cff("IOH_CFFLVD", c.bit + " " + c.io + " " + std::to_string(c.port) + " X"), true);
    EXPECT_EQ(places_of(*rig.die, ADDRESS), c.places);
    EXPECT_EQ(report_texts(), c.reports);
    std::vector<std::string> holes;
    for (const std::string& p : places_of(*rig.die, -2))
      if (std::find(holes_before.begin(), holes_before.end(), p) == holes_before.end()) holes.push_back(p);
    EXPECT_EQ(holes, c.holes);
  }
}

TEST_F(BromixIoCffTest, TransmitterAndTerminationLogicBitsFollowTheLinesBlock) {
  struct CASE {
    std::string bit;
    bool mapped;  // the address map gives the line's block the SERDES and OCT logic place
    std::vector<std::string> places;
    bool default_bit;
    std::vector<std::string> reports;
  };
  const CASE cases[] = {
      {"RTXDAT3", true, {"DUMB 2011 -1 61 0"}, false, {}},
      {"RTXDAT3", false, {}, false, {}},
      {"ROCTS2P2", true, {"STD 1063 -1 100 0 0 2"}, true, {}},
      {"ROCTS2P4", true, {"DUMB 1065 -1 100 0"}, false, {}},
      // Past the test-mode bit: reported, and the test-mode bit is not taken.
      {"ROCTS2P6", true, {}, false, {"func_index == OCT_LOGIC_TEST_MODE_BIT_INDEX"}},
      {"ROCTS2P5", true, {}, false, {"func_index == OCT_LOGIC_TEST_MODE_BIT_INDEX"}},
      {"ROCTS2P41", true, {}, false, {"func_index == OCT_LOGIC_TEST_MODE_BIT_INDEX"}},
      {"ROCTS2P2", false, {}, false, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.bit + (c.mapped ? " mapped" : ""));
    READ_RIG rig;
    ensure_dumb(rig.die.get(), 2011, -1, 61, 1);
    ensure_encoded(rig.die.get(), 1063, 100, 1, 4);
    ensure_dumb(rig.die.get(), 1065, -1, 100, 1);
    if (c.mapped) rig.map_block(7, 1, 5, 5);
    rig.read(cff("IOH_CFFLVD", c.bit + " IO1L 0 X", ADDRESS, 7, 1), true);
    EXPECT_EQ(places_of(*rig.die, ADDRESS), c.places);
    EXPECT_EQ(report_texts(), c.reports);
    const std::vector<int>& defaults = rig.die->get_default_bits();
    EXPECT_EQ(std::count(defaults.begin(), defaults.end(), ADDRESS), c.default_bit ? 1 : 0);
  }
}

// A termination-logic bit past the test-mode bit leaves that bit, and every other, as the
// test-mode line set it.
TEST_F(BromixIoCffTest, ATerminationLogicBitPastTheTestModeBitLeavesItsBit) {
  READ_RIG rig;
  ensure_encoded(rig.die.get(), 1063, 100, 1, 4);
  ensure_dumb(rig.die.get(), 1065, -1, 100, 1);
  rig.map_block(7, 1, 5, 5);
  rig.read(cff("IOH_CFFLVD", "ROCTS2P4 IO1L 0 X", ADDRESS, 7, 1) + cff("IOH_CFFLVD", "ROCTS2P3 IO1L 0 X", 901, 7, 1) +
               cff("IOH_CFFLVD", "ROCTS2P7 IO1L 0 X", 902, 7, 1),
           true);
  EXPECT_EQ(places_of(*rig.die, ADDRESS), std::vector<std::string>{"DUMB 1065 -1 100 0"});
  EXPECT_EQ(places_of(*rig.die, 901), std::vector<std::string>{"STD 1063 -1 100 0 0 3"});
  EXPECT_EQ(places_of(*rig.die, 902), std::vector<std::string>{});
  const std::vector<int>& defaults = rig.die->get_default_bits();
  EXPECT_EQ(std::count(defaults.begin(), defaults.end(), 902), 0);
  EXPECT_EQ(report_texts(), std::vector<std::string>{"func_index == OCT_LOGIC_TEST_MODE_BIT_INDEX"});
  for (const MSG_REPORT_RECORD& r : MSG_INTERNAL_ERROR::get_reports())
    EXPECT_EQ(r.path, "db/fabgen3/fabgen3_bromix_io");
}

TEST_F(BromixIoCffTest, MoltaSstlLvdsBuffersTakeEveryPadOfTheIo) {
  struct CASE {
    std::string io;
    std::vector<std::string> places;
  };
  const CASE cases[] = {
      {"IO1L", {"DUMB 147 -1 4 0", "DUMB 147 -1 4 1", "DUMB 147 -1 4 2", "DUMB 147 -1 4 3"}},
      {"CLK0L", {"DUMB 147 -1 59 0", "DUMB 147 -1 60 0"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.io);
    MOLTA_CFF_RIG rig;
    rig.read(cff("IOH_CFFLVD", "RLDINOPT " + c.io + " 0 X"));
    EXPECT_EQ(places_of(*rig.die, ADDRESS), c.places);
  }
}

}  // namespace
