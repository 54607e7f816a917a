#!/usr/bin/env python3
"""Writes examples/molta_small.{json,rba} from examples/bromix_small.{json,rba}.

A MOLTA die is built from the BROMIX block builders, so the MOLTA example is the BROMIX
example's device and lines, changed where the MOLTA family builder differs:
- the device: family 7; the BROMIX extents (its blocks, clock buffers and address map are
  laid out on them); the QCLK cluster table in the tree (node 29 / 65), each cluster the
  QCLK buffer place that the BROMIX edge rule gives that cluster; one instance of every
  transceiver block the transceiver builder numbers: a quad with its channel, CMU,
  clock-divider, PLL and reference-clock blocks, a 10G corner, an LC block, an AUX block and
  a PCIe hard IP; the transceiver CFF block (element 699 at Z 135); and the coordinate-map
  records of the quad "L0", the AUX block "A0", the 10G corner "C0", the hard IP "H0" and
  the LC block "LC0" in the tree;
- "$VERSION": a version for the transceiver CFF block ("HSSI");
- "$BLOCKS": a dropped "HSSI_PCIE_HIP" row before the PLL rows and an "HSSICFF" row last;
- "$TABLES": a row of every MOLTA table, in order, instead of the BROMIX tables; the
  address-map rows are the BROMIX example's;
- "lablines": "HIOR" 48, the sixteen interface lines of a transceiver interface LEIM with
  three LAB lines each (the IO lines use 36 of them, as in the BROMIX example);
- "$CRAM": the BROMIX IO lines as they are (the same IO readers serve the MOLTA family
  builder), and the transceiver interface lines: clock-mux lines after the IO clock-mux lines
  (every fast-mux destination with "RCLK0" to "RCLK5" as well, which completes its CMU
  test-in clock mux), and first-stage LEIM lines after the IO ones, sixteen for every
  interface LEIM instance (every name of the transceiver builder's LEIM table that reaches
  a group instance, and the unnamed lines of every CMU test-in LEIM of both instances);
  row-clock lines after the check lines, which the family reader skips;
- "$CFF": right after the PLL lines, a handful of lines of every transceiver kind in the
  transceiver reader's order (6G PCS, 10G corner, 6G PMA, AUX, clock mux, hard IP and LC), each
  at an address of its own (see TRANSCEIVER_CFF);
- "$DPRIO": "QUAD" lines (a few RESERVED names that are dropped, then bits of every channel),
  then "HIP" lines.
Run it from anywhere after the BROMIX example changes: python3 generate_example.py
"""
import json
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
EXAMPLES = os.path.normpath(os.path.join(ROOT, "examples"))


# The quad's blocks: (element, kind, z, y offsets from the quad's y, channels or None).
# Channel blocks sit at +0, +3, +12, +15 (one per channel), CMU blocks at +6, +9.
DATA = [0, 3, 12, 15]
CMU = [6, 9]
QUAD_BLOCKS = [
    (397, 470, 135, [0], None),      # the quad
    (587, 459, 139, [6], None),      # its central block
    (693, 1, 140, DATA, DATA),       # TX PCS
    (691, 1, 139, DATA, DATA),       # RX PCS
    (694, 458, 138, DATA, DATA),     # TX PMA
    (692, 458, 137, DATA, DATA),     # RX PMA
    (694, 459, 138, CMU, [0, 1]),    # CMU TX PMA
    (692, 459, 137, CMU, [0, 1]),    # CMU RX PMA
    (194, 469, 135, DATA, DATA),     # channel PLLs
    (194, 470, 135, CMU, [0, 1]),    # CMU PLLs
    (696, 464, 136, DATA, DATA),     # channel clock dividers
    (696, 465, 136, [6], [0]),       # central clock divider of CMU 0
    (696, 466, 136, [9], [1]),       # the regular central clock divider
    (1319, 1, 149, CMU, [0, 1]),     # reference-clock dividers
]
# The 10G corner's blocks at its place: (element, kind, z).
CORNER_BLOCKS = [(698, 1, 0), (694, 460, 139), (692, 460, 141), (696, 467, 137), (587, 460, 138),
                 (194, 473, 140), (194, 471, 135), (194, 472, 136), (1319, 460, 142)]
# The LC block's: (element, kind, z).
LC_BLOCKS = [(697, 1, 0), (696, 468, 136), (194, 474, 135), (587, 474, 137)]
QUAD_AT = (0, 1)
CORNER_AT = (19, 0)
LC_AT = (19, 6)
AUX_AT = (10, 0)
HIP_AT = (1, 0)


def transceiver_elements(elements):
    gid = [8000]

    def add(element, x, y, z, kind, ints=None):
        inst = {"gid": gid[0], "x": x, "y": y, "z": z, "int": {"0": kind}}
        inst["int"].update(ints or {})
        elements.setdefault(str(element), {"instances": []})["instances"].append(inst)
        gid[0] += 1

    x, y = QUAD_AT
    for element, kind, z, offsets, channels in QUAD_BLOCKS:
        for k, dy in enumerate(offsets):
            ints = {"13": channels[k]} if channels is not None else {}
            if element == 397:
                ints["19"] = 0  # the quad's hard IP is the first of its half
            add(element, x, y + dy, z, kind, ints)
    for element, kind, z in CORNER_BLOCKS:
        add(element, CORNER_AT[0], CORNER_AT[1], z, kind)
    for element, kind, z in LC_BLOCKS:
        add(element, LC_AT[0], LC_AT[1], z, kind)
    add(589, AUX_AT[0], AUX_AT[1], 0, 1)
    add(695, HIP_AT[0], HIP_AT[1], 0, 1)


def coord_record(icd, text, x, y, z):
    return {"type": 2, "children": [
        {"type": 41, "ints": [x]}, {"type": 42, "ints": [y]}, {"type": 43, "ints": [z]},
        {"type": 48, "ints": [icd]}, {"type": 49, "string": text}]}


def coord_entry(block_name, record):
    return {"type": 1, "children": [{"type": 32, "string": block_name}, {"type": 40, "children": [record]}]}


def qclk_cluster_table(dev):
    """The BROMIX edge rule's cluster of each QCLK buffer place, as MOLTA's table."""
    max_x = dev["locations"]["13"]["extent"] - 1
    max_y = dev["locations"]["14"]["extent"] - 1
    q = max_y // 4

    def cluster(x, y):
        if x == 0:
            return 4 if y < q else 7 if y > max_y - q else 0
        if x == max_x:
            return 5 if y < q else 6 if y > max_y - q else 2
        return 1 if y == 0 else 3

    places = {}
    for inst in dev["elements"]["511"]["instances"]:
        if inst.get("int", {}).get("0") == 48:
            places.setdefault(cluster(inst["x"], inst["y"]), (inst["x"], inst["y"]))
    entries = []
    for c in range(max(places) + 1):
        x, y = places[c]
        entries.append({"type": 0, "ints": [y, x, y, x]})
    return {"type": 29, "children": [{"type": 65, "children": entries}]}


def device():
    with open(os.path.join(EXAMPLES, "bromix_small.json")) as f:
        dev = json.load(f)
    dev["comment"] = ("A tiny MOLTA die: the BROMIX example's blocks, one of each transceiver block and the "
                      "transceiver CFF block. Written by tests/data/molta/generate_example.py; see README.md.")
    dev["family"] = 7
    dev["device"] = 410
    dev["lablines"]["HIOR"] = 3 * INTERFACE_LINES
    elements = dev["elements"]
    transceiver_elements(elements)
    elements["699"] = {"instances": [{"gid": 8100, "x": 0, "y": 1, "z": 135}]}
    dev["dirt"]["children"].append(qclk_cluster_table(dev))
    dev["dirt"]["children"].append({"type": 40, "children": [
        coord_entry("QUAD", coord_record(0, "L0", QUAD_AT[0], QUAD_AT[1], 135)),
        coord_entry("AUX", coord_record(0, "A0", AUX_AT[0], AUX_AT[1], 0)),
        coord_entry("CORNER_10G", coord_record(0, "C0", CORNER_AT[0], CORNER_AT[1], 0)),
        coord_entry("PCIE_HIP", coord_record(0, "H0", HIP_AT[0], HIP_AT[1], 0)),
        coord_entry("LC", coord_record(0, "LC0", LC_AT[0], LC_AT[1], 0))]})
    return dev


def sections(path):
    """The file's lines before the first section, then (name, lines) per section."""
    head, out = [], []
    with open(path) as f:
        for line in f.read().splitlines():
            if line.startswith("$"):
                out.append((line, []))
            elif out:
                out[-1][1].append(line)
            else:
                head.append(line)
    return head, out


def row(name, n, at=None):
    at = at or {}
    return " ".join([name] + [at.get(k, "t%d" % k) for k in range(1, n + 1)])


def tables(bromix_rows):
    # Every table once, in the reader's order; the clock-driver rows name no core input (no
    # driver marker), so they are read and change nothing.
    t = ["# every table, in order; clock-driver rows: row, column, -, number, -, buffer name ..."]
    t.append(row("C_CLKENB_DEC", 6))
    t.append(row("C_GCLK_TB_DEC", 12))
    t.append(row("C_QCLK_CORNER_DEC", 10))
    t.append(row("C_QCLK_DEC", 10))
    t.append(row("C_SWITCHCLK_DEC", 24))
    t.append(row("C_GCLK_RL_DEC", 14))
    t.append(row("C_REFCLK_DEC", 6))
    t.append(row("C_CLKENB", 7))
    t.append(row("C_GCLK_TB1", 20, {1: "0", 2: "3", 4: "0", 6: "GCLK0", 19: "PLL_OUT0"}))
    t.append(row("C_GCLK_TB2", 7))
    t.append(row("C_QCLK_CORNER1", 12, {1: "0", 2: "0", 4: "0", 6: "QCLK0", 11: "PIN_IN0"}))
    t.append(row("C_QCLK_CORNER2", 7))
    t.append("# a QCLK row of 12 tokens, then one of 14: its token 11 names a VH_QCLK")
    t.append(row("C_QCLK1", 12, {1: "1", 2: "2", 4: "0", 6: "QCLK1", 9: "PIN_IN1"}))
    t.append(row("C_QCLK1", 14, {1: "1", 2: "3", 4: "0", 6: "QCLK2", 9: "PIN_IN2", 11: "VH_QCLK2"}))
    t.append(row("C_QCLK2", 7))
    t.append(row("C_SWITCHCLK1", 8))
    t.append(row("C_SWITCHCLK2", 7))
    t.append(row("C_GCLK_RL1", 24, {1: "1", 2: "0", 4: "0", 6: "GCLK1", 19: "PLL_OUT1"}))
    t.append(row("C_GCLK_RL2", 7))
    t.append(row("C_REFCLK", 7))
    t.append("# address map: first number, tag, row, column (the BROMIX example's rows)")
    t.extend(r for r in bromix_rows if r.startswith("ADDR_MAP_"))
    t.append("# transceiver rows: a CSR bit name and its DPRIO bit name; RPI: RBA bit name, RPI name")
    t.append("HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_POWDNT RPOWDNT")
    t.append("HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_SEL RCMUN_SEL")
    t.append("HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH1_TXFIFO RTXFIFO_LOWLATENCY_EN")
    t.append("HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH2_PRBS RPRBS_SEL1")
    t.append("HSSI_DPRIO_RBA_MAP CSR_CHNL_IN_CH3_DYNSW RDYNAMIC_SW")
    t.append("HSSI_DPRIO_RBA_MAP CSR_CENTRL_IN_CH0_POWDNT RCMUN_POWDNT")
    t.append("WDL_HSSI_DFT DFT0 DFT1")
    t.append("WDL_HSSI_RPI HSSI_QUADL0_PCS0_RX_INV RPI_RX_INV0")
    t.append("# the RPI names of the transceiver CFF lines, each an invert signal of its block")
    t.append("WDL_HSSI_RPI HSSI_QUADL0_PCS1_RXPOLARITY PCS_RPI3")
    t.append("WDL_HSSI_RPI HSSI_QUADL0_PMA2_FREQLOCK PMA_RPI5")
    t.append("WDL_HSSI_RPI HSSI_HIPH0_BIST_SCANEN HIP_RPI7")
    return t


# The transceiver "$CFF" lines: (kind, bit name, index text) in the order the transceiver
# readers take them, and a comment before each kind. Addresses run from CFF_FIRST, one per line;
# those of the interface bits (their comments start with INTERFACE) from INTERFACE_CFF_FIRST.
CFF_FIRST = 9100
INTERFACE_CFF_FIRST = 9500
INTERFACE = "interface bits of the "
TRANSCEIVER_CFF = [
    ("H_CFF_PCS_6G", "6G PCS: CSR names through the translation rows (a channel's and a central one's, "
     "and one the rows lack), the quad's address bits, a power-down bit of the last CSR line's channel, "
     "a reserved name (dropped)", [
         ("CSR_CHNL_IN_CH1_TXFIFO", "L0"), ("CSR_CHNL_IN_CH2_PRBS", "L0"), ("CSR_CHNL_IN_CH3_DYNSW", "L0"),
         ("CSR_CENTRL_IN_CH0_POWDNT", "L0"), ("CSR_CHNL_IN_CH0_NOT_MAPPED", "L0"),
         ("HSSI_DEV_ADDR3", "L0"), ("HSSI_PORT_ADDR4", "L0"), ("HSSI_PCS_PWRDWN_N", "L0"),
         ("RPMA_RESERVED5", "L0")]),
    ("H_CFF_PCS_6G", INTERFACE + "6G PCS: RPI bits of a channel, a PMA and the hard IP (through the RPI rows), "
     "the quad's wrap-back bits, the hard IP's wrap-back, power-down and bias bits, the PCS bias bits", [
         ("PCS_RPI3", "L0"), ("PMA_RPI5", "L0"), ("HIP_RPI7", "L0"), ("PMA_WRPBCK", "L0"), ("PCS_WRPBCK", "L0"),
         ("HIP_WRPBCK", "L0"), ("HIP_PWRDWN_N", "L0"), ("PMA_SIDE_HIP_BIAS_CTL1", "L0"),
         ("PMA_SIDE_HIP_MRAM_BIAS0", "L0"), ("PMA_SIDE_RBIASDFT", "L0"), ("PMA_SIDE_PCS_BIAS_CTL0", "L0"),
         ("PMA_SIDE_PCS_BIAS_CTL1", "L0")]),
    ("H_CFF_PMA_10G", "10G corner PMA: bits of its transmitter, clock-recovery and reference-clock blocks", [
        ("RCMU_CLK_DIV", "C0"), ("RRESET", "C0"), ("RCRU_M3", "C0"), ("RRX_TERM2", "C0"), ("RRG_SEL", "C0")]),
    ("H_CFF_PMA_10G", INTERFACE + "10G corner: its wrap-back and PMA selects", [
        ("WRPBCKSELIN", "C0"), ("PMASELIN", "C0")]),
    ("H_CFF_PMA_6G", "6G PMA: inter-quad clock enables of channels 0 and 2, a clock-mux select, "
     "GPLL clock enables, names that set nothing", [
         ("CH0_IQCLKEN5", "L0"), ("CH2_IQCLKEN3", "L0"), ("PMA_SIDE_CLKMUXSEL0", "L0"),
         ("CH0_GCLKEN0", "L0"), ("CH2_RGPLLEN", "L0"), ("CH0_IQTXRXCLKEN7", "L0"), ("CH1_CSR", "L0")]),
    ("H_CFF_PMA_6G", INTERFACE + "6G PMA: PCS bypass (a channel's, a CMU's, a data bit, the CMU1 PLL's), "
     "direct PMA (a channel's, a bus bit, a CMU PLL's), the PMA/PCS selects", [
         ("CH0_RPCSBYPSS24", "L0"), ("CMU0_RPCSBYPSS21", "L0"), ("CH1_RPCSBYPSS5", "L0"), ("CMU1_RPCSBYPSS20", "L0"),
         ("CH0_RPMADIRECT0", "L0"), ("CH2_RPMADIRECT12", "L0"), ("CMU0_RPMADIRECT4", "L0"),
         ("CMU0_RCMUPRBSIN", "L0"), ("CMU0_WRPBCKSELIN", "L0"), ("CMU0_PMASELIN", "L0")]),
    ("H_CFF_PMA_AUX", "AUX block: bandgap, calibration, impedance-control (a default bit), test-value and test bits", [
        ("XBG_PDB", "A0"), ("RZCAL", "A0"), ("RBG_LST3", "A0"), ("R_TX_IMPCTRL0", "A0"), ("R_BIT_TX3", "A0"),
        ("RTEST", "A0")]),
    ("H_CFF_PMA_AUX", INTERFACE + "AUX block: its wrap-back and PMA selects", [
        ("WRPBCKSELIN", "A0"), ("PMASELIN", "A0")]),
    ("H_CFF_PMA_CLKMUX", "clock-mux lines: passed over", [
        ("PMA_SIDE_CLKMUXSEL0", "L0"), ("PMA_SIDE_CLKMUXSEL1", "L0")]),
    ("H_CFF_HIP_LC", "hard IP and LC: CSR_HIP_IN bits (a DUMB one, STD ones, one that sets nothing), reserved "
     "ones, address bits, LC bits", [
         ("CSR_HIP_IN1", "H0"), ("CSR_HIP_IN90", "H0"), ("CSR_HIP_IN95", "H0"), ("CSR_HIP_IN344", "H0"),
         ("CSR_HIP_IN8", "H0"), ("CSR_HIP_IN_RESERVED1", "H0"), ("CSR_HIP_IN_RESERVED54", "H0"),
         ("HIP_PORT_ADDR2", "H0"), ("HIP_DEV_ADDR1", "H0"), ("HIP_BASE_ADDR7", "H0"),
         ("CMU_RDIV5", "LC0"), ("CMU_RRESERVED9", "LC0"), ("RRESET", "LC0"), ("CMU_RTESTEN_RRESET", "LC0")]),
    ("H_CFF_HIP_LC", INTERFACE + "LC block: its wrap-back and PMA selects", [
        ("WRPBCKSELIN", "LC0"), ("PMASELIN", "LC0")]),
]
# "$DPRIO" QUAD lines: (address, channel, bit name); reserved names other than the handled
# ones are dropped.
DPRIO_FIRST = 12288
DPRIO_QUAD = [
    (0, "RPMA_RESERVED40"), (1, "RCMUN_RESERVED44"), (3, "RDYNAMIC_SW"), (2, "RCRU_M3"),
    (1, "RTXWRCLKSEL0"), (1, "RCMUN_POWDNT"), (2, "RPMA_RESERVED16"), (0, "RCOMP_PAT19"),
]


def transceiver_cff_lines():
    out, address = [], {False: CFF_FIRST, True: INTERFACE_CFF_FIRST}
    for kind, comment, bits in TRANSCEIVER_CFF:
        out.append("# " + comment)
        interface = comment.startswith(INTERFACE)
        for name, index_text in bits:
            out.append("%s 0 1 0 1 0 %d %s %s" % (kind, address[interface], name, index_text))
            address[interface] += 1
    return out


def dprio_quad_lines():
    return [(DPRIO_FIRST + i, channel, name) for i, (channel, name) in enumerate(DPRIO_QUAD)]


# ---------------------------------------------------------------- transceiver interface lines

# A transceiver interface LEIM has sixteen first-stage bits; every one of its instances gets
# sixteen lines, line m on the LAB lines 3m, 3m + 1 and 3m + 2 (all of them once).
INTERFACE_LINES = 16
LEIM_SOURCE = os.path.join(ROOT, "db", "fabgen3", "fabgen3_molta_hssi_interface.cpp")
LEIM_FIRST = 300000
# The block word of the transceiver names, per block type: the unit that numbers the block's
# instances (the quad's channels and CMUs, or the whole block).
PCS = ["HSSI_QUADL0_PCS%d_" % c for c in range(4)]
PMA = ["HSSI_QUADL0_PMA%d_" % c for c in range(4)]
CMUS = ["HSSI_QUADL0_CMU%d_" % c for c in range(2)]
UNITS = {217: PCS, 218: PCS, 219: PMA, 220: PMA, 229: PMA, 238: PMA, 221: CMUS, 222: CMUS, 233: CMUS,
         240: ["HSSI_QUADL0_CMU1_"], 239: ["HSSI_QUADL0_PCSCU_"], 68: ["HSSI_QUADL0_PCSCU_"],
         227: ["HSSI_HIPH0_"], 71: ["HSSI_AUXA0_"], 231: ["HSSI_LCLC0_"], 232: ["HSSI_LCLC0_"]}
for b in (223, 224, 234, 235, 236, 237):
    UNITS[b] = ["HSSI_10GC0_"]
# The signal words of the 10G rows and the bit numbers each takes (the names end in the
# number the word's arch index is read from).
WORDS_10G = {
    223: ["CRU_RLBK"] + ["CRU_RPDOF_%s%d" % (w, n) for w in ("0", "180", "270", "90") for n in range(4)]
         + ["RX_EQ_DC%d" % n for n in range(2)]
         + ["RX_EQ%s_SET%d" % (w, n) for w in "ABG" for n in range(3)]
         + ["RX_OC_CALPD", "RX_PDB"] + ["RX_OC%d" % n for n in range(8)],
    224: ["PMPHS_1TAP%d" % n for n in range(5)] + ["TXCLKSKEW%d" % n for n in range(3)]
         + ["VOD_SEL%d" % n for n in range(3)],
    237: ["CMU_CLK_PDB", "CMU_RESETB", "CMU_RSTN", "CRU_URST", "LCCMU_PDB", "RGCMU_PDB", "SER_PDB"],
    234: ["CRU_RPDOF_TEST%d" % n for n in range(3)] + ["CRU_CH_RSTB", "CRU_LF_RSTB", "CRU_FREQLOCK"],
}
# Rows whose arch implementation reads the name: the names that reach all their groups.
SPECIAL_NAMES = {
    "get_cmu_rx_det_clk_arch_group": [u + "RX_DET_CLK" for u in PMA + CMUS],
    "get_cmu_rx_analog_reset_arch_group": [u + "RXURSTPMA" for u in PMA]
                                          + ["HSSI_QUADL0_PCSCU_RXURSTCMU%d" % n for n in range(2)],
    "get_cmu_rx_power_down_arch_group": [u + "URX_PDB" for u in PMA]
                                        + ["HSSI_QUADL0_PCSCU_UCMURX_PDB%d" % n for n in range(2)],
    "get_cmu_pcie_sw_arch_group": [u + "PCIE_SW" for u in CMUS],
}


def leim_rows():
    """The transceiver builder's interface LEIM rows (of its LEIM and invert table): pattern,
    index size, block type, sub-group flag, matcher and arch implementation."""
    with open(LEIM_SOURCE) as f:
        text = f.read()
    body = text[text.index("const PAIR kMoltaLeimInvertRows[] = {"):]
    body = body[:body.index("\n};")]
    out = []
    for m in re.finditer(r'\{"([^"]*)", (\d+), \d+, (-?\d+), \d+, \w+, \w+, (SUB|false), '
                         r'&IH::(\w+), (?:&IH::(\w+)|nullptr)\}', body):
        out.append((m.group(1), int(m.group(3)), int(m.group(2)), m.group(4) == "SUB", m.group(5), m.group(6)))
    return out


def leim_names():
    """Every interface name whose lines reach a group instance of the LEIM table, in row
    order, each once. Sub-group rows take the names of the primary rows before them."""
    names = []
    for pattern, index_size, block, sub, match, arch in leim_rows():
        if sub:
            continue
        if match.startswith("extra10g_"):
            found = ["HSSI_10GC0_" + w for w in WORDS_10G[block]]
        elif match == "high_speed_pldclk_str_match":
            found = ["HSSI_10GC0_" + pattern] if block == 234 else ["HSSI_10GC0_CMU_PLDCLK"]
        elif match == "rx_pcs_str_match" or arch == "get_cmu_urstpcs_arch_group":
            # The receive PMA of a PCS channel; the reset of a PCS channel in the quad's group.
            found = [u + pattern for u in PCS]
        elif arch in SPECIAL_NAMES:
            found = SPECIAL_NAMES[arch]
        else:
            bus = [""] if index_size == -1 else [str(i) for i in range(index_size)]
            # The unit word ends in "_": a pattern's own leading "_" is that one.
            found = [u + pattern.lstrip("_") + i for u in UNITS[block] for i in bus]
        names += found
    seen = set()
    return [n for n in names if not (n in seen or seen.add(n))]


def leim_line(address, row, x, leim, destination):
    return ["IH_LEIM_1 0 %d %d 0 0 %d %d LAB%d NODE0 LAB%d NODE1 LAB%d NODE2 %s 0"
            % (row, x, address + m, leim, 3 * m, 3 * m + 1, 3 * m + 2, destination) for m in range(INTERFACE_LINES)]


def transceiver_leim_lines(dev):
    """The named lines (block row 0, LEIM 64: they reach the first test-in LEIM as well),
    then the unnamed lines of every CMU test-in LEIM: rows 0 to E - 3, LEIMs 64 to 103,
    device x 0 (instance 0) and 1 (instance 1)."""
    out = ["# transceiver interface LEIM lines: sixteen for each named interface signal"]
    address = LEIM_FIRST
    for name in leim_names():
        out += leim_line(address, 0, 0, 64, name)
        address += INTERFACE_LINES
    out.append("# the CMU test-in LEIMs: block row, LEIM 64 + place, device x for the instance")
    rows = dev["locations"]["14"]["extent"] - 2
    for row in range(rows):
        for leim in range(64, 104):
            for x in (0, 1):
                out += leim_line(address, row, x, leim, "NA")
                address += INTERFACE_LINES
    return out


# The fast-mux destinations: one of each interface clock mux of the transceiver builder's
# clock-mux table, each with the fast-mux input (and so the CMU test-in clock mux: inputs 0
# to 10 at device x 0, then at x 1) whose line comes first.
CLKMUX_DESTINATIONS = [
    "HSSI_QUADL0_PCS0_PLD_RX_CLK", "HSSI_QUADL0_PCS0_PLD_TX_CLK", "HSSI_QUADL0_PMA0_RX_DET_CLK",
    "HSSI_QUADL0_PCSCU_MDC", "HSSI_QUADL0_PMA0_PLDCLK", "HSSI_QUADL0_CMU0_PLDCLK", "HSSI_QUADL0_PCSCU_REFCLK_DIG",
    "HSSI_HIPH0_CORE_CLK_IN", "HSSI_HIPH0_HIP_MDC", "HSSI_HIPH0_PLD_CLK", "HSSI_AUXA0_CAL_CLK", "HSSI_LCLC0_PLDCLK",
    "HSSI_10GC0_PLDCLK", "HSSI_10GC0_CMU_PLDCLK",
]
CLKMUX_FIRST = 299000


def transceiver_clkmux_lines():
    out = ["# transceiver interface clock muxes: a fast-mux input, then RCLK0 to RCLK5, per destination"]
    address = CLKMUX_FIRST
    for k, destination in enumerate(CLKMUX_DESTINATIONS):
        x = k // 11
        sources = ["HCLKMXIN%d" % (k % 11)] + ["RCLK%d" % n for n in range(6)]
        for source in sources:
            out.append("IH_CLKMUX %d 0 %d 0 0 %d %s %s" % (5 + x, x, address, destination, source))
            address += 1
    out.append("# unnamed fast-mux inputs 8 to 10: the third mux of the test-in LEIMs of block row 1")
    for k in (8, 9, 10):
        out.append("IH_CLKMUX 5 1 1 0 0 %d NA HCLKMXIN%d" % (address, k))
        address += 1
    return out


def rba(dev):
    head, secs = sections(os.path.join(EXAMPLES, "bromix_small.rba"))
    out = ["# A small MOLTA RBA file, written by tests/data/molta/generate_example.py from the",
           "# BROMIX example (see README.md): every section of a die with transceivers."]
    for name, lines in secs:
        lines = [l for l in lines if l.strip() != ""]
        if name == "$VERSION":
            lines.append("HSSI 3.0")
        elif name == "$BLOCKS":
            pll = next(i for i, l in enumerate(lines) if l.startswith("PLL_LRCFF"))
            while lines[pll - 1].startswith("#"):
                pll -= 1
            lines[pll:pll] = ["# a hard-IP row: read and dropped", "HSSI_PCIE_HIP 0 1 0 0 0 0 0 0"]
            lines += ["# the transceiver CFF block at (0, 1): V5 becomes data type 3, V6 data type 8",
                      "HSSICFF 7 1 0 0 0 0 5000 64"]
        elif name == "$TABLES":
            lines = tables(lines)
        elif name == "$CRAM":
            last_clkmux = max(i for i, l in enumerate(lines) if l.startswith(("IH_CLKMUX", "IV_CLKMUX")))
            lines[last_clkmux + 1:last_clkmux + 1] = transceiver_clkmux_lines()
            last_leim = max(i for i, l in enumerate(lines) if l.startswith(("IH_LEIM_1", "IV_LEIM_1")))
            lines[last_leim + 1:last_leim + 1] = transceiver_leim_lines(dev)
            lines += ["# row-clock lines after the check lines: skipped",
                      "C_SP_ROWCLK_1 0 0 0 0 0 5200",
                      "C_SP_ROWCLK_2 0 0 0 0 0 5201"]
        elif name == "$CFF":
            last_pll = max(i for i, l in enumerate(lines) if l.startswith("SW_P_CFF_"))
            lines[last_pll + 1:last_pll + 1] = transceiver_cff_lines()
        out.append(name)
        out += lines
        out.append("")
    out += ["$DPRIO",
            "# QUAD: address, channel, bit name; reserved names other than the handled ones are dropped"]
    out += ["QUAD %d %d %s" % (a, channel, name) for a, channel, name in dprio_quad_lines()]
    out += [
            "# HIP: address and three fields, dropped",
            "HIP 12544 0 HIP_BIT0 L0",
            "HIP 12545 0 HIP_BIT1 L0"]
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    dev = device()
    with open(os.path.join(EXAMPLES, "molta_small.json"), "w") as f:
        json.dump(dev, f, indent=2)
        f.write("\n")
    with open(os.path.join(EXAMPLES, "molta_small.rba"), "w") as f:
        f.write(rba(dev))
