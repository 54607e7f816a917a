// The host's memory tracker: every object allocated through mem_new_wrapper is recorded
// with the module that asked for it, so the host (and the tests) can see what each module
// still holds. The state is created on first use and never destroyed: plug-in files
// register themselves during static initialisation and give memory back during static
// destruction, in an order the host does not control.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "mem_export.h"

namespace {

struct MODULE_ENTRY {
  std::string name;
  std::size_t live = 0;
  std::size_t registered_files = 0;
};

// The live objects and their modules: one flat table (open addressing, linear probing), so
// that recording an object allocates nothing of its own. A die has hundreds of thousands of
// tracked objects; a node per object doubled the allocations of building one.
class LIVE_TABLE {
 public:
  std::size_t size() const { return m_size; }

  void insert(void* p, MODULE_ENTRY* m) {
    if ((m_size + m_removed + 1) * 4 > m_slots.size() * 3) grow();
    SLOT* free_slot = nullptr;
    for (std::size_t i = home(p);; i = (i + 1) & m_mask) {
      SLOT& s = m_slots[i];
      if (s.key == p) {
        s.module = m;
        return;
      }
      if (s.key == removed_key()) {
        if (free_slot == nullptr) free_slot = &s;
        continue;
      }
      if (s.key == nullptr) {
        if (free_slot == nullptr) {
          free_slot = &s;
        } else {
          --m_removed;
        }
        break;
      }
    }
    free_slot->key = p;
    free_slot->module = m;
    ++m_size;
  }

  // The module of a live object, or null.
  MODULE_ENTRY* find(const void* p) const {
    const SLOT* s = slot_of(p);
    return s != nullptr ? s->module : nullptr;
  }

  // Forgets a live object; its module, or null when it was not live.
  MODULE_ENTRY* erase(const void* p) {
    SLOT* s = const_cast<SLOT*>(slot_of(p));
    if (s == nullptr) return nullptr;
    MODULE_ENTRY* m = s->module;
    s->key = removed_key();
    s->module = nullptr;
    --m_size;
    ++m_removed;
    return m;
  }

 private:
  struct SLOT {
    const void* key = nullptr;  // null: never used; removed_key(): used, now free
    MODULE_ENTRY* module = nullptr;
  };

  // No object lives at address 1.
  static const void* removed_key() { return reinterpret_cast<const void*>(std::uintptr_t{1}); }

  std::size_t home(const void* p) const {
    // Objects are at least 16 bytes apart; the multiplier spreads the rest of the address.
    const std::uint64_t h =
        (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)) >> 4) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & m_mask;
  }

  const SLOT* slot_of(const void* p) const {
    if (m_slots.empty() || p == nullptr || p == removed_key()) return nullptr;
    for (std::size_t i = home(p);; i = (i + 1) & m_mask) {
      const SLOT& s = m_slots[i];
      if (s.key == p) return &s;
      if (s.key == nullptr) return nullptr;
    }
  }

  // Twice the room when more than half is live; the same room, cleared of removed slots,
  // otherwise.
  void grow() {
    std::size_t capacity = m_slots.empty() ? 1024 : m_slots.size();
    while ((m_size + 1) * 2 > capacity) capacity *= 2;
    std::vector<SLOT> old(capacity);
    old.swap(m_slots);
    m_mask = capacity - 1;
    m_size = 0;
    m_removed = 0;
    for (const SLOT& s : old)
      if (s.key != nullptr && s.key != removed_key()) insert(const_cast<void*>(s.key), s.module);
  }

  std::vector<SLOT> m_slots;
  std::size_t m_mask = 0;
  std::size_t m_size = 0;
  std::size_t m_removed = 0;
};

struct TRACKER_STATE {
  std::mutex mutex;
  std::vector<MODULE_ENTRY*> modules;
  // Module names arrive as string literals: remember each pointer once so that the hot path
  // compares pointers, not texts.
  std::unordered_map<const char*, MODULE_ENTRY*> by_pointer;
  LIVE_TABLE live;
  std::atomic<std::size_t> stl_bytes{0};
};

TRACKER_STATE& state() {
  static TRACKER_STATE* s = new TRACKER_STATE;  // never destroyed (see above)
  return *s;
}

// The caller holds the mutex.
MODULE_ENTRY* find_module(TRACKER_STATE& st, const char* module, bool create) {
  if (module == nullptr) module = "";
  // A pointer seen before usually names the same module; the text check keeps a reused
  // address (a freed buffer, a reloaded plug-in) from counting against the wrong one.
  auto it = st.by_pointer.find(module);
  if (it != st.by_pointer.end() && it->second->name == module) return it->second;
  for (MODULE_ENTRY* m : st.modules) {
    if (m->name == module) {
      st.by_pointer[module] = m;
      return m;
    }
  }
  if (!create) return nullptr;
  MODULE_ENTRY* m = new MODULE_ENTRY;
  m->name = module;
  st.modules.push_back(m);
  st.by_pointer[module] = m;
  return m;
}

void* tracked_allocate(std::size_t size, const MEM_TRACKER_THUNK* site) {
  void* p = ::operator new(size == 0 ? 1 : size);
  TRACKER_STATE& st = state();
  try {
    std::lock_guard<std::mutex> lock(st.mutex);
    MODULE_ENTRY* m = find_module(st, site != nullptr ? site->module : nullptr, true);
    st.live.insert(p, m);
    ++m->live;
  } catch (...) {
    ::operator delete(p);
    throw;
  }
  return p;
}

}  // namespace

void* mem_new_wrapper(std::size_t size, const MEM_TRACKER_THUNK* site, const char* source_path) {
  (void)source_path;
  return tracked_allocate(size, site);
}

void* mem_new_array_wrapper(std::size_t size, const MEM_TRACKER_THUNK* site, const char* source_path) {
  (void)source_path;
  return tracked_allocate(size, site);
}

void mem_delete_wrapper(void* memory, const char* module_code) {
  (void)module_code;  // the module recorded at allocation counts, not the caller's
  if (memory == nullptr) return;
  TRACKER_STATE& st = state();
  {
    std::lock_guard<std::mutex> lock(st.mutex);
    if (MODULE_ENTRY* m = st.live.erase(memory)) --m->live;
  }
  // Memory the tracker never saw came from operator new as well.
  ::operator delete(memory);
}

void* mem_stl_allocate(std::size_t bytes) {
  void* p = ::operator new(bytes == 0 ? 1 : bytes);
  state().stl_bytes.fetch_add(bytes, std::memory_order_relaxed);
  return p;
}

void mem_stl_deallocate(void* p, std::size_t bytes) noexcept {
  if (p == nullptr) return;
  state().stl_bytes.fetch_sub(bytes, std::memory_order_relaxed);
  ::operator delete(p);
}

std::size_t mem_get_live_count(const char* module) {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  MODULE_ENTRY* m = find_module(st, module, false);
  return m != nullptr ? m->live : 0;
}

std::size_t mem_get_live_count() {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  return st.live.size();
}

std::size_t mem_get_stl_live_bytes() { return state().stl_bytes.load(std::memory_order_relaxed); }

bool mem_is_live(const void* p) {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  return st.live.find(p) != nullptr;
}

MEM_INITIALIZER::MEM_INITIALIZER(const char* module) : m_module(module) {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  ++find_module(st, m_module, true)->registered_files;
}

MEM_INITIALIZER::~MEM_INITIALIZER() {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  MODULE_ENTRY* m = find_module(st, m_module, false);
  if (m != nullptr && m->registered_files > 0) --m->registered_files;
}

std::size_t mem_get_registered_file_count(const char* module) {
  TRACKER_STATE& st = state();
  std::lock_guard<std::mutex> lock(st.mutex);
  MODULE_ENTRY* m = find_module(st, module, false);
  return m != nullptr ? m->registered_files : 0;
}
