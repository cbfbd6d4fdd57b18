// Random draws and combinations on the shared random source: a weighted
// choice (a roulette wheel) and a countdown over digit vectors.
#pragma once

// An index 0 .. n-1 chosen about in proportion to the n weights: one draw r
// below the weights' sum, then the first index whose running sum is at least
// r. So index 0 gets one chance more than its weight and the last non-zero
// weight one chance fewer. A sum of 0 or less draws nothing and returns 0.
int PublicRoulette(int n, const int* weights);

// Steps the n digits (most significant first) one number down in `base`:
// 1 on success, 0 (digits unchanged) when they are all 0 or n or base is not positive.
int findPrevCombineNum(int n, int base, int* digits);
