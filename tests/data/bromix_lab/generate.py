# Wrote the LAB and MLAB part of examples/bromix_small.{json,rba} (writes bromix_lab.json and
# bromix_lab.rba in the working directory): a BROMIX die with two
# LABs and two MLABs, and an RBA file that holds every LAB and MLAB line kind.
import json

device = {
    "comment": "Two LABs and two MLABs of a BROMIX die, no other blocks; four LAB lines, so an input mux has 24 lines and 4 first-stage muxes.",
    "family": 48,
    "device": 100,
    "int": {"7": 4, "8": 40, "9": 1, "11": 2},
    "bool": {"58": False},
    "lablines": {"LAB": 4},
    "locations": {"13": {"extent": 10}, "14": {"extent": 10}},
    "elements": {
        "227": {"instances": [
            {"gid": 1000, "x": 1, "y": 1, "int": {"0": 390}},
            {"gid": 1001, "x": 2, "y": 1, "int": {"0": 391}},
            {"gid": 1002, "x": 1, "y": 2, "int": {"0": 390}},
            {"gid": 1003, "x": 2, "y": 2, "int": {"0": 391}},
        ]},
        "50": {"instances": []},
        "66": {"instances": []},
        "67": {"instances": []},
        "260": {"instances": []},
        "261": {"instances": []},
        "262": {"instances": []},
        "511": {"instances": []},
    },
}

out = []
w = out.append
w("# BROMIX LAB and MLAB lines: two LABs, two MLABs, four LAB lines per LAB.")
w("$VERSION")
w("LAB 1.0")
w("$BLOCKS")
w("# L/ML: RBA X, RBA Y, then the block values; values 1-2 are the block's data, 3-4 the kind's.")
w("L 1 1 0 0 36 40 0 0")
w("L 1 2 400 0 36 40 0 0")
w("ML 2 1 800 16 36 40 0 0")
w("ML 2 2 1200 56 36 40 0 0")
w("$TABLES")
w("$CRAM")
w("# LAB and MLAB lines describe every block of their kind at once: coordinates 0 and the")
w("# bit's place in the block, but for the MLAB's LUT-RAM lines, which name an MLAB's place")
w("# for its block value 2.")

lines12 = ["LAB0", "LAB1", "LAB2", "LAB3"] + ["LOCAL%d" % i for i in range(8)]
inputs = ["LSIM%s" % c for c in "ABCDEF"] + ["LE1" + s for s in
          ["_DATAA", "_DATAB", "_DATAC0", "_DATAC1", "_DATAE0", "_DATAF0", "_DATAE1", "_DATAF1"]]

def cram(prefix, address, rest, x=0, y=0):
    w("%s %d %d 0 0 0 %d %s" % (prefix, x, y, address, rest))

for kind in ("L", "ML"):
    a = 0 if kind == "L" else 4000
    w("# %s: first-stage lines, each input reaching lines 0 to 11 of 24 through four muxes" % ("LAB" if kind == "L" else "MLAB"))
    for dest in inputs:
        for m in range(4):
            t = lines12[3 * m:3 * m + 3]
            cram("SW_%s_LEIM_1" % kind, a, "0 %s N0 %s N1 %s N2 %s 0" % (t[0], t[1], t[2], dest)); a += 1
    # The same lines for another ALE share the first-stage muxes of ALE 1.
    cram("SW_%s_LEIM_1" % kind, a, "0 LAB0 N0 LAB1 N1 LAB2 N2 LE7_DATAA 0"); a += 1
    for dest in ("LSIMA", "LE1_DATAA", "LE1_DATAF1"):
        for n in range(3):
            cram("SW_%s_LEIM_2" % kind, a, "0 N%d %s 0" % (n, dest)); a += 1
    for clk in ("LABCLKA", "LABCLKB", "LABCLKC", "LABCLKD"):
        for n in range(6):
            cram("SW_%s_CLKMUX" % kind, a, "%s LINE%d" % (clk, n)); a += 1
    def luts():
        global a
        for half in (0, 1):
            for bit in range(4):
                if kind == "L":
                    cram("SW_L_LUT", a, "0 RB%dLUT%d" % (half, bit))
                else:
                    cram("SW_ML_LUTRAM", a, "0 0 0 RB%dLUT%d %d" % (half, bit, bit), x=2, y=1)
                a += 1
    if kind == "L":
        luts()
    for rb, count in ((0, 17), (1, 17), (2, 3)):
        for f in range(count):
            cram("SW_%s_LEMODE" % kind, a, "0 RB%dCTL%d" % (rb, f)); a += 1
    for n in range(10):
        cram("SW_%s_SEC" % kind, a, "RSMUX%d" % n); a += 1
    for n in range(25 if kind == "L" else 32):
        cram("SW_%s_SEC" % kind, a, "RSCNT%d" % n); a += 1
    if kind == "ML":
        luts()
w("$CFF")

json.dump(device, open("bromix_lab.json", "w"), indent=2)
open("bromix_lab.json", "a").write("\n")
open("bromix_lab.rba", "w").write("\n".join(out) + "\n")
