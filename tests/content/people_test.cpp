/*
 * Moves walking figures forward at a fixed speed while their walk clip plays, and counts the
 * frames in which the right toes stay put in the world. A clip whose stride does not match the
 * speed leaves too few such frames.
 */
#include "content/models/people/people.h"

#include "platform/animation/animator.h"
#include "support/play.h"

namespace kerb {
namespace {

TEST(People, APlantedFootDoesNotSlideAtAnyOfTheGamesSpeeds) {
    const struct {
        std::function<void(Ref<Object>)> build;
        float speed;
    } kCases[] = {{[](Ref<Object> root) { BuildClientBody(root, 0); }, 2},
                  {[](Ref<Object> root) { BuildClientBody(root, 2); }, 2.25f},
                  {[](Ref<Object> root) { BuildWalker(root, Sex::Woman); }, 3}};
    for (const auto& [build, speed] : kCases) {
        const Ref<Object> figure = NewObject("Figure");
        build(figure);
        figure->Get<Animator>()->isCosmetic = false;
        figure->Get<Animator>()->Play("walk");
        // Covers speed * 4 in 4 seconds, so the body keeps exactly `speed`. The samples end at 3
        // seconds, while it still moves.
        TweenPosition(figure, kForward * speed * 4.0f, 4).Ease(Ease::Linear);
        Play(1);

        const Ref<Object> toes = figure->FindDeep("Bone001 R Toes");
        int stillFrames = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = toes->Position();
            PlayFrames();
            // Distance per frame times 60 is speed per second; below a tenth of the body's speed
            // the foot counts as planted.
            if (Distance(toes->Position(), before) * 60 < 0.1f * speed) ++stillFrames;
        }
        EXPECT_GT(stillFrames, 30) << "at " << speed;
    }
}

}  // namespace
}  // namespace kerb
