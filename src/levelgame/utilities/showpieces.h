// Small components that make a scene's objects move or be looked over.
#pragma once

#include "platform/core.h"
#include "platform/render/material.h"

namespace kerb {

/// Two buttons that send a show car off one side and bring it back from the other in the next paint.
class Galery : public Component {
public:
    static inline Ref<Galery> INSTANCE;

    Ref<Object> carObj, carBodyObj;
    TexturePtr texture1, texture2, texture3;
    MaterialPtr carBodyMaterial;
    Vec3 carPosition;
    int carId = 0;
    int carCount = 3;
    bool carLock = false;  ///< a change is under way

    void ShowNext() { Change(1); }
    void ShowPreview() { Change(-1); }
    void Lock() { carLock = true; }
    void Unlock() { carLock = false; }
    void ChangeComplete() { Unlock(); }
    void ChangeTexture();

private:
    void OnStart() override;
    void OnDraw() override;
    void Change(int direction);
};

/// Turns its object under a single finger.
class CarRotate : public Component {
public:
    float h = 0;                ///< the last turn, in degrees
    float horozontalSpeed = 2;  ///< degrees for each pixel

private:
    void OnStep() override;
};

/// Spins, bobs or slides its object, but only while a camera can see it.
class Move : public Component {
public:
    Vec3 speed;  ///< degrees or units a second; for bobbing, y is the height
    bool isActive = false;
    bool isLocal = false;
    bool isRotate = false;
    bool isPingPong = false;  ///< bobs, if `isLocal` is set too

    void ActiveAnimation() { isActive = true; }
    void DeactiveAnimation() { isActive = false; }

private:
    void OnStep() override;
    bool OnMessage(const Message& message) override;
};

/// The level game has one quality.
class QualityCore : public Component {
public:
    static inline Ref<QualityCore> INSTANCE;

    static void NextQuality() {}
    static void ChangeCameraSettings() {}

private:
    void OnStart() override { INSTANCE = this; }
};

// Marks that a scene's author may leave on an object. They do nothing.
class CityGenerator : public Component {};
class ToDo : public Component {};
class ReferencedFrom : public Component {};

}  // namespace kerb
