#!/usr/bin/env python3
"""Prints the small-block lines of the bundled BROMIX example (examples/bromix_small.rba):
the "$CRAM" block (clock-mux lines, then first-stage, then second-stage interconnect lines of
the configuration block and bandgap, the OCT blocks, the OCT logic blocks, the DLL and the
TSD) and the "$CFF" block ("DDR_CFF_DLL", "O_CFFOCT", "T_CFFADCTSD" lines).

    make_example_lines.py cram    # the "$CRAM" block
    make_example_lines.py cff     # the "$CFF" block

Every interface group gets the lines the RBA file populates: 36 of the 36 "HIOR" LAB lines
(12 first-stage settings of three lines), 24 of the 40 "VIO" lines (8 settings) for a block on
a vertical row, and 14 of the 40 "VIO" lines (5 settings, the last one reusing line 0) for the
DLL inputs. Each node also gets its three second-stage bits.
"""
import sys

# The example's die places (see examples/bromix_small.json).
OCT_BLOCKS = [(0, 3), (19, 6)]              # both on horizontal rows
OCT_LOGIC = [("Q1A", "IH", 36), ("Q3B", "IV", 24)]  # bank name, row prefix, populated lines
DLL_PLACE = (15, 8)
# Address-map positions ($TABLES) of those places, for the "$CFF" lines.
OCT_CFF_POSITIONS = [(0, 2), (19, 10)]
DLL_CFF_POSITION = (17, 8)

CB_NODES = [
    "CTRLBLK_ED_SHIFTNLD", "CTRLBLK_RU_CAPTNUPDT", "CTRLBLK_RU_DIN", "CTRLBLK_RU_NCONFIG",
    "CTRLBLK_RU_NRSTIMER", "CTRLBLK_RU_SHIFTNLD", "CTRLBLK_SPI_SCE", "CTRLBLK_SPI_SDO",
    "CTRLBLK_SPI_SPIOE", "CTRLBLK_TDO_U", "CTRLBLK_RU_CLK", "CTRLBLK_SPI_DCLKO", "CTRLBLK_ED_CLK",
    "BGEN_CTRL_CMNR2000C0BGI_SHFTNLD", "BGEN_CTRL_CMNR2000C0BGI_CLK",
    "BGEN_CTRL_CMNR2000C0BGI_CAPTNUPDT", "VOLTREGR2000C0BGI_DIN",
]
TSD_NODES = ["TSD_CLKUSR", "TSD_NCLRUSR", "TSD_CLKENUSR", "TSD_COMPOUT_TEST", "TSD_FDBK_CTRL_FROMCORE"] + [
    "TSD_OFFSETUSR%d" % i for i in range(6)]
OCT_UNINDEXED = ["OCT_CLKUSR", "OCT_NCLRUSR", "OCT_CLKENUSR"]
OCT_INDEXED = ["OCT_ENSERUSR", "OCT_REGSCAN", "OCT_SER_DATA_FROM_CORE"]
DLL_NODES = ["DLL_NDLLRST", "DLL_DLLUPNDN", "DLL_DLLUPDWNEN"] + ["DLL_NCTLCOREIN_A%d" % k for k in range(7)] + [
    "DLL_NCTLCOREIN_B%d" % k for k in range(7)]

CRAM_BASE = 40000
CFF_BASE = 49000


def triples(populated):
    return [(3 * s, 3 * s + 1, 3 * s + 2) for s in range(populated // 3)]


DLL_TRIPLES = [(0, 1, 2), (3, 4, 5), (6, 7, 8), (9, 10, 11), (12, 13, 0)]


class Lines:
    def __init__(self, base):
        self.address = base
        self.out = []

    def add(self, prefix, x, y, rest):
        self.out.append("%s 0 0 %d %d 0 %d %s" % (prefix, x, y, self.address, rest))
        self.address += 1


def nodes():
    """(row prefix, x, y, destination, triples) of every interface node."""
    x0, y0 = OCT_BLOCKS[0]
    for name in CB_NODES + TSD_NODES + OCT_UNINDEXED:
        yield "IH", x0, y0, name, triples(36)
    for (x, y) in OCT_BLOCKS:
        for name in OCT_INDEXED:
            yield "IH", x, y, name, triples(36)
    for bank, row, populated in OCT_LOGIC:
        yield row, x0, y0, "IOS2PLOAD_" + bank, triples(populated)
    for name in DLL_NODES:
        yield "IV", DLL_PLACE[0], DLL_PLACE[1], name, DLL_TRIPLES


def cram():
    lines = Lines(CRAM_BASE)
    x0, y0 = OCT_BLOCKS[0]
    print("# small blocks: clock muxes of the configuration block (default bit or nothing) and of")
    print("# the OCT CLKUSR fast mux (HCLKMXIN: setting 0, RCLKk: setting k + 1): destination, source")
    for dest, source in [("CTRLBLK_RU_CLK", "HCLKMXIN0"), ("CTRLBLK_ED_CLK", "RCLK1"),
                         ("CTRLBLK_SPI_DCLKO", "HCLKMXIN1"), ("OCT_CLKUSR", "HCLKMXIN2")] + [
                             ("OCT_CLKUSR", "RCLK%d" % k) for k in range(6)]:
        lines.add("IH_CLKMUX", x0, y0, "%s %s" % (dest, source))
    for row, x, y, dest, ts in nodes():
        for t in ts:
            lines.add(row + "_LEIM_1", x, y, "0 LAB_LINE%d NODE0 LAB_LINE%d NODE1 LAB_LINE%d NODE2 %s 0" % (t + (dest,)))
    # taken and ignored
    lines.add("IH_LEIM_1", x0, y0, "0 LAB_LINE0 NODE0 LAB_LINE1 NODE1 LAB_LINE2 NODE2 CTRLBLK_UTAPTDI 0")
    for row, x, y, dest, _ in nodes():
        for node in range(3):
            lines.add(row + "_LEIM_2", x, y, "0 NODE%d %s 0" % (node, dest))
    for line in lines.out:
        print(line)


def cff():
    lines = Lines(CFF_BASE)
    print("# small blocks: DLL bits 0 to 89, the ROCTCSR bits of both OCT blocks, the TSD bits")
    for n in range(90):
        lines.add("DDR_CFF_DLL", DLL_CFF_POSITION[0], DLL_CFF_POSITION[1], "DLLCFG%d" % n)
    for (x, y) in OCT_CFF_POSITIONS:
        for k in range(23):
            lines.add("O_CFFOCT", x, y, "ROCTCSR%d" % k)
    tsd = ["RTSDEN", "RCLKUSRINV", "RNCLRUSRINV", "RCLKENUSRINV", "RCLKDIVEN", "RREF25C85C"]
    tsd += ["RCODE25C%d" % b for b in range(8)] + ["RCODE85C%d" % b for b in range(8)]
    tsd += ["RDFTWRBK", "ROFFSETADJSEL"] + ["ROFFSET%d" % b for b in range(6)]
    tsd += ["RDFTCOMPOUT", "RCLKDIV40N80", "ROFFSETSMBYP", "RALTREF"]
    for name in tsd:
        lines.add("T_CFFADCTSD", 0, 0, name)
    for line in lines.out:
        print(line)


if __name__ == "__main__":
    {"cram": cram, "cff": cff}[sys.argv[1]]()
