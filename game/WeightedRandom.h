// The small random routines of floor building: weighted choice, buckets, peak arrangement, shuffling.
#pragma once

#include <vector>

class TRV_Random;

// The index of one of n weights drawn in proportion to them with one draw of theRandom:
// the first i for which Next() mod (sum of all n) is below the sum of weights 0 to i.
// -1, without drawing, when n is 0 or less or the sum is 0 or less.
int WeightedRandomIndex(const int* weights, int n);
// The same with that generator; null means theRandom.
int WeightedRandomIndexWith(const int* weights, int n, TRV_Random* generator);

// A value of 0 to range turned into one of the buckets: value / (range / buckets), at
// most buckets - 1 (no lower bound). Callers pass a range of 10000 and at least one
// bucket; fewer than one bucket answers 0, and more buckets than range counts steps of 1.
int BucketIndex(int value, int buckets, int range);

// Reorders n weights given largest first so that the first lands at index peak and the
// following ones alternate right and left of it, continuing outward on one side when
// the other runs out. A peak outside 0 to n - 1 is taken as the nearest end.
void ArrangeAroundPeak(int* weights, int n, int peak);

// A random permutation drawn without replacement: entry i becomes the entry at
// Next() mod (entries left) of the remaining ones, later entries moving up. Every
// shuffle of floor building uses it.
void ShuffleIndices(std::vector<int>& indices, TRV_Random* generator = nullptr);
