// The transmit bus's positions: the word a control position belongs to and the data bit a
// position carries, on the two-word and the four-word bus, at their ends and past them.
#include <gtest/gtest.h>

#include <cstdint>

#include "fabgen3_hssi_tx_bus.h"

namespace {

struct WORD_CASE {
  int32_t bus_index;
  int place;
  int32_t words;
  int word;
};

TEST(HssiTxBus, WordAtPlace) {
  const WORD_CASE cases[] = {
      {8, 8, 2, 0},   {19, 8, 2, 1},  {9, 9, 2, 0},   {21, 10, 2, 1}, {21, 10, 4, 1},
      {8, 9, 2, -1},  {30, 8, 2, -1}, {30, 8, 4, 2},  {43, 10, 4, 3}, {54, 10, 4, -1},
      {-3, 8, 4, -1}, {0, 0, 2, 0},   {22, 0, 2, -1}, {22, 0, 4, 2},  {INT32_MIN, 10, 4, -1},
  };
  for (const WORD_CASE& c : cases)
    EXPECT_EQ(fabgen3_hssi_tx_bus_word_at(c.bus_index, c.place, c.words), c.word)
        << c.bus_index << " place " << c.place << " words " << c.words;
}

struct DATA_CASE {
  int32_t bus_index;
  int32_t words;
  int bit;
};

TEST(HssiTxBus, DataBit) {
  const DATA_CASE cases[] = {
      {0, 2, 0},   {9, 2, 9},   {10, 2, -1}, {11, 2, 10}, {20, 2, 19}, {21, 2, -1},        {22, 2, -1},
      {22, 4, 20}, {42, 4, 39}, {43, 4, -1}, {44, 4, -1}, {-1, 4, -1}, {INT32_MAX, 4, -1},
  };
  for (const DATA_CASE& c : cases)
    EXPECT_EQ(fabgen3_hssi_tx_bus_data_bit(c.bus_index, c.words), c.bit) << c.bus_index << " words " << c.words;
}

}  // namespace
