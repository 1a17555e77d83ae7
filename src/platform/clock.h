// The current time of day, behind an interface so that tests set the time.
#pragma once

#include <QTime>

namespace tavro {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QTime TimeOfDay() const = 0;
};

// The system's local time of day.
class SystemClock final : public Clock {
public:
    QTime TimeOfDay() const override { return QTime::currentTime(); }
};

}  // namespace tavro
