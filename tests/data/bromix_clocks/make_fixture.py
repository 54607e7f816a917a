#!/usr/bin/env python3
"""Writes bromix_clocks.rba: the bundled BROMIX example's RBA file with the lines of its clock
network and of its SERDES/DPA channel added.

    python3 make_fixture.py            # writes bromix_clocks.rba beside this script
    python3 make_fixture.py --device   # prints the device's clock and SERDES elements (JSON)

The device is examples/bromix_small.json (20 x 12, largest x 19, largest y 11, its LAB
lines: 36 "HIOR", 40 "VIO"). It has 8 GCLK networks, two buffers an edge, and 64 QCLK
networks in four clusters of 16 buffers, and one LVDS channel (a receiver and a transmitter)
with a PCLK block at (0, 3). The QCLK network indices are chosen so that the BROMIX index
renumbering (32-37 <-> 38-43, 44-53 <-> 54-63) keeps every buffer on a row of its own kind.

Lines the bundled example holds already (interface_lines(), which
tests/data/bromix_io/example_lines.py writes into it): address-map rows that map each clock
buffer's and the channel's block onto itself; the first- and second-stage lines that complete
every clock-buffer and SERDES/DPA interface group (36 "HIOR" or 24 "VIO" lines, three a
first-stage setting) and the clock-mux lines of the two transmitter clock selects.

Added lines:
- "$TABLES": clock-driver rows of every GCLK buffer and QCLK cluster.
- "$CRAM": clock-spine lines.
- "$CFF": "IOH_CFFSDEDPA" lines, "IRH_DCD_CFG" lines of the channel's RIO bits, and the
  clock-spine lines (enable modes, inverts, DPA clock mux, selects).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
BUNDLED_RBA = os.path.join(HERE, '..', '..', '..', 'examples', 'bromix_small.rba')
OUT = os.path.join(HERE, 'bromix_clocks.rba')

MAX_X, MAX_Y = 19, 11
HIOR, VIO = 36, 40
SERDES_AT = (0, 3)
# A pad of the bundled example for each port code (A0, B0, B1, A1): IO base name and letter.
RIO_IO_NAMES = ['IO2L', 'IO2L', 'IO2R', 'IO4T']

# GCLK buffers: (x, y, z) -> network index (the edge offset + z: left, bottom, right, top).
GCLKS = {}
for base, (x, y) in enumerate([(0, 6), (8, 0), (MAX_X, 6), (8, MAX_Y)]):
    for z in range(2):
        GCLKS[(x, y, z)] = 2 * base + z
# QCLK clusters: location -> the network index of buffer z.
QCLK_CLUSTERS = [
    ((0, 5), list(range(0, 12)) + list(range(44, 48))),           # cluster 0, "HIOR"
    ((5, 0), list(range(12, 28))),                                  # cluster 1, "VIO"
    ((MAX_X, 5), list(range(32, 44)) + list(range(54, 58))),      # cluster 2, "HIOR"
    ((5, MAX_Y), list(range(28, 32)) + list(range(48, 54)) + list(range(58, 64))),  # cluster 3, "VIO"
]


def is_vio(x, y):
    return y in (0, MAX_Y)


def device_elements():
    gclk = [{"gid": 960 + i, "x": x, "y": y, "z": z, "int": {"0": 45, "5": net}}
            for i, ((x, y, z), net) in enumerate(sorted(GCLKS.items(), key=lambda kv: kv[1]))]
    qclk = []
    for (x, y), nets in QCLK_CLUSTERS:
        for z, net in enumerate(nets):
            qclk.append({"gid": 1000 + len(qclk), "x": x, "y": y, "z": z, "int": {"0": 48, "5": net}})
    return {
        "609": [{"gid": 1100 + i, "x": 0, "y": 0, "z": i} for i in range(8)],
        "610": [{"gid": 1200 + i, "x": 0, "y": 0, "z": i} for i in range(64)],
        "511 (added to the PCLK)": gclk + qclk,
        "66": [{"gid": 1300, "x": SERDES_AT[0], "y": SERDES_AT[1], "z": 125}],
        "67": [{"gid": 1301, "x": SERDES_AT[0], "y": SERDES_AT[1], "z": 126}],
        "163": [],
    }


class Lines:
    def __init__(self):
        self.address = 100000
        self.out = []

    def add(self, prefix, x, y, rest, rba_y=0):
        self.out.append(f"{prefix} 0 {rba_y} {x} {y} 0 {self.address} {rest}")
        self.address += 1


def leim_group(lines, vertical, x, y, dest, number):
    """First stages over the last 36 "HIOR" (24 "VIO") lines, then the three second stages."""
    count, used = (VIO, 24) if vertical else (HIOR, 36)
    first = count - used
    h = 'IV' if vertical else 'IH'
    for m in range(used // 3):
        a = first + 3 * m
        lines.add(f"{h}_LEIM_1", x, y, f"{number} LAB{a} NODE0 LAB{a + 1} NODE1 LAB{a + 2} NODE2 {dest} 0")
    for node in range(3):
        lines.add(f"{h}_LEIM_2", x, y, f"{number} NODE{node} {dest} 0")


def interface_lines():
    """The lines that complete every clock-buffer and SERDES/DPA interface group, which the
    bundled example holds (tests/data/bromix_io/example_lines.py writes them there): the
    address-map rows of their blocks ("$TABLES"), and the IO reader's clock-mux, first-stage
    and second-stage lines ("$CRAM")."""
    # An address-map row that maps the block at (x, y) onto itself.
    addr_rows = []
    places = sorted({(x, y) for (x, y, _) in GCLKS} | {loc for loc, _ in QCLK_CLUSTERS} | {SERDES_AT})
    for x, y in places:
        addr_rows.append(f"ADDR_MAP_L {MAX_Y - y} BLK_X{x}Y{y} {MAX_Y - y} {MAX_X - x}")
    io = Lines()
    number = 0
    for (x, y, z), net in sorted(GCLKS.items()):
        h = 'VCLKNETWK' if is_vio(x, y) else 'HCLKNETWK'
        for signal in ('ENOUT_G', 'GCKDRV', 'SWITCH_0_SELECT', 'SWITCH_1_SELECT'):
            leim_group(io, is_vio(x, y), x, y, f"{h}_{signal}{z}", number)
            number += 1
    for (x, y), nets in QCLK_CLUSTERS:
        h = 'VCLKNETWK' if is_vio(x, y) else 'HCLKNETWK'
        for z in range(len(nets)):
            leim_group(io, is_vio(x, y), x, y, f"{h}_ENOUT_Q{z}", number)
            number += 1
        for z in range(4):
            leim_group(io, is_vio(x, y), x, y, f"{h}_QCKDRV{z}", number)
            number += 1
    # The channel's block is named by its row and column counted from 1 at the top right:
    # row 8, column 19 for (0, 3).
    dpa = "DPA_R8C19_IOREG_DPA"
    for k in (17, 13, 9, 6, 2, 14, 10, 18, 5, 1, 12, 16, 4, 11, 15, 8, 7):
        leim_group(io, False, *SERDES_AT, f"{dpa}{k}", number)
        number += 1
    clkmux = Lines()
    clkmux.address = 90000
    for k in (2, 1):
        clkmux.add('IH_CLKMUX', *SERDES_AT, f"{dpa}{k} HCLKMXIN{k}")
    return (addr_rows, clkmux.out, [l for l in io.out if '_LEIM_1' in l], [l for l in io.out if '_LEIM_2' in l])



def main():
    if '--device' in sys.argv:
        for key, instances in device_elements().items():
            print(f'"{key}": {{ "instances": [')
            print(',\n'.join('  ' + json.dumps(i, separators=(', ', ': ')) for i in instances))
            print(']},')
        return

    # Driver rows name the buffer by its row and column counted from the top right corner;
    # the tables come in the order the reader takes them.
    gclk_tb, qclk, gclk_rl = [], [], []
    for (x, y, z), net in sorted(GCLKS.items()):
        top_bottom = y in (0, MAX_Y)
        row = [str(MAX_Y - y), str(MAX_X - x), 'T3', '0', 'T5', f'GCLK{10 + net}']
        row += [f'T{t}' for t in range(7, (20 if top_bottom else 22) + 1)]
        row[19 - 1] = f'GCKDRV{z}'
        (gclk_tb if top_bottom else gclk_rl).append(f"{'C_GCLK_TB1' if top_bottom else 'C_GCLK_RL1'} {' '.join(row)}")
    for (x, y), nets in QCLK_CLUSTERS:
        for z in range(4):
            row = [str(MAX_Y - y), str(MAX_X - x), 'T3', '0', 'T5', f'QCLK{20 + z}', 'T7', 'T8', f'QCKDRV{z}',
                   'T10', 'T11', 'T12']
            qclk.append(f"C_QCLK1 {' '.join(row)}")
    tables = gclk_tb + qclk + gclk_rl

    spine = Lines()
    spine.address = 200000
    cff = Lines()
    cff.address = 300000
    spine.add('C_SP_ROWCLK_1', 0, 6, 'ROW0 VCC P10_A0 S1 N1 S2 N2 S3 N3')
    spine.add('C_SP_ROWCLK_1', 0, 6, 'ROW1 GCLK0 N0 S1 N1 S2 N2 S3 N3')
    spine.add('C_SP_ROWCLK_2', 0, 6, 'P10_B0 X')
    spine.add('C_SP_SCLK', 0, 6, 'KEY_B PCLK3')
    spine.add('C_SP_SCLK', 0, 6, 'KEY_B VCC')
    spine.add('C_SP_SCLK', 0, 6, 'KEY_A PCLK1')
    spine.add('C_SP_SCLK', 0, 6, 'KEY_A PCLK2')
    spine.add('C_SP_VIOCLK_1', 8, 0, 'VIO0 VSS P10_C0 S1 N1 S2 N2 S3 N3')
    spine.add('C_SP_VIOCLK_2', 8, 0, 'N0 P10_X')
    spine.add('C_SP_REFCLK_1', 8, 0, 'REF0 NA P10_D0 S1 N1 S2 N2')
    spine.add('C_SP_REFCLK_2', 8, 0, 'P10_E0 X')
    cram_spine = spine.out

    for bit in ('RTXFCLKMX1', 'RRXLOADMX0', 'RBSLIPCFG3', 'RTXMODE1', 'RCLKPHASE', 'RLOOPBACK2', 'RLOOPBACK3',
                'RENDPA', 'RPRST2', 'RFIFOLOCK', 'RTEST2', 'RTEST', 'RDEFACT3', 'RDN', 'RUP', 'RTBCLK1', 'RCLKMUX0'):
        cff.add('IOH_CFFSDEDPA', *SERDES_AT, bit)
    cff_serdes = list(cff.out)
    cff.out = []
    # RIO bits (n, k): the port code is n, the bit name ends in k.
    for n, k in ((0, 36), (3, 15), (1, 36), (2, 1), (0, 105), (3, 104), (0, 104), (0, 33)):
        # The IO name is a pad of the example that has port code n (the IO reader looks it
        # up); the RIO bit goes by the line's block.
        cff.add('IRH_DCD_CFG', *SERDES_AT, f"RIO_BIT{k} {RIO_IO_NAMES[n]} {n}")
    cff_dcd = list(cff.out)
    cff.out = []
    for (x, y, z), net in sorted(GCLKS.items()):
        cff.add('C_H_CLKMUX', x, y, f"A B CLKSEL{z % 2} CR_GENSEL{z}")
    for (x, y), nets in QCLK_CLUSTERS:
        cff.add('C_V_CLKMUX', x, y, f"A B CLKSEL1 CR_QENSEL3")
    cff.add('C_H_CLKMUX', 0, 6, 'A B CLKSEL0 CR_OTHER0')
    cff.add('C_NFH_CLKMUX', 0, 5, 'CR_PROG_INV7')     # middle row: QCLK 7 of the cluster
    cff.add('C_NFH_CLKMUX', 0, 6, 'CR_PROG_INV17')    # middle row: GCLK 1 of the edge
    cff.add('C_NFV_CLKMUX', 8, 0, 'CR_PROG_INV25')    # GCLK 1 of the bottom edge
    cff.add('C_NFV_CLKMUX', 8, 0, 'CR_PROG_INV29')
    cff.add('C_NFV_CLKMUX', 8, 0, 'CR_PROG_INV33')
    cff.add('C_NFV_CLKMUX', 5, 0, 'CR_PROG_INV21')    # no bit
    cff.add('C_NFH_CLKMUX', 0, 5, 'CR_ENGOUTCTRL0')
    cff.add('C_NFH_CLKMUX', 0, 5, 'TEST_SYN0')
    cff.add('C_NFH_CLKMUX', 0, 3, 'CR_DPACLKMXT0', rba_y=-1)
    cff.add('C_NFH_CLKMUX', 0, 3, 'CR_DPACLKMXB0')
    cff.add('C_NFH_CLKMUX', 0, 3, 'CR_DPACKNTRI_T0')
    cff.add('C_NFH_CLKMUX', 0, 3, 'CR_DPACKNTRI_B0', rba_y=-1)
    cff.add('C_NFH_CLKMUX', 0, 3, 'CR_DPACKNTRI0')
    cff.add('C_NFH_CLKMUX', 18, 10, 'CR_ENCLKBUF1')
    cff.add('C_GCLK_SEL', 0, 6, 'A B C CR_GCLKMUXSEL0')
    cff.add('C_QCLK_SEL', 0, 5, 'A B C CR_QCK_DECIN1')
    cff.add('C_QCLK_CORNER_SEL', 0, 5, 'A B C CR_OTHER1')
    cff_spine = cff.out

    sections = {}
    order = []
    current = None
    with open(BUNDLED_RBA) as f:
        for line in f:
            line = line.rstrip('\n')
            if line.startswith('$'):
                current = line.split()[0]
                order.append(current)
                sections[current] = [line]
            elif current is None:
                sections.setdefault('', []).append(line)
            else:
                sections[current].append(line)

    def body(name):
        return [l for l in sections[name][1:] if l.strip() != '']

    def is_row(l):
        return l.strip() and not l.lstrip().startswith('#')

    out = ['# Generated by make_fixture.py: the bundled BROMIX example\'s RBA file with the lines',
           '# of its clock network and its SERDES/DPA channel. Do not edit by hand.']
    out += [l for l in sections.get('', []) if not l.startswith('#') and l.strip()]
    for name in order:
        lines = body(name)
        if name == '$TABLES':
            first_addr = next(i for i, l in enumerate(lines) if l.startswith('ADDR_MAP'))
            lines = lines[:first_addr] + tables + lines[first_addr:]
        elif name == '$CRAM':
            # In the reader chain's order: before the check lines, the clock-spine lines.
            checks = next(i for i, l in enumerate(lines) if l.startswith('E_CRAMEDCRC'))
            lines = lines[:checks] + cram_spine + lines[checks:]
        elif name == '$CFF':
            # In the reader chain's order: the SERDES lines first, the RIO bits with the IO
            # reader's DCD lines, the clock-spine lines before the OCT and TSD lines.
            first_row = next(i for i, l in enumerate(lines) if is_row(l))
            lines = lines[:first_row] + cff_serdes + lines[first_row:]
            dcd = [i for i, l in enumerate(lines) if l.startswith(('IRH_DCD_CFG', 'IRV_DCD_CFG', 'SW_P_CFF_'))]
            lines[dcd[-1] + 1:dcd[-1] + 1] = cff_dcd
            oct_tsd = [i for i, l in enumerate(lines) if l.startswith(('O_CFFOCT', 'T_CFFADCTSD'))]
            at = oct_tsd[0] if oct_tsd else len(lines)
            lines[at:at] = cff_spine
        out.append('')
        out.append(name)
        out += lines
    with open(OUT, 'w') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
