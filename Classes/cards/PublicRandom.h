// The game's one random source: the POSIX 48-bit generator lrand48, seeded
// with srand48. Every random number of the program is drawn from this stream,
// so a seed fixes every shuffle, re-deal and computer bet that follows.
#pragma once

// Seeds the generator with the current time in whole seconds.
void myPublicRandomize();

// Seeds the generator with the given value (tests and tools replay a stream).
void myPublicRandomize(long seed);

// A random integer 0 .. n-1 (lrand48() modulo n); -1, with no draw, when n <= 0.
int myPublicRandom(int n);
