// The "_TXD" transmit bus of the transceiver interface, as MOLTA, PELTRA and GLEVOR lay it
// out: words of 11 positions, 0 to 9 data bits, 8 also the word's control enable, 9 also
// its force-disparity bit and 10 its disparity value. A family's bus has a number of words
// (MOLTA and PELTRA 4, GLEVOR 2).
#ifndef FABGEN3_HSSI_TX_BUS_H
#define FABGEN3_HSSI_TX_BUS_H

#include <cstdint>

constexpr int32_t FABGEN3_HSSI_TX_BUS_WORD = 11;

// The word of a bus position that sits at `place` in its word; -1 for a position at another
// place or off a bus of `words` words.
constexpr int fabgen3_hssi_tx_bus_word_at(int32_t bus_index, int place, int32_t words) {
  if (bus_index < 0 || bus_index >= words * FABGEN3_HSSI_TX_BUS_WORD || bus_index % FABGEN3_HSSI_TX_BUS_WORD != place)
    return -1;
  return bus_index / FABGEN3_HSSI_TX_BUS_WORD;
}

// The data bit of a bus position: the positions of every word but its last, numbered
// across the words; -1 for a disparity value or a position off a bus of `words` words.
constexpr int fabgen3_hssi_tx_bus_data_bit(int32_t bus_index, int32_t words) {
  if (bus_index < 0 || bus_index >= words * FABGEN3_HSSI_TX_BUS_WORD ||
      bus_index % FABGEN3_HSSI_TX_BUS_WORD == FABGEN3_HSSI_TX_BUS_WORD - 1)
    return -1;
  return bus_index - bus_index / FABGEN3_HSSI_TX_BUS_WORD;
}

#endif  // FABGEN3_HSSI_TX_BUS_H
