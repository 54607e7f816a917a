// The index caches that the IO and RAM readers keep from file to file: each file must find
// them as new (numbering from 0) whatever the last file gave them, and as many as it asks
// for. Whether a kept reader reads each file as a fresh one does is checked on every fuzz
// seed (fuzz_regression_test).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "fabgen3_bromix_ram.h"
#include "fabgen3_index_cache_holders.h"
#include "test_support.h"

namespace {

// Gives the cache `count` distinct triples (more than 16 grow its storage and table).
void use(FABGEN_MUX_INDEX_CACHE* cache, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    const unsigned tuple[3] = {i, i + 1, i + 2};
    cache->get_mux_index(tuple);
  }
}

// A new cache numbers the first triple it sees 0 and a second one 1.
void expect_new(FABGEN_MUX_INDEX_CACHE* cache) {
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->get_num_indices(), 0u);
  const unsigned a[3] = {7, 8, 9};
  const unsigned b[3] = {1, 2, 3};
  EXPECT_EQ(cache->get_mux_index(a), 0u);
  EXPECT_EQ(cache->get_mux_index(b), 1u);
  EXPECT_EQ(cache->get_mux_index(a), 0u);
}

TEST(IndexCacheHoldersTest, KeptCachesAreNewForEveryFile) {
  // Tuples the last file gave one cache: none, a few, many (its table).
  for (const unsigned used : {0u, 3u, 40u}) {
    SCOPED_TRACE(used);
    FABGEN3_CACHE_HOLDER holder;
    holder.prepare(5);
    const std::vector<FABGEN_MUX_INDEX_CACHE*> first(holder.data(), holder.data() + 5);
    use(first[2], used);
    holder.empty();
    holder.prepare(5);
    // The same caches, kept.
    EXPECT_EQ(std::vector<FABGEN_MUX_INDEX_CACHE*>(holder.data(), holder.data() + 5), first);
    for (FABGEN_MUX_INDEX_CACHE* cache : first) expect_new(cache);
    // prepare alone empties them too.
    use(first[4], used);
    holder.prepare(5);
    expect_new(first[4]);
  }
}

TEST(IndexCacheHoldersTest, AnotherCountMakesThatManyNewCaches) {
  FABGEN3_CACHE_HOLDER holder;
  for (const unsigned count : {4u, 9u, 2u, 0u, 3u}) {
    SCOPED_TRACE(count);
    holder.prepare(count);
    ASSERT_EQ(holder.list().size(), count);
    const std::set<FABGEN_MUX_INDEX_CACHE*> distinct(holder.list().begin(), holder.list().end());
    EXPECT_EQ(distinct.size(), count);
    for (FABGEN_MUX_INDEX_CACHE* cache : holder.list()) expect_new(cache);
  }
}

TEST(IndexCacheHoldersTest, RamReaderCachesAreNewForEveryFile) {
  FABGEN3_RAM_INDEX_CACHES caches;
  caches.start(6);
  FABGEN_MUX_INDEX_CACHE* kept = caches[5];
  use(caches[0], 40);
  use(caches[5], 2);
  caches.start(6);
  EXPECT_EQ(caches[5], kept);
  for (unsigned i = 0; i < 6; ++i) expect_new(caches[i]);
  caches.start(3);
  for (unsigned i = 0; i < 3; ++i) expect_new(caches[i]);
}

}  // namespace
