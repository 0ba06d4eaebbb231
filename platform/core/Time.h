#pragma once

namespace platform {

// A local calendar time, as the placeholder texts and backup names read it.
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;  // 0 = Sunday
};

// The clock the programs read; tests set their own.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
};

// The system's local time.
class SystemClock : public Clock {
  public:
    LocalTime Now() const override;
};

}  // namespace platform
