// Writes a synthetic VESKA device of any size for the end-to-end benchmark: its description
// (PREFIX.json, the format of docs/host.md) and an RBA file (PREFIX.rba) that the VESKA
// readers take without a report.
//
// usage: fabgen_bench_gen_veska PREFIX N     (N >= 10: the die's inner columns and rows)
//
// The die is (N + 2) x (N + 2): the outer ring holds the clock buffers and the four corner
// PLLs, the inner N x N cells LABs (ten LEs each), with a MEAB column every 16 columns (a
// MEAB every 4 rows) and a MAC column every 32 (a MAC every 8 rows). N = 80 gives 5760
// LABs, 100 MEABs, 30 MACs and about 5 million $CRAM/$CFF lines.
//
// What the file holds, and why it reads without a report (bench/README.md says more):
// - "$BLOCKS": one row per LAB, MEAB, MAC and PLL at its place, rows of the kinds the
//   family reader passes over (clock muxes, IO rows), in the reader's run order.
// - "$CRAM": the LAB, MEAB and MAC lines describe one block of their type (the readers
//   keep one set of groups per block type, addresses relative to the block). The file
//   gives that description once per block of the die, with the block's coordinates, as a
//   file that lists every block does: each reader phase takes the lines of all blocks in
//   turn, so every copy sets the same bits again. Lines that add a default (one per block
//   type) come with the first block only. The clock-spine lines scale with the die's rows,
//   columns and clock buffers, the control-block lines are the die's one control block.
// - "$CFF": every configuration bit of every PLL, at the PLL's place.
//
// The line kinds, names and counts follow the builders' rules: the LEIM first stages
// connect exactly as many lines as the builders' hole checks want, every input of a block
// gets its first stage, 2A and 2B lines, names index only the muxes the builders create.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gen_common.h"

namespace {

const char* const kTool = "fabgen_bench_gen_veska";

// ---------------------------------------------------------------- device layout

constexpr int kLesPerLab = 10;
constexpr int kLabPiaLines = 52;  // lablines LAB (the default)
constexpr int kMeabLines = 52;    // lablines MEAB (the default)
constexpr int kMacLines = 60;     // lablines MAC (the default)
constexpr int kMeabContentCols = 36;
constexpr int kMeabContentRows = 128;
constexpr int kFastMuxTerm = 6;
constexpr int kCramCols = 240;

struct PLACE {
  int x, y;
};

struct CLOCK_BUFFER {
  int x, y;
  int kind;           // 50 left/right, 51 top/bottom
  int network_index;  // left 0.., right, top, bottom
  int position;       // along its edge
};

// An IO cell and its pad (one gid): two per edge place (Z 0 and 7, IO numbers 0 and 1),
// horizontal on the left and right edges, vertical on the top and bottom edges.
struct IO_CELL {
  int x, y;
  int number;  // 0 or 1
  bool vertical;
  bool right;  // a right-edge cell (the second set of horizontal cells)
  unsigned gid;
};

struct LAYOUT {
  int n = 0;
  int max_x = 0, max_y = 0;
  std::vector<PLACE> labs, meabs, macs;
  std::vector<CLOCK_BUFFER> clock_buffers;
  int buffers_per_edge = 0;
  PLACE plls[4];  // corners by design index 1 to 4
  PLACE octs[4];  // OCT blocks, by index: left, right, top, bottom edge (Z 2)
  std::vector<IO_CELL> io_cells;
};

bool is_mac_column(int x) { return x % 32 == 4; }
bool is_meab_column(int x) { return x % 16 == 10; }

LAYOUT make_layout(int n) {
  LAYOUT d;
  d.n = n;
  d.max_x = n + 1;
  d.max_y = n + 1;
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      if (is_mac_column(x)) {
        if ((y - 1) % 8 == 0) d.macs.push_back({x, y});
      } else if (is_meab_column(x)) {
        if ((y - 1) % 4 == 0) d.meabs.push_back({x, y});
      } else {
        d.labs.push_back({x, y});
      }
    }
  }
  // Clock buffers: E per edge, never on a corner PLL's place.
  int e = n / 8;
  if (e < 2) e = 2;
  if (e > 16) e = 16;
  d.buffers_per_edge = e;
  auto along = [n, e](int k) { return 2 + k * (n - 2) / e; };
  int index = 0;
  for (int k = 0; k < e; ++k) d.clock_buffers.push_back({0, along(k), 50, index++, k});
  for (int k = 0; k < e; ++k) d.clock_buffers.push_back({d.max_x, along(k), 50, index++, k});
  for (int k = 0; k < e; ++k) d.clock_buffers.push_back({along(k), d.max_y, 51, index++, k});
  for (int k = 0; k < e; ++k) d.clock_buffers.push_back({along(k), 0, 51, index++, k});
  d.plls[0] = {0, 1};
  d.plls[1] = {d.max_x, d.max_y - 1};
  d.plls[2] = {0, d.max_y - 1};
  d.plls[3] = {d.max_x, 1};

  // Edge places that hold a clock buffer or a PLL hold no IO cell (a line there is read for
  // the buffer or the PLL); the OCT blocks take the first other place from the middle on.
  auto taken = [&d](int x, int y) {
    for (const CLOCK_BUFFER& b : d.clock_buffers)
      if (b.x == x && b.y == y) return true;
    for (const PLACE& p : d.plls)
      if (p.x == x && p.y == y) return true;
    return false;
  };
  auto free_along = [&](bool vertical_edge, int fixed) {
    for (int k = n / 2; k <= n; ++k)
      if (!(vertical_edge ? taken(fixed, k) : taken(k, fixed))) return k;
    return 1;
  };
  d.octs[0] = {0, free_along(true, 0)};
  d.octs[1] = {d.max_x, free_along(true, d.max_x)};
  d.octs[2] = {free_along(false, d.max_y), d.max_y};
  d.octs[3] = {free_along(false, 0), 0};
  auto oct_at = [&d](int x, int y) {
    for (const PLACE& p : d.octs)
      if (p.x == x && p.y == y) return true;
    return false;
  };
  unsigned gid = 500000;
  auto add_cells = [&](int x, int y, bool vertical, bool right) {
    if (taken(x, y) || oct_at(x, y)) return;
    for (int number = 0; number < 2; ++number) d.io_cells.push_back({x, y, number, vertical, right, gid++});
  };
  for (int y = 1; y <= n; ++y) add_cells(0, y, false, false);
  for (int y = 1; y <= n; ++y) add_cells(d.max_x, y, false, true);
  for (int x = 1; x <= n; ++x) add_cells(x, d.max_y, true, false);
  for (int x = 1; x <= n; ++x) add_cells(x, 0, true, false);
  return d;
}

// Pads besides the IO cells': a clock and a negative clock pad per edge, a JTAG and a
// programming pad.
constexpr int kClockPadPairs = 4;
constexpr unsigned kFirstOtherPadGid = 900000;

// ---------------------------------------------------------------- device description

std::string pad_name(const IO_CELL& c) {
  return std::string("PIN_X") + std::to_string(c.x) + "Y" + std::to_string(c.y) + "N" + std::to_string(c.number);
}

void write_device(TEXT_WRITER& w, const LAYOUT& d) {
  unsigned gid = 1000;
  w.text("{\n  \"comment\": \"synthetic VESKA die of fabgen_bench_gen_veska, N = ");
  w.number(d.n);
  w.text("\",\n  \"family\": 12,\n  \"device\": 96,\n  \"int\": { \"7\": 4, \"8\": ");
  w.number(kCramCols);
  w.text(", \"9\": 1, \"11\": 2 },\n  \"bool\": { \"58\": false },\n");
  w.text("  \"lablines\": { \"LAB\": ");
  w.number(kLabPiaLines);
  w.text(", \"MEAB\": ");
  w.number(kMeabLines);
  w.text(", \"MAC\": ");
  w.number(kMacLines);
  w.text(" },\n  \"locations\": { \"13\": { \"extent\": ");
  w.number(d.max_x + 1);
  w.text(" }, \"14\": { \"extent\": ");
  w.number(d.max_y + 1);
  w.text(" } },\n  \"elements\": {\n");

  auto instance = [&](bool first, int x, int y, int z, const char* extra) {
    w.text(first ? "\n      " : ",\n      ");
    w.text("{ \"gid\": ");
    w.number(gid++);
    w.text(", \"x\": ");
    w.number(x);
    w.text(", \"y\": ");
    w.number(y);
    if (z != 0) {
      w.text(", \"z\": ");
      w.number(z);
    }
    if (extra != nullptr) w.text(extra);
    w.text(" }");
  };
  auto places = [&](const char* element, const std::vector<PLACE>& list) {
    w.text("    \"");
    w.text(element);
    w.text("\": { \"instances\": [");
    for (std::size_t i = 0; i < list.size(); ++i) instance(i == 0, list[i].x, list[i].y, 0, nullptr);
    w.text("\n    ] },\n");
  };
  places("227", d.labs);
  // Ten LEs per LAB, at every other Z of the LAB's place.
  w.text("    \"508\": { \"instances\": [");
  bool first = true;
  for (const PLACE& lab : d.labs) {
    for (int le = 0; le < kLesPerLab; ++le) {
      instance(first, lab.x, lab.y, 2 * le, nullptr);
      first = false;
    }
  }
  w.text("\n    ] },\n");
  places("260", d.meabs);
  places("262", d.macs);
  w.text("    \"511\": { \"instances\": [");
  for (std::size_t i = 0; i < d.clock_buffers.size(); ++i) {
    const CLOCK_BUFFER& b = d.clock_buffers[i];
    const std::string extra =
        ", \"int\": { \"0\": " + std::to_string(b.kind) + ", \"5\": " + std::to_string(b.network_index) + " }";
    instance(i == 0, b.x, b.y, 0, extra.c_str());
  }
  w.text("\n    ] },\n");
  w.text("    \"163\": { \"instances\": [] },\n");
  // IO cells: the instance's gid is its pad's gid; Z is 7 x the IO number.
  w.text("    \"602\": { \"instances\": [");
  for (std::size_t i = 0; i < d.io_cells.size(); ++i) {
    const IO_CELL& c = d.io_cells[i];
    const unsigned saved = gid;
    gid = c.gid;
    instance(i == 0, c.x, c.y, 7 * c.number, nullptr);
    gid = saved;
  }
  w.text("\n    ] },\n");
  w.text("    \"548\": { \"instances\": [");
  for (int i = 0; i < 4; ++i) instance(i == 0, d.octs[i].x, d.octs[i].y, 2, nullptr);
  w.text("\n    ] },\n");
  w.text("    \"50\": { \"instances\": [");
  for (int i = 0; i < 4; ++i) instance(i == 0, d.plls[i].x, d.plls[i].y, 0, ", \"int\": { \"0\": 31 }");
  w.text("\n    ] }\n  },\n");
  // Pads: the IO cells' in cell order (the two cells of a place are LVDS partners, by pad
  // position), then the clock pads (positive and negative, partners), JTAG, programming.
  w.text("  \"pads\": [");
  std::size_t position = 0;
  auto pad = [&](unsigned pad_gid, const char* bools, int partner, const std::string& name) {
    w.text(position == 0 ? "\n    " : ",\n    ");
    w.text("{ \"gid\": ");
    w.number(pad_gid);
    w.text(", \"bool\": { ");
    w.text(bools);
    w.text(" }, \"string\": { \"5\": \"");
    w.text(name.c_str());
    w.text("\" }");
    if (partner >= 0) {
      w.text(", \"int\": { \"8\": ");
      w.number(partner);
      w.text(" }");
    }
    w.text(" }");
    ++position;
  };
  for (const IO_CELL& c : d.io_cells) {
    const int partner = static_cast<int>(c.number == 0 ? position + 1 : position - 1);
    const char* bools =
        c.vertical ? (c.y == 0 ? "\"8\": true, \"2\": true, \"61\": true" : "\"8\": true, \"1\": true, \"61\": true")
                   : (c.right ? "\"8\": true, \"4\": true, \"61\": true, \"62\": true, \"115\": true"
                              : "\"8\": true, \"3\": true, \"61\": true, \"62\": true, \"115\": true");
    pad(c.gid, bools, partner, pad_name(c));
  }
  unsigned other = kFirstOtherPadGid;
  for (int k = 0; k < kClockPadPairs; ++k) {
    pad(other++, "\"9\": true, \"58\": true, \"63\": true", static_cast<int>(position + 1),
        "CLK" + std::to_string(k) + "p");
    pad(other++, "\"9\": true, \"58\": true", -1, "CLK" + std::to_string(k) + "n");
  }
  pad(other++, "\"47\": true", -1, "TCK");
  pad(other++, "\"55\": true", -1, "DATA0");
  w.text("\n  ],\n  \"config\": { \"fabgen3_dump_pll_loc\": false },\n");
  w.text(
      "  \"dirt\": { \"type\": 0, \"children\": [\n"
      "    { \"type\": 23, \"children\": [] },\n"
      "    { \"type\": 63, \"children\": [ { \"type\": 27, \"children\": [ { \"type\": 176, \"ints\": [");
  w.number(kFastMuxTerm);
  w.text(
      "] } ] } ] },\n"
      "    { \"type\": 58, \"children\": [ { \"type\": 59, \"children\": [ { \"type\": 27, \"children\": [\n"
      "      { \"type\": 209, \"ints\": [");
  w.number(kMeabContentCols);
  w.text("] }, { \"type\": 210, \"ints\": [");
  w.number(kMeabContentRows);
  w.text("] } ] } ] } ] }\n  ] }\n}\n");
}

// ---------------------------------------------------------------- RBA records

class RBA_OUT {
 public:
  explicit RBA_OUT(TEXT_WRITER& w) : m_w(w) {}
  void raw(const char* text) { m_w.text(text); }
  // A $CRAM or $CFF record: bit type, RBA X and Y, X, Y, Z, address; the line's own
  // fields follow with the calls below, end() closes it.
  RBA_OUT& record(const char* type, PLACE at, long long address) {
    m_w.text(type);
    for (int v : {at.x, at.y, at.x, at.y, 0}) {
      m_w.ch(' ');
      m_w.number(v);
    }
    m_w.ch(' ');
    m_w.number(address);
    ++m_records;
    return *this;
  }
  RBA_OUT& t(const char* token) {
    m_w.ch(' ');
    m_w.text(token);
    return *this;
  }
  RBA_OUT& n(long long v) {
    m_w.ch(' ');
    m_w.number(v);
    return *this;
  }
  // A name with a number at its end ("LAB_12").
  RBA_OUT& tn(const char* name, long long v) {
    m_w.ch(' ');
    m_w.text(name);
    m_w.number(v);
    return *this;
  }
  void end() { m_w.ch('\n'); }
  long long records() const { return m_records; }
  TEXT_WRITER& writer() { return m_w; }

 private:
  TEXT_WRITER& m_w;
  long long m_records = 0;
};

// ---------------------------------------------------------------- LAB lines

const char* const kLetters[] = {"A", "B", "C", "D"};

// First stage of input letter L: A and C take 8 triples (24 lines), B and D 10 (30), as
// the LAB's hole check wants; input line i < 52 is PIA line LAB_i, the rest LE outputs
// LOCAL(i - 52). All muxes of a letter (LAB level and every LE) share one set.
int lab_triples(int letter) { return letter % 2 == 0 ? 8 : 10; }
void lab_line_name(RBA_OUT& o, int line) {
  if (line < kLabPiaLines)
    o.tn("LAB_", line);
  else
    o.tn("LOCAL", line - kLabPiaLines);
}
void lab_mux_name(RBA_OUT& o, int le, int letter) {
  o.n(le);
  o.t(le == -1 ? "NLSIM" : "NLEIMOUT");
  o.writer().text(kLetters[letter]);
}

enum LAB_PHASE { kLabLeim1, kLabLeim2A, kLabLeim2B, kLabClkmux, kLabLut, kLabLemode, kLabSec, kNumLabPhases };

void write_lab_phase(RBA_OUT& o, LAB_PHASE phase, PLACE at, bool first_block) {
  long long address = 1000 * phase;  // block-relative; the same in every copy
  switch (phase) {
    case kLabLeim1:
      for (int le = -1; le < kLesPerLab; ++le) {
        for (int letter = 0; letter < 4; ++letter) {
          for (int t = 0; t < lab_triples(letter); ++t) {
            const int first = 8 * letter + 3 * t;
            o.record("SW_L_LEIM_1", at, address++);
            lab_mux_name(o, le, letter);
            for (int k = 0; k < 3; ++k) {
              lab_line_name(o, first + k);
              o.tn("MXA", k);
            }
            o.n(0).end();
          }
        }
      }
      break;
    case kLabLeim2A:
    case kLabLeim2B:
      for (int le = -1; le < kLesPerLab; ++le) {
        for (int letter = 0; letter < 4; ++letter) {
          o.record(phase == kLabLeim2A ? "SW_L_LEIM_2A" : "SW_L_LEIM_2B", at, address++);
          lab_mux_name(o, le, letter);
          if (phase == kLabLeim2A)
            o.t("MXA0 LEIM0 BUF MXA1 MXA_D INV 0").end();
          else
            o.t("MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0").end();
        }
      }
      break;
    case kLabClkmux:
      // The clock and clear fast muxes take sources 0-5: input 6 of a clock fast mux is the
      // local line, which the RSMUX7 and RSMUX8 control bits set.
      for (int s = 0; s < 6; ++s) o.record("SW_L_CLKMUX", at, address++).t("LABCLKA").tn("CLKIN", s).end();
      for (int s = 0; s < 6; ++s) o.record("SW_L_CLKMUX", at, address++).t("LABCLKB").tn("CLKIN", s).end();
      for (int s = 0; s < 6; ++s) o.record("SW_L_CLKMUX", at, address++).t("LABCLKC").tn("CLRIN", s).end();
      break;
    case kLabLut:
      for (int le = 0; le < kLesPerLab; ++le)
        for (int bit = 0; bit < 16; ++bit) o.record("SW_L_LUT", at, address++).n(le).tn("LUTMASK", bit).end();
      break;
    case kLabLemode: {
      static const struct {
        const char* name;
        int count;
      } kModeBits[] = {{"RBCTL_REG", 4}, {"RBCTL_IN", 2}, {"RBCTL_OUT", 3}};
      for (int le = 0; le < kLesPerLab; ++le)
        for (const auto& bits : kModeBits)
          for (int b = 0; b < bits.count; ++b) o.record("SW_L_LEMODE", at, address++).n(le).tn(bits.name, b).end();
      break;
    }
    case kLabSec:
      for (int b = 0; b < 9; ++b) o.record("SW_L_SEC", at, address++).tn("RSMUX", b).end();
      // RSCNT15 is the LAB block's default bit: once.
      for (int b = 0; b < (first_block ? 16 : 15); ++b) o.record("SW_L_SEC", at, address++).tn("RSCNT", b).end();
      break;
    case kNumLabPhases:
      break;
  }
}

// ---------------------------------------------------------------- IO lines

// The IO cells' input signals given first stages, and their triples (LAB lines 0-11): the
// index caches are shared by all cells of a set, so all use the same four.
const char* const kIoSignals[] = {"DOUT", "OE", "CLK"};
constexpr int kIoTriples = 4;
constexpr int kInterfaceTriples = 2;  // clock-buffer, OCT and PLL inputs

// One first-stage or second-stage IO interconnect line. Vertical lines give X + 1 (the
// reader steps back one column) and one more token before the last.
void io_leim(RBA_OUT& o, bool vertical, int stage, PLACE at, long long address, const std::string& first,
             const std::string& second, int triple) {
  static const char* const kTypes[2][3] = {{"IH_LEIM_1", "IH_LEIM_2A", "IH_LEIM_2B"},
                                           {"IV_LEIM_1", "IV_LEIM_2A", "IV_LEIM_2B"}};
  const PLACE line_at = {vertical ? at.x + 1 : at.x, at.y};
  o.record(kTypes[vertical ? 1 : 0][stage], line_at, address).t(first.c_str()).t(second.c_str());
  if (stage == 0) {
    for (int k = 0; k < 3; ++k) o.tn("LAB_LINE", 3 * triple + k).tn("NODE", k);
  } else {
    o.t(stage == 1 ? "MXA0 LEIM0 BUF MXA1 MXA_D INV" : "MXA2 LEIM0 BUF MXA_D LEIM0 BUF");
  }
  if (vertical) o.t("X");
  o.n(0).end();
}

// Every two-stage mux the IO lines reach: IO cell inputs, clock-buffer interfaces, OCT user
// clock and clear, PLL enable. Stage 0 writes the first stages, 1 and 2 the 2A and 2B lines.
void write_io_interconnect(RBA_OUT& o, const LAYOUT& d, int stage, long long& address) {
  for (const IO_CELL& c : d.io_cells) {
    for (const char* signal : kIoSignals) {
      const std::string first = signal + std::to_string(c.number);
      for (int t = 0; t < (stage == 0 ? kIoTriples : 1); ++t)
        io_leim(o, c.vertical, stage, {c.x, c.y}, address++, first, "NONE", t);
    }
  }
  for (const CLOCK_BUFFER& b : d.clock_buffers) {
    const bool vertical = b.kind == 51;
    const std::string names[] = {"COREIN" + std::to_string(b.position), "ENOUT" + std::to_string(b.position),
                                 "DYN_CMXCTL" + std::to_string(2 * b.position),
                                 "DYN_CMXCTL" + std::to_string(2 * b.position + 1)};
    for (const std::string& name : names)
      for (int t = 0; t < (stage == 0 ? kInterfaceTriples : 1); ++t)
        io_leim(o, vertical, stage, {b.x, b.y}, address++, "NONE0", name, t);
  }
  for (int i = 0; i < 4; ++i) {
    for (const char* name : {"OCTCLKUSR", "OCTNCLRUSR"})
      for (int t = 0; t < (stage == 0 ? kInterfaceTriples : 1); ++t)
        io_leim(o, i >= 2, stage, d.octs[i], address++, "NONE0", name, t);
  }
  for (const PLACE& p : d.plls)
    for (int t = 0; t < (stage == 0 ? kInterfaceTriples : 1); ++t)
      io_leim(o, false, stage, p, address++, "NONE0", "PLL_PFDEN", t);
}

void write_io_cram(RBA_OUT& o, const LAYOUT& d) {
  long long address = 4000000;
  for (int stage = 0; stage < 3; ++stage) write_io_interconnect(o, d, stage, address);
  // Strict-IO configuration: the forty configuration bits of every cell.
  for (const IO_CELL& c : d.io_cells) {
    const PLACE at = {c.vertical ? c.x + 1 : c.x, c.y};
    for (int k = 0; k < 40; ++k)
      o.record(c.vertical ? "IRV_DCD_CFG" : "IRH_DCD_CFG", at, address++).tn("IO_CFG", k).n(c.number).end();
  }
  // Register clock muxes: sources CLK (setting 0) and PCLK0-5 (settings 1-6).
  for (bool vertical : {false, true}) {
    for (const IO_CELL& c : d.io_cells) {
      if (c.vertical != vertical) continue;
      const PLACE at = {vertical ? c.x + 1 : c.x, c.y};
      for (const char* kind : {"CLKIN", "CLKOUT"}) {
        o.record(vertical ? "IV_DCD_MUX" : "IH_DCD_MUX", at, address++).t(kind).t("CLK").n(c.number).end();
        for (int s = 0; s < 6; ++s)
          o.record(vertical ? "IV_DCD_MUX" : "IH_DCD_MUX", at, address++).t(kind).tn("PCLK", s).n(c.number).end();
      }
    }
  }
}

// Pad bits by pad name: every bit name the cell's kind takes (a name with a number, each of
// its bits).
struct PAD_BITS {
  const char* name;
  int first, last;  // -1: the name alone
};
const PAD_BITS kPadBitsShared[] = {
    {"RPULLUP", -1, -1}, {"RAMBH", -1, -1}, {"ROPDRAIN", -1, -1}, {"RLVDSIE", -1, -1},
    {"RLVDSOE", -1, -1}, {"RINBUF", 0, 1},  {"RSSTL2IE", -1, -1}, {"RPCDNEXTRA", -1, -1},
    {"RPCDN", 0, 7},     {"RPCDP", 0, 7},   {"RPCI", -1, -1},     {"RPDLY", -1, -1},
    {"RNDLY", -1, -1},   {"RPCDSR", 0, 1},  {"ROCTSEL", -1, -1},  {"REXTRA", 0, 1},
};
const PAD_BITS kPadBitsHorizontal[] = {{"RLVDSA", 0, 3}, {"RLVDSB", 0, 3}};
const PAD_BITS kPadBitsVertical[] = {{"RPLLCLKOUT", -1, -1}};
const PAD_BITS kPadBitsClock[] = {{"RLVDSIE", -1, -1}, {"RINBUF", 0, 1}, {"RSSTL2IE", -1, -1}, {"RPCI", -1, -1}};

void pad_bits(RBA_OUT& o, const char* type, const std::string& pad, const PAD_BITS* bits, std::size_t count,
              long long& address) {
  for (std::size_t i = 0; i < count; ++i) {
    const PAD_BITS& b = bits[i];
    for (int k = b.first; k <= b.last; ++k) {
      o.record(type, {0, 0}, address++).t("x").t(pad.c_str());
      if (k < 0)
        o.t(b.name);
      else
        o.tn(b.name, k);
      o.end();
    }
  }
}

void write_io_cff(RBA_OUT& o, const LAYOUT& d) {
  long long address = 5000000;
  const std::size_t shared = sizeof(kPadBitsShared) / sizeof(kPadBitsShared[0]);
  for (const IO_CELL& c : d.io_cells) {
    if (c.vertical) continue;
    pad_bits(o, "IOH_CFF", pad_name(c), kPadBitsShared, shared, address);
    pad_bits(o, "IOH_CFF", pad_name(c), kPadBitsHorizontal, 2, address);
  }
  for (int k = 0; k < kClockPadPairs; ++k)
    for (const char* side : {"p", "n"})
      pad_bits(o, "IOH_CFF", "CLK" + std::to_string(k) + side, kPadBitsClock, 4, address);
  for (const IO_CELL& c : d.io_cells) {
    if (!c.vertical) continue;
    pad_bits(o, "IOV_CFF", pad_name(c), kPadBitsShared, shared, address);
    pad_bits(o, "IOV_CFF", pad_name(c), kPadBitsVertical, 1, address);
  }
  for (int k = 10; k <= 12; ++k) o.record("VR_TEST", {0, 0}, address++).tn("CSR", k).end();
  for (int k = 0; k <= 9; ++k) o.record("VR_TRIM", {0, 0}, address++).tn("CSR", k).end();
  static const char* const kOctBits[] = {"RDFTMUXSEL", "RPWRDN",   "RTEST",       "RSHIFT",      "ROCTDONE",
                                         "RCLRUSRINV", "ROCTUSR",  "RSELLVREFUP", "RSELLVREFDN", "RSHIFTVREF",
                                         "RADDRUP0",   "RADDRUP3", "RADDRDN0",    "RADDRDN3",    "RCLKDIV",
                                         "RDIVSEL",    "REXTRA1"};
  for (int i = 0; i < 4; ++i)
    for (const char* bit : kOctBits) o.record("OCT_CFF", d.octs[i], address++).t("x").tn("OCT", i).t(bit).end();
}

// ---------------------------------------------------------------- MEAB lines

// Every input of the MEAB: signal name and input number (the reader's cache index order).
struct MEAB_INPUT {
  const char* signal;
  int first, last;
};
const MEAB_INPUT kMeabInputs[] = {
    {"B_ADDR", 0, 7},  {"B_ADD", 10, 12}, {"A_ADDR", 0, 7}, {"A_ADDR", 12, 12}, {"BE", 0, 3},
    {"NADDSTL", 0, 1}, {"DINA", 0, 17},   {"DINB", 0, 17},  {"E_CLK", 0, 1},    {"E_CLR", 0, 1},
    {"E_CLKEN", 0, 3}, {"E_RE", 0, 1},    {"E_WE", 0, 1},
};
// Six triples (18 of the 52 lines): more than half and fewer than three quarters of an
// input's lines stay holes, as the MEAB's hole check wants.
constexpr int kMeabTriples = 6;

// SW_M_CORE_CTL bits that set a group or are consumed; the power-down bits add defaults.
const char* const kMeabCoreCtlNames[] = {
    "RDFTMODEA", "RDFTMODEB",  "RMOD2_4K",    "RTRUEDUAL",   "RACLREN0",    "RACLREN1",  "RBCLREN0",  "RBCLREN1",
    "RACLRSEL0", "RBCLRSEL0",  "RCLRSEL1",    "RCLRSEL2",    "RCLRSEL3",    "RCLRSEL4",  "RACLKSEL0", "RBCLKSEL0",
    "RCLKINSEL", "RDCLKINSEL", "RCORECLKSEL", "RAASYNCHSEL", "RBASYNCHSEL", "RWKPRECHG", "T2D11",     "T0D16",
    "T1D16",     "T2D16",      "N2D2",        "N0D3",        "N1D3",        "N2D3",      "N1D16",     "RWKWRITE0",
};
const int kMeabTimerNumbers[] = {0, 1, 2, 11, 12, 17, 18};
const char* const kMeabSecNames[] = {
    "RINSEL0",  "RINSEL1",  "RINSEL12", "RINSEL13", "RINSEL2", "RINSEL5",  "RINSEL3",  "RINSEL6",  "RINSEL4",
    "RINSEL7",  "RINSEL18", "RINSEL19", "RINSEL8",  "RINSEL9", "RINSEL14", "RINSEL15", "RINSEL10", "RINSEL11",
    "RINSEL16", "RINSEL17", "RINV0",    "RINV1",    "RINV2",   "RINV3",    "RINV4",    "RINV5",    "RINV6",
    "RINV9",    "RINV7",    "RINV10",   "RINV8",    "RINV11",  "RFIFO0",   "RFIFO1",   "RFIFO2",   "RFIFO3",
    "RFIFO4",   "RFIFO5",   "RFIFO6",   "RFIFO7",   "RFIFO8",  "RFIFO9",   "RNLABDFT", "N7D0",
};

enum MEAB_PHASE {
  kMeabLeim1,
  kMeabLeim2A,
  kMeabLeim2B,
  kMeabCoreCtl,
  kMeabSec,
  kMeabClkmux,
  kMeabClkmuxCore,
  kMeabEram,
  kNumMeabPhases
};

void write_meab_phase(RBA_OUT& o, MEAB_PHASE phase, PLACE at, bool first_block) {
  long long address = 10000 * phase;
  switch (phase) {
    case kMeabLeim1:
    case kMeabLeim2A:
    case kMeabLeim2B:
      for (const MEAB_INPUT& input : kMeabInputs) {
        for (int number = input.first; number <= input.last; ++number) {
          if (phase != kMeabLeim1) {
            o.record(phase == kMeabLeim2A ? "SW_M_LEIM_2A" : "SW_M_LEIM_2B", at, address++).n(number).t(input.signal);
            o.t(phase == kMeabLeim2A ? "MXA0 LEIM0 BUF MXA1 MXA_D INV 0" : "MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0").end();
            continue;
          }
          for (int t = 0; t < kMeabTriples; ++t) {
            o.record("SW_M_LEIM_1", at, address++).n(number).t(input.signal);
            for (int k = 0; k < 3; ++k) o.tn("PIA", 3 * t + k).tn("MXA", k);
            o.n(0).end();
          }
        }
      }
      break;
    case kMeabCoreCtl:
      // Write modes 0-5 of both ports, the usage-mode clear enables 1-8, the timers.
      for (int s = 0; s < 6; ++s) o.record("SW_M_CORE_CTL", at, address++).tn("RAMODE", s).end();
      for (int s = 0; s < 6; ++s) o.record("SW_M_CORE_CTL", at, address++).tn("RBMODE", s).end();
      for (int s = 1; s <= 8; ++s) o.record("SW_M_CORE_CTL", at, address++).tn("RCLREN", s).end();
      for (const char* name : kMeabCoreCtlNames) o.record("SW_M_CORE_CTL", at, address++).t(name).end();
      for (int s : kMeabTimerNumbers) o.record("SW_M_CORE_CTL", at, address++).tn("RATIMER", s).end();
      for (int s : kMeabTimerNumbers) o.record("SW_M_CORE_CTL", at, address++).tn("RBTIMER", s).end();
      if (first_block) {
        for (int s = 0; s < 3; ++s) o.record("SW_M_CORE_CTL", at, address++).tn("RAPDWN", s).end();
        for (int s = 0; s < 3; ++s) o.record("SW_M_CORE_CTL", at, address++).tn("RBPDWN", s).end();
      }
      break;
    case kMeabSec:
      for (const char* name : kMeabSecNames) o.record("SW_M_SEC", at, address++).t(name).end();
      break;
    case kMeabClkmux:
    case kMeabClkmuxCore: {
      // Sources 0-5 are settings 2-7 of the sized fast muxes (fast-mux term 6: 8 bits).
      static const char* const kClk[] = {"LABCLKA", "LABCLKB", "LABCLKC"};
      static const char* const kCore[] = {"LABCLKD", "LABCLKE", "LABCLKF", "LABCLKG", "LABCLKH"};
      const bool core = phase == kMeabClkmuxCore;
      const char* const* names = core ? kCore : kClk;
      const int count = core ? 5 : 3;
      for (int c = 0; c < count; ++c)
        for (int s = 0; s < 6; ++s)
          o.record(core ? "SW_M_CLKMUX_CORE" : "SW_M_CLKMUX", at, address++).t(names[c]).tn("SRC", s).end();
      break;
    }
    case kMeabEram:
      for (int col = 0; col < kMeabContentCols; ++col)
        for (int row = 0; row < kMeabContentRows; ++row) o.record("SW_M_ERAM", at, address++).n(col).n(row).end();
      break;
    case kNumMeabPhases:
      break;
  }
}

// ---------------------------------------------------------------- MAC lines

// LEIM mux ids 0-41 (21 is read and dropped by the reader). The three index caches are
// shared by mux ids of equal remainder mod 3, so every input uses the same ten triples
// (LAB lines 0-29): 30 of the 60 lines stay holes, at most half plus one as the MAC wants.
constexpr int kMacMuxIds = 42;
constexpr int kMacTriples = 10;
const char* const kMacSlctNames[] = {"RIDIREGA", "RIDIREGB", "RSPLIT", "RIUREGX", "RIUREGY",
                                     "RILREGX",  "RILREGY",  "ROLREG", "ROUREG"};
const char* const kMacSecNames[] = {"RPICLR",   "RNCE",  "RSMUXGCK", "RPICLK",
                                    "RSMUXGCR", "RPICE", "RPISIGNX", "RPISIGNY"};

enum MAC_PHASE { kMacLeim1, kMacLeim2A, kMacLeim2B, kMacSlct, kMacSec, kMacClkmux, kNumMacPhases };

void write_mac_phase(RBA_OUT& o, MAC_PHASE phase, PLACE at, bool first_block) {
  long long address = 30000 + 1000 * phase;
  switch (phase) {
    case kMacLeim1:
      for (int id = 0; id < kMacMuxIds; ++id) {
        for (int t = 0; t < kMacTriples; ++t) {
          o.record("SW_D_LEIM_1", at, address++).n(id).t("D_IN");
          for (int k = 0; k < 3; ++k) o.tn("LAB_LINE", 3 * t + k).tn("MXA", k);
          o.n(0).end();
        }
      }
      break;
    case kMacLeim2A:
    case kMacLeim2B:
      for (int id = 0; id < kMacMuxIds; ++id) {
        o.record(phase == kMacLeim2A ? "SW_D_LEIM_2A" : "SW_D_LEIM_2B", at, address++).n(id).t("D_IN");
        o.t(phase == kMacLeim2A ? "MXA0 LEIM0 BUF MXA1 MXA_D INV 0" : "MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0").end();
      }
      break;
    case kMacSlct:
      for (int r = 0; r < 18; ++r) o.record("SW_D_SLCT", at, address++).tn("RIPIX", r).end();
      for (int r = 0; r < 18; ++r) o.record("SW_D_SLCT", at, address++).tn("RIPIY", r).end();
      for (const char* name : kMacSlctNames) o.record("SW_D_SLCT", at, address++).t(name).end();
      break;
    case kMacSec:
      for (const char* name : kMacSecNames) o.record("SW_D_SEC", at, address++).t(name).end();
      if (first_block) o.record("SW_D_SEC", at, address++).t("RDFT").end();  // the MAC's default bit
      break;
    case kMacClkmux:
      // Sources 0-5 are settings 1-6 of the seven-setting fast muxes.
      for (int s = 0; s < 6; ++s) o.record("SW_D_CLKMUX", at, address++).t("LABCLKA").tn("CLK", s).end();
      for (int s = 0; s < 6; ++s) o.record("SW_D_CLKMUX", at, address++).t("LABCLKB").tn("CLK", s).end();
      o.record("SW_D_CLKMUX", at, address++).t("NOTUSED0 CLK0").end();
      break;
    case kNumMacPhases:
      break;
  }
}

// ---------------------------------------------------------------- clock spine

void write_clock_spine(RBA_OUT& o, const LAYOUT& d) {
  long long address = 2000000;
  const PLACE none = {0, 0};
  // Power-down bits: ten default bits per clock buffer, and bit 10 of each corner PLL's
  // feedback (sources PLLFB1-4).
  for (const CLOCK_BUFFER& b : d.clock_buffers)
    for (int bit = 0; bit < 10; ++bit)
      o.record("C_SP_PWRDN", none, address++).tn("PWRDN", bit).tn("GCLK", b.network_index).end();
  for (int corner = 1; corner <= 4; ++corner)
    o.record("C_SP_PWRDN", none, address++).t("PWRDN10").tn("PLLFB", corner).end();
  o.record("C_SP_PWRDN", none, address++).t("PWRDN10 GND").end();
  // Row clocks per row, IO clocks per column.
  for (int y = 1; y <= d.n; ++y) o.record("C_SP_ROWCLK_1", {0, y}, address++).t("R0 R1 R2 R3 R4 R5 R6 R7 R8").end();
  for (int y = 1; y <= d.n; ++y)
    o.record("C_SP_ROWCLK_2", {0, y}, address++).tn("ROW", y).t(y % 2 == 0 ? "VSS" : "CLK0").end();
  for (int x = 1; x <= d.n; ++x) o.record("C_SP_VIOCLK_1", {x, 0}, address++).t("V0 V1 V2 V3 V4 V5 V6 V7 V8").end();
  for (int x = 1; x <= d.n; ++x)
    o.record("C_SP_VIOCLK_2", {x, 0}, address++).tn("VIO", x).t(x % 2 == 0 ? "VSS" : "CLK0").end();
  for (const CLOCK_BUFFER& b : d.clock_buffers) o.record("C_GCLK_DQS", {b.x, b.y}, address++).t("D0 D1 D2").end();
  // Per clock buffer, at its place on its edge.
  for (const CLOCK_BUFFER& b : d.clock_buffers) {
    const PLACE at = {b.x, b.y};
    o.record("C_GCLK_MUX", at, address++).tn("RMXCTL", 2 * b.position).end();
    o.record("C_GCLK_MUX", at, address++).tn("RMXCTL", 2 * b.position + 1).end();
    for (const char* name : {"RPSTAMBLE", "RTSTENOUT", "RPIENOUT", "RENOUTCTRL", "RSELDQS"})
      o.record("C_GCLK_MUX", at, address++).tn(name, b.position).end();
  }
  for (const CLOCK_BUFFER& b : d.clock_buffers)
    for (int bit = 0; bit < 3; ++bit)
      o.record("C_GCLK_SEL", {b.x, b.y}, address++).t("SEL").n(b.position).tn("SEL", bit).end();
  for (const CLOCK_BUFFER& b : d.clock_buffers)
    for (int bit = 0; bit < 5; ++bit)
      o.record("C_DQS_DELAY", {b.x, b.y}, address++).tn("DLY", 5 * b.position + bit).end();
  for (int k = 0; k < 4; ++k) o.record("C_DFT", none, address++).tn("DFT", k).end();
  // Feedback power-down of the PLL of each edge (the middle of the edge names it).
  const int mid = 2 + (d.n - 2) / 2;
  for (PLACE at : {PLACE{0, mid}, PLACE{d.max_x, mid}, PLACE{mid, d.max_y}, PLACE{mid, 0}})
    o.record("C_FB_PWRDN", at, address++).t("FB").end();
  for (int k = 0; k < 4; ++k) o.record("C_PLL_MUX", none, address++).t("P0 P1").end();
  for (int k = 0; k < 4; ++k) o.record("C_RPLL_MUX", none, address++).t("P0 P1").end();
}

// ---------------------------------------------------------------- control block

void write_control_block(RBA_OUT& o) {
  long long address = 3000000;
  const PLACE none = {0, 0};
  // The twelve inputs by (row, index); one index cache and one LEIM record serve them all,
  // so all share the five triples of wires 0-14.
  static const int kInputs[][2] = {{3, 0}, {3, 1}, {0, 2}, {0, 1}, {0, 3}, {1, 1},
                                   {1, 3}, {1, 0}, {2, 1}, {2, 0}, {1, 2}, {0, 0}};
  for (const auto& input : kInputs) {
    for (int t = 0; t < 5; ++t) {
      o.record("CB_LEIM_1", none, address++).n(input[1]).t("CB");
      for (int k = 0; k < 3; ++k) o.tn("LABR", 3 * t + k).tn("MX", k);
      o.n(input[0]).end();
    }
  }
  for (const auto& input : kInputs)
    o.record("CB_LEIM_2A", none, address++).n(input[1]).t("CB MX0 LEIM BUF MX1 MXD INV").n(input[0]).end();
  for (const auto& input : kInputs)
    o.record("CB_LEIM_2B", none, address++).n(input[1]).t("CB MX2 LEIM BUF MXD LEIM BUF").n(input[0]).end();
  o.record("WB_SEL", none, address++).t("WB0").end();
  for (int bit = 0; bit < 12; ++bit) o.record("CBI_INV", none, address++).tn("CBI_INV", bit).end();
}

// ---------------------------------------------------------------- PLL configuration bits

void write_pll_bits(RBA_OUT& o, PLACE at) {
  long long address = 0;  // PLL-relative
  auto bits = [&](const char* name, int first, int last, const char* field) {
    for (int b = first; b <= last; ++b) o.record("SW_P_CFF", at, address++).tn(name, b).t(field).end();
  };
  auto bit = [&](const char* name, const char* field) { o.record("SW_P_CFF", at, address++).t(name).t(field).end(); };
  bit("CR_PLLEN", "PLL_ENABLE");
  bits("RHI", 0, 8, "COUNTER_M");
  bits("RLO", 0, 8, "COUNTER_M");
  bits("RHI", 0, 8, "COUNTER_N");
  bits("RLO", 0, 8, "COUNTER_N");
  bits("CRPRST", 0, 10, "COUNTER_M");
  bits("SEL", 0, 1, "COUNTER_M");
  static const char* const kOutputCounters[] = {"COUNTER_C0", "COUNTER_C1", "COUNTER_C2", "COUNTER_C3", "COUNTER_C4"};
  for (const char* counter : kOutputCounters) {
    bits("RHI", 0, 8, counter);
    bits("RLO", 0, 8, counter);
    bits("CRPRST", 0, 10, counter);
    bits("SEL", 0, 1, counter);
  }
  bits("RDLY", 0, 4, "COUNTER_M");
  bits("RDLY", 0, 4, "COUNTER_N");
  for (const char* counter : kOutputCounters) bits("RDLY", 0, 4, counter);
  bits("CR_CM", 0, 1, "VCO_RANGE");
  for (int b : {0, 1, 4, 5}) o.record("SW_P_CFF", at, address++).tn("CR_LFD", b).t("VCO_RANGE").end();
  bits("CR_VR", 0, 5, "REGULATOR");
  bits("CR_T", 0, 0, "REGULATOR");
  bit("CR_PFDEN", "PFD");
  bit("CSRLCKTEST", "LOCK");
  bits("CR_BIT", 0, 1, "SELF_RESET");
  bits("CSRUNLCK", 0, 2, "UNLOCK_FILTER");
  bits("CSRLCK", 0, 11, "LOCK_FILTER");
  bits("CR_TCLK", 0, 0, "TEST_CLOCK");
  bits("CRENABLE", 0, 7, "VCO_PHASE");
  bits("CR_ENVCOP", 0, 7, "VCO_PHASE");
  for (int b : {0, 1, 2, 3, 4, 5, 7}) o.record("SW_P_CFF", at, address++).tn("CR_SO", b).t("SO").end();
  bits("CR_LOCK", 0, 3, "LOCK_WINDOW");
  bit("CRBYPASS", "VCO_DIVIDE");
  bits("CRDLY", 0, 2, "REFCLK_DELAY");
  bits("CRDLY", 0, 2, "FBCLK_DELAY");
  bits("SEL", 0, 1, "FBMUX");
  bit("CR_FB", "FBMUX");
  bits("CR_CP", 0, 2, "CHARGE_PUMP");
  bits("CR_LFR", 0, 4, "LOOP_FILTER");
  bits("CR_LFC", 0, 1, "LOOP_FILTER");
  bits("CR_IN", 0, 15, "INPUT_INVERT");
}

// ---------------------------------------------------------------- the RBA file

void write_block_row(TEXT_WRITER& w, const char* name, PLACE at, const unsigned (&v)[6]) {
  w.text(name);
  w.ch(' ');
  w.number(at.x);
  w.ch(' ');
  w.number(at.y);
  for (unsigned value : v) {
    w.ch(' ');
    w.number(value);
  }
  w.ch('\n');
}

long long write_rba(TEXT_WRITER& w, const LAYOUT& d) {
  RBA_OUT o(w);
  w.text("# Synthetic VESKA RBA file of fabgen_bench_gen_veska (see bench/README.md).\n");
  w.text("$VERSION\nLAB 1.0\nPLL 1.0\nGENERATOR fabgen_bench_gen_veska N=");
  w.number(d.n);
  w.text("\n$BLOCKS\n");
  // Block base addresses: one frame range per block, in place order.
  unsigned base = 0;
  for (const PLACE& p : d.labs) write_block_row(w, "L", p, {base += 1000, 0, 36, 40, 0, 0});
  for (const PLACE& p : d.meabs) write_block_row(w, "M", p, {base += 1000, 0, 24, 40, 0, 0});
  for (const PLACE& p : d.macs) write_block_row(w, "D", p, {base += 1000, 0, 24, 40, 0, 0});
  for (int kind : {51, 50}) {
    for (const CLOCK_BUFFER& b : d.clock_buffers)
      if (b.kind == kind)
        write_block_row(w, kind == 51 ? "VCLKMUX" : "HCLKMUX", {b.x, b.y}, {base += 100, 0, 0, 0, 0, 0});
  }
  write_block_row(w, "CB", {d.max_x / 2, 0}, {base += 100, 0, 0, 0, 0, 0});
  for (int y = 1; y <= d.n; ++y) write_block_row(w, "IH", {0, y}, {base += 100, 0, 0, 0, 0, 0});
  for (int x = 1; x <= d.n; ++x) write_block_row(w, "IV", {x, 0}, {base += 100, 0, 0, 0, 0, 0});
  for (const PLACE& p : d.plls) write_block_row(w, "PLLINT", p, {base += 100, 0, 0, 0, 0, 0});
  for (const PLACE& p : d.plls) write_block_row(w, "PLLCFF", p, {0, 0, 0, 0, base += 400, 64});
  w.text("$TABLES\n");
  for (int i = 0; i < 8; ++i) {
    w.text("WB_BUF ");
    w.number(i);
    w.ch(' ');
    w.number(i + 1);
    w.ch('\n');
  }
  for (int i = 0; i < 4; ++i) w.text("C_GCLK_DEC 0 1 2 3 4 5 6 7\n");
  for (int i = 0; i < 4; ++i) w.text("C_GCLK 0 1 2 3 4 5 6\n");
  for (int i = 0; i < 4; ++i) w.text("WB_MUX 0 1 2 3 4 5\n");

  w.text("$CRAM\n");
  for (int phase = 0; phase < kNumLabPhases; ++phase)
    for (std::size_t i = 0; i < d.labs.size(); ++i)
      write_lab_phase(o, static_cast<LAB_PHASE>(phase), d.labs[i], i == 0);
  write_io_cram(o, d);
  for (int phase = 0; phase < kNumMeabPhases; ++phase)
    for (std::size_t i = 0; i < d.meabs.size(); ++i)
      write_meab_phase(o, static_cast<MEAB_PHASE>(phase), d.meabs[i], i == 0);
  for (int phase = 0; phase < kNumMacPhases; ++phase)
    for (std::size_t i = 0; i < d.macs.size(); ++i)
      write_mac_phase(o, static_cast<MAC_PHASE>(phase), d.macs[i], i == 0);
  write_clock_spine(o, d);
  write_control_block(o);

  w.text("$CFF\n");
  for (const PLACE& p : d.plls) write_pll_bits(o, p);
  write_io_cff(o, d);
  return o.records();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fabgen_bench_gen_veska PREFIX N   (writes PREFIX.json and PREFIX.rba; N >= 10)\n");
    return 2;
  }
  long n = 0;
  if (!gen_parse_size(kTool, argv[2], 10, 2000, n)) return 2;
  const LAYOUT layout = make_layout(static_cast<int>(n));
  const std::string prefix = argv[1];
  long long records = 0;
  if (!gen_write_file(kTool, prefix + ".json", [&](TEXT_WRITER& w) { write_device(w, layout); })) return 2;
  if (!gen_write_file(kTool, prefix + ".rba", [&](TEXT_WRITER& w) { records = write_rba(w, layout); })) return 2;
  std::fprintf(stderr,
               "fabgen_bench_gen_veska: %s.json, %s.rba: %ld x %ld cells, %zu LABs, %zu MEABs, %zu MACs, "
               "%zu clock buffers, 4 PLLs; %lld $CRAM/$CFF lines\n",
               prefix.c_str(), prefix.c_str(), n + 2, n + 2, layout.labs.size(), layout.meabs.size(),
               layout.macs.size(), layout.clock_buffers.size(), records);
  return 0;
}
