// Bits of the two-stage interface LEIM groups of the transceiver builders: a first-stage
// line sets its bit in mux 0 and gives each routing line it names, in the input maps, the
// code of that bit (mux 0) and of its LEIM node (mux 1), through the shared first-stage write
// with the transceiver builders' report texts.
#ifndef FABGEN3_HSSI_LEIM_BITS_H
#define FABGEN3_HSSI_LEIM_BITS_H

#include <cstdint>

#include "fabgen3_leim_first_stage.h"

// A routing-line value of a LEIM node that has no line.
constexpr uint32_t FABGEN3_HSSI_NO_LINE = FABGEN3_LEIM_NO_LINE;

// What a transceiver first-stage write reports: the instance, the stages, the bit past mux 0
// or past a 32-bit code, a line past the input maps.
constexpr FABGEN3_LEIM_1_TEXTS FABGEN3_HSSI_LEIM_1_TEXTS = {"index < arch_group->get_num_instances()", "mux != NULL",
                                                            "mux_index < mux->get_size() && mux_index < 32",
                                                            "line_indicies[i] < map->get_size()"};

#endif  // FABGEN3_HSSI_LEIM_BITS_H
