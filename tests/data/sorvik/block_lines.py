"""The interconnect lines of the SORVIK example's small blocks and clock network, imported by
generate_example.py: every interface group the IO reader completes between its two LEIM runs
gets the lines it expects.

- Clock buffers and the SERDES/DPA channel: the lines of the BROMIX example
  (tests/data/bromix_clocks/make_fixture.py), which the SORVIK die shares: the first 36 "HIOR"
  lines or 24 "VIO" lines of every buffer and channel input, and the two transmitter clock
  selects.
- The configuration block: 8 first-stage settings over the first 24 of the 60 "VIO" lines for
  each of its 18 interface destinations.
- The two OCT blocks (at (0, 3) and (19, 6)): the same 24 lines for each of their six inputs.
- The DLL at (15, 8): the same 24 lines (the row's 60 / 2 + 6 = 36 holes) for each of its 17
  inputs, on a vertical row.
Each destination also gets its three second-stage lines.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FIRST_ADDRESS = 200000

CB_NODES = ["CTRLBLK_" + s for s in (
    "ED_SHIFTNLD", "ED_CLK", "RU_CAPTNUPDT", "RU_DIN", "RU_NCONFIG", "RU_NRSTIMER", "RU_SHIFTNLD", "RU_CLK",
    "SPI_SCE", "SPI_SDO", "SPI_SPIOE", "SPI_DCLKO", "TDO_U", "OSC_EN", "JTAG_CORE_CTL", "TCK_CORE", "TDI_CORE",
    "TMS_CORE")]
CB_PLACE = (0, 3)
OCT_PLACES = [(0, 3), (19, 6)]
OCT_NODES = ["OCT_CLKUSR", "OCT_SCAN_CLK", "OCT_SCAN_SHFTMUX", "OCT_SCAN_INMUX", "OCT_SCANIN", "OCTNCLRUSR"]
DLL_PLACE = (15, 8)
DLL_NODES = ["DLL_NDLLRST", "DLL_DLLUPNDN", "DLL_DLLUPDWNEN"] + ["DLL_NCTLCOREIN_A%d" % k for k in range(7)] + [
    "DLL_NCTLCOREIN_B%d" % k for k in range(7)]
POPULATED_LINES = 24
# The QCLK networks of each cluster, by buffer z. A SORVIK die renumbers the networks 12-23
# and 24-35 (each half of a range swaps with the other), where the BROMIX die renumbers 32-63:
# each swapped range lies within the clusters of one row kind, so that every buffer's groups
# are built and written for its own row kind.
QCLK_NETWORKS = {
    (0, 5): list(range(0, 12)) + list(range(44, 48)),             # "HIOR"
    (5, 0): list(range(12, 28)),                                   # "VIO"
    (19, 5): list(range(36, 44)) + list(range(54, 62)),           # "HIOR"
    (5, 11): list(range(28, 36)) + list(range(48, 54)) + [62, 63],  # "VIO"
}
QCLK_KIND = 48
# The channel's PCLK input: a SORVIK die's PCLK buffers at X 0 serve the transceivers, so the
# example's channel has no PCLK of its own and its PCLK input no lines.
DPA_PCLK_INPUT = "IOREG_DPA7 "


def renumber_qclks(elements):
    """Gives the QCLK buffers of the clock-buffer element their SORVIK network numbers."""
    for instance in elements["511"]["instances"]:
        items = instance.get("int", {})
        if items.get("0") == QCLK_KIND:
            items["5"] = QCLK_NETWORKS[(instance["x"], instance["y"])][instance["z"]]


def clock_interface_lines():
    """(clock-mux, first-stage, second-stage) lines of the clock buffers and the channel."""
    path = os.path.join(HERE, "..", "bromix_clocks", "make_fixture.py")
    spec = importlib.util.spec_from_file_location("make_fixture", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    _, clkmux, leim_1, leim_2 = module.interface_lines()
    # A SORVIK clock-mux line carries a number after its address.
    clkmux = [" ".join(t[:7] + ["0"] + t[7:]) for t in (line.split() for line in clkmux)]
    return clkmux, [l for l in leim_1 if DPA_PCLK_INPUT not in l], [l for l in leim_2 if DPA_PCLK_INPUT not in l]


def small_block_lines():
    """(first-stage, second-stage) lines of the configuration block, OCT blocks and DLL."""
    destinations = [("IH", CB_PLACE, name) for name in CB_NODES]
    destinations += [("IH", place, name) for place in OCT_PLACES for name in OCT_NODES]
    destinations += [("IV", DLL_PLACE, name) for name in DLL_NODES]
    leim_1, leim_2 = [], []
    address = FIRST_ADDRESS
    for number, (row, (x, y), name) in enumerate(destinations):
        for m in range(POPULATED_LINES // 3):
            leim_1.append("%s_LEIM_1 0 0 %d %d 0 %d %d LAB%d NODE0 LAB%d NODE1 LAB%d NODE2 %s 0"
                          % (row, x, y, address, number, 3 * m, 3 * m + 1, 3 * m + 2, name))
            address += 1
        for node in range(3):
            leim_2.append("%s_LEIM_2 0 0 %d %d 0 %d %d NODE%d %s 0" % (row, x, y, address, number, node, name))
            address += 1
    return leim_1, leim_2
