// The GLEVOR transceiver interface: the signals between the transceiver blocks and the logic
// fabric. Its four signal tables (LEIM, invert, clock mux, wrap-back) are rows of the shared
// transceiver interface record, with GLEVOR's own matchers and getters where its names differ;
// the builder's members that build the groups and take the bits are declared with the
// builder (fabgen3_glevor_hssi.h).
#ifndef FABGEN3_GLEVOR_HSSI_INTERFACE_H
#define FABGEN3_GLEVOR_HSSI_INTERFACE_H

#include <cstdint>

#include "fabgen3_molta_hssi_interface.h"

using FABGEN3_GLEVOR_HSSI_INTERFACE_HELPER = FABGEN3_MOLTA_HSSI_INTERFACE_HELPER;
using FABGEN3_GLEVOR_HSSI_INTERFACE_PRIMARY_ARCH_INFO = FABGEN3_MOLTA_HSSI_INTERFACE_PRIMARY_ARCH_INFO;

// The interface strip of a GLEVOR device: its RBA rows (inclusive) and the CMU test-in width
// 32 x E - testin_offset, E the extent of location 14.
struct FABGEN3_GLEVOR_HSSI_INTERFACE_DEVICE {
  int device;
  uint32_t first_row;
  uint32_t last_row;
  int64_t testin_offset;
};

// The device's row, or null for a device without a transceiver interface strip.
const FABGEN3_GLEVOR_HSSI_INTERFACE_DEVICE* fabgen3_glevor_hssi_interface_device(int device);

// CMU test-in groups per interface row.
constexpr uint32_t FABGEN3_GLEVOR_TESTIN_PER_ROW = 32;
// The test-in width is a group count: a device description giving more is no real one.
constexpr int64_t FABGEN3_GLEVOR_MAX_TESTIN_WIDTH = 1 << 16;

#endif  // FABGEN3_GLEVOR_HSSI_INTERFACE_H
