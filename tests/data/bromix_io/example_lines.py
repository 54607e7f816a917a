#!/usr/bin/env python3
"""Writes the IO lines of examples/bromix_small.rba: in "$CRAM" three blocks, each after the
file's other lines of its kind (clock-mux lines, first-stage and second-stage LEIM lines; the
IO reader takes every line of one kind before the next kind), before the first memory line;
in "$CFF" one block (DCD configuration, CFFCFG and CFFLVD lines) after the PLL lines. Each
block starts with a comment line. Run it again after a change: it replaces its own lines (its
comment lines, and the lines of its kinds whose address is in its own range) and leaves the
rest of the file as it is.

The first stages meet every expected count of the IO reader's fill-in, with the example's 36
"HIOR" and 40 "VIO" LAB lines:
- every horizontal IO input (HIO, clock and negative clock pads) and every LVDS PLL input
  has its own index cache and reaches all 36 lines through 12 triples: 12 settings, 0 holes;
- every general PLL input reaches lines 0-23 through 8 triples: 8 settings, 16 holes;
- the vertical rows' cells share one cache per input kind and one line map per group; each of
  the three VIO pads sets 5 level-0 settings of each group, and together they reach 40 less
  the group's expected holes (12 for the data inputs, 20 for the enables and clears, 6 for
  the register clocks but the second output clock, 0 for that one).
The register clocks are reached through clock-mux nodes: a clock-mux line names the node
("HCLKMX<k>", "VCLKMX<k>") together with the cell's clock port at the line's RBA place, and
the LEIM lines of the node at that place reach the port.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLE = os.path.join(HERE, "..", "..", "..", "examples", "bromix_small.rba")

HIOR_LINES = 36
VIO_LINES = 40
CRAM_MARK = "# IO lines (tests/data/bromix_io/example_lines.py):"
LEIM_1_MARK = "# IO first-stage lines (tests/data/bromix_io/example_lines.py)"
LEIM_2_MARK = "# IO second-stage lines (tests/data/bromix_io/example_lines.py)"
CFF_MARK = "# IO CFF lines (tests/data/bromix_io/example_lines.py):"
# The addresses of this script's lines: "$CRAM" from 60001, "$CFF" from 70001; those of the
# clock-buffer and SERDES/DPA interface lines from 90000.
OWN_ADDRESSES = (range(60000, 80000), range(90000, 200000))
ADDR_MAP_MARK = "# clock-buffer and SERDES/DPA blocks (tests/data/bromix_io/example_lines.py)"


def clock_interface_lines():
    """The address-map rows and "$CRAM" lines that complete the clock-buffer and SERDES/DPA
    interface groups, from tests/data/bromix_clocks/make_fixture.py."""
    path = os.path.join(HERE, "..", "bromix_clocks", "make_fixture.py")
    spec = importlib.util.spec_from_file_location("make_fixture", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.interface_lines()
CRAM_PREFIXES = ("IH_CLKMUX", "IV_CLKMUX", "IH_LEIM_1", "IV_LEIM_1", "IH_LEIM_2", "IV_LEIM_2")
CFF_PREFIXES = ("IRH_DCD_CFG", "IRV_DCD_CFG", "IOH_CFFCFG", "IOV_CFFCFG", "IOH_CFFLVD", "IOV_CFFLVD")

# IO cells: (IO base name, pad letter, port code); the pad is the base name, the port's
# position ("A0", "B0", "B1", "A1") and the letter.
HORIZONTAL_CELLS = [("IO2", "L", 0), ("IO2", "L", 1), ("IO2", "R", 2), ("P0", "L", 2), ("P0", "L", 1)]
VERTICAL_CELLS = [("IO4", "T", 3), ("IO4", "B", 0), ("IO4", "B", 1)]
# PIA inputs of a cell (the output-register enables write both of their groups).
PIA_SIGNALS = ["NIOD0OUT", "NIOD1OUT", "NIOD2OUT", "NIOD3OUT", "NACLR", "NSCLR", "NCEOUT", "NCEIN", "NOE0", "NOE1"]
# Register clocks: (port signal, clock-mux node number).
CLOCK_PORTS = [("CLKIN", 0), ("CLKOUT0", 1), ("CLKOUT1", 2)]
# The vertical rows' lines reached, by input (40 less the expected holes).
VIO_REACHED = {"NIOD0OUT": 28, "NIOD1OUT": 28, "NIOD2OUT": 28, "NIOD3OUT": 28, "NACLR": 20, "NSCLR": 20,
               "NCEOUT": 20, "NCEIN": 20, "NOE0": 20, "NOE1": 20, "CLKIN": 34, "CLKOUT0": 34, "CLKOUT1": 40}
VIO_SETTINGS_PER_CELL = 5

# PLL inputs, and the PLLs of the example by RBA row and column (counted from 1 in names).
PLL_UNINDEXED = ["PFDEN", "NRESET", "EXTSWITCH", "SCANCLKEN", "UP_DN", "CONF_UPDATE", "PHASE_EN", "SCANCLK",
                 "SCANIN"]
LVDS_PLL = "LRPLLR6C1"
GENERAL_PLL = "TBPLLR23C11"

VCC = None


def triples(reached):
    """Triples of LAB lines reaching lines 0 to reached - 1, the last filled up with VCC."""
    out = []
    for first in range(0, reached, 3):
        out.append(tuple(line if line < reached else VCC for line in range(first, first + 3)))
    return out


def pairs(triple):
    return " ".join(("VCC" if line is VCC else "LAB_%d" % line) + " MXA%d" % node for node, line in enumerate(triple))


class Lines:
    def __init__(self):
        self.clkmux = []
        self.leim_1 = []
        self.leim_2 = []
        self.address = 60000
        self.leim_number = 0

    def next_address(self):
        self.address += 1
        return self.address

    def destination(self, prefix, rba, name, first_stage_triples):
        """First-stage lines of a destination with the given triples, and its three
        second-stage lines."""
        stage = prefix[:2]
        x, y = rba
        number = self.leim_number % 64
        self.leim_number += 1
        for triple in first_stage_triples:
            self.leim_1.append("%s_LEIM_1 %d %d 0 0 0 %d %d %s %s 0" % (stage, x, y, self.next_address(), number,
                                                                         pairs(triple), name))
        for node in range(3):
            self.leim_2.append("%s_LEIM_2 %d %d 0 0 0 %d %d MXA%d %s 0" % (stage, x, y, self.next_address(), number,
                                                                            node, name))


def cram_block():
    lines = Lines()
    # Horizontal cells: every input its own 12 triples over the 36 lines.
    row_triples = triples(HIOR_LINES)
    for j, (base, letter, port) in enumerate(HORIZONTAL_CELLS):
        for signal in PIA_SIGNALS:
            lines.destination("IH", (0, 0), "RHIOREG%s%s%s%d" % (base, letter, signal, port), row_triples)
        for signal, node in CLOCK_PORTS:
            rba = (1, j)
            lines.clkmux.append("IH_CLKMUX %d %d 0 0 0 %d RHIOREG%s%s%s%d HCLKMX%d" % (
                rba[0], rba[1], lines.next_address(), base, letter, signal, port, node))
            lines.destination("IH", rba, "HCLKMX%d" % node, row_triples)
    # Vertical cells: cell j takes 5 triples of its input's list, from 5 j on (round).
    for j, (base, letter, port) in enumerate(VERTICAL_CELLS):
        def cell_triples(signal):
            all_triples = triples(VIO_REACHED[signal])
            return [all_triples[(VIO_SETTINGS_PER_CELL * j + t) % len(all_triples)]
                    for t in range(VIO_SETTINGS_PER_CELL)]
        for signal in PIA_SIGNALS:
            lines.destination("IV", (0, 0), "VIOREG%s%s%s%d" % (base, letter, signal, port), cell_triples(signal))
        for signal, node in CLOCK_PORTS:
            rba = (2, j)
            lines.clkmux.append("IV_CLKMUX %d %d 0 0 0 %d VIOREG%s%s%s%d VCLKMX%d" % (
                rba[0], rba[1], lines.next_address(), base, letter, signal, port, node))
            lines.destination("IV", rba, "VCLKMX%d" % node, cell_triples(signal))
    # PLL inputs: LVDS PLL inputs over all 36 lines, general PLL inputs over lines 0-23.
    lvds = ["%s%s" % (LVDS_PLL, s) for s in PLL_UNINDEXED] + ["%sCLKEN%d" % (LVDS_PLL, k) for k in range(2)] + \
        ["%sCNT_SEL%d" % (LVDS_PLL, k) for k in range(4)]
    general = ["%s%s" % (GENERAL_PLL, s) for s in PLL_UNINDEXED] + ["%sCLKEN%d" % (GENERAL_PLL, k) for k in range(6)] + \
        ["%sCNT_SEL%d" % (GENERAL_PLL, k) for k in range(4)]
    for name in lvds:
        lines.destination("IH", (0, 0), name, row_triples)
    for name in general:
        lines.destination("IV", (0, 0), name, triples(24))

    out = [CRAM_MARK,
           "# clock-mux lines: a cell's register clock port and the node that feeds it (its setting",
           "# in the fast mux is the node's number + 1); first-stage lines: LEIM number, three (LAB",
           "# line, node) pairs, destination, number; second-stage lines: LEIM number, node,",
           "# destination, number"]
    _, clock_clkmux, clock_leim_1, clock_leim_2 = clock_interface_lines()
    return (out + lines.clkmux + clock_clkmux, [LEIM_1_MARK] + lines.leim_1 + clock_leim_1,
            [LEIM_2_MARK] + lines.leim_2 + clock_leim_2)


def cff_block():
    address = [70000]

    def line(prefix, rest):
        address[0] += 1
        return "%s 0 0 0 0 0 %d %s" % (prefix, address[0], rest)

    out = [CFF_MARK,
           "# bit name, IO name (base name and pad letter), port code; CFFLVD lines a fourth token"]
    # DCD configuration bits by the number that ends the name: inversions, a default bit, a
    # two-bit mux, the pin mode and a bit with no group.
    for bit in ("RDCD0", "RDCD2", "RDCD6", "RDCD13", "RDCD80", "RDCD78"):
        out.append(line("IRH_DCD_CFG", "%s IO2L 0" % bit))
    for bit in ("RDCD14", "RDCD50"):
        out.append(line("IRV_DCD_CFG", "%s IO4T 3" % bit))
    # Buffer bits (buffer port codes 0, 1, 3, 4 for A0, B0, B1, A1).
    for bit in ("RPCI", "RPCDN3", "RNDLY1", "RPDLY1", "RPSLEW0", "ROPDRAIN", "RDEBUG0"):
        out.append(line("IOH_CFFCFG", "%s IO2L 0" % bit))
    out.append(line("IOH_CFFCFG", "RAMBH IO2R 3"))
    out.append(line("IOV_CFFCFG", "RPULLUP IO4T 4"))
    # LVDS bits: the pad and its partner, a PLL clock-output pad.
    for bit in ("RLVDSIE0", "RSPLIT0", "RLVDSOE", "RKICK1", "RVOD2", "RTERM0"):
        out.append(line("IOH_CFFLVD", "%s IO2L 0 X" % bit))
    out.append(line("IOH_CFFLVD", "RPLLDAT2 IO2R 2 X"))
    out.append(line("IOV_CFFLVD", "RLVDSOE IO4T 3 X"))
    return out


def first_token(text):
    return text.split()[0] if text.split() else ""


def is_own_line(text, prefixes):
    tokens = text.split()
    return len(tokens) > 6 and tokens[0] in prefixes and tokens[6].isdigit() and \
        any(int(tokens[6]) in own for own in OWN_ADDRESSES)


def drop_own(lines, marks, prefixes):
    """The file without this script's comment lines and lines."""
    kept = []
    in_comment = False
    for text in lines:
        if text in marks:
            in_comment = True
            continue
        if in_comment and text.startswith("#"):
            continue
        in_comment = False
        if is_own_line(text, prefixes):
            continue
        kept.append(text)
    return kept


def after_last(lines, prefixes, fallback):
    """The place after the last line of the given kinds; `fallback` without one."""
    places = [i for i, t in enumerate(lines) if first_token(t) in prefixes]
    return places[-1] + 1 if places else fallback


def main():
    with open(EXAMPLE) as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    lines = drop_own(lines, (CRAM_MARK, LEIM_1_MARK, LEIM_2_MARK), CRAM_PREFIXES)
    # The address-map rows of the clock-buffer and SERDES/DPA blocks end "$TABLES".
    lines = [t for t in lines if t != ADDR_MAP_MARK and not (t.startswith("ADDR_MAP_L ") and " BLK_X" in t)]
    cram = lines.index("$CRAM")
    while cram > 0 and lines[cram - 1].strip() == "":
        cram -= 1
    addr_rows = clock_interface_lines()[0]
    lines[cram:cram] = [ADDR_MAP_MARK] + addr_rows
    memory = next(i for i, t in enumerate(lines) if first_token(t) == "SW_M_LEIM_1")
    clkmux, leim_1, leim_2 = cram_block()
    # Kind by kind, each block after the lines of its kind (else after the previous block).
    at = after_last(lines[:memory], CRAM_PREFIXES[:2], memory)
    lines[at:at] = clkmux
    memory += len(clkmux)
    at = after_last(lines[:memory], CRAM_PREFIXES[2:4], at + len(clkmux))
    lines[at:at] = leim_1
    memory += len(leim_1)
    at = after_last(lines[:memory], CRAM_PREFIXES[4:], at + len(leim_1))
    lines[at:at] = leim_2
    lines = drop_own(lines, (CFF_MARK,), CFF_PREFIXES)
    at = max(i for i, t in enumerate(lines) if first_token(t) == "SW_P_CFF_TB") + 1
    lines[at:at] = cff_block()
    with open(EXAMPLE, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
