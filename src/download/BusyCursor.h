#pragma once

namespace tavrix {

// The wait cursor while the reports go out.
class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    virtual void show() = 0;
    virtual void restore() = 0;
};

// The cursor shows for as long as the scope lasts.
class BusyScope {
public:
    explicit BusyScope(BusyCursor& cursor) : cursor(cursor) { cursor.show(); }
    ~BusyScope() { cursor.restore(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyCursor& cursor;
};

} // namespace tavrix
