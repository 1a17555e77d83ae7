// A clock for tests: the time of day the test sets.
#pragma once

#include <QTime>

#include "platform/clock.h"

namespace tavro {

class FixedClock final : public Clock {
public:
    explicit FixedClock(QTime time) : time(time) {}
    QTime TimeOfDay() const override { return time; }

    QTime time;
};

}  // namespace tavro
