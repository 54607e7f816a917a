// The stand-in host's die information: element instances with their places and items,
// found by gid and by place through hash tables of their own.
#include "dev_export.h"

// Keeps the instances of each element in a vector and finds them through two hash tables: gid to
// element and index, and packed place to gid. The tables have the same power-of-two number of
// slots, are probed linearly, and mark a free slot with DEV_ILLEGAL_GLOBAL_ID. Adding an instance
// fills vector and tables together; the tables hold indexes, not pointers, so the vectors may
// grow. Loading and releasing data only change bit masks and the journal, and the lookups do not
// consult them.
DEV_STANDIN_DIE_INFO::~DEV_STANDIN_DIE_INFO() {}

// Sixteen bits of each part: exact for every real die; two places that still share a key
// are told apart by the check in get_gid_at_location.
unsigned long long DEV_STANDIN_DIE_INFO::location_key(int element, int x, int y, int z) {
  // Element 1 at (2, 3, 4) gives 0x0001000200030004. A coordinate of -1 becomes 0xFFFF and so
  // shares its key with 65535.
  auto part = [](int v) { return static_cast<unsigned long long>(static_cast<unsigned>(v) & 0xFFFFu); };
  return (part(element) << 48) | (part(x) << 32) | (part(y) << 16) | part(z);
}

namespace {

// Every bit of the key moves the slot (gids come in runs, places in grids).
std::size_t slot_of(unsigned long long key, std::size_t mask) {
  // The mask keeps only low bits, so the shifts bring the high ones down; without them the element
  // and x, in the key's upper half, would hardly affect the slot. MASK must be a power of two less
  // one.
  key ^= key >> 33;
  key *= 0xFF51AFD7ED558CCDull;
  key ^= key >> 33;
  key *= 0xC4CEB9FE1A85EC53ull;
  key ^= key >> 33;
  return static_cast<std::size_t>(key) & mask;
}

// A table's size for COUNT entries: a power of two, at least twice the count.
std::size_t table_size(std::size_t count) {
  // 8 entries fit in 16 slots, 9 need 32 and 100 need 256.
  std::size_t size = 16;
  while (size < 2 * count) size *= 2;
  return size;
}

}  // namespace

const DEV_STANDIN_DIE_INFO::GID_SLOT* DEV_STANDIN_DIE_INFO::find_gid(unsigned gid) const {
  // The illegal gid would match the first free slot and pass for a hit, and an empty table has no
  // slot to probe.
  if (m_gids.empty() || gid == DEV_ILLEGAL_GLOBAL_ID) return nullptr;
  const std::size_t mask = m_gids.size() - 1;
  // The probe ends because insert_gid keeps at least half of the slots free.
  for (std::size_t i = slot_of(gid, mask);; i = (i + 1) & mask) {
    if (m_gids[i].gid == gid) return &m_gids[i];
    if (m_gids[i].gid == DEV_ILLEGAL_GLOBAL_ID) return nullptr;
  }
}

const DEV_STANDIN_DIE_INFO::INSTANCE* DEV_STANDIN_DIE_INFO::find_instance(unsigned gid) const {
  const GID_SLOT* slot = find_gid(gid);
  // The pointer leads into the element's vector, so adding to that element may invalidate it.
  return slot != nullptr ? &m_elements.at(slot->element)[slot->index] : nullptr;
}

void DEV_STANDIN_DIE_INFO::reserve_tables(std::size_t count) {
  // COUNT is the total to make room for, not the number to add. A table already big enough is left
  // alone, so this never shrinks one.
  if (2 * count <= m_gids.size()) return;
  std::vector<GID_SLOT> gids(table_size(count), GID_SLOT{DEV_ILLEGAL_GLOBAL_ID, 0, 0});
  std::vector<PLACE_SLOT> places(gids.size(), PLACE_SLOT{0, DEV_ILLEGAL_GLOBAL_ID});
  // After the swaps the locals hold the old slots, which are entered afresh because a slot depends
  // on the table's size. The counts restart at 0 since the inserts count again; the new tables
  // have room, so these inserts do not grow them.
  m_gids.swap(gids);
  m_places.swap(places);
  m_gid_count = 0;
  m_place_count = 0;
  for (const GID_SLOT& slot : gids)
    if (slot.gid != DEV_ILLEGAL_GLOBAL_ID) insert_gid(slot.gid, slot.element, slot.index);
  for (const PLACE_SLOT& slot : places)
    if (slot.gid != DEV_ILLEGAL_GLOBAL_ID) insert_place(slot.key, slot.gid);
}

bool DEV_STANDIN_DIE_INFO::insert_gid(unsigned gid, int element, unsigned index) {
  // Growing comes before the mask is taken, as it changes the size. The ninth entry finds 18 > 16
  // and asks for room for 16, which gives 32 slots.
  if (2 * (m_gid_count + 1) > m_gids.size()) reserve_tables(m_gid_count + 1 > 8 ? 2 * m_gid_count : 8);
  const std::size_t mask = m_gids.size() - 1;
  for (std::size_t i = slot_of(gid, mask);; i = (i + 1) & mask) {
    if (m_gids[i].gid == gid) return false;
    if (m_gids[i].gid == DEV_ILLEGAL_GLOBAL_ID) {
      m_gids[i] = GID_SLOT{gid, element, index};
      ++m_gid_count;
      return true;
    }
  }
}

// The place table has as many slots as the gid table and never more entries.
void DEV_STANDIN_DIE_INFO::insert_place(unsigned long long key, unsigned gid) {
  // insert_gid must have run first for this instance: only it makes sure that the tables exist and
  // have room.
  const std::size_t mask = m_places.size() - 1;
  for (std::size_t i = slot_of(key, mask);; i = (i + 1) & mask) {
    if (m_places[i].gid == DEV_ILLEGAL_GLOBAL_ID) {
      m_places[i] = PLACE_SLOT{key, gid};
      ++m_place_count;
      return;
    }
    // The first instance with a key keeps it. A later one at the same place is not entered and is
    // reachable by gid or index only.
    if (m_places[i].key == key) return;
  }
}

bool DEV_STANDIN_DIE_INFO::load_data(DEV_DIE_INFO_TYPE kind) {
  // KIND is taken as a bit mask: one failing bit fails the whole request, and then none of its
  // bits is marked loaded. The attempt is journalled either way.
  const bool fails = (m_fails & static_cast<unsigned>(kind)) != 0;
  if (m_journal_on)
    m_data_journal.push_back("load " + std::to_string(static_cast<int>(kind)) + (fails ? " failed" : ""));
  if (fails) return false;
  m_loaded |= static_cast<unsigned>(kind);
  return true;
}

void DEV_STANDIN_DIE_INFO::release_data(DEV_DIE_INFO_TYPE kind) {
  if (m_journal_on) m_data_journal.push_back("release " + std::to_string(static_cast<int>(kind)));
  // Loads are not counted: one release clears the bits however often they were loaded.
  m_loaded &= ~static_cast<unsigned>(kind);
}

void DEV_STANDIN_DIE_INFO::set_load_fails(DEV_DIE_INFO_TYPE kind, bool fails) {
  if (fails)
    m_fails |= static_cast<unsigned>(kind);
  else
    m_fails &= ~static_cast<unsigned>(kind);
}

bool DEV_STANDIN_DIE_INFO::is_loaded(DEV_DIE_INFO_TYPE kind) const {
  // Every bit of KIND must be loaded: with only bit 1 loaded, asking for 3 answers false.
  return (m_loaded & static_cast<unsigned>(kind)) == static_cast<unsigned>(kind);
}

bool DEV_STANDIN_DIE_INFO::get_location_of_gid(unsigned gid, DEV_LOCATION& loc) const {
  const INSTANCE* found = find_instance(gid);
  if (found == nullptr) return false;
  const INSTANCE& inst = *found;
  loc[DEV_LOCATION_X] = inst.x;
  loc[DEV_LOCATION_Y] = inst.y;
  loc[DEV_LOCATION_Z] = inst.z;
  // Written after x, y and z, so an entry here for one of those would win.
  for (const auto& c : inst.coords) loc[static_cast<DEV_LOCATION_ENUM>(c.first)] = c.second;
  return true;
}

unsigned DEV_STANDIN_DIE_INFO::get_gid_at_location(const DEV_LOCATION& loc, const DEV_ELEMENT_DESC* elem) const {
  if (elem == nullptr) return DEV_ILLEGAL_GLOBAL_ID;
  const int element = elem->get_enum();
  const int x = loc[DEV_LOCATION_X], y = loc[DEV_LOCATION_Y], z = loc[DEV_LOCATION_Z];
  if (m_places.empty()) return DEV_ILLEGAL_GLOBAL_ID;
  const unsigned long long key = location_key(element, x, y, z);
  const std::size_t mask = m_places.size() - 1;
  // Only x, y and z take part in the search; other coordinates in LOC are ignored. The loop below
  // stops at a free slot or at the key.
  std::size_t i = slot_of(key, mask);
  while (m_places[i].gid != DEV_ILLEGAL_GLOBAL_ID && m_places[i].key != key) i = (i + 1) & mask;
  const unsigned hit = m_places[i].gid;
  if (hit == DEV_ILLEGAL_GLOBAL_ID) return DEV_ILLEGAL_GLOBAL_ID;
  auto elements = m_elements.find(element);
  if (elements == m_elements.end()) return DEV_ILLEGAL_GLOBAL_ID;
  const std::vector<INSTANCE>& instances = elements->second;
  // Not null: a gid enters the place table only after the gid table has taken it.
  const GID_SLOT* ref = find_gid(hit);
  // The index counts within the hit's own element, so the elements are compared before it is used
  // on this list. For a shared key, x = 65536 and x = 0 pack alike.
  if (ref->element == element) {
    const INSTANCE& first = instances[ref->index];
    if (first.x == x && first.y == y && first.z == z) return hit;
  }
  // The key is shared with another place (coordinates beyond sixteen bits): look it up the
  // long way.
  for (const INSTANCE& inst : instances)
    if (inst.x == x && inst.y == y && inst.z == z) return inst.gid;
  return DEV_ILLEGAL_GLOBAL_ID;
}

unsigned DEV_STANDIN_DIE_INFO::get_num_instances(const DEV_ELEMENT_DESC* elem) const {
  if (elem == nullptr) return 0;
  auto it = m_elements.find(elem->get_enum());
  return it != m_elements.end() ? static_cast<unsigned>(it->second.size()) : 0;
}

unsigned DEV_STANDIN_DIE_INFO::get_gid_of_instance(const DEV_ELEMENT_DESC* elem, unsigned i) const {
  if (elem == nullptr) return DEV_ILLEGAL_GLOBAL_ID;
  auto it = m_elements.find(elem->get_enum());
  if (it == m_elements.end() || i >= it->second.size()) return DEV_ILLEGAL_GLOBAL_ID;
  return it->second[i].gid;
}

// The index is the one get_gid_of_instance takes, counted within the gid's own element.
int DEV_STANDIN_DIE_INFO::get_instance_index_of_gid(unsigned gid) const {
  const GID_SLOT* slot = find_gid(gid);
  return slot != nullptr ? static_cast<int>(slot->index) : -1;
}

// Reads the same items as get_int_data, but -1 stands for an unknown gid, a missing item and a
// stored -1 alike; get_int_data tells them apart.
int DEV_STANDIN_DIE_INFO::get_kind_of_gid(unsigned gid, int item) const {
  const INSTANCE* found = find_instance(gid);
  if (found == nullptr) return -1;
  const INSTANCE& inst = *found;
  auto v = inst.ints.find(item);
  return v != inst.ints.end() ? v->second : -1;
}

bool DEV_STANDIN_DIE_INFO::get_bool_data(unsigned gid, DEV_DIE_INFO_BOOL_ENUM item, bool* value) const {
  const INSTANCE* found = find_instance(gid);
  if (found == nullptr) return false;
  const INSTANCE& inst = *found;
  auto v = inst.bools.find(item);
  if (v == inst.bools.end()) return false;
  // VALUE may be null to ask only whether the item exists; when the answer is false it is left
  // untouched.
  if (value != nullptr) *value = v->second;
  return true;
}

bool DEV_STANDIN_DIE_INFO::get_int_data(unsigned gid, DEV_DIE_INFO_INT_ENUM item, int* value) const {
  const INSTANCE* found = find_instance(gid);
  if (found == nullptr) return false;
  const INSTANCE& inst = *found;
  auto v = inst.ints.find(item);
  if (v == inst.ints.end()) return false;
  if (value != nullptr) *value = v->second;
  return true;
}

const DEV_ELEMENT_DESC* DEV_STANDIN_DIE_INFO::get_element_desc_of_gid(unsigned gid) const {
  const GID_SLOT* slot = find_gid(gid);
  if (slot == nullptr || m_basic_info == nullptr) return nullptr;
  return m_basic_info->get_element_by_enum(static_cast<DEV_ELEMENT_ENUM>(slot->element));
}

bool DEV_STANDIN_DIE_INFO::add_instance(DEV_ELEMENT_ENUM elem, const INSTANCE& inst) {
  // Checked before the copy, so a refused instance is not copied.
  if (inst.gid == DEV_ILLEGAL_GLOBAL_ID || find_gid(inst.gid) != nullptr) return false;
  return add_instance(elem, INSTANCE(inst));
}

bool DEV_STANDIN_DIE_INFO::add_instance(DEV_ELEMENT_ENUM elem, INSTANCE&& inst) {
  if (inst.gid == DEV_ILLEGAL_GLOBAL_ID || find_gid(inst.gid) != nullptr) return false;
  std::vector<INSTANCE>& instances = m_elements[elem];
  // The index is the size before the push, and both inserts come first because the push moves INST
  // away.
  insert_gid(inst.gid, elem, static_cast<unsigned>(instances.size()));
  insert_place(location_key(elem, inst.x, inst.y, inst.z), inst.gid);
  instances.push_back(std::move(inst));
  return true;
}

void DEV_STANDIN_DIE_INFO::add_instances(DEV_ELEMENT_ENUM elem, std::vector<INSTANCE>&& list) {
  if (list.empty()) return;  // an element without instances keeps no list
  std::vector<INSTANCE>& instances = m_elements[elem];
  // Room for the whole list at once, so the tables are not rebuilt on the way.
  reserve_tables(m_gid_count + list.size());
  if (!instances.empty()) {
    instances.reserve(instances.size() + list.size());
    // With instances already there, the list is appended one by one; otherwise the vector is taken
    // over whole below.
    for (INSTANCE& inst : list) add_instance(elem, std::move(inst));
    return;
  }
  instances = std::move(list);
  // What add_instance refuses (a gid taken or illegal) is dropped, the rest close up.
  unsigned kept = 0;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    INSTANCE& inst = instances[i];
    // KEPT, not i, is recorded, as that is where the instance ends up. Gids 7, 7, 9 leave 7 at
    // index 0 and 9 at index 1.
    if (inst.gid == DEV_ILLEGAL_GLOBAL_ID || !insert_gid(inst.gid, elem, kept)) continue;
    insert_place(location_key(elem, inst.x, inst.y, inst.z), inst.gid);
    // Skipped while nothing has been dropped, so that an instance is not moved onto itself.
    if (kept != i) instances[kept] = std::move(inst);
    ++kept;
  }
  instances.erase(instances.begin() + kept, instances.end());
  // If all were refused, the list created above goes again, and get_instances answers null.
  if (instances.empty()) m_elements.erase(elem);
}

void DEV_STANDIN_DIE_INFO::reserve_instances(DEV_ELEMENT_ENUM elem, std::size_t count) {
  if (count == 0) return;  // an element without instances keeps no list
  std::vector<INSTANCE>& instances = m_elements[elem];
  instances.reserve(instances.size() + count);
  // Counts the instances of all elements, since they share the tables.
  reserve_tables(m_gid_count + count);
}

const std::vector<DEV_STANDIN_DIE_INFO::INSTANCE>* DEV_STANDIN_DIE_INFO::get_instances(DEV_ELEMENT_ENUM elem) const {
  auto it = m_elements.find(elem);
  return it != m_elements.end() ? &it->second : nullptr;
}
