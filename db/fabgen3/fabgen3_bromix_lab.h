// BROMIX LAB and MLAB block builder: the LAB (block type 17) and MLAB (block type 19) block
// descriptions and arch groups, the "$BLOCKS" reader of their "L" and "ML" rows, and their
// "$CRAM" readers. Reused by SORVIK and MOLTA.
//
// LABs and MLABs are instances of one device element (227), told apart by their physical
// implementation (390 LAB, 391 MLAB), and numbered separately, each kind from 0 in the
// die's instance order. An ALE (ten per LAB) has the global index LAB index x 10 + position.
#ifndef FABGEN3_BROMIX_LAB_H
#define FABGEN3_BROMIX_LAB_H

#include <cstdint>
#include <memory>

#include "fabgen3_input_holes.h"
#include "fabgen_unified_base_export.h"

class FABGEN3_BROMIX_LAB_BUILDER {
 public:
  // Numbers every LAB and MLAB and publishes their gids under the information tree's node of
  // type 23 (created when missing): list 17 holds the LAB gids, list 19 the MLAB gids, each
  // in index order.
  FABGEN3_BROMIX_LAB_BUILDER(const DEV_BASIC_INFO* basic_info, DEV_DIE_INFO* die_info, ASMDB_DIRT_INNER* dirt);
  virtual ~FABGEN3_BROMIX_LAB_BUILDER();
  FABGEN3_BROMIX_LAB_BUILDER(const FABGEN3_BROMIX_LAB_BUILDER&) = delete;
  FABGEN3_BROMIX_LAB_BUILDER& operator=(const FABGEN3_BROMIX_LAB_BUILDER&) = delete;

  // lab_index x 10 + ale.
  unsigned get_global_ale_index(unsigned lab_index, unsigned ale) const;
  // The LAB or MLAB at a block's column (X) and row (Y): its index and block type (17 or 19).
  // Writes neither output when there is none (reported).
  void look_up_lab_index_and_type(unsigned row, unsigned column, unsigned* index,
                                  ASMDB_ARCH_GROUP_BLOCK_TYPE* lab_type) const;

  // Build phase: block descriptions 17 and 19 (constructed with `cram_cols`), the four
  // labelled ALE muxes and every LAB and MLAB arch group, added to the die.
  void build_asmdb_for_lab_and_mlab(ASMDB_DIE* die, unsigned cram_cols);
  // Every arch group of one block type (17 or 19) with its codes and defaults.
  void build_lab_groups(ASMDB_DIE* die, ASMDB_BLOCK_INFO* block_info, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                        ASMDB_LABELED_SIMPLE_MUX* position_mux, ASMDB_LABELED_SIMPLE_MUX* lab_index_mux);

  // "$BLOCKS" reader: takes the waiting line as present, then the run of "L" rows and the
  // run of "ML" rows; the more-lines flag of its last read, true when it took no row.
  bool read_rba_blocks_lab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);

  // "$CRAM" chains (LAB, then MLAB): each runs the block type's line readers in order while
  // lines of the section are waiting; true while a line that none of them took is waiting.
  bool read_rba_cram_lab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  bool read_rba_cram_mlab(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die);
  // The line readers of the chains. Each announces its prefix on the progress log, takes
  // the run of lines with its prefix and answers like the chains.
  // Interconnect lines: first stage, the hole check of every input mux, second stage.
  bool read_leim_crams(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  bool read_clkmux_crams(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  bool read_lut_crams(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                      ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  bool read_le_mode_crams(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  bool read_lsec_crams(FABGEN_RBA_FILE& file, FABGEN_JEV_RBA_LINE_PARSER_WITH_Z* parser, ASMDB_DIE* die,
                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

  // Read back (tests, dumps): gid to LAB index and gid to MLAB index.
  const MEM_MAP<uint32_t, uint32_t>& get_lab_map() const { return m_lab_map; }
  const MEM_MAP<uint32_t, uint32_t>& get_mlab_map() const { return m_mlab_map; }

  const DEV_BASIC_INFO* m_basic_info;
  DEV_DIE_INFO* m_die_info;
  ASMDB_DIRT_INNER* m_dirt;

 private:
  // The interconnect reader's storage, kept from file to file (defined with the reader): the
  // memo of first-stage texts, cleared before each file (its decodings name the die's groups).
  struct LEIM_STORAGE;
  static std::unique_ptr<LEIM_STORAGE> new_leim_storage();

  std::unique_ptr<LEIM_STORAGE> m_leim_storage;
  MEM_MAP<uint32_t, uint32_t> m_lab_map;
  MEM_MAP<uint32_t, uint32_t> m_mlab_map;
  // The place a lookup asks for, rewritten on every call, so a lookup allocates nothing.
  mutable DEV_LOCATION m_lookup_location;
};

#endif  // FABGEN3_BROMIX_LAB_H
