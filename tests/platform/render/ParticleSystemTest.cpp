/*
 * Checks, without drawing, when particle systems count as playing and as alive, stepping time with
 * RunFor.
 */
#include "platform/render/ParticleSystem.h"

#include "support/AppTest.h"

namespace wardsim {
namespace {

using ParticleSystemTest = AppTest;

TEST_F(ParticleSystemTest, WithNothingDrawnABurstEndsByItselfAndAStreamAfterItIsStopped) {
    auto& burst = Object::Create("Burst").Add<ParticleSystem>("Table Confetti");
    auto& stream = Object::Create("Stream").Add<ParticleSystem>("walkTrail", /*playOnEnable=*/true);
    EXPECT_FALSE(burst.IsAlive());
    burst.Play();
    RunFor(1);
    EXPECT_TRUE(burst.IsAlive());
    RunFor(4);
    EXPECT_FALSE(burst.IsAlive());

    EXPECT_TRUE(stream.IsPlaying());
    // Stopping ends the playing at once, but the stream stays alive for a while and must be over
    // within two seconds.
    stream.Stop();
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_TRUE(stream.IsAlive());
    RunFor(2);
    EXPECT_FALSE(stream.IsAlive());
}

}  // namespace
}  // namespace wardsim
