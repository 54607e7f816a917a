#!/usr/bin/env python3
"""Writes examples/sorvik_small.json and examples/sorvik_small.rba from the bundled BROMIX
example, whose LAB, MLAB, memory and DSP blocks a SORVIK die shares: the same device with
family 40, no large RAM and no general PLL, the routing-line counts of the SORVIK IO rows and
a transceiver quad in the information tree; and an RBA file in the SORVIK section layout
(no version section, "$DPRIO" last) that holds the BROMIX example's LAB, MLAB, memory and DSP
lines and a row or line of every kind the SORVIK family builder reads or drops itself. The IO
reader's "$CRAM" lines complete every interconnect group its fill-in checks: the IO cells, the
LVDS PLL and the DQS logic (here), the clock buffers, the SERDES/DPA channel, the configuration
block, the OCT blocks and the DLL (block_lines.py) and the transceiver interface LEIMs
(transceiver_lines.py).

Run it from anywhere after the BROMIX example changed: python3 generate_example.py
"""
import json
import os

from block_lines import clock_interface_lines, renumber_qclks, small_block_lines
from transceiver_lines import transceiver_leim_lines

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
EXAMPLES = os.path.join(ROOT, "examples")

# ---------------------------------------------------------------- device

with open(os.path.join(EXAMPLES, "bromix_small.json")) as f:
    device = json.load(f)

device["comment"] = (
    "A tiny SORVIK die: the BROMIX example's two LABs, two MLABs, memory, two DSP blocks, IO pads (clock pads on "
    "the right side, more capability mixes, a transceiver input and output pad), sites and OCT blocks, one LVDS "
    "PLL, one PCLK, two DQS pads, a transceiver quad with its channels, PLLs and clock dividers, a PCIe hard IP "
    "and an AUX block. Written by "
    "tests/data/sorvik/generate_example.py; see README.md."
)
device["family"] = 40
device["device"] = 400
lablines = device["lablines"]
lablines.pop("MRAM", None)
lablines["HIOL"] = 48
lablines["HIOR"] = 48
lablines["VIO"] = 60
elements = device["elements"]
elements.pop("261", None)  # no large RAM
# LVDS PLLs (kind 31) only.
elements["50"]["instances"] = [i for i in elements["50"]["instances"] if i.get("int", {}).get("0") == 31]


def drop_dirt(node, parent_type, child_type):
    """Removes the children of type child_type from every node of type parent_type."""
    if "children" not in node:
        return
    if node["type"] == parent_type:
        node["children"] = [c for c in node["children"] if c["type"] != child_type]
    for child in node["children"]:
        drop_dirt(child, parent_type, child_type)


drop_dirt(device["dirt"], 58, 60)  # the large RAM's content size
renumber_qclks(elements)

# IO pads. A SORVIK clock pad's second name ends in its side: bottom, right or top, so the
# clock pads move from the left to the right side. The IO rows gain pads with the
# capabilities the buffer groups test (pseudo-differential output 62, true differential
# buffers 114 and 115, PLL clock output 14 and 10, a 114 present but false), and a
# transceiver input and output pad, which are only counted.
for pad in device["pads"]:
    if pad.get("bool", {}).get("70") and pad["bool"].pop("3", None):
        pad["bool"]["4"] = True
device["pads"] += [
    {"gid": 5003, "bool": {"8": True, "4": True, "62": True, "114": False, "115": True},
     "string": {"1": "K4", "5": "IO3A0R", "7": "A0"}},
    {"gid": 5013, "bool": {"8": True, "1": True, "62": True, "14": True, "10": True, "114": True},
     "string": {"1": "A5", "5": "IO5A0T", "7": "A0"}},
    {"gid": 5060, "bool": {"65": True}, "string": {"1": "R1", "5": "HSSI_RX0"}},
    {"gid": 5061, "bool": {"66": True}, "string": {"1": "R2", "5": "HSSI_TX0"}},
    # the A1 port of the left IO2 cell, whose LVDS bits set both A ports
    {"gid": 5004, "bool": {"8": True, "3": True}, "string": {"1": "K5", "5": "IO2A1L", "7": "A1"}},
]

# ---------------------------------------------------------------- transceiver
# One quad "L0" at (1, 0) on the left half, served by hard IP 0 at (1, 1); one AUX block "A0"
# at (1, 2). The hard IP's index text is the quad's: the hard-IP reader looks every line's
# text up among the quads as well. The core-in clock buffer the BROMIX example has at (0, 3) is the quad's
# "HSSI_QUADL0_PCS0_RX_COREIN" on base device 292.
device["base_devices"] = {"400": 292}
QUAD_X, QUAD_Y = 1, 0
gid = [8000]


def add_instance(element, x, y, z, phys_impl, more=None):
    items = {"0": phys_impl}
    items.update(more or {})
    elements.setdefault(str(element), {"instances": []})["instances"].append(
        {"gid": gid[0], "x": x, "y": y, "z": z, "int": items})
    gid[0] += 1


add_instance(397, QUAD_X, QUAD_Y, 135, 1, {"19": 0})  # the quad; item 19: its hard IP's number
add_instance(587, QUAD_X, QUAD_Y + 6, 139, 459)  # central PCS
for offset in (0, 3, 12, 15):  # the four channels
    y = QUAD_Y + offset
    add_instance(691, QUAD_X, y, 139, 1)  # receive PCS
    add_instance(693, QUAD_X, y, 140, 1)  # transmit PCS
    add_instance(692, QUAD_X, y, 137, 458)  # receive PMA
    add_instance(694, QUAD_X, y, 138, 458)  # transmit PMA
    add_instance(194, QUAD_X, y, 135, 469)  # CDR PLL
    add_instance(696, QUAD_X, y, 136, 464)  # channel clock divider
for cmu, offset in enumerate((6, 9)):  # the two CMU channels
    y = QUAD_Y + offset
    add_instance(194, QUAD_X, y, 135, 470)  # CMU PLL
    add_instance(1319, QUAD_X, y, 149, 1)  # reference-clock divider
    add_instance(696, QUAD_X, y, 136, 465 + cmu)  # CMU0 / CMU1 clock divider
add_instance(695, QUAD_X, QUAD_Y + 1, 7, 1)  # the PCIe hard IP
add_instance(589, QUAD_X, QUAD_Y + 2, 9, 1)  # the AUX block


def place(block, icd_index, text, x, y, z):
    """A coordinate-map entry: the block type's name and one place of it."""
    return {
        "type": 1,
        "children": [
            {"type": 32, "string": block},
            {"type": 40, "children": [{"type": 2, "children": [
                {"type": 48, "ints": [icd_index]}, {"type": 49, "string": text},
                {"type": 41, "ints": [x]}, {"type": 42, "ints": [y]}, {"type": 43, "ints": [z]}]}]},
        ],
    }


# The transceiver coordinate map. RPI rows and transceiver lines name the blocks by text.
device["dirt"]["children"].append({
    "type": 40,
    "children": [
        place("QUAD", 0, "L0", QUAD_X, QUAD_Y, 135),
        place("PCIE_HIP", 0, "L0", QUAD_X, QUAD_Y + 1, 7),
        place("AUX", 0, "A0", QUAD_X, QUAD_Y + 2, 9),
    ],
})

# DQS logic: a DQS pad on the left side and one on the top side, each with its IO pad element
# (602) at Z 31 and a DQS IO (163, implementation 432) at Z 1 of the same place.
DQS_PADS = [
    (5050, "DQS_LB03", "3", 0, 3),
    (5051, "DQS_TB04", "1", 6, 11),
]
for pad_gid, name, side, x, y in DQS_PADS:
    device["pads"].append({"gid": pad_gid, "bool": {"8": True, side: True, "24": True}, "string": {"5": name}})
    elements["602"]["instances"].append({"gid": pad_gid, "x": x, "y": y, "z": 31})
    elements["163"]["instances"].append({"gid": pad_gid + 100, "x": x, "y": y, "z": 1, "int": {"0": 432}})

with open(os.path.join(EXAMPLES, "sorvik_small.json"), "w") as f:
    json.dump(device, f, indent=2)
    f.write("\n")

# ---------------------------------------------------------------- RBA file

with open(os.path.join(EXAMPLES, "bromix_small.rba")) as f:
    bromix = [line.rstrip("\n") for line in f]


def section(name):
    """The lines of one section of the BROMIX example, without its name line."""
    start = bromix.index(name) + 1
    end = start
    while end < len(bromix) and not bromix[end].startswith("$"):
        end += 1
    return bromix[start:end]


def rows(lines, *prefixes):
    """The record lines whose first token is one of the prefixes, in file order."""
    return [l for l in lines if l and not l.startswith("#") and l.split()[0] in prefixes]


def lines_starting(lines, prefix):
    return [l for l in lines if l.startswith(prefix)]


# Interface inverts set through "$CFF": (RBA name, RPI name).
RPI_ROWS = [
    ("HSSI_QUADL0_PCS1_PLD_RX_CLK", "PCS_RPI0"),
    ("HSSI_QUADL0_PCS2_TXD10", "PCS_RPI1"),
    ("HSSI_QUADL0_PCSCU_RXURSTCMU1", "PCS_RPI2"),
    ("HSSI_QUADL0_PMA3_PLDCLK", "PMA_RPI0"),
    ("HSSI_AUXA0_CAL_PDB", "PMA_RPI1"),
    ("HSSI_HIPL0_TL_PM_DATA9", "HIP_RPI0"),
]

blocks = section("$BLOCKS")
cram = section("$CRAM")
cff = section("$CFF")

out = []
w = out.extend
w([
    "# The RBA file of sorvik_small.json, written by tests/data/sorvik/generate_example.py: do not",
    "# edit by hand. A SORVIK file has no version section; its sections come in this order.",
    "$BLOCKS",
    "# LABs and MLABs first: the LAB reader takes its \"L\" and \"ML\" rows before the others",
])
w(rows(blocks, "L", "ML"))
w([
    "# name RBA_X RBA_Y V1 V2 V3 V4 V5 V6",
    "# memory at (3, 2): X = RBA_X / 1; the DSP blocks at (2, 8) and (2, 4): X = RBA_X / 4",
])
w(rows(blocks, "M", "D"))
w([
    "# a DSP row at a place without a DSP block adds nothing",
    "D 40 9 900 0 24 40 0 0",
    "# kinds that are read and dropped, in their order",
    "IH 0 3 0 0 0 0 0 0",
    "LABVIO 1 1 0 0 0 0 0 0",
    "MLABVIO 2 1 0 0 0 0 0 0",
    "MEABVIO 3 1 0 0 0 0 0 0",
    "DSPVIO 2 4 0 0 0 0 0 0",
    "IRHCFF 0 2 0 0 0 0 0 0",
    "IRVCFF 4 0 0 0 0 0 0 0",
    "IOHCFF 0 3 0 0 0 0 0 0",
    "# the LVDS PLL at (0, 5): V5 becomes PLL data type 3, V6 data type 8",
])
w(rows(blocks, "PLL_LRCFF"))
w([
    "C 5 5 0 0 0 0 0 0",
    "CCFF 5 5 0 0 0 0 0 0",
    "DDRCFF 0 2 0 0 0 0 0 0",
    "OCFF 0 3 0 0 0 0 0 0",
    "E 5 0 0 0 0 0 0 0",
    "# the transceiver: V5 becomes data type 3, V6 data type 8 of block description 228",
    "HSSICFF 19 6 0 0 0 0 11 3",
    "BGCFF 10 0 0 0 0 0 0 0",
    "",
    "$TABLES",
    "# decoder and enable tables: read and dropped",
    "C_CLKENB_DEC e0 e1 e2 e3 e4 e5",
    "C_QCLKLR_GCLKTB_DEC " + " ".join("d%d" % k for k in range(12)),
    "C_QCLK_DEC " + " ".join("d%d" % k for k in range(10)),
    "C_SWITCHCLK_DEC " + " ".join("d%d" % k for k in range(24)),
    "C_GCLK_RL_DEC " + " ".join("d%d" % k for k in range(14)),
    "C_REFCLK_DEC r0 r1 r2 r3 r4 r5",
    "C_CLKENB c0 c1 c2 c3 c4 c5 c6",
    "# clock drivers: y, x, three tokens, the driver, then (signal, token) pairs; a signal",
    "# holding G_CORE_SIGNAL (Q_CORE_SIGNAL) would be a core input of the driver's clock buffer",
    "C_GCLKTB_1 11 4 t 0 t GCLK_DRV0 " + " ".join("S%d x" % k for k in range(6)),
    "C_GCLKTB_2 t0 t1 t2 t3 t4 t5 t6",
    "C_QCLK1 11 6 t 0 t QCLK_DRV0 " + " ".join("S%d x" % k for k in range(3)),
    "C_QCLK2 t0 t1 t2 t3 t4 t5 t6",
    "C_SWITCHCLK1 t0 t1 t2 t3 t4 t5 t6 t7",
    "C_SWITCHCLK2 t0 t1 t2 t3 t4 t5 t6",
    "C_QCLKLR_1 6 0 t 0 t QCLK_DRV1 " + " ".join("S%d x" % k for k in range(5)),
    "C_QCLKLR_2 t0 t1 t2 t3 t4 t5 t6",
    "C_GCLK_RL1 6 19 t 0 t GCLK_DRV1 " + " ".join("S%d x" % k for k in range(9)),
    "C_GCLK_RL2 t0 t1 t2 t3 t4 t5 t6",
    "C_REFCLK t0 t1 t2 t3 t4 t5 t6",
    "# address map: first number, tag, row, column (top/bottom rows, then left/right rows)",
])
w(rows(section("$TABLES"), "ADDR_MAP_T", "ADDR_MAP_B"))
w(["# the DQS pad on the top side, (6, 11)"])
w(["ADDR_MAP_T 13 DQST 0 13"])
w(rows(section("$TABLES"), "ADDR_MAP_R", "ADDR_MAP_L"))
w(["# the DQS pad on the left side, (0, 3)"])
w(["ADDR_MAP_L 8 DQSL 8 19"])
w([
    "# transceiver rows: DPRIO name translations (CSR name, standard name), a dropped test row,",
    "# an RPI row (RBA name, RPI name)",
    "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_7 RPMA_RESERVED5",
    "HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_12 RCMUN_RESERVED7",
    "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH1_30 RVOD_SELB2",
    "HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_330 RADCE_LEVEL1",
    "# names of each standard-bit handler: transmit, receive and central PCS, transmit and",
    "# receive PMA (two of them set two groups, one per pass), clock divider and PLL",
    "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_40 RTXPCSCLKPWDN",
    "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH1_41 RFREERUN_RX",
    "HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_42 RMASTER_UP_RX",
    "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH2_43 RCGB_X_EN1",
    "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_44 RPOWDNT",
    "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH0_45 RPMA_RESERVED16",
    "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH3_46 RPPMSEL3",
    "HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_47 RCMUN_IQCLK_SEL",
    "HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_400 RCMUN_DYNAMIC_SW",
    "HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH1_48 RCRU_PDOF_90I1",
    "WDL_HSSI_DFT t0 t1",
    "WDL_HSSI_RPI HSSI_QUADL0_PCS0_RX_INV RPI_RX_INV",
    "# the hard IP's RPI row: an \"EXTRA\" signal, passed over by the invert groups",
    "WDL_HSSI_RPI HSSI_HIPL0_EXTRA_INV HIP_RPI_INV0",
    "# RPI rows of interface inverts that \"$CFF\" bits set: receive PCS clock, transmit data bit 10,",
    "# CMU receiver reset, PLL clock, AUX calibration power-down, hard-IP power-management data",
] + ["WDL_HSSI_RPI %s %s" % pair for pair in RPI_ROWS] + [
    "",
    "$CRAM",
    "# name RBA_X RBA_Y X Y Z ADDRESS ...: the LAB, MLAB, memory and DSP lines of the BROMIX example",
])
w(lines_starting(cram, "SW_L_"))
w(lines_starting(cram, "SW_ML_"))
# The DQS logic inputs of the two DQS pads: every input ("NPOSTAMBLE", "NCORE_IN0" to
# "NCORE_IN5", "NUPDTEN_CORE") reaches 36 of the 48 HIO LAB lines through 12 first-stage
# muxes and 24 of the 60 VIO LAB lines through 8, so that each instance has the holes the
# reader expects (48 - 36 = 12 and 60 / 2 + 6 = 36); then three second-stage lines per input.
# A DQS destination carries the pad's RBA row and column (R<rows - y - 1>C<cols - x - 1>).
DQS_INPUTS = ["NPOSTAMBLE"] + ["NCORE_IN%d" % k for k in range(6)] + ["NUPDTEN_CORE"]
DQS_SIDES = [("IH", 0, 3, "DQS1R8C19", 12), ("IV", 6, 11, "DQS1R0C13", 8)]
# The IO cells' interconnect lines. A cell is named by its pad's base name, pad letter and port
# (index 0 to 3: A0, B0, A1, B1); a register node is "RHIOREG" (horizontal rows) or "VIOREG"
# (vertical rows), the base name, the letter, the input signal and the port index. Every
# horizontal cell input reaches lines 0 to 35 of the 48 through 12 triples of its own (12
# holes, every first-stage setting used); the vertical cells share one numbering per input,
# whose 20 triples reach all 60 lines (16 triples and 48 lines for the input-register clock),
# each cell using 8 of them (12 of its 20 settings missing). The register clocks are reached
# through clock-mux nodes: a clock-mux line records the cell's clock port under the node
# ("HCLKMX<k>", "VCLKMX<k>") at its RBA place, and the node's LEIM lines at that place reach
# the port. The LVDS PLL's 14 inputs reach lines 0 to 35 of the horizontal rows. The lines
# stand at device place (9, 9): a node's second, unrecorded driver goes to the transceivers,
# whose CMU test-in interconnect lies in column 0 only.
HIO_CELLS = [("IO2", "L", 0), ("IO2", "L", 1), ("IO2", "L", 2), ("IO2", "R", 3), ("IO3", "R", 0), ("DQS_L", "3", 1)]
VIO_CELLS = [("IO4", "T", 2), ("IO4", "B", 0), ("IO4", "B", 1), ("IO5", "T", 0), ("DQS_T", "4", 1)]
CELL_INPUTS = ["NIOD0OUT", "NIOD1OUT", "NACLR", "NSCLR", "NCEOUT", "NCEIN", "NOE"]
CELL_CLOCKS = [("CLKIN", 0), ("CLKOUT", 1)]
PLL_INPUTS = ["PFDEN", "NRESET", "EXTSWITCH", "SCANCLKEN", "UP_DN", "CONF_UPDATE", "PHASE_EN", "SCANCLK", "SCANIN",
              "CLKEN0", "CNT_SEL0", "CNT_SEL1", "CNT_SEL2", "CNT_SEL3"]


def triples(count):
    return [(3 * t, 3 * t + 1, 3 * t + 2) for t in range(count)]


def pairs(triple):
    return " ".join("LAB%d MXA%d" % (line, node) for node, line in enumerate(triple))


io_clkmux, io_leim_1, io_leim_2 = [], [], []
io_address = [30000]


def io_line(out, text):
    out.append(text % io_address[0])
    io_address[0] += 1


def destination(row, rba, name, first_stage_triples):
    for t in first_stage_triples:
        io_line(io_leim_1, "%s_LEIM_1 %d %d 9 9 0 %%d 0 %s %s 0" % (row, rba[0], rba[1], pairs(t), name))
    for node in range(3):
        io_line(io_leim_2, "%s_LEIM_2 %d %d 9 9 0 %%d 0 MXA%d %s 0" % (row, rba[0], rba[1], node, name))


for j, (base, letter, port) in enumerate(HIO_CELLS):
    for signal in CELL_INPUTS:
        destination("IH", (0, 0), "RHIOREG%s%s%s%d" % (base, letter, signal, port), triples(12))
    for signal, k in CELL_CLOCKS:
        rba = (1, 10 * k + j)
        io_line(io_clkmux, "IH_CLKMUX %d %d 0 0 0 %%d 0 RHIOREG%s%s%s%d HCLKMX%d" % (rba[0], rba[1], base, letter,
                                                                                   signal, port, k))
        destination("IH", rba, "HCLKMX%d" % k, triples(12))
for j, (base, letter, port) in enumerate(VIO_CELLS):
    def cell_triples(count):
        return [triples(count)[(4 * j + t) % count] for t in range(8)]
    for signal in CELL_INPUTS:
        destination("IV", (0, 0), "VIOREG%s%s%s%d" % (base, letter, signal, port), cell_triples(20))
    for signal, k in CELL_CLOCKS:
        rba = (2, 10 * k + j)
        io_line(io_clkmux, "IV_CLKMUX %d %d 0 0 0 %%d 0 VIOREG%s%s%s%d VCLKMX%d" % (rba[0], rba[1], base, letter,
                                                                                  signal, port, k))
        destination("IV", rba, "VCLKMX%d" % k, cell_triples(16 if signal == "CLKIN" else 20))
for signal in PLL_INPUTS:
    destination("IH", (0, 0), "LRPLLR6C1%s" % signal, triples(12))

w(["# IO clock-mux lines: number, the cell's clock port, the clock-mux node that feeds it"])
w(io_clkmux)
clock_clkmux, clock_leim_1, clock_leim_2 = clock_interface_lines()
block_leim_1, block_leim_2 = small_block_lines()
w(["# clock-buffer and SERDES/DPA lines (tests/data/bromix_clocks/make_fixture.py): the transmitter clock selects"])
w(clock_clkmux)
w(["# IO cell and PLL input lines (first stage): mux id, three (LAB line, node) pairs, destination, number"])
w(io_leim_1)
w(["# clock-buffer and SERDES/DPA input lines (first stage)"])
w(clock_leim_1)
w(["# configuration block, OCT and DLL input lines (first stage): 24 LAB lines each"])
w(block_leim_1)
w(transceiver_leim_lines(device["locations"]["14"]["extent"]))
w(["# DQS logic input lines (first stage): mux id, three (LAB line, node) pairs, destination, number"])
address = 20000
for row, x, y, head, muxes in DQS_SIDES:
    for signal in DQS_INPUTS:
        for m in range(muxes):
            pairs = " ".join("LAB%d IN%d" % (3 * m + n, n) for n in range(3))
            w(["%s_LEIM_1 %d %d %d %d 1 %d %d %s %s_%s 0" % (row, x, y, x, y, address, m, pairs, head, signal)])
            address += 1
w(["# DQS logic input lines (second stage): mux id, source node, destination, number"])
for row, x, y, head, muxes in DQS_SIDES:
    for signal in DQS_INPUTS:
        for n in range(3):
            w(["%s_LEIM_2 %d %d %d %d 1 %d 0 IN%d %s_%s 0" % (row, x, y, x, y, address, n, head, signal)])
            address += 1
w(["# IO cell and PLL input lines (second stage): mux id, source node, destination, number"])
w(io_leim_2)
w(["# clock-buffer, SERDES/DPA, configuration block, OCT and DLL input lines (second stage)"])
w(clock_leim_2)
w(block_leim_2)
w(lines_starting(cram, "SW_M_"))
w(lines_starting(cram, "SW_D_"))
w([
    "# check and row-clock lines after the chain: nothing to set",
    "E_CRAMEDCRC 0 0 0 0 0 5000",
    "E_CRAMEDCRC_MLAB_CNT 0 0 0 0 0 5100",
    "C_SP_ROWCLK_1 0 0 0 0 0 5200",
    "C_SP_ROWCLK_2 0 0 0 0 0 5300",
    "",
    "$CFF",
    "# name RBA_X RBA_Y X Y Z ADDRESS ...",
])
w(rows(cff, "SW_P_CFF_LR"))
w([
    "# the transceiver stretch (bit name, quad or AUX block): CSR names translated to names",
    "# that stay unplaced (reserved, ignored) or not in the table, and reserved direct names",
    "H_CFF_PCS_6G 19 6 19 6 0 9000 CSR_CHNL_IN_CH0_7 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9001 DQ_CSR_CHNL_IN_CH1_30 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9002 CSR_CENTRL_IN_330 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9003 UQ_CSR_CENTRL_IN_12 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9004 CSR_CHNL_IN_CH2_99 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9005 PCS_RESERVED3 L0",
    "# programmable inverts through the RPI rows (the hard IP's through the quad's hard IP)",
] + ["H_CFF_PCS_6G 19 6 19 6 0 %d %s L0" % (9060 + k, pair[1]) for k, pair in enumerate(RPI_ROWS)] + [
    "# CSR names of the standard-bit handlers (the central 400 is CMU channel 1's)",
    "H_CFF_PCS_6G 19 6 19 6 0 9070 CSR_CHNL_IN_CH0_40 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9071 CSR_CHNL_IN_CH1_41 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9072 CSR_CENTRL_IN_42 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9073 CSR_CHNL_IN_CH2_43 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9074 CSR_CHNL_IN_CH0_44 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9075 CSR_CHNL_IN_CH0_45 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9076 CSR_CHNL_IN_CH3_46 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9077 CSR_CENTRL_IN_47 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9078 CSR_CENTRL_IN_400 L0",
    "H_CFF_PCS_6G 19 6 19 6 0 9079 CSR_CHNL_IN_CH1_48 L0",
    "# the 6G PMA lines: quad clock-buffer enables, clock-mux selects and passed-over kinds",
    "H_CFF_PMA_6G 19 6 19 6 0 9080 CH0_IQCLKEN3 L0",
    "H_CFF_PMA_6G 19 6 19 6 0 9081 CH2_IQCLKEN11 L0",
    "H_CFF_PMA_6G 19 6 19 6 0 9082 CH2_GCLKEN1 L0",
    "H_CFF_PMA_6G 19 6 19 6 0 9083 CH1_RGPLLEN0 L0",
    "H_CFF_PMA_6G 19 6 19 6 0 9084 CH0_CLKMUXSEL6 L0",
    "H_CFF_PMA_6G 19 6 19 6 0 9085 CMU_CLKMUXSEL11 L0",
    "H_CFF_PMA_6G 19 6 19 6 0 9086 CH0_IQTXRXCLK_UP_DN_SEL L0",
    "H_CFF_PMA_6G 19 6 19 6 0 9087 CH1_RPCSBYPSS L0",
    "H_CFF_PMA_6G 19 6 19 6 0 9088 CH3_NOTUSED2 L0",
    "# the AUX block: the bandgap, calibration and test bits, and its impedance-control default",
    "H_CFF_PMA_AUX 19 6 19 6 0 9010 HSSI_AUX_BG_PDB A0",
    "H_CFF_PMA_AUX 19 6 19 6 0 9011 HSSI_AUX_RBG_LST0 A0",
    "H_CFF_PMA_AUX 19 6 19 6 0 9012 HSSI_AUX_RZCAL A0",
    "H_CFF_PMA_AUX 19 6 19 6 0 9013 HSSI_AUX_R_BIT_TX2 A0",
    "H_CFF_PMA_AUX 19 6 19 6 0 9014 HSSI_AUX_R_TX_IMPCTRL0 A0",
    "H_CFF_PMA_AUX 19 6 19 6 0 9015 HSSI_AUX_RTEST A0",
    "H_CFF_PMA_AUX 19 6 19 6 0 9016 HSSI_AUX_NU3 A0",
    "# the hard IP (bit name, its index text): CSR bits of a plain-bit group, a mapped group, a",
    "# default bit, an empty index and a reserved one; the address fields; the wrap-back and RPI",
    "# bits of the quad's hard IP; an unused bit",
    "H_CFF_HIP 19 6 19 6 0 9040 CSR_HIP_IN9 L0",
    "H_CFF_HIP 19 6 19 6 0 9041 CSR_HIP_IN12 L0",
    "H_CFF_HIP 19 6 19 6 0 9042 CSR_HIP_IN280 L0",
    "H_CFF_HIP 19 6 19 6 0 9043 CSR_HIP_IN0 L0",
    "H_CFF_HIP 19 6 19 6 0 9044 CSR_HIP_IN_RESERVED48 L0",
    "H_CFF_HIP 19 6 19 6 0 9045 HIP_PORT_ADDR0 L0",
    "H_CFF_HIP 19 6 19 6 0 9046 HIP_DEV_ADDR4 L0",
    "H_CFF_HIP 19 6 19 6 0 9047 HIP_BASE_ADDR7 L0",
    "H_CFF_HIP 19 6 19 6 0 9048 HIP_WRPBCK L0",
    "H_CFF_HIP 19 6 19 6 0 9049 HIP_RPI_INV0 L0",
    "H_CFF_HIP 19 6 19 6 0 9050 NU_RHIP3 L0",
    "# the LC clock mux: the LC clock tree skips the last central clock divider, so a die of",
    "# one quad has none, and only the reserved bits it passes over and two more kinds remain",
    "H_CFF_HIP_LC 19 6 19 6 0 9020 CMU_RRESERVED7 L0",
    "H_CFF_HIP_LC 19 6 19 6 0 9021 CMU_RPCIE_SW_EN L0",
    "H_CFF_HIP_LC 19 6 19 6 0 9022 LC_NU2 L0",
    "# inter-quad clock-mux lines: one token each, nothing to set",
    "C_CFF_IQ_CLKMUX 19 6 19 6 0 9030 T0",
    "C_CFF_IQ_CLKMUX 19 6 19 6 0 9031 T1",
    "# DPA clock-mux lines (a bit the DPA reader sets nothing for)",
    "C_DPALVDS_MUX 5 0 5 0 0 9100 CR_DPASPARE",
    "C_DPALVDS_MUX 5 11 5 11 0 9101 CR_DPASPARE",
    "# IO configuration lines (bit, IO name: base name and pad letter, port index): the output-enable",
    "# invert and register feed of IO2A0L and IO2B0L, the data invert of IO4A0B",
    "IRH_DCD_CFG 0 2 0 2 0 9400 IO0 IO2L 0",
    "IRH_DCD_CFG 0 2 0 2 0 9401 IO19 IO2L 1",
    "IRV_DCD_CFG 4 0 4 0 0 9402 IO12 IO4B 0",
    "# DQS logic lines: bit, function, number, pad (the name with B0 before its last character,",
    "# or VSS: the stem in the last token and the number), stem",
    "IRH_DCD_DQS 0 3 0 3 31 9300 DQSBIT0 RPSTAMBLE 0 DQS_L3 X",
    "IRH_DCD_DQS 0 3 0 3 31 9301 DQSBIT2 RMUXSEL1 0 DQS_L3 X",
    "IRV_DCD_DQS 6 11 6 11 31 9302 DQSBIT22 RPDOWN 4 VSS DQS_TB0",
    "IRV_DCD_DQS 6 11 6 11 31 9303 DQSBIT41 RPSTAMBLE_INV_SEL 4 VSS DQS_TB0",
    "# IO buffer lines (function, IO name, port index, port): a pull-up and a PCI clamp; LVDS lines",
    "# (bit, IO name, port index, a token not read): the pseudo-differential output of both A ports",
    "IOH_CFFCFG 0 2 0 2 0 9410 RPULLUP IO2L 0 A0",
    "IOH_CFFCFG 0 2 0 2 0 9411 RPCI IO2L 1 B0",
    "IOH_CFFLVD 0 2 0 2 0 9420 RLVDSOE_A IO2L 0 X",
    "# OCT calibration lines at the address-map place of the OCT block at (0, 3)",
    "O_CFFOCT 0 3 0 3 0 9430 ROCTCSR0",
    "O_CFFOCT 0 3 0 3 0 9431 ROCTCSR14",
    "# bandgap trim lines: one token each, nothing to set",
    "BG_TRIM 10 0 10 0 0 9200 T0",
    "BG_TRIM 10 0 10 0 0 9201 T1",
    "",
    "$DPRIO",
    "# name ADDRESS ...: quad lines (channel, bit; reserved and ignored bits, and \"ROC_IP\" bits",
    "# above register 15, set nothing), hard-IP lines (three tokens)",
    "QUAD 4096 0 RPMA_RESERVED5",
    "QUAD 4097 1 RCMUN_RESERVED7",
    "QUAD 4098 2 RVOD_SELA1",
    "QUAD 4099 3 RRGEN_BW0",
    "QUAD 4100 0 RROC_IP2",
    "# the standard-bit handlers' names in the quad's own groups",
    "QUAD 4101 0 RTXPCSCLKPWDN",
    "QUAD 4102 1 RFREERUN_RX",
    "QUAD 4103 0 RMASTER_UP_RX",
    "QUAD 4104 2 RCGB_X_EN1",
    "QUAD 4105 0 RPOWDNT",
    "QUAD 4106 0 RPMA_RESERVED16",
    "QUAD 4107 3 RPPMSEL3",
    "QUAD 4108 0 RCMUN_IQCLK_SEL",
    "QUAD 4109 1 RCMUN_DYNAMIC_SW",
    "QUAD 4110 1 RCRU_PDOF_90I1",
    "HIP 8192 0 H0 H1",
])
with open(os.path.join(EXAMPLES, "sorvik_small.rba"), "w") as f:
    f.write("\n".join(out) + "\n")
