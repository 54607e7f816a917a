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
- "$CRAM": row-clock lines after the check lines, which the family reader skips (the BROMIX
  IO lines stay as they are: the same IO readers serve the MOLTA family builder);
- "$CFF": right after the PLL lines, a handful of lines of every transceiver kind in the
  transceiver reader's order (6G PCS, 10G corner, 6G PMA, AUX, clock mux, hard IP and LC), each
  at an address of its own (see TRANSCEIVER_CFF);
- "$DPRIO": "QUAD" lines (a few RESERVED names that are dropped, then bits of every channel),
  then "HIP" lines.
Run it from anywhere after the BROMIX example changes: python3 generate_example.py
"""
import json
import os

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
    return t


# The transceiver "$CFF" lines: (kind, bit name, index text) in the order the transceiver
# readers take them, and a comment before each kind. Addresses run from CFF_FIRST, one per line.
CFF_FIRST = 9100
TRANSCEIVER_CFF = [
    ("H_CFF_PCS_6G", "6G PCS: CSR names through the translation rows (a channel's and a central one's, "
     "and one the rows lack), the quad's address bits, a power-down bit of the last CSR line's channel, "
     "a reserved name (dropped)", [
         ("CSR_CHNL_IN_CH1_TXFIFO", "L0"), ("CSR_CHNL_IN_CH2_PRBS", "L0"), ("CSR_CHNL_IN_CH3_DYNSW", "L0"),
         ("CSR_CENTRL_IN_CH0_POWDNT", "L0"), ("CSR_CHNL_IN_CH0_NOT_MAPPED", "L0"),
         ("HSSI_DEV_ADDR3", "L0"), ("HSSI_PORT_ADDR4", "L0"), ("HSSI_PCS_PWRDWN_N", "L0"),
         ("RPMA_RESERVED5", "L0")]),
    ("H_CFF_PMA_10G", "10G corner PMA: bits of its transmitter, clock-recovery and reference-clock blocks", [
        ("RCMU_CLK_DIV", "C0"), ("RRESET", "C0"), ("RCRU_M3", "C0"), ("RRX_TERM2", "C0"), ("RRG_SEL", "C0")]),
    ("H_CFF_PMA_6G", "6G PMA: inter-quad clock enables of channels 0 and 2, a clock-mux select, "
     "GPLL clock enables, names that set nothing", [
         ("CH0_IQCLKEN5", "L0"), ("CH2_IQCLKEN3", "L0"), ("PMA_SIDE_CLKMUXSEL0", "L0"),
         ("CH0_GCLKEN0", "L0"), ("CH2_RGPLLEN", "L0"), ("CH0_IQTXRXCLKEN7", "L0"), ("CH1_CSR", "L0")]),
    ("H_CFF_PMA_AUX", "AUX block: bandgap, calibration, impedance-control (a default bit), test-value and test bits", [
        ("XBG_PDB", "A0"), ("RZCAL", "A0"), ("RBG_LST3", "A0"), ("R_TX_IMPCTRL0", "A0"), ("R_BIT_TX3", "A0"),
        ("RTEST", "A0")]),
    ("H_CFF_PMA_CLKMUX", "clock-mux lines: passed over", [
        ("PMA_SIDE_CLKMUXSEL0", "L0"), ("PMA_SIDE_CLKMUXSEL1", "L0")]),
    ("H_CFF_HIP_LC", "hard IP and LC: CSR_HIP_IN bits (a DUMB one, STD ones, one that sets nothing), reserved "
     "ones, address bits, LC bits", [
         ("CSR_HIP_IN1", "H0"), ("CSR_HIP_IN90", "H0"), ("CSR_HIP_IN95", "H0"), ("CSR_HIP_IN344", "H0"),
         ("CSR_HIP_IN8", "H0"), ("CSR_HIP_IN_RESERVED1", "H0"), ("CSR_HIP_IN_RESERVED54", "H0"),
         ("HIP_PORT_ADDR2", "H0"), ("HIP_DEV_ADDR1", "H0"), ("HIP_BASE_ADDR7", "H0"),
         ("CMU_RDIV5", "LC0"), ("CMU_RRESERVED9", "LC0"), ("RRESET", "LC0"), ("CMU_RTESTEN_RRESET", "LC0")]),
]
# "$DPRIO" QUAD lines: (address, channel, bit name); reserved names other than the handled
# ones are dropped.
DPRIO_FIRST = 12288
DPRIO_QUAD = [
    (0, "RPMA_RESERVED40"), (1, "RCMUN_RESERVED44"), (3, "RDYNAMIC_SW"), (2, "RCRU_M3"),
    (1, "RTXWRCLKSEL0"), (1, "RCMUN_POWDNT"), (2, "RPMA_RESERVED16"), (0, "RCOMP_PAT19"),
]


def transceiver_cff_lines():
    out, address = [], CFF_FIRST
    for kind, comment, bits in TRANSCEIVER_CFF:
        out.append("# " + comment)
        for name, index_text in bits:
            out.append("%s 0 1 0 1 0 %d %s %s" % (kind, address, name, index_text))
            address += 1
    return out


def dprio_quad_lines():
    return [(DPRIO_FIRST + i, channel, name) for i, (channel, name) in enumerate(DPRIO_QUAD)]


def rba():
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
    with open(os.path.join(EXAMPLES, "molta_small.json"), "w") as f:
        json.dump(device(), f, indent=2)
        f.write("\n")
    with open(os.path.join(EXAMPLES, "molta_small.rba"), "w") as f:
        f.write(rba())
