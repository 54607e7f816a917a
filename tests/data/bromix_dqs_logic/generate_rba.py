#!/usr/bin/env python3
"""Writes bromix_dqs_logic.rba: the small BROMIX example's sections with the DQS logic and
leveling lines of bromix_dqs_logic.json added.

The die is 20 x 12. Its DQS logic blocks: two in the left IO row (pads PAD0A01 at (0, 4)
and PAD0A02 at (0, 8), bank 1A), one in the bottom row (pad PAD0A03 at (6, 0), bank 3C,
named from its neighbour at (7, 0)) and an extra block of bank 3C. The leveling blocks of
banks 1A (left) and 3C (bottom) sit at software (1, 6) and (8, 1). The address map gives
every such software position the device position of the same numbers.

Every first-stage LEIM of an interface instance names 36 of the 48 horizontal LAB lines
(12 left unreached) or 11 of the 33 vertical ones (22 left unreached), as the fill-in
expects. Run from this directory: python3 generate_rba.py > bromix_dqs_logic.rba
"""

X_EXTENT, Y_EXTENT = 20, 12

DQS_INPUTS = (["NUPDATE", "NDIN", "NPOSTAMBLE0", "NPOSTAMBLE1", "NOCT0", "NOCT1"] +
              ["NCORE_IN%d" % i for i in range(6)] + ["NUPDTEN_CORE"] + ["NEN%d" % i for i in range(7)])
DQS_CLOCKS = ["IOEHR_RSC_CLK", "OCT_HR_CLK", "CORE_CLK"]
LEVELING_CLOCKS = ["RSC_CLK", "DQ_CLK", "DQS_CLK"]


def head(x, y):
    """The DQS logic name of the block whose mirrored row and column are the place (x, y)."""
    return "DQS1R%dC%d" % (Y_EXTENT - y - 1, X_EXTENT - x - 1)


# Interface instances: (row kind, RBA x, RBA y, software x, y, functions, clock-mux nodes).
HIO, VIO = "H", "V"
BLOCKS = [
    (HIO, 0, 40, 0, 4, [head(0, 4) + "_" + n for n in DQS_INPUTS], [head(0, 4) + "_" + c for c in DQS_CLOCKS]),
    (HIO, 0, 80, 0, 8, [head(0, 8) + "_" + n for n in DQS_INPUTS], [head(0, 8) + "_" + c for c in DQS_CLOCKS]),
    (VIO, 70, 0, 7, 0, ["DQS2" + head(7, 0)[4:] + "_" + n for n in DQS_INPUTS],
     ["DQS2" + head(7, 0)[4:] + "_" + c for c in DQS_CLOCKS]),
    (HIO, 10, 60, 1, 6, [], ["RWLVLR_%s1A" % c for c in LEVELING_CLOCKS]),
    (VIO, 80, 10, 8, 1, [], ["RWLVLR_%s3C" % c for c in LEVELING_CLOCKS]),
]

address = [20000]


def line(prefix, rba_x, rba_y, x, y, rest):
    address[0] += 1
    return "%s %d %d %d %d 0 %d %s" % (prefix, rba_x, rba_y, x, y, address[0], rest)


def first_stage_triples(kind):
    if kind == HIO:
        return [("LAB%d" % (3 * i), "LAB%d" % (3 * i + 1), "LAB%d" % (3 * i + 2)) for i in range(12)]
    return [("LAB0", "LAB1", "LAB2"), ("LAB3", "LAB4", "LAB5"), ("LAB6", "LAB7", "LAB8"), ("LAB9", "LAB10", "VCC")]


def cram_lines():
    clkmux, leim1, leim2 = [], [], []
    for kind, rba_x, rba_y, x, y, inputs, clocks in BLOCKS:
        node_prefix = "HCLKMXIN" if kind == HIO else "VCLKMXIN"
        # Each clock: its clock-mux input (setting 0, also naming the node that its LEIM
        # drives) and one clock line.
        for k, clock in enumerate(clocks):
            node = node_prefix + str(k)
            clkmux.append(line("I%s_CLKMUX" % kind, rba_x, rba_y, x, y, "%s %s" % (clock, node)))
            clkmux.append(line("I%s_CLKMUX" % kind, rba_x, rba_y, x, y, "%s %sCLK%d" % (clock, kind, k + 2)))
        destinations = inputs + [node_prefix + str(k) for k in range(len(clocks))]
        for dest in destinations:
            for lab in first_stage_triples(kind):
                leim1.append(line("I%s_LEIM_1" % kind, rba_x, rba_y, x, y,
                                  "0 %s N0 %s N1 %s N2 %s 0" % (lab[0], lab[1], lab[2], dest)))
            for node in range(3):
                leim2.append(line("I%s_LEIM_2" % kind, rba_x, rba_y, x, y, "0 N%d %s 0" % (node, dest)))
    return clkmux + leim1 + leim2


# The function name of each DQS logic CFF bit (BROMIX: bits 0 to 131 and 137 to 143).
CFF_NAMES = {0: "RPSTAMBLE", 1: "RDQSSEL", 4: "RDQSBYP", 5: "RLOWNHIGH", 6: "RNLATCHBYP", 22: "RDLY_SEL",
             23: "RORSC_RSC", 24: "RORSC_DQ", 25: "RORSC_DQS", 38: "RDQ_SEL", 39: "RPDOWN", 40: "RPINVT_EN",
             51: "RORSC_PST", 52: "RPDOWN_0CLK", 53: "RHRCLK_SEL", 54: "RRECSSCLK_SEL", 57: "NA", 60: "RRSCBYP",
             61: "RHRBYP", 62: "RDIVCLK_INV_SEL", 63: "RHRRSCCLK_INV_SEL", 64: "RDINVSEL", 65: "ROCT_HR_SEL",
             66: "ROCT_1TALIGN_CRAM", 67: "ROCT_1TALIGN_SEL", 68: "ROCT_LEVELING_SEL", 69: "ROCT_HALFT_SEL",
             72: "ROCT_BYPASS_VAL", 73: "RT11_SEL", 77: "RT10_SEL", 81: "RT9_SEL", 86: "RDIVCLK_PHASE_SEL",
             87: "RDIVCLK_PHASE_VAL", 88: "RDFT_SEL", 91: "RSC_SEL", 92: "NA", 93: "NA", 94: "NA", 95: "NA",
             96: "ROCT0_INV_SEL", 97: "ROCT1_INV_SEL", 98: "RPSTAMBLE0_INV_SEL", 99: "RPSTAMBLE1_INV_SEL",
             102: "ROCTDLYBYP", 103: "ROCTDLY_SEL", 104: "RPSTDLYBYP", 105: "RPSTDLY_SEL", 106: "RADDI",
             107: "RPINV_RSCCLK", 108: "RPINV_PSTCLK", 109: "RPINV_DQCLK", 110: "RPINV_DQSCLK",
             111: "RRSCCLK_INV_SEL", 112: "RPSTCLK_INV_SEL", 113: "RDQCLK_INV_SEL", 114: "RDQSCLK_INV_SEL",
             115: "RDIV2_SEL", 116: "RCLKINVSEL", 117: "RUPDATEINVSEL", 127: "RDQS_IO_CLKSEL", 128: "RPINV_IOEHR",
             129: "RPINV_OCTHR", 130: "RDFTSC_SEL2", 131: "RDFTSC_SEL3"}
CFF_RUNS = [(2, 3, "RMUXSEL"), (7, 8, "RUPDTENSEL"), (9, 10, "RDQSSET_SEL"), (11, 13, "RPHOFFSET_SEL"),
            (14, 17, "RDQSDEL"), (18, 21, "RDFTSEL"), (26, 29, "RRSCCLK_SEL"), (30, 33, "RDQCLK_SEL"),
            (34, 37, "RDQSCLK_SEL"), (41, 46, "RPINVT"), (47, 50, "RPSTCLK_SEL"), (55, 56, "RDIVCLK"),
            (58, 59, "RTORHT"), (70, 71, "ROCT_BYPASS_SEL"), (74, 76, "RT11_DELAY"), (78, 80, "RT10_DELAY"),
            (82, 85, "RT9_DELAY"), (89, 90, "RDFTSC_SEL"), (100, 101, "RDQS_SEL"), (118, 124, "RENINVSEL"),
            (125, 126, "ROCT_BYPASS_SEL"), (137, 143, "NA")]
for first, last, literal in CFF_RUNS:
    for bit in range(first, last + 1):
        CFF_NAMES[bit] = literal + ("" if literal == "NA" else str(bit - first))


def cff_lines():
    out = []
    address[0] = 40000
    # Pad token (the pad name without the "A0" before its last character), or VSS with the
    # bank and number of an extra block.
    blocks = [("IRH_DCD_DQS", "0 PAD01 -"), ("IRH_DCD_DQS", "0 PAD02 -"), ("IRV_DCD_DQS", "0 PAD03 -"),
              ("IRV_DCD_DQS", "1 VSS 3C")]
    for prefix, pad in blocks:
        for bit in sorted(CFF_NAMES):
            out.append(line(prefix, 0, 0, 0, 0, "DQSBIT%d %s %s" % (bit, CFF_NAMES[bit], pad)))
    for x, y in ((1, 6), (8, 1)):
        for bit in range(5):
            out.append(line("DDR_CFF_LEV", 0, 0, x, y, "LEVBIT%d" % bit))
    return out


def main():
    with open("../../../examples/bromix_small.rba") as example:
        text = example.read()
    tables = "\n".join([
        "# DQS logic blocks and leveling blocks: each software position to the same device position",
        "ADDR_MAP_T 19 DQSL0 7 19", "ADDR_MAP_T 19 DQSL1 3 19", "ADDR_MAP_T 18 LEVL 5 18",
        "ADDR_MAP_B 12 DQSB0 11 12", "ADDR_MAP_B 13 DQSB1 11 13", "ADDR_MAP_B 11 LEVB 10 11", ""])
    text = text.replace("ADDR_MAP_L ", tables + "ADDR_MAP_L ", 1)
    cram = "# DQS logic and leveling interface lines\n" + "\n".join(cram_lines()) + "\n"
    text = text.replace("# name RBA_X RBA_Y X Y Z ADDRESS ...: check lines", cram + "# check lines", 1)
    cff = "# DQS logic and leveling bits\n" + "\n".join(cff_lines()) + "\n"
    text = text.rstrip("\n") + "\n" + cff
    text = text.replace("# A small BROMIX RBA file (see README.md)", "# A small BROMIX RBA file with DQS logic", 1)
    print(text, end="")


main()
