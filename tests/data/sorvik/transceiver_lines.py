"""The transceiver interface LEIM lines of the SORVIK example (examples/sorvik_small.rba),
imported by generate_example.py.

A transceiver interface LEIM has sixteen first-stage settings over the 48 "HIOR" LAB lines:
every instance gets sixteen first-stage lines, line m on the LAB lines 3m, 3m + 1 and 3m + 2,
so that no LAB line stays a hole and no setting is missing. The named instances are those of
the transceiver builder's LEIM table (read from its source), one name per instance: the
quad's channels, CMUs and central block, the hard IP "L0", the AUX block "A0" and the core-in
clock. Their lines stand at device column 1, away from the CMU test-in LEIMs, which take
every line of column 0: those get unnamed ("NA") lines, at RBA row r and LEIM number n for
every test-in row r (0 to the die's Y extent - 3) and every LEIM number n (0 to 103).
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..")
LEIM_SOURCE = os.path.join(ROOT, "db", "fabgen3", "fabgen3_sorvik_hssi.cpp")

INTERFACE_LINES = 16
TESTIN_LEIMS = 104
FIRST_ADDRESS = 300000

QUAD = "HSSI_QUADL0_"
PCS = [QUAD + "PCS%d_" % c for c in range(4)]
PMA = [QUAD + "PMA%d_" % c for c in range(4)]
CMUS = [QUAD + "CMU%d_" % c for c in range(2)]
CMU_RESETS = [QUAD + "PCSCU_RXURSTCMU%d" % c for c in range(2)]
# The unit words that number a block type's instances (the quad-wide blocks name the quad).
UNITS = {217: PCS, 218: PCS, 219: PMA, 229: PMA, 233: CMUS, 68: [QUAD], 239: [QUAD], 227: ["HSSI_HIPL0_"],
         71: ["HSSI_AUXA0_"]}
# The one core-in clock of the example (the clock buffer at (0, 3)).
COREIN_NAMES = [QUAD + "PCS0_RX_COREIN"]
# Rows whose arch implementation reads the name: the names that reach their groups.
SPECIAL_NAMES = {
    "get_sorvik_pclk_arch_group": lambda row: COREIN_NAMES,
    "get_cmu_rx_det_clk_arch_group": lambda row: [u + "RX_DET_CLK" for u in PMA],
    "get_cmu_rx_analog_reset_arch_group":
        lambda row: ([u + "RXURSTPMA" for u in PMA] if row["type"] == 1347 else []) + CMU_RESETS,
    "get_cmu_urstpcs_arch_group": lambda row: [u + row["pattern"] for u in PCS],
    "get_cmu_rx_power_down_arch_group":
        lambda row: [u + "URX_PDB" for u in PMA] + [QUAD + "PCSCU_UCMURX_PDB%d" % c for c in range(2)],
}

ROW = re.compile(r'\{"([^"]*)",\s+(\d+),\s+(\d+),\s+(-?\w+),\s+(\d+),\s+(-?\w+),\s+(-?\w+),\s+(SUB|false),\s+'
                 r'(&IH::\w+|\w+),\s+(?:&IH::(\w+)|nullptr)\}')


def leim_rows():
    """The named rows of the transceiver builder's LEIM and invert table."""
    with open(LEIM_SOURCE) as f:
        text = f.read()
    body = text[text.index("const PAIR kLeimInvertRows[] = {"):]
    body = body[:body.index("\n};")]
    rows = []
    for m in ROW.finditer(body):
        if m.group(1) == "":
            continue  # the CMU test-in row: unnamed lines
        rows.append({"pattern": m.group(1), "block": int(m.group(2)), "size": int(m.group(4)),
                     "type": int(m.group(5)), "sub": m.group(8) == "SUB", "match": m.group(9),
                     "arch": m.group(10)})
    return rows


def leim_names():
    """Every name whose lines reach an instance of a named group, in row order, each once.
    Sub-group rows take the names of the primary row before them."""
    names = []
    for row in leim_rows():
        if row["sub"]:
            continue
        if row["arch"] in SPECIAL_NAMES:
            found = SPECIAL_NAMES[row["arch"]](row)
        elif row["match"] == "&IH::rx_pcs_str_match":
            found = [u + row["pattern"] for u in PCS]
        else:
            bus = [""] if row["size"] == -1 else [str(i) for i in range(row["size"])]
            found = [u + row["pattern"].lstrip("_") + i for u in UNITS[row["block"]] for i in bus]
        names += found
    seen = set()
    return [n for n in names if not (n in seen or seen.add(n))]


def leim_lines(address, rba_row, x, leim, destination):
    return ["IH_LEIM_1 0 %d %d 0 0 %d %d LAB%d NODE0 LAB%d NODE1 LAB%d NODE2 %s 0"
            % (rba_row, x, address + m, leim, 3 * m, 3 * m + 1, 3 * m + 2, destination)
            for m in range(INTERFACE_LINES)]


def transceiver_leim_lines(y_extent):
    out = ["# transceiver interface LEIM lines (first stage): sixteen for each named interface signal,",
           "# at device column 1"]
    address = FIRST_ADDRESS
    names = leim_names()
    for name in names:
        out += leim_lines(address, 0, 1, 0, name)
        address += INTERFACE_LINES
    out.append("# the CMU test-in LEIMs: RBA row, LEIM number, at device column 0")
    for row in range(y_extent - 2):
        for leim in range(TESTIN_LEIMS):
            out += leim_lines(address, row, 0, leim, "NA")
            address += INTERFACE_LINES
    return out
