#pragma once

#include <cstdint>

namespace wardsim::Time {

inline constexpr float kMaxFrameTime = 0.1f;
inline constexpr float kTriggerStep = 0.02f;
inline constexpr double kTolerance = 1e-5;  // so that rounding never makes a wait one frame longer

// Seconds since the run began. They are doubles because a float loses the frame after a few hours.
double Now();
double UnscaledNow();
float Delta();
float UnscaledDelta();
uint64_t Frame();

float Scale();
void SetScale(float scale);

void Advance(float frameTime);  // the App's

}  // namespace wardsim::Time
