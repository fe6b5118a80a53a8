// The pictures of data/icons, by name.
#pragma once

#include <QIcon>

namespace ui {

/// Names data/icons/<name>.svg and converts to its QIcon, which is loaded once: cheap enough for painting.
class Icon {
public:
    constexpr Icon() = default;
    constexpr explicit Icon(const char* name) : m_name(name) {}

    QIcon ToQt() const;
    operator QIcon() const { return ToQt(); }

private:
    const char* m_name = nullptr;
};

} // namespace ui
