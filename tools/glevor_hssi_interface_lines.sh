#!/usr/bin/env bash
# Prints the transceiver-interface lines of the GLEVOR example, read from the LEIM rows of
# db/fabgen3/fabgen3_glevor_hssi_interface.cpp. The example has one block of each kind (quad
# "Q0" with channel 0, hard IP "H0", AUX "A0"), 48 HIOR LAB lines and 32 CMU test-in groups.
#   bash tools/glevor_hssi_interface_lines.sh clkin   the "IH_HSSI_CLKIN" lines (IOR sources)
#   bash tools/glevor_hssi_interface_lines.sh leim1   the "IH_LEIM_1" lines
#   bash tools/glevor_hssi_interface_lines.sh leim2   one 2A/2B pair
# Every main-row group gets 14 first-stage lines at RBA row 2, X 0, one per setting, from the
# same 14 triples over LAB lines 0 to 41 (so 6 lines stay holes); a signal's lines share one
# "HSSIIN" number, the signals taking 0 to 31 by turns, so each test-in group gets every
# setting through them. A test-in group belongs to its number alone, so the signals of one
# number name that LEIM's own 14 bits (address 200000 + 14 x number + setting): every line of
# a number and setting carries the same address and none undoes another's. Sub-rows (the TX
# data bus) fill through the "_TXD" lines.
# Lines go at the end of their run of the example's IO lines ("IH_HSSI_CLKIN" before the first
# "IH_LEIM_1" line); addresses 200000 to 200447.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kind="${1:?clkin, leim1 or leim2}"
awk -v kind="$kind" '
  # The name of a signal of a row on a block type (channel c for the CMU channel rows).
  function signal(pattern, block, c) {
    if (block == 217 || block == 218) return "HSSI_QUADQ0_PCS0_" pattern
    if (block == 219) return (pattern == "LTD" || pattern == "S_LPBK") ? "HSSI_QUADQ0_PCS0_" pattern : "HSSI_QUADQ0_PMA0_" pattern
    if (block == 227) return "HSSI_HIPH0_" pattern
    if (block == 71) return "HSSI_AUXA0_" pattern
    # block 68
    if (pattern == "RX_DET_CLK") return "HSSI_QUADQ0_PMA" c "_RX_DET_CLK"
    if (pattern == "RXURST") return "HSSI_QUADQ0_PMA" c "_RXURSTPMA"
    if (pattern == "RXURSTPCS" || pattern == "TXURSTPCS") return "HSSI_QUADQ0_PCS" c "_" pattern
    if (pattern == "PDB") return "HSSI_QUADQ0_PMA" c "_URX_PDB"
    return "HSSI_QUADQ0_" pattern
  }
  function emit(name) {
    hssiin = signals++ % 32
    for (s = 0; s < 14; ++s)
      printf "IH_LEIM_1 0 2 0 2 0 %d HSSIIN%d %s LAB_%d MXA0 LAB_%d MXA1 LAB_%d MXA2 0\n", 200000 + 14 * hssiin + s,
             hssiin, name, 3 * s, 3 * s + 1, 3 * s + 2
  }
  # {"PATTERN", BLOCK, COUNT, INDEX_SIZE, LEIM, INVERT, DEFAULT, SUB, ...
  kind == "leim1" && match($0, /^ *\{"[A-Z0-9_]+", [0-9]+, [0-9]+, -?[0-9]+, [0-9]+, [0-9]+, [A-Za-z0-9]+, (false|SUB),/) {
    split(substr($0, RSTART, RLENGTH), f, /[{", ]+/)
    pattern = f[2]; block = f[3] + 0; size = f[5] + 0
    if (f[9] == "SUB") next
    if (pattern == "_TXD") {
      for (i = 0; i < size; ++i) emit("HSSI_QUADQ0_PCS0_TXD" i)
    } else if (block == 68 && size != -1) {
      for (i = 0; i < size; ++i) emit(signal(pattern, block, i))
    } else if (size == -1) {
      emit(signal(pattern, block, 0))
    } else if (pattern == "MODE") {
      for (i = 0; i < size; ++i) emit(signal(pattern, block, 0) i)
    } else {
      for (i = 0; i < size; ++i) emit(signal(pattern, block, 0) "_" i)
    }
  }
  END {
    if (kind == "leim2") {
      print "IH_LEIM_2A 0 2 0 2 0 199990 HSSIIN0 HSSI_QUADQ0_PCS0_A1A2_SIZE MXA0 LEIM0 BUF MXA1 MXA_D INV 0"
      print "IH_LEIM_2B 0 2 0 2 0 199991 HSSIIN0 HSSI_QUADQ0_PCS0_A1A2_SIZE MXA2 LEIM0 BUF MXA_D LEIM0 BUF 0"
    }
    if (kind == "clkin") {
      # Clock mux, target, source: one IOR input of each kind of target.
      print "IH_HSSI_CLKIN 0 2 0 2 0 199980 HSSI_CLKMUX0 HSSI_QUADQ0_PCS0_PLD_RX_CLK IOR0 0"
      print "IH_HSSI_CLKIN 0 2 0 2 0 199981 HSSI_CLKMUX1 HSSI_QUADQ0_PCS0_PLD_TX_CLK IOR1 0"
      print "IH_HSSI_CLKIN 0 2 0 2 0 199982 HSSI_CLKMUX2 HSSI_QUADQ0_PMA2_RX_DET_CLK IOR2 0"
      print "IH_HSSI_CLKIN 0 2 0 2 0 199983 HSSI_CLKMUX3 HSSI_HIPH0_CORE_CLK_IN IOR3 0"
      print "IH_HSSI_CLKIN 0 2 0 2 0 199984 HSSI_CLKMUX4 HSSI_HIPH0_PLD_CLK IOR4 0"
      print "IH_HSSI_CLKIN 0 2 0 2 0 199985 HSSI_CLKMUX5 HSSI_AUXA0_CAL_CLK IOR5 0"
    }
  }
' "$root/db/fabgen3/fabgen3_glevor_hssi_interface.cpp"
