/*
 * Keeps a map camera above the followed object and places pointers to the next marker and the
 * finish. RadarTarget holds its pointers in one plane at kPointerHeight, where a line from the
 * goal to the map's centre finds the edge. SRadar follows whatever object RadarStarter hands it.
 */
#include "levelgame/route/radar.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"

namespace kerb {
namespace {

Vec3 Above(const Object& place) { return WithY(place.Position(), RadarTarget::kPointerHeight); }

void PutOver(const Ref<Object>& goal, const Ref<Object>& pointer) {
    if (goal && pointer) pointer->SetPosition(Above(*goal));
}

}  // namespace

void RadarTarget::OnStart() {
    if (meta_pointer) meta_pointer->SetActive(false);
    PutOver(target_point, target_pointer);
    PutOver(meta_point, meta_pointer);
    // orthographicSize is half the view's height: 50 with an aspect of 1.5 makes the zone 150 by
    // 100.
    const float height = 2 * cam->orthographicSize;
    zone->SetLocalScale({height * cam->Aspect(), zone->LocalScale().y, height});
}

void RadarTarget::ShowTargetPoint() {
    PutOver(target_point, target_pointer);
    target_pointer->SetActive(true);
    meta_pointer->SetActive(false);
}

void RadarTarget::ShowMetaPoint() {
    PutOver(meta_point, meta_pointer);
    target_pointer->SetActive(false);
    meta_pointer->SetActive(true);
}

void RadarTarget::OnFrame() {
    PinToEdge(target_point, target_pointer);
    PinToEdge(meta_point, meta_pointer);
}

void RadarTarget::PinToEdge(const Ref<Object>& goal, const Ref<Object>& pointer) const {
    if (!goal) return;
    // A goal outside the zone is met at the zone's near edge. With no hit the pointer stays where
    // it last was.
    const auto edge = Physics::Linecast(Above(*goal), Above(*zone), MaskOf(zone->Layer()), Triggers::Hit);
    if (edge) pointer->SetPosition(edge->point);
}

void SRadar::OnFrame() {
    if (!radar) return;
    cPos = soldier->DrawPosition() + kUp * normalHeight;
    radar->SetPosition(cPos);
    radarCamera->SetEuler({90, YawOf(camTransform->DrawRotation() * kForward), 0});
}

void RadarStarter::SetTargetObject(Ref<Object> o) {
    target->SetPosition(WithY(o->Position(), target->Position().y));
}

void RadarStarter::SetPlayer(Ref<Object> o) {
    if (!radarScript) radarScript = object->GetInChildren<SRadar>();
    if (radarScript && o) radarScript->SetPlayer(o);
}

void RadarTargetAnimator::OnFrame() {
    // Cut to whole numbers: after 0.33 seconds, 15 + 6.6 gives 21.
    const float size = std::trunc(15 + 20 * PingPong(Time::Now(), 1));
    object->SetLocalScale({size, size, 1});
}

}  // namespace kerb
