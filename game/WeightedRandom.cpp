// Weighted choice, bucket index, peak arrangement and the shuffle of floor building.
#include "game/WeightedRandom.h"

#include <cstdint>

#include "TRVLib/object/TRV_Random.h"

// Turns integer weights and random draws into indices and orders. The drawing functions use the
// caller's generator or, when it is null, the shared theRandom, so the number and order of calls
// affect what later draws give.
int WeightedRandomIndex(const int* weights, int n) { return WeightedRandomIndexWith(weights, n, nullptr); }

int WeightedRandomIndexWith(const int* weights, int n, TRV_Random* generator) {
  if (n <= 0) return -1;
  std::int64_t sum = 0;
  for (int i = 0; i < n; ++i) sum += weights[i];
  if (sum <= 0) return -1;
  TRV_Random& random = generator ? *generator : theRandom;
  // Weights 5, 3, 2 sum to 10; a draw of 17 leaves 7, which is not below 5 but is below 8, so
  // index 1 is returned.
  std::int64_t r = random.Next() % sum;
  std::int64_t running = 0;
  for (int i = 0; i < n; ++i) {
    running += weights[i];
    if (r < running) return i;
  }
  return n - 1;
}

int BucketIndex(int value, int buckets, int range) {
  if (buckets < 1) return 0;
  int step = range / buckets;
  if (step < 1) step = 1;
  int index = value / step;
  // The cap absorbs the rounding of step: 10000 / 3 is 3333, and 9999 / 3333 would give bucket 3
  // of 0 to 2.
  return index < buckets - 1 ? index : buckets - 1;
}

void ArrangeAroundPeak(int* weights, int n, int peak) {
  if (n <= 0) return;
  if (peak < 0) peak = 0;
  if (peak > n - 1) peak = n - 1;
  std::vector<int> result(static_cast<std::size_t>(n));
  int right = peak + 1, left = peak - 1;
  result[peak] = weights[0];
  bool takeRight = true;
  for (int i = 1; i < n; ++i) {
    // Weights 9, 7, 5, 3, 1 with peak 1 become 5, 9, 7, 3, 1: the left side is full after the 5,
    // so the rest go right.
    if (right >= n) takeRight = false;
    else if (left < 0) takeRight = true;
    if (takeRight) {
      result[right++] = weights[i];
    } else {
      result[left--] = weights[i];
    }
    takeRight = !takeRight;
  }
  for (int i = 0; i < n; ++i) weights[i] = result[i];
}

void ShuffleIndices(std::vector<int>& indices, TRV_Random* generator) {
  TRV_Random& random = generator ? *generator : theRandom;
  // Drawing from a copy lets indices be overwritten as the loop goes.
  std::vector<int> pool(indices);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    const int r = random.Next();
    // The common case in 32 bits: the same remainder as the 64-bit one, at a fraction of
    // its division's time.
    std::size_t k = r >= 0 ? static_cast<unsigned>(r) % static_cast<unsigned>(pool.size())
                           : static_cast<std::size_t>(r) % pool.size();
    indices[i] = pool[k];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
  }
}
