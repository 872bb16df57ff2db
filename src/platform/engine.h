#pragma once

// The part of the engine layer that nearly every game class needs. It is also the precompiled header.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/assets/assets.h"
#include "platform/core/application.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/ordered_map.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/reflect/json.h"
#include "platform/reflect/type.h"
#include "platform/scene/calls.h"
#include "platform/scene/component.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/tween/curve.h"
#include "platform/tween/tween.h"
