// The configuration database as the plug-in sees it: the die, block descriptions,
// arch groups, muxes, defaults, the device information tree and display names.
// Objects handed to the die (or to a group, or to a tree node) belong to it from then on
// and stay at their address: the caller may keep writing through its pointer.
#ifndef ASMDB_EXPORT_H
#define ASMDB_EXPORT_H

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "asmdb_mux.h"
#include "dev_export.h"
#include "mem_compact_string.h"
#include "mem_export.h"
#include "msg_export.h"
#include "wys_export.h"

enum ASMDB_ARCH_GROUP_TYPE : int { ASMDB_ARCH_GROUP_TYPE_NONE = 0 };
enum ASMDB_ARCH_GROUP_BLOCK_TYPE : int { ASMDB_ARCH_GROUP_BLOCK_TYPE_NONE = 0 };
enum ASMDB_BLOCK_INFO_DATA_TYPE : int { ASMDB_BLOCK_INFO_DATA_TYPE_NONE = 0 };
enum ASMDB_DIRT_TYPE : int { ASMDB_DIRT_TYPE_ARCH_GROUP = 0 };
enum ASMDB_ARCH_GROUP_KIND : int {
  ASMDB_ARCH_GROUP_KIND_STD,
  ASMDB_ARCH_GROUP_KIND_CALC,
  ASMDB_ARCH_GROUP_KIND_DUMB,
  ASMDB_ARCH_GROUP_KIND_STLMAP,
  ASMDB_ARCH_GROUP_KIND_CERBERUS
};

// Link names of the transceiver blocks; every source file that includes this header
// has its own copy.
static const std::string ASMDB_CMU_TO_PMA_QUAD = "cmu_to_pma_quad";
static const std::string ASMDB_TX_PCS_TO_PMA_QUAD = "tx_pcs_to_pma_quad";
static const std::string ASMDB_RX_PCS_TO_PMA_QUAD = "rx_pcs_to_pma_quad";
static const std::string ASMDB_TX_PMA_TO_PMA_QUAD = "tx_pma_to_pma_quad";
static const std::string ASMDB_RX_PMA_TO_PMA_QUAD = "rx_pma_to_pma_quad";
static const std::string ASMDB_CNTRL_TX_PMA_TO_PMA_QUAD = "cntrl_tx_pma_to_pma_quad";
static const std::string ASMDB_CNTRL_RX_PMA_TO_PMA_QUAD = "cntrl_rx_pma_to_pma_quad";
static const std::string ASMDB_TX_PCS_TO_IQTXRX = "tx_pcs_to_iqtxrx";
static const std::string ASMDB_RX_PCS_TO_IQTXRX = "rx_pcs_to_iqtxrx";
static const std::string ASMDB_TX_PMA_TO_IQTXRX = "tx_pma_to_iqtxrx";
static const std::string ASMDB_RX_PMA_TO_IQTXRX = "rx_pma_to_iqtxrx";
static const std::string ASMDB_CNTRL_TX_PMA_TO_IQTXRX = "cntrl_tx_pma_to_iqtxrx";
static const std::string ASMDB_CNTRL_RX_PMA_TO_IQTXRX = "cntrl_rx_pma_to_iqtxrx";
static const std::string ASMDB_CNTRL_ENHANCED_CLKDIV_TO_IQTXRX = "cntrl_enhanced_clkdiv_to_iqtxrx";
static const std::string ASMDB_CNTRL_ENHANCED_CLKDIV_TO_PMA_QUAD = "cntrl_enhanced_clkdiv_to_pma_quad";
static const std::string ASMDB_CNTRL_REGULAR_CLKDIV_TO_PMA_QUAD = "cntrl_regular_clkdiv_to_pma_quad";
static const std::string ASMDB_CHNL_REGULAR_CLKDIV_TO_PMA_QUAD = "chnl_regular_clkdiv_to_pma_quad";
static const std::string ASMDB_HSSI_CDR_PLL_TO_PMA_QUAD = "hssi_cdr_pll_to_pma_quad";
static const std::string ASMDB_HSSI_CNTRL_PLL_TO_PMA_QUAD = "hssi_cntrl_pll_to_pma_quad";
static const std::string ASMDB_REFCLK_DIV_TO_PMA_QUAD = "refclk_div_to_pma_quad";
static const std::string ASMDB_QUAD_TO_PMA_QUAD = "quad_to_pma_quad";
static const std::string ASMDB_PCIE_HIP_TO_PMA_QUAD_DN = "pcie_hip_to_pma_quad_dn";
static const std::string ASMDB_PCIE_HIP_TO_PMA_QUAD_UP = "pcie_hip_to_pma_quad_up";
static const std::string ASMDB_PCIE_HIP_TO_LC_TANK = "pcie_hip_to_lc_tank";
static const std::string ASMDB_LC_CMU_TO_LC_TANK = "lc_cmu_to_lc_tank";
static const std::string ASMDB_LC_PLL_TO_LC_TANK = "lc_pll_to_lc_tank";
static const std::string ASMDB_LC_CLKDIV_TO_LC_TANK = "lc_clkdiv_to_lc_tank";
static const std::string ASMDB_LC_TANK_TO_LC_TANK = "lc_tank_to_lc_tank";

// ---------------------------------------------------------------- block descriptions

// The description of one block type on the die and its block data by data type.
class ASMDB_BLOCK_INFO : public PDB_VIRTUAL_OBJECT<ASMDB_BLOCK_INFO> {
 public:
  // One entry: up to three values; `count` is 0 for an entry never written.
  struct ENTRY {
    unsigned count = 0;
    unsigned values[3] = {0, 0, 0};
  };
  ASMDB_BLOCK_INFO(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, unsigned count);
  ~ASMDB_BLOCK_INFO() override;
  ASMDB_BLOCK_INFO(const ASMDB_BLOCK_INFO&) = delete;
  ASMDB_BLOCK_INFO& operator=(const ASMDB_BLOCK_INFO&) = delete;

  ASMDB_ARCH_GROUP_BLOCK_TYPE get_block_type() const { return m_block_type; }
  unsigned get_count() const { return m_count; }
  // Sizes a data type (entries per index); entries start unwritten.
  void initialize_data_type(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned size);
  // Stores one, two or three values at an index; an index outside the sized data type
  // (or a type never initialised) is reported and not written.
  void add_block_data(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned a, unsigned index);
  void add_block_data(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned a, unsigned b, unsigned index);
  void add_block_data(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned a, unsigned b, unsigned c, unsigned index);
  // Appends one value: stores it after the last written entry, growing the data type when
  // it is full (a type never initialised is reported and not written).
  void add_block_data(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned a);
  // Entries of a data type; 0 when not initialised.
  unsigned get_size(ASMDB_BLOCK_INFO_DATA_TYPE type) const;
  const ENTRY* get_block_data(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned index) const;  // null: none
  std::vector<int> get_data_types() const;                                             // initialised types, ascending

  void set_version(const std::string& v) { m_version = v; }
  const std::string& get_version() const { return m_version; }

 private:
  friend class ASMDB_DIE_CHECKPOINT;  // db/host/asmdb_checkpoint.h
  void store(ASMDB_BLOCK_INFO_DATA_TYPE type, unsigned n, const unsigned* v, unsigned index);
  // The entries of an initialised data type; null (reported) for another.
  std::vector<ENTRY>* initialised_entries(ASMDB_BLOCK_INFO_DATA_TYPE type);
  ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
  unsigned m_count;
  std::string m_version;
  std::vector<std::pair<int, std::vector<ENTRY>>> m_data;
};

// ---------------------------------------------------------------- arch groups

class ASMDB_ARCH_GROUP_STD;
class ASMDB_ARCH_GROUP_CALC;
class ASMDB_ARCH_GROUP_DUMB;
class ASMDB_ARCH_GROUP_STLMAP;
class ASMDB_ARCH_GROUP_CERBERUS;

// How a group wrapped in a CERBERUS is addressed (docs/host.md, "Container-wrapped groups"):
// every instance argument of its accessors is a block index b; the wrapper's block-to-
// container head gives b's container, its group-index head (or, without one, the order of
// running index) b's position in it, and the group stores `count` instances for each
// container the head names, container-major. Made by the wrapper; owned by the group.
class ASMDB_CONTAINER_VIEW {
 public:
  // `first` null: no container at all (every access is refused).
  ASMDB_CONTAINER_VIEW(const ASMDB_LABELED_SIMPLE_MUX* first, const ASMDB_LABELED_SIMPLE_MUX* second, unsigned count);
  // The stored instance of block `block`, or -1 after a report (module "ASMDB") that names
  // the accessor `what`.
  long long stored_instance(unsigned block, const char* what) const;
  // The containers that hold at least one block, ascending.
  const std::vector<int>& get_containers() const { return m_layout->containers; }
  unsigned get_count() const { return m_count; }
  // The instances stored: count for each listed container (count without a head).
  unsigned get_num_stored() const;
  bool has_head() const { return m_first != nullptr; }

  // What a head's values make of the blocks. Groups wrapped under heads of equal values (a
  // builder wraps hundreds under one head) share one.
  struct LAYOUT {
    std::vector<int> heads;       // the head's values it was made from
    std::vector<int> containers;  // the containers that hold a block, ascending
    std::vector<int> rank;        // block -> its place among its container's blocks (-1: none)
  };

 private:
  const ASMDB_LABELED_SIMPLE_MUX* m_first;
  const ASMDB_LABELED_SIMPLE_MUX* m_second;
  unsigned m_count;
  std::shared_ptr<const LAYOUT> m_layout;  // never null (empty without a head)
};

// Identity of every group: arch-group type, index (-1: none) and block type.
class ASMDB_ARCH_GROUP_BASE : public PDB_VIRTUAL_OBJECT<ASMDB_ARCH_GROUP_BASE> {
 public:
  ASMDB_ARCH_GROUP_BASE(ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
      : m_type(type), m_index(index), m_block_type(block_type) {}
  ~ASMDB_ARCH_GROUP_BASE() override { delete m_view; }
  ASMDB_ARCH_GROUP_BASE(const ASMDB_ARCH_GROUP_BASE&) = delete;
  ASMDB_ARCH_GROUP_BASE& operator=(const ASMDB_ARCH_GROUP_BASE&) = delete;

  ASMDB_ARCH_GROUP_TYPE get_type() const { return m_type; }
  int get_index() const { return m_index; }
  ASMDB_ARCH_GROUP_BLOCK_TYPE get_block_type() const { return m_block_type; }
  virtual ASMDB_ARCH_GROUP_KIND get_kind() const = 0;
  // Views by kind; null for another kind.
  virtual ASMDB_ARCH_GROUP_STD* cast_to_std() { return nullptr; }
  virtual ASMDB_ARCH_GROUP_CALC* cast_to_calc() { return nullptr; }
  virtual ASMDB_ARCH_GROUP_DUMB* cast_to_dumb() { return nullptr; }
  virtual ASMDB_ARCH_GROUP_STLMAP* cast_to_stlmap() { return nullptr; }
  virtual ASMDB_ARCH_GROUP_CERBERUS* cast_to_cerberus() { return nullptr; }
  // Set when a CERBERUS takes the group: its storage becomes count instances per container
  // and its accessors take block indices. Once only; a later view is refused.
  void set_container_view(ASMDB_CONTAINER_VIEW* view);
  const ASMDB_CONTAINER_VIEW* get_container_view() const { return m_view; }

 protected:
  // Gives the group view.get_num_stored() instances, each a copy of instance 0 as made.
  virtual void store_per_container(unsigned stored) { (void)stored; }
  ASMDB_CONTAINER_VIEW* m_view = nullptr;

 private:
  ASMDB_ARCH_GROUP_TYPE m_type;
  int m_index;
  ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
};

// Instances x mux slots of muxes, plus per slot one aux mux, one selection mux, one aux
// map and one arch value shared by all instances. Every access checks its slot, instance
// and position: out of range is a report and no write.
class ASMDB_ARCH_GROUP_MUXED : public ASMDB_ARCH_GROUP_BASE {
 public:
  ASMDB_ARCH_GROUP_MUXED(ASMDB_ARCH_GROUP_TYPE type, unsigned instances, unsigned slots, int index,
                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  ~ASMDB_ARCH_GROUP_MUXED() override;

  unsigned get_num_instances() const { return m_instances; }
  unsigned get_num_mux_slots() const { return m_slots; }
  // The instances stored: get_num_instances(), or for a wrapped group its count for each
  // container; get_stored_mux reads one of them directly (the die file, the summary).
  unsigned get_num_stored_instances() const { return m_stored; }
  ASMDB_MUX* get_stored_mux(unsigned stored, unsigned slot) const {
    return stored < m_stored && slot < m_slots ? m_muxes[static_cast<std::size_t>(stored) * m_slots + slot] : nullptr;
  }
  // Copies the mux into the slot of every instance; the caller keeps (and deletes) its mux.
  void add_mux(const ASMDB_MUX* mux, unsigned slot);
  // Take the mux; one per slot, shared by all instances.
  void add_aux_mux(ASMDB_MUX* mux, unsigned slot);
  void add_selection_mux(ASMDB_MUX* mux, unsigned slot);
  // The readers set bits line after line: the in-range case is written here, anything else
  // goes to the checked writer, which reports.
  ASMDB_NO_COVERAGE void set_aux_mux_bit_value(int value, unsigned position, unsigned slot) {
    ASMDB_MUX* const mux = slot < m_slots ? m_aux[slot] : nullptr;
    if (mux != nullptr && position < mux->get_size())
      mux->set_bit_value(position, value);
    else
      set_aux_mux_bit_value_checked(value, position, slot);
  }
  ASMDB_NO_COVERAGE void set_selection_mux_bit_value(int value, unsigned position, unsigned slot) {
    ASMDB_MUX* const mux = slot < m_slots ? m_selection[slot] : nullptr;
    if (mux != nullptr && position < mux->get_size())
      mux->set_bit_value(position, value);
    else
      set_selection_mux_bit_value_checked(value, position, slot);
  }
  void set_mux_arch_value(bool value, unsigned slot);          // allowed before the slot's mux is added
  ASMDB_MUX* get_mux(unsigned instance, unsigned slot) const;  // null: none
  ASMDB_MUX* get_aux_mux(unsigned slot) const;
  ASMDB_MUX* get_selection_mux(unsigned slot) const;
  bool get_mux_arch_value(unsigned slot) const;
  bool has_mux_arch_value(unsigned slot) const;

 protected:
  friend class ASMDB_DIE_CHECKPOINT;  // db/host/asmdb_checkpoint.h
  ASMDB_NO_COVERAGE void set_mux_value(int value, unsigned position, unsigned instance, unsigned slot) {
    if (m_view != nullptr) {
      set_wrapped_mux_value(value, position, instance, slot);
      return;
    }
    ASMDB_MUX* const mux = slot < m_slots && instance < m_instances
                               ? m_muxes[static_cast<std::size_t>(instance) * m_slots + slot]
                               : nullptr;
    if (mux != nullptr && position < mux->get_size())
      mux->set_bit_value(position, value);
    else
      set_mux_value_checked(value, position, instance, slot);
  }
  void set_mux_value_checked(int value, unsigned position, unsigned instance, unsigned slot);
  void set_wrapped_mux_value(int value, unsigned position, unsigned block, unsigned slot);
  void store_per_container(unsigned stored) override;
  void set_aux_mux_bit_value_checked(int value, unsigned position, unsigned slot);
  void set_selection_mux_bit_value_checked(int value, unsigned position, unsigned slot);
  bool check_slot(unsigned slot, const char* what) const;

  unsigned m_instances;
  unsigned m_slots;
  unsigned m_stored;                // instances stored (m_instances unless wrapped)
  std::vector<ASMDB_MUX*> m_muxes;  // [stored instance * slots + slot]
  std::vector<ASMDB_MUX*> m_aux;
  std::vector<ASMDB_MUX*> m_selection;
  std::vector<signed char> m_arch;    // -1 never set
  std::vector<ASMDB_MUX*> m_retired;  // replaced aux/selection muxes: copies may still point at them
};

class ASMDB_ARCH_GROUP_STD : public ASMDB_ARCH_GROUP_MUXED {
 public:
  ASMDB_ARCH_GROUP_STD(ASMDB_ARCH_GROUP_TYPE type, unsigned instances, unsigned slots, int index,
                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
      : ASMDB_ARCH_GROUP_MUXED(type, instances, slots, index, block_type) {}
  ASMDB_ARCH_GROUP_KIND get_kind() const override { return ASMDB_ARCH_GROUP_KIND_STD; }
  ASMDB_ARCH_GROUP_STD* cast_to_std() override { return this; }
  // Note the order: value, bit or setting, instance, slot.
  void set_mux_bit_value(int value, unsigned position, unsigned instance, unsigned slot) {
    set_mux_value(value, position, instance, slot);
  }
};

// Muxes whose bits are calculated from a block description; `count` instances (one per
// LE, row, ...), optionally with two labelled value tables.
class ASMDB_ARCH_GROUP_CALC : public ASMDB_ARCH_GROUP_MUXED {
 public:
  ASMDB_ARCH_GROUP_CALC(ASMDB_ARCH_GROUP_TYPE type, ASMDB_BLOCK_INFO* block_info, unsigned slots, int index,
                        unsigned count, ASMDB_LABELED_SIMPLE_MUX* position_mux, ASMDB_LABELED_SIMPLE_MUX* index_mux,
                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
      : ASMDB_ARCH_GROUP_MUXED(type, count, slots, index, block_type),
        m_block_info(block_info),
        m_position_mux(position_mux),
        m_index_mux(index_mux) {}
  ASMDB_ARCH_GROUP_KIND get_kind() const override { return ASMDB_ARCH_GROUP_KIND_CALC; }
  ASMDB_ARCH_GROUP_CALC* cast_to_calc() override { return this; }
  // Note the order: value, setting, slot, instance.
  void set_mux_bit_value(int value, unsigned position, unsigned slot, unsigned instance) {
    set_mux_value(value, position, instance, slot);
  }
  ASMDB_BLOCK_INFO* get_block_info() const { return m_block_info; }
  ASMDB_LABELED_SIMPLE_MUX* get_position_mux() const { return m_position_mux; }
  ASMDB_LABELED_SIMPLE_MUX* get_index_mux() const { return m_index_mux; }

 private:
  ASMDB_BLOCK_INFO* m_block_info;
  ASMDB_LABELED_SIMPLE_MUX* m_position_mux;
  ASMDB_LABELED_SIMPLE_MUX* m_index_mux;
};

// One plain bit per instance.
class ASMDB_ARCH_GROUP_DUMB : public ASMDB_ARCH_GROUP_BASE {
 public:
  ASMDB_ARCH_GROUP_DUMB(ASMDB_ARCH_GROUP_TYPE type, unsigned count, bool flag, int index,
                        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  ASMDB_ARCH_GROUP_KIND get_kind() const override { return ASMDB_ARCH_GROUP_KIND_DUMB; }
  ASMDB_ARCH_GROUP_DUMB* cast_to_dumb() override { return this; }
  void set_bit_value(int value, unsigned instance);  // outside: report, no write
  int get_bit_value(unsigned instance) const;        // -1 outside
  unsigned get_count() const { return m_count; }
  bool get_flag() const { return m_flag; }
  // The bits stored: get_count(), or for a wrapped group its count for each container.
  unsigned get_num_stored_instances() const { return static_cast<unsigned>(m_bits.size()); }
  int get_stored_bit_value(unsigned stored) const { return stored < m_bits.size() ? m_bits[stored] : -1; }

 protected:
  void store_per_container(unsigned stored) override;

 private:
  friend class ASMDB_DIE_CHECKPOINT;  // db/host/asmdb_checkpoint.h
  bool m_flag;
  unsigned m_count = 0;
  MEM_VECTOR<int> m_bits;  // [stored instance]
};

// Muxes whose codes come from per-slot index maps.
class ASMDB_ARCH_GROUP_STLMAP_BASE : public ASMDB_ARCH_GROUP_MUXED {
 public:
  ASMDB_ARCH_GROUP_STLMAP_BASE(ASMDB_ARCH_GROUP_TYPE type, unsigned count, unsigned slots, int index,
                               ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  ~ASMDB_ARCH_GROUP_STLMAP_BASE() override;
  // Takes the map wrapper; one per slot.
  void add_aux_map(ASMDB_INDEX_MAP_WRAPPER* map, unsigned slot);
  ASMDB_INDEX_MAP_WRAPPER* get_aux_map(unsigned slot) const;
  // index_map[setting] = code in the slot's aux map (created when missing).
  void set_aux_mux_bit_value(int code, unsigned setting, unsigned slot);
  // Value, bit, instance, slot (as on STD groups).
  void set_mux_bit_value(int value, unsigned position, unsigned instance, unsigned slot) {
    set_mux_value(value, position, instance, slot);
  }

 private:
  friend class ASMDB_DIE_CHECKPOINT;  // db/host/asmdb_checkpoint.h
  std::vector<ASMDB_INDEX_MAP_WRAPPER*> m_aux_maps;
  std::vector<ASMDB_INDEX_MAP_WRAPPER*> m_retired_maps;  // replaced maps: copies may still point at them
};

class ASMDB_ARCH_GROUP_STLMAP : public ASMDB_ARCH_GROUP_STLMAP_BASE {
 public:
  ASMDB_ARCH_GROUP_STLMAP(ASMDB_ARCH_GROUP_TYPE type, unsigned count, unsigned slots, int index,
                          ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
      : ASMDB_ARCH_GROUP_STLMAP_BASE(type, count, slots, index, block_type) {}
  ASMDB_ARCH_GROUP_KIND get_kind() const override { return ASMDB_ARCH_GROUP_KIND_STLMAP; }
  ASMDB_ARCH_GROUP_STLMAP* cast_to_stlmap() override { return this; }
};

// A group wrapped with two labelled muxes (a container and a position table).
class ASMDB_ARCH_GROUP_CERBERUS : public ASMDB_ARCH_GROUP_BASE {
 public:
  ASMDB_ARCH_GROUP_CERBERUS(ASMDB_ARCH_GROUP_TYPE type, int index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                            ASMDB_LABELED_SIMPLE_MUX* first, ASMDB_LABELED_SIMPLE_MUX* second)
      : ASMDB_ARCH_GROUP_BASE(type, index, block_type), m_first(first), m_second(second) {}
  ~ASMDB_ARCH_GROUP_CERBERUS() override;
  ASMDB_ARCH_GROUP_KIND get_kind() const override { return ASMDB_ARCH_GROUP_KIND_CERBERUS; }
  ASMDB_ARCH_GROUP_CERBERUS* cast_to_cerberus() override { return this; }
  // Takes the wrapped group.
  void set_arch_group(ASMDB_ARCH_GROUP_BASE* group);
  ASMDB_ARCH_GROUP_BASE* get_arch_group() const { return m_group; }
  ASMDB_LABELED_SIMPLE_MUX* get_first_labeled_mux() const { return m_first; }
  ASMDB_LABELED_SIMPLE_MUX* get_second_labeled_mux() const { return m_second; }

 private:
  friend class ASMDB_DIE_CHECKPOINT;  // db/host/asmdb_checkpoint.h
  ASMDB_LABELED_SIMPLE_MUX* m_first;
  ASMDB_LABELED_SIMPLE_MUX* m_second;
  ASMDB_ARCH_GROUP_BASE* m_group = nullptr;
  std::vector<ASMDB_ARCH_GROUP_BASE*> m_retired;  // replaced wrapped groups, still owned
};

// ---------------------------------------------------------------- defaults

class ASMDB_DEFAULT_GROUP : public PDB_VIRTUAL_OBJECT<ASMDB_DEFAULT_GROUP> {
 public:
  ~ASMDB_DEFAULT_GROUP() override {}
};

// Default setting of a group (the group may be added to the die before or after).
class ASMDB_DEFAULT_MUX_SETTING : public ASMDB_DEFAULT_GROUP {
 public:
  ASMDB_DEFAULT_MUX_SETTING(ASMDB_ARCH_GROUP_BASE* group, int setting) : m_group(group), m_setting(setting) {}
  ASMDB_ARCH_GROUP_BASE* get_group() const { return m_group; }
  int get_setting() const { return m_setting; }

 private:
  ASMDB_ARCH_GROUP_BASE* m_group;
  int m_setting;
};

// Default value of one bit of a block type.
class ASMDB_DEFAULT_BIT_CALC : public ASMDB_DEFAULT_GROUP {
 public:
  ASMDB_DEFAULT_BIT_CALC(int address, ASMDB_BLOCK_INFO* block_info, bool value)
      : m_address(address), m_block_info(block_info), m_value(value) {}
  int get_address() const { return m_address; }
  ASMDB_BLOCK_INFO* get_block_info() const { return m_block_info; }
  bool get_value() const { return m_value; }

 private:
  int m_address;
  ASMDB_BLOCK_INFO* m_block_info;
  bool m_value;
};

// ---------------------------------------------------------------- BVP records

// One node of a BVP file: its name (with the trailing c-number), its id, and the global id
// of its element at its location. Plain record: fields written directly, copied whole.
class ASMDB_VX_NODE_DATA : public PDB_OBJECT<ASMDB_VX_NODE_DATA> {
 public:
  MEM_COMPACT_STRING node_name;
  unsigned node_id = 0;
  unsigned node_gid = DEV_ILLEGAL_GLOBAL_ID;
};

// One wire of a BVP file: destination end, then source end. The port types are the resolved
// port numbers (7904 and 8816: no port); the reserved texts stay empty. The two port indices
// come last, side by side: a wire takes 68 bytes instead of 72 with padding after each (a
// full-size file has a million wires).
class ASMDB_VX_WIRE_DATA : public PDB_OBJECT<ASMDB_VX_WIRE_DATA> {
 public:
  MEM_COMPACT_STRING dst_node_name;
  unsigned dst_node_id = 0;
  DB_INPUT_PORT_TYPE dst_port_type = DB_INPUT_PORT_TYPE_NUM;
  MEM_COMPACT_STRING dst_reserved_text;
  MEM_COMPACT_STRING src_node_name;
  unsigned src_node_id = 0;
  DB_OUTPUT_PORT_TYPE src_port_type = DB_OUTPUT_PORT_TYPE_NUM;
  MEM_COMPACT_STRING src_reserved_text;
  std::uint16_t dst_port_index = 0;
  std::uint16_t src_port_index = 0;
};

// ---------------------------------------------------------------- the die

class ASMDB_DIE : public PDB_VIRTUAL_OBJECT<ASMDB_DIE> {
 public:
  ASMDB_DIE(unsigned a, bool b, unsigned c, unsigned d, unsigned e);
  ~ASMDB_DIE() override;
  ASMDB_DIE(const ASMDB_DIE&) = delete;
  ASMDB_DIE& operator=(const ASMDB_DIE&) = delete;

  void add_block_info(ASMDB_BLOCK_INFO* info);
  ASMDB_BLOCK_INFO* get_block_info(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;  // first added; null: none
  void add_arch_group(ASMDB_ARCH_GROUP_BASE* group);
  void add_local_arch_group(ASMDB_ARCH_GROUP_BASE* group);
  void add_default_group(ASMDB_DEFAULT_GROUP* def);
  void add_local_default_group(ASMDB_DEFAULT_GROUP* def);
  void add_labeled_simple_mux(ASMDB_LABELED_SIMPLE_MUX* mux);
  void add_default_bit(int address);
  void add_forced_bit(int address);
  void set_version(const std::string& v) { m_version = v; }
  const std::string& get_version() const { return m_version; }

  // Read back, in the order added.
  unsigned get_num_arch_groups() const { return static_cast<unsigned>(m_groups.size()); }
  ASMDB_ARCH_GROUP_BASE* get_arch_group(unsigned i) const { return i < m_groups.size() ? m_groups[i] : nullptr; }
  unsigned get_num_local_arch_groups() const { return static_cast<unsigned>(m_local_groups.size()); }
  ASMDB_ARCH_GROUP_BASE* get_local_arch_group(unsigned i) const {
    return i < m_local_groups.size() ? m_local_groups[i] : nullptr;
  }
  const std::vector<ASMDB_BLOCK_INFO*>& get_block_infos() const { return m_block_infos; }
  const std::vector<ASMDB_DEFAULT_GROUP*>& get_default_groups() const { return m_defaults; }
  const std::vector<ASMDB_DEFAULT_GROUP*>& get_local_default_groups() const { return m_local_defaults; }
  const std::vector<ASMDB_LABELED_SIMPLE_MUX*>& get_labeled_simple_muxes() const { return m_labeled; }
  const std::vector<int>& get_default_bits() const { return m_default_bits; }
  const std::vector<int>& get_forced_bits() const { return m_forced_bits; }
  void get_args(unsigned& a, bool& b, unsigned& c, unsigned& d, unsigned& e) const;
  // A number no other die of the process had: a cache of a die's groups tells a new die at
  // the address of a deleted one from that one.
  unsigned long long get_serial() const { return m_serial; }

  // The BVP file's records, appended by the family's BVP reader (push_back), in file order.
  // Lists in blocks: a file of a million wires grows them without moving what they hold.
  MEM_DEQUE<ASMDB_VX_NODE_DATA> base_nodes;
  MEM_DEQUE<ASMDB_VX_NODE_DATA> fringe_nodes;
  MEM_DEQUE<ASMDB_VX_WIRE_DATA> wires;

  // First global group with that key and kind, O(1); null: none.
  ASMDB_ARCH_GROUP_BASE* find_arch_group(ASMDB_ARCH_GROUP_KIND kind, ASMDB_ARCH_GROUP_TYPE type, int index,
                                         ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
  // First global group with that key, of any kind, O(1); null: none.
  ASMDB_ARCH_GROUP_BASE* find_any_arch_group(ASMDB_ARCH_GROUP_TYPE type, int index,
                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;

 private:
  friend class ASMDB_DIE_CHECKPOINT;  // db/host/asmdb_checkpoint.h
  struct GROUP_KEY {
    int kind, type, index, block_type;
    bool operator==(const GROUP_KEY& o) const {
      return kind == o.kind && type == o.type && index == o.index && block_type == o.block_type;
    }
  };
  struct GROUP_KEY_HASH {
    std::size_t operator()(const GROUP_KEY& k) const {
      std::size_t h = static_cast<std::size_t>(k.type) * 0x9E3779B97F4A7C15ull;
      h ^= static_cast<std::size_t>(static_cast<unsigned>(k.index)) + 0x7F4A7C15u + (h << 6) + (h >> 2);
      h ^= static_cast<std::size_t>(k.block_type) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
      return h ^ static_cast<std::size_t>(k.kind);
    }
  };
  unsigned m_a, m_c, m_d, m_e;
  bool m_b;
  std::string m_version;
  std::vector<ASMDB_BLOCK_INFO*> m_block_infos;
  std::vector<ASMDB_ARCH_GROUP_BASE*> m_groups;
  std::vector<ASMDB_ARCH_GROUP_BASE*> m_local_groups;
  std::vector<ASMDB_DEFAULT_GROUP*> m_defaults;
  std::vector<ASMDB_DEFAULT_GROUP*> m_local_defaults;
  std::vector<ASMDB_LABELED_SIMPLE_MUX*> m_labeled;
  std::vector<int> m_default_bits;
  std::vector<int> m_forced_bits;
  // (kind, type, index, block type) -> first global group with that key; kind -1 holds
  // the first group of any kind (find_any_arch_group).
  std::unordered_map<GROUP_KEY, ASMDB_ARCH_GROUP_BASE*, GROUP_KEY_HASH> m_index;
  // The last key found there and its group: readers look the same group up for line after
  // line. An entry of the index never changes once made, so a found group stays right.
  ASMDB_ARCH_GROUP_BASE* lookup(const GROUP_KEY& key) const;
  mutable GROUP_KEY m_last_key = {0, 0, 0, 0};
  mutable ASMDB_ARCH_GROUP_BASE* m_last_group = nullptr;
  // Block type -> first description added with that type.
  std::unordered_map<int, ASMDB_BLOCK_INFO*> m_block_index;
  unsigned long long m_serial;
};

// ---------------------------------------------------------------- the information tree

class ASMDB_DIRT_INNER;
class ASMDB_DIRT_INTEGER;

class ASMDB_DIRT : public PDB_VIRTUAL_OBJECT<ASMDB_DIRT> {
 public:
  using NODE_TYPE = ASMDB_DIRT_TYPE;
  explicit ASMDB_DIRT(ASMDB_DIRT_TYPE type) : m_type(type) {}
  ~ASMDB_DIRT() override {}
  ASMDB_DIRT(const ASMDB_DIRT&) = delete;
  ASMDB_DIRT& operator=(const ASMDB_DIRT&) = delete;

  ASMDB_DIRT_TYPE get_type() const { return m_type; }
  // Inner-node and integer-leaf views; null for another kind of node.
  virtual ASMDB_DIRT_INNER* get_inner() { return nullptr; }
  virtual const ASMDB_DIRT_INNER* get_inner() const { return nullptr; }
  virtual ASMDB_DIRT_INTEGER* get_integer() { return nullptr; }
  virtual const ASMDB_DIRT_INTEGER* get_integer() const { return nullptr; }
  // First child of that type; null when none (or not an inner node).
  virtual ASMDB_DIRT* get_child(ASMDB_DIRT_TYPE type) const {
    (void)type;
    return nullptr;
  }
  // Appends the children in tree order.
  virtual void get_children(std::vector<const ASMDB_DIRT*>& out) const { (void)out; }
  // Integer datum at a position; 0 when there is none.
  virtual unsigned get_int_data(unsigned position) const {
    (void)position;
    return 0;
  }
  virtual unsigned get_length() const { return 0; }
  // String datum at a position; "" when there is none.
  virtual const std::string& get_string_data(unsigned position) const;

 private:
  ASMDB_DIRT_TYPE m_type;
};

class ASMDB_DIRT_INNER : public ASMDB_DIRT {
 public:
  explicit ASMDB_DIRT_INNER(ASMDB_DIRT_TYPE type) : ASMDB_DIRT(type) {}
  ~ASMDB_DIRT_INNER() override;
  ASMDB_DIRT_INNER* get_inner() override { return this; }
  const ASMDB_DIRT_INNER* get_inner() const override { return this; }
  ASMDB_DIRT* get_child(ASMDB_DIRT_TYPE type) const override;
  void get_children(std::vector<const ASMDB_DIRT*>& out) const override;
  unsigned get_length() const override { return static_cast<unsigned>(m_children.size()); }
  // Appends after the existing children and takes the child; null is ignored.
  void add_child(ASMDB_DIRT* child);

 private:
  friend class ASMDB_DIE_CHECKPOINT;  // db/host/asmdb_checkpoint.h
  std::vector<ASMDB_DIRT*> m_children;
};

class ASMDB_DIRT_INTEGER : public ASMDB_DIRT {
 public:
  explicit ASMDB_DIRT_INTEGER(ASMDB_DIRT_TYPE type) : ASMDB_DIRT(type) {}
  // Defined in the host library, so the class's virtual table lives there: a leaf the
  // plug-in made stays valid in the host's tree after the plug-in is unloaded.
  ~ASMDB_DIRT_INTEGER() override;
  ASMDB_DIRT_INTEGER* get_integer() override { return this; }
  const ASMDB_DIRT_INTEGER* get_integer() const override { return this; }
  unsigned get_int_data(unsigned position) const override {
    return position < m_values.size() ? m_values[position] : 0;
  }
  unsigned get_length() const override { return static_cast<unsigned>(m_values.size()); }
  void add_value(unsigned v) { m_values.push_back(v); }
  std::vector<unsigned>& get_values() { return m_values; }
  const std::vector<unsigned>& get_values() const { return m_values; }

 private:
  std::vector<unsigned> m_values;
};

class ASMDB_DIRT_STRING : public ASMDB_DIRT {
 public:
  ASMDB_DIRT_STRING(ASMDB_DIRT_TYPE type, const std::string& value) : ASMDB_DIRT(type), m_value(value) {}
  const std::string& get_string_data(unsigned position) const override;
  unsigned get_length() const override { return 1; }

 private:
  std::string m_value;
};

// ---------------------------------------------------------------- names

// Display names of group and block types (one table in the host; see docs/host.md).
class ASMDB_TRANSLATOR {
 public:
  static ASMDB_TRANSLATOR* get_instance();
  std::string get_user_string(ASMDB_ARCH_GROUP_TYPE type) const;
  std::string get_user_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const;
};

std::string asmdb_get_user_string(ASMDB_ARCH_GROUP_TYPE type);
std::string asmdb_get_user_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
std::string asmdb_get_debug_string(ASMDB_ARCH_GROUP_TYPE type);
std::string asmdb_get_debug_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
bool asmdb_exists_asmdb_arch_group_block_type_by_string(const char* name);
ASMDB_ARCH_GROUP_BLOCK_TYPE asmdb_get_asmdb_arch_group_block_type_by_string(const char* name);  // 0: none

// ---------------------------------------------------------------- transceiver location order

// The location order of transceiver gids: by X, then Y, then Z, then gid; gids the die
// information cannot place come after every placed gid, by gid. A strict weak order; one
// order serves containers and the blocks in them alike.
class ASMDB_HSSI_GID_LOCATION_SORT_FN {
 public:
  explicit ASMDB_HSSI_GID_LOCATION_SORT_FN(const DEV_DIE_INFO* die_info) : m_die_info(die_info) {}
  bool operator()(unsigned a, unsigned b) const {
    DEV_LOCATION la, lb;
    const bool placed_a = m_die_info != nullptr && m_die_info->get_location_of_gid(a, la);
    const bool placed_b = m_die_info != nullptr && m_die_info->get_location_of_gid(b, lb);
    if (placed_a != placed_b) return placed_a;
    if (placed_a) {
      for (DEV_LOCATION_ENUM e : {DEV_LOCATION_X, DEV_LOCATION_Y, DEV_LOCATION_Z})
        if (la[e] != lb[e]) return la[e] < lb[e];
    }
    return a < b;
  }

 private:
  const DEV_DIE_INFO* m_die_info;
};

#endif  // ASMDB_EXPORT_H
