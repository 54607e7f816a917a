#!/usr/bin/env python3
"""Writes examples/molta_small.{json,rba} from examples/bromix_small.{json,rba}.

A MOLTA die is built from the BROMIX block builders, so the MOLTA example is the BROMIX
example's device and lines, changed where the MOLTA family builder differs:
- the device: family 7, Y extent 2 (no transceiver test-in groups), one transceiver quad
  (four RX PCS channels, element 691, and the quad, element 397), the transceiver CFF
  block (element 699 at Z 135) and the quad's entry "L0" in the tree's coordinate map;
- "$VERSION": a version for the transceiver CFF block ("HSSI");
- "$BLOCKS": a dropped "HSSI_PCIE_HIP" row before the PLL rows and an "HSSICFF" row last;
- "$TABLES": a row of every MOLTA table, in order, instead of the BROMIX tables; the
  address-map rows are the BROMIX example's;
- "$CRAM": row-clock lines after the check lines, which the family reader skips;
- "$CFF": transceiver clock-mux lines right after the PLL lines;
- "$DPRIO": "QUAD" lines whose RESERVED names are dropped, then "HIP" lines.
Run it from anywhere after the BROMIX example changes: python3 generate_example.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
EXAMPLES = os.path.normpath(os.path.join(ROOT, "examples"))


def device():
    with open(os.path.join(EXAMPLES, "bromix_small.json")) as f:
        dev = json.load(f)
    dev["comment"] = ("A tiny MOLTA die: the BROMIX example's blocks, one transceiver quad and the "
                      "transceiver CFF block. Written by tests/data/molta/generate_example.py; see README.md.")
    dev["family"] = 7
    dev["device"] = 410
    dev["locations"]["14"]["extent"] = 2
    elements = dev["elements"]
    elements["691"] = {"instances": [{"gid": 8000 + c, "x": 0, "y": 1, "z": c} for c in range(4)]}
    elements["397"] = {"instances": [{"gid": 8010, "x": 0, "y": 1, "z": 135}]}
    elements["699"] = {"instances": [{"gid": 8020, "x": 0, "y": 1, "z": 135}]}
    # The coordinate map: the quad "L0" has icd index 0.
    quad = {"type": 1, "children": [
        {"type": 32, "string": "QUAD"},
        {"type": 40, "children": [{"type": 2, "children": [
            {"type": 48, "ints": [0]}, {"type": 49, "string": "L0"}]}]}]}
    dev["dirt"]["children"].append({"type": 40, "children": [quad]})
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
    t.append("WDL_HSSI_DFT DFT0 DFT1")
    t.append("WDL_HSSI_RPI HSSI_QUADL0_PCS0_RX_INV RPI_RX_INV0")
    return t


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
            lines[last_pll + 1:last_pll + 1] = [
                "# transceiver clock-mux lines after the PLL lines: bit name, quad",
                "H_CFF_PMA_CLKMUX 0 1 0 1 0 9100 PMA_SIDE_CLKMUXSEL0 L0",
                "H_CFF_PMA_CLKMUX 0 1 0 1 0 9101 PMA_SIDE_CLKMUXSEL1 L0"]
        out.append(name)
        out += lines
        out.append("")
    out += ["$DPRIO",
            "# QUAD: address, channel, bit name; reserved bits are dropped",
            "QUAD 12288 0 RPMA_RESERVED40",
            "QUAD 12289 1 RCMUN_RESERVED44",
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
