// What nearly every component needs: objects, time, tweens, chance and the log.
#pragma once

#include "platform/device/log.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/math/random.h"
#include "platform/scene/event.h"
#include "platform/scene/message.h"
#include "platform/scene/object.h"
#include "platform/time/clock.h"
#include "platform/time/sequence.h"
#include "platform/time/tween.h"
