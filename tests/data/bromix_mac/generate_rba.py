#!/usr/bin/env python3
"""Wrote the MAC part of examples/bromix_small.rba (as bromix_mac.rba, the RBA file of a
device with the example's two MACs): the frame of a small BROMIX
file and, in "$CRAM", the lines of its MAC blocks.

With 56 LAB lines per MAC the wide first stages have 10 settings and the narrow ones 8.
Every input of one index-cache class (even LEIM IDs and the control letters other than B
and I; odd LEIM IDs, B and I) names the same triples in the same order, so each triple
gets the same setting in every input of its class: the wide inputs reach LAB lines 0-29
(26 holes), the narrow ones 0-23 (32 holes), both within 28 +- 4. After them comes one
line of each other kind. Run it from anywhere: python3 generate_rba.py
"""
import os

NUM_LAB_LINES = 56
WIDE = (NUM_LAB_LINES // 2 + 2) // 3
NARROW = WIDE - 2

HEAD = """\
# The RBA file of bromix_mac.json, written by generate_rba.py: do not edit by hand.
$VERSION
MEAB 1.0
GPLL 2.1
BUILD 7

$BLOCKS
# name RBA_X RBA_Y V1 V2 V3 V4 V5 V6
M 3 2 100 0 24 40 0 0
# the two DSP blocks at (2, 8) and (2, 4): X = RBA_X / 4
D 8 8 200 0 24 40 0 0
D 8 4 400 0 24 40 0 0
MR 8 6 300 0 24 40 0 0
IH 0 3 0 0 0 0 0 0
PLL_LRCFF 0 5 0 0 0 0 7 1
PLL_TBCFF 10 22 0 0 0 0 9 2
C 5 5 0 0 0 0 0 0

$TABLES
C_CLKENB_DEC e0 e1 e2 e3 e4 e5
C_CLKENB c0 c1 c2 c3 c4 c5 c6
ADDR_MAP_T 4 TOP0 3 2
ADDR_MAP_B 6 BOT0 10 7
ADDR_MAP_L 5 LEFT0 1 0
ADDR_MAP_R 8 RIGHT0 9 19

$CRAM
# name RBA_X RBA_Y X Y Z ADDRESS ...; a MAC line describes every MAC at once: its
# address is the bit's place in the block.
"""

TAIL = """\
E_CRAMEDCRC 0 0 0 0 0 5000

$CFF
SW_P_CFF_LR 0 5 0 5 0 9000 CRDPA_EN1 DPA
SW_P_CFF_TB 10 22 10 11 0 9001 CR_SEL1 DLLMUX
"""

# The control-signal inputs: (letter, row). G, H and I name two kinds by row parity; I on
# the odd rows names none.
CONTROL_INPUTS = [(letter, row) for letter in "ABCDEF" for row in range(4)]
CONTROL_INPUTS += [(letter, row) for letter in "GH" for row in range(4)]
CONTROL_INPUTS += [("I", 0), ("I", 2)]

# One line of every row-select rule that sets a bit, then the default bit and the accepted
# name: (row, name).
ROW_SELECT = [
    (0, "RBIASRND"), (1, "RASYMSAT"), (2, "RSYMSAT_POS_SEL"), (3, "RSUB"), (0, "RPWRSWITCH"),
    (0, "RMODE0"), (2, "RMODE2"), (1, "RCASCADE"), (2, "RCASCADE_1ST"), (3, "RCHAINOUT"),
    (0, "RCHAININZERO"), (1, "RLOOPBACK"), (2, "RACCSUB"), (3, "RTAPOUT"), (0, "RPWROFF"),
    (1, "RRND3"), (3, "RSAT2"), (1, "RHSWB"), (3, "RHSWB"), (0, "RPROGINV0"), (2, "RPROGINV71"),
    (1, "RIDIREGA0"), (2, "RIDIREGA4"), (3, "RIDIREGB1"), (0, "RIREGA"), (3, "RIREGH"),
    (0, "RIPSCLR1"), (1, "RIPSCLK0"), (2, "RDELAYREG"), (3, "RPDIREGA3"), (0, "RPDIREGB0"),
    (1, "RPREG"), (2, "RPLSCLR0"), (3, "RPLSCLK1"), (0, "ROREG"), (1, "RODIREGA3"),
    (2, "RODIREGB1"), (3, "ROPSCLR1"), (0, "ROPSCLK0"), (1, "RPIS0"), (2, "RPIS5"),
    (3, "RPICLK"), (0, "RPICE"), (1, "RPICLR"), (2, "RSMUXGCR"), (3, "RSMUXGCK"),
    (0, "RDFT"), (0, "RNCE"),
]

CLOCK_MUX = [(0, "LABCLKA", "LABCLK0"), (3, "LABCLKB", "LABCLK8"), (1, "NOTUSED", "LABCLK1")]


def main():
    lines = []
    address = [30000]

    def cram(prefix, rest):
        lines.append("%s 0 0 0 0 0 %d %s" % (prefix, address[0], rest))
        address[0] += 1

    def triple(t):
        return "LAB_LINE%d NODE0 LAB_LINE%d NODE1 LAB_LINE%d NODE2" % (3 * t, 3 * t + 1, 3 * t + 2)

    # (LEIM ID, destination, row, narrow) of every input: the 72 data inputs by LEIM ID,
    # then the control inputs from LEIM ID 72 on.
    inputs = [(leim_id, "DATA", leim_id % 4, leim_id % 2 == 1) for leim_id in range(72)]
    inputs += [(72 + k, "LSIM" + letter, row, letter in "BI") for k, (letter, row) in enumerate(CONTROL_INPUTS)]

    lines.append("# first stage: LEIM ID, three (LAB line, node) pairs, destination, row")
    for leim_id, destination, row, narrow in inputs:
        for t in range(NARROW if narrow else WIDE):
            cram("SW_D_LEIM_1", "%d %s %s %d" % (leim_id, triple(t), destination, row))
    cram("SW_D_LEIM_1", "%d %s NOTUSED 0" % (72 + len(CONTROL_INPUTS), triple(0)))

    lines.append("# second stage: LEIM ID, node, destination, row")
    for leim_id, destination, row, _ in inputs:
        for node in range(3):
            cram("SW_D_LEIM_2", "%d NODE%d %s %d" % (leim_id, node, destination, row))
    cram("SW_D_LEIM_2", "%d NODE0 NOTUSED 0" % (72 + len(CONTROL_INPUTS)))

    lines.append("# row-select bits: row, bit name")
    for row, name in ROW_SELECT:
        cram("SW_D_ROWSLCT", "%d %s" % (row, name))

    lines.append("# clock and clear fast muxes: row, destination, source")
    for row, destination, source in CLOCK_MUX:
        cram("SW_D_CLKMUX", "%d %s %s" % (row, destination, source))

    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bromix_mac.rba")
    with open(path, "w") as out:
        out.write(HEAD + "\n".join(lines) + "\n" + TAIL)


if __name__ == "__main__":
    main()
