// Device description of the host: basic information, die (place and route) information,
// pads, locations and the part manager. Enumerations are plain numbers, each its own type.
#ifndef DEV_EXPORT_H
#define DEV_EXPORT_H

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

enum DEV_INTERNAL_FAMILY_ENUM : int { DEV_INTERNAL_FAMILY_NONE = 0 };
enum DEV_DEVICE_ENUM : int { DEV_DEVICE_NONE = 0 };
enum DEV_ELEMENT_ENUM : int { DEV_ELEMENT_NONE = 0 };
enum DEV_LOCATION_ENUM : int { DEV_LOCATION_X = 13, DEV_LOCATION_Y = 14, DEV_LOCATION_Z = 15 };
enum DEV_LOCATION_DESC_INT_ENUM : int { DEV_LOCATION_DESC_INT_EXTENT = 1 };
enum DEV_BASIC_INFO_INT_ENUM : int { DEV_BASIC_INFO_INT_CRAM_COLS = 8 };
enum DEV_BASIC_INFO_BOOL_ENUM : int { DEV_BASIC_INFO_BOOL_LAB_ONLY = 58 };
enum DEV_DIE_INFO_TYPE : int {
  DEV_DIE_INFO_TYPE_GID_DATABASE = 1,
  DEV_DIE_INFO_TYPE_ROUTE = 2,
  DEV_DIE_INFO_TYPE_PLACE = 4
};
enum DEV_DIE_INFO_INT_ENUM : int {
  DEV_DIE_INFO_INT_PHYS_IMPL_ENUM = 0,
  DEV_DIE_INFO_INT_CLOCK_NETWORK_INDEX = 5,
  DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID = 13
};
enum DEV_DIE_INFO_BOOL_ENUM : int { DEV_DIE_INFO_BOOL_IS_CORNER_PLL = 2 };
enum DEV_PHYS_IMPL_ENUM : int { DEV_PHYS_IMPL_NONE = 0, DEV_PHYS_IMPL_DQS = 432 };
enum DEV_PAD_BOOL_DATA_ENUM : int { DEV_PAD_BOOL_NONE = 0 };
enum DEV_PAD_INT_DATA_ENUM : int { DEV_PAD_INT_GID = 0, DEV_PAD_INT_IO_BANK_ID = 4 };
enum DEV_PAD_STRING_DATA_ENUM : int { DEV_PAD_STRING_NONE = 0 };
enum DEV_PAD_INFO_VEC_STRING_ENUM : int { DEV_PAD_INFO_VEC_STRING_IOBANK_NAMES = 0 };
enum DEV_ELEMENT_DESC_BOOL_ENUM : int { DEV_ELEMENT_DESC_BOOL_IS_COMPOSITE = 5 };

constexpr unsigned DEV_ILLEGAL_GLOBAL_ID = 0xFFFFFFFFu;

// A point of the die: coordinates by location enum (13 X, 14 Y, 15 Z, ...).
class DEV_LOCATION {
 public:
  static constexpr int NUM_COORDINATES = 32;
  DEV_LOCATION() { m_coord.fill(0); }
  ~DEV_LOCATION() {}
  // An enum beyond the table reads and writes a scratch value.
  int& operator[](DEV_LOCATION_ENUM e) { return (e >= 0 && e < NUM_COORDINATES) ? m_coord[e] : m_scratch; }
  int operator[](DEV_LOCATION_ENUM e) const { return (e >= 0 && e < NUM_COORDINATES) ? m_coord[e] : 0; }

 private:
  std::array<int, NUM_COORDINATES> m_coord;
  int m_scratch = 0;
};

// Description of one coordinate: item 1 is its extent.
class DEV_LOCATION_DESC {
 public:
  DEV_LOCATION_DESC(DEV_LOCATION_ENUM e, int extent) : m_enum(e), m_extent(extent) {}
  int get_int_data(DEV_LOCATION_DESC_INT_ENUM item) const {
    return item == DEV_LOCATION_DESC_INT_EXTENT ? m_extent : 0;
  }
  DEV_LOCATION_ENUM get_enum() const { return m_enum; }

 private:
  DEV_LOCATION_ENUM m_enum;
  int m_extent;
};

// Description of one element kind, handed to die-info queries: its number and its boolean
// items (5: a composite block). Items never set are "not valid" and read as false.
class DEV_ELEMENT_DESC {
 public:
  explicit DEV_ELEMENT_DESC(DEV_ELEMENT_ENUM e) : m_enum(e) {}
  DEV_ELEMENT_ENUM get_enum() const { return m_enum; }
  DEV_ELEMENT_ENUM get_element_enum() const { return m_enum; }
  bool get_bool_data(DEV_ELEMENT_DESC_BOOL_ENUM item) const {
    auto it = m_bool.find(item);
    return it != m_bool.end() && it->second;
  }
  bool is_valid_bool_enum(DEV_ELEMENT_DESC_BOOL_ENUM item) const { return m_bool.count(item) != 0; }

  // Host side.
  void set_bool_data(DEV_ELEMENT_DESC_BOOL_ENUM item, bool value) { m_bool[item] = value; }

 private:
  DEV_ELEMENT_ENUM m_enum;
  std::map<int, bool> m_bool;
};

class DEV_BASIC_INFO_INTERNAL_FAMILY_VIEW {
 public:
  DEV_INTERNAL_FAMILY_ENUM get_internal_family_enum() const { return m_family; }
  void set_internal_family_enum(DEV_INTERNAL_FAMILY_ENUM f) { m_family = f; }

 protected:
  DEV_INTERNAL_FAMILY_ENUM m_family = DEV_INTERNAL_FAMILY_NONE;
};

// Basic information of a device: integer and boolean items by number, the device number,
// element and location descriptions. Items never set are "not valid" and read as 0/false.
class DEV_BASIC_INFO : public DEV_BASIC_INFO_INTERNAL_FAMILY_VIEW {
 public:
  DEV_BASIC_INFO() = default;
  DEV_BASIC_INFO(const DEV_BASIC_INFO&) = delete;
  DEV_BASIC_INFO& operator=(const DEV_BASIC_INFO&) = delete;
  ~DEV_BASIC_INFO();

  int get_int_data(DEV_BASIC_INFO_INT_ENUM item) const;
  bool is_valid_int_enum(DEV_BASIC_INFO_INT_ENUM item) const;
  bool get_bool_data(DEV_BASIC_INFO_BOOL_ENUM item) const;
  bool is_valid_bool_enum(DEV_BASIC_INFO_BOOL_ENUM item) const;
  DEV_DEVICE_ENUM get_device_enum() const { return m_device; }
  const DEV_ELEMENT_DESC* get_element_by_enum(DEV_ELEMENT_ENUM e) const;
  const DEV_LOCATION_DESC* get_location_by_enum(DEV_LOCATION_ENUM e) const;
  const DEV_BASIC_INFO_INTERNAL_FAMILY_VIEW* get_internal_family_view() const { return this; }

  // Host side.
  void set_device_enum(DEV_DEVICE_ENUM d) { m_device = d; }
  void set_int_data(DEV_BASIC_INFO_INT_ENUM item, int value) { m_int[item] = value; }
  void set_bool_data(DEV_BASIC_INFO_BOOL_ENUM item, bool value) { m_bool[item] = value; }
  const DEV_ELEMENT_DESC* add_element(DEV_ELEMENT_ENUM e);  // idempotent
  // Sets a boolean item of the element's description, describing the element if it is not.
  void set_element_bool_data(DEV_ELEMENT_ENUM e, DEV_ELEMENT_DESC_BOOL_ENUM item, bool value);
  void set_location_extent(DEV_LOCATION_ENUM e, int extent);

 private:
  DEV_DEVICE_ENUM m_device = DEV_DEVICE_NONE;
  std::map<int, int> m_int;
  std::map<int, bool> m_bool;
  std::unordered_map<int, DEV_ELEMENT_DESC*> m_elements;
  std::unordered_map<int, DEV_LOCATION_DESC*> m_locations;
};

// The place-level block hierarchy: the block that contains a gid.
class DJEV_PLACE_BLOCK_HIERARCHY_INFO {
 public:
  // The containing block's gid; -1 when the gid has none.
  int get_parent(unsigned gid) const {
    auto it = m_parents.find(gid);
    return it != m_parents.end() ? static_cast<int>(it->second) : -1;
  }

  // Host side.
  void set_parent(unsigned gid, unsigned parent) { m_parents[gid] = parent; }

 private:
  std::unordered_map<unsigned, unsigned> m_parents;
};

// Place-level information of the die: its block hierarchy, which a die may not have.
class DJEV_PLACE_INFO {
 public:
  const DJEV_PLACE_BLOCK_HIERARCHY_INFO* get_hierarchy_info() const { return m_has_hierarchy ? &m_hierarchy : nullptr; }

  // Host side: the hierarchy, made present (empty) on first use.
  DJEV_PLACE_BLOCK_HIERARCHY_INFO& make_hierarchy_info() {
    m_has_hierarchy = true;
    return m_hierarchy;
  }

 private:
  bool m_has_hierarchy = false;
  DJEV_PLACE_BLOCK_HIERARCHY_INFO m_hierarchy;
};

class DJEV_DIE_INFO {
 public:
  const DJEV_PLACE_INFO* get_place_info() const { return &m_place; }

  // Host side.
  DJEV_PLACE_INFO& place_info() { return m_place; }

 private:
  DJEV_PLACE_INFO m_place;
};

// Place and route information of the die. Virtual operations in slot order.
class DEV_DIE_INFO {
 public:
  virtual ~DEV_DIE_INFO() {}
  // True when the data of that kind is loaded.
  virtual bool load_data(DEV_DIE_INFO_TYPE kind) = 0;
  virtual void release_data(DEV_DIE_INFO_TYPE kind) = 0;
  // Location of a gid; false (location untouched) when the gid is unknown.
  virtual bool get_location_of_gid(unsigned gid, DEV_LOCATION& loc) const = 0;
  // Gid of an instance of the element at (X, Y, Z); DEV_ILLEGAL_GLOBAL_ID when none.
  virtual unsigned get_gid_at_location(const DEV_LOCATION& loc, const DEV_ELEMENT_DESC* elem) const = 0;
  virtual unsigned get_num_instances(const DEV_ELEMENT_DESC* elem) const = 0;
  // Gid of instance i; DEV_ILLEGAL_GLOBAL_ID when none.
  virtual unsigned get_gid_of_instance(const DEV_ELEMENT_DESC* elem, unsigned i) const = 0;
  // Instance index of a gid within its element; -1 when unknown.
  virtual int get_instance_index_of_gid(unsigned gid) const = 0;
  // "Kind" of a gid: the value of its integer item (0: physical implementation); -1 when none.
  virtual int get_kind_of_gid(unsigned gid, int item) const = 0;
  virtual bool get_bool_data(unsigned gid, DEV_DIE_INFO_BOOL_ENUM item, bool* value) const = 0;
  virtual bool get_int_data(unsigned gid, DEV_DIE_INFO_INT_ENUM item, int* value) const = 0;
  // Description of the element a gid belongs to; null when the gid is unknown.
  virtual const DEV_ELEMENT_DESC* get_element_desc_of_gid(unsigned gid) const {
    (void)gid;
    return nullptr;
  }
  // Place-level information; null when there is none.
  virtual const DJEV_DIE_INFO* get_djev_die_info() const { return nullptr; }
};

// The stand-in host's die information: a table of element instances.
class DEV_STANDIN_DIE_INFO : public DEV_DIE_INFO {
 public:
  struct INSTANCE {
    unsigned gid;
    int x, y, z;
    std::map<int, int> ints;
    std::map<int, bool> bools;
    // Further location coordinates by location number (17, ...); 13 to 15 are x, y and z.
    std::map<int, int> coords = {};
  };
  DEV_STANDIN_DIE_INFO() = default;
  ~DEV_STANDIN_DIE_INFO() override;

  bool load_data(DEV_DIE_INFO_TYPE kind) override;
  void release_data(DEV_DIE_INFO_TYPE kind) override;
  bool get_location_of_gid(unsigned gid, DEV_LOCATION& loc) const override;
  unsigned get_gid_at_location(const DEV_LOCATION& loc, const DEV_ELEMENT_DESC* elem) const override;
  unsigned get_num_instances(const DEV_ELEMENT_DESC* elem) const override;
  unsigned get_gid_of_instance(const DEV_ELEMENT_DESC* elem, unsigned i) const override;
  int get_instance_index_of_gid(unsigned gid) const override;
  int get_kind_of_gid(unsigned gid, int item) const override;
  bool get_bool_data(unsigned gid, DEV_DIE_INFO_BOOL_ENUM item, bool* value) const override;
  bool get_int_data(unsigned gid, DEV_DIE_INFO_INT_ENUM item, int* value) const override;
  // From the basic information set below (none: null for every gid).
  const DEV_ELEMENT_DESC* get_element_desc_of_gid(unsigned gid) const override;
  const DJEV_DIE_INFO* get_djev_die_info() const override { return &m_djev; }

  // Host side. The basic information whose element descriptions the gids' elements answer.
  void set_basic_info(const DEV_BASIC_INFO* basic_info) { m_basic_info = basic_info; }
  DJEV_DIE_INFO& djev_die_info() { return m_djev; }
  // Returns false (and adds nothing) when the gid is taken already.
  bool add_instance(DEV_ELEMENT_ENUM elem, const INSTANCE& inst);
  bool add_instance(DEV_ELEMENT_ENUM elem, INSTANCE&& inst);
  // Adds the instances in their order, as add_instance does each; when the element has none
  // yet, the list itself becomes its instances (a loader that staged them).
  void add_instances(DEV_ELEMENT_ENUM elem, std::vector<INSTANCE>&& list);
  // Room for `count` more instances of the element (a loader that knows how many come).
  void reserve_instances(DEV_ELEMENT_ENUM elem, std::size_t count);
  // Makes load_data of that kind fail (tests).
  void set_load_fails(DEV_DIE_INFO_TYPE kind, bool fails);
  bool is_loaded(DEV_DIE_INFO_TYPE kind) const;
  const std::vector<INSTANCE>* get_instances(DEV_ELEMENT_ENUM elem) const;
  // While recording is on (tests; off at first): every load_data and release_data call, in
  // call order, "load N" or "release N", N the kind's number; a load that failed is "load N
  // failed". Turning recording on empties the journal.
  void record_data_journal(bool on) {
    m_journal_on = on;
    if (on) m_data_journal.clear();
  }
  const std::vector<std::string>& get_data_journal() const { return m_data_journal; }

 private:
  // The gid and place tables: open addressing, linear probing, at most half full, so an
  // instance costs no allocation of its own (a large die has tens of thousands).
  struct GID_SLOT {
    unsigned gid;  // DEV_ILLEGAL_GLOBAL_ID: an empty slot
    int element;
    unsigned index;
  };
  struct PLACE_SLOT {
    unsigned long long key;
    unsigned gid;  // the first instance at the place; DEV_ILLEGAL_GLOBAL_ID: an empty slot
  };
  static unsigned long long location_key(int element, int x, int y, int z);
  const GID_SLOT* find_gid(unsigned gid) const;
  const INSTANCE* find_instance(unsigned gid) const;
  bool insert_gid(unsigned gid, int element, unsigned index);  // false when the gid is taken
  void insert_place(unsigned long long key, unsigned gid);     // a place keeps its first gid
  void reserve_tables(std::size_t count);
  std::unordered_map<int, std::vector<INSTANCE>> m_elements;
  std::vector<GID_SLOT> m_gids;
  std::size_t m_gid_count = 0;
  std::vector<PLACE_SLOT> m_places;
  std::size_t m_place_count = 0;
  unsigned m_loaded = 0;
  unsigned m_fails = 0;
  bool m_journal_on = false;
  std::vector<std::string> m_data_journal;
  const DEV_BASIC_INFO* m_basic_info = nullptr;
  DJEV_DIE_INFO m_djev;
};

class DEV_PAD {
 public:
  bool is_valid_bool_enum(DEV_PAD_BOOL_DATA_ENUM item) const { return m_bool.count(item) != 0; }
  bool get_bool_data(DEV_PAD_BOOL_DATA_ENUM item) const;  // false when not valid
  bool is_valid_int_enum(DEV_PAD_INT_DATA_ENUM item) const { return m_int.count(item) != 0; }
  int get_int_data(DEV_PAD_INT_DATA_ENUM item) const;  // 0 when not valid
  bool is_valid_string_enum(DEV_PAD_STRING_DATA_ENUM item) const { return m_string.count(item) != 0; }
  std::string get_string_data(DEV_PAD_STRING_DATA_ENUM item) const;  // "" when not valid
  unsigned get_global_id() const { return m_gid; }

  // Host side.
  void set_global_id(unsigned gid) { m_gid = gid; }
  void set_bool_data(DEV_PAD_BOOL_DATA_ENUM item, bool v) { m_bool[item] = v; }
  void set_int_data(DEV_PAD_INT_DATA_ENUM item, int v) { m_int[item] = v; }
  void set_string_data(DEV_PAD_STRING_DATA_ENUM item, const std::string& v) { m_string[item] = v; }

 private:
  unsigned m_gid = DEV_ILLEGAL_GLOBAL_ID;
  std::map<int, bool> m_bool;
  std::map<int, int> m_int;
  std::map<int, std::string> m_string;
};

// The pads of a device; a pad's id is its position in the list.
class DEV_PAD_INFO {
 public:
  DEV_PAD_INFO() = default;
  DEV_PAD_INFO(const DEV_PAD_INFO&) = delete;
  DEV_PAD_INFO& operator=(const DEV_PAD_INFO&) = delete;
  ~DEV_PAD_INFO();
  unsigned get_number_of_pads() const { return static_cast<unsigned>(m_pads.size()); }
  DEV_PAD* get_pad(unsigned id) const { return id < m_pads.size() ? m_pads[id] : nullptr; }
  DEV_PAD* get_pad_by_global_id(unsigned gid) const;
  unsigned get_pad_id_by_global_id(unsigned gid) const;  // DEV_ILLEGAL_GLOBAL_ID when none
  bool is_valid_vec_string_enum(DEV_PAD_INFO_VEC_STRING_ENUM item) const { return m_vec_string.count(item) != 0; }
  std::vector<std::string> get_vec_string_data(DEV_PAD_INFO_VEC_STRING_ENUM item) const;

  // Host side. Takes the pad; false (pad deleted) when its gid is taken already.
  bool add_pad(DEV_PAD* pad);
  void set_vec_string_data(DEV_PAD_INFO_VEC_STRING_ENUM item, const std::vector<std::string>& v) {
    m_vec_string[item] = v;
  }

 private:
  std::vector<DEV_PAD*> m_pads;
  std::unordered_map<unsigned, unsigned> m_by_gid;
  std::map<int, std::vector<std::string>> m_vec_string;
};

// Base devices of device numbers (from the device description's "base_devices").
class DEV_PART_MANAGER {
 public:
  DEV_PART_MANAGER() = default;
  DEV_DEVICE_ENUM get_base_device_of(DEV_DEVICE_ENUM device) const;  // 0: none

  // Host side: the process-wide table.
  static void set_base_device(DEV_DEVICE_ENUM device, DEV_DEVICE_ENUM base);
  static void clear_base_devices();
};

#endif  // DEV_EXPORT_H
