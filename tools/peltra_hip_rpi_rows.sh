#!/usr/bin/env bash
# Prints the "WDL_HSSI_RPI" rows of the PELTRA example for every hard-IP interface bit: one row
# per (row, index) of the hard-IP rows of the RPI table in
# db/fabgen3/fabgen3_peltra_hssi_interface.cpp, read from there. The RBA name is the pattern
# followed by the index (nothing for an unindexed row); the RPI name starts with "UQ_" or
# "DQ_", taking the rows by turns ("MODE" down, so that its key comes before the example's
# older "RPI_HIP_MODE" row). The rows go at the end of the example's "$TABLES" section:
#   bash tools/peltra_hip_rpi_rows.sh > /tmp/rows.txt
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
awk '
  # {"PATTERN", TYPE, WIDTH, 227, ...
  match($0, /^ *\{"[A-Z0-9_]+", [0-9]+, -?[0-9]+, 227,/) {
    split(substr($0, RSTART, RLENGTH), f, /[{", ]+/)
    pattern = f[2]; width = f[4] + 0
    side = (n++ % 2 == 0) ? "UQ" : "DQ"
    if (pattern == "MODE") side = "DQ"
    if (width == -1) {
      printf "WDL_HSSI_RPI HSSI_PCIE_HIP_%s_R%s %s_RPI_HIP_%s\n", side, pattern, side, pattern
    } else {
      for (i = 0; i < width; ++i)
        printf "WDL_HSSI_RPI HSSI_PCIE_HIP_%s_R%s%d %s_RPI_HIP_%s%d\n", side, pattern, i, side, pattern, i
    }
  }
' "$root/db/fabgen3/fabgen3_peltra_hssi_interface.cpp"
