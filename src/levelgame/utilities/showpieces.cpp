/*
 * Drives a car showroom and two small movers. In the showroom a button press locks the gallery,
 * picks the next id and starts two slides in a row, the second of which unlocks it when it ends.
 * The movers work step by step, one from touch input and one from its flags and speed.
 */
#include "levelgame/utilities/showpieces.h"

#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/gui.h"

namespace kerb {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kExitDistance = 15;
constexpr float kEntryDistance = 30;
constexpr float kBobSpeed = 0.3f;

}  // namespace

void Galery::ChangeTexture() {
    if (carId >= 0 && carId < 3) carBodyMaterial->texture = std::array{texture1, texture2, texture3}[carId];
}

void Galery::OnStart() {
    INSTANCE = this;
    carPosition = carObj->Position();
    const Ref<MeshRenderer> body = carBodyObj->Get<MeshRenderer>();
    body->OwnMaterial();
    carBodyMaterial = body->materials[0];
}

void Galery::OnDraw() {
    const Gui gui(-1);
    if (gui.Button({0, 0, 100, 100}, "prev")) ShowPreview();
    if (gui.Button({Screen::Size().x - 100, 0, 100, 100}, "next")) ShowNext();
}

void Galery::Change(int direction) {
    // Presses during a slide are ignored, so two slides never fight over the car.
    if (carLock) return;
    Lock();
    // Adding the count keeps the remainder from going negative: from 0 back is (0 - 1 + 3) % 3 =
    // 2.
    carId = (carId + direction + carCount) % carCount;

    const Vec3 way = kRight * static_cast<float>(direction);
    // Runs after Change has returned, hence the copy of `way`. The paint changes while the car is
    // away, between the two slides.
    const auto comeBack = [this, way] {
        carObj->SetPosition(carPosition - way * kEntryDistance);
        ChangeTexture();
        TweenPosition(carObj, carPosition, kSlideSeconds)
            .Ease(Ease::InQuad)
            .Then(this, &Galery::ChangeComplete);
    };
    TweenPosition(carObj, carPosition + way * kExitDistance, kSlideSeconds)
        .Ease(Ease::InQuad)
        .Then(this, comeBack);
}

void CarRotate::OnStep() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 1 || touches[0].phase != TouchPhase::Moved) return;
    h = horozontalSpeed * touches[0].delta.x;
    object->SetRotation(AngleAxis(-h, kUp) * object->Rotation());
}

void Move::OnStep() {
    if (!isActive) return;
    // An object without a renderer of its own is moved regardless of the view.
    if (const Ref<MeshRenderer> look = object->Get<MeshRenderer>(); look && !look->IsInView()) return;

    // Rotation wins over bobbing if both are set.
    if (isRotate) {
        object->Rotate(speed * Time::kStep);
    } else if (isLocal && isPingPong) {
        // The height is set, not added to, so it swings between 0 and `speed.y` whatever it was
        // before. A height of 0.6 takes 2 seconds to climb.
        object->SetLocalPosition(WithY(object->LocalPosition(), PingPong(kBobSpeed * Time::Now(), speed.y)));
    } else {
        object->Translate(speed * Time::kStep);
    }
}

bool Move::OnMessage(const Message& message) {
    return Answer(
        this, message,
        {{"ActiveAnimation", &Move::ActiveAnimation}, {"DeactiveAnimation", &Move::DeactiveAnimation}});
}

}  // namespace kerb
