// DURNE IO builder, which PELTRA uses too. Construction takes the device's pad census (general
// IO, clock, negative clock, JTAG, dedicated programming and transceiver pads) under the IO
// node of the information tree. The build phase creates one set of IO groups per die, the same
// for both families and whatever the pads: the register blocks of the IO pin and of both
// clock-pin kinds, the IO, clock-pin, LVDS, top/bottom-mux and termination buffers, the
// core-PLL selects. The "$CRAM" reader hands each IO line to the bit handler of its block, and
// one line sets its bit in the groups of every block type that shares it.
#ifndef FABGEN3_DURNE_IO_H
#define FABGEN3_DURNE_IO_H

#include <cstdint>
#include <string>

#include "fabgen_unified_base_export.h"

class FABGEN3_DURNE_IO_BUILDER {
 public:
  using PIN_INDEX_MAP = MEM_MAP<uint32_t, uint32_t>;

  // Families 28 and 29 are DURNE, 30 PELTRA; any other is reported and handled as DURNE.
  // Without a tree node the maps are built all the same, with no IO node.
  FABGEN3_DURNE_IO_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, const DEV_PAD_INFO* pad_info,
                           ASMDB_DIRT_INNER* dirt);
  FABGEN3_DURNE_IO_BUILDER(const FABGEN3_DURNE_IO_BUILDER&) = delete;
  FABGEN3_DURNE_IO_BUILDER& operator=(const FABGEN3_DURNE_IO_BUILDER&) = delete;

  // Build phase: the IO groups; the family builder passes the descriptions of block types
  // 142, 144, 148, 145, 189, 143, 186, 185, 190, 197, 198, 199, 200, 151 and 212, in this
  // order, and none of them is read.
  void build_io_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* info_142, ASMDB_BLOCK_INFO* info_144,
                       ASMDB_BLOCK_INFO* info_148, ASMDB_BLOCK_INFO* info_145, ASMDB_BLOCK_INFO* info_189,
                       ASMDB_BLOCK_INFO* info_143, ASMDB_BLOCK_INFO* info_186, ASMDB_BLOCK_INFO* info_185,
                       ASMDB_BLOCK_INFO* info_190, ASMDB_BLOCK_INFO* info_197, ASMDB_BLOCK_INFO* info_198,
                       ASMDB_BLOCK_INFO* info_199, ASMDB_BLOCK_INFO* info_200, ASMDB_BLOCK_INFO* info_151,
                       ASMDB_BLOCK_INFO* info_212);
  // The steps of build_io_groups, in its order.
  void build_io_reg_archgroups(ASMDB_DIE* die);          // the IO pin's register blocks
  void build_clk_reg_archgroups(ASMDB_DIE* die);         // the clock pins' register blocks
  void build_io_buffer_cff_archgroups(ASMDB_DIE* die);   // IO, termination, LVDS, top/bottom mux
  void build_clk_buffer_cff_archgroups(ASMDB_DIE* die);  // clock-pin buffers, scan bypass

  // "$CRAM" reader (chain protocol): one run each of the "DURNE_IO_TB_MUX", "DURNE_IO_OCT",
  // "DURNE_IO_LVDS", "DURNE_IO" and "DURNE_DDIO" lines (block names that contain the word),
  // in this order; true while a line of the section is waiting.
  bool read_rba_cram_io(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // The bit handlers: the line's bit name, the parser on the line's prefix. A name a handler
  // does not know, or one whose number lies beyond its group's mux, is reported.
  void process_rba_buffer_block(std::string bit_name, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);
  void process_rba_lvds_block(std::string bit_name, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);
  void process_rba_register_block(std::string bit_name, FABGEN_JEV_RBA_LINE_PARSER* parser, ASMDB_DIE* die);

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  const DEV_PAD_INFO* m_pad_info;
  ASMDB_DIRT_INNER* m_dirt;
  // Gid to pin index of each pad kind, filled at construction.
  PIN_INDEX_MAP m_gid_to_gpio_index_map;
  PIN_INDEX_MAP m_gid_to_jtag_index_map;
  PIN_INDEX_MAP m_gid_to_clk_index_map;
  PIN_INDEX_MAP m_gid_to_neg_clk_index_map;
  PIN_INDEX_MAP m_gid_to_dedprog_index_map;
  // A PELTRA device: its transceiver input pads are no clock pads.
  bool m_is_peltra = false;
};

#endif  // FABGEN3_DURNE_IO_H
