#pragma once

#include <cstdint>
#include <functional>

/// Calls `trial` with `count` seeds from 1 on, and names the seed in any failure. The variables
/// QUORVANE_TRIALS and QUORVANE_FIRST_SEED replace the two numbers, for a long run or to repeat
/// one.
void ForEachSeed(int count, const std::function<void(uint64_t seed)>& trial);

/// Runs `body` in a process of its own, and fails the test with what that printed if it throws,
/// crashes, hangs or takes memory without bound.
void ExpectToSurvive(const std::function<void()>& body);
